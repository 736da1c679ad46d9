/*
 * Calls the view's four registration functions in turn; none returns a result to check.
 */
#include "views/GenerateText/GenerateTextResources.h"

void RegisterGenerateTextResources()
{
    RegisterTranslationViewTemplates();
    RegisterTranslationSetupTemplates();
    RegisterVerseDialogTemplates();
    RegisterCharacterAndPrinterTemplates();
}
