/*
 * Registers the templates of the target view and the lexicon dialogs together.
 */
#include "views/Lexicon/LexiconResources.h"

#include "lexicon/LexiconWindows.h"

void RegisterLexiconResources()
{
    RegisterTargetViewTemplates();
    RegisterLexiconDialogTemplates();
}
