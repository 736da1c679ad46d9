// Analysis Input Text on an English input text: the look into the ontology
// and the mapping of a concept chosen there.
#include <gtest/gtest.h>

#include "app/OpenerRegistrations.h"
#include "docshared/InsertWordDlg.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"
#include "views/AnalysisDialogs/AnalysisInputTextDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CAnalysisInputTextDlg;

class AnalysisInputTextTest : public DevelopmentFlowTest {
protected:
    // Runs the English input text editor on `text`, acting in it.
    void RunOnText(const CString& text, const std::function<void(D&)>& act)
    {
        m_script.OnDialogOnce<D>([&](D& dlg) {
            act(dlg);
            CTestScript::Click(dlg, IDCANCEL);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = 1;
        in.text = text;
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, nullptr), IDCANCEL);
    }
};

TEST_F(AnalysisInputTextTest, ShowOntologyAndMapConceptOpenTheConceptList)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    RegisterOpenerWindows();
    CScriptedOpener mappings(OpenerWindow::Mappings, IDOK);
    // A noun with a second sense: its label carries the letter B.
    const CStringArray& nouns = m_doc->SourceConceptNames[1];
    int second = -1;
    for (int i = 1; i < nouns.GetSize() && second < 0; ++i)
        if (nouns.GetAt(i) == nouns.GetAt(i - 1))
            second = i;
    ASSERT_GE(second, 1);
    std::vector<int> modes;
    const auto choose = [&](int row, int answer) {
        m_script.OnDialogOnce<CInsertWordDlg>([&modes, this, row, answer](CInsertWordDlg& list) {
            modes.push_back(list.Mode);
            EXPECT_EQ(list.Document, m_doc.get());
            list.Category = 1;
            list.ConceptIndex = row;
            list.EndDialog(answer);
        });
    };
    RunOnText(u"Naomi went home.", [&](D& dlg) {
        ASSERT_TRUE(dlg.GetDlgItem(D::IDC_SHOW_ONTOLOGY)->IsWindowVisible());
        ASSERT_TRUE(dlg.GetDlgItem(D::IDC_MAP_CONCEPT)->IsWindowVisible());
        // Only a look: whatever is chosen maps nothing.
        choose(second, IDOK);
        CTestScript::Click(dlg, D::IDC_SHOW_ONTOLOGY);
        // Cancel in the list ends the mapping there.
        choose(second, IDCANCEL);
        CTestScript::Click(dlg, D::IDC_MAP_CONCEPT);
        EXPECT_TRUE(mappings.Calls.empty());
        choose(second, IDOK);
        CTestScript::Click(dlg, D::IDC_MAP_CONCEPT);
        CString text;
        dlg.TextEdit.GetWindowText(text);
        EXPECT_EQ(text, CString(u"Naomi went home."));
    });
    EXPECT_EQ(modes, (std::vector<int>{1, 1, 1}));
    ASSERT_EQ(mappings.Calls.size(), 1u);
    EXPECT_EQ(mappings.Calls[0].category, 1);
    EXPECT_EQ(mappings.Calls[0].text, u"B" + nouns.GetAt(second));
}


// The check behind the hidden Check Text button, shown here as a person
// would need it: an adverbial clause bracketed on the person's Yes, the
// closing bracket typed, and the run through to its end.
TEST_F(AnalysisInputTextTest, TheCheckWritesTheAnswersIntoTheText)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    RegisterOpenerWindows();
    const CString language = m_doc->CurrentLanguage;
    const auto doubleClick = [](D& dlg, int item) {
        CTestScript::Select(dlg, D::IDC_CHOICES, item);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_CHOICES, LBN_DBLCLK),
            reinterpret_cast<LPARAM>(dlg.ChoiceList.GetSafeHwnd()));
    };
    CString result;
    m_script.OnDialogOnce<D>([&](D& dlg) {
        for (int id : {D::IDC_CHECK_TEXT, D::IDC_STATUS, D::IDC_STATUS_LABEL})
            dlg.GetDlgItem(id)->ShowWindow(SW_SHOW);
        const CString refused = u"The analyzer is available only when the target language is 'Analyzer'.";
        m_script.AnswerMessageBox(refused, IDOK);
        CTestScript::Click(dlg, D::IDC_CHECK_TEXT);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{refused});
        EXPECT_EQ(dlg.Step, -1);

        m_doc->CurrentLanguage = u"Analyzer";
        m_script.AnswerMessageBox(u"The word highlighted in red could not be found in the Analyzer's lexicon or the "
                                  u"ontology.  Would you like to change it?",
            IDNO);
        CTestScript::Click(dlg, D::IDC_CHECK_TEXT);
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_CHECK_TEXT)->IsWindowEnabled());
        // The verb's senses, then the three closing choices.
        ASSERT_EQ(dlg.Step, 1);
        EXPECT_EQ(dlg.Text.Mid(dlg.WordStart, dlg.WordEnd - dlg.WordStart), CString(u"went"));
        const int count = dlg.ChoiceList.GetCount();
        ASSERT_GE(count, 4);
        CString item;
        dlg.ChoiceList.GetText(count - 2, item);
        EXPECT_EQ(item, CString(u"This word is not a verb."));
        dlg.ChoiceList.GetText(0, item);
        EXPECT_EQ(item.Find(u"-A \""), item.Find(u'-'));
        doubleClick(dlg, count - 2);
        ASSERT_EQ(dlg.Step, 3);  // waiting at "If"
        EXPECT_EQ(dlg.Text.Mid(dlg.WordStart, dlg.WordEnd - dlg.WordStart), CString(u"If"));
        doubleClick(dlg, 0);  // Yes: the clause opens before the word
        EXPECT_EQ(dlg.Text, CString(u"[ If Zzq went home."));
        EXPECT_TRUE(dlg.AwaitingContinue);
        CTestScript::SetText(dlg, D::IDC_TEXT, u"[ If Zzq went home].");
        doubleClick(dlg, 0);  // Continue
        ASSERT_EQ(dlg.Step, 6);
        CString status;
        dlg.GetDlgItem(D::IDC_STATUS)->GetWindowText(status);
        EXPECT_EQ(status, CString(u"Step 7: Identifying other subordinate clauses."));
        doubleClick(dlg, 0);
        EXPECT_EQ(dlg.Step, -1);
        dlg.GetDlgItem(D::IDC_STATUS)->GetWindowText(status);
        EXPECT_EQ(status, CString(u"Finished"));
        EXPECT_TRUE(dlg.GetDlgItem(D::IDC_CHECK_TEXT)->IsWindowEnabled());
        CTestScript::Click(dlg, IDOK);
        result = dlg.Text;
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.mode = 1;
    in.text = u"If Zzq went home.";
    OpenerResults out;
    const INT_PTR answer = CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, nullptr);
    m_doc->CurrentLanguage = language;
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(out.resultText, CString(u"[ If Zzq went home]."));
}

TEST(AnalysisInputTextCheck, TextPreparation)
{
    D dlg;
    const std::pair<const char16_t*, const char16_t*> quotes[] = {
        {u"He said \"go\" now", u"He said \" go \" now"}, {u"\"Go\"", u"\" Go \" "}};
    for (const auto& [before, after] : quotes) {
        dlg.Text = before;
        dlg.SpaceOutQuotes();
        EXPECT_EQ(dlg.Text, CString(after)) << CString(before).ToUtf8();
    }
    EXPECT_EQ(D::CollapseSpaces(u"a    b  c"), CString(u"a b c"));
    // Joined as whole words followed by a space only.
    const std::pair<const char16_t*, const char16_t*> phrases[] = {
        {u"He ran In Order To win", u"He ran in-order-to win"},
        {u"more than one, even if", u"more-than one, even if"},
        {u"just like, instead of it", u"just like, instead-of it"}};
    for (const auto& [before, after] : phrases) {
        dlg.Text = before;
        dlg.JoinConnectives();
        EXPECT_EQ(dlg.Text, CString(after)) << CString(before).ToUtf8();
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
