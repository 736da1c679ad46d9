// Dragging rules and groups within the grammar tree, from the library into
// the grammar and, once the library is unlocked, within and into it. The view
// drags by itself: it holds the mouse, paints the item's picture under the
// cursor, marks the item under it as drop target and scrolls a tree while
// the cursor rests near its top or bottom edge.
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView_Common.h"
#include "views/LexicalRules/RuleTreeEditing.h"

namespace {

// OnMouseMove starts the timer under this id, and OnTimer stops it under the same id and passes it
// to the scrolling helper.
constexpr UINT_PTR kScrollTimer = 1;
using DevelopmentViewCommon::kMaxRulesInGroup;
constexpr BOOL kProjectSide = TRUE;
using DevelopmentViewCommon::kLibrarySide;

// Structure rule kinds of the rule store for the tables a drop writes.
int ProjectStructureKind(int ruleType)
{
    // The types not listed give -1, which CopyLibraryRuleToGrammar takes as a target it must not
    // write to.
    switch (ruleType) {
    case 10: return 0;   // Rules_Transfer
    case 12: return 6;   // Rules_ThetaGridAdjustments
    case 13: return 7;   // Rules_PronounIdentification
    case 15: return 8;   // Rules_ComplexConcepts
    default: return -1;
    }
}
constexpr int kLibraryStructureKind = 3;  // the library's Rules_Transfer

// Shown by the three copy methods when the target group already holds 99 rules, before anything is
// saved.
const LPCTSTR kFullGroup = u"This group already has the maximum number of rules.  Please move some of the rules from "
                           u"this group to another group, or start a new group.";

// A structure rule as the rule store reads and writes it.
struct StructureRule {
    // Load overwrites the category with the stored one, and Save writes that value back, so a copy
    // keeps the category of its source and not that of the item it was dropped on.
    int category = 0;
    CString rulesName, triggerWord, inputStructures, outputStructures;
    int sourceLanguage = 0;
    CString ssds, comment, commentFonts;
    int status = 1;
    CString nameFonts, userDefinedInsertions, ignorePhrasalEmbedding, ignoreClausalEmbedding;
    int includePreviousVerse = 0;
    CString continueExecution, executePSRs, grammarTopics;

    // Rules are counted from 1 within their group, which is found by name and not by number. A
    // negative result of the store means the rule was not read; callers then give up before saving
    // anything.
    bool Load(CQM1Doc& doc, const CString& groupName, int n, int kind)
    {
        return doc.LoadStructureRule(groupName, n, &category, &rulesName, &triggerWord, &inputStructures,
                   &outputStructures, &sourceLanguage, &ssds, &comment, &commentFonts, &status, &nameFonts,
                   &userDefinedInsertions, &ignorePhrasalEmbedding, &ignoreClausalEmbedding, &includePreviousVerse,
                   &continueExecution, &executePSRs, &grammarTopics, kind, CString()) >= 0;
    }
    // The rule number passed is -1, not an existing one, and callers expect the copy as the last
    // rule of the group. Nothing is returned, so each caller counts the group's rules before and
    // after to learn whether the save worked.
    void Save(CQM1Doc& doc, const CString& groupName, int kind, BOOL clearReferences) const
    {
        doc.SaveStructureRule(-1, groupName, category, rulesName, triggerWord, inputStructures, outputStructures,
            sourceLanguage, ssds, comment, commentFonts, status, nameFonts, userDefinedInsertions,
            ignorePhrasalEmbedding, ignoreClausalEmbedding, includePreviousVerse, continueExecution, executePSRs,
            grammarTopics, kind, clearReferences);
    }
};

// Takes off exactly two leading blanks or none: a name with one blank in front keeps it. Used for
// tree texts only; the stored name is not touched.
CString LessTwoBlanks(const CString& name) { return name.Left(2) == u"  " ? name.Mid(2) : name; }

// The tree's rectangle in the view's client coordinates.
CRect RectInView(CWnd& view, CWnd& tree)
{
    // The view holds the mouse during a drag and gets points in its own client coordinates, so the
    // tree's screen rectangle has to be converted before the two can be compared.
    CRect r;
    tree.GetWindowRect(&r);
    view.ScreenToClient(&r);
    return r;
}

// Points on an edge count as outside, so the empty rectangle that stands for a hidden library
// contains no point.
bool StrictlyInside(const CRect& r, CPoint p) { return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom; }

// RDW_UPDATENOW makes the window paint before the call returns, so whatever is drawn next, such as
// the drag picture, comes on top of finished contents.
void RepaintNow(CWnd* w)
{
    if (w && w->GetSafeHwnd())
        w->RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
}

}  // namespace

// Number 2 is the library and any other number the grammar. m_dragSource, m_hoverTree and
// m_dropTree hold these numbers.
CTreeCtrl* CSystemDevelopmentView::TreeOfNumber(int tree) { return tree == 2 ? m_libraryTreePtr : m_grammarTreePtr; }

// Sets up all drag state for both trees. Cursor, capture and picture are undone by EndDrag, which
// has to run once for each call of this.
void CSystemDevelopmentView::StartDrag(int tree, HTREEITEM item)
{
    CTreeCtrl* source = TreeOfNumber(tree);
    m_currentTreeItem = item;
    m_dragging = TRUE;
    if (tree == 1)
        RepaintNow(source);
    // CreateDragImage hands over a new image list that the caller owns, so one left from before is
    // deleted first. It may also return null; the drag then goes on without a picture.
    delete m_dragImage;
    m_dragImage = source->CreateDragImage(item);
    if (m_dragImage)
        m_dragImage->BeginDrag(0, CPoint(0, 0));
    // ShowCursor keeps a count, not a flag: this FALSE needs exactly one TRUE, given by EndDrag,
    // or the cursor stays hidden.
    ShowCursor(FALSE);
    // With the capture, moves and the release of the button come to the view although the cursor
    // is over a tree, which is a window of its own.
    SetCapture();
    m_dragSource = tree;
    m_hoverTree = tree;
    // A target from an earlier drag is no target of this one.
    m_dropTarget = nullptr;
}

// m_dropTarget is left alone, because OnLButtonUp still needs it after this call. The scroll timer
// is not stopped here either: OnTimer stops it at its next tick, once m_dragging is FALSE.
void CSystemDevelopmentView::EndDrag()
{
    CImageList::EndDrag();
    ReleaseCapture();
    ShowCursor(TRUE);
    m_dragging = FALSE;
    delete m_dragImage;
    m_dragImage = nullptr;
}

// The drag ends before the box opens; otherwise the user would face it with a hidden cursor and
// the mouse still captured by the view.
void CSystemDevelopmentView::CancelDrag(LPCTSTR message)
{
    EndDrag();
    AfxMessageBox(message);
}

void CSystemDevelopmentView::OnBegindragGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    if (!item || !m_grammarTreePtr)
        return;
    StartDrag(1, item);
    const DWORD_PTR data = m_grammarTreePtr->GetItemData(item);
    // The decoded type, category, group and rule are what DropDraggedItem later takes as the thing
    // being dragged.
    m_breakpoint = DecodeTreeItem(data);
    SetGrammarSpyBreakpoint(data);
}

void CSystemDevelopmentView::OnBegindragLibraryTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    if (!item || !m_libraryTreePtr)
        return;
    StartDrag(2, item);
    // While the library is locked, only an item with both a group and a rule number may travel. A
    // heading or a group has 0 in one of them, and its drag is ended at once. Unlike a grammar
    // drag, this one does not fill m_breakpoint; the drop reads m_libraryGroup and m_libraryRule.
    const DWORD_PTR data = m_libraryTreePtr->GetItemData(item);
    if (!LibraryUnlocked() && (GrammarTreeItemData::Group(data) == 0 || GrammarTreeItemData::Rule(data) == 0))
        CancelDrag(u"You can only drag individual rules from the library to your grammar.  Please select a rule in "
                   u"the library and then drag it to a group in your transfer grammar.");
}

// The first point places the picture, the second finds the item; OnMouseMove makes them differ for
// the library. A point that hits no item keeps the previous target.
void CSystemDevelopmentView::DragOver(int tree, CPoint local, CPoint hit)
{
    CTreeCtrl* t = TreeOfNumber(tree);
    // An item handle is valid only in its own tree, so the target is forgotten as soon as the
    // cursor changes trees.
    if (m_hoverTree != tree)
        m_dropTarget = nullptr;
    m_hoverTree = tree;
    CImageList::DragEnter(t, local);
    if (const HTREEITEM item = t->HitTest(hit)) {
        t->SelectDropTarget(item);
        m_dropTarget = item;
        CImageList::DragMove(local);
    }
    // When the cursor is over the tree where the drag did not start, the other one is the source,
    // and its drop mark is removed.
    CTreeCtrl* other = TreeOfNumber(tree == 1 ? 2 : 1);
    if (m_dragSource != tree && other && other->GetSafeHwnd())
        other->SelectDropTarget(nullptr);
}

void CSystemDevelopmentView::OnMouseMove(UINT nFlags, CPoint point)
{
    m_hoveredWord = -1;
    if (m_infoPanelShown)
        HideInfoPanel();
    // Both trees are painted afresh before the picture moves, which wipes what was drawn over them
    // at its last position.
    if (m_dragging && m_grammarTreePtr) {
        RepaintNow(m_grammarTreePtr);
        const bool libraryShown = m_showGrammarLibrary == 1 && m_libraryTreePtr && m_libraryTreePtr->GetSafeHwnd();
        if (libraryShown)
            RepaintNow(m_libraryTreePtr);
        const CRect library = libraryShown ? RectInView(*this, *m_libraryTreePtr) : CRect();
        const CRect grammar = RectInView(*this, *m_grammarTreePtr);
        int over = 0;
        CRect rect;
        if (libraryShown && StrictlyInside(library, point)) {
            // A locked library refuses grammar items as soon as the cursor enters it, not only at
            // the drop. The drag is over after that, so the later release of the button drops
            // nothing.
            if (m_dragSource == 1 && !LibraryUnlocked()) {
                CancelDrag(u"You cannot drag items from your grammar to the library.  You may only drag individual "
                           u"rules from the library to your transfer grammar.");
                return;
            }
            // Over the library the picture sits 20 pixels left of the cursor and the item is
            // looked up 7 pixels lower still: a cursor at (100, 50) gives the picture (80, 50) and
            // the lookup (80, 57).
            const CPoint local(point.x - library.left, point.y - library.top);
            DragOver(2, CPoint(local.x - 20, local.y), CPoint(local.x - 20, local.y + 7));
            over = 2;
            rect = library;
        } else if (StrictlyInside(grammar, point)) {
            const CPoint local(point.x - grammar.left, point.y - grammar.top);
            DragOver(1, local, local);
            over = 1;
            rect = grammar;
        }
        if (over) {
            // In a tree 300 pixels high the bands are 0 to 15 at the top and 260 to 274 at the
            // bottom. Setting a running timer again restarts its half second, so scrolling begins
            // only when the cursor rests in a band.
            const int y = point.y - rect.top;
            const int h = rect.Height();
            if ((y >= 0 && y <= 15) || (y >= h - 40 && y <= h - 26))
                SetTimer(kScrollTimer, 500);
        }
    }
    CFormView::OnMouseMove(nFlags, point);
}

void CSystemDevelopmentView::OnTimer(UINT_PTR nIDEvent)
{
    (void)nIDEvent;
    // Here the timer ends after a drag, however the drag was finished.
    if (!m_dragging) {
        KillTimer(kScrollTimer);
        return;
    }
    CTreeCtrl* tree = TreeOfNumber(m_hoverTree);
    if (!tree || !tree->GetSafeHwnd())
        return;
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect r;
    tree->GetWindowRect(&r);
    if (!ScrollDraggedTreeOnTimer(*this, kScrollTimer, *tree, cursor))
        return;
    RepaintNow(tree);
    // The picture is placed relative to the tree window's outer corner, while HitTest needs client
    // coordinates, hence two conversions of the same cursor position.
    CPoint local(cursor.x - r.left, cursor.y - r.top);
    CImageList::DragMove(CPoint(local.x, local.y - 10));
    CPoint client = cursor;
    tree->ScreenToClient(&client);
    // Scrolling moves other items under a resting cursor without any mouse move, so the target is
    // looked up again; the drop would otherwise go to the item that was there before.
    if (const HTREEITEM item = tree->HitTest(client)) {
        tree->SelectDropTarget(item);
        m_dropTarget = item;
        CImageList::DragMove(CPoint(local.x, local.y - 10));
    }
}

void CSystemDevelopmentView::OnLButtonUp(UINT nFlags, CPoint point)
{
    // These values hold for a click without a drag, and for a drag that met no target: the
    // breakpoint and its text are both cleared.
    bool clearText = true;
    bool refused = false;
    if (m_dragging) {
        // Must come before the drop, which may open message boxes and rebuild trees, and needs a
        // visible cursor and a free mouse for that.
        EndDrag();
        if (m_dropTarget) {
            RepaintNow(m_grammarTreePtr);
            if (m_showGrammarLibrary == 1)
                RepaintNow(m_libraryTreePtr);
            DropDraggedItem();
            clearText = m_dropClearsText;
            refused = m_dropRefused;
        }
    }
    // After a refused drop the breakpoint and its text stay as they are. After an accepted one the
    // type becomes -1, while the text goes only if the drop asked for it.
    if (!refused) {
        if (clearText) {
            m_breakpointText.Empty();
            UpdateData(FALSE);
        }
        m_breakpoint.ruleType = -1;
    }
    CFormView::OnLButtonUp(nFlags, point);
}

// Checks everything first and changes the rule store only afterwards, choosing the action by the
// pair of source and target tree. The drop counts as refused until all checks are passed, so each
// early return among them leaves the breakpoint alone.
void CSystemDevelopmentView::DropDraggedItem()
{
    m_dropClearsText = false;
    m_dropRefused = true;
    auto refuse = [](LPCTSTR message) { AfxMessageBox(message); };
    if (!m_doc)
        return;
    // A library drag has not decoded its item into m_breakpoint, so type and category are set to
    // those that library rules have.
    if (m_dragSource == 2) {
        m_breakpoint.ruleType = 10;
        m_breakpoint.category = 1;
    }
    const int type = m_breakpoint.ruleType, category = m_breakpoint.category;
    const int group = m_breakpoint.group, rule = m_breakpoint.rule;
    m_dropTree = m_hoverTree;
    CTreeCtrl* target = TreeOfNumber(m_dropTree);
    CTreeCtrl* source = TreeOfNumber(m_dragSource);
    if (!target || !source)
        return;
    if (m_dropTree == 2 && !LibraryUnlocked())
        return refuse(u"You cannot reorder rules or groups in the library.");

    if (group == 0 && m_libraryGroup == 0)
        return refuse(u"You cannot move the " + source->GetItemText(m_currentTreeItem) + u".");
    if (type == 1)
        return refuse(u"You cannot reorder the Feature Copying rules or rule groups because that would affect all of "
                      u"the Spellout rules and Phrase Structure rules that use these features.");
    // Rule 0 means a whole group was dragged. In category 106 the groups are the user's own
    // categories, whose order is fixed.
    if (type == 4 && category == 106 && rule == 0)
        return refuse(u"You can't reorder the user defined syntactic categories.");

    // In the decoded target, group 0 is a heading above the groups and rule 0 is a group item
    // itself.
    const DWORD_PTR targetData = target->GetItemData(m_dropTarget);
    const DevelopmentBreakpoint t = DecodeTreeItem(targetData);
    const int targetCategoryIndex = GrammarTreeItemData::CategoryIndex(targetData);
    // Besides equal types, three crossings are allowed: a transfer rule (10) onto 15 or 13, a
    // complex concept rule (15) onto a transfer rule in the library, and 15 onto 12 inside the
    // grammar.
    const bool typesFit = t.ruleType == type || (type == 10 && (t.ruleType == 15 || t.ruleType == 13)) ||
                          (type == 15 && t.ruleType == 10 && m_dropTree == 2) ||
                          (type == 15 && t.ruleType == 12 && m_dragSource == 1 && m_dropTree == 1);
    if (!typesFit)
        return refuse(u"You cannot move a rule from one type to another type.");
    if (type != 10 && type != 15 && type != 13 && t.category != category)
        return refuse(u"You cannot move a rule from one syntactic category to another syntactic category.");
    if (rule >= 1 && t.group == 0)
        return refuse(u"You cannot move a rule to a Type of rule.  Rules may be moved to other groups or within the "
                      u"same group.");
    // Reordering within one such category remains possible; only a change of group is refused.
    if (type == 4 && category == 106 && group != t.group)
        return refuse(u"You can't move a rule from one user defined syntactic category to another.");

    // From here the drop counts as accepted, even if a copy below stops because its group is full.
    m_dropRefused = false;
    // MoveRuleToGroup takes group numbers one higher than the tree's, but rule numbers as they
    // are: rule 4 of group 2 dropped on rule 1 of group 5 is passed as 3, 4 and 6, 1. Only the
    // result 1 leads to a rebuilt tree.
    if (m_dragSource == 2 && m_dropTree == 2) {
        // Reordering inside the library (unlocked: checked above).
        if (m_libraryGroup > 0 &&
            m_doc->MoveRuleToGroup(10, 1, m_libraryGroup + 1, m_libraryRule, t.group + 1, t.rule, kLibrarySide) == 1)
            BuildLibraryTree();
        return;
    }
    if (m_dragSource == 2 && m_dropTree == 1) {
        // Only a library rule is copied; a library group or the root dropped
        // on the grammar means nothing.
        if (m_libraryGroup > 0 && m_libraryRule > 0)
            CopyLibraryRuleToGrammar(t.ruleType, targetCategoryIndex, t.group, t.rule);
        return;
    }
    // Only single rules can be copied to the library; a dragged heading or group ends here without
    // a change.
    if (m_dragSource == 1 && m_dropTree == 2) {
        if (group > 0 && rule > 0)
            CopyGrammarRuleToLibrary(targetCategoryIndex, t.group, t.rule);
        return;
    }
    // Only drops that stay inside the grammar clear the breakpoint text; those that involve the
    // library keep it.
    m_dropClearsText = true;
    if (type == 15 && t.ruleType == 12) {
        if (rule > 0)
            CopyComplexConceptToThetaGrid(t.group);
        return;
    }
    // Moving inside the grammar.
    if (m_doc->MoveRuleToGroup(type, category, group + 1, rule, t.group + 1, t.rule, kProjectSide) != 1)
        return;
    CWaitCursor wait;
    // Stays 1 for as long as items are deleted and inserted, and is set back after either branch.
    m_fillingTree = 1;
    // Null when the drop was on a group item and not on a rule, which sends even a move within one
    // group to the full rebuild.
    const HTREEITEM groupItem = t.rule > 0 ? target->GetParentItem(m_dropTarget) : nullptr;
    if (groupItem && rule > 0 && group == t.group) {
        // Within one group: that group's items are made again.
        while (const HTREEITEM child = target->GetChildItem(groupItem))
            target->DeleteItem(child);
        // Both handles may name items just deleted, so they are cleared before anything can use
        // them.
        m_dropTarget = nullptr;
        m_currentTreeItem = nullptr;
        AddRuleTreeItem(type, category, t.group, groupItem);
    } else {
        // The rule left another group, or the groups moved: the whole tree.
        m_dropTarget = nullptr;
        m_currentTreeItem = nullptr;
        BuildGrammarTree();
    }
    m_fillingTree = 0;
}

// Appends a copy of the selected library rule to the target group and adds one tree item for it,
// without rebuilding the tree. The copy goes to the end of the group even when it was dropped on a
// rule in the middle.
void CSystemDevelopmentView::CopyLibraryRuleToGrammar(int targetType, int targetCategoryIndex, int targetGroup,
                                                      int targetRule)
{
    if (targetGroup == 0) {
        AfxMessageBox(u"You must copy this rule to a group.  Please start the copy process over again, and drag the "
                      u"rule to a group name in Transfer Rules or Complex Concept Insertion Rules.");
        return;
    }
    const int kind = ProjectStructureKind(targetType);
    if (kind < 0)
        return;
    const CString libraryGroup = m_doc->GetRuleGroupName(10, 1, m_libraryGroup, kLibrarySide);
    StructureRule r;
    if (!r.Load(*m_doc, libraryGroup, m_libraryRule, kLibraryStructureKind))
        return;
    const CString groupName = m_doc->GetRuleGroupName(targetType, 1, targetGroup, kProjectSide);
    const int n = m_doc->CountRulesInGroup(targetType, 1, groupName, kProjectSide, CString());
    if (n >= kMaxRulesInGroup) {
        AfxMessageBox(kFullGroup);
        return;
    }
    // Kept because the stored name and the tree text differ: "  Passive" is stored with its two
    // blanks after the prefix, but shown without them.
    const CString libraryName = r.rulesName;
    r.rulesName = u"Copied from the Library:" + libraryName;
    r.Save(*m_doc, groupName, kind, TRUE);
    // Unless the count has grown by exactly one, the tree is left as it was, so that it shows no
    // rule the store does not have.
    if (m_doc->CountRulesInGroup(targetType, 1, groupName, kProjectSide, CString()) != n + 1)
        return;
    CTreeCtrl& tree = *m_grammarTreePtr;
    // Dropped on a group item, the target is itself the parent; dropped on a rule, the parent is
    // that rule's group.
    const HTREEITEM parent = targetRule == 0 ? m_dropTarget : tree.GetParentItem(m_dropTarget);
    CString text;
    text.Format(u"%d. ", n + 1);
    text += m_doc->GetRuleSourceLanguageLabel(targetType, groupName, n + 1, kProjectSide) +
            u"Copied from the Library: " + LessTwoBlanks(libraryName);
    const HTREEITEM added = tree.InsertItem(text, parent);
    tree.SetItemData(added, GrammarTreeItemData::Make(targetType, targetCategoryIndex, targetGroup, n + 1));
    RepaintNow(&tree);
    m_libraryTreePtr->SelectItem(nullptr);
    RepaintNow(m_libraryTreePtr);
    // Clears the library source, so that a later drag of a grammar heading is not let through by
    // the group check in DropDraggedItem.
    m_libraryGroup = m_libraryRule = 0;
    if (targetType == 15)
        RegenerateAfterEdit();
}

// The counterpart of CopyLibraryRuleToGrammar: the source is m_breakpoint, and the copy is always
// stored as a library transfer rule, also when it was a complex concept rule.
void CSystemDevelopmentView::CopyGrammarRuleToLibrary(int targetCategoryIndex, int targetGroup, int targetRule)
{
    const int type = m_breakpoint.ruleType;
    if (type != 10 && type != 15)
        return;
    if (targetGroup == 0) {
        AfxMessageBox(u"You must copy this rule to a group.  Please start the copy process over again, and drag the "
                      u"rule to a group name in Library of Common Transfer Rules.");
        return;
    }
    const CString groupName = m_doc->GetRuleGroupName(type, 1, m_breakpoint.group, kProjectSide);
    StructureRule r;
    if (!r.Load(*m_doc, groupName, m_breakpoint.rule, ProjectStructureKind(type)))
        return;
    // Only a complex concept rule gets the note of its origin; a transfer rule keeps its name.
    if (type == 15)
        r.rulesName = u"Copied from the target grammar: " + r.rulesName;
    const CString libraryGroup = m_doc->GetRuleGroupName(10, 1, targetGroup, kLibrarySide);
    const int n = m_doc->CountRulesInGroup(10, 1, libraryGroup, kLibrarySide, CString());
    if (n >= kMaxRulesInGroup) {
        AfxMessageBox(kFullGroup);
        return;
    }
    // The references are cleared except in a library group whose name begins with "Complex".
    r.Save(*m_doc, libraryGroup, kLibraryStructureKind, libraryGroup.Left(7) != u"Complex");
    if (m_doc->CountRulesInGroup(10, 1, libraryGroup, kLibrarySide, CString()) != n + 1)
        return;
    CTreeCtrl& library = *m_libraryTreePtr;
    const HTREEITEM parent = targetRule == 0 ? m_dropTarget : library.GetParentItem(m_dropTarget);
    CString text;
    text.Format(u"%d. ", n + 1);
    const HTREEITEM added = library.InsertItem(text + LessTwoBlanks(r.rulesName), parent);
    // Library items carry the kLibrary offset and type 0 in their data, unlike grammar items,
    // which carry their real type.
    library.SetItemData(
        added, GrammarTreeItemData::kLibrary + GrammarTreeItemData::Make(0, targetCategoryIndex, targetGroup, n + 1));
    library.SelectItem(nullptr);
    RepaintNow(&library);
    m_libraryGroup = m_libraryRule = 0;
}

// Copies the rule into a type 12 group, switches the original off and puts the copy first. The
// tree is rebuilt, since both groups have changed.
void CSystemDevelopmentView::CopyComplexConceptToThetaGrid(int targetGroup)
{
    const CString groupName = m_doc->GetRuleGroupName(15, 1, m_breakpoint.group, kProjectSide);
    StructureRule r;
    if (!r.Load(*m_doc, groupName, m_breakpoint.rule, ProjectStructureKind(15)))
        return;
    // Refused before anything changes: the complex-concept rule stays on.
    const CString thetaGroup = m_doc->GetRuleGroupName(12, 1, targetGroup, kProjectSide);
    const int n = m_doc->CountRulesInGroup(12, 1, thetaGroup, kProjectSide, CString());
    if (n >= kMaxRulesInGroup) {
        AfxMessageBox(kFullGroup);
        return;
    }
    // The category as stored in the rule, needed again below to switch the original off and to
    // order the target group.
    const int storedCategory = r.category;
    r.rulesName = u"Copied from the Complex Concept Rules: " + r.rulesName;
    // The copy is saved switched on even if the original was off.
    r.status = 1;
    // The copy, the rule switched off and the copy put first are one change:
    // a kill between them would leave both rules on, or the copy last.
    const int failures = CQM1Doc::EngineFailuresShown;
    const BOOL copied = m_doc->ChangeProjectAtOnce([&]() -> BOOL {
        r.Save(*m_doc, thetaGroup, ProjectStructureKind(12), TRUE);
        if (m_doc->CountRulesInGroup(12, 1, thetaGroup, kProjectSide, CString()) != n + 1)
            return FALSE;
        // The copy stands in for the rule: that one is switched off.
        if (!m_doc->SetRuleStatus(15, storedCategory, groupName, m_breakpoint.rule, 0, kProjectSide))
            return FALSE;
        // Positions count from 0 here: with 3 rules before, the copy is the fourth and moves from
        // 3 to 0. In an empty group it is first already.
        if (n > 0 && !m_doc->ReorderRules(12, storedCategory, targetGroup, n, 0, kProjectSide))
            return FALSE;
        // Save reports nothing itself, so a rise in the number of failures shown also makes the
        // whole change fail.
        return CQM1Doc::EngineFailuresShown == failures;
    });
    if (!copied)
        return;
    m_dropTarget = nullptr;
    m_currentTreeItem = nullptr;
    BuildGrammarTree();
}
