/*
 * Connects the find/replace rule editor to the opener table: registration adds the dialog template
 * and a factory, and the object the factory makes copies the opener's In values into a dialog
 * before that dialog is created or run. A modal run puts its results in Out when it ends with
 * IDOK. A modeless one keeps its dialog in m_dialog, and CollectResults reads the results from
 * there.
 */
#include "editors/FindReplace/FindReplaceRuleWindow.h"

#include "editors/FindReplace/FindReplaceResources.h"
#include "editors/FindReplace/IdiomRuleDlg.h"
#include "editors/Frame/RuleEditorWindow.h"

namespace {

class CFindReplaceRuleWindow : public COpenedWindow {
public:
    ~CFindReplaceRuleWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }

    BOOL Create(CWnd* owner) override
    {
        // A window that still exists is kept as it is, so changed In values do not reach it and
        // Out is not reset.
        if (m_dialog && m_dialog->GetSafeHwnd())
            return TRUE;
        // The side is fixed per dialog object, so each opening makes its own.
        m_dialog = CIdiomRuleDlg::ForOwner(owner, Store());
        SetUp(*m_dialog);
        Out = OpenerResults{};
        if (!m_dialog->Create())
            return FALSE;
        m_dialog->ShowWindow(SW_SHOW);
        return TRUE;
    }

    INT_PTR DoModal(CWnd* parent) override
    {
        CIdiomRuleDlg dialog(parent, Store());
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
    int Store() const { return In.projectSide == 2 ? 2 : 1; }

    void SetUp(CIdiomRuleDlg& dialog) const
    {
        dialog.Document = In.doc;
        // Wizard text wins over a stored rule: group -1 and rule 1 go in, and the dialog's
        // LoadRule then sets the rule number to -1 itself.
        dialog.GroupNumber = In.text.IsEmpty() ? In.group : -1;
        dialog.RuleNumber = In.text.IsEmpty() ? In.rule : 1;
        dialog.DatabaseName = In.language;
        dialog.WizardRuleText = In.text;
    }

    void Collect(CIdiomRuleDlg& dialog)
    {
        GiveOpenerResults(dialog, Out);
        Out.changed = dialog.Saved;
    }

    std::unique_ptr<CIdiomRuleDlg> m_dialog;
};

}  // namespace

void RegisterFindReplaceRuleEditors()
{
    RegisterIdiomRuleTemplates();
    CWindowOpeners::Register(OpenerWindow::FindReplaceRule,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CFindReplaceRuleWindow>()); });
}
