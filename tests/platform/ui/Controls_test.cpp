// The controls beyond buttons and edits, in a dialog built from a template:
// what the program reads back, which notifications the parent hears (on the
// person's actions, not on the program's), and the results that mean "no".
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

enum : UINT { IDD_CONTROLS = 9101 };
// The expected strings below spell out 2007 for the spin, so a new number for IDC_CHAPTER_SPIN has
// to be carried into them as well.
enum : int {
    IDC_LANGUAGE = 2001,   // drop-down list, sorted
    IDC_CONSTITUENT = 2002,  // drop-down with edit, unsorted
    IDC_WORDS = 2003,      // list box, sorted, single selection
    IDC_CHOSEN = 2004,     // list box, sorted, many selections
    IDC_PASSAGES = 2005,   // report list
    IDC_CHAPTER = 2006,    // the spin's buddy
    IDC_CHAPTER_SPIN = 2007,
    IDC_PROGRESS = 2008,
};

// The order of the controls matters. UDS_AUTOBUDDY makes the control just before the spin its
// buddy, so the chapter edit has to stay directly ahead of it; a control put between them would
// become the buddy instead. The fixture calls this before every test, so the same id is registered
// again each time.
void RegisterControlsTemplate()
{
    AfxRegisterTemplate({.id = IDD_CONTROLS,
        .caption = u"Controls",
        .cx = 330,
        .cy = 200,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
        .controls = {
            rc::LText(u"Language:", IDC_STATIC, 7, 9, 40, 8),
            rc::ComboBox(IDC_LANGUAGE, 50, 7, 100, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP),
            rc::LText(u"Constituent:", IDC_STATIC, 7, 27, 42, 8),
            rc::ComboBox(IDC_CONSTITUENT, 50, 25, 100, 80, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP),
            rc::ListBox(IDC_WORDS, 7, 45, 70, 60, LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_TABSTOP),
            rc::ListBox(IDC_CHOSEN, 82, 45, 70, 60, LBS_NOTIFY | LBS_SORT | LBS_MULTIPLESEL | WS_VSCROLL | WS_TABSTOP),
            rc::Control(u"", IDC_PASSAGES, CtlClass::ListView, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                160, 7, 163, 98),
            rc::LText(u"Chapter:", IDC_STATIC, 7, 114, 40, 8),
            rc::EditText(IDC_CHAPTER, 50, 112, 40, 14, ES_AUTOHSCROLL | ES_NUMBER | WS_TABSTOP),
            rc::Control(u"", IDC_CHAPTER_SPIN, CtlClass::UpDown,
                UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 90, 112, 10, 14),
            rc::Control(u"", IDC_PROGRESS, CtlClass::Progress, WS_BORDER, 7, 134, 316, 12),
            rc::DefPushButton(u"OK", IDOK, 219, 179, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 273, 179, 50, 14),
        }});
}

// Records what the parent hears, in order.
class CControlsDlg : public CDialog {
public:
    CControlsDlg() : CDialog(IDD_CONTROLS) {}
    // Every handler adds one line here, and most checks compare the whole list, so an extra,
    // missing or reordered notification fails a test. Tests clear it between steps to look at one
    // action alone.
    std::vector<std::string> heard;
    // The notification structures are copied, not pointed to, because the sender's structure need
    // not outlive the handler call.
    NMLISTVIEW lastChange;
    NMITEMACTIVATE lastActivate;
    int dragFrom = -1;
    // Starts at -2 because HitTest gives -1 for a point on no item; a drag never heard and a drag
    // over empty space thus stay apart.
    int dropOn = -2;
    CWnd* scrollSender = nullptr;

    CComboBox m_language, m_constituent;
    CListBox m_words, m_chosen;
    CListCtrl m_passages;
    CSpinButtonCtrl m_spin;
    CProgressCtrl m_progress;

protected:
    // Binds the members to the template's controls. The chapter edit has no member, so tests reach
    // it through GetDlgItem and its id.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_LANGUAGE, m_language);
        DDX_Control(pDX, IDC_CONSTITUENT, m_constituent);
        DDX_Control(pDX, IDC_WORDS, m_words);
        DDX_Control(pDX, IDC_CHOSEN, m_chosen);
        DDX_Control(pDX, IDC_PASSAGES, m_passages);
        DDX_Control(pDX, IDC_CHAPTER_SPIN, m_spin);
        DDX_Control(pDX, IDC_PROGRESS, m_progress);
    }
    void Hear(const std::string& what) { heard.push_back(what); }
    // The selection is read inside the handler, so the logged index also proves that the combo
    // already holds the new choice when the parent is told.
    void OnLanguageChange() { Hear("language selchange " + std::to_string(m_language.GetCurSel())); }
    void OnConstituentEdit() { Hear("constituent editchange"); }
    void OnConstituentDrop() { Hear("constituent dropdown"); }
    void OnConstituentCloseUp() { Hear("constituent closeup"); }
    void OnConstituentKillFocus() { Hear("constituent killfocus"); }
    void OnConstituentChange() { Hear("constituent selchange"); }
    void OnWordsChange() { Hear("words selchange " + std::to_string(m_words.GetCurSel())); }
    void OnWordsDblClk() { Hear("words dblclk"); }
    void OnChosenChange() { Hear("chosen selchange"); }
    // NMHDR is the first member of the list's larger structures, which is what makes the cast from
    // pNMHDR valid. The states are logged as bit sums: LVIS_FOCUSED is 1 and LVIS_SELECTED is 2,
    // so "0->3" means a row gained both at once.
    void OnItemChanged(NMHDR* pNMHDR, LRESULT*)
    {
        lastChange = *reinterpret_cast<NMLISTVIEW*>(pNMHDR);
        Hear("itemchanged " + std::to_string(lastChange.iItem) + " " + std::to_string(lastChange.uOldState) + "->" +
             std::to_string(lastChange.uNewState));
    }
    // iItem is -1 when the click hit no row, and it is logged like any other index.
    void OnClick(NMHDR* pNMHDR, LRESULT*)
    {
        lastActivate = *reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
        Hear("click " + std::to_string(lastActivate.iItem));
    }
    void OnDblClk(NMHDR* pNMHDR, LRESULT*) { Hear("dblclk " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem)); }
    void OnRClick(NMHDR* pNMHDR, LRESULT*) { Hear("rclick " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem)); }
    void OnKeyDownList(NMHDR* pNMHDR, LRESULT*)
    {
        Hear("keydown " + std::to_string(reinterpret_cast<NMLVKEYDOWN*>(pNMHDR)->wVKey));
    }
    // Starts the drag that OnMouseMove and OnLButtonUp carry on. Those two act only while this
    // dialog holds the capture, so without SetCapture neither the moves nor the drop would be
    // logged.
    void OnBeginDrag(NMHDR* pNMHDR, LRESULT*)
    {
        dragFrom = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iItem;
        Hear("begindrag " + std::to_string(dragFrom));
        SetCapture();
    }
    void OnMouseMove(UINT, CPoint point)
    {
        // Mouse moves outside a drag reach the dialog too; the capture tells them apart and keeps
        // them out of the log.
        if (GetCapture() != this)
            return;
        // The dialog's point in the list's client coordinates.
        MapWindowPoints(&m_passages, &point, 1);
        dropOn = m_passages.HitTest(point);
        Hear("drag over " + std::to_string(dropOn));
    }
    void OnLButtonUp(UINT, CPoint)
    {
        if (GetCapture() != this)
            return;
        // Giving the capture back ends the drag, so later moves are ignored again.
        ReleaseCapture();
        Hear("drop");
    }
    // Win32 passes a null scroll bar when a window's own bar scrolls; that case is logged as id 0.
    // For the spin the code is 4 (SB_THUMBPOSITION) with the new position, then 8 (SB_ENDSCROLL).
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
    {
        scrollSender = pScrollBar;
        Hear("vscroll " + std::to_string(nSBCode) + " " + std::to_string(nPos) + " from " +
             std::to_string(pScrollBar ? pScrollBar->GetDlgCtrlID() : 0));
    }
    DECLARE_MESSAGE_MAP()
};

// A handler without an entry here is never called. The ON_WM_ entries name no handler: they bind
// to OnMouseMove, OnLButtonUp and OnVScroll by those exact names and signatures, so these cannot
// be renamed freely.
BEGIN_MESSAGE_MAP(CControlsDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_LANGUAGE, &CControlsDlg::OnLanguageChange)
    ON_CBN_EDITCHANGE(IDC_CONSTITUENT, &CControlsDlg::OnConstituentEdit)
    ON_CBN_DROPDOWN(IDC_CONSTITUENT, &CControlsDlg::OnConstituentDrop)
    ON_CBN_CLOSEUP(IDC_CONSTITUENT, &CControlsDlg::OnConstituentCloseUp)
    ON_CBN_KILLFOCUS(IDC_CONSTITUENT, &CControlsDlg::OnConstituentKillFocus)
    ON_CBN_SELCHANGE(IDC_CONSTITUENT, &CControlsDlg::OnConstituentChange)
    ON_LBN_SELCHANGE(IDC_WORDS, &CControlsDlg::OnWordsChange)
    ON_LBN_DBLCLK(IDC_WORDS, &CControlsDlg::OnWordsDblClk)
    ON_LBN_SELCHANGE(IDC_CHOSEN, &CControlsDlg::OnChosenChange)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_PASSAGES, &CControlsDlg::OnItemChanged)
    ON_NOTIFY(NM_CLICK, IDC_PASSAGES, &CControlsDlg::OnClick)
    ON_NOTIFY(NM_DBLCLK, IDC_PASSAGES, &CControlsDlg::OnDblClk)
    ON_NOTIFY(NM_RCLICK, IDC_PASSAGES, &CControlsDlg::OnRClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_PASSAGES, &CControlsDlg::OnKeyDownList)
    ON_NOTIFY(LVN_BEGINDRAG, IDC_PASSAGES, &CControlsDlg::OnBeginDrag)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void Mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held)
{
    // held is the set of buttons down once the event has happened: a left press passes LeftButton,
    // its release NoButton. A move has no button of its own, so it passes NoButton as button and
    // the pressed one in held.
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    // sendEvent delivers at once rather than queueing, so the dialog's handlers have run by the
    // time this returns and the log can be checked on the next line.
    QApplication::sendEvent(target, &e);
}

// Gives each test its own modeless dialog, created and shown, with an empty log. Being modeless,
// it returns control to the test, which then plays both the program and the person.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The template has to be registered first, since Create finds it by its id.
        RegisterControlsTemplate();
        ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
        // A hidden widget cannot take the keyboard focus in Qt, and several tests depend on it.
        dlg.ShowWindow(SW_SHOW);
    }
    // The window goes while dlg and its bound control members still exist.
    void TearDown() override { dlg.DestroyWindow(); }

    // The centre of a report list row, on the widget that takes its mouse input.
    QPoint RowCentre(int row)
    {
        // LVIR_BOUNDS gives the whole row in the list's coordinates. Only the height is truly the
        // centre; across, the point lies 20 pixels in from the left, inside the first column.
        // mapFrom then turns it into viewport coordinates, which differ because the header takes
        // up the top of the list.
        CRect r;
        EXPECT_TRUE(dlg.m_passages.GetItemRect(row, &r, LVIR_BOUNDS));
        return Rows()->mapFrom(dlg.m_passages.GetWidget(), QPoint(r.left + 20, (r.top + r.bottom) / 2));
    }
    // Qt's scrolling views receive mouse events on their viewport, so events sent to the tree
    // widget itself would not act as clicks on rows.
    QWidget* Rows() { return qobject_cast<QTreeWidget*>(dlg.m_passages.GetWidget())->viewport(); }

    // Fills three rows whose item data is 100 plus the row number, so tests can tell a row's
    // identity from its index. Calling it adds nothing to the log.
    void FillPassages()
    {
        CListCtrl& list = dlg.m_passages;
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        ASSERT_EQ(list.InsertColumn(0, u"Source Text", LVCFMT_LEFT, 110), 0);
        ASSERT_EQ(list.InsertColumn(1, u"Passage", LVCFMT_LEFT, 150), 1);
        ASSERT_EQ(list.InsertColumn(2, u"Include", LVCFMT_CENTER, 50), 2);
        // Each inner array is one row in column order; the first text goes in with InsertItem, the
        // other two are set afterwards as subitems.
        const char16_t* rows[][3] = {{u"Bible", u"John 3:16 - John 3:21", u"Yes"},
            {u"Grammar Introduction", u"1:1 - 4:2", u"No"}, {u"Hebrew Old Testament", u"Ruth 1:1 - Ruth 4:22", u"Yes"}};
        for (int i = 0; i < 3; ++i) {
            // Past the end appends.
            ASSERT_EQ(list.InsertItem(i + 10, rows[i][0]), i);
            list.SetItemText(i, 1, rows[i][1]);
            list.SetItemText(i, 2, rows[i][2]);
            list.SetItemData(i, static_cast<DWORD_PTR>(100 + i));
        }
    }

    CControlsDlg dlg;
};

// --- Combo boxes -------------------------------------------------------------

TEST_F(ControlsTest, SortedComboOrdersWithoutCaseAndItemDataFollowsTheItems)
{
    CComboBox& combo = dlg.m_language;
    for (const char16_t* name : {u"tok pisin", u"ζωή", u"English", u"apinayé", u"ἀλήθεια", u"Bislama", u"english (US)"}) {
        // AddString returns the place the sorted item landed on, which is where its data must go.
        // Later insertions move items along, so the check below proves that the data moves with
        // them.
        const int at = combo.AddString(name);
        combo.SetItemData(at, static_cast<DWORD_PTR>(name[0]));
    }
    // A breathing does not move a Greek word away from its first letter.
    const std::vector<CString> expected{
        u"apinayé", u"Bislama", u"English", u"english (US)", u"tok pisin", u"ἀλήθεια", u"ζωή"};
    ASSERT_EQ(combo.GetCount(), 7);
    for (int i = 0; i < 7; ++i) {
        CString text;
        combo.GetLBText(i, text);
        EXPECT_EQ(text, expected[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(combo.GetItemData(i), static_cast<DWORD_PTR>(expected[static_cast<std::size_t>(i)][0])) << i;
    }
    // InsertString keeps the place it is given, even in a sorted combo.
    EXPECT_EQ(combo.InsertString(0, u"Zulu"), 0);
    // An inserted item starts with data 0.
    EXPECT_EQ(combo.GetItemData(0), 0u);
    // DeleteString returns how many items remain: 8 less 1 is 7.
    EXPECT_EQ(combo.DeleteString(0), 7);

    // A search starts at the item after startAfter, wraps round, and looks at startAfter itself
    // last. With English at 2 and english (US) at 3, "eng" after 2 finds 3, and after 3 it wraps
    // round to 2. A start beyond the end, such as 99, searches from the top.
    struct Find {
        int startAfter;
        const char16_t* text;
        bool exact;
        int found;
    };
    for (const Find& f : {Find{-1, u"ENG", false, 2}, Find{2, u"eng", false, 3}, Find{3, u"eng", false, 2},
             Find{-1, u"ENGLISH", true, 2}, Find{-1, u"engl", true, CB_ERR}, Find{-1, u"xhosa", false, CB_ERR},
             Find{99, u"b", false, 1}}) {
        const int got = f.exact ? combo.FindStringExact(f.startAfter, f.text) : combo.FindString(f.startAfter, f.text);
        EXPECT_EQ(got, f.found) << "after " << f.startAfter << (f.exact ? " exact" : " prefix");
    }

    // The results that mean "no such item".
    CString text = u"kept";
    // The text starts as "kept" so that the empty result shows the failed call cleared it rather
    // than left it alone.
    combo.GetLBText(9, text);
    EXPECT_EQ(text, u"");
    EXPECT_EQ(combo.GetLBTextLen(9), CB_ERR);
    EXPECT_EQ(combo.DeleteString(9), CB_ERR);
    EXPECT_EQ(combo.SetItemData(-1, 1), CB_ERR);
    // GetItemData returns an unsigned type, so its error is CB_ERR cast to that type, and an item
    // whose data is -1 would look the same.
    EXPECT_EQ(combo.GetItemData(9), static_cast<DWORD_PTR>(CB_ERR));
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    // A search that finds nothing leaves the selection as it was, here none.
    EXPECT_EQ(combo.SelectString(-1, u"xhosa"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    // With seven items, 7 is the first index past the end.
    EXPECT_EQ(combo.SetCurSel(7), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
}

TEST_F(ControlsTest, ComboTellsTheParentOfThePersonsChoiceOnly)
{
    CComboBox& combo = dlg.m_language;
    for (const char16_t* name : {u"Bislama", u"English", u"Tok Pisin"})
        combo.AddString(name);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    // SelectString matches the start of an item without regard to case, so "tok" selects Tok Pisin
    // at 2.
    EXPECT_EQ(combo.SelectString(-1, u"tok"), 2);
    EXPECT_TRUE(dlg.heard.empty());
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, u"Tok Pisin");

    // Select stands for the person choosing an item, in contrast to SetCurSel and SelectString
    // above, which left the log empty.
    CTestScript::Select(dlg, IDC_LANGUAGE, 0);
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"language selchange 0"}));

    // The drop-down with an edit field: typing is heard, text set by the
    // program is not; the list dropping and closing is heard.
    dlg.heard.clear();
    CComboBox& edit = dlg.m_constituent;
    edit.AddString(u"Noun Phrase");
    edit.AddString(u"Adjective Phrase");  // unsorted: stays second
    edit.SetWindowText(u"Verb Phrase");
    edit.GetWindowText(text);
    EXPECT_EQ(text, u"Verb Phrase");
    // Text set in the field does not select anything, so there is no current item to report.
    EXPECT_EQ(edit.GetCurSel(), CB_ERR);
    // Typed as typed, never completed from the items.
    CTestScript::SetText(dlg, IDC_CONSTITUENT, u"");
    for (const char* key : {"N", "o", "u", "n"}) {
        // The key code is 0 and only the text is given, which is enough for an edit field to
        // insert the letter. The event goes to whichever widget has the focus, so the combo's edit
        // field must hold it by now.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    edit.GetWindowText(text);
    EXPECT_EQ(text, u"Noun");
    // "Noun" begins the item Noun Phrase, yet typing it selects nothing.
    EXPECT_EQ(edit.GetCurSel(), CB_ERR);
    // The limit counts characters: of "Clause" the field keeps the first three, "Cla".
    EXPECT_TRUE(edit.LimitText(3));
    CTestScript::SetText(dlg, IDC_CONSTITUENT, u"");
    CTestScript::SetText(dlg, IDC_CONSTITUENT, u"Clause");
    edit.GetWindowText(text);
    EXPECT_EQ(text, u"Cla");
    edit.ShowDropDown(TRUE);
    EXPECT_TRUE(edit.GetDroppedState());
    edit.ShowDropDown(FALSE);
    EXPECT_FALSE(edit.GetDroppedState());
    ASSERT_FALSE(dlg.heard.empty());
    // Only the first line and the last two are checked, so the number of edit changes heard in
    // between is left open.
    EXPECT_EQ(dlg.heard.front(), "constituent editchange");
    EXPECT_EQ(std::vector<std::string>(dlg.heard.end() - 2, dlg.heard.end()),
        (std::vector<std::string>{"constituent dropdown", "constituent closeup"}));

    // Choosing an item puts its text in the field: a choice, not typing.
    dlg.heard.clear();
    CTestScript::Select(dlg, IDC_CONSTITUENT, 1);
    // The field's text changed from "Cla" to the item's, but no editchange may appear beside the
    // selchange.
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"constituent selchange"}));
    edit.GetWindowText(text);
    EXPECT_EQ(text, u"Adjective Phrase");

    // Leaving the field is heard once.
    dlg.heard.clear();
    // Taking the focus logs nothing; only the move on to the word list does.
    CTestScript::Focus(dlg, IDC_CONSTITUENT);
    CTestScript::Focus(dlg, IDC_WORDS);
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"constituent killfocus"}));

    // Emptied, the edit field is empty too.
    edit.ResetContent();
    edit.GetWindowText(text);
    EXPECT_EQ(text, u"");
    EXPECT_EQ(edit.GetCount(), 0);
}

// --- List boxes --------------------------------------------------------------

TEST_F(ControlsTest, ListBoxesSortSelectAndTellOnlyOfTheClicks)
{
    CListBox& words = dlg.m_words;
    for (const char16_t* w : {u"logos", u"Aletheia", u"zoe", u"agape"}) {
        // Sorted without case the words become agape 0, Aletheia 1, logos 2 and zoe 3, and the
        // rest of the test uses those indexes.
        const int at = words.AddString(w);
        words.SetItemData(at, static_cast<DWORD_PTR>(w[0]));
    }
    CString text;
    words.GetText(0, text);
    EXPECT_EQ(text, u"agape");
    words.GetText(1, text);
    EXPECT_EQ(text, u"Aletheia");
    EXPECT_EQ(words.GetItemData(3), static_cast<DWORD_PTR>(u'z'));
    EXPECT_EQ(words.FindStringExact(-1, u"ALETHEIA"), 1);
    EXPECT_EQ(words.GetTextLen(4), LB_ERR);
    EXPECT_EQ(words.GetCurSel(), LB_ERR);
    EXPECT_EQ(words.SetSel(0), LB_ERR);  // single selection: no SetSel
    EXPECT_EQ(words.GetSelCount(), LB_ERR);
    EXPECT_EQ(words.SetCurSel(2), 2);
    // Passing -1 clears the selection. LB_ERR is its normal result here, not a sign that it
    // failed.
    EXPECT_EQ(words.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(words.GetCurSel(), LB_ERR);
    EXPECT_TRUE(dlg.heard.empty());

    auto* view = qobject_cast<QListWidget*>(words.GetWidget());
    const QPoint third = view->visualItemRect(view->item(2)).center();
    // Qt sends the second press of a double click as MouseButtonDblClick, so the full gesture is
    // press, release, double click, release. The log must still hold one selchange only.
    Mouse(view->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, third, Qt::LeftButton);
    Mouse(view->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, third, Qt::NoButton);
    Mouse(view->viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, third, Qt::LeftButton);
    Mouse(view->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, third, Qt::NoButton);
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"words selchange 2", "words dblclk"}));
    // Three items remain. The deleted one was the selected one, and the selection does not pass to
    // its neighbour.
    EXPECT_EQ(words.DeleteString(2), 3);
    EXPECT_EQ(words.GetCurSel(), LB_ERR);

    // Many selections: SetCurSel is refused; clicks toggle.
    dlg.heard.clear();
    CListBox& chosen = dlg.m_chosen;
    for (const char16_t* w : {u"b", u"C", u"a", u"D"})
        chosen.AddString(w);
    EXPECT_EQ(chosen.SetCurSel(0), LB_ERR);
    // Index -1 means every item. Taking 1 away again leaves 0, 2 and 3 selected.
    EXPECT_EQ(chosen.SetSel(-1, TRUE), LB_OKAY);
    EXPECT_EQ(chosen.SetSel(1, FALSE), LB_OKAY);
    int selected[4] = {};
    ASSERT_EQ(chosen.GetSelCount(), 3);
    // The first argument is the room in the array; the result is the number of indexes written, so
    // only the first three are compared.
    ASSERT_EQ(chosen.GetSelItems(4, selected), 3);
    EXPECT_EQ((std::vector<int>(selected, selected + 3)), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(dlg.heard.empty());
    auto* many = qobject_cast<QListWidget*>(chosen.GetWidget());
    const QPoint first = many->visualItemRect(many->item(0)).center();
    Mouse(many->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, first, Qt::LeftButton);
    Mouse(many->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, first, Qt::NoButton);
    // Item 0 was selected, so a plain click turns it off and leaves 2 and 3; in a single-selection
    // list the same click would have selected it.
    EXPECT_EQ(chosen.GetSel(0), 0);
    EXPECT_EQ(chosen.GetSelCount(), 2);
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"chosen selchange"}));
}

// --- The report list ---------------------------------------------------------

TEST_F(ControlsTest, ReportListTellsOfClicksKeysAndStateChanges)
{
    FillPassages();
    CListCtrl& list = dlg.m_passages;
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetColumnWidth(1), 150);
    EXPECT_EQ(list.GetItemText(2, 1), u"Ruth 1:1 - Ruth 4:22");
    // A column that does not exist reads as empty text.
    EXPECT_EQ(list.GetItemText(2, 7), u"");
    EXPECT_EQ(list.GetItemData(1), 101u);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_TRUE(dlg.heard.empty());  // filling is not a change of state

    // A click selects (heard first), then the click itself on release.
    Mouse(Rows(), QEvent::MouseButtonPress, Qt::LeftButton, RowCentre(1), Qt::LeftButton);
    Mouse(Rows(), QEvent::MouseButtonRelease, Qt::LeftButton, RowCentre(1), Qt::NoButton);
    // The selection changes on the press, the click is reported on the release, hence this order.
    // The 3 is selected plus focused.
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"itemchanged 1 0->3", "click 1"}));
    EXPECT_EQ(dlg.lastActivate.hdr.idFrom, static_cast<UINT_PTR>(IDC_PASSAGES));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);

    // Another row: the old one loses its state before the new one gains it;
    // a double click; a right click; a click below the rows.
    dlg.heard.clear();
    Mouse(Rows(), QEvent::MouseButtonPress, Qt::LeftButton, RowCentre(0), Qt::LeftButton);
    Mouse(Rows(), QEvent::MouseButtonRelease, Qt::LeftButton, RowCentre(0), Qt::NoButton);
    Mouse(Rows(), QEvent::MouseButtonDblClick, Qt::LeftButton, RowCentre(0), Qt::LeftButton);
    Mouse(Rows(), QEvent::MouseButtonRelease, Qt::LeftButton, RowCentre(0), Qt::NoButton);
    Mouse(Rows(), QEvent::MouseButtonPress, Qt::RightButton, RowCentre(2), Qt::RightButton);
    Mouse(Rows(), QEvent::MouseButtonRelease, Qt::RightButton, RowCentre(2), Qt::NoButton);
    // The double click's second release adds no further "click 0". The right button moves the
    // selection to row 2 before its own click is reported.
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"itemchanged 1 3->0", "itemchanged 0 0->3", "click 0", "dblclk 0",
                             "itemchanged 0 3->0", "itemchanged 2 0->3", "rclick 2"}));
    dlg.heard.clear();
    // Three pixels above the viewport's lower edge, where the three rows do not reach.
    const QPoint below(RowCentre(2).x(), Rows()->height() - 3);
    Mouse(Rows(), QEvent::MouseButtonPress, Qt::LeftButton, below, Qt::LeftButton);
    Mouse(Rows(), QEvent::MouseButtonRelease, Qt::LeftButton, below, Qt::NoButton);
    ASSERT_FALSE(dlg.heard.empty());
    // Only the last line is compared, since clicking empty space may also log state changes first.
    EXPECT_EQ(dlg.heard.back(), "click -1");

    // A double click whose release went to a box it opened: the next click
    // is still heard.
    Mouse(Rows(), QEvent::MouseButtonPress, Qt::LeftButton, RowCentre(1), Qt::LeftButton);
    Mouse(Rows(), QEvent::MouseButtonRelease, Qt::LeftButton, RowCentre(1), Qt::NoButton);
    // No release follows on purpose. If the list went on waiting for it, the release of the next
    // click would be taken for this one and "click 0" would be lost.
    Mouse(Rows(), QEvent::MouseButtonDblClick, Qt::LeftButton, RowCentre(1), Qt::LeftButton);
    dlg.heard.clear();
    Mouse(Rows(), QEvent::MouseButtonPress, Qt::LeftButton, RowCentre(0), Qt::LeftButton);
    Mouse(Rows(), QEvent::MouseButtonRelease, Qt::LeftButton, RowCentre(0), Qt::NoButton);
    ASSERT_FALSE(dlg.heard.empty());
    EXPECT_EQ(dlg.heard.back(), "click 0");

    // The Delete key, as the list's parent hears it before the list acts.
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    dlg.heard.clear();
    // The key press depends on the focus, so the list has to have it first.
    list.SetFocus();
    CTestScript::PressKey(dlg, VK_DELETE);
    // VK_DELETE is 46. The notification is all that happens: the row stays, as the three selected
    // items further down show.
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"keydown 46"}));

    // The program's state changes are heard too; deleting items is not.
    dlg.heard.clear();
    // The mask limits the change to the selected bit: state 3 loses 2 and keeps the focus bit, 1.
    list.SetItemState(1, 0, LVIS_SELECTED);
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"itemchanged 1 3->1"}));
    EXPECT_EQ(dlg.lastChange.uChanged, LVIF_STATE);
    // lParam carries the row's item data, 100 + 1, so a parent can identify the row without asking
    // the list.
    EXPECT_EQ(dlg.lastChange.lParam, 101);
    // Index -1 applies the state to every row.
    list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 3u);
    dlg.heard.clear();
    // Rows 1 and 2 move up to 0 and 1 and stay selected, which the walk below confirms. Index 5 is
    // past the end and is refused.
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_FALSE(list.DeleteItem(5));
    EXPECT_TRUE(dlg.heard.empty());
    // GetNextSelectedItem returns the row at pos and moves pos on to the next selected one, or to
    // null after the last, which ends the loop.
    POSITION pos = list.GetFirstSelectedItemPosition();
    std::vector<int> walked;
    while (pos)
        walked.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ(walked, (std::vector<int>{0, 1}));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_TRUE(dlg.heard.empty());
    EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
}

TEST_F(ControlsTest, DraggingAnItemCapturesTheMouseForTheParent)
{
    FillPassages();
    const QPoint from = RowCentre(0);
    // A drag starts in two steps: the press marks the row, and a move far enough from that point
    // begins the drag. One pixel is too little; 12 exceeds Qt's default distance of 10.
    Mouse(Rows(), QEvent::MouseButtonPress, Qt::LeftButton, from, Qt::LeftButton);
    Mouse(Rows(), QEvent::MouseMove, Qt::NoButton, from + QPoint(0, 1), Qt::LeftButton);
    EXPECT_EQ(dlg.dragFrom, -1);  // not past the drag distance yet
    Mouse(Rows(), QEvent::MouseMove, Qt::NoButton, from + QPoint(0, 12), Qt::LeftButton);
    // The dragged item is the one that was pressed, whatever row the pointer has moved on to.
    EXPECT_EQ(dlg.dragFrom, 0);
    EXPECT_EQ(CWnd::GetCapture(), &dlg);

    // The captured mouse goes to the dialog, which finds the item under it.
    QWidget* dialog = dlg.GetWidget();
    // The test delivers the captured events itself, straight to the dialog, so the row's centre is
    // converted to the dialog's coordinates. OnMouseMove converts it back to the list's before its
    // hit test.
    const QPoint overThird = Rows()->mapTo(dialog, RowCentre(2));
    Mouse(dialog, QEvent::MouseMove, Qt::NoButton, overThird, Qt::LeftButton);
    EXPECT_EQ(dlg.dropOn, 2);
    Mouse(dialog, QEvent::MouseButtonRelease, Qt::LeftButton, overThird, Qt::NoButton);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // There is no "click 0": the release went to the dialog, so the list never completes a click.
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"itemchanged 0 0->3", "begindrag 0", "drag over 2", "drop"}));

    // A picture of the row for the drag.
    POINT corner{-1, -1};
    // The caller owns the image list returned, so it is held in a unique_ptr. The corner starts at
    // -1 to show that the call filled it in.
    std::unique_ptr<CImageList> image(dlg.m_passages.CreateDragImage(1, &corner));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetImageCount(), 1);
    EXPECT_GE(corner.y, 0);
    EXPECT_TRUE(image->BeginDrag(0, CPoint(0, 0)));
    // These calls are static: the drag picture is one shared state, not part of a list object.
    // Once EndDrag has cleared it, DragMove has nothing to move and returns FALSE.
    EXPECT_TRUE(CImageList::DragEnter(&dlg.m_passages, CPoint(10, 10)));
    EXPECT_TRUE(CImageList::DragMove(CPoint(12, 30)));
    CImageList::EndDrag();
    EXPECT_FALSE(CImageList::DragMove(CPoint(12, 30)));
}

// --- Spin and progress -------------------------------------------------------

TEST_F(ControlsTest, SpinShowsItsPositionInTheBuddyAndTellsTheParentOfEachMove)
{
    CSpinButtonCtrl& spin = dlg.m_spin;
    ASSERT_EQ(spin.GetBuddy(), dlg.GetDlgItem(IDC_CHAPTER));  // the control before it
    // Put inside the buddy's right edge.
    CRect buddy, arrows;
    spin.GetBuddy()->GetWindowRect(&buddy);
    spin.GetWindowRect(&arrows);
    // The arrows begin where the buddy now ends, give or take 2 pixels for the borders.
    EXPECT_LE(std::abs(arrows.left - buddy.right), 2);

    spin.SetRange(1, 4);
    EXPECT_EQ(spin.SetPos(3), 1);  // from the bottom of the default range, clamped
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_CHAPTER), 3u);
    // SetPos returns the position before the call, here 3, while 99 is cut to the upper end, 4.
    EXPECT_EQ(spin.SetPos(99), 3);
    EXPECT_EQ(spin.GetPos(), 4);
    spin.SetPos(3);
    EXPECT_TRUE(dlg.heard.empty());

    // The checks below rely on the order in which the two buttons are found: up first, down
    // second.
    const auto arrowButtons = spin.GetWidget()->findChildren<QToolButton*>();
    ASSERT_EQ(arrowButtons.size(), 2);
    arrowButtons[0]->click();  // up
    arrowButtons[0]->click();  // at the top: nothing moves, nothing is heard
    // One move gives two lines, the new position and the end of the scroll, both carrying 4. The
    // second click stays at the top of the range and adds none.
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"vscroll 4 4 from 2007", "vscroll 8 4 from 2007"}));
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_CHAPTER), 4u);
    // The handler's scroll bar is a real one, on the spin's window.
    ASSERT_NE(dynamic_cast<CScrollBar*>(dlg.scrollSender), nullptr);
    // The object handed to the handler is not m_spin but shares its window handle, so the parent
    // can still recognise the spin by it.
    EXPECT_EQ(dlg.scrollSender->m_hWnd, spin.m_hWnd);

    // A number typed in the buddy is where the next move starts; the Up and
    // Down keys in the buddy move the spin.
    dlg.heard.clear();
    CTestScript::SetText(dlg, IDC_CHAPTER, u"2");
    arrowButtons[1]->click();  // down
    // The spin stood at 4. Down from there would give 3, so reaching 1 proves that the typed 2 was
    // read first.
    EXPECT_EQ(spin.GetPos(), 1);
    CTestScript::Focus(dlg, IDC_CHAPTER);
    // The key goes to the edit, not to the spin; UDS_ARROWKEYS in the template is what makes it
    // move the spin, from 1 to 2.
    CTestScript::PressKey(dlg, VK_UP);
    EXPECT_EQ(spin.GetPos(), 2);
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_CHAPTER), 2u);
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"vscroll 4 1 from 2007", "vscroll 8 1 from 2007",
                             "vscroll 4 2 from 2007", "vscroll 8 2 from 2007"}));

    // A range with its upper end below the lower one: up goes down.
    spin.SetRange(10, 1);
    // The range runs from 10 to 1, and up means towards the upper end, so one step up from 5 gives
    // 4.
    spin.SetPos(5);
    arrowButtons[0]->click();
    EXPECT_EQ(spin.GetPos(), 4);

    // Thousands are grouped in the buddy and read back.
    spin.SetRange32(0, 5000);
    spin.SetPos(1500);
    CString shown;
    dlg.GetDlgItemText(IDC_CHAPTER, shown);
    // The comma appears because the template does not set UDS_NOTHOUSANDS.
    EXPECT_EQ(shown, u"1,500");
    EXPECT_EQ(spin.GetPos(), 1500);
}

TEST_F(ControlsTest, ProgressStaysInItsRange)
{
    CProgressCtrl& bar = dlg.m_progress;
    bar.SetRange(0, 100);
    // Each pair is a position asked for and the one kept: 150 is cut to 100 and -5 raised to 0,
    // while the ends themselves stay.
    struct Step {
        int set;
        int shown;
    };
    for (const Step& s : {Step{40, 40}, Step{150, 100}, Step{-5, 0}, Step{100, 100}}) {
        bar.SetPos(s.set);
        EXPECT_EQ(bar.GetPos(), s.shown) << s.set;
    }
    bar.SetPos(30);
    // SetStep and StepIt both return the old value: the default step of 10, then the position 30
    // before it moves to 55.
    EXPECT_EQ(bar.SetStep(25), 10);
    EXPECT_EQ(bar.StepIt(), 30);
    EXPECT_EQ(bar.GetPos(), 55);
    bar.StepIt();
    bar.StepIt();  // past the top: starts again from the bottom
    // From 55 the steps go to 80 and then past 100. Only a position below 55 is required, not the
    // exact place where the bar starts again.
    EXPECT_LT(bar.GetPos(), 55);
    bar.SetPos(10);
    // Unlike StepIt, OffsetPos does not wrap: 10 + 500 stops at 100. The result is again the old
    // position.
    EXPECT_EQ(bar.OffsetPos(500), 10);
    EXPECT_EQ(bar.GetPos(), 100);
}

TEST_F(ControlsTest, ControlsByIdAndMadeAtRunTimeHaveTheirClasses)
{
    // A dialog whose controls no member is bound to: GetDlgItem gives each
    // control as its own class.
    CDialog plain(IDD_CONTROLS);
    ASSERT_TRUE(plain.Create(IDD_CONTROLS));
    EXPECT_NE(dynamic_cast<CComboBox*>(plain.GetDlgItem(IDC_LANGUAGE)), nullptr);
    EXPECT_NE(dynamic_cast<CListBox*>(plain.GetDlgItem(IDC_WORDS)), nullptr);
    EXPECT_NE(dynamic_cast<CListCtrl*>(plain.GetDlgItem(IDC_PASSAGES)), nullptr);
    EXPECT_NE(dynamic_cast<CSpinButtonCtrl*>(plain.GetDlgItem(IDC_CHAPTER_SPIN)), nullptr);
    EXPECT_NE(dynamic_cast<CProgressCtrl*>(plain.GetDlgItem(IDC_PROGRESS)), nullptr);
    static_cast<CComboBox*>(plain.GetDlgItem(IDC_LANGUAGE))->AddString(u"English");
    // The item added through one GetDlgItem call is seen through the next, so both reach the same
    // control.
    EXPECT_EQ(static_cast<CComboBox*>(plain.GetDlgItem(IDC_LANGUAGE))->GetCount(), 1);
    plain.DestroyWindow();

    // Made by the program; each object owns its window.
    CComboBox combo;
    CListCtrl list;
    CEdit number;
    CSpinButtonCtrl spin;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, CRect(5, 150, 105, 250), &dlg, 3001));
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(110, 150, 300, 220), &dlg, 3002));
    ASSERT_TRUE(number.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(310, 150, 360, 170), &dlg, 3003));
    // The buddy is the control created just before the spin, so number has to be made directly
    // ahead of it.
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_AUTOBUDDY, CRect(360, 150, 376, 170), &dlg, 3004));
    EXPECT_EQ(dlg.GetDlgItem(3001), &combo);
    combo.AddString(u"b");
    EXPECT_EQ(combo.AddString(u"A"), 0);
    list.InsertColumn(0, u"Rule", LVCFMT_LEFT, 80);
    list.InsertItem(0, u"one");
    list.InsertItem(1, u"two");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);  // one selection at most
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    // The second selection replaced the first instead of being refused.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(spin.GetBuddy(), &number);
    spin.SetRange(0, 9);
    spin.SetPos(7);
    CString text;
    number.GetWindowText(text);
    EXPECT_EQ(text, u"7");
}

// Puts Latin, accented Greek and pointed Hebrew into the controls and saves a picture for a person
// to look at. The test checks only that the file was saved, not what it shows.
TEST_F(ControlsTest, ScreenshotOfEveryControl)
{
    FillPassages();
    for (const char16_t* name : {u"English", u"Bislama", u"Tok Pisin"})
        dlg.m_language.AddString(name);
    // The combo is sorted, so index 1 is English, after Bislama.
    dlg.m_language.SetCurSel(1);
    dlg.m_constituent.AddString(u"Noun Phrase");
    dlg.m_constituent.SetWindowText(u"Noun Phrase");
    for (const char16_t* w : {u"λόγος", u"ἀλήθεια", u"דָּבָר", u"ζωή"})
        dlg.m_words.AddString(w);
    dlg.m_words.SetCurSel(1);
    for (const char16_t* w : {u"אֱמֶת", u"χάρις", u"agape"})
        dlg.m_chosen.AddString(w);
    // SetSel selects by default, and this list takes several selections, so both items end up
    // marked.
    dlg.m_chosen.SetSel(0);
    dlg.m_chosen.SetSel(2);
    dlg.m_passages.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    dlg.m_spin.SetRange(1, 22);
    dlg.m_spin.SetPos(16);
    dlg.m_progress.SetRange(0, 100);
    dlg.m_progress.SetPos(60);
    EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/controls-dialog.png"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
