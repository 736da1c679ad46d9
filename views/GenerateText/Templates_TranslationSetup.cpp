// The Generation Setup dialog's template.
#include "platform/ui.h"
#include "views/GenerateText/GenerateTextResources.h"

// Skeleton: the template comes with the dialog.
void RegisterTranslationSetupTemplates() {}
