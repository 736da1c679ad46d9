/*
 * Holds the positions of one rule structure in a fixed number of slots and turns them into stored
 * text and back. Texts and marks sit in two parallel vectors whose size Insert and Remove
 * preserve, while m_count says how many slots are in use. The feature copying and clitic readers
 * and writers add their own conventions around ReadLines and WriteLines. For the bracket check,
 * PositionMarkers supplies the markers, NestBrackets pairs them and UnpairedBracketRefusal words
 * the result.
 */
#include "editors/Frame/StructurePositions.h"

#include "editors/Frame/TextLines.h"
#include "shared/TextParts.h"

#include <algorithm>

namespace {

const char16_t* const FieldSeparator = u"~|";
const char16_t* const LineEnd = u"\r\n";
const char16_t* const PositionMark = u"**";

// Gives -1 for a stored "-1" and also for a text that is no number, so both read as not set. At
// most 9 digits pass, because 10 could overflow an int: "1234567890" gives -1.
int DecimalValue(const CString& text)
{
    CString digits = text;
    digits.Trim();
    const bool negative = digits.Left(1) == u"-";
    const CString body = negative ? digits.Mid(1) : digits;
    if (body.IsEmpty() || body.GetLength() > 9 || body.SpanIncluding(u"0123456789") != body)
        return -1;
    return negative ? -_ttoi(body) : _ttoi(body);
}

}  // namespace

// m_marks takes its size from m_positions, which works because the class declares m_positions
// first and so builds it first.
StructurePositions::StructurePositions(int capacity)
    : m_positions(static_cast<std::size_t>(std::max(capacity, 0))), m_marks(m_positions.size(), 0)
{
}

void StructurePositions::Clear()
{
    std::fill(m_positions.begin(), m_positions.end(), ConstituentPosition{});
    ClearMarks();
    m_count = 0;
}

void StructurePositions::ClearMarks() { std::fill(m_marks.begin(), m_marks.end(), 0); }

// With 8 slots, 12 becomes 8 and -3 becomes 0, so loops up to Count() stay inside At()'s range.
void StructurePositions::SetCount(int count) { m_count = std::clamp(count, 0, Capacity()); }

BOOL StructurePositions::Insert(int at, const ConstituentPosition& position)
{
    if (IsFull() || at < 0 || at > m_count)
        return FALSE;
    // One slot goes in and the last goes out, so the capacity stays the same. The dropped slot is
    // not in use, since a full structure was refused above. With 8 slots and 3 in use, an insert
    // at 1 moves slots 1 and 2 to 2 and 3. References taken from At() earlier must not be used
    // afterwards.
    m_positions.insert(m_positions.begin() + at, position);
    m_positions.pop_back();
    m_marks.insert(m_marks.begin() + at, 0);
    m_marks.pop_back();
    ++m_count;
    return TRUE;
}

BOOL StructurePositions::Remove(int at)
{
    if (at < 0 || at >= m_count)
        return FALSE;
    m_positions.erase(m_positions.begin() + at);
    // A blank slot replaces the erased one; without it the capacity would shrink.
    m_positions.emplace_back();
    m_marks.erase(m_marks.begin() + at);
    m_marks.push_back(0);
    --m_count;
    return TRUE;
}

BOOL StructurePositions::ReadLines(const CString& text)
{
    Clear();
    const std::vector<CString> lines = CrLfLines(text);
    const int n = std::min(static_cast<int>(lines.size()), Capacity());
    for (int k = 0; k < n; ++k) {
        CString rest = lines[static_cast<std::size_t>(k)];
        ConstituentPosition& p = At(k);
        p.SourceWord = TakePart(rest, FieldSeparator);
        p.Features = TakePart(rest, FieldSeparator);
        // Everything after the second separator goes here, a further "~|" included.
        p.TargetWords = rest;
    }
    m_count = n;
    return static_cast<int>(lines.size()) <= Capacity();
}

CString StructurePositions::WriteLines() const
{
    CString text;
    for (int k = 0; k < m_count; ++k) {
        const ConstituentPosition& p = At(k);
        text += p.SourceWord + FieldSeparator + p.Features + FieldSeparator + p.TargetWords + LineEnd;
    }
    return text;
}

namespace {

// The phrase tag and the head word's tag of a phrase category 101-104.
void PhraseTags(int category, CString& phrase, CString& head)
{
    static const char16_t* const phrases[] = {u"n-", u"v-", u"j-", u"d-"};
    static const char16_t* const heads[] = {u"N-", u"V-", u"A-", u"a-"};
    phrase.Empty();
    head.Empty();
    // Category 103 reads index 2 of both tables, giving "j-" and "A-"; outside the range both
    // texts stay empty.
    if (category >= 101 && category <= 104) {
        phrase = phrases[category - 101];
        head = heads[category - 101];
    }
}

// Inserting at Count() appends. Clear also resets the marks, so a caller must set its marks after
// this call.
void Fill(StructurePositions& positions, std::initializer_list<ConstituentPosition> list)
{
    positions.Clear();
    for (const ConstituentPosition& p : list)
        positions.Insert(positions.Count(), p);
}

}  // namespace

void InitFeatureCopyingInput(StructurePositions& positions) { Fill(positions, {{u"{", u"c-", u""}, {u"}", u"", u""}}); }

void InitCliticOptionalStructure(StructurePositions& positions, int category)
{
    if (category >= 105) {
        Fill(positions, {{u"{", u"c-", u""}, {u"}", u"", u""}});
        return;
    }
    CString phrase, head;
    PhraseTags(category, phrase, head);
    Fill(positions, {{u"{", u"c-", u""}, {u"(", phrase, u""}, {u"", head, u""}, {u")", u"", u""}, {u"}", u"", u""}});
}

// Both forms use 8 positions: the clause form has no phrase brackets and makes up the number with
// two blank positions at the end. The clitic's place is therefore position 1 there and 2 in the
// phrase form.
void InitCliticStructure(StructurePositions& positions, int category)
{
    const ConstituentPosition place{u"", u"", u""}, held{u"", u"---", u"---"};
    if (category >= 105) {
        Fill(positions, {{u"{", u"c-", u""}, place, held, held, held, {u"}", u"", u""}, {}, {}});
        positions.Mark(1) = 1;
        return;
    }
    CString phrase, head;
    PhraseTags(category, phrase, head);
    Fill(positions,
        {{u"{", u"c-", u""}, {u"(", phrase, u""}, place, held, held, held, {u")", u"", u""}, {u"}", u"", u""}});
    positions.Mark(2) = 1;
}

// Meant for an insertion that took place, since a refused one moves nothing. With position 3, an
// insert at 3 gives 4 and an insert at 4 leaves 3.
void KeepPositionOnInsert(int at, int& position)
{
    if (position >= 0 && at <= position)
        ++position;
}

// With position 5, removing 2 gives 4, removing 5 gives -1 and removing 6 changes nothing.
void KeepPositionOnRemove(int at, int& position)
{
    if (position < 0 || at > position)
        return;
    position = at == position ? -1 : position - 1;
}

CString ToggleTargetEntry(const CString& targetWords, const CString& entryId)
{
    if (entryId.IsEmpty())
        return targetWords;
    std::vector<CString> entries = targetWords.IsEmpty() ? std::vector<CString>{} : SplitAt(targetWords, u",");
    // Whole entries are compared, so toggling "1" in "12,7" gives "12,7,1", while toggling "12"
    // gives "7".
    const auto found = std::find(entries.begin(), entries.end(), entryId);
    if (found == entries.end())
        entries.push_back(entryId);
    else
        entries.erase(found);
    CString joined;
    for (const CString& entry : entries)
        joined += (joined.IsEmpty() ? CString() : CString(u",")) + entry;
    return joined;
}

int CategoryFromLabel(const CString& features)
{
    static const struct {
        const char16_t* prefix;
        int category;
    } prefixes[] = {{u"N-", 1}, {u"V-", 2}, {u"A-", 3}, {u"a-", 4}, {u"P-", 5}, {u"C-", 6}, {u"p-", 7},
        {u"r-", 8}, {u"n-", 101}, {u"v-", 102}, {u"j-", 103}, {u"d-", 104}, {u"c-", 105}};
    if (features.GetLength() < 2)
        return 0;
    const CString prefix = features.Left(2);
    for (const auto& p : prefixes)
        if (prefix == p.prefix)
            return p.category;
    return 0;
}

CString WordTagPrefix(int category)
{
    // Must keep the order of the first eight prefixes in CategoryFromLabel, or a label would read
    // back as another category.
    static const char16_t* const tags[] = {u"N-", u"V-", u"A-", u"a-", u"P-", u"C-", u"p-", u"r-"};
    return category >= 1 && category <= 8 ? CString(tags[category - 1]) : CString();
}

BOOL ReadFeatureCopyingStructureText(
    const CString& text, StructurePositions& positions, int& sourcePosition, int& destinationPosition)
{
    CString rest = text;
    sourcePosition = destinationPosition = -1;
    // Find guards each TakePart, so a text without the mark reaches ReadLines whole. A leading
    // "2**5**" gives source 2 and destination 5.
    if (rest.Find(PositionMark) >= 0)
        sourcePosition = DecimalValue(TakePart(rest, PositionMark));
    if (rest.Find(PositionMark) >= 0)
        destinationPosition = DecimalValue(TakePart(rest, PositionMark));
    return positions.ReadLines(rest);
}

CString WriteFeatureCopyingStructureText(
    const StructurePositions& positions, int sourcePosition, int destinationPosition, bool withPrefix)
{
    CString text;
    if (withPrefix)
        text = Decimal(sourcePosition) + PositionMark + Decimal(destinationPosition) + PositionMark;
    return text + positions.WriteLines();
}

BOOL ReadCliticStructureText(const CString& text, StructurePositions& positions)
{
    const BOOL fits = positions.ReadLines(text);
    for (int k = 0; k < positions.Count(); ++k) {
        CString& word = positions.At(k).SourceWord;
        if (word.Left(1) == u"^")
            word = u"*" + word.Mid(1);
    }
    return fits;
}

CString WriteCliticStructureText(const StructurePositions& positions)
{
    // The swap is made on a copy, so the caller's structure keeps its "*" marks.
    StructurePositions written = positions;
    for (int k = 0; k < written.Count(); ++k) {
        ConstituentPosition& p = written.At(k);
        if (p.SourceWord.Left(1) == u"*" && p.TargetWords != u"-1")
            p.SourceWord = u"^" + p.SourceWord.Mid(1);
    }
    return written.WriteLines();
}

// The result has `entries` items however short the text is. "a^b^c^" split into 2 gives "a", "b"
// and an overflow, as "c^" is left over.
std::vector<CString> SplitStoredList(const CString& text, const CString& separator, int entries, bool* overflow)
{
    std::vector<CString> items(static_cast<std::size_t>(std::max(entries, 0)));
    CString rest = text;
    for (auto& item : items) {
        if (rest.IsEmpty())
            break;
        item = TakePart(rest, separator);
    }
    if (overflow)
        *overflow = !rest.IsEmpty();
    return items;
}

// An empty item leaves no trace, so later items move up when the text is split again: "a", "", "b"
// is stored as "a^b^".
CString JoinStoredList(const std::vector<CString>& items, const CString& separator)
{
    CString text;
    for (const CString& item : items)
        if (!item.IsEmpty())
            text += item + separator;
    return text;
}

// The order of this list decides, not the place in the text: "a**b~|" gives "~|".
CString FindStructureSeparator(const CString& text)
{
    for (const char16_t* separator : {u"~|", u">|<", u"-*-", u"**", u"~!~", u"\r", u"\n"})
        if (text.Find(separator) >= 0)
            return separator;
    return CString();
}

namespace {

CString BareMarker(const CString& marker) { return marker.Left(1) == u"*" ? marker.Mid(1) : marker; }

CString ClosingOf(const CString& opening)
{
    return opening == u"{" ? CString(u"}") : opening == u"[" ? CString(u"]") : CString(u")");
}

bool IsOpeningMarker(const CString& m) { return m == u"{" || m == u"[" || m == u"("; }
bool IsClosingMarker(const CString& m) { return m == u"}" || m == u"]" || m == u")"; }

}  // namespace

// Walks the markers once with a stack of open brackets. `inner` counts open "(" and "[" but not
// "{", so "{", "(", "", ")", "}" gives 0, 0, 1, 0, 0.
BracketNesting NestBrackets(const std::vector<CString>& markers)
{
    BracketNesting nesting;
    nesting.Inner.assign(markers.size(), 0);
    std::vector<std::size_t> open;  // the positions of the brackets not closed yet
    int inner = 0;
    const auto unpaired = [&nesting](std::size_t at) {
        if (nesting.Unpaired < 0)
            nesting.Unpaired = static_cast<int>(at);
    };
    // A "{" never raised `inner`, so closing one must not lower it.
    const auto closeTop = [&] {
        if (BareMarker(markers[open.back()]) != u"{")
            --inner;
        open.pop_back();
    };
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const CString m = BareMarker(markers[i]);
        if (IsOpeningMarker(m)) {
            // Recorded before `inner` goes up, just as a closing bracket is recorded after it goes
            // down, so a pair gets the same number.
            nesting.Inner[i] = inner;
            open.push_back(i);
            if (m != u"{")
                ++inner;
            continue;
        }
        if (IsClosingMarker(m)) {
            const auto match = std::find_if(open.rbegin(), open.rend(),
                [&](std::size_t o) { return ClosingOf(BareMarker(markers[o])) == m; });
            if (match == open.rend()) {
                unpaired(i);  // it closes nothing
            } else {
                // The brackets opened after its partner were never closed.
                if (match != open.rbegin())
                    unpaired(open.back());
                // Taking the unclosed brackets off first brings `inner` back to the partner's
                // level: "(", "[", ")" gives 0, 1, 0 with "[" unpaired.
                while (open.back() != *match)
                    closeTop();
                closeTop();
            }
        }
        nesting.Inner[i] = inner;
    }
    if (!open.empty())
        unpaired(open.front());
    return nesting;
}

std::vector<CString> PositionMarkers(const StructurePositions& positions)
{
    std::vector<CString> markers;
    for (int i = 0; i < positions.Count(); ++i)
        markers.push_back(positions.At(i).SourceWord);
    return markers;
}

CString UnpairedBracketRefusal(const std::vector<CString>& markers)
{
    const BracketNesting nesting = NestBrackets(markers);
    if (nesting.Unpaired < 0)
        return CString();
    // The message shows the marker without its "*" and counts places from 1, so index 3 reads as
    // place 4.
    const CString m = BareMarker(markers[static_cast<std::size_t>(nesting.Unpaired)]);
    CString text;
    if (IsOpeningMarker(m))
        text.Format(u"The \"%s\" at place %d of the structure is never closed.  Please add its \"%s\" or delete "
                    u"it before you save the rule.",
            m.GetString(), nesting.Unpaired + 1, ClosingOf(m).GetString());
    else
        text.Format(u"The \"%s\" at place %d of the structure closes no bracket of its kind.  Please delete it or "
                    u"add the bracket it closes before you save the rule.",
            m.GetString(), nesting.Unpaired + 1);
    return text;
}
