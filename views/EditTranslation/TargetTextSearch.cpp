/*
 * Searches a stored line in the form a person reads and carries the hits back to their places in
 * storage. The constructor builds the readable text together with a map that holds one stored
 * position for each of its characters. Find answers in positions of the readable text, which
 * StoredPosition and Replace translate through the map. Replace returns a new line and leaves the
 * object as it was, so a caller that goes on searching must build a new object from the result.
 */
#include "views/EditTranslation/TargetTextSearch.h"

namespace {

bool EndsWholeWord(const CString& text, int at)
{
    // The end of the line ends a word too; otherwise only a blank, full stop, comma or question
    // mark does.
    if (at >= text.GetLength())
        return true;
    const TCHAR c = text[at];
    return c == u' ' || c == u'.' || c == u',' || c == u'?';
}

}  // namespace

CSearchedLine::CSearchedLine(const CString& stored, BOOL withAnnotation)
    : m_stored(stored)
{
    const int mark = stored.Find(u"~!~");
    const int end = mark < 0 ? stored.GetLength() : mark;
    for (int i = 0; i < end; ++i) {
        if (stored[i] == u'|')
            continue;
        m_text += CString(stored[i]);
        m_map.push_back(i);
    }
    if (!withAnnotation || mark < 0 || mark + 3 >= stored.GetLength())
        return;
    m_text += u"\r\n";
    // The line break is two characters, so the mark's position is entered twice to keep map and
    // text the same length.
    m_map.push_back(mark);
    m_map.push_back(mark);
    for (int i = mark + 3; i < stored.GetLength(); ++i) {
        m_text += CString(stored[i] == u'_' ? u' ' : stored[i]);
        m_map.push_back(i);
    }
}

int CSearchedLine::StoredPosition(int searched) const
{
    if (searched < 0)
        return -1;
    // Positions past the end count on from the last stored one: with a map of 0 and 2, position 2
    // gives 3.
    if (searched >= static_cast<int>(m_map.size()))
        return m_map.empty() ? searched : m_map.back() + (searched - static_cast<int>(m_map.size())) + 1;
    return m_map[static_cast<std::size_t>(searched)];
}

int CSearchedLine::Find(const CString& what, int from, BOOL ignoreCase, BOOL wholeWords) const
{
    if (what.IsEmpty())
        return -1;
    CString line = m_text;
    CString needle = what;
    if (ignoreCase) {
        line.MakeLower();
        needle.MakeLower();
    }
    for (int at = line.Find(needle, from < 0 ? 0 : from); at >= 0; at = line.Find(needle, at + 1)) {
        if (!wholeWords)
            return at;
        const bool starts = at == 0 || line[at - 1] == u' ';
        if (starts && EndsWholeWord(line, at + needle.GetLength()))
            return at;
    }
    return -1;
}

CString CSearchedLine::Replace(int at, int length, const CString& replacement) const
{
    if (at < 0 || length <= 0 || at + length > static_cast<int>(m_map.size()))
        return m_stored;
    const int first = StoredPosition(at);
    const int last = StoredPosition(at + length - 1);
    // Which words of the occurrence were marked, counted from its start.
    std::vector<bool> marked;
    // In "the |big |house" the hit "big house" has its second word marked, so "large home" goes in
    // as "large |home". The mark before "big" lies outside the hit and stays in the head.
    int word = 0;
    for (int i = first; i <= last; ++i) {
        if (m_stored[i] == u' ')
            ++word;
        else if (m_stored[i] == u'|' && i > first) {
            marked.resize(static_cast<std::size_t>(word) + 1, false);
            marked[static_cast<std::size_t>(word)] = true;
        }
    }
    CString replaced;
    word = 0;
    bool wordStart = true;
    for (int i = 0; i < replacement.GetLength(); ++i) {
        const TCHAR c = replacement[i];
        if (c == u' ') {
            ++word;
            wordStart = true;
        } else if (wordStart) {
            if (word > 0 && static_cast<std::size_t>(word) < marked.size() && marked[static_cast<std::size_t>(word)])
                replaced += u"|";
            wordStart = false;
        }
        replaced += CString(c);
    }
    // A word taken out with its mark leaves the mark of the word before it
    // standing against the next word's: one mark leads a word.
    CString head = m_stored.Left(first);
    CString tail = m_stored.Mid(last + 1);
    if (replaced.IsEmpty() && head.Right(1) == u"|" && tail.Left(1) == u"|")
        head = head.Left(head.GetLength() - 1);
    return head + replaced + tail;
}
