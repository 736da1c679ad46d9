// Checks the preprocessing runs on a source verse: speech situations that no
// style of direct speech rule covers, and a verse outside a rule's references.
#include "generator/ExecuteRules.h"

#include "platform/ui/MessageBox.h"

// Warns about the first verb whose speech situation no active rule covers, then stops, so a verse
// gives at most one message. The document isn't changed.
void CExecuteRules::CheckSpeechSituations(int sourceTextType)
{
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    const int words = std::min(WordCount, static_cast<int>(doc.TranslationFeatures.GetSize()));
    int ruleCount = -1;  // read once, at the first clause with a speech situation
    for (int i = 0; i < words; ++i) {
        const CString& label = doc.TranslationFeatures[i];
        if (GetLabelCategory(label) != 2)
            continue;
        const int clause = FindPhraseOrClauseStart(i);
        // Without an enclosing clause the text is empty, and the length test below skips the verb.
        const CString clauseLabel = clause < 0 ? CString() : doc.TranslationFeatures[clause];
        const CString clauseText = clauseLabel.Mid(clauseLabel.Find(u'-') + 1);
        // Speaker and Listener; a clause without them has no speech situation.
        if (clauseText.GetLength() < 5 || clauseText.Mid(3, 2) == u"00")
            continue;
        // Joins the verb's letters, the embedding's label and the clause's label with "^", the
        // same form that ApplySpeechStyleRules matches against.
        const CString features = BuildSituationText(i, clause);
        if (ruleCount < 0)
            ruleCount = doc.CountRulesInGroup(16, 1, CString(), TRUE, CString());
        BOOL covered = FALSE;
        for (int j = 0; j < ruleCount && !covered; ++j) {
            CString input, output, comment, commentFonts;
            int status = 0;
            doc.GetSpeechStyleRule(j, &input, &output, &comment, &commentFonts, &status, CString());
            // The order of the tests matters: SpeechStyleRuleFits cuts a short source text type
            // off input before FeaturesMatch reads it. An input ending in "^12" fits only type 12
            // and is matched without that ending. Rules with status 0 cover nothing.
            covered = status && SpeechStyleRuleFits(input, sourceTextType) && FeaturesMatch(2, features, input) == 1;
        }
        if (covered)
            continue;
        // Speaker, Listener, Speaker's Attitude and Speaker-Listener Age:
        // clause features 4, 5, 6 and 9 at label positions 3, 4, 5 and 8.
        static constexpr int positions[4] = {3, 4, 5, 8};
        CString names[4];
        for (int n = 0; n < 4; ++n) {
            // Positions count from 0 but feature numbers from 1, hence the + 1.
            const CString featureName = doc.GetFeatureName(105, positions[n] + 1, FALSE, CString());
            // Only five letters are certain here, so positions 5 and 8 may lie past the end of a
            // short label. Those pass a null character instead of reading beyond the text.
            const TCHAR code = positions[n] < clauseText.GetLength() ? clauseText[positions[n]] : u'\0';
            names[n] = doc.GetFeatureValueNameByName(105, featureName, code, FALSE, CString());
        }
        CString message;
        message.Format(u"There's a speech situation in this verse that DOESN'T MATCH any of your Styles of Direct "
                       u"Speech rules.  Specifically, the Speaker is '%s', the Listener is '%s', the Speaker's "
                       u"Attitude is '%s', and the Speaker-Listener Age is '%s'.",
                       static_cast<LPCTSTR>(names[0]), static_cast<LPCTSTR>(names[1]),
                       static_cast<LPCTSTR>(names[2]), static_cast<LPCTSTR>(names[3]));
        AfxMessageBox(message, MB_OK);
        return;
    }
}

// Returns 0 when one of the "^"-separated items equals the current type, book, chapter and verse,
// otherwise 1. In "1,40,5,3^1,40,5,4|x" the part from "|" on is ignored and two verses are listed.
int CExecuteRules::IsVerseOutsideReferences(int sourceTextType, CString references)
{
    const int bar = references.Find(u'|');
    if (bar >= 0)
        references = references.Left(bar);
    // An empty list names no verse, so every verse counts as outside it.
    if (references.IsEmpty())
        return 1;
    int from = 0;
    for (;;) {
        const int caret = references.Find(u'^', from);
        CString item = caret < 0 ? references.Mid(from) : references.Mid(from, caret - from);
        int values[4] = {};
        for (int n = 0; n < 4; ++n) {
            const int comma = n < 3 ? item.Find(u',') : -1;
            // Missing numbers become 0, so "1,40" reads as 1, 40, 0, 0. The fourth number takes
            // all that remains of the item, and _wtoi stops at the first character that isn't part
            // of a number.
            values[n] = _wtoi(comma < 0 ? item : item.Left(comma));
            item = comma < 0 ? CString() : item.Mid(comma + 1);
        }
        if (values[0] == sourceTextType && values[1] == Book && values[2] == Chapter && values[3] == Verse)
            return 0;
        // No further "^" means the last item has been compared without a match.
        if (caret < 0)
            return 1;
        from = caret + 1;
    }
}
