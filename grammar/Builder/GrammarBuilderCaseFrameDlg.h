#pragma once
// CGrammarBuilderCaseFrameDlg: the "Grammar" page (template 285) of the
// development setup sheet. Each option it shows is written to the project's
// settings the moment it changes. The page also runs the theta-grid
// adjustment rule builders (their buttons are hidden in the template).
#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

inline constexpr UINT IDD_GRAMMAR_OPTIONS_PAGE = 285;
inline constexpr int IDC_GO_PROMPT_TOPICS = 1554;
inline constexpr int IDC_GO_SAVE_ANNOTATED = 1555;
inline constexpr int IDC_GO_NPREL_ONLY = 1557;
inline constexpr int IDC_GO_DELETE_PRO_MODIFIERS = 1558;
inline constexpr int IDC_GO_DELETE_QUOTATION_FRAMES = 1559;
inline constexpr int IDC_GO_PROMPT_SPEECH_SITUATIONS = 1560;
inline constexpr int IDC_GO_NOT_INTO_ARGUMENTS = 1561;
inline constexpr int IDC_GO_SHOW_THETA_GRID_RULE = 1562;
inline constexpr int IDC_GO_HIDE_CLITIC = 1563;
inline constexpr int IDC_GO_HIDE_MOVEMENT = 1564;
inline constexpr int IDC_GO_HIDE_MORPHOPHONEMIC = 1565;
inline constexpr int IDC_GO_HIDE_FEATURE_COPYING = 1566;
inline constexpr int IDC_GO_FIRST_NP = 1931;
inline constexpr int IDC_GO_LAST_NP = 1903;
inline constexpr int IDC_GO_ALL_NPS = 1932;
inline constexpr int IDC_GO_PRO_CHARACTER = 1919;
inline constexpr int IDC_GO_FEATURE_SET = 1010;
inline constexpr int IDC_GO_BUILD_EVENT_RULES = 1613;
inline constexpr int IDC_GO_BUILD_ATTRIBUTE_RULES = 1733;
inline constexpr int kGrammarOptionsHelpTopic = 71;

class CGrammarBuilderCaseFrameDlg : public CPropertyPage {
    DECLARE_DYNCREATE(CGrammarBuilderCaseFrameDlg)
public:
    CGrammarBuilderCaseFrameDlg();
    ~CGrammarBuilderCaseFrameDlg() override;

    CQM1Doc* m_pDoc = nullptr;
    BOOL m_bPromptForTopics = FALSE;          // 1554
    BOOL m_bSaveAnnotatedText = FALSE;        // 1555
    BOOL m_bNPRelOnly = FALSE;                // 1557
    BOOL m_bDeletePROModifiers = FALSE;       // 1558
    BOOL m_bDeleteQuotationFrames = FALSE;    // 1559
    BOOL m_bPromptForSpeechSituations = FALSE;  // 1560
    BOOL m_bNotIntoArguments = FALSE;         // 1561
    BOOL m_bShowThetaGridRule = FALSE;        // 1562
    BOOL m_bHideClitic = FALSE;               // 1563
    BOOL m_bHideMovement = FALSE;             // 1564
    BOOL m_bHideMorphophonemic = FALSE;       // 1565
    BOOL m_bHideFeatureCopying = FALSE;       // 1566
    int m_nAdpositionInsertion = -1;
    CComboBox m_PROCharacterList;
    int m_nPROCharacter = 0;
    // A hide-rules box changed or a builder ran: the grammar tree is stale.
    BOOL m_bRulesChanged = FALSE;

    // The builders, on the page's document; each marks the rules changed.
    void BuildEventThetaGridRules();
    void BuildObjectAttributeThetaGridRules();
    // Offered by no command: the rules that turn object attributes into events.
    void BuildObjectAttributeConversionRules();
    // The letters of the "Surface Realization" values after a blank entry,
    // the stored PRO character selected (the blank when it is none of them).
    void FillPROCharacterList();

    afx_msg void OnFirstNPInSeries();
    afx_msg void OnLastNPInSeries();
    afx_msg void OnAllNPsInSeries();
    afx_msg void OnSelChangePROCharacter();
    afx_msg void OnFeatureSet();
    afx_msg void OnDeletePROModifiers();
    afx_msg void OnFlagBox(UINT id);
    afx_msg void OnHideRulesBox(UINT id);
    afx_msg void OnBuildEventRules();
    afx_msg void OnBuildAttributeRules();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    DECLARE_MESSAGE_MAP()
};

void RegisterGrammarOptionsPageTemplate();
