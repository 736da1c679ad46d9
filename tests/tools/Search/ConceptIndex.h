#pragma once
// The demo project's source concepts by name, for the search tests.
#include "document/QM1Doc.h"

namespace search_tests {

// The index of the first concept of the category with the name; -1 when none.
inline int ConceptIndex(CQM1Doc& doc, int category, const CString& name)
{
    for (int i = 0; i < doc.GetSourceConceptCount(category); ++i)
        if (doc.SourceConceptNames[category].GetAt(i) == name)
            return i;
    return -1;
}

}  // namespace search_tests
