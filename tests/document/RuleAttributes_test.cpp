/*
 * Checks how the document finds a single rule and reads or changes its attributes. A rule is
 * addressed by a rule type code, a category, a group name and a number counted from 1 in row
 * order. The code selects the table and, with it, whether the category matters and which field is
 * the group key. The fixture writes the same databases for each test, so a status changed in one
 * does not reach another. Rules that are not found give 0 or empty text without a message.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The rows are chosen so that a wrong key gives a visibly wrong answer: "Verbs" is a group in
// several tables, and some groups mix categories. Adding or reordering rows changes the rule
// numbers the tests use. The same source analyzing rule stands in two databases with different
// trigger words, to show which one is read.
const std::string Databases = R"(database "English.mdb"
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
  rows RuleType, SyntacticCategory, GroupName
    7, 1, "Fronting"
    7, 2, "Raising"
table Rules_Transfer
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  Status            YesNo default true
  GrammarTopics     Memo
  References        Memo
  TriggerWord       Memo
  SourceLanguage    Integer
  rows SyntacticCategory, GroupName, RulesName, Status, GrammarTopics, References, TriggerWord, SourceLanguage
    1, "Verbs", "t1", true, "topic 1", "ref 1", "go", 0
    101, "Verbs", "t2", false, "topic 2", "ref 2", "come", 1
    2, "Verbs", "t3", null, "", "", "", null
table Rules_FindReplace
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  Status            YesNo default true
  GrammarTopics     Memo
  References        Memo
  rows SyntacticCategory, GroupName, Status, GrammarTopics, References
    1, "Spelling", true, "first topic", "first refs"
    5, "Spelling", false, "second topic", "second refs"
table Rules_Clitic
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  Status            YesNo default true
  GrammarTopics     Memo
  rows SyntacticCategory, GroupName, Status, GrammarTopics
    1, "Verbs", false, "noun clitic"
    2, "Verbs", true, "verb clitic"
table Rules_Lexical
  ID                Counter
  SyntacticCategory Integer
  FormName          Text(255)
  GroupName         Text(255)
  Status            YesNo default true
  RuleType          Integer
  rows SyntacticCategory, FormName, GroupName, Status, RuleType
    2, "Past", "", false, 0
    2, "Future", "Past", true, 1
table Rules_Spellout
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RuleType          Integer
  rows SyntacticCategory, GroupName, RuleType
    1, "Plural", 1
    1, "Plural", 0
    1, "Plural", 9
    1, "Plural", null
table Rules_AffixHopping
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RuleType          Integer
  rows SyntacticCategory, GroupName, RuleType
    2, "Tense", 1
    2, "Tense", 0
    2, "Tense", 3
table Rules_RelativizationRestructuring
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  Status            YesNo default true
  rows SyntacticCategory, GroupName, Status
    3, "Other", true
    1, "Generic", true
    4, "Generic", true
table Rules_RelativeClauses
  ID                Counter
  Strategies        Text(255)
  References        Memo
  rows Strategies, References
    "00", "first strategy"
    "01", "second strategy"
table Rules_ThetaGridAdjustments
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  TriggerWord       Memo
  row SyntacticCategory=1, GroupName="Verbs", TriggerWord="theta word"
table Rules_WordMorphophonemic
  ID                           Counter
  SyntacticCategory            Integer
  GroupName                    Text(255)
  UserDefinedSyntacticCategory Memo
  row SyntacticCategory=1, GroupName="Sounds", UserDefinedSyntacticCategory="Noun - possessor"
table Rules_Movement
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  SourceLanguage    Integer
  rows SyntacticCategory, GroupName, SourceLanguage
    105, "Fronting", 1
    1, "Raising", null
database "Ontology.mdb"
table Rules_SourceAnalyzing
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  TriggerWord       Memo
  row SyntacticCategory=1, GroupName="Verbs", TriggerWord="ontology word"
database "HebrewLexicon.mdb"
table Rules_SourceAnalyzing
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  TriggerWord       Memo
  row SyntacticCategory=1, GroupName="Verbs", TriggerWord="hebrew word"
)";

class RuleAttributes : public ::testing::Test {
protected:
    void SetUp() override { folder.Write(Databases); }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(RuleAttributes, StatusOfARuleByTheKeyOfItsFamily)
{
    struct Case {
        int ruleType;
        int category;
        const char16_t* group;
        int n;
        int status;
    };
    // The lexical rows show the key: "Past" is the FormName of a rule that is off and the
    // GroupName of one that is on, so a look-up by GroupName would return 1. For code 22 the
    // second "Generic" rule has category 4, yet it is found with category 9. The two named lists
    // are on for codes 10 and 4 but give 0 for 16 and 21, and code 30 gives 0 too.
    const Case cases[] = {
        {10, 7, u"Verbs", 1, 1},   // transfer: any category
        {10, 7, u"verbs", 2, 0},   // names compare as the engine does
        {10, 7, u"Verbs", 4, 0},   // no such rule
        {10, 7, u"Verbs", 0, 0},
        {9, 3, u"Spelling", 2, 0},  // find/replace: any category
        {6, 2, u"Verbs", 1, 1},    // clitic: its own category only
        {6, 1, u"Verbs", 1, 0},
        {0, 2, u"Past", 1, 0},     // lexical rules by FormName
        {0, 2, u"Past", 2, 0},
        {22, 9, u"Generic", 2, 1},  // relativization restructuring
        // The tense/aspect/mood and speech style lists count as on.
        {10, 7, u"Speech Style Rules", 5, 1},
        {4, 1, u"Tense, Aspect, Mood Rules", 1, 1},
        {16, 7, u"Speech Style Rules", 1, 0},
        {21, 7, u"Speech Style Rules", 1, 0},
        {30, 1, u"Verbs", 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.GetRuleStatus(c.ruleType, c.category, c.group, c.n, TRUE), c.status)
            << c.ruleType << " " << CString(c.group).ToUtf8() << " " << c.n;
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleAttributes, SettingTheStatusWritesThatRuleOnly)
{
    // The loaded rule type is set to a known value here and compared at the end, because writing a
    // status must not disturb it.
    doc.LoadedRuleType = 4;
    // The setter reaches the relativization restructuring table with code 16, while the getter
    // reads it with 22. Rule 1 of "Generic" is the second row of the table, so a number counted
    // over the whole table would switch off "Other" instead.
    doc.SetRuleStatus(16, 1, u"Generic", 1, 0, TRUE);
    EXPECT_EQ(doc.GetRuleStatus(22, 1, u"Generic", 1, TRUE), 0);
    EXPECT_EQ(doc.GetRuleStatus(22, 1, u"Generic", 2, TRUE), 1);
    EXPECT_EQ(doc.GetRuleStatus(22, 1, u"Other", 1, TRUE), 1);
    // Any status other than 0 is meant to turn the rule on: 7 is written and 1 is read back. The
    // category 5 plays no part for transfer rules, whose second "Verbs" row started as off.
    doc.SetRuleStatus(10, 5, u"Verbs", 2, 7, TRUE);
    EXPECT_EQ(doc.GetRuleStatus(10, 1, u"Verbs", 2, TRUE), 1);
    // Codes without a table there, and missing rules, write nothing.
    doc.SetRuleStatus(17, 1, u"Spelling", 1, 0, TRUE);
    doc.SetRuleStatus(10, 1, u"Verbs", 9, 0, TRUE);
    EXPECT_EQ(doc.GetRuleStatus(9, 1, u"Spelling", 1, TRUE), 1);
    EXPECT_EQ(doc.LoadedRuleType, 4);
}

TEST_F(RuleAttributes, TopicsAndReferencesAreThoseOfTheCountedRule)
{
    // Find/replace rules are counted whatever their category, so rule 2 of
    // the group is the category 5 rule for every look-up.
    EXPECT_EQ(doc.CountRulesInGroup(9, 1, u"Spelling", TRUE, CString()), 2);
    // Category 1 is passed although rule 2 has category 5. If this look-up filtered by category
    // while the count did not, rule 2 would be counted but not found.
    EXPECT_EQ(doc.GetRuleGrammarTopics(9, 1, u"Spelling", 2, TRUE), CString(u"second topic"));
    EXPECT_EQ(doc.GetRuleReferences(9, 1, u"Spelling", 2, TRUE), CString(u"second refs"));
    EXPECT_EQ(doc.GetRuleGrammarTopics(10, 3, u"Verbs", 2, TRUE), CString(u"topic 2"));
    EXPECT_EQ(doc.GetRuleReferences(10, 3, u"Verbs", 1, TRUE), CString(u"ref 1"));
    // Clitic rules are counted within their category, so rule 1 of category 2 is the second row of
    // the table.
    EXPECT_EQ(doc.GetRuleGrammarTopics(6, 2, u"Verbs", 1, TRUE), CString(u"verb clitic"));
    // Relative-clause strategies by row, whatever the group.
    EXPECT_EQ(doc.GetRuleReferences(3, 8, u"anything", 2, TRUE), CString(u"second strategy"));
    // Codes without a table for the operation.
    EXPECT_EQ(doc.GetRuleGrammarTopics(0, 2, u"Past", 1, TRUE), CString());
    EXPECT_EQ(doc.GetRuleReferences(22, 1, u"Generic", 1, TRUE), CString());
    EXPECT_EQ(doc.GetRuleGrammarTopics(10, 3, u"Verbs", 4, TRUE), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleAttributes, KindLabelsByTableAndKind)
{
    struct Case {
        int ruleType;
        int category;
        const char16_t* group;
        int n;
        const char16_t* label;
    };
    // The label depends on the stored RuleType. Spellout rules have 1, 0, 9 and Null in this
    // order: Null reads like 0, "Simple", and the unknown 9 gives no label. For affix hopping it
    // is 0 that has no label. The trailing spaces belong to the label, and "Table: " for 1 has one
    // space where 3 has two.
    const Case cases[] = {
        {4, 1, u"Plural", 1, u"Morphophonemic:  "}, {4, 1, u"Plural", 2, u"Simple:  "},
        {4, 1, u"Plural", 3, u""},                  {4, 1, u"Plural", 4, u"Simple:  "},
        {11, 2, u"Tense", 1, u"Table: "},           {11, 2, u"Tense", 2, u""},
        {11, 2, u"Tense", 3, u"Table:  "},          {0, 2, u"Past", 1, u"Lexical:  "},
        {0, 2, u"Past", 2, u""},                    {4, 2, u"Plural", 1, u""},
        {6, 2, u"Verbs", 1, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.GetSpelloutRuleKindLabel(c.ruleType, c.category, c.group, c.n), CString(c.label))
            << c.ruleType << " " << c.n;
}

TEST_F(RuleAttributes, LanguageTriggerWordsCategoryOfStructuralRules)
{
    // Movement rules carry their own source language; a group of the
    // transfer rules is no movement group.
    EXPECT_EQ(doc.GetRuleSourceLanguageLabel(7, u"Fronting", 1, TRUE), CString(u"Greek:  "));
    // Null is not taken for 0 here, unlike in the kind labels: 0 is Hebrew, as for the first
    // transfer rule, 1 is Greek, and a rule without a language gets no label.
    EXPECT_EQ(doc.GetRuleSourceLanguageLabel(7, u"Raising", 1, TRUE), CString());
    EXPECT_EQ(doc.GetRuleSourceLanguageLabel(7, u"Verbs", 1, TRUE), CString());
    EXPECT_EQ(doc.GetRuleSourceLanguageLabel(10, u"Verbs", 1, TRUE), CString(u"Hebrew:  "));
    EXPECT_EQ(doc.GetRuleSourceLanguageLabel(10, u"Verbs", 2, TRUE), CString(u"Greek:  "));
    EXPECT_EQ(doc.GetRuleSourceLanguageLabel(10, u"Verbs", 3, TRUE), CString());
    // 101 is the category stored with the second "Verbs" rule of the transfer table, returned as
    // it stands.
    EXPECT_EQ(doc.GetRuleInputCategory(u"Verbs", 2, 1, TRUE), 101);
    EXPECT_EQ(doc.GetRuleInputCategory(u"Verbs", 1, 8, TRUE), 0);
    EXPECT_EQ(doc.GetRuleTriggerWord(10, u"Verbs", 2), CString(u"come"));
    EXPECT_EQ(doc.GetRuleTriggerWord(12, u"Verbs", 1), CString(u"theta word"));
    // Source analyzing rules' trigger words are the ontology's, whatever
    // the source text.
    doc.CurrentSourceTextType = 0;
    // The Hebrew lexicon has a rule with the same category, group and number, so reading the wrong
    // database would give "hebrew word".
    EXPECT_EQ(doc.GetRuleTriggerWord(2, u"Verbs", 1), CString(u"ontology word"));
    // The group is stored as "Sounds"; as with the status look-ups, case does not matter for group
    // names.
    EXPECT_EQ(doc.GetRuleUserDefinedCategory(u"sounds", 1), CString(u"Noun - possessor"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleAttributes, AMovementRuleWithoutACategoryIsReportedOnce)
{
    // The movement rules of the fixture both have a category, so the first check must stay silent.
    // This makes the message further down the result of the added rows.
    doc.CheckMovementRuleCategories();
    EXPECT_TRUE(script.Messages().empty());
    // Both calls must succeed before the loop, which works on the document's current recordset.
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Rules_Movement"));
    // Two rules are added, one of them with category 0, and a single message is expected for the
    // whole check.
    for (int category : {106, 0}) {
        doc.CurrentRecordset->AddNew();
        doc.CurrentRecordset->SetFieldValue(u"SyntacticCategory", COleVariant(category));
        doc.CurrentRecordset->SetFieldValue(u"GroupName", u"Raising");
        doc.CurrentRecordset->Update();
    }
    script.AnswerMessageBox(IDOK);
    doc.CheckMovementRuleCategories();
    ASSERT_EQ(script.Messages().size(), 1u);
    // A result of 0 means the message begins with this sentence. The support address may stand
    // anywhere in the text, so for it any position from 0 up will do.
    EXPECT_EQ(script.Messages()[0].text.Find(u"Attention: At least one of your movement rules lost its Syntactic "
                                             u"Category.  This is a known bug in Zarn."),
              0);
    EXPECT_GE(script.Messages()[0].text.Find(doc.SupportEmailAddress), 0);
    EXPECT_EQ(script.Messages()[0].type, static_cast<UINT>(MB_OK));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
