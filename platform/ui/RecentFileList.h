#pragma once
// The recent-file list of the File menu, kept in the application's settings file.
#include "platform/afx/String.h"

#include <vector>

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize);
    virtual ~CRecentFileList() = default;
    int GetSize() const { return m_nSize; }
    int GetCount() const { return static_cast<int>(m_names.size()); }
    CString operator[](int nIndex) const;
    // Moves the name to the front (an existing equal name, ignoring case, moves).
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    virtual void ReadList();
    virtual void WriteList();

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;

private:
    int m_nSize;
    std::vector<CString> m_names;
};
