// The movement rule editor's structures: the two grids (drawing, pointer,
// clicks), the structure buttons, the input/output switch, the moved
// constituent list, and what a click does on either side.
#include "editors/Movement/ConstituentMovementRuleDlg.h"

#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "editors/Frame/StructureGrid.h"
#include "editors/Frame/TargetWords.h"
#include "openers/WindowOpeners.h"
#include "shared/TaggedTipText.h"

#include <algorithm>

namespace {

// Both ResetStructureButtons and EnableStructureButtons walk this list. A structure button left
// out of it would keep its state when the dialog switches between the input and the output side.
const int StructureButtons[] = {IDC_MV_SUBORDINATE_CLAUSE, IDC_MV_NP, IDC_MV_VP, IDC_MV_ADJP, IDC_MV_ADVP,
    IDC_MV_FEATURES, IDC_MV_INSERT_WORD, IDC_MV_ADD_WORD, IDC_MV_NOT_PRESENT};

// A cell is painted in rows of this height: the label one row below the cell's top, the word two
// rows below. TrackPointer tells the two lines apart at 40, twice this value, so the two numbers
// have to change together.
constexpr int LineHeight = 20;

}  // namespace

// ---- Grids ---------------------------------------------------------------------

int CConstituentMovementRuleDlg::FindTargetEntryById(int category, const CString& entryId) const
{
    // Without a document the answer is -1, the same value that stands for no entry. CellWord
    // passes it straight on to TargetEntryText, which then returns an empty string for the same
    // reason.
    return Document ? FindTargetEntryByID(*Document, category, entryId) : -1;
}

CString CConstituentMovementRuleDlg::TargetEntryText(int category, int index) const
{
    return Document ? TargetEntryStem(*Document, category, index) : CString();
}

CString CConstituentMovementRuleDlg::DescribeTargetEntries(int category, const CString& entryIds) const
{
    return Document ? BuildTargetEntryTipText(*Document, entryIds, category, false) : CString();
}

// Gives the text shown on the word line of a cell. For categories 1 to 8 the item's text is a
// comma-separated list of entry ids, not words, so the first id is looked up and its stem
// returned. For other categories the text itself is returned, less its "not present" mark.
CString CConstituentMovementRuleDlg::CellWord(const MovementItem& item) const
{
    CString w = WithoutNotPresentMark(item.Text);
    const int category = CategoryOfFeatureLabel(item.Label);
    if (category >= 1 && category <= 8) {
        const int comma = w.Find(u',');
        if (comma >= 0)
            w = w.Left(comma);
        w = TargetEntryText(category, FindTargetEntryById(category, w));
        // The stem may carry a bracketed part, which is not shown: "run[x]" becomes "run".
        const int bracket = w.Find(u'[');
        if (bracket >= 0)
            w = w.Left(bracket);
    }
    return w;
}

// Has to agree with DrawCell, which paints the same abbreviated label and word. An opening bracket
// needs its label plus 18 for the strokes, so a label measuring 30 gives 48. A closing bracket has
// no label and takes 18.
int CConstituentMovementRuleDlg::ColumnWidth(const MovementItem& item, CDC& dc)
{
    const CString bare = WithoutNotPresentMark(item.Text);
    const CString shortLabel = AbbreviateFeatureLabel(item.Label);
    // Measures with the font the cell is later painted in and puts the previous font back, since
    // the device context belongs to the grid. A font that was not created is skipped and the
    // current one measures instead.
    auto width = [&](const CString& text, CFont& font) {
        CFont* old = font.GetSafeHandle() ? dc.SelectObject(&font) : nullptr;
        const int cx = static_cast<int>(dc.GetTextExtent(text).cx);
        if (old)
            dc.SelectObject(old);
        return cx;
    };
    if (bare == u"{" || bare == u"(" || bare == u"[")
        return width(shortLabel, ArialFont) + 18;
    if (bare == u"}" || bare == u")" || bare == u"]")
        return 18;
    // Only the first of several words sets the width.
    CString word = CellWord(item);
    // CellWord has already cut the list for categories 1 to 8. This covers items of other
    // categories whose text still holds commas; what does not fit is clipped in DrawCell.
    if (const int comma = word.Find(u','); comma >= 0)
        word = word.Left(comma);
    // The three spaces leave a gap before the next column. DrawCell appends the same three to what
    // it paints.
    return std::max(width(shortLabel + u"   ", ArialFont), width(word + u"   ", TargetFont));
}

// Makes the grid one column per item. No text is stored in the grid: the cells are painted from
// the item list by the draw handlers, so this must run after each change to the list, or columns
// and items no longer correspond.
void CConstituentMovementRuleDlg::RefillGrid(CDatatbl& grid, const MovementItems& items)
{
    // The lists can change while the grid has no window; there is nothing to lay out then.
    if (!grid.GetSafeHwnd())
        return;
    // Painting is held back while the columns are counted and measured. Both switches must be
    // turned on again below on every path, or the grid stays frozen.
    grid.SetRedraw(FALSE);
    grid.SetAutoRedraw(FALSE);
    grid.GetColumns().SetCount(static_cast<long>(items.size()));
    if (CDC* dc = grid.GetDC()) {
        for (size_t c = 0; c < items.size(); ++c)
            grid.GetColumns().GetItem(static_cast<long>(c)).SetWidth(static_cast<float>(ColumnWidth(items[c], *dc)));
        grid.ReleaseDC(dc);
    }
    grid.SetAutoRedraw(TRUE);
    grid.SetRedraw(TRUE);
    grid.Invalidate(TRUE);
    // Paints at once instead of waiting for the message loop, so the new state is visible even if
    // the caller goes on to open a modal window.
    grid.UpdateWindow();
}

void CConstituentMovementRuleDlg::FillInputGrid() { RefillGrid(InputGrid, Input); }
void CConstituentMovementRuleDlg::FillOutputGrid() { RefillGrid(OutputGrid, Output); }
void CConstituentMovementRuleDlg::RefreshInputGrid() { FillInputGrid(); }
void CConstituentMovementRuleDlg::RefreshOutputGrid() { FillOutputGrid(); }

// Marks choose the cell's colour in DrawCell: 0 is black, 1 red and 2 blue, the last on the input
// side only. An index outside the list, such as the -1 of "nothing selected", is ignored, so
// callers need not check it.
void CConstituentMovementRuleDlg::SetInputMark(int item, int value)
{
    if (item >= 0 && item < static_cast<int>(Input.size()))
        Input[static_cast<size_t>(item)].Mark = value;
}

void CConstituentMovementRuleDlg::SetOutputMark(int item, int value)
{
    if (item >= 0 && item < static_cast<int>(Output.size()))
        Output[static_cast<size_t>(item)].Mark = value;
}

void CConstituentMovementRuleDlg::ClearInputMarks()
{
    for (MovementItem& i : Input)
        i.Mark = 0;
}

void CConstituentMovementRuleDlg::ClearOutputMarks()
{
    for (MovementItem& i : Output)
        i.Mark = 0;
}

// The flag tells the input form of the text from the output form. It must match the one given to
// ReadMovementStructure for the same side: false for input, true for output.
void CConstituentMovementRuleDlg::SerializeInputStructure() { InputStructure = WriteMovementStructure(Input, false); }
void CConstituentMovementRuleDlg::SerializeOutputStructure() { OutputStructure = WriteMovementStructure(Output, true); }

// Paints one cell completely: background, hatching, then either bracket strokes with a label or a
// label above a word. The grid can ask for a column the list does not have, for instance while the
// two are being changed, and such a request is ignored.
void CConstituentMovementRuleDlg::DrawCell(CDatatbl& grid, const MovementItems& items, bool input, short part,
    long row, long column)
{
    if (row != 0 || column < 0 || column >= static_cast<long>(items.size()))
        return;
    const MovementItem& item = items[static_cast<size_t>(column)];
    float fl = 0, ft = 0, fr = 0, fb = 0;
    grid.GetCells().GetItem(row, column).GetRect(part, &fl, &ft, &fr, &fb);
    CDC* dc = grid.GetDC();
    if (!dc)
        return;
    // Pairs with RestoreDC at the end, which takes the pen, fonts, colours and clipping back out.
    // That must happen before the local pen is destroyed, because a GDI object may not be deleted
    // while it is selected.
    dc->SaveDC();
    int L = static_cast<int>(fl);
    const int T = static_cast<int>(ft), R = static_cast<int>(fr), B = static_cast<int>(fb);
    // The painted area reaches 4 beyond the cell on either side and 3 below it, while the content
    // starts 4 inside. With a left edge of 100 the white fill begins at 96 and the strokes at 104.
    const CRect cell(L - 4, T, R + 4, B + 3);
    dc->FillSolidRect(&cell, RGB(255, 255, 255));
    dc->IntersectClipRect(&cell);
    L += 4;
    // Mark 2 means the selected place and exists as a colour on the input side only; on the output
    // side it falls through to black.
    const COLORREF colour = item.Mark == 1 ? RGB(255, 0, 0) : item.Mark == 2 && input ? RGB(0, 0, 255) : RGB(0, 0, 0);
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, colour);
    dc->SelectObject(&pen);
    dc->SetTextColor(colour);
    dc->SetBkMode(TRANSPARENT);
    // The hatching marks an item as "not present". It goes down before the strokes and text, which
    // are drawn with a transparent background so that it shows through them.
    if (item.Text.Left(1) == u"*") {
        CBrush hatch;
        hatch.CreateHatchBrush(HS_DIAGCROSS, RGB(143, 143, 143));
        dc->FillRect(&cell, &hatch);
    }
    const CString w = WithoutNotPresentMark(item.Text);
    const CString label = AbbreviateFeatureLabel(item.Label);
    // Joins the points into one open line. Each bracket is two such lines, one inside the other.
    auto line = [&](std::initializer_list<CPoint> points) {
        bool first = true;
        for (const CPoint& p : points) {
            if (first)
                dc->MoveTo(p);
            else
                dc->LineTo(p);
            first = false;
        }
    };
    auto text = [&](int x, int y, const CString& t, CFont& font) {
        if (font.GetSafeHandle())
            dc->SelectObject(&font);
        dc->TextOut(x, y, t);
    };
    // A bracket inside others is drawn shorter: the nesting shows as stored.
    std::vector<CString> markers;
    // The depth of a bracket depends on its neighbours, so the texts of the whole list are
    // collected even though one cell is painted.
    for (const MovementItem& i : items)
        markers.push_back(i.Text);
    // Each level shortens the bracket by 3 at top and bottom, up to 9. With an Inner value of 2
    // the outer stroke of "[" starts at T + 14 instead of T + 8; a value of 5 is treated as 3, so
    // that deep nesting does not use up the height.
    const int in = 3 * std::min(3, NestBrackets(markers).Inner[static_cast<size_t>(column)]);
    // The braces ignore the inset: they enclose the whole rule and keep their full height. The
    // label is written beside opening brackets only, as the closing ones carry none.
    if (w == u"{") {
        line({{L + 12, T + 3}, {L + 4, T + 3}, {L + 4, B - 3}, {L + 12, B - 3}});
        line({{L + 12, T + 6}, {L + 8, T + 6}, {L + 8, B - 6}, {L + 12, B - 6}});
        text(L + 10, T + LineHeight, label, ArialFont);
    } else if (w == u"}") {
        line({{L, T + 3}, {L + 8, T + 3}, {L + 8, B - 3}, {L, B - 3}});
        line({{L, T + 6}, {L + 4, T + 6}, {L + 4, B - 6}, {L, B - 6}});
    } else if (w == u"[") {
        line({{L + 8, T + 8 + in}, {L, T + 8 + in}, {L, B - 11 - in}, {L + 8, B - 11 - in}});
        line({{L + 8, T + 12 + in}, {L + 4, T + 12 + in}, {L + 4, B - 15 - in}, {L + 8, B - 15 - in}});
        text(L + 8, T + LineHeight, label, ArialFont);
    } else if (w == u"]") {
        line({{L, T + 8 + in}, {L + 8, T + 8 + in}, {L + 8, B - 11 - in}, {L, B - 11 - in}});
        line({{L, T + 12 + in}, {L + 4, T + 12 + in}, {L + 4, B - 15 - in}, {L, B - 15 - in}});
    } else if (w == u"(") {
        line({{L + 6, T + 12 + in}, {L, T + 12 + in}, {L, B - 15 - in}, {L + 6, B - 15 - in}});
        text(L + 6, T + LineHeight, label, ArialFont);
    } else if (w == u")") {
        line({{L, T + 12 + in}, {L + 6, T + 12 + in}, {L + 6, B - 15 - in}, {L, B - 15 - in}});
    } else {
        text(L, T + LineHeight, label + u"   ", ArialFont);
        text(L, T + 2 * LineHeight, CellWord(item) + u"   ", TargetFont);
    }
    dc->RestoreDC(-1);
    grid.ReleaseDC(dc);
}

// The handled flag is set before DrawCell runs, so it is also set when DrawCell returns without
// painting.
void CConstituentMovementRuleDlg::OnDrawInputCell(short part, long row, long column, long* handled)
{
    if (handled)
        *handled = 1;
    DrawCell(InputGrid, Input, true, part, row, column);
}

void CConstituentMovementRuleDlg::OnDrawOutputCell(short part, long row, long column, long* handled)
{
    if (handled)
        *handled = 1;
    DrawCell(OutputGrid, Output, false, part, row, column);
}

// Called on every pointer move over the dialog, so it returns at once when no popup is up;
// otherwise both grids would be repainted each time. Both are repainted after hiding because the
// popup may have covered either.
void CConstituentMovementRuleDlg::HideInfoPopup()
{
    if (!InfoPopupShown)
        return;
    InfoPopup.ShowWindow(SW_HIDE);
    InfoPopupShown = 0;
    for (CDatatbl* grid : {&InputGrid, &OutputGrid})
        if (grid->GetSafeHwnd()) {
            grid->Invalidate(TRUE);
            grid->UpdateWindow();
        }
}

// Finds the item under the pointer, notes which half of the cell is meant, and shows a popup for
// the label line or the word line. The rectangle and line found last are kept for each grid, so
// that small movements within them need neither a new search nor a repaint.
void CConstituentMovementRuleDlg::TrackPointer(bool input, long x, long y)
{
    CDatatbl& grid = input ? InputGrid : OutputGrid;
    const MovementItems& items = input ? Input : Output;
    KeptCell& kept = input ? m_keptInput : m_keptOutput;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    auto inside = [&](const KeptCell& k) { return fx >= k.l && fx <= k.r && fy >= k.t && fy <= k.b; };
    // The middle itself counts as left, and half the width is cut to a whole number: a cell from
    // 100 to 151 has its left half up to 125.
    auto leftHalf = [&](const KeptCell& k) { return !(fx > k.l + static_cast<int>((k.r - k.l) / 2)); };
    // Provisional, as it is measured from the kept cell. It is worked out again once the cell
    // under the pointer is known.
    int part = fy - kept.t < 40 ? 1 : 2;
    if (inside(kept)) {
        // Must be updated before the early return below: the half can change while item and line
        // stay the same, and the next click uses it to choose the insertion place.
        if (input)
            PointerInLeftHalf = leftHalf(kept) ? 1 : 0;
        // Same item, same line: the popup stays as it is.
        if (part == kept.part)
            return;
    }
    HideInfoPopup();
    HoverItem = -1;
    int found = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        float l = 0, t = 0, r = 0, b = 0;
        // A cell for which the grid gives no rectangle cannot be under the pointer and is passed
        // over.
        if (!grid.GetCells().GetItem(0, i).GetRect(2, &l, &t, &r, &b))
            continue;
        kept.l = l, kept.t = t, kept.r = r, kept.b = b;
        if (inside(kept)) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return;
    // Set before the tests that decide about a popup, so an item without one can still be clicked.
    HoverItem = found;
    part = fy - kept.t < 40 ? 1 : 2;
    kept.part = part;
    if (input)
        PointerInLeftHalf = leftHalf(kept) ? 1 : 0;
    const MovementItem& item = items[static_cast<size_t>(found)];
    const int category = CategoryOfFeatureLabel(item.Label);
    // Brackets that close, and items of categories without a description, get no popup. Both texts
    // below also need the document.
    if (item.Label.IsEmpty() || category == 0 || category == 106 || !Document)
        return;
    CClientDC dc(&InfoPopup);
    if (ArialFont.GetSafeHandle())
        dc.SelectObject(&ArialFont);
    auto measure = [&](const CString& l) { return dc.GetTextExtent(l); };
    if (part == 1) {
        // The label line: what the features say.
        const CString text = Document->DescribeFeatureCodes(category, item.Label.Mid(2), CString());
        // The first two characters of a label are its tag and the rest its feature codes, hence
        // Mid(2) above. The text is wrapped to at most 410 wide, measured in the font selected
        // just before.
        const WrappedTip tip = WrapTipText(text, 410, measure);
        if (tip.Text.IsEmpty())
            return;
        // Kept between 10 and 560: a cell at 400 with a tip 300 wide would end at 710, so the tip
        // moves left to 260. The lower limit is applied last and wins when the tip is too wide for
        // both.
        int left = static_cast<int>(kept.l) + 10;
        if (left + tip.Width > 560)
            left = 560 - tip.Width;
        left = std::max(left, 10);
        // An input popup hangs from a constant top edge, while an output popup grows upwards from
        // 240: one 100 high starts at 140. It never starts above 10.
        const int top = input ? 225 : std::max(240 - tip.Height, 10);
        ShowPopup(tip.Text, left, top, tip.Width, tip.Height, false);
        return;
    }
    // The word line: the entries of a word item.
    const CString words = WithoutNotPresentMark(item.Text);
    if (category > 8 || words.IsEmpty())
        return;
    const CString text = DescribeTargetEntries(category, words);
    if (text.IsEmpty())
        return;
    int widest = 0, lineHeight = 0, lines = 0;
    // Counts and measures the lines one by one. The tags are taken out first, since they switch
    // fonts and are not displayed; counting them would make the popup too wide. A line break at
    // the very end adds no further line.
    for (CString rest = text; !rest.IsEmpty(); ++lines) {
        const int end = rest.Find(u"\r\n");
        const CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        const CSize size = measure(TaggedTipText::WithoutTags(line, {u"<TRG>", u"<>"}));
        widest = std::max(widest, static_cast<int>(size.cx));
        lineHeight = std::max(lineHeight, static_cast<int>(size.cy));
    }
    const int width = widest + 10;
    // One extra unit per line plus a quarter line at the bottom: three lines of 16 give 17 * 3 + 4
    // = 55.
    const int height = (lineHeight + 1) * lines + static_cast<int>(lineHeight * 0.25);
    int left = static_cast<int>(kept.l) - 20;
    if (left + width > 580)
        left = 580 - width;
    left = std::max(left, 10);
    const int top = input ? 220 : std::max(240 - height, 10);
    ShowPopup(text, left, top, width, height, true);
}

void CConstituentMovementRuleDlg::ShowPopup(const CString& text, int left, int top, int width, int height,
    bool targetRuns)
{
    if (!InfoPopup.GetSafeHwnd())
        return;
    // The text plus the edit's own margins and border.
    InfoPopup.MoveWindow(left, top, width + 10, height + 10, TRUE);
    InfoPopup.BringWindowToTop();
    // Word texts hold tagged runs that need the target font, so they are rendered run by run.
    // Feature descriptions are plain: the whole content is selected and replaced, which leaves
    // nothing of the previous popup.
    if (targetRuns) {
        TaggedTipText::Render(InfoPopup, text, {{u"<TRG>"}, FALSE},
            [&](TCHAR) { return TaggedTipText::SizedFormat(TargetFontName, 200); });
    } else {
        InfoPopup.SetSel(0, -1);
        InfoPopup.SetTextEx(text, 1200, ST_SELECTION);
    }
    // Removes the selection and returns to the start before the window is shown, so the text
    // appears from its first line.
    InfoPopup.SetSel(0, 0);
    InfoPopup.ShowWindow(SW_SHOW);
    InfoPopupShown = 1;
}

void CConstituentMovementRuleDlg::OnMouseMoveInputGrid(short, short, long x, long y) { TrackPointer(true, x, y); }

void CConstituentMovementRuleDlg::OnMouseMoveOutputGrid(short, short, long x, long y) { TrackPointer(false, x, y); }

// Moves that reach the dialog itself mean the pointer is over neither grid, so a popup belonging
// to a cell has to go.
void CConstituentMovementRuleDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    HideInfoPopup();
    RuleEditorFrame::OnMouseMove(nFlags, point);
}

// The column reported by the click takes precedence over the hovered item. The hovered one serves
// when the grid reports no valid column.
void CConstituentMovementRuleDlg::OnInputStructureClick(short, long, long column, long, long*)
{
    if (column >= 0 && column < static_cast<long>(Input.size()))
        HoverItem = static_cast<int>(column);
    ClickInputItem(HoverItem, PointerInLeftHalf != 0);
}

void CConstituentMovementRuleDlg::OnOutputStructureClick(short, long, long column, long, long*)
{
    if (column >= 0 && column < static_cast<long>(Output.size()))
        HoverItem = static_cast<int>(column);
    ClickOutputItem(HoverItem);
}

// Turns a click into a position and runs the armed tool on it. While the output is being edited
// only Features is let through, because it changes a label and leaves the number and order of the
// input items alone.
void CConstituentMovementRuleDlg::ClickInputItem(int item, bool leftHalf)
{
    HideInfoPopup();
    if (StructureSide == 1 && PendingOperation != MovementFeatures) {
        AfxMessageBox(u"Right now you can only modify the output structure.  If you want to modify the input "
                      u"structure, you must first select it.",
            MB_OK);
        return;
    }
    ClearInputMarks();
    HoverItem = item;
    int position = item;
    // These tools insert something, so the click means a gap between items and the half of the
    // cell matters. The other tools act on the clicked item itself.
    const bool after = (PendingOperation >= 1 && PendingOperation <= 10) || PendingOperation == MovementInsertWord;
    if (!leftHalf && after)
        position = item + 1;
    // What is inserted stays inside the rule's clause.
    if (after && item >= 0)
        position = std::clamp(position, 1, std::max(1, static_cast<int>(Input.size()) - 1));
    if (item < 0) {
        SelectedItem = -1;
    } else {
        SelectedItem = position;
        SetInputMark(position, 2);
    }
    // The first refresh shows the blue mark while a tool's dialog is open, the second shows what
    // the tool did.
    RefreshInputGrid();
    ApplyInputOperation();
    RefreshInputGrid();
}

// No half of the cell is considered here: output tools act on whole items. SelectedItem is shared
// by both sides, so its meaning depends on StructureSide.
void CConstituentMovementRuleDlg::ClickOutputItem(int item)
{
    HideInfoPopup();
    if (StructureSide == 0) {
        AfxMessageBox(u"Right now you can only modify the input structure.  If you want to modify the output "
                      u"structure, you must first select it.",
            MB_OK);
        return;
    }
    SelectedItem = item;
    ApplyOutputOperation();
    RefreshOutputGrid();
}

void CConstituentMovementRuleDlg::DeleteInputElement()
{
    // The input is only changed while it is edited: with the output shown
    // it would no longer match what the output was built from.
    if (StructureSide == 1) {
        AfxMessageBox(u"Right now you can only modify the output structure.  If you want to modify the input "
                      u"structure, you must first select it.",
            MB_OK);
        return;
    }
    // Returns the reason for refusing, or an empty string once the item is gone. After a refusal
    // list and marks are left as they are.
    const CString refusal = DeleteMovementItem(Input, SelectedItem);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal, MB_OK);
        return;
    }
    // The marks are set anew because the indexes have shifted. If no item is left at SelectedItem,
    // nothing is marked.
    ClearInputMarks();
    SetInputMark(SelectedItem, 2);
    RefreshInputGrid();
}

// ---- Buttons -------------------------------------------------------------------

void CConstituentMovementRuleDlg::ResetStructureButtons()
{
    SetStructureButtons({std::begin(StructureButtons), std::end(StructureButtons)});
    ReleaseArmedButton();
    PendingOperation = 0;
}

void CConstituentMovementRuleDlg::EnableStructureButtons(BOOL enable)
{
    for (int id : StructureButtons)
        if (CWnd* b = GetDlgItem(id))
            b->EnableWindow(enable);
    MovedCombo.EnableWindow(enable);
    // Clears the pending tool along with the buttons, so that a click in a grid cannot run a tool
    // whose button has just been disabled.
    PendingOperation = 0;
}

void CConstituentMovementRuleDlg::OnSubordinateClause() { Arm(IDC_MV_SUBORDINATE_CLAUSE, MovementSubordinateClause); }
void CConstituentMovementRuleDlg::OnNounPhrase() { Arm(IDC_MV_NP, MovementNounPhrase); }
void CConstituentMovementRuleDlg::OnVerbPhrase() { Arm(IDC_MV_VP, MovementVerbPhrase); }
void CConstituentMovementRuleDlg::OnAdjectivePhrase() { Arm(IDC_MV_ADJP, MovementAdjectivePhrase); }
void CConstituentMovementRuleDlg::OnAdverbPhrase() { Arm(IDC_MV_ADVP, MovementAdverbPhrase); }
// On the output side the pending operation is also the state of a move: 0 picks up,
// MovementHolding puts down, MovementFeatures edits a label. Switching tools carelessly would
// therefore lose a move in progress.
void CConstituentMovementRuleDlg::OnFeatures()
{
    if (StructureSide == 1 && PendingOperation == MovementHolding) {
        // Releasing the tools would drop the constituent that is held.
        AfxMessageBox(u"Please put the constituent you picked up back first: click the bracket of the phrase or "
                      u"clause it moves to.");
        return;
    }
    // On the output side a second press releases Features, so that a click
    // picks a constituent up again.
    if (StructureSide == 1 && PendingOperation == MovementFeatures) {
        ResetStructureButtons();
        return;
    }
    Arm(IDC_MV_FEATURES, MovementFeatures);
}
void CConstituentMovementRuleDlg::OnNotPresent() { Arm(IDC_MV_NOT_PRESENT, MovementNotPresent); }
void CConstituentMovementRuleDlg::OnInsertWord() { Arm(IDC_MV_INSERT_WORD, MovementInsertWord); }
void CConstituentMovementRuleDlg::OnAddWord() { Arm(IDC_MV_ADD_WORD, MovementAddWord); }

// ---- Sides ---------------------------------------------------------------------

void CConstituentMovementRuleDlg::OnOutputStructure()
{
    // Pressing the side already shown must do nothing, since the steps below rebuild the output
    // and would discard the moves made in it.
    if (StructureSide == 1)
        return;
    ClearInputMarks();
    RefreshInputGrid();
    // Comes before the copy below: the output starts as the input's current text, and a text not
    // yet written would give it an old structure.
    SerializeInputStructure();
    UpdateData(TRUE);
    StructureSide = 1;
    OutputStructure = InputStructure;
    Output = ReadMovementStructure(OutputStructure, true);
    // Starts a new move with nothing picked up but keeps the chosen constituent's code.
    Move = MovementMove{};
    Move.MovedCode = MovedCode;
    RefreshOutputGrid();
    ResetStructureButtons();
    // Everything is switched off first and Features then switched on again; the reverse order
    // would disable it too. The other structure tools work on the input only.
    EnableStructureButtons(FALSE);
    GetDlgItem(IDC_MV_FEATURES)->EnableWindow(TRUE);
    PendingOperation = 0;
}

void CConstituentMovementRuleDlg::OnInputStructure()
{
    if (StructureSide == 0)
        return;
    if (AfxMessageBox(u"Warning:  If you go back and edit the input structure, your modifications to the output "
                      u"structure will have to be reentered.  Do you want to edit the input structure?",
            MB_YESNO) != IDYES) {
        // The members still describe the output side, as nothing has been read from the controls.
        // Writing them back undoes the change of the switch on screen.
        UpdateData(FALSE);
        return;
    }
    // The output was derived from the input, so it is dropped together with its text and the state
    // of the move before the input becomes editable.
    Output.clear();
    RefreshOutputGrid();
    OutputStructure.Empty();
    Move = MovementMove{};
    Move.MovedCode = MovedCode;
    UpdateData(TRUE);
    StructureSide = 0;
    SelectedItem = -1;
    Input = ReadMovementStructure(InputStructure, false);
    RefreshInputGrid();
    ResetStructureButtons();
    EnableStructureButtons(TRUE);
}

// Translates the list position into a code and inserts the matching element into the input.
// Position 0 or no selection gives an empty code. With three preset entries, position 2 takes the
// second of them, while position 5 is past them and is resolved through the name shown in the
// list.
void CConstituentMovementRuleDlg::OnSelchangeMovedConstituent()
{
    UpdateData(TRUE);
    MovedCode.Empty();
    const std::vector<MovedConstituentEntry> fixed = FixedMovedConstituents(PhraseType);
    if (MovedItemIndex >= 1 && MovedItemIndex <= static_cast<int>(fixed.size())) {
        MovedCode = fixed[static_cast<size_t>(MovedItemIndex - 1)].Code;
    } else if (MovedItemIndex > static_cast<int>(fixed.size())) {
        CString text;
        MovedCombo.GetLBText(MovedItemIndex, text);
        MovedCode = CodeOfCategoryName(text);
    }
    UpdateData(FALSE);
    CString label, text;
    MovedConstituentElement(MovedCode, label, text);
    // The new element goes right after the opening brace, or one place further for phrase types
    // below 105. The next line limits this to the last item: with only two items, 2 becomes 1,
    // which is still before the closing brace.
    int p = PhraseType >= 105 ? 1 : 2;
    p = std::min(p, std::max(0, static_cast<int>(Input.size()) - 1));
    const int room = MovementCapacity - static_cast<int>(Input.size());
    const bool bracket = text == u"(" || text == u"[";
    // The room for both halves of a bracket pair is checked before the first is inserted, so a
    // full list can never end up with an opening bracket alone.
    if (room < (bracket ? 2 : 1)) {
        AfxMessageBox(MovementFullMessage());
        return;
    }
    InsertMovementItem(Input, p, {text, label, 0});
    if (bracket)
        InsertMovementItem(Input, p + 1, {text == u"(" ? u")" : u"]", u"", 0});
    RefreshInputGrid();
}

// ---- Operations ----------------------------------------------------------------

BOOL CConstituentMovementRuleDlg::PickFeatures(const CString& label, bool inputSide, CString& result)
{
    const int category = CategoryOfFeatureLabel(label);
    // Three groups of categories: below 9, 9 to 104, and 105 upwards. The group decides both the
    // picker's mode and where its result carries extra characters.
    const int level = category < 9 ? 0 : category <= 104 ? 1 : 2;
    CWordFeaturesDlg picker(this);
    picker.Category = category;
    picker.FeatureText = label.Mid(2);
    picker.Document = Document;
    picker.OfferSourceNotAvailable = inputSide ? TRUE : FALSE;
    picker.OfferAlpha = TRUE;
    picker.ShowFeatureSet = TRUE;
    // A rule may match any of several values of one feature.
    picker.AllowSeveralValues = TRUE;
    picker.Mode = level == 0 ? 23 : level == 1 ? 5 : 6;
    if (picker.DoModal() != IDOK)
        return FALSE;
    // Two characters are dropped in each group, but in different places: the last two, the first
    // and the last, or the first two. In the middle group "xABCDy" becomes "ABCD". The lower limit
    // of 0 keeps a very short result from giving a negative length.
    CString kept = picker.FeatureText;
    if (level == 0)
        kept = kept.Left(std::max(0, kept.GetLength() - 2));
    else if (level == 1)
        kept = kept.Mid(1, std::max(0, kept.GetLength() - 2));
    else
        kept = kept.Mid(2);
    result = label.Left(2) + kept;
    return TRUE;
}

// Runs the pending tool at SelectedItem, which ClickInputItem has set. With no tool pending the
// click has only marked the item.
void CConstituentMovementRuleDlg::ApplyInputOperation()
{
    const int P = SelectedItem;
    if (P < 0)
        return;
    const int count = static_cast<int>(Input.size());
    // What is inserted stays inside the rule's clause: "{" and "}" remain
    // the first and the last item.
    const int inside = std::clamp(P, 1, std::max(1, count - 1));
    if (PendingOperation >= 1 && PendingOperation <= 10) {
        if (!ApplyMovementBracket(Input, PendingOperation, inside))
            AfxMessageBox(MovementFullMessage());
        // The insertion has shifted the items, so the mark would no longer show the place that was
        // clicked.
        ClearInputMarks();
        return;
    }
    switch (PendingOperation) {
    case MovementFeatures: {
        if (P >= count)
            return;
        const CString L = Input[static_cast<size_t>(P)].Label;
        if (L.IsEmpty() || L.Left(1) == u"&") {
            RefuseArmedClick(NoFeaturesHere);
            return;
        }
        CString N;
        if (!PickFeatures(L, true, N))
            return;
        int moved = -1;
        // Both lookups depend on the labels, so they must run before either list gets the new one.
        // The matching output item then receives the same label, which keeps the two sides
        // recognisable as the same constituent.
        if (StructureSide == 1) {
            moved = MovedInputItem(Input, Output, Move.MovedKey, Move.MovedCode);
            const int out = OutputItemOfInput(Input, Output, Move.MovedKey, Move.MovedCode, P);
            if (out >= 0) {
                Output[static_cast<size_t>(out)].Label = N;
                RefreshOutputGrid();
            }
        }
        Input[static_cast<size_t>(P)].Label = N;
        // The moved constituent is found by its label's key: it follows the
        // new label, or the next Features would find it no more.
        if (P == moved && N.Left(1) != u"&") {
            CString code;
            // Only the key is renewed; the code returned beside it is not used, and the chosen
            // constituent's code stays.
            Move.MovedKey = MovementKeyOfLabel(N, code);
        }
        return;
    }
    case MovementNotPresent:
        ToggleMovementNotPresent(Input, P);
        return;
    case MovementInsertWord: {
        OpenerInputs in;
        in.doc = Document;
        in.mode = 1;
        OpenerResults out;
        if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
            return;
        // Only categories 1 to 8 hold word entries, and the entry's id can be had only from the
        // document.
        if (out.category <= 0 || out.category > 8 || !Document)
            return;
        // The window counts entries from 1, the document from 0. The item stores the entry's id,
        // not its spelling, and its label is the bare tag without features.
        const MovementItem item{GetTargetEntryID(*Document, out.category, out.index - 1),
            MovementTagOfCategory(out.category), 0};
        if (!InsertMovementItem(Input, inside, item))
            AfxMessageBox(MovementFullMessage());
        return;
    }
    case MovementAddWord: {
        if (P >= count || !Document)
            return;
        const int category = CategoryOfFeatureLabel(Input[static_cast<size_t>(P)].Label);
        if (category < 1 || category > 8) {
            RefuseArmedClick(NoWordHere);
            return;
        }
        HideInfoPopup();
        OpenerInputs in;
        in.doc = Document;
        in.mode = 3;
        in.category = category;
        OpenerResults out;
        if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK || out.index < 1)
            return;
        CString& text = Input[static_cast<size_t>(P)].Text;
        // The "not present" mark stands in front of the whole list, not of one entry. It is taken
        // off so that it does not count as part of the first id, and put back afterwards.
        const bool notPresent = text.Left(1) == u"*";
        CString entries = WithoutNotPresentMark(text);
        ToggleMovementWordEntry(entries, GetTargetEntryID(*Document, category, out.index - 1));
        text = (notPresent ? u"*" : u"") + entries;
        return;
    }
    default:
        return;
    }
}

// Carries a move over two clicks: the first picks a constituent up, the second puts it down. The
// test for "not present" comes before the tools are told apart, so it refuses such items for
// Features as well.
void CConstituentMovementRuleDlg::ApplyOutputOperation()
{
    const int P = SelectedItem;
    if (P < 0 || P >= static_cast<int>(Output.size()))
        return;
    const CString R = Output[static_cast<size_t>(P)].Text;
    if (R.Left(1) == u"*") {
        AfxMessageBox(u"You can't move a constituent that is tagged as 'not present.'", MB_OK);
        return;
    }
    // A closing bracket is neither a constituent to take nor a place to put
    // one: whatever tool is armed, the click is ignored.
    if (R == u"}" || R == u"]" || R == u")")
        return;
    CString refusal;
    if (PendingOperation == 0) {
        bool picked = false;
        refusal = PickUpMovementConstituent(Output, P, PhraseType, Move, picked);
        if (picked) {
            // The pick-up determines the code of the constituent, which is copied so that the
            // dialog's own member agrees with the move.
            MovedCode = Move.MovedCode;
            PendingOperation = MovementHolding;
        }
    } else if (PendingOperation == MovementHolding) {
        refusal = DropMovementConstituent(Output, P, Move);
        // After a refusal the constituent stays held, and the next click can try another place.
        if (refusal.IsEmpty())
            PendingOperation = 0;
    } else if (PendingOperation == MovementFeatures) {
        const CString L = Output[static_cast<size_t>(P)].Label;
        if (L.IsEmpty() || L.Left(1) == u"&")
            refusal = NoFeaturesHere;
        else {
            CString N;
            // Changes the output label alone. Features on the input side, in contrast, also
            // updates the matching output item.
            if (PickFeatures(L, false, N))
                Output[static_cast<size_t>(P)].Label = N;
        }
    }
    if (!refusal.IsEmpty())
        AfxMessageBox(refusal, MB_OK);
}

// ---- The moved constituent list ---------------------------------------------------

void CConstituentMovementRuleDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (nIDCtl != IDC_MV_MOVED || !lpDrawItemStruct) {
        RuleEditorFrame::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    const DRAWITEMSTRUCT& item = *lpDrawItemStruct;
    CDC* dc = CDC::FromHandle(item.hDC);
    CRect rect(item.rcItem);
    CFont* previous = ArialFont.GetSafeHandle() ? dc->SelectObject(&ArialFont) : nullptr;
    if (item.itemAction & ODA_DRAWENTIRE) {
        const int position = static_cast<int>(item.itemID);
        // An empty list is announced with item number -1, for which there is no text to fetch.
        if (position >= 0 && position < MovedCombo.GetCount()) {
            CString text;
            MovedCombo.GetLBText(position, text);
            // Category names in Arial, an inserted word's label after " - "
            // in the target font.
            const int dash = text.Find(u" - ");
            const CString first = dash < 0 ? text : text.Left(dash + 3);
            const CString second = dash < 0 ? CString() : text.Mid(dash + 3);
            dc->FillSolidRect(&rect, RGB(255, 255, 255));
            dc->SetBkMode(TRANSPARENT);
            dc->SetTextColor(RGB(0, 0, 0));
            CRect part = rect;
            part.left += 2;
            dc->DrawText(first, &part, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            // The width has to be measured before the target font is selected, as the first part
            // was drawn in the previous one.
            part.left += static_cast<int>(dc->GetTextExtent(first).cx);
            if (!second.IsEmpty()) {
                if (TargetFont.GetSafeHandle())
                    dc->SelectObject(&TargetFont);
                dc->DrawText(second, &part, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            }
            if (item.itemState & ODS_SELECTED)
                dc->InvertRect(&rect);
            if (item.itemState & ODS_FOCUS)
                dc->DrawFocusRect(&rect);
        }
    } else if (item.itemAction & ODA_SELECT) {
        // Inverting twice restores the original colours, so the same call both sets and removes
        // the highlight. The focus rectangle below works the same way.
        dc->InvertRect(&rect);
    } else if (item.itemAction & ODA_FOCUS) {
        dc->DrawFocusRect(&rect);
    }
    // The device context belongs to the system, so its own font is put back before returning.
    if (previous)
        dc->SelectObject(previous);
}
