#pragma once
// A project's category table for tests that need no project database:
// fifteen ";"-ended entries (code; semantic name; semantic abbreviation;
// syntactic name; syntactic abbreviation) in the table's order.
#include <algorithm>

#include "document/QM1Doc.h"

inline void SetCategoryNameEntries(CQM1Doc& doc, const char16_t* const (&entries)[15])
{
    doc.SyntacticNameTable.SetSize(std::max<int>(doc.SyntacticNameTable.GetSize(), 15));
    for (int i = 0; i < 15; ++i)
        doc.SyntacticNameTable[i] = entries[i];
}
