// Rows, columns, choice lists and the first visible row of the grid.
#include "tests/platform/grid/GridTestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QLineEdit>

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Model = GridTest;

std::vector<CString> Column0(CDataGrid& g)
{
    std::vector<CString> out;
    for (long r = 0; r < g.GetRowCount(); ++r)
        out.push_back(g.GetCellValue(r, 0));
    return out;
}

std::vector<CString> Texts(std::initializer_list<const char16_t*> l)
{
    std::vector<CString> out;
    for (const char16_t* s : l)
        out.emplace_back(s);
    return out;
}

TEST_F(Model, AddingAndMovingRows)
{
    grid.SetColumnCount(2);
    grid.AddRow(CDataGrid::AtEnd, Texts({u"a", u"a1"}));
    grid.AddRow(CDataGrid::AtEnd, Texts({u"b", u"b1"}));
    EXPECT_EQ(grid.AddRow(CDataGrid::AtEnd, Texts({u"c", u"c1", u"ignored"})), 2);
    EXPECT_EQ(grid.AddRow(0, Texts({u"first"})), 0);
    EXPECT_EQ(Column0(grid), Texts({u"first", u"a", u"b", u"c"}));
    EXPECT_EQ(grid.GetCellValue(0, 1), CString());  // a short array leaves the rest empty

    struct Case {
        long from, to;
        std::vector<CString> expect;
    } cases[] = {
        {0, CDataGrid::AtEnd, Texts({u"a", u"b", u"c", u"first"})},
        {0, 2, Texts({u"b", u"a", u"c", u"first"})},  // before the row that had index 2
        {3, 0, Texts({u"first", u"b", u"a", u"c"})},
        {1, 4, Texts({u"first", u"a", u"c", u"b"})},  // past the last: to the end
        {7, 0, Texts({u"first", u"a", u"c", u"b"})},  // no such row: nothing moves
    };
    for (const Case& c : cases) {
        grid.MoveRow(c.from, c.to);
        EXPECT_EQ(Column0(grid), c.expect) << c.from << " -> " << c.to;
    }
    // the cells travel with their row
    EXPECT_EQ(grid.GetCellValue(3, 1), CString(u"b1"));
    // no events for the program's own changes
    EXPECT_TRUE(events.empty());

    grid.RemoveRow(0);
    EXPECT_EQ(Column0(grid), Texts({u"a", u"c", u"b"}));
    grid.SetRowCount(1);
    grid.SetRowCount(3);  // rows beyond the count are gone: the new ones are empty
    EXPECT_EQ(Column0(grid), Texts({u"a", u"", u""}));
    grid.RemoveAllRows();
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetCellValue(0, 0), CString());
}

TEST_F(Model, ColumnsCarryTheirCellsHeadingsAndWidths)
{
    Fill(2, 4);
    for (long c = 0; c < 4; ++c)
        grid.SetColumnHeading(c, Model::Text(9, c));
    grid.SetColumnWidth(0, 33.0f);

    grid.MoveColumn(0, CDataGrid::AtEnd);
    EXPECT_EQ(grid.GetColumnHeading(3), CString(u"9,0"));
    EXPECT_EQ(grid.GetColumnWidth(3), 33.0f);
    EXPECT_EQ(grid.GetCellValue(1, 3), CString(u"1,0"));
    EXPECT_EQ(grid.GetCellValue(1, 0), CString(u"1,1"));
    grid.MoveColumn(-1, 1);  // no such column: nothing moves
    EXPECT_EQ(grid.GetColumnHeading(0), CString(u"9,1"));

    // columns method 10 with (2, 2) puts one new column after column 2; (0, -2) appends
    grid.InsertColumn(2, 2);
    EXPECT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(grid.GetColumnHeading(3), CString());
    EXPECT_EQ(grid.GetColumnHeading(4), CString(u"9,0"));
    grid.InsertColumn(0, CDataGrid::AtEnd);
    EXPECT_EQ(grid.GetColumnCount(), 6);
    EXPECT_EQ(grid.GetColumnHeading(5), CString());

    grid.RemoveColumn(3);
    EXPECT_EQ(grid.GetColumnHeading(3), CString(u"9,0"));
    EXPECT_EQ(grid.GetCellValue(0, 3), CString(u"0,0"));
    grid.SetColumnCount(1);
    EXPECT_EQ(grid.GetCellValue(0, 0), CString(u"0,1"));
    EXPECT_EQ(grid.GetCellValue(0, 1), CString());
}

TEST_F(Model, ChoiceListsOfferTheirChoicesWhenEditing)
{
    Fill(1, 3);
    struct Case {
        const char16_t* list;
        std::vector<CString> choices;
    } cases[] = {
        {u"1\t2\t3", Texts({u"1", u"2", u"3"})},
        {u"1\t2\t3\t", Texts({u"1", u"2", u"3"})},  // a final tab adds no empty choice
        {u" \tStem\t", Texts({u" ", u"Stem"})},
        {u"", {}},
    };
    for (const Case& c : cases) {
        grid.SetColumnChoiceList(1, c.list);
        EXPECT_EQ(grid.GetColumnChoices(1), c.choices);
    }

    grid.SetColumnChoiceList(1, u"1\t2\t3");
    grid.SetCellValue(0, 1, u"2");
    DoubleClick(0, 1);
    auto* box = qobject_cast<QComboBox*>(DataGridEditor(grid));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), QString("2"));
    box->setCurrentIndex(2);
    Key(Qt::Key_Return);
    EXPECT_EQ(grid.GetCellValue(0, 1), CString(u"3"));

    grid.SetColumnChoiceList(1, u"");  // an empty list removes the choices: plain typing
    DoubleClick(0, 1);
    EXPECT_NE(qobject_cast<QLineEdit*>(DataGridEditor(grid)), nullptr);
    Key(Qt::Key_Escape);
    EXPECT_EQ(DataGridEditor(grid), nullptr);
}

// The entry of a cell with choices is a drop-down list: it opens on its
// arrow and on Alt+Down (or F4), as a combo box does, and what is chosen
// from it is stored.
TEST_F(Model, ADropDownEntryOpensItsListOnItsArrowAndOnAltDown)
{
    Fill(2, 3);
    grid.SetColumnChoiceList(1, u"Singular\tDual\tPlural");
    grid.SetCellValue(0, 1, u"Dual");
    auto listShown = [](QComboBox* box) { return box && box->view()->isVisible(); };

    // A click on the arrow of the open entry.
    DoubleClick(0, 1);
    auto* box = qobject_cast<QComboBox*>(DataGridEditor(grid));
    ASSERT_NE(box, nullptr);
    const QPointF arrow(box->width() - 4, box->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, box->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    EXPECT_EQ(DataGridEditor(grid), box);
    EXPECT_TRUE(listShown(box));
    box->setCurrentIndex(2);
    box->hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(DataGridEditor(grid), box);
    Key(Qt::Key_Return);
    EXPECT_EQ(grid.GetCellValue(0, 1), CString(u"Plural"));

    // Alt+Down and F4 on the grid open the entry with its list; on a cell
    // without choices Alt+Down moves down as Down does.
    for (int key : {int(Qt::Key_Down), int(Qt::Key_F4)}) {
        SCOPED_TRACE(key);
        grid.SetCurrentRow(1);
        grid.SetCurrentColumn(1);
        QKeyEvent down(QEvent::KeyPress, key, key == Qt::Key_Down ? Qt::AltModifier : Qt::NoModifier);
        QApplication::sendEvent(DataGridWidget(grid), &down);
        box = qobject_cast<QComboBox*>(DataGridEditor(grid));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(listShown(box));
        box->hidePopup();
        Key(Qt::Key_Escape);
        EXPECT_EQ(DataGridEditor(grid), nullptr);
    }
    grid.SetCurrentRow(0);
    grid.SetCurrentColumn(2);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
    QApplication::sendEvent(DataGridWidget(grid), &down);
    EXPECT_EQ(DataGridEditor(grid), nullptr);
    EXPECT_EQ(grid.GetCurrentRow(), 1);
}

TEST_F(Model, FirstVisibleRowScrollsAndReadsBackWhatWasWritten)
{
    Fill(30, 2);  // 15 rows of 20 fit in 300
    grid.SetFirstVisibleRow(2, 5);
    EXPECT_EQ(grid.GetFirstVisibleRow(2), 5);
    float l, t, r, b;
    ASSERT_TRUE(grid.GetCellRect(5, 0, 2, &l, &t, &r, &b));
    EXPECT_EQ(t, 0.0f);  // no headings: row 5 is at the top
    EXPECT_FALSE(grid.GetCellRect(4, 0, 2, &l, &t, &r, &b));
    EXPECT_TRUE(grid.GetCellRect(19, 0, 2, &l, &t, &r, &b));
    EXPECT_FALSE(grid.GetCellRect(20, 0, 2, &l, &t, &r, &b));

    // a count written there comes back as written; the view goes as far as it can
    grid.SetFirstVisibleRow(2, 40);
    EXPECT_EQ(grid.GetFirstVisibleRow(2), 40);
    EXPECT_TRUE(grid.GetCellRect(29, 0, 2, &l, &t, &r, &b));
    EXPECT_EQ(b, 300.0f);
    EXPECT_FALSE(grid.GetCellRect(14, 0, 2, &l, &t, &r, &b));

    // the user's scrolling is what reads back after it
    DataGridWidget(grid)->verticalScrollBar()->setValue(3);
    EXPECT_EQ(grid.GetFirstVisibleRow(2), 3);
    EXPECT_EQ(grid.GetScrollPosition(), 3);
}

TEST_F(Model, HitTestsReportHeadingsAsRowMinus4AndColumnMinus5)
{
    Fill(3, 2);
    grid.SetColumnHeading(0, u"Deep\nAbbreviation");  // two lines
    grid.SetColumnHeading(1, u"Name");
    grid.SetRowHeading(0, u"1");
    float head = grid.GetRowHeight(CDataGrid::HeadingRow);
    float side = grid.GetColumnWidth(CDataGrid::HeadingColumn);
    ASSERT_GT(head, 20.0f);
    ASSERT_GT(side, 0.0f);

    struct Case {
        float x, y;
        long hit, row, column;
    } cases[] = {
        {side + 5, head / 2, 1, CDataGrid::HeadingRow, 0},
        {side + 85, head / 2, 1, CDataGrid::HeadingRow, 1},
        {side / 2, head + 5, 1, 0, CDataGrid::HeadingColumn},
        {side / 2, head / 2, 1, CDataGrid::HeadingRow, CDataGrid::HeadingColumn},
        {side + 85, head + 45, 1, 2, 1},
        {side + 200, head + 5, 0, -1, -1},  // right of the last column
        {side + 5, head + 65, 0, -1, -1},   // below the last row
    };
    for (const Case& c : cases) {
        short part = -1;
        long row = 99, column = 99;
        EXPECT_EQ(grid.HitTest(c.x, c.y, &part, &row, &column), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(part, c.hit ? 2 : 0);
    }
    // a cell's rectangle and the hit test agree
    float l, t, r, b;
    ASSERT_TRUE(grid.GetCellRect(1, 1, 2, &l, &t, &r, &b));
    EXPECT_EQ(l, side + 80.0f);
    EXPECT_EQ(t, head + 20.0f);
    EXPECT_EQ(r - l, 80.0f);
    ASSERT_TRUE(grid.GetCellRect(CDataGrid::HeadingRow, 1, 2, &l, &t, &r, &b));
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(b, head);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
