#pragma once
// CEditFeatureValuesDlg: the "Edit Feature Values" dialog (template 138),
// where a linguist edits the values of the target language's grammatical
// features, one category at a time, or (Category 0) of its phonetic
// features: each value's name and one-character code, and the feature's
// comment with the stretches typed in the target font.
//
// Modal (OwnerView null): the caller sets Document and Category and runs
// it. Modeless: made with its owner, which gets WM_USER+13 (wParam 1 after
// OK, 2 after Cancel) and destroys the window.
#include <memory>
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/FontRuns.h"
#include "shared/RichEdit3Ctrl.h"
#include "ontology/FeatureValueRows.h"

class CQM1Doc;

class CEditFeatureValuesDlg : public CDialog {
public:
    enum { IDD = 138 };
    static constexpr UINT WM_FEATURE_VALUES_CLOSED = WM_USER + 13;
    static constexpr int IDC_FEATURE_LIST = 1381;
    static constexpr int IDC_VALUE_GRID = 1032;
    static constexpr int IDC_COMMENT = 1383;
    static constexpr int IDC_FEATURE_LABEL = 1384;
    static constexpr int IDC_COMMENT_LABEL = 1385;

    explicit CEditFeatureValuesDlg(CWnd* pParent = nullptr);
    static std::unique_ptr<CEditFeatureValuesDlg> ForOwner(CWnd* owner);
    ~CEditFeatureValuesDlg() override;
    BOOL Create();

    CRichEdit3Ctrl CommentEdit;
    CComboBox FeatureList;
    int FeatureIndex = -1;
    CDatatbl Grid;
    int Category = 0;
    CQM1Doc* Document = nullptr;
    CString FeatureName;
    CString Comment;
    FontRuns CommentFonts;
    CString TargetFontName;
    BOOL TargetFontInput = FALSE;
    BOOL FontRunsPending = FALSE;
    CWnd* OwnerView = nullptr;

    void ShowFeatureValues(int category, const CString& name);
    BOOL SaveFeatureValues();
    CString SuggestCharacter(const CString& name);
    FontRuns GetCommentFontRuns();
    void ApplyCommentFontRuns();
    // Characters start to end (both counted from 1) in the target font.
    void SetTargetFontRange(long start, long end);
    void SetArialInput();
    void SetTargetFontInput();
    void HideLeadingBlank();
    std::vector<FeatureValueRow> GridRowsAsValues() const;

    // The grid's events, as the person's edits reach them.
    void OnCellChangedGrid(long row, long column);
    void OnValidateGrid(long row, long column, long* cancel);
    void OnRowChangedGrid(long row);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnPaint();
    // The help context of the template, whatever the point.
    afx_msg LRESULT OnHelpHitTest(WPARAM, LPARAM);
    afx_msg void OnSelchangeFeatureList();
    afx_msg void OnCommentChange();
    afx_msg void OnCommentKillFocus();
    afx_msg void OnCommentMsgFilter(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    int FeatureCount();
    CString FeatureNameAt(int position);
    void ReadComment();
    void ShowComment();
    void CloseWith(int answer);
    bool m_resettingComment = false;
};
