/*
 * Builds what a run of window tests needs in a fixed order, the Qt application first and the
 * run-long script last, and takes it down in reverse.
 */
#include "platform/testing/TestEnvironment.h"

#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/QtText.h"

#include <QDir>

CTestEnvironment::CTestEnvironment(int& argc, char** argv)
{
    // Tests never show anything to a person and measure text at 96 DPI.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    // Qt chooses its platform from the environment while the application is being built, so the
    // variables come first; non-empty values from outside stay.
    m_app = std::make_unique<AfxApplication>(argc, argv);
    AfxSetMonitorSize(1024, 768);
    m_winApp = std::make_unique<CWinApp>(u"QM1");
    m_winApp->SetProfilePath(OutputFolder() + u"/test.settings");
    m_strictPerson = std::make_unique<CTestScript>();
}

CTestEnvironment::~CTestEnvironment()
{
    m_strictPerson.reset();
    m_winApp.reset();
    AfxPumpMessages();
    m_app.reset();
}

CString CTestEnvironment::OutputFolder()
{
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("test-output"));
    QDir().mkpath(dir);
    return FromQString(dir);
}
