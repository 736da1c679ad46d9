// The constituent movement rule editor as the opener table hands it out.
#include "editors/Movement/MovementRuleWindow.h"

#include "editors/Frame/RuleEditorWindow.h"
#include "editors/Movement/ConstituentMovementRuleDlg.h"

void RegisterMovementRuleEditors()
{
    RegisterMovementResources();
    CWindowOpeners::Register(OpenerWindow::MovementRule, [] {
        return std::unique_ptr<COpenedWindow>(std::make_unique<CRuleEditorWindow<CConstituentMovementRuleDlg>>());
    });
}
