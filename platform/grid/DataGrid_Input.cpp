// CDataGrid: the user's mouse and keys, the current cell and in-place editing.
#include "platform/grid/DataGridImpl.h"
#include "platform/grid/GridView.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace {

// One bit for each button: left 1, right 2, middle 4. A side button gives 0, which MousePress
// drops without an event.
short ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The same bits for a set of held buttons, so left and right together give 1 | 2 = 3. Mouse moves
// need this form, as no single button causes them.
short ButtonsOf(Qt::MouseButtons b)
{
    short s = 0;
    if (b & Qt::LeftButton)
        s |= 1;
    if (b & Qt::RightButton)
        s |= 2;
    if (b & Qt::MiddleButton)
        s |= 4;
    return s;
}

// Positions are in the widget's own coordinates, cut to whole pixels: 41.8 becomes 41. The caller
// passes the cell, since some events report none.
GridEventArgs MouseArgs(QMouseEvent* e, short button, long row, long column)
{
    GridEventArgs a;
    a.button = button;
    a.shift = static_cast<short>(ShiftStateOf(e->modifiers()));
    a.row = row;
    a.column = column;
    a.x = static_cast<long>(e->position().x());
    a.y = static_cast<long>(e->position().y());
    return a;
}

}  // namespace

// The steps run in a fixed order: store an open entry, try a column resize, find the cell, raise
// the event, then move the current cell. Handlers run in between and may remove rows or columns,
// so the cell is checked again after them.
void CDataGrid::Impl::MousePress(QMouseEvent* e)
{
    if (edit == Edit::Open)
        EndEdit(true);  // a click elsewhere stores the entry
    // EndEdit does nothing while an edit is starting or ending, so a press that arrives from
    // inside one of those events is dropped here. A handler that opened a new edit while the old
    // one closed has the same effect.
    if (edit != Edit::None || !view)
        return;
    view->setFocus(Qt::MouseFocusReason);
    QPointF pos = e->position();
    if (e->button() == Qt::LeftButton) {
        // This comes before the hit test: within 3 pixels of a shown column's right edge in the
        // heading row, the press starts a drag and raises no 50. The start position and width are
        // kept so that MouseMove reckons from them and rounding does not add up.
        long c = ResizeColumnAt(pos);
        if (c >= 0) {
            resizeCol = c;
            resizeStartX = pos.x();
            resizeStartWidth = columns[static_cast<std::size_t>(c)].width;
            return;
        }
    }
    long row, column;
    HitTest(pos, &row, &column);
    // HitTest leaves -1 where the point is past the last row or column. Headings have numbers of
    // their own and go on.
    if (row == -1 || column == -1)
        return;
    // The left button clicks (50); the others press (53, which the program
    // takes for its context menus and its second kind of edit, and which
    // hides the tips shown, whichever button it was); a handler may refuse
    // either, and otherwise the cell becomes current.
    short button = ButtonOf(e->button());
    if (button == 0)
        return;
    // A left press on the arrow of a cell that offers a list opens the list
    // once the click is through, as on a drop-down list.
    QRectF cell;
    // Worked out before the event, while the cell is still as the person saw it. For a cell from x
    // 100 to 160 the arrow is min(16, 60 / 3) = 16 wide and covers 143 to 159.
    const bool onArrow = button == 1 && ShowsChoiceArrow(row, column) && CellRect(row, column, &cell) &&
                         ChoiceArrowRect(cell).contains(pos);
    long wasRow = curRow, wasCol = curCol;  // a handler may move the current cell itself
    GridEventArgs a = MouseArgs(e, button, row, column);
    Raise(button == 1 ? 50 : 53, a);
    if (a.cancel)
        return;
    // A left click on a row's number or a column's heading makes that row
    // or column current, the other half of the current cell kept: the
    // owner's Delete key then acts on what was clicked.
    if (button == 1 && !ValidCell(row, column) && !rows.empty() && !columns.empty()) {
        // The current cell may lie outside the grid, because MoveCurrent does not check a move by
        // the program. With 4 rows, -1 becomes 0 and 9 becomes 3. The test for empty rows and
        // columns above keeps the upper bound from falling below 0.
        const long keptRow = std::clamp(curRow, 0L, static_cast<long>(rows.size()) - 1);
        const long keptCol = std::clamp(curCol, 0L, static_cast<long>(columns.size()) - 1);
        // The rows stay where they are: the clicked heading is in view.
        if (column == CDataGrid::HeadingColumn && row >= 0 && row < static_cast<long>(rows.size()))
            MoveCurrent(row, keptCol, true, false);
        else if (row == CDataGrid::HeadingRow && column >= 0 && column < static_cast<long>(columns.size()))
            MoveCurrent(keptRow, column, true, false);
        return;
    }
    if (!ValidCell(row, column))
        return;
    // MoveCurrent returns false when the cell is already current, as it is when the handler just
    // moved there. Say the current cell was (2, 1), the click is on (5, 1) and the handler set (5,
    // 1) itself: the cell differs from the one before the press, so 16 is raised here.
    if (!MoveCurrent(row, column, true) && (row != wasRow || column != wasCol)) {
        GridEventArgs moved;
        moved.row = row;
        moved.column = column;
        Raise(16, moved);
    }
    // Checked once more, because the handlers of 16 may have removed the row.
    if (button == 1 && IsTickColumn(column) && ValidCell(row, column))
        ToggleTick(row, column);
    // Opened only where the click left the cell current and its list is
    // still there; the editing events that follow may still refuse it.
    if (onArrow && edit == Edit::None && curRow == row && curCol == column && ChoiceColumn(column)) {
        // If BeginEdit is refused there is no combo box, and DropEditorList then does nothing.
        BeginEdit(nullptr);
        DropEditorList();
    }
}

void CDataGrid::Impl::MouseMove(QMouseEvent* e)
{
    if (!view)
        return;
    QPointF pos = e->position();
    if (resizeCol >= 0 && resizeCol < static_cast<long>(columns.size())) {
        // Started at width 80 and x 200, a pointer at 230.4 gives 110.4, stored as 110. At x 100
        // the sum is -20 and the width stops at 0. During a drag neither the hover cell nor event
        // -606 is handled.
        float w = static_cast<float>(std::max(0.0, resizeStartWidth + (pos.x() - resizeStartX)));
        columns[static_cast<std::size_t>(resizeCol)].width = std::round(w);
        // A new width changes how many columns fit, so the first column and the scroll bars must
        // be brought back into range.
        ClampView();
        Changed();
        return;
    }
    if (ResizeColumnAt(pos) >= 0)
        view->viewport()->setCursor(Qt::SplitHCursor);
    else
        view->viewport()->unsetCursor();
    long row = -1, column = -1;
    HitTest(pos, &row, &column);
    // The hover cell and the hovered grid are set before -606 is raised: a tip shown by its
    // handler reaches AfxNoteShownWindow during the event and is tied to the cell recorded here.
    HoverAt(row, column);
    HoveredGrid() = view;
    GridEventArgs a = MouseArgs(e, ButtonsOf(e->buttons()), 0, 0);
    a.row = 0;
    a.column = 0;
    // Marks the time in which a window that appears counts as the hover's doing without the timer
    // flag.
    raisingMove = true;
    Raise(-606, a);
    raisingMove = false;
}

// --- hover pop-ups -------------------------------------------------------------

QPointer<GridView>& HoveredGrid()
{
    // Shared by all grids: the one the pointer last moved over. The QPointer turns null when that
    // view is destroyed, so a later tip does not reach a dead grid.
    static QPointer<GridView> grid;
    return grid;
}

namespace {

const char* const kPopupProperty = "afxHoverPopup";

// The property marks the windows changed here, so that AfxNoteShownWindow restores those alone.
// Setting an invalid QVariant removes a dynamic property, which makes the isValid test there fail
// again.
void LetMouseThrough(QWidget* w, bool through)
{
    w->setAttribute(Qt::WA_TransparentForMouseEvents, through);
    w->setProperty(kPopupProperty, through ? QVariant(true) : QVariant());
}

}  // namespace

// Called on each move that is not a drag. Off the cells every pop-up goes; on a cell, those
// adopted for that same cell stay, so small moves inside it do not make a tip flicker.
void CDataGrid::Impl::HoverAt(long row, long column)
{
    hoverRow = row;
    hoverCol = column;
    if (row < 0 || column < 0) {
        HidePopups();
        return;
    }
    std::erase_if(popups, [&](HoverPopup& p) {
        if (p.widget && p.row == row && p.column == column)
            return false;
        if (p.widget) {
            p.widget->hide();
            // The program may show the same window again for another purpose, so it gets its mouse
            // input back as it is hidden.
            LetMouseThrough(p.widget, false);
        }
        return true;
    });
}

void CDataGrid::Impl::AdoptPopup(QWidget* w)
{
    // A window is listed once at most: shown again over another cell, it loses its old entry and
    // belongs to the new cell. Entries without a widget are cleared out on the way.
    std::erase_if(popups, [w](const HoverPopup& p) { return !p.widget || p.widget == w; });
    popups.push_back({w, hoverRow, hoverCol});
    LetMouseThrough(w, true);
}

void CDataGrid::Impl::HidePopups()
{
    if (popups.empty())
        return;
    for (HoverPopup& p : popups) {
        if (p.widget) {
            p.widget->hide();
            LetMouseThrough(p.widget, false);
        }
    }
    popups.clear();
}

void CDataGrid::Impl::HidePopupsOfRow(long row)
{
    if (popups.empty())
        return;
    // The test is turned round from HoverAt: entries of other rows stay, those of this row are
    // hidden and dropped.
    std::erase_if(popups, [row](HoverPopup& p) {
        if (p.widget && p.row != row)
            return false;
        if (p.widget) {
            p.widget->hide();
            LetMouseThrough(p.widget, false);
        }
        return true;
    });
}

void AfxNoteShownWindow(QWidget* w, bool onTimer)
{
    // Top-level windows are left alone; what follows concerns child widgets placed over the
    // dialog.
    if (!w || w->isWindow())
        return;
    GridView* view = HoveredGrid();
    auto g = view ? view->Grid() : nullptr;
    // The window must share the grid's top-level window, and neither may contain the other.
    // Letting the mouse through a parent of the grid would cut the grid itself off from the mouse,
    // and a widget inside the grid, such as its editor, must keep its input. A held button means a
    // click or a drag, not a hover.
    const bool hovering = g && (g->raisingMove || onTimer) && g->hoverRow >= 0 && g->hoverCol >= 0 &&
                          QGuiApplication::mouseButtons() == Qt::NoButton && w->window() == view->window() &&
                          !view->isAncestorOf(w) && !w->isAncestorOf(view);
    if (hovering) {
        g->AdoptPopup(w);
        return;
    }
    // Shown for another reason than a hover: an ordinary window again.
    if (w->property(kPopupProperty).isValid())
        LetMouseThrough(w, false);
}

void CDataGrid::Impl::MouseRelease(QMouseEvent*)
{
    if (resizeCol < 0)
        return;
    // Cleared before event 11, so that a mouse move handled during the event does not go on
    // resizing.
    long c = resizeCol;
    resizeCol = -1;
    // A column dragged out and back to its first width raises nothing, and one removed during the
    // drag is skipped.
    if (c < static_cast<long>(columns.size()) && columns[static_cast<std::size_t>(c)].width != resizeStartWidth) {
        GridEventArgs a;
        a.column = c;
        Raise(11, a);
    }
}

void CDataGrid::Impl::MouseDoubleClick(QMouseEvent* e)
{
    if (edit != Edit::None || !view)
        return;
    long row, column;
    HitTest(e->position(), &row, &column);
    // A double click on a column's edge belongs to resizing, so it raises no 51 and opens no
    // editor.
    if (row == -1 || column == -1 || ResizeColumnAt(e->position()) >= 0)
        return;
    // The second press of a right double click presses again. On a tick cell
    // the double click is one pick: its first press ticked the cell, and a
    // second tick would take back what the person asked for.
    if (e->button() == Qt::RightButton)
        MousePress(e);
    if (e->button() != Qt::LeftButton)
        return;
    GridEventArgs a = MouseArgs(e, ButtonOf(e->button()), row, column);
    Raise(51, a);
    if (a.cancel || !ValidCell(row, column) || IsTickColumn(column))
        return;
    // the press made the cell current; a handler that moved elsewhere keeps that
    if (curRow == row && curCol == column)
        BeginEdit(nullptr);
}

// Returns true when the grid has used the key. False, as for Tab in the last column, leaves the
// key to the caller.
bool CDataGrid::Impl::KeyPress(int virtualKey, int shift, const QString& text)
{
    // Escape pressed while the handlers of 10 or 22 run cannot close an editor that does not exist
    // yet. The flag is read by BeginEdit after each of these events, and it then gives up.
    if (virtualKey == 27 && edit == Edit::Starting) {
        escapePending = true;
        return true;
    }
    if (virtualKey == 27 && edit == Edit::Open) {
        EndEdit(false);
        return true;
    }
    if (edit != Edit::None)
        return true;
    GridEventArgs a;
    a.keyCode = static_cast<short>(virtualKey);
    a.shift = static_cast<short>(shift);
    Raise(-602, a);
    // A handler may put another key in place of this one: 13 changed to 40 moves down. Setting 0
    // swallows the key, and nothing else stops the typed text from being used further down.
    int vk = a.keyCode;
    if (vk == 0)
        return true;
    // Counted after the event, whose handler may have added or removed rows.
    long nRows = static_cast<long>(rows.size());
    long nCols = static_cast<long>(columns.size());
    if (nRows == 0 || nCols == 0)
        return false;
    // Keys start from the nearest cell that exists: with 5 rows, a current row of -1 counts as 0
    // and 7 counts as 4.
    long r = std::clamp(curRow, 0L, nRows - 1);
    long c = std::clamp(curCol, 0L, nCols - 1);
    long page = VisibleRowsFrom(top);
    switch (vk) {
    case 37: MoveCurrent(r, std::max(0L, c - 1), true); return true;
    case 39: MoveCurrent(r, std::min(nCols - 1, c + 1), true); return true;
    // KeyStepRow passes over hidden rows and gives back the same row when none is shown that way;
    // MoveCurrent then raises no 16.
    case 38: MoveCurrent(KeyStepRow(r, -1), c, true); return true;
    case 40:
        if ((shift & 4) && ChoiceColumn(c)) {
            // Alt+Down opens the cell's list, as on a drop-down list.
            MoveCurrent(r, c, true);
            BeginEdit(nullptr);
            DropEditorList();
            return true;
        }
        MoveCurrent(KeyStepRow(r, 1), c, true);
        return true;
    // With 10 rows to a page, row 25 goes to 15, or to 14 if 15 is hidden. Near the ends the
    // target is held to the first or last row.
    case 33: MoveCurrent(KeyStepRow(r, -page), c, true); return true;
    case 34: MoveCurrent(KeyStepRow(r, page), c, true); return true;
    case 36: MoveCurrent(r, 0, true); return true;
    case 35: MoveCurrent(r, nCols - 1, true); return true;
    case 9:
        if (shift & 1) {
            if (c == 0)
                return false;
            MoveCurrent(r, c - 1, true);
        } else {
            if (c == nCols - 1)
                return false;
            MoveCurrent(r, c + 1, true);
        }
        return true;
    case 46:  // Delete: the current row, when the owner allows it
        if (!userDeletes)
            break;
        {
            GridEventArgs before;
            before.row = r;
            Raise(20, before);
            // The handler of 20 may refuse, or may have removed rows itself, so the row number is
            // tested again before the erase.
            if (before.cancel || r >= static_cast<long>(rows.size()))
                return true;
            rows.erase(rows.begin() + r);
            RowHeadingsShrank();
            // Pop-ups are tied to row numbers, and the rows below have just moved up by one.
            HidePopups();
            // Fewer rows may leave the top row too far down: with 20 equal rows, 10 shown and the
            // top at 10, a delete brings the top to 9. Event 18 comes last, when the view fits the
            // rows again.
            ClampView();
            Changed();
            GridEventArgs deleted;
            deleted.row = r;
            Raise(18, deleted);
        }
        return true;
    case 45:  // Insert: an empty row before the current one
        if (!userInserts)
            break;
        {
            GridRow row;
            row.height = defaultRowHeight;
            FitColumns(row);
            // Marks the row as filled, so that FillVisibleRows does not ask the program for it
            // with event 45.
            row.supplied = true;
            rows.insert(rows.begin() + r, std::move(row));
            Changed();
            // The new row takes number r, so if (r, c) was already current no 16 is raised, though
            // the cell is a new one.
            MoveCurrent(r, c, true);
            GridEventArgs inserted;
            inserted.row = r;
            Raise(19, inserted);
        }
        return true;
    case 113:  // F2: a tick cell's entry is its tick
        MoveCurrent(r, c, true);
        if (IsTickColumn(c))
            KeyTick(r, c, shift, nullptr);
        else
            BeginEdit(nullptr);
        return true;
    case 115:  // F4, as a drop-down list opens
        if (!ChoiceColumn(c))
            break;
        MoveCurrent(r, c, true);
        BeginEdit(nullptr);
        DropEditorList();
        return true;
    case 32:
        // In any other column the space goes on to the text test below and opens the editor with a
        // space in it.
        if (IsTickColumn(c)) {
            MoveCurrent(r, c, true);
            KeyTick(r, c, shift, nullptr);
            return true;
        }
        break;
    default: break;
    }
    // Alt (bit 4) or bit 2 keeps a key from counting as typing. Bit 1 does not, so a capital
    // letter opens the editor too.
    if (!text.isEmpty() && text.at(0).isPrint() && !(shift & 6)) {
        MoveCurrent(r, c, true);
        // A tick cell holds "1" or "0": typing either one sets it.
        if (IsTickColumn(c)) {
            // Other characters are swallowed on a tick cell and leave it as it is.
            if (text == QLatin1String("1") || text == QLatin1String("0")) {
                const bool ticked = text == QLatin1String("1");
                KeyTick(r, c, shift, &ticked);
            }
        } else {
            BeginEdit(&text);
        }
        return true;
    }
    return false;
}

// True means that the user's move changed the cell and 16 was raised. An open entry is stored
// first, so its events 25 and 6 come before the move.
bool CDataGrid::Impl::MoveCurrent(long row, long column, bool byUser, bool scroll)
{
    if (edit == Edit::Open)
        EndEdit(true);
    // A move by the program is taken as given: no range check, no scrolling and no event. Code
    // that uses the current cell must therefore test or clamp it.
    if (!byUser) {
        curRow = row;
        curCol = column;
        Changed();
        return false;
    }
    if (!ValidCell(row, column))
        return false;
    bool moved = row != curRow || column != curCol;
    // Set before 16 is raised, so that its handler finds the new cell current.
    curRow = row;
    curCol = column;
    if (scroll)
        EnsureVisible(row);
    Changed();
    if (moved) {
        GridEventArgs a;
        a.row = row;
        a.column = column;
        Raise(16, a);
    }
    return moved;
}

void CDataGrid::Impl::EnsureVisible(long row)
{
    if (row < top) {
        SetTop(row, true);
        return;
    }
    double y, h;
    // RowRect also accepts a top row that is cut off at the bottom, hence the second test on its
    // lower edge.
    if (RowRect(row, &y, &h) && y + h <= ClientHeight())
        return;
    // the first row from which this row is the last one shown whole
    double avail = ClientHeight() - HeadingRowHeight();
    double used = 0;
    // Adds up heights from this row upwards. With 100 pixels for rows of 30, row 9 takes in 9, 8
    // and 7 (90 pixels); row 6 would make 120, so 7 becomes the top. The test on `first` counts
    // the row itself even when it is taller than the view, and it then becomes the top row.
    long first = row + 1;
    while (first > 0) {
        double rh = ShownHeight(first - 1);
        if (used + rh > avail && first <= row)
            break;
        used += rh;
        --first;
    }
    SetTop(first, true);
}

// A key that ticks stands for a click on the cell: the owner hears 50 first
// and may refuse it, or clear the other ticks of a single choice. `value`
// null toggles the cell; a value it already holds is no click.
void CDataGrid::Impl::KeyTick(long row, long column, int shift, const bool* value)
{
    if (!ValidCell(row, column))
        return;
    // Any text but "1" counts as not ticked, so typing 0 in an empty cell ends here with no event.
    if (value && *value == (rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].text == u"1"))
        return;
    GridEventArgs a;
    a.button = 1;
    a.shift = static_cast<short>(shift);
    a.row = row;
    a.column = column;
    Raise(50, a);
    if (a.cancel || !ValidCell(row, column))
        return;
    // Toggling reads the cell after event 50, so it flips whatever the handler left there.
    if (value)
        SetTick(row, column, *value);
    else
        ToggleTick(row, column);
}

// An empty cell becomes "1", then "0", then "1" again. The indexes are not checked here or in
// SetTick; callers test the cell first.
void CDataGrid::Impl::ToggleTick(long row, long column)
{
    SetTick(row, column, rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].text != u"1");
}

void CDataGrid::Impl::SetTick(long row, long column, bool ticked)
{
    GridCell& cell = rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
    const CString text = ticked ? CString(u"1") : CString(u"0");
    // The texts are compared, not the tick states: an empty cell set to unticked does change to
    // "0" and raises 6.
    if (cell.text == text)
        return;
    cell.text = text;
    Changed();
    GridEventArgs a;
    a.row = row;
    a.column = column;
    Raise(6, a);
}

// --- in-place editing ---------------------------------------------------------

void CDataGrid::Impl::BeginEdit(const QString* typed)
{
    // An edit starts through three events: 38, which may refuse it, then 10 and 22. The editor is
    // made after all three, and the row and column are kept in locals because a handler may move
    // the current cell.
    if (edit != Edit::None || !view || !ValidCell(curRow, curCol))
        return;
    long r = curRow, c = curCol;
    if (!TakesEntryAt(r, c))
        return;
    GridEventArgs before;
    before.row = r;
    before.column = c;
    Raise(38, before);
    if (before.cancel)
        return;
    // While the state is Starting, other keys and clicks are ignored and a second BeginEdit
    // returns at once.
    edit = Edit::Starting;
    escapePending = false;
    editRow = r;
    editCol = c;
    GridEventArgs start;
    start.row = r;
    start.column = c;
    Raise(10, start);
    // The handler may have let an Escape through, changed the edit state or removed the row. Going
    // on would index a cell that is gone.
    if (escapePending || edit != Edit::Starting || !ValidCell(r, c)) {
        edit = Edit::None;
        return;
    }
    // Read after event 10, so a text its handler writes into the cell is what the editor shows and
    // what EndEdit compares with.
    original = rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)].text;
    GridEventArgs begins;
    begins.row = r;
    begins.column = c;
    Raise(22, begins);
    if (escapePending || edit != Edit::Starting || !ValidCell(r, c) || !view) {
        edit = Edit::None;
        return;
    }

    std::vector<CString> choices = SplitChoiceList(columns[static_cast<std::size_t>(c)].choiceList);
    QWidget* w;
    if (!choices.empty()) {
        auto* box = new QComboBox(view->viewport());
        box->setEditable(false);
        for (const CString& s : choices)
            box->addItem(ToQString(s));
        box->setCurrentIndex(box->findText(ToQString(original), Qt::MatchExactly));
        w = box;
    } else {
        auto* line = new QLineEdit(view->viewport());
        line->setFrame(false);
        line->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);  // as the cell shows it, Hebrew too
        // column property 7: the most characters a cell takes
        auto most = columns[static_cast<std::size_t>(c)].props.find(7);
        // Without the property, or with 0 or less, the line edit keeps its own limit.
        if (most != columns[static_cast<std::size_t>(c)].props.end() && most->second > 0)
            line->setMaxLength(static_cast<int>(most->second));
        // A typed key replaces the old text: pressing "a" on "old" starts with "a" alone. F2 and a
        // double click pass null and keep "old".
        line->setText(typed ? *typed : ToQString(original));
        w = line;
    }
    w->setFont(FontFor(r, c));
    // The view sees the editor's events before the editor does, until CloseEditor takes the filter
    // off.
    w->installEventFilter(view);
    editor = w;
    edit = Edit::Open;
    Changed();
    PlaceEditor();
    w->show();
    w->setFocus(Qt::OtherFocusReason);
}

void CDataGrid::Impl::EndEdit(bool store)
{
    if (edit != Edit::Open)
        return;
    long r = editRow, c = editCol;
    // Giving up raises no event and leaves the cell's text alone.
    if (!store) {
        CloseEditor();
        edit = Edit::None;
        Changed();
        return;
    }
    // While 25 runs, a nested EndEdit, from a lost focus or a MoveCurrent in the handler, returns
    // at once, so the entry is not stored twice.
    edit = Edit::Ending;
    GridEventArgs a;
    a.row = r;
    a.column = c;
    Raise(25, a);
    // Read after 25, so a text that its handler puts into the editor is the one stored. If the
    // handler cancels, the cell keeps its old text.
    CString text = editor ? FromQString(EditorText()) : original;
    bool changed = false;
    if (!a.cancel && ValidCell(r, c)) {
        changed = text != original;
        rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)].text = text;
    }
    // The editor is gone and the state is None before 6 is raised, so its handler may start
    // another edit.
    CloseEditor();
    edit = Edit::None;
    Changed();
    if (changed) {
        GridEventArgs v;
        v.row = r;
        v.column = c;
        Raise(6, v);
    }
}

bool CDataGrid::Impl::EditorKey(QKeyEvent* e)
{
    int vk = VirtualKeyOf(e);
    int shift = ShiftStateOf(e->modifiers());
    bool isLine = qobject_cast<QLineEdit*>(editor.data()) != nullptr;
    switch (vk) {
    case 13: EndEdit(true); return true;
    case 27: EndEdit(false); return true;
    case 9: {
        // Copied first, because a handler called by EndEdit may open another edit and overwrite
        // these members. In that case the state is not None and the move is left out.
        long r = editRow, c = editCol;
        EndEdit(true);
        if (edit == Edit::None) {
            long next = (shift & 1) ? c - 1 : c + 1;
            // At either end of the row, Tab stores the entry and stays on the cell.
            if (next >= 0 && next < static_cast<long>(columns.size()))
                MoveCurrent(r, next, true);
        }
        return true;
    }
    case 38:
    case 40:
        // In a combo box the arrows go to the box and pick from its list; in a line edit they
        // store the entry and change rows.
        if (isLine) {
            long r = editRow, c = editCol;
            EndEdit(true);
            if (edit == Edit::None) {
                const long next = KeyStepRow(r, vk == 38 ? -1 : 1);
                if (next != r)
                    MoveCurrent(next, c, true);
            }
            return true;
        }
        return false;
    default: return false;
    }
}

bool CDataGrid::Impl::ChoiceColumn(long column) const
{
    // Takes any number, headings included, and a list that splits into no entries counts as no
    // list.
    return column >= 0 && column < static_cast<long>(columns.size()) &&
           !SplitChoiceList(columns[static_cast<std::size_t>(column)].choiceList).empty();
}

void CDataGrid::Impl::DropEditorList()
{
    // Relies on BeginEdit having run just before: with no open edit, or with a line edit, there is
    // nothing to drop.
    if (auto* box = qobject_cast<QComboBox*>(editor.data()); box && edit == Edit::Open)
        box->showPopup();
}

void CDataGrid::Impl::EditorFocusLost()
{
    if (edit == Edit::Open)
        EndEdit(true);
}

QString CDataGrid::Impl::EditorText() const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor.data()))
        return line->text();
    if (auto* box = qobject_cast<QComboBox*>(editor.data()))
        return box->currentIndex() < 0 ? QString() : box->currentText();
    return QString();
}

void CDataGrid::Impl::SetEditorText(const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(editor.data())) {
        line->setText(text);
    } else if (auto* box = qobject_cast<QComboBox*>(editor.data())) {
        int i = box->findText(text, Qt::MatchExactly);
        // A text that is not in the list is added so that it can be selected: with "A" and "B" in
        // the box, "C" becomes index 2. An empty text that is not in the list selects nothing.
        if (i < 0 && !text.isEmpty()) {
            box->addItem(text);
            i = box->count() - 1;
        }
        box->setCurrentIndex(i);
    }
}

void CDataGrid::Impl::CloseEditor()
{
    if (!editor)
        return;
    QWidget* w = editor;
    // Cleared before the widget is touched, so that code reached through its events finds no
    // editor.
    editor = nullptr;
    bool hadFocus = w->hasFocus();
    // Taken off before hiding, which costs the widget its focus. On Escape the state is still
    // Open, and a focus loss passed on to EditorFocusLost would store the entry being given up.
    if (view)
        w->removeEventFilter(view);
    w->hide();
    // Deleted later, since the call may come from the editor's own key event, which is still
    // running.
    w->deleteLater();
    // Keys go on working in the grid after an edit. If the focus had already moved to another
    // widget, it stays there.
    if (hadFocus && view)
        view->setFocus(Qt::OtherFocusReason);
}

void CDataGrid::Impl::PlaceEditor()
{
    if (!editor)
        return;
    QRectF r;
    // When its cell is scrolled out of view the editor is hidden but stays open with its text, and
    // it returns with the cell. The one-pixel inset keeps it off the cell's edges: 80 by 18 at
    // (10, 20) gives 78 by 16 at (11, 21).
    if (CellRect(editRow, editCol, &r)) {
        editor->setGeometry(r.adjusted(1, 1, -1, -1).toAlignedRect());
        if (!editor->isVisible() && view && view->isVisible())
            editor->show();
    } else {
        editor->hide();
    }
}
