#pragma once
// CDisplayOntologyDlg: the "Ontology Category" dialog (template 382), a
// read-only look at one category of source concepts: stem, sense letter,
// mappings, the theta grid or usage code and the English gloss, the sense
// cell coloured by the concept's semantic complexity. Resting the pointer on
// a cell of Events to Conjunctions explains the concept in a popup.
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
class CDataGrid;

class CDisplayOntologyDlg : public CDialog {
public:
    enum { IDD = 382 };
    static constexpr int IDC_GRID = 1000;
    static constexpr int IDC_CATEGORY = 1002;
    static constexpr int IDC_LETTER = 1947;
    static constexpr int IDC_CATEGORY_LABEL = 1419;
    // Above this many entries rows are written as the grid scrolls to them.
    static constexpr int PagedThreshold = 14;

    explicit CDisplayOntologyDlg(CWnd* pParent = nullptr);
    ~CDisplayOntologyDlg() override;

    CDatatbl Grid;
    CQM1Doc* Document = nullptr;
    int SourceTextType = 0;
    int CategoryIndex = -1;
    int LetterIndex = 0;
    CComboBox CategoryBox;
    CComboBox LetterBox;
    int Category = 2;
    int EntryCount = 0;
    COLORREF LevelColors[6] = {};
    std::vector<CString> SemanticLevels;
    CRichEdit3Ctrl HoverText;
    BOOL HoverTextShown = FALSE;

    CString GetConceptCell(int category, int row, int field);
    CString GetSenseLetter(int row);
    int LevelOf(int row, const CString& levelText);
    void SetUpGrid();
    void FillGrid();
    void FillGridRow(int row);
    void CacheSemanticLevels();
    void FillLetterBox();

    // The descriptions of the popup.
    CString DescribeCell(int row, int column);
    static CString WrapDescription(CString text);
    CString FormatExampleStructure(const CString& line);
    static CString ListRoleExamples(const CString& code, CString examples);
    CString ExplainCode(const CString& code);
    void ShowHoverText(const CString& text, int column, float cellLeft, float cellBottom);
    void HideHoverText();

    // The grid's events.
    void OnMouseMoveGrid1000(short button, short shift, long x, long y);
    void OnScrollTop(long* cancel);
    void OnScrollUp(long* cancel);
    void OnScrollDown(long* cancel);
    void OnScrollThumb(long* cancel);
    void OnScrollRefresh(long* cancel);
    void OnScrollEnd(long* cancel);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSelChangeCategory();
    afx_msg void OnSelChangeLetter();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    CDataGrid* G() const;
    std::vector<CString> RowValues(int row, bool onDemand);
    CString RoleName(TCHAR code);
    // The cell the pointer was last found over (grid pixels). Each dialog
    // keeps its own: a rectangle left over from an earlier dialog would keep
    // the first hover over the same place in a new one from showing.
    float m_cellLeft = 0, m_cellTop = 0, m_cellRight = 0, m_cellBottom = 0;
};
