// Words typed for the target side checked against the alphabet, numerals
// added to the lexicon as adjectives, and the quiz mark of one word.
#include "document/QM1Doc.h"

#include "platform/ui.h"

namespace {

const int AdjectiveCategory = 3;

}  // namespace

int CQM1Doc::ValidateAlphabetCharacter(CString word)
{
    if (!HasAlphabet)
        return -1;
    for (char16_t c : {u' ', u',', u'-', u'#'})
        word.Remove(c);
    const int width = SortingUnicodeFontType > 0 ? 2 : 1;
    for (int position = 0; position < word.GetLength(); position += width) {
        // The last step may take a single code unit.
        const CString character = word.Mid(position, width);
        // "|" ends the parts of every stem string, so no character may hold
        // it, also as half of a two-unit character.
        if (character.Find(u'|') >= 0) {
            AfxMessageBox(u"You cannot use a vertical bar (|) as a character because it has special significance to "
                          u"this program.",
                          MB_OK);
            return -2;
        }
        if (character == u"'") {
            AfxMessageBox(u"You cannot use an apostrophe (') as a character because it has special significance to "
                          u"this program.  If you want to use an apostrophe, then use another character such as ` "
                          u"and then use a Find / Replace rule to convert the ` to '.",
                          MB_OK);
            return -2;
        }
        if (SortingUnitCount <= 0) {
            AfxMessageBox(u"Before you can enter any words, you must enter an alphabet.  Please select any syntactic "
                          u"category in Lexicon and Ontology, Lexicon.  Then click the Setup button, and then the "
                          u"Alphabetizing Character Sequence button.",
                          MB_OK);
            return -2;
        }
        bool known = character == u"." || character == u"?";
        for (int unit = 0; unit < SortingUnitCount && !known; ++unit) {
            if (SortingPrimaryCharacters.GetAt(unit) == character) {
                known = true;
                break;
            }
            // The capital form, one character at a time from its start.
            const CString& capitals = SortingEquivalentCharacters.GetAt(unit);
            for (int k = 0; k < capitals.GetLength() && !known; k += width)
                known = capitals.Mid(k, width) == character;
        }
        // An ignored character may stand at any code unit of its list.
        if (!known)
            known = SortingIgnoredCharacters.Find(character) >= 0;
        if (!known)
            return position;
    }
    return -1;
}

void CQM1Doc::AddNumberToLexicon(CString numeral, int conceptIndex)
{
    if (!UsesArabicNumerals)
        return;
    const CTargetLexicon::Category* adjectives = TargetLexicon.Get(AdjectiveCategory);
    const int result = AddTargetEntry(AdjectiveCategory, numeral, TRUE);
    if (result == TargetEntryFullOrCancelled) {
        // Cancel at the homograph question is the person's choice, not a
        // full category: only a full one is reported.
        if (adjectives && (adjectives->Count >= adjectives->Capacity || !adjectives->HasSlot(adjectives->Count)))
            AfxMessageBox(u"The number '" + numeral +
                              u"' could not be added to the target lexicon because there are too many adjectives.",
                          MB_OK);
        return;
    }
    int index = result;
    if (result < 0) {
        // An existing entry kept instead of a homograph is only mapped; a
        // failed addition (already reported) maps nothing.
        index = DeclinedHomographIndex(result);
        if (index < 0)
            return;
    } else {
        SetTargetEntryField(AdjectiveCategory, index, 1, u"  " + numeral);
        if (const CString project = CurrentProjectName(); project == u"English" || project == u"Analyzer")
            SetTargetEntryField(AdjectiveCategory, index, 3, u"cN");
        else if (NewRootFeaturesDialog)
            NewRootFeaturesDialog(*this, AdjectiveCategory, index, 1, numeral, GetTargetFontName(FALSE, CString()));
    }
    if (conceptIndex >= 0) {
        CString position;
        position.Format(u"%d", index + 1);
        SetConceptMappings(AdjectiveCategory, conceptIndex, position);
    }
}

int CQM1Doc::GetVocabularyQuizzerWords(int table, int row, int kind)
{
    LPCTSTR column = nullptr;
    switch (kind) {
    case 1: column = u"VocabularyQuizzerTarget"; break;
    case 6: column = u"VocabularyQuizzerGloss"; break;
    case 4: column = u"VocabularyQuizzerAudio"; break;
    default: return 0;  // the difficulties are counts, not marks
    }
    if (!OpenQuizRow(table, row))
        return 0;
    try {
        const COleVariant mark = CurrentRecordset->GetFieldValue(column);
        if (mark.vt != VT_BOOL)
            return 1;
        return mark.boolVal ? 1 : 0;
    } catch (const CDaoException&) {
        return 0;
    }
}
