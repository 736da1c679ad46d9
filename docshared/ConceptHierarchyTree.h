#pragma once
// A category's concept hierarchy in a tree control, as Select Concepts and
// the source-and-target view show it: a root item named after the category,
// the groups of the category's hierarchy table below it, and under each group
// the concepts its caller puts there.
#include <functional>
#include <set>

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
