#pragma once
// A category's concept hierarchy in a tree control, as Select Concepts and
// the source-and-target view show it: a root item named after the category,
// the groups of the category's hierarchy table below it, and under each group
// the concepts its caller puts there.
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/ui.h"

class CQM1Doc;

// Item data: 0 the root, level * ConceptTreeLevelFactor + the group's ID for a
// group, level * ConceptTreeLevelFactor + ConceptTreeConceptBase + the
// concept's index for a concept.
constexpr long ConceptTreeLevelFactor = 1000000;
constexpr long ConceptTreeConceptBase = 1000;

// An item to insert last under `parent`, expanded or not; text and data are
// the caller's.
TVINSERTSTRUCT ConceptTreeInsert(HTREEITEM parent, BOOL expanded);
// The root item ("Objects" ... "Particles"), expanded.
HTREEITEM InsertConceptTreeRoot(CTreeCtrl& tree, int category);
// Called for each group once its own groups are in: the group's ID, item,
// level, and whether it is expanded (it has groups of its own).
using ConceptTreeGroupAdded = std::function<void(const CString& id, HTREEITEM item, int level, BOOL expanded)>;
// Inserts under `parent`, at `level`, the groups of `groups` (the hierarchy
// table's "id,name|..." list of a group's children), each with its own groups
// below it. The top group "1" and a group already on `path` (a table whose
// parents lead back to it would never end) are left out.
void InsertConceptTreeGroups(CTreeCtrl& tree, CQM1Doc& doc, int category, HTREEITEM parent, CString groups,
    int level, std::set<CString>& path, const ConceptTreeGroupAdded& added);

// Places a category's concepts in the tree under the groups and concepts
// their ParentIDs name: each concept's key (its sense letter and name) is
// what its children name as their parent.
class ConceptTreeConcepts {
public:
    using TextOf = std::function<CString(int index)>;
    using Skip = std::function<bool(int index)>;
    // Concepts 0 .. count-1, their parents' keys in `parentIds`; the text and
    // key of each come from the caller, and a concept `skip` names is left
    // out with whatever hangs under it.
    ConceptTreeConcepts(CTreeCtrl& tree, const CStringArray& parentIds, int count, TextOf text, TextOf key,
        Skip skip = {});
    // Inserts under `parent`, at `level`, the concepts whose parent is `key`
    // (a group's ID, a concept's key, or empty for the root), in index order,
    // each with those under it below it. Every concept is placed once, so a
    // cycle of parents ends.
    void Insert(HTREEITEM parent, const CString& key, int level, BOOL expanded);

private:
    CTreeCtrl& m_tree;
    TextOf m_text, m_key;
    Skip m_skip;
    // Each key's children, found once rather than by a scan per item.
    std::map<CString, std::vector<int>> m_children;
    std::vector<char> m_placed;
};
