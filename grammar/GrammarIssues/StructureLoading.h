#pragma once
// Finds a stored structure's words again in the project's lexicons: the
// sense of the source concept, the target entry it is mapped to, and that
// entry's feature codes after the label.
#include "platform/afx.h"

class CQM1Doc;

class CStructureLoading {
public:
    // The position of the word's sense in the category's source concepts; -1,
    // with "Couldn't find %s in the source arrays.", when the word is not there.
    static int FindSourceWordIndex(CQM1Doc& doc, int category, CString word, const CString& sense);
    // The sense letter of the concept at `index`: "A" for a word's first sense.
    static CString GetSenseLetter(const CQM1Doc& doc, int category, int index);
    // The target entry of a loaded word token: `target` gets its id and
    // `label` its feature codes; both stay as they are when the word is not found.
    static void ResolveWord(CQM1Doc& doc, int category, const CString& word, CString& label, CString& target);
    static CString GetTargetEntryId(const CQM1Doc& doc, int category, int index);
};
