// The sweeps' look at what controls show: a caption, a value, a column
// heading or a grid's rows cut by the control that shows them are found,
// and the same controls given room are not.
#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

#include "platform/grid/DataGrid.h"
#include "platform/testing.h"
#include "platform/ui.h"
#include "platform/ui/DatatblHost.h"
#include "resources/DatatblDesigns.h"
#include "tests/support/ShownWhole.h"

namespace {
namespace ZARN_UNITY_ID {

enum : UINT { IDD_SHOWN_WHOLE = 9181 };
enum : int {
    IDC_BUTTON = 2101,
    IDC_CHECK,
    IDC_TEXT,
    IDC_GROUP,
    IDC_LIST_VALUE,
    IDC_FIXED_TEXT,
    IDC_REPORT,
    IDC_GRID,
};

// The controls at width `w` (dialog units) each, the grid `gridHeight` high.
void RegisterTemplate(int w, int gridHeight)
{
    AfxRegisterTemplate({.id = IDD_SHOWN_WHOLE,
        .caption = u"Shown",
        .cx = 400,
        .cy = 250,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
        .controls = {
            rc::PushButton(u"Terminate Generation", IDC_BUTTON, 7, 7, w, 14),
            rc::CheckBox(u"Include a Notes Column", IDC_CHECK, 7, 25, w, 10),
            rc::LText(u"Syntactic Category:", IDC_TEXT, 7, 40, w, 8),
            rc::GroupBox(u"Show a Column for Citation Forms", IDC_GROUP, 7, 52, w, 24),
            rc::ComboBox(IDC_LIST_VALUE, 7, 82, w, 80, CBS_DROPDOWNLIST | WS_VSCROLL),
            rc::EditText(IDC_FIXED_TEXT, 7, 100, w, 14, ES_READONLY),
            rc::Control(u"", IDC_REPORT, CtlClass::ListView, LVS_REPORT | WS_BORDER, 7, 120, 2 * w, 40),
            rc::Grid(IDC_GRID, DatatblDesignFor(IDD_SHOWN_WHOLE, IDC_GRID), 7, 165, 2 * w, gridHeight),
        }});
}

// `drawnAt` from the grid's foot, a word the program draws in it (as a
// structure editor draws its structure); none below 0.
std::vector<std::string> CutIn(int w, int gridHeight, int drawnAt = -1)
{
    RegisterTemplate(w, gridHeight);
    CDialog dialog;
    EXPECT_TRUE(dialog.Create(IDD_SHOWN_WHOLE, nullptr));
    auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_LIST_VALUE));
    combo->AddString(u"Complex Concept Expansion Rules");
    combo->SetCurSel(0);
    dialog.SetDlgItemText(IDC_FIXED_TEXT, u"Complex Concept Expansion Rules");
    auto* report = static_cast<CListCtrl*>(dialog.GetDlgItem(IDC_REPORT));
    report->InsertColumn(0, u"Rule's Name", LVCFMT_LEFT, w * 3 / 2);
    CDataGrid* grid = AfxGetDataGrid(dialog.GetDlgItem(IDC_GRID)->GetSafeHwnd());
    EXPECT_NE(grid, nullptr);
    if (grid) {
        grid->SetColumnCount(1);
        grid->SetColumnWidth(0, 150.0f);
        grid->SetRowCount(drawnAt < 0 ? 5 : 1);
        for (long row = 0; row < grid->GetRowCount(); ++row)
            grid->SetCellValue(row, 0, u"Noun Phrase");
        grid->SetShowScrollBar(0);
    }
    if (drawnAt >= 0) {
        dialog.ShowWindow(SW_SHOW);
        QApplication::processEvents();
        CWnd* box = dialog.GetDlgItem(IDC_GRID);
        CRect client;
        box->GetClientRect(&client);
        CClientDC dc(box);
        dc.TextOut(10, client.bottom - drawnAt, u"Noun Phrase");
    }
    dialog.ShowWindow(SW_SHOW);
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
    std::vector<std::string> cut = WhatControlsShowCut(dialog);
    dialog.DestroyWindow();
    return cut;
}

bool Names(const std::vector<std::string>& cut, const std::string& part)
{
    for (const std::string& c : cut)
        if (c.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(ShownWhole, WhatAControlCutsIsFoundAndWhatItShowsWholeIsNot)
{
    // 30 dialog units hold none of the texts, nor 40 the five rows.
    const std::vector<std::string> cut = CutIn(30, 40);
    for (const std::string part : {"\"Terminate Generation\" is cut", "\"Include a Notes Column\" is cut",
             "\"Syntactic Category:\" is cut", "(group caption)", "(current value)", "(read-only text)",
             "(column heading)", "grid's row"})
        EXPECT_TRUE(Names(cut, part)) << part;
    EXPECT_EQ(CutIn(200, 100), std::vector<std::string>{});
    // A word drawn over the grid's foot is cut; one drawn well above it is not.
    EXPECT_TRUE(Names(CutIn(200, 100, 6), "grid's drawing meets the foot of its box"));
    EXPECT_EQ(CutIn(200, 100, 40), std::vector<std::string>{});
}

}  // namespace ZARN_UNITY_ID
}  // namespace
