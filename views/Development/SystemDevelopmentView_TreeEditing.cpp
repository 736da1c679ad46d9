// The grammar tree's events: selection, double-click editors, new groups
// and rules, renaming groups, filling on expansion, custom drawing.
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "views/Development/DevelopmentIds.h"

namespace {


// The tool window of a kind, made when the view has none yet; null (after
// saying so) when the kind has no editor.
COpenedWindow* PrepareTool(CSystemDevelopmentView& view, OpenerWindow tool)
{
    // This is a reference into the view's own slot, so a window made here stays with the view and
    // later calls get the same one back. The pointer returned to the caller owns nothing.
    auto& window = view.ToolWindow(tool);
    if (!window)
        window = CWindowOpeners::Make(tool);
    if (!window)
        CWindowOpeners::SayMissing(tool);
    return window.get();
}

}  // namespace

// An editor that was never opened passes a null pointer in this list, since the slots are filled
// only on first use by PrepareTool.
BOOL CSystemDevelopmentView::ConfirmLeaving()
{
    return CWindowOpeners::ConfirmLeaving({m_restructuringRuleDlg.get(), m_agreementRuleDlg.get(),
        m_spelloutRuleDlg.get(), m_cliticRuleDlg.get(), m_movementRuleDlg.get(), m_phraseStructureRuleDlg.get(),
        m_morphophonemicRuleDlg.get(), m_findReplaceRuleDlg.get(), m_lexicalFormSelectionRuleDlg.get(),
        m_lexicalRulesDlg.get()});
}

void CSystemDevelopmentView::OnSelchangedGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // While code fills the tree, changes of selection are not the person's. Without this test they
    // would move m_currentTreeItem and the breakpoint.
    if (m_fillingTree == 1)
        return;
    const auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    m_currentTreeItem = nm->itemNew.hItem;
    // When the selection goes away, m_currentTreeItem becomes null but the breakpoint keeps its
    // last value, because there is no item data to read.
    if (m_currentTreeItem)
        SetGrammarSpyBreakpoint(m_grammarTreePtr->GetItemData(m_currentTreeItem));
}

// Clicking the item that is already selected brings no selection change, so this handler sets the
// breakpoint again from the tree's selection. It does not look up the item under the pointer.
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
    // Takes away the highlight a drag may have left on a drop target. The zero result lets the
    // selection change go ahead.
    m_grammarTreePtr->SelectDropTarget(nullptr);
    *pResult = 0;
}

void CSystemDevelopmentView::OnSelchangingLibraryTree(NMHDR*, LRESULT* pResult)
{
    m_libraryTreePtr->SelectDropTarget(nullptr);
    *pResult = 0;
}

// Works from m_breakpoint, not from the tree: what opens depends on which of its category, group
// and rule numbers are zero. The nonzero result keeps the tree control from doing its own
// double-click work, which would expand or collapse the item.
void CSystemDevelopmentView::OnDblclkGrammarTree(NMHDR*, LRESULT* pResult)
{
    *pResult = -1;
    if (!m_doc)
        return;
    const DevelopmentBreakpoint& b = m_breakpoint;
    // Fills the window's inputs before OpenToolWindow is called. Because the window object is
    // reused, each input that matters has to be set again on every opening.
    auto openTool = [&](OpenerWindow tool, int mode, int code) {
        COpenedWindow* w = PrepareTool(*this, tool);
        if (!w)
            return;
        w->In.doc = m_doc;
        w->In.mode = mode;
        // This window alone is given the verse position and the language as well; for the others
        // the document and the mode are enough.
        if (tool == OpenerWindow::ThingThingRelationships) {
            w->In.text = m_doc->CurrentLanguage;
            w->In.token = -1;
            w->In.book = m_book;
            w->In.chapter = m_chapter;
            w->In.verse = m_verse;
            w->In.sourceTextType = m_sourceTextType;
        }
        OpenToolWindow(tool, code);
    };
    // These rule types have a window of their own instead of groups and rules, so they are handled
    // before the category, group and rule are looked at.
    switch (b.ruleType) {
    case 16: openTool(OpenerWindow::TenseAspectMood, 2, 14); return;
    case 17: openTool(OpenerWindow::TenseAspectMood, 1, 14); return;
    case 18: openTool(OpenerWindow::RelativeClause, 0, 15); return;
    case 19: OpenCollocationCorrectionRules(); return;
    case 20: openTool(OpenerWindow::HideFeatures, 0, 12); return;
    case 21: openTool(OpenerWindow::ThingThingRelationships, 0, 17); return;
    default: break;
    }
    if (b.category == 0)
        return;
    // A category without a group is the category's own item, and a double-click there adds a
    // group.
    if (b.group == 0) {
        AddGrammarGroup();
        return;
    }
    // A group without a rule number means a new rule for that group. With 98 rules there is room
    // for one more, the 99th; with 99 the request is refused before an editor opens.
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

// Picks the editor by rule type, fills its inputs from m_breakpoint and opens it. The transfer
// rule types go to OpenTransferRuleEditor, and a type that is not listed does nothing.
void CSystemDevelopmentView::OpenRuleEditor(BOOL newRule)
{
    const DevelopmentBreakpoint& b = m_breakpoint;
    OpenerWindow tool;
    int code;
    // Types 4 and 14 share one editor and are told apart later by its mode. The code handed to
    // OpenToolWindow is not always the rule type: type 11 goes with 16.
    switch (b.ruleType) {
    case 1: tool = OpenerWindow::AgreementRule, code = 1; break;
    case 4:
    case 14: tool = OpenerWindow::SpelloutRule, code = 4; break;
    case 5: tool = OpenerWindow::MorphophonemicRule, code = 5; break;
    case 6: tool = OpenerWindow::CliticRule, code = 6; break;
    case 8: tool = OpenerWindow::PhraseStructureRule, code = 8; break;
    case 9: tool = OpenerWindow::FindReplaceRule, code = 9; break;
    case 11: tool = OpenerWindow::LexicalFormSelectionRule, code = 16; break;
    case 3: case 7: case 10: case 12: case 13: case 15: OpenTransferRuleEditor(newRule); return;
    default: return;
    }
    COpenedWindow* w = PrepareTool(*this, tool);
    if (!w)
        return;
    OpenerInputs& in = w->In;
    in.category = b.category;
    // The window may still hold the inputs of its last opening, so a field that only some rule
    // types set is emptied first.
    in.userDefinedCategory.Empty();
    if (b.ruleType == 5)
        in.text.Empty();  // no grammar wizard's rule
    if (b.ruleType == 5 && newRule) {
        // a new word morphophonemic rule names its category first
        CSelectSyntacticCategoryDlg picker(this);
        picker.Mode = 5;
        picker.UseFixedCategoryNames = TRUE;
        picker.Document = m_doc;
        // Asks again until a category from 1 to 106 is chosen. Cancelling leaves before
        // OpenToolWindow, so no editor opens.
        do {
            if (picker.DoModal() != IDOK)
                return;
        } while (picker.Result < 1 || picker.Result > 106);
        // The chosen category replaces the one copied from the breakpoint above; the picker's text
        // goes along with it as the user-defined category.
        in.category = picker.Result;
        in.userDefinedCategory = picker.Text;
    }
    in.ruleType = b.ruleType;
    in.group = b.group;
    in.rule = b.rule;
    in.doc = m_doc;
    if (tool == OpenerWindow::SpelloutRule) {
        in.mode = b.ruleType == 14 ? 2 : 1;
        in.text.Empty();
    }
    if (tool == OpenerWindow::PhraseStructureRule || tool == OpenerWindow::FindReplaceRule)
        in.projectSide = 1;
    OpenToolWindow(tool, code);
}

// Opens the one editor shared by rule types 3, 7, 10, 12, 13 and 15. The input structure comes
// from the constituents the person has selected, if that mode is on; otherwise a new rule asks for
// its category.
void CSystemDevelopmentView::OpenTransferRuleEditor(BOOL newRule)
{
    const DevelopmentBreakpoint& b = m_breakpoint;
    // Asked before anything else so that no question is put, and no selection of constituents used
    // up, for an editor that cannot open. A window made earlier is enough, even if nothing is
    // registered now.
    if (!CWindowOpeners::IsRegistered(OpenerWindow::RestructuringRule) && !m_restructuringRuleDlg) {
        CWindowOpeners::SayMissing(OpenerWindow::RestructuringRule);
        return;
    }
    if (!newRule) {
        const CString group = m_doc->GetRuleGroupName(b.ruleType, b.category, b.group, TRUE);
        const CString label = m_doc->GetRuleSourceLanguageLabel(b.ruleType, group, b.rule, TRUE);
        LPCTSTR refusal = nullptr;
        // An existing rule can belong to one source language, named by its label. Type 0 goes with
        // Hebrew, 1 and 2 with Greek, 3 and up with English. The labels are compared whole, with
        // the colon and both spaces, and a rule with another label is not held back.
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
    COpenedWindow* w = PrepareTool(*this, OpenerWindow::RestructuringRule);
    if (!w)
        return;
    OpenerInputs& in = w->In;
    in.inputStructure.Empty();
    in.category = b.category;
    // This mode comes before the picker below, so a new rule built from selected constituents
    // takes its category from the first of them.
    if (m_selectingConstituents == 1) {
        // With nothing selected the mode stays on, so the person can click a constituent and try
        // again.
        if (m_selectedConstituents.IsEmpty()) {
            AfxMessageBox(u"If you want to build the input structure for a transfer rule, please select at least one "
                          u"constituent (word, phrase or clause) by clicking on it.",
                          MB_OK);
            return;
        }
        // The list is copied first because the member is emptied and the mode ended here; the rest
        // of the block works from the copy.
        const CString list = m_selectedConstituents;
        m_selectedConstituents.Empty();
        m_selectingConstituents = 0;
        ClearStructureGrid();
        const int comma = list.Find(u',');
        // Takes the first token of the list: "12,15" has its comma at 2 and gives 12, and a list
        // without a comma is read whole. A token outside the features leaves the breakpoint's
        // category in place.
        const int token = _wtoi((comma < 0 ? list : list.Left(comma)).GetString());
        if (token >= 0 && token < m_doc->TranslationFeatures.GetSize())
            in.category = LabelCategory(m_doc->TranslationFeatures.GetAt(token));
        in.inputStructure = BuildInputStructureFromSelection(list);
    } else if (newRule) {
        CSelectSyntacticCategoryDlg picker(this);
        picker.Mode = 2;
        picker.UseFixedCategoryNames = FALSE;
        picker.Document = m_doc;
        // The upper limit is 105 here, one less than for morphophonemic rules, so category 106
        // cannot be chosen for a new transfer rule.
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
    // The editor has its own numbering of kinds. Types 3 and 10 have no case and get 0.
    switch (b.ruleType) {
    case 12: in.kind = 6; break;
    case 13: in.kind = 7; break;
    case 15: in.kind = 8; break;
    case 7: in.kind = 9; break;
    default: in.kind = 0; break;
    }
    in.text.Empty();
    OpenToolWindow(OpenerWindow::RestructuringRule, 3);
}

void CSystemDevelopmentView::OpenCollocationCorrectionRules()
{
    // Both windows are asked for before the first opens, so that the person
    // picks no word for a list that cannot show.
    for (OpenerWindow w : {OpenerWindow::SelectTargetWord, OpenerWindow::WordList}) {
        if (!CWindowOpeners::IsRegistered(w)) {
            CWindowOpeners::SayMissing(w);
            return;
        }
    }
    OpenerInputs in;
    in.doc = m_doc;
    OpenerResults picked;
    // Cancel leaves the whole command; OK without a concept explains and asks again.
    for (;;) {
        if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, picked, this) != IDOK)
            return;
        if (picked.index > 0)
            break;
        AfxMessageBox(u"Please select a concept from the dropdown.", MB_OK);
    }
    const int category = picked.category, conceptNumber = picked.index;
    OpenerInputs list;
    list.doc = m_doc;
    list.category = category;
    // The picked number counts from 1 and the store from 0, so concept 5 is sent as "4^", followed
    // by its field 12 from the store.
    list.text.Format(u"%d^", conceptNumber - 1);
    list.text += m_doc->GetSourceConceptField(category, conceptNumber - 1, 12);
    OpenerResults listed;
    if (CWindowOpeners::RunModal(OpenerWindow::WordList, list, listed, this) != IDOK)
        return;
    // Reached only when the list was closed with OK; a cancelled list leaves the verse as it is
    // shown.
    ShowVerseAfresh();
}

void CSystemDevelopmentView::AddGrammarGroup()
{
    // A copy, not a reference, so the target stays the same while the dialog is open and the tree
    // changes.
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
    // The reserved beginning matters only for rule type 15 and only while no access code is set.
    // The test is for the exact seven letters, so "Complexity" is refused too, while "complex" in
    // small letters passes.
    if (b.ruleType == 15 && name.Left(7) == u"Complex" && m_accessCode.IsEmpty()) {
        AfxMessageBox(u"You can't enter a group name that begins with 'Complex' because that's a reserved name.  "
                      u"Please enter a name for your new group that doesn't begin with 'Complex'.",
                      MB_OK);
        return;
    }
    if (name.IsEmpty())
        return;
    // The store comes first: if it takes no group, the tree gets no item.
    if (!m_doc->AddRuleGroup(b.ruleType, b.category, name, TRUE))
        return;
    // Counted after the group was added, so the count serves as the new group's number, in step
    // with its place at the end of the category.
    const int count = m_doc->GetRuleGroupCount(b.ruleType, b.category, TRUE);
    CTreeCtrl& tree = *m_grammarTreePtr;
    HTREEITEM selected = tree.GetSelectedItem();
    if (!selected)
        return;
    HTREEITEM item = tree.InsertItem(name, selected, TVI_LAST);
    // The item data carry the category's index in the tree, not the category itself, and a rule
    // number of 0 marks the item as a group.
    tree.SetItemData(item, GrammarTreeItemData::Make(b.ruleType, TreeCategoryIndex(b.category), count, 0));
    tree.SetFocus();
    // The expansion below tells the view nothing: the category's other
    // groups get their rules here, as an opening by the person gives them.
    m_fillingTree = 1;
    AddRuleTreeItems(b.ruleType, b.category, selected);
    m_fillingTree = 0;
    tree.Expand(selected, TVE_EXPAND);
}

// The item under the pointer is not looked up: the rename goes to the group in m_breakpoint, and
// only when no rule is selected in it.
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
    // For rule type 10 these two names are fixed. They are compared exactly, so the test depends
    // on the stored spelling.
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
    // An empty or unchanged name ends the command without a message.
    if (newName == oldName || newName.IsEmpty())
        return;
    const int count = m_doc->GetRuleGroupCount(b.ruleType, b.category, TRUE);
    // Rules are counted, read and deleted by the name of their group, so two groups of one
    // category must not share a name. Group numbers start at 1.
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
    // Drawing stays off from here until OnItemexpandedGrammarTree turns it on again, so the person
    // does not see the items arrive one by one.
    m_grammarTreePtr->SetRedraw(FALSE);
    *pResult = 0;
}

void CSystemDevelopmentView::OnItemexpandedGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    CTreeCtrl& tree = *m_grammarTreePtr;
    tree.SetRedraw(FALSE);
    // Keeps the selection handlers quiet while items are added; it has to be cleared again at the
    // end on every path.
    m_fillingTree = 1;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    // The notification also comes after a collapse, and the expanded state tells the two apart.
    // Only an opening fills the item.
    if (m_doc && item && (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED)) {
        const DWORD_PTR data = tree.GetItemData(item);
        const int ruleType = TreeRuleType(data);
        // The last eight digits tell the level. 400000000 leaves 0, a rule type, which gets its
        // categories. 400300000 leaves 300000, a multiple of 100000, so it is category index 3 and
        // gets groups and rules. A group leaves other digits and needs nothing, as its rules came
        // with the category.
        const DWORD_PTR remainder = data % 100000000;
        m_doc->ShowWaitCursor();
        if (remainder == 0)
            AddCategoryTreeItems(ruleType, item);
        else if (remainder % 100000 == 0)
            AddRuleTreeItems(ruleType, TreeCategoryFromIndex(ruleType, static_cast<int>(remainder / 100000)), item);
        m_doc->ShowArrowCursor();
    }
    // Done even when nothing was added, because drawing was turned off before the expansion. The
    // redraw paints at once.
    tree.SetRedraw(TRUE);
    tree.RedrawWindow();
    m_fillingTree = 0;
    *pResult = 0;
}

void CSystemDevelopmentView::OnCustomdrawGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    // While an item is dragged the control draws with its defaults.
    if (m_dragging) {
        *pResult = CDRF_DODEFAULT;
        return;
    }
    // The font is handed over only once it has been created. The result asks for item
    // notifications either way.
    if (m_grammarTreeArialFont.GetSafeHandle())
        reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR)->font = &m_grammarTreeArialFont;
    *pResult = CDRF_NEWFONT | CDRF_NOTIFYITEMDRAW;
}
