// The hierarchy tree of the category, the first letters of the letter jump
// and the text of the search range.
#include "docshared/SelectConceptsDlg.h"
#include "shared/TextParts.h"

#include "document/QM1Doc.h"
#include "docshared/ReferenceUtils.h"

#include <set>

namespace {

constexpr int kConceptItemBase = 1000;
constexpr int kLevelFactor = 1000000;

LPCTSTR RootLabel(int category)
{
    static LPCTSTR const labels[] = {u"Objects", u"Events", u"Object Attributes", u"Event Attributes", u"Relations",
        u"Conjunctions", u"Pronouns", u"Particles"};
    return category >= 1 && category <= 8 ? labels[category - 1] : u"";
}

// The item texts have fixed buffers: 1000 characters for a group, 5000 for
// a concept, the terminating zero included.
CString Fitted(const CString& text, int buffer) { return text.Left(buffer - 1); }

}  // namespace

void CSelectConceptsDlg::FillHierarchyTree()
{
    CWaitCursor wait;
    TreeFilling = TRUE;
    ConceptTree.DeleteAllItems();
    SelectedTreeItem = nullptr;

    TVINSERTSTRUCT item;
    item.hParent = TVI_ROOT;
    item.hInsertAfter = TVI_LAST;
    item.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
    item.item.state = TVIS_EXPANDED;
    item.item.stateMask = TVIS_EXPANDED;
    const CString label = RootLabel(Category);
    item.item.pszText = const_cast<LPTSTR>(label.GetString());
    item.item.lParam = 0;
    const HTREEITEM root = ConceptTree.InsertItem(&item);

    const CString table = CQM1Doc::GetSourceHierarchyTableName(Category);
    if (Document && !table.IsEmpty())
        AddHierarchyLevel(item, root, Document->GetChildGroups(table, u"1"), 1);
    AddHierarchyConcepts(CString(), item, root, 0);
    PaintTreeMarks();
    TreeFilling = FALSE;
}

void CSelectConceptsDlg::AddHierarchyLevel(
    const TVINSERTSTRUCT& itemTemplate, HTREEITEM parent, CString children, int level)
{
    // A group table whose rows lead back to a group already on the path
    // would never end: such a group is left out.
    static thread_local std::set<CString> path;
    if (level == 1)
        path.clear();
    const CString table = CQM1Doc::GetSourceHierarchyTableName(Category);
    while (!children.IsEmpty()) {
        const int bar = children.Find(u'|');
        const CString entry = bar < 0 ? children : children.Left(bar);
        children = bar < 0 ? CString() : children.Mid(bar + 1);
        const int comma = entry.Find(u',');
        if (comma <= 0)
            continue;
        const CString id = entry.Left(comma);
        const CString name = Fitted(entry.Mid(comma + 1), 1000);
        if (id == u"1" || path.count(id))
            continue;
        const CString grandChildren = Document ? Document->GetChildGroups(table, id) : CString();

        TVINSERTSTRUCT item = itemTemplate;
        item.hParent = parent;
        item.hInsertAfter = TVI_LAST;
        item.item.state = grandChildren.IsEmpty() ? 0 : TVIS_EXPANDED;
        item.item.pszText = const_cast<LPTSTR>(name.GetString());
        item.item.lParam = static_cast<LPARAM>(level) * kLevelFactor + _wtoi(id);
        const HTREEITEM added = ConceptTree.InsertItem(&item);
        path.insert(id);
        if (!grandChildren.IsEmpty())
            AddHierarchyLevel(item, added, grandChildren, level + 1);
        AddHierarchyConcepts(id, item, added, level);
        path.erase(id);
    }
}

void CSelectConceptsDlg::AddHierarchyConcepts(
    CString parentKey, const TVINSERTSTRUCT& itemTemplate, HTREEITEM parent, int level)
{
    if (!Document || Category < 1 || Category > 8)
        return;
    const CStringArray& parents = Document->SourceConceptParentIDs[Category];
    const int count = std::min<int>(Document->GetSourceConceptCount(Category), static_cast<int>(parents.GetSize()));
    // A chain of concepts under concepts is at most as deep as the list.
    if (level > count + 1000)
        return;
    for (int i = 0; i < count; ++i) {
        if (parents.GetAt(i) != parentKey || GetMark(i) >= 2)
            continue;
        const CString root = GetConceptText(Category, i, 0);
        const CString letter = GetConceptSenseLetter(Category, i);
        const CString key = letter + root;
        if (key == parentKey)
            continue;
        const CString text =
            Fitted(root + u"-" + letter + u"   \"" + GetConceptText(Category, i, 1) + u"\"      ", 5000);
        TVINSERTSTRUCT item = itemTemplate;
        item.hParent = parent;
        item.hInsertAfter = TVI_LAST;
        item.item.pszText = const_cast<LPTSTR>(text.GetString());
        item.item.lParam = static_cast<LPARAM>(level) * kLevelFactor + kConceptItemBase + i;
        const HTREEITEM added = ConceptTree.InsertItem(&item);
        AddHierarchyConcepts(key, item, added, level + 1);
    }
}

void CSelectConceptsDlg::PaintTreeMarks()
{
    // Walks every item; concept items show their tick.
    std::vector<HTREEITEM> pending;
    if (HTREEITEM root = ConceptTree.GetRootItem())
        pending.push_back(root);
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        const long data = static_cast<long>(ConceptTree.GetItemData(item));
        if (data % kLevelFactor >= kConceptItemBase) {
            const BOOL ticked = GetMark(data % kLevelFactor - kConceptItemBase) >= 1;
            ConceptTree.SetItemColors(item, ticked ? RGB(255, 255, 255) : RGB(0, 0, 0),
                ticked ? RGB(51, 153, 255) : RGB(255, 255, 255));
        }
        for (HTREEITEM child = ConceptTree.GetChildItem(item); child; child = ConceptTree.GetNextSiblingItem(child))
            pending.push_back(child);
    }
}

void CSelectConceptsDlg::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* tree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    SelectedTreeItem = tree->itemNew.hItem;
    *pResult = 0;
    if (TreeFilling || !SelectedTreeItem)
        return;
    // Concepts hang at every depth, those under the root at depth 0 too.
    const long data = static_cast<long>(ConceptTree.GetItemData(SelectedTreeItem));
    if (data % kLevelFactor < kConceptItemBase)
        return;
    const int p = data % kLevelFactor - kConceptItemBase;
    CancelOtherGridHighlights(0);
    GetDlgItem(IDC_SC_SELECT)->EnableWindow(TRUE);
    GetDlgItem(IDC_SC_DESELECT)->EnableWindow(FALSE);
    SetMark(p, GetMark(p) <= 0 ? 1 : 0);
    PaintTreeMarks();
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
            const std::vector<int> fields = CaretNumbers(entry, 7);
            StartBook = fields[1];
            StartChapter = fields[2];
            StartVerse = fields[3];
            EndBook = fields[4];
            EndChapter = fields[5];
            EndVerse = fields[6];
            PassageShown = TRUE;
            RangeTextFrom(fields[0]);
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
