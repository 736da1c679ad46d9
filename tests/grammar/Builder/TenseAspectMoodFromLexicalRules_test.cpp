// The rule table opened from the Lexical Rules dialog on another project's
// grammar: it shows that project's rules and stores nothing.
#include "grammar/Builder/GrammarBuilderTenseAspectMoodDlg.h"

#include <QApplication>

#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

namespace {
namespace ZARN_UNITY_ID {

TEST_F(LexicalRulesEditingTest, TheRuleTableOpensOnTheOtherProjectsGrammarAndStoresNothing)
{
    CLexicalRulesDlg& dlg = OpenEmpty(5, 0, u"Spanish");
    DoubleClick(Add(u"Styles of Direct Speech", GrammarTreeItemData::Make(16, 0, 0, 0)));
    ASSERT_NE(dlg.m_pTenseAspectMoodDlg, nullptr);
    ASSERT_TRUE(dlg.m_pTenseAspectMoodDlg->HasWindow());
    auto& table = *dynamic_cast<CGrammarBuilderTenseAspectMoodDlg*>(dlg.m_pTenseAspectMoodDlg->Window());
    EXPECT_EQ(table.m_language, CString(u"Spanish"));
    EXPECT_EQ(table.m_mode, 2);
    CString caption;
    table.GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"Styles of Direct Speech"));
    CDataGrid* grid = table.m_grid.GetGrid();
    grid->SetCellValue(0, 1, u"Narrator");
    table.OnCellChangedGrid1675(0, 1);
    CTestScript::Click(table, IDC_TAM_ADD_ROW);
    EXPECT_EQ(m_doc->CountRulesInGroup(16, 1, CString(), TRUE, CString()), 0);
    EXPECT_EQ(m_doc->CountRulesInGroup(16, 1, CString(), TRUE, u"Spanish"), 0);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(table, IDC_TAM_SEARCH_SITUATIONS);
    EXPECT_EQ(m_script.MessageTexts().back(),
              CString(u"You cannot search for speech situations in another language's grammar."));
    // The tense/aspect/mood node while the styles are open shows that table.
    DoubleClick(Add(u"Tense, Aspect and Mood", GrammarTreeItemData::Make(17, 0, 0, 0)));
    ASSERT_TRUE(dlg.m_pTenseAspectMoodDlg->HasWindow());
    EXPECT_EQ(table.m_mode, 1);
    EXPECT_EQ(table.m_language, CString(u"Spanish"));
    table.GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"Target Tense/Aspect/Mood Rules"));
    // Close posts WM_USER+32 to the dialog, which destroys the window.
    CTestScript::Click(table, IDCANCEL);
    QApplication::processEvents();
    EXPECT_FALSE(dlg.m_pTenseAspectMoodDlg->HasWindow());
    EXPECT_FALSE(dlg.m_pTenseAspectMoodDlg->Out.changed);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
