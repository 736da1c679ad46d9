/*
 * Holds the process-wide pointer to whoever answers message boxes, and works out which answers a
 * box offers. While that pointer is null, a built-in sink stands in, so callers get a usable sink
 * either way and a box resolves to its default button without waiting.
 */
#include "platform/ui/MessageSink.h"

#include "platform/ui/Styles.h"

#include <iostream>

namespace {

// No sink installed: nobody is there to answer, so the default answer holds.
class CUnattendedSink : public CMessageSink {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override
    {
        std::cerr << caption.ToUtf8() << ": " << text.ToUtf8() << '\n';
        return AfxDefaultMessageBoxAnswer(type);
    }
    BOOL ShowsProgressWindows() override { return FALSE; }
};

// Not owned: a sink must outlive its time in charge.
CMessageSink* g_sink = nullptr;

}  // namespace

CMessageSink* AfxGetMessageSink()
{
    static CUnattendedSink unattended;
    return g_sink ? g_sink : &unattended;
}

CMessageSink* AfxSetMessageSink(CMessageSink* sink)
{
    CMessageSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

std::vector<CString> AfxMessageTexts(const std::vector<AfxShownMessage>& messages)
{
    std::vector<CString> texts;
    texts.reserve(messages.size());
    for (const AfxShownMessage& m : messages)
        texts.push_back(m.text);
    return texts;
}

std::vector<int> AfxMessageBoxAnswers(UINT type)
{
    // Icon and default-button bits are masked off, so they cannot disturb the choice of button
    // set.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int AfxDefaultMessageBoxAnswer(UINT type)
{
    const std::vector<int> answers = AfxMessageBoxAnswers(type);
    // MB_YESNO with MB_DEFBUTTON2 gives index 1, so IDNO; MB_OK with the same flag is out of range
    // and gives IDOK.
    const std::size_t index = (type >> 8) & 0xF;
    return index < answers.size() ? answers[index] : answers.front();
}
