#include "resources/Resources.h"

// One registration function per resource file.
void RegisterSharedTemplates();
void RegisterFrameTemplates();
void RegisterPickerTemplates();
void RegisterRangeTemplates();
void RegisterReferenceTemplates();
void RegisterEntriesTemplates();
void RegisterRulePickTemplates();
void RegisterTargetLanguageTemplates();
void RegisterStemFeaturesTemplates();

void RegisterResources()
{
    RegisterSharedTemplates();
    RegisterFrameTemplates();
    RegisterPickerTemplates();
    RegisterRangeTemplates();
    RegisterReferenceTemplates();
    RegisterEntriesTemplates();
    RegisterRulePickTemplates();
    RegisterTargetLanguageTemplates();
    RegisterStemFeaturesTemplates();
}
