// The clitic rule editor as the opener table hands it out: the
// opener's inputs become the editor's set-up members, and the saved rule's
// name and status go back in Out.
#include "editors/Clitic/CliticRuleWindow.h"

#include "editors/Clitic/CliticRuleDlg.h"
#include "editors/Clitic/CliticResources.h"
#include "editors/Frame/RuleEditorWindow.h"

void RegisterCliticEditors()
{
    RegisterCliticResources();
    CWindowOpeners::Register(OpenerWindow::CliticRule,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CRuleEditorWindow<CCliticRuleDlg>>()); });
}
