// The feature copying rule editor as the opener table hands it out: the
// opener's inputs become the editor's set-up members, and the saved rule's
// name and status go back in Out.
#include "editors/FeatureCopying/AgreementRuleWindow.h"

#include "editors/FeatureCopying/AgreementRuleDlg.h"
#include "openers/WindowOpeners.h"

#include <memory>

namespace {

class CAgreementRuleWindow : public COpenedWindow {
public:
    BOOL Create(CWnd* owner) override
    {
        if (!m_editor || m_editor->OwnerWindow != owner)
            m_editor = std::make_unique<CAgreementRuleDlg>(CAgreementRuleDlg::ModelessOwner{owner});
        if (m_editor->GetSafeHwnd())
            return TRUE;  // an open editor is neither made again nor reloaded
        SetUp(*m_editor);
        return m_editor->Create();
    }
    INT_PTR DoModal(CWnd* parent) override
    {
        CAgreementRuleDlg editor(parent);
        SetUp(editor);
        const INT_PTR answer = editor.DoModal();
        Collect(editor);
        return answer;
    }
    CWnd* Window() override { return m_editor.get(); }
    void CollectResults() override
    {
        if (m_editor)
            Collect(*m_editor);
    }

private:
    void SetUp(CAgreementRuleDlg& editor) const
    {
        editor.Document = In.doc;
        editor.SyntacticCategory = In.category;
        editor.GroupNumber = In.group;
        editor.RuleNumber = In.rule;
        editor.DatabaseName = In.language;
        editor.WizardRuleText = In.text;
    }
    void Collect(const CAgreementRuleDlg& editor)
    {
        Out.ruleName = editor.RulesName + u"^" + editor.NameFonts.Text();
        Out.ruleOn = editor.Status != 0;
    }
    std::unique_ptr<CAgreementRuleDlg> m_editor;
};

}  // namespace

void RegisterFeatureCopyingEditors()
{
    CWindowOpeners::Register(OpenerWindow::AgreementRule,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CAgreementRuleWindow>()); });
}
