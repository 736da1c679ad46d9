#pragma once
// The person's pointer on the first row of "Select a rule to edit": press,
// release and double-click reach the list's rows as Qt delivers them.
#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

#include "docshared/SelectRuleToEditDlg.h"

#include <gtest/gtest.h>

namespace RuleListRows {

inline void Send(CSelectRuleToEditDlg& dlg, QEvent::Type type, Qt::MouseButtons held)
{
    CRect r;
    ASSERT_TRUE(dlg.RuleList.GetItemRect(0, &r, LVIR_BOUNDS));
    QWidget* rows = qobject_cast<QTreeWidget*>(dlg.RuleList.GetWidget())->viewport();
    const QPoint at = rows->mapFrom(dlg.RuleList.GetWidget(), QPoint(r.left + 20, (r.top + r.bottom) / 2));
    QMouseEvent e(type, QPointF(at), QPointF(rows->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(rows, &e);
}

// A double-click on the first row, which opens its rule's editor.
inline void DoubleClickFirstRow(CSelectRuleToEditDlg& dlg)
{
    Send(dlg, QEvent::MouseButtonPress, Qt::LeftButton);
    Send(dlg, QEvent::MouseButtonRelease, Qt::NoButton);
    Send(dlg, QEvent::MouseButtonDblClick, Qt::LeftButton);
    Send(dlg, QEvent::MouseButtonRelease, Qt::NoButton);
}

}  // namespace RuleListRows
