/*
 * Runs a property page either as a child in its sheet's page area or as a dialog of its own.
 * HandlePageInit settles which when the window is made and records it in m_bInSheet, which OnOK
 * and OnCancel consult. Sheet and page hold raw pointers to each other, so a page being destroyed
 * has the sheet forget it.
 */
#include "platform/ui/PropertyPage.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/WindowData.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
    ON_MESSAGE(WM_INITDIALOG, &CPropertyPage::HandlePageInit)
END_MESSAGE_MAP()

CPropertyPage::CPropertyPage() = default;

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {}

CPropertyPage::~CPropertyPage()
{
    if (m_pSheet)
        m_pSheet->ForgetPage(this);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption)
{
    // m_nIDHelp carries the template id: the sheet creates the page's window and works out its own
    // size from it.
    m_nIDHelp = nIDTemplate;
    m_nIDCaption = nIDCaption;
}

LRESULT CPropertyPage::HandlePageInit(WPARAM, LPARAM)
{
    m_bFirstSetActive = TRUE;
    m_bModified = FALSE;
    // Belonging to a sheet is not enough. The sheet raises m_bCreatingPage only around its own
    // Create, so an added page that is run by itself still becomes a dialog.
    m_bInSheet = m_pSheet && m_pSheet->m_bCreatingPage;
    QWidget* w = GetWidget();
    WindowData* d = AfxWindowData(w);
    if (m_bInSheet) {
        // A child of the sheet's page area, at its top left.
        if (QWidget* area = m_pSheet->GetPageArea()) {
            w->setParent(area, Qt::Widget);
            w->move(0, 0);
            // Hidden until the sheet's ShowPage picks it.
            w->hide();
        }
        if (d) {
            d->owner = nullptr;
            d->style = (d->style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)) | WS_CHILD;
        }
    } else if (w && !w->isWindow()) {
        // Alone, a page is a dialog window of its own.
        QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        w->setParent(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                Qt::WindowSystemMenuHint);
        const DialogTemplate* tmpl = AfxFindTemplate(m_nIDHelp);
        w->setWindowTitle(ToQString(tmpl ? tmpl->caption : CString()));
        if (d) {
            d->owner = owner ? AfxHandle(owner) : nullptr;
            d->style = (d->style & ~WS_CHILD) | WS_POPUP | WS_CAPTION | WS_SYSMENU;
        }
        CenterWindow();
    }
    // Called last, so the program's initialisation sees the window in its final place and style.
    return OnInitDialog();
}

BOOL CPropertyPage::OnSetActive()
{
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

void CPropertyPage::OnOK()
{
    if (!m_bInSheet)
        CDialog::OnOK();
}

void CPropertyPage::OnCancel()
{
    if (!m_bInSheet)
        CDialog::OnCancel();
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    m_bModified = bChanged;
    if (m_pSheet)
        m_pSheet->UpdateApplyButton();
}

CString CPropertyPage::GetTabText() const
{
    // Three sources in order: the title in m_psp if flagged, the string resource, the template's
    // caption. With none of them the text is empty.
    if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle)
        return m_psp.pszTitle;
    CString text;
    if (m_nIDCaption && AfxLoadString(m_nIDCaption, text))
        return text;
    const DialogTemplate* tmpl = AfxFindTemplate(m_nIDHelp);
    return tmpl ? tmpl->caption : CString();
}
