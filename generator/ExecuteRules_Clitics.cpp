// Clitic rules: markers on bracket tokens, turned into tokens of their own
// once the word order is final.
#include "generator/ExecuteRules.h"

namespace {

// A word of its own: neither empty, nor a suffix ("-..."), nor a prefix ("...-").
BOOL IsFreeWord(const CString& target)
{
    // The empty test has to stay first, because the two index reads after it need at least one
    // character. A lone "-" fails both hyphen tests and is no word either.
    return !target.IsEmpty() && target[0] != u'-' && target[target.GetLength() - 1] != u'-';
}

}  // namespace

// The clitic does not become a token here. It is written as a marker into the target word of the
// unit's bracket, where InsertClitics finds it later. Type 0 (pre-clitic) and type 1 (second
// position) mark the opening bracket at start, type 2 (post-clitic) the closing one. A start
// outside the verse changes nothing.
void CExecuteRules::AttachClitic(int start, CString cliticText, CString tag, int cliticType, BOOL attaches,
                                 CString historyLabel)
{
    // The editor offers only these three kinds; anything else attaches nothing.
    if (start < 0 || start >= WordCount || cliticType < 0 || cliticType > 2)
        return;
    CQM1Doc& doc = *Document;
    CString clitic = cliticText;
    CString gloss;
    // "lo (him)" splits at index 2 into the clitic "lo" and the gloss "him": the text after " ("
    // loses its last character, taken to be the ")". Text without " (", or starting with it, stays
    // whole and gets no gloss.
    const int open = cliticText.Find(u" (");
    if (open > 0) {
        gloss = cliticText.Mid(open + 2);
        gloss = gloss.Left(gloss.GetLength() - 1);
        clitic = cliticText.Left(open);
    }
    const CString& bracket = doc.TranslationSourceWords[start];
    const BOOL clause = bracket == u"{" || bracket == u"[";
    const int end = clause ? FindPhraseOrClauseEnd(start, WordCount) : FindEmbeddingEnd(start, WordCount);
    if (StepMode) {
        for (int t = start; t <= end; ++t)
            TraceHighlight(t, TraceViolet, TRUE);
        TraceRedisplay();
        StepMessage.Format(clause ? u"This rule applies to this clause highlighted in violet which begins at %i and ends at %i."
                                  : u"This rule applies to this phrase highlighted in violet which begins at %i and ends at %i.",
                           start + 1, end + 1);
        ShowGrammarSpyStep(StepMessage, -1, 1, 0);
    }
    // The space goes between clitic and hyphen, so the hyphen stays at the marker's edge whether
    // or not the clitic attaches. InsertClitics tells the kinds apart by that edge hyphen.
    const CString joint = attaches ? CString() : CString(u" ");
    int token = start;
    CString marker;
    if (cliticType == 0) {
        // With clitic "lo" and tag "x" this gives "|lo[x]-", while the other two kinds give
        // "-lo[x]|". A bracket with both kinds therefore reads "|a[x]--b[y]|", and the "--" is
        // where InsertClitics parts them.
        marker = u"|" + clitic + u"[" + tag + u"]" + joint + u"-";
    } else {
        marker = u"-" + joint + clitic + u"[" + tag + u"]" + u"|";
        if (cliticType == 2)
            token = end;
    }
    // A unit without its closing bracket has nowhere to take a post-clitic.
    if (token < 0 || token >= WordCount)
        return;
    CString& target = doc.TranslationTargetWords[token];
    CString& glosses = doc.TranslationTargetGlosses[token];
    if (cliticType == 0) {
        // Glosses are added on the same side as their markers, so both lists keep the same order.
        // InsertClitics pairs them by position alone.
        target = marker + target;
        glosses = glosses.IsEmpty() ? gloss : gloss + u"|" + glosses;
    } else {
        target += marker;
        glosses = glosses.IsEmpty() ? gloss : glosses + u"|" + gloss;
    }
    // takeHistory in InsertClitics searches for this exact "inserted by" and cuts up to the next
    // CR LF, so the wording here and there must stay the same.
    doc.TranslationHistory[token] += u"inserted by" + historyLabel;
    if (StepMode) {
        TraceHighlight(token, TraceRed, TRUE);
        TraceRedisplay();
        StepMessage = clause ? u"The clitic has been attached to this clause." : u"The clitic has been attached to this phrase.";
        GrammarSpyTexts[0] = u"X";
        ShowGrammarSpyStep(StepMessage, -1, 1, 0);
    }
}

// Turns the markers left by AttachClitic into tokens, walking the verse once from left to right.
// The loop reads WordCount afresh at each turn because tokens are added on the way. The count is
// also returned when the verse fills up and the walk stops early.
int CExecuteRules::InsertClitics(int wordCount)
{
    WordCount = wordCount;
    CQM1Doc& doc = *Document;

    // The bracket's first "inserted by" line goes with its clitic.
    auto takeHistory = [&](int bracket) {
        CString& history = doc.TranslationHistory[bracket];
        CString line;
        const int from = history.Find(u"inserted by");
        if (from >= 0) {
            const int lineEnd = history.Find(u"\r\n", from);
            const int to = lineEnd < 0 ? history.GetLength() : lineEnd + 2;
            line = history.Mid(from, to - from);
            history = history.Left(from) + history.Mid(to);
        }
        return line + u"positioned by@*\r\n";
    };
    // Second-position and post-clitics take the first gloss of the list; the
    // rest goes back to the bracket with "-" in front.
    auto takeFirstGloss = [&](int bracket, CString& list) {
        // From "A|B|C" the first call returns "A" and leaves "-B|C", and the next returns "-B" and
        // leaves "-C". The caller's list and the bracket's glosses are updated together.
        const int bar = list.Find(u'|');
        if (bar < 0)
            return list;
        CString gloss = list.Left(bar);
        list = u"-" + list.Mid(bar + 1);
        doc.TranslationTargetGlosses[bracket] = list;
        return gloss;
    };
    // Makes the clitic token at `at`; FALSE when the verse is full.
    auto insert = [&](int at, const CString& marker, const CString& gloss, const CString& history) -> BOOL {
        if (!InsertTokens(at, 1))
            return FALSE;
        // The tag between the square brackets becomes the new token's features, while the target
        // word keeps the whole marker, hyphen and tag included. A marker without a closing "]"
        // gets empty features.
        const int open = marker.Find(u'[');
        const int close = open < 0 ? -1 : marker.Find(u']', open);
        doc.TranslationSourceWords[at] = u"---";
        doc.TranslationTargetWords[at] = marker;
        doc.TranslationFeatures[at] = close < 0 ? CString() : marker.Mid(open + 1, close - open - 1);
        doc.TranslationHistory[at] = history;
        doc.TranslationEntryIndexes[at] = -1;
        doc.TranslationBriefGlosses[at].Empty();
        doc.TranslationTargetGlosses[at] = gloss;
        if (StepMode) {
            TraceHighlight(at, TraceRed, TRUE);
            TraceRedisplay();
            StepMessage = u"Just inserted this clitic that is highlighted in red.";
            ShowGrammarSpyStep(StepMessage, -1, 1, 0);
        }
        return TRUE;
    };

    for (int w = 0; w < WordCount; ++w) {
        const CString source = doc.TranslationSourceWords[w];
        // Taken as a copy, since the bracket's own target word is emptied at the first insertion
        // while the remaining markers are still being read from this text.
        const CString target = doc.TranslationTargetWords[w];
        if (target.IsEmpty())
            continue;

        if ((source == u"{" || source == u"[" || source == u"(")) {
            CString prePart;
            CString secondPart = target;
            CString preGlosses = doc.TranslationTargetGlosses[w];
            CString secondGlosses = doc.TranslationTargetGlosses[w];
            // Without "--" the bracket has one kind of marker at most, and both parts hold the
            // whole text. The hyphen tests below then pick the branch: second-position markers
            // start with "-", pre-clitics end with it.
            const int meet = target.Find(u"--");
            if (meet >= 0) {
                prePart = target.Left(meet + 1);
                secondPart = target.Mid(meet + 1);
                int e = 0;
                for (int i = 0; i < secondPart.GetLength(); ++i)
                    if (secondPart[i] == u'-')
                        ++e;
                // The last e glosses belong to the second-position clitics.
                const CString& list = doc.TranslationTargetGlosses[w];
                // For "|a[x]--b[y]|-c[z]|" e is 2. In the glosses "A|B|C" the second bar from the
                // right is at index 1, which leaves "A" for the pre-clitic and "B|C" for the
                // others. With too few bars all glosses go to the second-position clitics.
                int cut = -1;
                for (int i = list.GetLength() - 1, found = 0; i >= 0 && e > 0; --i)
                    if (list[i] == u'|' && ++found == e) {
                        cut = i;
                        break;
                    }
                if (cut < 0) {
                    secondGlosses = list;
                    preGlosses.Empty();
                } else {
                    preGlosses = list.Left(cut);
                    secondGlosses = list.Mid(cut + 1);
                }
            } else {
                prePart = target;
            }
            if (!secondPart.IsEmpty() && secondPart[0] == u'-') {
                const int end = source == u"{"   ? FindPhraseOrClauseEnd(w, WordCount)
                                : source == u"[" ? FindEmbeddedClauseEnd(w, WordCount)
                                                 : FindEmbeddingEnd(w, WordCount);
                // A unit without its closing bracket keeps its markers.
                if (end > w) {
                    // The host is the index the clitic is inserted at, just after the first free
                    // word and any suffixes following it. In "( casa -s grande )" with "(" at 0,
                    // the free word is at 1, "-s" is passed over and the host is 3. A unit with
                    // nothing inside takes the clitic right before its closing bracket.
                    int host = -1;
                    if (end == w + 1)
                        host = end;
                    for (int h = w + 1; h < end && host < 0; ++h) {
                        if (!IsFreeWord(doc.TranslationTargetWords[h]))
                            continue;
                        for (int e2 = h + 1; e2 <= end; ++e2)
                            if (doc.TranslationTargetWords[e2].Left(1) != u"-") {
                                host = e2;
                                break;
                            }
                    }
                    // Reached, for example, when the only word is followed by a closing bracket
                    // that still holds a post-clitic marker, which starts with "-" too. The clitic
                    // then goes before that bracket, and the post-clitic follows it when the walk
                    // gets there.
                    if (host < 0)
                        host = end;
                    CString rest = secondPart;
                    while (!rest.IsEmpty()) {
                        const CString marker = CutField(rest, u"|");
                        if (marker.IsEmpty())
                            continue;
                        // A full verse keeps its markers: the driver ends the verse.
                        if (!HasRoomFor(1))
                            return WordCount;
                        doc.TranslationTargetWords[w].Empty();
                        const CString gloss = takeFirstGloss(w, secondGlosses);
                        if (!insert(host, marker, gloss, takeHistory(w)))
                            return WordCount;
                        // Moving on by one keeps several second-position clitics in the order of
                        // their markers.
                        ++host;
                    }
                }
            }
            if (!prePart.IsEmpty() && prePart[prePart.GetLength() - 1] == u'-') {
                // Each pre-clitic is inserted at w + 1 and pushes the earlier ones to the right,
                // so the markers are taken from the last to the first. "|b[x]-|a[y]-" inserts a,
                // then b in front of it, and the verse reads b, a as the markers did. Each cut
                // marker is reversed back to its proper spelling.
                CString reversed = prePart;
                reversed.MakeReverse();
                while (!reversed.IsEmpty()) {
                    CString marker = CutField(reversed, u"|");
                    marker.MakeReverse();
                    if (marker.IsEmpty())
                        continue;
                    if (!HasRoomFor(1))
                        return WordCount;
                    doc.TranslationTargetWords[w].Empty();
                    // A pre-clitic's gloss is the last of its list.
                    CString gloss;
                    const int lastBar = preGlosses.ReverseFind(u'|');
                    if (lastBar < 0) {
                        gloss = preGlosses;
                        preGlosses.Empty();
                    } else {
                        gloss = preGlosses.Mid(lastBar + 1);
                        preGlosses = preGlosses.Left(lastBar);
                    }
                    doc.TranslationTargetGlosses[w] = preGlosses;
                    if (!insert(w + 1, marker, gloss, takeHistory(w)))
                        return WordCount;
                }
            }
        } else if (IsBracketToken(source)) {
            CString list = doc.TranslationTargetGlosses[w];
            CString rest = target;
            int at = w;
            while (!rest.IsEmpty()) {
                const CString marker = CutField(rest, u"|");
                if (marker.IsEmpty())
                    continue;
                if (!HasRoomFor(1))
                    return WordCount;
                doc.TranslationTargetWords[w].Empty();
                const CString gloss = takeFirstGloss(w, list);
                if (!insert(at, marker, gloss, takeHistory(w)))
                    return WordCount;
                // The insertion pushed the closing bracket one place right, so w follows it and
                // the next gloss and history still come from the bracket. With the bracket at 5,
                // two clitics land at 5 and 6 and the bracket ends at 7, keeping them inside the
                // unit.
                ++at;
                ++w;
            }
        }
    }
    return WordCount;
}
