/*
 * Packs commands, notifications and control events into an AfxMsgCall and runs the entry that the
 * message map or event sink map gives for them. The code of a request decides its kind, the kind
 * decides the lookup, and a caller that only asks gets its answer before a handler runs. The base
 * maps hold just an end entry and name no further map.
 */
#include "platform/ui/CmdTarget.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/WinApp.h"

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    AfxMsgCall call;
    call.id = nID;
    AfxSig sig = AfxSig::Command;
    AFX_NOTIFY* notify = nullptr;
    if (nCode == CN_UPDATE_COMMAND_UI) {
        sig = AfxSig::UpdateUI;
        call.message = WM_COMMAND;
        call.code = static_cast<UINT>(CN_UPDATE_COMMAND_UI);
        call.extra = pExtra;
    } else if (HIWORD(static_cast<UINT>(nCode)) == WM_NOTIFY) {
        sig = AfxSig::Notify;
        call.message = WM_NOTIFY;
        // LOWORD keeps 16 bits, so a negative code such as -2 is looked up as 65534.
        call.code = LOWORD(static_cast<UINT>(nCode));
        notify = static_cast<AFX_NOTIFY*>(pExtra);
        call.extra = notify ? notify->pNMHDR : nullptr;
    } else {
        call.message = WM_COMMAND;
        call.code = LOWORD(static_cast<UINT>(nCode));
        call.extra = pExtra;
    }
    const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), sig, call.message, call.code, nID);
    if (!e)
        return FALSE;
    // TRUE here means that an entry exists, not that its handler would accept the command.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    const BOOL handled = e->pfn(this, call);
    // The result is copied out even when the handler returns FALSE.
    if (notify && notify->pResult)
        *notify->pResult = call.result;
    return handled;
}

BOOL CCmdTarget::OnEvent(UINT idCtrl, UINT dispid, AfxEventArgs& args)
{
    // The event number takes the place of the code and the message is 0; HandlesEvent has to
    // search with the same key to give a matching answer.
    const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetEventSinkMap(), AfxSig::Event, 0, dispid, idCtrl);
    if (!e)
        return FALSE;
    AfxMsgCall call;
    call.id = idCtrl;
    call.code = dispid;
    call.extra = &args;
    return e->pfn(this, call);
}

BOOL CCmdTarget::HandlesEvent(UINT idCtrl, UINT dispid) const
{
    return AfxFindMessageEntry(GetEventSinkMap(), AfxSig::Event, 0, dispid, idCtrl) != nullptr;
}

BOOL CCmdTarget::DispatchEntry(AfxSig sig, AfxMsgCall& call)
{
    const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), sig, call.message, call.code, call.id);
    return e ? e->pfn(this, call) : FALSE;
}

void CCmdTarget::BeginWaitCursor()
{
    // Begin passes 1 and End passes -1, so calls are to be paired. Without an application object
    // nothing happens.
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor()
{
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(0);
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig::Message, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP* CCmdTarget::GetThisEventSinkMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig::Event, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetEventSinkMap() const { return GetThisEventSinkMap(); }
