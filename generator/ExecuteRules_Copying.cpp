// Copies of found words and phrases, and feature values copied between words.
#include "generator/ExecuteRules.h"

#include "platform/ui/MessageBox.h"
#include "docshared/TesselUtils.h"

namespace {

// The index of a feature in the category's combined order (source-side
// features first, then target-side ones); -1 when the category has none of
// that name.
int CopiedFeatureIndex(CQM1Doc& doc, int category, const CString& name)
{
    // The FALSE and TRUE argument picks the feature set: FALSE counts and names the source-side
    // features, TRUE the target-side ones. Line both calls up with the order used in the loop,
    // since the index returned here becomes an offset into a label.
    const int semantic = doc.GetFeatureCount(category, FALSE, CString());
    const int grammatical = doc.GetFeatureCount(category, TRUE, CString());
    for (int i = 0; i < semantic + grammatical; ++i) {
        // Feature names are numbered from 1 within each set while the combined index starts at 0.
        // With 3 source-side features, i = 2 asks for source-side name 3 and i = 3 for target-side
        // name 1.
        const CString feature = i < semantic ? doc.GetFeatureName(category, i + 1, FALSE, CString())
                                             : doc.GetFeatureName(category, i - semantic + 1, TRUE, CString());
        if (feature == name)
            return i;
    }
    return -1;
}

// Where the letter of combined feature `index` stands in a label: after "-"
// come, for a word, its sense digit and letter and, for nouns and pronouns,
// the List pointer.
int CopiedLetterPosition(const CString& label, int category, int index)
{
    const int dash = label.Find(u'-');
    if (dash < 0)
        return -1;
    // These categories have no sense digit, sense letter or pointer, so feature 0 stands right
    // after the "-".
    if (category >= 9)
        return dash + index + 1;
    // The digit, the letter and the pointer take three places. With "-" at 1 and index 2 the
    // feature letter is at 1 + 2 + 4 = 7; in the two-place layout below it would be at 6. The
    // result may lie past the label's end, so callers compare it with the length.
    if (category == 1 || category == 7)
        return dash + index + 4;
    return dash + index + 3;
}

}  // namespace

// Works in two passes: first every found word or bracketed phrase is inserted at `position` and
// filled from its original, then the "CopyPhrase" entries that follow `entry` are applied to the
// copies. Nothing is inserted when the entry, its element or the position is out of range.
void CExecuteRules::CopyPhrase(int entry, int position, CString historyLabel)
{
    CQM1Doc& doc = *Document;
    if (entry < 0 || entry >= StructureCapacity)
        return;
    const CString word = OutputSourceWords[entry];
    // Both kinds of entry begin with "Copy", so the longer name has to be ruled out first. A
    // "CopyPhrase" entry does nothing by itself; the last loop of this method handles it when its
    // "Copy" entry runs.
    if (word.Left(10) == u"CopyPhrase" || word.Left(4) != u"Copy")
        return;
    const int element = CopyEntryElement(word);
    // A position equal to WordCount is allowed: the copy then goes after the last word.
    if (element < 0 || element >= StructureCapacity || position < 0 || position > WordCount)
        return;
    // This local list keeps the positions from before any insertion, whatever ShiftPositionLists
    // does to the stored lists, which is why `running` has to correct them below.
    const std::vector<int> found = ListedPositions(FoundInputConstituents[element]);
    if (found.empty()) {
        if (StepMode) {
            TraceRedisplay();
            OutputStep(u"The word that was to be copied was tagged as Optional and it was not found.  Therefore it "
                       u"won't be copied.",
                       entry, 0);
        }
        return;
    }

    // Inserted last first, so the copies stand in the order of the words.
    int running = 0;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        int h = *it;
        // Each earlier insertion pushed the words at or after `position` to the right. With
        // position 2 and found words 4 and 6, word 6 is copied to 2 first; word 4 then stands at
        // 5, and its copy at 2 moves the copy of 6 to 3.
        if (h >= position)
            h += running;
        if (h < 0 || h >= WordCount)
            continue;
        int last = h;
        const CString token = doc.TranslationSourceWords[h];
        // A found opening bracket stands for its whole phrase, up to the matching close of the
        // same kind.
        if (token == u"(" || token == u"[") {
            const CString close = token == u"(" ? CString(u")") : CString(u"]");
            // The opening bracket at h is not counted, so its own close is the one that takes
            // depth below zero. In "( a ( b ) c )" depth goes 1, 0, -1 and the last bracket ends
            // the phrase.
            int depth = 0;
            last = WordCount - 1;  // an unclosed one runs to the verse's end
            for (int t = h + 1; t < WordCount; ++t) {
                if (doc.TranslationSourceWords[t] == token)
                    ++depth;
                else if (doc.TranslationSourceWords[t] == close && --depth < 0) {
                    last = t;
                    break;
                }
            }
        }
        const int n = last - h + 1;
        // A refused insertion ends the whole method: copies already made stay, and the
        // "CopyPhrase" changes are not applied.
        if (!InsertTokens(position, n))
            return;
        ShiftPositionLists(position, n);
        for (int t = 0; t < n; ++t) {
            const int q = position + t;
            // Tested token by token because the phrase may straddle the insertion point. With h =
            // 3, n = 4 and position 5, the first two tokens are still at 3 and 4, while the other
            // two have moved from 5 and 6 to 9 and 10.
            const int from = h + t >= position ? h + t + n : h + t;
            doc.TranslationSourceWords[q] = doc.TranslationSourceWords[from];
            doc.TranslationFeatures[q] = doc.TranslationFeatures[from];
            doc.TranslationTargetWords[q] = doc.TranslationTargetWords[from];
            doc.TranslationEntryIndexes[q] = doc.TranslationEntryIndexes[from];
            doc.TranslationTargetGlosses[q] = doc.TranslationTargetGlosses[from];
            // Only a single copied word has its translation looked up anew; the words of a longer
            // phrase keep what their originals had.
            if (n == 1) {
                if (OutputTargetWords[entry] == u"-2") {
                    doc.TranslationEntryIndexes[q] = -1;
                    doc.TranslationTargetWords[q].Empty();
                    doc.TranslationTargetGlosses[q] = u"???";
                } else {
                    // The copy shows its concept's default translation.
                    CString& label = doc.TranslationFeatures[q];
                    const int category = GetLabelCategory(label);
                    const int dash = label.Find(u'-');
                    // Turns the sense letter into a column number, "A" giving 1 and "B" 2; a label
                    // too short to have the letter gives 0.
                    const int column = dash >= 0 && dash + 2 < label.GetLength() ? label[dash + 2] - 64 : 0;
                    CTesselUtils utils;
                    const int index =
                        utils.GetLexiconEntryNumber(doc.TranslationSourceWords[q], category, column, &doc);
                    doc.TranslationEntryIndexes[q] = index;
                    doc.TranslationTargetWords[q] = GetWordTargetPart(category, index);
                    const CString entryFeatures = GetWordFeaturePart(category, index);
                    // The entry's features replace the same number of characters at the label's
                    // end. With a 9-character label and 2 entry features, the first 7 characters
                    // stay.
                    label = label.Left(label.GetLength() - entryFeatures.GetLength()) + entryFeatures;
                    doc.TranslationTargetGlosses[q] = GetWordGlossPart(category, index);
                }
            }
            // Assigned rather than appended, so a copy starts its own history without that of its
            // original.
            doc.TranslationHistory[q] = u"inserted by" + historyLabel;
            doc.TraceWordColors[q] = 0;
            doc.TranslationBriefGlosses[q].Empty();
            if (StepMode) {
                TraceHighlight(q, TraceViolet, TRUE);
                TraceRedisplay();
                OutputStep(u"Just copied this word that is highlighted in violet as specified by the output structure.",
                           entry, 0);
                // StepMode is read again after the step, so the highlight is cleared here only if
                // stepping is still on.
                if (StepMode)
                    TraceHighlight(q, TraceNone, TRUE);
            }
        }
        running += n;
    }

    // The "CopyPhrase" entries after the "Copy" entry change the copies of
    // the words they name.
    int base = -1;
    const int entries = OutputEntryCount < StructureCapacity ? OutputEntryCount : StructureCapacity;
    // The "Copy" entry itself takes part first, so its own target word and features also reach the
    // copy. The run ends at the first later entry that is not a "CopyPhrase".
    for (int g = entry; g < entries && (g == entry || OutputSourceWords[g].Left(10) == u"CopyPhrase"); ++g) {
        const int named = CopyEntryElement(OutputSourceWords[g]);
        if (named < 0 || named >= StructureCapacity)
            continue;
        for (int p : ListedPositions(FoundInputConstituents[named])) {
            // Set once, from the first position listed, and kept for all later entries, so it
            // marks the start of the original that offsets are measured from.
            if (base < 0)
                base = p;
            // A word keeps its distance from the start: with base 4 and copies at 10, the original
            // at 6 has its copy at 12.
            const int q = position + (p - base);
            if (q < 0 || q >= WordCount)
                continue;
            const CString codeText = OutputTargetWords[g];
            const BOOL conditional = codeText.Find(u'^') >= 0;
            const int code = OutputTargetCode(codeText);
            // Any other negative code leaves the copy's word alone, though its features may still
            // be changed below. Codes -2 and -10 set the word but do not clear a noun's pointer.
            if (conditional || code >= 0 || code == -2 || code == -10) {
                SetTargetWord(g, q, historyLabel);
                CString& label = doc.TranslationFeatures[q];
                // A copied noun with a word of its own refers to no participant
                // (a noun by the project's abbreviation, whatever its length).
                const int pointer = label.Find(u'-') + 3;
                if ((conditional || code >= 0) && GetLabelCategory(label) == 1 && pointer < label.GetLength())
                    label.SetAt(pointer, u'0');
                doc.TranslationSourceWords[q] = u"---";
            }
            const CString features = OutputFeatures[g];
            const int dash = features.Find(u'-');
            // A "-" with nothing after it specifies no features, so the label is left as it is.
            if (dash >= 0 && dash + 1 < features.GetLength())
                SetWordFeatures(g, q, historyLabel);
        }
    }
}

// The pattern holds one or two groups split by "^", each an element number, "|" and feature names.
// For "1|A,B->C^4|D", A and B are read from the word at sourcePosition, B going into the targets'
// feature C; then D is read from the first word found for element 4. Both groups write to the same
// targets.
void CExecuteRules::CopyFeatureValues(int entry, int sourcePosition, CString targetList, CString historyLabel)
{
    CQM1Doc& doc = *Document;
    if (entry < 0 || entry >= StructureCapacity)
        return;
    const CString pattern = CopiedFeatures[entry];
    CString group = pattern;
    CString waiting;
    BOOL second = FALSE;
    const int caret = pattern.Find(u'^');
    if (caret >= 0) {
        group = pattern.Left(caret);
        waiting = pattern.Mid(caret + 1);
        second = TRUE;
    }
    int source = sourcePosition;
    const std::vector<int> targets = ListedPositions(targetList);
    for (;;) {
        const int bar = group.Find(u'|');
        // Without a "|" the list of names is empty and the group copies nothing. The number before
        // the first group's "|" is not read here, since the caller passes that position in.
        const CString names = bar >= 0 ? group.Mid(bar + 1) : CString();
        // A source outside the verse ends the method, so a group still waiting is not tried
        // either.
        if (source < 0 || source >= WordCount) {
            if (StepMode) {
                TraceRedisplay();
                OutputStep(u"The word that these features were to be copied from was tagged as Optional and it was not "
                           u"found.  Therefore these features won't be copied.",
                           entry, 1);
            }
            return;
        }
        if (StepMode) {
            OutputShowWord(source, TraceBlue);
            OutputStep(u"Now ready to copy the specified feature values from this word in blue.", entry, 1);
        }
        int start = 0;
        // Tokenize sets `start` to -1 when no name is left, which ends the loop.
        for (CString item = names.Tokenize(u",", start); start >= 0; item = names.Tokenize(u",", start)) {
            const int arrow = item.Find(u"->");
            const CString name = arrow >= 0 ? item.Left(arrow) : item;
            const CString targetName = arrow >= 0 ? item.Mid(arrow + 2) : CString();
            // Read afresh for each name, so when the source word is also a target, values written
            // for earlier names are seen.
            const CString sourceLabel = doc.TranslationFeatures[source];
            const int category = GetLabelCategory(sourceLabel);
            const int index = CopiedFeatureIndex(doc, category, name);
            if (index < 0)
                continue;
            const int at = CopiedLetterPosition(sourceLabel, category, index);
            if (at < 0 || at >= sourceLabel.GetLength())
                continue;
            // Taken before the targets are visited, so each target gets the same letter even if
            // the source is among them.
            const char16_t value = sourceLabel[at];
            for (int t : targets) {
                if (t < 0 || t >= WordCount)
                    continue;
                CString message = u"Now ready to copy the specified feature value for '" + name +
                                  u"' to this word in green.";
                if (StepMode) {
                    OutputShowWord(t, TraceGreen);
                    OutputStep(message, entry, 1);
                }
                const CString old = doc.TranslationFeatures[t];
                // The same feature place in the target word's own layout
                // (its abbreviation may be longer or shorter).
                const int targetCategory = GetLabelCategory(old);
                // With "-" at 1 in both labels, index 1 of a category 1 source is read at 6 but
                // written at 5 in a category 2 target, which has no pointer.
                int target = CopiedLetterPosition(old, targetCategory, index);
                if (!targetName.IsEmpty()) {
                    const int j = CopiedFeatureIndex(doc, targetCategory, targetName);
                    if (j < 0) {
                        // Never into whatever feature happens to sit there.
                        const CString problem = u"The output structure copies the value of the feature '" + name +
                                                u"' into the feature '" + targetName + u"', but the word '" +
                                                doc.TranslationSourceWords[t] +
                                                u"' has no feature of that name.  The value was not copied.";
                        if (StepMode)
                            OutputStep(problem, entry, 1);
                        else
                            AfxMessageBox(problem, MB_OK);
                        continue;
                    }
                    target = CopiedLetterPosition(old, targetCategory, j);
                }
                // A label too short to have this place is skipped; copying replaces letters and
                // never lengthens a label.
                if (target < 0 || target >= old.GetLength())
                    continue;
                CString label = old;
                label.SetAt(target, value);
                doc.TranslationFeatures[t] = label;
                // Only a real change enters the history; a value that was already there leaves no
                // trace.
                if (label != old)
                    doc.TranslationHistory[t] +=
                        u"features changed from@" + old + u" to " + label + u" by " + historyLabel;
                if (StepMode) {
                    OutputShowWord(t, TraceGreen);
                    OutputStep(u"Just copied the specified feature value for '" + name + u"' to this word in green.",
                               entry, 1);
                }
            }
        }
        if (!second)
            return;
        // Cleared before the second group runs, so the loop makes at most two passes.
        second = FALSE;
        group = waiting;
        const int bar2 = group.Find(u'|');
        const int element = _wtoi(bar2 >= 0 ? group.Left(bar2) : group);
        // An element out of range gives -1, which the check at the top of the loop treats as a
        // word that was not found.
        source = element >= 0 && element < StructureCapacity ? FirstListedPosition(FoundInputConstituents[element])
                                                             : -1;
    }
}
