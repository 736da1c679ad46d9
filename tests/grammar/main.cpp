// The grammar tools' tests run with the application object and offscreen Qt
// set up first, for the wizard's window.
#include "docshared/EntryDialogWindows.h"
#include "platform/testing.h"
#include "resources/Resources.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    CTestEnvironment environment(argc, argv);
    RegisterResources();
    // The dialogs the document opens by key, as the program registers them.
    RegisterEntryDialogWindows();
    return RUN_ALL_TESTS();
}
