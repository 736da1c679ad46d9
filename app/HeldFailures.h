#pragma once
// The boxes of a change of many steps, held back while it runs: a failure
// that many reads meet (a full disk, a file that cannot be opened) would
// otherwise be said once a read, and a step's failure again by the change
// that it ends. Questions still go to the person at once. The change then
// says once what failed, with the first box held as its reason: the
// engine's words and the file they concern.
#include <algorithm>
#include <vector>

#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"

class CHeldFailures : public CCollectedMessages {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override
    {
        if ((type & MB_TYPEMASK) != MB_OK && SinkBefore())
            return SinkBefore()->MessageBox(text, caption, type);
        return CCollectedMessages::MessageBox(text, caption, type);
    }
    BOOL Held() const { return !Messages().empty(); }
    // The first box held, the reason of all that followed; empty when none.
    CString Reason() const { return Messages().empty() ? CString() : Messages().front().text; }
    // The box held last, which says what the steps could not do.
    CString Outcome() const { return Messages().empty() ? CString() : Messages().back().text; }
    // `what` failed, followed by its reason when that is not `what` itself.
    CString Sentence(const CString& what) const
    {
        const CString reason = Reason();
        return reason.IsEmpty() || reason == what ? what : what + u"\n\n" + reason;
    }
    // The boxes held, each text once, in the order first held, as one.
    CString Distinct() const
    {
        std::vector<CString> texts;
        CString joined;
        for (const CString& text : Texts())
            if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
                texts.push_back(text);
                joined += (joined.IsEmpty() ? u"" : u"\n\n") + text;
            }
        return joined;
    }
};
