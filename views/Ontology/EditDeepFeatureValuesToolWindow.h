#pragma once
// The "Edit Feature Set" dialog as one of the development view's windows
// ("Feature Set"), and its modal run for the windows that open it so.
#include <memory>

#include "views/Development/DevelopmentTools.h"

class CQM1Doc;
class CEditDeepFeatureValuesDlg;

class CEditDeepFeatureValuesToolWindow : public CDevelopmentToolWindow {
public:
    CEditDeepFeatureValuesToolWindow();
    ~CEditDeepFeatureValuesToolWindow() override;
    BOOL Create(CWnd* owner) override;
    CWnd* Window() override;
    CEditDeepFeatureValuesDlg* Dialog() { return m_dialog.get(); }

private:
    std::unique_ptr<CEditDeepFeatureValuesDlg> m_dialog;
};

// Runs the dialog modally for the document; TRUE after OK.
BOOL RunEditFeatureSetDialog(CQM1Doc& doc);
