// Phonetic feature codes of characters (the document's character table),
// phonetic specifications and changes, and plain character patterns.
#include "generator/ExecuteRules.h"

namespace {

// Cells 1-4 between the first four "^"; cell 5 the rest.
void SplitFiveCells(CString specification, CString (&cells)[5])
{
    for (int k = 0; k < 4; ++k)
        cells[k] = CExecuteRules::CutField(specification, u"^");
    cells[4] = specification;
}

}  // namespace

// Position counts characters from 1. The result is the table's codes for that character with "^^"
// added, or an empty text when the position lies outside the word or the table has no entry for
// it.
CString CExecuteRules::GetCharacterFeatureValues(CString word, int position)
{
    if (position <= 0 || !Document)
        return CString();
    CQM1Doc& doc = *Document;
    const BOOL twoUnits = doc.SortingUnicodeFontType > 0;
    // A character fills two units when SortingUnicodeFontType is above 0, so position 3 starts at
    // index 4 there and at index 2 otherwise.
    const int start = twoUnits ? 2 * position - 2 : position - 1;
    if (start >= word.GetLength())
        return CString();
    const CString unit = word.Mid(start, twoUnits ? 2 : 1);
    auto lookUp = [&](CString& codes) {
        const int i = doc.FindCharacterValueEntry(unit);
        if (i < 0)
            return FALSE;
        codes = doc.CharacterValueValues[i] + u"^^";
        return TRUE;
    };
    CString codes;
    if (lookUp(codes))
        return codes;
    // The person may define the missing characters; one more look, since a
    // check that succeeds without adding the unit would never end.
    if (doc.CheckWordCharacters(word) == 0)
        return CString();
    lookUp(codes);
    return codes;
}

// Entries are tried in table order and the first that fits wins, so the order of the table decides
// between characters that share the codes asked for. An empty text means none fits.
CString CExecuteRules::FindCharacterByFeatureValues(CString codes)
{
    if (!Document)
        return CString();
    const CQM1Doc& doc = *Document;
    const int count = std::min(doc.CharacterValueCount, static_cast<int>(doc.CharacterValueCharacters.GetSize()));
    for (int i = 0; i < count; ++i)
        if (MatchPhoneticSpecification(codes + u"^^^^^", doc.CharacterValueCharacters[i], 0))
            return doc.CharacterValueCharacters[i];
    return CString();
}

// Cell k is compared with character k + 1, or counted back from the end when fromEnd is set: in a
// five-character word the first cell then tests position 5 and the second position 4. One hyphen
// at either end and outer spaces do not count, and of several words only the one nearest the
// chosen end is tested.
int CExecuteRules::MatchPhoneticSpecification(CString specification, CString word, int fromEnd)
{
    CString cells[5];
    SplitFiveCells(specification, cells);
    if (word.Left(1) == u"-")
        word = word.Mid(1);
    if (word.Right(1) == u"-")
        word = word.Left(word.GetLength() - 1);
    word.Trim(u' ');
    if (word.IsEmpty())
        return 0;
    if (word.Find(u' ') >= 0)
        word = fromEnd ? word.Mid(word.ReverseFind(u' ') + 1) : word.Left(word.Find(u' '));
    const int units = Document && Document->SortingUnicodeFontType > 0 ? word.GetLength() / 2 : word.GetLength();
    for (int k = 0; k < 5; ++k) {
        // An empty later cell sets no condition, but the first cell is compared even when it is
        // empty.
        if (k > 0 && cells[k].IsEmpty())
            continue;
        const int position = fromEnd ? units - k : k + 1;
        if (!FeaturesMatch(0, GetCharacterFeatureValues(word, position), cells[k] + u"^^"))
            return 0;
    }
    return 1;
}

// Changes run along the word from its start. For the end of the word, text and changes are both
// turned round, worked on in the same way, and the result is turned back.
CString CExecuteRules::ApplyMorphophonemicChanges(int fromStart, CString word, CString changes)
{
    CString text = word;
    if (!fromStart) {
        text.MakeReverse();
        changes = ReversePhoneticSpecification(changes);
    }
    // Empty cells at the end would change nothing, so a run of closing "^" is cut down to one.
    while (changes.Right(2) == u"^^")
        changes = changes.Left(changes.GetLength() - 1);
    CString output;
    BOOL inTag = FALSE;
    int next = 0;
    while (!changes.IsEmpty()) {
        CString ch;
        if (next < text.GetLength()) {
            ch = text.Mid(next++, 1);
            // Tags and joints are copied and use up no cell.
            if (ch == u"[" || ch == u"]") {
                // The flag is flipped and not set by the kind of bracket, because in reversed text
                // a tag opens with "]".
                inTag = !inTag;
                output += ch;
                continue;
            }
            if (ch == u"+" || inTag) {
                output += ch;
                continue;
            }
        }
        const CString cell = CutField(changes, u"^");
        // A "*" cell deletes: its character has already been taken from the text and is not copied
        // to the output.
        if (cell == u"*")
            continue;
        const CString own = ch.IsEmpty() ? CString() : GetCharacterFeatureValues(ch, 1);
        CString codes;
        int position = 0;
        // Each place between commas gives one code. An empty place keeps the character's own
        // value, one letter replaces it, and several letters keep it if it is among them or else
        // take the first. Own codes "abc" with cell ",x,cd" give "a,x,c,".
        for (int from = 0; from < cell.GetLength(); ++position) {
            const int comma = cell.Find(u',', from);
            const CString letters = comma < 0 ? cell.Mid(from) : cell.Mid(from, comma - from);
            from = comma < 0 ? cell.GetLength() : comma + 1;
            const CString value = position < own.GetLength() && own[position] != u'^' ? own.Mid(position, 1)
                                                                                        : CString();
            if (letters.IsEmpty())
                codes += value;
            else if (letters.GetLength() == 1)
                codes += letters;
            else
                codes += !value.IsEmpty() && letters.Find(value) >= 0 ? value : letters.Left(1);
            codes += u",";
        }
        if (MatchPhoneticSpecification(codes + u"^^^^^", ch, 0)) {
            output += ch;
        } else {
            // A capital changed by a rule stays a capital.
            BOOL capital = FALSE;
            if (Document && !ch.IsEmpty())
                Document->FindCharacterValueEntry(ch, &capital);
            const CString changed = FindCharacterByFeatureValues(codes);
            const int entry = capital ? Document->FindCharacterValueEntry(changed) : -1;
            const CStringArray& capitals = capital ? Document->CharacterValueCapitals : CStringArray();
            output += entry >= 0 && entry < capitals.GetSize() && !capitals[entry].IsEmpty() ? capitals[entry]
                                                                                            : changed;
        }
    }
    CString rest = text.Mid(next);
    if (fromStart)
        return output + rest;
    rest.MakeReverse();
    output.MakeReverse();
    return rest + output;
}

// Pattern and word are walked side by side: "_" copies the character at that place, "." leaves it
// out, and anything else is written in its stead. Thus "kat" with "_o_" gives "kot", and with
// "_._" gives "kt".
CString CExecuteRules::ApplyCharacterPattern(int fromStart, CString word, CString pattern)
{
    if (!fromStart) {
        word.MakeReverse();
        pattern.MakeReverse();
    }
    CString result;
    for (int i = 0; i < pattern.GetLength(); ++i) {
        const char16_t p = pattern[i];
        if (p == u'.')
            continue;
        if (p == u'_') {
            if (i < word.GetLength())
                result += word[i];
        } else {
            result += p;
        }
    }
    if (!fromStart)
        result.MakeReverse();
    return result;
}

// The patterns are alternatives parted by commas, and one that fits is enough. A pattern is
// compared from the first code on and may be shorter than the codes: "a_c,b" accepts "abcd" by its
// first part and "bx" by its second.
int CExecuteRules::MatchFeatureList(CString patterns, CString codes)
{
    if (patterns.IsEmpty())
        return 0;
    int from = 0;
    // The bound includes the length itself, so a trailing comma yields one more, empty pattern,
    // and that one fits all codes. A wholly empty list has already been answered with 0.
    while (from <= patterns.GetLength()) {
        const int comma = patterns.Find(u',', from);
        const CString pattern = comma < 0 ? patterns.Mid(from) : patterns.Mid(from, comma - from);
        BOOL matches = TRUE;
        for (int i = 0; i < pattern.GetLength() && matches; ++i)
            if (pattern[i] != u'_' && (i >= codes.GetLength() || pattern[i] != codes[i]))
                matches = FALSE;
        if (matches)
            return 1;
        if (comma < 0)
            break;
        from = comma + 1;
    }
    return 0;
}

int CExecuteRules::MatchPhoneticCells(CString specification, CString word, int fromStart)
{
    if (word.IsEmpty())
        return 0;
    CString cells[5];
    SplitFiveCells(specification, cells);
    // Turned end for end, the fifth cell ends at its "^".
    if (!fromStart)
        cells[4] = CutField(cells[4], u"^");
    const int units = Document && Document->SortingUnicodeFontType > 0 ? word.GetLength() / 2 : word.GetLength();
    for (int k = 0; k < 5; ++k) {
        const CString& cell = cells[k];
        int position;
        if (fromStart) {
            if (k > 0 && cell.IsEmpty())
                continue;
            // A "#" cell is met by a word as long as the cells before it.
            if (k > 0 && cell.Left(1) == u"#") {
                // With "#" as the third cell, k is 2 and only a word of exactly two characters
                // passes.
                if (units != k)
                    return 0;
                continue;
            }
            position = k + 1;
        } else {
            // The last cell goes with the last unit, the one before it with
            // the unit before that.
            if (cell.IsEmpty())
                continue;
            // The fifth cell always meets the last character. In a three-character word the cells
            // from the third to the fifth test positions 1 to 3, and an earlier filled cell gets a
            // position below 1, for which the codes are empty.
            position = units - 4 + k;
        }
        if (!FeaturesMatch(0, GetCharacterFeatureValues(word, position), cell + u"^^"))
            return 0;
    }
    return 1;
}
