/*
 * Builds a tabbed sheet as an ordinary dialog: RegisterSheetTemplate makes a template sized to the
 * pages, CDialog creates the window from it, and HandleSheetInit adds the tab bar and page area. A
 * page's window is made when SetActivePage first reaches it. The page list, m_nCurrent and the
 * tabs refer to each other by index, so they must change together. While the sheet moves the tabs
 * itself, syncingTabs keeps the signal from being taken for a person's click.
 */
#include "platform/ui/PropertySheet.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/qt/QtText.h"

#include <QFrame>
#include <QPointer>
#include <QTabBar>

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
    ON_MESSAGE(WM_INITDIALOG, &CPropertySheet::HandleSheetInit)
END_MESSAGE_MAP()

namespace {

// Sheets have no template of their own; each sheet registers one under an
// id of its own, far from the program's templates.
UINT NextSheetTemplateId()
{
    // Counted up and not handed back, so two sheets do not share a template.
    static UINT next = 0x7FFF0000;
    return next++;
}

// Layout in dialog units.
constexpr int kMargin = 7;
constexpr int kTabHeight = 14;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;

}  // namespace

struct CPropertySheet::Impl {
    // QPointers turn null when Qt destroys the widgets with the window, so testing tabs also tells
    // whether there is a tab bar to update.
    QPointer<QTabBar> tabs;
    QPointer<QFrame> area;
    bool syncingTabs = false;
    int pageCx = 0, pageCy = 0;  // dialog units
};

CPropertySheet::CPropertySheet() : m_impl(std::make_unique<Impl>()) {}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet()
{
    CString caption;
    AfxLoadString(nIDCaption, caption);
    Construct(caption.GetString(), pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet()
{
    Construct(pszCaption, pParentWnd, iSelectPage);
}

CPropertySheet::~CPropertySheet()
{
    if (m_hWnd && m_bOwnsWidget)
        DestroyWindow();
    // Pages may outlive the sheet. Their destructors would otherwise call ForgetPage on an object
    // that is gone.
    for (CPropertyPage* page : m_pages)
        page->m_pSheet = nullptr;
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    m_strCaption = pszCaption ? CString(pszCaption) : CString();
    m_pParentWnd = pParentWnd;
    m_psh.nStartPage = iSelectPage;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (!pPage || GetPageIndex(pPage) >= 0)
        return;
    m_pages.push_back(pPage);
    pPage->m_pSheet = this;
    // With the window open only a tab is added; the page's own window waits until it is activated.
    if (m_impl->tabs)
        m_impl->tabs->addTab(ToQString(pPage->GetTabText()));
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) { RemovePage(GetPageIndex(pPage)); }

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    CPropertyPage* page = m_pages[static_cast<std::size_t>(nPage)];
    // Removing the current page leaves none current; removing an earlier one shifts the index.
    // With page 3 current, taking out page 1 makes it 2.
    if (nPage == m_nCurrent)
        m_nCurrent = -1;
    else if (nPage < m_nCurrent)
        --m_nCurrent;
    m_pages.erase(m_pages.begin() + nPage);
    page->m_pSheet = nullptr;
    // IsInSheet reads the page's own flag, so it still answers after m_pSheet is cleared.
    if (page->m_hWnd && page->IsInSheet())
        page->DestroyWindow();
    if (m_impl->tabs) {
        // Removing a tab can make QTabBar select another and signal it, which must not activate a
        // page from here.
        m_impl->syncingTabs = true;
        m_impl->tabs->removeTab(nPage);
        m_impl->syncingTabs = false;
    }
    // The page that slid into the gap takes over, or the new last one: removing index 2 of three
    // activates 1. The removed page is not asked to let go, since none is current by now.
    if (m_hWnd && m_nCurrent < 0 && !m_pages.empty())
        SetActivePage(std::min(nPage, GetPageCount() - 1));
}

void CPropertySheet::ForgetPage(CPropertyPage* pPage)
{
    // Runs within the page's destructor, so the pointer is only compared and nothing is called on
    // the page.
    const int index = GetPageIndex(pPage);
    if (index < 0)
        return;
    if (index == m_nCurrent)
        m_nCurrent = -1;
    else if (index < m_nCurrent)
        --m_nCurrent;
    m_pages.erase(m_pages.begin() + index);
    if (m_impl->tabs) {
        m_impl->syncingTabs = true;
        m_impl->tabs->removeTab(index);
        m_impl->syncingTabs = false;
    }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<std::size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

int CPropertySheet::GetActiveIndex() const
{
    // Without a window or a current page the start page answers. That index may lie past the last
    // page, which GetPage turns into null.
    if (m_hWnd && m_nCurrent >= 0)
        return m_nCurrent;
    return static_cast<int>(m_psh.nStartPage);
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (!m_hWnd) {
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    if (nPage == m_nCurrent)
        return TRUE;
    CPropertyPage* current = GetPage(m_nCurrent);
    if (current && current->m_hWnd && !current->OnKillActive()) {
        ShowPage(m_nCurrent);  // the tabs go back to the page that stays
        return FALSE;
    }
    CPropertyPage* page = m_pages[static_cast<std::size_t>(nPage)];
    if (!page->m_hWnd) {
        // The page's HandlePageInit runs inside Create and reads this flag to settle into the page
        // area.
        m_bCreatingPage = TRUE;
        const BOOL made = page->CDialog::Create(page->m_nIDHelp, this);
        m_bCreatingPage = FALSE;
        // The page's initialisation may have closed the sheet, so its window is checked again too.
        if (!made || !m_hWnd) {
            ShowPage(m_nCurrent);
            return FALSE;
        }
    }
    // The index is set before OnSetActive, so GetActivePage already names the new page there. The
    // page is shown afterwards, once its controls have been refreshed.
    m_nCurrent = nPage;
    page->OnSetActive();
    ShowPage(nPage);
    return TRUE;
}

void CPropertySheet::ShowPage(int nPage)
{
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = m_pages[static_cast<std::size_t>(i)];
        // Pages run as dialogs of their own are left alone. With nPage at -1 the sheet's pages are
        // all hidden and the tabs stay put.
        if (page->m_hWnd && page->IsInSheet())
            page->ShowWindow(i == nPage ? SW_SHOW : SW_HIDE);
    }
    if (m_impl->tabs && nPage >= 0) {
        m_impl->syncingTabs = true;
        m_impl->tabs->setCurrentIndex(nPage);
        m_impl->syncingTabs = false;
    }
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT)
{
    m_strCaption = lpszText ? CString(lpszText) : CString();
    if (m_hWnd)
        SetWindowText(m_strCaption.GetString());
}

void CPropertySheet::PressButton(int nButton)
{
    int id = 0;
    switch (nButton) {
    case PSBTN_OK:
        id = IDOK;
        break;
    case PSBTN_CANCEL:
        id = IDCANCEL;
        break;
    case PSBTN_APPLYNOW:
        id = ID_APPLY_NOW;
        break;
    case PSBTN_HELP:
        id = IDHELP;
        break;
    default:
        return;
    }
    CWnd* button = GetDlgItem(id);
    // A disabled button ignores the press, as it would a click. A missing one does not stop the
    // command, which then carries a null handle.
    if (button && !button->IsWindowEnabled())
        return;
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
        reinterpret_cast<LPARAM>(button ? button->GetSafeHwnd() : nullptr));
}

void CPropertySheet::RegisterSheetTemplate(BOOL visible)
{
    // The id is kept from one run to the next, but the template is rebuilt, as pages, caption and
    // flags may have changed.
    if (!m_nSheetTemplate)
        m_nSheetTemplate = NextSheetTemplateId();
    DialogTemplate t;
    t.id = m_nSheetTemplate;
    t.caption = m_strCaption;
    int cx = 0, cy = 0;
    bool fontTaken = false;
    for (CPropertyPage* page : m_pages) {
        const DialogTemplate* p = AfxFindTemplate(page->m_nIDHelp);
        if (!p)
            continue;
        // Width and height grow separately: pages of 200 by 100 and 150 by 120 give an area of 200
        // by 120.
        cx = std::max(cx, p->cx);
        cy = std::max(cy, p->cy);
        // Dialog units scale with the font, so the sheet takes that of the first page with a
        // template; page sizes would not fit in another.
        if (!fontTaken) {
            t.fontName = p->fontName;
            t.fontSize = p->fontSize;
            fontTaken = true;
        }
    }
    if (cx == 0 || cy == 0) {
        cx = 212;
        cy = 114;
    }
    m_impl->pageCx = cx;
    m_impl->pageCy = cy;
    // For pages of 212 by 114 the sheet is 226 wide, the buttons start at 7 + 14 + 114 + 7 = 142,
    // and the height is 142 + 14 + 7 = 163.
    t.cx = cx + 2 * kMargin;
    const int buttonsY = kMargin + kTabHeight + cy + kMargin;
    t.cy = buttonsY + kButtonHeight + kMargin;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | (visible ? WS_VISIBLE : 0);
    bool help = (m_psh.dwFlags & PSH_HASHELP) != 0;
    for (CPropertyPage* page : m_pages)
        help = help || (page->m_psp.dwFlags & PSP_HASHELP);
    const bool apply = !(m_psh.dwFlags & PSH_NOAPPLYNOW);
    // Right-aligned: OK, Cancel, Apply, Help.
    std::vector<DialogControl> buttons;
    buttons.push_back(rc::DefPushButton(u"OK", IDOK, 0, buttonsY, kButtonWidth, kButtonHeight));
    buttons.push_back(rc::PushButton(u"Cancel", IDCANCEL, 0, buttonsY, kButtonWidth, kButtonHeight));
    DialogControl applyButton = rc::PushButton(u"&Apply", ID_APPLY_NOW, 0, buttonsY, kButtonWidth, kButtonHeight).Disabled();
    buttons.push_back(apply ? applyButton : applyButton.Hidden());
    DialogControl helpButton = rc::PushButton(u"Help", IDHELP, 0, buttonsY, kButtonWidth, kButtonHeight);
    buttons.push_back(help ? helpButton : helpButton.Hidden());
    // Placed from the right edge leftwards, and hidden buttons take no slot. In a sheet 226 wide
    // without Help, Apply lands at 169, Cancel at 115 and OK at 61.
    int x = t.cx - kMargin;
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (it->style & WS_VISIBLE) {
            x -= kButtonWidth;
            it->x = x;
            x -= kButtonGap;
        } else {
            it->x = t.cx - kMargin - kButtonWidth;
        }
    }
    t.controls = buttons;
    AfxRegisterTemplate(t);
}

INT_PTR CPropertySheet::DoModal()
{
    if (m_hWnd)
        return -1;
    m_bModeless = FALSE;
    m_nFlags |= WF_CONTINUEMODAL;
    RegisterSheetTemplate(FALSE);
    // CDialog::DoModal takes no id, so the template is named through this member.
    m_nIDHelp = m_nSheetTemplate;
    const INT_PTR result = CDialog::DoModal();
    m_nFlags &= ~WF_CONTINUEMODAL;
    return result;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD)
{
    if (m_hWnd)
        return FALSE;
    m_bModeless = TRUE;
    m_psh.dwFlags |= PSH_MODELESS;
    // Only visibility is taken from dwStyle.
    RegisterSheetTemplate(dwStyle == static_cast<DWORD>(-1) || (dwStyle & WS_VISIBLE));
    return CDialog::Create(m_nSheetTemplate, pParentWnd);
}

QWidget* CPropertySheet::GetPageArea() const { return m_impl->area; }

LRESULT CPropertySheet::HandleSheetInit(WPARAM, LPARAM)
{
    QWidget* w = GetWidget();
    const DialogTemplate* t = AfxFindTemplate(m_nSheetTemplate);
    if (!w || !t)
        return FALSE;
    // An index left from an earlier run could equal the start page, and SetActivePage would then
    // return without activating it.
    m_nCurrent = -1;
    const CRect tabs = t->ToPixels(CRect(kMargin, kMargin, kMargin + m_impl->pageCx, kMargin + kTabHeight));
    const CRect page = t->ToPixels(
        CRect(kMargin, kMargin + kTabHeight, kMargin + m_impl->pageCx, kMargin + kTabHeight + m_impl->pageCy));
    auto* bar = new QTabBar(w);
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setGeometry(tabs.left, tabs.top, tabs.Width(), tabs.Height());
    for (CPropertyPage* p : m_pages)
        bar->addTab(ToQString(p->GetTabText()));
    bar->show();
    auto* area = new QFrame(w);
    area->setFrameShape(QFrame::StyledPanel);
    area->setGeometry(page.left, page.top, page.Width(), page.Height());
    area->show();
    m_impl->tabs = bar;
    m_impl->area = area;
    const HWND self = m_hWnd;
    // Connected after the tabs are filled, because the first tab added already emits
    // currentChanged. The sheet is looked up by handle at each signal, not captured, so a signal
    // after it has gone finds nothing.
    QObject::connect(bar, &QTabBar::currentChanged, bar, [self](int index) {
        auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(self));
        if (sheet && !sheet->m_impl->syncingTabs && index >= 0)
            sheet->SetActivePage(index);
    });
    // Runs before any page window exists, so an override can still add pages or change the start
    // page.
    const BOOL result = OnInitDialog();
    // OnInitDialog may have closed the window. A start page out of range is pulled in: 5 with
    // three pages activates index 2.
    if (m_hWnd && !m_pages.empty())
        SetActivePage(std::clamp(static_cast<int>(m_psh.nStartPage), 0, GetPageCount() - 1));
    return result;
}

BOOL CPropertySheet::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    if (m_bModeless && !(m_nFlags & WF_CONTINUEMODAL)) {
        // A modeless sheet has no buttons of its own: the program closes it.
        int buttonsTop = -1;
        for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP}) {
            if (CWnd* b = GetDlgItem(id)) {
                CRect r;
                b->GetWindowRect(&r);
                ScreenToClient(&r);
                // The buttons share one row, so whichever is found last gives the right top.
                buttonsTop = r.top;
                b->ShowWindow(SW_HIDE);
                // Disabled as well as hidden, so that PressButton ignores them too.
                b->EnableWindow(FALSE);
            }
        }
        // Cuts the window off where the button row began.
        if (QWidget* w = GetWidget(); w && buttonsTop > 0)
            SetWindowPos(nullptr, 0, 0, w->width(), buttonsTop, SWP_NOMOVE | SWP_NOZORDER);
    }
    UpdateApplyButton();
    return result;
}

BOOL CPropertySheet::InitDialogAsModal()
{
    const BOOL modeless = m_bModeless;
    m_bModeless = FALSE;
    m_nFlags |= WF_CONTINUEMODAL;
    // The qualified call skips a derived override, so such an override can call InitDialogAsModal
    // without recursing.
    const BOOL result = CPropertySheet::OnInitDialog();
    m_bModeless = modeless;
    m_nFlags &= ~WF_CONTINUEMODAL;
    return result;
}

void CPropertySheet::UpdateApplyButton()
{
    CWnd* apply = m_hWnd ? GetDlgItem(ID_APPLY_NOW) : nullptr;
    // A hidden Apply button is left as it is.
    if (!apply || !apply->IsWindowVisible())
        return;
    bool modified = false;
    for (CPropertyPage* page : m_pages)
        modified = modified || page->IsPageModified();
    apply->EnableWindow(modified);
}

BOOL CPropertySheet::ApplyPages(BOOL)
{
    CPropertyPage* current = GetPage(m_nCurrent);
    // The current page's data is taken over first; if it refuses, no page has been applied yet.
    if (current && current->m_hWnd && !current->OnKillActive())
        return FALSE;
    // The loop walks a copy, because an OnApply that adds or removes pages would invalidate
    // iteration over m_pages.
    const std::vector<CPropertyPage*> pages = m_pages;
    for (CPropertyPage* page : pages) {
        // Pages never opened have no window and are skipped. A refusal brings that page to the
        // front; pages applied before it are not undone, and the modified marks are not cleared
        // here.
        if (page->m_hWnd && page->IsInSheet() && !page->OnApply()) {
            SetActivePage(page);
            return FALSE;
        }
    }
    for (CPropertyPage* page : m_pages)
        page->m_bModified = FALSE;
    UpdateApplyButton();
    return TRUE;
}

void CPropertySheet::CloseSheet(int result)
{
    if (IsModal())
        EndDialog(result);
    else
        DestroyWindow();
}

void CPropertySheet::OnOK()
{
    if (ApplyPages(TRUE))
        CloseSheet(IDOK);
}

void CPropertySheet::OnCancel()
{
    const std::vector<CPropertyPage*> pages = m_pages;
    // Asks them all before resetting any, so a single refusal leaves the sheet open and no page
    // reset.
    for (CPropertyPage* page : pages)
        if (page->m_hWnd && page->IsInSheet() && !page->OnQueryCancel())
            return;
    for (CPropertyPage* page : pages)
        if (page->m_hWnd && page->IsInSheet())
            page->OnReset();
    CloseSheet(IDCANCEL);
}

LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        // What OnCommand and the message map left: the sheet's own buttons.
        switch (LOWORD(wParam)) {
        case IDOK:
            OnOK();
            return 0;
        case IDCANCEL:
            OnCancel();
            return 0;
        case ID_APPLY_NOW:
            // Applies the same way as OK but leaves the sheet open.
            ApplyPages(FALSE);
            return 0;
        case IDHELP:
            return 0;
        default:
            break;
        }
    }
    return CDialog::DefWindowProc(message, wParam, lParam);
}
