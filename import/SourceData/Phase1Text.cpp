/*
 * Formats one verse with its notes for an 8-bit text file, and reads a chapter file of numbered
 * verse lines back into verse texts. Both directions are all or nothing: FormatVerse empties its
 * output when a character does not fit, and ReadChapter fills its list only after every line and
 * the verse count have passed. Each reports a failure by FALSE and a message for the user.
 */
#include "import/SourceData/Phase1Text.h"

#include <algorithm>
#include <string>

#include "import/SourceData/SourceDataLines.h"

namespace {

// The heading and 194 verse lines at the most, as the import always read.
constexpr std::size_t kMaxLines = 195;

// Whether an 8-bit Windows-1252 file holds the character: Latin-1 save the
// C1 block, where the code page puts its typographic marks (its five
// unassigned bytes keep their value).
bool AnsiHolds(char16_t c)
{
    // Looked up by character, not by byte: U+2026 is held, while U+0085 is not, because byte 0x85
    // stands for U+2026.
    static const std::u16string_view kHigh = u"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160"
                                             u"\u2039\u0152\u008D\u017D\u008F\u0090\u2018\u2019\u201C\u201D\u2022"
                                             u"\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178";
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) || kHigh.find(c) != std::u16string_view::npos;
}

CString WrongVerse(int k)
{
    CString message;
    message.Format(u"Something appears to be wrong with verse %d in this file.  Please correct this problem and then "
                   u"import the data again. (No data was imported.)",
        k);
    return message;
}

} // namespace

BOOL CPhase1Text::FormatVerse(const CString& reference, const CString& verseText, const CString& notes,
    const CString& comments, BOOL withNotes, CString& lines, CString& problem)
{
    lines = reference + u" " + verseText + u"\r\n";
    // Without notes these texts are not added, so their characters cannot make the check below
    // fail.
    if (withNotes) {
        // Notes of two blanks are a verse without notes.
        const CString shownNotes = notes.Left(2) == u"  " ? notes.Mid(2) : notes;
        if (!shownNotes.IsEmpty())
            lines += u"Notes: " + shownNotes + u"\r\n";
        if (!comments.IsEmpty())
            lines += u"Comments: " + comments + u"\r\n";
    }
    lines += u"\r\n";
    // Runs over the finished block, so the reference, verse, notes and comments are all covered by
    // one test.
    if (!std::all_of(lines.str().begin(), lines.str().end(), AnsiHolds)) {
        problem.Format(u"%s holds characters that an 8-bit text file cannot hold and was not exported.",
            static_cast<LPCTSTR>(reference));
        lines.Empty();
        return FALSE;
    }
    return TRUE;
}

BOOL CPhase1Text::ReadChapter(const CString& fileText, int endVerse, std::vector<CString>& verses, CString& message)
{
    verses.clear();
    std::vector<std::u16string> lines = SourceDataLines::Split(fileText.str());
    if (lines.size() > kMaxLines)
        lines.resize(kMaxLines);
    for (std::u16string& line : lines)
        line = SourceDataLines::WithoutLineEnd(std::move(line));
    // The first line is the heading and is not counted, so lines[k] is verse k. An empty file
    // gives 0 rather than -1.
    const int count = lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
    for (int k = 1; k <= count; ++k) {
        const std::u16string number = CString::FromUtf8(std::to_string(k)).str();
        // A line must begin with its own number and have at least one character after it: for
        // verse 12, "12" alone fails, while "12 " passes as an empty verse.
        const std::u16string& line = lines[static_cast<std::size_t>(k)];
        // The separator after the number may be any one character.
        if (line.compare(0, number.size(), number) != 0 || line.size() <= number.size()) {
            message = WrongVerse(k);
            return FALSE;
        }
    }
    // Comes after the line checks, so a misnumbered line is reported by its verse number before
    // any difference in the count.
    if (count != endVerse) {
        message.Format(u"The number of verses in this file is %d, but the number of verses you wanted to import is "
                       u"%d.  Please correct this problem, and then import the data again. (No data was imported.)",
            count, endVerse);
        return FALSE;
    }
    for (int k = 1; k <= count; ++k) {
        const std::u16string& line = lines[static_cast<std::size_t>(k)];
        // Skips the number and its separator: "12 And" is cut at index 3 and gives "And". The
        // length check above keeps this index within the line.
        verses.push_back(CString(line.substr(std::to_string(k).size() + 1)));
    }
    return TRUE;
}
