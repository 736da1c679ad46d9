// "Order the Grammar Topics" as a linguist meets it: Export Grammar Options'
// "Order the Topics" opens it; topics dragged in its tree take their new
// places with their keys; OK stores the order, Cancel leaves it.
#include <QApplication>

#include "editors/RuleDialogs/ExportGrammarOptionsDlg.h"
#include "editors/RuleDialogs/RuleDialogIds.h"
#include "editors/RuleDialogs/RuleDialogWindows.h"
#include "grammar/Builder/GrammarTopicOrderDlg.h"
#include "tests/views/Development/DevelopmentViewFixture.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"
#include "views/Development/DevelopmentResources.h"
#include "views/GenerateText/GenerateTextResources.h"

namespace {
namespace ZARN_UNITY_ID {

using Dlg = CGrammarTopicOrderDlg;

// The stored form of the topics: each entry is a name, "/", its key and a closing "|". The keys 1,
// 3, 2 differ from the positions, so a move that renumbered the topics instead of carrying their
// keys along would fail the comparisons below.
constexpr const char16_t* kTopics = u"Questions/1|Negation/3|Relative Clauses/2|";

// MoveTopic works on the text alone, so no window is needed here. The side a topic lands on
// depends on the direction of the drag: "Questions" dropped on "Relative Clauses" below it goes
// behind it and becomes the last, while "Relative Clauses" dropped on "Questions" goes in front
// and becomes the first. That way one drop can reach either end of the list.
TEST(GrammarTopicOrderMove, ADraggedTopicLandsAfterATargetBelowAndBeforeOneAbove)
{
    // A topic dropped on itself, and a dragged or target name that matches no entry, give the text
    // back unchanged. "Grammar Topics" is such a name: it is the caption of the tree's root and
    // has no entry in the text.
    const struct {
        const char16_t* topics;
        const char16_t* dragged;
        const char16_t* target;
        const char16_t* expected;
    } cases[] = {
        {kTopics, u"Questions", u"Relative Clauses", u"Negation/3|Relative Clauses/2|Questions/1|"},
        {kTopics, u"Relative Clauses", u"Questions", u"Relative Clauses/2|Questions/1|Negation/3|"},
        {kTopics, u"Negation", u"Questions", u"Negation/3|Questions/1|Relative Clauses/2|"},
        {kTopics, u"Negation", u"Negation", kTopics},
        {kTopics, u"Grammar Topics", u"Negation", kTopics},
        {kTopics, u"Negation", u"Grammar Topics", kTopics},
        // A last entry without its "|" keeps its key wherever it goes.
        {u"Questions/1|Negation/3", u"Negation", u"Questions", u"Negation/3|Questions/1|"},
        {u"Questions/1|Negation/3", u"Questions", u"Negation", u"Negation/3|Questions/1|"},
        // Of two topics of one name, the first is dragged and the first is the target.
        {u"A/1|B/2|A/3|", u"B", u"A", u"B/2|A/1|A/3|"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dlg::MoveTopic(c.topics, c.dragged, c.target), CString(c.expected))
            << CString(c.dragged).ToUtf8() << " onto " << CString(c.target).ToUtf8();
}

// Reaches the topic order dialog by the person's own route through the view and the options
// window, and gives the tests ways to read its tree and to drag in it by topic name.
class GrammarTopicOrderTest : public DevelopmentViewTest {
protected:
    void SetUp() override
    {
        // The resources are registered ahead of the base SetUp, so they are in place before a
        // window that uses them is made.
        RegisterGenerateTextResources();
        RegisterDevelopmentResources();
        DevelopmentViewTest::SetUp();
    }
    // Export Grammar Options opened from the view, its "Order the Topics"
    // pressed; `work` acts on the topic order dialog.
    void OnTopicOrder(const std::function<void(Dlg&)>& work)
    {
        // The view is opened once in a test and then reused, so a second visit to the dialog works
        // on the same document. A test that must fill in the topics first opens the view itself
        // and leaves it in m_view.
        if (!m_view) {
            m_view = Open();
            ASSERT_NE(m_view, nullptr);
        }
        CTestScript::Click(*m_view, IDC_DV_EXPORT_GRAMMAR);
        QApplication::processEvents();
        // The cast gives null if the tool window is of another kind, and the check after it then
        // stops this helper before the pointer is used.
        auto* window = dynamic_cast<CExportGrammarOptionsWindow*>(
            m_view->ToolWindow(OpenerWindow::ExportGrammarOptions).get());
        ASSERT_TRUE(window && window->HasWindow());
        CExportGrammarOptionsDlg* options = window->Dialog();
        ASSERT_TRUE(options->GetDlgItem(IDC_EG_ORDER_TOPICS)->IsWindowEnabled());
        bool shown = false;
        // The handler has to be in place before the click, because the dialog is opened and
        // finished with inside that click. `work` must therefore close the dialog itself, with OK
        // or Cancel. `shown` catches a dialog that never opens; without it the checks inside
        // `work` would be skipped and the test would still pass.
        m_script.OnDialogOnce<Dlg>([&](Dlg& dlg) {
            shown = true;
            work(dlg);
        });
        CTestScript::Click(*options, IDC_EG_ORDER_TOPICS);
        EXPECT_TRUE(shown);
    }
    // The root comes first and its children follow in the order shown, each with its key as item
    // data. Index 0 is thus the root and index 1 the first topic.
    static std::vector<std::pair<CString, DWORD_PTR>> Items(Dlg& dlg)
    {
        std::vector<std::pair<CString, DWORD_PTR>> items;
        CTreeCtrl& tree = dlg.m_TopicTree;
        HTREEITEM root = tree.GetRootItem();
        items.emplace_back(tree.GetItemText(root), tree.GetItemData(root));
        for (HTREEITEM h = tree.GetChildItem(root); h; h = tree.GetNextSiblingItem(h))
            items.emplace_back(tree.GetItemText(h), tree.GetItemData(h));
        return items;
    }
    // Compares the root first, then its children from the top, and returns the first item of that
    // name, or null if there is none.
    static HTREEITEM Item(Dlg& dlg, const CString& name)
    {
        CTreeCtrl& tree = dlg.m_TopicTree;
        HTREEITEM root = tree.GetRootItem();
        if (tree.GetItemText(root) == name)
            return root;
        for (HTREEITEM h = tree.GetChildItem(root); h; h = tree.GetNextSiblingItem(h))
            if (tree.GetItemText(h) == name)
                return h;
        return nullptr;
    }
    // The press on `from`, the pointer moved over `onto` and let go there.
    static void Drag(Dlg& dlg, const CString& from, const CString& onto)
    {
        CTreeCtrl& tree = dlg.m_TopicTree;
        NMTREEVIEW nm;
        // The drag is begun by sending the tree's notification to its parent, with the item filled
        // in as the control would do it. The moves and the release that follow are real mouse
        // messages.
        nm.hdr.code = TVN_BEGINDRAG;
        nm.itemNew.hItem = Item(dlg, from);
        nm.itemNew.lParam = static_cast<LPARAM>(tree.GetItemData(nm.itemNew.hItem));
        AfxNotifyParent(tree.GetSafeHwnd(), nm.hdr);
        ASSERT_TRUE(dlg.m_bDragging);
        CRect r;
        // TRUE asks for the rectangle of the item's text instead of its whole line, so the point 6
        // pixels in and halfway down lies on the caption.
        ASSERT_TRUE(tree.GetItemRect(Item(dlg, onto), &r, TRUE));
        CPoint p(r.left + 6, (r.top + r.bottom) / 2);
        // The rectangle is in the tree's coordinates, but the mouse messages go to the dialog. The
        // point is taken through screen coordinates into the dialog's own; without this it would
        // be off by the tree's place in the dialog.
        tree.ClientToScreen(&p);
        dlg.ScreenToClient(&p);
        dlg.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        // Checked before the button is let go, while the drag is still on. The root is highlighted
        // like a topic, even though a drop on it changes nothing.
        EXPECT_EQ(tree.GetDropHilightItem(), Item(dlg, onto));
        dlg.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        EXPECT_FALSE(dlg.m_bDragging);
    }

    CSystemDevelopmentView* m_view = nullptr;
};

TEST_F(GrammarTopicOrderTest, DragsReorderTheTreeAndOkStoresTheOrder)
{
    // The view is opened here and not left to OnTopicOrder, because the topics must be in the
    // document before the dialog reads them.
    ASSERT_NE(m_view = Open(), nullptr);
    m_doc->SetRuleTopics(kTopics);
    OnTopicOrder([&](Dlg& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, u"Order the Grammar Topics");
        // The items carry the grammar builder's 12 x 12 tree picture.
        CImageList* images = dlg.m_TopicTree.GetImageList(TVSIL_NORMAL);
        ASSERT_NE(images, nullptr);
        EXPECT_EQ(images->GetImageCount(), 1);
        EXPECT_EQ(images->Pixmap(0).size(), QSize(12, 12));
        using Items_ = std::vector<std::pair<CString, DWORD_PTR>>;
        EXPECT_EQ(Items(dlg), (Items_{{u"Grammar Topics", 0}, {u"Questions", 1}, {u"Negation", 3},
                                  {u"Relative Clauses", 2}}));
        Drag(dlg, u"Questions", u"Relative Clauses");
        EXPECT_EQ(Items(dlg), (Items_{{u"Grammar Topics", 0}, {u"Negation", 3}, {u"Relative Clauses", 2},
                                  {u"Questions", 1}}));
        // The root neither moves nor takes a topic.
        Drag(dlg, u"Negation", u"Grammar Topics");
        Drag(dlg, u"Grammar Topics", u"Questions");
        // The order at this point is Negation, Relative Clauses, Questions, as the two drags with
        // the root changed nothing. Questions dropped on Negation above it lands in front, which
        // brings back the order the dialog started with, now held in m_Topics.
        Drag(dlg, u"Questions", u"Negation");
        EXPECT_EQ(dlg.m_Topics, u"Questions/1|Negation/3|Relative Clauses/2|");
        // The last topic goes in front of the first: Relative Clauses/2, Questions/1, Negation/3.
        // This is the text the document must hold after OK.
        Drag(dlg, u"Relative Clauses", u"Questions");
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            dlg, CTestEnvironment::OutputFolder() + u"/grammar-builder/topic-order.png"));
        EXPECT_EQ(LayoutProblems(dlg), std::vector<std::string>{});
        EXPECT_EQ(CaptionsThatDoNotFit(dlg), std::vector<std::string>{});
        // Nothing is stored before OK.
        EXPECT_EQ(m_doc->GetRuleTopics(), kTopics);
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(m_doc->GetRuleTopics(), u"Relative Clauses/2|Questions/1|Negation/3|");
    // The second visit starts from the stored order. Its drag changes the tree, and Cancel must
    // keep that change out of the document.
    OnTopicOrder([&](Dlg& dlg) {
        EXPECT_EQ(Items(dlg)[1].first, u"Relative Clauses");
        EXPECT_EQ(Items(dlg)[1].second, 2u);
        Drag(dlg, u"Negation", u"Relative Clauses");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(m_doc->GetRuleTopics(), u"Relative Clauses/2|Questions/1|Negation/3|");
    EXPECT_TRUE(m_script.Messages().empty());
}

// Held in the top band, a drag scrolls the tree one item a tick until the
// root shows, then stops; in the bottom band it scrolls down.
TEST_F(GrammarTopicOrderTest, ADragHeldAtAnEdgeScrollsTheTree)
{
    ASSERT_NE(m_view = Open(), nullptr);
    CString topics;
    // Sixty topics are more than the tree shows at once, so there is something to scroll in both
    // directions.
    for (int i = 1; i <= 60; ++i) {
        CString entry;
        entry.Format(u"Topic %d/%d|", i, i);
        topics += entry;
    }
    m_doc->SetRuleTopics(topics);
    OnTopicOrder([&](Dlg& dlg) {
        CTreeCtrl& tree = dlg.m_TopicTree;
        HTREEITEM last = Item(dlg, u"Topic 60");
        tree.EnsureVisible(last);
        QApplication::processEvents();
        NMTREEVIEW nm;
        nm.hdr.code = TVN_BEGINDRAG;
        nm.itemNew.hItem = last;
        AfxNotifyParent(tree.GetSafeHwnd(), nm.hdr);
        // Five pixels below the tree's upper edge lies in the top band. The move only tells the
        // dialog where the pointer is; the scrolling itself is done by the timer.
        CPoint top(20, 5);
        tree.ClientToScreen(&top);
        dlg.ScreenToClient(&top);
        dlg.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(top.x, top.y));
        HTREEITEM first = tree.GetFirstVisibleItem();
        // If the root were already the first visible item, the ticks below would have nothing to
        // scroll and would prove nothing.
        ASSERT_NE(first, tree.GetRootItem());
        // The timer handler is called directly, so the number of ticks is exact and doesn't depend
        // on the clock.
        dlg.OnTimer(1);
        EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetPrevVisibleItem(first));
        // The tree has 61 items, the root included, so 100 ticks are enough at one item a tick,
        // and the loop still ends if the scrolling stalls.
        for (int tick = 0; tick < 100 && tree.GetFirstVisibleItem() != tree.GetRootItem(); ++tick)
            dlg.OnTimer(1);
        EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetRootItem());
        dlg.OnTimer(1);  // the top reached: the scrolling ends
        dlg.OnTimer(1);
        EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetRootItem());

        CRect client;
        tree.GetClientRect(&client);
        // Client coordinates end one short of client.bottom, so three pixels above it is still
        // inside the tree and in the bottom band.
        CPoint bottom(20, client.bottom - 3);
        tree.ClientToScreen(&bottom);
        dlg.ScreenToClient(&bottom);
        dlg.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(bottom.x, bottom.y));
        dlg.OnTimer(1);
        // The root was the first visible item, so one tick down must put the item after it at the
        // top.
        EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetNextVisibleItem(tree.GetRootItem()));
        // The release ends the drag before the dialog is closed. Wherever the topic was dropped,
        // Cancel must leave the document's sixty topics as they were.
        dlg.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(bottom.x, bottom.y));
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(m_doc->GetRuleTopics(), topics);
}

TEST_F(GrammarTopicOrderTest, NoTopicsShowOnlyTheRootAndOkWritesTheEmptyText)
{
    ASSERT_NE(m_view = Open(), nullptr);
    m_doc->SetRuleTopics(CString());
    OnTopicOrder([&](Dlg& dlg) {
        // The single entry is the root, which Items adds before it looks for children.
        EXPECT_EQ(Items(dlg).size(), 1u);
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(m_doc->GetRuleTopics(), CString());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
