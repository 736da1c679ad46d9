// The hover tips of the source-and-target view: the inConceptTip and mappings tips
// over the concepts grid, the stem tip over the stems grid. The markup is
// split by the Mappings dialog's own routine.
#include "views/SourceAndTarget/SourceAndTargetView.h"

#include "document/QM1Doc.h"
#include "views/SourceAndTarget/MappingsDlg.h"

namespace {

// The tips' text size, 10 pt: the size their texts are measured in.
constexpr LONG TipTwips = 200;

// The order is left, top, right, bottom, and all four edges are excluded, so a rectangle without
// area holds no point.
BOOL InsideCell(const float rect[4], long x, long y)
{
    return x > rect[0] && x < rect[2] && y > rect[1] && y < rect[3];
}

}  // namespace

// Builds the three tip windows on first need. Without a view window it leaves TipsCreated unset,
// so a later call tries again; callers therefore test the flag before touching a tip.
void CSourceAndTargetView::CreateInformationTips()
{
    if (TipsCreated || !GetSafeHwnd())
        return;
    TipsCreated = TRUE;
    const CString target = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    struct {
        CRichEdit3Ctrl* tip;
        CString face;
        DWORD readOnly;
    } tips[] = {{&ConceptTip, u"Arial", 0}, {&MappingsTip, target, 0}, {&StemTip, u"Arial", ES_READONLY}};
    for (const auto& t : tips) {
        // The tips are born as 1 by 1 pixel windows without WS_VISIBLE. Nothing shows until a
        // caller has moved a tip to its measured size and called ShowWindow.
        t.tip->Create(ES_MULTILINE | WS_CHILD | WS_BORDER | t.readOnly, CRect(1, 1, 2, 2), this, 1);
        CHARFORMAT2 format = CMappingsDlg::PopupFormat(t.face, FALSE, TipTwips);
        t.tip->SetDefaultCharFormat(format);
    }
    LOGFONT bold = {};
    // A twip is a twentieth of a point, so 200 twips are 10 points, and 200 / 2 = 100 is the same
    // size in the unit CreatePointFontIndirect expects.
    bold.lfHeight = TipTwips / 2;  // tenths of a point
    bold.lfWeight = FW_BOLD;
    // Five letters and the terminating null.
    std::copy_n(u"Arial", 6, bold.lfFaceName);
    TipMeasureFont.CreatePointFontIndirect(&bold);
}

// Splits the text at CR LF and returns the widest line, the height of a line and the number of
// lines. "ab\r\ncd" gives two lines; a break at the very end adds no empty line, so "ab\r\n" gives
// one. Everything is measured in bold, while parts of a tip may be drawn lighter. If no device
// context is available, the default height of 16 stands and the width is the margin alone.
void CSourceAndTargetView::MeasureTip(CRichEdit3Ctrl& tip, const CString& visible, int& width, int& lineHeight,
    int& lines)
{
    width = 0, lineHeight = 16, lines = 0;
    CDC* dc = tip.GetDC();
    // The previous font is kept because it has to be selected back before the device context is
    // released.
    CFont* former = dc && TipMeasureFont.GetSafeHandle() ? dc->SelectObject(&TipMeasureFont) : nullptr;
    int at = 0;
    while (at < visible.GetLength()) {
        const int end = visible.Find(u"\r\n", at);
        const CString line = end < 0 ? visible.Mid(at) : visible.Mid(at, end - at);
        if (dc) {
            const CSize size = dc->GetTextExtent(line);
            width = std::max(width, static_cast<int>(size.cx));
            lineHeight = std::max(1, static_cast<int>(size.cy));
        }
        ++lines;
        if (end < 0)
            break;
        at = end + 2;
    }
    if (dc) {
        if (former)
            dc->SelectObject(former);
        tip.ReleaseDC(dc);
    }
    // Room for the border and the control's own margins.
    width += 10;
    // Callers add one more pixel per line: a measured height of 16 becomes 18 here, and three
    // lines take (18 + 1) * 3 = 57.
    lineHeight += 2;
}

// Serves the concepts grid only: column 2 uses the mappings tip, columns 0, 1 and 3 the concept
// tip. The text is stripped of its markup, measured and placed, and only then written and
// formatted span by span.
void CSourceAndTargetView::ShowInformationTip(CString text, int column, float cellLeft, float cellBottom)
{
    if (column < 0 || column > 3 || text.IsEmpty())
        return;
    CreateInformationTips();
    if (!TipsCreated)
        return;
    const BOOL inConceptTip = column != 2;
    CRichEdit3Ctrl& tip = inConceptTip ? ConceptTip : MappingsTip;
    std::vector<CMappingsDlg::PopupSpan> spans;
    // The spans hold positions in the stripped text, so that same string must be both measured and
    // put into the control.
    const CString visible = CMappingsDlg::StripPopupMarkup(text, inConceptTip, spans);
    int width = 0, lineHeight = 16, lines = 0;
    MeasureTip(tip, visible, width, lineHeight, lines);
    CRect grid;
    ConceptsGrid.GetWindowRect(&grid);
    int x = 0, y = 0, height = 0;
    if (inConceptTip) {
        const int b = BaseCategory();
        x = grid.left + (column == 3 && b >= 4 && b <= 6 ? 200 : 30);
        if (SideBySideLayout == 1)
            x = static_cast<int>(cellLeft + 70.0f);
        y = grid.top + static_cast<int>(cellBottom) - 60;
        height = (lineHeight + 1) * lines;
        int monitorWidth = 0, monitorHeight = 0;
        Document->GetMonitorSize(monitorWidth, monitorHeight);
        // Keeps 150 pixels free at the bottom of the monitor. With a monitor height of 1080, a tip
        // 300 high at y 700 would end at 1000, beyond 930, so it moves up to 630.
        if (y + height > monitorHeight - 150)
            y = monitorHeight - height - 150;
        // Tested last, so a tip too tall for the monitor loses its end and not its beginning.
        if (y < 10)
            y = 10;
    } else {
        x = grid.left + static_cast<int>(cellLeft) + 10;
        y = grid.top + static_cast<int>(cellBottom) - 65;
        // The measurement was made in bold Arial, but this tip's default font is the target font;
        // the fixed extra width and height are the only allowance for the difference.
        width += 20;
        height = (lineHeight + 1) * lines + 3;
    }
    tip.MoveWindow(x, y, width, height, TRUE);
    // Selecting everything makes ST_SELECTION replace the text of the previous tip instead of
    // adding to it. 1200 is the code page for UTF-16.
    tip.SetSel(0, -1);
    tip.SetTextEx(visible, 1200, ST_SELECTION);
    if (inConceptTip) {
        CHARFORMAT2 arial = CMappingsDlg::PopupFormat(u"Arial", FALSE, 0);
        tip.SetDefaultCharFormat(arial);
    }
    const CString sourceFont = Document->GetSourceFontName(SourceTextType);
    // The spans are applied in their order, so where two overlap the later one decides. Any kind
    // other than A, O or C takes the last format.
    for (const CMappingsDlg::PopupSpan& span : spans) {
        tip.SetSel(span.from, span.to);
        CHARFORMAT2 format = span.kind == u'A'   ? CMappingsDlg::PopupFormat(u"Arial", FALSE, 0)
                             : span.kind == u'O' ? CMappingsDlg::PopupFormat(sourceFont, FALSE, 200)
                             : span.kind == u'C' ? CMappingsDlg::PopupFormat(u"Courier New", FALSE, 0)
                                                 : CMappingsDlg::PopupFormat(u"Arial", TRUE, 0);
        tip.SetSelectionCharFormat(format);
    }
    // Drops the selection left by the last span, which would otherwise show as highlighted text.
    tip.SetSel(0, 0);
    (inConceptTip ? ConceptTipShown : MappingsTipShown) = TRUE;
    tip.ShowWindow(SW_SHOW);
}

namespace {

// Also usable before the tips exist, since each window is checked first. Both grids are repainted
// because a tip can have covered either of them.
void HideTip(CRichEdit3Ctrl& tip, BOOL& shown, CDatatbl& one, CDatatbl& other)
{
    if (tip.GetSafeHwnd())
        tip.ShowWindow(SW_HIDE);
    shown = FALSE;
    for (CDatatbl* grid : {&one, &other}) {
        if (!grid->GetSafeHwnd())
            continue;
        grid->UpdateWindow();
        grid->Invalidate(TRUE);
    }
}

}  // namespace

void CSourceAndTargetView::HideConceptInformation()
{
    HideTip(ConceptTip, ConceptTipShown, ConceptsGrid, StemsGrid);
}

void CSourceAndTargetView::HideMappedStemsInformation()
{
    HideTip(MappingsTip, MappingsTipShown, ConceptsGrid, StemsGrid);
}

void CSourceAndTargetView::HideStemInformation()
{
    HideTip(StemTip, StemTipShown, StemsGrid, ConceptsGrid);
}

// The flags are tested first so that the grids are not repainted when no tip is up.
void CSourceAndTargetView::HideAllInformation()
{
    if (ConceptTipShown)
        HideConceptInformation();
    if (MappingsTipShown)
        HideMappedStemsInformation();
    if (StemTipShown)
        HideStemInformation();
}

void CSourceAndTargetView::OnMouseMoveGrid1001(short /*button*/, short /*shift*/, long x, long y)
{
    if (MappingsTipShown)
        HideMappedStemsInformation();
    if (ConceptTipShown)
        HideConceptInformation();
    // StemCellRect remembers the cell examined last. While the pointer stays in it, the tip is
    // left alone and not rebuilt on every mouse message.
    if (InsideCell(StemCellRect, x, y))
        return;
    if (StemTipShown)
        HideStemInformation();
    CRect grid;
    StemsGrid.GetWindowRect(&grid);
    // Property 19 with argument 2 is the grid's top row, the one ShowStemRowsFrom sets. Only 40
    // rows from there are searched; a top of -1 starts the search at row 0.
    const long top = StemsGrid.GetRows().GetProp19(2);
    for (long r = std::max(0L, top); r < top + 40 && r < StemRowCount; ++r) {
        float l = 0, t = 0, rr = 0, b = 0;
        if (!StemsGrid.GetCells().GetItem(r, 1).GetRect(2, &l, &t, &rr, &b))
            continue;
        StemCellRect[0] = l, StemCellRect[1] = t, StemCellRect[2] = rr, StemCellRect[3] = b;
        if (!InsideCell(StemCellRect, x, y))
            continue;
        CPoint cursor;
        GetCursorPos(&cursor);
        // The message may be older than the pointer's present position, so the cursor is read
        // again and converted from screen to grid coordinates. If it has left the cell, no tip
        // appears.
        if (!InsideCell(StemCellRect, cursor.x - grid.left, cursor.y - grid.top))
            return;
        // Column 4 asks for the text of a stem; the concepts grid passes its own columns, 0 to 3.
        const CString text = GetCellInformation(r, 4);
        if (text.IsEmpty())
            return;
        CreateInformationTips();
        if (!TipsCreated)
            return;
        int width = 0, lineHeight = 16, lines = 0;
        MeasureTip(StemTip, text, width, lineHeight, lines);
        const int height = (lineHeight + 1) * lines;
        // Just above the hovered cell, in the view's coordinates.
        CRect inView = grid;
        ScreenToClient(&inView);
        // If the room above the cell is too small, the tip starts at the view's upper edge: a cell
        // at 40 and a height of 57 give -17, which becomes 0.
        StemTip.MoveWindow(inView.left + static_cast<int>(l) + 10, std::max(0, inView.top + static_cast<int>(t) - height),
            width + 8, height, TRUE);
        StemTip.SetSel(0, -1);
        StemTip.SetTextEx(text, 1200, ST_SELECTION);
        StemTip.SetSel(0, 0);
        StemTip.ShowWindow(SW_SHOW);
        StemTipShown = TRUE;
        return;
    }
}

// Works like the stems grid's handler, but searches every column of each row, because each column
// can have a tip of its own. The stem tip is hidden before the same-cell test, this grid's own
// tips only after it, so they stay up while the pointer rests in one cell.
void CSourceAndTargetView::OnMouseMoveGrid1000(short /*button*/, short /*shift*/, long x, long y)
{
    if (StemTipShown)
        HideStemInformation();
    if (InsideCell(ConceptCellRect, x, y))
        return;
    if (MappingsTipShown)
        HideMappedStemsInformation();
    if (ConceptTipShown)
        HideConceptInformation();
    CRect grid;
    ConceptsGrid.GetWindowRect(&grid);
    // Column 3 is searched only in categories that use five columns.
    const int lastColumn = UsesFiveColumns(BaseCategory()) ? 3 : 2;
    const long top = ConceptsGrid.GetRows().GetProp19(2);
    for (long r = std::max(0L, top); r < top + 40 && r < ConceptRowCount; ++r) {
        for (int column = 0; column <= lastColumn; ++column) {
            float l = 0, t = 0, rr = 0, b = 0;
            if (!ConceptsGrid.GetCells().GetItem(r, column).GetRect(2, &l, &t, &rr, &b))
                continue;
            ConceptCellRect[0] = l, ConceptCellRect[1] = t, ConceptCellRect[2] = rr, ConceptCellRect[3] = b;
            if (!InsideCell(ConceptCellRect, x, y))
                continue;
            CPoint cursor;
            GetCursorPos(&cursor);
            if (!InsideCell(ConceptCellRect, cursor.x - grid.left, cursor.y - grid.top)) {
                if (MappingsTipShown)
                    HideMappedStemsInformation();
                return;
            }
            if (!MappingsTipShown) {
                const CString text = GetCellInformation(r, column);
                if (!text.IsEmpty())
                    ShowInformationTip(text, column, l, b);
            }
            return;
        }
    }
}

void CSourceAndTargetView::OnDisplayConceptLexicalInformation()
{
    AfxMessageBox(u"Not yet available.");
}
