/*
 * Registers the dialog templates, then one factory per editor under its opener key, so that the
 * opener table can create either window on demand.
 */
#include "editors/FeatureSetting/FeatureSettingWindows.h"

namespace {

template <typename Window>
CWindowOpeners::Factory FactoryOf()
{
    return [] { return std::unique_ptr<COpenedWindow>(std::make_unique<Window>()); };
}

}  // namespace

void RegisterFeatureSettingWindows()
{
    RegisterFeatureSettingTemplates();
    CWindowOpeners::Register(OpenerWindow::FeatureSettingRule, FactoryOf<CFeatureSettingRuleWindow>());
    CWindowOpeners::Register(OpenerWindow::DeleteAmbiguousPOSTagsRule, FactoryOf<CDeleteAmbiguousPOSTagsWindow>());
}
