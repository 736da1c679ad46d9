#pragma once
// The small grammar dialogs as windows of the opener table.
#include <memory>

#include "openers/WindowOpeners.h"

class CExportGrammarOptionsDlg;
class CFeatureValuesDlg;

// OpenerWindow::ExportGrammarOptions: one modeless dialog for the
// development view, which gets WM_USER+46 with the options in
// Out.exportOptions; the object keeps the choices between openings.
class CExportGrammarOptionsWindow : public COpenedWindow {
public:
    CExportGrammarOptionsWindow();
    ~CExportGrammarOptionsWindow() override;
    BOOL Create(CWnd* owner) override;
    INT_PTR DoModal(CWnd* parent) override;
    CWnd* Window() override;
    CExportGrammarOptionsDlg* Dialog() { return m_dialog.get(); }

private:
    std::unique_ptr<CExportGrammarOptionsDlg> m_dialog;
};

// OpenerWindow::FeatureValues: the new feature values dialog, modeless for
// its owner (WM_USER+14) or modal.
class CFeatureValuesWindow : public COpenedWindow {
public:
    CFeatureValuesWindow();
    ~CFeatureValuesWindow() override;
    BOOL Create(CWnd* owner) override;
    INT_PTR DoModal(CWnd* parent) override;
    CWnd* Window() override;
    CFeatureValuesDlg* Dialog() { return m_dialog.get(); }

private:
    std::unique_ptr<CFeatureValuesDlg> m_dialog;
};

// The dialogs' templates (registering again replaces them).
void RegisterRuleDialogTemplates();
// Registers the templates and the keys of the dialogs built here.
void RegisterRuleDialogWindows();
