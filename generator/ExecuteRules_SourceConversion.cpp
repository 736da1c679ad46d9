// The development view's rearrangement of a source verse into a basic
// constituent order, before the grammar's rules run.
#include "generator/ExecuteRules.h"

#include <vector>

namespace {

// The fields of one token, moved together.
struct TokenFields {
    // These eight fields mirror eight parallel document arrays that share one token index. A field
    // added here must also be added to ReadToken and WriteToken, or a move would leave that value
    // behind at the old position.
    CString SourceWord;
    CString Features;
    CString TargetWord;
    CString History;
    int EntryIndex = 0;
    CString BriefGloss;
    CString TargetGloss;
    int Colour = 0;
};

TokenFields ReadToken(const CQM1Doc& doc, int i)
{
    // The values fill the struct by position, so their order must follow the order of its fields.
    // The result is a copy, which lets a caller overwrite the token's old place afterwards.
    return {doc.TranslationSourceWords[i], doc.TranslationFeatures[i], doc.TranslationTargetWords[i],
            doc.TranslationHistory[i],     doc.TranslationEntryIndexes[i], doc.TranslationBriefGlosses[i],
            doc.TranslationTargetGlosses[i], doc.TraceWordColors[i]};
}

void WriteToken(CQM1Doc& doc, int i, const TokenFields& t)
{
    doc.TranslationSourceWords[i] = t.SourceWord;
    doc.TranslationFeatures[i] = t.Features;
    doc.TranslationTargetWords[i] = t.TargetWord;
    doc.TranslationHistory[i] = t.History;
    doc.TranslationEntryIndexes[i] = t.EntryIndex;
    doc.TranslationBriefGlosses[i] = t.BriefGloss;
    doc.TranslationTargetGlosses[i] = t.TargetGloss;
    doc.TraceWordColors[i] = t.Colour;
}

}  // namespace

// Parses a list such as "3|,,,^105|,,,,^" into parallel arrays: entry 0 gets category 3 with
// features ",,,", entry 1 gets 105 with ",,,,". Each call replaces the list set by the one before.
// Constituents beyond the capacity are dropped.
void CExecuteRules::SplitStructureConstituents(CString constituentList)
{
    PhraseStructureOrderLoaded = FALSE;
    int i = 0;
    CString rest = constituentList;
    // Five empty entries end the list for its reader.
    while (!rest.IsEmpty() && i + 5 < FoundCapacity) {
        const int caret = rest.Find(u'^');
        // A last constituent without its "^" is taken as it stands.
        const CString constituent = caret < 0 ? rest : rest.Left(caret);
        // After a final "^" the rest is empty, so the loop ends without adding a blank
        // constituent.
        rest = caret < 0 ? CString() : rest.Mid(caret + 1);
        const int bar = constituent.Find(u'|');
        PhraseStructureFeatures[i] = bar < 0 ? CString() : constituent.Mid(bar + 1);
        // Category numbers share WorkInts with other data, starting at offset 500. An item without
        // "|" is read as a bare category with no features.
        WorkInts[500 + i] = _wtoi(bar < 0 ? constituent : constituent.Left(bar));
        PhraseStructureConstituentNames[i].Empty();
        ++i;
    }
    // The loop condition keeps i at most FoundCapacity - 5, so these five entries still fit. They
    // also wipe what a longer earlier list left just past the new end.
    for (int j = i; j < i + 5; ++j) {
        PhraseStructureFeatures[j].Empty();
        PhraseStructureConstituentNames[j].Empty();
        WorkInts[500 + j] = 0;
    }
}

// Reorders the verse in place. Brackets and clause marks are tokens of their own and count in
// wordCount. The passes build on each other: constituents are ordered first, then single tokens
// and whole clauses are moved within the result.
void CExecuteRules::ConvertSourceVerse(int order, int wordCount)
{
    CQM1Doc& doc = *Document;
    StepMode = FALSE;
    WordCount = wordCount;
    const int n = wordCount;

    // Builds a run of commas, one for each copied feature, so a count of 3 gives ",,,". This pads
    // the feature lists below with empty items.
    const CString e(u',', doc.CountCopiedFeatures(101));
    const CString f(u',', doc.CountCopiedFeatures(102));
    const CString aPhrase = u"101|,A,,,," + e + u"^";
    const CString psPhrases = u"101|,P,,,," + e + u"^101|,S,,,," + e + u"^";
    const CString otherPhrase = u"101|,sdIBND,,,," + e + u"^";
    const CString verbPhrase = u"102|," + f + u"^";
    const CString dPhrase = u"101|,D,,,," + e + u"^";
    const CString pClause = u"105|P,,,,,,,,,,,,,,,,,,,,,,,^";
    const CString eClause = u"105|E,,,,,,,,,,,,,,,,,,,,,,,^";
    // These five constituents lead the list for every order. An order outside 0 to 5 adds nothing
    // to them.
    CString list = u"8|^6|^5|^" + dPhrase + eClause;
    switch (order) {
    case 0: list += aPhrase + verbPhrase + psPhrases + pClause + otherPhrase; break;
    case 1: list += aPhrase + psPhrases + pClause + otherPhrase + verbPhrase; break;
    case 2: list += verbPhrase + aPhrase + psPhrases + pClause + otherPhrase; break;
    case 3: list += verbPhrase + otherPhrase + psPhrases + pClause + aPhrase; break;
    case 4: list += psPhrases + pClause + verbPhrase + otherPhrase + aPhrase; break;
    case 5: list += psPhrases + pClause + aPhrase + otherPhrase + verbPhrase; break;
    default: break;
    }
    // The list has to be in the arrays before the two loops below apply it.
    SplitStructureConstituents(list);

    for (int p = 0; p < n; ++p)
        if (doc.TranslationSourceWords[p] == u"[")
            ApplyPhraseStructureRule(p, FindPhraseOrClauseEnd(p, n), CString());
    // Unlike the "[" loop, this one jumps to the end of each span it has handled, so a "{" nested
    // inside another gets no pass of its own.
    for (int p = 0; p < n; ++p) {
        if (doc.TranslationSourceWords[p] != u"{")
            continue;
        const int end = FindPhraseOrClauseEnd(p, n);
        ApplyPhraseStructureRule(p, end, CString());
        // An end that is not past p leaves p alone, so the scan can't step backwards and repeat
        // itself.
        if (end > p)
            p = end;
    }

    // A noun and its following adposition change places.
    for (int p = 0; p + 1 < n; ++p)
        if (doc.GetLabelCategory(doc.TranslationFeatures[p]) == 1 &&
            doc.GetLabelCategory(doc.TranslationFeatures[p + 1]) == 5) {
            // The noun is saved first because the next write overwrites its place. It then stands
            // at p + 1, where the next round looks again, so a noun before two adpositions ends up
            // after both.
            const TokenFields noun = ReadToken(doc, p);
            WriteToken(doc, p, ReadToken(doc, p + 1));
            WriteToken(doc, p + 1, noun);
        }

    // Replaces the order list used above, so it must stay after those loops. The new list serves
    // only a 103 token directly followed by a 105 token.
    SplitStructureConstituents(u"3|,,,^105|,,,,^");
    for (int p = 0; p + 1 < n; ++p)
        if (doc.GetLabelCategory(doc.TranslationFeatures[p]) == 103 &&
            doc.GetLabelCategory(doc.TranslationFeatures[p + 1]) == 105)
            ApplyPhraseStructureRule(p, FindEmbeddingEnd(p, n), CString());

    // Purpose clauses go to the end of the clause that holds them.
    for (int p = 2; p < n; ++p) {
        if (doc.TranslationSourceWords[p] != u"in-order-to")
            continue;
        const int spanEnd = FindPhraseOrClauseEnd(p, n);
        // Starting from p - 2, the token before the clause's opening one, finds the end of the
        // surrounding clause. This is why the loop begins at 2.
        const int outerEnd = spanEnd < 0 ? -1 : FindPhraseOrClauseEnd(p - 2, n);
        // Without both ends the clause stays where it is.
        if (spanEnd < 0 || outerEnd <= spanEnd)
            continue;
        std::vector<TokenFields> span;
        // The span starts at p - 1 to take the opening token along. With p = 4, spanEnd = 6 and
        // outerEnd = 9, it holds tokens 3 to 6 and k is 4.
        for (int t = p - 1; t <= spanEnd; ++t)
            span.push_back(ReadToken(doc, t));
        const int k = static_cast<int>(span.size());
        // Closes the gap from left to right, so each token is read before it is overwritten. In
        // the example, tokens 7 and 8 move to 3 and 4, and the span then fills 5 to 8.
        for (int t = spanEnd + 1; t < outerEnd; ++t)
            WriteToken(doc, t - k, ReadToken(doc, t));
        for (int i = 0; i < k; ++i)
            WriteToken(doc, outerEnd - k + i, span[i]);
        // Continues past the outer clause, so the clause just moved isn't met and moved again.
        p = outerEnd;
    }

    // A quotation's end goes to the end of its clause (before a final ".").
    for (int p = 0; p < n; ++p) {
        if (doc.TranslationSourceWords[p].Find(u"-QuoteEnd") != 0)
            continue;
        const int end = FindPhraseOrClauseEnd(p, n);
        if (end < 0)
            continue;
        // With p = 3, end = 8 and "." at 7, the target is 6: tokens 4 to 6 shift down to 3 to 5
        // and the quotation's end lands at 6.
        const int target = (end >= 1 && doc.TranslationSourceWords[end - 1] == u".") ? end - 2 : end - 1;
        if (target <= p)
            continue;
        const TokenFields quoteEnd = ReadToken(doc, p);
        for (int t = p + 1; t <= target; ++t)
            WriteToken(doc, t - 1, ReadToken(doc, t));
        WriteToken(doc, target, quoteEnd);
    }
    StepMode = FALSE;
}
