/*
 * Answers message boxes at once while recording them, and lets a batch step aside for a time.
 */
#include "platform/ui/CollectedMessages.h"

int CCollectedMessages::MessageBox(const CString& text, const CString& caption, UINT type)
{
    const int answer = AfxDefaultMessageBoxAnswer(type);
    m_messages.push_back({text, caption, type, answer});
    return answer;
}

// Finds a batch only if it is the current sink itself.
CCollectedMessagesPaused::CCollectedMessagesPaused() : m_batch(dynamic_cast<CCollectedMessages*>(AfxGetMessageSink()))
{
    if (m_batch)
        AfxSetMessageSink(m_batch->SinkBefore());
}

CCollectedMessagesPaused::~CCollectedMessagesPaused()
{
    if (m_batch)
        AfxSetMessageSink(m_batch);
}
