// The target lexicon view's Lexical Rules window keeps rule editors of its
// own: before the view is replaced from the main menu, an edited rule there
// is asked about as the development view's editors are.
#include "tests/views/Lexicon/TargetViewFixture.h"

#include "editors/Frame/RuleEditorIds.h"
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "views/LexicalRules/LexicalRulesToolWindow.h"

namespace {
namespace ZARN_UNITY_ID {

TEST_F(TargetViewTest, AnEditedRuleOfTheLexicalRulesWindowIsAskedAboutBeforeTheViewGoes)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_VERBS);
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_EDIT, BN_CLICKED), 0);
    auto* window = dynamic_cast<CLexicalRulesToolWindow*>(TargetViewTestAccess::LexicalRules(*view));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->HasWindow()) << "Lexical Rules is shown";
    CLexicalRulesDlg& rules = *window->Dialog();

    // The first form rule of the verbs, opened in its editor.
    HTREEITEM item = rules.m_RuleTree.GetRootItem();
    while (item && !rules.m_RuleTree.GetChildItem(item))
        item = rules.m_RuleTree.GetNextSiblingItem(item);
    ASSERT_NE(item, nullptr);
    HTREEITEM rule = rules.m_RuleTree.GetChildItem(item);
    ASSERT_NE(rule, nullptr);
    rules.m_RuleTree.SelectItem(rule);
    QApplication::processEvents();
    NMHDR hdr{};
    LRESULT result = 0;
    rules.OnDblclkRuleTree(&hdr, &result);
    COpenedWindow* editor = rules.m_pSpelloutRuleDlg.get();
    ASSERT_TRUE(editor && editor->HasWindow()) << "the rule's editor is open";

    // Untouched, it would go without a word; edited, the person is asked,
    // and Cancel keeps the view and the editor.
    CString name;
    editor->Window()->GetDlgItemText(IDC_RULE_NAME, name);
    CTestScript::SetText(*editor->Window(), IDC_RULE_NAME, name + u" (changed)");
    const CString question = u"You edited a rule in the Spellout Rule editor.  Do you want to save it?";
    m_script.ClearMessages();
    m_script.AnswerMessageBox(question, IDCANCEL);
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_NOUNS), 0), 0);
    QApplication::processEvents();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{question});
    EXPECT_EQ(m_frame->GetActiveView(), view);
    EXPECT_EQ(view->GetCategory(), 2);
    EXPECT_TRUE(editor->HasWindow());

    // No drops the edit: the view goes.
    m_script.AnswerMessageBox(question, IDNO);
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_NOUNS), 0), 0);
    QApplication::processEvents();
    EXPECT_NE(m_frame->GetActiveView(), view);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
