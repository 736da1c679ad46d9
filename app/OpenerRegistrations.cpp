#include "app/OpenerRegistrations.h"

#include "docshared/ComplexConceptsList.h"
#include "editors/FindReplace/FindReplaceRuleWindow.h"
#include "editors/PhraseStructure/PhraseStructureRuleWindow.h"
#include "ontology/OntologyWindows.h"
#include "views/Development/TranslationSetup.h"
#include "views/LexicalRules/LexicalRulesToolWindow.h"

void RegisterOpenerWindows()
{
    // "Other Grammars": the Lexical Rules dialog embedded in the development view.
    RegisterLexicalRulesTool();
    // The development view's "Setup": the development setup sheet.
    RegisterTranslationSetupTool();
    // "Complex Concepts": the list picker in its mode 10.
    RegisterComplexConceptsList();
    // "Edit Names", the development view's "Feature Set" and the feature
    // picker's "Feature Set": the category names and Edit Feature Set dialogs.
    RegisterOntologyWindows();
    // Find/replace rules (type 9): the grammar tree, Other Grammars, "Select a rule to edit".
    RegisterFindReplaceRuleEditors();
    // Phrase structure rules (type 8): the grammar tree, Other Grammars, the rule list and the
    // development view's offer of a rule for a new constituent.
    RegisterPhraseStructureRuleEditors();
}
