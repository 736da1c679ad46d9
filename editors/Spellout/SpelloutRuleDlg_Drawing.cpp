// The layer grids' cells, drawn by the editor: morphemes in the target
// font with their glosses in Arial, words by their place in the lexicon,
// choice cells with a drop-down sign; and the hover tips over headings,
// the corner and commented cells.
#include <algorithm>

#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutRuleDlg.h"
#include "shared/OwnerDrawing.h"

namespace {

constexpr int DropDownWidth = 17;

// The sign of a cell whose value comes from a list, in place of a bitmap.
void DrawDropDownSign(CDC& dc, const CRect& cell)
{
    const CRect sign(cell.right - DropDownWidth - 1, cell.top, cell.right - 1, cell.bottom);
    dc.FillSolidRect(&sign, RGB(212, 208, 200));
    dc.Draw3dRect(&sign, RGB(255, 255, 255), RGB(128, 128, 128));
    const int cx = (sign.left + sign.right) / 2, cy = (sign.top + sign.bottom) / 2;
    const POINT arrow[3] = {{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}};
    CBrush black(RGB(0, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&black);
    dc.Polygon(arrow, 3);
    dc.SelectObject(oldBrush);
}

}  // namespace

// ---- tip lines -------------------------------------------------------------------------

CString CSpelloutRuleDlg::WrapTextLines(CDC& dc, const CString& text, int limit, int& width, int& lines)
{
    auto extent = [&dc](const CString& line) { return static_cast<int>(dc.GetTextExtent(line).cx); };
    CString wrapped;
    width = 0;
    lines = 0;
    for (int start = 0; start <= text.GetLength();) {
        const int end = text.Find(u"\r\n", start);
        const CString paragraph = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
        CString line;
        for (int at = 0; at <= paragraph.GetLength();) {
            const int blank = paragraph.Find(u' ', at);
            const CString word = blank < 0 ? paragraph.Mid(at) : paragraph.Mid(at, blank - at);
            const CString piece = at == 0 ? word : u" " + word;
            if (!CString(line).Trim().IsEmpty() && extent(line + piece) > limit) {
                width = std::max(width, extent(line));
                wrapped += line + u"\r\n";
                ++lines;
                line = word;
            } else {
                line += piece;
            }
            if (blank < 0)
                break;
            at = blank + 1;
        }
        width = std::max(width, extent(line));
        wrapped += line;
        ++lines;
        if (end < 0)
            break;
        wrapped += u"\r\n";
        start = end + 2;
    }
    return wrapped;
}


// ---- drawing ---------------------------------------------------------------------------

void CSpelloutRuleDlg::DrawLayerCell(int kind, short part, long row, long column, long* handled)
{
    const SpelloutLayer& shown = m_shown[kind - Table];
    if (row < 0 || column < 0)
        return;  // headings are the grid's
    if (handled)
        *handled = 1;
    CDatatbl& grid = GridOf(kind);
    float l = 0, t = 0, r = 0, b = 0;
    if (!grid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b))
        return;
    CDC* dc = grid.GetDC();
    if (!dc)
        return;
    CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    // The colour and fonts are the project's settings, read once per editor.
    if (!m_cellFontsMade) {
        m_cellBackground = Document ? Document->GetTargetTableBackgroundColor(DatabaseName) : RGB(208, 253, 255);
        m_cellArialFont.CreatePointFont(100, u"Arial", dc);
        const int size = Document ? Document->GetTargetFontSize(FALSE, DatabaseName) : 0;
        m_cellTargetFont.CreatePointFont((size > 0 ? size : 10) * 10,
                                         TargetFontName.IsEmpty() ? u"Arial" : static_cast<LPCTSTR>(TargetFontName), dc);
        m_cellFontsMade = TRUE;
    }
    dc->SaveDC();
    dc->FillSolidRect(&cell, m_cellBackground);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    CFont* oldFont = dc->SelectObject(&m_cellArialFont);
    const CString text = kind == SuppletiveForms ? shown.Cell(0, column) : shown.Cell(row, column);
    if (IsChoiceCell(kind, column)) {
        // The grid keeps a choice cell's value; the sign marks the cell being chosen.
        CRect area = cell;
        if (grid.GetCurrentCell().GetRow() == row && grid.GetCurrentCell().GetColumn() == column) {
            DrawDropDownSign(*dc, cell);
            area.right -= DropDownWidth;
        }
        dc->IntersectClipRect(&area);
        dc->TextOut(cell.left + 5, cell.top + 3, grid.GetCells().GetItem(row, column).GetValue().ToString());
    } else if (const int category = kind == Table ? CategoryFromPluralName(ParsingText) : 0; category > 0) {
        dc->IntersectClipRect(&cell);
        // A word by its place in the lexicon as it is now; a word the lexicon
        // no longer holds shows as "0. ", so that the cell is seen to need a word.
        if (!text.IsEmpty()) {
            const int position = FindEntryPositionById(category, text);
            const CString number = FormatText(u"%d. ", position);
            dc->TextOut(cell.left + 5, CellTextTop(*dc, cell), number);
            const int after = static_cast<int>(dc->GetTextExtent(number).cx);
            dc->SelectObject(&m_cellTargetFont);
            dc->TextOut(cell.left + after + 3, CellTextTop(*dc, cell),
                        TableWordCellText(category, text).Mid(number.GetLength()));
        }
    } else {
        dc->IntersectClipRect(&cell);
        const int open = text.Find(u'(');
        const CString morpheme = open < 0 ? text : text.Left(open);
        dc->SelectObject(&m_cellTargetFont);
        dc->TextOut(cell.left + 3, CellTextTop(*dc, cell), morpheme);
        if (open >= 0) {
            const int after = static_cast<int>(dc->GetTextExtent(morpheme).cx);
            dc->SelectObject(&m_cellArialFont);
            dc->TextOut(cell.left + after + 3, CellTextTop(*dc, cell), text.Mid(open));
        }
    }
    dc->SelectObject(oldFont);
    dc->RestoreDC(-1);
    grid.ReleaseDC(dc);
}

void CSpelloutRuleDlg::OnDrawCellGrid1304(short part, long row, long column, long* handled)
{
    DrawLayerCell(Table, part, row, column, handled);
}

void CSpelloutRuleDlg::OnDrawCellGrid1305(short part, long row, long column, long* handled)
{
    DrawLayerCell(PhraseBuilder, part, row, column, handled);
}

void CSpelloutRuleDlg::OnDrawCellGrid1306(short part, long row, long column, long* handled)
{
    DrawLayerCell(SuppletiveForms, part, row, column, handled);
}

// ---- hover tips ------------------------------------------------------------------------

CString CSpelloutRuleDlg::DescribeHeadingCodes(const CString& codes) const
{
    if (!Document)
        return CString();
    CString k = codes;
    // Lexical rules store the target features only: the source ones are empty.
    if (EditorMode == 0) {
        const int n = Document->GetFeatureCount(SyntacticCategory, FALSE, CString());
        for (int i = 0; i < n; ++i)
            k = u"," + k;
    }
    return Document->DescribeFeatureCodes(SyntacticCategory, k, DatabaseName);
}

CString CSpelloutRuleDlg::WithFeatureOwner(const CString& codes) const
{
    if (SyntacticCategory != 106)
        return codes;
    // The describer reads the phrase from the front of the phrase part. No
    // phrase (the clause's features) is left unmarked: a "0" there would be
    // read as the first phrase feature's value.
    const int owner = FeatureOwnerCategory();
    if (owner <= 0)
        return codes;
    CString phrase;
    phrase.Format(u"%d", owner);
    const int caret = codes.Find(u'^');
    return caret < 0 ? phrase + codes : codes.Left(caret + 1) + phrase + codes.Mid(caret + 1);
}

void CSpelloutRuleDlg::ResetHoverTipFormat()
{
    // A tip is Arial, not bold, whatever the last one's runs left behind,
    // at the 10 points its lines were measured in.
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial", 200);
    HoverTipEdit.SetDefaultCharFormat(format);
    HoverTipEdit.SetSel(0, -1);
    HoverTipEdit.SetSelectionCharFormat(format);
}

void CSpelloutRuleDlg::ShowGridTip(int kind, const CString& text, const CString& runs, int limit, int x, int y,
                                   BOOL above)
{
    if (CString(text).Trim().IsEmpty())
        return;
    CClientDC dc(&HoverTipEdit);
    CFont font;
    font.CreatePointFont(100, u"Arial", &dc);
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    int width = 0, lines = 0;
    const CString wrapped = WrapTextLines(dc, text, limit, width, lines);
    dc.SelectObject(old);
    width += 12;
    const int height = lines * (static_cast<int>(metrics.tmHeight) + 2) + 6;
    // Positions are the grid's: the tip is placed in the dialog below (or
    // above) the place, moved left to stay within the limit and the dialog.
    CRect gridRect;
    GridOf(kind).GetWindowRect(&gridRect);
    ScreenToClient(&gridRect);
    CRect client;
    GetClientRect(&client);
    int left = gridRect.left + x;
    // A Table cell's comment is wrapped narrower than its tip may stand.
    const int placement = kind == Table ? 600 : limit;
    const int right = std::min(gridRect.left + placement, static_cast<int>(client.right) - 10);
    if (left + width > right)
        left = right - width;
    if (left < 10) {
        left = 10;
        width = std::min(width, static_cast<int>(client.right) - 20);
    }
    int top = gridRect.top + y + 2;
    if (above || top + height > client.bottom)
        top = std::max(0, gridRect.top + y - height - 2);
    HoverTipEdit.MoveWindow(left, top, width, height);
    ResetHoverTipFormat();
    // The lines as measured, so that the tip holds all of them.
    HoverTipEdit.SetTextEx(wrapped, 1200, ST_SELECTION);
    // The runs were read from a box, which counts a line break as one
    // character; in the shown text each break is two. A run's ends are put
    // on their characters of that text, and the tip, a box again, takes the
    // breaks before them off. Cell comments are set at 9 points, structure
    // comments at 10.
    const long length = static_cast<long>(HoverTipEdit.GetTextLengthEx(GTL_DEFAULT, 1200));
    const auto inText = [&wrapped](int boxPosition) {
        int position = 0;
        for (int box = 0; box < boxPosition && position < wrapped.GetLength(); ++box)
            position += wrapped.Mid(position, 2) == u"\r\n" ? 2 : 1;
        return position;
    };
    for (const auto& [runStart, runEnd] : FontRuns(runs).Runs()) {
        const int start = inText(runStart - 1) + 1, end = inText(runEnd);
        const long first = std::max(0, start - 1 - CountLineBreaksBefore(wrapped, start - 1));
        const long last = std::min(static_cast<long>(end - CountLineBreaksBefore(wrapped, end)), length);
        if (last <= first)
            continue;
        CHARFORMAT2 format;
        FontRuns::FaceFormat(format, TargetFontName, kind == Table ? 180 : 200);
        format.dwMask |= CFM_CHARSET;
        format.bCharSet = DEFAULT_CHARSET;
        format.bPitchAndFamily = 2;
        HoverTipEdit.SetSel(first, last);
        HoverTipEdit.SetSelectionCharFormat(format);
        HoverTipEdit.SetSel(last, last);
    }
    HoverTipEdit.ShowWindow(SW_SHOW);
    HoverTipVisible = TRUE;
}

void CSpelloutRuleDlg::OnMouseMoveGrid1304(short, short, long x, long y)
{
    TipRect& last = m_gridTipRects[0];
    if (RuleKind != Table || last.Contains(x, y))
        return;
    HideHoverTip();
    const SpelloutLayer& shown = m_shown[0];
    short part = 0;
    long row = -1, column = -1;
    if (!TableGrid.GetCells().HitTest(static_cast<float>(x), static_cast<float>(y), &part, &row, &column))
        return;
    TipRect rect;
    if (!TableGrid.GetCells().GetItem(row, column).GetRect(2, &rect.left, &rect.top, &rect.right, &rect.bottom))
        return;
    last = rect;
    const int bottom = static_cast<int>(rect.bottom);
    if (row < 0 && column < 0) {
        if (shown.General.IsEmpty() && AddedWordFeatures.IsEmpty())
            return;
        CString text = DescribeHeadingCodes(WithFeatureOwner(shown.General));
        if (!AddedWordFeatures.IsEmpty() && AddedWordCategory >= 1 && AddedWordCategory <= 4 && Document)
            text += u"\r\n----- Inserted Word's Features -----\r\n" +
                    Document->DescribeFeatureCodes(AddedWordCategory, AddedWordFeatures, DatabaseName);
        ShowGridTip(Table, text, CString(), 600, 100, bottom, FALSE);
    } else if (column < 0 && row < shown.RowCount()) {
        const CString& label = shown.RowLabels[row];
        const int at = label.Find(u'@');
        if (at >= 0 && at + 1 < label.GetLength())
            ShowGridTip(Table, DescribeHeadingCodes(WithFeatureOwner(label.Mid(at + 1))), CString(), 600, 100,
                        bottom, FALSE);
    } else if (row < 0 && column < shown.ColumnCount()) {
        const CString& label = shown.ColumnLabels[column];
        const int at = label.Find(u'@');
        if (at >= 0 && at + 1 < label.GetLength())
            ShowGridTip(Table, DescribeHeadingCodes(WithFeatureOwner(label.Mid(at + 1))), CString(), 600,
                        static_cast<int>(rect.left) + 50, bottom, FALSE);
    } else if (row >= 0 && column >= 0 && row < shown.RowCount() && column < shown.ColumnCount()) {
        const std::vector<CString> comments = TableCellComments();
        const size_t at = static_cast<size_t>(row) * shown.ColumnCount() + column;
        const CString comment = at < comments.size() ? comments[at] : CString();
        if (comment.IsEmpty())
            return;
        const int bar = comment.Find(u'|');
        ShowGridTip(Table, bar < 0 ? comment : comment.Left(bar), bar < 0 ? CString() : comment.Mid(bar + 1), 410,
                    static_cast<int>(rect.left) + 50, bottom, FALSE);
    }
}

void CSpelloutRuleDlg::OnMouseMoveGrid1305(short, short, long x, long y)
{
    TipRect& last = m_gridTipRects[1];
    if (RuleKind != PhraseBuilder || last.Contains(x, y))
        return;
    HideHoverTip();
    const SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    short part = 0;
    long row = -1, column = -1;
    if (!PhraseBuilderGrid.GetCells().HitTest(static_cast<float>(x), static_cast<float>(y), &part, &row, &column))
        return;
    TipRect rect;
    if (!PhraseBuilderGrid.GetCells().GetItem(row, column).GetRect(2, &rect.left, &rect.top, &rect.right,
                                                                   &rect.bottom))
        return;
    last = rect;
    // A structure's comment: "@!@text@!@runs", the runs ending at its "-*-".
    CString source;
    if (row < 0 && column < 0)
        source = shown.General;
    else if (column < 0 && row >= 0 && row < shown.RowCount())
        source = shown.RowLabels[row];
    else
        return;
    const int first = source.Find(u"@!@");
    const int second = first < 0 ? -1 : source.Find(u"@!@", first + 3);
    if (second < 0)
        return;
    const CString comment = source.Mid(first + 3, second - first - 3);
    CString runs = source.Mid(second + 3);
    if (const int end = runs.Find(u"-*-"); end >= 0)
        runs = runs.Left(end);
    int monitorWidth = 0, monitorHeight = 0;
    if (Document)
        Document->GetMonitorSize(monitorWidth, monitorHeight);
    const int limit = std::max(300, monitorWidth - 250);
    ShowGridTip(PhraseBuilder, comment, runs, limit, static_cast<int>(rect.left) + 50, static_cast<int>(rect.bottom),
                FALSE);
}

void CSpelloutRuleDlg::OnMouseMoveGrid1306(short, short, long x, long y)
{
    TipRect& last = m_gridTipRects[2];
    if (RuleKind != SuppletiveForms || last.Contains(x, y))
        return;
    HideHoverTip();
    const SpelloutLayer& shown = m_shown[SuppletiveForms - Table];
    short part = 0;
    long row = -1, column = -1;
    if (!SuppletiveGrid.GetCells().HitTest(static_cast<float>(x), static_cast<float>(y), &part, &row, &column))
        return;
    TipRect rect;
    if (!SuppletiveGrid.GetCells().GetItem(row, column).GetRect(2, &rect.left, &rect.top, &rect.right, &rect.bottom))
        return;
    last = rect;
    if (row >= 0 || column < 0 || column >= shown.ColumnCount())
        return;
    const CString& label = shown.ColumnLabels[column];
    const int at = label.Find(u'@');
    if (at >= 0 && at + 1 < label.GetLength())
        ShowGridTip(SuppletiveForms, DescribeHeadingCodes(label.Mid(at + 1)), CString(), 600,
                    static_cast<int>(rect.left) + 50, static_cast<int>(rect.top), TRUE);
}

void CSpelloutRuleDlg::OnMouseMove(UINT flags, CPoint point)
{
    // The pointer left the grids.
    HideHoverTip();
    RuleEditorFrame::OnMouseMove(flags, point);
}

BOOL CSpelloutRuleDlg::OnMouseWheel(UINT, short delta, CPoint)
{
    if (RuleKind != Table && RuleKind != PhraseBuilder)
        return TRUE;
    CDatatbl& grid = GridOf(RuleKind);
    long top = grid.GetRows().GetProp19(2);
    const long rows = grid.GetRows().GetCount();
    // Towards the person: the rows move up, while rows remain below.
    if (delta < 0) {
        if (top < rows - 5)
            ++top;
    } else if (top > 0) {
        --top;
    }
    grid.GetRows().SetProp19(2, top);
    return TRUE;
}

CString CSpelloutRuleDlg::TableWordCellText(int category, const CString& entryId) const
{
    if (entryId.IsEmpty())
        return CString();
    const int position = FindEntryPositionById(category, entryId);
    return FormatText(u"%d. ", position) + (position > 0 ? GetEntryDisplayText(category, position - 1, FALSE) : CString());
}
