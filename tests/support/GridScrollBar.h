#pragma once
// A grid's vertical scroll bar as a person meets it: whether it shows,
// whether rows lie below the grid's bottom (so that the bar is needed), and
// the way down to the last row by clicking the bar, as a person would.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "document/QM1Doc.h"
#include "platform/dao.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DataGridQt.h"

namespace grid_scroll_bar {

inline QScrollBar* Bar(CDataGrid& grid) { return DataGridWidget(grid)->verticalScrollBar(); }

// The grid checks its rows on the next turn of the event loop, and Qt shows
// or hides a bar on the turn after.
inline void Settle()
{
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
}

inline QRect Part(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

inline void Click(QScrollBar* bar, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    QApplication::processEvents();
}

}  // namespace grid_scroll_bar

// Whether the grid shows its vertical scroll bar.
inline bool GridShowsVerticalBar(CDataGrid& grid)
{
    grid_scroll_bar::Settle();
    QAbstractScrollArea* area = DataGridWidget(grid);
    return area->isVisible() && area->verticalScrollBar()->isVisibleTo(area);
}

// Whether some row reaches below the grid's bottom with the first row at
// the top: the heights of the rows shown (a row lower than two pixels is
// hidden) and of the heading row against the height of the client area.
inline bool GridRowsBelowBottom(CDataGrid& grid)
{
    grid_scroll_bar::Settle();
    double used = grid.GetRowHeight(CDataGrid::HeadingRow);
    for (long r = 0; r < grid.GetRowCount(); ++r)
        if (grid.GetRowHeight(r) >= 2.0f)
            used += grid.GetRowHeight(r);
    return used > DataGridClient(grid)->height();
}

// Clicks the bar below its thumb, a page at a time, and on its down arrow
// once the thumb is at the trough's foot, until the bar goes no further;
// FALSE when the grid shows no bar to click.
inline bool ScrollGridToBottomByBar(CDataGrid& grid)
{
    using namespace grid_scroll_bar;
    if (!GridShowsVerticalBar(grid))
        return false;
    QScrollBar* bar = Bar(grid);
    for (long guard = grid.GetRowCount() + 2; guard > 0 && bar->value() < bar->maximum(); --guard) {
        const QRect page = Part(bar, QStyle::SC_ScrollBarAddPage);
        const QRect arrow = Part(bar, QStyle::SC_ScrollBarAddLine);
        Click(bar, page.height() > 2 ? page.center() : arrow.center());
    }
    return true;
}

// Whether the grid's last row is in view whole, and what its first column shows.
inline bool GridLastRowShownWhole(CDataGrid& grid, CString* text = nullptr)
{
    grid_scroll_bar::Settle();
    const long last = grid.GetRowCount() - 1;
    if (text)
        *text = last >= 0 ? grid.GetCellValue(last, 0) : CString();
    float l = 0, t = 0, r = 0, b = 0;
    return last >= 0 && grid.GetCellRect(last, grid.GetFirstVisibleColumn(2), 0, &l, &t, &r, &b) &&
           b <= DataGridClient(grid)->height();
}

// What a person finds in a grid window whose rows do (`below`) or do not lie
// below its bottom: the bar shows exactly then, and clicking it brings the
// last row into view whole, its first cell reading `last` (or written at
// all, where `last` is null).
inline void ExpectScrollBarAsRowsNeed(CDataGrid& grid, bool below, const CString* last = nullptr)
{
    EXPECT_EQ(GridRowsBelowBottom(grid), below)
        << "the case tried: " << grid.GetRowCount() << " rows " << grid.GetRowHeight(0) << " high under a heading "
        << grid.GetRowHeight(CDataGrid::HeadingRow) << " high in " << DataGridClient(grid)->height();
    EXPECT_EQ(GridShowsVerticalBar(grid), below) << "the bar";
    if (below) {
        EXPECT_TRUE(ScrollGridToBottomByBar(grid));
    }
    CString shown;
    EXPECT_TRUE(GridLastRowShownWhole(grid, &shown)) << "the last row";
    if (last) {
        EXPECT_EQ(shown, *last);
    } else {
        EXPECT_FALSE(shown.IsEmpty()) << "the last row written";
    }
}

// The demo project in `folder` with the rows of every grid `height` pixels
// high (target, adaptation and the three source languages), as a person sets
// them in Lexicon Setup; read by the windows opened afterwards.
inline void GiveTheProjectRowsOf(const CString& folder, int height)
{
    CDaoDatabase db;
    db.Open(folder + u"/English.mdb");
    CString sql;
    sql.Format(u"UPDATE Properties SET TargetTableRowHeight = %d, AdaptationTargetTableRowHeight = %d, "
               u"HebrewTableRowHeight = %d, GreekTableRowHeight = %d, EnglishTableRowHeight = %d",
        height, height, height, height, height);
    db.Connection().Execute(sql.view());
}

// The same through an open project's document, as Lexicon Setup writes them.
inline void GiveTheDocumentRowsOf(CQM1Doc& doc, int height)
{
    EXPECT_TRUE(doc.SetTargetTableRowHeight(height));
    EXPECT_TRUE(doc.SetAdaptationTableRowHeight(height));
    for (int sourceTextType : {0, 1, 4})
        EXPECT_TRUE(doc.SetSourceTableRowHeight(height, sourceTextType));
}
