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

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
