#pragma once
// The small text helpers several source files of Grammar Spy share, defined once.
#include "platform/afx.h"

namespace GrammarSpyText {

inline const CString kCrLf = u"\r\n";

// Entry `index` of a list; empty outside it.
inline CString EntryOf(const CStringArray& list, int index)
{
    return index >= 0 && index < list.GetSize() ? list[index] : CString();
}

inline BOOL StartsWith(const CString& text, LPCTSTR prefix)
{
    const CString p(prefix);
    return text.Left(p.GetLength()) == p;
}

// The first structure of a rule text: several are separated by "-*-".
inline CString FirstStructure(const CString& text)
{
    const int at = text.Find(u"-*-");
    return at < 0 ? text : text.Left(at);
}

inline CString Number(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

}  // namespace GrammarSpyText
