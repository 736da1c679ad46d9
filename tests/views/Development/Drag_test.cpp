// Dragging in and between the grammar tree and the library: what a drop
// moves or copies, and the drops that are refused before anything changes.
#include "tests/views/Development/LibraryTreeFixture.h"

#include "platform/ui/WindowRegistry.h"
#include "docshared/AccessCode.h"
#include "tests/views/KilledCommands.h"

#include <QCursor>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Sorting by ID makes the returned list the rules' stored order, so one query can show both that a
// drop reordered the group and that a refused drop left it as it was.
const CString kNumberRules =
    u"SELECT RulesName FROM Rules_Spellout WHERE SyntacticCategory=1 AND GroupName='Number' ORDER BY ID";

}  // namespace

// Plays a drag as the view receives it: BeginDrag sends the notification, then DragTo, or the test
// itself, calls the view's mouse handlers directly. No real mouse events are involved, so the
// points passed must already be in the view's client coordinates.
class DragTest : public LibraryTreeTest {
protected:
    // The left button held on an item of a tree and moved: the tree's
    // begin-drag notification reaches the view.
    void BeginDrag(CTreeCtrl& tree, HTREEITEM item)
    {
        NMTREEVIEW nm;
        nm.hdr.code = TVN_BEGINDRAG;
        nm.itemNew.hItem = item;
        // The item's data travels with its handle, as in the begin-drag notification of a real
        // tree control. It is read from the tree, so an item must have been added with its data
        // before it is dragged.
        nm.itemNew.lParam = static_cast<LPARAM>(tree.GetItemData(item));
        AfxNotifyParent(tree.GetSafeHwnd(), nm.hdr);
    }
    // The middle of an item's text, in the view's client coordinates.
    CPoint OverItem(CTreeCtrl& tree, HTREEITEM item, int x = 6, int dy = 0)
    {
        CRect r;
        // An item under a collapsed parent has no rectangle and fails here, so the tests expand
        // the parents of their drop targets first.
        EXPECT_TRUE(tree.GetItemRect(item, &r, TRUE));
        // Horizontally this is x pixels into the text, not its centre. With the text at left 40,
        // top 20 and bottom 36, the defaults give (46, 28), while x = 30 and dy = -6 give (70,
        // 22).
        CPoint p(r.left + x, (r.top + r.bottom) / 2 + dy);
        // Going through screen coordinates keeps the point right wherever the tree stands within
        // the view.
        tree.ClientToScreen(&p);
        view->ScreenToClient(&p);
        return p;
    }
    // Moves to the target and releases at the same point. The move has to come first, because it
    // is what records the item under the pointer as the drop target.
    void DragTo(CTreeCtrl& tree, HTREEITEM target)
    {
        const CPoint p = OverItem(tree, target);
        view->OnMouseMove(MK_LBUTTON, p);
        view->OnLButtonUp(0, p);
    }
};

// Drags the second of two rules onto the first and follows the view's state through each phase:
// begin, hover and release.
TEST_F(DragTest, ARuleDroppedOnAnotherOfItsGroupTakesThatPlace)
{
    const SpelloutBranch b = AddSpelloutBranch();
    BeginDrag(Grammar(), b.numberRules[1]);
    EXPECT_TRUE(view->m_dragging);
    // 1 stands for the grammar tree as the source of the drag; a drag out of the library gives 2.
    EXPECT_EQ(view->m_dragSource, 1);
    // During a drag m_breakpoint holds the position of the dragged item, here rule 2 of its group.
    EXPECT_EQ(view->m_breakpoint.rule, 2);
    const CPoint p = OverItem(Grammar(), b.numberRules[0]);
    view->OnMouseMove(MK_LBUTTON, p);
    EXPECT_EQ(view->m_dropTarget, b.numberRules[0]);
    EXPECT_EQ(Grammar().GetDropHilightItem(), b.numberRules[0]);
    view->OnLButtonUp(0, p);
    EXPECT_FALSE(view->m_dragging);
    EXPECT_EQ(view->m_dragImage, nullptr);
    // The two rules have changed places. The names are compared as stored, with their two leading
    // blanks.
    EXPECT_EQ(Column(u"English.mdb", kNumberRules),
        (std::vector<CString>{u"  Regular plurals: -s", u"  Irregular plurals"}));
    // -1 means that no breakpoint is set: the position borrowed for the drag must not outlive the
    // drop.
    EXPECT_EQ(view->m_breakpoint.ruleType, -1);
}

TEST_F(DragTest, RefusedDropsSayWhyAndChangeNothing)
{
    const SpelloutBranch b = AddSpelloutBranch();
    CTreeCtrl& t = Grammar();
    // Tense has the same rule type and group number as the Number group and differs only in its
    // syntactic category, 2 instead of 1, so that case can only be refused for the category.
    const HTREEITEM verbs = Add(t, u"Verbs", b.family, GrammarTreeItemData::Make(4, 2, 0, 0));
    const HTREEITEM tense = Add(t, u"Tense", verbs, GrammarTreeItemData::Make(4, 2, 1, 0));
    const HTREEITEM findReplace = Add(t, u"Find/Replace Rules", TVI_ROOT, GrammarTreeItemData::Make(9, 0, 0, 0));
    const HTREEITEM punctuation = Add(t, u"Punctuation", findReplace, GrammarTreeItemData::Make(9, 1, 1, 0));
    const HTREEITEM copying = Add(t, u"Feature Copying Rules", TVI_ROOT, GrammarTreeItemData::Make(1, 0, 0, 0));
    const HTREEITEM agreement = Add(t, u"Subject Agreement", copying, GrammarTreeItemData::Make(1, 2, 1, 0));
    t.Expand(findReplace, TVE_EXPAND);
    t.Expand(copying, TVE_EXPAND);
    t.Expand(verbs, TVE_EXPAND);
    struct Case {
        HTREEITEM dragged, target;
        const char16_t* refusal;
    };
    // Each row breaks one rule of dropping, and the message tells which check caught it.
    const Case cases[] = {
        {b.nouns, b.number, u"You cannot move the Nouns."},
        {agreement, b.number,
            u"You cannot reorder the Feature Copying rules or rule groups because that would affect all of the "
            u"Spellout rules and Phrase Structure rules that use these features."},
        {b.numberRules[0], punctuation, u"You cannot move a rule from one type to another type."},
        {b.numberRules[0], tense,
            u"You cannot move a rule from one syntactic category to another syntactic category."},
        {b.numberRules[0], b.nouns,
            u"You cannot move a rule to a Type of rule.  Rules may be moved to other groups or within the same group."},
    };
    for (const Case& c : cases) {
        // A fresh script for each case keeps its message list to that case alone, so the
        // comparison below also proves that exactly one message appeared.
        CTestScript script;
        script.AnswerMessageBox(IDOK);
        BeginDrag(t, c.dragged);
        DragTo(t, c.target);
        EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{c.refusal}));
        // A refusal must end the drag too, or the next case would begin with one still under way.
        EXPECT_FALSE(view->m_dragging);
    }
    // One look after the loop covers all five cases, since a change made by any of them would
    // still show in the stored order.
    EXPECT_EQ(Column(u"English.mdb", kNumberRules),
        (std::vector<CString>{u"  Irregular plurals", u"  Regular plurals: -s"}));
}

// Tries a library group first, which is ignored without a message, and then a single library rule,
// which is copied.
TEST_F(DragTest, ALibraryRuleDroppedOnATransferGroupIsCopiedIntoTheGrammar)
{
    ASSERT_TRUE(doc->AddRuleGroup(10, 1, u"Library Group", FALSE));
    doc->SaveStructureRule(-1, u"Library Group", 1, u"  Who relatives", u"", u"in", u"out", 2, u"", u"", u"", 1, u"",
        u"", u"", u"", 0, u"", u"", u"", 3, FALSE);
    // The count just after adding serves as the new group's number, because it comes last. If the
    // library already held four groups, this one would be 5.
    const int libraryGroup = doc->GetRuleGroupCount(10, 1, FALSE);
    ASSERT_TRUE(doc->AddRuleGroup(10, 1, u"Clause Rules", TRUE));
    CTreeCtrl& g = Grammar();
    const HTREEITEM transfer = Add(g, u"Structural Adjustment Rules", TVI_ROOT, GrammarTreeItemData::Make(10, 0, 0, 0));
    const HTREEITEM clauses = Add(g, u"Clause Rules", transfer, GrammarTreeItemData::Make(10, 1, 1, 0));
    g.Expand(transfer, TVE_EXPAND);
    CTreeCtrl& l = Library();
    const HTREEITEM root = Add(l, u"Library of Common Transfer Rules", TVI_ROOT, GrammarTreeItemData::kLibrary);
    // Library items carry kLibrary on top of their position and 0 as the rule type; grammar items
    // carry their real type, such as 10.
    const HTREEITEM group =
        Add(l, u"Library Group", root, GrammarTreeItemData::kLibrary + GrammarTreeItemData::Make(0, 1, libraryGroup, 0));
    const HTREEITEM rule =
        Add(l, u"1. Who relatives", group, GrammarTreeItemData::kLibrary + GrammarTreeItemData::Make(0, 1, libraryGroup, 1));

    // A library group, even unlocked, is not copied anywhere.
    view->m_accessCode = MaintainerAccessCode();
    l.SelectItem(group);
    {
        CTestScript script;
        BeginDrag(l, group);
        DragTo(g, clauses);
        EXPECT_TRUE(script.MessageTexts().empty());
    }
    // The silence above is not enough: the count shows that nothing was copied either.
    EXPECT_EQ(doc->CountRulesInGroup(10, 1, u"Clause Rules", TRUE, CString()), 0);
    // The code is emptied again so that the next drag shows that copying a rule out of the library
    // needs none.
    view->m_accessCode.Empty();

    l.SelectItem(rule);
    CTestScript script;
    BeginDrag(l, rule);
    EXPECT_EQ(view->m_dragSource, 2);
    DragTo(g, clauses);
    EXPECT_TRUE(script.MessageTexts().empty());
    // The prefix goes before the stored name, whose own two blanks remain, hence the double blank
    // after the colon. The tree label checked next shows a single one.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RulesName FROM Rules_Transfer WHERE GroupName='Clause Rules'"),
        (std::vector<CString>{u"Copied from the Library:  Who relatives"}));
    EXPECT_EQ(Children(g, clauses), (std::vector<CString>{u"1. Copied from the Library: Who relatives"}));
    // The new item is numbered by its place in the grammar, group 1 and rule 1, without the
    // library offset.
    EXPECT_EQ(ChildData(g, clauses), (std::vector<DWORD_PTR>{GrammarTreeItemData::Make(10, 1, 1, 1)}));
    EXPECT_EQ(view->m_libraryGroup, 0);
    EXPECT_EQ(view->m_libraryRule, 0);
}

// Makes the same drop twice, first on a full group and then on one with room, to tie the switching
// off of the original to a copy that was really made.
TEST_F(DragTest, AComplexConceptRuleGoesFirstIntoAThetaGridGroupAndIsSwitchedOffUnlessTheGroupIsFull)
{
    ASSERT_TRUE(doc->AddRuleGroup(15, 1, u"Complex Events", TRUE));
    doc->SaveStructureRule(-1, u"Complex Events", 1, u"Cause to die", u"", u"in", u"out", 2, u"", u"", u"", 1, u"",
        u"", u"", u"", 0, u"", u"", u"", 8, FALSE);
    ASSERT_TRUE(doc->AddRuleGroup(12, 1, u"Theta", TRUE));
    // The recursive query counts from 1 and stops once i reaches 99, which adds the rules Theta 1
    // to Theta 99 in one statement and fills the group.
    Execute(u"English.mdb",
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
        u"INSERT INTO Rules_ThetaGridAdjustments (GroupName, RulesName, SyntacticCategory, Status) "
        u"SELECT 'Theta', 'Theta ' || i, 1, 1 FROM n");
    CTreeCtrl& g = Grammar();
    const HTREEITEM cc = Add(g, u"Complex Concept Insertion Rules", TVI_ROOT, GrammarTreeItemData::Make(15, 0, 0, 0));
    const HTREEITEM ccGroup = Add(g, u"Complex Events", cc, GrammarTreeItemData::Make(15, 1, 1, 0));
    const HTREEITEM ccRule = Add(g, u"1. Cause to die", ccGroup, GrammarTreeItemData::Make(15, 1, 1, 1));
    const HTREEITEM theta = Add(g, u"Theta Grid Adjustment Rules", TVI_ROOT, GrammarTreeItemData::Make(12, 0, 0, 0));
    const HTREEITEM thetaGroup = Add(g, u"Theta", theta, GrammarTreeItemData::Make(12, 1, 1, 0));
    g.Expand(cc, TVE_EXPAND);
    g.Expand(ccGroup, TVE_EXPAND);
    g.Expand(theta, TVE_EXPAND);

    {
        // 99 rules: refused, and the complex-concept rule stays on.
        CTestScript script;
        script.AnswerMessageBox(IDOK);
        BeginDrag(g, ccRule);
        DragTo(g, thetaGroup);
        EXPECT_EQ(script.MessageTexts(),
            (std::vector<CString>{u"This group already has the maximum number of rules.  Please move some of the "
                                  u"rules from this group to another group, or start a new group."}));
        EXPECT_EQ(doc->GetRuleStatus(15, 1, u"Complex Events", 1, TRUE), 1);
    }
    // Leaves one rule, so the group has room and there is still a rule for the copy to be placed
    // before.
    Execute(u"English.mdb", u"DELETE FROM Rules_ThetaGridAdjustments WHERE GroupName='Theta' AND RulesName<>'Theta 1'");
    CTestScript script;
    BeginDrag(g, ccRule);
    DragTo(g, thetaGroup);
    EXPECT_TRUE(script.MessageTexts().empty());
    // The status is reduced to 1 or 0 and joined to the name, so one list checks order and state
    // together. The copy comes first by ID although it was added last.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RulesName || '|' || (Status<>0) FROM Rules_ThetaGridAdjustments WHERE "
                                     u"GroupName='Theta' ORDER BY ID"),
        (std::vector<CString>{u"Copied from the Complex Concept Rules: Cause to die|1", u"Theta 1|1"}));
    // Only the copy is left switched on.
    EXPECT_EQ(doc->GetRuleStatus(15, 1, u"Complex Events", 1, TRUE), 0);
}

// The child of a kill test (killed_commands): a complex concept rule
// dropped on a theta grid group of one rule, watched at every change.
TEST_F(DragTest, ComplexConceptToThetaGridKilledChild)
{
    // An ordinary run skips this test, as it has a meaning only inside the child process.
    if (!killed_commands::InChild())
        GTEST_SKIP() << "run by the table of killed commands";
    ASSERT_TRUE(doc->AddRuleGroup(15, 1, u"Complex Events", TRUE));
    doc->SaveStructureRule(-1, u"Complex Events", 1, u"Cause to die", u"", u"in", u"out", 2, u"", u"", u"", 1, u"",
        u"", u"", u"", 0, u"", u"", u"", 8, FALSE);
    ASSERT_TRUE(doc->AddRuleGroup(12, 1, u"Theta", TRUE));
    Execute(u"English.mdb", u"INSERT INTO Rules_ThetaGridAdjustments (GroupName, RulesName, SyntacticCategory, "
                            u"Status) VALUES ('Theta', 'Theta 1', 1, 1)");
    CTreeCtrl& g = Grammar();
    const HTREEITEM cc = Add(g, u"Complex Concept Insertion Rules", TVI_ROOT, GrammarTreeItemData::Make(15, 0, 0, 0));
    const HTREEITEM ccGroup = Add(g, u"Complex Events", cc, GrammarTreeItemData::Make(15, 1, 1, 0));
    const HTREEITEM ccRule = Add(g, u"1. Cause to die", ccGroup, GrammarTreeItemData::Make(15, 1, 1, 1));
    const HTREEITEM theta = Add(g, u"Theta Grid Adjustment Rules", TVI_ROOT, GrammarTreeItemData::Make(12, 0, 0, 0));
    const HTREEITEM thetaGroup = Add(g, u"Theta", theta, GrammarTreeItemData::Make(12, 1, 1, 0));
    g.Expand(cc, TVE_EXPAND);
    g.Expand(ccGroup, TVE_EXPAND);
    g.Expand(theta, TVE_EXPAND);
    // The drag begins outside the watched action, so only the changes made by the drop itself are
    // watched.
    BeginDrag(g, ccRule);
    killed_child::RunWatchedEverywhere(killed_commands::KillAt, killed_commands::Report, m_folder.Path().ToUtf8(),
        &killed_commands::ThetaGridCopy, [&] { DragTo(g, thetaGroup); });
}

// The same drag is made without and then with the maintainer's access code. Without it the view
// refuses as soon as the pointer reaches the library.
TEST_F(DragTest, AGrammarRuleGoesIntoTheLibraryOnlyWhenItIsUnlocked)
{
    ASSERT_TRUE(doc->AddRuleGroup(10, 1, u"Clause Rules", TRUE));
    doc->SaveStructureRule(-1, u"Clause Rules", 1, u"  Relative who", u"", u"in", u"out", 2, u"", u"", u"", 1, u"",
        u"", u"", u"", 0, u"", u"", u"", 0, FALSE);
    ASSERT_TRUE(doc->AddRuleGroup(10, 1, u"Shared Clauses", FALSE));
    const int libraryGroup = doc->GetRuleGroupCount(10, 1, FALSE);
    CTreeCtrl& g = Grammar();
    const HTREEITEM transfer = Add(g, u"Structural Adjustment Rules", TVI_ROOT, GrammarTreeItemData::Make(10, 0, 0, 0));
    const HTREEITEM clauses = Add(g, u"Clause Rules", transfer, GrammarTreeItemData::Make(10, 1, 1, 0));
    const HTREEITEM who = Add(g, u"1. Relative who", clauses, GrammarTreeItemData::Make(10, 1, 1, 1));
    g.Expand(transfer, TVE_EXPAND);
    g.Expand(clauses, TVE_EXPAND);
    CTreeCtrl& l = Library();
    const HTREEITEM root = Add(l, u"Library of Common Transfer Rules", TVI_ROOT, GrammarTreeItemData::kLibrary);
    const HTREEITEM shared =
        Add(l, u"Shared Clauses", root, GrammarTreeItemData::kLibrary + GrammarTreeItemData::Make(0, 1, libraryGroup, 0));
    l.Expand(root, TVE_EXPAND);
    // The library shown below the grammar.
    view->m_showGrammarLibrary = 1;
    // The grammar takes the heights 40 to 190 and the library 200 to 350, so the trees do not
    // overlap and a point lies over one of them at most.
    g.MoveWindow(5, 40, 300, 150);
    l.MoveWindow(5, 200, 300, 150);
    l.ShowWindow(SW_SHOW);
    const CString sharedRules =
        u"SELECT RulesName FROM Rules_Transfer WHERE GroupName='Shared Clauses' ORDER BY ID";

    {
        CTestScript script;
        script.AnswerMessageBox(IDOK);
        BeginDrag(g, who);
        view->OnMouseMove(MK_LBUTTON, OverItem(l, shared, 30, -6));
        // The drag has already ended here, with no button release: the move alone brought the
        // refusal.
        EXPECT_FALSE(view->m_dragging);
        EXPECT_EQ(script.MessageTexts(),
            (std::vector<CString>{u"You cannot drag items from your grammar to the library.  You may only drag "
                                  u"individual rules from the library to your transfer grammar."}));
    }
    // Library rules are stored in the source rule database, not in the language's own English.mdb.
    EXPECT_TRUE(Column(doc->SourceRuleDatabaseName(), sharedRules).empty());

    view->m_accessCode = MaintainerAccessCode();
    CTestScript script;
    BeginDrag(g, who);
    const CPoint p = OverItem(l, shared, 30, -6);
    view->OnMouseMove(MK_LBUTTON, p);
    // 2 stands for the library, the same number m_dragSource uses for it.
    EXPECT_EQ(view->m_hoverTree, 2);
    EXPECT_EQ(l.GetDropHilightItem(), shared);
    view->OnLButtonUp(0, p);
    EXPECT_TRUE(script.MessageTexts().empty());
    // Unlike a copy into the grammar, the name gets no "Copied from" prefix.
    EXPECT_EQ(Column(doc->SourceRuleDatabaseName(), sharedRules), (std::vector<CString>{u"  Relative who"}));
    EXPECT_EQ(Children(l, shared), (std::vector<CString>{u"1. Relative who"}));
    EXPECT_EQ(ChildData(l, shared),
        (std::vector<DWORD_PTR>{GrammarTreeItemData::kLibrary + GrammarTreeItemData::Make(0, 1, libraryGroup, 1)}));
}

// Calls the timer handler by hand with the cursor placed near an edge, so the test does not wait
// for real ticks.
TEST_F(DragTest, RestingNearTheBottomEdgeScrollsTheTreeALine)
{
    const SpelloutBranch b = AddSpelloutBranch();
    // Adds rules 3 to 40 after those of the branch, to make the list longer than the tree can
    // show.
    for (int i = 3; i <= 40; ++i) {
        CString text;
        text.Format(u"%d. Rule %d", i, i);
        Add(Grammar(), text, b.number, GrammarTreeItemData::Make(4, 1, 1, i));
    }
    CTreeCtrl& g = Grammar();
    const HTREEITEM first = g.GetFirstVisibleItem();
    // Not dragging: the tick only stops the timer.
    view->OnTimer(1);
    EXPECT_EQ(g.GetFirstVisibleItem(), first);

    BeginDrag(g, b.numberRules[0]);
    CRect r;
    g.GetWindowRect(&r);
    // A timer tick brings no mouse point, so the real cursor is placed, in screen coordinates, 5
    // pixels inside the bottom edge.
    QCursor::setPos(r.left + 40, r.bottom - 5);
    view->OnTimer(1);
    EXPECT_EQ(g.GetFirstVisibleItem(), g.GetNextVisibleItem(first));
    // Near the top edge the same tick scrolls one line back, which returns the tree to where it
    // started.
    QCursor::setPos(r.left + 40, r.top + 5);
    view->OnTimer(1);
    EXPECT_EQ(g.GetFirstVisibleItem(), first);
    // Without a drop target the release ends the drag and moves no rule.
    view->m_dropTarget = nullptr;
    view->OnLButtonUp(0, CPoint(0, 0));
}

// A release with no drag under way is a plain click on the view: it clears both the breakpoint's
// text and its position, which are set by hand here.
TEST_F(DragTest, AReleaseWithoutADragEmptiesTheBreakpoint)
{
    view->m_breakpointText = u"Grammar Spy invoked at Spellout Rules";
    view->m_breakpoint.ruleType = 4;
    view->OnLButtonUp(0, CPoint(5, 5));
    EXPECT_TRUE(view->m_breakpointText.IsEmpty());
    EXPECT_EQ(view->m_breakpoint.ruleType, -1);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
