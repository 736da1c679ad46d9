/*
 * Words the status line in two stages. ReadAdaptationStatusFacts asks the document for the names
 * and flags the cursor's step needs, and BuildAdaptationStatusSentence joins them with the cursor
 * into one sentence without touching the document. The facts must come from the same cursor as the
 * sentence, since fields that a step does not use stay empty. Rule steps are recognised by their
 * rule type, which is also the key for the document's group, name and status lookups.
 */
#include "views/Adaptation/AdaptationStatusText.h"

#include "document/QM1Doc.h"
#include "views/Adaptation/RuleTextReaders.h"

namespace {

CString Number(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

// Cursor places count from 0 and are shown from 1. The leading blank lets the text follow a rule
// name directly: layer 0, row 2, column 4 gives " Layer #1, Row #3, Column #5".
CString Layer(int layer) { return u" Layer #" + Number(layer + 1); }

CString TablePosition(int layer, int row, int column)
{
    return Layer(layer) + u", Row #" + Number(row + 1) + u", Column #" + Number(column + 1);
}

CString Off(const AdaptationStatusFacts& facts) { return facts.ruleOff ? CString(u"  OFF") : CString(); }

}  // namespace

CString AdaptationStepName(int step)
{
    // Indexed by the step itself, so the order must follow AdaptationStep, and the bound below
    // must grow with the list.
    static const LPCTSTR names[] = {u"1. Editing Lexical Stems",
                                    u"2. Editing Lexical Rules",
                                    u"3. Editing Lexical Forms",
                                    u"4. Editing Words inserted by Transfer Grammar",
                                    u"5. Editing Spellout Rules",
                                    u"6. Editing Clitic Rules",
                                    u"7. Editing Pronoun Spellout Rules",
                                    u"8. Done"};
    return step >= 0 && step < 8 ? CString(names[step]) : CString(u"Unknown Step");
}

CString AdaptationCategoryWord(int category)
{
    static const LPCTSTR words[] = {u"Noun",       u"Verb",        u"Adjective", u"Adverb",
                                    u"Adposition", u"Conjunction", u"Phrasal",   u"Particle"};
    static const LPCTSTR phrases[] = {u"Noun Phrase", u"Verb Phrase", u"Adjective Phrase", u"Adverb Phrase",
                                      u"Clause Phrase"};
    // Word categories count from 1 and phrase categories from 101, so 1 is "Noun", 101 is "Noun
    // Phrase", and the numbers between 8 and 101 are "Unknown".
    if (category >= 1 && category <= 8)
        return words[category - 1];
    if (category >= 101 && category <= 105)
        return phrases[category - 101];
    return u"Unknown";
}

int AdaptationStepRuleType(int step)
{
    // 0 is a real rule type, that of lexical rules, so callers must test for a negative result and
    // not for zero.
    switch (step) {
    case AdaptationLexicalRulesStep: return 0;
    case AdaptationSpelloutRulesStep: return 4;
    case AdaptationCliticRulesStep: return 6;
    case AdaptationPronounSpelloutRulesStep: return 14;
    default: return -1;
    }
}

AdaptationStatusFacts ReadAdaptationStatusFacts(CQM1Doc& doc, const AdaptationCursor& c, int itemCount,
                                                const CString& categoryListText)
{
    AdaptationStatusFacts facts;
    facts.itemCount = itemCount;
    // Only the first " - " separates: "3 - Names - old" gives the label "Names - old". Without a
    // separator the whole text is the label.
    const int dash = categoryListText.Find(u" - ");
    facts.label = dash < 0 ? categoryListText : categoryListText.Mid(dash + 3);
    const CString& digits = doc.ShowCitationForms;
    // ShowCitationForms holds one character for each category, so category 2 reads the character
    // at index 1. The range test comes first because phrase categories or a short string would
    // index past the end.
    facts.citationForm = c.category >= 1 && c.category <= digits.GetLength() && digits[c.category - 1] == u'1';
    if (c.step == AdaptationLexicalFormsStep)
        facts.formName = doc.GetLexicalFormName(c.category, c.groupNumber, CString());
    // The steps that walk no rules end here; for the lexical forms step the form name was fetched
    // just above.
    const int type = AdaptationStepRuleType(c.step);
    if (type < 0)
        return facts;
    CString group;
    // Lexical rules are kept under their form's name, the other types under a rule group. Either
    // name becomes the `group` that the two lookups below need, so it has to be found first.
    if (type == 0) {
        facts.formName = doc.GetLexicalFormName(c.category, c.groupNumber, CString());
        group = facts.formName;
    } else {
        facts.groupName = doc.GetRuleGroupName(type, c.category, c.groupNumber, TRUE);
        group = facts.groupName;
    }
    CString name = doc.GetRuleName(type, c.category, group, c.ruleNumber, TRUE, CString());
    const int caret = name.Find(u'^');
    facts.ruleName = caret < 0 ? name : name.Left(caret);
    facts.ruleOff = doc.GetRuleStatus(type, c.category, group, c.ruleNumber, TRUE) == 0;
    // The number of layers is counted from the rule's parsing text, so the whole rule is loaded
    // and the other values are dropped. If the load returns a negative position, the count stays
    // 0.
    if (type == 0 && !c.inTable && c.inSuppletiveForms) {
        int kind = 0, modification = 0, status = 0;
        CString rulesName, parsing, base, morpheme, extra, comment, infix, triggers, commentFonts, tableComments,
            nameFonts, topics;
        if (doc.LoadLexicalRule(c.category, facts.formName, c.ruleNumber, kind, rulesName, modification, parsing,
                                base, morpheme, extra, comment, status, infix, triggers, commentFonts,
                                tableComments, nameFonts, topics) >= 0)
            facts.suppletiveLayers = CountSuppletiveForms(parsing);
    }
    return facts;
}

CString BuildAdaptationStatusSentence(const AdaptationCursor& c, const AdaptationStatusFacts& facts)
{
    const CString cat = AdaptationCategoryWord(c.category);
    // Item, layer, row and column numbers are raised by 1 for display, but the rule number is
    // shown as the cursor holds it.
    const CString n = Number(c.itemIndex + 1);
    const CString count = Number(facts.itemCount);
    const CString r = Number(c.ruleNumber);
    const CString table = c.inTable ? TablePosition(c.tableLayer, c.tableRow, c.tableColumn) : CString();
    switch (c.step) {
    case AdaptationStemsStep:
        // Only group 0 can be called a citation form; for other groups the sentence says "stem"
        // even when the category shows citation forms.
        return u"Editing " + cat + (c.groupNumber == 0 && facts.citationForm ? u" citation form #" : u" stem #") +
               n + u" / " + count;
    case AdaptationLexicalRulesStep: {
        CString text = u"Editing " + cat + u" lexical rule #" + r + u" for " + facts.formName + u": " +
                       facts.ruleName + table;
        // tableLayer serves both tables and suppletive forms, so inTable is checked first. Layer 1
        // of a rule with three forms adds " Layer #2 of 3".
        if (!c.inTable && c.inSuppletiveForms)
            text += Layer(c.tableLayer) + u" of " + Number(facts.suppletiveLayers);
        return text + Off(facts);
    }
    case AdaptationLexicalFormsStep:
        return u"Editing the " + facts.formName + u" form of " + cat + u" stem #" + n;
    case AdaptationInsertedWordsStep:
        return u"Editing " + facts.label + u" entry #" + n + u" / " + count;
    case AdaptationSpelloutRulesStep: {
        CString position = table;
        // At most one place is named: a table position wins over the phrase builder, and that over
        // a suppletive layer, the same order in which the cursor's text is written.
        if (!c.inTable && c.inPhraseBuilder)
            position = TablePosition(c.builderLayer, c.builderRow, c.builderColumn);
        else if (!c.inTable && c.inSuppletiveForms)
            position = Layer(c.tableLayer);
        return u"Editing " + cat + u" spellout rule #" + r + u" for " + facts.groupName + u": " + facts.ruleName +
               position + Off(facts);
    }
    case AdaptationCliticRulesStep:
        return u"Editing " + cat + u" Clitic rule #" + r + u" for " + facts.groupName + u": " + facts.ruleName +
               table + Off(facts);
    case AdaptationPronounSpelloutRulesStep:
        return u"Editing Pronoun spellout rule #" + r + u" for " + facts.groupName + u": " + facts.ruleName + table +
               Off(facts);
    case AdaptationDoneStep: return u"Done";
    default: return CString();
    }
}
