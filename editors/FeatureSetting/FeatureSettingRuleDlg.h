#pragma once
// CFeatureSettingRuleDlg: the "Feature Setting Rule" editor (template 354)
// of one row of the ontology's Rules_FeatureSetting, a rule of the source
// analysis: a trigger word, an environment word before or after it of a
// given category, words to skip, and one action: set features on the
// environment word and delete the trigger word (kind 0), change the trigger
// word's tag (1) or insert a new word (2). Modeless with an owner, which gets
// WM_USER+28 (wParam 1 after OK, 2 after Cancel) and destroys the window;
// modal without one.
#include "editors/FeatureSetting/SourceAnalysisRuleParts.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CFeatureSettingRuleDlg : public CDialog {
public:
    enum { IDD = 354 };

    static std::unique_ptr<CFeatureSettingRuleDlg> ForOwner(CWnd* owner);
    explicit CFeatureSettingRuleDlg(CWnd* pParent = nullptr);
    ~CFeatureSettingRuleDlg() override;
    BOOL Create();

    int Status = 0;
    CString GroupName;
    int DestinationCategoryIndex = 0;  // 0 none, 1-8 the category
    CComboBox DestinationCategoryList;
    CComboBox TagList;
    int TagIndex = 0;
    int Location = 0;  // 0 precedes the trigger word, 1 follows it
    int FeatureSettingKind = 0;
    CRichEdit3Ctrl NameBox, TriggerWordBox, SkipWordsBox, CommentBox, NewWordBox;
    CComboBox ReferenceList;
    int ReferenceIndex = 0;
    // Set by the opener.
    int RuleNumber = 0;  // 1-based; 0 or less for a new rule
    int GroupNumber = 0;
    CQM1Doc* Document = nullptr;
    CWnd* Owner = nullptr;

    CString RuleName;
    int RecordPosition = -1;
    CString TriggerWord, SkipWords, FeatureCodes, NewWord, Comment, ReadableFeatures;
    // The stored rule could not be read: nothing is shown and OK stays greyed.
    BOOL LoadFailed = FALSE;

    static constexpr int MaxRulesInGroup = SourceAnalysisRuleParts::MaxRulesInGroup;
    static constexpr int MaxNameLength = SourceAnalysisRuleParts::MaxNameLength;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    afx_msg void OnBnClickedOk();
    afx_msg void OnSetFeatures();
    afx_msg void OnSelchangeTags();
    afx_msg void OnKindSetFeatures();
    afx_msg void OnKindChangeTag();
    afx_msg void OnKindInsertWord();
    afx_msg void OnReferences();
    DECLARE_MESSAGE_MAP()

private:
    void FillLists();
    void ShowKind(int kind);
    void ReadControls();
    void ShowControls();
    void Close(int code);
};
