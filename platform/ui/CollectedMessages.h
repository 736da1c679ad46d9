#pragma once
// A batch's messages (idle generation, an import, a benchmark): while a
// CCollectedMessages lives, every message box gets its default answer at once
// and is kept, in order, with its caption and type; long operations show no
// progress window. The one in charge before comes back when it goes, so the
// batch shows what it kept once, after its scope:
//
//     std::vector<CString> texts;
//     {
//         CCollectedMessages batch;
//         ... run the batch ...
//         texts = batch.Texts();
//     }
//     ... show texts once ...
#include "platform/ui/MessageSink.h"

class CCollectedMessages : public CMessageSink {
public:
    CCollectedMessages() = default;

    const std::vector<AfxShownMessage>& Messages() const { return m_messages; }
    std::vector<CString> Texts() const { return AfxMessageTexts(m_messages); }

    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    BOOL ShowsProgressWindows() override { return FALSE; }

    // The sink that was in charge before this batch (none: nullptr).
    CMessageSink* SinkBefore() const { return m_installed.Previous(); }

private:
    std::vector<AfxShownMessage> m_messages;
    CMessageSinkInstaller m_installed{*this};
};

// While it lives, the boxes of the batch in charge go where they went before
// it (the screen, a test's script), and the batch takes them again after: a
// dialog the person works in during a batch says its refusals when they
// happen. Without a batch in charge it changes nothing.
class CCollectedMessagesPaused {
public:
    CCollectedMessagesPaused();
    ~CCollectedMessagesPaused();
    CCollectedMessagesPaused(const CCollectedMessagesPaused&) = delete;
    CCollectedMessagesPaused& operator=(const CCollectedMessagesPaused&) = delete;

private:
    CCollectedMessages* m_batch = nullptr;
};
