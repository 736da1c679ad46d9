#pragma once
// The person at the keyboard, as the layer asks them: modal dialogs,
// file/font/colour/print dialogs, context menus, the key state, the Cancel
// button of a long loop; and the outside world: starting processes, opening
// documents and links, playing sounds. By default the layer asks Qt and the
// desktop; a test installs a script (platform/testing) in their place.
// Message boxes go to the message sink (MessageSink.h), which a script is too.
#include "platform/afx/Colour.h"
#include "platform/afx/String.h"
#include "platform/ui/LogFont.h"

#include <vector>

class CDialog;
class CWnd;

// One item of a context menu as shown.
struct AfxMenuChoice {
    UINT id = 0;
    CString text;
    BOOL enabled = TRUE;
    BOOL separator = FALSE;
};

struct AfxPrintChoice {
    CString deviceName;
    CString driverName;
    CString portName;
};

class CScriptedPerson {
public:
    virtual ~CScriptedPerson() = default;

    // Called inside DoModal after OnInitDialog; the script sets controls,
    // presses buttons and ends the dialog. FALSE when no handler exists for it.
    virtual BOOL RunModalDialog(CDialog& dlg) = 0;
    // A file dialog: TRUE and the chosen path, or FALSE for Cancel.
    virtual BOOL ChooseFile(BOOL bOpen, const CString& filter, const CString& defExt,
        const CString& initialName, CString& path) = 0;
    virtual BOOL ChooseFont(LOGFONT& font) = 0;
    // The colour dialog: `colour` comes in as the one shown at first.
    virtual BOOL ChooseColor(COLORREF& colour) = 0;
    virtual BOOL ChoosePrinter(AfxPrintChoice& choice) = 0;
    // The chosen command id of a context menu, 0 when dismissed.
    virtual UINT TrackPopupMenu(const std::vector<AfxMenuChoice>& items) = 0;
    // Where the script wants the picture of the next context menu, drawn as
    // a person would see it, before it chooses; empty for none.
    virtual CString ContextMenuPicturePath() { return CString(); }
    // Whether that picture was written.
    virtual void ContextMenuPictureSaved(BOOL) {}
    // Once per pump of a long loop, before pending input is dispatched.
    virtual void OnPump(CWnd* pCancelButton) = 0;
    // TRUE and the state (high bit set when down) when the script fixes it.
    virtual BOOL GetKeyState(int nVirtKey, SHORT& state) = 0;
    // Starting a program, opening a document or link, playing a sound: the
    // script records them (and gives the result) instead of doing them.
    virtual BOOL StartProcess(const CString& program, const std::vector<CString>& args) = 0;
    virtual BOOL OpenDocument(const CString& urlOrPath) = 0;
    virtual BOOL PlaySound(const CString& path) = 0;
};

// The script in charge, or nullptr for the real person.
CScriptedPerson* AfxGetScriptedPerson();
void AfxSetScriptedPerson(CScriptedPerson* person);
