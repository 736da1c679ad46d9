// The frame editors as "Select a rule to edit" opens them: a double-click on
// a listed rule runs its editor on the stored rule, and what the editor does
// shows in the list and in the project.
#include "app/OpenerRegistrations.h"
#include "docshared/PromptDlg.h"
#include "docshared/SelectRuleToEditDlg.h"
#include "editors/Clitic/CliticRuleDlg.h"
#include "editors/FeatureCopying/AgreementRuleDlg.h"
#include "editors/Frame/RuleEditorIds.h"
#include "tests/support/RuleListRows.h"
#include "tests/support/TreeAndRows.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/views/Development/GrammarTreeFixture.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

// Runs the rule list dialog modally on the fixture's project and drives it from scripted handlers,
// one nested in the other: RunList queues the handler for the list, whose person callback queues
// the handler for the editor and then double-clicks the first row. Each handler is queued before
// the call that opens its dialog, because that call returns only once the dialog has closed.
// Results are read from the editor's boxes, from the list row and, through Names, from the rule
// table in the project's database. SetUp registers the opener windows after the base fixture is
// ready, before a list is run.
class SelectRuleToEditEditorsTest : public GrammarTreeTest {
protected:
    void SetUp() override
    {
        GrammarTreeTest::SetUp();
        RegisterOpenerWindows();
    }
    std::vector<CString> Names(const char16_t* table)
    {
        // Read from the database file instead of the document, so a new name shows up here only
        // once it is stored; ORDER BY ID keeps the order fixed for comparisons.
        return TreeAndRows::Column(m_folder.Path() + u"/English.mdb",
            CString(u"SELECT RulesName FROM ") + table + u" ORDER BY ID");
    }
    // The list as a word's history hands it over, run until its OK.
    int RunList(const char16_t* rules, const std::function<void(CSelectRuleToEditDlg&)>& person)
    {
        CSelectRuleToEditDlg chooser;
        chooser.Mode = 1;
        chooser.RulesText = rules;
        chooser.Document = m_doc.get();
        m_script.OnDialogOnce<CSelectRuleToEditDlg>([&](CSelectRuleToEditDlg& d) {
            QApplication::processEvents();
            person(d);
            CTestScript::Click(d, IDOK);
        });
        return chooser.DoModal();
    }
    static CString Text(CWnd& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
};

TEST_F(SelectRuleToEditEditorsTest, TheFeatureCopyingEditorOpensTheListedRuleAndItsNewNameIsStored)
{
    ASSERT_NE(OpenTree(), nullptr);
    EXPECT_EQ(RunList(u"@@1@2@Subject Agreement@1", [&](CSelectRuleToEditDlg& d) {
        m_script.OnDialogOnce<CAgreementRuleDlg>([&](CAgreementRuleDlg& e) {
            QApplication::processEvents();
            EXPECT_EQ(Text(e, IDC_RULE_GROUP), u"Subject Agreement");
            EXPECT_EQ(Text(e, IDC_RULE_NAME), u"  Number and person of the subject");
            CTestScript::Focus(e, IDC_RULE_NAME);
            // Nothing is left selected, so the typed s joins the end of the name, turning
            // "subject" into "subjects", instead of replacing the text.
            e.NameBox.SetSel(-1, -1);
            TypingInBoxes::Type(e, "s");
            // no grammar topics yet: not now
            m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { CTestScript::Click(p, IDCANCEL); });
            CTestScript::Click(e, IDOK);
        });
        RuleListRows::DoubleClickFirstRow(d);
        EXPECT_NE(d.RuleList.GetItemText(0, 3).Find(u"subjects"), -1) << d.RuleList.GetItemText(0, 3).ToUtf8();
    }), IDOK);
    EXPECT_EQ(Names(u"Rules_FeatureCopying").front(), u"  Number and person of the subjects");
}

TEST_F(SelectRuleToEditEditorsTest, TheCliticEditorOpensTheListedRuleAndCancelLeavesItAsStored)
{
    ASSERT_NE(OpenTree(), nullptr);
    // Taken before the list opens, so the comparison at the end also catches a row added or
    // removed.
    const std::vector<CString> before = Names(u"Rules_Clitic");
    EXPECT_EQ(RunList(u"@@6@101@Possessive@1", [&](CSelectRuleToEditDlg& d) {
        m_script.OnDialogOnce<CCliticRuleDlg>([&](CCliticRuleDlg& e) {
            QApplication::processEvents();
            EXPECT_EQ(Text(e, IDC_RULE_GROUP), u"Possessive");
            EXPECT_EQ(Text(e, IDC_RULE_NAME), u"  Possessor 's");
            CTestScript::Click(e, IDCANCEL);
        });
        RuleListRows::DoubleClickFirstRow(d);
    }), IDOK);
    EXPECT_EQ(Names(u"Rules_Clitic"), before);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
