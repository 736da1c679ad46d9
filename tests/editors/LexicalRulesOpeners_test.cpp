// The Lexical Rules dialog's grammar tree opens the feature copying editor
// of the program's registration: this project's rule to edit, and another
// project's rule to look at, which OK does not save.
#include "app/OpenerRegistrations.h"
#include "editors/FeatureCopying/AgreementRuleDlg.h"
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Double-clicks rule items in the Lexical Rules dialog's tree and inspects the editor that the
// dialog then holds in its feature copying slot. The cases run from a rule that exists, through a
// rule number that does not, to a rule of the Spanish project whose edit must not reach the
// database. SetUp registers the opener windows after the base fixture is ready, and Editor fetches
// the window from the slot again after each double-click.
class LexicalRulesFeatureCopyingTest : public LexicalRulesEditingTest {
protected:
    void SetUp() override
    {
        LexicalRulesEditingTest::SetUp();
        RegisterOpenerWindows();
    }
    CAgreementRuleDlg* Editor(CLexicalRulesDlg& dlg)
    {
        COpenedWindow* w = dlg.m_pFeatureCopyingRuleDlg.get();
        // The result is null both when the slot is empty and when it holds a window of another
        // class, so a non-null result also proves the editor's type.
        return w ? dynamic_cast<CAgreementRuleDlg*>(w->Window()) : nullptr;
    }
};

TEST_F(LexicalRulesFeatureCopyingTest, TheTreeOpensTheRuleAndAnotherProjectsRuleIsOnlyShown)
{
    CLexicalRulesDlg& dlg = OpenEmpty(6);
    DoubleClick(Add(u"1. Number and person of the subject", GrammarTreeItemData::Make(1, 2, 1, 1)));
    CAgreementRuleDlg* editor = Editor(dlg);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->GetSafeHwnd() && editor->IsWindowVisible());
    // Rule number 1 of the tree item is row position 0 in the editor.
    EXPECT_EQ(editor->RuleRowPosition, 0);
    EXPECT_EQ(editor->SyntacticCategory, 2);
    CTestScript::Click(*editor, IDCANCEL);
    // The editor is closed by a message handled in the event loop, so the slot is checked only
    // after events have run.
    QApplication::processEvents();
    EXPECT_FALSE(dlg.m_pFeatureCopyingRuleDlg && dlg.m_pFeatureCopyingRuleDlg->HasWindow())
        << "WM_USER+7 closed it";

    // A rule the group no longer holds: said, never shown, closed again.
    AcceptMessages({u"This rule could not be read from the project, so it cannot be edited."});
    DoubleClick(Add(u"5. Gone", GrammarTreeItemData::Make(1, 2, 1, 5)));
    editor = Editor(dlg);
    ASSERT_NE(editor, nullptr);
    // Either no window or a hidden one will do here; what matters is that the user never sees an
    // editor without a rule.
    EXPECT_FALSE(editor->GetSafeHwnd() && editor->IsWindowVisible());
    QApplication::processEvents();
    EXPECT_FALSE(dlg.m_pFeatureCopyingRuleDlg->HasWindow());

    CLexicalRulesDlg& other = OpenEmpty(5, 0, u"Spanish");
    DoubleClick(Add(u"1. Number and person of the subject", GrammarTreeItemData::Make(1, 2, 1, 1)));
    editor = Editor(other);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->GetSafeHwnd());
    EXPECT_EQ(editor->DatabaseName, u"Spanish");
    CString caption;
    editor->GetWindowText(caption);
    EXPECT_EQ(caption, u"Feature Copying/Setting Rule  (Spanish's grammar: shown, not saved)");
    CTestScript::SetText(*editor, IDC_FC_NEW_NAME, u"Changed");
    AcceptMessages({u"This rule belongs to the grammar of Spanish, which is shown here but not changed.  Nothing has "
                    u"been saved."});
    CTestScript::Click(*editor, IDOK);
    QApplication::processEvents();
    FeatureCopyingRuleFields stored;
    // The rule is read back from the Spanish project itself, where the name must still be the old
    // one and not "Changed".
    ASSERT_EQ(stored.Load(*m_doc, 2, u"Subject Agreement", 1, u"Spanish"), 0);
    EXPECT_EQ(stored.NewName, u"Subject Number^Subject Person^");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
