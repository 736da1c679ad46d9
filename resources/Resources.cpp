#include "resources/Resources.h"

// One registration function per resource file.
void RegisterSharedTemplates();
void RegisterPickerTemplates();

void RegisterResources()
{
    RegisterSharedTemplates();
    RegisterPickerTemplates();
}
