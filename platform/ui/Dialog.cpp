#include "platform/ui/Dialog.h"

#include "platform/grid/DataGrid.h"
#include "platform/ui/DatatblHost.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ScriptedPerson.h"
#include "platform/ui/Services.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/qt/MessageQueue.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/ScreenFit.h"
#include "platform/ui/qt/TemplateBuilder.h"
#include "platform/ui/qt/WindowData.h"
#include "platform/ui/qt/WindowWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

#include <vector>

namespace {
// The dialogs whose modal loops run, innermost last.
std::vector<CDialog*>& ModalStack()
{
    static std::vector<CDialog*> stack;
    return stack;
}

// What the window manager's border and title bar take around a dialog.
constexpr int FrameAllowanceX = 8;
constexpr int FrameAllowanceY = 31;
// Controls past the client area keep the template's margin from its edge.
constexpr int ControlsMargin = 7;

// A dialog larger than the monitor would put its edges and buttons out of
// reach, and one that made itself smaller than its controls' layout (sized to
// the monitor as it started) leaves those beyond its edge out of reach: it is
// made as large as the monitor allows, and its controls are fitted into that
// room by the layer's one rule (ScreenFit.h), which takes the room from what
// the controls can spare and keeps each group box around the controls it holds.
ScreenFit FitChildrenToMonitor(QWidget* dialog, QSize client)
{
    const CRect monitor = AfxGetMonitorRect();
    const QSize shown = AfxShownChildrenExtent(dialog);
    const QSize extent(
        std::max(client.width(), shown.width() > client.width() ? shown.width() + ControlsMargin : 0),
        std::max(client.height(), shown.height() > client.height() ? shown.height() + ControlsMargin : 0));
    const QSize room(std::min(client.width(), monitor.Width() - FrameAllowanceX),
        std::min(client.height(), monitor.Height() - FrameAllowanceY));
    if (extent.width() <= room.width() && extent.height() <= room.height())
        return {};
    return AfxMeasureScreenFit(dialog, extent, room);
}
}  // namespace

bool AfxIsBlockedByModal(QObject* receiver)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || ModalStack().empty())
        return false;
    QWidget* window = widget->window();
    for (CDialog* dlg : ModalStack()) {
        QWidget* modal = dlg->GetWidget();
        if (!modal || modal == window)
            continue;
        // An outer modal dialog waits for the inner one.
        if (dlg != ModalStack().back() && modal->window() == window)
            return true;
        for (QWidget* owner = modal->parentWidget(); owner; owner = owner->parentWidget())
            if (owner->window() == window)
                return true;
    }
    return false;
}

// Ends every running modal loop (a posted quit ends them first).
void AfxEndModalLoops(int result)
{
    for (auto it = ModalStack().rbegin(); it != ModalStack().rend(); ++it)
        (*it)->EndDialog(result);
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

struct CDialog::FitLayout {
    QSize size;
    std::vector<std::pair<QPointer<QWidget>, QRect>> places;
};

struct CDialog::LastFit {
    struct Place {
        QPointer<QWidget> widget;
        QRect before, after;
    };
    std::vector<Place> places;
};

CDialog::CDialog() = default;


CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
    if (m_hWnd && m_bOwnsWidget)
        DestroyWindow();
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    // TRUE from OnInitDialog: the first control that takes the focus gets it;
    // FALSE: the dialog set the focus itself.
    const BOOL focusFirst = OnInitDialog();
    if (focusFirst && m_hWnd) {
        if (CWnd* first = GetNextDlgTabItem(nullptr))
            first->SetFocus();
    }
    return focusFirst;
}

BOOL CDialog::CreateFromTemplate(UINT nIDTemplate, CWnd* pParentWnd, BOOL modal)
{
    const DialogTemplate* tmpl = AfxFindTemplate(nIDTemplate);
    if (!tmpl || m_hWnd)
        return FALSE;
    m_nIDHelp = nIDTemplate;
    m_bModal = modal;
    m_bEnded = FALSE;
    m_nModalResult = 0;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    // A dialog given no parent belongs to the main window, modeless ones too:
    // an owned window stays above its owner.
    CWnd* parent = m_pParentWnd;
    if (!parent && !(tmpl->style & WS_CHILD))
        parent = AfxGetMainWnd();
    QWidget* parentWidget = parent && parent->GetWidget() ? parent->GetWidget()->window() : nullptr;
    auto* w = new AfxDialogWidget(parentWidget);
    if (tmpl->style & WS_CHILD) {
        // A dialog used as a child (a page or a form inside another window).
        w->setWindowFlags(Qt::Widget);
        if (pParentWnd && pParentWnd->GetWidget())
            w->setParent(pParentWnd->GetWidget());
    } else {
        // The frame buttons are the template's: a close box with the system
        // menu, minimize and maximize only when the style asks for them.
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (tmpl->style & WS_SYSMENU)
            flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        if (tmpl->style & WS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
        if (tmpl->style & WS_MAXIMIZEBOX)
            flags |= Qt::WindowMaximizeButtonHint;
        w->setWindowFlags(flags);
        w->setModal(false);
    }
    w->setWindowTitle(ToQString(tmpl->caption));
    const CRect client = tmpl->ToPixels(CRect(0, 0, tmpl->cx, tmpl->cy));
    w->resize(client.Width(), client.Height());
    // Without a sizing border the person cannot resize the dialog, nor
    // maximize it (window managers offer neither for a fixed size); the
    // program still moves and sizes it (MoveWindow, SetWindowPos).
    if (!(tmpl->style & WS_CHILD) && !(tmpl->style & WS_THICKFRAME))
        w->setFixedSize(client.Width(), client.Height());
    WindowData* d = AfxWindowData(AfxRegisterWindow(w, 0, tmpl->style, 0, CtlClass::Custom));
    d->ownWidget = true;
    d->text = tmpl->caption;
    if (parent && !(tmpl->style & WS_CHILD))
        d->owner = parent->GetSafeHwnd();
    Attach(AfxHandle(w));
    m_bOwnsWidget = TRUE;
    AfxBuildTemplateControls(w, *tmpl);
    if (!(tmpl->style & WS_CHILD)) {
        if (tmpl->x != 0 || tmpl->y != 0) {
            const CRect pos = tmpl->ToPixels(CRect(tmpl->x, tmpl->y, tmpl->x, tmpl->y));
            w->move(pos.left, pos.top);
        } else {
            CenterWindow();
        }
    } else {
        const CRect pos = tmpl->ToPixels(CRect(tmpl->x, tmpl->y, tmpl->x, tmpl->y));
        w->move(pos.left, pos.top);
    }
    SendMessage(WM_INITDIALOG);
    // A dialog that sized itself for the monitor as it started is left as it
    // made itself; one still larger than the monitor is fitted to it.
    m_fit.reset();
    m_layout.reset();
    m_bFitting = TRUE;
    const BOOL fitted = m_hWnd && !(tmpl->style & WS_CHILD) && FitToMonitor();
    m_bFitting = FALSE;
    if (fitted && tmpl->x == 0 && tmpl->y == 0)
        CenterWindow();
    // One its own code placed, or that grew as it was fitted, where it
    // reaches past the monitor is moved onto it, its frame too. (One placed
    // at the monitor's edge by its frame's corner is where it asked to be.)
    else if (QWidget* window = m_hWnd && !(tmpl->style & WS_CHILD) ? GetWidget() : nullptr) {
        const QRect inner = window->geometry();
        const CRect monitor = AfxGetMonitorRect();
        if (!QRect(monitor.left, monitor.top, monitor.Width(), monitor.Height()).contains(inner)) {
            const QPoint shift = AfxPlaceOnMonitor(window, window->pos()) - window->pos();
            window->setGeometry(inner.translated(shift));
        }
    }
    return m_hWnd != nullptr;
}

BOOL CDialog::FitToMonitor()
{
    QWidget* shown = GetWidget();
    if (!shown || !shown->isWindow())
        return FALSE;
    const QSize size = shown->size();
    const CRect monitor = AfxGetMonitorRect();
    const QSize screen(monitor.Width() - FrameAllowanceX, monitor.Height() - FrameAllowanceY);
    ScreenFit fit = FitChildrenToMonitor(shown, size);
    // A dialog that sized itself short of the monitor, with controls that
    // cannot be fitted into that room, takes what more the monitor has.
    QSize room = size;
    if (!fit.IsIdentity()) {
        const QSize needed = fit.Size();
        room = QSize(needed.width() > size.width() ? std::max(size.width(), screen.width()) : size.width(),
            needed.height() > size.height() ? std::max(size.height(), screen.height()) : size.height());
        if (room != size)
            fit = FitChildrenToMonitor(shown, room);
    }
    // A dialog whose controls fit the room as they stand needs no more of it
    // than they take; one larger than the monitor is made as large as it.
    const QSize taken = fit.IsIdentity()
                            ? (AfxShownChildrenExtent(shown) + QSize(ControlsMargin, ControlsMargin)).expandedTo(size)
                            : fit.Size();
    const QSize fitted = taken.boundedTo(room).boundedTo(screen);
    if (fit.IsIdentity() && fitted == size)
        return FALSE;
    if (m_bFitting) {
        m_fit = std::make_unique<ScreenFit>(fit);
        m_layout = std::make_unique<FitLayout>();
        m_layout->size = room;
        for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                m_layout->places.emplace_back(child, child->geometry());
    }
    auto lastFit = std::make_unique<LastFit>();
    for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            lastFit->places.push_back({child, child->geometry(), QRect()});
    AfxApplyScreenFit(shown, fit);
    for (LastFit::Place& place : lastFit->places)
        place.after = place.widget->geometry();
    m_lastFit = std::move(lastFit);
    if (fitted == size)
        return FALSE;
    if (GetStyle() & WS_THICKFRAME)
        shown->resize(fitted);
    else
        shown->setFixedSize(fitted);
    return TRUE;
}

BOOL CDialog::RefitToMonitor()
{
    if (m_lastFit)
        for (const LastFit::Place& place : m_lastFit->places)
            if (place.widget && place.widget->geometry() == place.after)
                place.widget->setGeometry(place.before);
    m_lastFit.reset();
    return FitToMonitor();
}

CRect CDialog::FittedPlace(const CRect& place) const
{
    if (!m_fit)
        return place;
    const QRect r = m_fit->Map(QRect(place.left, place.top, place.Width(), place.Height()));
    return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void CDialog::PlaceInLayout(CWnd& control, const CRect& place)
{
    control.MoveWindow(FittedPlace(place));
    if (!m_layout)
        return;
    for (auto& [widget, r] : m_layout->places)
        if (widget && widget == control.GetWidget())
            r = QRect(place.left, place.top, place.Width(), place.Height());
}

void CDialog::RefitLayout()
{
    QWidget* shown = GetWidget();
    if (!m_layout || !shown)
        return;
    // The controls made after the fit stand where they are: they are left out.
    std::vector<std::pair<QWidget*, QRect>> later;
    for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() &&
            std::none_of(m_layout->places.begin(), m_layout->places.end(),
                [child](const auto& p) { return p.first == child; }))
            later.emplace_back(child, child->geometry());
    for (const auto& [widget, r] : m_layout->places)
        if (widget)
            widget->setGeometry(r);
    const ScreenFit fit = FitChildrenToMonitor(shown, m_layout->size);
    AfxApplyScreenFit(shown, fit);
    *m_fit = fit;
    for (const auto& [widget, r] : later)
        widget->setGeometry(r);
}

INT_PTR CDialog::DoModal()
{
    if (!CreateFromTemplate(m_nIDHelp, m_pParentWnd, TRUE))
        return -1;
    ModalStack().push_back(this);
    QPointer<QWidget> w = GetWidget();
    if (!m_bEnded && w) {
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        if (CScriptedPerson* person = AfxGetScriptedPerson()) {
            // The test's script is the person: it works the dialog and ends it.
            if (!person->RunModalDialog(*this) || !m_bEnded)
                EndDialog(IDCANCEL);
        } else if (!AfxIsQuitPending()) {
            auto* dw = static_cast<AfxDialogWidget*>(w.data());
            while (!m_bEnded && w)
                dw->exec();
        } else {
            EndDialog(-1);
        }
    }
    ModalStack().erase(std::find(ModalStack().begin(), ModalStack().end(), this));
    const int result = m_nModalResult;
    if (m_hWnd)
        DestroyWindow();
    // Its loop has ended and none of its handlers runs any more: the closed
    // dialog's widgets go now, not when the command that opened it returns
    // (a command that opens many would keep them all until then).
    if (w && !IsWindow(AfxHandle(w.data())))
        delete w.data();
    m_bModal = FALSE;
    return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (!CreateFromTemplate(nIDTemplate, pParentWnd, FALSE))
        return FALSE;
    const DialogTemplate* tmpl = AfxFindTemplate(nIDTemplate);
    if (m_hWnd && tmpl && (tmpl->style & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    return m_hWnd != nullptr;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_bEnded = TRUE;
    QWidget* w = GetWidget();
    if (!w)
        return;
    if (m_bModal) {
        static_cast<AfxDialogWidget*>(w)->EndModalLoop(nResult);
    } else {
        // A modeless dialog is only hidden; its owner destroys it.
        w->hide();
    }
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        // Closing a dialog is its Cancel, even when the Cancel button is hidden.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

DWORD CDialog::GetDefID() const
{
    if (m_nDefID)
        return MAKELONG(static_cast<WORD>(m_nDefID), 0x534B);  // DC_HASDEFID in the high word
    if (QWidget* w = GetWidget()) {
        for (QObject* o : w->children()) {
            WindowData* d = AfxWindowData(qobject_cast<QWidget*>(o));
            if (d && d->cls == CtlClass::Button && (d->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                return MAKELONG(static_cast<WORD>(d->id), 0x534B);
        }
    }
    return MAKELONG(IDOK, 0x534B);
}

void CDialog::SetDefID(UINT nID) { m_nDefID = static_cast<int>(nID); }

void CDialog::NextDlgCtrl() const
{
    if (CWnd* next = GetNextDlgTabItem(GetFocus()))
        next->SetFocus();
}

void CDialog::PrevDlgCtrl() const
{
    if (CWnd* prev = GetNextDlgTabItem(GetFocus(), TRUE))
        prev->SetFocus();
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl)
        pWndCtrl->SetFocus();
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    const DialogTemplate* tmpl = AfxFindTemplate(m_nIDHelp);
    DialogTemplate fallback;
    *lpRect = (tmpl ? tmpl : &fallback)->ToPixels(CRect(*lpRect));
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE))
        return FALSE;
    QWidget* self = GetWidget();
    QWidget* target = AfxWidgetFromHandle(pMsg->hwnd);
    if (!self || !target || target->window() != self->window())
        return FALSE;
    // Only a dialog that is its window's top (not a form inside a frame), and
    // not while a drop-down list is open: its keys are its own.
    if (!self->isWindow() || QApplication::activePopupWidget())
        return FALSE;
    // A grid with an entry open keeps Enter (store) and Escape (cancel).
    WindowData* td = AfxWindowData(target);
    if (td && td->cls == CtlClass::Datatbl) {
        if (CDataGrid* grid = AfxGetDataGrid(pMsg->hwnd); grid && grid->IsEditing())
            return FALSE;
    }
    if (pMsg->wParam == VK_ESCAPE) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return TRUE;
    }
    // Enter: a multi-line edit that wants it keeps it.
    if (td && td->cls == CtlClass::Edit && (td->style & ES_MULTILINE) && (td->style & ES_WANTRETURN))
        return FALSE;
    if (td && td->cls == CtlClass::RichEdit && (td->style & ES_WANTRETURN))
        return FALSE;
    // A focused push button is pressed; otherwise the default button, or IDOK.
    if (td && td->cls == CtlClass::Button && (td->style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON &&
        target != self) {
        if (auto* b = qobject_cast<QAbstractButton*>(target); b && b->isEnabled())
            b->click();
        return TRUE;
    }
    const int defId = LOWORD(GetDefID());
    CWnd* def = GetDlgItem(defId);
    if (def && !def->IsWindowEnabled())
        return TRUE;  // a disabled default button does nothing
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(defId), BN_CLICKED),
        reinterpret_cast<LPARAM>(def ? def->GetSafeHwnd() : nullptr));
    return TRUE;
}