/*
 * Keeps one embedded dialog across openings. Create copies In into the dialog's fields before its
 * window is made, and the embedded subclass writes its change flags to Out as that window is
 * destroyed. DoModal goes around the kept dialog: it runs a separate one on the stack and reports
 * only OK or Cancel.
 */
#include "views/LexicalRules/LexicalRulesToolWindow.h"

#include "document/QM1Doc.h"
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "views/LexicalRules/LexicalRulesResources.h"

// The dialog, leaving its change flags with the window when it goes.
class CLexicalRulesToolWindow::CEmbeddedDialog : public CLexicalRulesDlg {
public:
    CEmbeddedDialog(CFormView* owner, OpenerResults& out) : CLexicalRulesDlg(owner), m_out(out) {}
    BOOL DestroyWindow() override
    {
        // Copied before the base call, so Out is filled whatever the base does to the dialog as it
        // closes.
        m_out.grammarChanged = m_bRulesCopied;
        m_out.regenerate = m_bComplexConceptCopied;
        m_out.changed = m_bLexiconChanged || m_bFormNamesChanged;
        return CLexicalRulesDlg::DestroyWindow();
    }

private:
    OpenerResults& m_out;
};

CLexicalRulesToolWindow::CLexicalRulesToolWindow() = default;

CLexicalRulesToolWindow::~CLexicalRulesToolWindow()
{
    // The qualified call skips the override above, so Out is not written while the tool window
    // itself is going.
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->CLexicalRulesDlg::DestroyWindow();
}

BOOL CLexicalRulesToolWindow::Create(CWnd* owner)
{
    // The owner is fixed by the first Create, since later ones reuse the object; an owner that is
    // no CFormView becomes null.
    if (!m_dialog)
        m_dialog = std::make_unique<CEmbeddedDialog>(dynamic_cast<CFormView*>(owner), Out);
    // A window already open keeps its mode and category; changes made to In meanwhile wait for the
    // next opening.
    if (m_dialog->GetSafeHwnd())
        return TRUE;
    Out = OpenerResults{};
    m_dialog->m_pDoc = In.doc;
    m_dialog->m_nMode = In.mode;
    m_dialog->m_nCategory = In.category;
    return m_dialog->Create();
}

INT_PTR CLexicalRulesToolWindow::DoModal(CWnd*)
{
    if (!In.doc)
        return -1;
    return RunLexicalRulesDialog(*In.doc, In.category, In.mode) ? IDOK : IDCANCEL;
}

CWnd* CLexicalRulesToolWindow::Window()
{
    return m_dialog.get();
}

BOOL CLexicalRulesToolWindow::ConfirmLeaving()
{
    return !HasWindow() || m_dialog->ConfirmLeaving();
}

CLexicalRulesDlg* CLexicalRulesToolWindow::Dialog()
{
    return m_dialog.get();
}

void RegisterLexicalRulesTool()
{
    RegisterLexicalRulesTemplates();
    CWindowOpeners::Register(OpenerWindow::LexicalRules,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CLexicalRulesToolWindow>()); });
}

BOOL RunLexicalRulesDialog(CQM1Doc& doc, int category, int mode)
{
    CLexicalRulesDlg dialog;
    dialog.m_pDoc = &doc;
    dialog.m_nMode = mode;
    dialog.m_nCategory = category;
    return dialog.DoModal() == IDOK;
}
