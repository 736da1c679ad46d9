#pragma once
// The demo project's source concepts by name, and the search structure of a
// noun phrase, for the search tests.
#include "document/QM1Doc.h"
#include "tools/Search/StructurePattern.h"

namespace search_tests {

// The index of the first concept of the category with the name; -1 when none.
inline int ConceptIndex(CQM1Doc& doc, int category, const CString& name)
{
    for (int i = 0; i < doc.GetSourceConceptCount(category); ++i)
        if (doc.SourceConceptNames[category].GetAt(i) == name)
            return i;
    return -1;
}

// "{ ( noun ) }", built as the pattern buttons build it.
inline void BuildNounPhrase(CStructurePattern& pattern, const CString& noun)
{
    pattern.SelectedToken = 1;
    pattern.EditMode = CStructurePattern::ObjectPhraseOpen;
    pattern.ApplySimpleMode();
    pattern.SelectedToken = 2;
    pattern.ApplySimpleMode();
    pattern.InsertStructureWord(noun, 1);
}

}  // namespace search_tests
