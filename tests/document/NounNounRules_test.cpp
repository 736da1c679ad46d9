/*
 * Reads single rules through CQM1Doc by their zero-based position in a table, writes one kind
 * back, and checks what comes for positions, values and tables that are not there. The databases
 * are written before each test, and CurrentLanguage or a database name chooses the one to open. A
 * position without a row gives empty texts or 0 and no message, while a missing table raises a
 * message box. Position -1 has no row in the first two tables but means the last rule in the theta
 * grid's.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Nulls, blanks and filled values stand side by side, so the readers meet what they must turn into
// an empty text or 0. Other has no preprocessing table, and Empty has its table without a row.
const std::string Databases = R"(
database "English.mdb"
table Rules_NounNounRelationships
  ID                        Counter
  "Relationship Concept"    Text(255)
  "Noun-Noun Relationship"  Memo
  Example                   Memo
  Comment                   Memo
  CommentFonts              Memo
  rows "Relationship Concept", "Noun-Noun Relationship", Example, Comment, CommentFonts
    "owner-A", "X's Y", "John's house", "c", "f"
    "part-A", "Y of X", "the roof of the house", null, null
table Rules_TextPreprocessing
  ID                  Counter
  SyntacticCategory   Integer
  GroupName           Text(255)
  Comment             Memo
  Concepts            Memo
  ExtraInfo           Memo
  "BreakPoint Status" YesNo
  rows SyntacticCategory, Comment, Concepts, ExtraInfo, "BreakPoint Status"
    2, "split here-*-fonts-*-more", "go-A", "info", true
    null, "whole comment", null, null, null
    1, null, "", "", false
table Rules_ThetaGridAdjustments
  ID                  Counter
  SyntacticCategory   Integer
  GroupName           Text(255)
  Unnecessary         YesNo
  rows SyntacticCategory, GroupName, Unnecessary
    1, "Give", true
    101, "Take", true
    2, "Give", false
    5, "give", null
    1, "Take", false
database "Other.mdb"
table Rules_NounNounRelationships
  ID                        Counter
  "Relationship Concept"    Text(255)
  "Noun-Noun Relationship"  Memo
  Example                   Memo
  Comment                   Memo
  CommentFonts              Memo
  row "Relationship Concept"="other-A"
database "Empty.mdb"
table Rules_NounNounRelationships
  ID                        Counter
  "Relationship Concept"    Text(255)
  "Noun-Noun Relationship"  Memo
  Example                   Memo
  Comment                   Memo
  CommentFonts              Memo
)";

class NounNounRules : public ::testing::Test {
protected:
    void SetUp() override { folder.Write(Databases); }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// Every output starts as "x", so "||||" shows that all five were emptied and not just left alone.
// Without a database name the current project's table is read.
CString ReadRelationship(CQM1Doc& doc, int position, const CString& database = CString())
{
    CString relationshipConcept = u"x", relationship = u"x", example = u"x", comment = u"x", fonts = u"x";
    doc.LoadNounNounRelationshipRule(position, relationshipConcept, relationship, example, comment, fonts, database);
    return relationshipConcept + u"|" + relationship + u"|" + example + u"|" + comment + u"|" + fonts;
}

TEST_F(NounNounRules, RelationshipsAreReadUntilTheFirstEmptyPosition)
{
    EXPECT_EQ(ReadRelationship(doc, 0), CString(u"owner-A|X's Y|John's house|c|f"));
    EXPECT_EQ(ReadRelationship(doc, 1), CString(u"part-A|Y of X|the roof of the house||"));
    EXPECT_EQ(ReadRelationship(doc, 2), CString(u"||||"));
    EXPECT_EQ(ReadRelationship(doc, -1), CString(u"||||"));
    EXPECT_EQ(ReadRelationship(doc, 0, u"Other"), CString(u"other-A||||"));
    EXPECT_EQ(ReadRelationship(doc, 0, u"Empty"), CString(u"||||"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(NounNounRules, WritingChangesOnlyTheRelationshipAndItsComment)
{
    // This row had null comment and fonts. The writer takes no concept or example, so those two
    // must come back as they were.
    EXPECT_TRUE(doc.WriteNounNounRelationshipRule(1, u"X has Y", u"new comment", u"new fonts"));
    EXPECT_EQ(ReadRelationship(doc, 1), CString(u"part-A|X has Y|the roof of the house|new comment|new fonts"));
    EXPECT_EQ(ReadRelationship(doc, 0), CString(u"owner-A|X's Y|John's house|c|f"));
    // Positions without a row write nothing, nor does an empty table grow.
    EXPECT_FALSE(doc.WriteNounNounRelationshipRule(2, u"none", u"", u""));
    EXPECT_FALSE(doc.WriteNounNounRelationshipRule(-1, u"none", u"", u""));
    EXPECT_EQ(ReadRelationship(doc, 2), CString(u"||||"));
    doc.CurrentLanguage = u"Empty";
    EXPECT_FALSE(doc.WriteNounNounRelationshipRule(0, u"none", u"", u""));
    EXPECT_EQ(ReadRelationship(doc, 0), CString(u"||||"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(NounNounRules, PreprocessingFieldsAreReadOneAtATime)
{
    // The column can hold more than the comment: what is returned ends before the first "-*-", and
    // a value without that mark comes whole.
    EXPECT_EQ(doc.GetPreprocessingRuleComment(0), CString(u"split here"));
    EXPECT_EQ(doc.GetPreprocessingRuleComment(1), CString(u"whole comment"));
    EXPECT_EQ(doc.GetPreprocessingRuleComment(2), CString());
    EXPECT_EQ(doc.GetPreprocessingRuleConcepts(0), CString(u"go-A"));
    EXPECT_EQ(doc.GetPreprocessingRuleExtraInfo(0), CString(u"info"));
    EXPECT_EQ(doc.GetPreprocessingRuleExtraInfo(1), CString());
    EXPECT_EQ(doc.GetPreprocessingRuleCategory(0), 2);
    // 0 stands for a null category here and for a position without a row further down, so a caller
    // cannot tell them apart.
    EXPECT_EQ(doc.GetPreprocessingRuleCategory(1), 0);
    // An unset breakpoint is off, unlike an unset status.
    EXPECT_EQ(doc.GetPreprocessingRuleBreakPoint(0), 1);
    EXPECT_EQ(doc.GetPreprocessingRuleBreakPoint(1), 0);
    EXPECT_EQ(doc.GetPreprocessingRuleBreakPoint(2), 0);
    EXPECT_EQ(doc.GetPreprocessingRuleConcepts(3), CString());
    EXPECT_EQ(doc.GetPreprocessingRuleCategory(-1), 0);
    EXPECT_TRUE(script.Messages().empty());

    doc.CurrentLanguage = u"Other";
    // Queued first, as the failed open shows its box during the call; the reader then still
    // returns an empty text.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.GetPreprocessingRuleComment(0), CString());
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Failed to open table 'Rules_TextPreprocessing'."});
}

TEST_F(NounNounRules, ThetaGridFlagsByPositionAndByGroup)
{
    struct Case {
        int position;
        int unnecessary;
    };
    // The flags are true, true, false, null, false: position 0 gives 1, the null at 3 gives 0, and
    // 5 is past the end. -1 means the last rule, which is false here, so this list alone cannot
    // show it; the test below has a last rule that is true.
    for (const Case& c : {Case{0, 1}, Case{2, 0}, Case{3, 0}, Case{4, 0}, Case{5, 0}, Case{-1, 0}, Case{-2, 0}})
        EXPECT_EQ(doc.IsThetaGridRuleUnnecessary(c.position), c.unnecessary) << c.position;
    // The category plays no part; the engine matches the group as it
    // compares texts.
    struct GroupCase {
        const char16_t* group;
        int n;
        int unnecessary;
    };
    // The number counts from 1 within the group. Take has rows at positions 1 (category 101, true)
    // and 4 (category 1, false), so 1 gives 1 and 2 gives 0, while 0 and 3 find no row.
    for (const GroupCase& c : {GroupCase{u"Take", 1, 1}, GroupCase{u"Take", 2, 0}, GroupCase{u"Take", 3, 0},
                               GroupCase{u"Take", 0, 0}, GroupCase{u"Give", 1, 1}, GroupCase{u"Give", 2, 0}})
        EXPECT_EQ(doc.IsThetaGridRuleInGroupUnnecessary(c.group, c.n), c.unnecessary)
            << CString(c.group).ToUtf8() << " " << c.n;
    EXPECT_TRUE(script.Messages().empty());
}

TEST(ThetaGridFlags, TheLastRuleIsReadWhenItIsUnnecessary)
{
    CTestProgramFolder folder;
    folder.Write("database \"English.mdb\"\ntable Rules_ThetaGridAdjustments\n  ID Counter\n  GroupName Text(255)\n"
                 "  Unnecessary YesNo\n  rows GroupName, Unnecessary\n    \"a\", false\n    \"b\", true\n");
    CTestScript script;
    CQM1Doc doc;
    // -1 reaches "b", the last of two rules, while 0 reads "a", and 2, one past the end, gives 0
    // rather than the last rule's flag.
    EXPECT_EQ(doc.IsThetaGridRuleUnnecessary(-1), 1);
    EXPECT_EQ(doc.IsThetaGridRuleUnnecessary(0), 0);
    EXPECT_EQ(doc.IsThetaGridRuleUnnecessary(2), 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
