#pragma once
// CGrammarBuilderComplxConDlg: the page "Complex Concept Expansion Rules"
// (template 309). It lists the complex concepts (Level 3) of one category:
// whether each one's expansion rule is on for the current audience, whether
// the Grammar Spy stops at it, its stem, sense and gloss. Resting the mouse
// on a stem shows the concept's example; pressing a row opens its expansion
// rule. No command opens the page: the opener table has it under its own
// key, a sheet with the page alone.
#include <functional>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

inline constexpr UINT IDD_COMPLEX_CONCEPT_PAGE = 309;
inline constexpr int IDC_CC_CATEGORY = 1002;
inline constexpr int IDC_CC_GRID = 1716;
inline constexpr int kComplexConceptStatusColumn = 0;
inline constexpr int kComplexConceptSpyColumn = 4;

class CGrammarBuilderComplxConDlg : public CPropertyPage {
    DECLARE_DYNCREATE(CGrammarBuilderComplxConDlg)
public:
    CGrammarBuilderComplxConDlg();
    ~CGrammarBuilderComplxConDlg() override;

    CComboBox m_CategoryList;
    int m_nCategoryIndex = -1;
    CDatatbl m_Grid;
    CQM1Doc* m_pDoc = nullptr;
    int m_nCategory = 2;
    BOOL m_bExampleShown = FALSE;
    CRichEdit3Ctrl m_ExampleBox;
    // The Stem cell the mouse was last found in (left, top, right, bottom);
    // empty at first.
    struct CellRect {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool empty = true;
        bool Holds(float x, float y) const { return !empty && x > left && x < right && y > top && y < bottom; }
    } LastStemCell;

    void FillConceptGrid();
    // The example wrapped at 700 pixels as the pop-up shows it, with its
    // width (at most 660) and height.
    CString WrapExampleText(const CString& text, int& width, int& height);
    void HideExample();
    // The concept (its index in the category) a row stands for, read back
    // from the row's heading; -1 for none.
    int RowConcept(long row) const;
    // Measures a text as the pop-up draws it; tests may set their own.
    std::function<CSize(const CString&)> Measure;

    afx_msg void OnSelChangeCategory();
    afx_msg void OnCellChangedGrid1716(long row, long column);
    afx_msg void OnCellMouseDownGrid1716(short button, long row, long column, long part, long* cancel);
    // A left press: on the stem, sense or gloss it opens the rule as a right
    // press does; the status and Grammar Spy cells turn instead.
    afx_msg void OnCellClickGrid1716(short button, long row, long column, long part, long* cancel);
    afx_msg void OnMouseMoveGrid1716(short button, short shift, long x, long y);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    BOOL m_filling = FALSE;
    CFont m_exampleFont;
    // The row's status from the concept's "Expansion Rule Status" for the
    // current audience.
    CString StatusOf(int conceptIndex);
};

void RegisterComplexConceptPageWindow();
