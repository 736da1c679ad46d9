#pragma once
// The input structure of a phrase structure rule (its InputStructure field:
// lines "source~|label~|target" CR LF) and the RulesFeatures built from it.
// A leading "*" of a source marks an element "not present"; it is stored as
// "^" when the element names target words.
#include "platform/afx.h"

#include <optional>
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

    // The edits of the structure buttons, at element `at`; each answers with
    // the message a refusal shows (empty when the edit was made).
    // A bracket pair ("[" "]", or "{" "}" in a paragraph; "(" with the
    // phrase's tag and ")") inserted before `at`.
    CString InsertBrackets(int at, const CString& opening, const CString& features, const CString& closing);
    // Toggles "not present" on an element, and on everything up to the
    // bracket that closes it when it is an opening bracket.
    void ToggleNotPresent(int at);
    // Takes an element away; the first and last elements of a phrase or
    // clause stay.
    CString Delete(int at, int phraseType);
    // A word of a category 1-8 naming one target entry, inserted at `at`.
    CString InsertWordElement(int at, int category, const CString& entryId);
    // An ontology rule's word of a category 1-8 naming one source conceptText
    // (its sense letter, then the conceptText), inserted at `at`.
    CString InsertConcept(int at, int category, const CString& conceptText);
    // A phrase or clause chosen in the word picker: its label and words.
    CString InsertTargetWordsElement(int at, const CString& label, const CString& description);
    // Adds the entry to a word's list of entries, or takes it out when it is there.
    void ToggleWord(int at, const CString& entryId);
    // The same for an ontology rule's word and its list of source concepts.
    void ToggleConcept(int at, const CString& conceptText);
    // Move: takes the element at `at` and holds it; Put puts it back at `at`.
    CString Take(int at);
    CString Put(int at);
    // Puts a held element back where it was taken, so that nothing is lost
    // when another button is pressed or the rule is saved meanwhile.
    void PutBackHeld();
    bool Holding() const { return m_held.has_value(); }

private:
    std::optional<PhraseStructureInputElement> m_held;
    int m_heldFrom = -1;
};
