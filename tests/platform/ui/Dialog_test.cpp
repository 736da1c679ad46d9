// Dialogs built from templates, worked by the test script: data exchange,
// the dialog manager's keys, modeless dialogs reporting to their owner,
// nested modal dialogs and unscripted boxes.
#include "platform/testing.h"

#include "platform/grid/DataGrid.h"
#include "platform/grid/DataGridQt.h"
#include "platform/ui/DatatblHost.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QComboBox>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/qt/QtText.h"

#include <string>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The failure text expected in UnscriptedMessageBoxFailsAndIsCancelled spells out 9003, so a new
// value for IDD_INNER must be carried over there. Other tests here take 9101 to 9109 and 9190 for
// templates of their own, and these ids have to stay clear of them.
enum : UINT {
    IDD_EVERYTHING = 9001,
    IDD_MODELESS = 9002,
    IDD_INNER = 9003,
};
// Control ids are looked up within one dialog, so IDC_NAME can name an edit in three different
// templates. IDC_ONE to IDC_THREE stay consecutive and in order, because GetCheckedRadioButton is
// given the first and the last of them as a range.
enum : int {
    IDC_NAME = 1001,
    IDC_COUNT = 1002,
    IDC_NOTES = 1003,
    IDC_ACTIVE = 1004,
    IDC_ONE = 1005,
    IDC_TWO = 1006,
    IDC_THREE = 1007,
    IDC_KIND = 1009,
    IDC_WORDS = 1010,
    IDC_ADD = 1011,
    IDC_RESULT = 1012,
    IDC_GRID = 1013,
    IDC_INNER = 1014,
};

// The template keeps a pointer to this design, so it lives at namespace scope and not inside the
// registering function. Three rows mean valid row indices 0 to 2; row 2 is the one the dialog
// leaves blank, which the grid entry tests count on.
const DatatblDesign kGridDesign{.rows = 3, .cols = 2, .headings = {u"Word", u"Gloss"}, .widths = {90.0f, 120.0f}};

void RegisterEverythingTemplate()
{
    // The order of the controls matters. WS_GROUP on "One" starts the radio group and Group() on
    // the combo box after "Three" ends it, so the group is exactly those three buttons and its
    // indices run from 0 to 2. A control put between them would change what DDX_Radio sees.
    AfxRegisterTemplate({.id = IDD_EVERYTHING,
        .caption = u"Everything",
        .cx = 320,
        .cy = 230,
        .controls = {
            rc::LText(u"&Name:", IDC_STATIC, 7, 9, 40, 8),
            rc::EditText(IDC_NAME, 50, 7, 100, 14),
            rc::LText(u"Count:", IDC_STATIC, 7, 27, 40, 8),
            rc::EditText(IDC_COUNT, 50, 25, 40, 14),
            rc::EditText(IDC_NOTES, 50, 43, 100, 30, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP),
            rc::CheckBox(u"Active", IDC_ACTIVE, 160, 7, 60, 10),
            rc::GroupBox(u"Kind of word", IDC_STATIC, 160, 20, 80, 52),
            rc::RadioButton(u"One", IDC_ONE, 166, 30, 60, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Two", IDC_TWO, 166, 43, 60, 10),
            rc::RadioButton(u"Three", IDC_THREE, 166, 56, 60, 10),
            rc::ComboBox(IDC_KIND, 50, 80, 100, 60).Group(),
            rc::ListBox(IDC_WORDS, 160, 80, 80, 40),
            rc::PushButton(u"&Add", IDC_ADD, 50, 98, 50, 14),
            rc::CText(u"", IDC_RESULT, 7, 120, 150, 8),
            rc::Grid(IDC_GRID, &kGridDesign, 7, 132, 240, 60),
            rc::DefPushButton(u"OK", IDOK, 263, 7, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 263, 24, 50, 14),
            rc::PushButton(u"Inner...", IDC_INNER, 263, 41, 50, 14),
        }});
    // Registered together with the big template because OnInner opens it from there. It has an OK
    // button but no Cancel button, which ClosingTheWindowIsCancel and the unscripted dialog case
    // rely on when they still expect IDCANCEL.
    AfxRegisterTemplate({.id = IDD_INNER,
        .caption = u"Inner",
        .cx = 120,
        .cy = 40,
        .controls = {
            rc::EditText(IDC_NAME, 7, 7, 60, 14),
            rc::DefPushButton(u"OK", IDOK, 70, 7, 40, 14),
        }});
}

// Its public members serve two ends: those named in DoDataExchange are the values the dialog
// starts with and gives back on OK, and the rest record what the handlers saw. They outlive the
// window, so a test reads them after DoModal has returned.
class CEverythingDlg : public CDialog {
public:
    CEverythingDlg() : CDialog(IDD_EVERYTHING) {}

    CString m_name;
    int m_count = 0;
    CString m_notes;
    int m_active = BST_UNCHECKED;
    // Zero-based position within the radio group, not a control id: 0 is IDC_ONE, 1 is IDC_TWO and
    // 2 is IDC_THREE.
    int m_choice = 0;
    int m_kind = 0;
    CButton m_add;
    int m_addClicks = 0;
    std::vector<std::string> m_notifications;
    // Stays 0 until the inner dialog has been opened and closed; 0 is neither IDOK nor IDCANCEL,
    // so a test can tell that it never ran.
    INT_PTR m_innerResult = 0;

protected:
    // Runs in both directions: members to controls when the dialog opens, controls to members on
    // OK. A DDV check concerns the control exchanged just before it, so DDV_MaxChars has to follow
    // the DDX_Text for IDC_NAME directly; with another exchange between them the limit and the
    // focus on failure would go to the wrong control.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_ADD, m_add);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDV_MaxChars(pDX, m_name, 10);
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDX_Text(pDX, IDC_NOTES, m_notes);
        DDX_Check(pDX, IDC_ACTIVE, m_active);
        DDX_Radio(pDX, IDC_ONE, m_choice);
        DDX_CBIndex(pDX, IDC_KIND, m_kind);
    }
    BOOL OnInitDialog() override
    {
        // The lists are filled before the base class runs, because CDialog::OnInitDialog moves the
        // members into the controls and m_kind can only select an entry that exists. With the base
        // call first, an index such as 2 would meet an empty combo box.
        auto* combo = qobject_cast<QComboBox*>(GetDlgItem(IDC_KIND)->GetWidget());
        combo->addItems({QStringLiteral("Noun"), QStringLiteral("Verb"), QStringLiteral("Adjective")});
        auto* list = qobject_cast<QListWidget*>(GetDlgItem(IDC_WORDS)->GetWidget());
        list->addItems({QStringLiteral("λόγος"), QStringLiteral("דָּבָר")});
        // Only rows 0 and 1 get values. The lookup is tested for null so that the dialog still
        // opens if the window has no grid behind it.
        if (CDataGrid* grid = AfxGetDataGrid(GetDlgItem(IDC_GRID)->GetSafeHwnd())) {
            grid->SetCellValue(0, 0, u"λόγος");
            grid->SetCellValue(0, 1, u"word");
            grid->SetCellValue(1, 0, u"דָּבָר");
            grid->SetCellValue(1, 1, u"word, thing");
        }
        // From here on m_add is attached and the controls show the member values; code that needs
        // either belongs after this call.
        return CDialog::OnInitDialog();
    }
    void OnAdd()
    {
        // The text written below is the same after one click as after two, so the counter is what
        // tells a test how many clicks arrived.
        ++m_addClicks;
        SetDlgItemText(IDC_RESULT, u"Added");
    }
    void OnNameChange() { m_notifications.push_back("name changed"); }
    void OnCountKillFocus() { m_notifications.push_back("count lost focus"); }
    void OnKindChange() { m_notifications.push_back("kind changed"); }
    void OnInner()
    {
        // DoModal blocks inside this click handler, so a script's Click on IDC_INNER returns only
        // once the inner dialog has ended, and the script can then go on with the outer one.
        CDialog inner(IDD_INNER, this);
        m_innerResult = inner.DoModal();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEverythingDlg, CDialog)
    ON_BN_CLICKED(IDC_ADD, &CEverythingDlg::OnAdd)
    ON_BN_CLICKED(IDC_INNER, &CEverythingDlg::OnInner)
    ON_EN_CHANGE(IDC_NAME, &CEverythingDlg::OnNameChange)
    ON_EN_KILLFOCUS(IDC_COUNT, &CEverythingDlg::OnCountKillFocus)
    ON_CBN_SELCHANGE(IDC_KIND, &CEverythingDlg::OnKindChange)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The title registered here is the caption that
    // InvalidEntryShowsTheMessageAndKeepsTheDialogOpen expects on the message box. The modeless
    // template is not included; the tests that need it register it themselves.
    static void SetUpTestSuite()
    {
        RegisterEverythingTemplate();
        AfxRegisterString(AFX_IDS_APP_TITLE, u"QM1");
    }
};

TEST_F(DialogTest, ScriptSetsControlsPressesButtonsAndDataComesBack)
{
    CTestScript script;
    // The handler is registered before DoModal, which does not return until the dialog ends.
    // Everything inside the lambda therefore runs while the dialog is open, and the checks after
    // DoModal see only what the exchange on OK brought back.
    script.OnDialog<CEverythingDlg>([](CEverythingDlg& dlg) {
        CTestScript::SetText(dlg, IDC_NAME, u"house");
        CTestScript::SetText(dlg, IDC_COUNT, u"42");
        CTestScript::SetText(dlg, IDC_NOTES, u"first\r\nsecond");
        CTestScript::SetCheck(dlg, IDC_ACTIVE, true);
        // Checking the third button must come back as index 2 in m_choice, counted from IDC_ONE.
        CTestScript::SetCheck(dlg, IDC_THREE, true);
        CTestScript::Select(dlg, IDC_KIND, 2);
        CTestScript::Click(dlg, IDC_ADD);
        CTestScript::Click(dlg, IDC_ADD);
        CString result;
        dlg.GetDlgItemText(IDC_RESULT, result);
        EXPECT_EQ(result, u"Added");
        CTestScript::Click(dlg, IDOK);
    });
    CEverythingDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_name, u"house");
    EXPECT_EQ(dlg.m_count, 42);
    EXPECT_EQ(dlg.m_notes, u"first\r\nsecond");
    EXPECT_EQ(dlg.m_active, BST_CHECKED);
    EXPECT_EQ(dlg.m_choice, 2);
    EXPECT_EQ(dlg.m_kind, 2);
    EXPECT_EQ(dlg.m_addClicks, 2);
    // The whole list is compared, so it also shows that opening the dialog adds no entry.
    // IDC_COUNT reports its loss of focus when the script goes on to other controls, which places
    // that entry before the change of the combo box.
    EXPECT_EQ(dlg.m_notifications,
        (std::vector<std::string>{"name changed", "count lost focus", "kind changed"}));
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_add.m_hWnd, nullptr);  // the member wrapper let go with the window
}

TEST_F(DialogTest, MembersFillTheControlsAndCancelKeepsThem)
{
    CTestScript script;
    script.OnDialog(IDD_EVERYTHING, [](CDialog& d) {
        // The overload that takes a template id hands over a plain CDialog. The downcast holds
        // because the only dialog opened from this template in this test is a CEverythingDlg.
        auto& dlg = static_cast<CEverythingDlg&>(d);
        CString text;
        dlg.GetDlgItemText(IDC_NAME, text);
        EXPECT_EQ(text, u"tree");
        EXPECT_EQ(dlg.GetDlgItemInt(IDC_COUNT), 7u);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_ACTIVE), BST_CHECKED);
        // m_choice was 1, the second button of the group, so the checked id is IDC_TWO.
        EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_ONE, IDC_THREE), IDC_TWO);
        EXPECT_EQ(dlg.m_add.GetDlgCtrlID(), IDC_ADD);  // attached by DDX_Control
        // The limit from DDV_MaxChars holds for typing.
        CTestScript::SetText(dlg, IDC_NAME, u"abcdefghijklmnop");
        dlg.GetDlgItemText(IDC_NAME, text);
        EXPECT_EQ(text, u"abcdefghij");
        CTestScript::PressKey(dlg, VK_ESCAPE);
    });
    CEverythingDlg dlg;
    dlg.m_name = u"tree";
    dlg.m_count = 7;
    dlg.m_active = BST_CHECKED;
    dlg.m_choice = 1;
    // Escape ends the dialog without moving the controls back into the members. The ten letters
    // left in the edit are dropped, and m_name is still the value set before opening.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_name, u"tree");
}

TEST_F(DialogTest, InvalidEntryShowsTheMessageAndKeepsTheDialogOpen)
{
    CTestScript script;
    // The answer has to be queued before the dialog runs, since the message box comes up in the
    // middle of the first click on OK.
    script.AnswerMessageBox(IDOK);
    script.OnDialog<CEverythingDlg>([](CEverythingDlg& dlg) {
        CTestScript::SetText(dlg, IDC_COUNT, u"twelve");
        CTestScript::Click(dlg, IDOK);
        // The failed exchange stops OK from ending the dialog, so the same handler can correct the
        // field and press OK again within one DoModal. Focus is back on the field that failed, not
        // on the button that was clicked.
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_COUNT));
        CTestScript::SetText(dlg, IDC_COUNT, u"12");
        CTestScript::Click(dlg, IDOK);
    });
    CEverythingDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_count, 12);
    // A fatal assertion, because the next lines index the first message and would read past the
    // end of an empty list.
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, u"Please enter an integer.");
    EXPECT_EQ(script.Messages()[0].caption, u"QM1");
}

TEST_F(DialogTest, TextLongerThanTheLimitIsKeptAndRefusedOnOk)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    // The limit of 10 works differently here than for typing: a value that comes from the member,
    // 15 characters, is shown whole, and the limit is enforced only when OK validates it.
    // "fifteen" has 7 characters and passes.
    script.OnDialog<CEverythingDlg>([](CEverythingDlg& dlg) {
        CString text;
        dlg.GetDlgItemText(IDC_NAME, text);
        EXPECT_EQ(text, u"fifteen letters");  // never cut behind the person's back
        CTestScript::Click(dlg, IDOK);
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_NAME));
        CTestScript::SetText(dlg, IDC_NAME, u"fifteen");
        CTestScript::Click(dlg, IDOK);
    });
    CEverythingDlg dlg;
    dlg.m_name = u"fifteen letters";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_name, u"fifteen");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Please enter no more than 10 characters."});
}

TEST_F(DialogTest, NestedModalDialogsEachGetTheirHandler)
{
    CTestScript script;
    // The inner handler is registered first although its dialog opens second. Handlers are matched
    // by template id or by dialog class, not by the order of registration; DialogsShown below
    // gives the real order of opening.
    script.OnDialog(IDD_INNER, [](CDialog& inner) {
        CTestScript::SetText(inner, IDC_NAME, u"x");
        CTestScript::PressKey(inner, VK_RETURN);
    });
    script.OnDialog<CEverythingDlg>([](CEverythingDlg& dlg) {
        CTestScript::Click(dlg, IDC_INNER);
        CTestScript::Click(dlg, IDOK);
    });
    CEverythingDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_innerResult, IDOK);
    EXPECT_EQ(script.DialogsShown(), (std::vector<UINT>{IDD_EVERYTHING, IDD_INNER}));
}

// --- Grid events reach the dialog's event sink -------------------------------

class CGridEventsDlg : public CEverythingDlg {
public:
    std::vector<std::string> gridEvents;
    // Set by the script once the dialog is open; OnClickGrid reads it at each click.
    bool refuseClicks = false;

protected:
    // Records four parts, "53 button row col", whereas OnClickGrid leaves the button out and
    // records three. A right press on cell (1,1) gives "53 2 1 1".
    void OnMouseDownGrid(short button, long row, long col, long, long*)
    {
        gridEvents.push_back("53 " + std::to_string(button) + " " + std::to_string(row) + " " + std::to_string(col));
    }
    void OnClickGrid(short, long row, long col, long, long* cancel)
    {
        gridEvents.push_back("50 " + std::to_string(row) + " " + std::to_string(col));
        // The last argument is an output that the grid looks at after the handler returns. Setting
        // it to 1 refuses the click, so the current row does not move; left alone, the click goes
        // through.
        if (refuseClicks)
            *cancel = 1;
    }
    DECLARE_EVENTSINK_MAP()
};

// The VTS list tells the dispatcher how to unpack the arguments, so it has to match the handler's
// parameters one by one: VTS_I2 is short, VTS_I4 is long, VTS_PI4 is long*. A change to a
// signature needs the same change here.
BEGIN_EVENTSINK_MAP(CGridEventsDlg, CEverythingDlg)
    ON_EVENT(CGridEventsDlg, IDC_GRID, 53, OnMouseDownGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CGridEventsDlg, IDC_GRID, 50, OnClickGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

TEST_F(DialogTest, GridEventsReachTheEventSinkAndItsCancelHolds)
{
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "accepted");
        CTestScript script;
        long currentRow = -1;
        script.OnDialog<CGridEventsDlg>([&](CGridEventsDlg& dlg) {
            dlg.refuseClicks = refuse;
            CDataGrid* grid = AfxGetDataGrid(dlg.GetDlgItem(IDC_GRID)->GetSafeHwnd());
            ASSERT_NE(grid, nullptr);
            // Starts on row 0 so that a click on row 1 makes a visible difference: the row becomes
            // 1 if the click is accepted and stays 0 if it is refused.
            grid->SetCurrentRow(0);
            float l = 0, t = 0, r = 0, b = 0;
            ASSERT_TRUE(grid->GetCellRect(1, 1, 0, &l, &t, &r, &b));
            QWidget* client = DataGridClient(*grid);
            // The middle of the cell, in the coordinates of the grid's client widget. The events
            // below are therefore sent to that widget and not to the grid's outer one.
            const QPointF p((l + r) / 2, (t + b) / 2);
            QMouseEvent press(QEvent::MouseButtonPress, p, client->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
            QApplication::sendEvent(client, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, p, client->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                Qt::NoModifier);
            QApplication::sendEvent(client, &release);
            // Read between the left click and the right press, so the value reflects the left
            // click alone.
            currentRow = grid->GetCurrentRow();
            QMouseEvent right(QEvent::MouseButtonPress, p, client->mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                Qt::NoModifier);
            QApplication::sendEvent(client, &right);
            CTestScript::Click(dlg, IDCANCEL);
        });
        CGridEventsDlg dlg;
        dlg.DoModal();
        // The events are the same in both rounds: a refused click is still reported, and refusing
        // it changes only its effect on the current row.
        EXPECT_EQ(dlg.gridEvents, (std::vector<std::string>{"50 1 1", "53 2 1 1"}));
        EXPECT_EQ(currentRow, refuse ? 0 : 1);
    }
}

// --- The dialog manager's keys ---------------------------------------------

class CSwallowEnterDlg : public CDialog {
public:
    explicit CSwallowEnterDlg(UINT id) : CDialog(id) {}
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // TRUE marks the message as dealt with, so the dialog's own key handling does not see
        // Enter. Other messages go on to the base class, which is why Escape still cancels a
        // dialog of this class.
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
            return TRUE;
        return CDialog::PreTranslateMessage(pMsg);
    }
};

class CCountingDlg : public CDialog {
public:
    explicit CCountingDlg(UINT id) : CDialog(id) {}
    int clicks = 0;

protected:
    void OnAction() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingDlg, CDialog)
    ON_BN_CLICKED(1020, &CCountingDlg::OnAction)
END_MESSAGE_MAP()

TEST_F(DialogTest, EnterAndEscapeFollowTheDialogManager)
{
    // The result given to a dialog that the key left open. It has to differ from IDOK and
    // IDCANCEL, or a dialog that stayed open would look like one that had ended by itself.
    constexpr int kStayedOpen = 99;
    const auto edit = rc::EditText(1021, 7, 7, 60, 14);
    const auto notes = rc::EditText(1022, 7, 25, 60, 30, ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP);
    // One row of the table: the controls to build, the key, the id of the control that has the
    // focus, and the expected outcome. `swallowEnter` picks the dialog class, and `actionClicks`
    // counts presses of button 1020.
    struct Case {
        const char* name;
        std::vector<DialogControl> controls;
        UINT key;
        int focus;
        bool swallowEnter;
        int expected;
        int actionClicks;
    };
    // OK is present but not the default in the third case, so Enter goes to "Go" instead: one
    // click, and the dialog stays open with result 99. In the fourth case OK is the default, but
    // the focused button comes first. The last case uses the Enter-swallowing class with Escape,
    // to show that it lets other keys through.
    const std::vector<Case> cases = {
        {"Enter presses OK", {edit, rc::DefPushButton(u"OK", IDOK, 70, 7, 40, 14)}, VK_RETURN, 1021, false, IDOK, 0},
        {"Enter gives IDOK with no OK button", {edit}, VK_RETURN, 1021, false, IDOK, 0},
        {"Enter presses another default button",
            {edit, rc::PushButton(u"OK", IDOK, 70, 7, 40, 14), rc::DefPushButton(u"Go", 1020, 70, 25, 40, 14)},
            VK_RETURN, 1021, false, kStayedOpen, 1},
        {"Enter on a focused button presses it",
            {edit, rc::DefPushButton(u"OK", IDOK, 70, 7, 40, 14), rc::PushButton(u"Go", 1020, 70, 25, 40, 14)},
            VK_RETURN, 1020, false, kStayedOpen, 1},
        {"Enter with a disabled default button does nothing",
            {edit, rc::DefPushButton(u"OK", IDOK, 70, 7, 40, 14).Disabled()}, VK_RETURN, 1021, false, kStayedOpen, 0},
        {"Enter stays in a multi-line edit that wants it",
            {notes, rc::DefPushButton(u"OK", IDOK, 70, 7, 40, 14)}, VK_RETURN, 1022, false, kStayedOpen, 0},
        {"Enter swallowed by PreTranslateMessage", {edit, rc::DefPushButton(u"OK", IDOK, 70, 7, 40, 14)}, VK_RETURN,
            1021, true, kStayedOpen, 0},
        {"Escape gives IDCANCEL with Cancel hidden",
            {edit, rc::PushButton(u"Cancel", IDCANCEL, 70, 7, 40, 14).Hidden()}, VK_ESCAPE, 1021, false, IDCANCEL, 0},
        {"Escape gives IDCANCEL with no Cancel button", {edit}, VK_ESCAPE, 1021, true, IDCANCEL, 0},
    };
    UINT id = 9100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The id is raised before use, so the first case gets 9101 and the ninth 9109. With an id
        // for each case, no case can open the controls of another.
        AfxRegisterTemplate({.id = ++id, .caption = u"Keys", .cx = 120, .cy = 60, .controls = c.controls});
        CTestScript script;
        int clicks = -1;
        script.OnDialog(id, [&](CDialog& dlg) {
            CTestScript::Focus(dlg, c.focus);
            CTestScript::PressKey(dlg, c.key);
            // The cast gives null for CSwallowEnterDlg, which has no counter; `clicks` then stays
            // -1 until it is set after DoModal.
            if (auto* counting = dynamic_cast<CCountingDlg*>(&dlg))
                clicks = counting->clicks;
            // Without this, DoModal would not return in the cases where the key is meant to do
            // nothing.
            if (!dlg.IsEnded())
                dlg.EndDialog(kStayedOpen);
        });
        INT_PTR result = 0;
        if (c.swallowEnter) {
            CSwallowEnterDlg dlg(id);
            result = dlg.DoModal();
            // This class has no action handler, so zero is its count by definition, matching the
            // table for both cases that use it.
            clicks = 0;
        } else {
            CCountingDlg dlg(id);
            result = dlg.DoModal();
        }
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(clicks, c.actionClicks);
    }
}

// A multi-line rich edit that does not want Enter: Enter presses OK, while
// Ctrl+Enter starts a new line in it.
TEST_F(DialogTest, CtrlEnterInAMultiLineRichEditStartsANewLine)
{
    AfxRegisterTemplate({.id = 9190, .caption = u"Keys", .cx = 160, .cy = 80,
        .controls = {rc::Control(u"", 1023, CtlClass::RichEdit, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE,
                                 7, 7, 100, 50),
                     rc::DefPushButton(u"OK", IDOK, 110, 7, 40, 14)}});
    CTestScript script;
    CString typed;
    bool openAfterNewLine = false;
    script.OnDialog(9190, [&](CDialog& dlg) {
        CTestScript::Focus(dlg, 1023);
        CTestScript::PressKey(dlg, 'A');
        // The last argument holds Ctrl down. The control has no ES_WANTRETURN, so a plain Enter
        // belongs to the dialog, as the last key press of this handler shows.
        CTestScript::PressKey(dlg, VK_RETURN, true);
        CTestScript::PressKey(dlg, 'B');
        // Taken before the final Enter ends the dialog; afterwards it could no longer tell whether
        // Ctrl+Enter had left it open.
        openAfterNewLine = !dlg.IsEnded();
        dlg.GetDlgItemText(1023, typed);
        // Read-only, it takes no new line.
        CRichEditCtrl edit;
        // A second wrapper borrowed for one call on a window that belongs to the dialog. It must
        // be detached before it goes out of scope, since the destructor of a wrapper that is still
        // attached destroys its window.
        edit.Attach(dlg.GetDlgItem(1023)->GetSafeHwnd());
        edit.SetReadOnly(TRUE);
        edit.Detach();
        CTestScript::PressKey(dlg, VK_RETURN, true);
        CString unchanged;
        dlg.GetDlgItemText(1023, unchanged);
        EXPECT_EQ(unchanged, typed);
        CTestScript::PressKey(dlg, VK_RETURN);
    });
    CDialog dlg(9190);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(openAfterNewLine);
    // The pair is replaced before the single character. The other way round, "\r\n" would first
    // become "\n\n" and one line break would count as two.
    typed.Replace(u"\r\n", u"\n");
    typed.Replace(u"\r", u"\n");
    EXPECT_EQ(typed, CString(u"a\nb"));
}

// An owner that stores what is typed into its grid (it handles the change).
class CGridEntriesDlg : public CEverythingDlg {
public:
    std::vector<std::string> changed;
    // Read in OnInitDialog, so it must be set before DoModal.
    bool onlyFirstRow = false;

protected:
    BOOL OnInitDialog() override
    {
        CEverythingDlg::OnInitDialog();
        if (onlyFirstRow) {
            // The filter looks at the row only: every column of row 0 takes an entry, and rows 1
            // and 2 take none.
            if (CDataGrid* grid = AfxGetDataGrid(GetDlgItem(IDC_GRID)->GetSafeHwnd()))
                grid->SetEntryCells([](long row, long) { return row == 0; });
        }
        return TRUE;
    }
    void OnCellChangedGrid(long row, long col)
    {
        changed.push_back(std::to_string(row) + " " + std::to_string(col));
    }
    DECLARE_EVENTSINK_MAP()
};

// This map is what sets the class apart from CEverythingDlg as far as the grid is concerned.
// Handling event 6 makes the owner one that takes entries; without this line the cells would not
// open.
BEGIN_EVENTSINK_MAP(CGridEntriesDlg, CEverythingDlg)
    ON_EVENT(CGridEntriesDlg, IDC_GRID, 6, OnCellChangedGrid, VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

// A cell entry opens only where the owner takes what is typed: a grid whose
// owner handles no entry event keeps its cells (a double click, F2, typing
// and a list's arrow open nothing), and an owner's cell filter narrows it.
TEST_F(DialogTest, AGridEntryOpensOnlyWhereTheOwnerTakesIt)
{
    // `taking` chooses the dialog class, with or without a handler for the change event. `opens`
    // is the one expectation for all four ways in: double click, F2, typing and the list's arrow.
    struct Case {
        const char* name;
        bool taking;
        bool onlyFirstRow;
        long row;
        bool opens;
    };
    for (const Case& c : {Case{"no entry events", false, false, 1, false}, Case{"stored", true, false, 1, true},
             Case{"filtered out", true, true, 1, false}, Case{"filtered in", true, true, 0, true}}) {
        SCOPED_TRACE(c.name);
        CTestScript script;
        // They start as true so that a step that is never reached counts as an entry opened and
        // fails the cases that expect none.
        bool doubleClickOpened = true, f2Opened = true, typingOpened = true, arrowShown = true;
        CString cell, before;
        // Takes the common base class, so that the same steps run on both dialog classes.
        auto check = [&](CDialog& dlg) {
            CDataGrid* grid = AfxGetDataGrid(dlg.GetDlgItem(IDC_GRID)->GetSafeHwnd());
            ASSERT_NE(grid, nullptr);
            before = grid->GetCellValue(c.row, 0);
            grid->SetColumnChoiceList(1, u"x\ty");
            arrowShown = grid->TakesEntryAt(c.row, 1);
            float l = 0, t = 0, r = 0, b = 0;
            ASSERT_TRUE(grid->GetCellRect(c.row, 0, 0, &l, &t, &r, &b));
            QWidget* client = DataGridClient(*grid);
            const QPointF p((l + r) / 2, (t + b) / 2);
            // The order in which a real double click arrives: press, release, double click,
            // release. A release carries no button in its set of held buttons, hence the switch on
            // `down`.
            for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                     QEvent::MouseButtonRelease}) {
                const bool down = type != QEvent::MouseButtonRelease;
                QMouseEvent e(type, p, client->mapToGlobal(p), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
                QApplication::sendEvent(client, &e);
            }
            doubleClickOpened = grid->IsEditing();
            // Keys go to the entry's editor while one is open and to the grid otherwise, as the
            // focus would direct them. The target is looked up for each key because the previous
            // one may have opened or closed the editor.
            auto key = [&](int k, const QString& text = QString()) {
                QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
                QWidget* to = DataGridEditor(*grid) ? DataGridEditor(*grid) : DataGridWidget(*grid);
                QApplication::sendEvent(to, &e);
            };
            // Each way of opening has to start with no entry open, or the next check would see the
            // one left by the last. Escape also leaves the cell as it was.
            auto close = [&] {
                if (grid->IsEditing())
                    key(Qt::Key_Escape);
            };
            close();
            grid->SetCurrentRow(c.row);
            grid->SetCurrentColumn(0);
            key(Qt::Key_F2);
            f2Opened = grid->IsEditing();
            close();
            key(Qt::Key_Q, QStringLiteral("q"));
            typingOpened = grid->IsEditing();
            // Enter stores the entry, so the cell ends as "q". It is sent only while an entry is
            // open, because where none opened there is nothing to store.
            if (typingOpened)
                key(Qt::Key_Return);
            cell = grid->GetCellValue(c.row, 0);
            CTestScript::Click(dlg, IDCANCEL);
        };
        if (c.taking) {
            script.OnDialog<CGridEntriesDlg>([&](CGridEntriesDlg& dlg) { check(dlg); });
            CGridEntriesDlg dlg;
            dlg.onlyFirstRow = c.onlyFirstRow;
            dlg.DoModal();
            // Exactly one change, for instance "1 0" for row 1: the entries closed with Escape
            // report nothing, and only the one ended with Enter does.
            EXPECT_EQ(dlg.changed, c.opens ? std::vector<std::string>{std::to_string(c.row) + " 0"}
                                           : std::vector<std::string>{});
        } else {
            script.OnDialog<CEverythingDlg>([&](CEverythingDlg& dlg) { check(dlg); });
            CEverythingDlg dlg;
            dlg.DoModal();
        }
        EXPECT_EQ(doubleClickOpened, c.opens);
        EXPECT_EQ(f2Opened, c.opens);
        EXPECT_EQ(typingOpened, c.opens);
        EXPECT_EQ(arrowShown, c.opens);
        EXPECT_EQ(cell, c.opens ? CString(u"q") : before);
    }
}

TEST_F(DialogTest, EnterAndEscapeInAGridEntryAreTheGrids)
{
    for (const UINT key : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Escape");
        CTestScript script;
        script.OnDialog<CGridEntriesDlg>([key](CGridEntriesDlg& dlg) {
            CDataGrid* grid = AfxGetDataGrid(dlg.GetDlgItem(IDC_GRID)->GetSafeHwnd());
            ASSERT_NE(grid, nullptr);
            dlg.GetDlgItem(IDC_GRID)->SetFocus();
            grid->SetCurrentRow(2);
            grid->SetCurrentColumn(0);
            // Opens an entry on the current cell, row 2 and column 0. That row was never filled,
            // so an empty value after Escape means that the typed word was dropped.
            grid->BeginEdit();
            ASSERT_TRUE(grid->IsEditing());
            grid->SetEditValue(u"λέξις");
            CTestScript::PressKey(dlg, key);
            EXPECT_FALSE(dlg.IsEnded());
            EXPECT_FALSE(grid->IsEditing());
            EXPECT_EQ(grid->GetCellValue(2, 0), key == VK_RETURN ? u"λέξις" : u"");
            CTestScript::PressKey(dlg, key);  // with no entry open, the dialog's again
            EXPECT_TRUE(dlg.IsEnded());
        });
        CGridEntriesDlg dlg;
        EXPECT_EQ(dlg.DoModal(), key == VK_RETURN ? IDOK : IDCANCEL);
    }
}

// A key in an open drop-down list closes the list (Enter choosing the entry
// under the cursor); the dialog stays open and takes the next key itself.
TEST_F(DialogTest, AKeyInAnOpenListClosesTheListOnly)
{
    CTestScript script;
    script.OnDialog<CEverythingDlg>([](CEverythingDlg& dlg) {
        auto* combo = qobject_cast<QComboBox*>(dlg.GetDlgItem(IDC_KIND)->GetWidget());
        CTestScript::Focus(dlg, IDC_KIND);
        // Escape has to come first. It must leave index 0 in place although the cursor stands on
        // entry 2; after Enter has chosen entry 2, that check could not tell keeping from
        // choosing.
        for (const UINT key : {VK_ESCAPE, VK_RETURN}) {
            SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Escape");
            combo->showPopup();
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            // Moves only the cursor inside the open list; the combo box keeps its own index until
            // the entry is chosen.
            combo->view()->setCurrentIndex(combo->model()->index(2, 0));
            CTestScript::PressKey(dlg, key);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_FALSE(dlg.IsEnded());
            EXPECT_EQ(combo->currentIndex(), key == VK_RETURN ? 2 : 0);
        }
        CTestScript::PressKey(dlg, VK_RETURN);
        EXPECT_TRUE(dlg.IsEnded());
    });
    CEverythingDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_kind, 2);
}

// A closed modal dialog's widgets are gone when DoModal returns, with no
// event loop run in between; the same object opens again.
TEST_F(DialogTest, AClosedModalDialogsWidgetsGoWhenItCloses)
{
    CTestScript script;
    // QPointer turns null when its widget is destroyed, so the test can ask about widgets that are
    // gone. A plain pointer would be left dangling.
    QPointer<QWidget> window, grid;
    script.OnDialog<CEverythingDlg>([&](CEverythingDlg& dlg) {
        window = dlg.GetWidget();
        grid = dlg.GetDlgItem(IDC_GRID)->GetWidget();
        CTestScript::Click(dlg, IDOK);
    });
    CEverythingDlg dlg;
    // One registration serves both openings: the handler runs again the second time and points
    // both QPointers at the new widgets, so the checks are not satisfied by nulls from the first
    // round.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(window.isNull());
        EXPECT_TRUE(grid.isNull());
        EXPECT_FALSE(dlg.m_hWnd);
    }
}

TEST_F(DialogTest, ClosingTheWindowIsCancel)
{
    CTestScript script;
    // SendMessage handles the close before it returns. The template has no Cancel button, and the
    // result is IDCANCEL all the same.
    script.OnDialog(IDD_INNER, [](CDialog& dlg) { dlg.SendMessage(WM_CLOSE); });
    CDialog dlg(IDD_INNER);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// --- Modeless ---------------------------------------------------------------

class COwnerWnd : public CWnd {
public:
    // The codes in order of arrival: 1 from an editor closed with OK, 2 from one that was
    // cancelled.
    std::vector<WPARAM> closed;

protected:
    LRESULT OnEditorClosed(WPARAM wParam, LPARAM)
    {
        closed.push_back(wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerWnd, CWnd)
    ON_MESSAGE(WM_USER + 18, &COwnerWnd::OnEditorClosed)
END_MESSAGE_MAP()

// A modeless editor: a name, OK and Cancel.
void RegisterModelessTemplate()
{
    // The style has no WS_VISIBLE, so whoever creates the dialog modeless calls ShowWindow
    // afterwards.
    AfxRegisterTemplate({.id = IDD_MODELESS,
        .caption = u"Editor",
        .cx = 120,
        .cy = 40,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
        .controls = {rc::EditText(IDC_NAME, 7, 7, 60, 14), rc::DefPushButton(u"OK", IDOK, 70, 7, 40, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 70, 24, 40, 14)}});
}

// A dialog used both ways: modeless it reports to its owner and destroys itself.
class CEditorDlg : public CDialog {
public:
    // The owner is kept as a plain pointer and used when the dialog closes, so the owner must
    // outlive it.
    explicit CEditorDlg(CWnd* owner) : CDialog(IDD_MODELESS, owner), m_owner(owner) {}
    // Counts modeless editors only: Start raises it and PostNcDestroy lowers it. A modal run
    // passes through neither change.
    static int s_alive;
    CString m_text;

    // Call this only on an object made with new, because a modeless editor deletes itself when its
    // window goes. The returned pointer is good until then.
    CEditorDlg* Start()
    {
        ++s_alive;
        Create(IDD_MODELESS, m_owner);
        ShowWindow(SW_SHOW);
        return this;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, m_text); }
    void OnOK() override
    {
        // If the exchange fails, the editor stays open and the owner hears nothing.
        if (!UpdateData(TRUE))
            return;
        if (IsModal()) {
            EndDialog(IDOK);
            return;
        }
        // Posting comes before DestroyWindow, which leads to PostNcDestroy and `delete this`;
        // after that, m_owner and every other member are gone. Because the message is posted, the
        // owner's handler runs later, from the message loop, and not inside this call.
        m_owner->PostMessage(WM_USER + 18, 1);
        DestroyWindow();
    }
    // Differs from OnOK in that it leaves m_text alone and posts 2 instead of 1.
    void OnCancel() override
    {
        if (IsModal()) {
            EndDialog(IDCANCEL);
            return;
        }
        m_owner->PostMessage(WM_USER + 18, 2);
        DestroyWindow();
    }
    void PostNcDestroy() override
    {
        // The last call a window makes on its object, which makes it the place to delete a
        // modeless one. A modal editor belongs to its caller, here on the stack, and must not be
        // deleted.
        if (!IsModal()) {
            --s_alive;
            delete this;
        }
    }

private:
    CWnd* m_owner;
};
int CEditorDlg::s_alive = 0;

TEST_F(DialogTest, ModelessDialogPostsToItsOwnerAndGoesAway)
{
    RegisterModelessTemplate();
    COwnerWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));

    CEditorDlg* ok = (new CEditorDlg(&owner))->Start();
    CEditorDlg* cancel = (new CEditorDlg(&owner))->Start();
    EXPECT_EQ(CEditorDlg::s_alive, 2);
    EXPECT_TRUE(ok->IsWindowVisible());

    CTestScript::SetText(*ok, IDC_NAME, u"done");
    CTestScript::Click(*ok, IDOK);        // deletes `ok`
    CTestScript::PressKey(*cancel, VK_ESCAPE);  // deletes `cancel`
    EXPECT_EQ(CEditorDlg::s_alive, 0);
    EXPECT_TRUE(owner.closed.empty());  // posted, not yet delivered
    // Delivers both posted messages, in the order in which the dialogs closed.
    AfxPumpMessages();
    EXPECT_EQ(owner.closed, (std::vector<WPARAM>{1, 2}));

    // The same class runs modal too, without posting.
    CTestScript script;
    script.OnDialog<CEditorDlg>([](CEditorDlg& dlg) { CTestScript::Click(dlg, IDOK); });
    CEditorDlg modal(&owner);
    EXPECT_EQ(modal.DoModal(), IDOK);
    // Pumps again so that a message posted by mistake would arrive and be counted; the size stays
    // 2.
    AfxPumpMessages();
    EXPECT_EQ(owner.closed.size(), 2u);
    owner.DestroyWindow();
}

// --- Unscripted boxes and dialogs fail the test at once ---------------------

// A modeless dialog that counts the OK and Cancel it is given and stays open.
class CStayingDlg : public CDialog {
public:
    int oks = 0;
    int cancels = 0;

protected:
    // Neither override calls the base class, so the dialog stays open and a stray key shows up as
    // a count instead of a closed window.
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }
};

// Presses `key` on the real box the screen shows, once it shows; a box the key
// did not end is then ended by a click on `fallback`, so that nothing waits.
void PressKeyOnRealBox(int key, QMessageBox::StandardButton fallback)
{
    // Made on the heap because this function returns before the box exists. The timer then fires
    // from the box's own event loop, once a millisecond, until a message box is the active modal
    // widget.
    auto* timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [=] {
        // A QPointer, since the key may end the box and destroy it before the check further down.
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before any key is sent, so that a loop run by the key events cannot fire it
        // again. It is deleted later because this code runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        QWidget* target = box->focusWidget() ? box->focusWidget() : box.data();
        const QString text = key == Qt::Key_Escape ? QString(QChar(0x1B)) : QStringLiteral("\r");
        for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(target, &event);
        }
        // The fallback is the button the case does not expect, so a key that failed shows as a
        // wrong answer: No instead of IDYES for Enter, OK instead of IDCANCEL for Escape.
        if (box && box->isVisible())
            box->button(fallback)->click();
    });
    timer->start();
}

// Enter and Escape on a box over a modeless dialog answer the box; the dialog
// behind it gets neither.
TEST_F(DialogTest, EnterAndEscapeOnABoxOverAModelessDialogAreTheBoxs)
{
    RegisterModelessTemplate();
    CStayingDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_MODELESS));
    dlg.ShowWindow(SW_SHOW);
    // Makes the dialog the active window before the box comes up, so that it is a likely place for
    // a misdirected key to land.
    QApplication::setActiveWindow(dlg.GetWidget());
    CWindowMessageSink screen;
    CMessageSinkInstaller installed(screen);
    const struct {
        int key;
        UINT type;
        QMessageBox::StandardButton fallback;
        int answer;
    } cases[] = {
        {Qt::Key_Return, MB_YESNO, QMessageBox::No, IDYES},
        {Qt::Key_Escape, MB_OKCANCEL, QMessageBox::Ok, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key == Qt::Key_Return ? "Enter" : "Escape");
        // Has to be set up first, since AfxMessageBox blocks until the box has been answered.
        PressKeyOnRealBox(c.key, c.fallback);
        EXPECT_EQ(AfxMessageBox(u"Go on?", c.type), c.answer);
        EXPECT_EQ(dlg.oks, 0);
        EXPECT_EQ(dlg.cancels, 0);
        EXPECT_TRUE(dlg.IsWindowVisible());
    }
    dlg.DestroyWindow();
}

TEST_F(DialogTest, UnscriptedMessageBoxFailsAndIsCancelled)
{
    // The expected failure must be the only one in the block and must contain the quoted text.
    // IDCANCEL comes back although an MB_YESNO box has no Cancel button.
    EXPECT_NONFATAL_FAILURE(
        {
            CTestScript script;
            EXPECT_EQ(AfxMessageBox(u"Delete the rule?", MB_YESNO), IDCANCEL);
        },
        "Unscripted message box: \"Delete the rule?\"");
    EXPECT_NONFATAL_FAILURE(
        {
            CTestScript script;
            CDialog dlg(IDD_INNER);
            EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        },
        "Unscripted modal dialog: template 9003");
    // Nothing fails while the answer is being queued. The failure comes when the script goes out
    // of scope at the closing brace, so the script has to live inside the block.
    EXPECT_NONFATAL_FAILURE(
        {
            CTestScript script;
            script.AnswerMessageBox(IDYES);
        },
        "1 message box answer(s) were never asked for");
}

TEST_F(DialogTest, BoxesAreAnsweredInOrderOrByText)
{
    CTestScript script;
    // An answer tied to a text stays in force: it serves the first and the fourth box. The two
    // answers without a text are used up in order by the boxes that match no text, IDYES for
    // "Replace it?" and IDCANCEL for "Go on?".
    script.AnswerMessageBox(u"Save changes?", IDNO);
    script.AnswerMessageBox(IDYES);
    script.AnswerMessageBox(IDCANCEL);
    EXPECT_EQ(AfxMessageBox(u"Save changes?", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(AfxMessageBox(u"Replace it?", MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox(u"Go on?", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(AfxMessageBox(u"Save changes?", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(script.MessageTexts(),
        (std::vector<CString>{u"Save changes?", u"Replace it?", u"Go on?", u"Save changes?"}));
}

// --- What it looks like --------------------------------------------------------

TEST_F(DialogTest, ScreenshotOfATemplatedDialog)
{
    CTestScript script;
    CString path = CTestEnvironment::OutputFolder() + u"/everything-dialog.png";
    script.OnDialog<CEverythingDlg>([&](CEverythingDlg& dlg) {
        CTestScript::SetText(dlg, IDC_NAME, u"λόγος");
        CTestScript::SetText(dlg, IDC_NOTES, u"בְּרֵאשִׁית בָּרָא\r\nἘν ἀρχῇ ἦν ὁ λόγος");
        // Saved while the dialog is still open, because its widgets are gone once DoModal returns.
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, path));
        CTestScript::Click(dlg, IDCANCEL);
    });
    CEverythingDlg dlg;
    dlg.DoModal();
    const DialogTemplate* tmpl = AfxFindTemplate(IDD_EVERYTHING);
    const QImage shot(ToQString(path));
    // Template units become pixels at 6/4 across and 13/8 down, in whole numbers: 320 gives 480,
    // and 230 gives 2990 / 8 = 373 with the remainder dropped. Multiplying before dividing keeps
    // that rounding to the last step.
    EXPECT_EQ(shot.width(), tmpl->cx * 6 / 4);
    EXPECT_EQ(shot.height(), tmpl->cy * 13 / 8);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
