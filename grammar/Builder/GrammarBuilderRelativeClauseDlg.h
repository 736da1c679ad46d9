#pragma once
// CGrammarBuilderRelativeClauseDlg: the page "Relativization Strategies and
// Hierarchy" (template 306), the second page of the relative clause sheet.
// For each relativized role of restrictive and descriptive relative clauses
// it holds the strategy, whether and which relativizer is inserted and the
// noun-phrase features of the role; two lists choose the values given to
// the nouns' "Surface Realization" feature. Every change is stored at once
// in Rules_RelativeClauses; a page showing another language's project
// stores nothing.
#include <array>
#include <memory>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
class COpenedWindow;

inline constexpr UINT IDD_RELATIVIZATION_PAGE = 306;
inline constexpr int IDC_RS_COMMENT = 1557;
inline constexpr int IDC_RS_PRONOUN_RETENTION_VALUE = 2068;
inline constexpr int IDC_RS_RELATIVE_PRONOUN_VALUE = 2067;
inline constexpr int IDC_RS_FEATURE_SET = 1010;
inline constexpr int IDC_RS_RELATIVE_CLAUSE_RULES = 1011;
inline constexpr int kRelativizationHelpTopic = 89;

class CGrammarBuilderRelativeClauseDlg : public CPropertyPage {
    DECLARE_DYNCREATE(CGrammarBuilderRelativeClauseDlg)
public:
    static constexpr int RowCount = 12;
    // The controls of one row; role 0 where the row has a label only.
    struct RowControls {
        int role;
        std::array<int, 4> radios;  // Non-Reduction, Gap, Pronoun Retention, Relative Pronoun
        int useRelativizer;
        int relativizer;
        bool shown;
    };
    static const std::array<RowControls, RowCount> Rows;

    CGrammarBuilderRelativeClauseDlg();
    ~CGrammarBuilderRelativeClauseDlg() override;

    CQM1Doc* m_pDoc = nullptr;
    CString m_LanguageName;
    std::array<CRichEdit3Ctrl, RowCount> m_RelativizerBoxes;
    CRichEdit3Ctrl m_CommentBox;
    std::array<CString, RowCount> m_Relativizers;
    std::array<int, RowCount> m_Strategies;
    std::array<BOOL, RowCount> m_UseRelativizer;
    std::array<CString, RowCount> m_Features;
    CComboBox m_PronounRetentionList, m_RelativePronounList;
    int m_nPronounRetentionValue = -1, m_nRelativePronounValue = -1;
    int m_nUnicodeFontType = 0;
    CString m_TargetFontName;
    CString m_Comment, m_CommentFonts;
    BOOL m_bTargetFontTyping = FALSE;
    BOOL m_bFillingComment = FALSE;
    // How many of the twelve rows the table holds; rows past it are neither
    // read nor written.
    int m_nStoredRows = RowCount;

    // The row record "Strategies^Relativizer^Features" of row n (from 0) as
    // the page holds it.
    CString RowRecord(int n) const;
    void SaveStrategies();
    void LoadStrategies();
    void FillSurfaceRealizationLists();
    void SaveSurfaceRealizationChoices();
    void UseArialForTyping();
    void UseTargetFontForTyping();
    void FormatCommentLead();

    afx_msg void OnRowButton(UINT id);
    void OnRoleFeatures(int row);
    void OnStrategyClicked();
    afx_msg void OnUseRelativizer(UINT id);
    afx_msg void OnChangeRelativizer(UINT id);
    afx_msg void OnSelChangeSurfaceRealization();
    afx_msg void OnFeatureSet();
    afx_msg void OnRelativeClauseRules();
    afx_msg void OnChangeComment();
    afx_msg void OnKillFocusComment();
    afx_msg void OnMsgFilterComment(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnRuleEditorClosed(WPARAM, LPARAM);

    // The page's own transfer rule editor (relative clause restructuring
    // rules), modeless.
    std::unique_ptr<COpenedWindow> m_pRuleEditor;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    DECLARE_MESSAGE_MAP()

private:
    // The records as last stored: a change writes only the rows it alters.
    std::array<CString, RowCount> m_storedRecords;
    void EnableValueLists();
    void ShowComment();
    CString ValueLetter(const CComboBox& list, int index) const;
};

// The page's template, its rows spaced for relativizers in `targetFace` (the
// project's target font; registered again for each sheet, as the face may
// have changed).
void RegisterRelativizationPageTemplate(const CString& targetFace = CString());
