#include "views/SourceText/SourceTextSearch.h"

#include "platform/ui.h"

int CSourceTextSearch::FindWithWildcards(const CString& text, const CString& pattern, int start)
{
    if (start < 0)
        start = 0;
    const int wild = pattern.Find(u'?');
    if (wild < 0)
        return start > text.GetLength() ? -1 : text.Find(pattern, start);
    const CString prefix = pattern.Left(wild);
    // Each failed candidate moves start on by at least one, so this ends.
    while (start <= text.GetLength()) {
        const int found = prefix.IsEmpty() ? start : text.Find(prefix, start);
        if (found < 0)
            return -1;
        BOOL equal = TRUE;
        for (int j = 0; j < pattern.GetLength() && equal; ++j) {
            if (pattern[j] == u'?')
                continue;
            equal = found + j < text.GetLength() && text[found + j] == pattern[j];
        }
        if (equal)
            return found;
        start = found + 1;
    }
    return -1;
}

CString CSourceTextSearch::MergeWildcardReplacement(const CString& replacement, const CString& matchedText)
{
    CString merged;
    for (int i = 0; i < replacement.GetLength(); ++i) {
        if (replacement[i] != u'?')
            merged += replacement[i];
        else if (i < matchedText.GetLength())
            merged += matchedText[i];
    }
    return merged;
}

int CSourceTextSearch::SearchVerse(CString& verseText, const CString& searchText, const CString& replaceText,
    BOOL replaceAllMode, const Hooks& hooks, BOOL& changed)
{
    changed = FALSE;
    const int n = searchText.GetLength();
    if (n == 0)
        return 1;
    int pos = 0;
    while (pos >= 0) {
        pos = FindWithWildcards(verseText, searchText, pos);
        if (pos < 0)
            break;
        if (hooks.showMatch) {
            // A "?" at the pattern's end may stand past the text's end.
            const int shown = pos + n > verseText.GetLength() ? verseText.GetLength() - pos : n;
            hooks.showMatch(verseText, pos, shown);
        }
        // Past a change the text from next on is the rest of the old text,
        // which gets shorter with every change, so the walk ends.
        int next = pos + 1;
        if (replaceText.IsEmpty()) {
            if (hooks.ask(u"Do you want to continue searching?", MB_YESNO) != IDYES)
                return 0;
        } else if (replaceText == u"''") {
            int answer = IDYES;
            if (!replaceAllMode)
                answer = hooks.ask(u"Do you want to delete this word?", MB_YESNOCANCEL);
            if (answer == IDCANCEL)
                return 0;
            if (answer == IDYES) {
                verseText = verseText.Left(pos) + verseText.Mid(pos + n);
                changed = TRUE;
                // Looked for again where the deleted text stood, so that a
                // match right after it is not passed over.
                next = pos;
            }
        } else {
            int answer = IDYES;
            if (!replaceAllMode)
                answer = hooks.ask(u"Do you want to replace this word?", MB_YESNOCANCEL);
            if (answer == IDCANCEL)
                return 0;
            if (answer == IDYES) {
                const CString inserted = replaceText.Find(u'?') < 0
                    ? replaceText
                    : MergeWildcardReplacement(replaceText, verseText.Mid(pos, replaceText.GetLength()));
                verseText = verseText.Left(pos) + inserted + verseText.Mid(pos + n);
                changed = TRUE;
                next = pos + inserted.GetLength();
            }
        }
        pos = next;
        if (hooks.showText)
            hooks.showText(verseText);
    }
    return 1;
}
