// The Lexical Rules dialog opens the program's own transfer rule editor on a
// rule of its grammar tree, and takes it back when the editor closes.
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

namespace {
namespace ZARN_UNITY_ID {

TEST_F(LexicalRulesEditingTest, ATransferRuleOpensInTheTransferRuleEditor)
{
    ASSERT_TRUE(m_doc->AddRuleGroup(10, 1, u"Noun Rules", TRUE));
    const CString input = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
    m_doc->SaveStructureRule(-1, u"Noun Rules", 1, u"  A noun", u"", input + u"-*-",
        u"{~|c-^~|-1~|0\r\n.~|N-^~|~|0\r\n}~|^~|-1~|0\r\n-*-", -1, u"-*-", u"  -*-", u"-*-", 1, u"", u"",
        CString(u'0', 99), CString(u'0', 99), 0, CString(u'0', 99), CString(u'0', 99), u"", 0, TRUE);
    CLexicalRulesDlg& dlg = OpenEmpty(6);
    DoubleClick(Add(u"1. A noun", GrammarTreeItemData::Make(10, 1, 1, 1)));
    ASSERT_EQ(dlg.m_nOpenedEditor, OpenedTransfer);
    COpenedWindow* window = dlg.EditorSlot(OpenedTransfer).get();
    ASSERT_NE(window, nullptr);
    auto* editor = dynamic_cast<CRestructuringRuleDlg*>(window->Window());
    ASSERT_NE(editor, nullptr) << "the program's own editor opens";
    ASSERT_TRUE(editor->GetSafeHwnd());
    EXPECT_EQ(editor->RulesName, u"  A noun");
    EXPECT_EQ(editor->InputCount, 3);
    CTestScript::Click(*editor, IDCANCEL);
    QApplication::processEvents();
    EXPECT_FALSE(window->HasWindow());
    EXPECT_TRUE(m_script.Messages().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
