/*
 * Turns one verse at a time into a text record of three fields, and reads a whole text of such
 * records back. Writing refuses a verse text or analysis that would split a record, because
 * reading finds the fields by line ends and separators alone. Reading goes line by line and
 * carries on past a bad line, so the caller gets the good records and the list of problems
 * together.
 */
#include "import/SourceData/SemanticRepresentationFile.h"

#include "import/SourceData/SourceDataLines.h"

namespace {

constexpr const char16_t* kSeparator = u"~|~";

bool HoldsRecordBreak(const CString& text)
{
    return text.Find(kSeparator) != -1 || text.Find(u'\r') != -1 || text.Find(u'\n') != -1;
}

int DecimalOrMinus(const CString& text)
{
    // Nine digits at most keep the value inside an int, which ten digits could overflow. Empty
    // text gives -1 as well, so a reference ending in "3:" is reported as a problem.
    if (text.IsEmpty() || text.GetLength() > 9)
        return -1;
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        value = value * 10 + (text[i] - u'0');
    }
    return value;
}

} // namespace

BOOL CSemanticRepresentationFile::FormatRecord(const CString& reference, const CString& verseText,
    const CString& analysis, CString& record, CString& problem)
{
    record.Empty();
    if (HoldsRecordBreak(verseText) || HoldsRecordBreak(analysis)) {
        problem.Format(u"%s holds \"~|~\" or a line break and was not exported.", static_cast<LPCTSTR>(reference));
        return FALSE;
    }
    record = reference + kSeparator + verseText + kSeparator + analysis + u"\r\n\r\n";
    return TRUE;
}

std::vector<SemanticRepresentationRecord> CSemanticRepresentationFile::ParseText(
    const CString& text, CStringArray& problems)
{
    std::vector<SemanticRepresentationRecord> records;
    for (const std::u16string& raw : SourceDataLines::Split(text.str())) {
        const CString line(SourceDataLines::WithoutLineEnd(raw));
        if (line.IsEmpty())
            continue; // the empty line after each record
        const int first = line.Find(kSeparator);
        const int second = first == -1 ? -1 : line.Find(kSeparator, first + 3);
        const CString reference = line.Left(first);
        const int colon = reference.ReverseFind(u':');
        // Searching from the right keeps blanks inside a book name: in "1 John 3:16" the colon is
        // at 8 and the blank at 6, which gives "1 John", 3 and 16.
        const int blank = colon == -1 ? -1 : reference.Left(colon).ReverseFind(u' ');
        SemanticRepresentationRecord record;
        if (second != -1 && blank > 0) {
            record.bookName = reference.Left(blank);
            record.chapter = DecimalOrMinus(reference.Mid(blank + 1, colon - blank - 1));
            record.verse = DecimalOrMinus(reference.Mid(colon + 1));
        }
        if (second == -1 || blank <= 0 || record.chapter < 0 || record.verse < 0) {
            problems.Add(line.Left(60));
            continue;
        }
        record.verseText = line.Mid(first + 3, second - first - 3);
        record.analysis = line.Mid(second + 3);
        records.push_back(std::move(record));
    }
    return records;
}
