#pragma once
// CDeleteAmbiguousPOSTagsDlg: the "Part of Speech Disambiguation Rule"
// editor (template 355) of one row of the ontology's
// Rules_DeleteAmbiguousPOSTags: the categories of a first and a second
// ambiguous word, which of the two is deleted, the trigger words and an
// environment, stored as typed for the source analysis that reads them.
// Modeless with an owner (WM_USER+29, wParam 1 saved, 2 cancelled), modal
// without one.
#include "editors/FeatureSetting/SourceAnalysisRuleParts.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CDeleteAmbiguousPOSTagsDlg : public CDialog {
public:
    enum { IDD = 355 };

    static std::unique_ptr<CDeleteAmbiguousPOSTagsDlg> ForOwner(CWnd* owner);
    explicit CDeleteAmbiguousPOSTagsDlg(CWnd* pParent = nullptr);
    ~CDeleteAmbiguousPOSTagsDlg() override;
    BOOL Create();

    int Status = 0;
    CRichEdit3Ctrl NameBox, CommentBox, EnvironmentBox, TriggerBox;
    CComboBox FirstCategoryList, SecondCategoryList, EnvironmentWordsList, ReferenceList;
    int FirstCategory = 0;
    int SecondCategory = 0;
    int DeletedWord = 0;  // 0 the first, 1 the second
    int ReferenceIndex = 0;
    int RuleNumber = 0;
    int GroupNumber = 0;
    CString RuleName;
    CQM1Doc* Document = nullptr;
    int RowIndex = -1;
    CString Environment, TriggerWords, Comment, GroupName;
    CWnd* Owner = nullptr;
    BOOL LoadFailed = FALSE;

    static constexpr int MaxRulesInGroup = SourceAnalysisRuleParts::MaxRulesInGroup;
    static constexpr int MaxNameLength = SourceAnalysisRuleParts::MaxNameLength;

    void FillWordLists();
    void FillReferenceList();
    void InitNewRule();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    afx_msg void OnBnClickedOk();
    afx_msg void OnBnClickedDeleteFirst();
    afx_msg void OnBnClickedDeleteSecond();
    DECLARE_MESSAGE_MAP()

private:
    void ReadControls();
    void ShowControls();
    void Close(int code);
};
