#pragma once
// The Help Videos window's setting (`HelpVideos`): location digit, series
// digit, the folder of the local videos, "|", then the marked rows of series
// 0, 1 and 2 as three digits each. Reading, writing and the window's
// scrolling rule, kept apart from the window so each is checked alone.
#include <array>

#include "platform/afx.h"

struct HelpVideosSetting {
    int Location = 0;  // 0 web, 1 local files
    int Series = 0;    // 0-3
    CString Folder;
    std::array<int, 4> Rows{};  // the marked row of each series (series 3's is never stored)

    // Series 2's and 3's rows always read 0: only series 0 and 1 come back.
    static HelpVideosSetting Parse(const CString& text);
    CString Format() const;

    // The folder of a file chosen with Browse: the path without its last
    // "/" and what follows ("/" alone stays "/").
    static CString FolderOfFile(const CString& path);
    // The message refusing a folder, or empty: "|" ends the folder in the
    // setting, so a folder holding it would be cut and its rows lost.
    static CString FolderProblem(const CString& folder);

    // The grid's new top row after a wheel turn of `delta` (120 a notch,
    // negative toward the person) over `count` rows.
    static int ScrolledTop(int top, int count, int delta);
};
