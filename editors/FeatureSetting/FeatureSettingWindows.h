#pragma once
// The source-analysis rule editors as windows of the opener table: rule
// types 18 (feature setting) and 19 (part of speech disambiguation), rules
// of the ontology's source side. The opener hands In.group and In.rule (0 for
// a new rule) and reads Out.ruleName and Out.ruleOn after OK.
#include <memory>

#include "editors/FeatureSetting/DeleteAmbiguousPOSTagsDlg.h"
#include "editors/FeatureSetting/FeatureSettingRuleDlg.h"
#include "openers/WindowOpeners.h"

// One editor class with `ForOwner(owner)` (its modeless form) and the
// members the opener sets and reads; modeless or modal.
template <class Editor>
class CSourceAnalysisRuleWindow : public COpenedWindow {
public:
    ~CSourceAnalysisRuleWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    BOOL Create(CWnd* owner) override
    {
        if (!m_dialog)
            m_dialog = Editor::ForOwner(owner);
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        Out = OpenerResults{};
        m_dialog->Owner = owner;
        SetUp(*m_dialog);
        return m_dialog->Create();
    }
    INT_PTR DoModal(CWnd* parent) override
    {
        Editor dialog(parent);
        SetUp(dialog);
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK)
            TakeResults(dialog);
        return answer;
    }
    CWnd* Window() override { return m_dialog.get(); }
    void CollectResults() override
    {
        if (m_dialog)
            TakeResults(*m_dialog);
    }
    Editor* Dialog() { return m_dialog.get(); }

private:
    void SetUp(Editor& dialog) const
    {
        dialog.Document = In.doc;
        dialog.GroupNumber = In.group;
        dialog.RuleNumber = In.rule;
    }
    // What the editor leaves for its opener after OK.
    void TakeResults(const Editor& dialog)
    {
        Out.ruleName = dialog.RuleName;
        Out.ruleOn = dialog.Status != 0;
    }
    std::unique_ptr<Editor> m_dialog;
};

// OpenerWindow::FeatureSettingRule: modeless (WM_USER+28) or modal.
using CFeatureSettingRuleWindow = CSourceAnalysisRuleWindow<CFeatureSettingRuleDlg>;
// OpenerWindow::DeleteAmbiguousPOSTagsRule: modeless (WM_USER+29) or modal.
using CDeleteAmbiguousPOSTagsWindow = CSourceAnalysisRuleWindow<CDeleteAmbiguousPOSTagsDlg>;

void RegisterFeatureSettingTemplates();
// Registers the templates and the two editors' keys.
void RegisterFeatureSettingWindows();
