// What the grid paints: owner-drawn cells, redraw switched off, and a picture
// of Greek and Hebrew cells to look at.
#include "tests/platform/grid/GridTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>

#include <functional>

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Paint = GridTest;

QColor At(const QImage& image, QPointF p)
{
    return image.pixelColor(p.toPoint());
}

TEST_F(Paint, HandledOwnerDrawReplacesTheGridsDrawing)
{
    Fill(2, 2);
    grid.SetColumnHeading(0, u"A");
    std::vector<std::pair<long, long>> asked;
    handlers[54] = [&](GridEventArgs& a) {
        asked.emplace_back(a.row, a.column);
        if (a.row != 0 || a.column != 0)
            return;
        float l, t, r, b;
        ASSERT_TRUE(grid.GetCellRect(a.row, a.column, a.part, &l, &t, &r, &b));
        QPainter* p = BeginExternalPaint(grid);
        p->fillRect(QRectF(l, t, r - l, b - t), Qt::red);
        EndExternalPaint(grid);
        a.handled = 1;
    };
    grid.SetCellBackColor(0, 1, RGB(0, 0, 255));
    QImage shot = Grab();
    EXPECT_EQ(At(shot, CentreOf(0, 0)), QColor(Qt::red));
    EXPECT_EQ(At(shot, CentreOf(0, 1) + QPointF(30, 0)), QColor(Qt::blue));  // drawn by the grid
    EXPECT_EQ(grid.GetCellBackColor(0, 1), RGB(0, 0, 255));
    EXPECT_EQ(grid.GetCellBackColor(1, 1), 0xFFFFFFu);
    // every visible cell is offered, the heading row too
    auto offered = [&](long r, long c) { return std::find(asked.begin(), asked.end(), std::make_pair(r, c)) != asked.end(); };
    EXPECT_TRUE(offered(1, 1));
    EXPECT_TRUE(offered(CDataGrid::HeadingRow, 0));

    // drawing outside painting stays on the shown image until the grid paints anew
    float l, t, r, b;
    grid.GetCellRect(1, 1, 2, &l, &t, &r, &b);
    QPainter* p = BeginExternalPaint(grid);
    p->fillRect(QRectF(l, t, r - l, b - t), Qt::green);
    EndExternalPaint(grid);
    EXPECT_EQ(At(Grab(), CentreOf(1, 1)), QColor(Qt::green));
    grid.Invalidate();
    EXPECT_EQ(At(Grab(), CentreOf(1, 1)), QColor(Qt::white));
}

TEST_F(Paint, ACellsTextTakesItsTextColourOnItsBackground)
{
    Fill(2, 2);
    for (long row : {0L, 1L})
        grid.SetCellValue(row, 0, u"\u2588\u2588\u2588\u2588");
    grid.SetCellBackColor(0, 0, RGB(0, 0, 0));
    grid.SetCellColor3(0, 0, static_cast<long>(RGB(255, 255, 255)));
    const QImage shot = Grab();
    // Ink of the full blocks, 6 pixels in from the cell's left edge.
    auto ink = [&](long row) {
        float l, t, r, b;
        grid.GetCellRect(row, 0, 2, &l, &t, &r, &b);
        return shot.pixelColor(static_cast<int>(l) + 6, static_cast<int>((t + b) / 2));
    };
    EXPECT_EQ(ink(0), QColor(Qt::white)) << "white text on the black cell";
    EXPECT_EQ(ink(1), QColor(Qt::black)) << "black where no colour is set";
}

TEST_F(Paint, RedrawOffSuppressesPaintingUntilOn)
{
    Fill(2, 2);
    int draws = 0;
    handlers[54] = [&](GridEventArgs&) { ++draws; };
    QPointF cell = CentreOf(1, 0) + QPointF(30, 0);
    Grab();

    grid.SetAutoRedraw(FALSE);
    grid.SetCellBackColor(1, 0, RGB(255, 0, 0));
    draws = 0;
    QImage off = Grab();
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(At(off, cell), QColor(Qt::white));

    grid.SetAutoRedraw(TRUE);
    QImage on = Grab();
    EXPECT_GT(draws, 0);
    EXPECT_EQ(At(on, cell), QColor(Qt::red));
}

// A grid painted once, given its colour and switched to drawing by its
// owner (as the Generate Text view sets its grids up), then made larger:
// its whole area shows the new colour, not the old picture in one corner.
TEST_F(Paint, ANewBackgroundColourReachesTheWholeGridWithRedrawOff)
{
    Grab();
    grid.SetBackColor(RGB(208, 254, 254));
    grid.SetAutoRedraw(FALSE);
    DataGridWidget(grid)->resize(600, 450);
    const QImage shot = Grab();
    EXPECT_EQ(At(shot, QPointF(50, 200)), QColor(208, 254, 254)) << "where the first picture was";
    EXPECT_EQ(At(shot, QPointF(500, 400)), QColor(208, 254, 254)) << "where the grid grew";
}

// Partial repaints: the image is painted green from outside, so that a cell
// painted anew shows white at its centre and one left alone stays green.
class PartialPaint : public GridTest {
protected:
    // What the window shows of the cells, as the screen has it.
    QImage OnScreen()
    {
        QWidget* window = Client()->window();
        const QPoint at = Client()->mapTo(window, QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(window->winId(), at.x(), at.y(), Client()->width(), Client()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    void PaintGreen()
    {
        QPainter* p = BeginExternalPaint(grid);
        p->fillRect(QRect(QPoint(0, 0), Client()->size()), Qt::green);
        EndExternalPaint(grid);
    }
    // The visible cells whose centres were painted anew.
    std::vector<std::pair<long, long>> Repainted()
    {
        const QImage shot = Grab();
        std::vector<std::pair<long, long>> cells;
        for (long r = 0; r < grid.GetRowCount(); ++r)
            for (long c = 0; c < grid.GetColumnCount(); ++c) {
                float l, t, rt, b;
                if (grid.GetCellRect(r, c, 0, &l, &t, &rt, &b) && At(shot, CentreOf(r, c)) != QColor(Qt::green))
                    cells.emplace_back(r, c);
            }
        return cells;
    }
    // The visible cells of the rows from `first` on.
    std::vector<std::pair<long, long>> VisibleFrom(long first)
    {
        std::vector<std::pair<long, long>> cells;
        for (long r = first; r < grid.GetRowCount(); ++r)
            for (long c = 0; c < grid.GetColumnCount(); ++c) {
                float l, t, rt, b;
                if (grid.GetCellRect(r, c, 0, &l, &t, &rt, &b))
                    cells.emplace_back(r, c);
            }
        return cells;
    }
};

TEST_F(PartialPaint, OnlyTheCellsMeetingTheRectangleArePaintedAndOnlyInsideIt)
{
    Fill(6, 3);
    std::vector<std::pair<long, long>> offered;
    handlers[54] = [&](GridEventArgs& a) { offered.emplace_back(a.row, a.column); };
    Grab();
    PaintGreen();
    offered.clear();
    // from the middle of cell (2,0) to the middle of cell (3,1)
    const QPointF from = CentreOf(2, 0), to = CentreOf(3, 1);
    grid.Invalidate(static_cast<float>(from.x()), static_cast<float>(from.y()), static_cast<float>(to.x()) + 1,
                    static_cast<float>(to.y()) + 1);
    grid.UpdateNow();
    const QImage shot = Grab();
    EXPECT_EQ(offered, (std::vector<std::pair<long, long>>{{2, 0}, {2, 1}, {3, 0}, {3, 1}}));
    EXPECT_EQ(At(shot, from + QPointF(2, 2)), QColor(Qt::white));
    EXPECT_EQ(At(shot, to - QPointF(2, 2)), QColor(Qt::white));
    // the cells met are clipped to the rectangle; the others stay as they were
    EXPECT_EQ(At(shot, from - QPointF(2, 2)), QColor(Qt::green));
    EXPECT_EQ(At(shot, to + QPointF(2, 2)), QColor(Qt::green));
    for (auto [r, c] : {std::pair{0L, 0L}, {2L, 2L}, {4L, 1L}, {5L, 2L}})
        EXPECT_EQ(At(shot, CentreOf(r, c)), QColor(Qt::green)) << r << "," << c;

    // a partial repaint does not narrow a whole one already due
    PaintGreen();
    grid.SetCellValue(2, 0, u"changed");
    grid.Invalidate(0, static_cast<float>(from.y()) - 5, 80, static_cast<float>(from.y()) + 5);
    EXPECT_EQ(Repainted(), VisibleFrom(0));
}

TEST_F(PartialPaint, AChangeThatMovesCellsPaintsThemAllAnew)
{
    struct Case {
        const char* change;
        std::function<void(CDataGrid&)> apply;
        long firstRow;  // the first row painted anew (99: none)
    };
    const Case cases[] = {
        {"first visible row", [](CDataGrid& g) { g.SetFirstVisibleRow(2, 1); }, 0},
        {"column width", [](CDataGrid& g) { g.SetColumnWidth(0, 90.0f); }, 0},
        {"back colour", [](CDataGrid& g) { g.SetBackColor(RGB(250, 250, 250)); }, 0},
        {"font", [](CDataGrid& g) { g.SetFont(GridFont{u"Arial", 9.0f, false, false}); }, 0},
        {"row added", [](CDataGrid& g) { g.AddRow(0, {CString(u"new")}); }, 0},
        {"all row heights", [](CDataGrid& g) { g.SetAllRowHeights(22.0f); }, 0},
        // the rows below it move, those above it stay
        {"a row's height", [](CDataGrid& g) { g.SetRowHeight(2, 30.0f); }, 2},
        {"a row's height, written unchanged", [](CDataGrid& g) { g.SetRowHeight(3, 20.0f); }, 3},
        {"the height of a row scrolled away", [](CDataGrid& g) { g.SetRowHeight(0, 30.0f); }, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Fill(20, 3);
        grid.SetFirstVisibleRow(2, c.firstRow == 99 ? 1 : 0);
        Grab();
        PaintGreen();
        c.apply(grid);
        QApplication::processEvents();
        EXPECT_EQ(Repainted(), VisibleFrom(c.firstRow));
    }
}

// The grid moves its own first row back when the rows below it shrink;
// what shows then is painted whole, not only the rows that changed.
TEST_F(PartialPaint, AFirstRowTheGridMovesItselfIsPaintedWhole)
{
    Fill(20, 2);  // 15 rows fit: the last first row is 5
    grid.SetFirstVisibleRow(2, 5);
    Grab();
    PaintGreen();
    grid.SetRowHeight(19, 0.0f);  // now rows 4 to 19 fit
    QApplication::processEvents();
    float l, t, r, b;
    ASSERT_TRUE(grid.GetCellRect(4, 0, 0, &l, &t, &r, &b));
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(Repainted(), VisibleFrom(4));
    EXPECT_EQ(VisibleFrom(0).back().first, 18L);
}

// Scrolling moves the picture of the rows that stay in view and paints only
// the others: what shows after each scroll is what painting the grid whole
// shows, for owners that draw only rows shown whole (as the program's do),
// down and back up, by one row or several; under a heading row (whose lines
// reach into the top row) it paints all anew.
TEST_F(PartialPaint, ScrolledRowsShowAsAWholeRepaintPaintsThem)
{
    long drawn = 0;  // outlives the loop: the handler stays set
    for (const bool heading : {false, true}) {
        SCOPED_TRACE(heading ? "heading row" : "no heading row");
        Fill(40, 2);
        grid.SetColumnHeading(0, heading ? u"A" : u"");
        for (long r = 0; r < 40; ++r)
            grid.SetRowHeight(r, static_cast<float>(18 + r % 4 * 5));  // a row cut off at the bottom
        handlers[54] = [&](GridEventArgs& a) {
            float l, t, r, b;
            if (a.row < 0 || !grid.GetCellRect(a.row, a.column, a.part, &l, &t, &r, &b))
                return;
            ++drawn;
            QPainter* p = BeginExternalPaint(grid);
            p->fillRect(QRectF(l, t, r - l, b - t), QColor::fromHsv(static_cast<int>(a.row * 37 % 360), 80, 250));
            p->drawText(QRectF(l, t, r - l, b - t), Qt::AlignCenter, QString::number(a.row));
            EndExternalPaint(grid);
            a.handled = 1;
        };
        Grab();
        long wholeDrawn = 0;
        for (const long first : {1L, 2L, 5L, 6L, 3L, 20L, 21L}) {
            drawn = 0;
            grid.SetFirstVisibleRow(2, first);
            QApplication::processEvents();
            const QImage scrolled = Grab();
            const long scrolledDrawn = drawn;
            // The window shows that picture: what it showed moved with the rows.
            EXPECT_TRUE(OnScreen() == scrolled.convertToFormat(QImage::Format_RGB32)) << "first row " << first;
            grid.Invalidate();
            drawn = 0;
            EXPECT_TRUE(Grab() == scrolled) << "first row " << first;
            wholeDrawn = drawn;
            QApplication::processEvents();  // the window shows the whole repaint too
            if (!heading && (first == 2 || first == 6 || first == 21)) {
                EXPECT_LT(scrolledDrawn, wholeDrawn) << "first row " << first << ": the rows in view kept their picture";
            }
        }
    }
}

// A grid that shows its changes once per interval: a change soon after a
// showing stays off the screen until the interval is over, or until UpdateNow,
// the person's mouse on the grid or the end of the intervals shows it.
TEST_F(PartialPaint, ChangesShownOncePerIntervalWaitForItsEndOrForWhatShowsThemAtOnce)
{
    Fill(3, 2);
    constexpr int interval = 300;
    auto idle = [](int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    const struct {
        const char* what;
        std::function<void()> show;
    } cases[] = {
        {"the interval's end", [&] { idle(2 * interval); }},
        {"UpdateNow", [&] { grid.UpdateNow(); }},
        {"a mouse move on the grid", [&] { Mouse(QEvent::MouseMove, CentreOf(2, 1)); }},
        {"the end of the intervals", [&] { grid.SetShowInterval(0); }},
    };
    const QPointF beside = CentreOf(1, 0) + QPointF(30, 0);  // the cell's background, right of its text
    int hue = 0;
    for (const auto& c : cases) {
        grid.SetShowInterval(interval);
        grid.UpdateNow();  // shown just now: the next change waits
        const QColor before = At(OnScreen(), beside);
        const QColor after = QColor::fromHsv(hue += 60, 255, 200).toRgb();
        grid.SetCellBackColor(1, 0, RGB(after.red(), after.green(), after.blue()));
        QApplication::processEvents();
        EXPECT_EQ(At(OnScreen(), beside), before) << c.what;
        c.show();
        QApplication::processEvents();
        EXPECT_EQ(At(OnScreen(), beside), after) << c.what;
    }
}

TEST_F(Paint, GreekAndHebrewCellsForAPersonToLookAt)
{
    grid.SetColumnCount(3);
    grid.SetColumnHeading(0, u"Source Stem");
    grid.SetColumnHeading(1, u"Deep\r\nAbbreviation");
    grid.SetColumnHeading(2, u"Gloss");
    grid.SetColumnWidth(0, 120.0f);
    grid.SetColumnWidth(2, 150.0f);
    grid.SetColumnTicks(1, TRUE);
    grid.SetAllRowHeights(24.0f);
    const char16_t* words[][2] = {
        {u"λόγος", u"word"},
        {u"ἀγάπη", u"love"},
        {u"בְּרֵאשִׁית", u"in the beginning"},
        {u"שָׁלוֹם", u"peace"},
    };
    for (const auto& w : words) {
        long r = grid.AddRow(CDataGrid::AtEnd, {CString(w[0]), CString(u"1"), CString(w[1])});
        CString heading;
        heading.Format(u"%d.", static_cast<int>(r + 1));
        grid.SetRowHeading(r, heading);
    }
    grid.SetCellValue(1, 1, u"0");
    grid.SetColumnFont(0, GridFont{u"Arial", 12.0f, false, false});
    grid.SetCellBackColor(2, 2, RGB(255, 255, 160));

    QImage shot = Grab();
    // Screenshots go with the other tests' pictures unless a folder is named.
    QString folder = qEnvironmentVariable(
        "ZARN_SCREENSHOTS", QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("test-output")));
    QDir().mkpath(folder);
    QString path = folder + "/grid_greek_hebrew.png";
    ASSERT_TRUE(shot.save(path)) << path.toStdString();

    // the Hebrew and Greek cells have ink in them
    auto inked = [&](long row, long column) {
        float l, t, r, b;
        grid.GetCellRect(row, column, 2, &l, &t, &r, &b);
        int dark = 0;
        for (int y = static_cast<int>(t) + 2; y < static_cast<int>(b) - 2; ++y)
            for (int x = static_cast<int>(l) + 2; x < static_cast<int>(r) - 2; ++x)
                if (shot.pixelColor(x, y).lightness() < 128)
                    ++dark;
        return dark;
    };
    EXPECT_GT(inked(0, 0), 10);
    EXPECT_GT(inked(2, 0), 10);

    // and with an entry open on the Hebrew word
    DoubleClick(3, 0);
    ASSERT_NE(DataGridEditor(grid), nullptr);
    ASSERT_TRUE(Grab().save(folder + "/grid_greek_hebrew_entry.png"));
}

}  // namespace


// A column the view hides (property 15) or leaves without width takes no room
// and shows nothing, not even a sliver of its heading; a narrow column's
// heading stays inside it.
TEST_F(Paint, HiddenAndZeroWidthColumnsShowNothingAndTakeNoRoom)
{
    Fill(2, 4);
    for (long c = 0; c < 4; ++c)
        grid.SetColumnHeading(c, u"\u2588\u2588\u2588\u2588\u2588\u2588");
    grid.SetColumnWidth(1, 0.0f);
    grid.SetColumnProp(2, 15, 1);
    QImage shot = Grab();
    float l0, t0, r0, b0, l3, t3, r3, b3, l, t, r, b;
    ASSERT_TRUE(grid.GetCellRect(0, 0, 0, &l0, &t0, &r0, &b0));
    ASSERT_TRUE(grid.GetCellRect(0, 3, 0, &l3, &t3, &r3, &b3));
    EXPECT_FLOAT_EQ(l3, r0) << "the fourth column follows the first";
    EXPECT_FALSE(grid.GetCellRect(0, 1, 0, &l, &t, &r, &b));
    EXPECT_FALSE(grid.GetCellRect(0, 2, 0, &l, &t, &r, &b));
    EXPECT_EQ(grid.GetColumnWidth(2), 80.0f) << "hiding keeps the width for showing again";
    short part = 0;
    long row = -1, column = -1;
    grid.HitTest(l3 + 1, (t3 + b3) / 2, &part, &row, &column);
    EXPECT_EQ(column, 3);
    // The heading row between the first column's text and the fourth's: the
    // first column's own heading face and line only, no ink of another.
    const int y = static_cast<int>(t0) / 2;
    for (int x = static_cast<int>(r0) - 1; x <= static_cast<int>(l3) + 1; ++x)
        EXPECT_NE(shot.pixelColor(x, y), QColor(Qt::black)) << x;

    // Shown again with its width.
    grid.SetColumnProp(2, 15, 0);
    EXPECT_TRUE(grid.GetCellRect(0, 2, 0, &l, &t, &r, &b));
    EXPECT_FLOAT_EQ(r - l, 80.0f);

    // A column 6 wide: its heading's ink stays within its edges (the next
    // heading is blank).
    grid.SetColumnWidth(2, 6.0f);
    grid.SetColumnHeading(3, CString());
    shot = Grab();
    ASSERT_TRUE(grid.GetCellRect(0, 2, 0, &l, &t, &r, &b));
    for (int x = static_cast<int>(r) + 1; x < static_cast<int>(r) + 20; ++x)
        EXPECT_NE(shot.pixelColor(x, y), QColor(Qt::black)) << x;
}

// A row made one pixel high is hidden, as the program means it: it shows no
// strip of its text, headings or lines, a click or the keys never land on it,
// and it keeps its height for showing again.
TEST_F(Paint, RowsOnePixelHighShowNothingAndCannotBeReached)
{
    Fill(5, 2);
    grid.SetColumnTicks(0, TRUE);
    for (long r = 0; r < 5; ++r) {
        grid.SetCellValue(r, 0, u"0");
        grid.SetCellValue(r, 1, u"\u2588\u2588\u2588\u2588\u2588\u2588");
        grid.SetRowHeading(r, Text(r, 0));
    }
    grid.SetRowHeight(1, 1.0f);
    grid.SetRowHeight(2, 0.0f);
    const QImage hidden = Grab();
    float l, t, r, b, l0, t0, r0, b0;
    ASSERT_TRUE(grid.GetCellRect(0, 1, 0, &l0, &t0, &r0, &b0));
    for (long row : {1L, 2L})
        EXPECT_FALSE(grid.GetCellRect(row, 1, 0, &l, &t, &r, &b)) << row;
    ASSERT_TRUE(grid.GetCellRect(3, 1, 0, &l, &t, &r, &b));
    EXPECT_FLOAT_EQ(t, b0) << "the fourth row follows the first";
    EXPECT_EQ(grid.GetRowHeight(1), 1.0f);

    // The same picture as with the two rows gone (row headings included).
    const std::vector<CString> kept1 = {u"0", u"\u2588"}, kept2 = kept1;
    grid.RemoveRow(2);
    grid.RemoveRow(1);
    EXPECT_TRUE(Grab() == hidden);
    grid.AddRow(1, kept1);
    grid.AddRow(1, kept2);
    grid.SetRowHeight(1, 1.0f);
    grid.SetRowHeight(2, 0.0f);

    // The first pixel below the first row is the fourth row's: a click
    // there ticks it, and the keys step over the hidden rows both ways.
    Mouse(QEvent::MouseButtonPress, QPointF((l0 + r0) / 2 - 80, b0));
    Mouse(QEvent::MouseButtonRelease, QPointF((l0 + r0) / 2 - 80, b0));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].dispid, 50);
    EXPECT_EQ(events[0].args.row, 3);
    EXPECT_EQ(grid.GetCellValue(3, 0), u"1");
    for (long row : {1L, 2L})
        EXPECT_EQ(grid.GetCellValue(row, 0), u"0") << row;
    Key(Qt::Key_Up);
    EXPECT_EQ(grid.GetCurrentRow(), 0);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid.GetCurrentRow(), 3);
    // Hidden rows at the end: Down stays on the last row shown.
    grid.SetRowHeight(4, 1.0f);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid.GetCurrentRow(), 3);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
