#include "import/SourceData/TndSimplifier.h"

#include "import/SourceData/SourceDataLines.h"

#include <new>

namespace {

bool StartsWith(const std::u16string& s, std::u16string_view prefix)
{
    return s.size() >= prefix.size() && std::u16string_view(s).substr(0, prefix.size()) == prefix;
}

// The copy `out` of s, its rest from `pos` on added, takes the place of s
// (nothing to do where nothing was cut).
void Finish(std::u16string& s, std::u16string& out, std::size_t pos)
{
    if (pos == 0)
        return;
    out.append(s, pos, std::u16string::npos);
    s = std::move(out);
}

// Cuts every span from the opening to the closing marker, for as long as an
// opening marker stands before the first closing one; a closing marker before
// its opening one leaves the rest of that kind in place. One pass: the text
// is copied around the spans, never shifted in place.
void RemoveSpans(std::u16string& s, std::u16string_view open, std::u16string_view close)
{
    std::u16string out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t begin = s.find(open, pos);
        const std::size_t end = s.find(close, pos);
        if (begin == std::u16string::npos || end == std::u16string::npos || begin >= end)
            break;
        out.append(s, pos, begin - pos);
        pos = end + close.size();
    }
    Finish(s, out, pos);
}

void RemoveAll(std::u16string& s, std::u16string_view marker)
{
    std::u16string out;
    std::size_t pos = 0;
    for (std::size_t at = s.find(marker); at != std::u16string::npos; at = s.find(marker, pos)) {
        out.append(s, pos, at - pos);
        pos = at + marker.size();
    }
    Finish(s, out, pos);
}

} // namespace

CString CTndSimplifier::CleanText(const CString& text)
{
    std::u16string s = text.str();
    // The UTF-8 pilcrow as it reads through Windows-1252.
    static const std::u16string_view kPilcrowBreak = u"\u00C2\u00B6\\tbb __\\tbb*";
    if (const std::size_t at = s.find(kPilcrowBreak); at != std::u16string::npos)
        s.erase(at, kPilcrowBreak.size());
    RemoveSpans(s, u"\\rgm ", u"\\rgm*");
    RemoveSpans(s, u"\\brk ", u"\\brk*");
    RemoveSpans(s, u"\\tei ", u"\\tei*");
    RemoveSpans(s, u"\\+rgi ", u"\\+rgi*");
    RemoveSpans(s, u"\\rgi ", u"\\rgi*");
    RemoveAll(s, u"\\imp ");
    RemoveAll(s, u"\\imp*");
    return CString(std::move(s));
}

CString CTndSimplifier::SimplifyText(const CString& text)
{
    using SourceDataLines::WithoutLineEnd;
    std::u16string out;
    bool afterSl1 = false;
    // A lone "\n" ends a line too, and a last line without its end keeps all
    // of its characters, so a chapter number is never cut.
    for (const std::u16string& line : SourceDataLines::Split(text.str())) {
        if (StartsWith(line, u"\\c ")) {
            out += u"\r\n";
            out += WithoutLineEnd(line);
        } else if (StartsWith(line, u"\\v ")) {
            // A last line without its line end is a verse line all the same:
            // it starts its own output line rather than joining the one before.
            out += u"\r\n";
            out += WithoutLineEnd(line);
            out += u' ';
        } else if (StartsWith(line, u"\\sl1 ")) {
            afterSl1 = true;
        } else if (StartsWith(line, u"\\ml1 ") && afterSl1) {
            out += CleanText(CString(WithoutLineEnd(line).substr(5))).str();
            out += u' ';
            afterSl1 = false;
        }
    }
    return CString(std::move(out));
}

BOOL CTndSimplifier::SimplifyFile(const CString& inputPath, const CString& outputPath, CString& error)
{
    CString text, note;
    try {
        if (!AfxReadOutsideTextFile(inputPath, text, CTextFile::encodingAnsi, error, note)) {
            if (error.IsEmpty())
                error.Format(u"Couldn't open the file %s.", static_cast<LPCTSTR>(inputPath));
            return FALSE;
        }
        text = SimplifyText(text);
    } catch (const std::bad_alloc&) {
        error = OutOfMemoryMessage(inputPath);
        return FALSE;
    }
    if (!AfxWriteTextFile(outputPath, text, CTextFile::encodingAnsi)) {
        error.Format(u"Couldn't write the file %s.", static_cast<LPCTSTR>(outputPath));
        return FALSE;
    }
    return TRUE;
}
