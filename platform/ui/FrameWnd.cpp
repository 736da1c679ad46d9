/*
 * Runs a frame window: it builds the menu bar, creates the view, lays out bars and view, and
 * routes commands to the active view, then itself, then the application. Creation passes from
 * LoadFrame through Create to OnCreate, which picks up the creation context from a member;
 * InitialUpdateFrame then updates the views and shows the frame. The active view pointer is shared
 * by command routing, the caption, activation and closing. The frame object deletes itself once
 * its window is gone, so it must be made with new.
 */
#include "platform/ui/FrameWnd.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/Document.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Services.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/WindowData.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_INITMENUPOPUP, &CFrameWnd::HandleInitMenuPopup)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, &CFrameWnd::OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, &CFrameWnd::OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator)
END_MESSAGE_MAP()

CFrameWnd* CWnd::GetParentFrame() const
{
    // The search starts at the parent, so a frame does not find itself. It ends at the first
    // top-level window: a control in a dialog does not get the frame behind that dialog. The frame
    // test comes first because a frame is usually top-level too.
    for (CWnd* p = GetParent(); p; p = p->GetParent()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(p))
            return frame;
        if (QWidget* w = p->GetWidget(); !w || w->isWindow())
            break;
    }
    return nullptr;
}

namespace {

// The first part of a command's string: its status-bar prompt.
CString PromptOf(UINT id)
{
    const CString text = AfxLoadFrameworkString(id);
    // "Opens a file\nOpen" gives "Opens a file"; a string without a line break is used whole.
    const int nl = text.Find(u'\n');
    return nl < 0 ? text : text.Left(nl);
}

// A menu item's state as the frame's handlers give it.
class MenuCmdUI : public CCmdUI {
public:
    // The overrides address the item by position, so m_nIndex must be set before DoUpdate runs.
    explicit MenuCmdUI(CMenu* menu) : m_menu(menu) {}
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_menu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        m_menu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    }
    void SetText(LPCTSTR lpszText) override
    {
        // ModifyMenu sets the item's flags anew, so the greyed and checked state is read first and
        // handed back with the new text.
        const UINT state = m_menu->GetMenuState(m_nIndex, MF_BYPOSITION);
        m_menu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)),
            m_nID, lpszText);
    }

private:
    CMenu* m_menu;
};

bool IsOffscreen() { return QGuiApplication::platformName() == u"offscreen"; }

// Sends a message to every window inside `w`, however deep (views sit in
// scrolling containers that are not windows themselves).
void SendToAllDescendants(QWidget* w, UINT message)
{
    if (!w)
        return;
    // The handles are gathered before anything is sent, because a handler may destroy or create
    // windows. Each is tested again just before its turn, so a window that has gone meanwhile is
    // skipped.
    std::vector<HWND> handles;
    for (QWidget* child : AfxRegisteredDescendants(w))
        handles.push_back(AfxHandle(child));
    for (HWND h : handles)
        if (CWnd* c = IsWindow(h) ? CWnd::FromHandle(h) : nullptr)
            c->SendMessage(message, 0, 0);
}

}  // namespace

namespace {
// The frame's window coming to the front activates its view again.
class ActivationWatch : public QObject {
public:
    // The parent object owns the watch, which therefore goes with the frame's widget.
    ActivationWatch(QObject* parent, HWND frame) : QObject(parent), m_frame(frame) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::WindowActivate)
            return false;
        // The widget may outlive the frame object for a moment.
        auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(m_frame));
        if (frame && !frame->IsIconic()) {
            // No other view loses its place here, so the view stands for both the activated and
            // the deactivated one.
            if (CView* view = frame->GetActiveView())
                view->OnActivateView(TRUE, view, view);
        }
        // False lets the event go on to the window itself.
        return false;
    }

private:
    HWND m_frame;
};
}  // namespace

struct CFrameWnd::Impl {
    // A member, so that the menu lasts as long as the frame object whose menu bar it fills.
    CMenu menu;  // the menu bar's menu (resource m_nIDHelp)
};

CFrameWnd::CFrameWnd() : m_impl(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, since destroying the pointer needs the whole type.
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString full;
    if (AfxLoadString(nIDResource, full)) {
        // Only the part before the first line break becomes the title.
        const int nl = full.Find(u'\n');
        m_strTitle = nl < 0 ? full : full.Left(nl);
    }
    if (!Create(nullptr, m_strTitle.GetString(), dwDefaultStyle, CRect(0, 0, 0, 0), pParentWnd, nIDResource, 0,
            pContext))
        return FALSE;
    // With a context the first update is left to InitialUpdateFrame, which sends the same message;
    // sending it here as well would update the views twice.
    if (!pContext)
        SendToAllDescendants(GetWidget(), WM_INITIALUPDATE);
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
    CWnd* pParentWnd, UINT nIDMenu, DWORD dwExStyle, CCreateContext* pContext)
{
    if (nIDMenu)
        m_nIDHelp = nIDMenu;
    CRect r(rect);
    // An empty rectangle, such as LoadFrame passes, means the monitor's whole rectangle.
    if (r.IsRectEmpty())
        r = AfxGetMonitorRect();
    // A frame that adds the document's name to its title also puts it in front.
    if (dwStyle & FWS_ADDTOTITLE)
        dwStyle |= FWS_PREFIXTITLE;
    // OnCreate runs inside CreateEx and takes the context from this member. It is cleared straight
    // after, since the context belongs to the caller and may not outlive the call.
    m_pPendingContext = pContext;
    const BOOL ok = CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle & ~WS_CHILD, r, pParentWnd, 0);
    m_pPendingContext = nullptr;
    return ok;
}

int CFrameWnd::OnCreate(CREATESTRUCT* lpcs)
{
    if (QWidget* w = GetWidget())
        w->installEventFilter(new ActivationWatch(w, m_hWnd));
    // The menu bar and the client area come before the layout, which needs both to share out the
    // space. A client that fails gives -1, which makes the creation fail.
    BuildMenuBar();
    if (!OnCreateClient(lpcs, m_pPendingContext))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* pContext)
{
    // Without a view class there is nothing to create, and that counts as success.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

void CFrameWnd::BuildMenuBar()
{
    // A frame without a menu resource simply has no menu bar.
    if (!m_nIDHelp || !m_impl->menu.LoadMenu(m_nIDHelp))
        return;
    SetMenu(&m_impl->menu);
}

LRESULT CFrameWnd::HandleInitMenuPopup(WPARAM wParam, LPARAM lParam)
{
    // The low word of lParam is the pop-up's position, the high word tells whether it is the
    // system menu.
    OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(static_cast<std::uintptr_t>(lParam)),
        HIWORD(static_cast<std::uintptr_t>(lParam)));
    return 0;
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || !pPopupMenu)
        return;
    // Each command item asks its handlers whether it is enabled; without a
    // handler it is greyed.
    const int count = pPopupMenu->GetMenuItemCount();
    for (int i = 0; i < count; ++i) {
        const UINT id = pPopupMenu->GetMenuItemID(i);
        if (id == 0 || id == 0xFFFFFFFF)
            continue;  // separators and pop-ups
        MenuCmdUI ui(pPopupMenu);
        ui.m_nID = id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_nIndexMax = static_cast<UINT>(count);
        ui.m_pMenu = pPopupMenu;
        // Ids from 0xF000 up are not greyed for want of a handler.
        ui.DoUpdate(this, m_bAutoMenuEnable && id < 0xF000);
    }
    // Hovering an item shows its prompt in the status bar.
    if (QWidget* w = GetWidget()) {
        for (QMenu* menu : w->findChildren<QMenu*>()) {
            // The property marks menus already connected. Without it, each opening would connect
            // them again and every hover would send its prompt several times.
            if (menu->property("afxPrompts").toBool())
                continue;
            menu->setProperty("afxPrompts", true);
            const HWND self = m_hWnd;  // the menus may outlive the frame object for a moment
            QObject::connect(menu, &QMenu::hovered, menu, [self](QAction* a) {
                // Items that open a pop-up, and items without an id, give 0, which brings back the
                // idle message below.
                const UINT id = a && !a->menu() && a->data().isValid() ? a->data().toUInt() : 0;
                if (CWnd* frame = CWnd::FromHandlePermanent(self))
                    frame->SendMessage(WM_SETMESSAGESTRING, id ? id : AFX_IDS_IDLEMESSAGE, 0);
            });
            // Once the menu closes, no item is hovered and the last prompt must not stay.
            QObject::connect(menu, &QMenu::aboutToHide, menu, [self]() {
                if (CWnd* frame = CWnd::FromHandlePermanent(self))
                    frame->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
            });
        }
    }
}

// ---------------------------------------------------------------------------
// Views.

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* old = m_pViewActive;
    if (old == pViewNew)
        return;
    // The member changes before either view is told, so their handlers already see the new active
    // view.
    m_pViewActive = pViewNew;
    if (bNotify && old)
        old->OnActivateView(FALSE, pViewNew, old);
    // The old view's handler may itself have chosen another view; this one is then no longer told
    // that it is active.
    if (bNotify && pViewNew && m_pViewActive == pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass)
        return nullptr;
    CCmdTarget* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(object);
    // The class may make something other than a view; that object has no window yet and is deleted
    // here.
    if (!view) {
        delete object;
        return nullptr;
    }
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;  // a view whose window failed has deleted itself
    RecalcLayout();
    return view;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* view = GetActiveView();
    // Without an active view, the one in the first pane is taken. It is set without notice,
    // because it is told of its activation further down, once the frame shows.
    if (!view) {
        if (QWidget* w = GetWidget()) {
            for (QWidget* child : AfxRegisteredDescendants(w)) {
                WindowData* d = AfxWindowData(child);
                auto* v = d ? dynamic_cast<CView*>(d->permanent) : nullptr;
                if (v && d->id == static_cast<int>(AFX_IDW_PANE_FIRST)) {
                    view = v;
                    break;
                }
            }
        }
        if (view)
            SetActiveView(view, FALSE);
    }
    if (bMakeVisible) {
        // The views are filled before the frame is shown, so that it does not first appear empty.
        SendToAllDescendants(GetWidget(), WM_INITIALUPDATE);
        int nCmdShow = -1;
        if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
            nCmdShow = app->m_nCmdShow;
            app->m_nCmdShow = -1;  // the start-up show state is used once
        }
        ActivateFrame(nCmdShow);
        // Showing the frame runs handlers that may switch views, so the view is told only if it is
        // still the active one.
        if (view && view == GetActiveView())
            view->OnActivateView(TRUE, view, view);
    }
    (void)pDoc;
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    // -1 asks for only what is needed: a hidden frame is shown, a minimised one restored, and a
    // visible one keeps its state, maximised or not.
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow == SW_SHOWMAXIMIZED && IsOffscreen()) {
        // Nothing maximises without a screen: the frame takes the monitor's size.
        const CRect m = AfxGetMonitorRect();
        w->setGeometry(m.left, m.top, m.Width(), m.Height());
        nCmdShow = SW_SHOWNORMAL;
    }
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    BringWindowToTop();
    // Comes after the show command, which may have changed the frame's size.
    RecalcLayout();
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Works from the edges inward, and the pane gets what is left. In a frame 600 high with a menu
    // bar of 22, a toolbar of 28 and a status bar of 20, top ends at 50 and bottom at 580, so the
    // pane is 530 high. Bars on the same edge stack in child order, the first one outermost.
    QWidget* w = GetWidget();
    if (!w)
        return;
    int top = 0;
    int bottom = w->height();
    const int width = w->width();
    // isHidden asks whether the bar itself was hidden, not whether it can be seen, so the layout
    // also works before the frame is shown.
    if (auto* bar = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly); bar && !bar->isHidden()) {
        const int h = bar->sizeHint().height();
        bar->setGeometry(0, 0, width, h);
        top += h;
    }
    QWidget* pane = nullptr;
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        WindowData* d = AfxWindowData(child);
        if (!d)
            continue;
        if (auto* bar = dynamic_cast<CControlBar*>(d->permanent)) {
            if (child->isHidden())
                continue;
            const int h = bar->CalcHeight();
            if (bar->GetBarStyle() & CBRS_ALIGN_BOTTOM) {
                // A bottom bar moves the edge up first and then sits on it; a top bar is placed
                // first and then moves the edge down.
                bottom -= h;
                child->setGeometry(0, bottom, width, h);
            } else {
                child->setGeometry(0, top, width, h);
                top += h;
            }
        }
    }
    // The pane: the view whose id is AFX_IDW_PANE_FIRST (its scrolling container when it has one).
    for (QWidget* child : AfxRegisteredDescendants(w)) {
        // All descendants are searched, not just the children, because the view may lie inside its
        // scrolling container.
        WindowData* d = AfxWindowData(child);
        auto* v = d ? dynamic_cast<CView*>(d->permanent) : nullptr;
        if (v && d->id == static_cast<int>(AFX_IDW_PANE_FIRST)) {
            // The container is what has to be moved; the view inside follows it.
            pane = v->GetOuterWidget();
            break;
        }
    }
    if (pane)
        pane->setGeometry(0, top, width, std::max(0, bottom - top));
}

// ---------------------------------------------------------------------------
// Caption and messages.

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Without this style the caption stays as it was set.
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && doc)
        UpdateFrameTitleForDocument(doc->GetTitle().GetString());
    else
        UpdateFrameTitleForDocument(nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString text;
    // " - " stands only between two texts: an empty program title (the
    // frame's string may leave it empty) leaves no dangling separator.
    const CString docName = lpszDocName ? CString(lpszDocName) : CString();
    const BOOL prefix = (GetStyle() & FWS_PREFIXTITLE) != 0;
    // For the document "Notes" and the program "Editor", the prefix style gives "Notes - Editor",
    // its absence "Editor - Notes".
    const CString& first = prefix ? docName : m_strTitle;
    const CString& second = prefix ? m_strTitle : docName;
    text = first;
    if (!first.IsEmpty() && !second.IsEmpty())
        text += u" - ";
    text += second;
    CString current;
    GetWindowText(current);
    // An unchanged caption is not set again.
    if (current != text)
        SetWindowText(text.GetString());
}

CWnd* CFrameWnd::GetMessageBar()
{
    QWidget* w = GetWidget();
    if (!w)
        return nullptr;
    // The status bar is known by its id among the direct children, whatever its class.
    for (QObject* o : w->children()) {
        WindowData* d = AfxWindowData(qobject_cast<QWidget*>(o));
        if (d && d->id == static_cast<int>(AFX_IDW_STATUS_BAR))
            return CWnd::FromHandle(AfxHandle(d->widget));
    }
    return nullptr;
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    // Both forms go through the message rather than straight to the bar, so a class with its own
    // handler for it sees every text.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID, 0); }

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    CWnd* bar = GetMessageBar();
    if (!bar)
        return 0;
    CString text;
    // A given text wins over an id. With neither, the text stays empty and the bar is cleared.
    if (lParam)
        text = reinterpret_cast<LPCTSTR>(lParam);
    else if (wParam == AFX_IDS_IDLEMESSAGE)
        text = AfxLoadFrameworkString(AFX_IDS_IDLEMESSAGE);
    else if (wParam)
        text = PromptOf(static_cast<UINT>(wParam));
    // A status bar takes the message in its first pane, leaving the key indicators and other panes
    // alone; another kind of window takes it as its whole text.
    if (auto* status = dynamic_cast<CStatusBar*>(bar))
        status->SetPaneText(0, text.GetString());
    else
        bar->SetWindowText(text.GetString());
    return 0;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    QWidget* w = GetWidget();
    // Bars that cannot be seen, in a minimised frame or hidden themselves, are not updated.
    if (!w || IsIconic())
        return 0;
    for (QObject* o : w->children()) {
        WindowData* d = AfxWindowData(qobject_cast<QWidget*>(o));
        auto* bar = d ? dynamic_cast<CControlBar*>(d->permanent) : nullptr;
        if (bar && !d->widget->isHidden())
            bar->OnUpdateCmdUI(this, TRUE);
    }
    return 0;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    // One handler serves the three indicators; Caps Lock is the case left when the id is neither
    // of the others.
    int key = VK_CAPITAL;
    if (pCmdUI->m_nID == ID_INDICATOR_NUM)
        key = VK_NUMLOCK;
    else if (pCmdUI->m_nID == ID_INDICATOR_SCRL)
        key = VK_SCROLL;
    // On while the lock is toggled on (or held, which is how a test fixes it).
    pCmdUI->Enable((GetKeyState(key) & 0x8001) != 0);
}

// The arguments are not used: a bar's edge comes from its own style, read by RecalcLayout.
void CFrameWnd::DockControlBar(CControlBar*, UINT, LPCRECT) { RecalcLayout(); }

// ---------------------------------------------------------------------------
// Commands, closing, destruction.

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The first to handle the command ends the search, so a view's handler hides one for the same
    // id in the frame, and the frame's hides the application's.
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    // A minimised frame has no useful client size, so its layout is left for the restore.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnClose()
{
    CDocument* doc = GetActiveDocument();
    // The document can refuse, for instance while it holds unsaved changes, and the frame then
    // stays open.
    if (doc && !doc->CanCloseFrame(this))
        return;
    CWinApp* app = AfxGetApp();
    if (doc && doc->m_bAutoDelete && app && app->m_pMainWnd == this) {
        // Closing the main window closes its document, which destroys the frame.
        doc->OnCloseDocument();
        // The frame may already be deleted at this point, so no member may be touched and
        // DestroyWindow must not follow.
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // The view goes with the frame's window; clearing the pointer first keeps later commands and
    // title updates from reaching it.
    m_pViewActive = nullptr;
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
        // The application lets go of the frame before it is deleted, and losing the main window
        // ends the message loop.
        app->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0);
    }
    CWnd::PostNcDestroy();
    // Must stay last, since nothing of the object may be used afterwards.
    delete this;
}

// TRUE lets the creation go on with the values unchanged.
BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }
