#pragma once
// The Punctuation rule's table as the find/replace editor holds it: 100 rows
// of input, output and comment, read from and written to the stored lines
// "input~!~output~!~comment" CR LF.
#include "platform/afx.h"

#include <vector>

class PunctuationTable {
public:
    static constexpr int Rows = 100;

    PunctuationTable();

    std::vector<CString> Inputs, Outputs, Comments;

    void Clear();
    // Fills rows from the top; lines past the last row are not taken. The
    // number of rows filled.
    int Load(const CString& text);
    // The stored lines: every row with an input, in row order.
    CString Text() const;

    // The first row (from 0) that holds an output or a comment but no input,
    // or -1: saving would drop it.
    int FirstRowWithoutInput() const;
    // Moves rows row..98 one down and empties row; FALSE (nothing moved)
    // when the last row holds something that would fall off the end.
    BOOL InsertRow(int row);
    // Moves rows row+1..99 one up and empties the last row.
    void DeleteRow(int row);

    // What makes a cell text unfit for the stored lines ("~!~" or a line
    // break), as a message; empty when the text is fine.
    static CString RefusedCellText(const CString& text);
};
