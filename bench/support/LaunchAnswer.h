#pragma once
// The person at the launch dialog of a benchmark: OK on what it offers (the
// project of the settings file); nothing else is ever asked.
#include "platform/ui.h"

namespace bench {

class LaunchAnswer : public CScriptedPerson {
public:
    BOOL RunModalDialog(CDialog& dlg) override
    {
        dlg.EndDialog(IDOK);
        return TRUE;
    }
    BOOL ChooseFile(BOOL, const CString&, const CString&, const CString&, CString&) override { return FALSE; }
    BOOL ChooseFont(LOGFONT&) override { return FALSE; }
    BOOL ChooseColor(COLORREF&) override { return FALSE; }
    BOOL ChoosePrinter(AfxPrintChoice&) override { return FALSE; }
    UINT TrackPopupMenu(const std::vector<AfxMenuChoice>&) override { return 0; }
    void OnPump(CWnd*) override {}
    BOOL GetKeyState(int, SHORT&) override { return FALSE; }
    BOOL StartProcess(const CString&, const std::vector<CString>&) override { return FALSE; }
    BOOL OpenDocument(const CString&) override { return FALSE; }
    BOOL PlaySound(const CString&) override { return FALSE; }
};

// Runs `editor` modally with `act` as the person inside it (it ends the
// dialog); every other question is answered as above.
template <typename Editor, typename Act>
void RunModalAs(Editor& editor, Act act)
{
    struct Person : LaunchAnswer {
        Act* run = nullptr;
        BOOL RunModalDialog(CDialog& dialog) override
        {
            (*run)(static_cast<Editor&>(dialog));
            return TRUE;
        }
    } person;
    person.run = &act;
    AfxSetScriptedPerson(&person);
    editor.DoModal();
    AfxSetScriptedPerson(nullptr);
}

}  // namespace bench
