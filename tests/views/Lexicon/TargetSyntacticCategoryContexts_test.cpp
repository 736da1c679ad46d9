// The Contexts button of "Select the word's Syntactic Category": the search
// of the texts for the chosen concept goes through the opener table.
#include <gtest/gtest.h>

#include "app/OpenerRegistrations.h"
#include "lexicon/TargetSyntacticCategoryDlg.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ScriptedOpeners.h"
#include "tools/Search/SearchTextDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CTargetSyntacticCategoryDlg;

class TargetSyntacticCategoryContextsTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        RegisterOpenerWindows();
    }
    // The dialog on a source word; `act` works in it.
    void LookUp(const CString& word, std::function<void(Dlg&)> act)
    {
        m_script.OnDialogOnce<Dlg>([&](Dlg& d) {
            act(d);
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = 1;
        in.kind = 0;
        in.text = word;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::TargetSyntacticCategory, in, out, nullptr);
    }
};

TEST_F(TargetSyntacticCategoryContextsTest, ContextsSearchesTheTextsForTheConceptChosen)
{
    // The program's search window opens on the concept.
    CString searched;
    m_script.OnDialogOnce<CSearchTextDlg>([&searched](CSearchTextDlg& d) {
        searched = d.m_stem;
        CTestScript::Click(d, IDCANCEL);
    });
    LookUp(u"land", [](Dlg& d) {
        ASSERT_TRUE(d.GetDlgItem(Dlg::IDC_CONTEXTS)->IsWindowEnabled());
        CTestScript::Click(d, Dlg::IDC_CONTEXTS);
    });
    EXPECT_EQ(searched, u"land");

    // With one, it gets the concept chosen in the list.
    CScriptedOpener search(OpenerWindow::SearchText, IDOK);
    int chosen = -1;
    LookUp(u"land", [&chosen](Dlg& d) {
        CTestScript::Select(d, Dlg::IDC_MATCHES, 1);
        chosen = d.m_entryIndex;
        CTestScript::Click(d, Dlg::IDC_CONTEXTS);
    });
    ASSERT_EQ(search.Calls.size(), 1u);
    EXPECT_EQ(search.Calls[0].category, 1);
    EXPECT_GE(chosen, 0);
    EXPECT_EQ(search.Calls[0].conceptIndex, chosen);

    // A word found nowhere must be edited first.
    const CString first = u"You must first edit the word so that it can be found in the ontology.  Then you may "
                          u"search for its contexts.";
    LookUp(u"Land", [&](Dlg& d) {
        m_script.AnswerMessageBox(first, IDOK);
        CTestScript::Click(d, Dlg::IDC_CONTEXTS);
    });
    EXPECT_EQ(m_script.MessageTexts().back(), first);
    EXPECT_EQ(search.Calls.size(), 1u);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
