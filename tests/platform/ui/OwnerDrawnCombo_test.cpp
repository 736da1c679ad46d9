// An owner-drawn drop-down list: its parent draws every item of the list
// and the closed field through WM_DRAWITEM, and what it draws is what shows.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>

#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

enum : UINT { IDD_OWNER_DRAWN = 9131 };
enum : int { IDC_OWNER_DRAWN_LIST = 2101 };

// CBS_HASSTRINGS makes the control keep the item strings itself, which leaves the item data free
// to carry a colour. Without CBS_OWNERDRAWFIXED the parent would get no WM_DRAWITEM and OnDrawItem
// would not run.
void RegisterOwnerDrawnTemplate()
{
    AfxRegisterTemplate({.id = IDD_OWNER_DRAWN,
        .caption = u"Owner drawn",
        .cx = 200,
        .cy = 100,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
        .controls = {
            rc::ComboBox(IDC_OWNER_DRAWN_LIST, 7, 7, 150, 80,
                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP),
            rc::DefPushButton(u"OK", IDOK, 7, 79, 50, 14),
        }});
}

// Fills each item with the colour its number holds and inverts a selected one.
class COwnerDrawnDlg : public CDialog {
public:
    COwnerDrawnDlg() : CDialog(IDD_OWNER_DRAWN) {}
    // Copies of the draw requests in the order they came. The hDC in a copy is good only while
    // OnDrawItem runs, so the tests read the other members and take colours from a grabbed image.
    std::vector<DRAWITEMSTRUCT> drawn;
    CComboBox m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_OWNER_DRAWN_LIST, m_list); }
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT dis)
    {
        EXPECT_EQ(nIDCtl, IDC_OWNER_DRAWN_LIST);
        drawn.push_back(*dis);
        // The fill has to come before the inversion, which flips what is already on the surface:
        // RGB(0, 160, 0) filled and then inverted shows as RGB(255, 95, 255). Item data 0, as the
        // closed field has without a selection, fills black.
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, static_cast<COLORREF>(dis->itemData));
        if (dis->itemState & ODS_SELECTED)
            dc->InvertRect(&dis->rcItem);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerDrawnDlg, CDialog)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

COLORREF PixelAt(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

// Computes the colour InvertRect leaves on a solid fill, channel by channel: RGB(200, 0, 0) gives
// RGB(55, 255, 255).
constexpr COLORREF kInverted(COLORREF c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }

class OwnerDrawnComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The template must be registered before Create can find it by its ID. The list has no
        // CBS_SORT, so AddString appends and item i ends up holding colours[i], which the tests
        // rely on when they index colours by itemID.
        RegisterOwnerDrawnTemplate();
        ASSERT_TRUE(dlg.Create(IDD_OWNER_DRAWN));
        dlg.ShowWindow(SW_SHOW);
        for (COLORREF c : colours)
            dlg.m_list.SetItemData(dlg.m_list.AddString(u"item"), c);
    }
    void TearDown() override { dlg.DestroyWindow(); }
    QComboBox* Combo() { return qobject_cast<QComboBox*>(dlg.m_list.GetWidget()); }
    // What the closed field shows, and the one draw of it.
    QImage Field(DRAWITEMSTRUCT& field)
    {
        // Draws left over from showing the window or from an earlier step are dropped first, so
        // that the count below covers this grab alone. grab() renders at once, and the requests
        // are complete when it returns.
        dlg.drawn.clear();
        const QImage image = Combo()->grab().toImage();
        EXPECT_EQ(dlg.drawn.size(), 1u);
        // A failed EXPECT does not stop the test, so back() needs this guard; with no draw the
        // caller's struct stays as it was.
        if (!dlg.drawn.empty())
            field = dlg.drawn.back();
        return image;
    }
    // The sampling point for colour checks, well away from edges and frames: a rectangle 0, 0,
    // 150, 24 gives (75, 12).
    static QPoint Middle(const RECT& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

    // Declared ahead of dlg, so the script is constructed before the dialog and destroyed after
    // it.
    CTestScript script;
    COwnerDrawnDlg dlg;
    // Three different colours, none the inverse of another, so a pixel tells both which item was
    // drawn and whether it was inverted.
    const std::vector<COLORREF> colours = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220)};
};

TEST_F(OwnerDrawnComboTest, ItemHeightsAreSetForTheListAndTheFieldApart)
{
    // Index 0 addresses the height of the list's items and -1 that of the closed field; the
    // different values 20 and 24 show that neither call overwrites the other.
    EXPECT_EQ(dlg.m_list.SetItemHeight(0, 20), CB_OKAY);
    EXPECT_EQ(dlg.m_list.SetItemHeight(-1, 24), CB_OKAY);
    EXPECT_EQ(dlg.m_list.GetItemHeight(0), 20);
    EXPECT_EQ(dlg.m_list.GetItemHeight(-1), 24);
    // Both refused heights must leave the earlier 20 in force, which the read after them checks.
    EXPECT_EQ(dlg.m_list.SetItemHeight(0, 0), CB_ERR);
    EXPECT_EQ(dlg.m_list.SetItemHeight(0, 256), CB_ERR);
    EXPECT_EQ(dlg.m_list.GetItemHeight(0), 20);
    DRAWITEMSTRUCT field;
    Field(field);
    EXPECT_EQ(field.rcItem.bottom - field.rcItem.top, 24);
}

TEST_F(OwnerDrawnComboTest, TheParentDrawsTheClosedFieldInItsState)
{
    DRAWITEMSTRUCT field;
    // Nothing selected: item -1, no number.
    Field(field);
    EXPECT_EQ(field.itemID, static_cast<UINT>(-1));
    EXPECT_EQ(field.itemData, 0u);
    EXPECT_EQ(field.CtlType, ODT_COMBOBOX);
    EXPECT_EQ(field.CtlID, static_cast<UINT>(IDC_OWNER_DRAWN_LIST));
    EXPECT_EQ(field.hwndItem, dlg.m_list.m_hWnd);
    EXPECT_EQ(field.itemAction, ODA_DRAWENTIRE);
    // Masked, because other state bits may be set beside the one that marks the closed field.
    EXPECT_EQ(field.itemState & ODS_COMBOBOXEDIT, ODS_COMBOBOXEDIT);

    dlg.m_list.SetCurSel(1);
    QImage image = Field(field);
    EXPECT_EQ(field.itemID, 1u);
    EXPECT_EQ(field.itemData, colours[1]);
    EXPECT_EQ(field.itemState & (ODS_SELECTED | ODS_FOCUS), 0u);
    EXPECT_EQ(PixelAt(image, Middle(field.rcItem).x(), Middle(field.rcItem).y()), colours[1]);

    // With the focus the field shows as selected.
    CTestScript::Focus(dlg, IDC_OWNER_DRAWN_LIST);
    // The same item 1 is drawn again; only the focus has changed, and the pixel goes from RGB(0,
    // 160, 0) to RGB(255, 95, 255).
    image = Field(field);
    EXPECT_EQ(field.itemState & (ODS_SELECTED | ODS_FOCUS), ODS_SELECTED | ODS_FOCUS);
    EXPECT_EQ(PixelAt(image, Middle(field.rcItem).x(), Middle(field.rcItem).y()), kInverted(colours[1]));
}

TEST_F(OwnerDrawnComboTest, TheParentDrawsEachItemOfTheDroppedList)
{
    dlg.m_list.SetItemHeight(0, 20);
    dlg.m_list.SetCurSel(2);
    dlg.m_list.ShowDropDown(TRUE);
    QAbstractItemView* view = Combo()->view();
    // Cleared after the list has dropped and before the grab, so draws made while opening it do
    // not add to the count of items.
    dlg.drawn.clear();
    const QImage image = view->viewport()->grab().toImage();
    dlg.m_list.ShowDropDown(FALSE);

    // Closing the list may redraw the closed field, and those requests land in the same log.
    // ODS_COMBOBOXEDIT tells them apart from the list's own items.
    std::vector<DRAWITEMSTRUCT> items;
    for (const DRAWITEMSTRUCT& d : dlg.drawn)
        if (!(d.itemState & ODS_COMBOBOXEDIT))
            items.push_back(d);
    // Fatal on purpose: the loop indexes colours by the position in items.
    ASSERT_EQ(items.size(), colours.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const DRAWITEMSTRUCT& d = items[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(d.itemID, i);
        EXPECT_EQ(d.itemData, colours[i]);
        EXPECT_EQ(d.rcItem.bottom - d.rcItem.top, 20);
        const bool selected = (d.itemState & ODS_SELECTED) != 0;
        // Item 2 was made current before the drop, so it alone is selected and its RGB(0, 0, 220)
        // shows as RGB(255, 255, 35).
        EXPECT_EQ(selected, i == 2);
        const QPoint m = Middle(d.rcItem);
        EXPECT_EQ(PixelAt(image, m.x(), m.y()), selected ? kInverted(colours[i]) : colours[i]);
    }
}

// A blank choice (a list's "no choice" first line) drawn selected would be
// the inversion of nothing: a solid black bar. It is drawn as it stands,
// with the focus; a choice with text is still inverted.
TEST_F(OwnerDrawnComboTest, ABlankChoiceIsNotDrawnAsSelected)
{
    dlg.m_list.ResetContent();
    // Both items carry white, so the pixel alone gives the state away: white when drawn plain,
    // black when inverted.
    dlg.m_list.SetItemData(dlg.m_list.AddString(u""), RGB(255, 255, 255));
    dlg.m_list.SetItemData(dlg.m_list.AddString(u"Noun"), RGB(255, 255, 255));
    CTestScript::Focus(dlg, IDC_OWNER_DRAWN_LIST);
    const struct {
        int item;
        UINT state;
        COLORREF shown;
    } cases[] = {
        {0, ODS_FOCUS, RGB(255, 255, 255)},
        {1, ODS_SELECTED | ODS_FOCUS, RGB(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        dlg.m_list.SetCurSel(c.item);
        DRAWITEMSTRUCT field;
        const QImage image = Field(field);
        EXPECT_EQ(field.itemState & (ODS_SELECTED | ODS_FOCUS), c.state);
        EXPECT_EQ(PixelAt(image, Middle(field.rcItem).x(), Middle(field.rcItem).y()), c.shown);
        if (c.item == 0) {
            EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/owner-drawn-blank-choice.png"));
        }

        // The same line as the current one of the dropped list.
        dlg.m_list.ShowDropDown(TRUE);
        dlg.drawn.clear();
        const QImage list = Combo()->view()->viewport()->grab().toImage();
        dlg.m_list.ShowDropDown(FALSE);
        // Without this flag a list that did not draw the item at all would pass, since the checks
        // in the loop would not run.
        bool seen = false;
        for (const DRAWITEMSTRUCT& d : dlg.drawn) {
            if ((d.itemState & ODS_COMBOBOXEDIT) || d.itemID != static_cast<UINT>(c.item))
                continue;
            seen = true;
            EXPECT_EQ((d.itemState & ODS_SELECTED) != 0, c.item == 1);
            EXPECT_EQ(PixelAt(list, Middle(d.rcItem).x(), Middle(d.rcItem).y()), c.shown);
        }
        EXPECT_TRUE(seen);
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
