#pragma once
// The selection string that the Word-table importers pass along: "|" + each
// chosen table name + "|" ("|Nouns|Noun Forms|"). An importer that takes a
// table cuts "|" + its name out, so the string keeps its form and a fully
// imported selection is the lone "|".
#include <vector>

#include "platform/afx.h"

// "|" + name + "|" stands in the selection.
BOOL TableIsSelected(const CString& selection, const CString& name);
// Cuts the first "|" + name (followed by "|") out of the selection; FALSE
// when the name is not selected, the selection then unchanged.
BOOL TakeSelectedTable(CString& selection, const CString& name);
// The names still in a selection, in order (the empty pieces of the framing
// are no names).
std::vector<CString> SelectedTableNames(const CString& selection);
// The picker's list of a document's table names: each followed by "|", in
// document order, without empty names and names that begin with "Example"
// (the document's worked examples).
CString ImportCandidateNames(const std::vector<CString>& tableNames);
