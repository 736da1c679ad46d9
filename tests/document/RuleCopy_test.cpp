/*
 * Checks copying one rule row into a group of the project, from the project itself or from another
 * one. A copy request names the source rule and the destination; CopyRuleRow adds the group if
 * asked, writes the row and returns the rule's number in that group, or 0 on failure. The results
 * are read back with plain SQL over a connection of the test's own, so they do not depend on the
 * document's getters. A copy that fails must leave neither a rule nor a new group behind.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Texts = std::vector<CString>;

// The project, and an older project "Tok'Pisin" whose rule tables lack a
// field and have one the project does not know.
class RuleCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TargetWord exists in the project alone and OldField in the other project alone, so a
        // copy cannot rely on equal field lists. The apostrophe in "Tok'Pisin" and "Paul's rules"
        // would break any SQL text that pasted these names in without quoting.
        folder.Write(R"(database "English.mdb"
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
  rows RuleType, SyntacticCategory, GroupName
    8, 101, "Noun Phrase Order"
table Rules_PhraseStructure
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  NameFonts         Memo
  Status            YesNo
  Rule              Memo
  References        Memo
  Cooccurrences     Memo
  Comment           Memo
  rows SyntacticCategory, GroupName, RulesName, NameFonts, Status, Rule, References, Cooccurrences, Comment
    101, "Noun Phrase Order", "Order", "1,5", false, "N^", "1,1,1,1^", "c^", "why"
table Rules_Spellout
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  NameFonts         Memo
  Morpheme          Memo
  TargetWord        Memo
  References        Memo
database "Tok'Pisin.mdb"
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
  rows RuleType, SyntacticCategory, GroupName
    4, 1, "Paul's rules"
table Rules_Spellout
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  NameFonts         Memo
  Morpheme          Memo
  OldField          Memo
  References        Memo
  rows SyntacticCategory, GroupName, RulesName, NameFonts, Morpheme, OldField, References
    1, "Paul's rules", "ol", "1,2", "-ol", "gone", "40,1,1,1^"
    1, "Paul's rules", "tupela", "", "", "", ""
)");
    }
    // Returns the first column of each row as text. Null becomes "<null>", so it cannot be
    // mistaken for empty text.
    Texts Column(const CString& database, const CString& sql)
    {
        CDaoDatabase db;
        db.Open(folder.Path() + u"/" + database);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, sql);
        Texts values;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const COleVariant v = rs.GetFieldValue(0);
            values.push_back(v.IsNull() ? CString(u"<null>") : CString(v.ToString()));
        }
        return values;
    }
    // A request that is valid for rules 1 and 2, the two in the source group; any other number
    // asks for a rule that is not there.
    CQM1Doc::RuleCopyRequest FromOther(int rule)
    {
        CQM1Doc::RuleCopyRequest r;
        r.ruleType = 4;
        r.category = 1;
        r.sourceGroup = u"Paul's rules";
        r.rule = rule;
        r.sourceDatabase = u"Tok'Pisin";
        r.destinationGroup = u"Rules copied from Tok'Pisin";
        r.rulesName = u"copy";
        r.addDestinationGroup = TRUE;
        return r;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

}  // namespace

TEST(RuleCopyFontRuns, MoveBehindThePrefix)
{
    struct Case {
        const char16_t* runs;
        int shift;
        const char16_t* expected;
    };
    // Each number moves by the shift, so "1,4,9,12" becomes "11,14,19,22". An item that is no
    // number counts as 0, which turns "5,x" into "15,10", and a trailing comma adds no item.
    for (const Case& c : {Case{u"1,4,9,12", 10, u"11,14,19,22"}, Case{u"1,1", 11, u"12,12"}, Case{u"", 10, u""},
             Case{u"5,x", 10, u"15,10"}, Case{u"5,", 10, u"15"}, Case{u"7", 0, u"7"}}) {
        EXPECT_EQ(CQM1Doc::ShiftFontRuns(c.runs, c.shift), CString(c.expected)) << CString(c.runs).ToUtf8();
    }
}

TEST_F(RuleCopy, ARuleOfAnotherProjectArrivesWithTheFieldsBothTablesHave)
{
    CQM1Doc::RuleCopyRequest r = FromOther(1);
    r.rulesName = u"  Copy of:ol";
    // The prefix "  Copy of:" is 10 characters long, so the font runs of the old name move by 10
    // to stay on the same letters.
    r.nameFonts = CQM1Doc::ShiftFontRuns(u"1,2", 10);
    EXPECT_EQ(doc.CopyRuleRow(r), 1);
    // Both requests ask for the group to be added. The second finds it in place, so its rule
    // becomes number 2 and Rules_Groups gains a single row.
    EXPECT_EQ(doc.CopyRuleRow(FromOther(2)), 2);
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RuleType || '|' || SyntacticCategory || '|' || GroupName FROM "
                                     u"Rules_Groups ORDER BY ID"),
        (Texts{u"8|101|Noun Phrase Order", u"4|1|Rules copied from Tok'Pisin"}));
    // Joining with || gives Null as soon as one part is Null, hence ifnull around the fields
    // expected to be empty. TargetWord has no source field, and References stays behind although
    // both tables have it.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT SyntacticCategory || '|' || GroupName || '|' || RulesName || '|' || "
                                     u"NameFonts || '|' || Morpheme || '|' || ifnull(TargetWord, '-') || '|' || "
                                     u"ifnull([References], '-') FROM Rules_Spellout WHERE ID=1"),
        (Texts{u"1|Rules copied from Tok'Pisin|  Copy of:ol|11,12|-ol|-|-"}));
    // The source project is only read.
    EXPECT_EQ(Column(u"Tok'Pisin.mdb", u"SELECT COUNT(*) FROM Rules_Spellout"), (Texts{u"2"}));
}

TEST_F(RuleCopy, APhraseStructureCopyLeavesReferencesAndCooccurrencesBehind)
{
    CQM1Doc::RuleCopyRequest r;
    r.ruleType = 8;
    r.category = 101;
    // No source database is named, so the rule is copied within the project. Its group already
    // exists, and the copy becomes rule 2 there.
    r.sourceGroup = r.destinationGroup = u"Noun Phrase Order";
    r.destinationGroupNumber = 1;
    r.rule = 1;
    r.rulesName = u"  Copy of:Order";
    r.nameFonts = u"11,15";
    EXPECT_EQ(doc.CopyRuleRow(r), 2);
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RulesName || '|' || Status || '|' || Rule || '|' || "
                                     u"ifnull([References], '-') || '|' || ifnull(Cooccurrences, '-') || '|' || "
                                     u"Comment FROM Rules_PhraseStructure ORDER BY ID"),
        (Texts{u"Order|0|N^|1,1,1,1^|c^|why", u"  Copy of:Order|0|N^|-|-|why"}));
}

TEST_F(RuleCopy, AFailedCopyLeavesNoGroupBehind)
{
    {
        // The inner block closes this connection before the copy starts. The group table still
        // accepts rows, so the failure comes when the rule itself is written, and a group already
        // added has to be taken back.
        CDaoDatabase db;
        db.Open(folder.Path() + u"/English.mdb");
        RefuseChanges(db, u"Rules_Spellout");
    }
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.CopyRuleRow(FromOther(1)), 0);
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Left(38), CString(u"Couldn't add a new record--Exception: "));
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Groups"), (Texts{u"1"}));
    EXPECT_EQ(doc.GetRuleGroupCount(4, 1, TRUE), 0);

    // A rule that is not there is not copied as an empty one.
    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.CopyRuleRow(FromOther(3)), 0);
    EXPECT_EQ(script.MessageTexts(), (Texts{u"The rule to copy could not be found.  Nothing was copied."}));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
