#pragma once
// The verb forms export: a block of lines per verb (number and stem, gloss,
// named feature values, the chosen forms), UTF-16LE without a mark, CR LF.
#include <functional>
#include <vector>

#include "platform/afx.h"

class CVerbFormsExport {
public:
    struct Verb {
        CString stem;
        CString constituents;
        CString gloss;
        CString features;            // one value letter per target feature
        std::vector<CString> forms;  // the form cells, in column order
    };
    // Names the feature at a 1-based position and the value of a letter.
    using Namer = std::function<void(int position, char16_t letter, CString& feature, CString& value)>;

    // Month-day-year of the date, without leading zeros: 3-7-2024.
    static CString FormatDate(const SYSTEMTIME& date);

    // The lines of verb `index` (0-based), with the forms whose character in
    // `chosen` is "1".
    static CString FormatVerb(int index, const Verb& verb, const std::vector<CString>& formNames,
                              const CString& chosen, BOOL blankLine, const Namer& namer);

    // Writes the text; FALSE, with a message naming the file, when it can't.
    static BOOL WriteExport(const CString& path, const CString& text);
};
