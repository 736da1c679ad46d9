#include "import/SourceData/DuvuZuzodivText.h"

#include <algorithm>
#include <functional>
#include <string>

#include "import/SourceData/SourceDataLines.h"

namespace {

using Text = std::u16string;
using View = std::u16string_view;

using SourceDataLines::WithoutLineEnd;

// Psalm 119: no chapter has more, whatever the book.
constexpr int kMostVersesOfAChapter = 176;

bool BeginsWith(View s, View prefix) { return s.substr(0, prefix.size()) == prefix; }

// The leading integer of a text, as atoi reads it (0 when there is none).
int LeadingNumber(View s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    std::size_t digits = 0;
    return SourceDataLines::LeadingNumber(s.substr(i), digits);
}

Text Digits(View s)
{
    std::size_t n = 0;
    while (n < s.size() && s[n] >= u'0' && s[n] <= u'9')
        ++n;
    return Text(s.substr(0, n));
}

// Every `from` replaced, left to right, in one pass.
Text ReplaceAll(const Text& s, View from, View to)
{
    Text out;
    out.reserve(s.size());
    std::size_t pos = 0;
    for (std::size_t at = s.find(from); at != Text::npos; at = s.find(from, pos)) {
        out.append(s, pos, at - pos);
        out += to;
        pos = at + from.size();
    }
    out.append(s, pos, Text::npos);
    return out;
}

void EraseAll(Text& s, char16_t ch) { std::erase(s, ch); }

// The number or range "A" / "A-B" at the start of a text.
void ReadRange(View s, int& first, int& last)
{
    first = LeadingNumber(s);
    last = 0;
    const std::size_t dash = s.find(u'-');
    const std::size_t blank = s.find(u' ');
    if (dash != View::npos && (blank == View::npos || dash < blank))
        last = LeadingNumber(s.substr(dash + 1));
}

// A verse mark is "v" and a digit: a continuation line whose first word
// begins with a lower-case "v" ("very") goes on with its verse.
bool IsVerseMark(View line) { return line.size() > 1 && line[0] == u'v' && line[1] >= u'0' && line[1] <= u'9'; }

// Where a line starts something new of the commentary layout.
bool StartsCommentaryItem(View line, bool wordListEnds)
{
    return BeginsWith(line, u"Chapter ") || IsVerseMark(line) || BeginsWith(line, u"Verse")
        || (wordListEnds && BeginsWith(line, u"Word List"));
}

// Joins a continuation line to the text that begins at `start` of `text`
// with one blank.
void JoinLine(Text& text, View line, std::size_t start = 0)
{
    if (text.size() <= start || text.back() != u' ')
        text += u' ';
    if (!line.empty() && line.front() == u' ')
        line.remove_prefix(1);
    text += line;
}

Text FinishText(Text s)
{
    EraseAll(s, u'*');
    return WithoutLineEnd(std::move(s));
}

class CommentaryReader {
public:
    CommentaryReader(const Text& text, std::function<int(int)> versesOf)
        : m_lines(SourceDataLines::Split(text)), m_versesOf(std::move(versesOf))
    {
    }

    DuvuZuzodivCommentary Read()
    {
        while (m_next < m_lines.size()) {
            const Text line = m_lines[m_next++];
            if (BeginsWith(line, u"Chapter ")) {
                m_chapterLabel = WithoutLineEnd(line.substr(8));
                m_chapter = LeadingNumber(m_chapterLabel);
            } else if (BeginsWith(line, u"Word List")) {
                break;
            } else if (BeginsWith(line, u"Verse")) {
                ReadParagraph(line);
            } else if (IsVerseMark(line)) {
                ReadVerses(line);
            }
        }
        return std::move(m_book);
    }

private:
    // One or more Bible verses from a line beginning with a verse mark. Each
    // verse takes a copy of its own text only, and a text continued over
    // many lines is searched for the next mark in what each line adds.
    void ReadVerses(Text line)
    {
        std::size_t pos = 0; // the current mark's "v"
        for (;;) {
            const std::size_t blank = line.find(u' ', pos);
            const Text mark = line.substr(pos + 1, blank == Text::npos ? Text::npos : blank - pos - 1);
            int first = 0;
            int last = 0;
            ReadRange(mark, first, last);
            const Text nextMark = u" v" + CString::FromUtf8(std::to_string((last ? last : first) + 1)).str();
            const std::size_t start = blank == Text::npos ? line.size() : blank + 1;
            std::size_t cut = line.find(nextMark, start);
            if (cut == Text::npos && pos > 0) {
                // What was read before this verse is not needed any more.
                line.erase(0, pos);
                return ReadVerses(std::move(line));
            }
            // The text may go on over the following lines up to the next mark.
            // "Word List" ends the Bible part here too, so it never joins a verse.
            while (cut == Text::npos && m_next < m_lines.size() && !StartsCommentaryItem(m_lines[m_next], true)) {
                const std::size_t searched = line.size();
                JoinLine(line, m_lines[m_next++], start);
                cut = line.find(nextMark, std::max(start, searched - std::min(searched, nextMark.size())));
            }
            DuvuZuzodivVerse verse;
            verse.chapter = m_chapter;
            verse.verse = first;
            verse.chapterLabel = m_chapterLabel;
            verse.verseLabel = Digits(mark);
            verse.text = FinishText(line.substr(start, cut == Text::npos ? Text::npos : cut - start));
            m_book.verses.push_back(std::move(verse));
            if (cut == Text::npos)
                return;
            pos = cut + 1;
        }
    }

    // A commentary paragraph, its sentences shared out over its verses.
    void ReadParagraph(const Text& line)
    {
        const std::size_t wordEnd = line.find(u' ');
        if (wordEnd == Text::npos)
            return;
        const View numbers = View(line).substr(wordEnd + 1);
        int first = 0;
        int last = 0;
        ReadRange(numbers, first, last);
        const std::size_t blank = numbers.find(u' ');
        Text text = blank == View::npos ? Text() : Text(numbers.substr(blank + 1));
        while (m_next < m_lines.size() && !StartsCommentaryItem(m_lines[m_next], true))
            JoinLine(text, m_lines[m_next++]);
        text = FinishText(std::move(text));

        const int count = last - first + 1;
        if (count < 2) {
            AddComment(first, text);
            return;
        }
        // A range stays within its chapter (a wrong number would make a
        // record for every verse it names).
        int verses = m_versesOf ? m_versesOf(m_chapter) : 0;
        if (verses <= 0)
            verses = kMostVersesOfAChapter;
        if (last > verses) {
            m_book.problems.push_back(u"The comment on verses " + CString::FromUtf8(std::to_string(first)) + u"-"
                + CString::FromUtf8(std::to_string(last)) + u" of chapter " + CString(m_chapterLabel)
                + u" was not read: the chapter has " + CString::FromUtf8(std::to_string(verses)) + u" verses.");
            return;
        }
        const int perVerse = CDuvuZuzodivText::CountSentences(CString(text)) / count;
        std::size_t pos = 0;
        for (int verse = first; verse <= last; ++verse) {
            std::size_t end = pos;
            if (verse == last) {
                // The last verse takes every sentence that remains.
                const std::size_t period = text.rfind(u'.');
                if (period != Text::npos && period >= pos)
                    end = period + 1;
            } else {
                for (int n = 0; n < perVerse; ++n) {
                    const std::size_t period = text.find(u'.', end);
                    if (period == Text::npos)
                        break;
                    end = period + 1;
                }
            }
            Text part = text.substr(pos, end - pos);
            part.erase(0, std::min(part.size(), part.find_first_not_of(u' ')));
            pos = end;
            AddComment(verse, std::move(part));
        }
    }

    void AddComment(int verseNumber, Text text)
    {
        DuvuZuzodivVerse verse;
        verse.chapter = m_chapter;
        verse.verse = verseNumber;
        verse.chapterLabel = m_chapterLabel;
        verse.text = std::move(text);
        m_book.comments.push_back(std::move(verse));
    }

    std::vector<Text> m_lines;
    std::function<int(int)> m_versesOf;
    std::size_t m_next = 0;
    int m_chapter = 0;
    Text m_chapterLabel;
    DuvuZuzodivCommentary m_book;
};

} // namespace

CString CDuvuZuzodivText::CleanUsfmText(const CString& text)
{
    Text s = ReplaceAll(text.str(), u"\\w*", u"");
    s = ReplaceAll(s, u"\\w", u"");
    // UTF-8 quotation marks read byte for character through Windows-1252.
    s = ReplaceAll(s, u"\u00E2\u20AC\u2122", u"'");
    s = ReplaceAll(s, u"\u00E2\u20AC\u02DC", u"\"");
    s = ReplaceAll(s, u"\u00E2\u20AC\u0153", u"\"");
    // Any other mark, with the character after it, is a double quote.
    Text out;
    out.reserve(s.size());
    std::size_t pos = 0;
    for (std::size_t at = s.find(u"\u00E2\u20AC"); at != Text::npos; at = s.find(u"\u00E2\u20AC", pos)) {
        out.append(s, pos, at - pos);
        out += u'"';
        pos = std::min(s.size(), at + 3);
    }
    out.append(s, pos, Text::npos);
    return CString(std::move(out));
}

std::vector<DuvuZuzodivVerse> CDuvuZuzodivText::ReadUsfm(
    const CString& text, int startChapter, int startVerse, int endChapter, int endVerse)
{
    std::vector<DuvuZuzodivVerse> verses;
    int chapter = 0;
    for (const Text& line : SourceDataLines::Split(text.str())) {
        if (BeginsWith(line, u"\\c ")) {
            chapter = LeadingNumber(View(line).substr(3));
            continue;
        }
        if (!BeginsWith(line, u"\\v "))
            continue;
        const Text body = WithoutLineEnd(line.substr(3));
        const std::size_t blank = body.find(u' ');
        const int verse = LeadingNumber(body);
        if (chapter > startChapter || (chapter == startChapter && verse >= startVerse)) {
            DuvuZuzodivVerse v;
            v.chapter = chapter;
            v.verse = verse;
            v.verseLabel = Digits(body);
            v.text = CleanUsfmText(CString(blank == Text::npos ? Text() : body.substr(blank + 1)));
            verses.push_back(std::move(v));
        }
        if (chapter == endChapter && verse == endVerse)
            break;
    }
    return verses;
}

DuvuZuzodivCommentary CDuvuZuzodivText::ReadCommentary(const CString& text, std::function<int(int)> versesOf)
{
    return CommentaryReader(text.str(), std::move(versesOf)).Read();
}

CString CDuvuZuzodivText::VersesWithoutComments(const DuvuZuzodivCommentary& book)
{
    CString out;
    for (const DuvuZuzodivVerse& v : book.verses)
        out += v.chapterLabel + u":" + v.verseLabel + u" " + v.text + u"\r\n";
    return out;
}

int CDuvuZuzodivText::CountSentences(const CString& text)
{
    return static_cast<int>(std::count(text.str().begin(), text.str().end(), u'.'));
}
