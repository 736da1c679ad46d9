#pragma once
// Where the text of a grid cell leaves ink, as the grid shows it: the first
// and last pixel rows inside the cell's lines that hold a dark pixel. A
// letter drawn whole keeps its ink off the cell's last row and its
// descender below the foot of a letter without one; a letter drawn low and
// cut off by the cell's edge shows neither.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/dao.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DataGridQt.h"
#include "platform/ui/qt/FontMap.h"
#include "platform/ui/qt/QtText.h"

struct CellInk {
    int top = -1, bottom = -1;  // pixel rows of the client, -1 when no ink
    int cellTop = 0, cellBottom = 0;  // the cell's first and last row inside its lines
    bool Any() const { return top >= 0; }
};

// The first and last rows between the cell's top and bottom rows with a
// dark pixel between the columns left and right.
inline void FindInk(const QImage& picture, int left, int right, CellInk& ink)
{
    for (int y = ink.cellTop; y <= ink.cellBottom && y < picture.height(); ++y)
        for (int x = left; x <= right && x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() < 110 && c.green() < 110 && c.blue() < 110) {
                if (ink.top < 0)
                    ink.top = y;
                ink.bottom = y;
                break;
            }
        }
}

inline CellInk InkOfCell(CDataGrid& grid, long row, long column)
{
    QApplication::processEvents();
    CellInk ink;
    float l = 0, t = 0, r = 0, b = 0;
    if (!grid.GetCellRect(row, column, 0, &l, &t, &r, &b))
        return ink;
    // The current cell's dotted frame is no ink of its text.
    QWidget* client = DataGridClient(grid);
    for (QWidget* w = client; w; w = w->parentWidget())
        if (w->hasFocus())
            w->clearFocus();
    const QImage picture = client->grab().toImage();
    const int left = static_cast<int>(l), right = static_cast<int>(r) - 2;
    ink.cellTop = static_cast<int>(t);
    ink.cellBottom = static_cast<int>(b) - 2;  // the last row above the cell's line
    FindInk(picture, left, right, ink);
    return ink;
}

// The ink rows, from the cell's top, of `text` drawn as the grid draws the
// cells it draws itself (the reference every grid of the target font
// follows): in `face` at `points`, centred in a cell `height` pixels high.
inline CellInk SampleInk(const CString& face, double points, const CString& text, int height)
{
    QImage image(300, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(AfxMakeFont(face, points));
        p.setPen(Qt::black);
        const QRectF cell(0, 0, 300, height);
        p.setClipRect(cell);
        p.drawText(cell.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignVCenter, ToQString(text));
    }
    CellInk ink;
    ink.cellBottom = height - 2;
    FindInk(image, 0, image.width() - 1, ink);
    return ink;
}

// The cell's text stands where the grid's own drawing puts it: its ink
// begins and ends on the rows of the sample's, within a pixel.
inline void ExpectDrawnAsTheSample(CDataGrid& grid, long row, long column, const CString& face, double points,
                                   const CString& text, const char* where = "")
{
    const CellInk drawn = InkOfCell(grid, row, column);
    ASSERT_TRUE(drawn.Any()) << where;
    const CellInk sample = SampleInk(face, points, text, drawn.cellBottom + 2 - drawn.cellTop);
    ASSERT_TRUE(sample.Any()) << where;
    EXPECT_NEAR(drawn.top - drawn.cellTop, sample.top, 1) << where << ": the text's top";
    EXPECT_NEAR(drawn.bottom - drawn.cellTop, sample.bottom, 1) << where << ": the text's foot";
}

// The demo project given a tall target face (C059 at 14 points), the
// starting row height of 21 and a noun "ŋa" in the second row.
inline void GiveTheDemoATallTargetFace(const CString& folder)
{
    CDaoDatabase db;
    db.Open(folder + u"/English.mdb");
    db.Connection().Execute(u"UPDATE Properties SET FontName = 'C059', FontSize = 14, TargetTableRowHeight = 21");
    db.Connection().Execute(u"UPDATE Nouns SET Roots = 'ŋa' WHERE Roots = 'Chilion'");
}
