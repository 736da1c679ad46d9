// Templates of the Unspecified character and Print / Export Text dialogs.
#include "platform/ui.h"
#include "views/GenerateText/GenerateTextResources.h"

// Skeleton: the templates come with the dialogs.
void RegisterCharacterAndPrinterTemplates() {}
