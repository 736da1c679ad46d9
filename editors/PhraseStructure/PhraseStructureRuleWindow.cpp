/*
 * Puts the phrase structure rule dialog behind the opener table's window interface, so that
 * callers deal only with In and Out. The registered factory makes a new wrapper, which fills the
 * dialog from In before its window exists and copies the outcome to Out afterwards. A modal run
 * collects only on IDOK; for a modeless window CollectResults does it.
 */
#include "editors/PhraseStructure/PhraseStructureRuleWindow.h"

#include "editors/PhraseStructure/PhraseStructureResources.h"
#include "editors/PhraseStructure/PhraseStructureRuleDlg.h"
#include "editors/Frame/RuleEditorWindow.h"

namespace {

class CPhraseStructureRuleWindow : public COpenedWindow {
public:
    ~CPhraseStructureRuleWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }

    BOOL Create(CWnd* owner) override
    {
        // A second call while the window exists keeps that dialog and its edits; In is not read
        // again.
        if (m_dialog && m_dialog->GetSafeHwnd())
            return TRUE;
        m_dialog = CPhraseStructureRuleDlg::ForOwner(owner, Store());
        SetUp(*m_dialog);
        Out = OpenerResults{};
        if (!m_dialog->Create())
            return FALSE;
        m_dialog->ShowWindow(SW_SHOW);
        return TRUE;
    }

    INT_PTR DoModal(CWnd* parent) override
    {
        CPhraseStructureRuleDlg dialog(parent, Store());
        SetUp(dialog);
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK)
            Collect(dialog);
        return answer;
    }

    CWnd* Window() override { return m_dialog.get(); }

    void CollectResults() override
    {
        if (m_dialog)
            Collect(*m_dialog);
    }

private:
    // Every side other than 2 counts as the project, 0 included.
    int Store() const { return In.projectSide == 2 ? 2 : 1; }

    void SetUp(CPhraseStructureRuleDlg& dialog) const
    {
        dialog.Document = In.doc;
        dialog.PhraseType = In.category;
        dialog.GroupNumber = In.group;
        dialog.RuleNumber = In.rule;
        dialog.DatabaseName = In.language;
        // Text that comes with another mode is dropped, so the dialog shows the stored entries.
        dialog.ProposedRule = In.mode == 1 ? In.text : CString();
    }

    void Collect(CPhraseStructureRuleDlg& dialog)
    {
        GiveOpenerResults(dialog, Out);
        Out.changed = dialog.Saved;
        Out.resultText = dialog.Rule;
    }

    std::unique_ptr<CPhraseStructureRuleDlg> m_dialog;
};

}  // namespace

void RegisterPhraseStructureRuleEditors()
{
    RegisterPhraseStructureRuleTemplates();
    CWindowOpeners::Register(OpenerWindow::PhraseStructureRule,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CPhraseStructureRuleWindow>()); });
}
