/*
 * Gathers the registration functions of the separate resource files into one start-up call. Each
 * function is declared here by hand rather than through a header, so a new resource file needs
 * both a declaration and a call; a declaration alone still builds, but leaves its templates
 * unregistered.
 */
#include "resources/Resources.h"

// One registration function per resource file.
void RegisterSharedTemplates();
void RegisterFrameTemplates();
void RegisterPickerTemplates();
void RegisterRangeTemplates();
void RegisterReferenceTemplates();
void RegisterEntriesTemplates();
void RegisterRulePickTemplates();
void RegisterListPickerTemplates();
void RegisterTargetLanguageTemplates();
void RegisterPassageTemplates();
void RegisterFeaturePickerTemplates();
void RegisterSelectConceptsTemplates();
void RegisterLexiconEntryTemplates();
void RegisterWordSelectionTemplates();
void RegisterStemFeaturesTemplates();
void RegisterEditingBitmaps();

// Nothing here records that the calls were made, so calling it again repeats each registration.
void RegisterResources()
{
    RegisterSharedTemplates();
    RegisterFrameTemplates();
    RegisterPickerTemplates();
    RegisterRangeTemplates();
    RegisterReferenceTemplates();
    RegisterEntriesTemplates();
    RegisterRulePickTemplates();
    RegisterListPickerTemplates();
    RegisterTargetLanguageTemplates();
    RegisterPassageTemplates();
    RegisterFeaturePickerTemplates();
    RegisterSelectConceptsTemplates();
    RegisterLexiconEntryTemplates();
    RegisterWordSelectionTemplates();
    RegisterStemFeaturesTemplates();
    RegisterEditingBitmaps();
}
