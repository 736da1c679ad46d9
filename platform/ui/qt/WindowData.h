#pragma once
// What the layer keeps for each window, beside its widget.
#include "platform/afx/String.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinTypes.h"

#include <functional>
#include <map>
#include <memory>

class QWidget;
class QTimer;
class CWnd;

struct WindowData {
    QWidget* widget = nullptr;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    CtlClass cls = CtlClass::Custom;
    CWnd* permanent = nullptr;      // the attached object
    std::unique_ptr<CWnd> temp;     // the wrapper GetDlgItem made
    std::unique_ptr<CWnd> scrollView;  // a spin button seen as a scroll bar (WM_VSCROLL's sender)
    HWND owner = nullptr;
    CString text;                   // a label's text with its & prefixes
    int limitText = 0;              // a multi-line edit's limit (0: none)
    int quiet = 0;                  // >0 while the layer changes the control (no notification)
    bool ownWidget = false;         // a widget of ours that sends every message to its object
    bool destroying = false;
    std::map<UINT_PTR, QTimer*> timers;
    // Runs when the window goes; `dying` is TRUE when the widget is already
    // being destroyed (then nothing may touch it).
    std::function<void(bool dying)> onForget;
};

// nullptr for a widget that is not a window.
WindowData* AfxWindowData(const QWidget* widget);
WindowData* AfxWindowData(HWND hWnd);
inline HWND AfxHandle(const QWidget* widget) { return reinterpret_cast<HWND>(const_cast<QWidget*>(widget)); }

// Runs `f` with the control's notifications held back.
template <typename F>
void AfxQuietly(QWidget* widget, F&& f)
{
    WindowData* d = AfxWindowData(widget);
    if (d)
        ++d->quiet;
    f();
    if ((d = AfxWindowData(widget)) != nullptr)
        --d->quiet;
}

// Internal to the layer.
void AfxForgetWindow(const QWidget* widget, bool dying = false);
#include "platform/ui/WindowRegistry.h"
#include <vector>
AfxControlFactory AfxGetControlFactory(CtlClass cls);
AfxWrapperFactory AfxGetWrapperFactory(CtlClass cls);
std::vector<QWidget*> AfxRegisteredDescendants(const QWidget* widget);
