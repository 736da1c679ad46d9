#pragma once
// The table of a "Table Spellout" affix-hopping rule and its two stored
// fields. `Table`: the general features and ">|<", the row count, the
// column count, each row label, the row-heading width, each column's width
// and label, then the cells row by row, every one of them ended by "|".
// `TableComments`: one entry per cell, row by row, each "text|runs" or
// empty and followed by "^". The generator reads the same strings.
#include "platform/afx.h"

#include <vector>

struct AffixHoppingTable {
    static constexpr int RowLimit = 20, ColumnLimit = 50;

    CString General;
    std::vector<CString> RowLabels;     // "name@codes"
    int HeadingWidth = 0;
    std::vector<int> ColumnWidths;
    std::vector<CString> ColumnLabels;  // "name@codes"
    std::vector<CString> Cells;         // row by row

    bool operator==(const AffixHoppingTable&) const = default;

    int RowCount() const { return static_cast<int>(RowLabels.size()); }
    int ColumnCount() const { return static_cast<int>(ColumnLabels.size()); }
    CString Cell(int row, int column) const;

    CString Write() const;
    // FALSE (and the table left empty) when a count is past the limits; a
    // missing terminator reads that field and the later ones as empty.
    BOOL Read(const CString& stored);

    // The cell comments field over rows x columns entries.
    static CString JoinComments(const std::vector<CString>& comments, int rows, int columns);
    static std::vector<CString> SplitComments(const CString& stored, int count);
    // A row or column label's name (before "@") and its codes (after).
    static CString LabelName(const CString& label);
};
