// The word edits of the Proposition Analysis view made through its buttons,
// the dialogs they open and clicks on the tokens: new words, markers and
// structures, senses, features, the explicit flag, complex pairings,
// replaced words, the thing list and direct speech.
#include <gtest/gtest.h>

#include "docshared/InsertWordDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/RuleDialogs/CaseFrameAdjustmentDlg.h"
#include "lexicon/SelectTargetWordDlg.h"
#include "lexicon/TargetSyntacticCategoryDlg.h"
#include "views/GenerateText/TLSentenceDlg.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "tests/support/ProjectRows.h"
#include "tools/Search/SearchGrammarDlg.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

// Tests of edits made as a person makes them: a button sets an edit mode or opens a dialog, and in
// a mode the click on a token carries the edit out. Answers to dialogs and message boxes are
// queued in m_script before the click that raises them, and results are read back from the
// document's token arrays.
class WordEditsTest : public AnalysisEditTest {
protected:
    // The given tokens (word, label, record), laid out; the thing list empty.
    void SetVerse(std::initializer_list<AnalysisToken> tokens)
    {
        // The tokens and the thing list are separate state, so the list is emptied on its own and
        // the view redrawn last. The edited flag is cleared so that a TRUE seen later comes from
        // the edit under test.
        FillAnalysisTokens(*m_doc, *m_view, tokens);
        for (int i = 0; i < m_doc->TranslationNounBuffer.GetSize(); ++i)
            m_doc->TranslationNounBuffer.SetAt(i, CString());
        m_view->VerseEdited = FALSE;
        m_view->RefreshEditedVerse();
    }
    // The first noun concept of the ontology with more than one sense, and
    // the first with one; -1 when there is none.
    int NounWithSenses(bool several)
    {
        const CStringArray& names = m_doc->SourceConceptNames[1];
        const int count = m_doc->GetSourceConceptCount(1);
        for (int i = 0; i < count; ++i) {
            // Senses of one concept are neighbouring entries with the same name. An entry with no
            // equal name before it starts a group, and an equal name after it shows that the group
            // has more senses: of man, man, ox, index 0 is found for true and index 2 for false.
            const bool before = i > 0 && names[i - 1] == names[i];
            const bool after = i + 1 < count && names[i + 1] == names[i];
            if (!before && after == several)
                return i;
        }
        return -1;
    }
    CString Label(int i) const { return m_doc->TranslationFeatures[i]; }
    CString Record(int i) const { return m_doc->TranslationAnalysis[i]; }
};

// The stem stands in the \wd part here, while many edits write a record whose \wd part is empty.
// That makes a record written anew easy to tell from one left alone.
CString NounRecord(const CString& stem, const CString& tag) { return u"~\\wd " + stem + u"~\\tg " + tag + u"~\\lu " + stem; }

TEST_F(WordEditsTest, NewWordsHaveTheirCategorysDefaultLabelAndTag)
{
    struct Case {
        int category;
        BOOL structure;
        const char16_t* label;
        const char16_t* tag;
    };
    // The arguments are category, sense letter, word, thing slot and whether a phrase is a
    // structure. The slot 3 reaches the noun's label alone. The record's tag starts with a
    // one-letter code in which case matters, A for Adj but a for Adv, and a structure phrase gets
    // the tag p-1B without the dots of its label.
    for (const Case& c : {Case{1, FALSE, u"N-1B3SDAnK3NN........", u"N-1B3SDAnK3NN........"},
                          Case{2, FALSE, u"V-1BrUINAN...........", u"V-1BrUINAN..........."},
                          Case{3, FALSE, u"Adj-1BN.....", u"A-1BN....."}, Case{4, FALSE, u"Adv-1BN.....", u"a-1BN....."},
                          Case{5, FALSE, u"Adp-1B.....", u"P-1B....."}, Case{6, FALSE, u"Con-1B.....", u"C-1B....."},
                          Case{7, FALSE, u"Phr-1B..........", u"p-1B.........."}, Case{7, TRUE, u"Phr-1B.....", u"p-1B"},
                          Case{8, FALSE, u"Par-1B.....", u"r-1B....."}}) {
        const auto token = CUtilitiesView::NewWordToken(c.category, u"B", u"stem", u"3", c.structure);
        EXPECT_EQ(token[0], CString(u"stem"));
        EXPECT_EQ(token[1], CString(c.label)) << c.category;
        EXPECT_EQ(token[3], u"~\\wd ~\\tg " + CString(c.tag) + u"~\\lu stem") << c.category;
        EXPECT_TRUE(token[2].IsEmpty() && token[4].IsEmpty() && token[5].IsEmpty());
    }
}

TEST_F(WordEditsTest, InsertedNounsShareTheirThingAndCancelChangesNothing)
{
    ASSERT_NE(Open(), nullptr);
    SetWords(2);
    CTestScript::Click(*m_view, IDC_PA_INSERT_WORD);
    // The button sets the mode; the word dialog opens at the click on a token. The mode stays on
    // after an insertion, as a check further down shows, so more words can go in without pressing
    // the button again.
    EXPECT_EQ(m_view->EditMode, 16);
    m_script.OnDialogOnce<CInsertWordDlg>([](CInsertWordDlg& d) { CTestScript::Click(d, IDCANCEL); });
    ClickToken(1);
    EXPECT_EQ(Words(), CString(u"w0 w1"));
    EXPECT_TRUE(m_view->VerseEdited);  // leaving the verse still asks to save it
    m_view->VerseEdited = FALSE;

    CString chosen;
    for (int time = 0; time < 2; ++time) {
        // OK has to be clicked before Category and ConceptIndex are read, and they are read while
        // the dialog still exists, so the name is copied out here.
        m_script.OnDialogOnce<CInsertWordDlg>([&](CInsertWordDlg& d) {
            CTestScript::Select(d, IDC_INSERT_WORD_LIST, 2);
            CTestScript::Click(d, IDOK);
            chosen = m_doc->SourceConceptNames[d.Category][d.ConceptIndex];
        });
        // Each insertion goes in front of token 1, so the second copy lands before the first. It
        // is the same thing as the first copy and shares its slot 1.
        ClickToken(1);
    }
    EXPECT_EQ(Words(), u"w0 " + chosen + u" " + chosen + u" w1");
    EXPECT_EQ(Label(1).Left(3), CString(u"N-1"));
    // The character at index 3 is the sense letter, which depends on the ontology, and is skipped.
    // At index 4 stands the slot, 1, followed by the default features.
    EXPECT_EQ(Label(1).Mid(4), CString(u"1SDAnK3NN........"));
    EXPECT_EQ(Label(2), Label(1));
    EXPECT_EQ(Record(1), u"~\\wd ~\\tg " + Label(1) + u"~\\lu " + chosen);
    EXPECT_EQ(m_doc->TranslationNounBuffer[1], Label(1).Mid(3, 1) + chosen);
    EXPECT_TRUE(m_doc->TranslationNounBuffer[2].IsEmpty());
    EXPECT_EQ(m_view->ThingListGrid.GetCells().GetItem(0, 0).GetValue(), chosen);
    EXPECT_TRUE(m_view->VerseEdited);
    EXPECT_EQ(m_view->EditMode, 16);

    // With all 35 places taken by other things a noun is refused rather
    // than given a label without its thing.
    for (int slot = 1; slot <= 35; ++slot)
        m_doc->TranslationNounBuffer.SetAt(slot, CString(u"Aother") + CUtilitiesView::ThingSlotLabel(slot));
    // The slots now hold 35 different invented things, so the chosen noun matches none of them and
    // no slot is free.
    m_script.OnDialogOnce<CInsertWordDlg>([&](CInsertWordDlg& d) {
        CTestScript::Select(d, IDC_INSERT_WORD_LIST, 2);
        CTestScript::Click(d, IDOK);
    });
    const CString full = u"This noun cannot be inserted: all 35 places of the Thing List hold other things.";
    m_script.AnswerMessageBox(full, IDOK);
    ClickToken(0);
    EXPECT_EQ(m_view->WordCount, 4);
    EXPECT_EQ(m_script.MessageTexts().back(), full);

    // A full verse is refused before a word is chosen: no place of the thing
    // list is taken for a noun that never goes in.
    SetWords(500);
    const CString refusal = u"This verse cannot hold another word: a verse can hold no more than 500 words.";
    m_script.AnswerMessageBox(refusal, IDOK);
    ClickToken(0);  // the word dialog is not scripted: it must not open
    EXPECT_EQ(m_script.MessageTexts().back(), refusal);
    EXPECT_EQ(m_view->WordCount, 500);
    // Slot 1 held Aother1 before the new verse was laid out and is empty now, so the refused click
    // has put nothing there. The edited flag stays clear too, unlike after the cancelled dialog at
    // the start of the test.
    EXPECT_TRUE(m_doc->TranslationNounBuffer[1].IsEmpty());
    EXPECT_FALSE(m_view->VerseEdited);
}

// A word inserted into a loaded verse, and a concept put in place of another,
// are drawn at once as the verse shows them once saved and read again: the
// project's label, the concept's target line and its brief gloss.
TEST_F(WordEditsTest, AnInsertedOrReplacedWordIsDrawnAsAfterAReload)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(m_doc->TranslationSourceWords[2], CString(u"famine"));
    // Replace Word offers the replaced word's category alone.
    auto chooseAdjective = [this](const CString& name, bool pickCategory) {
        // The name is captured by value: the handler runs at the later click on a token, when the
        // temporary string passed to chooseAdjective is gone.
        m_script.OnDialogOnce<CInsertWordDlg>([this, name, pickCategory](CInsertWordDlg& d) {
            if (pickCategory)
                CTestScript::Click(d, IDC_INSERT_WORD_ADJECTIVE);
            const CStringArray& names = m_doc->SourceConceptNames[3];
            int at = -1;
            for (int i = 0; i < m_doc->GetSourceConceptCount(3); ++i)
                if (names[i] == name)
                    at = i;
            ASSERT_GE(at, 0) << name.ToUtf8();
            CTestScript::Select(d, IDC_INSERT_WORD_LIST, at);
            CTestScript::Click(d, IDOK);
            EXPECT_EQ(d.Category, 3);
            EXPECT_EQ(names[d.ConceptIndex], name);
        });
    };
    auto lines = [this](int i) {
        return std::vector<CString>{m_doc->TranslationSourceWords[i], m_doc->TranslationFeatures[i],
            m_doc->TranslationTargetWords[i], m_doc->TranslationBriefGlosses[i]};
    };
    auto saveAndReload = [this] {
        CTestScript::Click(*m_view, IDC_PA_SAVE_ANALYSIS);
        EXPECT_FALSE(m_view->VerseEdited) << ::testing::PrintToString(m_script.MessageTexts());
        // Leaving the verse and coming back makes the view read the stored analysis again. Without
        // that step the comparison would see the arrays just edited.
        CTestScript::Click(*m_view, IDC_PA_NEXT);
        CTestScript::Click(*m_view, IDC_PA_PREVIOUS);
        EXPECT_EQ(m_view->CurrentVerse, 1);
    };

    CTestScript::Click(*m_view, IDC_PA_INSERT_WORD);
    chooseAdjective(u"old", true);
    ClickToken(2);
    const std::vector<CString> inserted = lines(2);
    // The label starts with the project's own abbreviation of the category, not with the Adj of a
    // new word's default label. Code that looks for the sense letter has to allow for a prefix of
    // another length.
    EXPECT_EQ(inserted[1], m_doc->GetCategoryAbbreviation(3) + u"1AN.....");
    EXPECT_FALSE(inserted[2].IsEmpty());
    EXPECT_EQ(inserted[3], CString(u"old"));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/analysis/inserted-word.png"));
    // Its sense is read after the project's shorter prefix: a concept of one
    // sense, already the first, leaves the label as it is.
    CTestScript::Click(*m_view, IDC_PA_SENSES);
    m_script.AnswerMessageBox(u"This word has only one sense.", IDOK);
    ClickToken(2);
    EXPECT_EQ(lines(2), inserted);
    saveAndReload();
    EXPECT_EQ(lines(2), inserted);

    CTestScript::Click(*m_view, IDC_PA_REPLACE_WORD);
    chooseAdjective(u"big", false);
    ClickToken(2);
    const std::vector<CString> replaced = lines(2);
    EXPECT_EQ(replaced[0], CString(u"big"));
    EXPECT_EQ(replaced[3], CString(u"big"));
    saveAndReload();
    EXPECT_EQ(lines(2), replaced);
}

TEST_F(WordEditsTest, MarkersAndAStructureGoInFrontOfTheClickedToken)
{
    ASSERT_NE(Open(), nullptr);
    SetWords(3);
    CTestScript::Click(*m_view, IDC_PA_PARAGRAPH);
    ClickToken(1);
    EXPECT_EQ(Words(), CString(u"w0 | w1 w2"));
    EXPECT_EQ(Record(1), CString(u"~\\wd ~\\tg R-~\\lu |"));
    CTestScript::Click(*m_view, IDC_PA_EPISODE);
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        EXPECT_EQ(prompt.Mode, 16);
        CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, u"Ruth goes home");
        CTestScript::Click(prompt, IDOK);
    });
    ClickToken(0);
    EXPECT_EQ(Words(), CString(u"+ w0 | w1 w2"));
    EXPECT_EQ(Label(0), CString(u"E-Ruth goes home;;"));
    EXPECT_EQ(Record(0), CString(u"~\\wd ~\\tg E-Ruth goes home;;~\\lu +"));
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) { CTestScript::Click(prompt, IDCANCEL); });
    ClickToken(0);
    EXPECT_EQ(m_view->WordCount, 5);

    // An embedded clause holding a noun and a verb phrase with its verb; a
    // phrase of an unknown kind puts nothing in but moves the place on, so
    // the clause closes one token later.
    SetWords(6);
    CTestScript::Click(*m_view, IDC_PA_INSERT_A_STRUCTURE);
    EXPECT_EQ(m_view->EditMode, 29);
    m_script.OnDialogOnce<CCaseFrameAdjustmentDlg>([](CCaseFrameAdjustmentDlg& d) {
        // The parts between the carets go in one by one from index 4: [ at 4, concept 5 of
        // category 1 at 5, the verb phrase at 6, concept 7 of category 2 at 7 and ) at 8. The
        // unknown (x adds no token but uses up index 9, where w4 now stands, so ] goes in at 10.
        d.CodedStructure = u"[^1-5^(v^2-7^)^(x^]";
        d.EndDialog(IDOK);
    });
    ClickToken(4);
    const CString noun = m_doc->SourceConceptNames[1][5], verb = m_doc->SourceConceptNames[2][7];
    EXPECT_EQ(Words(), u"w0 w1 w2 w3 [ " + noun + u" ( " + verb + u" ) w4 ] w5");
    // The label names slot 1 even though no entry is made there, as the check on the noun buffer
    // shows. A slot in a label is therefore no proof that the thing list holds the noun.
    EXPECT_EQ(Label(5), u"N-1" + m_doc->GetConceptSenseLetter(1, 5) + u"1SDAnK3NN........");
    EXPECT_EQ(Label(6), CString(u"VP-S....."));
    EXPECT_EQ(Label(4), CString(u"C-EDp00NNNNNNNNNNNNN............."));
    EXPECT_EQ(m_view->EditMode, 29);
    EXPECT_EQ(m_view->UpperHoverWord, 4);  // where the pointer still is
    EXPECT_TRUE(m_view->VerseEdited);
    EXPECT_TRUE(m_doc->TranslationNounBuffer[1].IsEmpty());  // no place of the thing list is taken

    // A full verse takes none of it and is not marked edited.
    SetWords(500);
    m_script.OnDialogOnce<CCaseFrameAdjustmentDlg>([](CCaseFrameAdjustmentDlg& d) {
        d.CodedStructure = u"1-5";
        d.EndDialog(IDOK);
    });
    m_script.AnswerMessageBox(u"This verse cannot hold another word: a verse can hold no more than 500 words.", IDOK);
    ClickToken(4);  // the same place again, over a token laid out anew
    EXPECT_EQ(m_view->WordCount, 500);
    EXPECT_FALSE(m_view->VerseEdited);
}

TEST_F(WordEditsTest, SensesChangeEveryMentionOfTheThingAndOneSenseSetsTheFirst)
{
    ASSERT_NE(Open(), nullptr);
    const int several = NounWithSenses(true), single = NounWithSenses(false);
    ASSERT_GE(several, 0);
    ASSERT_GE(single, 0);
    const CString stem = m_doc->SourceConceptNames[1][several], lone = m_doc->SourceConceptNames[1][single];
    const CString tag = u"N-1A1SDAnK3NN........";
    // Tokens 0, 2 and 4 are mentions of one thing: same word, sense A, slot 1. Token 1 is a
    // phrase, which has no sense. Token 3 is another noun in slot 2, labelled with sense B
    // although its concept has one sense.
    SetVerse({{stem, tag, NounRecord(stem, tag)},
              {u"(", u"NP-SNN.N........", u"~\\wd ~\\tg n-SNN.N........~\\lu ("},
              {stem, tag, NounRecord(stem, tag)},
              {lone, u"N-1B2SDAnK3NN........", NounRecord(lone, u"N-1B2SDAnK3NN........")},
              {stem, tag, NounRecord(stem, tag)}});
    m_doc->TranslationNounBuffer.SetAt(1, u"A" + stem);
    CTestScript::Click(*m_view, IDC_PA_SENSES);
    m_script.AnswerMessageBox(u"Only words have senses.", IDOK);
    ClickToken(1);
    EXPECT_FALSE(m_view->VerseEdited);

    m_script.OnDialogOnce<CInsertWordDlg>([](CInsertWordDlg& d) {
        EXPECT_EQ(d.Mode, 2);
        CTestScript::Select(d, IDC_INSERT_WORD_LIST, 1);
        CTestScript::Click(d, IDOK);
    });
    ClickToken(2);
    EXPECT_EQ(Label(2), CString(u"N-1B1SDAnK3NN........"));
    EXPECT_EQ(Record(2), u"~\\wd " + stem + u"~\\tg N-1B1SDAnK3NN........~\\lu " + stem);
    // The other mentions follow the clicked one, but their records are written anew with an empty
    // \wd part, while the clicked token's record keeps the stem there.
    for (int other : {0, 4}) {
        EXPECT_EQ(Label(other), CString(u"N-1B1SDAnK3NN........")) << other;
        EXPECT_EQ(Record(other), u"~\\wd ~\\tg N-1B1SDAnK3NN........~\\lu " + stem) << other;
    }
    // The entry of a thing leads with its sense letter, so it has to change with the labels;
    // otherwise slot 1 would still name sense A.
    EXPECT_EQ(m_doc->TranslationNounBuffer[1], u"B" + stem);
    EXPECT_EQ(Label(3), CString(u"N-1B2SDAnK3NN........"));  // another thing
    EXPECT_TRUE(m_view->VerseEdited);

    m_view->VerseEdited = FALSE;
    // With a single sense there is nothing to choose, so no dialog is queued. The label's B still
    // becomes A and marks the verse edited; the second click finds A and changes nothing.
    m_script.AnswerMessageBox(u"This word has only one sense.", IDOK);
    ClickToken(3);
    EXPECT_EQ(Label(3), CString(u"N-1A2SDAnK3NN........"));
    EXPECT_TRUE(m_view->VerseEdited);
    m_view->VerseEdited = FALSE;
    m_script.AnswerMessageBox(u"This word has only one sense.", IDOK);
    ClickToken(3);
    EXPECT_FALSE(m_view->VerseEdited);  // already the first sense: only the message
}

// The features of a noun phrase: every column heading shows whole, the
// long "Noun-Noun Relationship" too.
TEST_F(WordEditsTest, TheFeatureHeadingsOfANounPhraseShowWhole)
{
    ASSERT_NE(Open(), nullptr);
    const CString tag = u"N-1A1SDAnK3NN........";
    SetVerse({{u"(", u"NP-SNN.N........", u"~\\wd ~\\tg n-SNN.N........~\\lu ("},
              {u"man", tag, NounRecord(u"man", tag)}});
    CTestScript::Click(*m_view, IDC_PA_FEATURES);
    std::vector<CString> headings, cut;
    m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& d) {
        CDataGrid* grid = d.Grid.GetGrid();
        ASSERT_NE(grid, nullptr);
        for (long c = 0; c < grid->GetColumnCount(); ++c) {
            const CString heading = grid->GetColumnHeading(c);
            // Columns without a heading or without width are not on show and would be reported as
            // cut for no reason.
            if (heading.IsEmpty() || grid->GetColumnWidth(c) <= 0)
                continue;
            headings.push_back(heading);
            if (grid->GetHeadingTextWidth(heading) > grid->GetColumnWidth(c))
                cut.push_back(heading);
        }
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/analysis/np-features.png"));
        d.EndDialog(IDCANCEL);
    });
    ClickToken(0);
    // This check guards the next one: if no headings were collected, the list of cut ones would be
    // empty as well.
    EXPECT_NE(std::find(headings.begin(), headings.end(), CString(u"Noun-Noun Relationship")), headings.end());
    EXPECT_EQ(cut, std::vector<CString>{});
}

TEST_F(WordEditsTest, FeaturesExplicitFlagAndThingPlacesChangeTheLabelOnly)
{
    ASSERT_NE(Open(), nullptr);
    const CString tag = u"N-1A1SDAnK3NN........";
    SetVerse({{u"man", tag, NounRecord(u"man", tag)},
              {u"(", u"NP-SNN.N........", u"~\\wd ~\\tg n-SNN.N........~\\lu ("},
              {u"woman", tag, NounRecord(u"woman", tag)}});
    CTestScript::Click(*m_view, IDC_PA_FEATURES);
    CString offered;
    m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& d) {
        EXPECT_EQ(d.Mode, 28);
        // The letters after the slot are offered one by one with commas: SDAnK3NN and eight dots
        // make sixteen values. Changing the first from S to P turns N-1A1SD into N-1A1PD.
        offered = d.FeatureText;
        d.FeatureText = u"P,D,A,n,K,3,N,N,.,.,.,.,.,.,.,.,";
        d.EndDialog(IDOK);
    });
    ClickToken(0);
    EXPECT_EQ(offered, CString(u"S,D,A,n,K,3,N,N,.,.,.,.,.,.,.,.,"));
    EXPECT_EQ(Label(0), CString(u"N-1A1PDAnK3NN........"));
    // The record still has the old S. BuildAnalyzedVerseText takes the tag letters from the label,
    // so the label is what counts when the verse's text is put together.
    EXPECT_EQ(Record(0), NounRecord(u"man", tag));
    EXPECT_TRUE(m_view->VerseEdited);
    // The values offered chosen again change nothing.
    m_view->VerseEdited = FALSE;
    m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& d) { d.EndDialog(IDOK); });
    ClickToken(0);
    EXPECT_EQ(Label(0), CString(u"N-1A1PDAnK3NN........"));
    EXPECT_FALSE(m_view->VerseEdited);

    // Toggle Explicit is kept hidden; shown here to press it.
    m_view->GetDlgItem(IDC_PA_TOGGLE_EXPLICIT)->ShowWindow(SW_SHOW);
    CTestScript::Click(*m_view, IDC_PA_TOGGLE_EXPLICIT);
    ClickToken(2);
    // The flag is the character after N-: 1 becomes 0, and the next click turns it back. A phrase
    // label such as NP-SNN has no such character and is refused.
    EXPECT_EQ(Label(2), CString(u"N-0A1SDAnK3NN........"));
    ClickToken(2);
    EXPECT_EQ(Label(2), tag);
    m_script.AnswerMessageBox(u"This word doesn't have an explicit flag.", IDOK);
    ClickToken(1);
    EXPECT_EQ(Label(1), CString(u"NP-SNN.N........"));

    // A row of the thing list chosen, then a noun clicked: slot 12 is "C".
    m_view->VerseEdited = FALSE;
    GridEventArgs row;
    // Grid rows count from 0 and stand for slots from 1, so row 11 is slot 12. Slot 10 is A and
    // slot 11 is B, which makes this one C.
    row.row = 11;
    m_view->ThingListGrid.GetGrid()->impl().Raise(50, row);
    EXPECT_EQ(m_view->EditMode, 27);
    EXPECT_EQ(m_view->ThingListRow, 12);
    EXPECT_FALSE(m_view->VerseEdited);  // only a slot chosen
    // Refusing the phrase keeps the mode and the chosen slot, so the next click on a noun still
    // fills slot 12.
    m_script.AnswerMessageBox(u"You must select a noun to go into this buffer.", IDOK);
    ClickToken(1);
    ClickToken(2);
    EXPECT_EQ(Label(2), CString(u"N-1ACSDAnK3NN........"));
    EXPECT_EQ(m_doc->TranslationNounBuffer[12], CString(u"Awoman"));
    EXPECT_TRUE(m_view->VerseEdited);
    // Delete empties the chosen slot only.
    GridEventArgs key;
    key.keyCode = VK_DELETE;
    m_view->VerseEdited = FALSE;
    m_view->ThingListGrid.GetGrid()->impl().Raise(-602, key);
    EXPECT_TRUE(m_doc->TranslationNounBuffer[12].IsEmpty());
    // Emptying a slot leaves the labels alone, so the noun still names C.
    EXPECT_EQ(Label(2), CString(u"N-1ACSDAnK3NN........"));
    EXPECT_TRUE(m_view->VerseEdited);  // the emptied place is stored with the verse
    m_view->VerseEdited = FALSE;
    m_view->ThingListGrid.GetGrid()->impl().Raise(-602, key);
    EXPECT_FALSE(m_view->VerseEdited);  // already empty
}

TEST_F(WordEditsTest, TheThingListNumbersThingsInTheOrderTheyAreFirstMentioned)
{
    ASSERT_NE(Open(), nullptr);
    // man, woman, man, man in sense B, then thirty-six more things.
    FillAnalysisTokens(*m_doc, *m_view, {});
    // A thing is a word in one sense: man in sense B counts apart from man in sense A, so these
    // four tokens need three slots and are numbered 1, 2, 1 and 3.
    const char16_t* stems[] = {u"man", u"woman", u"man", u"man"};
    const char16_t* senses[] = {u"A", u"A", u"A", u"B"};
    int n = 0;
    for (; n < 4; ++n) {
        m_doc->TranslationSourceWords[n] = stems[n];
        // The labels start with slot 9, so another value in the result was put there by the
        // numbering.
        m_doc->TranslationFeatures[n] = CString(u"N-1") + senses[n] + u"9SDAnK3NN";
    }
    for (int i = 0; i < 36; ++i, ++n) {
        CString stem;
        stem.Format(u"thing%i", i);
        m_doc->TranslationSourceWords[n] = stem;
        m_doc->TranslationFeatures[n] = u"N-1A9SDAnK3NN";
    }
    // This mention comes when the list is already full, yet its thing has held slot 3 since the
    // fourth token, so it still gets that number.
    m_doc->TranslationSourceWords[n] = u"man";
    m_doc->TranslationFeatures[n++] = u"N-1B9SDAnK3NN";
    m_view->WordCount = n;
    m_view->VerseEdited = FALSE;
    CTestScript::Click(*m_view, IDC_PA_THING_LIST);
    EXPECT_TRUE(m_view->VerseEdited);  // stored with the verse: to be saved
    // One character per token, in order: 1213 for the first four, 4 to 9 and A to Z for the next
    // 32 things, 9999 for the things left over and 3 for the last token, 41 in all.
    CString labels;
    for (int i = 0; i < n; ++i)
        labels += Label(i).Mid(4, 1);
    // 3 things, then 32 more fill the list; the last four keep "9".
    EXPECT_EQ(labels, CString(u"1213456789ABCDEFGHIJKLMNOPQRSTUVWXYZ99993"));
    EXPECT_EQ(m_doc->TranslationNounBuffer[3], CString(u"Bman"));
    EXPECT_EQ(m_view->ThingListGrid.GetCells().GetItem(1, 0).GetValue(), CString(u"woman"));
    // Numbered again, nothing changes.
    m_view->VerseEdited = FALSE;
    CTestScript::Click(*m_view, IDC_PA_THING_LIST);
    EXPECT_FALSE(m_view->VerseEdited);
}

TEST_F(WordEditsTest, ComplexPairingsAndReplacedWordsCarryOverToTheSameThing)
{
    ASSERT_NE(Open(), nullptr);
    const CString v = u"V-1ArUINAN...........", n = u"N-1A1SDAnK3NN........";
    // Mentions of a verb are matched by word, since its label has no thing slot, while nouns are
    // matched by slot, here 1 for both. The phrase at the end is there to be refused.
    SetVerse({{u"go", v, NounRecord(u"go", v)},
              {u"man", n, NounRecord(u"man", n)},
              {u"go", v, NounRecord(u"go", v)},
              {u"man", n, NounRecord(u"man", n)},
              {u"(", u"NP-SNN.N........", u"~\\wd ~\\tg n-SNN.N........~\\lu ("}});
    const int verbs = m_doc->GetSourceConceptCount(2);
    ASSERT_GT(verbs, 3);
    const CString paired = m_doc->SourceConceptNames[2][3];
    CTestScript::Click(*m_view, IDC_PA_COMPLEX_PAIRINGS);
    m_script.OnDialogOnce<CSelectTargetWordDlg>([](CSelectTargetWordDlg& d) {
        EXPECT_EQ(d.m_mode, 4);
        // The dialog's result counts from 1, so 4 picks the concept at index 3, whose name is in
        // paired.
        d.m_resultIndex = 4;
        d.EndDialog(IDOK);
    });
    m_script.AnswerMessageBox(u"Do you want the other verbs that that are the same word as this one in this verse to "
                              u"include this complex concept?",
                              IDYES);
    ClickToken(0);
    // A paired word is made of the word, a slash, the sense letter of the added concept and its
    // name. It goes into the record's \lu part as well, while the tag stays as it was.
    const CString word = u"go/" + m_doc->GetConceptSenseLetter(2, 3) + paired;
    EXPECT_EQ(m_doc->TranslationSourceWords[0], word);
    EXPECT_EQ(m_doc->TranslationSourceWords[2], word);
    EXPECT_EQ(Record(2), u"~\\wd ~\\tg " + v + u"~\\lu " + word);
    ClickToken(0);  // a second click takes the pairing off again
    EXPECT_EQ(m_doc->TranslationSourceWords[0], CString(u"go"));
    // Taking a pairing off concerns the clicked token alone and asks no question, so token 2 keeps
    // its own.
    EXPECT_EQ(m_doc->TranslationSourceWords[2], word);
    m_script.AnswerMessageBox(u"You may only add/remove complex nouns, verbs, adjectives, and adverbs to/from other "
                              u"nouns, verbs, adjectives, and adverbs.",
                              IDOK);
    ClickToken(4);

    CTestScript::Click(*m_view, IDC_PA_REPLACE_WORD);
    CString chosen, sense;
    m_script.OnDialogOnce<CInsertWordDlg>([&](CInsertWordDlg& d) {
        EXPECT_EQ(d.Mode, 4);
        CTestScript::Select(d, IDC_INSERT_WORD_LIST, 2);
        CTestScript::Click(d, IDOK);
        chosen = m_doc->SourceConceptNames[1][d.ConceptIndex];
        sense = d.SenseLetter;
    });
    // Token 3 is clicked, and token 1 changes too because it is the same noun in slot 1; unlike
    // the pairing, this asks nothing.
    ClickToken(3);
    for (int i : {1, 3}) {
        EXPECT_EQ(m_doc->TranslationSourceWords[i], chosen) << i;
        EXPECT_EQ(Label(i), u"N-1" + sense + u"1SDAnK3NN........") << i;
        EXPECT_EQ(Record(i), u"~\\wd ~\\tg " + Label(i) + u"~\\lu " + chosen) << i;
        // Shown with the new concept's target line, as a reload shows it.
        EXPECT_FALSE(m_doc->TranslationTargetWords[i].IsEmpty()) << i;
        EXPECT_EQ(m_doc->TranslationTargetWords[i], m_doc->TranslationTargetWords[1]) << i;
    }
    // Slot 1 takes over the new noun, so the labels that name slot 1 and the list still agree.
    EXPECT_EQ(m_doc->TranslationNounBuffer[1], sense + chosen);
    EXPECT_EQ(m_view->ThingListRow, 1);
    m_script.AnswerMessageBox(u"You may only replace words from the verse.", IDOK);
    ClickToken(4);
}

// A simple concept (level 0, 1 or 4) pairs with a noun only when it is a
// measure, with an adjective only when it is a number; verbs and adverbs take
// any concept.
TEST_F(WordEditsTest, ASimpleConceptPairsOnlyAsAMeasureOrANumber)
{
    ASSERT_NE(Open(), nullptr);
    const CString n = u"N-1A1SDAnK3NN........", a = u"Adj-1AN.....", at = u"A-1AN.....";
    const CString refusal = u"The concept that you selected is semantically simple, so it won't be added to this "
                            u"concept.";
    // A concept of the category of its own sense alone, that the ontology
    // (not the person) holds.
    auto soleSense = [&](int category, const CString& avoid) {
        const CStringArray& names = m_doc->SourceConceptNames[category];
        const int count = m_doc->GetSourceConceptCount(category);
        // Equal neighbours would mean several senses, so both are compared, and the ends of the
        // list count as having no neighbour. The word under test is avoided so that it is not
        // paired with itself.
        for (int i = 0; i < count; ++i)
            if (names[i] != avoid && (i == 0 || names[i - 1] != names[i]) && (i + 1 >= count || names[i + 1] != names[i]) &&
                !m_doc->IsUserSourceConcept(category, i))
                return i;
        return -1;
    };
    const int noun = soleSense(1, u"man");
    const int adjective = soleSense(3, u"big");
    ASSERT_GE(noun, 0);
    ASSERT_GE(adjective, 0);
    // Each row describes one concept chosen for the pairing. A name given here replaces the stored
    // one while its row runs, which turns an ordinary noun into a measure, or an adjective into a
    // number, without relying on the ontology to hold one at a known index.
    const struct {
        int category, index;
        const char16_t* name;   // the chosen concept's name, nullptr: as stored
        const char16_t* level;  // stored in its Level column
        bool paired;
    } cases[] = {
        {1, noun, nullptr, u"1", false},
        {1, noun, nullptr, u"4", false},
        {1, noun, u"cubit", u"0", true},  // a measure
        {1, noun, nullptr, u"3", true},   // complex: any noun
        {3, adjective, nullptr, u"0", false},
        {3, adjective, u"12", u"1", true},  // a number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.level).ToUtf8() + (c.name ? " " + CString(c.name).ToUtf8() : std::string()));
        CStringArray& names = m_doc->SourceConceptNames[c.category];
        // Name and level are changed in the document that the rows of the table share, so both are
        // kept here and put back at the end of the loop.
        const CString stored = names[c.index];
        const CString storedLevel = m_doc->GetSourceConceptField(c.category, c.index, 13);
        if (c.name)
            names.SetAt(c.index, c.name);
        m_doc->SetSourceConceptField(c.category, c.index, 13, c.level);
        ASSERT_EQ(m_doc->GetSourceConceptField(c.category, c.index, 13), CString(c.level));
        const CString word = c.category == 1 ? u"man" : u"big";
        SetVerse({c.category == 1 ? AnalysisToken{u"man", n, NounRecord(u"man", n)}
                                  : AnalysisToken{u"big", a, u"~\\wd big~\\tg " + at + u"~\\lu big"}});
        CTestScript::Click(*m_view, IDC_PA_COMPLEX_PAIRINGS);
        m_script.OnDialogOnce<CSelectTargetWordDlg>([&](CSelectTargetWordDlg& d) {
            EXPECT_EQ(d.m_mode, 4);
            d.m_resultIndex = c.index + 1;
            d.EndDialog(IDOK);
        });
        m_script.ClearMessages();
        // Three outcomes are possible: a simple concept brings the refusal, a paired noun brings
        // the question about other nouns with its slot, and a paired adjective brings no message,
        // so none is queued for it.
        if (!c.paired)
            m_script.AnswerMessageBox(refusal, IDOK);
        else if (c.category == 1)
            m_script.AnswerMessageBox(u"Do you want the other nouns that have the same Thing List Index value in this "
                                      u"verse to include this complex concept?",
                                      IDNO);
        ClickToken(0);
        // The name is read before the stored one is put back, so the expected word has the
        // borrowed name: man, a slash, the sense letter and cubit.
        const CString expected =
            c.paired ? word + u"/" + m_doc->GetConceptSenseLetter(c.category, c.index) + names[c.index] : word;
        EXPECT_EQ(m_doc->TranslationSourceWords[0], expected);
        EXPECT_EQ(m_view->VerseEdited, c.paired ? TRUE : FALSE);
        // Mid(3) drops Adj and leaves -1AN....., so with A in front the tag is A-1AN....., the
        // record's form of the label.
        if (c.paired && c.category == 3) {
            EXPECT_EQ(Record(0), u"~\\wd ~\\tg A" + a.Mid(3) + u"~\\lu " + expected);
        }
        names.SetAt(c.index, stored);
        m_doc->SetSourceConceptField(c.category, c.index, 13, storedLevel);
    }
}

TEST_F(WordEditsTest, DirectSpeechMarksTheClausesOfAQuotationInOneVerse)
{
    ASSERT_NE(Open(), nullptr);
    // The five characters after C-IDp hold the speech values, at first 00NNN. The label begins
    // with a capital C and the record's tag with a small c, so both have to be changed, each in
    // its own form.
    const CString clause = u"C-IDp00NNNNNNNNNNNNN.............";
    const CString clauseRecord = u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {";
    const AnalysisToken period{u".", u"period", u"~\\wd ~\\tg .-~\\lu ."}, end{u"}", u"", u"~\\wd ~\\tg ~\\lu }"};
    // Clauses start at indexes 0, 3, 5 and 10; the opening mark is at 4 and the closing one at 7.
    // The opening mark lies inside the clause begun at 3, and the bracketed clause at 5 lies
    // between the marks.
    SetVerse({{u"{", clause, clauseRecord},
              period,
              end,
              {u"{", clause, clauseRecord},
              {u"-QuoteBegin", u"Par-1A.....", u"~\\wd ~\\tg r-1A.....~\\lu -QuoteBegin"},
              {u"[", u"C-EDp00NNNNNNNNNNNNN.............", u"~\\wd ~\\tg c-EDp00NNNNNNNNNNNNN.............~\\lu ["},
              {u"]", u"", u"~\\wd ~\\tg ~\\lu ]"},
              {u"-QuoteEnd", u"Par-1A.....", u"~\\wd ~\\tg r-1A.....~\\lu -QuoteEnd"},
              period,
              end,
              {u"{", clause, clauseRecord},
              period,
              end});
    // Cancel leaves the values at their defaults and does not enter the marking mode.
    m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& d) { d.EndDialog(IDCANCEL); });
    CTestScript::Click(*m_view, IDC_PA_DIRECT_SPEECH);
    EXPECT_EQ(m_view->SpeechValues, CString(u"0,0,N,N,N,"));
    EXPECT_NE(m_view->EditMode, 28);
    m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& d) {
        EXPECT_EQ(d.Mode, 31);
        EXPECT_EQ(d.Category, 105);
        // The five values go into the label in order: 1,2,Y,Y,Q turns 00NNN into 12YYQ, and the
        // features after them stay as they were.
        d.FeatureText = u"1,2,Y,Y,Q,";
        d.EndDialog(IDOK);
    });
    CTestScript::Click(*m_view, IDC_PA_DIRECT_SPEECH);
    EXPECT_EQ(m_view->EditMode, 28);
    m_script.AnswerMessageBox(u"You must select an opening quotation mark.", IDOK);
    // Token 5 lies within the quotation but is no opening mark. The refusal keeps the mode, so
    // token 4 can be clicked next.
    ClickToken(5);
    m_script.AnswerMessageBox(u"Do you want to search for the beginning of the next quotation?", IDNO);
    ClickToken(4);
    EXPECT_EQ(Label(0), clause);  // before the clause that holds the mark
    // The clause that holds the opening mark belongs to the quotation, although its start at index
    // 3 comes before the mark at index 4.
    EXPECT_EQ(Label(3), CString(u"C-IDp12YYQNNNNNNNNNN............."));
    EXPECT_EQ(Record(3), CString(u"~\\wd ~\\tg c-IDp12YYQNNNNNNNNNN.............~\\lu {"));
    EXPECT_EQ(Label(5), CString(u"C-EDp12YYQNNNNNNNNNN............."));
    EXPECT_EQ(Label(10), clause);  // after the closing mark
    EXPECT_TRUE(m_view->VerseEdited);
    EXPECT_EQ(m_view->EditMode, 28);
}

TEST_F(WordEditsTest, TheAccessCodeGrammarSearchAndHiddenControlsOfTheAnalysis)
{
    ASSERT_NE(Open(), nullptr);
    struct Case {
        const char16_t* typed;
        const char16_t* answer;
    };
    // The word is compared with its case, so capitals alone are refused. The accepted one comes
    // last, and the field checked after the loop then holds it.
    for (const Case& c : {Case{u"MARBLE", u"That's not the correct password."},
                          Case{u"Marble", u"That's the correct password.  When you change a concept's sense or "
                                          u"features, the diagnostic messages will be displayed."}}) {
        m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& prompt) {
            EXPECT_EQ(prompt.Mode, 30);
            CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, c.typed);
            CTestScript::Click(prompt, IDOK);
        });
        m_script.AnswerMessageBox(c.answer, IDOK);
        // A static text reports a click to its parent by WM_COMMAND with STN_CLICKED and its own
        // handle, so the message is sent here in that form.
        m_view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PA_ACCESS_CODE, STN_CLICKED),
                            reinterpret_cast<LPARAM>(m_view->GetDlgItem(IDC_PA_ACCESS_CODE)->GetSafeHwnd()));
        EXPECT_EQ(m_script.MessageTexts().back(), CString(c.answer));
    }
    EXPECT_EQ(m_view->EnteredAccessCode, CString(u"Marble"));

    // Starts as false, so the check after the click also fails when the dialog has not opened.
    bool semanticOnly = false;
    m_script.OnDialogOnce<CSearchGrammarDlg>([&](CSearchGrammarDlg& d) {
        semanticOnly = d.SemanticFeaturesOnly;
        d.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*m_view, IDC_PA_SEARCH_GRAMMAR);
    EXPECT_TRUE(semanticOnly);

    // Clear References empties the source analysis rules' references at
    // once, without a question.
    CWnd* clear = m_view->GetDlgItem(IDC_PA_CLEAR_REFERENCES);
    clear->ShowWindow(SW_SHOW);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->OntologyDatabaseName));
    // Gives the rules a reference to lose; if the column were empty from the start, the final
    // check would pass whatever the button does.
    m_doc->CurrentDatabase->Connection().Execute(u"UPDATE Rules_FindReplace SET [References] = '4,8,1,1^'");
    const std::vector<CString> before = ProjectColumn(*m_doc, m_doc->OntologyDatabaseName, u"Rules_FindReplace", u"References");
    ASSERT_FALSE(before.empty());
    const size_t shown = m_script.MessageTexts().size();
    CTestScript::Click(*m_view, IDC_PA_CLEAR_REFERENCES);
    EXPECT_EQ(m_script.MessageTexts().size(), shown);
    // As many empty strings as there were rows: the references go, the rules stay.
    EXPECT_EQ(ProjectColumn(*m_doc, m_doc->OntologyDatabaseName, u"Rules_FindReplace", u"References"),
              std::vector<CString>(before.size()));

    // The hidden Generator choice goes back to the development view.
    m_view->GetDlgItem(IDC_PA_GENERATOR)->ShowWindow(SW_SHOW);
    CTestScript::Click(*m_view, IDC_PA_GENERATOR);
    // Lets events queued by the click run before the active view is read. The cast gives null when
    // that view is of another type.
    QApplication::processEvents();
    EXPECT_EQ(dynamic_cast<CUtilitiesView*>(m_frame->GetActiveView()), nullptr);
}

TEST_F(WordEditsTest, PristineStartsAnExampleSentenceAfreshWithoutStoringIt)
{
    // Elsewhere than in the person's own examples it does nothing at all.
    ASSERT_NE(Open(), nullptr);
    CWnd* pristine = m_view->GetDlgItem(IDC_PA_PRISTINE);
    pristine->ShowWindow(SW_SHOW);
    const int count = m_view->WordCount;
    CTestScript::Click(*m_view, IDC_PA_PRISTINE);
    EXPECT_EQ(m_view->WordCount, count);
    // The second part opens a view of its own, so this frame is destroyed first and the pointer to
    // it cleared.
    m_frame->DestroyWindow();
    m_frame = nullptr;

    // My Examples 1:1, reached through the development view's Analyzer choice.
    m_view = OpenMyExamples();
    ASSERT_NE(m_view, nullptr);
    ASSERT_EQ(m_view->ReferenceText, CString(u"My Examples 1:1"));
    m_view->GetDlgItem(IDC_PA_PRISTINE)->ShowWindow(SW_SHOW);
    m_script.OnDialogOnce<CTLSentenceDlg>([](CTLSentenceDlg& d) {
        CTestScript::SetText(d, CTLSentenceDlg::IDC_SENTENCE_TEXT, u"gone famine");
        CTestScript::SetText(d, CTLSentenceDlg::IDC_SENTENCE_GLOSS, u"There was a famine.");
        CTestScript::Click(d, IDOK);
    });
    // The two handlers for this dialog class are used in order, one per word: the first cancels
    // gone, which is left out, and the second takes the first match for famine. One token
    // therefore remains of two words.
    m_script.OnDialogOnce<CTargetSyntacticCategoryDlg>([](CTargetSyntacticCategoryDlg& d) { CTestScript::Click(d, IDCANCEL); });
    m_script.OnDialogOnce<CTargetSyntacticCategoryDlg>([](CTargetSyntacticCategoryDlg& d) {
        CTestScript::Select(d, CTargetSyntacticCategoryDlg::IDC_MATCHES, 0);
        CTestScript::Click(d, IDOK);
    });
    CTestScript::Click(*m_view, IDC_PA_PRISTINE);
    ASSERT_EQ(m_view->WordCount, 1);
    EXPECT_EQ(m_doc->TranslationSourceWords[0], CString(u"famine"));
    EXPECT_EQ(Label(0).Left(3), CString(u"N-1"));
    EXPECT_EQ(Label(0).Mid(4), CString(u"1SDAnK3NN........"));
    EXPECT_EQ(Record(0), u"~\\wd ~\\tg " + Label(0) + u"~\\lu famine");
    // The second text box gives the verse text, which is stored in the project at once, while the
    // analysis waits for a save.
    EXPECT_EQ(m_view->VerseText, CString(u"There was a famine."));
    EXPECT_EQ(m_doc->GetMyExample(m_doc->MyExamplesProject, 1, TRUE), CString(u"There was a famine."));
    EXPECT_FALSE(m_view->VerseEdited);  // the new analysis is stored only by a save
}

// A sentence longer than a verse can hold fills the verse and says that the
// rest was left out.
TEST_F(WordEditsTest, PristineSaysWhenTheSentenceIsLongerThanAVerseHolds)
{
    m_view = OpenMyExamples();
    ASSERT_NE(m_view, nullptr);
    m_view->GetDlgItem(IDC_PA_PRISTINE)->ShowWindow(SW_SHOW);
    CString sentence;
    // Runs up to and including kMaxTokens, which gives one word more than a verse holds, the least
    // that brings the message.
    for (int i = 0; i <= CUtilitiesView::kMaxTokens; ++i)
        sentence += i ? CString(u" famine") : CString(u"famine");
    m_script.OnDialogOnce<CTLSentenceDlg>([&](CTLSentenceDlg& d) {
        CTestScript::SetText(d, CTLSentenceDlg::IDC_SENTENCE_TEXT, sentence);
        CTestScript::SetText(d, CTLSentenceDlg::IDC_SENTENCE_GLOSS, u"Famines.");
        CTestScript::Click(d, IDOK);
    });
    int asked = 0;
    // This handler stays in place for the dialogs of all the words, where OnDialogOnce would serve
    // a single one.
    m_script.OnDialog<CTargetSyntacticCategoryDlg>([&](CTargetSyntacticCategoryDlg& d) {
        ++asked;
        CTestScript::Select(d, CTargetSyntacticCategoryDlg::IDC_MATCHES, 0);
        CTestScript::Click(d, IDOK);
    });
    const CString full = u"The verse is full: a verse can hold no more than 500 words, so the rest of the sentence "
                         u"was left out.";
    m_script.AnswerMessageBox(full, IDOK);
    CTestScript::Click(*m_view, IDC_PA_PRISTINE);
    // The word that does not fit is not asked about: there is one question for each token that
    // went in, and one message in all.
    EXPECT_EQ(asked, CUtilitiesView::kMaxTokens);
    EXPECT_EQ(m_view->WordCount, CUtilitiesView::kMaxTokens);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{full});
}

TEST_F(WordEditsTest, DirectSpeechOverThreeVersesSavesEachOfThem)
{
    ASSERT_NE(Open(), nullptr);
    // The quotation marks are particles of the ontology.
    const int particles = m_doc->GetSourceConceptCount(8);
    // Two names are written past the present end of the category, so the array must have room for
    // both. The count is raised after them, which brings them into the list.
    ASSERT_LT(particles + 2, m_doc->SourceConceptNames[8].GetSize());
    m_doc->SourceConceptNames[8].SetAt(particles, u"-QuoteBegin");
    m_doc->SourceConceptNames[8].SetAt(particles + 1, u"-QuoteEnd");
    m_doc->SetSourceConceptCount(8, particles + 2);
    // The opening mark after the first clause's start of Ruth 1:1, the
    // closing mark before the last period of Ruth 1:3, both saved.
    const auto mark = [&](int verse, const char16_t* word, int position) {
        // The loop steps forward alone, so the marks have to be placed in ascending order of
        // verses; a verse behind the current one would not be reached this way.
        while (m_view->CurrentVerse != verse)
            CTestScript::Click(*m_view, IDC_PA_NEXT);
        const CString record = CString(u"~\\wd ~\\tg r-1A.....~\\lu ") + word;
        // A negative position counts from the end: -2 goes in front of the last two tokens, the
        // period and the clause's end. The six strings are in the order NewWordToken uses, with
        // the word at 0, the label at 1 and the record at 3.
        ASSERT_TRUE(m_view->InsertTokenAt(position < 0 ? m_view->WordCount + position : position,
                                          {word, u"Par-1A.....", CString(), record, CString(), CString()}, CString()));
        // The insertion does not go through a click on a token, so the flag is set by hand; the
        // save is then checked by the flag being clear again.
        m_view->VerseEdited = TRUE;
        CTestScript::Click(*m_view, IDC_PA_SAVE_ANALYSIS);
        ASSERT_FALSE(m_view->VerseEdited) << ::testing::PrintToString(m_script.MessageTexts());
    };
    mark(1, u"-QuoteBegin", 1);
    mark(3, u"-QuoteEnd", -2);
    CTestScript::Click(*m_view, IDC_PA_PREVIOUS);
    CTestScript::Click(*m_view, IDC_PA_PREVIOUS);
    ASSERT_EQ(m_view->CurrentVerse, 1);
    ASSERT_EQ(m_doc->TranslationSourceWords[1], CString(u"-QuoteBegin"));

    m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& d) {
        d.FeatureText = u"1,2,Y,Y,Q,";
        d.EndDialog(IDOK);
    });
    CTestScript::Click(*m_view, IDC_PA_DIRECT_SPEECH);
    const CString span = u"This quotation spans from Ruth 1:1 to Ruth 1:3.  Do you want all the propositions in "
                         u"this text set to the specified Speech values?";
    // No to the span leaves the view on the verse with the closing mark and
    // every verse as it was.
    m_script.AnswerMessageBox(span, IDNO);
    ClickToken(1);
    EXPECT_EQ(m_view->CurrentVerse, 3);
    EXPECT_EQ(m_view->EditMode, 28);
    // The answer No comes before the verses are changed, although the search has already moved the
    // view to the closing mark.
    for (int verse = 1; verse <= 3; ++verse)
        EXPECT_EQ(Stored(verse).Find(u"c-IDp12YYQ"), -1) << verse;
    CTestScript::Click(*m_view, IDC_PA_PREVIOUS);
    CTestScript::Click(*m_view, IDC_PA_PREVIOUS);
    ASSERT_EQ(m_view->CurrentVerse, 1);
    // The mode and the values are still in force from the first try, so a click on the mark is
    // enough to start the search again. This time the question about the next quotation follows,
    // and No ends the work there.
    m_script.AnswerMessageBox(span, IDYES);
    m_script.AnswerMessageBox(u"Do you want to search for the beginning of the next quotation?", IDNO);
    ClickToken(1);
    EXPECT_EQ(m_view->CurrentVerse, 3);
    for (int verse = 1; verse <= 3; ++verse) {
        const CString stored = Stored(verse);
        // Verse 2 has no mark of its own, yet it lies between the two and is stored with the
        // values as well. The stored tag has the small c of the record.
        EXPECT_NE(stored.Find(u"\\tg c-IDp12YYQ"), -1) << verse;
    }
    // In the last verse only the clauses before the closing mark.
    const CString last = Stored(3);
    // Find gives -1 for a missing mark, which is ruled out before the text is cut there. What
    // follows the mark must not have the new values.
    const int closing = last.Find(u"-QuoteEnd");
    ASSERT_GT(closing, 0);
    EXPECT_EQ(last.Mid(closing).Find(u"c-IDp12YYQ"), -1);
}


}  // namespace ZARN_UNITY_ID
}  // namespace
