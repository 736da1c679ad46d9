#include "import/Tables/LinguaLinksLexicon.h"

#include "import/Tables/TextLines.h"

#include <algorithm>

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

// Italic stretches "<IFK>" ... "<>" marked "#" ... "#".
CString MarkItalics(CString text)
{
    for (;;) {
        const int open = text.Find(u"<IFK>");
        if (open < 0)
            break;
        text = text.Left(open) + u"#" + text.Mid(open + 5);
        const int close = text.Find(u"<>");
        if (close < 0)
            break;
        text = text.Left(close) + u"#" + text.Mid(close + 2);
    }
    return text;
}

LinguaLinksSense LinguaLinksSenseOf(const CString& sense)
{
    LinguaLinksSense s;
    s.PartOfSpeech = LinguaLinksValue(sense, u"\\pos ");
    s.Gloss = u"  " + WithoutLead(LinguaLinksValue(sense, u"\\gloss "), u"<ENG>");
    CString comment = MarkItalics(WithoutLead(LinguaLinksValue(sense, u"\\def "), u"<ENG>")) + u" ";
    for (int at = sense.Find(u"\\examp\\"); at >= 0; at = sense.Find(u"\\examp\\", at + 1)) {
        const int start = at + 7;
        const int end = sense.Find(u"\\-examp", start);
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
    for (int at = comment.Find(u'#'); at >= 0; at = comment.Find(u'#', at)) {
        comment = comment.Left(at) + comment.Mid(at + 1);
        ++marks;
        // an opening mark gives the 1-based place of the character after
        // it, a closing one that of the character before it
        s.ItalicPositions += CString::FromUtf8(std::to_string(marks % 2 == 1 ? at + 1 : at)) + u",";
    }
    s.Comment = comment;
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
            inside = true;
            record.Empty();
        }
    }
    return file;
}

LinguaLinksEntry ParseLinguaLinksEntry(const CString& input)
{
    LinguaLinksEntry entry;
    CString record = input;
    // Subentries are dropped with the blank after their end (never the
    // backslash of the next marker); one without an end takes the rest of
    // the record with it.
    for (int at = record.Find(u"\\sub\\"); at >= 0; at = record.Find(u"\\sub\\")) {
        int end = record.Find(u"\\-sub", at);
        if (end >= 0) {
            end += 5;
            if (end < record.GetLength() && record[end] != u'\\')
                ++end;
        }
        record = record.Left(at) + (end < 0 ? CString() : record.Mid(end));
    }
    entry.BaseForm = LinguaLinksValue(record, u"\\base ");
    entry.BaseForm.Replace(u'\'', u'`');
    entry.EntryType = LinguaLinksValue(record, u"\\entryTyp ");
    for (;;) {
        const int at = record.Find(u"\\sense ");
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
        record = next < 0 ? CString() : record.Mid(next);
    }
    return entry;
}
