#pragma once
// The file open and save dialogs. The filter is written as the original
// wrote it: "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||". Under a test
// script the script chooses the path (or cancels).
#include "platform/afx/String.h"
#include "platform/ui/Dialog.h"

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_NOVALIDATE = 0x00000100;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
inline constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;
// Ours: the dialog chooses a folder, and GetPathName gives the folder.
inline constexpr DWORD OFN_PICKFOLDER = 0x40000000;

// The parts of the original's structure that callers set.
struct OPENFILENAME {
    DWORD Flags = 0;
    LPCTSTR lpstrInitialDir = nullptr;
    LPCTSTR lpstrTitle = nullptr;
    DWORD nFilterIndex = 1;
};

class CFileDialog : public CDialog {
public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
        DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
        CWnd* pParentWnd = nullptr);

    // IDOK with the chosen path, or IDCANCEL.
    INT_PTR DoModal() override;

    CString GetPathName() const { return m_path; }
    CString GetFileName() const;   // the name with its extension
    CString GetFileExt() const;    // without the dot
    CString GetFileTitle() const;  // the name without its extension
    CString GetFolderPath() const;

    // The filter in Qt's form ("Text Files (*.txt);;All Files (*.*)").
    static CString FilterToQt(const CString& filter);

    OPENFILENAME m_ofn;
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    CString m_strFilter;

private:
    CString m_path;
};
