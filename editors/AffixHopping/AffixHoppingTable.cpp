/*
 * Converts an affix-hopping table and its cell comments to and from flat delimited strings. Write
 * and Read must go through the fields in the same order, because a field is known only by its
 * position; Take carries that position along while reading. Nothing is escaped, so labels and
 * cells must not contain the bar.
 */
#include "editors/AffixHopping/AffixHoppingTable.h"

namespace {

const char16_t* const Bar = u"|";

// The field up to the terminator; the position moves past it. Without the
// terminator the field is empty and the position goes to the end.
CString Take(const CString& text, int& position, const CString& terminator)
{
    const int end = text.Find(terminator, position);
    if (end < 0) {
        // At the end of the text every later Take fails too, so the remaining texts come out empty
        // and the numbers 0.
        position = text.GetLength();
        return CString();
    }
    CString field = text.Mid(position, end - position);
    position = end + terminator.GetLength();
    return field;
}

CString Number(int n)
{
    CString s;
    s.Format(u"%d", n);
    return s;
}

}  // namespace

CString AffixHoppingTable::Cell(int row, int column) const
{
    if (row < 0 || column < 0 || row >= RowCount() || column >= ColumnCount())
        return CString();
    // Cells lie row by row: with 3 columns, row 2, column 1 is entry 7.
    const std::size_t at = static_cast<std::size_t>(row * ColumnCount() + column);
    return at < Cells.size() ? Cells[at] : CString();
}

CString AffixHoppingTable::Write() const
{
    // General "G", row "a", heading width 30, column "b" of width 40 and cell "x" give
    // "G>|<1|1|a|30|40|b|x|".
    CString s = General + u">|<" + Number(RowCount()) + Bar + Number(ColumnCount()) + Bar;
    for (const CString& label : RowLabels)
        s += label + Bar;
    s += Number(HeadingWidth) + Bar;
    for (int c = 0; c < ColumnCount(); ++c) {
        const int width = c < static_cast<int>(ColumnWidths.size()) ? ColumnWidths[static_cast<std::size_t>(c)] : 0;
        s += Number(width) + Bar + ColumnLabels[static_cast<std::size_t>(c)] + Bar;
    }
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColumnCount(); ++c)
            s += Cell(r, c) + Bar;
    return s;
}

BOOL AffixHoppingTable::Read(const CString& stored)
{
    *this = AffixHoppingTable();
    int at = 0;
    // The general features are cut off first, since their own terminator contains a bar that Take
    // would stop at.
    const int head = stored.Find(u">|<");
    if (head >= 0) {
        General = stored.Left(head);
        at = head + 3;
    }
    const int rows = _wtoi(Take(stored, at, Bar));
    const int columns = _wtoi(Take(stored, at, Bar));
    // Checked before any loop trusts the counts; 20 rows and 50 columns still pass.
    if (rows < 0 || columns < 0 || rows > RowLimit || columns > ColumnLimit) {
        *this = AffixHoppingTable();
        return FALSE;
    }
    for (int r = 0; r < rows; ++r)
        RowLabels.push_back(Take(stored, at, Bar));
    HeadingWidth = _wtoi(Take(stored, at, Bar));
    for (int c = 0; c < columns; ++c) {
        ColumnWidths.push_back(_wtoi(Take(stored, at, Bar)));
        ColumnLabels.push_back(Take(stored, at, Bar));
    }
    for (int k = 0; k < rows * columns; ++k)
        Cells.push_back(Take(stored, at, Bar));
    return TRUE;
}

CString AffixHoppingTable::JoinComments(const std::vector<CString>& comments, int rows, int columns)
{
    CString s;
    // Writes exactly rows x columns entries: missing comments become empty, surplus ones are
    // dropped. "a" and "b" over 1 x 3 give "a^b^^".
    for (int k = 0; k < rows * columns; ++k)
        s += (k < static_cast<int>(comments.size()) ? comments[static_cast<std::size_t>(k)] : CString()) + u"^";
    return s;
}

std::vector<CString> AffixHoppingTable::SplitComments(const CString& stored, int count)
{
    // The result has count entries however short the stored text is; a negative count gives none.
    std::vector<CString> comments(static_cast<std::size_t>(std::max(count, 0)));
    int at = 0;
    for (CString& comment : comments) {
        if (at >= stored.GetLength())
            break;
        comment = Take(stored, at, u"^");
    }
    return comments;
}

CString AffixHoppingTable::LabelName(const CString& label)
{
    // "noun@12" gives "noun"; a label without "@" is returned whole.
    const int at = label.Find(u'@');
    return at < 0 ? label : label.Left(at);
}
