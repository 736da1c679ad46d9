// "Feature Adjustment Rules" opened from the grammar tree as a linguist does:
// hiding features, combining values by dragging them in the value tree,
// adding and deleting values, the prepared features; and "Styles of Direct
// Speech" through its key.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>

#include "docshared/EntryDialogWindows.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "grammar/Builder/GrammarBuilderHideFeaturesDlg.h"
#include "grammar/Builder/GrammarBuilderSpeechStylesDlg.h"
#include "grammar/Builder/PreparedFeatures.h"
#include "platform/testing.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/TreeAndRows.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"

namespace {
namespace ZARN_UNITY_ID {

const char16_t* const Off = u"0000000000000000000000000";

// Helpers shared by the tests of both dialogs. Categories are counted in two ways: Select takes
// the place in the box from 0, while Values, Rule and the document take the category number from
// 1. Select(d, 0, "Number") therefore goes with Rule(1, "Number").
class FeatureAdjustmentTest : public GrammarTreeTest {
protected:
    void SetUp() override
    {
        // The base sets up the project and the view first; the windows a test opens from there are
        // made by the openers registered after it.
        GrammarTreeTest::SetUp();
        RegisterEntryDialogWindows();
        RegisterFeatureAdjustmentWindows();
    }
    void TearDown() override
    {
        // The openers are registered for the whole process, so the two feature windows are taken
        // out again after each test, once the base has finished with its view.
        GrammarTreeTest::TearDown();
        CWindowOpeners::Unregister(OpenerWindow::HideFeatures);
        CWindowOpeners::Unregister(OpenerWindow::SpeechStyles);
    }
    // Number given forty values (ValueAa/a ... ValueNb/N), shown collapsed,
    // and a drag of its first value begun.
    void BeginDragOverFortyValues(CGrammarBuilderHideFeaturesDlg& d)
    {
        CString values;
        // The capital runs with v % 26, the small letter after it counts the rounds, and the code
        // after the slash stays unique by changing case: v = 0 gives "ValueAa/a", v = 25
        // "ValueZa/z", v = 26 "ValueAb/A" and v = 39 "ValueNb/N".
        for (int v = 0; v < 40; ++v)
            values += u"Value" + CString(static_cast<char16_t>(u'A' + v % 26)) +
                      CString(static_cast<char16_t>(u'a' + v / 26)) + u"/" +
                      CString(static_cast<char16_t>(v < 26 ? u'a' + v : u'A' + v - 26)) + u"|";
        m_doc->SetFeatureValues(1, u"Number", values, FALSE);
        // The values are stored before the mode is changed and the feature chosen, so the tree is
        // filled with the forty.
        CTestScript::Click(d, IDC_FA_COLLAPSE_VALUES);
        Select(d, 0, u"Number");
        CTreeCtrl& tree = d.m_featureTree;
        // The scrolling tests compare the first visible item with the root, which means something
        // only if the tree starts unscrolled.
        ASSERT_EQ(tree.GetFirstVisibleItem(), tree.GetRootItem());
        NMTREEVIEW nm{};
        nm.hdr.code = TVN_BEGINDRAG;
        nm.hdr.idFrom = IDC_FA_TREE;
        // The dragged item is the root's first child, ValueAa with code "a"; the rule expected
        // after a drop names that code.
        nm.itemNew.hItem = tree.GetChildItem(tree.GetRootItem());
        LRESULT result = 1;
        d.OnBeginDragTree(&nm.hdr, &result);
        ASSERT_TRUE(d.m_drag.Dragging);
    }
    // The dragging pointer moved to `y` pixels below the tree's top (above
    // its bottom when negative), halfway across; where it is in the tree.
    static CPoint MovePointer(CGrammarBuilderHideFeaturesDlg& d, int y)
    {
        // With -5 the point lies 5 pixels above the lower edge, with 5 it lies 5 pixels below the
        // upper one. The dialog's handler takes dialog coordinates, so a mapped copy goes there,
        // while the caller gets the tree's own coordinates, as HitTest needs them.
        CRect client;
        d.m_featureTree.GetClientRect(&client);
        const CPoint inTree(client.Width() / 2, y < 0 ? client.bottom + y : y);
        CPoint point = inTree;
        d.m_featureTree.MapWindowPoints(&d, &point, 1);
        d.OnMouseMove(MK_LBUTTON, point);
        return inTree;
    }
    // Double-clicks "Feature Adjustment Rules" in the grammar tree.
    CGrammarBuilderHideFeaturesDlg* OpenFromTree()
    {
        if (!OpenTree())
            return nullptr;
        HTREEITEM item = Tree().GetChildItem(Transfer());
        // The entry is known by its item data and not by its caption. The search covers only the
        // direct children of the transfer branch, and nullptr comes back if none carries the
        // number.
        while (item && Tree().GetItemData(item) != 2000000000u)
            item = Tree().GetNextSiblingItem(item);
        if (!item)
            return nullptr;
        DoubleClick(item);
        auto& window = View()->m_hideFeaturesDlg;
        // The slot in the view may be empty or hold another kind of window; both give nullptr,
        // which the tests assert on before they use the dialog.
        return window ? dynamic_cast<CGrammarBuilderHideFeaturesDlg*>(window->Window()) : nullptr;
    }
    static CString Cell(CDatatbl& grid, long row, long column)
    {
        return grid.GetCells().GetItem(row, column).GetValue().ToString();
    }
    // Both category and feature are compared, since a feature name alone need not be unique in the
    // grid. The result is -1 when no row fits.
    static long RowOf(CDatatbl& grid, const CString& category, const CString& feature)
    {
        for (long row = 0; row < grid.GetRows().GetCount(); ++row)
            if (Cell(grid, row, 1) == category && Cell(grid, row, 2) == feature)
                return row;
        return -1;
    }
    // One text for each child of the root. Values combined with another are listed within its
    // text, as in "Plural, Dual", so the number of texts is the number of values still apart.
    static std::vector<CString> Groups(CTreeCtrl& tree)
    {
        return ChildTexts(tree, tree.GetRootItem());
    }
    static HTREEITEM Item(CTreeCtrl& tree, const CString& text)
    {
        // A group's text changes with every drop, so tests must ask for an item by its text at
        // that moment: after Dual went to Plural, the target is "Plural, Dual".
        if (tree.GetItemText(tree.GetRootItem()) == text)
            return tree.GetRootItem();
        return Child(tree, tree.GetRootItem(), text);
    }
    // Drags one tree item onto another with the mouse.
    template <class Dialog>
    static void Drag(Dialog& d, HTREEITEM from, HTREEITEM to)
    {
        // A text that matched no item arrives here as null and ends the drag before any handler is
        // called.
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        NMTREEVIEW nm{};
        nm.hdr.code = TVN_BEGINDRAG;
        nm.hdr.idFrom = IDC_FA_TREE;
        nm.itemNew.hItem = from;
        LRESULT result = 1;
        d.OnBeginDragTree(&nm.hdr, &result);
        CRect rect;
        // The rectangle is that of the item's text, and it is to be had only for an item that is
        // visible; its centre is then certain to lie on the item.
        ASSERT_TRUE(d.m_featureTree.GetItemRect(to, &rect, TRUE));
        CPoint point = rect.CenterPoint();
        d.m_featureTree.MapWindowPoints(&d, &point, 1);
        // The three handlers are called in the order a mouse would bring them: the drag begins, a
        // move marks the target, and the release drops on it at the same point.
        d.OnMouseMove(MK_LBUTTON, point);
        d.OnLButtonUp(0, point);
    }
    static void Select(CGrammarBuilderHideFeaturesDlg& d, int category, const CString& feature)
    {
        // The category comes first because it decides which features the second box lists. The
        // feature is then found by name, as its place shifts when others are hidden.
        CTestScript::Select(d, IDC_FA_CATEGORY, category);
        const std::vector<CString> names = CTestScript::ComboEntries(d, IDC_FA_FEATURE);
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (names[static_cast<std::size_t>(i)] == feature)
                CTestScript::Select(d, IDC_FA_FEATURE, i);
    }
    // The Delete key on a tree item, the question answered.
    static void PressDelete(CGrammarBuilderHideFeaturesDlg& d, HTREEITEM item)
    {
        // The key notice carries the key but no item, so the item has to be selected before the
        // handler is called.
        d.m_featureTree.SelectItem(item);
        NMTVKEYDOWN key{};
        key.hdr.code = TVN_KEYDOWN;
        key.hdr.idFrom = IDC_FA_TREE;
        key.wVKey = VK_DELETE;
        LRESULT result = 1;
        d.OnKeyDownTree(&key.hdr, &result);
    }
    // Only prepares the answer: the prompt appears when the test clicks the button that adds a
    // value, so this has to be called before that click, once for each prompt.
    void TypeNewValue(const CString& name)
    {
        m_script.OnDialogOnce<CNewWordDlg>([name](CNewWordDlg& prompt) {
            EXPECT_EQ(prompt.Mode, 27);
            CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, name);
            CTestScript::Click(prompt, IDOK);
        });
    }
    CString Values(int category, const CString& feature)
    {
        return m_doc->LookupFeatureValues(category, feature, FALSE, CString());
    }
    // A rule is a row of entries, the code that stays followed by the code moved to it: in
    // "PD,PT," both D and T count as P.
    CString Rule(int category, const CString& feature)
    {
        return m_doc->GetFeatureCollapsingRules(category, feature, CString());
    }
    static CString Shot(const char* name)
    {
        return CTestEnvironment::OutputFolder() + u"/grammar-builder/" + CString::FromUtf8(name);
    }
};

TEST_F(FeatureAdjustmentTest, OpensFromTheGrammarTreeHidingFeaturesAndClosingTellsTheView)
{
    CGrammarBuilderHideFeaturesDlg* d = OpenFromTree();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->GetSafeHwnd());
    EXPECT_EQ(d->m_mode, FeatureAdjustmentHide);
    EXPECT_EQ(View()->m_lastToolWindow, 12);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 85);
    EXPECT_TRUE(d->m_grid.IsWindowVisible());
    // The tree and the controls for combining belong to another mode and must stay out of sight
    // while features are being hidden.
    for (int id : {IDC_FA_TREE, IDC_FA_CATEGORY, IDC_FA_ADD_VALUE, IDC_FA_DEFAULT_RULE})
        EXPECT_FALSE(d->GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_TRUE(d->m_hideButton.GetState() & BST_PUSHED);

    // A row per listed feature up to each category's first spare.
    CDatatbl& grid = d->m_grid;
    const CString noun = m_doc->GetCategoryName(1);
    const long number = RowOf(grid, noun, u"Number");
    // RowOf gives -1 for a missing row, which must not reach the cell reads below.
    ASSERT_GE(number, 0);
    EXPECT_EQ(Cell(grid, number, 0), u"0");
    EXPECT_EQ(Cell(grid, number, 3), u"Singular, Dual, Trial, Quadrial, Plural");
    for (long row = 0; row < grid.GetRows().GetCount(); ++row)
        EXPECT_NE(Cell(grid, row, 2).Left(5), u"Spare") << row;
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, Shot("feature-adjustment-hide.png")));
    EXPECT_EQ(LayoutProblems(*d), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(*d), std::vector<std::string>{});

    // The pointer over a value list shows it whole in the tip; a move over
    // the dialog hides it.
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid.GetCells().GetItem(number, 3).GetRect(2, &l, &t, &r, &b));
    // The point is 20 pixels in from the cell's left edge and at half its height, well inside the
    // value list.
    d->OnGridMouseMove(0, 0, static_cast<long>(l) + 20, static_cast<long>((t + b) / 2));
    ASSERT_TRUE(d->m_tipShown);
    CString shown;
    d->m_tip.GetWindowText(shown);
    EXPECT_NE(shown.Find(u"Singular, Dual, Trial"), -1);
    EXPECT_EQ(TipThatDoesNotFit(d->m_tip), std::string());
    d->OnMouseMove(0, CPoint(2, 2));
    EXPECT_FALSE(d->m_tipShown);
    EXPECT_FALSE(d->m_tip.IsWindowVisible());

    // The tick hides the feature: the collapsing mode no longer lists it.
    const long focus = RowOf(grid, noun, u"Focus");
    CGridDriver(grid).Click(focus, 0);
    EXPECT_EQ(m_doc->IsSourceFeatureHidden(1, u"Focus"), 1);
    // The names are not typed over.
    CGridDriver(grid).Click(focus, 2);
    // A key and Return after the click would replace the name if the cell could be edited.
    CGridDriver(grid).Key(Qt::Key_X, QStringLiteral("x"));
    CGridDriver(grid).Key(Qt::Key_Return);
    EXPECT_EQ(Cell(grid, focus, 2), u"Focus");
    CTestScript::Click(*d, IDC_FA_COLLAPSE_VALUES);
    std::vector<CString> listed = CTestScript::ComboEntries(*d, IDC_FA_FEATURE);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), CString(u"Focus")), 0);
    // Number still being listed shows that the box was filled, so the missing Focus is not just
    // the sign of an empty list.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), CString(u"Number")), 1);

    // Close: the view gets WM_USER+30 and destroys the window, keeping the object.
    CTestScript::Click(*d, IDCANCEL);
    // The view acts on the closing while waiting events are handled, so its window can be checked
    // only after this.
    QApplication::processEvents();
    EXPECT_FALSE(View()->m_hideFeaturesDlg->HasWindow());
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(FeatureAdjustmentTest, DraggingAValueOntoAnotherCombinesThemAndUndoResetAndDeleteTakeThemApart)
{
    CGrammarBuilderHideFeaturesDlg* d = OpenFromTree();
    ASSERT_NE(d, nullptr);
    CTestScript::Click(*d, IDC_FA_COLLAPSE_VALUES);
    Select(*d, 0, u"Number");
    CTreeCtrl& tree = d->m_featureTree;
    // The root's text starts with a space, which a search by text has to include.
    EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), u" Noun - Number");
    EXPECT_EQ(Groups(tree), (std::vector<CString>{u"Singular", u"Dual", u"Trial", u"Quadrial", u"Plural"}));
    EXPECT_TRUE(d->GetDlgItem(IDC_FA_DEFAULT_RULE)->IsWindowVisible());

    // Each drop adds one entry, "PD," and then "PT,". The group takes the target's name first and
    // the moved ones in the order of the drops, so the second drop must look for "Plural, Dual".
    Drag(*d, Item(tree, u"Dual"), Item(tree, u"Plural"));
    Drag(*d, Item(tree, u"Trial"), Item(tree, u"Plural, Dual"));
    EXPECT_EQ(Rule(1, u"Number"), u"PD,PT,");
    // The group stays where Plural stood; Dual and Trial leave their own places.
    EXPECT_EQ(Groups(tree), (std::vector<CString>{u"Singular", u"Quadrial", u"Plural, Dual, Trial"}));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, Shot("feature-adjustment-collapse.png")));
    EXPECT_EQ(LayoutProblems(*d), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(*d), std::vector<std::string>{});

    // The next verse generated reads the rule: every Singular is Plural.
    EXPECT_EQ(Generate(1), u"A famine happened in the land.");
    // The group is dropped on as a whole, but the entry names only its leading value: "PS,".
    Drag(*d, Item(tree, u"Singular"), Item(tree, u"Plural, Dual, Trial"));
    EXPECT_EQ(Rule(1, u"Number"), u"PD,PT,PS,");
    EXPECT_EQ(Generate(1), u"Famines happened in the lands.");
    // Undo takes off the last entry alone, so "PD,PT,PS," goes back to "PD,PT," and the verse is
    // singular again.
    CTestScript::Click(*d, IDC_FA_UNDO);
    EXPECT_EQ(Generate(1), u"A famine happened in the land.");

    // Nothing is stored for a drop on the root or on the value itself; a
    // group dragged is refused with the Part's words.
    Drag(*d, Item(tree, u"Singular"), tree.GetRootItem());
    Drag(*d, Item(tree, u"Singular"), Item(tree, u"Singular"));
    // The two drops above pass without a word; only the dragged group brings up a message that
    // needs an answer.
    m_script.AnswerMessageBox(IDOK);
    Drag(*d, Item(tree, u"Plural, Dual, Trial"), Item(tree, u"Singular"));
    // Checked once for all three refused drops: the rule is still what it was after the undo.
    EXPECT_EQ(Rule(1, u"Number"), u"PD,PT,");
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"You cannot move a feature value that already has other values moved to it.  If you "
                             u"really want to combine Plural with Singular, please click the Reset button and start "
                             u"over."});
    m_script.ClearMessages();

    // Undo can go on entry by entry, while Reset empties the rule at once and brings all five
    // values back.
    CTestScript::Click(*d, IDC_FA_UNDO);
    EXPECT_EQ(Rule(1, u"Number"), u"PD,");
    CTestScript::Click(*d, IDC_FA_RESET_RULE);
    EXPECT_EQ(Rule(1, u"Number"), u"");
    EXPECT_EQ(Groups(tree).size(), 5u);

    // A group is not deleted; a value alone goes with its example.
    Drag(*d, Item(tree, u"Plural"), Item(tree, u"Quadrial"));
    // With Plural dropped on Quadrial the item stands for two values, and the key is answered with
    // a refusal instead of the question about deleting.
    m_script.AnswerMessageBox(IDOK);
    PressDelete(*d, Item(tree, u"Quadrial, Plural"));
    EXPECT_EQ(m_script.MessageTexts().back(),
        u"You can't delete more than one feature value at a time.  Please use the 'Reset Rule' button to reset this "
        u"feature, and then delete one feature value at a time.");
    EXPECT_EQ(Rule(1, u"Number"), u"QP,");
    // The undo leaves Quadrial standing alone, which is the condition for deleting it.
    CTestScript::Click(*d, IDC_FA_UNDO);
    m_script.AnswerMessageBox(u"Are you sure you want to delete this feature value: Quadrial", IDYES);
    PressDelete(*d, Item(tree, u"Quadrial"));
    // Its whole entry, name and code, is gone from the stored list, and the other values keep
    // their codes.
    EXPECT_EQ(Values(1, u"Number"), u"Singular/S|Dual/D|Trial/T|Plural/P|");
    EXPECT_EQ(Groups(tree), (std::vector<CString>{u"Singular", u"Dual", u"Trial", u"Plural"}));
}

// Each preset's caption shows whole on its button, with its label beside it.
TEST_F(FeatureAdjustmentTest, EachPresetCaptionFitsItsButton)
{
    CGrammarBuilderHideFeaturesDlg* d = OpenFromTree();
    ASSERT_NE(d, nullptr);
    CTestScript::Click(*d, IDC_FA_COLLAPSE_VALUES);
    // The category is the place in the box, so 0 is the noun. Each feature has its own preset and
    // caption on the one button.
    const struct {
        int category;
        LPCTSTR feature, caption;
    } presets[] = {
        {0, u"Number", u"Singular / Plural"},
        {0, u"Person", u"First / Second / Third"},
        {1, u"Time", u"Past / Present / Future"},
    };
    for (const auto& p : presets) {
        SCOPED_TRACE(CString(p.feature).ToUtf8());
        // The same dialog stays open for all three, so a caption or label left over from the
        // feature before would be noticed.
        Select(*d, p.category, p.feature);
        CString caption;
        d->GetDlgItem(IDC_FA_DEFAULT_RULE)->GetWindowText(caption);
        EXPECT_EQ(caption, p.caption);
        EXPECT_TRUE(d->GetDlgItem(IDC_FA_DEFAULT_RULE_LABEL)->IsWindowVisible());
        EXPECT_EQ(LayoutProblems(*d), std::vector<std::string>{});
        EXPECT_EQ(CaptionsThatDoNotFit(*d), std::vector<std::string>{});
    }
    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
}

// "Remove" takes out the entry that moved each value ticked in the picker;
// the preset button writes its rule; "Feature Set" and a prepared row's
// description open their windows.
TEST_F(FeatureAdjustmentTest, RemoveThePresetAndTheWindowsTheDialogOpens)
{
    CGrammarBuilderHideFeaturesDlg* d = OpenFromTree();
    ASSERT_NE(d, nullptr);
    CTestScript::Click(*d, IDC_FA_COLLAPSE_VALUES);
    Select(*d, 0, u"Number");
    CString caption;
    d->GetDlgItem(IDC_FA_DEFAULT_RULE)->GetWindowText(caption);
    EXPECT_EQ(caption, u"Singular / Plural");
    // The preset takes the place of what was combined, without a question.
    m_doc->SetFeatureCollapsingRules(1, u"Number", u"SP,");
    // The "SP," stored just before is gone after the click: Dual, Trial and Quadrial go to Plural,
    // and Singular stands for itself.
    CTestScript::Click(*d, IDC_FA_DEFAULT_RULE);
    EXPECT_EQ(Rule(1, u"Number"), u"PD,PT,PQ,");
    EXPECT_EQ(Groups(d->m_featureTree), (std::vector<CString>{u"Singular", u"Plural, Dual, Trial, Quadrial"}));
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // Registered before the button is clicked, since the click returns only after the picker has
    // closed.
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& picker) {
        EXPECT_EQ(picker.Mode, 12);
        EXPECT_EQ(picker.Category, 1);
        EXPECT_EQ(picker.FeatureIndex, 1);
        for (long row = 0; row < picker.m_grid.GetRows().GetCount(); ++row) {
            const CString name = picker.m_grid.GetCells().GetItem(row, 1).GetValue().ToString();
            // Trial was moved by the entry "PT,". Singular was moved by none, so ticking it
            // changes nothing, and "PD,PT,PQ," becomes "PD,PQ,".
            if (name == u"Trial" || name == u"Singular")
                CGridDriver(picker.m_grid).Click(row, 0);
        }
        CTestScript::Click(picker, IDOK);
    });
    CTestScript::Click(*d, IDC_FA_REMOVE);
    EXPECT_EQ(Rule(1, u"Number"), u"PD,PQ,");
    EXPECT_EQ(Groups(d->m_featureTree), (std::vector<CString>{u"Singular", u"Trial", u"Plural, Dual, Quadrial"}));

    // Takes the place of the real window under this key, records each call and answers with
    // Cancel, so the test sees what was asked for without opening anything.
    CScriptedOpener featureSet(OpenerWindow::FeatureSet, IDCANCEL);
    CTestScript::Click(*d, IDC_FA_FEATURE_SET);
    ASSERT_EQ(featureSet.Calls.size(), 1u);
    EXPECT_EQ(featureSet.Calls[0].doc, m_doc.get());

    // Mode 3: a click on a row's description opens its text preprocessor.
    CScriptedOpener editor(OpenerWindow::RestructuringRule, IDCANCEL);
    CTestScript::Click(*d, IDC_FA_ADD_NEW_FEATURES);
    // Grid rows count from 0 and rules from 1: a click on row 4 has to ask for rule 5.
    CGridDriver(d->m_grid).Click(4, 3);
    ASSERT_EQ(editor.Calls.size(), 1u);
    EXPECT_EQ(editor.Calls[0].kind, 1);
    EXPECT_EQ(editor.Calls[0].rule, 5);
    EXPECT_EQ(editor.Calls[0].doc, m_doc.get());
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// Held near the tree's lower edge, a drag scrolls it an item a tick; near
// its upper edge back to the root, where the timer stops.
TEST_F(FeatureAdjustmentTest, ADragNearTheTreesEdgesScrollsIt)
{
    CGrammarBuilderHideFeaturesDlg* d = OpenFromTree();
    ASSERT_NE(d, nullptr);
    BeginDragOverFortyValues(*d);
    ASSERT_FALSE(HasFatalFailure());
    CTreeCtrl& tree = d->m_featureTree;
    // Five pixels from the lower edge lies in the band that scrolls down, which the drag keeps as
    // 1; the band at the upper edge is -1, and 0 means no scrolling.
    MovePointer(*d, -5);
    EXPECT_EQ(d->m_drag.Band, 1);
    // The timer's handler is called by hand, so the test neither waits for the clock nor depends
    // on how fast it ticks.
    d->OnTimer(CValueTreeDrag::ScrollTimer);
    d->OnTimer(CValueTreeDrag::ScrollTimer);
    EXPECT_NE(tree.GetFirstVisibleItem(), tree.GetRootItem());
    MovePointer(*d, 5);
    EXPECT_EQ(d->m_drag.Band, -1);
    // The limit of 100 ticks ends the loop even if the band never returns to 0; the check after it
    // then fails instead of the test hanging.
    for (int tick = 0; tick < 100 && d->m_drag.Band != 0; ++tick)
        d->OnTimer(CValueTreeDrag::ScrollTimer);
    EXPECT_EQ(d->m_drag.Band, 0);
    EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetRootItem());

    // Closing during a drag ends it: the cursor comes back.
    CTestScript::Click(*d, IDCANCEL);
    // The dialog object outlives its window, so its drag state can still be read after the close.
    EXPECT_FALSE(d->m_drag.Dragging);
    // A drag ended by closing is not a drop, and no entry is stored for it.
    EXPECT_EQ(Rule(1, u"Number"), u"");
}

// A release after the tree scrolled under a pointer that stayed drops on the
// item now under the pointer, not on the one marked before the scroll.
TEST_F(FeatureAdjustmentTest, AReleaseAfterTheTreeScrolledDropsOnTheItemUnderThePointer)
{
    CGrammarBuilderHideFeaturesDlg* d = OpenFromTree();
    ASSERT_NE(d, nullptr);
    BeginDragOverFortyValues(*d);
    ASSERT_FALSE(HasFatalFailure());
    CTreeCtrl& tree = d->m_featureTree;
    // The point is kept, because the pointer does not move again before the release: only the tree
    // moves beneath it.
    const CPoint inTree = MovePointer(*d, -5);
    const HTREEITEM marked = d->m_drag.DropTarget;
    ASSERT_NE(marked, nullptr);
    // Two ticks without a mouse move: the marked target has to follow from the scrolling itself.
    d->OnTimer(CValueTreeDrag::ScrollTimer);
    d->OnTimer(CValueTreeDrag::ScrollTimer);
    const HTREEITEM under = tree.HitTest(inTree);
    ASSERT_NE(under, nullptr);
    // If the same item were still under the point, the drop below could not tell the old target
    // from the new one.
    ASSERT_NE(under, marked);
    EXPECT_EQ(d->m_drag.DropTarget, under);
    const CString name = tree.GetItemText(under);
    // Reads the number back from the name, the reverse of how the values were made: "ValueQa"
    // gives 16 and the code "q", "ValueAb" gives 26 and the code "A".
    const int v = (name[5] - u'A') + 26 * (name[6] - u'a');
    const char16_t code = static_cast<char16_t>(v < 26 ? u'a' + v : u'A' + v - 26);
    CPoint point = inTree;
    tree.MapWindowPoints(d, &point, 1);
    d->OnLButtonUp(0, point);
    EXPECT_FALSE(d->m_drag.Dragging);
    // The code of the item under the pointer comes first, as the value that stays, and then the
    // "a" of the dragged ValueAa.
    EXPECT_EQ(Rule(1, u"Number"), CString(code) + u"a,");
    EXPECT_TRUE(m_script.MessageTexts().empty());
    CTestScript::Click(*d, IDCANCEL);
}

TEST_F(FeatureAdjustmentTest, ANewValueIsRefusedWithItsSeparatorsAndTakesNoCodeTheRuleStillNames)
{
    CGrammarBuilderHideFeaturesDlg* d = OpenFromTree();
    ASSERT_NE(d, nullptr);
    CTestScript::Click(*d, IDC_FA_COLLAPSE_VALUES);
    Select(*d, 0, u"Number");
    // The stored list is the measure for both halves: refused names must leave it as it is, and
    // the accepted one is added at its end.
    const CString before = Values(1, u"Number");
    // Values are stored as "Singular/S|Dual/D|", so a name with "|" would split into two values
    // and one with "/" would be cut before its code. The third name is refused because it is
    // already in the list.
    const struct {
        const char16_t* typed;
        const char16_t* message;
    } refused[] = {
        {u"Past|Future",
            u"The character '|' is not permitted in a feature value's name.  Please enter a new Value Name."},
        {u"Paucal/Few", u"The character '/' is not permitted in a feature value's name.  Please enter a new Value Name."},
        {u"Dual", u"This feature already has a feature value named Dual."},
    };
    for (const auto& c : refused) {
        // Messages are cleared in each round, so the comparison covers that round's refusal alone.
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        TypeNewValue(c.typed);
        CTestScript::Click(*d, IDC_FA_ADD_VALUE);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.message});
        EXPECT_EQ(Values(1, u"Number"), before);
    }
    // An entry left over from a deleted value names "p": the new value,
    // whose name would give it "p", gets another code and stays apart.
    m_doc->SetFeatureCollapsingRules(1, u"Number", u"Sp,");
    m_script.ClearMessages();
    TypeNewValue(u"Paucal");
    CTestScript::Click(*d, IDC_FA_ADD_VALUE);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // Plural already has "P", and "p" is still named in the rule, so the new value gets "a".
    EXPECT_EQ(Values(1, u"Number"), before + u"Paucal/a|");
    // With the code "p" the entry "Sp," would have put Paucal under Singular at once; as a group
    // of its own it stands last.
    EXPECT_EQ(Groups(d->m_featureTree).back(), u"Paucal");
}

TEST_F(FeatureAdjustmentTest, TickingAPreparedFeatureConvertsItsSpareAndSwitchesTheUntickedRowsOff)
{
    CGrammarBuilderHideFeaturesDlg* d = OpenFromTree();
    ASSERT_NE(d, nullptr);
    // One rule is stored for each row, in order, since row r is switched by rule r + 1. Without
    // them the ticks below would be refused, as the next test shows.
    for (int n = 1; n <= PreparedFeatures::RowCount; ++n) {
        CString name;
        name.Format(u"preprocessor %d", n);
        m_doc->SaveStructureRule(-1, PreparedFeatures::RuleGroup, 1, name, CString(), CString(), CString(), 2, u"0",
            CString(), CString(), FALSE, CString(), CString(), Off, Off, FALSE, Off, Off, CString(), 1, TRUE);
    }
    CTestScript::Click(*d, IDC_FA_ADD_NEW_FEATURES);
    CDatatbl& grid = d->m_grid;
    ASSERT_EQ(grid.GetRows().GetCount(), 6);
    EXPECT_EQ(Cell(grid, 2, 2), u"Voice");
    for (long row = 0; row < 6; ++row)
        EXPECT_EQ(Cell(grid, row, 0), u"0");
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, Shot("feature-adjustment-add.png")));
    EXPECT_EQ(LayoutProblems(*d), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(*d), std::vector<std::string>{});

    // Row 3 is ticked first and then row 2: the second tick has to clear the first, both in the
    // grid and in the stored rules.
    CGridDriver(grid).Click(3, 0);
    CGridDriver(grid).Click(2, 0);
    EXPECT_EQ(Cell(grid, 2, 0), u"1");
    EXPECT_EQ(Cell(grid, 3, 0), u"0");
    // IsOn counts like the grid, from 0.
    EXPECT_TRUE(PreparedFeatures::IsOn(*m_doc, 2));
    EXPECT_FALSE(PreparedFeatures::IsOn(*m_doc, 3));
    // The feature at this place in the clause's list was a spare; it has taken the prepared name
    // and values and is no longer hidden.
    EXPECT_EQ(m_doc->GetFeatureName(105, 29, FALSE, CString()), u"Voice");
    EXPECT_EQ(Values(105, u"Voice"), u"Active/A|Passive/P|Unspecified/.|");
    EXPECT_FALSE(m_doc->IsSourceFeatureHidden(105, u"Voice"));
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// Without the rule a row stands for, its tick cannot be stored: the window
// says so and leaves the row, the spare and the rules as they were.
TEST_F(FeatureAdjustmentTest, APreparedFeatureWhoseRuleIsMissingStaysUntickedAndItsSpareStays)
{
    CGrammarBuilderHideFeaturesDlg* d = OpenFromTree();
    ASSERT_NE(d, nullptr);
    // Only the first two rules of the group are there.
    for (int n = 1; n <= 2; ++n) {
        // Rules 1 and 2 serve rows 0 and 1. Voice, in row 2, needs rule 3 and is the first row
        // left without one.
        CString name;
        name.Format(u"preprocessor %d", n);
        m_doc->SaveStructureRule(-1, PreparedFeatures::RuleGroup, 1, name, CString(), CString(), CString(), 2, u"0",
            CString(), CString(), FALSE, CString(), CString(), Off, Off, FALSE, Off, Off, CString(), 1, TRUE);
    }
    CTestScript::Click(*d, IDC_FA_ADD_NEW_FEATURES);
    m_script.AnswerMessageBox(IDOK);
    CGridDriver(d->m_grid).Click(2, 0);
    // The message counts rules from 1, so row 2 is reported as rule 3.
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"This project's Text Preprocessors rules have no rule 3, "
                                                            u"which \"Voice\" needs, so this feature cannot be added."});
    EXPECT_EQ(Cell(d->m_grid, 2, 0), u"0");
    // A row whose rule is there is ticked and stored as before.
    CGridDriver(d->m_grid).Click(1, 0);
    EXPECT_EQ(Cell(d->m_grid, 1, 0), u"1");
    // The checks below read the database file and not the document, so they see what was really
    // stored.
    const CString database = m_folder.Path() + u"/English.mdb";
    // Of the three names asked for, "Voice" must be absent with its "Spare 13" still there, while
    // "Stative Clause Type" shows that row 1's feature was stored.
    EXPECT_EQ(TreeAndRows::Column(database, u"SELECT FeatureName FROM Features_Source WHERE SyntacticCategory=105 "
                                            u"AND FeatureName IN ('Voice', 'Spare 13', 'Stative Clause Type') ORDER BY ID"),
              (std::vector<CString>{u"Spare 13", u"Stative Clause Type"}));
    // Only rule 2, that of row 1, is on; the refused tick on row 2 changed neither.
    EXPECT_EQ(TreeAndRows::Column(database, u"SELECT Status FROM Rules_TextPreprocessing ORDER BY ID"),
              (std::vector<CString>{u"0", u"1"}));

    // Opened again, the ticks are what was stored.
    CTestScript::Click(*d, IDCANCEL);
    // The old window has to be gone before the tree is asked for a new one, and the pointer is
    // then fetched again.
    QApplication::processEvents();
    d = OpenFromTree();
    ASSERT_NE(d, nullptr);
    CTestScript::Click(*d, IDC_FA_ADD_NEW_FEATURES);
    for (long row = 0; row < 6; ++row)
        EXPECT_EQ(Cell(d->m_grid, row, 0), row == 1 ? u"1" : u"0") << row;
}

// Adds to the shared helpers a way to open the second dialog, whose tree holds speech situations
// in place of a feature's values.
class SpeechStylesTest : public FeatureAdjustmentTest {
protected:
    CGrammarBuilderSpeechStylesDlg* OpenStyles()
    {
        CSystemDevelopmentView* view = Open();
        if (!view)
            return nullptr;
        // Three spare clause features carry the speech situations.
        const char16_t* const situations[] = {
            u"Not Applicable/N|Speaking to an elder/a|Speaking to a king/b|",
            u"Not Applicable/N|Speaking to a child/a|",
            u"Not Applicable/N|Speaking to a crowd/c|"};
        for (int q = 0; q < 3; ++q) {
            CString spare, quote;
            // "Spare 1" becomes "Direct Quote 1" and so on. The values are set by the new name, so
            // the renaming has to come first.
            spare.Format(u"Spare %d", q + 1);
            quote.Format(u"Direct Quote %d", q + 1);
            m_doc->RenameFeature(105, spare, quote, FALSE);
            m_doc->SetFeatureValues(105, quote, situations[q], FALSE);
        }
        // The view keeps the slot; no command opens the window.
        auto& slot = view->ToolWindow(OpenerWindow::SpeechStyles);
        slot = CWindowOpeners::Make(OpenerWindow::SpeechStyles);
        if (!slot)
            return nullptr;
        // The document goes into the slot before the window is opened, since the dialog works on
        // what it finds there.
        slot->In.doc = m_doc.get();
        if (!view->OpenToolWindow(OpenerWindow::SpeechStyles, 0))
            return nullptr;
        return dynamic_cast<CGrammarBuilderSpeechStylesDlg*>(slot->Window());
    }
};

// These two environment variables link the halves of the kill test: the first is set only for the
// child process, and its presence decides which of the two tests does the work.
constexpr const char* NewStyleKillAt = "ZARN_TEST_NEW_STYLE_KILL_AT";
constexpr const char* NewStyleReport = "ZARN_TEST_NEW_STYLE_REPORT";

// The clause features as stored: name, values, hidden and width a line.
std::string StoredClauseFeatures(const std::string& folder)
{
    // quote() keeps a null apart from an empty text, and the fixed order by rowid lets two states
    // of the table be compared as plain strings.
    return killed_child::Query(folder + "/English.mdb",
        "SELECT quote(FeatureName) || ' ' || quote(FeatureValues) || ' ' || quote(HideFeature) || ' ' || "
        "quote(ColumnWidth) FROM Features_Source WHERE SyntacticCategory = 105 ORDER BY rowid");
}

// The child's half (the parent's below): the first style added, which makes
// the style feature from a spare one, counting (and at the chosen one dying
// at) the project's changes.
TEST_F(SpeechStylesTest, NewStyleKilledChild)
{
    // In an ordinary run the variable is not set, so this half is skipped and only the parent
    // starts it.
    if (!std::getenv(NewStyleKillAt))
        GTEST_SKIP() << "run by the test below";
    CGrammarBuilderSpeechStylesDlg* d = OpenStyles();
    ASSERT_NE(d, nullptr);
    // Prepared outside the watched part, like the renaming of the spares: only the changes made by
    // the click itself are counted.
    TypeNewValue(u"Honorable");
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    killed_child::RunWatched(NewStyleKillAt, NewStyleReport, m_folder.Path().ToUtf8(),
        m_doc->CurrentDatabase->Connection().Handle(), &StoredClauseFeatures,
        [&] { CTestScript::Click(*d, IDC_FA_ADD_VALUE); });
}

// The first style killed at any change leaves no style feature, or the
// feature with its values and the style.
TEST(SpeechStyleKill, AKillLeavesNoStyleFeatureOrTheWholeFeature)
{
    // With the variable set this is the child, which must not start further children.
    if (std::getenv(NewStyleKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "SpeechStylesTest.NewStyleKilledChild", NewStyleKillAt, NewStyleReport, 10, &StoredClauseFeatures);
    // The single quotes come from quote() in the query, so the feature's name is matched in full
    // and not as part of a longer one.
    EXPECT_NE(whole.after.find("'Direct Speech Style'"), std::string::npos) << whole.after;
    EXPECT_NE(whole.after.find("Honorable"), std::string::npos) << whole.after;
}

TEST_F(SpeechStylesTest, AStyleTakesTheLastSpareAndSpeechSituationsDraggedOntoItAreStored)
{
    CGrammarBuilderSpeechStylesDlg* d = OpenStyles();
    ASSERT_NE(d, nullptr);
    CTreeCtrl& tree = d->m_featureTree;
    EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), u" Clause - Direct Speech Style");
    // Three features give four situations: each one's "Not Applicable" is left out. The root
    // already names the style feature, though it does not exist yet.
    EXPECT_EQ(Groups(tree), (std::vector<CString>{u"Speaking to an elder", u"Speaking to a king",
                                u"Speaking to a child", u"Speaking to a crowd"}));

    TypeNewValue(u"Honorable");
    // The first style creates the feature from the last spare, which is why its name is looked up
    // at the index equal to the count.
    CTestScript::Click(*d, IDC_FA_ADD_VALUE);
    EXPECT_EQ(m_doc->GetFeatureName(105, m_doc->GetFeatureCount(105, FALSE, CString()), FALSE, CString()),
        u"Direct Speech Style");
    // The typed value comes first with its own code, followed by the two values that the feature
    // gets without being asked.
    EXPECT_EQ(Values(105, u"Direct Speech Style"), u"Honorable/H|Not Applicable/N|Unspecified/.|");
    EXPECT_FALSE(m_doc->IsSourceFeatureHidden(105, u"Direct Speech Style"));
    m_script.AnswerMessageBox(IDOK);
    // The name was never typed before but came with the feature, and it counts as taken all the
    // same.
    TypeNewValue(u"Not Applicable");
    CTestScript::Click(*d, IDC_FA_ADD_VALUE);
    m_script.AnswerMessageBox(IDOK);
    TypeNewValue(u"Plain|Rude");
    CTestScript::Click(*d, IDC_FA_ADD_VALUE);
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{u"This feature already has a feature value named Not Applicable.",
            u"The character '|' is not permitted in a feature value's name.  Please enter a new Value Name."}));
    m_script.ClearMessages();

    Drag(*d, Item(tree, u"Speaking to a king"), Item(tree, u"Honorable"));
    Drag(*d, Item(tree, u"Speaking to a child"), Item(tree, u"Honorable, Speaking to a king"));
    // An entry here has three signs: the style's code, the number of the quote feature, and the
    // situation's code in it. The number is needed because codes repeat: "a" is the elder in
    // feature 1 and the child in feature 2.
    EXPECT_EQ(Rule(105, u"Direct Speech Style"), u"H1b,H2a,");
    EXPECT_EQ(Groups(tree), (std::vector<CString>{u"Honorable, Speaking to a king, Speaking to a child",
                                u"Not Applicable", u"Speaking to an elder", u"Speaking to a crowd"}));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, Shot("speech-styles.png")));
    EXPECT_EQ(LayoutProblems(*d), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(*d), std::vector<std::string>{});

    // A situation dropped on a situation, or on the root, stores nothing.
    m_script.AnswerMessageBox(IDOK);
    Drag(*d, Item(tree, u"Speaking to a crowd"), Item(tree, u"Speaking to an elder"));
    Drag(*d, Item(tree, u"Speaking to a crowd"), tree.GetRootItem());
    // Two drops but one message: the drop on a situation is explained, while the one on the root
    // passes in silence.
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"When setting Direct Speech Styles, you must drag the items to new values which you've "
                             u"entered.  Add a Style of Direct Speech such as 'Honorable' and then drag items to it."});
    EXPECT_EQ(Rule(105, u"Direct Speech Style"), u"H1b,H2a,");

    CTestScript::Click(*d, IDC_FA_UNDO);
    EXPECT_EQ(Rule(105, u"Direct Speech Style"), u"H1b,");

    // Reset gives the features back without a question.
    m_script.ClearMessages();
    // Reset goes further than in the other dialog: besides the rule, the style feature itself is
    // given up.
    CTestScript::Click(*d, IDC_FA_RESET_RULE);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(Rule(105, u"Direct Speech Style"), u"");
    // The index comes to the count, so this is the last clause feature, which has its spare name
    // back.
    EXPECT_EQ(m_doc->GetFeatureName(105, 1 + m_doc->GetFeatureCount(105, FALSE, CString()) - 1, FALSE, CString()),
        u"Spare 15");

    CTestScript::Click(*d, IDCANCEL);
    // As with the other dialog, the view lets go of the window only while events are handled.
    QApplication::processEvents();
    EXPECT_FALSE(View()->ToolWindow(OpenerWindow::SpeechStyles)->HasWindow());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
