// Morphophonemic spellout rules: the word must hold the rule's affix, the
// stem and the affix must have the specified forms; then the new word is
// computed from the base form.
#include "generator/ExecuteRules.h"

namespace {

// Takes its argument by value, so the reversal works on a copy and the caller's stem, affix or
// alternative stays as it was.
CString ReversedSpelloutText(CString text)
{
    text.MakeReverse();
    return text;
}

// The n-th (from 1) ","-separated alternative; empty when there is none.
CString SpelloutAlternativeAt(const CString& alternatives, int place)
{
    CString item;
    // Places count from 1 and AfxExtractSubString counts from 0, hence the subtraction: place 2 of
    // "i,u,y" is "u". Place 0 arises when no alternative was tried, and it gives an empty form.
    if (place < 1 || !AfxExtractSubString(item, alternatives, place - 1, u','))
        return CString();
    return item;
}

// Reads one digit of the specification as 0 to 9. A pattern too short for the index, or another
// character at it, counts as 0, so a missing digit acts as the option's zero setting.
int SpelloutDigit(const CString& pattern, int index)
{
    if (index >= pattern.GetLength() || pattern[index] < u'0' || pattern[index] > u'9')
        return 0;
    return pattern[index] - u'0';
}

}  // namespace

// Splits the rule's specification into the run, then tests the current word against it, stem first
// and affix second. The three flags are only ever set here and the two counts of tried
// alternatives only raised, so they must be clear when the run arrives. The run's fields stay
// changed even when the result is FALSE.
BOOL CExecuteRules::CheckMorphophonemicSpellout(SpelloutRun& run)
{
    // 1. The specification: flags, four digits, four "^"-separated forms.
    CString pattern = run.RulesParsing;
    // The "*" has to come off before "1-" or "2-" is looked for, and both before the digits are
    // read by position. "*1-2010a^b^c^d" sets StemReduplication and Epenthesis, reads the digits
    // 2, 0, 1, 0, and leaves "a^b^c^d" as the forms.
    if (pattern.Left(1) == u"*") {
        run.StemReduplication = TRUE;
        pattern = pattern.Mid(1);
    }
    if (pattern.Left(2) == u"1-") {
        run.Epenthesis = TRUE;
        pattern = pattern.Mid(2);
    } else if (pattern.Left(2) == u"2-") {
        run.AffixReduplication = TRUE;
        pattern = pattern.Mid(2);
    }
    run.AffixChange = SpelloutDigit(pattern, 0);
    run.StemChange = SpelloutDigit(pattern, 1);
    run.StemByCharacters = SpelloutDigit(pattern, 2);
    run.AffixByCharacters = SpelloutDigit(pattern, 3);
    CString forms = pattern.Mid(4);
    CString* parts[4] = {&run.AffixCurrent, &run.AffixNew, &run.StemCurrent, &run.StemNew};
    for (int i = 0; i < 4; ++i) {
        // The fourth form takes whatever is left, further carets included. With too few carets the
        // later forms come out empty: "a^b" fills only AffixCurrent and AffixNew.
        const int caret = i < 3 ? forms.Find(u'^') : -1;
        if (caret < 0) {
            *parts[i] = forms;
            forms.Empty();
        } else {
            *parts[i] = forms.Left(caret);
            forms = forms.Mid(caret + 1);
        }
    }

    // 2. The stem side of the word, by the morpheme type.
    const CString word = Document->TranslationTargetWords[CurrentPosition];
    const int type = run.Modification;
    CString stemSide = word;
    switch (type) {
    case 0:
    case 4: {
        // The first "]+" ends the first labelled prefix: "un[neg]+happy" leaves "happy" as the
        // stem side.
        const int at = word.Find(u"]+");
        if (at < 0) {
            SpelloutStep(u"This rule does not apply to this word because it doesn't have any prefixes.");
            return FALSE;
        }
        stemSide = word.Mid(at + 2);
        break;
    }
    case 1:
    case 2:
        if (word.Find(u'+') < 0) {
            SpelloutStep(u"This rule does not apply to this word because it doesn't have any infixes.");
            return FALSE;
        }
        // An infix has stem on both sides, and the type says which one counts. In "ab+in[x]+cd",
        // type 1 tests "cd" and type 2 tests "ab".
        stemSide = type == 1 ? word.Mid(word.ReverseFind(u'+') + 1) : word.Left(word.Find(u'+'));
        break;
    case 3:
    case 5:
        if (word.Find(u'+') < 0) {
            SpelloutStep(u"This rule does not apply to this word because it doesn't have any suffixes.");
            return FALSE;
        }
        // Only the last suffix is split off; earlier morphemes stay in the stem side, and their
        // labels and plus signs are removed below.
        stemSide = word.Left(word.ReverseFind(u'+'));
        break;
    default:
        break;
    }
    const CString stem = StripMorphemeMarks(stemSide);
    // For these types the stem meets the affix at its end, so the stem is reversed to be tested
    // from that edge.
    const BOOL stemFromEnd = type == 2 || type == 3 || type == 5;

    // 3-4. The stem's edge.
    if (run.StemByCharacters == 0) {
        run.StemCurrent = SpelloutPhoneticCells(run.StemCurrent);
        // Under stem reduplication StemNew stays as the rule wrote it and is not turned into
        // phonetic cells.
        if (!run.StemReduplication)
            run.StemNew = SpelloutPhoneticCells(run.StemNew);
        if (type == 1) {
            run.StemCurrent = ReversePhoneticSpecification(run.StemCurrent);
            if (!run.StemReduplication)
                run.StemNew = ReversePhoneticSpecification(run.StemNew);
        }
        const CString tested = stemFromEnd ? ReversedSpelloutText(stem) : stem;
        if (!MatchPhoneticCells(run.StemCurrent, tested, 1)) {
            SpelloutStep(u"This rule does not apply to this word because the stem DOESN'T MATCH the rule's "
                         u"phonetic specifications.");
            return FALSE;
        }
    } else if (!run.StemCurrent.IsEmpty()) {
        CStringArray alternatives;
        SplitSpelloutList(run.StemCurrent, u",", alternatives);
        BOOL matched = FALSE;
        CString last;
        for (int i = 0; i < alternatives.GetSize() && !matched; ++i) {
            // The count includes the alternative that matches, and the loop stops there, so it
            // ends as that alternative's place from 1. FormMorphophonemicWord uses it to pick the
            // new form at the same place.
            ++run.StemAlternativesTried;
            last = alternatives[i];
            const CString s = stemFromEnd ? ReversedSpelloutText(stem) : stem;
            const CString a = stemFromEnd ? ReversedSpelloutText(last) : last;
            // A "#" on the far side from the affix demands that the alternative cover the whole
            // stem. For a suffix rule "#go" is reversed to "og#", so only a stem of exactly two
            // characters can match.
            if (a.Right(1) == u"#")
                matched = s.GetLength() == a.GetLength() - 1 && MatchFeatureList(a.Left(a.GetLength() - 1), s);
            else
                matched = MatchFeatureList(a, s) != 0;
        }
        if (!matched) {
            SpelloutStep(u"This rule does not apply to this word because the stem DOESN'T MATCH the rule's "
                         u"alphabetic specifications. The stem is '" +
                         stem + u"', and the rule's alphabetic specifications are " + last + u"'.");
            return FALSE;
        }
    }

    // 5. The affix's tag.
    const CString affixSide = type == 3 || type == 5 ? word.Mid(word.ReverseFind(u'+') + 1) : word;
    // For prefixes and infixes this is the first label of the whole word; for suffixes, the first
    // after the last "+".
    const int bracket = affixSide.Find(u'[');
    auto firstTag = [&]() {
        if (bracket < 0)
            return CString();
        const int close = affixSide.Find(u']', bracket);
        return close < 0 ? affixSide.Mid(bracket + 1) : affixSide.Mid(bracket + 1, close - bracket - 1);
    };
    if (run.Morpheme.IsEmpty()) {
        run.MorphemeTag = firstTag();
    } else {
        CStringArray tags;
        SplitSpelloutList(run.Morpheme, u"|", tags);
        int foundAt = -1;
        CString found;
        for (int i = 0; i < tags.GetSize() && foundAt < 0; ++i) {
            foundAt = affixSide.Find(u"[" + tags[i] + u"]");
            found = tags[i];
        }
        // In category 107 the listed tags are exclusions: finding one ends the rule, and otherwise
        // the affix's own first tag is recorded.
        if (CurrentCategory == 107) {
            if (foundAt >= 0) {
                SpelloutStep(u"This rule does not apply to this word because it contains one of the morphemes "
                             u"excluded by this rule.");
                return FALSE;
            }
            run.MorphemeTag = firstTag();
        } else {
            // The tag found must also be the first label of the affix side. In "walk+ed[past]" the
            // affix side is "ed[past]", and "[past]" is found at 2, where the first bracket
            // stands.
            if (foundAt < 0 || foundAt != bracket) {
                SpelloutStep(u"This rule does not apply to this word because it doesn't contain the right type of "
                             u"morpheme.");
                return FALSE;
            }
            run.MorphemeTag = found;
        }
    }

    // 6. The affix itself.
    CString affix = bracket < 0 ? affixSide : affixSide.Left(bracket);
    // The text before the label still holds the stem part in front of the infix: "ab+in" is cut to
    // "in". If no "+" comes before the first label, that label belongs to no infix, and the rule
    // ends without a step message.
    if (type == 1 || type == 2) {
        const int plus = affix.Find(u'+');
        if (plus < 0)
            return FALSE;
        affix = affix.Mid(plus + 1);
    }

    // 7-8. The affix's edge.
    if (run.AffixByCharacters == 0) {
        run.AffixCurrent = SpelloutPhoneticCells(run.AffixCurrent);
        if (!run.Epenthesis && !run.AffixReduplication)
            run.AffixNew = SpelloutPhoneticCells(run.AffixNew);
        if (type == 1 || type == 2 || type == 3 || type == 5) {
            run.AffixCurrent = ReversePhoneticSpecification(run.AffixCurrent);
            if (!run.Epenthesis && !run.AffixReduplication)
                run.AffixNew = ReversePhoneticSpecification(run.AffixNew);
        }
        const int fromStart = type == 2 || type == 3 || type == 5 ? 1 : 0;
        if (!MatchPhoneticCells(run.AffixCurrent, affix, fromStart)) {
            SpelloutStep(u"This rule does not apply to this word because the morpheme DOESN'T MATCH the rule's "
                         u"phonetic specifications.");
            return FALSE;
        }
    } else if (!run.AffixCurrent.IsEmpty()) {
        // These types are compared from the affix's end, the others from its start.
        const BOOL reverse = type == 0 || type == 1 || type == 4;
        CStringArray alternatives;
        SplitSpelloutList(run.AffixCurrent, u",", alternatives);
        BOOL matched = FALSE;
        CString last;
        for (int i = 0; i < alternatives.GetSize() && !matched; ++i) {
            ++run.AffixAlternativesTried;
            last = alternatives[i];
            const CString s = reverse ? ReversedSpelloutText(affix) : affix;
            const CString a = reverse ? ReversedSpelloutText(last) : last;
            // When AffixChange is 2 the alternative must be as long as the affix, so matching only
            // part of it is not enough.
            matched = MatchFeatureList(a, s) && (run.AffixChange != 2 || a.GetLength() == s.GetLength());
        }
        if (last.GetLength() > affix.GetLength())
            SpelloutStep(u"The rule's morpheme is longer than the word's morpheme. So now checking to see if the "
                         u"word includes another morpheme that can be used to satisfy this rule.");
        if (!matched) {
            SpelloutStep(u"This rule does not apply to this word because the word's morpheme DOESN'T MATCH the "
                         u"rule's alphabetic specifications. The word's morpheme is '" +
                         affix + u"', and the rule's alphabetic specifications are '" + last + u"'.");
            return FALSE;
        }
    }
    return TRUE;
}

// Computes the new word from the fields and counts CheckMorphophonemicSpellout left in the run, so
// that check must have succeeded first. It overwrites some of those fields, so each check serves
// one call. FormSpelloutWord treats a result equal to the base form as the rule not applying.
CString CExecuteRules::FormMorphophonemicWord(SpelloutRun& run, const CString& baseForm)
{
    // Must precede the "*" written to StemCurrent below, or an unchanged stem would take "*" as
    // its new form. A copied list is narrowed later: "a,e" with the second alternative matched
    // becomes "e".
    if (run.StemChange == 0)
        run.StemNew = run.StemCurrent;
    // The flags override the digit. The check sets at most one of the two, so their order here
    // decides nothing.
    int mode = run.AffixChange;
    if (run.Epenthesis)
        mode = 3;
    else if (run.AffixReduplication)
        mode = 4;
    if (run.StemReduplication)
        run.StemCurrent = u"*";
    if (run.StemByCharacters == 1 && run.StemNew.Find(u',') >= 0)
        run.StemNew = SpelloutAlternativeAt(run.StemNew, run.StemAlternativesTried);
    if (run.AffixByCharacters == 1 && run.AffixNew.Find(u',') >= 0) {
        int place = run.AffixAlternativesTried;
        // A single affix form has no list to pair with, so the new affix follows the stem's
        // alternative instead. With AffixCurrent "s", AffixNew "es,ies" and the stem matching its
        // second alternative, the affix becomes "ies"; the affix's own count of 1 would pick "es".
        if (run.AffixAlternativesTried == 1 && run.AffixCurrent.Find(u',') < 0)
            place = run.StemAlternativesTried;
        run.AffixNew = SpelloutAlternativeAt(run.AffixNew, place);
    }
    return ApplyAffixAndStemChange(baseForm, run.Modification, mode, run.MorphemeTag, run.AffixCurrent,
                                   run.AffixNew, run.StemCurrent, run.StemNew);
}
