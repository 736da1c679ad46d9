#pragma once
// The layer's bookkeeping of windows, for the classes built on the core
// (controls, frames, views, drawing): which widgets are windows, with which
// id, style and class; how a control reports to its parent; and the hooks by
// which the control classes make the widgets of template controls and the
// wrappers that GetDlgItem hands out. No Qt header is needed to use it.
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinTypes.h"

class QWidget;
class CWnd;

// Makes `widget` a window: it gets a handle, an id, styles and a class. The
// entry goes when the widget is destroyed.
HWND AfxRegisterWindow(QWidget* widget, int id, DWORD style, DWORD exStyle, CtlClass cls);
// The widget of a live handle, or nullptr.
QWidget* AfxWidgetFromHandle(HWND hWnd);
// The nearest window at or above `widget` (Qt's inner widgets, such as a
// combo box's edit field, belong to the window that holds them).
HWND AfxWindowFromWidget(const QWidget* widget);
CtlClass AfxGetWindowClass(HWND hWnd);

// A control tells its parent: WM_COMMAND with (id, code) and its handle.
void AfxNotifyParent(HWND hControl, UINT code);
// WM_NOTIFY with the header filled in from the control; the handler's result.
LRESULT AfxNotifyParent(HWND hControl, NMHDR& header);

// Builds the widget of a template control of class `cls` on `parent`.
using AfxControlFactory = QWidget* (*)(QWidget* parent, const DialogTemplate& tmpl, const DialogControl& ctl);
void AfxRegisterControlFactory(CtlClass cls, AfxControlFactory factory);
// Makes the wrapper object GetDlgItem gives for a control of class `cls`.
using AfxWrapperFactory = CWnd* (*)();
void AfxRegisterWrapperFactory(CtlClass cls, AfxWrapperFactory factory);

// Creates a control of class `cls` at run time (CButton::Create and the
// like) with the font of the system dialogs, and attaches `control` to it;
// the object then owns its window.
BOOL AfxCreateControl(CWnd& control, CtlClass cls, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
// Marks `wnd` as owning its window (it destroys the window when it goes).
void AfxSetOwnsWidget(CWnd& wnd);
