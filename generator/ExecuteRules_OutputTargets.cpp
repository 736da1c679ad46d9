// Target words and features that an output structure gives the words its
// input structure found.
#include "generator/ExecuteRules.h"

namespace {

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
    if (category == 1 || category == 7)
        return 3;
    if (category >= 2 && category <= 8)
        return 2;
    return 0;
}

}  // namespace

int CExecuteRules::SetTargetWord(int entry, int position, CString historyLabel)
{
    CQM1Doc& doc = *Document;
    if (position < 0 || position >= WordCount || entry < 0 || entry >= StructureCapacity)
        return 0;
    if (doc.TranslationEntryIndexes[position] == DeletedMark)
        return 0;
    const CString features = OutputFeatures[entry];
    const int cliticAt = features.Find(u" (clitic)");
    const BOOL clitic = cliticAt >= 0;
    const int category = CategoryFromFeaturePrefix(features);
    if (StepMode) {
        OutputShowWord(position, TraceBlue);
        OutputStep(u"Now ready to set this target word highlighted in blue to the word specified by the output "
                   u"structure.",
                   entry, 0);
    }
    const CString codeText = OutputTargetWords[entry];
    int code;
    if (codeText.Find(u'^') >= 0)
        code = FindTargetEntryByID(category, ChooseConditionalTarget(codeText, FALSE, 0));
    else
        code = OutputTargetCode(codeText);
    if (code == -4) {
        int carried = -1;
        for (int at = features.Find(u"~!~"); at >= 0; at = features.Find(u"~!~", at + 1))
            carried = at;
        if (carried >= 0 && features.Mid(carried + 3) == u"Delete")
            code = -10;
    }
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
            if (!removed.IsEmpty()) {
                doc.TranslationTargetWords[position] = kept;
                doc.TranslationHistory[position] += removed + u"@" + historyLabel;
            }
            return 0;
        }
        const BOOL opens = token == u"(" || token == u"[" || token == u"{";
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
            doc.TranslationEntryIndexes[t] = DeletedMark;
            if (StepMode) {
                TraceRedisplay();
                OutputStep(u"Just deleted a word.", entry, 0);
            }
        }
        return 0;
    }

    if (category > 8)
        return 0;
    if (code == -2) {
        const CString old = StripMorphemeMarks(doc.TranslationTargetWords[position]);
        doc.TranslationTargetWords[position].Empty();
        doc.TranslationEntryIndexes[position] = -1;
        doc.TranslationHistory[position] += old + u"@" + historyLabel;
        if (StepMode) {
            TraceRedisplay();
            OutputStep(u"Just removed the original target word.", entry, 0);
        }
        return 0;
    }
    if (code != -1 && code != -4 && code != doc.TranslationEntryIndexes[position]) {
        const CString old = StripMorphemeMarks(doc.TranslationTargetWords[position]);
        const CString word = GetWordTargetPartByLabel(features, code);
        const CString entryFeatures = GetFeatureValueByCategory2(features, code);
        doc.TranslationTargetWords[position] = word;
        doc.TranslationEntryIndexes[position] = code;
        doc.TranslationTargetGlosses[position] = GetWordGlossPartByLabel(features, code);
        CString& label = doc.TranslationFeatures[position];
        label = label.Left(label.GetLength() - entryFeatures.GetLength()) + entryFeatures;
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

void CExecuteRules::SetWordFeatures(int entry, int position, CString historyLabel)
{
    CQM1Doc& doc = *Document;
    if (position < 0 || position >= WordCount || entry < 0 || entry >= StructureCapacity)
        return;
    if (doc.TranslationEntryIndexes[position] == DeletedMark)
        return;
    const CString features = OutputFeatures[entry];
    const int wanted = CategoryFromFeaturePrefix(features);
    int category = GetLabelCategory(doc.TranslationFeatures[position]);
    // The next word of the entry's category in this clause, passing over
    // nested phrases; the search ends at the clause's "}" or the verse's end.
    int word = position;
    int depth = 0;
    while (category != wanted && category > 0) {
        if (++word >= WordCount) {
            category = 0;
            break;
        }
        const CString token = doc.TranslationSourceWords[word];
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
    const CString old = doc.TranslationFeatures[word];
    const int head = old.Find(u'-') + 1 + KeptLabelCharacters(category);
    const CString current = old.Mid(head);
    CString pattern = features.Mid(features.Find(u'-') + 1);
    if (pattern.Find(u'$') >= 0)
        pattern = ChooseConditionalFeatures(pattern);
    // A carried target word is no feature.
    const int carried = pattern.Find(u"~!~");
    if (carried >= 0)
        pattern = pattern.Left(carried);

    CString letters;
    int at = 0;
    int n = 0;
    while (at < pattern.GetLength()) {
        while (at < pattern.GetLength() && pattern[at] == u'!')
            at += 2;
        const char16_t letter = n < current.GetLength() ? current[n] : u'.';
        if (at >= pattern.GetLength()) {
            letters += CString(letter);
            ++n;
            break;
        }
        if (pattern[at] == u',') {
            letters += CString(letter);
            ++at;
        } else {
            int end = pattern.Find(u',', at);
            const CString choice = end < 0 ? pattern.Mid(at) : pattern.Mid(at, end - at);
            at = end < 0 ? pattern.GetLength() : end + 1;
            if (choice.GetLength() > 1 && choice.Find(letter) >= 0)
                letters += CString(letter);
            else
                letters += CString(choice[0]);
        }
        ++n;
    }
    // Positions past the label's letters add nothing unless they set one.
    while (letters.GetLength() > current.GetLength() && letters.Right(1) == u".")
        letters = letters.Left(letters.GetLength() - 1);
    letters += current.Mid(n);
    const CString label = old.Left(head) + letters;
    doc.TranslationFeatures[word] = label;
    if (label != old)
        doc.TranslationHistory[word] += u"features changed from@" + old + u" to " + label + u" by " + historyLabel;
    if (StepMode) {
        OutputStep(u"The features of this word highlighted in blue have been set as specified by the output structure.",
                   entry, 0);
        TraceHighlight(word, TraceNone, TRUE);
    }
}

void CExecuteRules::SetWordTargetEntry(int category, int index, int position)
{
    CQM1Doc& doc = *Document;
    if (position < 0 || position >= WordCount)
        return;
    const CString old = StripMorphemeMarks(doc.TranslationTargetWords[position]);
    const CString source = doc.TranslationSourceWords[position];
    CString& label = doc.TranslationFeatures[position];
    const int dash = label.Find(u'-');
    const CString sense = dash >= 0 ? label.Mid(dash + 2, 1) : CString();
    const CString word = GetWordTargetPart(category, index);
    doc.TranslationTargetWords[position] = word;
    doc.TranslationTargetGlosses[position] = GetWordGlossPart(category, index);
    doc.TranslationEntryIndexes[position] = index;
    const CString entryFeatures = GetWordFeaturePart(category, index);
    label = label.Left(label.GetLength() - entryFeatures.GetLength()) + entryFeatures;
    CString line;
    line.Format(u"%s@%s@2@%i@%s-%s@-10\r\n", (LPCTSTR)old, (LPCTSTR)StripMorphemeMarks(word), category,
                (LPCTSTR)source, (LPCTSTR)sense);
    doc.TranslationHistory[position] += line;
}
