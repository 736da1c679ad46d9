// Spellout rules: the Phrase Builder output and the output structures of
// the other kinds.
#include "generator/ExecuteRules.h"

#include <algorithm>

// Carries out the output of a spellout rule that selection has already matched to the current
// word. A Phrase Builder rule applies its row's cells and may then set one feature letter in the
// word's label. The other kinds read an output structure entry by entry and turn it into deletions
// or feature changes on the tokens the input match found. Both work from the SpelloutRun that
// selection filled, so selection must run first.
void CExecuteRules::ApplyPhraseBuilderOutput(SpelloutRun& run)
{
    CQM1Doc& doc = *Document;
    if (!run.RowOutputStructure.IsEmpty())
        ApplyOutputDeletions(run.RowOutputStructure, run.HistorySignature);
    // Read after the deletions and before the row is applied, so the feature change below stays
    // with this word even if CurrentPosition moves.
    const int word = CurrentPosition;
    ApplyPhraseBuilderRow(run.Cells, run.ColumnLabels, run.Row, run.ColumnCount, run.HistorySignature);

    // Selection clears this flag when the rule's morpheme is not "0", and takes FeatureNumber from
    // the digits after its first character.
    if (!run.BaseFormFlag) {
        SpelloutRefresh();
        SpelloutStep(u"Now ready to set the specified feature on this word.", 0);
        if (!run.BaseFormName.IsEmpty() && word >= 0 && word < WordCount) {
            // The feature's letter: after the label's first "-" and the
            // sense letter, one further for nouns.
            const CString old = doc.TranslationFeatures[word];
            const int at = old.Find(u'-') + 2 + run.FeatureNumber + 1 + (CurrentCategory == 1 ? 1 : 0);
            // A label too short to hold the letter is left unchanged.
            if (at >= 0 && at < old.GetLength()) {
                CString label = old;
                label.SetAt(at, doc.GetFeatureValueCode(CurrentCategory, run.FeatureNumber + 1, run.BaseFormName, 0));
                doc.TranslationFeatures[word] = label;
                if (label != old)
                    doc.TranslationHistory[word] +=
                        u"features changed from@" + old + u" to " + label + u" by " + run.HistorySignature;
            }
            if (StepMode && Window) {
                Window->RedisplayStructure(WordCount);
                TraceHighlight(word, TraceBlue, TRUE);
                Window->SetTracedRuleType(CurrentRuleType);
                Window->ClearStructureGrid();
            }
            SpelloutStep(u"The features of this word highlighted in blue have been set as specified by this rule.",
                         0);
        } else {
            SpelloutRefresh();
            SpelloutStep(u"This rule doesn't specify a feature value for this word, so no feature values will be "
                         u"changed.",
                         0);
        }
    }
    SpelloutRefresh();
    SpelloutStep(u"Finished appyling this rule.", 0);
}

// Entry e of the structure acts on the tokens listed in FoundInputConstituents[e], so the match
// must be this rule's own.
void CExecuteRules::ApplySpelloutOutputStructure(SpelloutRun& run)
{
    OutputSlotsWritten();
    if (run.OutputStructure.IsEmpty())
        return;
    CQM1Doc& doc = *Document;
    SpelloutStep(u"Now ready to apply this rule's output structure.");
    const int constituents = std::min(run.ConstituentCount, static_cast<int>(StructureCapacity));
    // The output slots start as copies of the input, so a "|" entry keeps what was matched.
    for (int e = 0; e < constituents; ++e) {
        OutputSourceWords[e] = InputSourceWords[e];
        const CString features = InputFeatures[e];
        OutputFeatures[e] = features.Left(1) == u"&" ? features.Mid(1) : features;
        OutputTargetWords[e] = InputTargetWords[e];
    }

    CStringArray entries;
    SplitSpelloutList(run.OutputStructure, u"\r\n", entries);
    BOOL deleted = FALSE;
    const int entryCount = std::min(static_cast<int>(entries.GetSize()), static_cast<int>(StructureCapacity));
    for (int e = 0; e < entryCount; ++e) {
        OutputEntryCount = e;
        const CString entry = entries[e];
        if (entry == u"|")
            continue;
        const BOOL deleting = entry.Left(6) == u"Delete";
        // Tokens are only marked here; removing them now would shift the indexes that later
        // entries still use.
        if (deleting) {
            deleted = TRUE;
            OutputTargetWords[e] = u"-10";
        } else {
            OutputFeatures[e] = entry.Mid(1);
        }
        CStringArray found;
        SplitSpelloutList(FoundInputConstituents[e], u",", found);
        for (int i = 0; i < found.GetSize(); ++i) {
            // An empty field would convert to 0 and wrongly name the first token.
            if (found[i].IsEmpty())
                continue;
            int t = _wtoi(found[i]);
            // Tokens after the start move up by the inserted words: with start 3 and two inserted,
            // 5 becomes 7 while 3 stays.
            if (run.InsertedWords > 0 && t > run.StartPosition)
                t += run.InsertedWords;
            if (t < 0 || t >= WordCount)
                continue;
            if (deleting)
                SetTargetWord(e, t, run.HistorySignature);
            else
                SetWordFeatures(e, t, run.HistorySignature);
        }
    }
    OutputEntryCount = entryCount;

    if (deleted) {
        // A removed token at or before the current word (or the breakpoint)
        // takes that position one back, so the token moved into it is tried.
        for (int t = 0; t < WordCount;) {
            // After a removal t stays put, because the next token has moved into its place.
            if (doc.TranslationEntryIndexes[t] != -99) {
                ++t;
                continue;
            }
            // Both comparisons are made before RemoveTokens changes the verse.
            const BOOL atCurrent = CurrentPosition == t;
            const BOOL atBreakpoint = Breakpoint.Position == t;
            RemoveTokens(t, 1);
            if (atCurrent)
                CurrentPosition = t - 1;
            if (atBreakpoint)
                Breakpoint.Position = t - 1;
        }
    }
    SpelloutRefresh();
    SpelloutStep(u"Finished appyling this rule.", 0);
}
