/*
 * Turns the rule at the adaptation cursor into the text of one item, and puts an edited item back
 * into that rule. A display loads the rule's row and picks the morpheme, table cell,
 * phrase-builder cell or suppletive form by the rule's kind or, for a clitic, by how its text
 * begins. RuleStepEditText then cuts the shown text down for editing. A commit loads the row again
 * and takes the affix marks off, so the cursor must still stand as the display left it,
 * twoPartPending included.
 */
#include "views/Adaptation/RuleStepItems.h"

#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/AdaptationRuleRows.h"
#include "views/Adaptation/RuleTextEdits.h"
#include "views/Adaptation/RuleTextReaders.h"

namespace {

// The walk in RuleStepMoves.cpp tests 3, 4 and 5 as plain numbers, so the two must change
// together. Kinds without a name here, such as 1 and 2, fall into the default branches.
enum { KindSimple = 0, KindTable = 3, KindPhraseBuilder = 4, KindSuppletive = 5 };
enum { Prefix = 0, Suffix = 1, Infix = 2, NewTranslation = 3, AddWord = 4, Circumfix = 5 };

bool OneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// The halves of a circumfix morpheme: before and after its first "+" (all
// of it the suffix half when there is none).
void SplitCircumfix(const CString& morpheme, CString& prefix, CString& suffix)
{
    const int plus = morpheme.Find(u'+');
    prefix = plus < 0 ? CString() : morpheme.Left(plus);
    suffix = plus < 0 ? morpheme : morpheme.Mid(plus + 1);
}

// The typed text without the marks the box showed around the affix: one at
// the end of a prefix, one at the start of a suffix, one at each end of an
// infix. `prefixHalf` says which half of a circumfix was shown.
CString StripAffixMarks(int modification, CString text, char16_t mark, bool prefixHalf)
{
    const bool atEnd = modification == Prefix || modification == Infix || (modification == Circumfix && prefixHalf);
    const bool atStart =
        modification == Suffix || modification == Infix || (modification == Circumfix && !prefixHalf);
    // At most one mark goes at each end. The second test sees the text after the first cut: an
    // infix typed as a lone mark is empty by then, and IsEmpty keeps the index from becoming -1.
    if (atStart && !text.IsEmpty() && text[0] == mark)
        text = text.Mid(1);
    if (atEnd && !text.IsEmpty() && text[text.GetLength() - 1] == mark)
        text = text.Left(text.GetLength() - 1);
    return text;
}

// The morpheme after an edit of the shown item: a circumfix keeps the half
// that was not shown. While twoPartPending is set the prefix half is shown.
CString EditedMorpheme(int modification, const CString& morpheme, const CString& typed, char16_t mark,
                       BOOL twoPartPending)
{
    const CString text = StripAffixMarks(modification, typed, mark, twoPartPending);
    if (modification != Circumfix)
        return text;
    CString prefix, suffix;
    SplitCircumfix(morpheme, prefix, suffix);
    // With "ge+t" stored and the prefix half shown, a typed "be+" is stripped to "be" and gives
    // "be+t"; with the suffix half shown, "+en" gives "ge+en". The "+" is written even when the
    // stored morpheme had none.
    return twoPartPending ? text + u"+" + suffix : prefix + u"+" + text;
}

// The spellout and pronoun spellout displays, which differ in the table,
// in the modifications a table rule shows and in the kinds shown at all.
int ShowSpelloutKind(CQM1Doc& doc, AdaptationCursor& c, CString& itemText, int ruleType, int table)
{
    itemText.Empty();
    const CString group = doc.GetRuleGroupName(ruleType, c.category, c.groupNumber, TRUE);
    const AdaptationSpelloutRow rule = AdaptationSpelloutRow::Load(doc, c.category, group, c.ruleNumber, table);
    // A rule that was not found counts as an item with empty text, so the result is 1 and not the
    // 0 that makes the walk pass on.
    if (rule.position < 0)
        return 1;
    const bool pronoun = table == 2;
    switch (rule.kind) {
    case KindSimple:
        return AffixItemText(rule.modification, rule.morpheme, rule.parsing, c.twoPartPending, itemText) ? 1 : 0;
    case KindTable:
        // The display moves the cursor itself here: a table reached without inTable starts at its
        // first cell. With the flag left unset, the next move would go on to another rule instead
        // of the next cell.
        if (!c.inTable) {
            c.inTable = TRUE;
            c.tableLayer = c.tableRow = c.tableColumn = 0;
        }
        if (pronoun ? !OneOf(rule.modification, {Prefix, Suffix, NewTranslation})
                    : !OneOf(rule.modification, {Prefix, Suffix, Infix, NewTranslation, AddWord}))
            return 0;
        return AffixItemText(rule.modification, GetCurrentTableCell(rule.rulesParsing, c), rule.parsing,
                             c.twoPartPending, itemText);
    case KindPhraseBuilder:
        if (!pronoun)
            itemText = GetPhraseBuilderCell(rule.rulesParsing, c.builderLayer, c.builderRow, c.builderColumn);
        return 1;
    case KindSuppletive:
        if (!pronoun)
            itemText = GetSuppletiveFormText(rule.rulesParsing, c, doc.TargetLexicon);
        return 1;
    default: return 1;
    }
}

// The spellout and pronoun spellout commits.
BOOL CommitSpelloutKind(CQM1Doc& doc, const AdaptationCursor& c, const CString& newText, int ruleType, int table)
{
    const CString group = doc.GetRuleGroupName(ruleType, c.category, c.groupNumber, TRUE);
    AdaptationSpelloutRow rule = AdaptationSpelloutRow::Load(doc, c.category, group, c.ruleNumber, table);
    if (rule.position < 0)
        return rule.Save(doc, c.category, group, table);
    const bool pronoun = table == 2;
    switch (rule.kind) {
    case KindSimple:
        // The flag is read as the display left it: TRUE after the prefix half, FALSE after the
        // suffix half. A second display before the commit would turn it over, and the text would
        // go into the other half.
        rule.morpheme = EditedMorpheme(rule.modification, rule.morpheme, newText, u'+', c.twoPartPending);
        break;
    case KindTable: {
        // Only a circumfix looks at the last argument, and the spellout tables show none, so false
        // has no effect on the modifications they do show.
        const CString cell = StripAffixMarks(rule.modification, newText, u'+', false);
        rule.rulesParsing = ReplaceTableCell(cell, rule.rulesParsing, c);
        // The pronoun table keeps the last edited cell in morpheme as well; the other table
        // empties it and leaves the form in rulesParsing alone.
        rule.morpheme = pronoun ? cell : CString();
        break;
    }
    case KindPhraseBuilder:
        if (pronoun)
            return TRUE;
        rule.rulesParsing = ReplacePhraseBuilderCell(newText, rule.rulesParsing, c);
        rule.morpheme.Empty();
        break;
    case KindSuppletive:
        if (pronoun)
            return TRUE;
        rule.rulesParsing = ReplaceSuppletiveForm(newText, rule.rulesParsing, c);
        rule.morpheme.Empty();
        break;
    default: return TRUE;  // not walked item by item: nothing to store
    }
    return rule.Save(doc, c.category, group, table);
}

}  // namespace

// The gloss goes right behind the morpheme and the "+" on the side of the stem: "un" with gloss
// NEG gives "un[NEG]+" as a prefix and "+un[NEG]" as a suffix. An empty gloss still leaves "[]" in
// the text.
BOOL AffixItemText(int modification, const CString& m, const CString& g, BOOL& twoPartPending, CString& text)
{
    const CString gloss = u"[" + g + u"]";
    switch (modification) {
    case Prefix: text = m + gloss + u"+"; return TRUE;
    case Suffix: text = u"+" + m + gloss; return TRUE;
    case Infix: text = u"+" + m + gloss + u"+"; return TRUE;
    case NewTranslation: text = m; return TRUE;
    case AddWord: text = m + gloss; return TRUE;
    case Circumfix: {
        CString prefix, suffix;
        SplitCircumfix(m, prefix, suffix);
        // For "ge+t" with gloss PP the first call gives "ge[PP]+" and sets the flag, the second
        // gives "+t[PP]" and clears it. The text must be built before the flag is turned, as the
        // old value picks the half.
        text = twoPartPending ? u"+" + suffix + gloss : prefix + gloss + u"+";
        twoPartPending = !twoPartPending;
        return TRUE;
    }
    default: text.Empty(); return FALSE;
    }
}

int ShowSpelloutRule(CQM1Doc& doc, AdaptationCursor& cursor, CString& itemText)
{
    // Rule type 4 goes with table 1, and the pronoun rules are type 14 in table 2. The commits
    // must pass the same pairs, or an edit would land in another rule than the one shown.
    return ShowSpelloutKind(doc, cursor, itemText, 4, 1);
}

int ShowPronounSpelloutRule(CQM1Doc& doc, AdaptationCursor& cursor, CString& itemText)
{
    return ShowSpelloutKind(doc, cursor, itemText, 14, 2);
}

int ShowLexicalRule(CQM1Doc& doc, AdaptationCursor& c, CString& itemText)
{
    itemText.Empty();
    const CString form = doc.GetLexicalFormName(c.category, c.groupNumber, CString());
    const AdaptationLexicalRow rule = AdaptationLexicalRow::Load(doc, c.category, form, c.ruleNumber);
    if (rule.position < 0)
        return 1;
    switch (rule.kind) {
    case KindSimple:
        if (rule.modification == NewTranslation)
            return 0;
        return AffixItemText(rule.modification, rule.morpheme, rule.extraMorpheme, c.twoPartPending, itemText) ? 1
                                                                                                              : 0;
    case KindTable:
        if (!OneOf(rule.modification, {Prefix, Suffix}))
            return 0;
        return AffixItemText(rule.modification, GetCurrentTableCell(rule.rulesParsing, c), rule.extraMorpheme,
                             c.twoPartPending, itemText);
    case KindSuppletive: itemText = GetSuppletiveFormText(rule.rulesParsing, c, doc.TargetLexicon); return 1;
    default: return 1;
    }
}

int ShowCliticRule(CQM1Doc& doc, AdaptationCursor& c, CString& itemText)
{
    itemText.Empty();
    const CString group = doc.GetRuleGroupName(6, c.category, c.groupNumber, TRUE);
    const AdaptationCliticRow rule = AdaptationCliticRow::Load(doc, c.category, group, c.ruleNumber);
    if (rule.position < 0)
        return 1;
    CString text = rule.clitic;
    // Text that starts with ">|<" is a table, and other text is the clitic itself. In both cases
    // the annotation from the first " (" on is not shown: "na (pl)" appears as "na".
    if (text.Left(3) == CString(u">|<"))
        text = GetCurrentTableCell(text, c);
    const int note = text.Find(u" (");
    itemText = note < 0 ? text : text.Left(note);
    return 1;
}

CString RuleStepEditText(int step, const CString& itemText)
{
    switch (step) {
    case AdaptationLexicalRulesStep: {
        // Only the first bracketed part goes, and only when its "]" follows the "[". The "+"
        // becomes "-" because CommitLexicalRuleEdit strips "-": the prefix item "un[NEG]+" is
        // edited as "un-" and stored as "un".
        CString text = itemText;
        const int open = text.Find(u'[');
        const int close = text.Find(u']');
        if (open >= 0 && close > open)
            text = text.Left(open) + text.Mid(close + 1);
        text.Replace(u'+', u'-');
        return text;
    }
    case AdaptationSpelloutRulesStep: return CUtilities::RemoveBracketedParts(itemText);
    case AdaptationCliticRulesStep:
    case AdaptationPronounSpelloutRulesStep: return CellContent(itemText);
    default: return itemText;
    }
}

BOOL CommitSpelloutRuleEdit(CQM1Doc& doc, const AdaptationCursor& cursor, const CString& newText)
{
    return CommitSpelloutKind(doc, cursor, newText, 4, 1);
}

BOOL CommitPronounSpelloutRuleEdit(CQM1Doc& doc, const AdaptationCursor& cursor, const CString& newText)
{
    return CommitSpelloutKind(doc, cursor, newText, 14, 2);
}

BOOL CommitLexicalRuleEdit(CQM1Doc& doc, const AdaptationCursor& c, const CString& newText, CString* stored)
{
    // Set first so that the caller has a value on the early returns too; the simple and table
    // cases replace it with the stripped text.
    if (stored)
        *stored = newText;
    const CString form = doc.GetLexicalFormName(c.category, c.groupNumber, CString());
    AdaptationLexicalRow rule = AdaptationLexicalRow::Load(doc, c.category, form, c.ruleNumber);
    if (rule.position < 0)
        return rule.Save(doc, c.category, form);
    switch (rule.kind) {
    case KindSimple:
        rule.morpheme = EditedMorpheme(rule.modification, rule.morpheme, newText, u'-', c.twoPartPending);
        if (stored)
            *stored = StripAffixMarks(rule.modification, newText, u'-', c.twoPartPending);
        break;
    case KindTable: {
        const CString cell = StripAffixMarks(rule.modification, newText, u'-', false);
        rule.rulesParsing = ReplaceTableCell(cell, rule.rulesParsing, c);
        if (stored)
            *stored = cell;
        break;
    }
    case KindSuppletive:
        rule.rulesParsing = ReplaceSuppletiveForm(newText, rule.rulesParsing, c);
        // The rule is saved first, so a failed save leaves the lexicon entry untouched. tableLayer
        // picks the form in the rule text, while tableRow and groupNumber pick the entry and its
        // form in the lexicon.
        if (!rule.Save(doc, c.category, form))
            return FALSE;
        SetSuppletiveStemForm(doc, c, newText);
        return TRUE;
    default: return TRUE;
    }
    if (!rule.Save(doc, c.category, form))
        return FALSE;
    doc.LoadTargetCategory(c.category);
    return TRUE;
}

BOOL CommitCliticRuleEdit(CQM1Doc& doc, const AdaptationCursor& c, const CString& newText)
{
    const CString group = doc.GetRuleGroupName(6, c.category, c.groupNumber, TRUE);
    AdaptationCliticRow rule = AdaptationCliticRow::Load(doc, c.category, group, c.ruleNumber);
    if (rule.position < 0)
        return rule.Save(doc, c.category, group);
    if (rule.clitic.Left(3) == CString(u">|<")) {
        rule.clitic = ReplaceTableCell(newText, rule.clitic, c);
    } else {
        const int note = rule.clitic.Find(u" (");
        // Puts the annotation that ShowCliticRule left out back behind the new text: "na (pl)"
        // edited to "ne" is stored as "ne (pl)". Text that begins with " (" is replaced whole.
        rule.clitic = note > 0 ? newText + rule.clitic.Mid(note) : newText;
    }
    return rule.Save(doc, c.category, group);
}

void SetSuppletiveStemForm(CQM1Doc& doc, const AdaptationCursor& c, const CString& newText)
{
    // Stored in the form's own column as well as in memory, so that the
    // next load of the lexicon keeps the form typed here.
    const CTargetLexicon::Category* entries = doc.TargetLexicon.Get(c.category);
    // tableRow counts from 0 and groupNumber from 1. A category without entries, or a position
    // outside them, ends here with nothing stored.
    if (!entries || c.tableRow < 0 || c.tableRow >= entries->Count || c.groupNumber < 1)
        return;
    doc.SetTargetEntryTypedForm(c.category, c.tableRow, c.groupNumber, u"&" + newText);
}
