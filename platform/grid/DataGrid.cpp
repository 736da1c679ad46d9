// CDataGrid: the operations of the grid's wrappers on its model.
// Operations that may raise an event hold the model (keep) for their whole
// run: a handler may destroy the CDataGrid itself.
#include "platform/grid/DataGrid.h"

#include "platform/grid/DataGridImpl.h"
#include "platform/grid/DataGridQt.h"
#include "platform/grid/GridView.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

QString ToQString(const CString& s)
{
    // The length is passed along, so a text with a zero character inside is not cut short there.
    return QString::fromUtf16(s.str().data(), static_cast<qsizetype>(s.str().size()));
}

CString FromQString(const QString& s)
{
    return CString(std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())));
}

namespace {

std::function<QString(const CString&)>& FaceMap()
{
    // One map for the whole process, empty until SetGridFaceMap fills it. Being local to the
    // function, it is made at first use, whatever the order in which other statics start.
    static std::function<QString(const CString&)> map;
    return map;
}

// The window layer's font map (installed with the application): the grid
// names faces as the original platform did.
QString MapFace(const CString& face)
{
    if (FaceMap())
        return FaceMap()(face);
    return ToQString(face);
}

// Here to names a gap between elements as counted before the move, not the final index. With A B C
// D E, moving 1 to 4 takes out B and puts it at 3, giving A C D B E; moving 3 to 1 gives A D B C
// E. A target of n or AtEnd puts the item last. A bad index leaves the vector as it was.
template <class T>
void MoveElement(std::vector<T>& v, long from, long to)
{
    long n = static_cast<long>(v.size());
    if (from < 0 || from >= n)
        return;
    if (to != CDataGrid::AtEnd && (to < 0 || to > n))
        return;
    T item = std::move(v[static_cast<std::size_t>(from)]);
    v.erase(v.begin() + from);
    long at;
    if (to == CDataGrid::AtEnd || to >= n)
        at = n - 1;
    else
        at = to > from ? to - 1 : to;
    v.insert(v.begin() + at, std::move(item));
}

}  // namespace

// Empty choices in the middle count, so that positions stay true: "A", tab, tab, "B" gives three
// choices, the second one empty. An empty list gives none.
std::vector<CString> SplitChoiceList(const CString& list)
{
    std::vector<CString> out;
    std::u16string_view s = list.view();
    if (s.empty())
        return out;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = s.find(u'\t', start);
        if (tab == std::u16string_view::npos) {
            // a final tab ends the list without an empty choice
            if (start < s.size())
                out.emplace_back(s.substr(start));
            break;
        }
        out.emplace_back(s.substr(start, tab - start));
        start = tab + 1;
    }
    return out;
}

// Fonts are looked up each time MakeQFont runs, so a new map serves the fonts made after this
// call; no grid is repainted here.
void SetGridFaceMap(std::function<QString(const CString& face)> map)
{
    FaceMap() = std::move(map);
}

QFont MakeQFont(const GridFont& font)
{
    QFont f(MapFace(font.face));
    // Qt refuses a point size that is not above zero, so a font without a size becomes 8 points.
    f.setPointSizeF(font.pointSize > 0 ? font.pointSize : 8.0);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

CDataGrid::Impl::Impl() = default;

// Kept out of the constructor because shared_from_this works only once a shared_ptr owns the
// object; called during construction it would throw. CDataGrid calls this right after make_shared.
void CDataGrid::Impl::CreateView()
{
    view = new GridView(shared_from_this());
}

// The grid may go while its widget is handling an event (a handler destroyed
// the grid's owner): the widget is told and deleted once that event is done.
CDataGrid::Impl::~Impl()
{
    // A QPainter must not outlive what it paints on, so one still open is ended before the view
    // and the model's own members go.
    if (externalPainter) {
        externalPainter->end();
        delete externalPainter;
    }
    if (view) {
        view->Detach();
        view->hide();
        view->deleteLater();
    }
}

// The arguments go by reference, so what a handler writes, such as Cancel, is there for the caller
// to read afterwards. Without a sink they come back as they were.
void CDataGrid::Impl::Raise(int dispid, GridEventArgs& args)
{
    if (sink)
        sink(dispid, args);
}

// Testing the column against the column list is enough to index a row's cells only because each
// row holds one cell per column. Code that adds, removes or moves columns must do the same to the
// cells of every row.
bool CDataGrid::Impl::ValidCell(long row, long column) const
{
    return row >= 0 && column >= 0 && row < static_cast<long>(rows.size()) &&
           column < static_cast<long>(columns.size());
}

// A non-zero property 15 makes the column take no room, but its stored width stays, so setting the
// property back to 0 brings the old width back.
double CDataGrid::Impl::ShownWidth(long column) const
{
    if (column < 0 || column >= static_cast<long>(columns.size()))
        return 0;
    const GridColumn& c = columns[static_cast<std::size_t>(column)];
    const auto hidden = c.props.find(15);
    if (hidden != c.props.end() && hidden->second != 0)
        return 0;
    return std::max(0.0, static_cast<double>(c.width));
}

// A column is a tick column when told so, or by its properties: 20 must be 1, the choice list
// empty and 6 anything but 135. A column with 20 set to 1 and 6 never set qualifies, until it is
// given a choice list.
bool CDataGrid::Impl::IsTickColumn(long column) const
{
    if (column < 0 || column >= static_cast<long>(columns.size()))
        return false;
    const GridColumn& c = columns[static_cast<std::size_t>(column)];
    if (c.ticks)
        return true;
    auto p20 = c.props.find(20);
    auto p6 = c.props.find(6);
    return p20 != c.props.end() && p20->second == 1 && c.choiceList.IsEmpty() &&
           (p6 == c.props.end() || p6->second != 135);
}

// Cells are added or dropped at the right end only; the others keep their place. That suits a
// changed column count, but not an insertion in the middle, for which see AddColumn.
void CDataGrid::Impl::FitColumns(GridRow& row) const
{
    row.cells.resize(columns.size());
}

// Sets the mark that ScrollRows takes off all rows, so a row the program has written to counts as
// filled.
void CDataGrid::Impl::MarkSupplied(long row)
{
    if (row >= 0 && row < static_cast<long>(rows.size()))
        rows[static_cast<std::size_t>(row)].supplied = true;
}

void CDataGrid::Impl::Changed()
{
    // Painting may itself lead to changes in the model; asking for another paint from there would
    // keep the grid painting without end.
    if (rendering)
        return;
    dirty = true;
    ScheduleSync();
    PlaceEditor();
    // With redraw off the change is only noted in dirty. SetAutoRedraw calls Changed again when
    // redraw comes back, and that shows everything gathered meanwhile.
    if (autoRedraw)
        Show();
}

void CDataGrid::Impl::AreaChanged(const QRect& area)
{
    if (rendering || area.isEmpty())
        return;
    // The union is the rectangle around both areas: 10 by 10 at (0,0) and 10 by 10 at (50,50)
    // become 60 by 60 at (0,0). Nothing due is lost, but more than needed may be painted.
    dirtyArea = dirtyArea.united(area);
    if (autoRedraw)
        Show(area);
}

// For a change that moves only this row's lower edge and the rows below it. With a heading 20
// high, rows of 15, top at 0 and row 3 changed, the area starts at 20 + 3 * 15 = 65 and runs to
// the bottom, leaving the rows above alone.
void CDataGrid::Impl::RowsChangedFrom(long row)
{
    if (rendering)
        return;
    ScheduleSync();
    PlaceEditor();
    // Rows above the first visible one move nothing that shows.
    if (row < top)
        return;
    double y = HeadingRowHeight();
    // The kept picture can be larger than the client area, so the larger of the two counts;
    // otherwise the part outside the client would keep its old rows.
    const int height = std::max(ClientHeight(), image.height());
    for (long r = top; r < row && y < height; ++r)
        y += ShownHeight(r);
    // Rounded down because heights may be fractions: the pixel line shared with the row above has
    // to be painted too.
    const int from = static_cast<int>(std::floor(y));
    if (from < height)
        AreaChanged(QRect(0, from, std::max(ClientWidth(), image.width()), height - from));
}

// ---------------------------------------------------------------------------

CDataGrid::CDataGrid() : m_impl(std::make_shared<Impl>())
{
    m_impl->CreateView();
}

// A handler running now may still hold the grid: from here on it raises nothing.
CDataGrid::~CDataGrid()
{
    m_impl->sink = nullptr;
}

void CDataGrid::SetEventSink(EventSink sink)
{
    m_impl->sink = std::move(sink);
}

void CDataGrid::SetEntryOwner(EntryOwner handles)
{
    m_impl->entryOwner = std::move(handles);
    // Forgets a yes kept from the former owner, so that TakesEntryAt asks the new one.
    m_impl->ownerTakesEntries = -1;
    m_impl->Changed();
}

void CDataGrid::SetEntryCells(EntryCells cells)
{
    m_impl->entryCells = std::move(cells);
    m_impl->Changed();
}

bool CDataGrid::TakesEntryAt(long row, long column) const
{
    return m_impl->TakesEntryAt(row, column);
}

// The cell must exist and not be a tick cell, then the owner must handle at least one of the five
// events below, then entryCells decides for the single cell. An owner or entryCells that was not
// set raises no objection, so with neither, every existing cell outside tick columns takes entry.
bool CDataGrid::Impl::TakesEntryAt(long row, long column) const
{
    if (!ValidCell(row, column) || IsTickColumn(column))
        return false;
    if (entryOwner && ownerTakesEntries != 1) {
        // Only a yes is kept: asked while its window is still being made,
        // the owner may not answer yet.
        for (int dispid : {38, 10, 22, 25, 6})
            if (entryOwner(dispid))
                ownerTakesEntries = 1;
        if (ownerTakesEntries != 1)
            return false;
    }
    return !entryCells || entryCells(row, column);
}

COLORREF CDataGrid::GetBackColor() const
{
    return m_impl->backColor;
}

void CDataGrid::SetBackColor(COLORREF colour)
{
    const bool changed = colour != m_impl->backColor;
    m_impl->backColor = colour;
    // With redraw off nothing paints the cells again, and the kept picture
    // would show the old colour where it was painted before (and go on
    // showing it after the grid grows).
    if (changed && !m_impl->image.isNull())
        m_impl->image.fill(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    m_impl->Changed();
}

BOOL CDataGrid::GetAutoRedraw() const
{
    return m_impl->autoRedraw ? TRUE : FALSE;
}

void CDataGrid::SetAutoRedraw(BOOL redraw)
{
    bool on = redraw != FALSE;
    // Setting the same state again does nothing, so a repeated TRUE is no way to force a repaint;
    // Invalidate is.
    if (on == m_impl->autoRedraw)
        return;
    m_impl->autoRedraw = on;
    if (on) {
        // Rows and columns may have changed a good deal while redraw was off, so the view is
        // brought into range before it is shown.
        m_impl->ClampView();
        m_impl->Changed();
    }
}

void CDataGrid::SetShowScrollBar(long show)
{
    // Three states come out of any number: below zero leaves it to the rows, 0 is off, and
    // everything else, such as 5, is stored as 1.
    m_impl->showScrollBar = show < 0 ? ScrollBarAsRowsNeed : show ? 1 : 0;
    m_impl->SyncScrollBars();
}

long CDataGrid::GetScrollPosition() const
{
    return m_impl->scrollPos;
}

void CDataGrid::SetScrollPosition(long position)
{
    auto keep = m_impl;
    Impl& g = *keep;
    g.scrollPos = position;
    g.SetTop(position, false);
}

// A count above zero starts the mode in which the program supplies rows as they are needed; zero
// or less ends it and leaves the rows in place. Calling it again with the same count still takes
// the supplied mark off every row, and so has them all asked for anew.
void CDataGrid::ScrollRows(long count)
{
    auto keep = m_impl;
    Impl& g = *keep;
    g.EndEdit(true);
    if (count < 0)
        count = 0;
    g.virtualRows = count;
    if (count > 0) {
        if (static_cast<long>(g.rows.size()) != count)
            SetRowCount(count);
        g.virtualRows = count;  // counting the rows anew ends the mode; this count starts it
        for (GridRow& r : g.rows)
            r.supplied = false;
        // The position may date from a longer list: at 150 with a new count of 100 it becomes 99,
        // the last row.
        g.scrollPos = std::clamp(g.scrollPos, 0L, count - 1);
        g.ScheduleFill();
    }
    g.Changed();
}

long CDataGrid::GetScrollRows() const
{
    return m_impl->virtualRows;
}

void CDataGrid::SetProp(long dispid, long value)
{
    m_impl->gridProps[dispid] = value;
}

// Looks the number up without adding it, so a property never set reads as 0 and leaves no entry
// behind. GetColumnProp and GetCurrentCellProp do the same.
long CDataGrid::GetProp(long dispid) const
{
    auto it = m_impl->gridProps.find(dispid);
    return it == m_impl->gridProps.end() ? 0 : it->second;
}

GridFont CDataGrid::GetFont() const
{
    return m_impl->font;
}

// Row heights and column widths are left as they are. A caller who wants them to suit the new font
// can get sizes from RowHeightShowing and ColumnWidthShowing.
void CDataGrid::SetFont(const GridFont& font)
{
    m_impl->font = font;
    m_impl->HeadingsChanged();
    m_impl->RowHeadingsShrank();
    m_impl->ClampView();
    m_impl->Changed();
}

// --- rows -------------------------------------------------------------------

long CDataGrid::GetRowCount() const
{
    return static_cast<long>(m_impl->rows.size());
}

void CDataGrid::SetRowCount(long count)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (count < 0)
        count = 0;
    // Must come before the resize, while editRow still names an existing row. The entry is given
    // up, as its row is going; an edit in a row that stays is not touched.
    if (g.edit == Impl::Edit::Open && g.editRow >= count)
        g.EndEdit(false);
    // Pattern for the rows added at the end: default height and one cell per column, as ValidCell
    // relies on. Rows already there keep their contents and height.
    GridRow blank;
    blank.height = g.defaultRowHeight;
    g.FitColumns(blank);
    if (count < static_cast<long>(g.rows.size())) {
        g.RowHeadingsShrank();
        g.HidePopups();
    }
    g.rows.resize(static_cast<std::size_t>(count), blank);
    // A plain row count ends the supplied-rows mode; ScrollRows counts on this and sets its own
    // number again after calling here.
    g.virtualRows = 0;
    g.ClampView();
    g.Changed();
}

// Returns the index the row really got. With 5 rows, position 2 gives 2, while -1 or 9 gives 5,
// the end. Values beyond the last column are dropped, and cells without a value stay empty.
long CDataGrid::AddRow(long position, const std::vector<CString>& values)
{
    auto keep = m_impl;
    Impl& g = *keep;
    // Done before anything is counted, so that the row's cells and its position are worked out
    // from the model as the finished edit leaves it.
    g.EndEdit(true);
    GridRow row;
    row.height = g.defaultRowHeight;
    g.FitColumns(row);
    for (std::size_t i = 0; i < values.size() && i < row.cells.size(); ++i)
        row.cells[i].text = values[i];
    row.supplied = true;
    long n = static_cast<long>(g.rows.size());
    long at = (position < 0 || position > n) ? n : position;
    g.rows.insert(g.rows.begin() + at, std::move(row));
    g.Changed();
    return at;
}

void CDataGrid::MoveRow(long from, long to)
{
    auto keep = m_impl;
    Impl& g = *keep;
    g.EndEdit(true);
    // The whole GridRow moves, so heading, font, height and cells go with it. The target is a gap,
    // as MoveElement counts it.
    MoveElement(g.rows, from, to);
    g.HidePopups();
    g.Changed();
}

void CDataGrid::RemoveRow(long row)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (row < 0 || row >= static_cast<long>(g.rows.size()))
        return;
    // An edit in another row ends with its entry kept, one in this row with its entry given up. It
    // has to end before the erase: when row 2 goes, an edit in row 4 would otherwise point at what
    // used to be row 5.
    if (g.edit != Impl::Edit::None)
        g.EndEdit(g.editRow != row);
    g.rows.erase(g.rows.begin() + row);
    g.RowHeadingsShrank();
    g.HidePopups();
    g.ClampView();
    g.Changed();
}

void CDataGrid::SetUserRowChanges(bool insertAllowed, bool deleteAllowed)
{
    // These two flags concern what the user may do; AddRow and RemoveRow do not ask them when the
    // program calls.
    m_impl->userInserts = insertAllowed;
    m_impl->userDeletes = deleteAllowed;
}

void CDataGrid::RemoveAllRows()
{
    auto keep = m_impl;
    Impl& g = *keep;
    g.EndEdit(false);
    g.rows.clear();
    g.RowHeadingsShrank();
    g.HidePopups();
    g.virtualRows = 0;
    g.ClampView();
    g.Changed();
}

float CDataGrid::RowHeightShowing(const GridFont& font)
{
    // Rounded up to whole pixels plus 2: a font 13.4 high asks for 14 + 2 = 16.
    return static_cast<float>(std::ceil(QFontMetricsF(MakeQFont(font)).height())) + 2.0f;
}

float CDataGrid::ColumnWidthShowing(const GridFont& font, const CString& text)
{
    // A pixel more on each side for a glyph that reaches past its advance.
    const QFontMetricsF metrics(MakeQFont(font));
    // The advance is rounded up and 8 added, so a text 40.2 wide gets 41 + 8 = 49.
    return static_cast<float>(std::ceil(metrics.horizontalAdvance(ToQString(text)))) + 8.0f;
}

void CDataGrid::SetAllRowHeights(float height)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (height < 0)
        return;
    // Also the height for rows added from now on, not just for those present. The heading row has
    // its own height and keeps it.
    g.defaultRowHeight = height;
    for (GridRow& r : g.rows)
        r.height = height;
    g.Changed();
}

float CDataGrid::GetRowHeight(long row) const
{
    const Impl& g = *m_impl;
    if (row == HeadingRow)
        return g.HeadingRowHeight();
    if (row < 0 || row >= static_cast<long>(g.rows.size()))
        return 0.0f;
    return g.rows[static_cast<std::size_t>(row)].height;
}

void CDataGrid::SetRowHeight(long row, float height)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (height < 0)
        return;
    // A new heading height shifts every row, so the view is checked and the whole grid shown. A
    // single row moves only what lies below it, which RowsChangedFrom covers with a smaller area.
    if (row == HeadingRow) {
        g.headingRowHeight = height;
        g.ClampView();
        g.Changed();
    } else if (row >= 0 && row < static_cast<long>(g.rows.size())) {
        g.rows[static_cast<std::size_t>(row)].height = height;
        g.RowsChangedFrom(row);
    }
}

CString CDataGrid::GetRowHeading(long row) const
{
    const Impl& g = *m_impl;
    if (row == HeadingRow)
        return g.cornerHeading;
    if (row < 0 || row >= static_cast<long>(g.rows.size()))
        return CString();
    return g.rows[static_cast<std::size_t>(row)].heading;
}

void CDataGrid::SetRowHeading(long row, const CString& heading)
{
    auto keep = m_impl;
    Impl& g = *keep;
    // The corner has one text, reached both from here and from SetColumnHeading with
    // HeadingColumn; whichever writes last wins.
    if (row == HeadingRow) {
        g.cornerHeading = heading;
        g.HeadingsChanged();
        g.RowHeadingsShrank();
    } else if (row >= 0 && row < static_cast<long>(g.rows.size())) {
        g.rows[static_cast<std::size_t>(row)].heading = heading;
        g.RowHeadingSet(heading);
        g.MarkSupplied(row);
    } else
        return;
    g.Changed();
}

void CDataGrid::SetRowValues(long row, const std::vector<CString>& values)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (row < 0 || row >= static_cast<long>(g.rows.size()))
        return;
    GridRow& r = g.rows[static_cast<std::size_t>(row)];
    // Tells whether any text really differs, so that writing the same values again leaves an open
    // tip alone. Each comparison must come before its assignment. Cells beyond the given values
    // keep their text.
    bool rewritten = false;
    for (std::size_t i = 0; i < values.size() && i < r.cells.size(); ++i) {
        rewritten = rewritten || r.cells[i].text != values[i];
        r.cells[i].text = values[i];
    }
    // Set even when no text changed: the program has answered for this row, and equal values are
    // an answer too.
    r.supplied = true;
    if (rewritten)
        g.HidePopupsOfRow(row);
    g.Changed();
}

void CDataGrid::SetRowFont(long row, const GridFont& font)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (row < 0 || row >= static_cast<long>(g.rows.size()))
        return;
    g.rows[static_cast<std::size_t>(row)].font = font;
    g.Changed();
}

long CDataGrid::GetFirstVisibleRow(long index) const
{
    // Gives back the number last passed to SetFirstVisibleRow, not the row now at the top.
    return index == 2 ? m_impl->prop19 : 0;
}

void CDataGrid::SetFirstVisibleRow(long index, long row)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (index != 2)
        return;
    // SetTop may settle on another row than the one asked for. prop19 keeps the request, while
    // scrollPos below takes the top that came out of it.
    g.SetTop(row, false);
    g.prop19 = row;
    if (g.virtualRows > 0)
        g.scrollPos = g.top;
}

void CDataGrid::SetRowsProp(long dispid, long value)
{
    m_impl->rowsProps[dispid] = value;
}

long CDataGrid::RowsMethod15(long)
{
    return 0;
}

void CDataGrid::SetRowProp(long row, long dispid, long value)
{
    auto keep = m_impl;
    Impl& g = *keep;
    // Property 1 is the only one kept; other numbers are ignored without a sign. Nothing is
    // repainted for it.
    if (dispid == 1 && row >= 0 && row < static_cast<long>(g.rows.size()))
        g.rows[static_cast<std::size_t>(row)].prop1 = value;
}

void CDataGrid::RowMethod11(long) {}

// --- columns ----------------------------------------------------------------

long CDataGrid::GetColumnCount() const
{
    return static_cast<long>(m_impl->columns.size());
}

void CDataGrid::SetColumnCount(long count)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (count < 0)
        count = 0;
    if (g.edit == Impl::Edit::Open && g.editCol >= count)
        g.EndEdit(false);
    // The column list is resized first because FitColumns reads its size. From here until the loop
    // ends, rows and columns disagree, so no cell may be looked up in between.
    g.columns.resize(static_cast<std::size_t>(count));
    for (GridRow& r : g.rows)
        g.FitColumns(r);
    g.HeadingsChanged();
    g.ClampView();
    g.Changed();
}

void CDataGrid::AddColumn(long position)
{
    auto keep = m_impl;
    Impl& g = *keep;
    g.EndEdit(true);
    long n = static_cast<long>(g.columns.size());
    long at = (position < 0 || position > n) ? n : position;
    g.columns.insert(g.columns.begin() + at, GridColumn());
    // Each row gets its empty cell at the same index as the new column. FitColumns would add it at
    // the right end instead, and the texts from this column on would stand under the wrong
    // headings.
    for (GridRow& r : g.rows)
        r.cells.insert(r.cells.begin() + at, GridCell());
    g.ClampView();
    g.Changed();
}

void CDataGrid::InsertColumn(long, long where)
{
    // Here where names the column to insert after, while AddColumn wants the index of the new one:
    // 2 becomes 3. AtEnd is a marker, not an index, and is passed on without adding 1. The first
    // argument has no effect.
    AddColumn(where == AtEnd ? AtEnd : where + 1);
}

void CDataGrid::MoveColumn(long from, long to)
{
    auto keep = m_impl;
    Impl& g = *keep;
    long n = static_cast<long>(g.columns.size());
    // Tested before the edit is ended, so a call for a column that does not exist leaves an open
    // edit alone.
    if (from < 0 || from >= n)
        return;
    g.EndEdit(true);
    MoveElement(g.columns, from, to);
    // Every row has as many cells as there are columns, so the same pair of numbers makes the same
    // move in each, and a target refused for the columns is refused for the cells too.
    for (GridRow& r : g.rows)
        MoveElement(r.cells, from, to);
    g.Changed();
}

void CDataGrid::RemoveColumn(long column)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (column < 0 || column >= static_cast<long>(g.columns.size()))
        return;
    // As in RemoveRow: the entry is given up only if its own column goes, and the edit ends while
    // editCol still fits the columns.
    if (g.edit != Impl::Edit::None)
        g.EndEdit(g.editCol != column);
    g.columns.erase(g.columns.begin() + column);
    for (GridRow& r : g.rows)
        r.cells.erase(r.cells.begin() + column);
    g.HeadingsChanged();
    g.ClampView();
    g.Changed();
}

long CDataGrid::GetFirstVisibleColumn(long index) const
{
    return index == 2 ? m_impl->firstCol : 0;
}

void CDataGrid::SetFirstVisibleColumn(long index, long column)
{
    if (index == 2)
        m_impl->SetFirstColumn(column, false);
}

void CDataGrid::SetColumnsProp(long dispid, long value)
{
    m_impl->columnsProps[dispid] = value;
}

CString CDataGrid::GetColumnHeading(long column) const
{
    const Impl& g = *m_impl;
    if (column == HeadingColumn)
        return g.cornerHeading;
    if (column < 0 || column >= static_cast<long>(g.columns.size()))
        return CString();
    return g.columns[static_cast<std::size_t>(column)].heading;
}

void CDataGrid::SetColumnHeading(long column, const CString& heading)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (column == HeadingColumn) {
        g.cornerHeading = heading;
        g.RowHeadingsShrank();
    } else if (column >= 0 && column < static_cast<long>(g.columns.size()))
        g.columns[static_cast<std::size_t>(column)].heading = heading;
    else
        return;
    g.HeadingsChanged();
    g.ClampView();
    g.Changed();
}

float CDataGrid::GetColumnWidth(long column) const
{
    const Impl& g = *m_impl;
    if (column == HeadingColumn)
        return g.RowHeadingWidth();
    if (column < 0 || column >= static_cast<long>(g.columns.size()))
        return 0.0f;
    return g.columns[static_cast<std::size_t>(column)].width;
}

void CDataGrid::SetColumnWidth(long column, float width)
{
    auto keep = m_impl;
    Impl& g = *keep;
    // A negative width becomes 0, whereas SetRowHeight ignores a negative height and keeps the old
    // one.
    if (width < 0)
        width = 0;
    if (column == HeadingColumn)
        g.rowHeadingWidth = width;
    else if (column >= 0 && column < static_cast<long>(g.columns.size()))
        g.columns[static_cast<std::size_t>(column)].width = width;
    else
        return;
    // Changed places the editor too, but returns at once while the grid is rendering; placed here,
    // the editor follows the new width in that case as well.
    g.PlaceEditor();
    g.Changed();
}

void CDataGrid::SetColumnFont(long column, const GridFont& font)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (column < 0 || column >= static_cast<long>(g.columns.size()))
        return;
    g.columns[static_cast<std::size_t>(column)].font = font;
    g.Changed();
}

GridFont CDataGrid::GetColumnFont(long column) const
{
    const Impl& g = *m_impl;
    // A column without a font of its own gives the grid's font, so its answer changes with
    // SetFont.
    if (column < 0 || column >= static_cast<long>(g.columns.size()) || !g.columns[static_cast<std::size_t>(column)].font)
        return g.font;
    return *g.columns[static_cast<std::size_t>(column)].font;
}

CString CDataGrid::GetColumnChoiceList(long column) const
{
    const Impl& g = *m_impl;
    if (column < 0 || column >= static_cast<long>(g.columns.size()))
        return CString();
    return g.columns[static_cast<std::size_t>(column)].choiceList;
}

void CDataGrid::SetColumnChoiceList(long column, const CString& tabSeparated)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (column < 0 || column >= static_cast<long>(g.columns.size()))
        return;
    g.columns[static_cast<std::size_t>(column)].choiceList = tabSeparated;
    g.Changed();
}

std::vector<CString> CDataGrid::GetColumnChoices(long column) const
{
    return SplitChoiceList(GetColumnChoiceList(column));
}

void CDataGrid::SetColumnTicks(long column, BOOL ticks)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (column < 0 || column >= static_cast<long>(g.columns.size()))
        return;
    g.columns[static_cast<std::size_t>(column)].ticks = ticks != FALSE;
    g.Changed();
}

// Answers for what the column is, not for what SetColumnTicks last stored: its properties alone
// can make it TRUE, and then SetColumnTicks with FALSE does not change the answer.
BOOL CDataGrid::GetColumnTicks(long column) const
{
    return m_impl->IsTickColumn(column) ? TRUE : FALSE;
}

void CDataGrid::SetColumnProp(long column, long dispid, long value)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (column < 0 || column >= static_cast<long>(g.columns.size()))
        return;
    g.columns[static_cast<std::size_t>(column)].props[dispid] = value;
    // Some of these numbers change what is drawn, 15 in ShownWidth and 6 and 20 in IsTickColumn,
    // so any new value repaints the grid.
    g.Changed();
}

long CDataGrid::GetColumnProp(long column, long dispid) const
{
    const Impl& g = *m_impl;
    if (column < 0 || column >= static_cast<long>(g.columns.size()))
        return 0;
    const auto& props = g.columns[static_cast<std::size_t>(column)].props;
    auto it = props.find(dispid);
    return it == props.end() ? 0 : it->second;
}

// --- cells ------------------------------------------------------------------

CString CDataGrid::GetCellValue(long row, long column) const
{
    const Impl& g = *m_impl;
    if (!g.ValidCell(row, column))
        return CString();
    return g.rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].text;
}

void CDataGrid::SetCellValue(long row, long column, const CString& value)
{
    auto keep = m_impl;
    Impl& g = *keep;
    // The heading row is tested first, so heading row and heading column together reach the corner
    // by way of SetColumnHeading.
    if (row == HeadingRow) {
        SetColumnHeading(column, value);
        return;
    }
    if (column == HeadingColumn) {
        SetRowHeading(row, value);
        return;
    }
    if (!g.ValidCell(row, column))
        return;
    CString& text = g.rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].text;
    if (text != value) {
        // What the row showed has gone (a program-scrolled grid rewrites its
        // rows): so has its tip.
        text = value;
        g.HidePopupsOfRow(row);
    }
    // Outside the comparison on purpose: a row counts as supplied even if it is given the text it
    // already had.
    g.MarkSupplied(row);
    g.Changed();
}

COLORREF CDataGrid::GetCellBackColor(long row, long column) const
{
    const Impl& g = *m_impl;
    if (!g.ValidCell(row, column))
        return 0xFFFFFF;
    return g.rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].back;
}

void CDataGrid::SetCellBackColor(long row, long column, COLORREF colour)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (!g.ValidCell(row, column))
        return;
    // Only the three colour bytes are kept: 0x02123456 is stored as 0x123456.
    g.rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].back = colour & 0xFFFFFF;
    g.Changed();
}

void CDataGrid::SetCellFont(long row, long column, const GridFont& font)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (!g.ValidCell(row, column))
        return;
    g.rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].font = font;
    g.Changed();
}

void CDataGrid::SetCellColor3(long row, long column, long colour)
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (!g.ValidCell(row, column))
        return;
    g.rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].color3 = colour;
}

BOOL CDataGrid::GetCellRect(long row, long column, long, float* left, float* top, float* right,
                            float* bottom) const
{
    // The cell being painted is where it is painted, also when the grid
    // shows only part of it (the last row): an owner draws it all there.
    if (GetPaintedCellRect(row, column, left, top, right, bottom))
        return TRUE;
    // For a cell that does not show, every rectangle value asked for is set to 0 and the result is
    // FALSE. Each pointer may be null.
    QRectF r;
    const bool shown = m_impl->CellRect(row, column, &r);
    if (left)
        *left = shown ? static_cast<float>(r.left()) : 0.0f;
    if (top)
        *top = shown ? static_cast<float>(r.top()) : 0.0f;
    if (right)
        *right = shown ? static_cast<float>(r.right()) : 0.0f;
    if (bottom)
        *bottom = shown ? static_cast<float>(r.bottom()) : 0.0f;
    return shown ? TRUE : FALSE;
}

BOOL CDataGrid::GetPaintedCellRect(long row, long column, float* left, float* top, float* right,
                                   float* bottom) const
{
    const Impl& g = *m_impl;
    // Answers only while this very cell is being painted. Otherwise it returns FALSE and leaves
    // the caller's values untouched, which lets GetCellRect go on to work them out itself.
    if (!g.painting || g.paintingRow != row || g.paintingColumn != column)
        return FALSE;
    const QRectF& r = g.paintingRect;
    if (left)
        *left = static_cast<float>(r.left());
    if (top)
        *top = static_cast<float>(r.top());
    if (right)
        *right = static_cast<float>(r.right());
    if (bottom)
        *bottom = static_cast<float>(r.bottom());
    return TRUE;
}

void CDataGrid::RedrawCell(long, long)
{
    // The cell numbers are not used: the whole grid is marked as changed, and with redraw off it
    // is not shown yet.
    m_impl->Changed();
}

long CDataGrid::HitTest(float x, float y, short* part, long* row, long* column) const
{
    long r = -1, c = -1;
    m_impl->HitTest(QPointF(x, y), &r, &c);
    // A hit needs both a row and a column. If only one is found, the point counts as a miss, and
    // both come back as -1 with part 0.
    bool hit = r != -1 && c != -1;
    if (part)
        *part = hit ? 2 : 0;
    if (row)
        *row = hit ? r : -1;
    if (column)
        *column = hit ? c : -1;
    return hit ? 1 : 0;
}

// --- current cell -----------------------------------------------------------

long CDataGrid::GetCurrentRow() const
{
    return m_impl->curRow;
}

void CDataGrid::SetCurrentRow(long row)
{
    auto keep = m_impl;
    // The column stays as it is. Setting a row and then a column therefore makes two separate
    // moves, the first aiming at the new row in the old column.
    keep->MoveCurrent(row, keep->curCol, false);
}

long CDataGrid::GetCurrentColumn() const
{
    return m_impl->curCol;
}

void CDataGrid::SetCurrentColumn(long column)
{
    auto keep = m_impl;
    keep->MoveCurrent(keep->curRow, column, false);
}

BOOL CDataGrid::IsEditing() const
{
    // An edit that is still starting does not count, as its editor is not open yet; one that is
    // ending does, so a handler running at that point still sees TRUE.
    return m_impl->edit == Impl::Edit::Open || m_impl->edit == Impl::Edit::Ending ? TRUE : FALSE;
}

CString CDataGrid::GetEditValue() const
{
    const Impl& g = *m_impl;
    // While the editor is open or closing, its text can differ from the cell's, and the editor's
    // is the one returned. At other times the current cell's text is given, or an empty string if
    // there is no such cell.
    if (g.editor && (g.edit == Impl::Edit::Open || g.edit == Impl::Edit::Ending))
        return FromQString(g.EditorText());
    return GetCellValue(g.curRow, g.curCol);
}

void CDataGrid::SetEditValue(const CString& value)
{
    auto keep = m_impl;
    Impl& g = *keep;
    // With an editor open only its text changes here, and the cell keeps the old value for now.
    // Without one, the value goes straight into the current cell.
    if (g.editor && (g.edit == Impl::Edit::Open || g.edit == Impl::Edit::Ending))
        g.SetEditorText(ToQString(value));
    else
        SetCellValue(g.curRow, g.curCol, value);
}

CString CDataGrid::GetOriginalValue() const
{
    const Impl& g = *m_impl;
    // Unlike GetEditValue this covers a starting edit too: original counts from the first step of
    // an edit to its last.
    if (g.edit != Impl::Edit::None)
        return g.original;
    return GetCellValue(g.curRow, g.curCol);
}

void CDataGrid::SetCurrentCellProp(long dispid, long value)
{
    m_impl->currentProps[dispid] = value;
}

long CDataGrid::GetCurrentCellProp(long dispid) const
{
    auto it = m_impl->currentProps.find(dispid);
    return it == m_impl->currentProps.end() ? 0 : it->second;
}

void CDataGrid::BeginEdit()
{
    auto keep = m_impl;
    keep->BeginEdit(nullptr);
}

void CDataGrid::SendKey(int virtualKey, int shift)
{
    auto keep = m_impl;
    Impl& g = *keep;
    // 27 is the Escape key. An edit still starting cannot be ended halfway, so the key is noted in
    // escapePending; an open one ends with its entry given up; for one already ending the key is
    // swallowed. With no edit, Escape goes to KeyPress like other keys.
    if (virtualKey == 27 && g.edit != Impl::Edit::None) {
        if (g.edit == Impl::Edit::Starting)
            g.escapePending = true;
        else if (g.edit == Impl::Edit::Open)
            g.EndEdit(false);
        return;
    }
    g.KeyPress(virtualKey, shift, QString());
}

void CDataGrid::Invalidate()
{
    auto keep = m_impl;
    Impl& g = *keep;
    if (g.rendering)
        return;
    g.dirty = true;
    // Asked for by name, so it shows the grid even with redraw off, where Changed would only note
    // it.
    g.Show();
}

void CDataGrid::Invalidate(float left, float top, float right, float bottom)
{
    auto keep = m_impl;
    const QRectF area(QPointF(left, top), QPointF(right, bottom));
    // The corners may come in either order, and fractions are rounded outwards: (1.5, 2.5) to
    // (10.2, 8.1) becomes x 1 to 11 and y 2 to 9. Unlike the call without arguments, this one
    // waits while redraw is off.
    keep->AreaChanged(area.normalized().toAlignedRect());
}

void CDataGrid::UpdateNow()
{
    auto keep = m_impl;
    Impl& g = *keep;
    // A handler called during painting may ask for an update; painting again from inside a paint
    // has to be refused.
    if (g.rendering || !g.view)
        return;
    // Only what was asked to show anew is painted now (as the window
    // system paints only what is invalid); all of it when that is unknown.
    const QRect area = g.showDue;
    // Emptied before the repaint, which runs at once: an area asked for while it paints then stays
    // noted, whereas clearing afterwards would lose it.
    g.showDue = QRect();
    // What waited for the interval is painted with it.
    g.showHeld = g.showHeldWhole = false;
    g.showHeldArea = QRect();
    // The interval counts from this paint, whether or not it had run out.
    g.lastShown = std::chrono::steady_clock::now();
    if (area.isEmpty())
        g.view->viewport()->repaint();
    else
        g.view->viewport()->repaint(area);
}

void CDataGrid::SetShowInterval(int milliseconds)
{
    auto keep = m_impl;
    Impl& g = *keep;
    g.showInterval = std::chrono::milliseconds(std::max(0, milliseconds));
    // With an interval still in force, whatever is held goes on waiting. Zero or less ends the
    // waiting, so the scroll bars and the held picture must be brought up to date now, as nothing
    // else here would do it.
    if (milliseconds > 0)
        return;
    if (g.barSyncPending)
        g.SyncScrollBars();
    g.ShowHeld();
}

// --- event parameters ---------------------------------------------------------

std::vector<GridParam> GridEventParams(int dispid)
{
    using F = GridField;
    // The second member is true for KeyCode, Cancel and Handled and false for the other fields.
    // Numbers that share a case have the same parameters in the same order. An unknown number
    // gives an empty list, just like an event without parameters.
    switch (dispid) {
    case -606: return {{F::Button, false}, {F::Shift, false}, {F::X, false}, {F::Y, false}};
    case -602: return {{F::KeyCode, true}, {F::Shift, false}};
    case 50:
    case 51:
    case 53: return {{F::Button, false}, {F::Row, false}, {F::Column, false}, {F::Shift, false}, {F::Cancel, true}};
    case 54: return {{F::Part, false}, {F::Row, false}, {F::Column, false}, {F::Handled, true}};
    case 6:
    case 10:
    case 22: return {{F::Row, false}, {F::Column, false}};
    case 25:
    case 38: return {{F::Row, false}, {F::Column, false}, {F::Cancel, true}};
    case 20: return {{F::Row, false}, {F::Cancel, true}};
    case 11: return {{F::Column, false}};
    case 16:
    case 18:
    case 19: return {{F::Row, false}};
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46: return {{F::Cancel, true}};
    default: return {};
    }
}

// Reads by field name what GridEventParams lists, so code can pass an event on without knowing its
// number. All values widen to long; a field outside the enumeration reads as 0.
long GetGridField(const GridEventArgs& a, GridField field)
{
    switch (field) {
    case GridField::Row: return a.row;
    case GridField::Column: return a.column;
    case GridField::Part: return a.part;
    case GridField::Button: return a.button;
    case GridField::Shift: return a.shift;
    case GridField::X: return a.x;
    case GridField::Y: return a.y;
    case GridField::KeyCode: return a.keyCode;
    case GridField::Cancel: return a.cancel;
    case GridField::Handled: return a.handled;
    }
    return 0;
}

// The way back for a handler's answer. Part, Button, Shift and KeyCode are held as short, so only
// values in that range survive; an unknown field changes nothing.
void SetGridField(GridEventArgs& a, GridField field, long value)
{
    switch (field) {
    case GridField::Row: a.row = value; break;
    case GridField::Column: a.column = value; break;
    case GridField::Part: a.part = static_cast<short>(value); break;
    case GridField::Button: a.button = static_cast<short>(value); break;
    case GridField::Shift: a.shift = static_cast<short>(value); break;
    case GridField::X: a.x = value; break;
    case GridField::Y: a.y = value; break;
    case GridField::KeyCode: a.keyCode = static_cast<short>(value); break;
    case GridField::Cancel: a.cancel = value; break;
    case GridField::Handled: a.handled = value; break;
    }
}

// --- the Qt side --------------------------------------------------------------

QAbstractScrollArea* DataGridWidget(CDataGrid& grid)
{
    return grid.impl().view;
}

QWidget* DataGridClient(CDataGrid& grid)
{
    // The viewport is the part inside the scroll bars, where the cells are painted; DataGridWidget
    // gives the whole scroll area around it.
    return grid.impl().view ? grid.impl().view->viewport() : nullptr;
}

QWidget* DataGridEditor(CDataGrid& grid)
{
    return grid.impl().editor;
}

QPainter* BeginExternalPaint(CDataGrid& grid)
{
    // To be paired with EndExternalPaint. The painter belongs to the model, whose destructor ends
    // and deletes one left open, so the caller must not delete it.
    return grid.impl().BeginExternal();
}

void EndExternalPaint(CDataGrid& grid)
{
    grid.impl().EndExternal();
}

QImage& DataGridBackingImage(CDataGrid& grid)
{
    // This is the kept picture itself, not a copy: drawing on it changes what the grid holds, and
    // the reference is good only as long as the grid's model lives.
    return grid.impl().image;
}
