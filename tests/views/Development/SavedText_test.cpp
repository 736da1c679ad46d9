// Save Verse, the sentence bracketing it stores, the compare-ignoring and
// retrieve commands of the two text menus, the English audience shown, and
// the selection in the generated text that marks a token.
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tests/views/Development/TextDisplayFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// One position of the verse as the tests write it. SetTokens spreads the three texts over the
// document's parallel arrays of source words, features and target words, which must keep the same
// index for a token.
struct Token {
    const char16_t* source;
    const char16_t* label;
    const char16_t* target;
};

}  // namespace

class SavedTextTest : public TextDisplayTest {
protected:
    // Tokens are written from slot 0 and the word count is set to their number. Slots behind that
    // keep what an earlier call put there, so a shorter second verse relies on the code under test
    // stopping at m_wordCount.
    void SetTokens(std::initializer_list<Token> tokens)
    {
        int i = 0;
        for (const Token& t : tokens) {
            m_doc->TranslationSourceWords.SetAt(i, t.source);
            m_doc->TranslationFeatures.SetAt(i, t.label);
            m_doc->TranslationTargetWords.SetAt(i, t.target);
            ++i;
        }
        m_view->m_wordCount = i;
    }
    // Reads the stored field back through the document, so the tests compare what was really
    // written and not what the view holds. The field has the lines of all audiences, separated by
    // "\r\n".
    CString SavedField()
    {
        CString text;
        return m_doc->GetSavedTargetVerse(text, 8, 1, 1, 4, FALSE, TRUE);
    }
    CWnd* SaveButton() { return m_view->GetDlgItem(IDC_DV_SAVE_VERSE); }
};

TEST_F(SavedTextTest, TheBracketingListsTargetWordsAndBrackets)
{
    // Clause braces leave no trace, a "(" is followed by the phrase name its label gives, and
    // blanks inside a target become underscores, so "the old man" turns into "the_old_man". A word
    // whose label names no category carries the label as a tag, as in "oh_no[Int-1A]", but the
    // full stop stays bare although it has the same label as "!". Each item is followed by a
    // blank, the last one too.
    SetTokens({
        {u"{", u"c-IDp", u""},
        {u"(", u"NP-SN", u""},
        {u"man", u"N-1A", u"the old man"},
        {u")", u"", u""},
        {u"[", u"", u""},
        {u"went", u"V-1A", u"went"},
        {u"]", u"", u""},
        {u"(", u"C-x", u""},            // no phrase name for a clause
        {u"oh", u"Int-1A", u"oh no"},   // a label without a category
        {u"!", u"Pun", u"!"},
        {u".", u"Pun", u"."},
        {u"}", u"", u""},
    });
    EXPECT_EQ(m_view->BuildSentenceBracketing(),
        CString(u"(NP the_old_man ) [ went ] oh_no[Int-1A] ![Pun] . "));
    // With nothing but clause braces the result is empty, without even a blank.
    SetTokens({{u"{", u"c-IDp", u""}, {u"}", u"", u""}});
    EXPECT_TRUE(m_view->BuildSentenceBracketing().IsEmpty());
}

// The demo project's one-letter abbreviations name the categories, and so
// does the long prefix a word added by a rule carries: none is tagged.
TEST_F(SavedTextTest, TheBracketingReadsTheProjectsAbbreviationsAndLongPrefixes)
{
    // The "n" of the bracket yields the name "NP", and the words labelled "A", "C", "Adj" and "N"
    // all come out without a tag, so both spellings of the adjective are recognised side by side.
    SetTokens({
        {u"{", u"c-IDp", u""},
        {u"(", u"n-SN", u""},
        {u"good", u"A-1AO", u"good"},
        {u"and", u"C-1A", u"and"},
        {u"big", u"Adj-10O", u"big"},
        {u"man", u"N-1A", u"man"},
        {u")", u"", u""},
        {u"}", u"", u""},
    });
    EXPECT_EQ(m_view->BuildSentenceBracketing(), CString(u"(NP good and big man ) "));
}

TEST_F(SavedTextTest, SaveVerseStoresThePlainTextInTheAudiencesLine)
{
    SaveLines(u"Tokpisin", 1, u"First audience\r\n");
    // The text holds an embedded gloss with its font marks. What is saved is "A man went.",
    // without gloss or marks and with a single blank where the gloss stood.
    m_doc->GeneratedText = u"A man <ARI>(man)<> went.";
    SetTokens({{u"man", u"N-1A", u"A man"}, {u"went", u"V-1A", u"went"}});
    // Only the line of audience 1 exists, so saving for audience 3 has to add an empty line for
    // audience 2 to keep the position of each line equal to its audience number. The bracketing
    // follows the plain text after "~!~".
    m_doc->CurrentAudience = 3;
    // The button is switched on by hand so that finding it grey afterwards shows that a successful
    // save turns it off.
    SaveButton()->EnableWindow(TRUE);
    CTestScript::Click(*m_view, IDC_DV_SAVE_VERSE);
    EXPECT_EQ(SavedField(), CString(u"First audience\r\n\r\nA man went.~!~A_man went \r\n"));
    EXPECT_FALSE(SaveButton()->IsWindowEnabled());
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // No bracketing: the bare text, without "~!~".
    m_view->m_wordCount = 0;
    // Saving for audience 1 replaces the first line only. The empty second line and the third with
    // its bracketing must come back unchanged.
    m_doc->CurrentAudience = 1;
    SaveButton()->EnableWindow(TRUE);
    CTestScript::Click(*m_view, IDC_DV_SAVE_VERSE);
    EXPECT_EQ(SavedField(), CString(u"A man went.\r\n\r\nA man went.~!~A_man went \r\n"));
}

TEST_F(SavedTextTest, SaveVerseSaysSoWhenNothingWasWritten)
{
    // The project has no saved-text table for the video subtitles.
    m_doc->CurrentSourceTextType = 5;
    // The type is set on the document and on the view, as each keeps its own copy.
    m_view->m_sourceTextType = 5;
    m_view->m_book = 1;
    m_doc->GeneratedText = u"A man went.";
    SaveButton()->EnableWindow(TRUE);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*m_view, IDC_DV_SAVE_VERSE);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"The generated text was not saved for this verse.\r\n\r\n"
                                                            u"Failed to open table 'Target_VS_The_Bible_Miniseries'."});
    // After a failed save the button stays on, in contrast to the successful save above, so the
    // text is not taken for stored.
    EXPECT_TRUE(SaveButton()->IsWindowEnabled());
}

TEST_F(SavedTextTest, CompareIgnoringMergesTheRangesAndRetrieveKeepsTheGeneratedOnes)
{
    m_doc->GeneratedText = u"Long ago a man left.";
    m_view->m_generated = 1;
    m_view->ShowTargetText();
    m_view->ShowSavedTranslation();
    // Two overlapping selections in the generated text: one range.
    m_view->m_targetSelStart = 14;
    m_view->m_targetSelEnd = 17;
    m_view->SendMessage(WM_COMMAND, ID_DV_COMPARE_IGNORING_TARGET, 0);
    m_view->m_targetSelStart = 16;
    m_view->m_targetSelEnd = 19;
    m_view->SendMessage(WM_COMMAND, ID_DV_COMPARE_IGNORING_TARGET, 0);
    EXPECT_EQ(m_view->m_ignoredTargetStarts[0], 14);
    EXPECT_EQ(m_view->m_ignoredTargetEnds[0], 19);
    EXPECT_EQ(m_view->m_ignoredTargetStarts[1], -1);
    for (int i = 14; i < 19; ++i)
        EXPECT_TRUE(IsTeal(FormatAt(m_view->m_targetTextEdit, i))) << i;

    // The same stretch of the document's translation: nothing differs.
    const int docStart = ShownText(m_view->m_savedTextEdit).Find(u"Long ago");
    m_view->m_savedSelStart = docStart + 14;
    m_view->m_savedSelEnd = docStart + 19;
    m_view->SendMessage(WM_COMMAND, ID_DV_COMPARE_IGNORING_SAVED, 0);
    EXPECT_GE(ShownText(m_view->m_savedTextEdit).Find(u"(Generated text is identical to document's text.)"), 0);
    EXPECT_TRUE(IsTeal(FormatAt(m_view->m_savedTextEdit, docStart + 15)));

    // Reading the document again forgets the saved side only.
    m_view->SendMessage(WM_COMMAND, ID_DV_RETRIEVE_DOCUMENT_TEXT, 0);
    EXPECT_EQ(m_view->m_ignoredSavedStarts[0], -1);
    EXPECT_EQ(m_view->m_ignoredTargetStarts[0], 14);
    EXPECT_TRUE(IsTeal(FormatAt(m_view->m_targetTextEdit, 15)));
    EXPECT_FALSE(IsTeal(FormatAt(m_view->m_savedTextEdit, docStart + 15)));
    EXPECT_LT(ShownText(m_view->m_savedTextEdit).Find(u"(Generated text is identical"), 0);
}

TEST_F(SavedTextTest, AFullIgnoreListTakesNoMoreRanges)
{
    // Each slot gets a range one character long with a gap of one after it, such as 0 to 1 and 2
    // to 3, so no two ranges touch. The new range from 500 to 510 overlaps none of them and cannot
    // be merged in.
    for (int i = 0; i < CSystemDevelopmentView::kIgnoreSlots; ++i) {
        m_view->m_ignoredTargetStarts[i] = 2 * i;
        m_view->m_ignoredTargetEnds[i] = 2 * i + 1;
    }
    m_view->m_targetSelStart = 500;
    m_view->m_targetSelEnd = 510;
    m_view->SendMessage(WM_COMMAND, ID_DV_COMPARE_IGNORING_TARGET, 0);
    // Slot 49 must still hold its own range, 2 * 49 = 98 to 99: a range that finds no room is
    // dropped and does not overwrite an older one.
    EXPECT_EQ(m_view->m_ignoredTargetStarts[49], 98);
    EXPECT_EQ(m_view->m_ignoredTargetEnds[49], 99);
}

TEST_F(SavedTextTest, TheEnglishAudienceIsChosenFromAList)
{
    // Property 6 holds the number of the English audience. It is set to a known 1 first, so that
    // Cancel can be seen to leave it alone.
    m_doc->SetIntProperty(6, 1);
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& d) {
        EXPECT_EQ(d.Mode, static_cast<int>(CSelectSyntacticCategoryDlg::AudienceMode));
        CTestScript::Click(d, IDCANCEL);
    });
    m_view->SendMessage(WM_COMMAND, ID_DV_SELECT_ENGLISH_AUDIENCE, 0);
    EXPECT_EQ(m_doc->GetIntProperty(6), 1);

    SaveLines(u"English", 1, u"First\r\nSecond\r\n");
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& d) {
        // The handler fills in the dialog's result and ends it with IDOK directly. The result 2
        // must end up in the property, and the saved text must be shown again with the second
        // line.
        d.Selection = 1;
        d.Result = 2;
        d.EndDialog(IDOK);
    });
    m_view->SendMessage(WM_COMMAND, ID_DV_SELECT_ENGLISH_AUDIENCE, 0);
    EXPECT_EQ(m_doc->GetIntProperty(6), 2);
    EXPECT_GE(ShownText(m_view->m_savedTextEdit).Find(u") Second\n"), 0);
}

TEST_F(SavedTextTest, SelectingAWordOfTheGeneratedTextMarksItsToken)
{
    // The marker "-QuoteBegin" has a target, "said", that is not in the generated text, and the
    // comma is not there either, so neither may be counted as a word. "Long ago" takes up two
    // words and so does "a [x]man", whose "[x]" is not shown.
    SetTokens({
        {u"{", u"c-IDp", u""},
        {u"-QuoteBegin", u"", u"said"},
        {u"long", u"Adv-1A", u"Long ago"},
        {u"man", u"N-1A", u"a [x]man"},
        {u",", u"", u","},
        {u"left", u"V-1A", u"left"},
        {u".", u"", u"."},
    });
    m_doc->GeneratedText = u"Long ago a man left.";
    m_view->ShowTargetText();
    // A rich edit control reports a changed selection only if ENM_SELCHANGE is in its event mask.
    // The flag is added to the existing mask so that the other notifications stay on.
    m_view->m_targetTextEdit.SetEventMask(m_view->m_targetTextEdit.GetEventMask() | ENM_SELCHANGE);
    auto markedTokens = [&] {
        std::vector<int> tokens;
        for (int i = 0; i < 7; ++i) {
            if (m_doc->TraceWordColors[i] != 0)
                tokens.push_back(i);
        }
        return tokens;
    };
    // The selected word is found by counting the blanks before it. For 15 to 19 there are four:
    // tokens 2 and 3 use up two words each, so the fifth word belongs to token 5, "left".
    struct Case {
        int start, end;
        std::vector<int> tokens;
    };
    const Case cases[] = {
        {15, 19, {5}},  // "left": four blanks before it
        {11, 13, {3}},  // "man", the second part of "a [x]man"
        {5, 8, {2}},    // "ago"
        {15, 16, {}},   // one character: only the highlights cleared
    };
    for (const Case& c : cases) {
        // The selection is collapsed first, so that each case starts from the same state and its
        // own selection is a real change.
        m_view->m_targetTextEdit.SetSel(0, 0);
        m_view->m_targetTextEdit.SetSel(c.start, c.end);
        EXPECT_EQ(markedTokens(), c.tokens) << c.start;
    }
    // With glosses embedded nothing is marked.
    m_view->m_embedGlosses = 1;
    // The range is the one that marked token 5 above, so the empty result comes from the glosses
    // and not from the choice of word.
    m_view->m_targetTextEdit.SetSel(0, 0);
    m_view->m_targetTextEdit.SetSel(15, 19);
    EXPECT_TRUE(markedTokens().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
