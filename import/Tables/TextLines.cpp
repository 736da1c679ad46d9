#include "import/Tables/TextLines.h"

#include "platform/ui.h"

std::vector<std::u16string_view> SplitTextLines(std::u16string_view all)
{
    std::vector<std::u16string_view> lines;
    // A byte-order mark the text still holds (once or twice) is no text.
    std::size_t pos = 0;
    while (pos < 2 && pos < all.size() && all[pos] == u'\uFEFF')
        ++pos;
    while (pos < all.size()) {
        const std::size_t end = all.find_first_of(u"\r\n", pos);
        if (end == std::u16string_view::npos) {
            lines.push_back(all.substr(pos));
            break;
        }
        lines.push_back(all.substr(pos, end - pos));
        std::size_t next = end;
        // CRs before an LF are one line end with it; a CR without one is a
        // line end of its own.
        while (next < all.size() && all[next] == u'\r')
            ++next;
        if (next < all.size() && all[next] == u'\n')
            pos = next + 1;
        else
            pos = end + 1;
    }
    return lines;
}

CString OutOfMemoryMessage(const CString& path)
{
    return u"There is not enough memory to read the file " + path + u", so nothing was read from it.";
}

void SayOutOfMemory(const CString& path) { AfxMessageBox(OutOfMemoryMessage(path)); }

BOOL ReadOutsideText(
    const CString& path, CString& text, CTextFile::Encoding expected, const CString& openFailure, BOOL sayNote)
{
    CString problem, note;
    BOOL read = FALSE;
    try {
        read = AfxReadOutsideTextFile(path, text, expected, problem, note);
    } catch (const std::bad_alloc&) {
        text.Empty();
        problem = OutOfMemoryMessage(path);
    }
    if (!read) {
        AfxMessageBox(problem.IsEmpty() ? openFailure : problem);
        return FALSE;
    }
    if (sayNote && !note.IsEmpty())
        AfxMessageBox(note);
    return TRUE;
}
