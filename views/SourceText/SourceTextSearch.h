#pragma once
// Find and Replace All of the source text editor over the text of one verse.
// "?" in the search text stands for exactly one character of any kind; the
// same "?" in the replacement takes the matched character at that place.
#include <functional>

#include "platform/afx.h"

class CSourceTextSearch {
public:
    // Position of the first match at or after start, -1 when there is none.
    // Matching is exact and case-sensitive; a "?" past the end of the text
    // still matches, so "ab?" finds the final "ab" of "cab".
    static int FindWithWildcards(const CString& text, const CString& pattern, int start);
    // The replacement with each "?" taken from matchedText at its position
    // (nothing when matchedText is shorter).
    static CString MergeWildcardReplacement(const CString& replacement, const CString& matchedText);

    // What the walk over one verse needs from the window: show a match
    // (characters first to first + count of the current text, highlighted) or
    // the text again, and ask a question (a message box; IDYES, IDNO, IDCANCEL).
    struct Hooks {
        std::function<void(const CString& text, int first, int count)> showMatch;
        std::function<void(const CString& text)> showText;
        std::function<int(const CString& question, UINT type)> ask;
    };

    // Searches one verse's text, asking before each replacement or deletion
    // unless replaceAllMode. An empty replaceText is a plain search; "''"
    // deletes. changed tells whether the text was changed. Returns 0 when the
    // person stopped the search, 1 when the text was searched to its end.
    //
    // A plain search (or a match answered No) goes on one character after the
    // match, so overlapping matches are all found. After a replacement the
    // search goes on after the inserted text, and after a deletion at the
    // same place: a replacement holding the search text ("a" by "ba") is not
    // found again, so Replace All always ends, and deleting "a" from "aaa"
    // deletes every "a".
    static int SearchVerse(CString& verseText, const CString& searchText, const CString& replaceText,
        BOOL replaceAllMode, const Hooks& hooks, BOOL& changed);
};
