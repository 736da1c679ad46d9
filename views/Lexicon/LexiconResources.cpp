#include "views/Lexicon/LexiconResources.h"

void RegisterLexiconResources() { RegisterTargetViewTemplates(); }
