// Rewrites of a loaded verse for the current audience: what the audience
// does not want is removed, what it keeps is unmarked, measurement words are
// resolved and marked clauses become sentences of their own.
#include "docshared/TesselUtils.h"

#include <functional>
#include <new>

#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace {

// Option digit n of the audience ('\0' when the text is shorter).
TCHAR Option(const CString& options, int n)
{
    // A missing digit equals neither '0' nor '1': tests that need '1' to keep something then
    // remove it, while tests that need '0' to remove something leave it alone.
    return n < options.GetLength() ? options[n] : u'\0';
}

// The category code of a token's label (the text before its first "-").
int TokenCategory(CQM1Doc* doc, int position)
{
    // A label without a dash gives 0, so periods and closing braces written by ShortenSentences
    // match none of the category tests.
    return CTesselUtils::LabelCategoryCode(doc, doc->TranslationFeatures[position]);
}

// Feature letter n of a label (after its first "-"); '\0' when it has none.
TCHAR LabelLetter(const CString& label, int n)
{
    const int dash = label.Find(u'-');
    // With the label "N-1AS" the dash is at 1, so letter 0 is at 2 ('1') and letter 2 is at 4
    // ('S'). Without a dash the index would point into the prefix, hence the dash test in the next
    // line.
    const int at = dash + 1 + n;
    return dash >= 0 && at < label.GetLength() ? label[at] : u'\0';
}

TCHAR TokenLetter(CQM1Doc* doc, int position, int n)
{
    return LabelLetter(doc->TranslationFeatures[position], n);
}

// The label with feature letter n set (a label without that letter stays).
CString WithLetter(const CString& label, int n, TCHAR letter)
{
    const int dash = label.Find(u'-');
    const int at = dash + 1 + n;
    // Letters are replaced, never appended, so the positions of the other letters hold for the
    // rewrites that run later.
    if (dash < 0 || at >= label.GetLength())
        return label;
    CString changed = label;
    changed.SetAt(at, letter);
    return changed;
}

BOOL IsOneOf(TCHAR letter, LPCTSTR letters)
{
    // The test of letter makes '\0', which TokenLetter gives for a short label, match nothing.
    for (; letter && *letters; ++letters)
        if (*letters == letter)
            return TRUE;
    return FALSE;
}

LPCTSTR WordCategoryName(int category)
{
    static const LPCTSTR names[] = {u"Noun",        u"Verb",    u"Adjective", u"Adverb",
                                    u"Adposition",  u"Conjunction", u"Phrasal", u"Particle"};
    return category >= 1 && category <= 8 ? names[category - 1] : u"";
}

// Must stay equal to ExpansionRuleField in TesselUtils_Load.cpp, which reads the same concept
// field.
constexpr int ComplexConceptRuleField = 14;

}  // namespace

// Shared walk of the clause rewrites. The predicate gets the position of a clause's opening token
// and may also change that token's label, as the unmarking rewrites do when they return false. The
// result is the new token count, which callers must carry on with because tokens beyond it are
// stale.
int CTesselUtils::RemoveClauses(CQM1Doc* doc, int count, const std::function<bool(int)>& remove)
{
    for (int i = 0; i < count && i < CQM1Doc::MaxVerseTokens;) {
        if (TokenCategory(doc, i) == 105) {
            const int end = FindEnclosingClauseEnd(i, count, doc);
            if (end > i && remove(i)) {
                // After a removal the next token has slid into position i, so i must not advance
                // or that token would be skipped.
                count = RemoveTokens(doc, i, end, count);
                continue;
            }
        }
        // A kept clause is entered token by token, so clauses nested in it are offered to the
        // predicate too.
        ++i;
    }
    return count;
}

// Three passes: whole clauses by letter 14, then phrases, then single words of category 6. Going
// from large to small means that words inside a removed clause or phrase need no test of their
// own.
int CTesselUtils::RemoveImplicitInformation(CString options, int count, CQM1Doc* doc)
{
    // Option 13 works the other way round: '1' removes the phrases marked 'L'. With it off and the
    // listed digits at '1', none of the three passes could remove anything, so returning here
    // gives the same result.
    BOOL allOn = Option(options, 13) != u'1';
    for (int n : {0, 1, 2, 3, 4, 5, 11, 12})
        allOn = allOn && Option(options, n) == u'1';
    if (allOn)
        return count;

    for (int i = 0; i < count && i < CQM1Doc::MaxVerseTokens;) {
        const TCHAR kind = TokenLetter(doc, i, 14);
        const int end = TokenCategory(doc, i) == 105 ? FindEnclosingClauseEnd(i, count, doc) : -1;
        // Case matters: 'S' follows option 1 and 's' follows option 4.
        const BOOL goes = (kind == u'C' && Option(options, 0) != u'1') || (kind == u'S' && Option(options, 1) != u'1') ||
                          (kind == u'H' && Option(options, 2) != u'1') || (kind == u'B' && Option(options, 3) != u'1') ||
                          (kind == u's' && Option(options, 4) != u'1');
        if (end <= i || !goes) {
            ++i;
            continue;
        }
        // A clause that closes a quotation or comment opened before it: the
        // closing marker is kept, in front of the previous clause's period.
        Token marker;
        BOOL closes = FALSE;
        // A closing marker sits two tokens before the clause's last one. The test makes sure that
        // position lies inside the clause, after its opening token.
        if (end - 2 > i) {
            const Token last = GetToken(doc, end - 2);
            if (last.word.Left(9) == u"-QuoteEnd") {
                closes = TRUE;
                // If the quotation also begins inside the clause, beginning and end leave together
                // and no marker has to survive.
                for (int j = i; j <= end - 3; ++j)
                    if (doc->TranslationSourceWords[j].Left(11) == u"-QuoteBegin")
                        closes = FALSE;
                // The match is on the first nine characters only, and the kept marker is rebuilt
                // as the bare "-QuoteEnd" without whatever followed them.
                marker = {u"-QuoteEnd", last.label, last.target, last.entry, CString(), CString()};
            }
            if (!closes && last.word == u"-CommentEnd") {
                closes = TRUE;
                for (int j = i; j <= end - 3; ++j)
                    if (doc->TranslationSourceWords[j] == u"-CommentBegin")
                        closes = FALSE;
                marker = {u"-CommentEnd", last.label, last.target, last.entry, CString(), CString()};
            }
        }
        count = RemoveTokens(doc, i, end, count);
        // i now follows the previous clause. Its period is expected at i - 2, or at i - 3 when a
        // period stands there. With i = 10 the marker goes to 8, or to 7 if token 7 is "."; with i
        // = 1 the result is -1 and nothing is inserted.
        int at = i - 2;
        if (i - 3 >= 0 && doc->TranslationSourceWords[i - 3] == u".")
            at = i - 3;
        // No clause stands before one that starts the verse: the marker then
        // has no place and is left out.
        if (closes && at >= 0) {
            const int before = count;
            count = InsertTokens(doc, at, {marker}, count);
            // The marker went in before i and moved the next unread token up by one, so i follows
            // it. If nothing was inserted, i already points there.
            if (count > before)
                ++i;
        }
    }

    for (int i = 0; i < count && i < CQM1Doc::MaxVerseTokens;) {
        const int category = TokenCategory(doc, i);
        BOOL goes = FALSE;
        if (category == 101) {
            // For category 101 the deciding letter 2 selects the option: 'G' uses 5, 'P' and 'I'
            // use 11, 'M' uses 12 and 'L' uses 13 with its reversed sense.
            const TCHAR letter = TokenLetter(doc, i, 2);
            goes = (letter == u'G' && Option(options, 5) != u'1') ||
                   ((letter == u'P' || letter == u'I') && Option(options, 11) != u'1') ||
                   (letter == u'M' && Option(options, 12) != u'1') || (letter == u'L' && Option(options, 13) == u'1');
        } else if (category == 103 && Option(options, 11) != u'1') {
            goes = TokenLetter(doc, i, 2) == u'Y';
        } else if (category == 104 && Option(options, 11) != u'1') {
            // Category 104 keeps its mark in letter 1, not in letter 2 as 103 does.
            goes = TokenLetter(doc, i, 1) == u'Y';
        }
        const int end = goes ? FindEnclosingPhraseEnd(i, count, doc) : -1;
        if (end > i) {
            count = RemoveTokens(doc, i, end, count);
            continue;
        }
        ++i;
    }

    if (Option(options, 11) != u'1')
        for (int i = 0; i < count && i < CQM1Doc::MaxVerseTokens;) {
            if (TokenCategory(doc, i) == 6 && TokenLetter(doc, i, 2) == u'Y') {
                // Start and end are the same position, so just the word itself goes and its
                // surroundings stay.
                count = RemoveTokens(doc, i, i, count);
                continue;
            }
            ++i;
        }
    return count;
}

int CTesselUtils::ApplyTranslationType(CString options, int count, CQM1Doc* doc)
{
    // '0' removes clauses marked 'd' and unmarks 'L'; '1' does the opposite; '2' keeps both kinds
    // with their marks.
    const TCHAR type = Option(options, 7);
    if (type == u'2')
        return count;
    return RemoveClauses(doc, count, [&](int i) {
        const TCHAR mark = TokenLetter(doc, i, 15);
        if ((type == u'0' && mark == u'd') || (type == u'1' && mark == u'L'))
            return true;
        // Letter 15 is read again by ApplyLiteralExpansion and ApplyMeasurementUnits. 'N' is a
        // value neither of them reacts to, so a kept clause passes through them unchanged.
        if ((type == u'0' && mark == u'L') || (type == u'1' && mark == u'd'))
            doc->TranslationFeatures.SetAt(i, WithLetter(doc->TranslationFeatures[i], 15, u'N'));
        return false;
    });
}

int CTesselUtils::ApplyLiteralExpansion(CString options, int count, CQM1Doc* doc)
{
    // With option 13 at '1' the clauses marked 'A' to 'E' stay and 'P' keeps its mark. Otherwise
    // those five go and 'P' becomes 'N'.
    if (Option(options, 13) == u'1')
        return count;
    return RemoveClauses(doc, count, [&](int i) {
        const TCHAR mark = TokenLetter(doc, i, 15);
        if (mark == u'P')
            doc->TranslationFeatures.SetAt(i, WithLetter(doc->TranslationFeatures[i], 15, u'N'));
        // These are capitals: the lower-case 'b', 'c' and 'd' in the same letter belong to the
        // measurement and translation type rewrites.
        return IsOneOf(mark, u"ABCDE") == TRUE;
    });
}

int CTesselUtils::ApplyRhetoricalQuestions(CString options, int count, CQM1Doc* doc)
{
    const TCHAR convert = Option(options, 10);
    return RemoveClauses(doc, count, [&](int i) {
        const TCHAR mark = TokenLetter(doc, i, 17);
        // The two settings remove opposite sets: '0' drops 'S', '1' drops 'Q', 'Y' and the
        // lower-case 'n'. Another value removes nothing.
        return (convert == u'0' && mark == u'S') || (convert == u'1' && IsOneOf(mark, u"QYn"));
    });
}

int CTesselUtils::ApplyNotesType(CString options, int count, CQM1Doc* doc)
{
    const TCHAR notes = Option(options, 6);
    if (notes == u'3')
        return count;
    return RemoveClauses(doc, count, [&](int i) {
        const TCHAR mark = TokenLetter(doc, i, 13);
        // Setting '0' removes both kinds, '1' keeps 'S' and removes 'D', '2' keeps 'D' and removes
        // 'S'; '3' has already returned.
        return (mark == u'S' && (notes == u'0' || notes == u'2')) || (mark == u'D' && (notes == u'0' || notes == u'1'));
    });
}

int CTesselUtils::ApplyMeasurementUnits(CString options, int count, CQM1Doc* doc)
{
    const TCHAR units = Option(options, 8);
    count = RemoveClauses(doc, count, [&](int i) {
        const TCHAR mark = TokenLetter(doc, i, 15);
        return (mark == u'b' && units == u'1') || (mark == u'c' && units == u'0');
    });
    for (int i = 0; i < count && i < CQM1Doc::MaxVerseTokens; ++i) {
        const CString word = doc->TranslationSourceWords[i];
        const int slash = word.Find(u'/');
        // Words without a slash, and words that begin with one, have no first part to choose and
        // stay as they are.
        if (slash <= 0)
            continue;
        Token token = GetToken(doc, i);
        // The second part starts after the slash and one letter. "meter/Acubit" has its slash at
        // 5, so units '0' gives Mid(7), "cubit", and another setting gives "meter".
        token.word = units == u'0' ? word.Mid(slash + 2) : word.Left(slash);
        const int category = TokenCategory(doc, i);
        token.target = GetSourceWordTargetText(token.word, category, 1, doc);
        // The entry number must be found before the gloss and the feature letters, since both are
        // looked up by it. The texts loaded for the unsplit word are all replaced here, using
        // sense 1.
        token.entry = GetLexiconEntryNumber(token.word, category, 1, doc);
        token.brief = GetSourceWordBriefGloss(token.word, category, 1, doc);
        token.gloss = GetTargetGloss(category, token.entry, doc);
        if (category >= 1 && category <= 8) {
            const CString codes = GetTargetFeatureLetters(category, token.entry, doc);
            // ReadVerseTags put the target feature letters at the end of the label, so the new
            // ones overwrite that tail. With 24 characters and 3 codes, the first 21 stay. This
            // relies on the old tail having the same length as the new codes.
            if (codes.GetLength() <= token.label.GetLength())
                token.label = token.label.Left(token.label.GetLength() - codes.GetLength()) + codes;
        }
        SetToken(doc, i, token);
    }
    if (units == u'1')
        count = RemoveClauses(doc, count, [&](int i) { return TokenLetter(doc, i, 13) == u'M'; });
    return count;
}

int CTesselUtils::ApplyFootnoteOptions(CString options, int count, CQM1Doc* doc)
{
    return RemoveClauses(doc, count, [&](int i) {
        const TCHAR mark = TokenLetter(doc, i, 13);
        // Removal needs an explicit '0', so a missing digit keeps the clause. Options 16, 14 and
        // 15 belong to 'C', 'G' and 'o' in that order.
        return (mark == u'C' && Option(options, 16) == u'0') || (mark == u'G' && Option(options, 14) == u'0') ||
               (mark == u'o' && Option(options, 15) == u'0');
    });
}

// Clauses with letter 13 'r' move in front of the clause around them, those with 'p' move behind
// it. Each moved clause gets its own period and closing brace, which makes the verse one token
// longer.
int CTesselUtils::ShortenSentences(CString options, int count, CQM1Doc* doc)
{
    constexpr int BlockCapacity = 100;
    if (Option(options, 9) == u'0')
        return count;
    std::vector<Token> block;
    try {
        // A block takes at most 99 clause tokens plus the added brace, so it never outgrows this
        // reservation and is reused for the next clause.
        block.reserve(BlockCapacity);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for Source Words array in Shorten Sentences.", MB_OK);
        return count;
    }
    for (int i = 0; i < count && i < CQM1Doc::MaxVerseTokens; ++i) {
        // The mark in letter 13 survives the move. Letter 0, set to 'I' below, is what stops a
        // moved clause from being moved again when the walk meets it.
        const TCHAR mark = TokenLetter(doc, i, 13);
        if (TokenCategory(doc, i) != 105 || (mark != u'r' && mark != u'p') || TokenLetter(doc, i, 0) == u'I')
            continue;
        const int end = FindEnclosingClauseEnd(i, count, doc);
        const int n = end - i + 1;
        // A clause that does not fit the block, or whose new place cannot be
        // found, or a verse that has no room for one more token, stays.
        if (end <= i || n >= BlockCapacity)
            continue;
        // Both places are found before the removal, while the clause is still embedded and i - 1
        // lies in front of it.
        const int before = FindClauseStart(i - 1, doc);
        const int after = FindClauseEnd(i - 1, count, doc);
        if ((mark == u'r' && before < 0) || (mark == u'p' && after < 0))
            continue;
        // Checked before anything is removed: if InsertTokens refused afterwards, the clause would
        // be lost. The count is the same for the clauses still to come, so none of them would fit
        // either.
        if (count + 1 > CQM1Doc::MaxVerseTokens) {
            WarnCapacity(u"words and phrases");
            break;
        }
        block.clear();
        for (int j = i; j <= end; ++j)
            block.push_back(GetToken(doc, j));
        block.front().word = u"{";
        block.front().label = WithLetter(block.front().label, 0, u'I');
        // The clause's old closing token becomes the period, and the new closing brace follows it
        // as the one extra token.
        block.back() = {u".", u"period", u".", -1, CString(), CString()};
        block.push_back({u"}", CString(), CString(), -1, CString(), CString()});
        count = RemoveTokens(doc, i, end, count);
        // The start lies before the removed tokens and is unaffected; the end has moved down by n.
        // With i = 5, end = 9 and after = 12, n is 5, the outer clause now ends at 7 and the block
        // goes to 8.
        const int at = mark == u'r' ? before : after - n + 1;
        count = InsertTokens(doc, at < 0 ? 0 : (at > count ? count : at), block, count);
    }
    return count;
}

int CTesselUtils::DeleteClosingQuotationFrames(int count, CQM1Doc* doc)
{
    for (int i = 0; i < count && i < CQM1Doc::MaxVerseTokens; ++i) {
        // This is letter 0; the 'Q' that ApplyRhetoricalQuestions looks for is in letter 17.
        if (TokenCategory(doc, i) != 105 || TokenLetter(doc, i, 0) != u'Q')
            continue;
        const int end = FindEnclosingClauseEnd(i, count, doc);
        if (end > i)
            count = RemoveTokens(doc, i, end, count);
    }
    return count;
}

// A version is one clause marked 'V', or a run from a clause marked 'F' to the last one marked
// 'L'. Its alternative follows directly, marked 's' or running from 'f' to 'l'. Exactly one of the
// two is dropped when both are found.
int CTesselUtils::SelectComplexConceptExpansions(int count, CQM1Doc* doc)
{
    // The end of the last clause from `from` on whose letter 16 is `mark`.
    auto lastMarkedEnd = [&](int from, TCHAR mark) {
        int last = -1;
        for (int j = from; j < count && j < CQM1Doc::MaxVerseTokens; ++j)
            if (TokenCategory(doc, j) == 105 && TokenLetter(doc, j, 16) == mark) {
                const int end = FindEnclosingClauseEnd(j, count, doc);
                if (end > j)
                    last = end;
            }
        return last;
    };
    for (int i = 0; i < count && i < CQM1Doc::MaxVerseTokens; ++i) {
        const TCHAR mark = TokenLetter(doc, i, 16);
        if (TokenCategory(doc, i) != 105 || (mark != u'V' && mark != u'F'))
            continue;
        const int end = FindEnclosingClauseEnd(i, count, doc);
        if (end <= i)
            continue;
        const int blockEnd = mark == u'V' ? end : lastMarkedEnd(end + 1, u'L');
        if (blockEnd < 0)
            continue;
        BOOL removed = FALSE;
        for (int j = i + 1; j < blockEnd; ++j) {
            const int category = TokenCategory(doc, j);
            if (category < 1 || category > 8)
                continue;
            // A copy is needed: the text is listed after RemoveTokens has overwritten this
            // position.
            const CString word = doc->TranslationSourceWords[j];
            const TCHAR sense = TokenLetter(doc, j, 1);
            // The concept is looked up with its sense letter in front: sense 'A' of "mourn" is
            // sought as "Amourn" and listed as "mourn-A".
            const int row = FindSenseCodedConceptRow(category, CString(sense) + word, doc);
            // Asked with '0', a true answer leads to the version being dropped and the concept
            // listed as unactivated, the reverse of the three-argument calls made while loading.
            if (row >= 0 && doc->GetSourceConceptField(category, row, ComplexConceptRuleField) == u"3" &&
                IsActivated(category, row, doc, u'0')) {
                count = RemoveTokens(doc, i, blockEnd, count);
                AddUnactivated(CString(WordCategoryName(category)) + u" - '" + word + u"-" + CString(sense) + u"'",
                               doc);
                removed = TRUE;
                break;
            }
        }
        // The alternative, if there is one, has slid into position i and stays.
        if (removed)
            continue;
        // The version stays: its alternative goes.
        const int alternative = blockEnd + 1;
        if (alternative >= count || TokenCategory(doc, alternative) != 105)
            continue;
        const TCHAR kind = TokenLetter(doc, alternative, 16);
        int alternativeEnd = -1;
        if (kind == u's') {
            alternativeEnd = FindEnclosingClauseEnd(alternative, count, doc);
        } else if (kind == u'f') {
            const int first = FindEnclosingClauseEnd(alternative, count, doc);
            // A run without a closing 'l' clause gives -1, and the alternative is then left in
            // place.
            alternativeEnd = first > alternative ? lastMarkedEnd(first + 1, u'l') : -1;
        }
        if (alternativeEnd > alternative)
            count = RemoveTokens(doc, alternative, alternativeEnd, count);
    }
    return count;
}
