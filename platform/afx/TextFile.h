#pragma once
// Text files as the program reads and writes them: UTF-16LE ("wide text"),
// UTF-8 and the 8-bit Windows-1252 code page ("ANSI"), each with or without a
// byte-order mark.
//
// Text goes in and out exactly as held: no line-end translation in either
// direction. ReadLine keeps the line end as it stands in the file ("\r\n" or
// "\n"), as the C runtime's wide line reader of a binary stream does; writers
// put "\r\n" into the text where a format wants it. Invalid bytes read as
// U+FFFD; nothing in a file makes reading fail once it is open.
//
// As on the original file system, the last component of a path is found
// ignoring letter case (AfxResolveNoCase), so "zarn.ini" opens "ZARN.INI".
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/afx/String.h"
#include "platform/afx/Types.h"

class CTextFile {
public:
    enum Mode {
        modeRead,
        modeWrite, // created, or emptied when it exists
        modeAppend, // created when missing, else written at its end
    };
    enum Encoding {
        // Reading: as AfxDecodeOutsideText (below) decides, a file of UTF-16BE
        // or UTF-32 reported as encodingUtf16Bom; a file that holds no text
        // reads byte for byte. Writing: UTF-16LE without a mark.
        encodingAuto,
        // Without a mark: a mark found when reading stays in the text as U+FEFF.
        encodingUtf16,
        encodingUtf8,
        encodingAnsi,
        // With a mark: written at the start of a new or empty file, skipped
        // when reading (a file without one reads as well).
        encodingUtf16Bom,
        encodingUtf8Bom,
    };

    CTextFile() = default;
    ~CTextFile();
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    // FALSE when the file cannot be opened (missing, a folder, no access);
    // a file already open is closed first.
    BOOL Open(const CString& path, Mode mode, Encoding encoding = encodingAuto);
    BOOL IsOpen() const { return m_file != nullptr || m_reading; }
    // The encoding in use; after opening for reading with encodingAuto, the
    // one found (a "Bom" value when the file had a mark).
    Encoding GetEncoding() const { return m_encoding; }

    // The next line including its line end ("\n", or "\r\n"); the last line
    // may have none. With maxLength > 0 at most that many UTF-16 units are
    // taken and the rest of a longer line comes with the next call.
    // FALSE, with an empty line, at the end of the file.
    BOOL ReadLine(CString& line, int maxLength = -1);
    // The rest of the file; FALSE when not open for reading.
    BOOL ReadAll(CString& text);

    // FALSE when not open for writing or when the write fails.
    BOOL WriteString(const CString& text);

    // FALSE when a write or the closing failed, so that nothing written is
    // reported as saved when it is not. Closing a closed file gives TRUE.
    BOOL Close();

private:
    std::FILE* m_file = nullptr;
    bool m_reading = false;
    bool m_failed = false;
    Encoding m_encoding = encodingAuto;
    std::u16string m_text; // a file open for reading, decoded whole
    std::size_t m_pos = 0;
};

// The whole text of a file (see encodingAuto); FALSE when it cannot be read.
BOOL AfxReadTextFile(
    const CString& path, CString& text, CTextFile::Encoding encoding = CTextFile::encodingAuto);
// Replaces the file with the text. The new content is written beside it and
// then moved over it, so a failed write leaves the old file as it was.
BOOL AfxWriteTextFile(const CString& path, const CString& text, CTextFile::Encoding encoding);

// Files that come from outside the program (the sources of imports and
// conversions) are all read one way. A byte-order mark decides the encoding
// (UTF-8, UTF-16 and UTF-32 of either byte order) and is skipped, also when
// written twice. Without one, zero bytes decide UTF-16 or UTF-32 only where
// they keep to one byte of each character, most of the time; a few stray
// zero bytes do not. Otherwise `expected` holds: encodingAuto reads valid
// UTF-8 as UTF-8 and anything else as Windows-1252 (naming the lines that
// were not valid UTF-8), encodingAnsi reads the bytes through Windows-1252
// and encodingUtf16 reads valid UTF-8 as UTF-8, else valid UTF-16LE as
// UTF-16LE, and anything else as no text. Zero bytes in no such pattern are
// no text.
struct CTextDecoding {
    CString text;
    BOOL isText = TRUE;
    std::vector<int> invalidLines; // 1-based; not empty when Windows-1252 took over
};
CTextDecoding AfxDecodeOutsideText(std::string_view bytes, CTextFile::Encoding expected);

// Reads a file from outside through AfxDecodeOutsideText. FALSE, with the
// text empty, when the file cannot be opened (problem empty: the caller says
// so in its own words) or holds no text (problem says so). On TRUE, note may
// hold a sentence to show: the lines that were not valid UTF-8. NUL
// characters are dropped from the text.
BOOL AfxReadOutsideTextFile(const CString& path, CString& text, CTextFile::Encoding expected, CString& problem,
    CString& note);
