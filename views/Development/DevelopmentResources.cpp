/*
 * Registers the development view's own templates together with those of Grammar Spy, the Lexical
 * Rules dialog and the ontology windows in one call.
 */
#include "views/Development/DevelopmentResources.h"
#include "views/GrammarSpy/GrammarSpyResources.h"
#include "views/LexicalRules/LexicalRulesResources.h"
#include "ontology/OntologyResources.h"

void RegisterDevelopmentResources()
{
    RegisterDevelopmentViewTemplates();
    RegisterSourceTextsTemplates();
    RegisterDevelopmentSetupTemplates();
    RegisterGrammarSpyTemplates();
    RegisterLexicalRulesTemplates();
    RegisterOntologyTemplates();
}
