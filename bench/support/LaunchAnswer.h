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

}  // namespace bench
