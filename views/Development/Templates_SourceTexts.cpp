// The "Word Docs and Source DBs" page of the development setup sheet (350).
#include "platform/ui.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/DevelopmentResources.h"

void RegisterSourceTextsTemplates()
{
}
