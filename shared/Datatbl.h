#pragma once
// CDatatbl: the window of one grid control. Every grid comes from a dialog or
// form template and is bound to a CDatatbl member by DDX_Control (GetDlgItem
// on a grid also gives a CDatatbl). The grid's parts are reached through
// short-lived wrappers made afresh by each Get*: cells, one cell, columns,
// one column, rows, one row and the current cell.
//
// The grid's events go to the event sink map of the window holding the grid:
//
//     BEGIN_EVENTSINK_MAP(CMyDlg, CDialog)
//         ON_EVENT(CMyDlg, IDC_DATATBL_1000, 25, OnBeforeStore, VTS_I4 VTS_I4 VTS_PI4)
//     END_EVENTSINK_MAP()
//
// with the parameters in the order the grid passes them (see
// platform/grid/DataGrid.h); a flag taken by pointer (cancel, handled, the
// key code) goes back to the grid when the handler returns.
#include "platform/ui.h"
#include "shared/DatatblCells.h"
#include "shared/DatatblColumns.h"
#include "shared/DatatblCurrentCell.h"
#include "shared/DatatblRows.h"

class CDatatbl : public CWnd {
    DECLARE_DYNCREATE(CDatatbl)
public:
    // The class id by which the grid control was known.
    static CString GetClsid();
    // Creates a grid window at run time (the program's grids all come from
    // templates).
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
        CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;

    CDatatblCurrentCell GetCurrentCell() const { return CDatatblCurrentCell(GetGrid()); }
    CDatatblRows GetRows() const { return CDatatblRows(GetGrid()); }
    CDatatblColumns GetColumns() const { return CDatatblColumns(GetGrid()); }
    CDatatblCells GetCells() const { return CDatatblCells(GetGrid()); }

    long GetBackColor() const;
    void SetBackColor(long colour);
    // FALSE before a bulk update, TRUE afterwards (the grid then paints anew).
    void SetAutoRedraw(BOOL redraw);
    // Paints the whole grid anew, owner drawing too: at once, or at the next
    // paint (FALSE without a grid). (A window redraw shows the grid's last
    // picture.)
    BOOL Repaint(BOOL now = TRUE);
    // 1 shows the vertical scroll bar, 0 hides it.
    void SetShowScrollBar(long show);
    // Program-driven scrolling: the position in logical rows (0 at the top)
    // over the range ScrollRows sets.
    long GetScrollPosition() const;
    void SetScrollPosition(long position);
    void ScrollRows(long count);
    void SetProp8(long value);
    void SetProp9(BOOL value);
    void SetProp13(BOOL value);

    // The grid behind the window; nullptr while there is none.
    CDataGrid* GetGrid() const;
};
