// The word picker ("Select a Word") as the program opens it: from the Lexical
// Rules dialog's "Check a Word's Forms" (target words of the category), and
// through the opener table in the modes other windows use.
#include <QWidget>

#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/StartEndVerseDlg.h"
#include "lexicon/SelectTargetWordDlg.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/ReadingOrder.h"
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Picker = CSelectTargetWordDlg;

std::vector<CString> ListItems(Picker& d)
{
    return CTestScript::ComboEntries(d, Picker::IDC_WORD_LIST);
}

class SelectTargetWordTest : public LexicalRulesEditingTest {
protected:
    // The picker run through the opener table; `act` works in it.
    INT_PTR RunPicker(int mode, int category, std::function<void(Picker&)> act, OpenerResults& out)
    {
        m_script.OnDialogOnce<Picker>([&](Picker& d) { act(d); });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = mode;
        in.category = category;
        return CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, nullptr);
    }
    static bool Visible(Picker& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
};

}  // namespace

TEST(WordPickerText, TargetItemsAndClitics)
{
    EXPECT_EQ(Picker::TargetItemText(u"man||men|", u"", u"adult male", u""), u"man - adult male^");
    EXPECT_EQ(Picker::TargetItemText(u"dog", u"big dog [NBigDog]", u"animal", u"1,3,"), u"dog big dog  - animal^1,3,");
    EXPECT_EQ(Picker::MarkAsClitics(u"the|a||"), u"the (clitic)|a (clitic)|");
}

TEST_F(SelectTargetWordTest, CheckAWordsFormsListsTheCategorysWordsAndGivesTheOneChosen)
{
    CLexicalRulesDlg& dlg = OpenEmpty(1, 1);
    std::vector<CString> items;
    bool categoryShown = true;
    m_script.OnDialogOnce<Picker>([&](Picker& d) {
        EXPECT_EQ(d.m_mode, 3);
        items = ListItems(d);
        categoryShown = d.GetDlgItem(Picker::IDC_CATEGORY)->IsWindowVisible() != FALSE;
        CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/lexicon/word-picker.png");
        CTestScript::Select(d, Picker::IDC_WORD_LIST, 11);
        CTestScript::Click(d, IDOK);
    });
    int entry = -1;
    m_script.OnDialogOnce<CNewRootFeaturesDlg>([&](CNewRootFeaturesDlg& forms) {
        entry = forms.Entry;
        forms.EndDialog(IDCANCEL);
    });
    dlg.OnCheckWordForms();
    EXPECT_FALSE(categoryShown);
    ASSERT_EQ(items.size(), static_cast<std::size_t>(m_doc->TargetLexicon.Get(1)->Count + 1));
    EXPECT_EQ(items[0], u"");
    EXPECT_EQ(items[11].Left(6), u"man - ");
    EXPECT_EQ(entry, 10);
}

TEST_F(SelectTargetWordTest, ModesShowTheirControlsAndOkGivesWhatWasChosen)
{
    OpenEmpty(1, 1);
    OpenerResults out;
    // Mode 2: two radios; the category chosen in the combo fills the list.
    ASSERT_EQ(RunPicker(2, 0,
                  [&](Picker& d) {
                      EXPECT_TRUE(Visible(d, Picker::IDC_SOURCE_CONCEPTS));
                      EXPECT_TRUE(Visible(d, Picker::IDC_TARGET_WORDS));
                      EXPECT_FALSE(Visible(d, Picker::IDC_USER_DEFINED_WORDS));
                      EXPECT_EQ(ListItems(d).size(), 0u);
                      CTestScript::SetCheck(d, Picker::IDC_TARGET_WORDS, true);
                      CTestScript::Select(d, Picker::IDC_CATEGORY, 2);
                      EXPECT_EQ(ListItems(d).size(), static_cast<std::size_t>(m_doc->TargetLexicon.Get(2)->Count + 1));
                      // Nothing chosen since the list was filled: 0.
                      CTestScript::Click(d, IDOK);
                  },
                  out),
        IDOK);
    EXPECT_EQ(out.category, 2);
    EXPECT_EQ(out.index, 0);
    EXPECT_EQ(out.kind, 1);

    // Source concepts keep their number in the category.
    ASSERT_EQ(RunPicker(0, 0,
                  [&](Picker& d) {
                      // The category's label reads on one line, for either kind of category.
                      QWidget* label = d.GetDlgItem(Picker::IDC_CATEGORY_LABEL)->GetWidget();
                      for (const char* caption : {"Syntactic Category:", "Semantic Category:"})
                          EXPECT_LT(label->fontMetrics().horizontalAdvance(QString::fromLatin1(caption)),
                              label->width())
                              << caption;
                      CTestScript::Select(d, Picker::IDC_CATEGORY, 1);
                      const auto items = ListItems(d);
                      ASSERT_EQ(items.size(), static_cast<std::size_t>(m_doc->GetSourceConceptCount(1) + 1));
                      ASSERT_GT(items.size(), 3u);
                      EXPECT_NE(items[3].Find(u" - A - "), -1);
                      CTestScript::Select(d, Picker::IDC_WORD_LIST, 3);
                      CTestScript::Click(d, IDOK);
                  },
                  out),
        IDOK);
    EXPECT_EQ(out.category, 1);
    EXPECT_EQ(out.index, 3);
    EXPECT_EQ(out.kind, 0);
}

// Its opener offers the words of user-defined categories and the Example
// Only check when asked to, and reports the check.
TEST_F(SelectTargetWordTest, TheOpenerOffersUserDefinedWordsAndExampleOnlyWhenAsked)
{
    OpenEmpty(1, 1);
    for (int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        m_script.OnDialogOnce<Picker>([&](Picker& d) {
            EXPECT_EQ(Visible(d, Picker::IDC_USER_DEFINED_WORDS), (kind & 1) != 0);
            EXPECT_EQ(Visible(d, Picker::IDC_EXAMPLE_ONLY), (kind & 2) != 0);
            CTestScript::Select(d, Picker::IDC_CATEGORY, 1);
            CTestScript::Select(d, Picker::IDC_WORD_LIST, 2);
            if (kind & 2)
                CTestScript::SetCheck(d, Picker::IDC_EXAMPLE_ONLY, true);
            CTestScript::Click(d, IDOK);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = 2;
        in.kind = kind;
        OpenerResults out;
        ASSERT_EQ(CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, nullptr), IDOK);
        EXPECT_EQ(out.index, 2);
        EXPECT_EQ(out.count, (kind & 2) ? 1 : 0);
    }
}

// A user-defined label of a word or phrase category lists the words that
// the category's Add Word spellout rules insert under it.
TEST_F(SelectTargetWordTest, AUserDefinedLabelListsTheWordsItsRulesInsert)
{
    OpenEmpty(1, 1);
    struct Case {
        const char16_t* tag;
        std::vector<CString> items;
    };
    const Case cases[] = {
        {u"Noun - r-1A", {u"", u"the - ", u"a - "}},
        {u"Verb - r-1A", {u""}},
        {u"Noun Phrase - r-1A", {u""}},
        {u"r-1A", {u""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.tag).ToUtf8());
        m_script.OnDialogOnce<Picker>([&](Picker& d) {
            EXPECT_EQ(ListItems(d), c.items);
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = 3;
        in.category = 106;
        in.text = c.tag;
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, nullptr), IDCANCEL);
    }
}

TEST_F(SelectTargetWordTest, ANewWordNeedsATagWithoutQuotationMarks)
{
    OpenEmpty(1, 1);
    OpenerResults out;
    const CString noTag = u"Please enter a tag for this new word.";
    const CString quote = u"You cannot use single quotation marks (') in the word's tag.  Please change the Tag.";
    m_script.AnswerMessageBox(noTag, IDOK);
    m_script.AnswerMessageBox(quote, IDOK);
    ASSERT_EQ(RunPicker(7, 0,
                  [&](Picker& d) {
                      EXPECT_FALSE(Visible(d, Picker::IDC_SOURCE_CONCEPTS));
                      CTestScript::SetCheck(d, Picker::IDC_USER_DEFINED_WORDS, true);
                      EXPECT_TRUE(Visible(d, Picker::IDC_TAG));
                      EXPECT_FALSE(Visible(d, Picker::IDC_WORD_LIST));
                      EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
                      CTestScript::SaveScreenshot(
                          d, CTestEnvironment::OutputFolder() + u"/lexicon/word-picker-user-defined.png");
                      CTestScript::Click(d, IDOK);
                      CTestScript::SetText(d, Picker::IDC_TAG, u"it's");
                      CTestScript::Click(d, IDOK);
                      static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(Picker::IDC_NEW_WORD_EDIT))
                          ->SetTextEx(u"ὁ", 1200, ST_DEFAULT);
                      CTestScript::SetText(d, Picker::IDC_TAG, u"Article");
                      CTestScript::Click(d, IDOK);
                  },
                  out),
        IDOK);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{noTag, quote}));
    EXPECT_EQ(out.index, -1);
    EXPECT_EQ(out.kind, 2);
    EXPECT_EQ(out.resultText, u"ὁ");
    EXPECT_EQ(out.ruleName, u"Article");
}

TEST_F(SelectTargetWordTest, NewWordAddsTheEntryAndChoosesIt)
{
    CLexicalRulesDlg& dlg = OpenEmpty(1, 1);
    const int before = m_doc->TargetLexicon.Get(1)->Count;
    auto answerStem = [&](const CString& stem) {
        m_script.OnDialogOnce<CNewWordDlg>([stem](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 1);
            static_cast<CRichEdit3Ctrl*>(p.GetDlgItem(IDC_NEW_WORD_ENTRY))->SetTextEx(stem, 1200, ST_DEFAULT);
            CTestScript::Click(p, IDOK);
        });
    };
    // A cancelled feature step takes the word out again.
    m_script.OnDialogOnce<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { d.EndDialog(IDCANCEL); });
    BOOL added = FALSE;
    answerStem(u"camel");
    m_script.OnDialogOnce<Picker>([&](Picker& d) {
        CTestScript::Click(d, Picker::IDC_NEW_WORD);
        added = d.m_newWordAdded;
        EXPECT_EQ(ListItems(d).size(), static_cast<std::size_t>(before + 1));
        d.EndDialog(IDCANCEL);
    });
    dlg.OnCheckWordForms();
    EXPECT_TRUE(added);
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, before);

    // Confirmed: the word is in the lexicon, chosen, and OK gives it.
    int stems = 0;
    m_script.OnDialog<CNewRootFeaturesDlg>([&](CNewRootFeaturesDlg& d) {
        if (d.Mode == 2 && d.Entry >= 0 && ++stems > 1) {
            // The forms dialog "Check a Word's Forms" opens for the word chosen.
            EXPECT_EQ(d.Stem, u"camel");
            d.EndDialog(IDCANCEL);
            return;
        }
        CTestScript::Click(d, IDOK);
    });
    answerStem(u"camel");
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& g) {
        CTestScript::SetText(g, IDC_GLOSS_TEXT, u"  desert animal");
        CTestScript::Click(g, IDOK);
    });
    m_script.OnDialogOnce<Picker>([&](Picker& d) {
        CTestScript::Click(d, Picker::IDC_NEW_WORD);
        CTestScript::Click(d, IDOK);
    });
    dlg.OnCheckWordForms();
    EXPECT_EQ(stems, 2);
    const CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    ASSERT_EQ(nouns->Count, before + 1);
    int camel = -1;
    for (int i = 0; i < nouns->Count; ++i)
        if (CTargetLexicon::StemOf(nouns->Roots.GetAt(i)) == u"camel")
            camel = i;
    ASSERT_GE(camel, 0);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, camel, 1), u"  desert animal");

    // With no category chosen, New Word asks for one first.
    const CString noCategory = u"Please select a syntactic category before you enter a new word.";
    m_script.AnswerMessageBox(noCategory, IDOK);
    OpenerResults out;
    RunPicker(1, 0, [&](Picker& d) {
        CTestScript::Click(d, Picker::IDC_NEW_WORD);
        d.EndDialog(IDCANCEL);
    }, out);
    EXPECT_EQ(m_script.MessageTexts().back(), noCategory);
}

TEST_F(SelectTargetWordTest, LexicalSubsetListsTheConceptsOfTheVersesChosenByTheirOwnNumbers)
{
    OpenEmpty(1, 1);
    int book = 1, chapter = 1, verse = 1;
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, m_doc->CurrentSourceTextType);
    // The verses chosen in "Specify a Start Verse and an End Verse".
    auto chooseVerses = [&](BOOL entire, int start, int end) {
        m_script.OnDialogOnce<CStartEndVerseDlg>([=](CStartEndVerseDlg& v) {
            v.Book = book;
            v.Chapter = chapter;
            v.StartVerse = start;
            v.EndVerse = end;
            v.Entire = entire;
            v.EndDialog(IDOK);
        });
    };
    std::vector<CString> all, subset, backwards, again;
    std::vector<int> numbers;
    OpenerResults out;
    ASSERT_EQ(RunPicker(4, 1,
                  [&](Picker& d) {
                      EXPECT_TRUE(Visible(d, Picker::IDC_LEXICAL_SUBSET));
                      all = ListItems(d);
                      chooseVerses(FALSE, verse, verse);
                      CTestScript::Click(d, Picker::IDC_LEXICAL_SUBSET);
                      subset = ListItems(d);
                      auto& list = *static_cast<CComboBox*>(d.GetDlgItem(Picker::IDC_WORD_LIST));
                      for (int i = 1; i < list.GetCount(); ++i)
                          numbers.push_back(static_cast<int>(list.GetItemData(i)));
                      chooseVerses(FALSE, verse + 1, verse);
                      CTestScript::Click(d, Picker::IDC_LEXICAL_SUBSET);
                      backwards = ListItems(d);
                      chooseVerses(TRUE, verse, verse);
                      CTestScript::Click(d, Picker::IDC_LEXICAL_SUBSET);
                      again = ListItems(d);
                      chooseVerses(FALSE, verse, verse);
                      CTestScript::Click(d, Picker::IDC_LEXICAL_SUBSET);
                      if (list.GetCount() > 1)
                          CTestScript::Select(d, Picker::IDC_WORD_LIST, list.GetCount() - 1);
                      CTestScript::Click(d, IDOK);
                  },
                  out),
        IDOK);
    ASSERT_GT(subset.size(), 1u);
    EXPECT_LT(subset.size(), all.size());
    EXPECT_EQ(backwards, std::vector<CString>{u""});
    EXPECT_EQ(again, all);
    // Each concept keeps its number in the whole category and its own text.
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        EXPECT_EQ(m_doc->GetOccurrenceMark(1, numbers[k] - 1), 1);
        EXPECT_EQ(subset[k + 1], all[static_cast<std::size_t>(numbers[k])]);
    }
    EXPECT_EQ(out.index, numbers.back());
}

TEST_F(SelectTargetWordTest, AHebrewConceptReadsRightToLeft)
{
    OpenEmpty(1, 1);
    m_doc->CurrentSourceTextType = 0;
    ASSERT_GT(m_doc->SourceConceptNames[1].GetSize(), 0);
    m_doc->SourceConceptNames[1].SetAt(0, u"\u05D0\u05D1\u05E9");
    CString item;
    OpenerResults out;
    RunPicker(0, 0,
        [&](Picker& d) {
            CTestScript::Select(d, Picker::IDC_CATEGORY, 1);
            const auto items = ListItems(d);
            if (items.size() > 1)
                item = items[1];
            CTestScript::Select(d, Picker::IDC_WORD_LIST, 1);
            CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/lexicon/word-picker-hebrew.png");
            CTestScript::Click(d, IDCANCEL);
        },
        out);
    // Drawn as the list draws its word: aleph, the first letter, on the right.
    EXPECT_TRUE(zarn_test::DrawnRightOf(item.SpanExcluding(u" "), u'\u05D0', u'\u05E9')) << item.ToUtf8();
}

}  // namespace ZARN_UNITY_ID
}  // namespace
