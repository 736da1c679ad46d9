#pragma once
// CGrammarBuilderTenseAspectMoodDlg: "Target Tense/Aspect/Mood Rules"
// (template 361), the grid over Rules_TenseAspectMood (mode 1) or, as
// "Styles of Direct Speech", Rules_SpeechStyles (mode 2). One rule a row;
// each edit is stored at once. Modeless: its owner keeps the object and
// destroys the window when WM_USER+32 arrives.
//   GrammarBuilderTenseAspectMoodDlg.cpp          opening, columns, rows, storing, closing
//   GrammarBuilderTenseAspectMoodDlg_Commands.cpp the row and column commands and the wheel
//   GrammarBuilderTenseAspectMoodDlg_Comment.cpp  the comment box and its menu
//   GrammarBuilderTenseAspectMoodDlg_Search.cpp   the speech situation search
#include <memory>

#include "grammar/Builder/TenseAspectMoodIds.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CGrammarBuilderTenseAspectMoodDlg : public CDialog {
public:
    explicit CGrammarBuilderTenseAspectMoodDlg(CWnd* owner = nullptr);
    ~CGrammarBuilderTenseAspectMoodDlg() override;
    enum { IDD = IDD_TENSE_ASPECT_MOOD_RULES };

    BOOL Create();

    CDatatbl m_grid;
    CRichEdit3Ctrl m_commentBox;
    CString m_commentText;
    CButton m_closeButton;
    BOOL m_includeSourceText = FALSE;
    int m_mode = 1;
    CString m_language;
    BOOL m_changed = FALSE;
    CQM1Doc* m_pDoc = nullptr;
    int m_currentRow = -1;
    int m_unicodeFontType = 0;
    CString m_targetFontName;
    CString m_commentFontRuns;
    BOOL m_movePending = FALSE;
    BOOL m_targetFontTyping = FALSE;
    BOOL m_filling = FALSE;
    BOOL m_rightClickSeen = FALSE;
    CStringArray m_rowComments;
    CStringArray m_rowCommentFonts;
    CWnd* m_pOwner = nullptr;

    // ---- Rows and columns ----
    void BuildGridColumns();
    void FillRuleGrid();
    // FALSE when the row could not be written (said why).
    BOOL SaveRow(int row, BOOL invertStatus);
    // Every row as one change: all rows are stored or none is, and the grid
    // shows the table again when none was.
    BOOL SaveAllRows();
    void OnCurrentCellChangedGrid1675(long ignored);
    void OnCellChangedGrid1675(long row, long column);
    void OnCellEditedGrid1675(short button, long row, long column, long shift, long* cancel);
    void OnKeyDownGrid1675(short* keyCode, short shift);
    // The mode's included-features text, normalised, read for the language.
    CString IncludedFeatures(const CString& language);
    int StoredRowCount(const CString& language);
    int RuleType() const { return m_mode == 2 ? 16 : 21; }

    // ---- Comment ----
    CString EncodeCommentFonts();
    void RestoreCommentFonts();
    void ApplyTargetFontToRange(int start, int end);
    void FormatCommentLead();
    void UseArialForTyping();
    void UseTargetFontForTyping();
    void AppendToComment(CString first, CString second);

    // ---- Commands ----
    afx_msg void OnAddRow();
    afx_msg void OnMoveRow();
    afx_msg void OnIncludedFeatures();
    afx_msg void OnFeatureSet();
    afx_msg void OnAddColumnForSourceText();
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnSearchForSpeechSituations();
    afx_msg void OnChangeComment();
    afx_msg void OnKillFocusComment();
    afx_msg void OnMsgFilterComment(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnInsertWordDocumentComment();
    afx_msg void OnInsertCurrentReference();

    // The first visible row the wheel moves to from `top` in a grid of
    // `rows` rows; always a row of the grid.
    static long WheelTarget(long top, long rows, short delta);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnOK() override {}

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void LayOutControls();
    // Comments for `rows` rows at least (loading more than the 500 the
    // arrays start with keeps every stored comment).
    void EnsureCommentRows(int rows);
    CString CellText(long row, long column) const;
    void SetCellText(long row, long column, const CString& text);
    void ShowCommentLabel();
    void PutCommentInBox();
    // The reference text of the development verse.
    CString CurrentReferenceText(int& sourceTextType, int& book, int& chapter, int& verse, int& part);
    BOOL m_repairing = FALSE;
    // While the speech situation search runs, Close stops it between verses.
    BOOL m_searching = FALSE;
    BOOL m_searchCancelled = FALSE;
};

void RegisterTenseAspectMoodWindow();
