#include "platform/ui/CollectedMessages.h"

int CCollectedMessages::MessageBox(const CString& text, const CString& caption, UINT type)
{
    const int answer = AfxDefaultMessageBoxAnswer(type);
    m_messages.push_back({text, caption, type, answer});
    return answer;
}
