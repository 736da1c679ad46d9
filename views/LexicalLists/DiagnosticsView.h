#pragma once
// CDiagnosticsView: the "Lexical Lists" view (form 146, view 15). The words
// of one syntactic category in one grid: the source concepts with their
// Categories ("Features"), which the linguist may edit, or the target stems
// with their EntryID; resting on a source root explains it in a popup.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CDiagnosticsView : public CFormView {
    DECLARE_DYNCREATE(CDiagnosticsView)
public:
    enum { IDD = 146 };
    static constexpr int IDC_CONTENTS_GROUP = 1090;
    static constexpr int IDC_SOURCE_ROOTS = 1092;
    static constexpr int IDC_TARGET_ROOTS = 1094;
    static constexpr int IDC_CATEGORY_LABEL = 1093;
    static constexpr int IDC_CATEGORY = 1002;
    static constexpr int IDC_SORT_SOURCE_WORDS = 1101;
    static constexpr int IDC_EDIT_DEEP_FEATURES = 1023;
    static constexpr int IDC_GRID = 1091;
    // From this many entries rows are written as the grid scrolls to them.
    static constexpr int PagedThreshold = 20;

    CDiagnosticsView();
    ~CDiagnosticsView() override;
    void OnInitialUpdate() override;

    CComboBox CategoryBox;
    CDatatbl Grid;
    int CategoryIndex = -1;
    int Contents = -1;
    CQM1Doc* Document = nullptr;
    int EntryCount = 0;
    int Category = 1;
    int SourceTextType = 0;
    BOOL ShowingSourceRoots = TRUE;
    BOOL HoverTextShown = FALSE;
    CRichEdit3Ctrl HoverText;

    void FillRootsGrid();
    void FillRootRow(int row);
    CString GetRootText(int row);
    CString DescribeRoot(int row);
    void ShowHoverText(const CString& text, int column, float cellLeft, float cellBottom);
    void HideHoverText();

    // The grid's events.
    void OnCellChangedGrid1091(long row, long column);
    void OnBeforeEditGrid(long row, long column, long* cancel);
    // A double-click on a source root copies it into a category the person
    // picks (another sense when it is the same one).
    void OnCellDblClickGrid1091(short button, long row, long column, long shift, long* cancel);
    void OnMouseMoveGrid1091(short button, short shift, long x, long y);
    void OnScrollButton41Grid1091(long* cancel);
    void OnScrollButton42Grid1091(long* cancel);
    void OnScrollButton43Grid1091(long* cancel);
    void OnScrollButton44Grid1091(long* cancel);
    void OnScrollButton45Grid1091(long* cancel);
    void OnScrollButton46Grid1091(long* cancel);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSourceRoots();
    afx_msg void OnTargetRoots();
    afx_msg void OnSelChangeCategory();
    afx_msg void OnSortSourceWords();
    afx_msg void OnEditDeepFeatures();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    std::vector<CString> RowValues(int row, bool onDemand);
    void FitGridToView(int cx, int cy);
    // A target entry's stored stem field as the list shows it.
    static CString ShownStemAndForms(const CString& stored);
    float m_cellLeft = 0, m_cellTop = 0, m_cellRight = 0, m_cellBottom = 0;
};

void RegisterLexicalListsResources();
