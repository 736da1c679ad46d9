#pragma once
// Typing and right-clicking in a dialog's boxes as a person does: the keys go
// to the focused control, the press to the box's viewport.
#include "platform/testing.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextEdit>

namespace TypingInBoxes {

// Lower-case letters, one key each.
inline void Type(CWnd& dlg, const char* letters)
{
    for (const char* c = letters; *c; ++c)
        CTestScript::PressKey(dlg, static_cast<UINT>(*c - 'a' + 'A'));
}

// A right-button press near the top left of a rich edit box.
inline void RightClick(CWnd& box)
{
    auto* edit = qobject_cast<QTextEdit*>(box.GetWidget());
    QWidget* viewport = edit->viewport();
    const QPointF at(5, 5);
    QMouseEvent press(
        QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
}

}  // namespace TypingInBoxes
