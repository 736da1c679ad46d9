// The grid wrappers as the program's dialogs use them: a grid from a
// template bound by DDX_Control, filled through the sub-object wrappers, its
// events reaching the dialog's event sink map with flags going back.
#include "platform/testing.h"
#include "shared/Datatbl.h"
#include "tests/shared/GridDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A modal dialog with a three-column, two-row grid logs the grid's events as text such as "click
// 1,2", and the tests compare that log and the cell texts with what they expect. Run() registers a
// script, opens the dialog, drops the events of its opening, lets the script act and then presses
// OK. Handlers also answer the grid, by a cancel flag, a sent key or a replaced entry; two of
// these answers are switched on by flags set before the dialog opens. The last test checks the
// value wrapper without a dialog.
enum : UINT { IDD_GRID_TEST = 9101 };
enum : int { IDC_WORDS = 1000 };

// The template is given this object's address, so it lives at namespace scope and outlasts every
// dialog made from the template.
const DatatblDesign kWordsDesign{.cols = 3, .headings = {u"Word", u"Gloss", u"Include"}, .widths = {}};

class CWordsDlg : public CDialog {
public:
    CWordsDlg() : CDialog(IDD_GRID_TEST) {}

    CDatatbl m_grid;
    // What Log() has written since Run() last cleared it, oldest first.
    std::vector<std::string> m_events;
    // Makes OnClick() cancel each click; set it before the click is made.
    bool m_refuseClicks = false;
    // Makes OnEditStart() end each edit as it starts.
    bool m_forbidEditing = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_WORDS, m_grid); }

    BOOL OnInitDialog() override
    {
        // Must come first: the base class runs DoDataExchange(), which binds m_grid to the
        // control. The calls below need that grid.
        CDialog::OnInitDialog();
        // Holds back drawing while the rows go in; it is switched on again once the grid is
        // filled.
        m_grid.SetAutoRedraw(FALSE);
        m_grid.GetRows().RemoveAll();
        const CString words[][3] = {{u"λόγος", u"word", u"1"}, {u"דָּבָר", u"thing", u"0"}};
        for (const auto& row : words) {
            CDatatblValue values;
            // The array gets its size before it is filled, since an element set past the end is
            // ignored.
            values.CreateArray(3);
            for (long c = 0; c < 3; ++c)
                values.SetElement(row[c], c);
            // -2 adds at the end, so the rows keep the order of the table: λόγος is row 0 and
            // דָּבָר is row 1.
            m_grid.GetRows().Add(-2, values);
        }
        m_grid.GetColumns().GetItem(2).SetProp20(1);  // a yes/no column
        m_grid.SetAutoRedraw(TRUE);
        return TRUE;
    }

    void Log(const char* name, long row, long column)
    {
        m_events.push_back(std::string(name) + " " + std::to_string(row) + "," + std::to_string(column));
    }
    // The last parameter points back into the event: writing 1 there makes the grid drop the
    // click, with no move and no change of the tick.
    void OnClick(short, long row, long column, long, long* cancel)
    {
        Log("click", row, column);
        if (m_refuseClicks)
            *cancel = 1;
    }
    void OnBeforeEdit(long row, long column, long*) { Log("before-edit", row, column); }
    void OnEditStart(long row, long column)
    {
        Log("edit-start", row, column);
        // 27 is the Escape key. It reaches the grid while the grid is still reporting the start,
        // so the edit is over before "editing" would be raised.
        if (m_forbidEditing)
            m_grid.GetGrid()->SendKey(27);
    }
    void OnEditing(long row, long column) { Log("editing", row, column); }
    // Entries may not hold "/": the text from before the entry goes back.
    void OnBeforeStore(long row, long column, long*)
    {
        Log("before-store", row, column);
        // The entry is read from the current cell, which is the one being edited; row and column
        // serve only the log.
        CString entered;
        CDatatblValue(m_grid.GetCurrentCell().GetEditValue()).ToString(entered);
        // With the original value back in place the grid finds nothing changed, so no "changed"
        // event follows "before-store".
        if (entered.Find(u'/') >= 0)
            m_grid.GetCurrentCell().SetEditValue(m_grid.GetCurrentCell().GetOriginalValue());
    }
    void OnChanged(long row, long column) { Log("changed", row, column); }
    // The event carries only the row. The column is read from the current cell, which has already
    // moved: a click on 1,2 logs "moved 1,2".
    void OnMoved(long row) { Log("moved", row, m_grid.GetCurrentCell().GetColumn()); }

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};

// No window messages are handled, but the declared map still needs its definition. In the sink map
// below, the VTS list of an event must match its handler's parameters in order: for OnClick(),
// VTS_I2 is the leading short and VTS_PI4 the cancel pointer.
BEGIN_MESSAGE_MAP(CWordsDlg, CDialog)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CWordsDlg, CDialog)
    ON_EVENT(CWordsDlg, IDC_WORDS, 50, OnClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordsDlg, IDC_WORDS, 38, OnBeforeEdit, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordsDlg, IDC_WORDS, 10, OnEditStart, VTS_I4 VTS_I4)
    ON_EVENT(CWordsDlg, IDC_WORDS, 22, OnEditing, VTS_I4 VTS_I4)
    ON_EVENT(CWordsDlg, IDC_WORDS, 25, OnBeforeStore, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordsDlg, IDC_WORDS, 6, OnChanged, VTS_I4 VTS_I4)
    ON_EVENT(CWordsDlg, IDC_WORDS, 16, OnMoved, VTS_I4)
END_EVENTSINK_MAP()

CString CellText(CDatatbl& grid, long row, long column)
{
    // ToString() converts the value it is called on, so it is called on a temporary wrapper made
    // from the cell's value.
    CString text;
    CDatatblValue(grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

class DatatblTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, as the template must be registered before any
    // dialog is created from it.
    static void SetUpTestSuite()
    {
        AfxRegisterTemplate({.id = IDD_GRID_TEST,
            .caption = u"Words",
            .cx = 260,
            .cy = 120,
            .controls = {
                rc::Grid(IDC_WORDS, &kWordsDesign, 7, 7, 246, 86),
                rc::DefPushButton(u"OK", IDOK, 203, 99, 50, 14),
            }});
    }

    // Runs the dialog with `script` acting on it once it is up.
    void Run(const std::function<void(CWordsDlg&)>& script, const std::function<void(CWordsDlg&)>& setup = {})
    {
        // The script has to be in place before DoModal(), which does not return until the dialog
        // is closed.
        CTestScript person;
        person.OnDialog<CWordsDlg>([&](CWordsDlg& dlg) {
            // Events still pending from the opening are delivered first and then cleared, so the
            // script starts with an empty log.
            QApplication::processEvents();
            dlg.m_events.clear();
            script(dlg);
            // Closes the dialog and lets DoModal() return. A failed ASSERT in the script leaves
            // only the script, so this click still happens.
            CTestScript::Click(dlg, IDOK);
        });
        CWordsDlg dlg;
        // The dialog has no window yet, so a setup can set its flags but cannot reach the grid.
        if (setup)
            setup(dlg);
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
};

TEST_F(DatatblTest, InPlaceEditRaisesItsEventsInOrderAndStoresTheEntry)
{
    Run([](CWordsDlg& dlg) {
        // Choosing the cell from code leaves no "moved" in the log: the list expected below begins
        // with "before-edit".
        dlg.m_grid.GetCurrentCell().SetRow(1);
        dlg.m_grid.GetCurrentCell().SetColumn(1);
        CGridDriver person(dlg.m_grid);
        person.Key(Qt::Key_F2);
        EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"before-edit 1,1", "edit-start 1,1", "editing 1,1"}));
        // Stands in for typing: it replaces the text being edited, and the cell itself changes
        // only when Return stores it.
        dlg.m_grid.GetCurrentCell().SetEditValue(CDatatblValue(u"matter"));
        person.Key(Qt::Key_Return);
        EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"before-edit 1,1", "edit-start 1,1", "editing 1,1",
                                    "before-store 1,1", "changed 1,1"}));
        EXPECT_EQ(CellText(dlg.m_grid, 1, 1), u"matter");
    });
}

TEST_F(DatatblTest, EscapeCancelsTheEntryWithoutStoreOrChange)
{
    Run([](CWordsDlg& dlg) {
        dlg.m_grid.GetCurrentCell().SetRow(0);
        dlg.m_grid.GetCurrentCell().SetColumn(1);
        CGridDriver person(dlg.m_grid);
        person.Key(Qt::Key_F2);
        dlg.m_grid.GetCurrentCell().SetEditValue(CDatatblValue(u"speech"));
        person.Key(Qt::Key_Escape);
        // The same three events as before the key: a cancelled edit raises neither "before-store"
        // nor "changed".
        EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"before-edit 0,1", "edit-start 0,1", "editing 0,1"}));
        EXPECT_EQ(CellText(dlg.m_grid, 0, 1), u"word");
    });
}

TEST_F(DatatblTest, AHandlerThatSendsEscapeOnEditStartForbidsTheEntry)
{
    Run(
        [](CWordsDlg& dlg) {
            dlg.m_grid.GetCurrentCell().SetRow(0);
            dlg.m_grid.GetCurrentCell().SetColumn(0);
            CGridDriver person(dlg.m_grid);
            person.Key(Qt::Key_F2);
            // F2 has been handled by now, and the Escape sent from OnEditStart() has already ended
            // the edit.
            EXPECT_FALSE(dlg.m_grid.GetGrid()->IsEditing());
            EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"before-edit 0,0", "edit-start 0,0"}));
            EXPECT_EQ(CellText(dlg.m_grid, 0, 0), u"λόγος");
        },
        [](CWordsDlg& dlg) { dlg.m_forbidEditing = true; });
}

TEST_F(DatatblTest, ARejectedEntryLeavesTheTextFromBefore)
{
    Run([](CWordsDlg& dlg) {
        dlg.m_grid.GetCurrentCell().SetRow(0);
        dlg.m_grid.GetCurrentCell().SetColumn(1);
        CGridDriver person(dlg.m_grid);
        person.Key(Qt::Key_F2);
        // The "/" makes OnBeforeStore() put "word" back before the grid stores the entry.
        dlg.m_grid.GetCurrentCell().SetEditValue(CDatatblValue(u"word/speech"));
        person.Key(Qt::Key_Return);
        EXPECT_EQ(CellText(dlg.m_grid, 0, 1), u"word");
        EXPECT_EQ(dlg.m_events.back(), "before-store 0,1");  // nothing changed
    });
}

TEST_F(DatatblTest, ClickOnATickCellRaisesClickThenMoveThenChange)
{
    Run([](CWordsDlg& dlg) {
        CGridDriver person(dlg.m_grid);
        // Cell 1,2 starts as "0" in the yes/no column, so the first click makes it "1" and the
        // second makes it "0" again.
        person.Click(1, 2);
        EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"click 1,2", "moved 1,2", "changed 1,2"}));
        EXPECT_EQ(CellText(dlg.m_grid, 1, 2), u"1");
        person.Click(1, 2);
        EXPECT_EQ(CellText(dlg.m_grid, 1, 2), u"0");
    });
}

TEST_F(DatatblTest, ARefusedClickLeavesTheTickAndTheCurrentCell)
{
    Run(
        [](CWordsDlg& dlg) {
            // Read before the click, so the test need not assume which row is current when the
            // dialog opens.
            const long before = dlg.m_grid.GetCurrentCell().GetRow();
            CGridDriver(dlg.m_grid).Click(1, 2);
            EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"click 1,2"}));
            EXPECT_EQ(CellText(dlg.m_grid, 1, 2), u"0");
            EXPECT_EQ(dlg.m_grid.GetCurrentCell().GetRow(), before);
        },
        [](CWordsDlg& dlg) { dlg.m_refuseClicks = true; });
}

TEST_F(DatatblTest, RowsAddMoveAndTheTemplateDesign)
{
    Run([](CWordsDlg& dlg) {
        CDatatbl& grid = dlg.m_grid;
        EXPECT_EQ(grid.GetColumns().GetItem(0).GetHeading(), u"Word");
        EXPECT_EQ(grid.GetGrid()->GetFont().face, u"MS Sans Serif");
        // the current-cell set-up every grid gets, without its window asking
        EXPECT_EQ(grid.GetGrid()->GetCurrentCellProp(1), 0xFFFFFF);
        EXPECT_EQ(grid.GetGrid()->GetCurrentCellProp(2), 0);
        EXPECT_EQ(grid.GetGrid()->GetCurrentCellProp(3), 5);

        // The third element is left unset; a row may be added with only some of its values given.
        CDatatblValue first;
        first.CreateArray(3);
        first.SetElement(u"ἀρχή", 0);
        first.SetElement(COleVariant(7L), 1);
        // Add() returns the index of the new row, and the rows from there on shift down: λόγος
        // goes from 0 to 1.
        EXPECT_EQ(grid.GetRows().Add(0, first), 0);  // at 0 inserts first
        EXPECT_EQ(CellText(grid, 0, 0), u"ἀρχή");
        EXPECT_EQ(CellText(grid, 0, 1), u"7");
        EXPECT_EQ(CellText(grid, 1, 0), u"λόγος");
        // Of three rows, the first becomes row 2 and the two others move up by one.
        grid.GetRows().Move(0, -2);  // -2 puts it last
        EXPECT_EQ(CellText(grid, 2, 0), u"ἀρχή");
        EXPECT_EQ(grid.GetRows().GetCount(), 3);

        // Tabs separate the choices, so this text gives three.
        grid.GetColumns().GetItem(1).SetChoiceList(u"1\t2\t3");
        EXPECT_EQ(grid.GetGrid()->GetColumnChoices(1).size(), 3u);
        grid.GetColumns().GetItem(1).SetChoiceList(u"");
        EXPECT_TRUE(grid.GetGrid()->GetColumnChoices(1).empty());
    });
}

TEST_F(DatatblTest, GetDlgItemAndCreateGiveGridWrappersWhoseClientCoordinatesAreTheCells)
{
    Run([](CWordsDlg& dlg) {
        auto* grid = dynamic_cast<CDatatbl*>(dlg.GetDlgItem(IDC_WORDS));
        ASSERT_NE(grid, nullptr);
        // Both wrappers must lead to one and the same grid, whichever of them a caller holds.
        EXPECT_EQ(grid->GetGrid(), dlg.m_grid.GetGrid());

        // A cell's rectangle, taken to the screen and back, hits that cell.
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(dlg.m_grid.GetCells().GetItem(1, 1).GetRect(0, &l, &t, &r, &b));
        CRect client;
        dlg.m_grid.GetClientRect(&client);
        EXPECT_LE(r, client.right);
        // any window pointer to the grid measures the same client area
        CRect throughBase;
        static_cast<CWnd*>(dlg.GetDlgItem(IDC_WORDS))->GetClientRect(&throughBase);
        EXPECT_EQ(throughBase, client);
        CRect outer;
        dlg.m_grid.GetWindowRect(&outer);
        EXPECT_LT(client.Width(), outer.Width()) << "the cell area lies inside the frame";
        // The middle of the cell, so that cutting the floats to whole pixels cannot push the point
        // over a border.
        POINT p{static_cast<LONG>((l + r) / 2), static_cast<LONG>((t + b) / 2)};
        dlg.m_grid.ClientToScreen(&p);
        dlg.m_grid.ScreenToClient(&p);
        // Row and column start at -1, which no cell has, so a hit test that fails to write them is
        // noticed.
        short part = 0;
        long row = -1, column = -1;
        EXPECT_EQ(dlg.m_grid.GetCells().HitTest(static_cast<float>(p.x), static_cast<float>(p.y), &part, &row, &column), 1);
        EXPECT_EQ(row, 1);
        EXPECT_EQ(column, 1);
        // The screen point of the client origin is inside the window, past its frame.
        POINT origin{0, 0};
        // The round trip above would hide an offset shared by both conversions, so one of them is
        // also checked against the window's own rectangle.
        dlg.m_grid.ClientToScreen(&origin);
        CRect window;
        dlg.m_grid.GetWindowRect(&window);
        EXPECT_GE(origin.x, window.left);
        EXPECT_GE(origin.y, window.top);

        // A grid made at run time is a whole grid too.
        CDatatbl made;
        ASSERT_TRUE(made.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 80), &dlg, 1050));
        // No template design stands behind this grid, so its columns and rows are set before a
        // cell is used.
        made.GetColumns().SetCount(2);
        made.GetRows().SetCount(1);
        made.GetCells().GetItem(0, 1).SetValue(u"ψυχή");
        EXPECT_EQ(CellText(made, 0, 1), u"ψυχή");
    });
}

TEST(DatatblValueTest, ToStringConvertsTheValueItselfAndArraysKeepTheirElements)
{
    CDatatblValue number(COleVariant(42L));
    CString text;
    number.ToString(text);
    EXPECT_EQ(text, u"42");
    EXPECT_TRUE(number.GetValue().IsText());  // stays converted

    CDatatblValue row;
    row.CreateArray(2);
    // Element 0 is never set and reads as empty text, so the array still gives two texts.
    row.SetElement(u"a", 1);
    row.SetElement(u"out of range", 2);  // ignored, never written past the end
    EXPECT_EQ(row.ToTexts(), (std::vector<CString>{u"", u"a"}));
    // Creating the array again with no elements drops "a" from the value.
    row.CreateArray(0);
    EXPECT_EQ(row.ToText(), u"");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
