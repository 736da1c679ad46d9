// The grammar tool tests run with the application object and offscreen Qt set up first.
#include "docshared/EntryDialogWindows.h"
#include "platform/testing.h"
#include "resources/Resources.h"
#include "views/Development/DevelopmentResources.h"
#include "views/GenerateText/GenerateTextResources.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    CTestEnvironment environment(argc, argv);
    RegisterResources();
    RegisterEntryDialogWindows();
    RegisterGenerateTextResources();
    RegisterDevelopmentResources();
    return RUN_ALL_TESTS();
}
