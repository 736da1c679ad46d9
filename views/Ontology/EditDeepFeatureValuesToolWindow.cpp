/*
 * Hosts one dialog class in two ways: as a window kept by a wrapper, whose dialog object is made
 * at the first Create and used again later, and as a modal dialog that lives for one call.
 */
#include "views/Ontology/EditDeepFeatureValuesToolWindow.h"

#include "views/Ontology/EditDeepFeatureValuesDlg.h"

CEditDeepFeatureValuesToolWindow::CEditDeepFeatureValuesToolWindow() = default;

CEditDeepFeatureValuesToolWindow::~CEditDeepFeatureValuesToolWindow()
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

BOOL CEditDeepFeatureValuesToolWindow::Create(CWnd* owner)
{
    if (!m_dialog)
        m_dialog = CEditDeepFeatureValuesDlg::ForOwner(owner);
    // An open window is left as it is: Out and the document it was given are not set again.
    if (m_dialog->GetSafeHwnd())
        return TRUE;
    Out = DevelopmentToolResults{};
    m_dialog->Document = In.doc;
    return m_dialog->Create();
}

CWnd* CEditDeepFeatureValuesToolWindow::Window()
{
    return m_dialog.get();
}

BOOL RunEditFeatureSetDialog(CQM1Doc& doc)
{
    CEditDeepFeatureValuesDlg dialog(AfxGetMainWnd());
    dialog.Document = &doc;
    return dialog.DoModal() == IDOK;
}
