/*
 * Converts rows of the two rule tables between their stored text and the cells of a grid. The
 * included-features text, once normalised, fixes which columns exist; encoding and decoding walk
 * that same text, so both must be given the flags the columns were made from. Nothing is kept
 * between calls. The remaining functions build the source text choices, strip that column from
 * stored input, repair comments and reorder per-row entries.
 */
#include "grammar/Builder/TenseAspectMoodRow.h"

#include "shared/FontRuns.h"

#include <algorithm>

#include "document/ReferenceUtils.h"

namespace TenseAspectMoodRow {

namespace {

// Indexed by the number of "^" passed so far, so the order must match the groups in the stored
// text.
const int GroupCategories[] = {2, 102, 105};

// Sets digit `position` (from 1) of group `group` to "0", where it exists.
void ClearDigit(CString& flags, int group, int position)
{
    int g = 0;
    int inGroup = 0;
    for (int i = 0; i < flags.GetLength(); ++i) {
        if (flags[i] == u'^') {
            ++g;
            inGroup = 0;
            continue;
        }
        // The position is counted up only inside the wanted group, because the left test fails
        // first elsewhere. A group that is too short leaves the text unchanged.
        if (g == group && ++inGroup == position) {
            flags.SetAt(i, u'0');
            return;
        }
    }
}

}  // namespace

CString NormaliseIncludedFeatures(const CString& flags, int mode)
{
    CString normalised = flags;
    if (mode == 1) {
        // Digits are zeroed, not removed, so later features keep their positions: "1111111111^1^1"
        // becomes "1111110001^1^1".
        for (int position : {7, 8, 9})
            ClearDigit(normalised, 0, position);
    } else if (mode == 2) {
        ClearDigit(normalised, 2, 9);
    }
    return normalised;
}

// For example "010^1^001" gives {2, 2}, {102, 1} and {105, 3}.
std::vector<Column> InputColumns(const CString& normalisedFlags)
{
    std::vector<Column> columns;
    int group = 0;
    int feature = 1;
    for (int i = 0; i < normalisedFlags.GetLength(); ++i) {
        const char16_t digit = normalisedFlags[i];
        if (digit == u'^') {
            // Stops at the last category, so extra "^"s can't index past the three entries.
            if (group < 2)
                ++group;
            feature = 1;
            continue;
        }
        if (digit == u'1')
            columns.push_back({GroupCategories[group], feature});
        ++feature;
    }
    return columns;
}

// With flags "101^1^0", codes A, B, C and mode 1 the result is "A,,B,^C,^,". The comma is written
// for a "0" digit too, which lets a reader find a feature by counting commas.
CString EncodeInput(const CString& normalisedFlags, int mode, const std::vector<CString>& codes,
                    const int* sourceText)
{
    CString input;
    int group = 0;
    int feature = 1;
    std::size_t column = 0;
    for (int i = 0; i < normalisedFlags.GetLength(); ++i) {
        const char16_t digit = normalisedFlags[i];
        if (digit == u'^') {
            if (group < 2)
                ++group;
            input += u"^";
            feature = 1;
            continue;
        }
        if (digit == u'1') {
            // A list shorter than the columns counts as empty cells at the end.
            const CString code = column < codes.size() ? codes[column] : CString();
            if (!(GroupCategories[group] == 105 && feature == 9))
                input += code;
            ++column;
        }
        input += u",";
        ++feature;
    }
    // The "^" is written in mode 2 even when sourceText is null; just the number is left out.
    if (mode == 2) {
        input += u"^";
        if (sourceText) {
            CString number;
            number.Format(u"%d", *sourceText);
            input += number;
        }
    }
    return input;
}

// Walks the flags and the stored entries side by side. Flags "101^1^0" with "A,,B,^C,^," give A,
// B, C; with flags "100^1^0" the B has no column, so the codes are A, C and stale is set.
DecodedInput DecodeInput(const CString& normalisedFlags, const CString& input)
{
    DecodedInput decoded;
    decoded.codes.assign(InputColumns(normalisedFlags).size(), CString());
    // The flags' groups beside the stored groups; a fourth stored part is
    // the source text.
    std::vector<CString> flagGroups;
    std::vector<CString> inputGroups;
    auto split = [](const CString& text, std::vector<CString>& parts) {
        CString rest = text;
        for (int hat = rest.Find(u'^'); hat >= 0; hat = rest.Find(u'^')) {
            parts.push_back(rest.Left(hat));
            rest = rest.Mid(hat + 1);
        }
        parts.push_back(rest);
    };
    split(normalisedFlags, flagGroups);
    split(input, inputGroups);
    if (inputGroups.size() > 3)
        decoded.sourceText = inputGroups[3];
    std::size_t column = 0;
    for (std::size_t g = 0; g < 3 && g < flagGroups.size(); ++g) {
        const CString& digits = flagGroups[g];
        CString rest = g < inputGroups.size() ? inputGroups[g] : CString();
        for (int d = 0; d < digits.GetLength(); ++d) {
            const int comma = rest.Find(u',');
            const CString entry = comma < 0 ? rest : rest.Left(comma);
            // Once the commas run out the rest is empty, so input shorter than its flags yields
            // empty cells.
            rest = comma < 0 ? CString() : rest.Mid(comma + 1);
            if (digits[d] == u'1') {
                if (!entry.IsEmpty() && column < decoded.codes.size())
                    decoded.codes[column] = entry;
                ++column;
            } else if (!entry.IsEmpty()) {
                decoded.stale = true;
            }
        }
    }
    return decoded;
}

CString EncodeOutput(const CString& code)
{
    return code + u",";
}

CString DecodeOutput(const CString& output)
{
    const int comma = output.Find(u',');
    return comma < 0 ? output : output.Left(comma);
}

CString SourceTextChoices(bool hasHebrewLexicon, bool hasBibleDatabase)
{
    CString list;
    for (int type = 0; type <= 7; ++type) {
        // Left-out types close up the list: with neither source installed the first choice is type
        // 5, so a place in the list is not a type number.
        if ((type <= 2 && !hasHebrewLexicon) || ((type == 3 || type == 4) && !hasBibleDatabase))
            continue;
        list += CReferenceUtils::GetSourceTextName(type) + u"\t";
    }
    return list;
}

CString WithoutSourceText(const CString& input)
{
    const int caret = input.ReverseFind(u'^');
    if (caret < 0)
        return input;
    // Numbers 0 to 7 take one character and the empty cell's -1 takes two, hence the two lengths:
    // "A,^B,^C,^-1" becomes "A,^B,^C,^".
    const int after = input.GetLength() - caret - 1;
    return after == 1 || after == 2 ? input.Left(caret + 1) : input;
}

CString RepairedCommentLead(const CString& text)
{
    const CString repaired = FontRuns::RepairedLeadingBlanks(text);
    // An empty result from the repair means the text is kept as it came.
    return repaired.IsEmpty() ? text : repaired;
}

// With entries a, b, c, d, moving 3 to 1 gives a, d, b, c, and moving 0 to 2 gives b, c, a, d. The
// target is the row's index after the move.
void MoveRowEntry(std::vector<CString>& entries, int from, int to)
{
    const int count = static_cast<int>(entries.size());
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return;
    const auto first = entries.begin();
    if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
    else
        std::rotate(first + from, first + from + 1, first + to + 1);
}

}  // namespace TenseAspectMoodRow
