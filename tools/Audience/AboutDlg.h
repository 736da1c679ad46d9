#pragma once
// CAboutDlg: the About dialog (template 374): the program's and the
// databases' versions, in the edition the Bible database decides.
#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

inline constexpr unsigned IDD_ABOUT = 374;
// The program's icon, a picture resource of its own number.
inline constexpr UINT IDR_PROGRAM_ICON = 128;
inline constexpr int IDC_ABOUT_ICON = 1973;
inline constexpr int IDC_ABOUT_EDITION = 1134;
inline constexpr int IDC_ABOUT_PROGRAM_VERSION = 1964;
inline constexpr int IDC_ABOUT_ONTOLOGY_VERSION = 1967;
inline constexpr int IDC_ABOUT_SAMPLE_VERSION = 1968;
inline constexpr int IDC_ABOUT_BIBLE_VERSION = 1969;
inline constexpr int IDC_ABOUT_COMMUNITY_VERSION = 1970;
inline constexpr int IDC_ABOUT_PROJECT_ONTOLOGY_VERSION = 1971;
inline constexpr int IDC_ABOUT_NOTICE = 1972;
inline constexpr int IDC_ABOUT_HIDDEN1 = 1893;
inline constexpr int IDC_ABOUT_HIDDEN2 = 2014;
inline constexpr int IDC_ABOUT_HIDDEN3 = 2015;

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParent = nullptr);
    CQM1Doc* Document = nullptr;

protected:
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};

void RegisterAboutTemplate();
