/*
 * Holds recently used names in memory, the latest first, and carries them to and from the
 * application's profile under one section. Add keeps the list within its size and moves a repeated
 * name instead of storing it twice. ReadList and WriteList build their entry names the same way,
 * so index 0 is stored under number 1. Changes stay in memory until WriteList runs.
 */
#include "platform/ui/RecentFileList.h"

#include "platform/ui/WinApp.h"

// A size of zero or less becomes 1, so Add can keep at least the name it inserts.
CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize)
    : m_nStart(nStart), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nSize(nSize > 0 ? nSize : 1)
{
}

CString CRecentFileList::operator[](int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_names[static_cast<std::size_t>(nIndex)] : CString();
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    const CString name(lpszPathName);
    if (name.IsEmpty())
        return;
    for (auto it = m_names.begin(); it != m_names.end(); ++it) {
        if (it->CompareNoCase(name) == 0) {
            m_names.erase(it);
            break;
        }
    }
    m_names.insert(m_names.begin(), name);
    if (static_cast<int>(m_names.size()) > m_nSize)
        m_names.resize(static_cast<std::size_t>(m_nSize));
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_names.erase(m_names.begin() + nIndex);
}

void CRecentFileList::ReadList()
{
    m_names.clear();
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        const CString name = app->GetProfileString(m_strSectionName, entry);
        // A blank entry is skipped and does not end the loop, so later names move up to close the
        // gap.
        if (!name.IsEmpty())
            m_names.push_back(name);
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        // Slots past the last name are written too, with null, so an entry from a longer list is
        // not passed over.
        app->WriteProfileString(m_strSectionName, entry, i < GetCount() ? m_names[static_cast<std::size_t>(i)].GetString() : nullptr);
    }
}
