#pragma once
// The message being handled, for GetCurrentMessage and Default().
#include "platform/ui/WinTypes.h"

class CWnd;

struct AfxCurrentMessage {
    MSG msg;
    CWnd* wnd = nullptr;
    bool forControl = false;     // a control's own event given to its object first
    bool passToControl = false;  // set by Default() in that case
};

// Pushed for the duration of one dispatch.
class AfxMessageScope {
public:
    AfxMessageScope(CWnd* wnd, const MSG& msg, bool forControl);
    ~AfxMessageScope();
    AfxCurrentMessage& Current();
};
AfxCurrentMessage* AfxTopMessage();
