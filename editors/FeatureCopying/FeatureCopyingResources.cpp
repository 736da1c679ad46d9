/*
 * Start-up hook that registers the feature copying rule editor's dialog template.
 */
#include "editors/FeatureCopying/FeatureCopyingResources.h"

void RegisterFeatureCopyingResources() { RegisterAgreementRuleTemplates(); }
