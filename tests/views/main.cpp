// The view tests run with the application object and offscreen Qt set up first.
#include "docshared/EntryDialogWindows.h"
#include "platform/testing.h"
#include "resources/Resources.h"
#include "views/EditTranslation/EditTranslationResources.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/Development/DevelopmentResources.h"
#include "views/Lexicon/LexiconResources.h"
#include "views/PropositionAnalysis/PropositionAnalysisResources.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    CTestEnvironment environment(argc, argv);
    RegisterResources();
    // The dialogs the document opens by key, as the program registers them.
    RegisterEntryDialogWindows();
    RegisterGenerateTextResources();
    RegisterEditTranslationResources();
    RegisterDevelopmentResources();
    RegisterLexiconResources();
    RegisterPropositionAnalysisResources();
    return RUN_ALL_TESTS();
}
