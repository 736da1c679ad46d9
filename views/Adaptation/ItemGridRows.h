#pragma once
// The rows of the adaptation view's item grid: the cells of one entry in the
// Stems (1), Forms (2) or Features (3) mode, and the word list of an
// insertion label in the inserted-words step.
#include <vector>

#include "platform/afx.h"

class CQM1Doc;

struct ItemGridRow {
    std::vector<CString> cells;
    std::vector<BOOL> white;  // a hand-entered form, drawn on white
    BOOL formsDrawn = FALSE;  // Forms mode with tags: the drawing paints the forms
};

// The cells of entry `entry` of a category 1-8 for a grid of `columns`.
ItemGridRow BuildItemGridRow(CQM1Doc& doc, int category, int entry, int mode, BOOL showTags, int columns);

// The words the transfer rules insert under the label of a "Transfer Rules - "
// title, sorted: names in ExpressionTexts, notes in ExpressionGlosses, the
// shown texts in the user-defined word list. The count, never more than the
// lists hold; 0 for any other text.
int FillInsertedWordList(CQM1Doc& doc, const CString& categoryListText);
