#pragma once
// Counts the message boxes shown while it lives, passing each on to the sink
// that was current: a reader that keeps what it read can tell a read that
// reported a failure (and so must be repeated, and reported again) from one
// that did not.
#include "platform/ui/MessageSink.h"

class CShownMessageCounter : public CMessageSink {
public:
    CShownMessageCounter() = default;
    CShownMessageCounter(const CShownMessageCounter&) = delete;
    CShownMessageCounter& operator=(const CShownMessageCounter&) = delete;

    int MessageBox(const CString& text, const CString& caption, UINT type) override
    {
        ++Shown;
        return m_next->MessageBox(text, caption, type);
    }
    BOOL ShowsProgressWindows() override { return m_next->ShowsProgressWindows(); }

    int Shown = 0;

private:
    CMessageSink* m_next = AfxGetMessageSink();
    CMessageSinkInstaller m_installer{*this};
};
