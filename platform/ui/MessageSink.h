#pragma once
// Where message boxes and progress windows go. The application puts the
// screen in charge (CWindowMessageSink), a test its script, a batch a
// CCollectedMessages; AfxMessageBox and the progress window ask whichever
// is in charge.
#include "platform/afx/String.h"

#include <vector>

class CMessageSink {
public:
    virtual ~CMessageSink() = default;

    // The answer to a message box of `type` (MB_*): IDOK, IDYES, IDNO, ...
    virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
    // TRUE when a long operation shows its progress window; without one it
    // goes on just the same.
    virtual BOOL ShowsProgressWindows() = 0;
};

// The sink in charge. With none installed (a process that is not the
// program: a benchmark, a tool) boxes get their default answer and their
// texts go to the error output; progress shows no window.
CMessageSink* AfxGetMessageSink();
// Puts `sink` in charge (nullptr: none); the one in charge before.
CMessageSink* AfxSetMessageSink(CMessageSink* sink);

// Puts a sink in charge for its own lifetime; the one before comes back.
class CMessageSinkInstaller {
public:
    explicit CMessageSinkInstaller(CMessageSink& sink) : m_previous(AfxSetMessageSink(&sink)) {}
    ~CMessageSinkInstaller() { AfxSetMessageSink(m_previous); }
    CMessageSink* Previous() const { return m_previous; }
    CMessageSinkInstaller(const CMessageSinkInstaller&) = delete;
    CMessageSinkInstaller& operator=(const CMessageSinkInstaller&) = delete;

private:
    CMessageSink* m_previous;
};

// A box as it was shown, with the answer it got.
struct AfxShownMessage {
    CString text;
    CString caption;
    UINT type = 0;
    int answer = 0;
};
std::vector<CString> AfxMessageTexts(const std::vector<AfxShownMessage>& messages);

// The answers a box of `type` offers, its buttons from left to right.
std::vector<int> AfxMessageBoxAnswers(UINT type);
// The answer of the button MB_DEFBUTTON1/2/3 makes the default (the first
// when the box has no such button).
int AfxDefaultMessageBoxAnswer(UINT type);
