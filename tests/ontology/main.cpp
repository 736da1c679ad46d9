// The ontology dialog tests open them from the development view: the
// application object, offscreen Qt and the view templates are set up first.
#include "docshared/EntryDialogWindows.h"
#include "platform/testing.h"
#include "resources/Resources.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/Development/DevelopmentResources.h"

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
    return RUN_ALL_TESTS();
}
