// A tip that a window shows over a grid's cell while the pointer rests there:
// it lets the mouse through to the grid under it and goes when the pointer
// leaves the cell or the grid, or when the cell's row goes.
#include "platform/testing.h"

#include "platform/grid/DataGrid.h"
#include "platform/grid/DataGridQt.h"
#include "platform/ui/DatatblHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

#include <string>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

enum : UINT { IDD_HOVER = 9381 };
enum : int { IDC_HOVER_GRID = 1001 };

const DatatblDesign kHoverGrid{.rows = 4, .cols = 2, .headings = {u"Stem", u"Features"}, .widths = {90.0f, 120.0f}};

// A window that shows a tip over a Features cell the pointer rests on, the
// way the lexicon's views do (from the grid's mouse move, hiding it only on
// a move over another Features cell).
class CHoverDlg : public CDialog {
public:
    CHoverDlg() : CDialog(IDD_HOVER) {}
    CRichEditCtrl tip;
    std::vector<std::string> gridEvents;
    long tipRow = -1;

    CDataGrid& Grid() { return *AfxGetDataGrid(GetDlgItem(IDC_HOVER_GRID)->GetSafeHwnd()); }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        tip.Create(ES_MULTILINE | ES_READONLY | WS_CHILD | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
        for (long r = 0; r < 4; ++r) {
            Grid().SetCellValue(r, 0, u"stem");
            Grid().SetCellValue(r, 1, u"Number");
        }
        return TRUE;
    }
    void OnMouseMoveGrid(short, short, long x, long y)
    {
        for (long r = 0; r < 4; ++r) {
            float l = 0, t = 0, rr = 0, b = 0;
            if (!Grid().GetCellRect(r, 1, 0, &l, &t, &rr, &b) || x <= l || x >= rr || y <= t || y >= b)
                continue;
            if (r == tipRow && tip.IsWindowVisible())
                return;
            CRect grid;
            GetDlgItem(IDC_HOVER_GRID)->GetWindowRect(&grid);
            ScreenToClient(&grid);
            // Over the cell, as the views place their tips.
            tip.MoveWindow(grid.left + static_cast<int>(l) + 4, grid.top + static_cast<int>(t) + 2, 100, 12);
            tip.SetWindowText(u"Transfer Rules that include this Concept:\r\n       None");
            tip.ShowWindow(SW_SHOW);
            tipRow = r;
            return;
        }
    }
    void OnClickGrid(short, long row, long column, long, long*)
    {
        gridEvents.push_back("50 " + std::to_string(row) + " " + std::to_string(column));
    }
    DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(CHoverDlg, CDialog)
    ON_EVENT(CHoverDlg, IDC_HOVER_GRID, -606, OnMouseMoveGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CHoverDlg, IDC_HOVER_GRID, 50, OnClickGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

class HoverPopupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AfxRegisterTemplate({.id = IDD_HOVER,
            .caption = u"Hover",
            .cx = 240,
            .cy = 140,
            .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
            .controls = {rc::Grid(IDC_HOVER_GRID, &kHoverGrid, 7, 7, 226, 100),
                rc::DefPushButton(u"OK", IDOK, 183, 118, 50, 14)}});
    }
    void SetUp() override
    {
        ASSERT_TRUE(dlg.Create(IDD_HOVER));
        dlg.ShowWindow(SW_SHOW);
        QApplication::processEvents();
    }
    void TearDown() override { dlg.DestroyWindow(); }

    // The pointer as the window system moves it: an event for the window,
    // which Qt gives to the widget under the point (entering and leaving).
    void Pointer(QEvent::Type type, QPoint inDialog, Qt::MouseButton button = Qt::NoButton)
    {
        QWindow* window = dlg.GetWidget()->windowHandle();
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent e(type, QPointF(inDialog), QPointF(dlg.GetWidget()->mapToGlobal(inDialog)), button, held,
            Qt::NoModifier);
        QApplication::sendEvent(window, &e);
        QApplication::processEvents();
    }
    QPoint CellCentre(long row, long column)
    {
        float l = 0, t = 0, r = 0, b = 0;
        EXPECT_TRUE(dlg.Grid().GetCellRect(row, column, 0, &l, &t, &r, &b));
        QWidget* client = DataGridClient(dlg.Grid());
        return client->mapTo(dlg.GetWidget(), QPoint(static_cast<int>((l + r) / 2), static_cast<int>((t + b) / 2)));
    }
    QPoint TipCentre() { return dlg.tip.GetWidget()->geometry().center(); }
    bool TipShown() { return dlg.tip.IsWindowVisible() != FALSE; }
    void RestOn(long row, long column)
    {
        Pointer(QEvent::MouseMove, CellCentre(row, column));
        ASSERT_TRUE(TipShown());
    }

    CHoverDlg dlg;
};

TEST_F(HoverPopupTest, AClickOnTheTipIsTheCellsUnderIt)
{
    RestOn(1, 1);
    QWidget* under = QApplication::widgetAt(dlg.GetWidget()->mapToGlobal(TipCentre()));
    EXPECT_EQ(under, DataGridClient(dlg.Grid()));
    Pointer(QEvent::MouseButtonPress, TipCentre(), Qt::LeftButton);
    Pointer(QEvent::MouseButtonRelease, TipCentre(), Qt::LeftButton);
    EXPECT_EQ(dlg.gridEvents, std::vector<std::string>{"50 1 1"});
}

TEST_F(HoverPopupTest, TheTipGoesWhenThePointerLeavesItsCellOrTheGridOrItsRowGoes)
{
    // Onto the stem beside it: the window's own handler keeps the tip.
    RestOn(1, 1);
    Pointer(QEvent::MouseMove, CellCentre(1, 0));
    EXPECT_FALSE(TipShown());
    // Over the tip itself, still in its cell: it stays.
    RestOn(2, 1);
    Pointer(QEvent::MouseMove, TipCentre());
    EXPECT_TRUE(TipShown());
    // Out of the grid, onto the dialog and beyond.
    Pointer(QEvent::MouseMove, QPoint(dlg.GetWidget()->width() - 5, dlg.GetWidget()->height() - 5));
    EXPECT_FALSE(TipShown());
    // The row under it deleted while the pointer stays, or rewritten with
    // the next entry (as a grid that scrolls by program shows a deletion).
    dlg.tipRow = -1;
    RestOn(2, 1);
    dlg.Grid().SetCellValue(2, 1, u"Number");  // the same text: still the same entry
    EXPECT_TRUE(TipShown());
    dlg.Grid().SetCellValue(2, 0, u"another stem");
    EXPECT_FALSE(TipShown());
    dlg.tipRow = -1;
    RestOn(3, 1);
    dlg.Grid().RemoveRow(3);
    EXPECT_FALSE(TipShown());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
