#pragma once
// A person who looks at every window the program shows and changes nothing:
// each box is answered with the button that leaves things as they are, each
// modal window is looked at (`Look`) and cancelled, each file, font, colour
// and printer choice is cancelled and each context menu dismissed.
#include <functional>
#include <string>
#include <vector>

#include <QApplication>

#include "platform/testing.h"

class CLookingScript : public CTestScript {
public:
    explicit CLookingScript(std::function<void(CDialog&)> look)
    {
        OnDialog<CDialog>([look](CDialog& dlg) {
            QApplication::processEvents();
            look(dlg);
            if (!dlg.IsEnded())
                dlg.EndDialog(IDCANCEL);
        });
    }
    int MessageBox(const CString& text, const CString& caption, UINT type) override
    {
        (void)caption;
        Boxes.push_back(text.ToUtf8());
        switch (type & 0xF) {
        case MB_OK:
            return IDOK;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return IDNO;
        case MB_ABORTRETRYIGNORE:
            return IDABORT;
        default:
            return IDCANCEL;
        }
    }
    BOOL ChooseFile(BOOL, const CString&, const CString&, const CString&, CString&) override { return FALSE; }
    BOOL ChooseFont(LOGFONT&) override { return FALSE; }
    BOOL ChooseColor(COLORREF&) override { return FALSE; }
    BOOL ChoosePrinter(AfxPrintChoice&) override { return FALSE; }
    UINT TrackPopupMenu(const std::vector<AfxMenuChoice>&) override { return 0; }
    std::vector<std::string> Boxes;
};
