/*
 * Shows the list picker in mode 10, either as a modeless window held in m_dialog or as a local
 * modal dialog. Both ways take the document from In and report through Out.changed. For the
 * modeless window the flag arrives through CollectResults, which has to run while m_dialog still
 * holds the dialog object.
 */
#include "docshared/ComplexConceptsList.h"

#include "docshared/SemanticDomainNamesDlg.h"

CComplexConceptsList::CComplexConceptsList() = default;

CComplexConceptsList::~CComplexConceptsList()
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

BOOL CComplexConceptsList::Create(CWnd* owner)
{
    // A window that was closed is made afresh, on the document it gets now.
    m_dialog = std::make_unique<CSemanticDomainNamesDlg>(owner, TRUE);
    m_dialog->Document = In.doc;
    m_dialog->Mode = 10;
    Out.changed = FALSE;
    return m_dialog->Create();
}

INT_PTR CComplexConceptsList::DoModal(CWnd* parent)
{
    CSemanticDomainNamesDlg dialog(parent);
    dialog.Document = In.doc;
    dialog.Mode = 10;
    const INT_PTR answer = dialog.DoModal();
    Out.changed = dialog.Changed;
    return answer;
}

CWnd* CComplexConceptsList::Window() { return m_dialog.get(); }

// Before the first Create there is no dialog, and Out.changed stays as it is.
void CComplexConceptsList::CollectResults()
{
    if (m_dialog)
        Out.changed = m_dialog->Changed;
}

void RegisterComplexConceptsList()
{
    CWindowOpeners::Register(OpenerWindow::SemanticDomainNames,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CComplexConceptsList>()); });
}
