// Relative clauses: the target grammar's relativization settings applied to
// the analysed verse before the stages run. The structure code says where a
// relative clause stands (embedded or adjoined, and where the head noun goes);
// the hierarchy rows say, per relativized role, how the relativized noun is
// realised (gap, pronoun retention, relative pronoun) and whether a
// relativizer opens the clause; the "Generic" restructuring rule then tidies
// the result.
#include "generator/ExecuteRules.h"

namespace {

// Offsets counted after the first "-" of a label.
constexpr int RelativeRelativizedOffset = 5;
constexpr int RelativeKindOffset = 1;
constexpr int RelativeSurfaceRealizationOffset = 10;

// The character `offset` places after the label's first "-"; 0 when the label
// has no such character.
char16_t RelativeLabelLetter(const CString& label, int offset)
{
    const int dash = label.Find(u'-');
    if (dash < 0 || dash + offset >= label.GetLength())
        return 0;
    return label[dash + offset];
}

// The structure code's position (from 1): positions 1 and 2 are digits ("0"
// for anything else), the letters of positions 4-8 are "." when missing or
// blank.
char16_t RelativeStructurePosition(const CString& code, int position)
{
    const char16_t c = position <= code.GetLength() ? code[position - 1] : char16_t(0);
    if (position <= 2)
        return c >= u'0' && c <= u'9' ? c : u'0';
    return c == 0 || c == u' ' ? u'.' : c;
}

// The rule number that history records give a hierarchy row: -2 for the
// subject rows (1 and 7) to -5 for the oblique rows (4 and 10); empty for no
// row.
CString RelativeRowNumber(int row)
{
    if (row < 1)
        return CString();
    CString number;
    number.Format(u"%d", -((row - 1) % 6 + 2));
    return number;
}

// "@18@1@Restrictive Relative Clause Strategies@-2" CR LF and its kin: the
// end of every history record of this step.
CString RelativeStrategySignature(BOOL descriptive, int row)
{
    return CString(u"@18@1@") + (descriptive ? u"Descriptive" : u"Restrictive") +
        u" Relative Clause Strategies@" + RelativeRowNumber(row) + u"\r\n";
}

}  // namespace

void CExecuteRules::LoadRelativeClauseHierarchy()
{
    if (RelativeClauseSettingsRead)
        return;
    RelativeClauseSettingsRead = TRUE;
    RelativeClauseStructure = Document->GetRelativeClauseStructure(CString());
    for (int row = 1; row <= RelativeClauseRowCount; ++row) {
        RelativeClauseRow& r = RelativeClauseRows[row - 1];
        r = RelativeClauseRow();
        // Only the subject to oblique rows of each kind are ever consulted.
        if ((row - 1) % 6 >= 4)
            continue;
        CString packed = Document->LoadRelativeClauseRules(row, CString());
        if (packed.IsEmpty())
            continue;
        r.Strategies = CutField(packed, u"^");
        r.Relativizer = CutField(packed, u"^");
        r.Features = packed;
    }
}

int CExecuteRules::MatchRelativeClauseRow(int phrase, BOOL descriptive)
{
    if (phrase < 0 || phrase >= WordCount)
        return 0;
    LoadRelativeClauseHierarchy();
    const CString& label = Document->TranslationFeatures[phrase];
    const CString letters = label.Mid(label.Find(u'-') + 1);
    // From the highest role down; the first row that holds is the one.
    const int first = descriptive ? 7 : 1;
    for (int row = first + 3; row >= first; --row) {
        const CString& features = RelativeClauseRows[row - 1].Features;
        if (!features.IsEmpty() && FeaturesMatch(101, letters, features))
            return row;
    }
    return 0;
}

BOOL CExecuteRules::IsRelativizedNounPhrase(int position)
{
    const CString& label = Document->TranslationFeatures[position];
    return GetLabelCategory(label) == 101 && RelativeLabelLetter(label, RelativeRelativizedOffset) == u'Y';
}

void CExecuteRules::SetSurfaceRealization(int token, char16_t value, const CString& signature)
{
    CQM1Doc& doc = *Document;
    const CString old = doc.TranslationFeatures[token];
    const int dash = old.Find(u'-');
    // A label too short to hold the letter has no Surface Realization to set.
    if (dash < 0 || dash + RelativeSurfaceRealizationOffset >= old.GetLength())
        return;
    CString label = old;
    label.SetAt(dash + RelativeSurfaceRealizationOffset, value);
    doc.TranslationFeatures[token] = label;
    doc.TranslationHistory[token] += u"features changed from@" + old + u" to " + label + u" by " + signature;
}

void CExecuteRules::ApplyRelativeClauseStrategies(int)
{
    CQM1Doc& doc = *Document;
    // The settings are read once per verse, and only for a verse that has a
    // relativized noun phrase.
    RelativeClauseSettingsRead = FALSE;
    const CString& code = RelativeClauseStructure;
    // A relative clause ends at its own "]": the flag that a structure
    // matched by an earlier rule may have left on would stretch the clause
    // (and what moves with it) to the end of the sentence.
    IgnoreClausalEmbedding = FALSE;

    // Head nouns, adjoined clauses and the realisation of relativized nouns.
    for (int i = 0; i < WordCount; ++i) {
        if (!IsRelativizedNounPhrase(i))
            continue;
        LoadRelativeClauseHierarchy();
        const char16_t kind = RelativeStructurePosition(code, 1);
        const char16_t place = RelativeStructurePosition(code, 2);
        int p = i;
        if (kind == u'1' || place == u'2') {
            int clause = FindPhraseOrClauseStart(i);
            while (clause >= 0) {
                const char16_t letter = RelativeLabelLetter(doc.TranslationFeatures[clause], RelativeKindOffset);
                if (letter == u'T' || letter == u't')
                    break;
                clause = FindPhraseOrClauseStart(clause - 1);
            }
            if (clause >= 0) {
                const BOOL descriptive =
                    RelativeLabelLetter(doc.TranslationFeatures[clause], RelativeKindOffset) == u't';
                char16_t value = RelativeStructurePosition(code, descriptive ? 6 : 5);
                if (kind == u'0' && place == u'2')
                    value = RelativeStructurePosition(code, 4);
                const int head = FindPhraseHead(FindEmbeddingStart(clause - 1));
                // The record names the hierarchy row that this phrase matches,
                // not whatever row an earlier phrase of the verse matched.
                if (head >= 0)
                    SetSurfaceRealization(head, value,
                                          RelativeStrategySignature(descriptive, MatchRelativeClauseRow(i, descriptive)));
                if (kind == u'1') {
                    const int enclosing = FindPhraseOrClauseStart(clause - 1);
                    if (enclosing >= 0 &&
                        MoveConstituent(clause, enclosing + 1, WordCount, CString(u"@~\r\n")) > 0)
                        p = i - (clause - (enclosing + 1));
                }
            }
        }

        const int clause = FindPhraseOrClauseStart(p);
        if (clause < 0)
            continue;
        const BOOL descriptive = RelativeLabelLetter(doc.TranslationFeatures[clause], RelativeKindOffset) == u't';
        const int row = MatchRelativeClauseRow(p, descriptive);
        if (row == 0)
            continue;
        const int noun = FindPhraseHead(p);
        if (noun < 0)
            continue;
        const CString signature = RelativeStrategySignature(descriptive, row);
        const CString& strategies = RelativeClauseRows[row - 1].Strategies;
        switch (strategies.IsEmpty() ? char16_t(0) : strategies[0]) {
        case u'1':
            doc.TranslationHistory[noun] += StripMorphemeMarks(doc.TranslationTargetWords[noun]) + u"@" + signature;
            doc.TranslationTargetWords[noun].Empty();
            doc.TranslationTargetGlosses[noun].Empty();
            doc.TranslationEntryIndexes[noun] = -1;
            break;
        case u'2':
            SetSurfaceRealization(noun, RelativeStructurePosition(code, 7), signature);
            break;
        case u'3':
            SetSurfaceRealization(noun, RelativeStructurePosition(code, 8), signature);
            break;
        default:
            break;
        }
    }

    // At most one relativizer opens each relative clause.
    for (int i = 0; i < WordCount && !VerseOverflow; ++i) {
        if (doc.TranslationSourceWords[i] != u"[")
            continue;
        const char16_t letter = RelativeLabelLetter(doc.TranslationFeatures[i], RelativeKindOffset);
        if (letter != u'T' && letter != u't')
            continue;
        const BOOL descriptive = letter == u't';
        const int end = FindPhraseOrClauseEnd(i, WordCount);
        for (int j = i + 1; j < end; ++j) {
            if (!IsRelativizedNounPhrase(j))
                continue;
            const int row = MatchRelativeClauseRow(j, descriptive);
            if (row == 0)
                continue;
            const RelativeClauseRow& r = RelativeClauseRows[row - 1];
            if (r.Strategies.Mid(1, 1) != u"1" || r.Relativizer.IsEmpty())
                continue;
            InsertRelativizer(i + 1, r.Relativizer, RelativeStrategySignature(descriptive, row));
            // The reference goes to the hierarchy row that asked for the
            // relativizer, in the table that holds it.
            if (RecordRuleReferences && !VerseOverflow)
                doc.SetRuleReferences(22, CurrentCategory, CurrentGroupName, row, Book, Chapter, Verse, 0, TRUE);
            break;
        }
    }
    if (VerseOverflow)
        return;

    ApplyGenericRelativizationRule();
}

void CExecuteRules::InsertRelativizer(int position, const CString& relativizer, const CString& signature)
{
    OutputSlotsWritten();
    OutputSourceWords[0].Empty();
    OutputFeatures[0] = u"Relativizer~!~" + relativizer;
    if (Document->ShowTargetGlosses)
        OutputFeatures[0] += u" (Relativizer)";
    OutputTargetWords[0] = u"-4";
    // Entry 0 is a word of its own, not a found word carried along.
    WorkInts[1000] = 0;
    InsertOutputWord(0, position, signature);
}

void CExecuteRules::ApplyGenericRelativizationRule()
{
    CQM1Doc& doc = *Document;
    const GenericRestructuringRule rule = LoadGenericRestructuringRule(11);
    const int row = rule.Row;
    if (row < 0)
        return;
    const CString text = CString(rule.Status == -1 ? u"1" : u"0") + u"\r\n" + rule.TriggerWord + u"\r\n" +
        rule.Ssds + u"\r\n" + rule.ContinueExecution + u"\r\n" + rule.IgnorePhrasal + u"\r\n" +
        rule.IgnoreClausal + u"\r\n" + rule.Input + u"~~~" + rule.Output + u"~~~";
    CurrentRuleType = 17;
    CurrentCategory = rule.Category;
    CurrentGroupName = u"Generic";
    CurrentRule = 1;
    ReferencesRecorded = FALSE;

    // Rule application would file the reference under its rule type's own
    // table; this rule's row lives in the relativization restructuring
    // table, so the reference is recorded here, under the rule's row there.
    const BOOL record = RecordRuleReferences;
    RecordRuleReferences = FALSE;
    for (CurrentPosition = 0; CurrentPosition < WordCount && !VerseOverflow; ++CurrentPosition) {
        ApplyRuleAtPosition(text);
        if (RuleApplied && record && !ReferencesRecorded) {
            doc.SetRuleReferences(21, CurrentCategory, CurrentGroupName, row + 1, Book, Chapter, Verse, 0, TRUE);
            ReferencesRecorded = TRUE;
        }
    }
    RecordRuleReferences = record;
}
