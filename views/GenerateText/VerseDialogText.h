#pragma once
// Small helpers shared by the verse dialogs: saved lines and box formats.
#include <algorithm>

#include "platform/afx.h"
#include "platform/ui.h"

namespace verse_dialogs {

// Rich edit boxes take and give their text as UTF-16.
inline constexpr UINT UnicodeCodePage = 1200;
// A saved line: the sentence, then optionally this marker and its structure.
inline const CString StructureMarker = u"~!~";

// `text` up to the first `marker` (all of it when there is none).
inline CString CutAt(const CString& text, const CString& marker = StructureMarker)
{
    const int at = text.Find(marker);
    return at >= 0 ? text.Left(at) : text;
}

inline void SetFace(CHARFORMAT& cf, const CString& face)
{
    const int n = std::min(face.GetLength(), static_cast<int>(LF_FACESIZE) - 1);
    std::fill(std::begin(cf.szFaceName), std::end(cf.szFaceName), u'\0');
    for (int i = 0; i < n; ++i)
        cf.szFaceName[i] = face[i];
}

// A regular (not bold) format of a face and size in twips.
inline CHARFORMAT2 PlainFormat(const CString& face, LONG twips)
{
    CHARFORMAT2 cf;
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
    cf.yHeight = twips;
    SetFace(cf, face);
    return cf;
}

} // namespace verse_dialogs
