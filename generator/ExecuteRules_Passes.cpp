// Two passes between stages that are no stored rules: the deletion of the
// words that modify a PRO noun, and the attachment of hyphenated words. Their
// steps always go to the development view's operations.
#include "generator/ExecuteRules.h"

namespace {

const CString PassLineEnd = u"\r\n";

bool IsPassBracket(const CString& word)
{
    return word == u"{" || word == u"}" || word == u"[" || word == u"]" || word == u"(" || word == u")";
}

}  // namespace

void CExecuteRules::DeleteWordsModifyingPro()
{
    CQM1Doc& doc = *Document;
    const CString marker = doc.GetStringProperty(1);
    // A marker is one character: an empty (or longer) setting marks no noun.
    if (marker.GetLength() != 1)
        return;
    for (int m = 0; m < WordCount; ++m) {
        const CString& label = doc.TranslationFeatures[m];
        // The mark stands ten places after the noun's "-" ("N-1AiSGxxxxP"),
        // whatever the length of the project's noun abbreviation.
        const int at = label.Find(u'-') + 10;
        if (at < 10 || label.GetLength() <= at || label[at] != marker[0] || GetLabelCategory(label) != 1)
            continue;
        const int start = FindEmbeddingStart(m);
        int end = FindEmbeddingEnd(m, WordCount);
        int clause = FindPhraseOrClauseStart(m);
        // Outside a phrase, or in one that is not closed, nothing goes.
        const bool inPhrase = start >= 0 && end >= 0;
        if (StepMode) {
            if (inPhrase)
                for (int c = start + 1; c < end; ++c)
                    if (c != m)
                        doc.TranslationEntryIndexes[c] = -99;
            TraceRedisplay();
            StepMessage = u"Ready to delete the marked words because they modify a PRO.";
            ShowGrammarSpyStep(StepMessage, -1, 0, 0);
        }
        for (int c = start + 1; inPhrase && c < end;) {
            if (c == m) {
                ++c;
                continue;
            }
            const CString word = StripMorphemeMarks(doc.TranslationTargetWords[c]);
            if (!word.IsEmpty() && clause >= 0)
                doc.TranslationHistory[clause] += word + u"@@!" + PassLineEnd;
            // A deleted token at or before them moves both positions back.
            const int breakpointPosition = Breakpoint.Position;
            const int currentPosition = CurrentPosition;
            RemoveTokens(c, 1);
            if (breakpointPosition >= c)
                Breakpoint.Position = breakpointPosition - 1;
            if (currentPosition >= c)
                CurrentPosition = currentPosition - 1;
            if (c < m)
                --m;
            if (c < clause)
                --clause;
            --end;
            if (StepMode) {
                TraceHighlight(c - 1, TraceRed, TRUE);
                TraceRedisplay();
                StepMessage = u"Just deleted a word because it modified PRO.";
                ShowGrammarSpyStep(StepMessage, -1, 0, 0);
            }
        }
    }
}

namespace {

// A token that can take a hyphenated word: it has a word and is no bracket.
bool CanReceiveWord(const CQM1Doc& doc, int j)
{
    const CString& word = doc.TranslationTargetWords[j];
    return !word.IsEmpty() && word != u"." && word != u" " && !IsPassBracket(doc.TranslationSourceWords[j]);
}

}  // namespace

void CExecuteRules::AttachHyphenatedWords()
{
    CQM1Doc& doc = *Document;
    // The step display of this pass: the verse redrawn with the token in red,
    // the step, and the token's colour cleared again.
    auto showStep = [&](int token, const char16_t* message) {
        if (!StepMode)
            return;
        if (Window) {
            Window->RedisplayStructure(WordCount);
            Window->HighlightWord(token, TraceRed, TRUE);
            Window->SetTracedRuleType(CurrentRuleType);
            Window->ClearStructureGrid();
        }
        StepMessage = message;
        ShowGrammarSpyStep(StepMessage, -1, 1, 0);
        TraceHighlight(token, TraceNone, TRUE);
    };

    for (int pass = 1; pass <= 2; ++pass) {
        for (int i = 0; i < WordCount; ++i) {
            // A word without a hyphen has none to be attached by.
            const CStringArray& targets = doc.TranslationTargetWords;
            if (targets[i].Find(u'-') < 0)
                continue;
            const CString word = targets[i];
            if (word.IsEmpty() || word == u" ")
                continue;
            const CString mark = GetHyphenMorphemeTag(word);
            const CString form = StripFinalTag(word);
            if (form.IsEmpty())
                continue;
            const bool prefix = pass == 1;
            if (form[prefix ? 0 : form.GetLength() - 1] != u'-')
                continue;
            showStep(i, prefix ? u"This word begins with a hyphen so it will be attached to the preceding word."
                               : u"This word ends with a hyphen so it will be attached to the following word.");
            const CString moved = prefix ? form.Mid(1) : form.Left(form.GetLength() - 1);
            int j = -1;
            if (prefix) {
                // Token 0 opens the verse and never takes a word.
                for (int k = i - 1; k >= 1 && j < 0; --k)
                    if (CanReceiveWord(doc, k))
                        j = k;
            } else {
                for (int k = i + 1; k < WordCount && j < 0; ++k)
                    if (CanReceiveWord(doc, k))
                        j = k;
            }
            if (j < 0) {
                showStep(i, prefix ? u"There isn't a word that precedes this word so this word won't be moved."
                                   : u"There isn't a word that follows this word so this word won't be moved.");
                continue;
            }
            const CString old = doc.TranslationTargetWords[j];
            const CString label = doc.TranslationFeatures[i];
            if (prefix) {
                CString front = old;
                front.TrimRight(u' ');
                doc.TranslationTargetWords[j] = front + u"+" + moved + u"[" + label + u"]";
            } else {
                doc.TranslationTargetWords[j] = moved + mark + u"[" + label + u"]+" + old;
            }
            doc.TranslationTargetWords[i].Empty();
            CString& gloss = doc.TranslationTargetGlosses[i];
            if (!gloss.IsEmpty()) {
                CString& receiving = doc.TranslationTargetGlosses[j];
                receiving = prefix ? receiving + u"-" + gloss : gloss + u"-" + receiving;
                gloss.Empty();
            }
            showStep(j, prefix ? u"The word has been attached to this word."
                               : u"The word has been attached to this word highlighted in red.");
            const CString plainMoved = StripPlusMarks(moved);
            const CString plainOld = StripPlusMarks(old);
            doc.TranslationHistory[i] += plainMoved + u"@ @-" + PassLineEnd;
            doc.TranslationHistory[j] +=
                plainOld + u"@" + (prefix ? plainOld + plainMoved : plainMoved + plainOld) + u"@-" + PassLineEnd;
        }
    }
}
