#pragma once
// CEditCategoryNamesDlg: the modal "Edit the Semantic and Syntactic Names and
// Abbreviations" dialog (template 245). It shows the fifteen entries of the
// document's SyntacticNameTable in a 15 x 5 grid (code, semantic name and
// abbreviation, syntactic name and abbreviation), stores edits in the
// project's SyntacticCategories on OK and brings back the "Original" values
// on request.
//
// The caller sets Document and runs it; nothing is read back.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"

class CQM1Doc;

class CEditCategoryNamesDlg : public CDialog {
public:
    enum { IDD = 245 };
    static constexpr int IDC_NAMES_GRID = 1032;
    static constexpr int IDC_RESTORE_ORIGINAL_VALUES = 1432;
    static constexpr int IDC_ALWAYS_USE_SYNTACTIC_NAMES = 1631;
    static constexpr int Rows = 15;
    static constexpr int Columns = 5;

    explicit CEditCategoryNamesDlg(CWnd* pParent = nullptr);
    ~CEditCategoryNamesDlg() override;

    CDatatbl Grid;
    CQM1Doc* Document = nullptr;
    BOOL AlwaysUseSyntacticNames = FALSE;
    BOOL NamesChanged = FALSE;

    void FillNamesGrid();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnRestoreOriginalValues();
    afx_msg void OnAlwaysUseSyntacticNamesAndAbbreviations();
    void OnCellChangedGrid1032(long row, long column);
    void OnBeforeEditGrid1032(long row, long column, long* cancel);
    void OnValidateGrid1032(long row, long column, long* cancel);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
