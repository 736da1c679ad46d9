// The windows tests run with the application object and offscreen Qt set up first.
#include "docx/reader/DocxTable.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    CTestEnvironment environment(argc, argv);
    // The XML platform stays set up for the whole run: each read of a Word
    // file sets it up and takes it down again, and setting it up (its
    // character tables) costs more than reading a mutated document.
    ZarnFileProcessing::InitializeXmlPlatform();
    const int result = RUN_ALL_TESTS();
    ZarnFileProcessing::TerminateXmlPlatform();
    return result;
}
