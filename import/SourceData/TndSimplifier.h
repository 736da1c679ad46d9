#pragma once
// Simplification of a TND file (the "Simplify TND" tool of the source-data
// preparation view): chapter and verse lines, each verse followed by the text
// of the "\ml1 " line after a "\sl1 " line, cleaned of its annotation spans.
//
// The files are 8-bit text read and written through the ANSI code page
// (Windows-1252 with its five unassigned bytes kept), so UTF-8 text passes
// through byte for byte.
#include "platform/afx.h"

class CTndSimplifier {
public:
    // The simplified text of a whole input text (its lines keep their ends).
    static CString SimplifyText(const CString& text);
    // One kept "\ml1 " text (marker and line end already taken off) with its
    // annotation spans and emphasis markers removed.
    static CString CleanText(const CString& text);
    // Reads the input file and writes the simplified file. Nothing is written
    // when the input cannot be read; FALSE, with a message in error, when a
    // file cannot be opened or written.
    static BOOL SimplifyFile(const CString& inputPath, const CString& outputPath, CString& error);
};
