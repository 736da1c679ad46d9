/*
 * Builds a property sheet from one page it makes itself and an optional second page supplied
 * through a factory hook, and registers an opener that runs it modeless. The opener object owns
 * the sheet, and the sheet owns both pages. The owner window learns of the closing through a
 * posted message.
 */
#include "editors/Transfer/RelativeClauseDlg.h"

#include "editors/Transfer/RelativeClauseStructureDlg.h"
#include "openers/WindowOpeners.h"

IMPLEMENT_DYNAMIC(CRelativeClauseDlg, CPropertySheet)

BEGIN_MESSAGE_MAP(CRelativeClauseDlg, CPropertySheet)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CRelativeClauseDlg::CRelativeClauseDlg(LPCTSTR caption, CWnd* parent, UINT firstPage, CQM1Doc* document,
    CWnd* owner, const CString& languageName)
    : CPropertySheet(caption, parent, firstPage), Document(document), Owner(owner)
{
    StructurePage = new CRelativeClauseStructureDlg;
    StructurePage->Document = document;
    StructurePage->LanguageName = languageName;
    // Must be set before the sheet is constructed; with no factory, StrategiesPage stays null and
    // the loops over the pages skip it.
    if (MakeStrategiesPage) {
        m_strategiesPage = MakeStrategiesPage(document, languageName);
        StrategiesPage = m_strategiesPage.get();
    }
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(StructurePage), StrategiesPage}) {
        // The flags are replaced before AddPage, while the page is not yet part of the sheet.
        if (!page)
            continue;
        // No Help button on the pages.
        page->m_psp.dwFlags = PSP_USECALLBACK;
        AddPage(page);
    }
}

CRelativeClauseDlg::~CRelativeClauseDlg()
{
    // The window goes first, then the pages leave the sheet, and only then are they freed;
    // m_strategiesPage is released after this body.
    if (m_hWnd)
        DestroyWindow();
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(StructurePage), StrategiesPage})
        if (page)
            RemovePage(page);
    delete StructurePage;
}

BOOL CRelativeClauseDlg::OnInitDialog()
{
    // Initialised as a modal sheet so that OK and Cancel stay on the modeless one.
    const BOOL result = InitDialogAsModal();
    CenterWindow();
    for (int id : {IDHELP, ID_APPLY_NOW})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(SW_HIDE);
    return result;
}

void CRelativeClauseDlg::OnDestroy()
{
    CPropertySheet::OnDestroy();
    if (Owner && Owner->GetSafeHwnd())
        Owner->PostMessage(WM_USER + 25, 2, 0);
}

namespace {

class CRelativeClauseWindow : public COpenedWindow {
public:
    BOOL Create(CWnd* owner) override
    {
        // A second request while the window exists keeps the same sheet; after it has closed, a
        // new one is made.
        if (m_sheet && m_sheet->GetSafeHwnd())
            return TRUE;
        m_sheet = std::make_unique<CRelativeClauseDlg>(
            u"Relative Clause Strategies and Hierarchy", owner, 0, In.doc, owner, In.language);
        return m_sheet->Create(owner);
    }
    CWnd* Window() override { return m_sheet.get(); }

private:
    std::unique_ptr<CRelativeClauseDlg> m_sheet;
};

}  // namespace

void RegisterRelativeClauseSheet()
{
    CWindowOpeners::Register(OpenerWindow::RelativeClause,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CRelativeClauseWindow>()); });
}
