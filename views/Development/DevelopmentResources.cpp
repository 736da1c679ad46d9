#include "views/Development/DevelopmentResources.h"
#include "views/GrammarSpy/GrammarSpyResources.h"
#include "views/LexicalRules/LexicalRulesResources.h"
#include "views/Ontology/OntologyResources.h"

void RegisterDevelopmentResources()
{
    RegisterDevelopmentViewTemplates();
    RegisterSourceTextsTemplates();
    RegisterDevelopmentSetupTemplates();
    RegisterGrammarSpyTemplates();
    RegisterLexicalRulesTemplates();
    RegisterOntologyTemplates();
}
