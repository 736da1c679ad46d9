/*
 * Checks how rules and rule groups change places in a small English database that is written
 * afresh for each test. A test moves items through the document, then reads the stored rows back,
 * so the expectations rest on what reached the database and not on return values alone. Questions
 * and notices go through the scripted message box, whose answer is queued before the call that
 * shows it. Rows come back in table order, so a moved rule's place depends on its ID.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Texts = std::vector<CString>;

// Clitic rules (type 6) of verbs in three groups, one named with an
// apostrophe; lexical rules (type 0) grouped by the verbs' lexical forms.
class RuleMoves : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter numbers the rows from 1, so t1, t2, p1 and p2 have the IDs 1, 3, 4 and 5.
        // The noun's rule between t1 and t2, and the group "tense" at the end, would show up a
        // move that ignored the category or the letter case.
        folder.Write(R"(database "English.mdb"
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
  rows RuleType, SyntacticCategory, GroupName
    6, 2, "Tense"
    6, 2, "Paul's"
    6, 2, "Empty"
    6, 1, "Noun group"
table Rules_Clitic
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  rows SyntacticCategory, GroupName, RulesName
    2, "Tense", "t1"
    1, "Tense", "a noun's rule"
    2, "Tense", "t2"
    2, "Paul's", "p1"
    2, "Paul's", "p2"
    2, "tense", "another group by its case"
table LexicalFormNames
  ID                Counter
  SyntacticCategory Integer
  FormName          Text(255)
  rows SyntacticCategory, FormName
    2, "Past"
    2, "Future"
table Rules_Lexical
  ID                Counter
  SyntacticCategory Integer
  FormName          Text(255)
  RulesName         Text(255)
  rows SyntacticCategory, FormName, RulesName
    2, "Past", "ed"
    2, "Future", "will"
)");
    }
    // The rules' names of a group of verbs, in order.
    Texts Rules(LPCTSTR table, LPCTSTR groupField, const CString& group)
    {
        Texts names;
        // A table that cannot be opened gives an empty list, the same result as a group without
        // rules.
        if (!doc.OpenDatabase(u"English") || !doc.OpenTableRecordset(table))
            return names;
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
            if (doc.CurrentRecordset->GetFieldValue(groupField).ToString() == group &&
                doc.CurrentRecordset->GetFieldValue(u"SyntacticCategory").ToLong() == 2)
                names.push_back(doc.CurrentRecordset->GetFieldValue(u"RulesName").ToString());
        return names;
    }
    Texts Clitic(const CString& group) { return Rules(u"Rules_Clitic", u"GroupName", group); }
    // Members are built in this order and destroyed in reverse, so the folder outlasts the
    // document.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// Tree positions: group n is at n + 1; rule 0 is the group's own item.
TEST_F(RuleMoves, ARuleMovesWithinItsGroup)
{
    EXPECT_EQ(doc.MoveRuleToGroup(6, 2, 2, 2, 2, 0, TRUE), 1);  // onto the group item: first place
    EXPECT_EQ(Clitic(u"Tense"), (Texts{u"t2", u"t1"}));
    EXPECT_EQ(doc.MoveRuleToGroup(6, 2, 2, 1, 2, 1, TRUE), 0) << "onto itself";
    EXPECT_EQ(doc.MoveRuleToGroup(6, 2, 2, 9, 2, 1, TRUE), 0) << "no ninth rule";
    EXPECT_EQ(Clitic(u"Tense"), (Texts{u"t2", u"t1"}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleMoves, ARuleMovesToAnotherGroupWhenThePersonAgrees)
{
    script.AnswerMessageBox(IDNO);
    EXPECT_EQ(doc.MoveRuleToGroup(6, 2, 3, 2, 2, 1, TRUE), 0);
    EXPECT_EQ(Clitic(u"Paul's"), (Texts{u"p1", u"p2"}));
    script.AnswerMessageBox(IDYES);
    // Position 3 is Paul's and position 2 is Tense. The drop is on rule 1, yet p2 ends up behind
    // t1 and t2, because its row has ID 5 and theirs have 1 and 3.
    EXPECT_EQ(doc.MoveRuleToGroup(6, 2, 3, 2, 2, 1, TRUE), 1);
    EXPECT_EQ(script.MessageTexts(), (Texts{u"Are you sure you want to move this rule from Paul's to Tense?",
                                         u"Are you sure you want to move this rule from Paul's to Tense?"}));
    // the rule keeps its place by its ID
    EXPECT_EQ(Clitic(u"Paul's"), (Texts{u"p1"}));
    EXPECT_EQ(Clitic(u"Tense"), (Texts{u"t1", u"t2", u"p2"}));
    EXPECT_EQ(Clitic(u"tense"), (Texts{u"another group by its case"}));
}

TEST_F(RuleMoves, NothingMovedIsReportedAsSuch)
{
    // a rule the source group does not have, and a group that does not exist
    script.AnswerMessageBox(IDYES);
    EXPECT_EQ(doc.MoveRuleToGroup(6, 2, 4, 1, 2, 1, TRUE), 0);
    script.AnswerMessageBox(IDYES);
    EXPECT_EQ(doc.MoveRuleToGroup(6, 2, 2, 1, 9, 1, TRUE), 0);
    // Here groups count from 1 without the tree's offset, and rules from 0: group 2 is Paul's,
    // whose rules have the indexes 0 and 1, so index 5 finds nothing.
    EXPECT_FALSE(doc.MoveRuleToOtherGroup(6, 2, 2, 5, 1, TRUE));
    // families without groups
    EXPECT_FALSE(doc.MoveRuleToOtherGroup(3, 2, 1, 0, 2, TRUE));
    EXPECT_FALSE(doc.MoveRuleToOtherGroup(16, 2, 1, 0, 2, TRUE));
    EXPECT_FALSE(doc.MoveRuleToOtherGroup(21, 2, 1, 0, 2, TRUE));
    EXPECT_EQ(Clitic(u"Tense"), (Texts{u"t1", u"t2"}));
    EXPECT_EQ(Clitic(u"Empty"), Texts{});
}

TEST_F(RuleMoves, GroupsMoveAmongGroupsButNotIntoRules)
{
    EXPECT_EQ(doc.MoveRuleToGroup(6, 2, 4, 0, 1, 0, TRUE), 1);  // above the first group
    EXPECT_EQ(doc.GetRuleGroupName(6, 2, 1, TRUE), u"Empty");
    EXPECT_EQ(doc.GetRuleGroupName(6, 2, 2, TRUE), u"Tense");
    script.AnswerMessageBox(IDOK);
    // The first move left the order Empty, Tense, Paul's, so this drags Empty, now at position 2,
    // onto the first rule of Tense.
    EXPECT_EQ(doc.MoveRuleToGroup(6, 2, 2, 0, 3, 1, TRUE), 0);
    EXPECT_EQ(script.MessageTexts(), Texts{u"You cannot move a Group Name into a set of rules."});
    EXPECT_EQ(doc.GetRuleGroupName(6, 2, 1, TRUE), u"Empty");
}

TEST_F(RuleMoves, LexicalRulesMoveBetweenTheirForms)
{
    doc.LoadedRuleType = 6;
    EXPECT_TRUE(doc.MoveRuleToOtherGroup(0, 2, 1, 0, 2, TRUE));
    // "ed" comes first because its row has ID 1 and that of "will" has ID 2: a change of form does
    // not put the rule at the end.
    EXPECT_EQ(Rules(u"Rules_Lexical", u"FormName", u"Future"), (Texts{u"ed", u"will"}));
    EXPECT_EQ(doc.LoadedRuleType, 0) << "the loaded rules are stale";
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
