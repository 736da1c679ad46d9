#include "import/SourceData/TndSimplifier.h"

#include "import/SourceData/SourceDataLines.h"

namespace {

bool StartsWith(const std::u16string& s, std::u16string_view prefix)
{
    return s.size() >= prefix.size() && std::u16string_view(s).substr(0, prefix.size()) == prefix;
}

// Cuts every span from the opening to the closing marker, for as long as an
// opening marker stands before the first closing one; a closing marker before
// its opening one leaves the rest of that kind in place.
void RemoveSpans(std::u16string& s, std::u16string_view open, std::u16string_view close)
{
    for (;;) {
        const std::size_t begin = s.find(open);
        const std::size_t end = s.find(close);
        if (begin == std::u16string::npos || end == std::u16string::npos || begin >= end)
            return;
        s.erase(begin, end + close.size() - begin);
    }
}

void RemoveAll(std::u16string& s, std::u16string_view marker)
{
    for (std::size_t at = s.find(marker); at != std::u16string::npos; at = s.find(marker, at))
        s.erase(at, marker.size());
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
    CString text;
    if (!AfxReadTextFile(inputPath, text, CTextFile::encodingAnsi)) {
        error.Format(u"Couldn't open the file %s.", static_cast<LPCTSTR>(inputPath));
        return FALSE;
    }
    if (!AfxWriteTextFile(outputPath, SimplifyText(text), CTextFile::encodingAnsi)) {
        error.Format(u"Couldn't write the file %s.", static_cast<LPCTSTR>(outputPath));
        return FALSE;
    }
    return TRUE;
}
