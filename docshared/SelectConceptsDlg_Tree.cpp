// The hierarchy tree of the category, the first letters of the letter jump
// and the text of the search range.
#include "docshared/SelectConceptsDlg.h"
#include "docshared/ConceptHierarchyTree.h"
#include "shared/TextParts.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

#include <set>

namespace {

constexpr int kConceptItemBase = ConceptTreeConceptBase;
constexpr int kLevelFactor = ConceptTreeLevelFactor;

}  // namespace

void CSelectConceptsDlg::FillHierarchyTree()
{
    CWaitCursor wait;
    TreeFilling = TRUE;
    ConceptTree.DeleteAllItems();
    SelectedTreeItem = nullptr;

    const HTREEITEM root = InsertConceptTreeRoot(ConceptTree, Category);
    if (Document && Category >= 1 && Category <= 8) {
        const CStringArray& parents = Document->SourceConceptParentIDs[Category];
        const auto key = [this](int i) { return GetConceptSenseLetter(Category, i) + GetConceptText(Category, i, 0); };
        // The item's text has a buffer of 5000 characters, its zero included.
        const auto text = [this](int i) {
            return (GetConceptText(Category, i, 0) + u"-" + GetConceptSenseLetter(Category, i) + u"   \"" +
                GetConceptText(Category, i, 1) + u"\"      ")
                .Left(4999);
        };
        // A concept marked as left out stays out of the tree, and one that
        // names itself as its parent has no place in it.
        const auto skip = [&, this](int i) { return GetMark(i) >= 2 || parents.GetAt(i) == key(i); };
        ConceptTreeConcepts concepts(ConceptTree, parents, Document->GetSourceConceptCount(Category), text, key, skip);
        const CString table = CQM1Doc::GetSourceHierarchyTableName(Category);
        if (!table.IsEmpty()) {
            std::set<CString> path;
            InsertConceptTreeGroups(ConceptTree, *Document, Category, root, Document->GetChildGroups(table, u"1"), 1,
                path, [&concepts](const CString& id, HTREEITEM group, int level, BOOL expanded) {
                    concepts.Insert(group, id, level, expanded);
                });
        }
        concepts.Insert(root, CString(), 0, TRUE);
    }
    TreeFilling = FALSE;
    ConceptTree.Invalidate();
}

void CSelectConceptsDlg::OnTreeCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (TreeFilling)
        return;
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    constexpr LRESULT kDrawEachItem = CDRF_NEWFONT | CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
    *pResult = kDrawEachItem;
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPOSTPAINT)
        return;
    if (draw->nmcd.rc.bottom == 0) {
        *pResult = CDRF_DODEFAULT;
        return;
    }
    const long data = static_cast<long>(draw->nmcd.lItemlParam);
    const int depth = data / kLevelFactor;
    const int rest = data % kLevelFactor;
    // Groups keep the tree's own drawing; a concept is drawn over in the
    // colours of its tick, the selected item too, so that choosing an item
    // again shows its tick taken away.
    if (rest < kConceptItemBase || !draw->nmcd.hdc)
        return;
    const BOOL ticked = GetMark(rest - kConceptItemBase) >= 1;
    const auto item = reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec);
    CDC& dc = *CDC::FromHandle(draw->nmcd.hdc);
    CRect row(draw->nmcd.rc);
    row.left -= ConceptTree.GetScrollPos(SB_HORZ);
    // The text starts where the tree put the item's own text, or by the
    // depth where the tree gives no place for it.
    CRect label;
    if (ConceptTree.GetItemRect(item, &label, TRUE))
        row.left = label.left;
    else
        row.left += depth * 20 + 16;
    CFont* before = TreeFont.GetSafeHandle() ? dc.SelectObject(&TreeFont) : nullptr;
    dc.FillSolidRect(&row, RGB(255, 255, 255));
    if (ticked)
        dc.FillSolidRect(&row, RGB(51, 153, 255));
    dc.SetTextColor(ticked ? RGB(255, 255, 255) : RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    CRect text(row);
    text.top += 3;
    dc.DrawText(ConceptTree.GetItemText(item), &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    if (before)
        dc.SelectObject(before);
}

void CSelectConceptsDlg::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* tree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    SelectedTreeItem = tree->itemNew.hItem;
    *pResult = 0;
    if (TreeFilling || !SelectedTreeItem)
        return;
    // Concepts hang at every depth, those under the root at depth 0 too:
    // every concept the tree shows can be ticked, not only those in a group.
    const long data = static_cast<long>(ConceptTree.GetItemData(SelectedTreeItem));
    if (data % kLevelFactor < kConceptItemBase)
        return;
    const int p = data % kLevelFactor - kConceptItemBase;
    CancelOtherGridHighlights(0);
    GetDlgItem(IDC_SC_SELECT)->EnableWindow(TRUE);
    GetDlgItem(IDC_SC_DESELECT)->EnableWindow(FALSE);
    SetMark(p, GetMark(p) <= 0 ? 1 : 0);
    ConceptTree.Invalidate();
}

void CSelectConceptsDlg::OnHierarchyCheck()
{
    UpdateData(TRUE);
    // The tree shows the marks as they are now.
    if (ShowHierarchy)
        FillHierarchyTree();
    ConceptTree.ShowWindow(ShowHierarchy ? SW_SHOW : SW_HIDE);
    ConceptGrid.ShowWindow(ShowHierarchy ? SW_HIDE : SW_SHOW);
    LetterCombo.EnableWindow(!ShowHierarchy);
}

void CSelectConceptsDlg::LoadSortingSequence()
{
    LetterCombo.ResetContent();
    CString sequence, ignored;
    int fontType = 0;
    if (Document)
        Document->GetSortingSequence(sequence, ignored, fontType, FALSE);
    // A sequence stored without the "|" before its first entry still
    // offers that entry.
    if (sequence.Left(1) != u"|")
        sequence = u"|" + sequence;
    const int start = sequence.Find(Category == 3 ? u"|0/" : u"|a/");
    if (start > 0)
        sequence = sequence.Mid(start);
    while (true) {
        const int bar = sequence.Find(u'|');
        if (bar < 0)
            break;
        sequence = sequence.Mid(bar + 1);
        const int slash = sequence.Find(u'/');
        if (slash < 0)
            break;
        const CString entry = sequence.Left(slash);
        sequence = sequence.Mid(slash + 1);
        if (!entry.IsEmpty())
            LetterCombo.AddString(entry);
    }
    LetterComboIndex = 0;
    UpdateData(FALSE);
}

void CSelectConceptsDlg::UpdateSearchRangeText()
{
    PassageShown = FALSE;
    RangeText.Empty();
    UpdateData(FALSE);
    CString list = Document ? Document->GetPassageList(3) : CString();
    if (!list.IsEmpty() && MultipleTexts) {
        while (!list.IsEmpty()) {
            const int bar = list.Find(u'|');
            const CString entry = bar < 0 ? list : list.Left(bar);
            list = bar < 0 ? CString() : list.Mid(bar + 1);
            if (entry.Right(1) != u"1")
                continue;
            PassageShown = TRUE;
            TakePassageRange(CaretNumbers(entry, 7));
            break;
        }
    }
    if (!PassageShown && !MultipleTexts) {
        if (Document)
            Document->GetRangeReferences(&StartBook, &StartChapter, &StartVerse, &EndBook, &EndChapter, &EndVerse,
                SourceTextType);
        RangeText = CReferenceUtils::FormatReference(StartBook, StartChapter, StartVerse, SourceTextType, Document) +
                    u" - " + CReferenceUtils::FormatReference(EndBook, EndChapter, EndVerse, SourceTextType, Document);
        UpdateData(FALSE);
    }
    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
}
