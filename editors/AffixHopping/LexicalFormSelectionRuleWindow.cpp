/*
 * Adapts the lexical form selection rule dialog to the opener table, which can show it modeless
 * through Create or modal through DoModal. Both ways copy In to the dialog through SetUp before
 * its window exists, and Collect brings the answers back into Out. The modeless dialog lives as
 * long as its wrapper, while the modal one lives for a single call.
 */
#include "editors/AffixHopping/LexicalFormSelectionRuleWindow.h"

#include "editors/AffixHopping/AffixHoppingResources.h"
#include "editors/AffixHopping/LexicalFormSelectionRuleDlg.h"
#include "editors/Frame/RuleEditorWindow.h"

namespace {

class CLexicalFormSelectionRuleWindow : public COpenedWindow {
public:
    ~CLexicalFormSelectionRuleWindow() override
    {
        // The window has to go before m_dialog deletes the dialog object, which happens after this
        // body has run.
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    BOOL Create(CWnd* owner) override
    {
        if (!m_dialog)
            m_dialog = std::make_unique<CLexicalFormSelectionRuleDlg>(owner, false);
        m_dialog->Owner = owner;
        // An open editor keeps showing its rule, and keeps that rule's
        // category, group and number: OK must rewrite the rule it shows, not
        // store it under what a second opening names.
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        // Results of an earlier showing are cleared here, since a closed dialog object can be
        // created again.
        Out = OpenerResults{};
        SetUp(*m_dialog);
        return m_dialog->Create();
    }
    INT_PTR DoModal(CWnd* parent) override
    {
        CLexicalFormSelectionRuleDlg dialog(parent, true);
        SetUp(dialog);
        const INT_PTR answer = dialog.DoModal();
        // Out changes on OK alone; after a cancel it keeps what it held.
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
    void SetUp(CLexicalFormSelectionRuleDlg& dialog) const
    {
        dialog.Document = In.doc;
        dialog.SyntacticCategory = In.category;
        dialog.GroupNumber = In.group;
        dialog.RuleNumber = In.rule;
        dialog.DatabaseName = In.language;
    }
    void Collect(CLexicalFormSelectionRuleDlg& dialog)
    {
        GiveOpenerResults(dialog, Out);
        Out.category = dialog.SyntacticCategory;
    }

    std::unique_ptr<CLexicalFormSelectionRuleDlg> m_dialog;
};

}  // namespace

void RegisterAffixHoppingRuleEditors()
{
    RegisterAffixHoppingResources();
    CWindowOpeners::Register(OpenerWindow::LexicalFormSelectionRule,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CLexicalFormSelectionRuleWindow>()); });
    RegisterSpelloutStructureDialog();
}
