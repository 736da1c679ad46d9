#pragma once
// Owner-drawn word lists: an entry drawn as pieces, each in Arial or in the
// project's target font (a number, the word, the gloss with its runs).
#include <vector>

#include "platform/ui.h"

struct ListItemPiece {
    CString text;
    bool target = false;
};

using ListItemSplitter = std::vector<ListItemPiece> (*)(const CString& entry);

// Draws one item of an owner-drawn combo: white, its pieces side by side and
// vertically centred, inverted when selected, with the focus rectangle.
// Items whose data is negative (blank lines) are left empty when asked.
void DrawPiecedListItem(LPDRAWITEMSTRUCT item, CComboBox& list, CFont& arial, CFont& target,
    ListItemSplitter pieces, bool skipNegativeData = false);
