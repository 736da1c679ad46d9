// The feature copying rule editor as the opener table hands it out: the
// opener's inputs become the editor's set-up members, and the saved rule's
// name and status go back in Out.
#include "editors/FeatureCopying/AgreementRuleWindow.h"

#include "editors/FeatureCopying/AgreementRuleDlg.h"
#include "editors/FeatureCopying/FeatureCopyingResources.h"
#include "editors/Frame/RuleEditorWindow.h"

void RegisterFeatureCopyingEditors()
{
    RegisterFeatureCopyingResources();
    CWindowOpeners::Register(OpenerWindow::AgreementRule,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CRuleEditorWindow<CAgreementRuleDlg>>()); });
}
