#pragma once
// The input structure of a phrase structure rule (its InputStructure field:
// lines "source~|label~|target" CR LF) and the RulesFeatures built from it.
// A leading "*" of a source marks an element "not present"; it is stored as
// "^" when the element names target words.
#include "platform/afx.h"

#include <vector>

struct PhraseStructureInputElement {
    CString Source, Features, Target;
    friend bool operator==(const PhraseStructureInputElement&, const PhraseStructureInputElement&) = default;
};

class PhraseStructureInput {
public:
    static constexpr int Capacity = 100;

    std::vector<PhraseStructureInputElement> Elements;
    BOOL FromStructure = FALSE;  // read from InputStructure, not built from RulesFeatures

    // The structure a new rule of the phrase type starts with.
    void Reset(int phraseType);
    // From the stored text, or from RulesFeatures when the text is empty.
    // FALSE when the text has more lines than the structure holds.
    BOOL Load(int phraseType, const CString& text, const CString& rulesFeatures);
    CString Text() const;
    CString RulesFeatures(int phraseType) const;
};
