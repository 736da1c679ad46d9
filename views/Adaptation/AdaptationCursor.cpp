/*
 * Turns the walk's place into the saved six-field text and back. Reading takes five numbers off
 * the front in a fixed order, then decodes the sixth by the step; writing packs the place into
 * that sixth number. In rule steps its size alone tells what it means, so both directions must
 * keep the same thresholds and digit weights. twoPartPending has no field in the text and reads
 * back as FALSE.
 */
#include "views/Adaptation/AdaptationCursor.h"

namespace {

// The part of `rest` before its first "|" as a number, and `rest` after it;
// when no "|" is left the part is empty (0) and `rest` stays whole.
int TakeStatusField(CString& rest)
{
    const int bar = rest.Find(u'|');
    if (bar < 0)
        return 0;
    const int value = _ttoi(rest.Left(bar));
    rest = rest.Mid(bar + 1);
    return value;
}

bool FitsBelow(int value, int end) { return value >= 0 && value < end; }

}  // namespace

bool AdaptationCursor::IsRuleStep(int step)
{
    return step == AdaptationLexicalRulesStep || step == AdaptationSpelloutRulesStep ||
           step == AdaptationCliticRulesStep || step == AdaptationPronounSpelloutRulesStep;
}

AdaptationCursor AdaptationCursor::FromStatusText(const CString& text)
{
    AdaptationCursor c;
    CString rest = text;
    c.step = TakeStatusField(rest);
    c.category = TakeStatusField(rest);
    c.groupNumber = TakeStatusField(rest);
    c.ruleNumber = TakeStatusField(rest);
    c.spare = TakeStatusField(rest);
    // The last "|" is still in `rest`; _ttoi stops at it, so "12|" reads as 12.
    const int p = _ttoi(rest);
    c.itemIndex = p;
    if (!IsRuleStep(c.step))
        return c;
    // Tested from the largest range down, because each test is open at the top. 20305 is table
    // layer 1, column 3, row 5; 2315 is phrase-builder layer 1, row 3, column 15.
    if (p >= 100000) {
        c.inSuppletiveForms = TRUE;
        c.tableLayer = p - 100000;
    } else if (p >= 10000) {
        c.inTable = TRUE;
        c.tableLayer = p / 10000 - 1;
        c.tableColumn = (p % 10000) / 100;
        c.tableRow = p % 100;
    } else if (p >= 1000) {
        c.inPhraseBuilder = TRUE;
        c.builderLayer = p / 1000 - 1;
        c.builderRow = (p % 1000) / 100;
        c.builderColumn = p % 100;
    }
    return c;
}

CString AdaptationCursor::StatusText() const
{
    int position = itemIndex;
    if (IsRuleStep(step)) {
        // The limits keep each kind inside its own range: layer 8 at most gives 99999 for a table
        // and 9999 for the phrase builder, whose row has a single digit.
        if (inTable)
            position = FitsBelow(tableLayer, 9) && FitsBelow(tableRow, 100) && FitsBelow(tableColumn, 100)
                           ? (tableLayer + 1) * 10000 + tableColumn * 100 + tableRow
                           : 0;
        else if (inPhraseBuilder)
            position = FitsBelow(builderLayer, 9) && FitsBelow(builderRow, 10) && FitsBelow(builderColumn, 100)
                           ? (builderLayer + 1) * 1000 + builderRow * 100 + builderColumn
                           : 0;
        else if (inSuppletiveForms)
            position = tableLayer >= 0 ? tableLayer + 100000 : 0;
        else if (!FitsBelow(itemIndex, 1000))
            position = 0;  // unused in these steps; it must not read back as a flag
    }
    CString text;
    text.Format(u"%d|%d|%d|%d|%d|%d|", step, category, groupNumber, ruleNumber, spare, position);
    return text;
}
