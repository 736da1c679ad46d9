#pragma once
// The wait cursor for the lifetime of the object.
#include "platform/ui/CmdTarget.h"
#include "platform/ui/WinApp.h"

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};
