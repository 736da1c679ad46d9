#pragma once
// CTranslationSetupDlg: the modeless Generation Setup dialog (template 173)
// of the Generate Text view. It edits the project's generation settings
// string and posts WM_USER+19 to the view when it closes (1 OK, 2 Cancel);
// the view destroys its window and reads TranslationSetupString after OK.
#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

// The dialog's own control ids.
inline constexpr unsigned IDD_TRANSLATION_SETUP = 173;
inline constexpr int IDC_TS_AUDIENCE = 1004;
inline constexpr int IDC_TS_DISPLAY_ENGLISH = 1242;
inline constexpr int IDC_TS_SAVE_TEXT = 1275;
inline constexpr int IDC_TS_COMPARE_TEXT = 1276;
inline constexpr int IDC_TS_DEMO = 1277;
inline constexpr int IDC_TS_RECORD_RULE_REFS = 1430;
inline constexpr int IDC_TS_CLEAR_RULE_REFS = 1439;
inline constexpr int IDC_TS_CLEAR_VERB_REFS = 1440;
inline constexpr int IDC_TS_RULE_COUNT = 1441;
inline constexpr int IDC_TS_CLEAR_CC_REFS = 1442;
inline constexpr int IDC_TS_CLEAR_ADAPTATION = 1443;
inline constexpr int IDC_TS_COUNT_NEW_RULES = 1504;
inline constexpr int IDC_TS_RECORD_VERB_REFS = 1505;
inline constexpr int IDC_TS_RECORD_CC_REFS = 1506;
inline constexpr int IDC_TS_PREPARE_ADAPTATION = 1507;
inline constexpr int IDC_TS_RECORD_COOCCURRENCES = 1719;
inline constexpr int IDC_TS_CLEAR_COOCCURRENCES = 1720;
inline constexpr int IDC_TS_ACCESS_CODE = 1730;
inline constexpr int IDC_TS_MORPHEME_TAGS = 1915;
inline constexpr int IDC_TS_OUTPUT_GROUP = 1900;
inline constexpr int IDC_TS_RULES_GROUP = 1901;

class CTranslationSetupDlg : public CDialog {
public:
    explicit CTranslationSetupDlg(CWnd* pParent = nullptr);
    ~CTranslationSetupDlg() override;

    // The string as stored when the dialog opened: positions 0 and 7-11 have
    // no control and are written back as they were.
    CString StoredSetup;
    int OutputMode = 0;  // position 1: 0 save, 1 compare, 2 demonstration
    BOOL RecordReferencesInRules = FALSE;        // 2
    BOOL CountNewRules = FALSE;                  // 3
    BOOL RecordCooccurrences = FALSE;            // 4
    BOOL RecordVerbReferences = FALSE;           // 5
    BOOL DisplayEnglishAudience = FALSE;         // 6
    BOOL RecordComplexConceptReferences = FALSE; // 12
    BOOL PrepareAdaptation = FALSE;              // 13
    BOOL DisplayMorphemeTags = FALSE;            // hidden box 1915, neither stored nor used
    CComboBox AudienceCombo;
    // The chosen English audience's number minus 1; -1 when none.
    int ChosenAudience = -1;
    BOOL IsEnglishProject = FALSE;
    // The new settings string, read by the view after OK.
    CString TranslationSetupString;
    CQM1Doc* Document = nullptr;
    CWnd* Owner = nullptr;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void FillAudienceList();
    // Reads positions 1-14 of a stored string into the members; positions
    // the string does not reach keep their values.
    void ParseSetup(const CString& setup);
    // Positions 0-13, then the chosen audience in decimal.
    CString BuildSetup() const;

    afx_msg void OnClearRuleReferences();
    afx_msg void OnRecordReferencesInRules();
    afx_msg void OnDisplayRuleCount();
    afx_msg void OnRecordCooccurrences();
    afx_msg void OnClearCooccurrences();
    afx_msg void OnCountNewRules();
    afx_msg void OnDisplayMorphemeTags();
    afx_msg void OnClearVerbReferences();
    afx_msg void OnRecordVerbReferences();
    afx_msg void OnDisplayEnglishAudience();
    afx_msg void OnRecordComplexConceptReferences();
    afx_msg void OnAccessCode();
    afx_msg void OnClearComplexConceptReferences();
    afx_msg void OnClearAdaptationData();
    afx_msg void OnPrepareAdaptation();
    afx_msg void OnSelchangeAudience();
    afx_msg void OnSaveText();
    afx_msg void OnCompareText();
    afx_msg void OnDemo();

protected:
    DECLARE_MESSAGE_MAP()
};
