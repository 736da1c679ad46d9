#pragma once
// CDataGrid: the data-table grid control, a widget of our own in place of the
// grid ActiveX control the program was written against. The grid wrappers
// (CDatatbl and its sub-object wrappers) forward each of their operations to
// one member here, so the API mirrors them: rows, columns, cells, the current
// cell, scrolling and the grid's events.
//
// No Qt in this header (the wrappers' header is included widely); the Qt side
// (the widget, its backing image, a painter for outside drawing) is in
// platform/grid/DataGridQt.h.
//
// Units: widths, heights and rectangles are floats in pixels of the grid's
// client area at 96 DPI (1 unit = 1 pixel): callers mix column widths with the
// monitor width and with rectangles they draw into, so no other scale fits.
// Rows and columns count from 0. The heading row is row -4, the heading column
// (row headings) is column -5; both are addressable for heights, widths and
// headings and are reported by HitTest, GetCellRect and owner drawing.
//
// Events: the owner sets one sink; the grid calls it with the event number and
// a GridEventArgs whose fields carry the parameters. In the positional order
// a handler receives them:
//   -606 mouse move        (short button, short shift, long x, long y)
//   -602 key down          (short* keyCode, short shift); setting keyCode to 0
//                          makes the grid ignore the key. Delete is 46.
//     50 click             (short button, long row, long column, long shift, long* cancel)
//     51 double-click      (short button, long row, long column, long shift, long* cancel)
//     53 right button down (short button, long row, long column, long shift, long* cancel)
//     54 owner draw        (short part, long row, long column, long* handled)
//      6 value changed     (long row, long column)
//     10 edit start        (long row, long column)
//     25 before store      (long row, long column, long* cancel)
//     38 before edit       (long row, long column, long* cancel)
//     11 column width      (long column)     the user dragged a column's width
//     16 current cell moved (long row)        only when the user moved it
//     22 editing begins    (long row, long column)
//      4 visible area changed ()  first visible row changed, or a resize
//      3 columns scrolled  ()  the user scrolled the first visible column
//  41-46 scroll buttons    (long* cancel)    only in program-scrolled mode
//     20 row about to be deleted (long row, long* cancel)
//     18 row deleted       (long row)
//     19 row inserted      (long row)
// 18-20 come only from the user's Delete and Insert keys, and only where the
// owner allows them (SetUserRowChanges): Delete raises 20 (cancel keeps the
// row), takes the current row away and raises 18; Insert puts an empty row
// before the current one, makes it current and raises 19. The program's own
// Add and Remove raise nothing.
//
// Order of a user's gestures:
// - Left button press on a cell or heading: 50 (cancel: the click is refused;
//   the current cell stays), then on a body cell the current cell moves (16
//   when it changed), on a row heading it moves to that row in the column it
//   was in; on a tick cell the grid then toggles "1"/"0" and raises 6.
//   A cell of a column with a choice list shows a drop-down arrow at its
//   right end; a left press on the arrow then opens the cell's entry as
//   in-place editing does (38, 10, 22; each may still refuse it) and drops
//   its list. Double click, F2, F4 and Alt+Down open the list too.
// - Right button press: 53 (the program's context menus and second kind of
//   edit hang on it; cancel refuses it), then the current cell moves as for
//   the left button. A left click raises no 53 and a right one no 50, so
//   that a cell is never acted on twice for one click, and a double click
//   stays possible on grids whose 53 opens a prompt.
// - A press while an entry is open stores the entry first.
// - Double click with the left button: 50 for the first press, then 51
//   (cancel: no editing), then in-place editing of a body cell.
// - In-place editing (double click, F2, or typing a character; a typed
//   character replaces the text): 38 (cancel: no editing), 10 (the handler may
//   forbid it by sending the grid an Escape key press, SendKey(27)), 22
//   (editing begins; row and column), then the entry is open. Enter, Tab or a
//   click elsewhere stores it: 25 (the handler reads GetEditValue and may put
//   GetOriginalValue back with SetEditValue; cancel drops the entry), then the
//   text goes into the cell and 6 follows when it differs from the text before.
//   Escape cancels the entry: no 25, no 6.
//
// Tick cells: a column marked as ticks (SetColumnTicks, or column property 20
// set to 1 on a column with no choice list and no property 6 of 135, the way
// the program sets up its yes/no columns) shows cells holding "1" or "0" as a
// check box; a left click, Space and F2 toggle them (see the press order
// above), a double click toggles once, and a typed "1" or "0" sets them. The
// keys raise 50 first, as a click does (cancel: nothing changes). They never
// open an entry.
//
// Hidden rows: a row lower than two pixels (the program hides a row by
// making it one pixel high) takes no room on the screen: nothing of it is
// drawn, HitTest and GetCellRect never give it, and the arrow and page keys
// step over it. GetRowHeight still gives the height set.
//
// Program-scrolled mode: ScrollRows(n) gives the grid n rows over which it
// scrolls and ends when the rows are removed or counted anew. The scroll bar's
// actions are then raised as events instead of moving the view: 41 to the top,
// 42 a row up, 43 a row down (a page is that many single steps), 44 a dragged
// thumb (with 100 or more rows the grid first puts the percentage p into the
// scroll position such that p * (n / 100) is the row dragged to; with fewer
// rows it raises single steps), 46 to the end. The handlers set the scroll
// position, and the view follows it (the position is its top row). Rows that
// come into view without having been written are asked for with event 45, the
// scroll position set to that row for the duration of the event.
//
// Mouse positions (event -606, HitTest, GetCellRect) are in the client
// area's pixels, the heading row and column included. The wheel is left to
// the window that holds the grid (the program scrolls its grids from its own
// wheel handlers through the first visible row).
//
// Column property 7, where set, is the most characters an entry takes.
// Current-cell property 1 is the colour of the frame that marks the current
// cell while the grid has the focus (black until set; the program sets white,
// which hides it on white cells). Owner-drawn cells get no frame.
//
// First visible row (rows property 19 at index 2): writing it scrolls so that
// row is at the top (as far as the rows allow); reading gives back the value
// last written, or the top row once the view moved since (by the user, the
// scroll position or the program's scroll events). So a caller that writes a
// count there and reads it back still gets its count, and one that scrolls
// with it by the wheel starts from where the scroll bar left the view.
#include "platform/afx/Colour.h"
#include "platform/afx/String.h"
#include "platform/afx/Types.h"

#include <functional>
#include <memory>
#include <vector>

// The colour of the lines along each cell's right and bottom edges.
inline constexpr COLORREF kDataGridLineColour = RGB(0xC0, 0xC0, 0xC0);

// A font description, as the program hands fonts to the grid.
struct GridFont {
    CString face = u"MS Sans Serif";
    float pointSize = 8.0f;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const GridFont&, const GridFont&) = default;
};

// The parameters of one event; the handler may change keyCode, cancel and handled.
struct GridEventArgs {
    long row = 0;
    long column = 0;
    short part = 0;
    short button = 0;  // 1 left, 2 right, 4 middle
    short shift = 0;   // 1 Shift, 2 Ctrl, 4 Alt
    long x = 0;
    long y = 0;
    short keyCode = 0;  // a virtual-key code
    long cancel = 0;
    long handled = 0;
};

// The parameters of an event in the order its handlers take them, for the
// layer that calls handlers by position: which field carries each one, and
// whether the handler gets it by reference (and may change it).
enum class GridField { Row, Column, Part, Button, Shift, X, Y, KeyCode, Cancel, Handled };
struct GridParam {
    GridField field;
    bool byRef;
};
std::vector<GridParam> GridEventParams(int dispid);
long GetGridField(const GridEventArgs& args, GridField field);
void SetGridField(GridEventArgs& args, GridField field, long value);

class CDataGrid {
public:
    CDataGrid();
    ~CDataGrid();
    CDataGrid(const CDataGrid&) = delete;
    CDataGrid& operator=(const CDataGrid&) = delete;

    static constexpr long HeadingRow = -4;
    static constexpr long HeadingColumn = -5;
    static constexpr long AtEnd = -2;

    using EventSink = std::function<void(int dispid, GridEventArgs&)>;
    void SetEventSink(EventSink sink);

    // Where an in-place entry opens (double click, F2, typing, a list's
    // arrow). The window that holds the grid answers whether its owner
    // handles an event: an owner that handles none of the entry events
    // (38, 10, 22, 25, 6) would drop what was typed, so its cells take no
    // entry and show no list arrow. A cell filter narrows that further, for
    // owners whose cells open only at times (the arrow follows it too). A
    // grid with neither (one made in code) takes entries everywhere.
    using EntryOwner = std::function<bool(int dispid)>;
    void SetEntryOwner(EntryOwner handles);
    using EntryCells = std::function<bool(long row, long column)>;
    void SetEntryCells(EntryCells cells);
    bool TakesEntryAt(long row, long column) const;

    // The grid.
    COLORREF GetBackColor() const;
    void SetBackColor(COLORREF colour);
    BOOL GetAutoRedraw() const;
    void SetAutoRedraw(BOOL redraw);   // FALSE: nothing is painted anew until TRUE
    // The vertical scroll bar: 1 always shown, 0 hidden, or ScrollBarAsRowsNeed
    // (as it is until set): shown exactly while rows lie below the bottom, the
    // rows' heights and the heading row against the client height, checked
    // anew whenever rows come or go, change height, or the grid is resized.
    static constexpr long ScrollBarAsRowsNeed = -1;
    void SetShowScrollBar(long show);
    long GetScrollPosition() const;
    void SetScrollPosition(long position);
    void ScrollRows(long count);       // program-scrolled mode over count rows (0 ends it)
    long GetScrollRows() const;        // the count given to ScrollRows, 0 outside that mode
    void SetProp(long dispid, long value);  // grid properties the program sets (8, 9, 13)
    long GetProp(long dispid) const;
    GridFont GetFont() const;          // the stored font, "MS Sans Serif" 8 unless set
    void SetFont(const GridFont& font);

    // Rows.
    long GetRowCount() const;
    void SetRowCount(long count);  // rows beyond the count are gone; new rows are empty
    long AddRow(long position, const std::vector<CString>& values);  // -2 appends
    void MoveRow(long from, long to);  // before the row that had index to; -2 to the end
    void RemoveRow(long row);
    void RemoveAllRows();
    // Whether the user may insert and delete rows with the Insert and Delete
    // keys (both off at first).
    void SetUserRowChanges(bool insertAllowed, bool deleteAllowed);
    void SetAllRowHeights(float height);
    // The lowest row in which a line of the font is drawn whole: the line
    // and the pixel a cell keeps above and below its text.
    static float RowHeightShowing(const GridFont& font);
    // The narrowest column in which the text in the font is drawn whole:
    // the text and the margin a cell keeps on either side of it.
    static float ColumnWidthShowing(const GridFont& font, const CString& text);
    float GetRowHeight(long row) const;  // HeadingRow: the heading row
    void SetRowHeight(long row, float height);
    CString GetRowHeading(long row) const;
    void SetRowHeading(long row, const CString& heading);
    void SetRowValues(long row, const std::vector<CString>& values);
    void SetRowFont(long row, const GridFont& font);
    long GetFirstVisibleRow(long index) const;  // rows property 19
    void SetFirstVisibleRow(long index, long row);
    void SetRowsProp(long dispid, long value);  // opaque rows properties (1, 2)
    long RowsMethod15(long value);
    void SetRowProp(long row, long dispid, long value);  // opaque row property 1
    void RowMethod11(long row);

    // Columns.
    long GetColumnCount() const;
    void SetColumnCount(long count);  // raising appends empty columns; 0 removes all
    void AddColumn(long position);    // -2 appends, else inserts at position
    void InsertColumn(long after, long where);  // columns method 10: where -2 appends, else after column where
    void MoveColumn(long from, long to);  // as MoveRow; a column out of range does nothing
    void RemoveColumn(long column);
    long GetFirstVisibleColumn(long index) const;  // columns property 20
    void SetFirstVisibleColumn(long index, long column);
    void SetColumnsProp(long dispid, long value);  // opaque columns properties (3, 5, 7)
    CString GetColumnHeading(long column) const;  // may hold two lines ("\n" or CR LF)
    void SetColumnHeading(long column, const CString& heading);
    float GetColumnWidth(long column) const;  // HeadingColumn: the row-heading column
    // The column width a heading needs to show whole (its widest line in the
    // heading font, with the margins the heading cell keeps).
    float GetHeadingTextWidth(const CString& heading) const;
    void SetColumnWidth(long column, float width);
    void SetColumnFont(long column, const GridFont& font);
    GridFont GetColumnFont(long column) const;  // the grid's font where the column has none of its own
    CString GetColumnChoiceList(long column) const;
    void SetColumnChoiceList(long column, const CString& tabSeparated);  // "" removes it
    std::vector<CString> GetColumnChoices(long column) const;  // what editing offers
    void SetColumnTicks(long column, BOOL ticks);
    BOOL GetColumnTicks(long column) const;
    void SetColumnProp(long column, long dispid, long value);  // opaque column properties
    long GetColumnProp(long column, long dispid) const;

    // Cells.
    CString GetCellValue(long row, long column) const;
    void SetCellValue(long row, long column, const CString& value);
    COLORREF GetCellBackColor(long row, long column) const;  // white unless set
    void SetCellBackColor(long row, long column, COLORREF colour);
    void SetCellFont(long row, long column, const GridFont& font);
    void SetCellColor3(long row, long column, long colour);
    // The cell's rectangle in client pixels; FALSE when the cell is not in view
    // (its row is not shown whole, unless it is the top row or the cell being
    // painted, or its column is scrolled away). part: what owner drawing
    // passes, or 0; both give the cell.
    BOOL GetCellRect(long row, long column, long part, float* left, float* top, float* right,
                     float* bottom) const;
    // While the owner-draw event of (row, column) is raised: its whole
    // rectangle, also for a row that the grid's edge cuts; FALSE otherwise.
    BOOL GetPaintedCellRect(long row, long column, float* left, float* top, float* right, float* bottom) const;
    void RedrawCell(long row, long column);  // cell method 9
    // The cell under a client point: returns 1 and part 2 on a cell or heading,
    // else 0 with row and column -1.
    long HitTest(float x, float y, short* part, long* row, long* column) const;

    // The current cell and its in-place entry.
    long GetCurrentRow() const;
    void SetCurrentRow(long row);
    long GetCurrentColumn() const;
    void SetCurrentColumn(long column);
    BOOL IsEditing() const;
    CString GetEditValue() const;  // the entry's text; the cell's text when none is open
    void SetEditValue(const CString& value);
    CString GetOriginalValue() const;  // the text before the entry began
    void SetCurrentCellProp(long dispid, long value);  // opaque (1 colour, 2, 3, 19)
    long GetCurrentCellProp(long dispid) const;        // 0 unless set
    void BeginEdit();  // as F2 does
    // A key press as sent to the grid's window (virtual-key code; shift as in
    // the events): Escape cancels an entry, also while one is about to begin.
    void SendKey(int virtualKey, int shift = 0);

    // The window.
    // A redraw with invalidate, erase and update-now is Invalidate then UpdateNow.
    void Invalidate();  // paint anew at the next paint
    // Paint anew at the next paint only the cells that meet the rectangle
    // (client pixels); that repaint clips all its drawing, owner drawing too,
    // to the rectangle and leaves the rest of the image as it was. A change
    // that moves cells (the top row, column widths, fonts, colours, rows
    // added or removed) still paints the whole grid anew; a row's height
    // paints that row and the rows below it.
    void Invalidate(float left, float top, float right, float bottom);
    void UpdateNow();   // paint now (what was drawn from outside stays unless invalid)
    // A program that changes the grid a thousand times a second would have
    // it painted each time, far more often than a screen shows: with an
    // interval, what is due shows at most once per interval (at the latest
    // when it is over, at once when the person acts on the grid, and on
    // UpdateNow). 0, the default, shows every change at once.
    void SetShowInterval(int milliseconds);

    struct Impl;
    Impl& impl() { return *m_impl; }

private:
    std::shared_ptr<Impl> m_impl;  // shared with the code running while an event is raised
};
