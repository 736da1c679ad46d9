#pragma once
// "Phase 1 Text" files: the export writes a range of verses as 8-bit text
// ("reference text", optional "Notes: " and "Comments: " lines, an empty
// line); the import reads one chapter of numbered verse lines after a heading.
#include <vector>

#include "platform/afx.h"

class CPhase1Text {
public:
    // The lines of one exported verse. FALSE when the verse, its notes or its
    // comments hold a character the ANSI code page cannot, so that nothing is
    // written changed; problem then names the reference.
    static BOOL FormatVerse(const CString& reference, const CString& verseText, const CString& notes,
        const CString& comments, BOOL withNotes, CString& lines, CString& problem);
    // The verse texts 1..endVerse of an import file's text, after the checks
    // of the numbering; FALSE with the message to show when the file is at fault.
    static BOOL ReadChapter(const CString& fileText, int endVerse, std::vector<CString>& verses, CString& message);
};
