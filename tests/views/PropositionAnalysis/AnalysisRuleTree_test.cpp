// The source-analysis rule tree of the Proposition Analysis view: filled
// from the rule store, a selection showing the rule's name, a double click
// opening each family's editor (the program's own editors) or a new group,
// and the editor's close bringing the tree up to date.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/OpenerRegistrations.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/QM1Doc.h"
#include "editors/FeatureSetting/FeatureSettingIds.h"
#include "editors/FindReplace/FindReplaceIds.h"
#include "editors/Frame/RuleEditorIds.h"
#include "openers/WindowOpeners.h"
#include "resources/FrameIds.h"
#include "tests/support/ProjectRows.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {
namespace ZARN_UNITY_ID {

class AnalysisRuleTreeTest : public MainViewTest {
protected:
    CUtilitiesView* OpenView()
    {
        RemoveShippedSourceAnalysisRules(m_folder);
        OpenWithCommand(0);
        RegisterOpenerWindows();
        m_doc->SelectSourceText(4);
        m_doc->SetDevelopmentReference(8, 1, 1, 4);
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_PROPOSITION_ANALYSIS), 0), 0);
        QApplication::processEvents();
        view = dynamic_cast<CUtilitiesView*>(m_frame->GetActiveView());
        return view;
    }
    CTreeCtrl& Tree() { return view->RuleTree; }
    HTREEITEM Find(DWORD_PTR data) { return FindTreeItemByData(Tree(), data); }
    void Notify(HTREEITEM item, UINT code)
    {
        if (code == NM_DBLCLK) {
            Tree().SelectItem(item);
        }
        NMHDR hdr{};
        hdr.hwndFrom = Tree().GetSafeHwnd();
        hdr.idFrom = IDC_PA_RULE_TREE;
        hdr.code = code;
        view->SendMessage(WM_NOTIFY, IDC_PA_RULE_TREE, reinterpret_cast<LPARAM>(&hdr));
    }
    // The window of the editor the view keeps for a rule family.
    CWnd* EditorWindow(int type)
    {
        std::unique_ptr<COpenedWindow>* editorSlots[] = {&view->RestructuringRuleEditor, &view->IdiomRuleEditor,
                                                   &view->FeatureSettingRuleEditor, &view->POSDisambiguationRuleEditor,
                                                   &view->PhraseStructureRuleEditor};
        const int types[] = {2, 17, 18, 19, 20};
        for (int i = 0; i < 5; ++i)
            if (types[i] == type && *editorSlots[i])
                return (*editorSlots[i])->Window();
        return nullptr;
    }
    CUtilitiesView* view = nullptr;
};

TEST_F(AnalysisRuleTreeTest, RulesAreListedByKindGroupAndNumberAndASelectionShowsTheName)
{
    OpenWithCommand(0);
    m_doc->SelectSourceText(4);
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Set Number", FALSE));
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Set Person", FALSE));
    ASSERT_TRUE(m_doc->SaveFeatureSettingRule(-1, u"Set Person", u"Plural after many", u"many", 1, 0, 2, u"", u"",
                                              u"", TRUE));
    ASSERT_TRUE(m_doc->SaveFeatureSettingRule(-1, u"Set Person", u"First person", u"we", 1, 0, 2, u"", u"", u"",
                                              FALSE));
    ASSERT_TRUE(m_doc->AddRuleGroup(20, 105, u"Clause Rules", FALSE));
    m_frame->DestroyWindow();
    m_frame = nullptr;
    ASSERT_NE(OpenView(), nullptr);
    // Kinds, then the phrase categories; the second group of the feature
    // setting rules and its rules; a clause group.
    std::vector<CString> kinds;
    for (HTREEITEM item = Tree().GetRootItem(); item; item = Tree().GetNextSiblingItem(item))
        kinds.push_back(Tree().GetItemText(item));
    EXPECT_EQ(kinds, (std::vector<CString>{u"Find/Replace Rules", u"Part of Speech Disambiguation Rules",
                                           u"Feature Setting Rules", u"Source Analysis Rules",
                                           u"Phrase Structure Rules"}));
    HTREEITEM group = Find(1800102000);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Tree().GetItemText(group), CString(u"Set Person"));
    HTREEITEM first = Find(1800102001), second = Find(1800102002);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Tree().GetItemText(first), CString(u"1. Plural after many"));
    EXPECT_EQ(Tree().GetItemText(second), CString(u"2. First person  OFF"));
    HTREEITEM clauses = Find(2001300000);
    ASSERT_NE(clauses, nullptr);
    EXPECT_EQ(Tree().GetItemText(clauses), CString(u"Clauses"));
    EXPECT_NE(Find(2001301000), nullptr);

    // A rule selected is the breakpoint and shows its name; a group shows none.
    Tree().SelectItem(second);
    EXPECT_EQ(view->SelectedRuleType, 18);
    EXPECT_EQ(view->SelectedRuleCategory, 1);
    EXPECT_EQ(view->SelectedRuleGroup, 2);
    EXPECT_EQ(view->SelectedRule, 2);
    EXPECT_EQ(view->InfoLineText, CString(u"First person"));
    Tree().SelectItem(Find(2001301000));
    EXPECT_EQ(view->SelectedRuleType, 20);
    EXPECT_EQ(view->SelectedRuleCategory, 105);
    EXPECT_EQ(view->SelectedRuleGroup, 1);
    EXPECT_EQ(view->SelectedRule, 0);
    EXPECT_EQ(view->InfoLineText, CString());
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/analysis/rule-tree.png"));
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(AnalysisRuleTreeTest, ADoubleClickAddsAGroupAndOpensEachFamilysEditorWhoseSaveUpdatesTheTree)
{
    ASSERT_NE(OpenView(), nullptr);
    // A new group under the kind, numbered after the groups it has.
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) {
        dlg.Text = u"Set Number";
        dlg.EndDialog(IDOK);
    });
    Notify(Find(1800000000), NM_DBLCLK);
    HTREEITEM group = Find(1800101000);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Tree().GetItemText(group), CString(u"Set Number"));
    EXPECT_EQ(m_doc->GetRuleGroupName(18, 1, 1, FALSE), CString(u"Set Number"));

    // Each family's editor opens on a new rule of its group; Cancel leaves
    // the tree as it was.
    struct Family {
        int type, category;
        UINT closeMessage;
        int focus;
    };
    for (const Family f : {Family{17, 1, WM_USER + 12, 3}, Family{19, 1, WM_USER + 29, 5},
                           Family{2, 1, WM_USER + 5, 2}, Family{20, 101, WM_USER + 11, 6}}) {
        SCOPED_TRACE(f.type);
        ASSERT_TRUE(m_doc->AddRuleGroup(f.type, f.category, u"Tried", FALSE));
        view->FillRuleTree();
        const DWORD_PTR data = static_cast<DWORD_PTR>(f.type) * 100000000 +
                               static_cast<DWORD_PTR>(f.category > 8 ? f.category - 92 : f.category) * 100000 + 1000;
        HTREEITEM tried = Find(data);
        ASSERT_NE(tried, nullptr);
        if (f.type == 2) {
            // A new source-analysis rule asks for its input category first.
            m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& dlg) {
                dlg.Result = 1;
                dlg.EndDialog(IDOK);
            });
        }
        Notify(tried, NM_DBLCLK);
        EXPECT_EQ(view->EditorToReopen, f.focus);
        CWnd* editor = EditorWindow(f.type);
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->GetSafeHwnd());
        editor->PostMessage(WM_COMMAND, IDCANCEL, 0);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(Tree().GetChildItem(tried), nullptr);
    }

    // The feature setting editor saves a new rule: it becomes the group's
    // first rule item (the tree has been filled again meanwhile).
    group = Find(1800101000);
    ASSERT_NE(group, nullptr);
    Notify(group, NM_DBLCLK);
    CWnd* editor = EditorWindow(18);
    ASSERT_NE(editor, nullptr);
    // The view activated again gives the editor's name field the focus, once.
    EXPECT_EQ(view->EditorToReopen, 4);
    view->OnActivateView(TRUE, view, view);
    EXPECT_EQ(CWnd::GetFocus(), editor->GetDlgItem(IDC_SA_RULE_NAME));
    EXPECT_EQ(view->EditorToReopen, 0);
    CTestScript::Select(*editor, IDC_SA_DESTINATION_CATEGORY, 2);
    CTestScript::SetText(*editor, IDC_SA_RULE_NAME, u"Plural after many");
    CTestScript::SetText(*editor, IDC_SA_TRIGGER_WORD, u"many");
    CTestScript::Click(*editor, IDOK);
    QApplication::processEvents();
    HTREEITEM rule = Find(1800101001);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(Tree().GetItemText(rule), CString(u"1. Plural after many"));
    EXPECT_FALSE(view->FeatureSettingRuleEditor->HasWindow());
    // The new rule is the one selected: the next key acts on it.
    EXPECT_EQ(Tree().GetSelectedItem(), rule);
    EXPECT_EQ(view->SelectedRule, 1);
    EXPECT_EQ(view->InfoLineText, CString(u"Plural after many"));

    // Saved while the tree was filled anew (its items gone with the one the
    // editor was opened from): the tree shows the rule from the store.
    Notify(Find(1800101000), NM_DBLCLK);
    editor = EditorWindow(18);
    ASSERT_NE(editor, nullptr);
    view->FillRuleTree();
    CTestScript::Select(*editor, IDC_SA_DESTINATION_CATEGORY, 2);
    CTestScript::SetText(*editor, IDC_SA_RULE_NAME, u"Plural after few");
    CTestScript::SetText(*editor, IDC_SA_TRIGGER_WORD, u"few");
    CTestScript::Click(*editor, IDOK);
    QApplication::processEvents();
    ASSERT_NE(Find(1800101002), nullptr);
    EXPECT_EQ(Tree().GetItemText(Find(1800101002)), CString(u"2. Plural after few"));
    // The tree is filled under the wait cursor; the arrow comes back.
    EXPECT_EQ(AfxGetCursorId(), 32512u);

    // A new part-of-speech rule saved is the selected item too.
    HTREEITEM tried = Find(1900101000);
    ASSERT_NE(tried, nullptr);
    Tree().SelectItem(tried);
    Notify(tried, NM_DBLCLK);
    editor = EditorWindow(19);
    ASSERT_NE(editor, nullptr);
    CTestScript::SetText(*editor, IDC_SA_RULE_NAME, u"bank");
    CTestScript::Select(*editor, IDC_SA_FIRST_CATEGORY, 1);
    CTestScript::Select(*editor, IDC_SA_SECOND_CATEGORY, 2);
    CTestScript::Click(*editor, IDOK);
    QApplication::processEvents();
    ASSERT_EQ(m_doc->CountRulesInGroup(19, 1, u"Tried", FALSE, CString()), 1);
    HTREEITEM bank = Find(1900101001);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(Tree().GetSelectedItem(), bank);
    EXPECT_EQ(view->SelectedRuleType, 19);
    EXPECT_EQ(view->SelectedRule, 1);
}

TEST_F(AnalysisRuleTreeTest, AnEditedRuleIsAskedAboutBeforeTheViewGoesOrTheProgramEnds)
{
    ASSERT_NE(OpenView(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Set Number", FALSE));
    view->FillRuleTree();
    Notify(Find(1800101000), NM_DBLCLK);
    CWnd* editor = EditorWindow(18);
    ASSERT_NE(editor, nullptr);
    CTestScript::SetText(*editor, IDC_SA_RULE_NAME, u"Plural after many");
    const CString question = u"You edited a rule in the " + CWindowOpeners::WindowName(OpenerWindow::FeatureSettingRule) +
                             u".  Do you want to save it?";
    // Cancel keeps the editor and the view, from a menu switch and from the
    // main window's close box alike.
    for (UINT message : {static_cast<UINT>(WM_COMMAND), static_cast<UINT>(WM_CLOSE)}) {
        m_script.ClearMessages();
        m_script.AnswerMessageBox(question, IDCANCEL);
        if (message == WM_COMMAND)
            m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
        else
            m_frame->SendMessage(WM_CLOSE, 0, 0);
        QApplication::processEvents();
        ASSERT_NE(m_frame->GetSafeHwnd(), nullptr);
        EXPECT_EQ(m_frame->GetActiveView(), view);
        EXPECT_EQ(EditorWindow(18), editor);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{question});
    }
    // No drops the rule and the view goes.
    m_script.AnswerMessageBox(question, IDNO);
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
    QApplication::processEvents();
    EXPECT_EQ(dynamic_cast<CUtilitiesView*>(m_frame->GetActiveView()), nullptr);
}

TEST_F(AnalysisRuleTreeTest, AFullGroupTakesNoNewRule)
{
    ASSERT_NE(OpenView(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Full", FALSE));
    for (int r = 1; r <= 99; ++r) {
        CString name;
        name.Format(u"Rule %d", r);
        ASSERT_TRUE(m_doc->SaveFeatureSettingRule(-1, u"Full", name, u"many", 1, 0, 2, u"", u"", u"", TRUE));
    }
    view->FillRuleTree();
    EXPECT_EQ(Tree().GetItemText(Find(1800101099)), CString(u"99. Rule 99"));
    const CString full = u"You cannot enter any more rules into this group.  You may enter up to 99 rules in any group, "
                         u"but this group already has 99 rules.  Please either enter the new rule into a different "
                         u"group, or move some of the rules from this group to another group.";
    m_script.AnswerMessageBox(full, IDOK);
    Notify(Find(1800101000), NM_DBLCLK);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{full});
    EXPECT_EQ(EditorWindow(18), nullptr);
}

// An editor hands back the name as stored, its font runs after "^": the
// tree shows the name alone, as the development view's tree does.
TEST_F(AnalysisRuleTreeTest, ASavedRuleShowsItsNameWithoutTheStoredFormsTail)
{
    ASSERT_NE(OpenView(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(17, 1, u"Words", FALSE));
    view->FillRuleTree();
    HTREEITEM group = Find(1700101000);
    ASSERT_NE(group, nullptr);
    auto save = [&](HTREEITEM item, const CString& name) {
        Notify(item, NM_DBLCLK);
        CWnd* editor = EditorWindow(17);
        ASSERT_NE(editor, nullptr);
        CTestScript::SetText(*editor, IDC_RULE_NAME, name);
        CTestScript::SetText(*editor, IDC_FR_INPUT, u"famine");
        CTestScript::SetText(*editor, IDC_FR_OUTPUT, u"hunger");
        CTestScript::Click(*editor, IDOK);
        QApplication::processEvents();
    };
    // A new rule, then the same rule saved under another name.
    save(group, u"  Hunger for famine");
    HTREEITEM rule = Find(1700101001);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(Tree().GetItemText(rule), CString(u"1. Hunger for famine"));
    save(rule, u"Want for famine");
    EXPECT_EQ(Tree().GetItemText(Find(1700101001)), CString(u"1. Want for famine"));
    EXPECT_EQ(m_doc->GetRuleName(17, 1, u"Words", 1, FALSE, CString()).Left(18), CString(u"  Want for famine^"));
    EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
}

// The box beside the tree names the selected rule: once an editor's OK has
// stored a new name, it shows that name.
TEST_F(AnalysisRuleTreeTest, TheBoxBesideTheTreeShowsARenamedRulesStoredName)
{
    ASSERT_NE(OpenView(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Set Number", FALSE));
    ASSERT_TRUE(m_doc->SaveFeatureSettingRule(-1, u"Set Number", u"Plural after many", u"many", 1, 0, 2, u"", u"",
                                              u"", TRUE));
    view->FillRuleTree();
    HTREEITEM rule = Find(1800101001);
    ASSERT_NE(rule, nullptr);
    Notify(rule, NM_DBLCLK);
    ASSERT_EQ(view->InfoLineText, CString(u"Plural after many"));
    CWnd* editor = EditorWindow(18);
    ASSERT_NE(editor, nullptr);
    CTestScript::SetText(*editor, IDC_SA_RULE_NAME, u"Plural after several");
    CTestScript::Click(*editor, IDOK);
    QApplication::processEvents();
    ASSERT_EQ(m_doc->GetRuleName(18, 1, u"Set Number", 1, FALSE, CString()).Left(20),
              CString(u"Plural after several"));
    EXPECT_EQ(Tree().GetItemText(rule), CString(u"1. Plural after several"));
    EXPECT_EQ(view->InfoLineText, CString(u"Plural after several"));
    CString shown;
    view->GetDlgItem(IDC_PA_INFO_LINE)->GetWindowText(shown);
    EXPECT_EQ(shown, CString(u"Plural after several"));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/analysis/renamed-rule.png"));
    EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
