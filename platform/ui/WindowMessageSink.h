#pragma once
// The person at the screen: message boxes are real boxes that wait for an
// answer, and long operations show their progress windows. The program puts
// this sink in charge (AfxWinMain).
#include "platform/ui/MessageSink.h"

class CWindowMessageSink : public CMessageSink {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    BOOL ShowsProgressWindows() override { return TRUE; }
};
