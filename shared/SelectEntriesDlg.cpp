/*
 * Moves entries between two list boxes whose real contents are the strings Available and Chosen.
 * Both buttons go through MoveSelected, which changes strings and boxes together. In category mode
 * Chosen is the working copy of one CategoryChoices slot, written back before another category is
 * shown and on OK. Available is shared by the categories, so an entry taken for one is gone from
 * the list offered to the others.
 */
#include "shared/SelectEntriesDlg.h"

#include <vector>

#include "shared/TextParts.h"

namespace {

// The order is that of the CategoryChoices slots, since the combo box index is used directly as
// the slot number.
const char16_t* const EntryCategoryNames[] = {
    u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions", u"Conjunctions", u"Pronouns", u"Particles"};

// The items of an item list; text after the last "^" is an item too, an
// empty one is none.
std::vector<CString> EntryItems(const CString& list) { return SplitNonEmpty(list, u"^"); }

// Ends every item with "^", the last one too: "a" and "b" give "a^b^", and no items give an empty
// string.
CString JoinEntryItems(const std::vector<CString>& items)
{
    CString list;
    for (const CString& item : items)
        list += item + u"^";
    return list;
}

void FillEntryList(CListBox& box, const CString& list)
{
    box.ResetContent();
    for (const CString& item : EntryItems(list))
        box.AddString(item);
}

}  // namespace

CSelectEntriesDlg::CSelectEntriesDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CSelectEntriesDlg, CDialog)
    ON_BN_CLICKED(IDC_ADD_ENTRIES, &CSelectEntriesDlg::OnAddEntries)
    ON_BN_CLICKED(IDC_REMOVE_ENTRIES, &CSelectEntriesDlg::OnRemoveEntries)
    ON_CBN_SELCHANGE(IDC_ENTRIES_CATEGORY, &CSelectEntriesDlg::OnSelchangeCategory)
END_MESSAGE_MAP()

void CSelectEntriesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENTRIES_CATEGORY, m_category);
    DDX_Control(pDX, IDC_AVAILABLE_ENTRIES, m_available);
    DDX_Control(pDX, IDC_CHOSEN_ENTRIES, m_chosen);
    DDX_Text(pDX, IDC_ENTRIES_PROMPT, Prompt);
    DDV_MaxChars(pDX, Prompt, 1000);
    DDX_CBIndex(pDX, IDC_ENTRIES_CATEGORY, CategoryIndex);
}

BOOL CSelectEntriesDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the list boxes and the combo box; they
    // cannot be filled before it.
    CDialog::OnInitDialog();
    if (Prompt.GetLength() > 1000)
        Prompt = Prompt.Left(1000);
    FillEntryList(m_available, Available);
    // What the caller already chose is shown, so that the right list is
    // always what OK returns (normally it starts empty).
    FillEntryList(m_chosen, Chosen);
    m_category.ResetContent();
    if (ByCategory) {
        for (const char16_t* name : EntryCategoryNames)
            m_category.AddString(name);
        // From here on Chosen counts as the Nouns list: the first category change or OK stores it
        // in slot 0, over what was there.
        CategoryIndex = 0;
    } else {
        m_category.ShowWindow(SW_HIDE);
        GetDlgItem(IDC_ENTRIES_CATEGORY_LABEL)->ShowWindow(SW_HIDE);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CSelectEntriesDlg::MoveSelected(CListBox& from, CString& fromList, CListBox& to, CString& toList)
{
    std::vector<CString> fromItems = EntryItems(fromList);
    std::vector<CString> toItems = EntryItems(toList);
    // Deleting from the bottom up leaves the indexes above untouched, so no
    // item below a moved one is skipped.
    std::vector<CString> moved;
    for (int i = from.GetCount() - 1; i >= 0; --i) {
        // GetSel gives a negative number on an error, which is skipped like an unselected row.
        if (from.GetSel(i) <= 0)
            continue;
        CString text;
        from.GetText(i, text);
        from.DeleteString(i);
        // The loop runs upwards, so inserting at the front restores the order on screen: rows 3
        // and 1 are met in that order but moved as 1, 3.
        moved.insert(moved.begin(), text);
    }
    for (const CString& text : moved) {
        toItems.push_back(text);
        for (auto it = fromItems.begin(); it != fromItems.end(); ++it)
            if (*it == text) {
                // One erased item per moved row: of two equal texts the other one stays in the
                // list.
                fromItems.erase(it);
                break;
            }
    }
    fromList = JoinEntryItems(fromItems);
    toList = JoinEntryItems(toItems);
    FillEntryList(to, toList);
    UpdateData(FALSE);
}

void CSelectEntriesDlg::OnAddEntries() { MoveSelected(m_available, Available, m_chosen, Chosen); }

void CSelectEntriesDlg::OnRemoveEntries() { MoveSelected(m_chosen, Chosen, m_available, Available); }

void CSelectEntriesDlg::StoreCategoryChoice()
{
    // An index of -1, no category selected, stores nothing.
    if (ByCategory && CategoryIndex >= 0 && CategoryIndex < 8)
        CategoryChoices[CategoryIndex] = Chosen;
}

void CSelectEntriesDlg::OnSelchangeCategory()
{
    // Must run while CategoryIndex still names the old category; after the next line the old
    // entries would go into the new category's slot.
    StoreCategoryChoice();
    CategoryIndex = m_category.GetCurSel();
    Chosen = CategoryIndex >= 0 && CategoryIndex < 8 ? CategoryChoices[CategoryIndex] : CString();
    FillEntryList(m_chosen, Chosen);
    UpdateData(FALSE);
}

void CSelectEntriesDlg::OnOK()
{
    StoreCategoryChoice();
    CDialog::OnOK();
}
