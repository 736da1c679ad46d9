// The program as it starts and ends, with a scripted person at the screen:
// the start-up tests run it to its exit. ZARN_SCRIPTED_WAY names the way out
// the person takes from the launch dialog: "exit" ("Exit ZARN"), "close" (the
// close box) or "ok" (the project loads, then the main window is closed).
// Every message box gets its default answer and its text on the error output.
#include "app/QM1.h"
#include "platform/testing.h"
#include "resources/ResourceIds.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::string Way()
{
    const char* way = std::getenv("ZARN_SCRIPTED_WAY");
    return way ? way : "exit";
}

class CScriptedApp : public CQM1App {
public:
    BOOL InitInstance() override
    {
        m_script = std::make_unique<CTestScript>();
        const std::string way = Way();
        m_script->OnDialog(IDD_SELECT_SYNTACTIC_CATEGORY, [way](CDialog& dlg) {
            if (way == "close")
                dlg.SendMessage(WM_CLOSE);
            else
                CTestScript::Click(dlg, way == "ok" ? IDOK : IDC_EXIT_PROGRAM);
        });
        for (int i = 0; i < 8; ++i)
            m_script->AnswerMessageBox(IDOK);
        const BOOL started = CQM1App::InitInstance();
        if (started && way == "ok" && m_pMainWnd)
            m_pMainWnd->PostMessage(WM_CLOSE);
        return started;
    }
    int ExitInstance() override
    {
        for (const CString& text : m_script->MessageTexts())
            std::fprintf(stderr, "box: %s\n", text.ToUtf8().c_str());
        m_script.reset();
        return CQM1App::ExitInstance();
    }

private:
    std::unique_ptr<CTestScript> m_script;
};

CScriptedApp theApp;

}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
