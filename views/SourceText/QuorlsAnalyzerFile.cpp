/*
 * Turns the text of an analyzer file into a flat list of verse strings, each carrying the chapter
 * and verse in force where it stood. Read loads the whole file and hands it to Parse, which walks
 * it line by line and remembers the two current numbers between lines. The first damaged line ends
 * the walk: the list is emptied and the error names that line, so a caller gets either all the
 * strings or none.
 */
#include "views/SourceText/QuorlsAnalyzerFile.h"

#include "platform/afx/TextFile.h"

namespace {

// The number after a marker: blanks skipped, then digits, then only blanks.
// 0 when there is no such positive number.
int ReadMarkerNumber(const CString& rest)
{
    int i = 0;
    while (i < rest.GetLength() && (rest[i] == u' ' || rest[i] == u'\t'))
        ++i;
    long long value = 0;
    int digits = 0;
    while (i < rest.GetLength() && rest[i] >= u'0' && rest[i] <= u'9') {
        value = value * 10 + (rest[i] - u'0');
        // Tested after each digit, so value stays at or below 327679 and a long run of digits
        // can't overflow it. "32767" is accepted, "32768" counts as no number.
        if (value > 32767)
            return 0;
        ++i;
        ++digits;
    }
    while (i < rest.GetLength() && (rest[i] == u' ' || rest[i] == u'\t' || rest[i] == u'\r' || rest[i] == u'\n'))
        ++i;
    // "12\r\n" gives 12; "12a" stops at the "a" before the end and gives 0, and so does a rest
    // without digits.
    return digits > 0 && i == rest.GetLength() ? static_cast<int>(value) : 0;
}

// The line is taken by value, so trimming and shortening it here leaves the caller's text alone.
CString DescribeLine(int number, CString line)
{
    line.TrimRight(u"\r\n");
    if (line.GetLength() > 60)
        line = line.Left(60) + u"...";
    CString text;
    text.Format(u"line %i (\"%s\")", number, static_cast<LPCTSTR>(line));
    return text;
}

} // namespace

BOOL CQuorlsAnalyzerFile::Parse(const CString& fileText, std::vector<VerseString>& verses, CString& error)
{
    verses.clear();
    error.Empty();
    // 0 means that no marker has been read yet. A valid marker never yields 0, so the same value
    // can also report a bad one.
    int chapter = 0;
    int verse = 0;
    int start = 0;
    int number = 0;
    static const CString chapterMarker = u"\\chapter ";
    static const CString verseMarker = u"\\verse ";
    static const CString stringMarker = u"\\verse-string ";
    while (start < fileText.GetLength()) {
        ++number;
        const int end = fileText.Find(u'\n', start);
        // The line with its line end, as a binary line reader gives it.
        const CString line = end < 0 ? fileText.Mid(start) : fileText.Mid(start, end + 1 - start);
        // Without a final line feed the rest of the text is the last line, and start moves to the
        // end so that the loop stops.
        start = end < 0 ? fileText.GetLength() : end + 1;
        if (line.Left(chapterMarker.GetLength()) == chapterMarker) {
            chapter = ReadMarkerNumber(line.Mid(chapterMarker.GetLength()));
            if (chapter == 0) {
                error = u"The file can't be imported: " + DescribeLine(number, line) + u" has no valid chapter number.";
                verses.clear();
                return FALSE;
            }
        } else if (line.Left(verseMarker.GetLength()) == verseMarker) {
            verse = ReadMarkerNumber(line.Mid(verseMarker.GetLength()));
            if (verse == 0) {
                error = u"The file can't be imported: " + DescribeLine(number, line) + u" has no valid verse number.";
                verses.clear();
                return FALSE;
            }
        } else if (line.Left(stringMarker.GetLength()) == stringMarker) {
            if (chapter == 0 || verse == 0) {
                error = u"The file can't be imported: " + DescribeLine(number, line)
                    + u" comes before its chapter and verse numbers.";
                verses.clear();
                return FALSE;
            }
            CString text = line.Mid(stringMarker.GetLength());
            if (text.Right(2) == u"\r\n")
                text = text.Left(text.GetLength() - 2);
            verses.push_back({chapter, verse, text});
        }
    }
    return TRUE;
}

BOOL CQuorlsAnalyzerFile::Read(const CString& path, std::vector<VerseString>& verses, CString& error)
{
    verses.clear();
    CTextFile file;
    CString text;
    if (!file.Open(path, CTextFile::modeRead, CTextFile::encodingAnsi) || !file.ReadAll(text)) {
        error = u"The file " + path + u" couldn't be read.";
        return FALSE;
    }
    file.Close();
    return Parse(text, verses, error);
}
