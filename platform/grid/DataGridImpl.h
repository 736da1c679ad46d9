#pragma once
// The inside of CDataGrid: its model, its state and the operations the widget
// calls. Only the grid's own files include this.
#include "platform/grid/DataGrid.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QObject>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

class GridView;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWidget;

struct GridCell {
    CString text;
    COLORREF back = 0xFFFFFF;
    std::optional<GridFont> font;
    long color3 = 0;
};

struct GridRow {
    std::vector<GridCell> cells;
    CString heading;
    float height = 20.0f;
    std::optional<GridFont> font;
    bool supplied = false;  // written by the program since the last ScrollRows
    long prop1 = 0;
};

struct GridColumn {
    CString heading;
    float width = 80.0f;
    std::optional<GridFont> font;
    CString choiceList;
    bool ticks = false;
    std::map<long, long> props;
};

QString ToQString(const CString& s);
CString FromQString(const QString& s);
QFont MakeQFont(const GridFont& font);
// The choices of a tab-separated list; a final tab ends it without an empty choice.
std::vector<CString> SplitChoiceList(const CString& list);

struct CDataGrid::Impl : std::enable_shared_from_this<CDataGrid::Impl> {
    Impl();
    ~Impl();
    void CreateView();  // once the grid is held by a shared pointer

    // Model.
    std::vector<GridColumn> columns;
    std::vector<GridRow> rows;
    float defaultRowHeight = 20.0f;
    float headingRowHeight = -1.0f;  // below 0: fitted to the headings
    float rowHeadingWidth = -1.0f;   // below 0: fitted to the row headings
    CString cornerHeading;
    COLORREF backColor = 0xFFFFFF;
    GridFont font;
    std::map<long, long> gridProps, rowsProps, columnsProps, currentProps;

    // View state.
    bool autoRedraw = true;
    long showScrollBar = CDataGrid::ScrollBarAsRowsNeed;  // or 0 off, 1 on
    long virtualRows = 0;     // ScrollRows count; 0: not program-scrolled
    long scrollPos = 0;
    long top = 0;             // first visible row
    // A first row the program asked for that the grid's size did not allow
    // yet (a grid is laid out when it is first shown), taken again when it
    // is resized; -1 when none waits.
    long wantedTop = -1;
    long prop19 = 0;          // rows property 19 as last written (or scrolled to)
    long firstCol = 0;        // first visible column
    long curRow = 0;
    long curCol = 0;

    // In-place editing.
    enum class Edit { None, Starting, Open, Ending };
    Edit edit = Edit::None;
    bool escapePending = false;
    bool userInserts = false;
    bool userDeletes = false;
    CString original;
    long editRow = -1;
    long editCol = -1;
    QPointer<QWidget> editor;

    // Events.
    EventSink sink;
    EntryOwner entryOwner;
    // 1 once the owner said it takes entries (its event map does not change).
    mutable int ownerTakesEntries = -1;
    EntryCells entryCells;
    bool TakesEntryAt(long row, long column) const;
    bool inVisibleAreaEvent = false;
    // The cell whose owner-draw event is being raised, with its whole
    // rectangle (a row cut by the grid's edge included).
    long paintingRow = -1, paintingColumn = -1;
    bool painting = false;
    QRectF paintingRect;
    bool fillPending = false;
    bool fillRunning = false;

    // Widget and drawing.
    QPointer<GridView> view;
    QObject timers;  // context of deferred work, which dies with the grid
    QImage image;
    bool dirty = true;  // the whole image is to be painted anew
    QRect dirtyArea;    // else only the cells meeting this area (client pixels)
    // The image holds only what the grid's own painting put there (nothing
    // drawn from outside since its last whole painting, the focus as it was
    // then): only such a picture may be moved when the rows scroll.
    bool pictureOwn = false;
    bool focusWhenPainted = false;
    // The part of the widget asked to show the image anew since it last
    // did (client pixels); empty when unknown, and then all of it is shown.
    QRect showDue;
    // Changes shown at most once per interval (0: at once); what waits to
    // be shown, the whole client or an area.
    std::chrono::milliseconds showInterval{0};
    bool showHeld = false;
    bool showHeldWhole = false;
    QRect showHeldArea;
    bool showTimerPending = false;
    std::chrono::steady_clock::time_point lastShown{};
    bool rendering = false;
    QPainter* renderPainter = nullptr;
    QPainter* externalPainter = nullptr;
    int externalDepth = 0;

    bool syncing = false;  // the grid itself is setting its scroll bars
    bool syncPending = false;
    bool barSyncPending = false;  // the scroll bars are to follow at the end of the interval
    // While changes are shown once per interval, the bars follow at this pace.
    static constexpr std::chrono::milliseconds kBarSyncWhileShowing{200};
    std::chrono::steady_clock::time_point lastBarSync{};
    QSize lastSize;
    mutable float cachedHeadingHeight = -1.0f;  // fitted sizes, until the next change
    mutable float cachedRowHeadingWidth = -1.0f;

    // Hover pop-ups: windows that handlers showed while the pointer rested
    // on a cell (on its mouse move or a timer after it). They let the mouse
    // through to what lies under them, and go when the pointer leaves the
    // cell, the grid, or when rows go.
    struct HoverPopup {
        QPointer<QWidget> widget;
        long row = -1;
        long column = -1;
    };
    std::vector<HoverPopup> popups;
    long hoverRow = -1;  // the cell under the pointer (-1: none)
    long hoverCol = -1;
    bool raisingMove = false;

    // Column resizing by the user.
    long resizeCol = -1;
    double resizeStartX = 0;
    float resizeStartWidth = 0;

    void Raise(int dispid, GridEventArgs& args);

    // Geometry (client pixels).
    int ClientWidth() const;
    int ClientHeight() const;
    QFont FontFor(long row, long column) const;
    QFont HeadingFont() const;
    float HeadingRowHeight() const;
    float RowHeadingWidth() const;
    // The room a row takes on the screen: its height (the heading row's for
    // HeadingRow), or none for a row too low to hold anything inside its
    // line, which is hidden: nothing of it is drawn, hit or stepped onto.
    float ShownHeight(long row) const;
    bool RowHidden(long row) const;
    // The nearest row from `from` on in direction `step` (+1 or -1) that is
    // not hidden; -1 when there is none that way.
    long ShownRowFrom(long from, long step) const;
    // Where the keys move the current row from `row` by `by` rows: over the
    // hidden rows, and no further than the rows go.
    long KeyStepRow(long row, long by) const;
    long VisibleRowsFrom(long first) const;  // rows that fit whole from first (at least 1)
    long MaxTop() const;
    long MaxFirstColumn() const;
    bool RowRect(long row, double* y, double* h) const;  // false when not in view
    bool ColumnRect(long column, double* x, double* w) const;
    bool CellRect(long row, long column, QRectF* rect) const;
    void HitTest(QPointF p, long* row, long* column) const;
    long ResizeColumnAt(QPointF p) const;
    bool IsTickColumn(long column) const;
    // The room a column takes on the screen: none when it is hidden (column
    // property 15) or has no width, else its width.
    double ShownWidth(long column) const;
    bool ValidCell(long row, long column) const;

    // Changes.
    void Changed();  // the model changed: paint anew
    // Only what meets `area` changed: the cells there are painted anew, the
    // rest of the image stays as it is.
    void AreaChanged(const QRect& area);
    // A row's height changed (or was written): it and the rows below it may
    // have moved, the rows above it have not.
    void RowsChangedFrom(long row);
    bool RenderDue() const { return dirty || !dirtyArea.isEmpty(); }
    void SyncScrollBars();
    // The scroll bars follow the rows at most every few hundredths of a
    // second (at once where one comes or goes): a program that changes the
    // rows a thousand times a second would have them painted each time.
    void SyncScrollBarsSoon();
    void ScheduleSync();
    void HeadingsChanged() { cachedHeadingHeight = -1.0f; }
    void RowHeadingsShrank() { cachedRowHeadingWidth = -1.0f; }
    void RowHeadingSet(const CString& heading);
    void SetTop(long row, bool byUser);
    // Moves the picture of the rows that stay in view up by the rows
    // scrolled away, and leaves the rest due; false (nothing done) where the
    // picture cannot be reused and the grid is to be painted whole.
    bool ScrollPicture(long oldTop, long newTop);
    void SetFirstColumn(long column, bool byUser);
    void ClampView(bool barsSoon = false);
    void ScheduleFill();
    void FillVisibleRows();
    void VisibleAreaChanged();
    void MarkSupplied(long row);
    void FitColumns(GridRow& row) const;

    // Painting.
    // Asks the widget to show `area` of the image (all of it when empty).
    void Show(const QRect& area = QRect());
    // Shows what waited for the end of the interval.
    void ShowHeld();
    void Paint(QWidget* client, const QRegion& shown);
    void Render();
    void DrawCell(QPainter& p, long row, long column, const QRectF& r);
    QPainter* BeginExternal();
    void EndExternal();

    // Input.
    void MousePress(QMouseEvent* e);
    void MouseMove(QMouseEvent* e);
    void MouseRelease(QMouseEvent* e);
    void MouseDoubleClick(QMouseEvent* e);
    bool KeyPress(int virtualKey, int shift, const QString& text);
    bool EditorKey(QKeyEvent* e);
    void EditorFocusLost();
    // A column whose cells are entered from a list of choices.
    bool ChoiceColumn(long column) const;
    // Whether the cell shows the drop-down arrow of its list (a cell of a
    // choice column whose entry is not open), and where the arrow stands in
    // a cell's rectangle: at its right end, at most a third of its width;
    // empty where the cell is too narrow for one.
    bool ShowsChoiceArrow(long row, long column) const;
    static QRectF ChoiceArrowRect(const QRectF& cell);
    void DrawChoiceArrow(QPainter& p, const QRectF& cell);
    // Opens the list of the drop-down entry open in a cell.
    void DropEditorList();
    void ScrollBarAction(int action);
    void ScrollBarReleased();
    void ScrollBarValue(int value);
    void HorizontalValue(int value);
    void Resized();
    // The pointer moved onto (row, column) (-1: off the cells): pop-ups of
    // other cells go.
    void HoverAt(long row, long column);
    void AdoptPopup(QWidget* w);
    // Hides every pop-up of the grid (rows went, the grid hid).
    void HidePopups();
    // Hides the pop-ups of `row`, whose texts were replaced.
    void HidePopupsOfRow(long row);

    // Current cell and editing.
    // true when it raised 16; `scroll`: the row is brought into view
    bool MoveCurrent(long row, long column, bool byUser, bool scroll = true);
    void EnsureVisible(long row);
    void BeginEdit(const QString* typed);
    void EndEdit(bool store);
    QString EditorText() const;
    void SetEditorText(const QString& text);
    void CloseEditor();
    void PlaceEditor();
    void ToggleTick(long row, long column);
    void SetTick(long row, long column, bool ticked);  // raises 6 when it changed
    void KeyTick(long row, long column, int shift, const bool* value);
    bool ProgramScrollStep(int dispid);
};
