#pragma once
// What a test executable of windows sets up before its tests: offscreen
// Qt at 96 DPI, the application object, the fixed monitor size and the
// layer's font map. Create one in main() before running the tests.
//
// It also puts a script of its own in place of the person for the whole run,
// so that a box or dialog that no test scripted fails the test at once
// instead of waiting for someone to answer it.
#include "platform/testing/TestScript.h"
#include "platform/ui.h"

#include <memory>

class QApplication;

class CTestEnvironment {
public:
    CTestEnvironment(int& argc, char** argv);
    ~CTestEnvironment();
    CTestEnvironment(const CTestEnvironment&) = delete;
    CTestEnvironment& operator=(const CTestEnvironment&) = delete;

    // The folder for screenshots and other files tests write
    // (<build folder>/test-output), made on first use.
    static CString OutputFolder();

private:
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<CWinApp> m_winApp;
    std::unique_ptr<CTestScript> m_strictPerson;
};
