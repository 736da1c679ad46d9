// The editor tests run with the application object and offscreen Qt set up
// first, and the templates of the views that open the editors.
#include "editors/AffixHopping/AffixHoppingResources.h"
#include "editors/FeatureCopying/FeatureCopyingResources.h"
#include "editors/FindReplace/FindReplaceResources.h"
#include "docshared/EntryDialogWindows.h"
#include "editors/PhraseStructure/PhraseStructureResources.h"
#include "platform/testing.h"
#include "resources/Resources.h"
#include "views/Development/DevelopmentResources.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/Lexicon/LexiconResources.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    CTestEnvironment environment(argc, argv);
    RegisterResources();
    // The dialogs the document opens by key, as the program registers them.
    RegisterEntryDialogWindows();
    RegisterGenerateTextResources();
    RegisterDevelopmentResources();
    RegisterLexiconResources();
    RegisterFeatureCopyingResources();
    RegisterAffixHoppingResources();
    RegisterIdiomRuleTemplates();
    RegisterPhraseStructureRuleTemplates();
    return RUN_ALL_TESTS();
}
