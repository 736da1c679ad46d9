// The tree control: what the program reads back, and what the parent hears
// of the person's clicks, keys and drags (and may refuse).
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Drives a tree control inside a real dialog by sending Qt mouse and key events to its widget, and
// checks the Windows-style notifications that reach the parent. The dialog writes each
// notification as a short string, in order, and answers from flags the test sets beforehand. The
// fixture builds the same small tree for each test, turns tree coordinates into events, and hands
// out the recorded strings, clearing them each time. Drawing tests render the widget to an image
// and look at its pixels.
enum : UINT { IDD_TREE = 9131 };
enum : int { IDC_RULES = 2101 };

void RegisterTreeTemplate()
{
    AfxRegisterTemplate({.id = IDD_TREE,
        .caption = u"Rules",
        .cx = 200,
        .cy = 150,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
        .controls = {
            rc::Control(u"", IDC_RULES, CtlClass::TreeView,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 7,
                186, 120),
            rc::DefPushButton(u"OK", IDOK, 143, 131, 50, 14),
        }});
}

// Records what the parent hears, in order, and answers as the test asks.
class CTreeDlg : public CDialog {
public:
    CTreeDlg() : CDialog(IDD_TREE) {}
    CTreeCtrl m_tree;
    // Filled by the handlers below and emptied by the fixture's Heard(), so a test sees just what
    // happened since its last call.
    std::vector<std::string> heard;
    // Becomes the result of TVN_SELCHANGING, where nonzero keeps the old selection.
    bool refuseSelection = false;
    bool refuseExpanding = false;
    // Nonzero tells the tree that the parent has dealt with the double-click, so the item does not
    // toggle.
    LRESULT dblclkResult = 0;
    // With the default answer the tree sends no item stages; a test that wants them sets
    // CDRF_NOTIFYITEMDRAW.
    LRESULT prepaintAnswer = CDRF_DODEFAULT;
    HTREEITEM colourItem = nullptr;  // drawn red on yellow in a big font
    // Used for both colourItem and postItem, so a test must create it before painting with either
    // one set.
    CFont bigFont;
    // Copies taken before the handler changes colours, so they hold what the tree offered.
    std::vector<NMTVCUSTOMDRAW> itemsDrawn;
    // Asks for its post-paint, where a green box with a blue "POST" is drawn
    // over its row from x 60 on.
    HTREEITEM postItem = nullptr;
    // Must be created before a test sets postItem and paints.
    CBrush green;
    std::vector<NMTVCUSTOMDRAW> postsDrawn;
    int prepaints = 0;
    // These three are read while NM_CLICK is being handled, which lets a test see the state before
    // the selection moves.
    HTREEITEM selectedAtClick = nullptr;
    HTREEITEM hitAtClick = nullptr;
    UINT hitFlagsAtClick = 0;
    NMTREEVIEW lastDrag{};

    // A null handle becomes "-", as in "selchanging ->Clauses 0" when nothing was selected before.
    std::string Name(HTREEITEM h) const { return h ? m_tree.GetItemText(h).ToUtf8() : "-"; }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_RULES, m_tree); }
    // Writes old>new and then the cause: 0 for the program, 1 for the mouse, 2 for the keyboard.
    void OnSelChanging(NMHDR* p, LRESULT* r)
    {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(p);
        heard.push_back("selchanging " + Name(nm->itemOld.hItem) + ">" + Name(nm->itemNew.hItem) + " " +
                        std::to_string(nm->action));
        *r = refuseSelection ? 1 : 0;
    }
    // The last number here is the new item's data, not the cause. Selecting Noun Phrases by key
    // gives "selchanging ... 2" for the keyboard and "selchanged ... 2" for its data.
    void OnSelChanged(NMHDR* p, LRESULT*)
    {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(p);
        heard.push_back("selchanged " + Name(nm->itemOld.hItem) + ">" + Name(nm->itemNew.hItem) + " " +
                        std::to_string(nm->itemNew.lParam));
    }
    // The number is the action: 1 collapses, 2 expands. A nonzero result refuses it, and then no
    // "expanded" line follows.
    void OnExpanding(NMHDR* p, LRESULT* r)
    {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(p);
        heard.push_back("expanding " + Name(nm->itemNew.hItem) + " " + std::to_string(nm->action));
        *r = refuseExpanding ? 1 : 0;
    }
    void OnExpanded(NMHDR* p, LRESULT*)
    {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(p);
        heard.push_back("expanded " + Name(nm->itemNew.hItem) + " " + std::to_string(nm->action));
    }
    void OnClick(NMHDR*, LRESULT*)
    {
        heard.push_back("click");
        selectedAtClick = m_tree.GetSelectedItem();
        CPoint pt;
        // The tests send events without moving a real pointer, so this relies on GetCursorPos
        // answering with the point of the event being handled.
        GetCursorPos(&pt);
        m_tree.ScreenToClient(&pt);
        hitAtClick = m_tree.HitTest(pt, &hitFlagsAtClick);
    }
    void OnRClick(NMHDR*, LRESULT*) { heard.push_back("rclick"); }
    void OnDblClk(NMHDR*, LRESULT* r)
    {
        heard.push_back("dblclk");
        *r = dblclkResult;
    }
    // Records Windows virtual-key codes, not Qt's: Key_Down arrives as 40.
    void OnKeyDown(NMHDR* p, LRESULT*)
    {
        heard.push_back("key " + std::to_string(reinterpret_cast<NMTVKEYDOWN*>(p)->wVKey));
    }
    void OnBeginDrag(NMHDR* p, LRESULT*)
    {
        // Copied whole, because the test reads it after the notification has returned.
        lastDrag = *reinterpret_cast<NMTREEVIEW*>(p);
        heard.push_back("begindrag " + Name(lastDrag.itemNew.hItem));
    }
    // Handles three stages. The paint's start is counted and answered, the post-paint draws the
    // box, and whatever remains is taken as an item's pre-paint.
    void OnCustomDraw(NMHDR* p, LRESULT* r)
    {
        auto* nm = reinterpret_cast<NMTVCUSTOMDRAW*>(p);
        if (nm->nmcd.dwDrawStage == CDDS_PREPAINT) {
            ++prepaints;
            *r = prepaintAnswer;
            return;
        }
        if (nm->nmcd.dwDrawStage == CDDS_ITEMPOSTPAINT) {
            postsDrawn.push_back(*nm);
            CDC* dc = CDC::FromHandle(nm->nmcd.hdc);
            CRect box(nm->nmcd.rc);
            // Leaves the first 60 pixels of the row as the tree drew them, which a test uses to
            // check that the box stays in its bounds.
            box.left += 60;
            dc->FillRect(&box, &green);
            dc->SelectObject(&bigFont);
            dc->SetTextColor(RGB(0, 0, 255));
            // Otherwise the text would paint its own background over the green.
            dc->SetBkMode(TRANSPARENT);
            dc->DrawText(u"POST", &box, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
            return;
        }
        // Must come before the colours are changed below, since a test compares the recorded
        // background with the selection's.
        itemsDrawn.push_back(*nm);
        // postItem and colourItem must not name the same item: the second answer would replace
        // this one and no post-paint would come.
        if (reinterpret_cast<HTREEITEM>(nm->nmcd.dwItemSpec) == postItem)
            *r = CDRF_NOTIFYPOSTPAINT;
        if (reinterpret_cast<HTREEITEM>(nm->nmcd.dwItemSpec) == colourItem) {
            nm->clrText = RGB(255, 0, 0);
            nm->clrTextBk = RGB(255, 255, 0);
            nm->font = &bigFont;
            *r = CDRF_NEWFONT;
        }
    }
    DECLARE_MESSAGE_MAP()
};

// Each entry ties a notification code from IDC_RULES to its handler; a code without an entry would
// leave no trace in heard.
BEGIN_MESSAGE_MAP(CTreeDlg, CDialog)
    ON_NOTIFY(TVN_SELCHANGING, IDC_RULES, &CTreeDlg::OnSelChanging)
    ON_NOTIFY(TVN_SELCHANGED, IDC_RULES, &CTreeDlg::OnSelChanged)
    ON_NOTIFY(TVN_ITEMEXPANDING, IDC_RULES, &CTreeDlg::OnExpanding)
    ON_NOTIFY(TVN_ITEMEXPANDED, IDC_RULES, &CTreeDlg::OnExpanded)
    ON_NOTIFY(NM_CLICK, IDC_RULES, &CTreeDlg::OnClick)
    ON_NOTIFY(NM_RCLICK, IDC_RULES, &CTreeDlg::OnRClick)
    ON_NOTIFY(NM_DBLCLK, IDC_RULES, &CTreeDlg::OnDblClk)
    ON_NOTIFY(TVN_KEYDOWN, IDC_RULES, &CTreeDlg::OnKeyDown)
    ON_NOTIFY(TVN_BEGINDRAG, IDC_RULES, &CTreeDlg::OnBeginDrag)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_RULES, &CTreeDlg::OnCustomDraw)
END_MESSAGE_MAP()

using Strings = std::vector<std::string>;

// Holds a shown dialog with a six-item tree. Branches start collapsed and nothing is selected, so
// a test that needs Relative Clauses on screen expands Clauses first.
class TreeCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTreeTemplate();
        // The template has to be registered by now, and m_tree has to be attached through
        // DoDataExchange before the first Add below.
        ASSERT_TRUE(dlg.Create(IDD_TREE));
        dlg.ShowWindow(SW_SHOW);
        // Clauses
        //   Relative Clauses (data 11)
        //     Subject (data 111)
        //     Object (data 112)
        //   Adverbial Clauses (data 12)
        // Noun Phrases (data 2)
        clauses = Add(u"Clauses", TVI_ROOT, 1);
        relative = Add(u"Relative Clauses", clauses, 11);
        subject = Add(u"Subject", relative, 111);
        object = Add(u"Object", relative, 112);
        adverbial = Add(u"Adverbial Clauses", clauses, 12);
        nouns = Add(u"Noun Phrases", TVI_ROOT, 2);
        // Lets Qt handle pending show and layout events before a test asks for item rectangles.
        Pump();
    }
    void TearDown() override { dlg.DestroyWindow(); }

    // The data comes back as lParam in notifications, which is how "selchanged" lines end in 1, 11
    // or 111.
    HTREEITEM Add(const char16_t* text, HTREEITEM parent, DWORD_PTR data)
    {
        HTREEITEM h = Tree().InsertItem(text, parent);
        Tree().SetItemData(h, data);
        return h;
    }
    CTreeCtrl& Tree() { return dlg.m_tree; }
    // Qt's item views take mouse events on the viewport, so events and painted positions refer to
    // it and not to the outer widget.
    QWidget* Rows() { return qobject_cast<QTreeWidget*>(Tree().GetWidget())->viewport(); }
    static void Pump() { QApplication::processEvents(); }

    // A client point of the tree at x pixels right of the item's text start.
    CPoint OnItem(HTREEITEM h, int x = 5)
    {
        // TRUE asks for the text's rectangle alone, so the default x of 5 lands on the label,
        // halfway down the row.
        CRect r;
        EXPECT_TRUE(Tree().GetItemRect(h, &r, TRUE));
        return CPoint(r.left + x, (r.top + r.bottom) / 2);
    }
    // Takes client coordinates of the tree and maps them to the viewport, which may sit inside a
    // border. sendEvent delivers at once, so the notifications are already recorded on return.
    void Mouse(QEvent::Type type, Qt::MouseButton button, CPoint client, Qt::MouseButtons held)
    {
        const QPoint at = Rows()->mapFrom(Tree().GetWidget(), QPoint(client.x, client.y));
        QMouseEvent e(type, QPointF(at), QPointF(Rows()->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(Rows(), &e);
    }
    void Click(CPoint client, Qt::MouseButton button = Qt::LeftButton)
    {
        // Following Qt, the buttons held include the one just pressed and no longer include the
        // one just released.
        Mouse(QEvent::MouseButtonPress, button, client, button);
        Mouse(QEvent::MouseButtonRelease, button, client, Qt::NoButton);
    }
    // Qt sends a double-click event in place of the second press, so the order is press, release,
    // double-click, release. The parent therefore hears one "click" and then "dblclk".
    void DoubleClick(CPoint client)
    {
        Click(client);
        Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, client, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, client, Qt::NoButton);
    }
    // Sends the press alone, to the tree widget and not to the viewport as with the mouse.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(Tree().GetWidget(), &e);
    }
    // Also called with its result ignored, to drop what a test's preparation caused.
    Strings Heard()
    {
        Strings h = dlg.heard;
        dlg.heard.clear();
        return h;
    }
    // Both the repaint and the grab may paint, so tests must not count on an exact number of draw
    // notifications.
    QImage Picture()
    {
        Tree().GetWidget()->repaint();
        return Tree().GetWidget()->grab().toImage();
    }

    // A member of the fixture, so it outlives the images and other locals of a test body.
    CTreeDlg dlg;
    HTREEITEM clauses = nullptr, relative = nullptr, subject = nullptr, object = nullptr, adverbial = nullptr,
              nouns = nullptr;
};

// --- What the program reads and writes ----------------------------------------

TEST_F(TreeCtrlTest, NavigationTextsAndDeletingAnswerAsTheTreeStands)
{
    CTreeCtrl& t = Tree();
    // Counts items in collapsed branches too.
    EXPECT_EQ(t.GetCount(), 6u);
    struct Step {
        HTREEITEM from;
        UINT code;
        HTREEITEM to;
    };
    // Covers both ends of each direction: first and last siblings, a root's parent and a leaf's
    // child answer null. TVI_ROOT is accepted as a parent, whose first child is the first root.
    for (const Step& s : {Step{nullptr, TVGN_ROOT, clauses}, Step{clauses, TVGN_CHILD, relative},
             Step{TVI_ROOT, TVGN_CHILD, clauses}, Step{relative, TVGN_NEXT, adverbial},
             Step{adverbial, TVGN_PREVIOUS, relative}, Step{relative, TVGN_PREVIOUS, nullptr},
             Step{object, TVGN_PARENT, relative}, Step{clauses, TVGN_PARENT, nullptr},
             Step{nouns, TVGN_NEXT, nullptr}, Step{object, TVGN_CHILD, nullptr}}) {
        EXPECT_EQ(t.GetNextItem(s.from, s.code), s.to) << dlg.Name(s.from) << " code " << s.code;
    }
    EXPECT_EQ(t.GetPrevSiblingItem(nouns), clauses);
    EXPECT_TRUE(t.ItemHasChildren(relative));
    EXPECT_FALSE(t.ItemHasChildren(subject));

    // Texts of any length up to the longest a rule name takes, whole.
    const CString longText(std::u16string(999, u'ά').c_str());
    ASSERT_TRUE(t.SetItemText(subject, longText));
    EXPECT_EQ(t.GetItemText(subject), longText);
    // Room for the 999 characters and the terminator exactly.
    std::vector<TCHAR> buffer(1000);
    TVITEM item;
    item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE | TVIF_CHILDREN;
    item.hItem = subject;
    item.pszText = buffer.data();
    item.cchTextMax = 1000;
    ASSERT_TRUE(t.GetItem(&item));
    EXPECT_EQ(CString(buffer.data()), longText);
    EXPECT_EQ(item.lParam, 111);
    EXPECT_EQ(item.cChildren, 0);
    // A short buffer gets what fits, ended.
    item.cchTextMax = 4;
    // A size of 4 includes the terminator, so three letters come back.
    ASSERT_TRUE(t.GetItem(&item));
    EXPECT_EQ(CString(buffer.data()), CString(u"ά\u03ac\u03ac"));

    // The last argument is the mask of bits to change, the one before it their new values.
    ASSERT_TRUE(t.SetItemState(relative, TVIS_BOLD | TVIS_EXPANDED, TVIS_BOLD | TVIS_EXPANDED));
    EXPECT_EQ(t.GetItemState(relative, TVIS_BOLD | TVIS_EXPANDED), TVIS_BOLD | TVIS_EXPANDED);

    // Deleting takes the item's branch, tells the parent nothing, and the
    // handles that are gone answer as nothing.
    ASSERT_TRUE(t.SelectItem(object));
    // Drops the selection's own lines, so that the check below hears the deletion alone.
    Heard();
    // The selected item lies in this branch, so the selection is lost as well, still without a
    // notification.
    ASSERT_TRUE(t.DeleteItem(relative));
    EXPECT_TRUE(Heard().empty());
    // Relative Clauses, Subject and Object are gone: 6 - 3 = 3.
    EXPECT_EQ(t.GetCount(), 3u);
    EXPECT_EQ(t.GetChildItem(clauses), adverbial);
    EXPECT_FALSE(t.DeleteItem(nullptr) == FALSE);  // null: the whole tree
    EXPECT_EQ(t.GetCount(), 0u);
    EXPECT_EQ(t.GetRootItem(), nullptr);
}

// --- Selection -----------------------------------------------------------------

TEST_F(TreeCtrlTest, SelectionAsksFirstAndARefusalKeepsTheOldItem)
{
    CTreeCtrl& t = Tree();
    ASSERT_TRUE(t.SelectItem(clauses));
    // Both lines name the same move, but 0 is the cause (the program) and 1 is the data of
    // Clauses. The first two literals join into one string.
    EXPECT_EQ(Heard(), (Strings{"selchanging -" ">Clauses 0", "selchanged ->Clauses 1"}));

    dlg.refuseSelection = true;
    EXPECT_FALSE(t.SelectItem(nouns));
    Click(OnItem(nouns));
    // Clauses is collapsed, so the row below it is Noun Phrases.
    Key(Qt::Key_Down);
    EXPECT_EQ(t.GetSelectedItem(), clauses);
    // Three refused attempts with three causes: 0 from SelectItem, 1 from the click, 2 from the
    // key. None is followed by "selchanged", and the click and the key are still heard.
    EXPECT_EQ(Heard(), (Strings{"selchanging Clauses>Noun Phrases 0", "click", "selchanging Clauses>Noun Phrases 1",
                           "key 40", "selchanging Clauses>Noun Phrases 2"}));

    dlg.refuseSelection = false;
    Key(Qt::Key_Down);
    EXPECT_EQ(t.GetSelectedItem(), nouns);
    EXPECT_EQ(Heard(),
        (Strings{"key 40", "selchanging Clauses>Noun Phrases 2", "selchanged Clauses>Noun Phrases 2"}));
}

// Pins the order a parent may depend on: NM_CLICK arrives while the old item is still selected,
// and the selection is asked about and moved afterwards.
TEST_F(TreeCtrlTest, ClickIsHeardBeforeTheSelectionMovesAndTheCursorPointFindsTheItem)
{
    Tree().SelectItem(clauses);
    Heard();
    Click(OnItem(nouns));
    EXPECT_EQ(dlg.selectedAtClick, clauses);
    EXPECT_EQ(dlg.hitAtClick, nouns);
    EXPECT_TRUE(dlg.hitFlagsAtClick & TVHT_ONITEMLABEL);
    EXPECT_EQ(Tree().GetSelectedItem(), nouns);
    EXPECT_EQ(Heard(), (Strings{"click", "selchanging Clauses>Noun Phrases 1", "selchanged Clauses>Noun Phrases 2"}));

    // The right button is heard and moves nothing.
    Click(OnItem(clauses), Qt::RightButton);
    EXPECT_EQ(Heard(), (Strings{"rclick"}));
    EXPECT_EQ(Tree().GetSelectedItem(), nouns);
}

// --- Expanding -----------------------------------------------------------------

TEST_F(TreeCtrlTest, ThePersonsExpandingIsAskedAndMayBeRefused)
{
    CTreeCtrl& t = Tree();
    // The program's Expand is silent.
    t.Expand(clauses, TVE_EXPAND);
    // SetUp's lines would show here as well, so this also proves that inserting items is silent.
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(t.GetItemState(clauses, TVIS_EXPANDED));

    // The button left of the item.
    CRect r;
    t.GetItemRect(relative, &r, TRUE);
    UINT flags = 0;
    // Eight pixels left of the text is the button while the tree has no pictures; with an image
    // list the icon would lie there.
    const CPoint button(r.left - 8, (r.top + r.bottom) / 2);
    EXPECT_EQ(t.HitTest(button, &flags), relative);
    EXPECT_EQ(flags, TVHT_ONITEMBUTTON);
    Click(button);
    EXPECT_TRUE(t.GetItemState(relative, TVIS_EXPANDED));
    // The button acts before the click is reported, the reverse of the order for a selection.
    EXPECT_EQ(Heard(), (Strings{"expanding Relative Clauses 2", "expanded Relative Clauses 2", "click"}));
    // Using the button selects nothing.
    EXPECT_EQ(t.GetSelectedItem(), nullptr);

    dlg.refuseExpanding = true;
    Click(button);
    EXPECT_TRUE(t.GetItemState(relative, TVIS_EXPANDED));
    // The item is open, so this click asks to collapse it (1). After the refusal there is no
    // "expanded" line.
    EXPECT_EQ(Heard(), (Strings{"expanding Relative Clauses 1", "click"}));
    dlg.refuseExpanding = false;

    t.SelectItem(subject);
    Heard();
    Key(Qt::Key_Left);  // Subject has no children: up to its parent
    EXPECT_EQ(t.GetSelectedItem(), relative);
    Key(Qt::Key_Left);  // expanded: collapses
    EXPECT_FALSE(t.GetItemState(relative, TVIS_EXPANDED));
    Key(Qt::Key_Right);
    EXPECT_TRUE(t.GetItemState(relative, TVIS_EXPANDED));
    Key(Qt::Key_Right);
    EXPECT_EQ(t.GetSelectedItem(), subject);
    // Each key is heard before what it causes. Left moves to the parent and then collapses it;
    // Right expands and then moves to the first child, so four presses end where they began.
    EXPECT_EQ(Heard(), (Strings{"key 37", "selchanging Subject>Relative Clauses 2",
                           "selchanged Subject>Relative Clauses 11", "key 37", "expanding Relative Clauses 1",
                           "expanded Relative Clauses 1", "key 39", "expanding Relative Clauses 2",
                           "expanded Relative Clauses 2", "key 39", "selchanging Relative Clauses>Subject 2",
                           "selchanged Relative Clauses>Subject 111"}));

    // Collapsing above the selection brings the selection up to the item.
    Click(button);
    EXPECT_EQ(t.GetSelectedItem(), relative);
    EXPECT_FALSE(t.GetItemState(relative, TVIS_EXPANDED));
    // The selection moves between "expanding" and "expanded", with cause 0 although a click set it
    // off.
    EXPECT_EQ(Heard(), (Strings{"expanding Relative Clauses 1", "selchanging Subject>Relative Clauses 0",
                           "selchanged Subject>Relative Clauses 11", "expanded Relative Clauses 1", "click"}));
}

// The parent's answer to NM_DBLCLK decides whether the default toggle happens.
TEST_F(TreeCtrlTest, DoubleClickTogglesUnlessTheParentAnswersNonzero)
{
    CTreeCtrl& t = Tree();
    dlg.dblclkResult = 1;
    DoubleClick(OnItem(clauses));
    EXPECT_FALSE(t.GetItemState(clauses, TVIS_EXPANDED));
    // The first click of the pair selects as usual; nothing about expanding follows "dblclk".
    EXPECT_EQ(Heard(), (Strings{"click", "selchanging ->Clauses 1", "selchanged ->Clauses 1", "dblclk"}));

    dlg.dblclkResult = 0;
    DoubleClick(OnItem(clauses));
    EXPECT_TRUE(t.GetItemState(clauses, TVIS_EXPANDED));
    // Clauses is already selected, so no selection lines appear, and the toggle comes after the
    // parent has answered.
    EXPECT_EQ(Heard(), (Strings{"click", "dblclk", "expanding Clauses 2", "expanded Clauses 2"}));
}

// A double-click that opens a box loses its release to the box; the next
// click is a click of its own all the same.
TEST_F(TreeCtrlTest, AClickAfterADoubleClickWhoseReleaseWentElsewhereSelects)
{
    dlg.dblclkResult = 1;
    Click(OnItem(clauses));
    // No release is sent after this, as when a box opened by the handler takes it. The next press
    // must not be taken as part of this double-click.
    Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, OnItem(clauses), Qt::LeftButton);
    Heard();
    Click(OnItem(nouns));
    EXPECT_EQ(Tree().GetSelectedItem(), nouns);
    EXPECT_EQ(Heard(), (Strings{"click", "selchanging Clauses>Noun Phrases 1", "selchanged Clauses>Noun Phrases 2"}));
}

// --- Keys and dragging ------------------------------------------------------------

TEST_F(TreeCtrlTest, EveryKeyIsHeardModifiersAndDeleteIncluded)
{
    Tree().SelectItem(nouns);
    Heard();
    Key(Qt::Key_Control, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_Shift, Qt::ShiftModifier);
    // The codes are Ctrl 17, Delete 46, C 67 and Shift 16.
    EXPECT_EQ(Heard(), (Strings{"key 17", "key 46", "key 67", "key 16"}));
    // Ctrl+C must not act as a search by first letter, which could move to Clauses.
    EXPECT_EQ(Tree().GetSelectedItem(), nouns);
}

// A press that turns into a drag gives neither a click nor a selection change, and further moves
// do not begin a second drag.
TEST_F(TreeCtrlTest, HoldingTheButtonAndMovingBeginsADragOnceWithoutAClick)
{
    Tree().SelectItem(nouns);
    Heard();
    const CPoint from = OnItem(clauses);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, from, Qt::LeftButton);
    // One pixel is within the distance Qt allows a hand to tremble during a click.
    Mouse(QEvent::MouseMove, Qt::NoButton, CPoint(from.x + 1, from.y), Qt::LeftButton);
    EXPECT_TRUE(dlg.heard.empty());  // not yet past the drag distance
    Mouse(QEvent::MouseMove, Qt::NoButton, CPoint(from.x + 20, from.y + 8), Qt::LeftButton);
    Mouse(QEvent::MouseMove, Qt::NoButton, CPoint(from.x + 30, from.y + 12), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, CPoint(from.x + 30, from.y + 12), Qt::NoButton);
    EXPECT_EQ(Heard(), (Strings{"begindrag Clauses"}));
    EXPECT_EQ(dlg.lastDrag.itemNew.lParam, 1);
    // The reported point is where the button went down, not where the drag was recognised 20
    // pixels further on.
    EXPECT_EQ(dlg.lastDrag.ptDrag.x, from.x);
    EXPECT_EQ(dlg.lastDrag.ptDrag.y, from.y);
    EXPECT_EQ(Tree().GetSelectedItem(), nouns);

    // The picture of the item's text grows with the text.
    std::unique_ptr<CImageList> image(Tree().CreateDragImage(clauses));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetImageCount(), 1);
    Tree().SetItemText(nouns, u"Noun Phrases with a much longer name");
    std::unique_ptr<CImageList> longer(Tree().CreateDragImage(nouns));
    EXPECT_GT(longer->Pixmap(0).width(), image->Pixmap(0).width());
    EXPECT_EQ(Tree().CreateDragImage(nullptr), nullptr);
}

// --- Places, visibility and drawing ---------------------------------------------------

TEST_F(TreeCtrlTest, HitTestNamesThePlaceAndVisibleItemsFollowExpanding)
{
    CTreeCtrl& t = Tree();
    struct Case {
        CPoint at;
        HTREEITEM item;
        UINT flags;
    };
    CRect label;
    t.GetItemRect(nouns, &label, TRUE);
    CRect client;
    t.GetClientRect(&client);
    // The branches are collapsed, so Noun Phrases is the last row and 40 pixels below it is empty
    // space. Points 5 pixels outside the client area test above and below.
    for (const Case& c : {Case{OnItem(nouns), nouns, TVHT_ONITEMLABEL},
             Case{CPoint(client.right - 10, label.top + 2), nouns, TVHT_ONITEMRIGHT},
             Case{CPoint(label.left + 5, label.bottom + 40), nullptr, TVHT_NOWHERE},
             Case{CPoint(10, -5), nullptr, TVHT_ABOVE}, Case{CPoint(10, client.bottom + 5), nullptr, TVHT_BELOW}}) {
        UINT flags = 0;
        EXPECT_EQ(t.HitTest(c.at, &flags), c.item) << c.at.x << "," << c.at.y;
        EXPECT_EQ(flags, c.flags) << c.at.x << "," << c.at.y;
    }

    // Collapsed branches are passed over.
    EXPECT_EQ(t.GetFirstVisibleItem(), clauses);
    EXPECT_EQ(t.GetNextVisibleItem(clauses), nouns);
    // Subject is hidden in a collapsed branch, so it has no next visible item.
    EXPECT_EQ(t.GetNextVisibleItem(subject), nullptr);
    t.Expand(clauses, TVE_EXPAND);
    EXPECT_EQ(t.GetNextVisibleItem(clauses), relative);
    EXPECT_EQ(t.GetPrevVisibleItem(nouns), adverbial);

    // Many items: the count of whole rows, and scrolling one into view.
    for (int i = 0; i < 40; ++i) {
        CString name;
        name.Format(u"Rule %d", i);
        t.InsertItem(name, nouns);
    }
    const UINT rows = t.GetVisibleCount();
    // Whole-number division drops a row that is cut off at the bottom.
    EXPECT_EQ(rows, static_cast<UINT>(Rows()->height() / t.GetItemHeight()));
    HTREEITEM last = t.GetChildItem(nouns);
    // Walks the siblings to the end; the last of the 40 is "Rule 39".
    while (t.GetNextSiblingItem(last))
        last = t.GetNextSiblingItem(last);
    // Noun Phrases is still collapsed, so this must open the parent as well as scroll.
    ASSERT_TRUE(t.EnsureVisible(last));
    Pump();
    EXPECT_TRUE(t.GetItemState(nouns, TVIS_EXPANDED));
    CRect r;
    // FALSE gives the row's rectangle rather than the text's, so the point below is set 30 pixels
    // in.
    t.GetItemRect(last, &r, FALSE);
    UINT flags = 0;
    EXPECT_EQ(t.HitTest(CPoint(r.left + 30, (r.top + r.bottom) / 2), &flags), last);
    EXPECT_NE(t.GetFirstVisibleItem(), clauses);
    // With TVGN_FIRSTVISIBLE, Select scrolls the item to the top rather than selecting it.
    ASSERT_TRUE(t.Select(relative, TVGN_FIRSTVISIBLE));
    EXPECT_EQ(t.GetFirstVisibleItem(), relative);
}

// Follows the parent's custom-draw answers into the picture: first which stages are sent, then
// whether colours and font are used, then what a selected item is offered.
TEST_F(TreeCtrlTest, CustomDrawColoursAndFontReachThePaintedItem)
{
    CTreeCtrl& t = Tree();
    LOGFONT lf{};
    // Negative means the height of the characters themselves, without the font's inner spacing.
    lf.lfHeight = -24;
    lf.lfWeight = FW_BOLD;
    ASSERT_TRUE(dlg.bigFont.CreateFontIndirect(&lf));
    dlg.colourItem = nouns;
    t.Expand(clauses, TVE_EXPAND);

    // Only the paint's start is asked unless the parent wants the items.
    Picture();
    EXPECT_GT(dlg.prepaints, 0);
    EXPECT_TRUE(dlg.itemsDrawn.empty());

    dlg.prepaintAnswer = CDRF_NOTIFYITEMDRAW;
    const QImage img = Picture();
    bool sawNouns = false;
    for (const NMTVCUSTOMDRAW& nm : dlg.itemsDrawn) {
        const auto h = reinterpret_cast<HTREEITEM>(nm.nmcd.dwItemSpec);
        EXPECT_EQ(static_cast<DWORD_PTR>(nm.nmcd.lItemlParam), t.GetItemData(h));
        // Only roots and their children can be on screen, since Relative Clauses is still
        // collapsed; hence levels 0 and 1.
        EXPECT_EQ(nm.iLevel, h == relative || h == adverbial ? 1 : 0) << dlg.Name(h);
        sawNouns = sawNouns || h == nouns;
    }
    EXPECT_TRUE(sawNouns);
    // The item's row shows the yellow background and red text in the big font.
    CRect r;
    t.GetItemRect(nouns, &r, TRUE);
    int yellow = 0, red = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const QColor c = img.pixelColor(x, y);
            // Each true condition adds one. The limits are loose because the edges of letters
            // blend red with yellow.
            yellow += c.red() > 240 && c.green() > 240 && c.blue() < 20;
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    }
    EXPECT_GT(yellow, 50);
    EXPECT_GT(red, 20);
    CRect other;
    t.GetItemRect(clauses, &other, TRUE);
    // Samples near the label's right end, where the neighbour must have kept its own background.
    EXPECT_NE(img.pixelColor(other.right - 2, (other.top + other.bottom) / 2), QColor(255, 255, 0));
    EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/tree-customdraw.png"));

    // A selected item is offered the selection's colours; a background of
    // its own fills its whole row, the branch part left of it too.
    dlg.colourItem = subject;
    t.Expand(relative, TVE_EXPAND);
    t.SelectItem(subject);
    // Expanding and selecting may already have painted, so old records would mix with the new
    // picture.
    dlg.itemsDrawn.clear();
    const QImage selected = Picture();
    const QColor highlight = Rows()->palette().color(QPalette::Highlight);
    bool sawSubject = false;
    for (const NMTVCUSTOMDRAW& nm : dlg.itemsDrawn) {
        if (reinterpret_cast<HTREEITEM>(nm.nmcd.dwItemSpec) != subject)
            continue;
        sawSubject = true;
        EXPECT_TRUE(nm.nmcd.uItemState & CDIS_SELECTED);
        // The record was copied before the handler set yellow, so it still shows the highlight the
        // tree offered.
        EXPECT_EQ(nm.clrTextBk, RGB(highlight.red(), highlight.green(), highlight.blue()));
    }
    EXPECT_TRUE(sawSubject);
    t.GetItemRect(subject, &r, TRUE);
    // Makes sure that x = 3, sampled next, really lies left of the text.
    EXPECT_GT(r.left, 20);
    EXPECT_EQ(selected.pixelColor(3, (r.top + r.bottom) / 2), QColor(255, 255, 0));

    // Not painted, not asked.
    t.SetRedraw(FALSE);
    dlg.prepaints = 0;
    t.GetWidget()->repaint();
    // Even an explicit repaint asks the parent nothing while redrawing is off.
    EXPECT_EQ(dlg.prepaints, 0);
    t.SetRedraw(TRUE);
}

// Checks the post-paint stage: which item gets it, in which coordinates, and that drawing through
// its HDC lands on top of the finished row.
TEST_F(TreeCtrlTest, AnItemThatAsksIsDrawnOnThroughADcAfterItsRow)
{
    CTreeCtrl& t = Tree();
    LOGFONT lf{};
    lf.lfHeight = -12;
    lf.lfWeight = FW_BOLD;
    ASSERT_TRUE(dlg.bigFont.CreateFontIndirect(&lf));
    ASSERT_TRUE(dlg.green.CreateSolidBrush(RGB(0, 160, 0)));
    dlg.postItem = nouns;
    dlg.prepaintAnswer = CDRF_NOTIFYITEMDRAW;
    const QImage img = Picture();

    // Only the item that asked, with its whole row in the painter's
    // coordinates, as at its pre-paint.
    ASSERT_FALSE(dlg.postsDrawn.empty());
    const QPoint origin = Rows()->pos();
    CRect r;
    t.GetItemRect(nouns, &r, FALSE);
    // GetItemRect answers in the tree's client coordinates while the notification uses the
    // viewport's. If the viewport sat one pixel in, a top of 21 would become 20.
    r.OffsetRect(-origin.x(), -origin.y());
    for (const NMTVCUSTOMDRAW& nm : dlg.postsDrawn) {
        EXPECT_EQ(nm.nmcd.dwDrawStage, CDDS_ITEMPOSTPAINT);
        EXPECT_EQ(reinterpret_cast<HTREEITEM>(nm.nmcd.dwItemSpec), nouns);
        EXPECT_EQ(static_cast<DWORD_PTR>(nm.nmcd.lItemlParam), 2u);
        EXPECT_EQ(CRect(nm.nmcd.rc), CRect(0, r.top, Rows()->width(), r.bottom));
    }
    for (const NMTVCUSTOMDRAW& nm : dlg.itemsDrawn) {
        if (reinterpret_cast<HTREEITEM>(nm.nmcd.dwItemSpec) == nouns) {
            EXPECT_EQ(CRect(nm.nmcd.rc), CRect(0, r.top, Rows()->width(), r.bottom));
        }
    }

    // What it drew lies over the row the tree drew, and nowhere else.
    const int y = origin.y() + (r.top + r.bottom) / 2;
    int green = 0, blue = 0;
    for (int x = origin.x() + 60; x < origin.x() + Rows()->width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        // The brush fills flat and can be matched exactly; the text's smoothed edges need the
        // wider range for blue.
        green += c == QColor(0, 160, 0);
        blue += c.blue() > 150 && c.red() < 100 && c.green() < 120;
    }
    EXPECT_GT(green, 100);
    EXPECT_GT(blue, 2);
    // Ten pixels left of the box, on the same row.
    EXPECT_NE(img.pixelColor(origin.x() + 50, y), QColor(0, 160, 0));
    CRect other;
    t.GetItemRect(clauses, &other, FALSE);
    // Within the box's width but on another row. This rectangle was not shifted, so it fits the
    // picture as it is.
    EXPECT_NE(img.pixelColor(origin.x() + 100, (other.top + other.bottom) / 2), QColor(0, 160, 0));

    // Without the items' pre-paint there is no post-paint either.
    dlg.prepaintAnswer = CDRF_DODEFAULT;
    dlg.postsDrawn.clear();
    Picture();
    EXPECT_TRUE(dlg.postsDrawn.empty());
}

// Covers the drop highlight, which is kept apart from the selection, and then item pictures, which
// move the icon's place in front of the label.
TEST_F(TreeCtrlTest, DropHighlightAndItemPictures)
{
    CTreeCtrl& t = Tree();
    // Selects a different item from the drop target, so the two states can be told apart.
    t.SelectItem(clauses);
    ASSERT_TRUE(t.SelectDropTarget(nouns));
    EXPECT_EQ(t.GetDropHilightItem(), nouns);
    EXPECT_EQ(t.GetItemState(nouns, TVIS_DROPHILITED), TVIS_DROPHILITED);
    EXPECT_EQ(t.GetNextItem(nullptr, TVGN_DROPHILITE), nouns);
    EXPECT_EQ(t.GetItemState(clauses, TVIS_DROPHILITED), 0u);
    // The highlighted row is drawn as the selected one.
    const QImage img = Picture();
    CRect n, c;
    t.GetItemRect(nouns, &n, FALSE);
    t.GetItemRect(clauses, &c, FALSE);
    const QColor highlight = Tree().GetWidget()->palette().color(QPalette::Highlight);
    EXPECT_EQ(img.pixelColor(n.right - 4, (n.top + n.bottom) / 2), highlight);
    // Clauses is still the selected item, yet it loses the highlight colour while a drop target is
    // set.
    EXPECT_NE(img.pixelColor(c.right - 4, (c.top + c.bottom) / 2), highlight);
    ASSERT_TRUE(t.SelectDropTarget(nullptr));
    EXPECT_EQ(t.GetDropHilightItem(), nullptr);
    t.SelectDropTarget(nouns);
    t.DeleteItem(nouns);
    // Deleting the target clears it, so no handle to a deleted item is given back.
    EXPECT_EQ(t.GetDropHilightItem(), nullptr);

    // A picture before the text: the place left of the label is its icon.
    QPixmap book(16, 16);
    book.fill(Qt::darkGreen);
    CImageList images;
    images.AddPixmap(book);
    // Returns the list that was set before, null the first time.
    EXPECT_EQ(t.SetImageList(&images, TVSIL_NORMAL), nullptr);
    ASSERT_TRUE(t.SetItemImage(clauses, 0, 0));
    CRect r;
    t.GetItemRect(clauses, &r, TRUE);
    UINT flags = 0;
    // Twelve pixels left of the label falls within the 16-pixel picture.
    EXPECT_EQ(t.HitTest(CPoint(r.left - 12, (r.top + r.bottom) / 2), &flags), clauses);
    EXPECT_EQ(flags, TVHT_ONITEMICON);
    EXPECT_EQ(t.HitTest(CPoint(r.left + 4, (r.top + r.bottom) / 2), &flags), clauses);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);
    // The tree hands back the same pointer it was given. Taking the list out here also matters for
    // lifetime: images is a local and is destroyed before the fixture's dialog.
    EXPECT_EQ(t.SetImageList(nullptr, TVSIL_NORMAL), &images);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
