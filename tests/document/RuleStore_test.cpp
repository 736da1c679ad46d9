/*
 * Checks how CQM1Doc counts, names and finds grammar rules, using two small databases that SetUp
 * writes for each test. Counts and names take a rule type, a category and a group, and the tests
 * fix which of these make up the key for each type. Row searches work one level lower: they leave
 * the document on a row, which the value readers then use.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The rows are chosen so that a wrong key changes a result. "Verbs" stands under three categories
// and once in lower case, and "Nouns" comes before its third match, so a place in the group
// differs from a row position. The last lexical row has "Past" only as its GroupName.
const std::string Rules = R"(
table Rules_Transfer
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  NameFonts         Memo
  Status            YesNo default true
  rows SyntacticCategory, GroupName, RulesName, NameFonts, Status
    1, "Verbs", "first", "f1", true
    101, "verbs", "second", "", false
    1, "Nouns", "other group", "", true
    2, "Verbs", "third", null, true
table Rules_Lexical
  ID                Counter
  SyntacticCategory Integer
  FormName          Text(255)
  GroupName         Text(255)
  RulesName         Text(255)
  NameFonts         Memo
  rows SyntacticCategory, FormName, GroupName, RulesName
    2, "Past", "", "past one"
    2, "Past", "", "past two"
    1, "Past", "", "noun past"
    2, "Future", "Past", "not a Past rule"
table Rules_FeatureSetting
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  NameFonts         Memo
  rows SyntacticCategory, GroupName, RulesName
    1, "Set", "noun rule"
    2, "Set", "verb rule"
table Rules_SpeechStyles
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  row times 3
)";

// The Greek table holds a single "Verbs" rule, so both the count (1 against 3) and the name show
// which database was read.
const std::string Databases = "database \"English.mdb\"\n" + Rules +
    "database \"GreekLexicon.mdb\"\ntable Rules_Transfer\n  ID Counter\n  SyntacticCategory Integer\n"
    "  GroupName Text(255)\n  RulesName Text(255)\n  NameFonts Memo\n  row SyntacticCategory=1, GroupName=\"Verbs\", "
    "RulesName=\"greek\"\n";

class RuleStore : public ::testing::Test {
protected:
    void SetUp() override { folder.Write(Databases); }
    // Members are destroyed in reverse order, so the document goes before the script and the
    // folder it works with.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(RuleStore, CountsByTheKeyOfEachRuleType)
{
    struct Case {
        int ruleType;
        int category;
        const char16_t* group;
        int count;
    };
    // Transfer groups ignore the category and compare names as the engine
    // does; lexical rules are grouped by FormName; feature setting by both;
    // speech styles are not grouped at all.
    for (const Case& c : {Case{10, 7, u"VERBS", 3}, Case{10, 1, u"Nouns", 1}, Case{10, 1, u"", 0},
                          Case{0, 2, u"Past", 2}, Case{0, 1, u"Past", 1}, Case{0, 2, u"Future", 1},
                          Case{18, 2, u"Set", 1}, Case{16, 0, u"", 3}, Case{22, 1, u"Verbs", 0},
                          Case{-1, 1, u"Verbs", 0}})
        EXPECT_EQ(doc.CountRulesInGroup(c.ruleType, c.category, c.group, TRUE, u""), c.count)
            << c.ruleType << " " << CString(c.group).ToUtf8();
    // An empty database name gives the same count as naming English.mdb.
    EXPECT_EQ(doc.GetLexicalRuleCount(2, u"Past", u""), 2);
    EXPECT_EQ(doc.GetLexicalRuleCount(2, u"Past", u"English.mdb"), 2);
    EXPECT_EQ(doc.GetLexicalRuleCount(3, u"Past", u""), 0);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleStore, NamesARuleByItsPlaceInTheGroup)
{
    // The result is the rule's name, a caret and its NameFonts; null fonts leave nothing after the
    // caret. Places start at 1 in table order: "Verbs" matches rows 1, 2 and 4, so place 3 is
    // "third", even with category 5, which no row has.
    EXPECT_EQ(doc.GetRuleName(10, 1, u"Verbs", 1, TRUE, u""), CString(u"first^f1"));
    EXPECT_EQ(doc.GetRuleName(10, 5, u"Verbs", 3, TRUE, u""), CString(u"third^"));
    EXPECT_EQ(doc.GetRuleName(10, 1, u"Verbs", 4, TRUE, u""), CString(u"^"));
    EXPECT_EQ(doc.GetRuleName(10, 1, u"Verbs", 0, TRUE, u""), CString(u"^"));
    // The name lookup of feature setting ignores the category, the count does not.
    EXPECT_EQ(doc.GetRuleName(18, 9, u"Set", 2, TRUE, u""), CString(u"verb rule^"));
    // Type 21 gives a name without a caret, and no row of the fixture holds this one.
    EXPECT_EQ(doc.GetRuleName(21, 0, u"", 7, TRUE, u""), CString(u"Subject"));
    EXPECT_EQ(doc.GetRuleName(21, 0, u"", 5, TRUE, u""), CString());
    // The row exists, but its table has neither RulesName nor NameFonts, so both parts are empty.
    EXPECT_EQ(doc.GetRuleName(16, 0, u"", 1, TRUE, u""), CString(u"^"));
    EXPECT_EQ(doc.GetRuleName(0, 0, u"", -1, TRUE, u""), CString(u" Feature Collapsing Rules^"));
    EXPECT_EQ(doc.GetRuleName(0, 0, u"", -2, TRUE, u""), CString(u" Relative Clause Strategies^"));
}

TEST_F(RuleStore, LexicalRulesOfFormsThatDifferOnlyInCaseAreCountedApart)
{
    // Forms "Past" and "past" are two forms of a category, each with its rules.
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Rules_Lexical"));
    doc.CurrentRecordset->AddNew();
    doc.CurrentRecordset->SetFieldValue(u"SyntacticCategory", COleVariant(short(2)));
    doc.CurrentRecordset->SetFieldValue(u"FormName", COleVariant(u"past"));
    doc.CurrentRecordset->SetFieldValue(u"RulesName", COleVariant(u"lower past"));
    doc.CurrentRecordset->Update();
    EXPECT_EQ(doc.GetLexicalRuleCount(2, u"Past", u""), 2);
    EXPECT_EQ(doc.GetLexicalRuleCount(2, u"past", u""), 1);
    EXPECT_EQ(doc.CountRulesInGroup(0, 2, u"Past", TRUE, u""), 2);
    EXPECT_EQ(doc.CountRulesInGroup(0, 2, u"past", TRUE, u""), 1);
    EXPECT_EQ(doc.GetRuleName(0, 2, u"past", 1, TRUE, u""), CString(u"lower past^"));
    // This would be "lower past" if case were ignored, as it is for transfer groups.
    EXPECT_EQ(doc.GetRuleName(0, 2, u"Past", 3, TRUE, u""), CString(u"^"));
}

TEST_F(RuleStore, SourceSideFollowsTheSourceTextType)
{
    doc.CurrentSourceTextType = 2;
    EXPECT_EQ(doc.SourceRuleDatabaseName(), CString(u"GreekLexicon.mdb"));
    // FALSE selects the source side. A database name passed outright wins over it, so the last
    // count below is the 3 of English.mdb.
    EXPECT_EQ(doc.GetRuleName(10, 1, u"Verbs", 1, FALSE, u""), CString(u"greek^"));
    EXPECT_EQ(doc.CountRulesInGroup(10, 1, u"Verbs", FALSE, u""), 1);
    EXPECT_EQ(doc.CountRulesInGroup(10, 1, u"Verbs", FALSE, u"English"), 3);
    doc.CurrentSourceTextType = 0;
    EXPECT_EQ(doc.SourceRuleDatabaseName(), CString(u"HebrewLexicon.mdb"));
    doc.CurrentSourceTextType = 4;
    EXPECT_EQ(doc.SourceRuleDatabaseName(), doc.OntologyDatabaseName);
}

TEST_F(RuleStore, RowPositionsCountEveryRowOfTheTable)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // The third "Verbs" rule is the fourth row of the table.
    EXPECT_EQ(doc.FindRuleRow(u"Rules_Transfer", u"GroupName=?", {COleVariant(u"Verbs")}, 3), 3);
    // FindRuleRow leaves the recordset on the row it found, and these readers take their values
    // from there. Its place argument starts at 1 but its result at 0: the matches lie at positions
    // 0, 1 and 3.
    EXPECT_EQ(doc.RuleText(u"RulesName"), CString(u"third"));
    EXPECT_EQ(doc.RuleText(u"NameFonts"), CString());
    EXPECT_EQ(doc.RuleInt(u"SyntacticCategory"), 2);
    // An empty condition matches all four rows, so place 2 is position 1, the rule stored with
    // Status false.
    EXPECT_EQ(doc.FindRuleRow(u"Rules_Transfer", u"", {}, 2), 1);
    EXPECT_FALSE(doc.RuleStatus());
    EXPECT_EQ(doc.FindRuleRow(u"Rules_Transfer", u"GroupName=?", {COleVariant(u"None")}, 1), -1);
    EXPECT_EQ(doc.FindRuleRow(u"Rules_Transfer", u"", {}, 5), -1);

    // Positions start at 0, so 4, the row count itself, is already outside.
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_Transfer", 2));
    EXPECT_EQ(doc.RuleText(u"RulesName"), CString(u"other group"));
    EXPECT_FALSE(doc.OpenRuleRowAt(u"Rules_Transfer", 4));
    EXPECT_FALSE(doc.OpenRuleRowAt(u"Rules_Transfer", -1));
    // A table without Status reads its rules as on.
    ASSERT_GE(doc.FindRuleRow(u"Rules_Lexical", u"", {}, 1), 0);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleStore, ChangesMarkTheLoadedRulesStale)
{
    struct Case {
        int ruleType;
        bool restructuring;
        bool thetaGrid;
    };
    for (const Case& c : {Case{2, true, false}, Case{10, true, false}, Case{12, false, true}, Case{4, false, false}}) {
        // Starting each pass from a loaded type and cleared flags keeps a flag raised for type 2
        // from being taken for one raised by type 10.
        doc.LoadedRuleType = 7;
        doc.RestructuringRulesChanged = FALSE;
        doc.ThetaGridRulesChanged = FALSE;
        doc.MarkRulesStale(c.ruleType);
        EXPECT_EQ(doc.LoadedRuleType, 0);
        EXPECT_EQ(doc.RestructuringRulesChanged != FALSE, c.restructuring) << c.ruleType;
        EXPECT_EQ(doc.ThetaGridRulesChanged != FALSE, c.thetaGrid) << c.ruleType;
    }
    EXPECT_EQ(CQM1Doc::RuleTableName(17), CString(u"Rules_FindReplace"));
    EXPECT_EQ(CQM1Doc::RuleTableName(23), CString(u"Rules_NounNounRelationshipRestructuring"));
    EXPECT_EQ(CQM1Doc::RuleTableName(24), CString());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
