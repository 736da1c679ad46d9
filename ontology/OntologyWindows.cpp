#include "ontology/OntologyWindows.h"

#include "ontology/EditCategoryNamesDlg.h"
#include "ontology/EditDeepFeatureValuesDlg.h"

namespace {

// OpenerWindow::CategoryNames: the names dialog over its parent; it stores
// its own edits.
class CCategoryNamesWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CEditCategoryNamesDlg dialog(parent);
        dialog.Document = In.doc;
        return dialog.DoModal();
    }
};

// OpenerWindow::FeatureSet: "Edit Feature Set" run modally; after OK the
// project's features may have changed.
class CFeatureSetWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CEditDeepFeatureValuesDlg dialog(parent);
        dialog.Document = In.doc;
        const INT_PTR answer = dialog.DoModal();
        Out.changed = answer == IDOK;
        return answer;
    }
};

template <typename Window>
CWindowOpeners::Factory FactoryOf()
{
    return [] { return std::unique_ptr<COpenedWindow>(std::make_unique<Window>()); };
}

}  // namespace

CEditDeepFeatureValuesWindow::CEditDeepFeatureValuesWindow() = default;

CEditDeepFeatureValuesWindow::~CEditDeepFeatureValuesWindow()
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

BOOL CEditDeepFeatureValuesWindow::Create(CWnd* owner)
{
    if (!m_dialog)
        m_dialog = CEditDeepFeatureValuesDlg::ForOwner(owner);
    if (m_dialog->GetSafeHwnd())
        return TRUE;
    Out = OpenerResults{};
    m_dialog->Document = In.doc;
    return m_dialog->Create();
}

CWnd* CEditDeepFeatureValuesWindow::Window()
{
    return m_dialog.get();
}

void RegisterOntologyWindows()
{
    CWindowOpeners::Register(OpenerWindow::CategoryNames, FactoryOf<CCategoryNamesWindow>());
    CWindowOpeners::Register(OpenerWindow::EditDeepFeatureValues, FactoryOf<CEditDeepFeatureValuesWindow>());
    CWindowOpeners::Register(OpenerWindow::FeatureSet, FactoryOf<CFeatureSetWindow>());
}
