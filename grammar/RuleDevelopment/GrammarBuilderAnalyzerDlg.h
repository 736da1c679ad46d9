#pragma once
// CGrammarBuilderAnalyzerDlg: the property page "Automatic Rule Development"
// (template 297). It walks a linguist through English examples, one per
// value of the semantic features of nouns, verbs, adjectives and adverbs;
// the linguist types the target stem and the target rendering of the
// example, and "Suggest Rule" compares the two and opens the spellout rule
// editor with a suggested rule, after which the page moves to the next
// value. No command opens it: the opener table has it under its own key, a
// sheet with the page alone.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

inline constexpr UINT IDD_RULE_DEVELOPMENT = 297;
inline constexpr int IDC_RD_CATEGORY = 1002;
inline constexpr int IDC_RD_FEATURE = 1187;
inline constexpr int IDC_RD_VALUE = 1188;
inline constexpr int IDC_RD_DESCRIPTION = 1670;
inline constexpr int IDC_RD_INPUT_HEADING = 1176;
inline constexpr int IDC_RD_OUTPUT_HEADING = 1177;
inline constexpr int IDC_RD_ENGLISH_INPUT = 1640;
inline constexpr int IDC_RD_ENGLISH_OUTPUT = 1641;
inline constexpr int IDC_RD_SAMPLE_SENTENCE = 1671;
inline constexpr int IDC_RD_TARGET_INPUT = 1642;
inline constexpr int IDC_RD_TARGET_OUTPUT = 1643;
inline constexpr int IDC_RD_SUGGEST_RULE = 1636;

class CGrammarBuilderAnalyzerDlg : public CPropertyPage {
    DECLARE_DYNCREATE(CGrammarBuilderAnalyzerDlg)
public:
    CGrammarBuilderAnalyzerDlg();
    ~CGrammarBuilderAnalyzerDlg() override;

    CQM1Doc* m_pDoc = nullptr;
    CComboBox m_CategoryList, m_FeatureList, m_ValueList;
    CRichEdit3Ctrl m_EnglishInputEdit, m_EnglishOutputEdit, m_TargetInputEdit, m_TargetOutputEdit;
    int m_nCategoryIndex = -1, m_nFeatureIndex = -1, m_nValueIndex = -1;
    CString m_strEnglishInput, m_strEnglishOutput, m_strTargetInput, m_strTargetOutput;
    CString m_strDescription, m_strSampleSentence, m_strInputHeading, m_strOutputHeading;
    int m_nCategory = 1;
    int m_nFeaturePosition = 1;
    int m_nValuePosition = 1;
    CString m_strFeatureName, m_strFeatureLabel, m_strReference, m_strTopic;

    void FillCategoryList();
    afx_msg void OnSelchangeCategory();
    afx_msg void OnSelchangeFeature();
    afx_msg void OnSelchangeFeatureValue();
    afx_msg void OnSuggestRule();
    static CString StripFormMarkers(const CString& text);
    void OfferFirstPhraseStructureRule(const CString& resultText);
    // The page's move to the next value, feature or category.
    void Advance();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    // The suggestion itself; the page advances whatever it returns.
    void SuggestRule();
    // The entry of stem T in the lexicon, added (with its features, forms
    // and gloss) when missing; -1 when there is none and none was added.
    int FindOrAddStem(const CString& stem);
};

void RegisterRuleDevelopmentTemplate();
// The opener table's RuleDevelopment: a modal sheet with the page.
void RegisterRuleDevelopmentWindow();
