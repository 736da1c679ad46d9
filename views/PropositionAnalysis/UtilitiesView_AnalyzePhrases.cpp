// Phrase building and tag conversion: the analysed verse's verbs, nominal
// runs, adjectives and adverbs bracketed as phrases, relative clauses given
// a copy of their head noun, and every label turned into its stored record.
#include "document/QM1Doc.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// Commas stand round each entry, the first and last included, so that a search for a word between
// two commas finds whole entries alone. An empty word gives ",,", which does not occur in the text
// and so is no subordinator.
const CString kSubordinators =
    u",after,although,because,before,by,even-if,even-though,if,in-order-to,instead,just-like,more-than,since,so,"
    u"unless,until,when,whenever,while,with-the-result-that,";

}  // namespace

BOOL CUtilitiesView::IsLabelOf(const CString& label, int category) const
{
    return GetLabelCategory(label) == category ? TRUE : FALSE;
}

// By the rows in ConvertLabel these categories are N, Adp, Adj and Con. A label of another
// category, a bracket's included, ends a nominal run.
BOOL CUtilitiesView::IsNominal(const CString& label) const
{
    const int category = GetLabelCategory(label);
    return category == 1 || category == 5 || category == 3 || category == 6 ? TRUE : FALSE;
}

// An index off either end reads as empty text, which lets the passes look at neighbours such as z
// - 1 or i + 2 without testing the range first.
CString CUtilitiesView::PhraseLabel(int index) const
{
    return index >= 0 && index < WordCount ? Document->TranslationFeatures.GetAt(index) : CString();
}

CString CUtilitiesView::PhraseWord(int index) const
{
    return index >= 0 && index < WordCount ? Document->TranslationSourceWords.GetAt(index) : CString();
}

// Counting starts just inside the clause at depth 0. A nested "[" raises the depth and its "]"
// brings it back, so the "]" that reaches -1 is the clause's own: in "[ a [ b ] c ]" the depth
// goes 1, 0, -1. Gives -1 when the clause is not closed.
int CUtilitiesView::FindClosingOfClause(int open) const
{
    int depth = 0;
    for (int u = open + 1; u < WordCount; ++u) {
        const CString w = PhraseWord(u);
        if (w == u"[")
            ++depth;
        else if (w == u"]" && --depth == -1)
            return u;
    }
    return -1;
}

BOOL CUtilitiesView::BracketEachWord(int category, unsigned kind)
{
    for (int i = 0; i < WordCount;) {
        if (!IsLabelOf(PhraseLabel(i), category)) {
            ++i;
            continue;
        }
        // The opening goes in at i and pushes the word to i + 1, so the closing belongs at i + 2.
        // A word at 4 ends up at 5 between brackets at 4 and 6, and the scan goes on at 7; going
        // on at 5 would bracket the same word again.
        if (!MakeStructureRecords(i, kind, TRUE) || !MakeStructureRecords(i + 2, kind, FALSE))
            return FALSE;
        i += 3;
    }
    return TRUE;
}

// Expects the clause brackets to be in place already. The order of the passes matters: adjectives
// count as nominal, so they get brackets of their own only after the runs are built, or those
// brackets would cut the runs apart. FALSE means that an insertion failed.
BOOL CUtilitiesView::BuildPhrases()
{
    CQM1Doc& d = *Document;
    auto subordinator = [&](int index) { return kSubordinators.Find(u"," + PhraseWord(index) + u",") >= 0; };
    auto remove = [&](int index) {
        RemoveWordAt(index, WordCount);
        --WordCount;
    };
    // Every insertion can meet a full verse; the verse then stays as far as
    // it was built.
    if (!BracketEachWord(2, 2))
        return FALSE;

    for (int i = 0; i < WordCount;) {
        CString v = PhraseLabel(i);
        if (IsLabelOf(v, 105)) {
            CString w = PhraseLabel(i + 1);
            const CString b = PhraseWord(i);
            // A subordinator that opens a clause stays outside the nominal run after it. With "["
            // at 0 and "because" at 1, i becomes 1 here and 2 at the test for a nominal label,
            // where the run may begin.
            if (IsLabelOf(w, 5) && b == u"[" && subordinator(i + 1)) {
                v.Empty();
                ++i;
            } else if (IsLabelOf(w, 6) || IsLabelOf(w, 8)) {
                // A leading Con or Par word is passed over too, and so is a second Con or a
                // subordinator right behind it. With the bracket and two such words at 0, 1 and 2,
                // the scan resumes at 3.
                v.Empty();
                ++i;
                w = PhraseLabel(i + 1);
                if (IsLabelOf(w, 6) || (IsLabelOf(w, 5) && b == u"[" && subordinator(i + 1)))
                    ++i;
            }
        }
        if (!IsNominal(v)) {
            ++i;
            continue;
        }
        if (!MakeStructureRecords(i, 1, TRUE))
            return FALSE;
        int u = i + 2;
        for (; u < WordCount; ++u)
            if (!IsNominal(PhraseLabel(u))) {
                if (!MakeStructureRecords(u, 1, FALSE))
                    return FALSE;
                ++u;
                break;
            }
        int next = u;
        // The scan resumes behind the run's first noun, not behind the run, so that what follows
        // the noun gets nested brackets: "big house of man" becomes "( big house ( of man ) )". A
        // run without a noun is passed as a whole.
        for (int x = i + 1; x < u; ++x)
            if (IsLabelOf(PhraseLabel(x), 1)) {
                next = x + 1;
                break;
            }
        i = next;
    }

    // An adjective that made up a run by itself loses the nominal brackets; the adjective pass
    // further down gives it its own.
    for (int i = 0; i < WordCount; ++i)
        if (IsLabelOf(PhraseLabel(i), 101) && IsLabelOf(PhraseLabel(i + 1), 3) && PhraseWord(i + 2) == u")") {
            remove(i);
            // The first removal has moved the adjective to i and the ")" to i + 1.
            remove(i + 1);
        }

    // An adjective at the end of a run changes places with the ")" behind it, so "( house big )"
    // becomes "( house ) big". The loop then meets the adjective again at i + 1, which carries it
    // out through nested closings one by one.
    for (int i = 0; i < WordCount; ++i)
        if (IsLabelOf(PhraseLabel(i), 3) && PhraseWord(i + 1) == u")") {
            for (CStringArray* a : {&d.TranslationSourceWords, &d.TranslationFeatures, &d.TranslationAnalysis,
                                    &d.TranslationBriefGlosses})
                a->SetAt(i + 1, a->GetAt(i));
            d.TranslationSourceWords.SetAt(i, u")");
            d.TranslationFeatures.SetAt(i, CString());
            // The same record that ConvertLabelsToRecords builds from an empty label and the word
            // ")".
            d.TranslationAnalysis.SetAt(i, u"~\\wd ~\\tg ~\\lu )");
            d.TranslationBriefGlosses.SetAt(i, CString());
        }

    // Has to follow the two adjective passes: they look for a ")" next to an adjective and would
    // otherwise take the adjective's own bracket for that of the run.
    if (!BracketEachWord(3, 3) || !BracketEachWord(4, 4))
        return FALSE;

    for (int i = 0; i < WordCount; ++i) {
        if (PhraseWord(i) != u"[" || PhraseLabel(i + 1).Left(11) != u"relativizer")
            continue;
        // Read before the relativizer is removed below, since its label is the sole sign of a
        // locative clause.
        const BOOL locative = PhraseLabel(i + 1) == u"relativizer-locative";
        d.TranslationFeatures.SetAt(i, u"C-TDp00NNNNNNNNNNNNN.............");
        d.TranslationAnalysis.SetAt(i, u"~\\wd ~\\tg c-TDp00NNNNNNNNNNNNN.............~\\lu {");
        int z = i;
        remove(i + 1);
        // Draws the clause into the phrase before it: the ")" in front is taken out and a new one
        // put in behind the clause's "]", so "( man ) [ ... ]" becomes "( man [ ... ] )". This
        // repeats for nested phrases, with z following the clause's opening bracket to the left.
        while (PhraseWord(z - 1) == u")") {
            remove(z - 1);
            --z;
            const int end = FindClosingOfClause(z);
            if (end >= 0 && !MakeStructureRecords(end + 1, 1, FALSE))
                return FALSE;
        }
        const int closing = FindClosingOfClause(z);
        if (closing < 0)
            continue;  // an unclosed clause gets no copy of its head
        const int e = closing + 1;
        // The head noun: the nearest noun before the clause within its own
        // clause. Without one nothing is copied, so that no bracket or other
        // word stands in for it.
        int head = -1;
        for (int x = z - 1; x >= 0 && head < 0; --x) {
            if (PhraseWord(x) == u"{")
                break;
            if (IsLabelOf(PhraseLabel(x), 1))
                head = x;
        }
        if (head < 0) {
            if (!StageRunning)
                AfxMessageBox(u"Something went wrong.  The head noun for a relative clause could not be found.");
            continue;
        }
        const CString headWord = d.TranslationSourceWords.GetAt(head), headLabel = d.TranslationFeatures.GetAt(head),
                      headRecord = d.TranslationAnalysis.GetAt(head), headGloss = d.TranslationBriefGlosses.GetAt(head);
        auto copyHead = [&](int at) {
            d.TranslationSourceWords.SetAt(at, headWord);
            d.TranslationFeatures.SetAt(at, headLabel);
            d.TranslationAnalysis.SetAt(at, headRecord);
            d.TranslationBriefGlosses.SetAt(at, headGloss);
        };
        // A clause that begins with its verb phrase gets the head in front of it: "(" at z + 1,
        // the head at z + 2, ")" at z + 3. The second bracket made here merely opens a slot, which
        // copyHead overwrites.
        if (IsLabelOf(PhraseLabel(z + 1), 102)) {
            if (!MakeStructureRecords(z + 1, 1, TRUE) || !MakeStructureRecords(z + 2, 1, TRUE))
                return FALSE;
            copyHead(z + 2);
            if (!MakeStructureRecords(z + 3, 1, FALSE))
                return FALSE;
            continue;
        }
        // Otherwise the head goes in at the end, before the clause's "]". With that bracket at 9,
        // e is 10: "(" takes 9, the head 10 and ")" 11, while a locative clause has "at" at 11 and
        // ")" at 12.
        if (!MakeStructureRecords(e - 1, 1, TRUE) || !MakeStructureRecords(e, 1, TRUE) ||
            (locative && !MakeStructureRecords(e + 1, 1, TRUE)))
            return FALSE;
        copyHead(e);
        if (locative) {
            d.TranslationSourceWords.SetAt(e + 1, u"at");
            d.TranslationFeatures.SetAt(e + 1, u"Adp-1A.....");
            d.TranslationAnalysis.SetAt(e + 1, u"~\\wd ~\\tg P-1A.....~\\lu at");
            d.TranslationBriefGlosses.SetAt(e + 1, CString());
        }
        if (!MakeStructureRecords(locative ? e + 2 : e + 1, 1, FALSE))
            return FALSE;
    }
    return TRUE;
}

CString CUtilitiesView::ConvertLabel(const CString& label, CString& tag)
{
    struct Row {
        int category;
        const char16_t* tagStart;
        const char16_t* labelStart;  // nullptr: the new label is the tag
        int count;  // kept from the label's "-" on
        const char16_t* dots;
    };
    static const Row rows[] = {
        {1, u"N", nullptr, 12, u"........"},
        {2, u"V", nullptr, 9, u"..........."},
        {3, u"A", u"Adj", 4, u"....."},
        {4, u"a", u"Adv", 4, u"....."},
        {5, u"P", u"Adp", 3, u"....."},
        {6, u"C", u"Con", 3, u"....."},
        {8, u"r", u"Par", 3, u"....."},
        {101, u"n", u"NP", 7, u"......."},
        {102, u"v", u"VP", 2, u"....."},
        {103, u"j", u"AdjP", 3, u"....."},
        {104, u"d", u"AdvP", 2, u"....."},
        {105, u"c", u"C", 19, u"............."},
    };
    int prefixLength = 0;
    const int category = Document ? Document->GetLabelCategory(label, &prefixLength) : 0;
    for (const Row& row : rows)
        if (row.category == category) {
            // The prefix length includes the "-", so the kept part begins with it. "Adp-1A....."
            // keeps "-1A" and gets five dots, which gives the tag "P-1A....." and the same label
            // back.
            const CString kept = label.Mid(prefixLength - 1, row.count) + row.dots;
            tag = row.tagStart + kept;
            return row.labelStart ? row.labelStart + kept : tag;
        }
    // A label without a row comes back unchanged with an empty tag, "period" excepted. A null
    // Document ends here too, as category 0 has no row.
    tag = label == u"period" ? CString(u".-") : CString();
    return label;
}

// Builds the whole record anew from the label and the word, so whatever the analysis held before
// is lost. Words and labels must be final by then.
void CUtilitiesView::ConvertLabelsToRecords()
{
    CQM1Doc& d = *Document;
    for (int i = 0; i < WordCount; ++i) {
        CString tag;
        const CString label = ConvertLabel(d.TranslationFeatures.GetAt(i), tag);
        d.TranslationAnalysis.SetAt(i, u"~\\wd ~\\tg " + tag + u"~\\lu " + d.TranslationSourceWords.GetAt(i));
        d.TranslationFeatures.SetAt(i, label);
    }
}
