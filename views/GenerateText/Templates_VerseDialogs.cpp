// Templates of the Regenerate Verse, verse sentence and New Rule Count dialogs.
#include "platform/ui.h"
#include "views/GenerateText/GenerateTextResources.h"

// Skeleton: the templates come with the dialogs.
void RegisterVerseDialogTemplates() {}
