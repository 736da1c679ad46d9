#pragma once
// Semantic representation files (".sr", UTF-16LE without a mark): one record
// per verse, "reference~|~Verse~|~AnalyzedVerse" and CR LF twice.
#include <vector>

#include "platform/afx.h"

struct SemanticRepresentationRecord {
    CString bookName;
    int chapter = 0;
    int verse = 0;
    CString verseText;
    CString analysis;
};

class CSemanticRepresentationFile {
public:
    // The record of one verse. A text holding the field separator "~|~" or a
    // line break would not read back as written: FALSE, with the reason in
    // problem, and nothing in record.
    static BOOL FormatRecord(const CString& reference, const CString& verseText, const CString& analysis,
        CString& record, CString& problem);
    // The records of a file's text; a line that is not a record (no "~|~", or
    // a reference without "chapter:verse") is named in problems and passed over.
    static std::vector<SemanticRepresentationRecord> ParseText(const CString& text, CStringArray& problems);
};
