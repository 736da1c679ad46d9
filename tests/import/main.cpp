// The importer tests run with the application object and offscreen Qt set up first.
#include "platform/testing.h"
#include "resources/Resources.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    CTestEnvironment environment(argc, argv);
    RegisterResources();
    return RUN_ALL_TESTS();
}
