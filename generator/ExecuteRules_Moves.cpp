// Constituent moves: the token shift of one move and the two move steps of
// an output structure.
#include "generator/ExecuteRules.h"

namespace {

struct CarriedToken {
    CString Source, Features, Target, History, BriefGloss, TargetGloss;
    int EntryIndex = 0;
    int Colour = 0;
};

// One move of an output structure: the tokens, then every position the
// engine still holds for the structure.
int MoveAndRenumber(CExecuteRules& engine, int source, int destination, const CString& label)
{
    const int n = engine.MoveConstituent(source, destination, engine.WordCount, label);
    engine.RenumberFoundPositions(destination, source, n);
    engine.RenumberInsertedLocations(destination, source, n);
    return n;
}

// Every list rebuilt with the positions where the moved tokens now stand.
void RenumberMovedLists(CStringArray& lists, int entries, int destination, int source, int count)
{
    for (int i = 0; i < entries && i < lists.GetSize(); ++i) {
        std::vector<int> positions = CExecuteRules::ListedPositions(lists[i]);
        for (int& p : positions)
            p = CExecuteRules::MovedPosition(p, destination, source, count);
        lists[i] = CExecuteRules::JoinPositions(positions);
    }
}

const char16_t* MovedKind(const CString& token)
{
    if (token == u"(")
        return u"phrase";
    if (token == u"[" || token == u"{")
        return u"clause";
    return u"word";
}

}  // namespace

int CExecuteRules::MovedPosition(int position, int destination, int source, int count)
{
    if (count <= 0)
        return position;
    if (destination < source) {
        if (position >= source && position <= source + count - 1)
            return position - (source - destination);
        if (position >= destination && position <= source - 1)
            return position + count;
    } else {
        if (position >= source && position <= source + count - 1)
            return position + (destination - source - count);
        if (position >= source + count && position <= destination - 1)
            return position - count;
    }
    return position;
}

int CExecuteRules::MoveConstituent(int from, int to, int wordCount, CString historyLabel)
{
    CQM1Doc& doc = *Document;
    if (from == to || from < 0 || from >= WordCount || to < 0 || to > WordCount)
        return 0;
    CString start = doc.TranslationSourceWords[from];
    if (start == u"{")
        start = u"[";
    int last = from;
    if (start == u"(")
        last = FindEmbeddingEnd(from, wordCount);
    else if (start == u"[")
        last = FindPhraseOrClauseEnd(from, wordCount);
    if (last < from || last >= WordCount)
        return 0;
    const int n = last - from + 1;
    // A destination inside the constituent itself is no place to go.
    if (to > from && to <= last)
        return 0;
    int opener = -1;
    if (to == 0) {
        // A constituent that leaves the verse leaves its target words in the
        // history of the bracket that held it; without one it stays.
        opener = FindPhraseOrClauseStart(start == u"[" ? from - 1 : from);
        if (opener < 0 || opener >= from)
            return 0;
    } else if (VerseOverflow) {
        // The tokens come out before they go back in: never take them out
        // when the verse could refuse them.
        return 0;
    }

    std::vector<CarriedToken> carried(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t) {
        const int p = from + t;
        CarriedToken& c = carried[static_cast<std::size_t>(t)];
        c.Source = doc.TranslationSourceWords[p];
        if (c.Source == u"{")
            c.Source = u"[";
        else if (c.Source == u"}")
            c.Source = u"]";
        c.Features = doc.TranslationFeatures[p];
        c.Target = doc.TranslationTargetWords[p];
        c.History = doc.TranslationHistory[p];
        c.BriefGloss = doc.TranslationBriefGlosses[p];
        c.TargetGloss = doc.TranslationTargetGlosses[p];
        c.EntryIndex = doc.TranslationEntryIndexes[p];
        c.Colour = doc.TraceWordColors[p];
        if (to == 0) {
            const CString word = StripMorphemeMarks(c.Target);
            if (!word.IsEmpty())
                doc.TranslationHistory[opener] += word + u"@" + historyLabel;
        }
    }
    const int current = CurrentPosition;
    const int breakpoint = Breakpoint.Position;
    RemoveTokens(from, n);
    if (to == 0)
        return n;
    const int destination = from < to ? to - n : to;
    InsertTokens(destination, n);
    for (int t = 0; t < n; ++t) {
        const int p = destination + t;
        const CarriedToken& c = carried[static_cast<std::size_t>(t)];
        doc.TranslationSourceWords[p] = c.Source;
        doc.TranslationFeatures[p] = c.Features;
        doc.TranslationTargetWords[p] = c.Target;
        doc.TranslationHistory[p] = c.History + u"moved by" + historyLabel;
        doc.TranslationBriefGlosses[p] = c.BriefGloss;
        doc.TranslationTargetGlosses[p] = c.TargetGloss;
        doc.TranslationEntryIndexes[p] = c.EntryIndex;
        doc.TraceWordColors[p] = 2;
    }
    // Both follow their tokens, whichever way the constituent went.
    CurrentPosition = MovedPosition(current, to, from, n);
    Breakpoint.Position = MovedPosition(breakpoint, to, from, n);
    return n;
}

void CExecuteRules::RenumberFoundPositions(int destination, int source, int count)
{
    RenumberMovedLists(FoundInputConstituents, InputElementCount, destination, source, count);
}

void CExecuteRules::RenumberInsertedLocations(int destination, int source, int count)
{
    RenumberMovedLists(OutputInsertedLocations, OutputEntryCount, destination, source, count);
}

void CExecuteRules::MoveIntoInsertedConstituents(CString historyLabel)
{
    const int entries = OutputEntryCount < StructureCapacity ? OutputEntryCount : StructureCapacity;
    for (int i = 0; i < entries; ++i) {
        const CString w = OutputSourceWords[i];
        const BOOL clause = w == u"[";
        if ((!clause && w != u"(") || OutputEntryFlag(i) != 1)
            continue;
        const int cpos = FirstListedPosition(OutputInsertedLocations[i]);
        if (cpos < 0)
            continue;
        int clauseDepth = clause ? 1 : 0;
        int phraseDepth = clause ? 0 : 1;
        for (int j = 1; clause ? clauseDepth > 0 : phraseDepth > 0; ++j) {
            const int x = i + j;
            if (x >= entries)
                break;
            const CString t = OutputSourceWords[x];
            if (t == u"(")
                ++phraseDepth;
            else if (t == u")")
                --phraseDepth;
            else if (t == u"[")
                ++clauseDepth;
            else if (t == u"]")
                --clauseDepth;
            BOOL direct;
            if (clause)
                direct = (clauseDepth == 1 && phraseDepth == 0) || (clauseDepth == 1 && phraseDepth == 1 && t == u"(") ||
                         (clauseDepth == 2 && phraseDepth == 0 && t == u"[");
            else
                direct = (clauseDepth == 0 && phraseDepth == 1) || (clauseDepth == 0 && phraseDepth == 2 && t == u"(") ||
                         (clauseDepth == 1 && phraseDepth == 1 && t == u"[");
            if (!direct || OutputEntryFlag(x) != 0)
                continue;
            int e = x;
            for (int b = 0; b < x; ++b)
                if (OutputEntryFlag(b) > 0)
                    --e;
            if (e < 0 || e >= FoundCapacity)
                continue;
            const int count = static_cast<int>(ListedPositions(FoundInputConstituents[e]).size());
            for (int k = 0; k < count; ++k) {
                const std::vector<int> positions = ListedPositions(FoundInputConstituents[e]);
                if (k >= static_cast<int>(positions.size()))
                    break;
                const int n = MoveAndRenumber(*this, positions[static_cast<std::size_t>(k)], cpos + 1, historyLabel);
                const BOOL lastOne = k == count - 1;
                if (lastOne && (t == u"(" || t == u"[" || t == u"{")) {
                    // The rest of that phrase or clause went with it.
                    const CString open = t == u"(" ? CString(u"(") : CString(u"[");
                    const CString close = t == u"(" ? CString(u")") : CString(u"]");
                    int depth = 0;
                    int m = x + 1;
                    for (; m < entries; ++m) {
                        if (OutputSourceWords[m] == open)
                            ++depth;
                        else if (OutputSourceWords[m] == close && --depth < 0)
                            break;
                    }
                    j = m - i;
                    if (t == u"(")
                        --phraseDepth;
                    else
                        --clauseDepth;
                }
                if (StepMode) {
                    OutputMarkWords(cpos + 1, n, TraceViolet);
                    OutputStep(CString(u"Just moved this ") + MovedKind(t) + u" that is highlighted in violet into the new " +
                                   (clause ? u"clause" : u"phrase") + u" as specified by the output structure.",
                               i, 0);
                }
            }
        }
    }
}

void CExecuteRules::ApplyMoveEntries(CString historyLabel)
{
    CQM1Doc& doc = *Document;
    const int entries = OutputEntryCount < StructureCapacity ? OutputEntryCount : StructureCapacity;
    int skip = 0;
    for (int i = 0; i < entries; ++i) {
        if (OutputEntryFlag(i) == 1) {
            ++skip;
            continue;
        }
        const int target = WorkInts[1500 + i];
        // A Move whose destination entry is missing or placed nowhere is
        // refused rather than sent to the verse's start.
        if (target < 0 || target >= entries)
            continue;
        int a;
        if (OutputEntryFlag(target) == 1) {
            a = FirstListedPosition(OutputInsertedLocations[target]);
        } else {
            int element = target;
            for (int b = 0; b < target; ++b)
                if (OutputEntryFlag(b) == 1)
                    --element;
            a = element >= 0 ? FirstListedPosition(FoundInputConstituents[element]) : -1;
        }
        if (a < 0)
            continue;
        const int e = i - skip;
        if (e < 0 || e >= FoundCapacity)
            continue;
        const int count = static_cast<int>(ListedPositions(FoundInputConstituents[e]).size());
        for (int k = 0; k < count; ++k) {
            const std::vector<int> positions = ListedPositions(FoundInputConstituents[e]);
            if (k >= static_cast<int>(positions.size()))
                break;
            const int src = positions[static_cast<std::size_t>(k)];
            if (src < 0 || src >= WordCount)
                continue;
            const CString t = doc.TranslationSourceWords[src];
            const int n = MoveAndRenumber(*this, src, a + 1, historyLabel);
            if (StepMode) {
                OutputMarkWords(a < src ? a + 1 : a + 1 - n, n, TraceViolet);
                OutputStep(CString(u"Just moved this ") + MovedKind(t) +
                               u" that is highlighted in violet as specified by the output structure.",
                           i, 0);
            }
        }
    }
}
