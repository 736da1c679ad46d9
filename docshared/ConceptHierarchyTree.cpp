/*
 * Builds the items of a concept tree in a tree control. InsertConceptTreeGroups walks the
 * hierarchy table down from a list of groups and calls back once a group's subgroups are in, where
 * a caller can let ConceptTreeConcepts hang concepts under that group. Both recursions append
 * their items, so the order of the calls is the order shown.
 */
#include "docshared/ConceptHierarchyTree.h"

#include <algorithm>

#include "document/QM1Doc.h"

TVINSERTSTRUCT ConceptTreeInsert(HTREEITEM parent, BOOL expanded)
{
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
    insert.item.state = expanded ? TVIS_EXPANDED : 0;
    insert.item.stateMask = TVIS_EXPANDED;
    return insert;
}

HTREEITEM InsertConceptTreeRoot(CTreeCtrl& tree, int category)
{
    static LPCTSTR const names[] = {u"Objects", u"Events", u"Object Attributes", u"Event Attributes", u"Relations",
        u"Conjunctions", u"Pronouns", u"Particles"};
    // A category outside 1 to 8 gives a root with an empty text. The string is kept in a variable
    // because pszText points into it until InsertItem returns.
    const CString name = category >= 1 && category <= 8 ? names[category - 1] : u"";
    TVINSERTSTRUCT insert = ConceptTreeInsert(TVI_ROOT, TRUE);
    insert.item.pszText = const_cast<LPTSTR>(name.GetString());
    insert.item.lParam = 0;
    return tree.InsertItem(&insert);
}

// `path` holds the IDs from the top down to the current group. An ID goes in before its subgroups
// are walked and comes out after them, so a group may stand in two branches but not below itself.
void InsertConceptTreeGroups(CTreeCtrl& tree, CQM1Doc& doc, int category, HTREEITEM parent, CString groups,
    int level, std::set<CString>& path, const ConceptTreeGroupAdded& added)
{
    const CString table = CQM1Doc::GetSourceHierarchyTableName(category);
    while (!groups.IsEmpty()) {
        // Of "7,Plants|9,Tools" the first round takes "7,Plants" and leaves "9,Tools"; the last
        // round finds no bar and empties the list, which ends the loop.
        const int bar = groups.Find(u'|');
        const CString entry = bar < 0 ? groups : groups.Left(bar);
        groups = bar < 0 ? CString() : groups.Mid(bar + 1);
        const int comma = entry.Find(u',');
        // An entry without a comma, or with nothing in front of it, has no ID and is passed over.
        if (comma <= 0)
            continue;
        const CString id = entry.Left(comma);
        if (id == u"1" || path.count(id))
            continue;
        // The item's text has a buffer of 1000 characters, its zero included.
        const CString name = entry.Mid(comma + 1).Left(999);
        const CString children = doc.GetChildGroups(table, id);
        const BOOL expanded = !children.IsEmpty();
        TVINSERTSTRUCT insert = ConceptTreeInsert(parent, expanded);
        insert.item.pszText = const_cast<LPTSTR>(name.GetString());
        // Level 2 and ID 37 give 2000037. An ID has to stay below 1000, where the numbers of
        // concepts begin.
        insert.item.lParam = static_cast<LPARAM>(level) * ConceptTreeLevelFactor + _wtoi(id);
        const HTREEITEM item = tree.InsertItem(&insert);
        path.insert(id);
        if (expanded)
            InsertConceptTreeGroups(tree, doc, category, item, children, level + 1, path, added);
        // Called after the recursion, so that items the callback appends stand below the
        // subgroups.
        added(id, item, level, expanded);
        path.erase(id);
    }
}

ConceptTreeConcepts::ConceptTreeConcepts(CTreeCtrl& tree, const CStringArray& parentIds, int count, TextOf text,
    TextOf key, Skip skip)
    : m_tree(tree), m_text(std::move(text)), m_key(std::move(key)), m_skip(std::move(skip))
{
    // A count beyond the list of parent keys is cut to its size and a negative one to 0, so GetAt
    // stays within the list.
    count = std::clamp<int>(count, 0, static_cast<int>(parentIds.GetSize()));
    for (int i = 0; i < count; ++i)
        m_children[parentIds.GetAt(i)].push_back(i);
    m_placed.assign(static_cast<std::size_t>(count), 0);
}

// If concept 0 has parent "12" and key "Aman", and concept 1 has parent "Aman", a call with "12"
// at level 2 inserts concept 0 with data 2001000, then calls itself with "Aman" and inserts
// concept 1 with 3001001. A concept whose chain of parents is not reached by a call stays out of
// the tree.
void ConceptTreeConcepts::Insert(HTREEITEM parent, const CString& key, int level, BOOL expanded)
{
    const auto children = m_children.find(key);
    if (children == m_children.end())
        return;
    // Copied: the recursion below looks up other keys of the same map.
    const std::vector<int> indexes = children->second;
    for (int index : indexes) {
        if (m_placed[static_cast<std::size_t>(index)] || (m_skip && m_skip(index)))
            continue;
        // Marked before the recursion; marked after it, a concept that is its own ancestor would
        // be inserted without end. The marks last across calls, so of two concepts with the same
        // key the first one placed takes the children.
        m_placed[static_cast<std::size_t>(index)] = 1;
        const CString text = m_text(index);
        TVINSERTSTRUCT insert = ConceptTreeInsert(parent, expanded);
        insert.item.pszText = const_cast<LPTSTR>(text.GetString());
        insert.item.lParam = static_cast<LPARAM>(level) * ConceptTreeLevelFactor + ConceptTreeConceptBase + index;
        const HTREEITEM item = m_tree.InsertItem(&insert);
        Insert(item, m_key(index), level + 1, expanded);
    }
}
