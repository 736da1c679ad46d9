/*
 * Gathers the word records of a tagged Greek book into one text per verse and rewrites the
 * grammatical tag of each word on the way. ReadBook joins record lines with "~" until the
 * reference changes, then passes them through ConvertRecords, which calls ConvertTag for each word
 * that has a tag. ChapterSearchStop is a separate walk over the same lines that only looks at
 * references.
 */
#include "import/SourceData/TaggedGreekText.h"

#include <string>

#include "import/SourceData/SourceDataLines.h"

namespace {

using Text = std::u16string;
using View = std::u16string_view;

// The first character is not compared. The length test keeps substr in range on short lines.
bool IsKind(View line, View kind) { return line.size() >= 3 && line.substr(1, 2) == kind; }

bool IsRecord(View line)
{
    for (View kind : {u"wd", u"wu", u"tg", u"lu", u"eg"})
        if (IsKind(line, kind))
            return true;
    return false;
}

// The three-digit field at a position of a reference line; -1 when it is not
// three digits.
int Field(View line, std::size_t at)
{
    if (line.size() < at + 3)
        return -1;
    std::size_t digits = 0;
    const int value = SourceDataLines::LeadingNumber(line.substr(at, 3), digits);
    return digits == 3 ? value : -1;
}

// The records of one verse as "~" + record pieces, each word's tag rewritten.
Text ConvertRecords(const Text& records)
{
    static const View kWord = u"~\\wd ";
    static const View kTag = u"~\\tg ";
    Text out;
    std::size_t pos = records.find(kWord);
    while (pos != Text::npos) {
        // The search starts past the current "~", so it finds the next word and not this one
        // again.
        const std::size_t next = records.find(kWord, pos + 2);
        Text piece = records.substr(pos, next == Text::npos ? Text::npos : next - pos);
        // A word without a tag record is left out of the result, as is anything ahead of the first
        // word record.
        if (const std::size_t tag = piece.find(kTag); tag != Text::npos) {
            const std::size_t start = tag + kTag.size();
            const std::size_t end = piece.find(u'~', start);
            const Text converted
                = CTaggedGreekText::ConvertTag(CString(piece.substr(start, end == Text::npos ? Text::npos : end - start)))
                      .str();
            piece.replace(start, end == Text::npos ? Text::npos : end - start, converted);
            out += piece;
        }
        pos = next;
    }
    return out;
}

} // namespace

CString CTaggedGreekText::ConvertTag(const CString& tag)
{
    const Text& t = tag.str();
    if (t.empty())
        return tag;
    // A one-letter tag has no second character, and the min below keeps substr from throwing on
    // it. "N-NSM" becomes "N-1ANSM", while an N followed by anything but a hyphen gets "p-1A".
    const char16_t second = t.size() > 1 ? t[1] : u'\0';
    switch (t[0]) {
    case u'N': return CString((second == u'-' ? u"N-1A" : u"p-1A") + t.substr(std::min<std::size_t>(2, t.size())));
    case u'V': return CString(u"V-1A" + t.substr(1));
    case u'A': return CString((second == u'B' ? u"a-A" : u"A-A") + t.substr(std::min<std::size_t>(2, t.size())));
    case u'P': return CString(u"P-A" + t.substr(1));
    case u'C': return CString(u"C-A" + t.substr(1));
    default: return tag;
    }
}

std::vector<TaggedGreekVerse> CTaggedGreekText::ReadBook(const CString& bookText)
{
    std::vector<TaggedGreekVerse> verses;
    Text records;
    auto finish = [&]() {
        // The added "~" closes the last record like the others. A verse without records keeps the
        // bare end mark it was created with.
        if (!verses.empty() && !records.empty())
            verses.back().text = CString(ConvertRecords(records + u"~") + u"!!!!!!!!!!");
        records.clear();
    };
    for (const Text& raw : SourceDataLines::Split(bookText.str())) {
        const Text line = SourceDataLines::WithoutLineEnd(raw);
        if (IsKind(line, u"rf")) {
            // In "\rf 40-001-002-003" the chapter starts at 7 and the verse at 11, giving 1 and 2.
            const int chapter = Field(line, 7);
            const int verse = Field(line, 11);
            if (chapter < 0 || verse < 0)
                continue; // a damaged reference: its words stay with the verse before
            if (verses.empty() || verses.back().chapter != chapter || verses.back().verse != verse) {
                // The collected records belong to verses.back(), so they must be stored before the
                // new verse is pushed.
                finish();
                verses.push_back({chapter, verse, CString(u"!!!!!!!!!!")});
            }
        } else if (IsRecord(line) && !verses.empty()) {
            records += u"~" + line;
        }
    }
    finish();
    return verses;
}

CString CTaggedGreekText::ChapterSearchStop(const CString& bookText, int chapter)
{
    Text last;
    for (const Text& raw : SourceDataLines::Split(bookText.str())) {
        const Text line = SourceDataLines::WithoutLineEnd(raw);
        if (line.empty())
            continue;
        if (IsKind(line, u"rf") && Field(line, 7) > chapter)
            return CString(line);
        last = line;
    }
    return CString(last);
}
