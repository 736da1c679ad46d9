/*
 * Turns a clitic table into its single stored string and back. Write lays out the header fields,
 * labels, widths and cells, each closed by a bar, then the comments, each closed by a caret; Read
 * walks the same order with a moving index, so the two must change together. The text has no
 * escapes, which is why FindCliticTableSeparator exists to test typed text first. Cell and Comment
 * give bounds-checked access to the two row-by-row lists.
 */
#include "editors/Clitic/CliticTable.h"

#include "shared/TextParts.h"

#include <algorithm>

namespace {

const CString Bar = u"|";

// The next "|"-ended field of `text` from `at`; empty and at the end when
// there is none left.
CString NextField(const CString& text, int& at)
{
    // Past the end, fields read as empty, so a shortened text gives empty labels and zero counts
    // without a separate check in Read.
    if (at >= text.GetLength())
        return CString();
    const int bar = text.Find(u'|', at);
    if (bar < 0) {
        const CString rest = text.Mid(at);
        at = text.GetLength();
        return rest;
    }
    const CString field = text.Mid(at, bar - at);
    // Steps over the bar as well: in "2|3|" the first call returns "2" and leaves `at` at 2, on
    // the "3".
    at = bar + 1;
    return field;
}

CString Trimmed(const CString& cell)
{
    CString t = cell;
    t.Trim(u" ");
    // A cell of blanks stays distinct from an empty one: "   " becomes " ", while "" stays "".
    return t.IsEmpty() && !cell.IsEmpty() ? CString(u" ") : t;
}

}  // namespace

CString CliticTable::Cell(int row, int column) const
{
    const std::size_t k = static_cast<std::size_t>(row * ColumnCount() + column);
    // The column is checked by itself because the flat index alone would run into the next row:
    // with 3 columns, row 0 column 3 gives k = 3, the first cell of row 1.
    return row >= 0 && column >= 0 && column < ColumnCount() && k < Cells.size() ? Cells[k] : CString();
}

CString CliticTable::Comment(int row, int column) const
{
    const std::size_t k = static_cast<std::size_t>(row * ColumnCount() + column);
    return row >= 0 && column >= 0 && column < ColumnCount() && k < Comments.size() ? Comments[k] : CString();
}

CString CliticTable::Write(const std::function<bool(const CString& morpheme)>& acceptMorpheme) const
{
    const int rows = RowCount(), columns = ColumnCount();
    if (rows > CliticTableRowLimit || columns > CliticTableColumnLimit)
        return CString();
    CString text = TableFeatures + u">|<" + Decimal(rows) + Bar + Decimal(columns) + Bar;
    for (const CString& label : RowLabels)
        text += label + Bar;
    text += Decimal(RowHeadingWidth) + Bar;
    for (const CliticTableColumn& c : Columns)
        text += Decimal(c.Width) + Bar + c.Label + Bar;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const CString cell = Trimmed(Cell(r, c));
            const int paren = cell.Find(u" (");
            // For "dog (N)" the blank before the bracket is at 3, so "dog" is what gets tested,
            // while the whole cell is stored.
            const CString morpheme = paren > 0 ? cell.Left(paren) : cell;
            CString bare = morpheme;
            bare.Trim(u" ");
            // Blank cells skip the test, and an empty function accepts every morpheme.
            if (!bare.IsEmpty() && acceptMorpheme && !acceptMorpheme(morpheme))
                return CString();
            text += cell + Bar;
        }
    text += u"<|>";
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            text += Comment(r, c) + u"^";
    return text;
}

BOOL CliticTable::Read(const CString& stored)
{
    *this = CliticTable{};
    const int marker = stored.Find(u">|<");
    if (marker < 0)
        return TRUE;
    TableFeatures = stored.Left(marker);
    CString body = stored.Mid(marker + 3), comments;
    const int split = body.Find(u"<|>");
    if (split >= 0) {
        comments = body.Mid(split + 3);
        body = body.Left(split);
    }
    int at = 0;
    const int rows = std::max(0, _wtoi(NextField(body, at).GetString()));
    const int columns = std::max(0, _wtoi(NextField(body, at).GetString()));
    const int keptRows = std::min(rows, CliticTableRowLimit), keptColumns = std::min(columns, CliticTableColumnLimit);
    // Loops over the stored count, not the kept one, so that `at` also passes the labels that are
    // dropped. With 25 stored rows, labels 21 to 25 are read and discarded, and the next field is
    // still the heading width.
    for (int r = 0; r < rows; ++r) {
        const CString label = NextField(body, at);
        if (r < keptRows)
            RowLabels.push_back(label);
    }
    RowHeadingWidth = _wtoi(NextField(body, at).GetString());
    for (int c = 0; c < columns; ++c) {
        CliticTableColumn column;
        column.Width = _wtoi(NextField(body, at).GetString());
        column.Label = NextField(body, at);
        if (c < keptColumns)
            Columns.push_back(column);
    }
    int commentAt = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const CString cell = NextField(body, at);
            CString comment;
            const int caret = comments.Find(u'^', commentAt);
            if (caret >= 0) {
                comment = comments.Mid(commentAt, caret - commentAt);
                commentAt = caret + 1;
            }
            // Keeping a cell and its comment under one test holds the two lists in step, and the
            // stride equals ColumnCount(): of 60 stored columns the first 50 of each row are kept.
            if (r < keptRows && c < keptColumns) {
                Cells.push_back(cell);
                Comments.push_back(comment);
            }
        }
    return rows <= CliticTableRowLimit && columns <= CliticTableColumnLimit ? TRUE : FALSE;
}

CString FindCliticTableSeparator(const CString& text, CliticTableField kind)
{
    std::vector<const char16_t*> separators = {u">|<", u"<|>", u"|"};
    if (kind == CliticTableField::Label)
        separators.push_back(u"@");
    if (kind == CliticTableField::Comment)
        separators.push_back(u"^");
    // The longer separators are tried first because they contain a bar themselves: "a>|<b" reports
    // ">|<", not "|".
    for (const char16_t* s : separators)
        if (text.Find(s) >= 0)
            return s;
    return CString();
}
