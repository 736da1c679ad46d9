/*
 * Puts three dialogs behind the COpenedWindow interface, so that an opener can run them through In
 * and Out alone. Before a dialog opens, the wrapper copies what it needs from In into the dialog's
 * fields. The outcome goes to Out, either through the Results pointer handed to the dialog or
 * copied after DoModal returns. RegisterRuleDialogWindows must run before any of the keys is
 * opened from here, as it registers both templates and factories.
 */
#include "editors/RuleDialogs/RuleDialogWindows.h"

#include "editors/RuleDialogs/CaseFrameAdjustmentDlg.h"
#include "editors/RuleDialogs/ExportGrammarOptionsDlg.h"
#include "editors/RuleDialogs/FeatureValuesDlg.h"

namespace {

// OpenerWindow::OutputEditor: the output editor over its parent; on OK the
// coded structure in Out.resultText.
class COutputEditorWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CCaseFrameAdjustmentDlg dialog(parent);
        dialog.Document = In.doc;
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK)
            Out.resultText = dialog.CodedStructure;
        return answer;
    }
};

template <typename Window>
CWindowOpeners::Factory FactoryOf()
{
    return [] { return std::unique_ptr<COpenedWindow>(std::make_unique<Window>()); };
}

}  // namespace

CExportGrammarOptionsWindow::CExportGrammarOptionsWindow() = default;

CExportGrammarOptionsWindow::~CExportGrammarOptionsWindow()
{
    // The window goes first, while the C++ object behind it is still whole; the unique_ptr deletes
    // that object afterwards.
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

BOOL CExportGrammarOptionsWindow::Create(CWnd* owner)
{
    if (!m_dialog)
        m_dialog = CExportGrammarOptionsDlg::ForOwner(owner);
    // An open dialog is left as it is, so a second Create does not replace its owner or document.
    if (m_dialog->GetSafeHwnd())
        return TRUE;
    m_dialog->Owner = owner;
    m_dialog->Document = In.doc;
    // The dialog writes into this object's Out, so this object has to outlive the open dialog.
    m_dialog->Results = &Out.exportOptions;
    return m_dialog->Create();
}

INT_PTR CExportGrammarOptionsWindow::DoModal(CWnd* parent)
{
    CExportGrammarOptionsDlg dialog(parent);
    dialog.Document = In.doc;
    dialog.Results = &Out.exportOptions;
    return dialog.DoModal();
}

CWnd* CExportGrammarOptionsWindow::Window() { return m_dialog.get(); }

CFeatureValuesWindow::CFeatureValuesWindow() = default;

CFeatureValuesWindow::~CFeatureValuesWindow()
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

BOOL CFeatureValuesWindow::Create(CWnd* owner)
{
    if (!m_dialog)
        m_dialog = CFeatureValuesDlg::ForOwner(owner);
    if (m_dialog->GetSafeHwnd())
        return TRUE;
    // The dialog object is reused, so the outcome of the opening before is wiped first.
    Out = OpenerResults{};
    m_dialog->Owner = owner;
    m_dialog->Document = In.doc;
    m_dialog->FeatureName = In.text;
    m_dialog->Category = In.category;
    m_dialog->Results = &Out;
    return m_dialog->Create();
}

INT_PTR CFeatureValuesWindow::DoModal(CWnd* parent)
{
    CFeatureValuesDlg dialog(parent);
    dialog.Document = In.doc;
    dialog.FeatureName = In.text;
    dialog.Category = In.category;
    const INT_PTR answer = dialog.DoModal();
    // Results stays null in the modal case, so Out is filled here from the answer.
    Out.changed = answer == IDOK;
    Out.resultText = dialog.SavedValues;
    return answer;
}

CWnd* CFeatureValuesWindow::Window() { return m_dialog.get(); }

void RegisterRuleDialogWindows()
{
    RegisterRuleDialogTemplates();
    CWindowOpeners::Register(OpenerWindow::ExportGrammarOptions, FactoryOf<CExportGrammarOptionsWindow>());
    CWindowOpeners::Register(OpenerWindow::OutputEditor, FactoryOf<COutputEditorWindow>());
    CWindowOpeners::Register(OpenerWindow::FeatureValues, FactoryOf<CFeatureValuesWindow>());
}
