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

private:
    std::vector<AfxShownMessage> m_messages;
    CMessageSinkInstaller m_installed{*this};
};
