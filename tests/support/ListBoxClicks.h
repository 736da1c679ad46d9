#pragma once
// A double-click on an item of a list box as a person makes it: press,
// release, double-click and release on the item's row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/ui.h"

namespace ListBoxClicks {

inline void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

inline void DoubleClickItem(CListBox& listBox, int index)
{
    auto* list = qobject_cast<QListWidget*>(listBox.GetWidget());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    ASSERT_LT(index, list->count());
    const QPoint at = list->visualItemRect(list->item(index)).center();
    QWidget* viewport = list->viewport();
    Mouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
    Mouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

}  // namespace ListBoxClicks
