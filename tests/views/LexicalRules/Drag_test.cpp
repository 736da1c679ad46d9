// Reordering rules and forms by dragging one tree item onto another.
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {
const CString kThirdSingularName = u"Third Singular";
}  // namespace

// Tests here call the dialog's mouse handlers directly instead of sending input. They open a
// dialog with an empty tree, add items whose data names rules or forms stored in the test project,
// script the replies to message boxes, drag, and then read the outcome from m_doc, m_script and
// the dialog's flags.
class LexicalRulesDragTest : public LexicalRulesEditingTest {
protected:
    // Only the item handle is filled in, as in a drag notification from the tree. The result
    // starts at -1 so that the check for 0 proves the handler wrote it, also when the drag is
    // refused.
    void BeginDrag(HTREEITEM item)
    {
        NMTREEVIEW nm{};
        nm.itemNew.hItem = item;
        LRESULT result = -1;
        m_dlg->OnBegindragRuleTree(&nm.hdr, &result);
        EXPECT_EQ(result, 0);
    }
    // The cursor over an item, in the dialog's client coordinates.
    CPoint PointOver(HTREEITEM item)
    {
        CRect r;
        // TRUE asks for the rectangle of the label alone. An item under a collapsed parent has no
        // rectangle, so its parent must be expanded before this is called.
        Tree().GetItemRect(item, &r, TRUE);
        CPoint p(r.left + 3, (r.top + r.bottom) / 2);
        // The rectangle is in the tree's client coordinates while the mouse handlers take the
        // dialog's, so the point goes through screen coordinates.
        Tree().ClientToScreen(&p);
        m_dlg->ScreenToClient(&p);
        return p;
    }
    // A whole gesture: begin, one move that must record the target in m_hDropItem, then the
    // release, which must end the drag whether or not the drop is accepted. A message box opens
    // inside this call, so its answer has to be scripted beforehand.
    void Drag(HTREEITEM from, HTREEITEM to)
    {
        BeginDrag(from);
        m_dlg->OnMouseMove(MK_LBUTTON, PointOver(to));
        EXPECT_EQ(m_dlg->m_hDropItem, to);
        m_dlg->OnLButtonUp(0, PointOver(to));
        EXPECT_FALSE(m_dlg->m_bDragging);
    }
    // Rules named "Filler n" added to a group (a lexical form: field FormName).
    void Fill(const CString& table, const CString& groupField, int category, const CString& group, int rows)
    {
        CString sql;
        // The recursive query counts from 1 to rows. Its first SELECT yields a row
        // unconditionally, so rows must be at least 1: a value of 0 would still insert "Filler 1".
        // The names go into the SQL text as they are, so the group may hold no apostrophe.
        sql.Format(u"INSERT INTO %s (SyntacticCategory, %s, RulesName) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                   u"SELECT i + 1 FROM n WHERE i < %d) SELECT %d, '%s', 'Filler ' || i FROM n",
            table.GetString(), groupField.GetString(), rows, category, group.GetString());
        Execute(u"English.mdb", sql);
    }
};

TEST_F(LexicalRulesDragTest, AnotherProjectsRulesAreNotDragged)
{
    for (const int mode : {5, 7}) {
        CLexicalRulesDlg& dlg = OpenEmpty(mode, 2, u"Spanish");
        AcceptMessages({u"You cannot reorder items in another language's grammar."});
        // Mode 5 uses the grammar tree's item data, mode 7 the form tree's, where 101 is form 1,
        // rule 1. Only BeginDrag is called, because the refusal comes at the start and Drag would
        // go on to expect a drop target.
        BeginDrag(Add(u"1. Rule", mode == 5 ? GrammarTreeItemData::Make(1, 2, 1, 1) : 101));
        EXPECT_EQ(m_script.MessageTexts(),
                  std::vector<CString>{u"You cannot reorder items in another language's grammar."});
        EXPECT_FALSE(dlg.m_bDragging);
    }
}

TEST_F(LexicalRulesDragTest, ReleasingOverNoItemChangesNothing)
{
    CLexicalRulesDlg& dlg = OpenEmpty(1, 2);
    const HTREEITEM past = Add(u"Past", 100);
    Add(kThirdSingularName, 200);
    BeginDrag(past);
    EXPECT_TRUE(dlg.m_bDragging);
    // The button is released without a mouse move before it, at a point in the dialog's corner
    // away from both labels, so there is no item to drop on.
    dlg.OnLButtonUp(0, CPoint(1, 1));
    EXPECT_FALSE(dlg.m_bDragging);
    EXPECT_EQ(m_doc->GetLexicalFormName(2, 1, CString()), CString(u"Past"));
    EXPECT_FALSE(dlg.m_bFormNamesChanged);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(LexicalRulesDragTest, SecondFormDroppedOnTheFirstTakesItsPlace)
{
    CLexicalRulesDlg& dlg = OpenEmpty(1, 2);
    const HTREEITEM root = Add(u"Verbs", 0);
    const HTREEITEM past = Add(u"Past", 100, root);
    const HTREEITEM third = Add(kThirdSingularName, 200, root);
    // Without this the two forms would have no label rectangles for PointOver to aim at.
    Tree().Expand(root, TVE_EXPAND);

    // Dropped on itself: nothing moves and nothing is marked.
    Drag(third, third);
    EXPECT_FALSE(dlg.m_bLexiconChanged);

    Drag(third, past);
    // Form 2 takes number 1 and the old form 1 becomes number 2. The names are read from the
    // document and not through the item handles, which would be stale if the drop rebuilt the
    // tree.
    EXPECT_EQ(m_doc->GetLexicalFormName(2, 1, CString()), kThirdSingularName);
    EXPECT_EQ(m_doc->GetLexicalFormName(2, 2, CString()), CString(u"Past"));
    EXPECT_TRUE(dlg.m_bLexiconChanged);
    EXPECT_TRUE(dlg.m_bFormNamesChanged);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(LexicalRulesDragTest, RefusedDropsSayWhyAndMoveNothing)
{
    using G = GrammarTreeItemData;
    // In the grammar data the four numbers are family, category, group and rule. Group 0 means a
    // category item and rule 0 a group item, so Make(1, 2, 0, 0) is a category and Make(8, 13, 1,
    // 0) a group. The messages are compared whole, so their spelling here must equal the dialog's.
    const struct {
        int mode;
        DWORD_PTR source, target;
        const char16_t* message;
    } cases[] = {
        {1, 0, 100, u"You can't move a synactic category."},
        {4, G::Make(1, 2, 0, 0), G::Make(1, 2, 1, 0), u"You can't move a synactic category."},
        {4, G::Make(1, 2, 1, 1), G::Make(8, 2, 1, 1), u"You can't move a rule from one type to another type."},
        {4, G::Make(1, 2, 1, 1), G::Make(1, 10, 1, 1),
         u"You can't move a rule from one syntactic category to another syntactic category."},
        {4, G::Make(1, 2, 1, 1), G::Make(1, 2, 0, 0), u"You cannot move a rule to a syntactic category."},
        {6, G::Make(8, 9, 1, 1), G::Make(8, 13, 1, 0),
         u"You can't move a rule from one syntactic category to another syntactic category."},
        {2, SourceTreeItemData::Make(1, 1, 1), SourceTreeItemData::Make(2, 1, 0),
         u"You cannot move a rule to a different syntactic category."},
        {2, SourceTreeItemData::Make(1, 1, 1), SourceTreeItemData::Make(1, 0, 0),
         u"You cannot move a rule to a syntactic category."},
    };
    for (const auto& c : cases) {
        OpenEmpty(c.mode, 2);
        AcceptMessages({c.message});
        const HTREEITEM source = Add(u"source", c.source);
        const HTREEITEM target = Add(u"target", c.target);
        Drag(source, target);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.message}) << "mode " << c.mode;
        EXPECT_EQ(Tree().GetItemText(source), CString(u"source"));
    }
    // The stored name begins with two blanks, so nine characters are the blanks and seven letters.
    // Item data has 9 for this category where the document takes 101.
    EXPECT_EQ(m_doc->GetRuleName(8, 101, u"Noun Phrase Order", 1, TRUE, CString()).Left(9), CString(u"  Adposit"));
}

TEST_F(LexicalRulesDragTest, DroppedRuleIsJudgedByItsOwnFamilyNotTheSelection)
{
    // The person selects a phrase structure rule, then drags the feature
    // copying rule onto it: the dragged rule's family decides.
    using G = GrammarTreeItemData;
    CLexicalRulesDlg& dlg = OpenEmpty(6);
    const HTREEITEM phraseRule = Add(u"1. Adposition, article, adjective, noun", G::Make(8, 9, 1, 1));
    const HTREEITEM agreementRule = Add(u"1. Number and person of the subject", G::Make(1, 2, 1, 1));
    Select(phraseRule);
    // The target's family is 8 as well. If the drop were judged by m_nRuleType, the two would
    // agree and the drop would not be refused for its type.
    EXPECT_EQ(dlg.m_nRuleType, 8);
    AcceptMessages({u"You can't move a rule from one type to another type."});
    Drag(agreementRule, phraseRule);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"You can't move a rule from one type to another type."});
    EXPECT_EQ(m_doc->CountRulesInGroup(8, 101, u"Noun Phrase Order", TRUE, CString()), 1);
    EXPECT_EQ(m_doc->CountRulesInGroup(1, 2, u"Subject Agreement", TRUE, CString()), 1);
}

TEST_F(LexicalRulesDragTest, ARuleIsNotDroppedIntoAGroupThatHoldsNinetyNine)
{
    const CString full = u"This group already has the maximum number of rules.  Please move of some of the rules "
                         u"from this group to another group, or start a new group.";
    using G = GrammarTreeItemData;
    // The first row moves a rule between two spellout groups, the second between two verb forms.
    // In the form tree's data a rule has two digits: 299 is rule 99 of form 2, and 300 would
    // already be form 3.
    const struct {
        int mode, ruleType, category;
        DWORD_PTR rule, group;
        const char16_t *table, *groupField, *from, *to;
    } cases[] = {
        {6, 4, 1, G::Make(4, 1, 1, 1), G::Make(4, 1, 2, 0), u"Rules_Spellout", u"GroupName", u"Number", u"Articles"},
        {1, 0, 2, 101, 200, u"Rules_Lexical", u"FormName", u"Past", u"Third Singular"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        OpenEmpty(c.mode, c.category);
        const HTREEITEM rule = Add(u"1. rule", c.rule);
        const HTREEITEM group = Add(u"group", c.group);
        // Asks the document again at every call, so the counts follow the rows that Fill adds.
        auto count = [&](const char16_t* g) {
            return m_doc->CountRulesInGroup(c.ruleType, c.category, g, TRUE, CString());
        };
        const int fromBefore = count(c.from);
        // With room for one more the move is offered (and declined here).
        Fill(c.table, c.groupField, c.category, c.to, 98 - count(c.to));
        // The group holds 98 rules now. Declining keeps it at 98 and leaves both items in the
        // tree, which the second drag uses again.
        m_script.AnswerMessageBox(IDNO);
        Drag(rule, group);
        CString question;
        question.Format(u"Are you sure you want to move this rule from %s to %s?", c.from, c.to);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{question});

        // One more row brings the group from 98 to 99, the limit.
        Fill(c.table, c.groupField, c.category, c.to, 1);
        // The question from the first drag would otherwise still be in the list that is compared
        // below.
        m_script.ClearMessages();
        m_script.AnswerMessageBox(full, IDOK);
        Drag(rule, group);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{full});
        EXPECT_EQ(count(c.from), fromBefore);
        EXPECT_EQ(count(c.to), 99);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
