#pragma once
// The ontology as a text file: per category (pronouns apart) its table name,
// then "concept-L" and its gloss per line, an empty line between categories.
#include "platform/afx.h"

class CQM1Doc;

class COntologyText {
public:
    // The whole text, lines ended by CR LF, from the document's concept lists.
    static CString Format(CQM1Doc& doc);
    // One concept's line without its end: one tab after a name part longer
    // than ten characters, two after a shorter one.
    static CString ConceptLine(const CString& name, const CString& senseLetter, const CString& gloss);
};
