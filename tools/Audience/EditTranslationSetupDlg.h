#pragma once
// CEditTranslationSetupDlg: the modal Edit Translation Setup dialog (template
// 394) of the target-text view. It chooses the audiences the view shows,
// whether it shows the corresponding English audiences and the screen
// arrangement. The audiences are positions 0 and 7-11 of the TranslationSetup
// setting, which the generation setup shares (every other position stays as
// stored); the arrangement is the target text's wide-screen setting.
#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

inline constexpr unsigned IDD_EDIT_TRANSLATION_SETUP = 394;
inline constexpr int IDC_ETS_AUDIENCE1 = 1236;
inline constexpr int IDC_ETS_ENGLISH_AUDIENCES = 1237;
inline constexpr int IDC_ETS_AUDIENCE2 = 1238;
inline constexpr int IDC_ETS_AUDIENCE3 = 1239;
inline constexpr int IDC_ETS_AUDIENCE4 = 1240;
inline constexpr int IDC_ETS_AUDIENCE5 = 1241;
inline constexpr int IDC_ETS_STANDARD_SCREEN = 1278;
inline constexpr int IDC_ETS_WIDE_SCREEN = 1279;
inline constexpr int IDC_ETS_AUDIENCES_GROUP = 1280;
inline constexpr int IDC_ETS_SCREEN_GROUP = 1281;
inline constexpr int IDC_ETS_SEPARATOR = 1282;

class CEditTranslationSetupDlg : public CDialog {
public:
    explicit CEditTranslationSetupDlg(CWnd* pParent = nullptr);

    CQM1Doc* Document = nullptr;
    // The stored text while the dialog is open; the new text after OK.
    CString TranslationSetupString;
    int IsEnglishProject = 0;
    int DisplayEnglishAudiences = 0;  // position 0
    int ScreenArrangement = 0;        // 0 standard, 1 wide
    int DisplayAudience[5] = {};      // positions 7-11
    // Audience 1's box always shows; another's only while it is active.
    bool AudienceShown[5] = {};

    // The check box of audience k (1-5).
    static int AudienceBox(int audience);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()
};

void RegisterEditTranslationSetupTemplate();
