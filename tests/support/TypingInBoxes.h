#pragma once
// Typing and right-clicking in a dialog's boxes as a person does: the keys go
// to the focused control, the press to the box's viewport.
#include "platform/testing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextEdit>

namespace TypingInBoxes {

// Lower-case letters, one key each.
inline void Type(CWnd& dlg, const char* letters)
{
    for (const char* c = letters; *c; ++c)
        CTestScript::PressKey(dlg, static_cast<UINT>(*c - 'a' + 'A'));
}

// Any text, one key a character, to the control that has the focus in
// `dlg` (a capital with Shift held), as a keyboard gives it.
inline void TypeText(CWnd& dlg, const CString& text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != dlg.GetWidget()->window())
        target = dlg.GetWidget();
    for (int i = 0; i < text.GetLength(); ++i) {
        const QChar c(static_cast<char16_t>(text[i]));
        const QString typed(c);
        const char16_t upper = c.toUpper().unicode();
        const int key = upper >= u'A' && upper <= u'Z' ? Qt::Key_A + (upper - u'A') : 0;
        const Qt::KeyboardModifiers mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, mods, typed);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, typed);
        QApplication::sendEvent(target, &release);
    }
}

// A key with modifiers held (Shift+Home, Ctrl+A, Ctrl+V), to the control
// that has the focus in `dlg`, through the shortcut override as Qt gives it.
inline void PressWith(CWnd& dlg, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != dlg.GetWidget()->window())
        target = dlg.GetWidget();
    for (const auto type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, mods);
        QApplication::sendEvent(target, &event);
    }
}

// The left button pressed at `from` in a rich edit box's viewport, moved
// to `to` held down and let go there: a drag that selects what it passes.
inline void Drag(CWnd& box, QPoint from, QPoint to)
{
    auto* edit = qobject_cast<QTextEdit*>(box.GetWidget());
    QWidget* viewport = edit->viewport();
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const QPoint step = (to - from) / 4;
    for (int i = 1; i <= 4; ++i)
        send(QEvent::MouseMove, i == 4 ? to : from + step * i, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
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
