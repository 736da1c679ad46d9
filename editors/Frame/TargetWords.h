#pragma once
// The target lexicon entries a structure position names: an entry of a word
// category 1-8 by its 0-based index in the document's lexicon.
#include "platform/afx.h"

class CQM1Doc;

// The entry's stem (up to its first "|"); empty for an index below 0 or a
// category outside 1-8.
CString TargetEntryStem(CQM1Doc& doc, int category, int index);
// The stem (up to its first "|") and, after a blank, the entry's
// Constituents when it has any ("walk up"); empty for an index below 0 or a
// category outside 1-8.
CString DescribeTargetWord(CQM1Doc& doc, int category, int index);
// The entry's EntryID; empty for an index below 0 or a category outside 1-8.
CString GetTargetEntryID(CQM1Doc& doc, int category, int index);
// The index of the first entry of the category whose EntryID is `entryId`;
// -1 for an empty EntryID, a category outside 1-8 or an EntryID no entry has.
int FindEntryByEntryID(CQM1Doc& doc, int category, const CString& entryId);
