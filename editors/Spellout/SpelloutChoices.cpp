/*
 * Builds the display texts of the spellout choice lists and cuts a finished list entry into pieces
 * for drawing. ReduplicationSentences and WordListItem only produce strings;
 * SpelloutListItemPieces takes one entry, drops the run list after "^" and marks which pieces are
 * drawn in the target font. The functions share no state, but the order in which sentences are
 * appended matters, because a sentence's place in its list is used as a number.
 */
#include "editors/Spellout/SpelloutChoices.h"

namespace {

// Appends exactly nine entries, the singular sentence and then those for 2 to 9, so whatever a
// caller appends next lands at position 10 of a fresh list.
void AddCounted(std::vector<CString>& list, LPCTSTR one, LPCTSTR before, LPCTSTR after)
{
    list.emplace_back(one);
    for (int n = 2; n <= 9; ++n) {
        CString s;
        s.Format(u"%s%d%s", before, n, after);
        list.push_back(s);
    }
}

}  // namespace

std::vector<CString> ReduplicationSentences(int listKind)
{
    std::vector<CString> list;
    switch (listKind) {
    case 10:
    case 11:
        if (listKind == 10)
            AddCounted(list, u"Reduplicate first character of stem.", u"Reduplicate first ", u" characters of stem.");
        else
            AddCounted(list, u"Reduplicate last character of stem.", u"Reduplicate last ", u" characters of stem.");
        list.emplace_back(u"Reduplicate entire stem.");
        list.emplace_back(u"Reduplicate entire stem with a hyphen.");
        list.emplace_back(u"Reduplicate entire stem with a space.");
        break;
    case 12:
        AddCounted(list, u"Reduplicate first character of suffix.", u"Reduplicate first ", u" characters of suffix.");
        break;
    case 13:
        AddCounted(list, u"Reduplicate last character of prefix.", u"Reduplicate last ", u" characters of prefix.");
        break;
    // Positions 1 to 9 count back from the marker, 10 takes all before it, 11 to 19 count on from
    // it and 20 takes all after it. "Reduplicate first 4 characters after marker." is therefore at
    // 14, the number ReduplicationCodeToSentence reads for an infix.
    case 14:
        AddCounted(list, u"Reduplicate last character before marker.", u"Reduplicate last ",
                   u" characters before marker.");
        list.emplace_back(u"Reduplicate all characters before marker.");
        AddCounted(list, u"Reduplicate first character after marker.", u"Reduplicate first ",
                   u" characters after marker.");
        list.emplace_back(u"Reduplicate all characters after marker.");
        break;
    default: break;
    }
    return list;
}

CString WordListItem(int k, const CString& root, const CString& constituents, const CString& features)
{
    CString item;
    item.Format(u"%d. ", k);
    // Only the text before the first "|" is shown, and of the constituents only what precedes "[":
    // 3, "go|x", "V[y" and "PAST" give "3. go V - PAST".
    const int bar = root.Find(u'|');
    item += bar < 0 ? root : root.Left(bar);
    if (!constituents.IsEmpty()) {
        const int bracket = constituents.Find(u'[');
        item += u" " + (bracket < 0 ? constituents : constituents.Left(bracket));
    }
    return item + u" - " + features;
}

std::vector<SpelloutListPiece> SpelloutListItemPieces(const CString& entry)
{
    std::vector<SpelloutListPiece> pieces;
    const auto add = [&pieces](const CString& text, bool target) {
        if (!text.IsEmpty())
            pieces.push_back({text, target});
    };
    const int caret = entry.Find(u'^');
    const CString display = caret < 0 ? entry : entry.Left(caret);
    const CString runs = caret < 0 ? CString() : entry.Mid(caret + 1);
    const int dot = display.Find(u'.');
    add(dot < 0 ? CString() : display.Left(dot + 1), false);
    CString rest = dot < 0 ? display : display.Mid(dot + 1);
    const int bracket = rest.Find(u'['), dash = rest.Find(u" - ");
    // Without a "[" the word keeps the blank that opens " - ", so the rest then begins with "- ",
    // which is split off below before the runs are counted.
    const int wordEnd = bracket >= 0 ? bracket : dash >= 0 ? dash + 1 : rest.GetLength();
    const CString word = rest.Left(wordEnd);
    add(word, word != u" Not Available");
    rest = rest.Mid(wordEnd);
    if (runs.IsEmpty()) {
        add(rest, false);
        return pieces;
    }
    // The gloss's runs count from the start of the gloss.
    const int gap = rest.Find(u" -  ");
    if (gap >= 0) {
        add(rest.Left(gap + 1), false);
        rest = rest.Mid(gap + 1);
    }
    if (rest.Left(2) == u"- ") {
        add(u"- ", false);
        rest = rest.Mid(2);
    }
    // Feature codes before the gloss are not the gloss: its runs start after them.
    if (const int features = rest.Find(u" - "); features >= 0) {
        add(rest.Left(features + 3), false);
        rest = rest.Mid(features + 3);
    }
    std::vector<int> positions;
    for (int start = 0; start < runs.GetLength();) {
        const int comma = runs.Find(u',', start);
        const CString number = comma < 0 ? runs.Mid(start) : runs.Mid(start, comma - start);
        positions.push_back(_wtoi(number));
        start = comma < 0 ? runs.GetLength() : comma + 1;
    }
    int drawn = 0;
    // Numbers are taken in pairs and an odd one at the end is ignored. "3. go - PAST^1,2" gives
    // "3.", " go ", "- ", then "PA" in the target font and "ST" outside it.
    for (std::size_t k = 0; k + 1 < positions.size(); k += 2) {
        const int first = positions[k] - 1, last = positions[k + 1] - 1;
        // Runs that overlap an earlier one, are reversed or start past the end are skipped, as is
        // a non-numeric first position, which reads as 0. The pieces joined in order therefore
        // still give the whole displayed text.
        if (first < drawn || last < first || first >= rest.GetLength())
            continue;
        add(rest.Mid(drawn, first - drawn), false);
        add(rest.Mid(first, last - first + 1), true);
        drawn = last + 1;
    }
    if (drawn < rest.GetLength())
        add(rest.Mid(drawn), false);
    return pieces;
}

