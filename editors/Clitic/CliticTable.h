#pragma once
// The stored text of a Table clitic rule, kept in the rule's Clitic field:
// the table's feature conditions, ">|<", the row and column counts, the row
// labels, the row-heading width, each column's width and label, the cells
// row by row (each "|"-ended), "<|>", then one comment per cell, each
// "^"-ended. Labels are "name@FeatureSpec", a cell is the morpheme with its
// gloss after " (", a comment "text|FontRuns". The text has no escapes, so
// typed text holding a separator is refused at entry (FindCliticTableSeparator).
#include "platform/afx.h"

#include <functional>
#include <vector>

inline constexpr int CliticTableRowLimit = 20;
inline constexpr int CliticTableColumnLimit = 50;

struct CliticTableColumn {
    int Width = 0;
    CString Label;
    bool operator==(const CliticTableColumn&) const = default;
};

struct CliticTable {
    CString TableFeatures;
    std::vector<CString> RowLabels;
    int RowHeadingWidth = 0;
    std::vector<CliticTableColumn> Columns;
    std::vector<CString> Cells;     // rows x columns, row by row
    std::vector<CString> Comments;  // one per cell, in the same order

    int RowCount() const { return static_cast<int>(RowLabels.size()); }
    int ColumnCount() const { return static_cast<int>(Columns.size()); }
    CString Cell(int row, int column) const;
    CString Comment(int row, int column) const;

    // A clitic text that holds ">|<" is a table.
    static bool IsTable(const CString& clitic) { return clitic.Find(u">|<") >= 0; }

    // The stored text. Each cell is trimmed (a cell of blanks keeps one
    // blank) and its morpheme, the part before a " (" that does not start
    // it, must pass `acceptMorpheme`; the first that does not gives an empty
    // text. A table past 20 rows or 50 columns is never written: empty too.
    CString Write(const std::function<bool(const CString& morpheme)>& acceptMorpheme) const;
    // Reads a stored text; missing counts and widths read as 0, missing
    // labels, cells and comments as empty. FALSE when the text holds more
    // than 20 rows or 50 columns: the table then holds those that fit.
    BOOL Read(const CString& stored);
};

// What a typed text would break in the stored table: the first separator it
// holds, or empty. `kind` says which field it goes into.
enum class CliticTableField { Label, Cell, Comment };
CString FindCliticTableSeparator(const CString& text, CliticTableField kind);
