#include "import/Tables/LinguaLinksLexicon.h"

#include "import/Tables/TextLines.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

void AddDistinct(std::vector<CString>& list, const CString& value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

// The text after a marker up to the next backslash (or the end); empty
// when the marker is missing.
CString LinguaLinksValue(const CString& text, LPCTSTR marker)
{
    const int at = text.Find(marker);
    if (at < 0)
        return CString();
    const int start = at + static_cast<int>(std::char_traits<char16_t>::length(marker));
    const int end = text.Find(u'\\', start);
    return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

CString WithoutLead(CString text, LPCTSTR lead)
{
    const CString l = lead;
    return text.Left(l.GetLength()) == l ? text.Mid(l.GetLength()) : text;
}

// All places of a marker, left to right.
std::vector<std::size_t> PlacesOf(std::u16string_view text, std::u16string_view marker)
{
    std::vector<std::size_t> places;
    for (std::size_t at = text.find(marker); at != std::u16string_view::npos; at = text.find(marker, at + marker.size()))
        places.push_back(at);
    return places;
}

// Italic stretches "<IFK>" ... "<>" marked "#" ... "#": the first opening
// marker, then the first closing one, and so on while both are left. The two
// markers never overlap, so this is one pass over their places.
CString MarkItalics(const CString& input)
{
    const std::u16string_view text = input.view();
    std::vector<std::size_t> opens = PlacesOf(text, u"<IFK>");
    std::vector<std::size_t> closes = PlacesOf(text, u"<>");
    opens.resize(std::min(opens.size(), closes.size() + 1));
    closes.resize(std::min(opens.size(), closes.size()));
    std::u16string out;
    out.reserve(text.size());
    std::size_t pos = 0, o = 0, c = 0;
    while (o < opens.size() || c < closes.size()) {
        const bool open = c >= closes.size() || (o < opens.size() && opens[o] < closes[c]);
        const std::size_t at = open ? opens[o++] : closes[c++];
        out.append(text.substr(pos, at - pos));
        out += u'#';
        pos = at + (open ? 5 : 2);
    }
    out.append(text.substr(pos));
    return CString(std::move(out));
}

LinguaLinksSense LinguaLinksSenseOf(const CString& sense)
{
    LinguaLinksSense s;
    s.PartOfSpeech = LinguaLinksValue(sense, u"\\pos ");
    s.Gloss = u"  " + WithoutLead(LinguaLinksValue(sense, u"\\gloss "), u"<ENG>");
    CString comment = MarkItalics(WithoutLead(LinguaLinksValue(sense, u"\\def "), u"<ENG>")) + u" ";
    for (int at = sense.Find(u"\\examp\\"); at >= 0; at = sense.Find(u"\\examp\\", at + 1)) {
        const int start = at + 7;
        int end = sense.Find(u"\\-examp", start);
        // An example without its end runs to the next one (or the end).
        if (end < 0)
            end = sense.Find(u"\\examp\\", start);
        CString example = end < 0 ? sense.Mid(start) : sense.Mid(start, end - start);
        example = WithoutLead(WithoutLead(example, u"vern "), u"<IFK>");
        const int slash = example.Find(u'\\');
        const CString vernacular = slash < 0 ? example : example.Left(slash);
        const CString translation =
            slash < 0 ? CString() : MarkItalics(WithoutLead(WithoutLead(example.Mid(slash + 1), u"trans "), u"<ENG>"));
        comment += u"#" + vernacular + u"# " + translation + u"  ";
    }
    comment = u"  " + comment;
    int marks = 0;
    std::u16string plain;
    plain.reserve(comment.view().size());
    for (char16_t c : comment.view()) {
        if (c != u'#') {
            plain += c;
            continue;
        }
        const int at = static_cast<int>(plain.size());
        ++marks;
        // an opening mark gives the 1-based place of the character after
        // it, a closing one that of the character before it
        s.ItalicPositions += CString::FromUtf8(std::to_string(marks % 2 == 1 ? at + 1 : at)) + u",";
    }
    s.Comment = CString(std::move(plain));
    return s;
}

}  // namespace

LinguaLinksFile ReadLinguaLinksFile(const CString& text)
{
    LinguaLinksFile file;
    bool inside = false;
    CString record;
    for (std::u16string_view line : SplitTextLines(text)) {
        if (line.substr(0, 9) == u"\\entryTyp")
            AddDistinct(file.EntryTypes, CString(line.substr(std::min<std::size_t>(10, line.size()))));
        if (line.substr(0, 4) == u"\\pos")
            AddDistinct(file.PartsOfSpeech, CString(line.substr(std::min<std::size_t>(5, line.size()))));
        if (line.substr(0, 7) == u"\\-major") {
            if (inside)
                file.Records.push_back(record);
            inside = false;
        }
        if (inside)
            record += CString(line);
        if (line.substr(0, 6) == u"\\major") {
            // A record whose end marker is missing ends where the next begins.
            if (inside)
                file.Records.push_back(record);
            inside = true;
            record.Empty();
        }
    }
    file.EndsInsideEntry = inside;
    return file;
}

LinguaLinksEntry ParseLinguaLinksEntry(const CString& input)
{
    LinguaLinksEntry entry;
    // Subentries are dropped with the blank after their end (never the
    // backslash of the next marker); one without an end takes the rest of
    // the record with it. One pass, the record copied around them.
    const std::u16string_view all = input.view();
    std::u16string kept;
    std::size_t pos = 0;
    for (std::size_t at = all.find(u"\\sub\\"); at != std::u16string_view::npos; at = all.find(u"\\sub\\", pos)) {
        kept.append(all.substr(pos, at - pos));
        std::size_t end = all.find(u"\\-sub", at);
        if (end == std::u16string_view::npos) {
            pos = all.size();
            break;
        }
        end += 5;
        if (end < all.size() && all[end] != u'\\')
            ++end;
        pos = end;
    }
    kept.append(all.substr(std::min(pos, all.size())));
    CString record(std::move(kept));
    entry.BaseForm = LinguaLinksValue(record, u"\\base ");
    entry.BaseForm.Replace(u'\'', u'`');
    entry.EntryType = LinguaLinksValue(record, u"\\entryTyp ");
    // The senses in turn, read from a running position (never by cutting
    // the record).
    for (int from = 0;;) {
        const int at = record.Find(u"\\sense ", from);
        if (at < 0)
            break;
        const int end = record.Find(u"\\-sense ", at);
        if (end < 0) {
            entry.Defective = true;
            break;
        }
        const int first = record.Find(u'\\', at + 1);
        entry.Senses.push_back(LinguaLinksSenseOf(record.Mid(first, end - first)));
        const int next = record.Find(u'\\', end + 1);
        if (next < 0)
            break;
        from = next;
    }
    return entry;
}
