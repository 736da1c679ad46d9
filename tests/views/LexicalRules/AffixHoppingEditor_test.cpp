// The affix-hopping rule editor opened from the Lexical Rules dialog's
// grammar tree, the program's own editor behind the opener table: it shows
// the stored rule, OK rewrites that rule and the tree item follows; another
// project's rule is shown and nothing is written.
#include "editors/AffixHopping/LexicalFormSelectionRuleDlg.h"
#include "editors/AffixHopping/LexicalFormSelectionRuleWindow.h"
#include "tests/support/TreeAndRows.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Adds the affix-hopping editors and one stored rule to the shared rule-editing fixture, so that a
// double click in the tree opens a real editor window.
class LexicalRulesAffixHoppingTest : public LexicalRulesEditingTest {
protected:
    void SetUp() override
    {
        LexicalRulesEditingTest::SetUp();
        // The opener table is reached through static calls and does not belong to the fixture, so
        // the entry made here has to be taken out again in TearDown; otherwise it would still be
        // there for tests that run later.
        RegisterAffixHoppingRuleEditors();
        AddRule(u"English.mdb", u"Verb Forms", u"  Past after did");
    }
    void TearDown() override
    {
        LexicalRulesEditingTest::TearDown();
        CWindowOpeners::Unregister(OpenerWindow::LexicalFormSelectionRule);
    }
    // Stores the group row and then a switched-on rule in it. The texts go into the SQL as given,
    // so an apostrophe in a name must come already doubled.
    void AddRule(const CString& database, const CString& group, const CString& name)
    {
        Execute(database, u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName, Comment) VALUES (11, 2, '" +
                              group + u"', '')");
        Execute(database, u"INSERT INTO Rules_AffixHopping (SyntacticCategory, GroupName, RulesName, Status, RuleType, "
                          u"FormName, Structures) VALUES (2, '" +
                              group + u"', '" + name + u"', -1, 0, 'Past', '')");
    }
    // Null when there is no opener object or its window is not this kind of editor. Fetch it again
    // after a window has closed: the opener object stays, its window does not.
    CLexicalFormSelectionRuleDlg* Editor()
    {
        COpenedWindow* w = m_dlg->m_pAffixHoppingRuleDlg.get();
        return w ? dynamic_cast<CLexicalFormSelectionRuleDlg*>(w->Window()) : nullptr;
    }
    std::vector<CString> Names(const CString& database)
    {
        return TreeAndRows::Column(m_folder.Path() + u"/" + database, u"SELECT RulesName FROM Rules_AffixHopping");
    }
};

TEST_F(LexicalRulesAffixHoppingTest, ADoubleClickedRuleOpensAsStoredAndOkRewritesItAndItsItem)
{
    OpenEmpty(6);
    // The item data hold rule type, category, group and rule number. A rule number of 0 marks the
    // group itself, so 11, 2, 1, 0 is the group and 11, 2, 1, 1 its first rule.
    const HTREEITEM group = Add(u"Verb Forms", GrammarTreeItemData::Make(11, 2, 1, 0));
    const HTREEITEM rule = Add(u"1. Past after did", GrammarTreeItemData::Make(11, 2, 1, 1), group);
    DoubleClick(rule);
    CLexicalFormSelectionRuleDlg* editor = Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->GetSafeHwnd());
    CString name;
    editor->GetDlgItemText(IDC_RULE_NAME, name);
    EXPECT_EQ(name, u"  Past after did");

    CTestScript::Focus(*editor, IDC_RULE_NAME);
    // The stored name has 16 characters, two leading spaces and 14 of text, so 16, 16 sets the
    // caret at its end and the x is appended.
    editor->NameBox.SetSel(16, 16);
    TypingInBoxes::Type(*editor, "x");
    CTestScript::SetCheck(*editor, IDC_RULE_STATUS, false);
    CTestScript::Click(*editor, IDOK);
    QApplication::processEvents();

    EXPECT_EQ(Names(u"English.mdb"), std::vector<CString>{u"  Past after didx"}) << "rewritten, not added";
    // The label keeps its number, drops the two leading spaces of the stored name and gains OFF
    // because the status box was cleared.
    EXPECT_EQ(Tree().GetItemText(rule), CString(u"1. Past after didx  OFF"));
    EXPECT_FALSE(m_dlg->m_pAffixHoppingRuleDlg->HasWindow()) << "the dialog closed it";

    // A new rule of the group is added once, under the group.
    DoubleClick(group);
    editor = Editor();
    ASSERT_NE(editor, nullptr);
    CTestScript::Focus(*editor, IDC_RULE_NAME);
    TypingInBoxes::Type(*editor, "new");
    CTestScript::Select(*editor, IDC_AH_LEXICAL_FORM, 1);
    CTestScript::Click(*editor, IDOK);
    QApplication::processEvents();
    EXPECT_EQ(Names(u"English.mdb"), (std::vector<CString>{u"  Past after didx", u"  new"}));
    EXPECT_EQ(Children(group), (std::vector<CString>{u"1. Past after didx  OFF", u"2. new"}));
}

TEST_F(LexicalRulesAffixHoppingTest, AnotherProjectsRuleIsShownAndNothingIsWritten)
{
    OpenEmpty(5, 0, u"Spanish");
    AddRule(u"Spanish.mdb", u"Formas", u"  Su regla");
    const HTREEITEM group = Add(u"Formas", GrammarTreeItemData::Make(11, 2, 1, 0));
    const HTREEITEM rule = Add(u"1. Su regla", GrammarTreeItemData::Make(11, 2, 1, 1), group);
    DoubleClick(rule);
    CLexicalFormSelectionRuleDlg* editor = Editor();
    ASSERT_NE(editor, nullptr);
    CString name;
    editor->GetDlgItemText(IDC_RULE_NAME, name);
    EXPECT_EQ(name, u"  Su regla");
    // The name can be read but not edited, and OK then closes the window with row and label
    // unchanged.
    EXPECT_FALSE(editor->GetDlgItem(IDC_RULE_NAME)->IsWindowEnabled());
    CTestScript::Click(*editor, IDOK);
    QApplication::processEvents();
    EXPECT_FALSE(m_dlg->m_pAffixHoppingRuleDlg->HasWindow());
    EXPECT_EQ(Names(u"Spanish.mdb"), std::vector<CString>{u"  Su regla"});
    EXPECT_EQ(Tree().GetItemText(rule), CString(u"1. Su regla"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
