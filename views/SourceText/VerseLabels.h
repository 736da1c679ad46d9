#pragma once
// Reading the labels of a verse's tokens for the concept tools.
#include "docshared/VerseBrackets.h"
#include "platform/afx.h"

namespace SourceTextLabels {

inline bool IsNounPhraseOfRole(const CVerseBrackets& verse, int k, char16_t role)
{
    return verse.Is(k, u'(') && verse.Category(k) == 101 && verse.Letter(k, 1) == CString(role);
}

// The character count places after a label's first "-", or the empty text.
inline CString AfterDash(const CString& label, int count)
{
    const int dash = label.Find(u'-');
    return dash < 0 ? CString() : label.Mid(dash + count, 1);
}

// A word up to its first "/" and the sense letter of its label.
inline CString WordAndSense(const CVerseBrackets& verse, int k)
{
    CString word = verse.Word(k);
    const int slash = word.Find(u'/');
    if (slash >= 0)
        word = word.Left(slash);
    return word + verse.Letter(k, 1);
}


}  // namespace SourceTextLabels
