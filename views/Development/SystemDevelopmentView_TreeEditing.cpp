// The grammar tree's events: selection, double-click editors, new groups
// and rules, renaming groups, filling on expansion, custom drawing.
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "views/Development/DevelopmentIds.h"

namespace {

const LPCTSTR kEditorMissing = u"This editor is not available yet.";

// The tool window of a kind, made when the view has none yet; null (after
// saying so) when the kind has no editor.
CDevelopmentToolWindow* PrepareTool(CSystemDevelopmentView& view, DevelopmentTool tool)
{
    auto& window = view.ToolWindow(tool);
    if (!window)
        window = CDevelopmentTools::Make(tool);
    if (!window)
        AfxMessageBox(kEditorMissing, MB_OK);
    return window.get();
}

}  // namespace

void CSystemDevelopmentView::OnSelchangedGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_fillingTree == 1)
        return;
    const auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    m_currentTreeItem = nm->itemNew.hItem;
    if (m_currentTreeItem)
        SetGrammarSpyBreakpoint(m_grammarTreePtr->GetItemData(m_currentTreeItem));
}

void CSystemDevelopmentView::OnClickGrammarTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_fillingTree == 1)
        return;
    m_currentTreeItem = m_grammarTreePtr->GetSelectedItem();
    if (m_currentTreeItem)
        SetGrammarSpyBreakpoint(m_grammarTreePtr->GetItemData(m_currentTreeItem));
}

void CSystemDevelopmentView::OnSelchangingGrammarTree(NMHDR*, LRESULT* pResult)
{
    m_grammarTreePtr->SelectDropTarget(nullptr);
    *pResult = 0;
}

void CSystemDevelopmentView::OnSelchangingLibraryTree(NMHDR*, LRESULT* pResult)
{
    m_libraryTreePtr->SelectDropTarget(nullptr);
    *pResult = 0;
}

void CSystemDevelopmentView::OnDblclkGrammarTree(NMHDR*, LRESULT* pResult)
{
    *pResult = -1;
    if (!m_doc)
        return;
    const DevelopmentBreakpoint& b = m_breakpoint;
    auto openTool = [&](DevelopmentTool tool, int mode, int code) {
        CDevelopmentToolWindow* w = PrepareTool(*this, tool);
        if (!w)
            return;
        w->In.doc = m_doc;
        w->In.mode = mode;
        if (tool == DevelopmentTool::ThingThingRelationships) {
            w->In.text = m_doc->CurrentLanguage;
            w->In.token = -1;
            w->In.book = m_book;
            w->In.chapter = m_chapter;
            w->In.verse = m_verse;
            w->In.sourceTextType = m_sourceTextType;
        }
        if (!OpenToolWindow(tool, code))
            AfxMessageBox(kEditorMissing, MB_OK);
    };
    switch (b.ruleType) {
    case 16: openTool(DevelopmentTool::TenseAspectMood, 2, 14); return;
    case 17: openTool(DevelopmentTool::TenseAspectMood, 1, 14); return;
    case 18: openTool(DevelopmentTool::RelativeClause, 0, 15); return;
    case 19: OpenCollocationCorrectionRules(); return;
    case 20: openTool(DevelopmentTool::HideFeatures, 0, 12); return;
    case 21: openTool(DevelopmentTool::ThingThingRelationships, 0, 17); return;
    default: break;
    }
    if (b.category == 0)
        return;
    if (b.group == 0) {
        AddGrammarGroup();
        return;
    }
    if (b.rule == 0) {
        const CString group = m_doc->GetRuleGroupName(b.ruleType, b.category, b.group, TRUE);
        if (m_doc->CountRulesInGroup(b.ruleType, b.category, group, TRUE, CString()) > 98) {
            AfxMessageBox(u"You cannot enter any more rules into this group.  You may enter up to 99 rules in any "
                          u"group, but this group already has 99 rules.  Please either enter the new rule into a "
                          u"different group, or move some of the rules from this group to another group.",
                          MB_OK);
            return;
        }
    }
    OpenRuleEditor(b.rule == 0);
}

void CSystemDevelopmentView::OpenRuleEditor(BOOL newRule)
{
    const DevelopmentBreakpoint& b = m_breakpoint;
    DevelopmentTool tool;
    int code;
    switch (b.ruleType) {
    case 1: tool = DevelopmentTool::AgreementRule, code = 1; break;
    case 4:
    case 14: tool = DevelopmentTool::SpelloutRule, code = 4; break;
    case 5: tool = DevelopmentTool::MorphophonemicRule, code = 5; break;
    case 6: tool = DevelopmentTool::CliticRule, code = 6; break;
    case 8: tool = DevelopmentTool::PhraseStructureRule, code = 8; break;
    case 9: tool = DevelopmentTool::FindReplaceRule, code = 9; break;
    case 11: tool = DevelopmentTool::LexicalFormSelectionRule, code = 16; break;
    case 3: case 7: case 10: case 12: case 13: case 15: OpenTransferRuleEditor(newRule); return;
    default: return;
    }
    CDevelopmentToolWindow* w = PrepareTool(*this, tool);
    if (!w)
        return;
    DevelopmentToolInputs& in = w->In;
    in.category = b.category;
    if (b.ruleType == 5 && newRule) {
        // a new word morphophonemic rule names its category first
        CSelectSyntacticCategoryDlg picker(this);
        picker.Mode = 5;
        picker.UseFixedCategoryNames = TRUE;
        picker.Document = m_doc;
        do {
            if (picker.DoModal() != IDOK)
                return;
        } while (picker.Result < 1 || picker.Result > 106);
        in.category = picker.Result;
        in.text = picker.Text;
    }
    in.ruleType = b.ruleType;
    in.group = b.group;
    in.rule = b.rule;
    in.doc = m_doc;
    if (tool == DevelopmentTool::SpelloutRule) {
        in.mode = b.ruleType == 14 ? 2 : 1;
        in.text.Empty();
    }
    if (tool == DevelopmentTool::PhraseStructureRule || tool == DevelopmentTool::FindReplaceRule)
        in.projectSide = 1;
    if (!OpenToolWindow(tool, code))
        AfxMessageBox(kEditorMissing, MB_OK);
}

void CSystemDevelopmentView::OpenTransferRuleEditor(BOOL newRule)
{
    const DevelopmentBreakpoint& b = m_breakpoint;
    if (!CDevelopmentTools::IsAvailable(DevelopmentTool::RestructuringRule) && !m_restructuringRuleDlg) {
        AfxMessageBox(kEditorMissing, MB_OK);
        return;
    }
    if (!newRule) {
        const CString group = m_doc->GetRuleGroupName(b.ruleType, b.category, b.group, TRUE);
        const CString label = m_doc->GetRuleSourceLanguageLabel(b.ruleType, group, b.rule, TRUE);
        LPCTSTR refusal = nullptr;
        if (label == u"Hebrew:  " && m_sourceTextType != 0)
            refusal = u"This rule may be edited only when the Hebrew lexicon is loaded.";
        else if (label == u"Greek:  " && (m_sourceTextType == 0 || m_sourceTextType > 2))
            refusal = u"This rule may be edited only when the Greek lexicon is loaded.";
        else if (label == u"English:  " && m_sourceTextType < 3)
            refusal = u"This rule may be edited only when the English source lexicon is loaded.";
        if (refusal) {
            AfxMessageBox(refusal, MB_OK);
            return;
        }
    }
    CDevelopmentToolWindow* w = PrepareTool(*this, DevelopmentTool::RestructuringRule);
    if (!w)
        return;
    DevelopmentToolInputs& in = w->In;
    in.inputStructure.Empty();
    in.category = b.category;
    if (m_selectingConstituents == 1) {
        if (m_selectedConstituents.IsEmpty()) {
            AfxMessageBox(u"If you want to build the input structure for a transfer rule, please select at least one "
                          u"constituent (word, phrase or clause) by clicking on it.",
                          MB_OK);
            return;
        }
        const CString list = m_selectedConstituents;
        m_selectedConstituents.Empty();
        m_selectingConstituents = 0;
        ClearStructureGrid();
        const int comma = list.Find(u',');
        const int token = _wtoi((comma < 0 ? list : list.Left(comma)).GetString());
        if (token >= 0 && token < m_doc->TranslationFeatures.GetSize())
            in.category = CategoryFromDisplayLabel(m_doc->TranslationFeatures.GetAt(token));
        in.inputStructure = BuildInputStructureFromSelection(list);
    } else if (newRule) {
        CSelectSyntacticCategoryDlg picker(this);
        picker.Mode = 2;
        picker.UseFixedCategoryNames = FALSE;
        picker.Document = m_doc;
        do {
            if (picker.DoModal() != IDOK)
                return;
        } while (picker.Result < 1 || picker.Result > 105);
        in.category = picker.Result;
    }
    in.ruleType = b.ruleType;
    in.group = b.group;
    in.rule = b.rule;
    in.doc = m_doc;
    switch (b.ruleType) {
    case 12: in.kind = 6; break;
    case 13: in.kind = 7; break;
    case 15: in.kind = 8; break;
    case 7: in.kind = 9; break;
    default: in.kind = 0; break;
    }
    in.text.Empty();
    if (!OpenToolWindow(DevelopmentTool::RestructuringRule, 3))
        AfxMessageBox(kEditorMissing, MB_OK);
}

void CSystemDevelopmentView::OpenCollocationCorrectionRules()
{
    if (!SelectTargetWordDialog || !WordListDialog) {
        AfxMessageBox(kEditorMissing, MB_OK);
        return;
    }
    int category = 0, conceptNumber = 0;
    for (;;) {
        if (!SelectTargetWordDialog(*m_doc, category, conceptNumber))
            return;
        if (conceptNumber > 0)
            break;
        AfxMessageBox(u"Please select a concept from the dropdown.", MB_OK);
    }
    CString text;
    text.Format(u"%d^", conceptNumber - 1);
    text += m_doc->GetSourceConceptField(category, conceptNumber - 1, 12);
    if (!WordListDialog(*m_doc, text))
        return;
    ShowVerseAfresh();
}

void CSystemDevelopmentView::AddGrammarGroup()
{
    const DevelopmentBreakpoint b = m_breakpoint;
    // item data hold two digits of group number
    if (m_doc->GetRuleGroupCount(b.ruleType, b.category, TRUE) >= 99) {
        AfxMessageBox(u"You cannot enter any more groups here.  You may enter up to 99 groups in any category.",
                      MB_OK);
        return;
    }
    CNewWordDlg dialog(this);
    dialog.Mode = 7;
    dialog.FontName = u"Arial";
    dialog.Document = m_doc;
    if (dialog.DoModal() != IDOK)
        return;
    UpdateData(TRUE);
    const CString name = dialog.Text;
    if (b.ruleType == 15 && name.Left(7) == u"Complex" && m_accessCode.IsEmpty()) {
        AfxMessageBox(u"You can't enter a group name that begins with 'Complex' because that's a reserved name.  "
                      u"Please enter a name for your new group that doesn't begin with 'Complex'.",
                      MB_OK);
        return;
    }
    if (name.IsEmpty())
        return;
    if (!m_doc->AddRuleGroup(b.ruleType, b.category, name, TRUE))
        return;
    const int count = m_doc->GetRuleGroupCount(b.ruleType, b.category, TRUE);
    CTreeCtrl& tree = *m_grammarTreePtr;
    HTREEITEM selected = tree.GetSelectedItem();
    if (!selected)
        return;
    HTREEITEM item = tree.InsertItem(name, selected, TVI_LAST);
    tree.SetItemData(item, GrammarTreeItemData::Make(b.ruleType, TreeCategoryIndex(b.category), count, 0));
    tree.SetFocus();
    tree.Expand(selected, TVE_EXPAND);
}

void CSystemDevelopmentView::OnRclickGrammarTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_doc && m_breakpoint.group > 0 && m_breakpoint.rule == 0)
        RenameGrammarGroup();
}

void CSystemDevelopmentView::RenameGrammarGroup()
{
    const DevelopmentBreakpoint b = m_breakpoint;
    if (b.category == 106) {
        AfxMessageBox(u"You cannot edit this group name because it was defined by you in either a spellout rule or a "
                      u"transfer rule.  If you want to change the name of this category, you should change it in the "
                      u"spellout rule(s) or transfer rule(s) where you defined this category.",
                      MB_OK);
        return;
    }
    const CString oldName = m_doc->GetRuleGroupName(b.ruleType, b.category, b.group, TRUE);
    if (b.ruleType == 10 && (oldName == u"Grammatical Relations" || oldName == u"Relative Clause Strategies")) {
        AfxMessageBox(u"You cannot edit this group's name.  This group's name was assigned by ZARN and it cannot be "
                      u"changed.",
                      MB_OK);
        return;
    }
    CNewWordDlg dialog(this);
    dialog.Mode = 8;
    dialog.FontName = u"Arial";
    dialog.Text = oldName;
    dialog.Document = m_doc;
    if (dialog.DoModal() != IDOK)
        return;
    UpdateData(TRUE);
    const CString newName = dialog.Text;
    if (newName == oldName || newName.IsEmpty())
        return;
    const int count = m_doc->GetRuleGroupCount(b.ruleType, b.category, TRUE);
    for (int g = 1; g <= count; ++g) {
        if (m_doc->GetRuleGroupName(b.ruleType, b.category, g, TRUE) == newName) {
            CString message;
            message.Format(u"There is already a group named '%s' for this syntactic category.", newName.GetString());
            AfxMessageBox(message, MB_OK);
            return;
        }
    }
    // the tree follows the store: nothing changes when the rename failed
    if (m_doc->RenameRuleGroup(b.ruleType, b.category, oldName, newName, TRUE) && m_currentTreeItem)
        m_grammarTreePtr->SetItemText(m_currentTreeItem, newName);
}

void CSystemDevelopmentView::OnItemexpandingGrammarTree(NMHDR*, LRESULT* pResult)
{
    m_grammarTreePtr->SetRedraw(FALSE);
    *pResult = 0;
}

void CSystemDevelopmentView::OnItemexpandedGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    CTreeCtrl& tree = *m_grammarTreePtr;
    tree.SetRedraw(FALSE);
    m_fillingTree = 1;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    if (m_doc && item && (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED)) {
        const DWORD_PTR data = tree.GetItemData(item);
        const int ruleType = TreeRuleType(data);
        const DWORD_PTR remainder = data % 100000000;
        m_doc->ShowWaitCursor();
        if (remainder == 0)
            AddCategoryTreeItems(ruleType, item);
        else if (remainder % 100000 == 0)
            AddRuleTreeItems(ruleType, TreeCategoryFromIndex(ruleType, static_cast<int>(remainder / 100000)), item);
        m_doc->ShowArrowCursor();
    }
    tree.SetRedraw(TRUE);
    tree.RedrawWindow();
    m_fillingTree = 0;
    *pResult = 0;
}

void CSystemDevelopmentView::OnCustomdrawGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (m_dragging) {
        *pResult = CDRF_DODEFAULT;
        return;
    }
    if (m_grammarTreeArialFont.GetSafeHandle())
        reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR)->font = &m_grammarTreeArialFont;
    *pResult = CDRF_NEWFONT | CDRF_NOTIFYITEMDRAW;
}
