// Target words and features that an output structure gives the words its
// input structure found.
#include "generator/ExecuteRules.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// SweepDeletedTokens looks for this same value when it takes the words out, so the two must agree.
constexpr int DeletedMark = -99;

// Cuts a run of clitic markers after each `end` character; a trailing piece
// without it is kept as it is.
std::vector<CString> CutMarkers(const CString& text, char16_t end)
{
    std::vector<CString> pieces;
    int start = 0;
    while (start < text.GetLength()) {
        int at = text.Find(end, start);
        if (at < 0) {
            pieces.push_back(text.Mid(start));
            break;
        }
        // Each piece keeps its end character, so the pieces joined together give the text again:
        // "[a]-[b]-" cut at "-" gives "[a]-" and "[b]-".
        pieces.push_back(text.Mid(start, at - start + 1));
        start = at + 1;
    }
    return pieces;
}

// The grammatical letters of a word label start after "-" and these
// characters: the sense digit and letter, and for nouns and pronouns the
// List pointer.
int KeptLabelCharacters(int category)
{
    // For a category 1 label "N-1A1xyz", three characters are kept after the dash, and "xyz" are
    // the letters SetWordFeatures may change.
    if (category == 1 || category == 7)
        return 3;
    if (category >= 2 && category <= 8)
        return 2;
    return 0;
}

}  // namespace

// Gives one found word the target its output entry asks for. Code -10 deletes, -2 empties the
// target, -1 and -4 leave it as it is, and another code is the index of the entry to put in. Each
// path returns 0, so the result says nothing about whether the word changed.
int CExecuteRules::SetTargetWord(int entry, int position, const CString& historyLabel)
{
    CQM1Doc& doc = *Document;
    if (position < 0 || position >= WordCount || entry < 0 || entry >= StructureCapacity)
        return 0;
    // An earlier entry may have marked this word already, for instance as part of a whole deleted
    // phrase.
    if (doc.TranslationEntryIndexes[position] == DeletedMark)
        return 0;
    // Read in place: nothing here writes the output entries.
    const CString& features = OutputFeatures[entry];
    const std::size_t cliticFound = features.view().find(u" (clitic)");
    const int cliticAt = cliticFound == std::u16string_view::npos ? -1 : static_cast<int>(cliticFound);
    const BOOL clitic = cliticAt >= 0;
    const int category = CategoryFromFeaturePrefix(features);
    if (StepMode) {
        OutputShowWord(position, TraceBlue);
        OutputStep(u"Now ready to set this target word highlighted in blue to the word specified by the output "
                   u"structure.",
                   entry, 0);
    }
    const CString& codeText = OutputTargetWords[entry];
    int code;
    // A "^" makes the target conditional: the choice gives an ID, which is then looked up within
    // the entry's category.
    if (codeText.Find(u'^') >= 0)
        code = FindTargetEntryByID(category, ChooseConditionalTarget(codeText, FALSE, 0));
    else
        code = OutputTargetCode(codeText);
    if (code == -4) {
        int carried = -1;
        // Stops at the last "~!~" in the features. Only when the text behind it is exactly
        // "Delete" does -4 turn into a deletion.
        for (int at = features.Find(u"~!~"); at >= 0; at = features.Find(u"~!~", at + 1))
            carried = at;
        if (carried >= 0 && features.Mid(carried + 3) == u"Delete")
            code = -10;
    }
    // A clitic has no target word of its own to replace, so deletion is the one code that acts on
    // it.
    if (clitic && code != -10)
        return 0;

    if (code == -10) {
        if (StepMode)
            OutputStep(u"The output structure specified that this word highlighted in blue is to be deleted.", entry,
                       0);
        const CString token = doc.TranslationSourceWords[position];
        if (clitic && (token == u"(" || token == u")")) {
            // Only this clitic's own markers leave the bracket.
            const CString mark = u"[" + features.Left(cliticAt) + u"]";
            const CString markers = doc.TranslationTargetWords[position];
            std::vector<CString> pieces;
            if (token == u"(") {
                // With "--" present, the first dash closes the left part and the second opens the
                // right one. "[a]--[b]|" gives "[a]-" and "-[b]|", so removing clitic a leaves
                // "-[b]|".
                const int both = markers.Find(u"--");
                if (both >= 0) {
                    pieces = CutMarkers(markers.Left(both + 1), u'-');
                    for (const CString& p : CutMarkers(markers.Mid(both + 1), u'|'))
                        pieces.push_back(p);
                } else if (markers.Left(1) == u"|") {
                    pieces = CutMarkers(markers, u'-');
                } else if (markers.Right(1) == u"|") {
                    pieces = CutMarkers(markers, u'|');
                } else {
                    pieces.push_back(markers);
                }
            } else {
                pieces = CutMarkers(markers, u'|');
            }
            CString kept, removed;
            for (const CString& p : pieces) {
                if (p.Find(mark) >= 0)
                    removed += p;
                else
                    kept += p;
            }
            // If no piece holds the mark, neither the bracket nor its history changes.
            if (!removed.IsEmpty()) {
                doc.TranslationTargetWords[position] = kept;
                doc.TranslationHistory[position] += removed + u"@" + historyLabel;
            }
            return 0;
        }
        const BOOL opens = token == u"(" || token == u"[" || token == u"{";
        // The holder is the token whose history records the deleted words. For "[" and "{" the
        // search starts one token earlier, to reach the bracket outside the one being deleted.
        int holder = FindPhraseOrClauseStart((token == u"[" || token == u"{") ? position - 1 : position);
        int last = position;
        if (opens) {
            int close = -1;
            if (token == u"(")
                close = FindInputPhraseEnd(entry, FALSE);
            else if (token == u"[")
                close = FindInputClauseEnd(entry, FALSE);
            else
                close = FindClauseCloseElement(entry, FALSE);
            BOOL whole = TRUE;
            if (close >= 0) {
                // The whole constituent goes only if each entry from the opening bracket up to its
                // close is a plain -10; a conditional target counts as not deleted. Otherwise only
                // the bracket token itself is marked here.
                for (int k = entry; k < close && k < StructureCapacity; ++k) {
                    if (OutputTargetWords[k].Find(u'^') >= 0 || OutputTargetCode(OutputTargetWords[k]) != -10) {
                        whole = FALSE;
                        break;
                    }
                }
            }
            if (whole) {
                if (StepMode)
                    OutputStep(token == u"("
                                   ? u"This is a phrase and all of the constituents in the rule's phrase are tagged "
                                     u"as deleted so this entire phrase will be deleted."
                                   : u"This is a clause and all of the constituents in the rule's clause are tagged "
                                     u"as deleted so this entire clause will be deleted.",
                               entry, 0);
                const int end = token == u"(" ? FindEmbeddingEnd(position, WordCount)
                                              : FindPhraseOrClauseEnd(position, WordCount);
                // If no end is found, last stays at the opening bracket and only that token is
                // marked.
                if (end >= position)
                    last = end;
                if (token == u"{")
                    holder = 0;
            }
        }
        for (int t = position; t <= last; ++t) {
            const CString word = StripMorphemeMarks(doc.TranslationTargetWords[t]);
            // Without a holding bracket the line has no token to go to.
            if (!word.IsEmpty() && holder >= 0 && holder < WordCount)
                doc.TranslationHistory[holder] += word + u"@" + historyLabel;
            // The token keeps its place until SweepDeletedTokens runs, so positions held elsewhere
            // stay valid.
            doc.TranslationEntryIndexes[t] = DeletedMark;
            if (StepMode) {
                TraceRedisplay();
                OutputStep(u"Just deleted a word.", entry, 0);
            }
        }
        return 0;
    }

    // This test stands below the deletion, so tokens of a category above 8 can be deleted but
    // never get a new target.
    if (category > 8)
        return 0;
    if (code == -2) {
        const CString old = StripMorphemeMarks(doc.TranslationTargetWords[position]);
        // The token stays in the text, with no target word and the entry index -1.
        doc.TranslationTargetWords[position].Empty();
        doc.TranslationEntryIndexes[position] = -1;
        // Nothing removed, nothing to record.
        if (!old.IsEmpty())
            doc.TranslationHistory[position] += old + u"@" + historyLabel;
        if (StepMode) {
            TraceRedisplay();
            OutputStep(u"Just removed the original target word.", entry, 0);
        }
        return 0;
    }
    if (code != -1 && code != -4 && code != doc.TranslationEntryIndexes[position]) {
        // The old word must be read before it is overwritten, since the history line needs both.
        const CString old = StripMorphemeMarks(doc.TranslationTargetWords[position]);
        const CString word = GetWordTargetPartByLabel(features, code);
        const CString entryFeatures = GetFeatureValueByCategory2(features, code);
        doc.TranslationTargetWords[position] = word;
        doc.TranslationEntryIndexes[position] = code;
        doc.TranslationTargetGlosses[position] = GetWordGlossPartByLabel(features, code);
        CString& label = doc.TranslationFeatures[position];
        // The entry's features replace the same number of characters at the end of the label:
        // "N-1A1abcd" with "XY" becomes "N-1A1abXY".
        label = label.Left(label.GetLength() - entryFeatures.GetLength()) + entryFeatures;
        // History is appended, never replaced: SkipWordsInsertedByRule recognises inserted words
        // by how their history begins.
        doc.TranslationHistory[position] += old + u"@" + StripMorphemeMarks(word) + historyLabel;
        if (StepMode) {
            TraceRedisplay();
            OutputStep(u"Just replaced the original target word highlighted in blue with the specified target word.",
                       entry, 0);
        }
        return 0;
    }
    if (StepMode)
        OutputStep(u"The output structure does not change this word highlighted in blue to a different target word "
                   u"so no action will be taken.",
                   entry, 0);
    return 0;
}

// Merges the entry's feature pattern into the label of the word at `position`, or of a later word
// when that one has another category. Label characters before the grammatical letters are not
// touched.
void CExecuteRules::SetWordFeatures(int entry, int position, const CString& historyLabel)
{
    CQM1Doc& doc = *Document;
    if (position < 0 || position >= WordCount || entry < 0 || entry >= StructureCapacity)
        return;
    if (doc.TranslationEntryIndexes[position] == DeletedMark)
        return;
    const CString& features = OutputFeatures[entry];
    const int wanted = CategoryFromFeaturePrefix(features);
    int category = GetLabelCategory(doc.TranslationFeatures[position]);
    // The next word of the entry's category in this clause, passing over
    // nested phrases; the search ends at the clause's "}" or the verse's end.
    int word = position;
    int depth = 0;
    // A search that starts at "(" finds the words directly inside that phrase at depth 0. Meeting
    // a category of 0 or less ends the search without a change.
    while (category != wanted && category > 0) {
        if (++word >= WordCount) {
            category = 0;
            break;
        }
        const std::u16string_view token = doc.TranslationSourceWords[word].view();
        if (token == u"}")
            category = 0;
        else if (token == u"(")
            ++depth;
        else if (token == u")")
            --depth;
        else if (depth == 0)
            category = GetLabelCategory(doc.TranslationFeatures[word]);
    }
    if (category <= 0)
        return;
    if (StepMode) {
        OutputShowWord(word, TraceBlue);
        OutputStep(u"Now ready to set the features of this word highlighted in blue as specified by the output "
                   u"structure.",
                   entry, 0);
    }
    constexpr std::size_t none = std::u16string_view::npos;
    const std::u16string_view all = features.view();
    const std::size_t dash = all.find(u'-');
    std::u16string_view pattern = all.substr(dash == none ? 0 : dash + 1);
    CString chosen;
    if (pattern.find(u'$') != none) {
        // The choice is stored in a variable that outlives this block, because pattern is only a
        // view into it.
        chosen = ChooseConditionalFeatures(CString(pattern));
        pattern = chosen.view();
    }
    // A carried target word is no feature.
    const std::size_t carried = pattern.find(u"~!~");
    if (carried != none)
        pattern = pattern.substr(0, carried);
    // Read in place: the label is written only when it changes.
    const std::u16string_view old = doc.TranslationFeatures[word].view();
    const std::size_t oldDash = old.find(u'-');
    // The limit to the label's size keeps substr in range for a label shorter than its kept
    // characters.
    const std::size_t head = std::min(
        old.size(), (oldDash == none ? 0 : oldDash + 1) + static_cast<std::size_t>(KeptLabelCharacters(category)));
    const std::u16string_view current = old.substr(head);

    std::u16string& letters = FeatureLetters;
    // The buffer is a member that carries over from the last call, so it must be emptied first.
    letters.clear();
    std::size_t at = 0;
    std::size_t n = 0;
    // Commas separate the letter positions. An empty field keeps the letter, a single letter sets
    // it, and several letters keep it if it is among them or else set the first. Letters "abc"
    // with pattern ",x,cd," become "axc".
    while (at < pattern.size()) {
        // A "!" and the character behind it take up no letter position.
        while (at < pattern.size() && pattern[at] == u'!')
            at += 2;
        const char16_t letter = n < current.size() ? current[n] : u'.';
        if (at >= pattern.size()) {
            letters += letter;
            ++n;
            break;
        }
        if (pattern[at] == u',') {
            letters += letter;
            ++at;
        } else {
            const std::size_t end = pattern.find(u',', at);
            const std::u16string_view choice = pattern.substr(at, end == none ? none : end - at);
            at = end == none ? pattern.size() : end + 1;
            if (choice.size() > 1 && choice.find(letter) != none)
                letters += letter;
            else
                letters += choice[0];
        }
        ++n;
    }
    // Positions past the label's letters add nothing unless they set one.
    while (letters.size() > current.size() && letters.back() == u'.')
        letters.pop_back();
    if (n < current.size())
        letters += current.substr(n);
    if (current != letters) {
        CString label;
        label.str().reserve(head + letters.size());
        label.str().append(old.substr(0, head)).append(letters);
        // This copy has to be made before the assignment below, because old is a view into the
        // label being overwritten.
        const CString previous(old);
        doc.TranslationFeatures[word] = label;
        doc.TranslationHistory[word] += u"features changed from@" + previous + u" to " + label + u" by " + historyLabel;
    }
    if (StepMode) {
        OutputStep(u"The features of this word highlighted in blue have been set as specified by the output structure.",
                   entry, 0);
        TraceHighlight(word, TraceNone, TRUE);
    }
}

// Puts a given target entry straight into a word, without an output entry: target, gloss, index
// and the end of the label change together, and one history line records it.
void CExecuteRules::SetWordTargetEntry(int category, int index, int position)
{
    CQM1Doc& doc = *Document;
    if (position < 0 || position >= WordCount)
        return;
    const CString old = StripMorphemeMarks(doc.TranslationTargetWords[position]);
    const CString source = doc.TranslationSourceWords[position];
    CString& label = doc.TranslationFeatures[position];
    const int dash = label.Find(u'-');
    // The sense is the second character after the dash, "A" in "N-1A". It is read before the label
    // changes.
    const CString sense = dash >= 0 ? label.Mid(dash + 2, 1) : CString();
    const CString word = GetWordTargetPart(category, index);
    doc.TranslationTargetWords[position] = word;
    doc.TranslationTargetGlosses[position] = GetWordGlossPart(category, index);
    doc.TranslationEntryIndexes[position] = index;
    const CString entryFeatures = GetWordFeaturePart(category, index);
    label = label.Left(label.GetLength() - entryFeatures.GetLength()) + entryFeatures;
    CString line;
    // Old word "dog", new word "hound", category 1, source "DOG" and sense "A" give
    // "dog@hound@2@1@DOG-A@-10". The casts are there because Format takes plain character pointers
    // for %s.
    line.Format(u"%s@%s@2@%i@%s-%s@-10\r\n", (LPCTSTR)old, (LPCTSTR)StripMorphemeMarks(word), category,
                (LPCTSTR)source, (LPCTSTR)sense);
    doc.TranslationHistory[position] += line;
}
