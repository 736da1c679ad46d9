#pragma once
// The list picker in its mode 10 (the complex concepts of the ontology) as a
// modeless window of the opener table: the development view's "Complex
// Concepts" button opens it. It posts WM_USER+38 to its owner on OK and
// Cancel; Out.changed tells that stored data changed. The audience pages
// run it modally.
#include <memory>

#include "openers/WindowOpeners.h"

class CSemanticDomainNamesDlg;

class CComplexConceptsList : public COpenedWindow {
public:
    CComplexConceptsList();
    ~CComplexConceptsList() override;
    BOOL Create(CWnd* owner) override;
    INT_PTR DoModal(CWnd* parent) override;
    CWnd* Window() override;
    void CollectResults() override;

private:
    std::unique_ptr<CSemanticDomainNamesDlg> m_dialog;
};

// Registers the window for OpenerWindow::SemanticDomainNames.
void RegisterComplexConceptsList();
