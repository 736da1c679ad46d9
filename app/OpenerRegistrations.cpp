#include "app/OpenerRegistrations.h"

#include "docshared/ComplexConceptsList.h"
#include "lexicon/LexiconWindows.h"
#include "ontology/OntologyWindows.h"
#include "views/Development/TranslationSetup.h"
#include "views/LexicalRules/LexicalRulesToolWindow.h"
#include "views/SourceAndTarget/SourceAndTargetWindows.h"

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
    // "Target Alphabetizing Character Sequence" (Lexicon Setup, Fonts) and
    // the new project's alphabet: the alphabetical sequence dialog.
    RegisterLexiconWindows();
    // A concept's target words: the Mappings dialog.
    RegisterSourceAndTargetWindows();
}
