#pragma once
// The base of everything that receives commands: windows, documents, the
// application. Holds the message-map and event-sink-map walk.
#include "platform/ui/MessageMap.h"

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Routes a command (nCode CN_COMMAND or a control notification), a command
    // enabling request (CN_UPDATE_COMMAND_UI, pExtra a CCmdUI*) or a WM_NOTIFY
    // notification (nCode MAKELONG(code, WM_NOTIFY), pExtra an AFX_NOTIFY*)
    // through this object's message map. Frames, views and documents override
    // it to pass commands on (frame -> view -> document -> application).
    // With pHandlerInfo set, only asks whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Gives a control event (control id, event number, arguments) to this
    // object's event sink map. TRUE when a handler took it.
    virtual BOOL OnEvent(UINT idCtrl, UINT dispid, AfxEventArgs& args);
    // Whether this object's event sink map has a handler for that event.
    BOOL HandlesEvent(UINT idCtrl, UINT dispid) const;

    // The wait cursor while a long step runs.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisEventSinkMap();
    virtual const AFX_MSGMAP* GetEventSinkMap() const;

    // Runs the first entry of kind `sig` matching message/code/id from this
    // object's map upwards; TRUE when a handler took it.
    BOOL DispatchEntry(AfxSig sig, AfxMsgCall& call);

    friend class CWnd;
};
