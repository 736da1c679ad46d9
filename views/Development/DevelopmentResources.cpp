#include "views/Development/DevelopmentResources.h"

void RegisterDevelopmentResources()
{
    RegisterDevelopmentViewTemplates();
    RegisterSourceTextsTemplates();
}
