#pragma once
// Plays a person's mouse and keys to a grid window of a dialog.
#include "shared/Datatbl.h"

#include "platform/grid/DataGridQt.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

class CGridDriver {
public:
    explicit CGridDriver(CDatatbl& grid) : m_grid(*grid.GetGrid()) {}

    void Click(long row, long column, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF at = CentreOf(row, column);
        Mouse(QEvent::MouseButtonPress, at, button);
        Mouse(QEvent::MouseButtonRelease, at, button);
    }
    void DoubleClick(long row, long column)
    {
        const QPointF at = CentreOf(row, column);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }
    // The ways a person sets a check-box cell: a click, a double click, F2
    // and Space toggle it; a typed "1" or "0" sets it.
    enum class Tick { Click, DoubleClick, F2, Space, One, Zero };
    void Mark(long row, long column, Tick how)
    {
        switch (how) {
        case Tick::Click: Click(row, column); return;
        case Tick::DoubleClick: DoubleClick(row, column); return;
        default: break;
        }
        // For a key the person makes the cell current without ticking it:
        // a click beside it in the row, then Left.
        Click(row, column + 1);
        Key(Qt::Key_Left);
        switch (how) {
        case Tick::F2: Key(Qt::Key_F2); return;
        case Tick::Space: Key(Qt::Key_Space, QStringLiteral(" ")); return;
        case Tick::One: Key(Qt::Key_1, QStringLiteral("1")); return;
        default: Key(Qt::Key_0, QStringLiteral("0")); return;
        }
    }
    // A click on the drop-down arrow at the right end of a cell that offers a list.
    void ClickArrow(long row, long column)
    {
        float l = 0, t = 0, r = 0, b = 0;
        EXPECT_TRUE(m_grid.GetCellRect(row, column, 0, &l, &t, &r, &b)) << row << "," << column;
        const QPointF at(r - 5, (t + b) / 2);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }
    // In the list of the drop-down entry open in the grid: `value` picked,
    // then the entry stored with Enter.
    void PickInOpenList(const CString& value)
    {
        auto* box = qobject_cast<QComboBox*>(DataGridEditor(m_grid));
        ASSERT_NE(box, nullptr) << "no list open";
        ASSERT_TRUE(box->view()->isVisible());
        const int index = box->findText(QString::fromUtf16(value.GetString()));
        ASSERT_GE(index, 0) << "no choice " << value.ToUtf8();
        box->view()->setCurrentIndex(box->model()->index(index, 0));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(box->view(), &enter);
        EXPECT_FALSE(box->view()->isVisible());
        QKeyEvent store(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(box, &store);
    }
    // The pointer moved onto the middle of a cell, no button held.
    void Hover(long row, long column) { Mouse(QEvent::MouseMove, CentreOf(row, column), Qt::NoButton); }
    // A key on the open entry, or on the grid when none is open.
    void Key(int key, const QString& text = QString())
    {
        QWidget* to = DataGridEditor(m_grid) ? DataGridEditor(m_grid) : static_cast<QWidget*>(DataGridWidget(m_grid));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
    }

private:
    QPointF CentreOf(long row, long column)
    {
        float l = 0, t = 0, r = 0, b = 0;
        EXPECT_TRUE(m_grid.GetCellRect(row, column, 0, &l, &t, &r, &b)) << row << "," << column;
        return QPointF((l + r) / 2, (t + b) / 2);
    }
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button)
    {
        QWidget* client = DataGridClient(m_grid);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, at, client->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    }

    CDataGrid& m_grid;
};
