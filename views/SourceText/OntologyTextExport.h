#pragma once
// The text of "ZARN Ontology.txt": each category's heading, an empty line,
// one line per concept (stem-sense letter-occurrences, TAB, gloss) and two
// empty lines; lines end with CR LF. The file is UTF-16LE without a mark.
#include <vector>

#include "platform/afx.h"

class COntologyTextExport {
public:
    struct Category {
        CString heading; // "Nouns", "Verbs", ...
        std::vector<CString> stems;
        std::vector<CString> glosses; // beside stems; a missing one is empty
        std::vector<CString> occurrences; // the stored counts, beside stems
    };

    // The headings in the file's order with their category numbers (the
    // pronouns, 7, are not written).
    static const std::vector<std::pair<int, CString>>& Categories();
    // "A" plus the number of entries just before index that have its stem.
    static CString SenseLetter(const std::vector<CString>& stems, int index);
    static CString BuildText(const std::vector<Category>& categories);
    // Writes the text; the old file stays as it was when writing fails.
    static BOOL WriteFile(const CString& path, const CString& text);
};
