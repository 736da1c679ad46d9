/*
 * Checks how the document object lists, looks up and counts the labels and words that a project's
 * rules insert. One text describing two databases is written out before each test, and the
 * expected strings are worked out by hand from its rows. Adding, moving or respelling a row can
 * therefore shift label order, rule numbers and counts in several tests at once. Calls given a
 * default CString are answered from the English database, while a named project is answered from
 * its own. Several tests end by checking that no message was raised on the way.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/document/SpelloutRuleTables.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A structure table with the fields read here, and rows of group name and
// insertions.
std::string InsertionTable(const std::string& name, const std::string& rows = std::string())
{
    // The rows header is written only when there are rows, so a call with the name alone describes
    // a table that exists but is empty, as "Other" needs.
    return "table " + name + R"(
  ID                    Counter
  SyntacticCategory     Integer
  GroupName             Text(255)
  RulesName             Memo
  UserDefinedInsertions Memo
)" + (rows.empty() ? std::string() : "  rows GroupName, UserDefinedInsertions\n" + rows);
}

// Row order matters to callers: rules are numbered by position, so the rows with an empty
// relativizer still take up numbers.
std::string RelativeClauses(const std::string& rows = std::string())
{
    return R"(table Rules_RelativeClauses
  ID          Counter
  Strategies  Text(255)
  Relativizer Memo
  Features    Memo
)" + (rows.empty() ? std::string() : "  rows Strategies, Relativizer\n" + rows);
}

using spellout_rule_tables::SpelloutRuleTable;

// The English project inserts words through every kind of rule; "Other"
// has the tables and nothing in them.
const std::string Databases = R"(database "English.mdb"
)" + RelativeClauses(R"(    "00", ""
    "01", "who"
    "11", "that"
    "00", ""
    "00", ""
    "00", ""
    "01", "who"
)") + InsertionTable("Rules_ThetaGridAdjustments", R"(    "T", "&Agent~!~1~!~by"
)") + InsertionTable("Rules_Transfer", R"(    "G", "&Purpose~!~105~!~so that (purpose)\r\n&Det~!~101~!~the"
    "H", "&Det~!~101~!~a\r\n"
    "G", "&Quote~!~2~!~said"
)") + InsertionTable("Rules_Movement", R"(    "M", "&Purpose~!~105~!~so that"
    "M2", "&Quote~!~2~!~said"
)") + InsertionTable("Rules_PronounIdentification", R"(    "P", "&Det~!~101~!~the"
)") + InsertionTable("Rules_RelativizationRestructuring", R"(    "R", "&Rel~!~105~!~who"
)") + InsertionTable("Rules_NounNounRelationshipRestructuring", R"(    "N", "&Of~!~101~!~of"
)") + InsertionTable("Rules_TextPreprocessing", R"(    "X", "&Pre~!~1~!~pre"
)") + R"(table Nouns
  ID           Counter
  Constituents Memo
table Pronouns
  ID           Counter
  Constituents Memo
table Adpositions
  ID           Counter
  Constituents Memo
  rows Constituents
    "in order to[Goal]"
    ""
table Conjunctions
  ID           Counter
  Constituents Memo
  rows Constituents
    "because[Reason (why)]"
table Rules_Lexical
  ID                Counter
  SyntacticCategory Integer
  FormName          Text(255)
  RuleType          Integer
  Modification      Integer
  ExtraMorpheme     Memo
  Morpheme          Memo
  rows SyntacticCategory, RuleType, Modification, ExtraMorpheme, Morpheme
    105, 0, 4, "Comp", "that"
    105, 0, 5, "Comp", "if"
    105, 0, 2, "X", "x"
)" + SpelloutRuleTable("Rules_Spellout", R"(    1, "S", 0, 4, "Det", "the", ""
    1, "S", 3, 4, "Det", "", "x|the (def)|y"
    1, "S", 3, 4, "Det", "", "the|theory|"
    1, "PB", 4, 0, "", "", "hdr>|<2|2|r1>|<r2>|<10|5|Head|5|Det@x|a|the|b|the (x)|~!!~"
    1, "S", 0, 4, "det", "the", ""
    105, "S5", 0, 4, "Comp", "whether", ""
    105, "S5", 0, 4, "Tag^x", "m", ""
    105, "PB5", 4, 0, "", "", "hdr>|<1|3|r1>|<10|10|Head|30|Mark@x|40|Mark|w1|w2|w3|~!!~"
)") + SpelloutRuleTable("Rules_PronounSpellout", R"(    1, "S", 0, 4, "Pro", "he", ""
    1, "S", 0, 4, "Det", "this", ""
)") + R"(table Rules_Clitic
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  Tag               Memo
  Clitic            Memo
  CliticType        Integer
  rows SyntacticCategory, GroupName, Tag, Clitic, CliticType
    101, "C", "Case", "na", 0
    101, "C", "Case", "ko (obj) x", 1
    101, "D", "Case", "tableclitic>|<2|2|r1|r2|x|5|Nom|5|Acc|ni|ka|no|ga|<|>rest", 2
    101, "C", "Other", "na", 0
    102, "C", "Case", "na", 0
database "Other.mdb"
)" + RelativeClauses() + InsertionTable("Rules_ThetaGridAdjustments") + InsertionTable("Rules_Transfer") +
    InsertionTable("Rules_Movement") + InsertionTable("Rules_PronounIdentification") +
    InsertionTable("Rules_RelativizationRestructuring") + InsertionTable("Rules_NounNounRelationshipRestructuring") +
    SpelloutRuleTable("Rules_Spellout") + SpelloutRuleTable("Rules_PronounSpellout");

class InsertionLabels : public spellout_rule_tables::EnglishProjectTest {
protected:
    // Written anew for each test, so a database one test leaves open or changes does not reach the
    // next.
    void SetUp() override { WriteDatabases(Databases); }
};

TEST_F(InsertionLabels, EveryLabelOfAProjectsStructureRulesOnce)
{
    // Labels come in order of first appearance, table by table: Relativizer for the strategies,
    // Agent from the theta grid, Purpose, Det and Quote from transfer, then Rel and Of. Movement
    // and pronoun identification repeat known labels and add nothing, and Pre is absent because
    // text preprocessing is not listed.
    EXPECT_EQ(doc.GetUserDefinedInsertionLabels(CString()), CString(u"Relativizer|Agent|Purpose|Det|Quote|Rel|Of"));
    EXPECT_EQ(doc.CountUserDefinedInsertionLabels(CString()), 7);
    EXPECT_EQ(doc.GetUserDefinedInsertionLabels(u"Other"), CString());
    EXPECT_EQ(doc.CountUserDefinedInsertionLabels(u"Other"), 0);
    EXPECT_TRUE(script.Messages().empty());

    // A project that does not open lists nothing, not the labels of the
    // database that happened to be open.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // The answer has to be queued before the call, since opening the missing project raises one
    // message box.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.GetUserDefinedInsertionLabels(u"Missing"), CString());
    EXPECT_EQ(script.Messages().size(), 1u);
}

TEST_F(InsertionLabels, TheWordsInsertedUnderALabel)
{
    // Words are compared after clean-up: "so that (purpose)" and "so that" become one entry, and
    // the line break after "a" is dropped. A label is matched by exact case and without its
    // ampersand, which is why "det" and "&Det" find nothing.
    struct Case {
        const char16_t* label;
        const char16_t* words;
    } cases[] = {
        {u"Det", u"the|a"},
        {u"Purpose", u"so that"},
        {u"Relativizer", u"who|that"},
        {u"Pre", u""},  // text preprocessors are not asked
        {u"&Det", u""},
        {u"det", u""},
        {u"Nothing", u""},
    };
    // Whatever database is current, the project's rules are read.
    ASSERT_TRUE(doc.OpenDatabase(u"Other"));
    for (const Case& c : cases)
        EXPECT_EQ(doc.GetUserDefinedInsertions(c.label), CString(c.words)) << CString(c.label).ToUtf8();
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(InsertionLabels, InsertedWordLabelsOfACategory)
{
    // Constituent labels, the relativizer, Add Word and Circumfix lexical
    // rules (the first of a label wins), insertions of the category, Add
    // Word spellout rules and Phrase Builder column tags.
    EXPECT_EQ(doc.GetInsertedWordLabels(105), CString(u"Goal|Reason|Relativizer|Comp^that|Purpose|Tag^|Mark^"));
    // A word category asks no lexicon entries and no strategies.
    EXPECT_EQ(doc.GetInsertedWordLabels(1), CString(u"Agent|Det^the|det^the"));
    // Det comes from the transfer insertion of category 101. Relativizer is absent here, so it
    // belongs to 105 alone among the three categories asked. Of carries 101 too but is not listed,
    // just as Rel is missing for 105: insertions of the two restructuring tables do not count
    // here.
    EXPECT_EQ(doc.GetInsertedWordLabels(101), CString(u"Goal|Reason|Det"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(InsertionLabels, TheLabelsAndCategoryOfOneRulesInsertions)
{
    ASSERT_TRUE(doc.OpenDatabase(u"Other"));
    struct Case {
        // Selects the table: 10 reads transfer, 7 movement, 12 theta grid adjustments, 13 pronoun
        // identification and 3 text preprocessing. 99 gives the same row as 3.
        int ruleType;
        const char16_t* group;
        // Counts from one among the rows of the group, not of the table. G 2 is the third transfer
        // row because the H row between is skipped; 0 and 3 fall outside and give an empty string.
        int n;
        // Each label is followed by a bar, the last one included, unlike the project-wide lists.
        const char16_t* labels;
    } cases[] = {
        {10, u"G", 1, u"Purpose|Det|"}, {10, u"G", 2, u"Quote|"}, {10, u"g", 2, u"Quote|"},
        {10, u"G", 3, u""},             {10, u"G", 0, u""},       {7, u"M2", 1, u"Quote|"},
        {12, u"T", 1, u"Agent|"},       {13, u"P", 1, u"Det|"},   {3, u"X", 1, u"Pre|"},
        {99, u"X", 1, u"Pre|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.GetUserDefinedInsertionsOfGroup(c.ruleType, c.group, c.n), CString(c.labels))
            << c.ruleType << " " << c.n;

    // Opened again so that the category lookups also start with the other project current,
    // whatever the calls above left open.
    ASSERT_TRUE(doc.OpenDatabase(u"Other"));
    // The category is the middle field of the insertion, 105 in "&Purpose~!~105~!~so that
    // (purpose)". A label that no transfer rule inserts gives 0.
    EXPECT_EQ(doc.GetTransferInsertionCategory(u"Purpose"), 105);
    EXPECT_EQ(doc.GetTransferInsertionCategory(u"Quote"), 2);
    EXPECT_EQ(doc.GetTransferInsertionCategory(u"Det"), 101);
    EXPECT_EQ(doc.GetTransferInsertionCategory(u"Agent"), 0) << "only transfer rules are asked";
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(InsertionLabels, RulesInsertingAWord)
{
    struct Case {
        // 110 asks the structure rules, 106 and 107 the clitics of categories 101 and 102, and 1
        // the spellout rules of category 1.
        int kind;
        const char16_t* label;
        // Compared as given: a parenthesised gloss is dropped from the stored word but not from
        // this one, so "a (x)" finds nothing although "a" is inserted.
        const char16_t* word;
        // Entries are "number/group;". For structure rules a table digit precedes the number, so
        // "22/G" is the second G row of transfer (2) and "31/M2" the first M2 row of movement (3).
        // Relative clauses count through all seven rows: "who" stands in rows 2 and 7, giving 62
        // and 67.
        const char16_t* rules;
    } cases[] = {
        // structure rules, numbered within their groups, in the tables' order
        {110, u"Quote", u"said", u"22/G;31/M2;"},
        {110, u"Purpose", u"so that", u"21/G;31/M;"},
        {110, u"Det", u"the", u"21/G;41/P;"},
        {110, u"Rel", u"who", u"51/R;"},
        {110, u"Relativizer", u"who", u"62/Restrictive Relative Clauses;67/Descriptive Relative Clauses;"},
        {110, u"Det", u"a (x)", u""},
        // clitics in their written form
        {106, u"Case", u"na-", u"1/C;"},
        {106, u"Case", u"na", u""},
        {106, u"Case", u"-ko", u"2/C;"},
        {106, u"Case", u"-ga", u"1/D;"},
        {106, u"Other", u"na-", u"3/C;"},
        {107, u"Case", u"na-", u"1/C;"},
        // Add Word spellout rules, then each Phrase Builder cell
        {1, u"Det", u"the", u"1/S;2/S;1/PB;1/PB;"},
        {1, u"Det", u"nothing", u""},
    };
    // For Det and "the", spellout row 2 matches through "the (def)", but row 3 does not, because
    // there "the" stands before the first bar and "theory" after it. The Phrase Builder rule
    // appears twice since two cells under Det@x hold the word.
    for (const Case& c : cases)
        EXPECT_EQ(doc.FindRulesInsertingWord(c.kind, c.label, c.word), CString(c.rules))
            << c.kind << " " << CString(c.label).ToUtf8() << " " << CString(c.word).ToUtf8();
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(InsertionLabels, SpelloutEntriesCountedForTheUserDefinedGroups)
{
    // Spellout tags Det and det, then the pronoun spellout tags Pro and Det:
    // a tag of both tables counts twice.
    EXPECT_EQ(doc.CountSpelloutRuleEntries(1, CString()), 4);
    // Comp, Tag and Mark. The columns Mark@x and Mark count as one tag, and the Head column is not
    // counted.
    EXPECT_EQ(doc.CountSpelloutRuleEntries(105, CString()), 3);
    EXPECT_EQ(doc.CountAllSpelloutRuleEntries(CString()), 7);
    EXPECT_EQ(doc.CountAllSpelloutRuleEntries(u"Other"), 0);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

TEST_F(InsertionLabels, TransferInsertionLabelsCountFromOne)
{
    EXPECT_EQ(doc.GetTransferInsertionLabel(1, CString()), CString(u"Transfer Rules - Relativizer"));
    EXPECT_EQ(doc.GetTransferInsertionLabel(7, CString()), CString(u"Transfer Rules - Of"));
    // Valid numbers run from 1 to the label count, 7 here; both sides of that range give an empty
    // string instead of a message.
    for (int n : {0, -1, 8})
        EXPECT_EQ(doc.GetTransferInsertionLabel(n, CString()), CString()) << n;
    EXPECT_EQ(doc.GetTransferInsertionLabel(1, u"Other"), CString());
}

TEST_F(InsertionLabels, WordLabelsCountAcrossTheSectionsInOrder)
{
    // Spellout, then pronoun spellout parsings per category, the transfer
    // insertion labels, then the phrase clitic tags; the counting operations
    // add up to the last label.
    struct Case {
        // Positions 1 to 4 are Noun's spellout and pronoun tags, 5 to 7 Clause's, 8 to 14 the
        // seven insertion labels and 15 to 17 the clitic tags. Case has three rows in category 101
        // but takes one position, and another under Verb.
        int n;
        const char16_t* label;
    } cases[] = {
        {1, u"Noun - Det"},           {3, u"Noun - Pro"},
        {5, u"Clause - Comp"},        {8, u"Transfer Rules - Relativizer"},
        {14, u"Transfer Rules - Of"}, {15, u"Noun Phrase Clitic - Case"},
        {17, u"Verb Phrase Clitic - Case"}, {18, u""}, {0, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.GetUserDefinedWordLabel(c.n, CString()), CString(c.label)) << c.n;
    // 7 + 7 + 3: if one count drifts from what the lookup walks through, the last labels become
    // unreachable or empty positions appear.
    EXPECT_EQ(doc.CountAllSpelloutRuleEntries(CString()) + doc.CountUserDefinedInsertionLabels(CString()) +
                  doc.CountPhraseCliticTags(CString()),
              17);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
