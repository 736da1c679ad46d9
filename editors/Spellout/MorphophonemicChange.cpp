/*
 * Turns the fields of a sound change rule into one coded string and back. Check validates the
 * fields, asking or refusing through message boxes, and builds the string; Decode takes such a
 * string apart into the same fields. The string holds optional marks ("*", then "1-" or "2-"),
 * four digits, and four parts split by "^": current affix, new affix, current stem, new stem. A
 * part is either typed text or five feature cells, each closed by "|". The two methods must change
 * together, since the order of marks, digits and parts is known only to them.
 */
#include "editors/Spellout/MorphophonemicChange.h"

#include "editors/Spellout/SpelloutLayer.h"
#include "platform/ui.h"

namespace {

// A typed text without its surrounding blanks. A text of blanks alone is
// empty, unlike the document's TrimBlanks, which keeps one blank: a
// kept blank would be stored as a character that the affix or stem must
// hold, so the rule would never apply, or would rewrite the stem's edge. Empty
// asks the person instead, or fails the "must enter" checks.
CString WithoutOuterBlanks(const CString& text)
{
    CString s = text;
    s.Trim(u' ');
    return s;
}

// Commas only separate features, so cells such as "" and ",," count as unspecified. One other
// character in one cell is enough.
bool SpecifiesSomething(const std::array<CString, 5>& cells)
{
    for (const CString& cell : cells)
        for (int i = 0; i < cell.GetLength(); ++i)
            if (cell[i] != u',')
                return true;
    return false;
}

// Closes each cell with "|", so five bars come out even when cells are empty, and SplitCells can
// find each cell by position. With commasAsEmpty, {"a", ",,", "", "", ""} gives "a|||||"; without
// it, "a|,,||||".
CString JoinCells(const std::array<CString, 5>& cells, bool commasAsEmpty)
{
    CString s;
    for (const CString& cell : cells) {
        bool onlyCommas = true;
        for (int i = 0; i < cell.GetLength(); ++i)
            onlyCommas = onlyCommas && cell[i] == u',';
        s += (commasAsEmpty && onlyCommas ? CString() : cell) + u"|";
    }
    return s;
}

// Returns FALSE so that a check can show its message and refuse in one return statement.
BOOL RefuseChange(LPCTSTR message)
{
    AfxMessageBox(message, MB_OK);
    return FALSE;
}

// The environments of a text whose first "," stands after its first
// character; 0 for any other text.
int CountedEnvironments(const CString& text)
{
    return text.Find(u',') > 0 ? MorphophonemicChange::CountEnvironments(text) : 0;
}

}  // namespace

// A comma at the end opens no further environment: "a,b" and "a,b," both count 2. An empty list
// counts 0, and an empty item before a comma still counts, so ",a" is 2.
int MorphophonemicChange::CountEnvironments(const CString& list)
{
    int count = 0;
    for (int start = 0; start < list.GetLength(); ++count) {
        const int comma = list.Find(u',', start);
        start = comma < 0 ? list.GetLength() : comma + 1;
    }
    return count;
}

// Keeps the items that carry "#" at the edge facing the affix, without the "#": at the end of the
// item for prefix-like types, at its start for others. Other items become empty but their commas
// stay, so positions hold. For a suffix "#ab,c" gives "ab,"; for a prefix "ab#,c" gives the same.
CString MorphophonemicChange::ExtractBoundaryStemItems(const CString& list, int morphemeType)
{
    CString result;
    int start = 0;
    const bool prefixLike = IsPrefixLike(morphemeType);
    for (;;) {
        const int comma = list.Find(u',', start);
        const CString item = comma < 0 ? list.Mid(start) : list.Mid(start, comma - start);
        CString kept;
        if (prefixLike && item.Right(1) == u"#")
            kept = item.Left(item.GetLength() - 1);
        else if (!prefixLike && item.Left(1) == u"#")
            kept = item.Mid(1);
        result += kept;
        if (comma < 0)
            break;
        result += u",";
        start = comma + 1;
    }
    return result;
}

// Stops at the first refusal and returns FALSE. The result is written only after the last check,
// so a refused change leaves the caller's result as it was.
BOOL MorphophonemicChange::Check(const std::function<int(const CString&)>& characterCheck, Result& result) const
{
    const int type = MorphemeType;
    const bool prefix = type == 0;
    // Categories from 107 up may go without tags.
    if (AffixTags.IsEmpty() && Category < 107) {
        switch (type) {
        case 0: return RefuseChange(u"You must select at least one prefix tag for this rule.");
        case 1: case 2: return RefuseChange(u"You must select at least one infix tag for this rule.");
        case 3: return RefuseChange(u"You must select at least one suffix tag for this rule.");
        default: return RefuseChange(u"You must select at least one circumfix tag for this rule.");
        }
    }
    CString affixIn, affixOut, stemIn, stemOut;

    // The new form of the affix when it is inserted characters or a
    // reduplication; FALSE when refused. Other new forms: done = false.
    auto specialAffixOut = [&](bool& done) -> BOOL {
        done = true;
        // Insertion is tested before reduplication, the same precedence as when the mark is
        // written below, so mark and new form agree if both flags are set.
        if (Epenthesis) {
            affixOut = WithoutOuterBlanks(AffixOutText);
            if (affixOut.IsEmpty())
                return RefuseChange(u"Please enter the characters you want to be inserted.");
            // A zero from characterCheck refuses the change; no message is shown here for it.
            return characterCheck(affixOut) != 0;
        }
        if (AffixReduplication) {
            // A negative index means that no number has been chosen.
            if (AffixReduplicationIndex < 0)
                return RefuseChange(u"Please specify the number of characters to be reduplicated in the morpheme.");
            affixOut = FormatText(u"%i", AffixReduplicationIndex);
            return TRUE;
        }
        done = false;
        return TRUE;
    };

    // Zero means the affix is described by features in cells; any other value means typed
    // characters.
    if (AffixAlphabetic == 0) {
        affixIn = JoinCells(AffixInCells, false);
        if (!SpecifiesSomething(AffixInCells))
            return RefuseChange(u"You must specify the features for at least one character in the current form of the "
                                u"morpheme.");
        if (AffixChange > 0) {
            bool done = false;
            if (!specialAffixOut(done))
                return FALSE;
            if (!done) {
                affixOut = JoinCells(AffixOutCells, true);
                if (!SpecifiesSomething(AffixOutCells))
                    return RefuseChange(u"You must specify the features for at least one character in the new form "
                                        u"of the morpheme.");
            }
        }
    } else {
        affixIn = WithoutOuterBlanks(AffixInText);
        // An empty affix is a valid rule that matches by tags alone, but only after a Yes; any
        // other answer stops the check.
        if (affixIn.IsEmpty() &&
            AfxMessageBox(prefix ? u"You haven't specified any characters for the prefix.  Do you want this rule to "
                                   u"apply to all the prefixes with the specified tags?"
                                 : u"You haven't specified any characters for the suffix.  Do you want this rule to "
                                   u"apply to all the suffixes with the specified tags?",
                          MB_YESNO) != IDYES)
            return FALSE;
        if (characterCheck(affixIn) == 0)
            return FALSE;
        // Zero here means the input is not a list, which switches off the count comparison below.
        const int inputs = CountedEnvironments(affixIn);
        if (AffixChange > 0) {
            bool done = false;
            if (!specialAffixOut(done))
                return FALSE;
            if (!done) {
                affixOut = WithoutOuterBlanks(AffixOutText);
                if (characterCheck(affixOut) == 0)
                    return FALSE;
                // Counts are compared only when both sides are lists. "a,b" to "c,d" passes with 2
                // and 2, and "a,b" to "c,d,e" is refused. "a,b" to "c" passes, and so does "a" to
                // "b,c", as its input count is 0.
                if (affixOut.Find(u',') > 0) {
                    const int outputs = CountEnvironments(affixOut);
                    if (inputs > 0 && outputs < inputs)
                        return RefuseChange(prefix ? u"You have specified more prefix input environments than output "
                                                     u"environments.  Please correct this situation."
                                                   : u"You have specified more suffix input environments than output "
                                                     u"environments.  Please correct this situation.");
                    if (inputs > 0 && outputs > inputs)
                        return RefuseChange(prefix ? u"You have specified more prefix output environments than input "
                                                     u"environments.  Please correct this situation."
                                                   : u"You have specified more suffix output environments than input "
                                                     u"environments.  Please correct this situation.");
                }
            }
        }
    }

    auto stemReduplication = [&]() -> BOOL {
        if (StemReduplicationIndex < 0)
            return RefuseChange(u"Please specify the number of characters to be reduplicated in the stem.");
        stemOut = FormatText(u"%i", StemReduplicationIndex);
        return TRUE;
    };
    if (StemAlphabetic == 0) {
        // The stem treats comma-only cells the other way round from the affix: they are emptied in
        // the current form and kept in the new one.
        stemIn = JoinCells(StemInCells, true);
        if (!SpecifiesSomething(StemInCells))
            return RefuseChange(u"You must specify the features for at least one character in the current form of the "
                                u"stem.");
        if (StemChanges > 0) {
            if (StemReduplication) {
                if (!stemReduplication())
                    return FALSE;
            } else {
                stemOut = JoinCells(StemOutCells, false);
                if (!SpecifiesSomething(StemOutCells))
                    return RefuseChange(u"You must specify the features for at least one character in the new form "
                                        u"of the stem.");
            }
        }
    } else {
        stemIn = WithoutOuterBlanks(StemInText);
        if (stemIn.IsEmpty() &&
            AfxMessageBox(u"You haven't specified any characters for the stem.  Do you want this rule to apply to all "
                          u"stems?",
                          MB_YESNO) != IDYES)
            return FALSE;
        if (characterCheck(ExtractBoundaryStemItems(stemIn, type)) == 0)
            return FALSE;
        const int inputs = CountedEnvironments(stemIn);
        if (StemChanges > 0) {
            if (StemReduplication) {
                if (!stemReduplication())
                    return FALSE;
            } else {
                stemOut = WithoutOuterBlanks(StemOutText);
                if (characterCheck(stemOut) == 0)
                    return FALSE;
                // Stricter than for the affix: there is no test for inputs above 0, so a single
                // stem "a" with the new forms "b,c" compares 0 with 2 and is refused. A single new
                // form for several inputs still passes.
                if (stemOut.Find(u',') > 0) {
                    const int outputs = CountEnvironments(stemOut);
                    if (outputs < inputs)
                        return RefuseChange(u"You have specified more stem input environments than output "
                                            u"environments.  Please correct this situation.");
                    if (outputs > inputs)
                        return RefuseChange(u"You have specified more stem output environments than input "
                                            u"environments.  Please correct this situation.");
                }
            }
        }
    }

    // "*" has to come before "1-" or "2-", because Decode strips the marks in that order.
    CString change;
    if (StemReduplication)
        change += u"*";
    if (Epenthesis)
        change += u"1-";
    else if (AffixReduplication)
        change += u"2-";
    // Decode reads one character per number, so each of the four must stay within 0 to 9.
    // Inserting "e" after the affix text "t" before the stem "#s", with no stem change and both
    // sides typed, gives "1-1011t^e^#s^".
    change += FormatText(u"%i%i%i%i", AffixChange, StemChanges, StemAlphabetic, AffixAlphabetic);
    change += affixIn + u"^" + affixOut + u"^" + stemIn + u"^" + stemOut;
    result.RulesParsing = change;
    result.Morpheme = AffixTags;
    // The new affix form is also handed out alone; for a reduplication it is the number as text.
    result.Parsing = affixOut;
    return TRUE;
}

namespace {

// Undoes JoinCells. If bars are missing, the rest of the text goes into the current cell and the
// later ones are set empty. Text after the fifth bar is ignored.
void SplitCells(const CString& group, std::array<CString, 5>& cells)
{
    int start = 0;
    for (CString& cell : cells) {
        const int bar = group.Find(u'|', start);
        if (bar < 0) {
            cell = group.Mid(start);
            start = group.GetLength();
            continue;
        }
        cell = group.Mid(start, bar - start);
        start = bar + 1;
    }
}

// A missing or non-digit character reads as 0, so a short string still decodes.
int DigitAt(const CString& text, int i)
{
    return i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9' ? text[i] - u'0' : 0;
}

int NumberOr(const CString& text, int otherwise)
{
    if (text.IsEmpty())
        return otherwise;
    int n = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        // The limit is tested before the next digit is added, which keeps n far from overflow: the
        // highest result is 10009, and "12345" yields the fallback because 1234 is already over
        // 1000.
        if (text[i] < u'0' || text[i] > u'9' || n > 1000)
            return otherwise;
        n = n * 10 + (text[i] - u'0');
    }
    return n;
}

}  // namespace

// Never reports an error: missing pieces come back as zeros, empty texts or an index of -1. Type,
// category and tags are not in the string, so the caller supplies them.
MorphophonemicChange MorphophonemicChange::Decode(const CString& rulesParsing, int morphemeType, int category,
                                                  const CString& affixTags)
{
    MorphophonemicChange c;
    c.MorphemeType = morphemeType;
    c.Category = category;
    c.AffixTags = affixTags;
    CString s = rulesParsing;
    if (s.Left(1) == u"*") {
        c.StemReduplication = TRUE;
        s = s.Mid(1);
    }
    if (s.Left(2) == u"1-") {
        c.Epenthesis = TRUE;
        s = s.Mid(2);
    } else if (s.Left(2) == u"2-") {
        c.AffixReduplication = TRUE;
        s = s.Mid(2);
    }
    c.AffixChange = DigitAt(s, 0);
    c.StemChanges = DigitAt(s, 1);
    c.StemAlphabetic = DigitAt(s, 2);
    c.AffixAlphabetic = DigitAt(s, 3);
    s = s.Mid(4);
    CString groups[4];
    for (int g = 0, start = 0; g < 4; ++g) {
        // The last part takes all that remains. If a "^" is missing, the current part takes the
        // rest and the later ones stay empty.
        const int caret = g < 3 ? s.Find(u'^', start) : -1;
        groups[g] = caret < 0 ? s.Mid(start) : s.Mid(start, caret - start);
        if (caret < 0) {
            start = s.GetLength();
            if (g < 3)
                break;
        } else {
            start = caret + 1;
        }
    }
    if (c.AffixAlphabetic == 0)
        SplitCells(groups[0], c.AffixInCells);
    else
        c.AffixInText = groups[0];
    // The marks decide before the alphabetic digit, because Check stores inserted characters and
    // reduplication counts as plain text even when the affix is given by features.
    if (c.Epenthesis)
        c.AffixOutText = groups[1];
    else if (c.AffixReduplication)
        c.AffixReduplicationIndex = NumberOr(groups[1], -1);
    else if (c.AffixAlphabetic == 0)
        SplitCells(groups[1], c.AffixOutCells);
    else
        c.AffixOutText = groups[1];
    if (c.StemAlphabetic == 0)
        SplitCells(groups[2], c.StemInCells);
    else
        c.StemInText = groups[2];
    // As with the affix, reduplication comes first: the part then holds a number, not cells or
    // characters.
    if (c.StemReduplication)
        c.StemReduplicationIndex = NumberOr(groups[3], -1);
    else if (c.StemAlphabetic == 0)
        SplitCells(groups[3], c.StemOutCells);
    else
        c.StemOutText = groups[3];
    return c;
}
