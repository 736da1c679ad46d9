#include "editors/FeatureSetting/FeatureSettingWindows.h"

#include "editors/FeatureSetting/DeleteAmbiguousPOSTagsDlg.h"
#include "editors/FeatureSetting/FeatureSettingRuleDlg.h"

namespace {

template <typename Window>
CWindowOpeners::Factory FactoryOf()
{
    return [] { return std::unique_ptr<COpenedWindow>(std::make_unique<Window>()); };
}

// What the editor leaves for its opener after OK.
template <typename Dialog>
void TakeResults(const Dialog& dialog, OpenerResults& out)
{
    out.ruleName = dialog.RuleName;
    out.ruleOn = dialog.Status != 0;
}

template <typename Dialog>
void SetUp(Dialog& dialog, const OpenerInputs& in)
{
    dialog.Document = in.doc;
    dialog.GroupNumber = in.group;
    dialog.RuleNumber = in.rule;
}

}  // namespace

CFeatureSettingRuleWindow::CFeatureSettingRuleWindow() = default;

CFeatureSettingRuleWindow::~CFeatureSettingRuleWindow()
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

BOOL CFeatureSettingRuleWindow::Create(CWnd* owner)
{
    if (!m_dialog)
        m_dialog = CFeatureSettingRuleDlg::ForOwner(owner);
    if (m_dialog->GetSafeHwnd())
        return TRUE;
    Out = OpenerResults{};
    m_dialog->Owner = owner;
    SetUp(*m_dialog, In);
    return m_dialog->Create();
}

INT_PTR CFeatureSettingRuleWindow::DoModal(CWnd* parent)
{
    CFeatureSettingRuleDlg dialog(parent);
    SetUp(dialog, In);
    const INT_PTR answer = dialog.DoModal();
    if (answer == IDOK)
        TakeResults(dialog, Out);
    return answer;
}

CWnd* CFeatureSettingRuleWindow::Window() { return m_dialog.get(); }

void CFeatureSettingRuleWindow::CollectResults()
{
    if (m_dialog)
        TakeResults(*m_dialog, Out);
}

CDeleteAmbiguousPOSTagsWindow::CDeleteAmbiguousPOSTagsWindow() = default;

CDeleteAmbiguousPOSTagsWindow::~CDeleteAmbiguousPOSTagsWindow()
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

BOOL CDeleteAmbiguousPOSTagsWindow::Create(CWnd* owner)
{
    if (!m_dialog)
        m_dialog = CDeleteAmbiguousPOSTagsDlg::ForOwner(owner);
    if (m_dialog->GetSafeHwnd())
        return TRUE;
    Out = OpenerResults{};
    m_dialog->Owner = owner;
    SetUp(*m_dialog, In);
    return m_dialog->Create();
}

INT_PTR CDeleteAmbiguousPOSTagsWindow::DoModal(CWnd* parent)
{
    CDeleteAmbiguousPOSTagsDlg dialog(parent);
    SetUp(dialog, In);
    const INT_PTR answer = dialog.DoModal();
    if (answer == IDOK)
        TakeResults(dialog, Out);
    return answer;
}

CWnd* CDeleteAmbiguousPOSTagsWindow::Window() { return m_dialog.get(); }

void CDeleteAmbiguousPOSTagsWindow::CollectResults()
{
    if (m_dialog)
        TakeResults(*m_dialog, Out);
}

void RegisterFeatureSettingWindows()
{
    RegisterFeatureSettingTemplates();
    CWindowOpeners::Register(OpenerWindow::FeatureSettingRule, FactoryOf<CFeatureSettingRuleWindow>());
    CWindowOpeners::Register(OpenerWindow::DeleteAmbiguousPOSTagsRule, FactoryOf<CDeleteAmbiguousPOSTagsWindow>());
}
