// The word picker ("Select a Word") as the program opens it: from the Lexical
// Rules dialog's "Check a Word's Forms" (target words of the category), and
// through the opener table in the modes other windows use.
#include "docshared/NewRootFeaturesDlg.h"
#include "lexicon/SelectTargetWordDlg.h"
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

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
