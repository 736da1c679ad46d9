#include "resources/Resources.h"

// One registration function per resource file.
void RegisterSharedTemplates();
void RegisterFrameTemplates();
void RegisterPickerTemplates();
void RegisterEntriesTemplates();

void RegisterResources()
{
    RegisterSharedTemplates();
    RegisterFrameTemplates();
    RegisterPickerTemplates();
    RegisterEntriesTemplates();
}
