/*
 * Turns a feature's stored value text into rows and back, and decides which one-character codes
 * its rows may use. Read and Write are counterparts: Write refuses whatever Read could not take
 * apart again. CheckCharacters, which Write calls last, and SuggestCharacter both work by striking
 * the used characters from an alphabet, so they agree on what is still free. No state is kept
 * between calls.
 */
#include "ontology/FeatureValueRows.h"

namespace FeatureValueRows {

namespace {

// The format must hold exactly one %i, which takes the row number counting from 1.
CString RowMessage(LPCTSTR format, int row)
{
    CString message;
    message.Format(format, row);
    return message;
}

// The alphabet without the characters of the rows; those it lacks are
// passed over, or reported when `messages` is given.
CString RemoveUsed(const std::vector<FeatureValueRow>& rows, const CString& alphabet, std::vector<CString>* messages)
{
    CString free = alphabet;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CString& character = rows[i].Character;
        // Blank cells, such as those of the grid's spare last row, use up nothing and are no
        // error.
        if (character.IsEmpty())
            continue;
        const int at = free.Find(character);
        if (at >= 0) {
            // Each match is struck out, so a second row with the same character no longer finds
            // it. Case counts: "p" and "P" are two codes.
            free.Delete(at, 1);
            continue;
        }
        if (!messages)
            continue;
        CString message;
        const int row = static_cast<int>(i) + 1;
        // In the alphabet but no longer free means an earlier row took it. For the characters P,
        // S, P the message names row 3, not row 1.
        if (alphabet.Find(character) >= 0)
            message.Format(u"The character '%s' has been used for a second time in row %i.  Please correct this situation.",
                character.GetString(), row);
        else
            message.Format(u"The character '%s' in row %i is not a valid character.  Please use only the upper and "
                           u"lower case alphabetic characters and the numerals.",
                character.GetString(), row);
        messages->push_back(message);
    }
    return free;
}

} // namespace

// Each turn takes one value off the front. In "Singular/S|Plural/P|" the slash is at 8, so the
// name is "Singular", the character is the one at 9, and the rest starts at 11 with "Plural/P|".
// The loop ends when no slash is left, so an empty text gives no rows.
std::vector<FeatureValueRow> Read(const CString& values, const CString& examples)
{
    std::vector<FeatureValueRow> rows;
    CString rest = values;
    CString restExamples = examples;
    for (int slash = rest.Find(u'/'); slash >= 0; slash = rest.Find(u'/')) {
        FeatureValueRow row;
        row.Name = rest.Left(slash);
        row.Character = rest.Mid(slash + 1, 1);
        // Steps over the slash, the one character and the bar.
        rest = rest.Mid(slash + 3);
        // Examples are matched to values by position alone, which is why Write puts out a bar even
        // for an empty example.
        const int bar = restExamples.Find(u'|');
        if (bar >= 0) {
            row.Example = restExamples.Left(bar);
            restExamples = restExamples.Mid(bar + 1);
        }
        rows.push_back(row);
    }
    return rows;
}

CString ForeignCharacterMessage(const CString& character, int row, const CString& alphabet)
{
    // The length is tested as well because Find looks for a substring: "aA" stands in the alphabet
    // but is two characters.
    if (character.IsEmpty() || (character.GetLength() == 1 && alphabet.Find(character) >= 0))
        return CString();
    CString message;
    message.Format(u"The character '%s' in row %i is not a valid character.  Please use only the upper and lower "
                   u"case alphabetic characters and the numerals.",
        character.GetString(), row + 1);
    return message;
}

CharacterCheck CheckCharacters(const std::vector<FeatureValueRow>& rows, const CString& alphabet)
{
    CharacterCheck check;
    check.Free = RemoveUsed(rows, alphabet, &check.Messages);
    return check;
}

// Both texts are built in local strings and handed over at the very end, so the caller's values
// and examples are unchanged after any refusal. Checks run row by row from the top, and the first
// problem found is the one reported.
BOOL Write(const std::vector<FeatureValueRow>& rows, BOOL targetSide, CString& values, CString& examples,
    CString& message)
{
    CString newValues;
    CString newExamples;
    std::size_t used = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FeatureValueRow& r = rows[i];
        const int row = static_cast<int>(i) + 1;
        // Tested ahead of the general checks so that the user gets the specific reason. On the
        // source side a dash falls through to the alphabet check, which refuses it too.
        if (targetSide && r.Character == u"-") {
            message = u"You are not able to use a dash '-' as a character value because it has special significance "
                      u"to this program.";
            return FALSE;
        }
        if (targetSide && r.Character == u"!") {
            message = u"You are not able to use an exclamation mark '!' as a character value because it has special "
                      u"significance to this program.";
            return FALSE;
        }
        // Must come before the two tests for a missing half, or the blank row at the end of the
        // grid would be reported as incomplete.
        if (r.Name.IsEmpty() && r.Character.IsEmpty())
            break;
        if (r.Character.IsEmpty()) {
            message = RowMessage(u"Please enter a Character for row %i.", row);
            return FALSE;
        }
        if (r.Name.IsEmpty()) {
            message = RowMessage(u"Please enter a Value Name for row %i.", row);
            return FALSE;
        }
        // The reading takes one character after "/": a longer code would
        // spoil every value after it.
        if (r.Character.GetLength() != 1) {
            message.Format(u"The character '%s' in row %i is not a valid character.  Please use only the upper and "
                           u"lower case alphabetic characters and the numerals.",
                r.Character.GetString(), row);
            return FALSE;
        }
        // The separators of the stored texts would split a value in two.
        for (const CString* entry : {&r.Name, &r.Character, &r.Example}) {
            if (entry->Find(u'/') >= 0) {
                message = u"You cannot include a forward slash ('/') in the entry.  Please remove the forward slash.";
                return FALSE;
            }
            if (entry->Find(u'|') >= 0) {
                message = u"You cannot include a vertical bar ('|') in the entry.  Please remove the vertical bar.";
                return FALSE;
            }
        }
        newValues += r.Name + u"/" + r.Character + u"|";
        newExamples += r.Example + u"|";
        // Counts the rows written so far: with values in rows 1 and 2 and row 3 blank, it ends at
        // 2.
        used = i + 1;
    }
    // A repeated or foreign character would give two values one code, or a
    // code no word can carry: the stored values must pass the check.
    const std::vector<FeatureValueRow> stored(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(used));
    const CharacterCheck check = CheckCharacters(stored, targetSide ? Alphabet : SourceAlphabet);
    if (!check.Messages.empty()) {
        message = check.Messages.front();
        return FALSE;
    }
    values = newValues;
    examples = newExamples;
    return TRUE;
}

// Tries the name's characters from left to right. For "Plural" it gives "P"; if "P" is taken, "p";
// if both are taken, it goes on to "l". Blanks and accented letters are not in the alphabet and so
// are passed over.
CString SuggestCharacter(const CString& name, const std::vector<FeatureValueRow>& rows)
{
    const CString free = RemoveUsed(rows, Alphabet, nullptr);
    for (int i = 0; i < name.GetLength(); ++i) {
        CString as = name.Mid(i, 1);
        CString lower = as;
        lower.MakeLower();
        CString upper = as;
        upper.MakeUpper();
        for (const CString& candidate : {as, lower, upper})
            if (free.Find(candidate) >= 0)
                return candidate;
    }
    // Reached when no character of the name is free or the name is empty. Left(1) of an exhausted
    // alphabet is an empty string, which the caller takes as no suggestion.
    return free.Left(1);
}

} // namespace FeatureValueRows
