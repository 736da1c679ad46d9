// What the grid paints: owner-drawn cells, redraw switched off, and a picture
// of Greek and Hebrew cells to look at.
#include "tests/platform/grid/GridTestSupport.h"

#include <QDir>
#include <QPainter>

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
    QString folder = qEnvironmentVariable("ZARN_SCREENSHOTS", QDir::currentPath());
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
