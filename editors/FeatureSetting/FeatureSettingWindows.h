#pragma once
// The source-analysis rule editors as windows of the opener table: rule
// types 18 (feature setting) and 19 (part of speech disambiguation), rules
// of the ontology's source side. The opener hands In.group and In.rule (0 for
// a new rule) and reads Out.ruleName and Out.ruleOn after OK.
#include <memory>

#include "openers/WindowOpeners.h"

class CFeatureSettingRuleDlg;
class CDeleteAmbiguousPOSTagsDlg;

// OpenerWindow::FeatureSettingRule: modeless (WM_USER+28) or modal.
class CFeatureSettingRuleWindow : public COpenedWindow {
public:
    CFeatureSettingRuleWindow();
    ~CFeatureSettingRuleWindow() override;
    BOOL Create(CWnd* owner) override;
    INT_PTR DoModal(CWnd* parent) override;
    CWnd* Window() override;
    void CollectResults() override;
    CFeatureSettingRuleDlg* Dialog() { return m_dialog.get(); }

private:
    std::unique_ptr<CFeatureSettingRuleDlg> m_dialog;
};

// OpenerWindow::DeleteAmbiguousPOSTagsRule: modeless (WM_USER+29) or modal.
class CDeleteAmbiguousPOSTagsWindow : public COpenedWindow {
public:
    CDeleteAmbiguousPOSTagsWindow();
    ~CDeleteAmbiguousPOSTagsWindow() override;
    BOOL Create(CWnd* owner) override;
    INT_PTR DoModal(CWnd* parent) override;
    CWnd* Window() override;
    void CollectResults() override;
    CDeleteAmbiguousPOSTagsDlg* Dialog() { return m_dialog.get(); }

private:
    std::unique_ptr<CDeleteAmbiguousPOSTagsDlg> m_dialog;
};

void RegisterFeatureSettingTemplates();
// Registers the templates and the two editors' keys.
void RegisterFeatureSettingWindows();
