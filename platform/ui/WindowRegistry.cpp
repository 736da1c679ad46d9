/*
 * Keeps one map from widgets to their WindowData, which is what makes a widget a window for the
 * rest of the layer. A handle is the widget's address under another type, so lookups compare it
 * with the map's keys and need not follow it. AfxRegisterWindow adds or updates an entry and ties
 * it to the widget's destruction; AfxForgetWindow takes it out and tells the attached object.
 * Control notifications go from the registered id to the parent through SendMessage, and two
 * tables indexed by CtlClass hold the factories.
 */
#include "platform/ui/WindowRegistry.h"

#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Static.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/WindowData.h"

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <unordered_map>

namespace {

// Set once the registry itself is destroyed with the process's other static
// objects: a window object that goes after it (a wrapper the registry held,
// a window object of static lifetime) finds no window instead of a freed map.
bool g_registryGone = false;

// The destructor body runs before the base map frees its entries, so wrappers deleted along with
// them already see g_registryGone in their own destructors.
struct WindowMap : std::unordered_map<const QWidget*, std::unique_ptr<WindowData>> {
    ~WindowMap() { g_registryGone = true; }
};

// Built on first use, so a static object in another source file can register a window before this
// file's own statics are set up.
WindowMap& Registry()
{
    static WindowMap registry;
    return registry;
}

// Custom has to stay the last CtlClass value: a class placed after it would index past both
// tables.
constexpr int kClassCount = static_cast<int>(CtlClass::Custom) + 1;
AfxControlFactory g_controlFactories[kClassCount] = {};
AfxWrapperFactory g_wrapperFactories[kClassCount] = {};

}  // namespace

// Takes the window out of the registry: its object loses its handle and is
// told the window is gone (PostNcDestroy), its wrapper is deleted.
void AfxForgetWindow(const QWidget* widget, bool dying)
{
    if (g_registryGone)
        return;
    auto& reg = Registry();
    auto it = reg.find(widget);
    if (it == reg.end())
        return;
    // The entry leaves the map before any callback runs, so code called below finds no window here
    // and a second call for the same widget returns at the lookup. The local pointer keeps the
    // data, wrappers included, alive until the function ends.
    std::unique_ptr<WindowData> d = std::move(it->second);
    reg.erase(it);
    for (auto& [id, timer] : d->timers) {
        timer->stop();
        // Deleted later, as the window may be going away from inside this timer's own timeout.
        timer->deleteLater();
    }
    d->timers.clear();
    if (d->onForget)
        d->onForget(dying);
    for (CWnd* wrapper : {d->temp.get(), d->scrollView.get()}) {
        if (wrapper)
            wrapper->m_hWnd = nullptr;
    }
    if (CWnd* p = d->permanent) {
        p->m_hWnd = nullptr;
        // The program ends when its main window goes.
        if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == p) {
            app->m_pMainWnd = nullptr;
            AfxPostQuitMessage(0);
        }
        // Comes last because an override may delete the object; nothing touches p afterwards.
        p->PostNcDestroy();
    }
}

HWND AfxRegisterWindow(QWidget* widget, int id, DWORD style, DWORD exStyle, CtlClass cls)
{
    if (!widget || g_registryGone)
        return nullptr;
    auto& d = Registry()[widget];
    // Registering a widget again only renews the fields below. The destroyed signal arrives when
    // the QWidget part is already gone, so the lambda uses the address purely as a key.
    if (!d) {
        d = std::make_unique<WindowData>();
        d->widget = widget;
        QObject::connect(widget, &QObject::destroyed, [widget]() { AfxForgetWindow(widget, true); });
    }
    d->id = id;
    d->style = style;
    d->exStyle = exStyle;
    d->cls = cls;
    return AfxHandle(widget);
}

WindowData* AfxWindowData(const QWidget* widget)
{
    if (!widget || g_registryGone)
        return nullptr;
    auto& reg = Registry();
    auto it = reg.find(widget);
    return it == reg.end() ? nullptr : it->second.get();
}

WindowData* AfxWindowData(HWND hWnd)
{
    return AfxWindowData(reinterpret_cast<const QWidget*>(hWnd));
}

QWidget* AfxWidgetFromHandle(HWND hWnd)
{
    WindowData* d = AfxWindowData(hWnd);
    return d ? d->widget : nullptr;
}

HWND AfxWindowFromWidget(const QWidget* widget)
{
    // Starts at the widget itself, so a registered widget gives its own handle.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (AfxWindowData(w))
            return AfxHandle(w);
    }
    return nullptr;
}

CtlClass AfxGetWindowClass(HWND hWnd)
{
    WindowData* d = AfxWindowData(hWnd);
    return d ? d->cls : CtlClass::Custom;
}

BOOL IsWindow(HWND hWnd)
{
    return AfxWindowData(hWnd) != nullptr;
}

void AfxNotifyParent(HWND hControl, UINT code)
{
    WindowData* d = AfxWindowData(hControl);
    if (!d || d->quiet > 0)
        return;
    CWnd* control = CWnd::FromHandle(hControl);
    CWnd* parent = control ? control->GetParent() : nullptr;
    if (!parent)
        return;
    // With id 5 and code 0x300, wParam is 0x03000005; CWnd::OnCommand splits it again.
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(d->id), static_cast<WORD>(code)),
        reinterpret_cast<LPARAM>(hControl));
}

LRESULT AfxNotifyParent(HWND hControl, NMHDR& header)
{
    WindowData* d = AfxWindowData(hControl);
    if (!d || d->quiet > 0)
        return 0;
    header.hwndFrom = hControl;
    header.idFrom = static_cast<UINT_PTR>(d->id);
    CWnd* control = CWnd::FromHandle(hControl);
    CWnd* parent = control ? control->GetParent() : nullptr;
    if (!parent)
        return 0;
    return parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(d->id), reinterpret_cast<LPARAM>(&header));
}

void AfxRegisterControlFactory(CtlClass cls, AfxControlFactory factory)
{
    g_controlFactories[static_cast<int>(cls)] = factory;
}

AfxControlFactory AfxGetControlFactory(CtlClass cls)
{
    return g_controlFactories[static_cast<int>(cls)];
}

void AfxRegisterWrapperFactory(CtlClass cls, AfxWrapperFactory factory)
{
    g_wrapperFactories[static_cast<int>(cls)] = factory;
}

AfxWrapperFactory AfxGetWrapperFactory(CtlClass cls)
{
    // A registered factory wins over the built-in ones; nullptr makes CWnd::FromHandle fall back
    // to a plain CWnd.
    if (AfxWrapperFactory f = g_wrapperFactories[static_cast<int>(cls)])
        return f;
    // The core's own control classes, so that a wrapper can be cast to them.
    switch (cls) {
    case CtlClass::Button:
        return []() -> CWnd* { return new CButton; };
    case CtlClass::Edit:
        return []() -> CWnd* { return new CEdit; };
    case CtlClass::Static:
        return []() -> CWnd* { return new CStatic; };
    default:
        return nullptr;
    }
}

std::vector<QWidget*> AfxRegisteredDescendants(const QWidget* widget)
{
    std::vector<QWidget*> result;
    if (g_registryGone)
        return result;
    // The result is a copy in the map's unspecified order, so callers can forget windows while
    // walking it. The climb does not stop at top-level widgets, so dialogs parented here are
    // included.
    for (auto& [w, d] : Registry()) {
        if (w == widget)
            continue;
        for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
            if (up == widget) {
                result.push_back(d->widget);
                break;
            }
        }
    }
    return result;
}
