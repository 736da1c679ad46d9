#include "grammar/VerbForms/VerbFormArrays.h"

#include <utility>

#include "platform/ui.h"

void CVerbFormArrays::Resize(int verbCount)
{
    if (verbCount < 0)
        verbCount = 0;
    m_verbCount = verbCount;
    // Each array is sized on its own: one that cannot be says so, keeps the
    // size it had, and the others are still sized. Reads and writes check
    // both arrays of a form, so a short one is never passed.
    const auto size = [verbCount](CStringArray& array, LPCTSTR kind, int k) {
        try {
            array.SetSize(verbCount);
        } catch (const CMemoryException&) {
            CString which;
            which.Format(u"Memory exception for %s%d array.", kind, k + 1);
            AfxMessageBox(which);
        }
    };
    for (int k = 0; k < MaxForms; ++k)
        size(m_forms[k], u"Form", k);
    for (int k = 0; k < MaxForms; ++k)
        size(m_histories[k], u"History", k);
}

BOOL CVerbFormArrays::Holds(int verb, int form) const
{
    return form >= 0 && form < MaxForms && verb >= 0 && verb < m_forms[form].GetSize() &&
           verb < m_histories[form].GetSize();
}

BOOL CVerbFormArrays::StoreGeneratedForm(int verb, int form, const CString& text, const CString& history)
{
    if (!Holds(verb, form))
        return FALSE;
    m_forms[form].SetAt(verb, text);
    m_histories[form].SetAt(verb, history);
    return TRUE;
}

CString CVerbFormArrays::Form(int verb, int form) const
{
    return Holds(verb, form) ? m_forms[form].GetAt(verb) : CString();
}

CString CVerbFormArrays::History(int verb, int form) const
{
    return Holds(verb, form) ? m_histories[form].GetAt(verb) : CString();
}

void CVerbFormArrays::Clear(int form)
{
    if (form < 0 || form >= MaxForms)
        return;
    const INT_PTR forms = m_forms[form].GetSize(), histories = m_histories[form].GetSize();
    m_forms[form].SetSize(0);
    m_forms[form].SetSize(forms);
    m_histories[form].SetSize(0);
    m_histories[form].SetSize(histories);
}

void CVerbFormArrays::RemoveForm(int form)
{
    if (form < 0 || form >= MaxForms)
        return;
    for (int k = form; k + 1 < MaxForms; ++k) {
        std::swap(m_forms[k], m_forms[k + 1]);
        std::swap(m_histories[k], m_histories[k + 1]);
    }
    Clear(MaxForms - 1);
}
