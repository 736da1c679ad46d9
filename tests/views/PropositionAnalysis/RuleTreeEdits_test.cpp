// The rule tree of the Proposition Analysis view edited in place: a rule or
// group dragged to a new place (and the drops refused), Ctrl copying a rule,
// Delete removing a rule or a group and a right click renaming a group, each
// checked in the tree and in the rule store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>

#include "docshared/NewWordDlg.h"
#include "tests/support/ProjectRows.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "platform/ui/WindowRegistry.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

constexpr DWORD_PTR kFeatureSetting = 1800000000, kFindReplace = 1700000000;

class RuleTreeEditsTest : public OpenedAnalysisViewTest {
protected:
    void SetUp() override
    {
        OpenedAnalysisViewTest::SetUp();
        view = OpenView();
        ASSERT_NE(view, nullptr);
        // "Person" holds P1 .. P5 (P4 off), "Number" N1 and N2; a find/replace group.
        ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Person", FALSE));
        ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Number", FALSE));
        ASSERT_TRUE(m_doc->AddRuleGroup(17, 1, u"Spelling", FALSE));
        for (int i = 1; i <= 5; ++i)
            AddRule(u"Person", u"P" + Digit(i), i != 4);
        AddRule(u"Number", u"N1", TRUE);
        AddRule(u"Number", u"N2", TRUE);
        view->FillRuleTree();
    }
    static CString Digit(int i)
    {
        CString s;
        s.Format(u"%d", i);
        return s;
    }
    void AddRule(const CString& group, const CString& name, BOOL on)
    {
        ASSERT_TRUE(m_doc->SaveFeatureSettingRule(-1, group, name, u"many", 1, 0, 2, u"", u"", u"", on));
    }
    CTreeCtrl& Tree() { return view->RuleTree; }
    HTREEITEM Find(DWORD_PTR data) { return FindTreeItemByData(Tree(), data); }
    HTREEITEM Item(int group, int rule, DWORD_PTR kind = kFeatureSetting)
    {
        HTREEITEM item = Find(group ? kind + 100000 + group * 1000 + rule : kind);
        EXPECT_NE(item, nullptr) << group << " " << rule;
        return item;
    }
    // The names of a group's rules in the store, and the texts of its items.
    std::vector<CString> Stored(const CString& group)
    {
        std::vector<CString> names;
        for (int r = 1, n = m_doc->CountRulesInGroup(18, 1, group, FALSE, CString()); r <= n; ++r)
        {
            CString name = m_doc->GetRuleName(18, 1, group, r, FALSE, CString());
            names.push_back(name.Right(1) == u"^" ? name.Left(name.GetLength() - 1) : name);
        }
        return names;
    }
    std::vector<CString> Shown(int group)
    {
        std::vector<CString> texts;
        for (HTREEITEM item = Tree().GetChildItem(Item(group, 0)); item; item = Tree().GetNextSiblingItem(item))
            texts.push_back(Tree().GetItemText(item));
        return texts;
    }
    void Notify(HTREEITEM item, UINT code)
    {
        NMTREEVIEW nm;
        nm.hdr.code = code;
        nm.itemNew.hItem = item;
        AfxNotifyParent(Tree().GetSafeHwnd(), nm.hdr);
    }
    // The point over an item's text in the view's client coordinates.
    CPoint Over(HTREEITEM item)
    {
        Tree().EnsureVisible(item);
        CRect r;
        EXPECT_TRUE(Tree().GetItemRect(item, &r, TRUE));
        CPoint p(r.left + 6, (r.top + r.bottom) / 2);
        Tree().ClientToScreen(&p);
        view->ScreenToClient(&p);
        return p;
    }
    void MouseTo(CPoint p) { view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y)); }
    void Release(CPoint p) { view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y)); }
    // The left button held on one item and let go over another.
    void Drag(HTREEITEM from, HTREEITEM to)
    {
        Notify(from, TVN_BEGINDRAG);
        ASSERT_TRUE(view->Dragging);
        const CPoint p = Over(to);
        MouseTo(p);
        EXPECT_EQ(view->DropTarget, to);
        Release(p);
        EXPECT_FALSE(view->Dragging);
        EXPECT_EQ(view->DragImage, nullptr);
    }
    // A key pressed in the tree, which has the focus.
    void Key(UINT key)
    {
        Tree().SetFocus();
        CTestScript::PressKey(Tree(), key);
    }

    CUtilitiesView* view = nullptr;
};

TEST_F(RuleTreeEditsTest, TheDraggedRuleMovesWithinItsGroupAndADropLeavesNothingBehind)
{
    // Rule 1 is selected, rule 5 dragged: rule 5 is what moves.
    Tree().SelectItem(Item(1, 1));
    Drag(Item(1, 5), Item(1, 2));
    EXPECT_EQ(Stored(u"Person"), (std::vector<CString>{u"P1", u"P5", u"P2", u"P3", u"P4"}));
    EXPECT_EQ(Shown(1), (std::vector<CString>{u"1. P1", u"2. P5", u"3. P2", u"4. P3", u"5. P4  OFF"}));
    EXPECT_EQ(view->SelectedRuleType, -1);
    EXPECT_EQ(view->DropTarget, nullptr);
    EXPECT_EQ(Tree().GetDropHilightItem(), nullptr);

    // Dropped on its group's own item it goes first.
    Drag(Item(1, 3), Item(1, 0));
    EXPECT_EQ(Stored(u"Person"), (std::vector<CString>{u"P2", u"P1", u"P5", u"P3", u"P4"}));

    // A drag of the family item that highlights nothing, then a double
    // click, after the tree was refilled: neither the old target nor the
    // cleared selection acts (no new group is asked for).
    Notify(Item(0, 0), TVN_BEGINDRAG);
    Release(CPoint(-50, -50));
    Tree().SelectItem(Tree().GetSelectedItem());
    NMHDR dbl{};
    dbl.code = NM_DBLCLK;
    AfxNotifyParent(Tree().GetSafeHwnd(), dbl);
    EXPECT_EQ(Stored(u"Number"), (std::vector<CString>{u"N1", u"N2"}));
    EXPECT_EQ(m_doc->GetRuleGroupCount(18, 1, FALSE), 2);
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // A rule into another group asks; No keeps it, Yes moves it.
    m_script.AnswerMessageBox(IDNO);
    Drag(Item(2, 2), Item(1, 1));
    EXPECT_EQ(Stored(u"Number"), (std::vector<CString>{u"N1", u"N2"}));
    m_script.AnswerMessageBox(IDYES);
    Drag(Item(2, 2), Item(1, 1));
    EXPECT_EQ(Stored(u"Number"), (std::vector<CString>{u"N1"}));
    EXPECT_EQ(Stored(u"Person").size(), 6u);
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{u"Are you sure you want to move this rule from Number to Person?",
                                    u"Are you sure you want to move this rule from Number to Person?"}));

    // A group dropped on the family item becomes the first group.
    Drag(Item(2, 0), Item(0, 0));
    EXPECT_EQ(m_doc->GetRuleGroupName(18, 1, 1, FALSE), CString(u"Number"));
    EXPECT_EQ(Tree().GetItemText(Item(1, 0)), CString(u"Number"));
}

TEST_F(RuleTreeEditsTest, RefusedDropsSayWhyAndMoveNothing)
{
    struct Case {
        DWORD_PTR from, to;
        const char16_t* message;
    };
    const Case cases[] = {
        {kFeatureSetting + 101001, kFindReplace + 101000, u"You cannot move a rule from one type to another type."},
        {kFeatureSetting, kFeatureSetting + 101000, u"Please select a group to move."},
        {kFeatureSetting + 101002, kFeatureSetting,
         u"You cannot move a rule to a Type of rule.  Rules may be moved to other groups or within the same group."},
        {kFeatureSetting + 102000, kFeatureSetting + 101003, u"You cannot move a Group Name into a set of rules."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        Drag(Find(c.from), Find(c.to));
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.message});
        EXPECT_EQ(Stored(u"Person"), (std::vector<CString>{u"P1", u"P2", u"P3", u"P4", u"P5"}));
        EXPECT_EQ(m_doc->GetRuleGroupName(18, 1, 1, FALSE), CString(u"Person"));
    }
    // A rule dropped on itself: nothing asked, nothing refilled.
    m_script.ClearMessages();
    HTREEITEM third = Item(1, 3);
    Drag(third, third);
    EXPECT_EQ(Item(1, 3), third);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(RuleTreeEditsTest, TheTreeScrollsWhileTheCursorRestsNearItsEdges)
{
    for (int g = 1; g <= 30; ++g)
        ASSERT_TRUE(m_doc->AddRuleGroup(19, 1, u"Group " + Digit(g), FALSE));
    view->FillRuleTree();
    Tree().Expand(Item(0, 0, 1900000000), TVE_EXPAND);
    Tree().SelectSetFirstVisible(Tree().GetRootItem());
    Notify(Item(1, 1), TVN_BEGINDRAG);
    CRect r;
    Tree().GetWindowRect(&r);
    const HTREEITEM top = Tree().GetFirstVisibleItem();
    // At the top already: the timer stops and nothing scrolls.
    QCursor::setPos(r.left + 30, r.top + 5);
    view->SendMessage(WM_TIMER, 1, 0);
    EXPECT_EQ(Tree().GetFirstVisibleItem(), top);
    // Near the bottom: one line down, and the item under the cursor is the target.
    QCursor::setPos(r.left + 30, r.bottom - 5);
    view->SendMessage(WM_TIMER, 1, 0);
    EXPECT_NE(Tree().GetFirstVisibleItem(), top);
    // Once the drag has ended (on a rule of another kind) the timer does nothing.
    m_script.AnswerMessageBox(IDOK);
    Release(CPoint(-50, -50));
    const HTREEITEM scrolled = Tree().GetFirstVisibleItem();
    view->SendMessage(WM_TIMER, 1, 0);
    EXPECT_EQ(Tree().GetFirstVisibleItem(), scrolled);
}

TEST_F(RuleTreeEditsTest, CtrlCopiesTheSelectedRuleRightBehindIt)
{
    Tree().SelectItem(Item(1, 2));
    m_script.AnswerMessageBox(IDNO);
    Key(VK_CONTROL);
    EXPECT_EQ(Stored(u"Person").size(), 5u);

    m_script.AnswerMessageBox(IDYES);
    Key(VK_CONTROL);
    EXPECT_EQ(Stored(u"Person"), (std::vector<CString>{u"P1", u"P2", u"Copy of: P2", u"P3", u"P4", u"P5"}));
    EXPECT_EQ(Shown(1), (std::vector<CString>{u"1. P1", u"2. P2", u"3.   Copy of: P2", u"4. P3", u"5. P4  OFF",
                                              u"6. P5"}));
    EXPECT_NE(Find(kFeatureSetting + 101006), nullptr);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"Do you want to make a copy of this rule: P2",
                                                             u"Do you want to make a copy of this rule: P2"}));

    // The last rule, off: the copy goes last and says so.
    Tree().SelectItem(Item(1, 5));
    m_script.AnswerMessageBox(IDYES);
    Key(VK_CONTROL);
    EXPECT_EQ(Tree().GetItemText(Item(1, 6)), CString(u"6.   Copy of: P4  OFF"));
    EXPECT_EQ(Stored(u"Person")[5], CString(u"Copy of: P4"));
    EXPECT_EQ(m_doc->GetRuleStatus(18, 1, u"Person", 6, FALSE), 0);

    // Ctrl on a group or a family item does nothing.
    m_script.ClearMessages();
    Tree().SelectItem(Item(1, 0));
    Key(VK_CONTROL);
    Tree().SelectItem(Item(0, 0));
    Key(VK_CONTROL);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(RuleTreeEditsTest, AFullGroupRefusesACopy)
{
    for (int i = 3; i <= 99; ++i)
        AddRule(u"Number", u"N" + Digit(i), TRUE);
    view->FillRuleTree();
    Tree().SelectItem(Item(2, 1));
    m_script.AnswerMessageBox(IDYES);
    m_script.AnswerMessageBox(IDOK);
    Key(VK_CONTROL);
    EXPECT_EQ(m_doc->CountRulesInGroup(18, 1, u"Number", FALSE, CString()), 99);
    EXPECT_EQ(m_script.MessageTexts().back(),
              CString(u"This group already has the maximum number of rules.  Please move some of the rules from this "
                      u"group to another group, or start a new group."));
}

TEST_F(RuleTreeEditsTest, DeleteRemovesTheSelectedRuleOrGroup)
{
    Tree().SelectItem(Item(1, 2));
    m_script.AnswerMessageBox(IDNO);
    Key(VK_DELETE);
    EXPECT_EQ(Stored(u"Person").size(), 5u);
    m_script.AnswerMessageBox(IDYES);
    Key(VK_DELETE);
    EXPECT_EQ(Stored(u"Person"), (std::vector<CString>{u"P1", u"P3", u"P4", u"P5"}));
    EXPECT_EQ(Shown(1), (std::vector<CString>{u"1. P1", u"2. P3", u"3. P4  OFF", u"4. P5"}));
    EXPECT_EQ(view->SelectedTreeItem, nullptr);
    // A second Delete before anything is selected again deletes nothing.
    Key(VK_DELETE);
    EXPECT_EQ(Stored(u"Person").size(), 4u);

    // A family item: nothing. A group: it and its rules go, the tree is refilled.
    m_script.ClearMessages();
    Tree().SelectItem(Item(0, 0));
    Key(VK_DELETE);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    Tree().SelectItem(Item(1, 0));
    m_script.AnswerMessageBox(IDYES);
    Key(VK_DELETE);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"Are you sure you want to delete this Group and all of its rules: Person"});
    EXPECT_EQ(m_doc->CountRulesInGroup(18, 1, u"Person", FALSE, CString()), 0);
    EXPECT_EQ(m_doc->GetRuleGroupCount(18, 1, FALSE), 1);
    EXPECT_EQ(Tree().GetItemText(Item(1, 0)), CString(u"Number"));
    EXPECT_EQ(Shown(1), (std::vector<CString>{u"1. N1", u"2. N2"}));
}

TEST_F(RuleTreeEditsTest, ARightClickRenamesTheSelectedGroup)
{
    auto rename = [&](const CString& text) {
        m_script.OnDialogOnce<CNewWordDlg>([text](CNewWordDlg& dlg) {
            EXPECT_EQ(dlg.Mode, 8);
            dlg.Text = text;
            dlg.EndDialog(IDOK);
        });
        NMHDR hdr{};
        hdr.code = NM_RCLICK;
        AfxNotifyParent(Tree().GetSafeHwnd(), hdr);
    };
    Tree().SelectItem(Item(1, 0));
    m_script.AnswerMessageBox(IDOK);
    rename(u"Number");
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"There is already a group named 'Number' for this type of rule."});
    // Letter case counts; a quote reaches the store as typed.
    rename(u"person's rules");
    EXPECT_EQ(Tree().GetItemText(Item(1, 0)), CString(u"person's rules"));
    view->FillRuleTree();
    EXPECT_EQ(Tree().GetItemText(Item(1, 0)), CString(u"person's rules"));
    EXPECT_EQ(Stored(u"person's rules").size(), 5u);
    // On a rule a right click renames nothing.
    Tree().SelectItem(Item(1, 1));
    NMHDR hdr{};
    hdr.code = NM_RCLICK;
    AfxNotifyParent(Tree().GetSafeHwnd(), hdr);
    EXPECT_EQ(m_doc->GetRuleGroupName(18, 1, 1, FALSE), CString(u"person's rules"));
}

// On a Hebrew or Greek text the find/replace, feature setting, part of
// speech and phrase structure rules of source analysis are the ontology's,
// while their groups are listed with the text's own rules: the tree lists
// them from there, and a rule reordered, copied, moved to another group,
// renamed with its group or deleted is so in the ontology.
TEST_F(RuleTreeEditsTest, OnAHebrewOrGreekTextTheRulesAreEditedWhereTheyAreKept)
{
    auto ontologyRules = [&](LPCTSTR table, const CString& group) {
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/Ontology.mdb");
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, CString(u"SELECT RulesName FROM ") + table + u" WHERE GroupName = '" + group +
                                   u"' ORDER BY ID");
        std::vector<CString> names;
        for (; !rs.IsEOF(); rs.MoveNext())
            names.push_back(ShownFieldValue(rs.GetFieldValue(u"RulesName")));
        return names;
    };
    for (int text : {0, 1}) {
        SCOPED_TRACE(text);
        m_script.ClearMessages();
        m_doc->CurrentSourceTextType = text;
        const CString first = u"Gender " + Digit(text), second = u"Case " + Digit(text);
        ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, first, FALSE));
        ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, second, FALSE));
        ASSERT_EQ(m_doc->GetRuleGroupName(18, 1, 2, FALSE), second);
        for (int i = 1; i <= 3; ++i)
            AddRule(first, u"G" + Digit(i), TRUE);
        AddRule(second, u"C1", TRUE);
        const CString phrases = u"Subjects " + Digit(text), objects = u"Objects " + Digit(text);
        for (const CString& group : {phrases, objects})
            ASSERT_TRUE(m_doc->AddRuleGroup(20, 101, group, FALSE));
        for (const CString& name : {CString(u"S1"), CString(u"S2"), CString(u"O1")})
            ASSERT_TRUE(m_doc->WritePhraseStructureRule(-1, 101, name == u"O1" ? objects : phrases, name, u"", u"",
                                                        u"", u"", u"", 1, u"", u"", 2));
        view->FillRuleTree();
        HTREEITEM subject = Find(2000901002);
        ASSERT_NE(subject, nullptr);
        EXPECT_EQ(Tree().GetItemText(subject), CString(u"2. S2"));

        // Reordered, within a group of each family.
        Drag(Item(1, 3), Item(1, 1));
        EXPECT_EQ(ontologyRules(u"Rules_FeatureSetting", first), (std::vector<CString>{u"G3", u"G1", u"G2"}));
        Drag(Find(2000901002), Find(2000901001));
        EXPECT_EQ(ontologyRules(u"Rules_PhraseStructure", phrases), (std::vector<CString>{u"S2", u"S1"}));
        // A phrase structure rule moved to another group of its category.
        m_script.AnswerMessageBox(IDYES);
        Drag(Find(2000901002), Find(2000902001));
        EXPECT_EQ(ontologyRules(u"Rules_PhraseStructure", phrases), std::vector<CString>{u"S2"});
        EXPECT_EQ(ontologyRules(u"Rules_PhraseStructure", objects).size(), 2u);
        EXPECT_NE(Find(2000902002), nullptr);
        // Copied right behind itself.
        Tree().SelectItem(Item(1, 1));
        m_script.AnswerMessageBox(IDYES);
        Key(VK_CONTROL);
        EXPECT_EQ(ontologyRules(u"Rules_FeatureSetting", first),
                  (std::vector<CString>{u"G3", u"Copy of: G3", u"G1", u"G2"}));
        EXPECT_EQ(Shown(1), (std::vector<CString>{u"1. G3", u"2.   Copy of: G3", u"3. G1", u"4. G2"}));
        // Moved to the other group.
        m_script.AnswerMessageBox(IDYES);
        Drag(Item(1, 4), Item(2, 1));
        EXPECT_EQ(ontologyRules(u"Rules_FeatureSetting", first),
                  (std::vector<CString>{u"G3", u"Copy of: G3", u"G1"}));
        EXPECT_EQ(ontologyRules(u"Rules_FeatureSetting", second).size(), 2u);
        EXPECT_EQ(Shown(2).size(), 2u);
        // The group renamed with its rules.
        Tree().SelectItem(Item(2, 0));
        const CString renamed = u"Cases " + Digit(text);
        m_script.OnDialogOnce<CNewWordDlg>([renamed](CNewWordDlg& dlg) {
            dlg.Text = renamed;
            dlg.EndDialog(IDOK);
        });
        NMHDR hdr{};
        hdr.code = NM_RCLICK;
        AfxNotifyParent(Tree().GetSafeHwnd(), hdr);
        EXPECT_EQ(Tree().GetItemText(Item(2, 0)), renamed);
        EXPECT_TRUE(ontologyRules(u"Rules_FeatureSetting", second).empty());
        EXPECT_EQ(ontologyRules(u"Rules_FeatureSetting", renamed).size(), 2u);
        // The copy deleted.
        Tree().SelectItem(Item(1, 2));
        m_script.AnswerMessageBox(IDYES);
        Key(VK_DELETE);
        EXPECT_EQ(ontologyRules(u"Rules_FeatureSetting", first), (std::vector<CString>{u"G3", u"G1"}));
        EXPECT_EQ(Shown(1), (std::vector<CString>{u"1. G3", u"2. G1"}));
        CString phraseMove, move;
        phraseMove.Format(u"Are you sure you want to move this rule from %s to %s?", phrases.GetString(),
                          objects.GetString());
        move.Format(u"Are you sure you want to move this rule from %s to %s?", first.GetString(), second.GetString());
        EXPECT_EQ(m_script.MessageTexts(),
                  (std::vector<CString>{phraseMove, u"Do you want to make a copy of this rule: G3", move,
                                        u"Are you sure you want to delete this rule: Copy of: G3"}));
        // Each text's groups are its own: the next text starts afresh.
        for (const CString& group : {first, renamed})
            ASSERT_TRUE(m_doc->DeleteRuleGroupAndRules(18, 1, group, FALSE));
        for (const CString& group : {phrases, objects})
            ASSERT_TRUE(m_doc->DeleteRuleGroupAndRules(20, 101, group, FALSE));
    }
}

// The structure search makes the text it searched the current one: on a
// Hebrew text the tree lists that text's groups, so that its commands,
// which reach groups by number, reach the groups shown.
TEST_F(RuleTreeEditsTest, ATreeOfAnotherSourceTextIsFilledAgainWhenItsVerseIsShown)
{
    m_doc->CurrentSourceTextType = 0;
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Hebrew gender", FALSE));
    m_doc->SetDevelopmentReference(8, 1, 1, 0);
    // The Hebrew text itself is not installed here; its rules are.
    m_script.AnswerMessageBox(IDOK);
    view->SendMessage(WM_USER + 22, 1, 0);
    QApplication::processEvents();
    EXPECT_EQ(Tree().GetItemText(Item(1, 0)), CString(u"Hebrew gender"));
    EXPECT_EQ(Find(kFeatureSetting + 102000), nullptr);
    EXPECT_EQ(view->SourceTextType, 0);
    // Back on the English text, its own groups again.
    m_doc->CurrentSourceTextType = 4;
    view->SendMessage(WM_USER + 22, 1, 0);
    EXPECT_EQ(Tree().GetItemText(Item(1, 0)), CString(u"Person"));
    EXPECT_EQ(Tree().GetItemText(Item(2, 0)), CString(u"Number"));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"The source text database HebrewOT.mdb is not in the "
                                                            u"program folder, so there is no verse to show."});
}

}  // namespace ZARN_UNITY_ID
}  // namespace
