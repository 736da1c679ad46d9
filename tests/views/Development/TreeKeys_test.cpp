// The grammar tree's keys: Ctrl+C copies the selected rule (after asking),
// Delete deletes a rule or a whole group. The rows change first; the tree
// shows only what was written.
#include "tests/views/Development/LibraryTreeFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Sorted by ID, so the comparisons below check the order of the rules as well as their names. A
// copy placed after rule 1 must sort between its neighbours.
const CString kNumberRules =
    u"SELECT RulesName FROM Rules_Spellout WHERE SyntacticCategory=1 AND GroupName='Number' ORDER BY ID";

}  // namespace

// Each position in the list grows by the length of the prefix: "  Copy of:" has 10 characters, so
// 5,9 becomes 15,19.
TEST_F(LibraryTreeTest, NameFontPositionsMoveBehindAPrefix)
{
    struct Case {
        const char16_t* prefix;
        const char16_t* list;
        const char16_t* expected;
    };
    // The edge cases: an empty list stays empty, an empty prefix changes nothing, and a trailing
    // comma adds no entry, so "5," gives "15" alone.
    for (const Case& c : {Case{u"  Copy of:", u"5,9", u"15,19"}, Case{u"  Copy of:", u"", u""},
             Case{u"ab", u"1", u"3"}, Case{u"", u"4,7", u"4,7"}, Case{u"  Copy of:", u"5,", u"15"}}) {
        EXPECT_EQ(view->ParseCommaList(c.prefix, c.list), CString(c.expected)) << CString(c.list).ToUtf8();
    }
}

TEST_F(LibraryTreeTest, CtrlCCopiesTheSelectedRuleAfterItWithItsReferencesWhenConfirmed)
{
    // Gives rule 1 values that a copy treats differently: the font positions are shifted behind
    // the new prefix, the references are taken over unchanged.
    Execute(u"English.mdb", u"UPDATE Rules_Spellout SET NameFonts='5,9', [References]='1,8,1,1^' WHERE ID=1");
    const SpelloutBranch b = AddSpelloutBranch();
    CTestScript script;

    // Nothing selected: the key does nothing (an unasked box would fail).
    CopyKey(script, Grammar());
    // A group or a category selected: nothing either.
    Grammar().SelectItem(b.number);
    CopyKey(script, Grammar());

    // Selected: Ctrl alone, with or without its repeats, and C alone start nothing.
    Grammar().SelectItem(b.numberRules[0]);
    // The held state of Ctrl and the key events are set separately. Ctrl is released again before
    // C is sent, so that C really arrives alone.
    script.SetKeyDown(VK_CONTROL);
    Key(Grammar(), Qt::Key_Control, Qt::ControlModifier);
    Key(Grammar(), Qt::Key_Control, Qt::ControlModifier, true);
    script.SetKeyDown(VK_CONTROL, false);
    Key(Grammar(), Qt::Key_C);
    EXPECT_TRUE(script.Messages().empty());

    // Selected, but the person says No.
    script.AnswerMessageBox(IDNO);
    CopyKey(script, Grammar());
    // The question shows the name without the two leading blanks that the row stores.
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{u"Do you want to make a copy of this rule: Irregular plurals"}));
    EXPECT_EQ(Column(u"English.mdb", kNumberRules).size(), 2u);
    EXPECT_EQ(Children(Grammar(), b.number).size(), 2u);

    // Holding Ctrl down asks once; Yes copies.
    script.ClearMessages();
    // Just one answer is queued for two key presses; the second is a repeat and must not ask
    // again. The messages were cleared first, so the count of 1 below covers this round alone.
    script.AnswerMessageBox(IDYES);
    CopyKey(script, Grammar());
    CopyKey(script, Grammar(), true);
    EXPECT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(Column(u"English.mdb", kNumberRules),
        (std::vector<CString>{u"  Irregular plurals", u"  Copy of:Irregular plurals", u"  Regular plurals: -s"}));
    EXPECT_EQ(Column(u"English.mdb",
                  u"SELECT NameFonts || '|' || [References] FROM Rules_Spellout WHERE RulesName='  Copy of:Irregular "
                  u"plurals'"),
        (std::vector<CString>{u"15,19|1,8,1,1^"}));
    const CString kind = doc->GetSpelloutRuleKindLabel(4, 1, u"Number", 1);
    // The tree text is not simply the stored name: the copy's item has the rule kind in front and
    // keeps two blanks after the colon, which the row lacks.
    EXPECT_EQ(Children(Grammar(), b.number), (std::vector<CString>{u"1.   Irregular plurals",
                                                  u"2. " + kind + u"  Copy of:  Irregular plurals",
                                                  u"3.   Regular plurals: -s"}));
    // The item data are renumbered along with the labels: the rule that was number 2 must now
    // carry 3, or its item would point at the copy.
    EXPECT_EQ(ChildData(Grammar(), b.number),
        (std::vector<DWORD_PTR>{GrammarTreeItemData::Make(4, 1, 1, 1), GrammarTreeItemData::Make(4, 1, 1, 2),
            GrammarTreeItemData::Make(4, 1, 1, 3)}));
    // The other group is left alone.
    EXPECT_EQ(Children(Grammar(), b.articles), (std::vector<CString>{u"1. Article rule 1", u"2. Article rule 2"}));
}

TEST_F(LibraryTreeTest, AGroupTakesNinetyNineRulesAndACopyIsRefusedBeyond)
{
    // 96 more rules: the group holds 98.
    Execute(u"English.mdb",
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 96) "
        u"INSERT INTO Rules_Spellout (SyntacticCategory, GroupName, RulesName, Status) "
        u"SELECT 1, 'Number', 'Filler ' || i, 1 FROM n");
    // The branch shows just the two original rules and not the 96 fillers, so the tree counts
    // below go from 2 to 3 while the table goes from 98 to 99.
    const SpelloutBranch b = AddSpelloutBranch();
    Grammar().SelectItem(b.numberRules[1]);
    CTestScript script;
    script.AnswerMessageBox(IDYES);
    CopyKey(script, Grammar());
    EXPECT_EQ(Column(u"English.mdb", kNumberRules).size(), 99u);
    EXPECT_EQ(Children(Grammar(), b.number).size(), 3u);

    script.ClearMessages();
    // Two answers, used in order: Yes to the copy question, then OK to the refusal. The limit is
    // thus reported after the person has confirmed, and back() picks that last message.
    script.AnswerMessageBox(IDYES);
    script.AnswerMessageBox(IDOK);
    CopyKey(script, Grammar());
    EXPECT_EQ(script.MessageTexts().back(),
        CString(u"This group already has the maximum number of rules.  Please move some of the rules from this group "
                u"to another group, or start a new group."));
    // A refused copy leaves both sides as they were: 99 rows in the table and three items in the
    // tree.
    EXPECT_EQ(Column(u"English.mdb", kNumberRules).size(), 99u);
    EXPECT_EQ(Children(Grammar(), b.number).size(), 3u);
}

TEST_F(LibraryTreeTest, DeleteRemovesARuleAndRenumbersTheRulesBehindIt)
{
    Execute(u"English.mdb", u"INSERT INTO Rules_Spellout (SyntacticCategory, GroupName, RulesName, Status) "
                            u"VALUES (1, 'Number', 'Third rule', 1)");
    const SpelloutBranch b = AddSpelloutBranch();
    // The branch brings items for two rules only, so the third is added by hand, with the number
    // that its row has in the group.
    const HTREEITEM third = Add(Grammar(), u"3. Third rule", b.number, GrammarTreeItemData::Make(4, 1, 1, 3));
    (void)third;
    Grammar().SelectItem(b.numberRules[0]);
    CTestScript script;
    script.AnswerMessageBox(IDYES);
    Key(Grammar(), Qt::Key_Delete);
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{u"Are you sure you want to delete this rule: Irregular plurals"}));
    EXPECT_EQ(Column(u"English.mdb", kNumberRules), (std::vector<CString>{u"  Regular plurals: -s", u"Third rule"}));
    // Both remaining labels move down by one, 2 to 1 and 3 to 2, while the rest of each text stays
    // as it was.
    EXPECT_EQ(Children(Grammar(), b.number), (std::vector<CString>{u"1.   Regular plurals: -s", u"2. Third rule"}));
    // The numbers in the item data must follow the labels; an item still carrying 3 would name a
    // rule that no longer exists.
    EXPECT_EQ(ChildData(Grammar(), b.number),
        (std::vector<DWORD_PTR>{GrammarTreeItemData::Make(4, 1, 1, 1), GrammarTreeItemData::Make(4, 1, 1, 2)}));
}

TEST_F(LibraryTreeTest, DeleteOnAGroupRemovesTheGroupWithAllItsRules)
{
    const SpelloutBranch b = AddSpelloutBranch();
    Grammar().SelectItem(b.number);
    CTestScript script;
    // No comes first, so that the same selected group can be used again for Yes; the two rows
    // counted below show that nothing was deleted before the answer.
    script.AnswerMessageBox(IDNO);
    Key(Grammar(), Qt::Key_Delete);
    EXPECT_EQ(script.MessageTexts(),
        (std::vector<CString>{u"Are you sure you want to delete this Group and all of its rules: Number"}));
    EXPECT_EQ(Column(u"English.mdb", kNumberRules).size(), 2u);

    script.AnswerMessageBox(IDYES);
    Key(Grammar(), Qt::Key_Delete);
    EXPECT_TRUE(Column(u"English.mdb", kNumberRules).empty());
    // The group has a row of its own in Rules_Groups, apart from its rules, and that must go too.
    // RuleType 4 is the first number in the tree's item data.
    EXPECT_TRUE(Column(u"English.mdb",
        u"SELECT GroupName FROM Rules_Groups WHERE RuleType=4 AND SyntacticCategory=1 AND GroupName='Number'")
                    .empty());
    // The other group of the category keeps its rules.
    EXPECT_EQ(Column(u"English.mdb",
                  u"SELECT RulesName FROM Rules_Spellout WHERE SyntacticCategory=1 AND GroupName='Articles'")
                  .size(),
        2u);
}

TEST_F(LibraryTreeTest, DeleteOnAFamilyOrCategoryDoesNothing)
{
    const SpelloutBranch b = AddSpelloutBranch();
    CTestScript script;
    // Both levels above a group get Delete and Ctrl+C. No answer is queued, so a question from
    // either key would show up as a message.
    for (HTREEITEM h : {b.family, b.nouns}) {
        Grammar().SelectItem(h);
        Key(Grammar(), Qt::Key_Delete);
        CopyKey(script, Grammar());
    }
    EXPECT_TRUE(script.MessageTexts().empty());
    // Asks the document rather than the tree, so that a deletion or copy made without a question
    // would be noticed as well.
    EXPECT_EQ(doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), 2);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
