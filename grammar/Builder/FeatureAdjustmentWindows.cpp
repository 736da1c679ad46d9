// The feature adjustment and the styles of direct speech dialogs as windows
// of the opener table: each one modeless dialog for its owner, which gets
// WM_USER+30 or WM_USER+31 when it closes and then destroys the window.
#include <memory>

#include "grammar/Builder/FeatureAdjustmentIds.h"
#include "grammar/Builder/GrammarBuilderHideFeaturesDlg.h"
#include "grammar/Builder/GrammarBuilderSpeechStylesDlg.h"
#include "openers/WindowOpeners.h"

namespace {

template <class Dialog>
class CFeatureAdjustmentWindow : public COpenedWindow {
public:
    ~CFeatureAdjustmentWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    BOOL Create(CWnd* owner) override
    {
        if (!In.doc)
            return FALSE;
        if (!m_dialog || m_dialog->m_owner != owner)
            m_dialog = std::make_unique<Dialog>(owner);
        // An open window simply stays.
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        Out = OpenerResults{};
        m_dialog->m_pDoc = In.doc;
        return m_dialog->Create();
    }
    CWnd* Window() override { return m_dialog.get(); }
    Dialog* DialogObject() { return m_dialog.get(); }

private:
    std::unique_ptr<Dialog> m_dialog;
};

}  // namespace

void RegisterFeatureAdjustmentWindows()
{
    RegisterFeatureAdjustmentTemplates();
    CWindowOpeners::Register(OpenerWindow::HideFeatures, [] {
        return std::unique_ptr<COpenedWindow>(std::make_unique<CFeatureAdjustmentWindow<CGrammarBuilderHideFeaturesDlg>>());
    });
    CWindowOpeners::Register(OpenerWindow::SpeechStyles, [] {
        return std::unique_ptr<COpenedWindow>(std::make_unique<CFeatureAdjustmentWindow<CGrammarBuilderSpeechStylesDlg>>());
    });
}
