/*
 * Exercises the document's rule group operations: listing, existence, adding, renaming, moving and
 * deleting. The fixture writes small databases described as text, a test calls one operation, and
 * the helpers then read names through the document or raw columns from the tables. Message boxes
 * are answered from a script, so an answer has to be queued before the call that shows the box.
 * Later tests repeat a rename that spans two databases in child processes that are killed part
 * way, and then check what the next program start makes of the folder. The last ones work on
 * copies of the built databases.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The text begins and ends with a line break, so it can be set straight after a "database" line
// and be followed by indented rows. Three databases below share it.
const std::string GroupsTable = R"(
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
  ParentGroupID     Integer default -1
  Comment           Memo
  CommentFonts      Memo
)";

// IDs are counters, so the order of the rows is the ID order the tests expect. Rows of different
// rule types are interleaved on purpose: the transfer groups get IDs 1, 3, 5 and 6, so an
// operation on that family has to skip the rows between. "Verb Transfer" has rules under
// categories 1 and 101, which shows whether an operation looks at the category. The apostrophe in
// "Don't Move" tests names that contain a quote character.
const std::string Databases = "database \"English.mdb\"\n" + GroupsTable + R"(
  rows RuleType, SyntacticCategory, GroupName, Comment
    10, 1, "Verb Transfer", "first"
    6, 2, "Verbs", "clitic verbs"
    10, 101, "Phrase Transfer", "second"
    6, 1, "Nouns", ""
    10, 1, "Late Transfer", "third"
    10, 2, "Don't Move", "fourth"
    3, 1, "Preprocess", ""
    9, 1, "Spelling", ""
table Rules_Transfer
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  rows SyntacticCategory, GroupName, RulesName
    1, "Verb Transfer", "t1"
    101, "Verb Transfer", "t2"
    1, "Phrase Transfer", "t3"
table Rules_Clitic
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  rows SyntacticCategory, GroupName, RulesName
    2, "Verbs", "c1"
    1, "Verbs", "c2"
table Rules_FindReplace
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  rows SyntacticCategory, GroupName, RulesName
    1, "Spelling", "f1"
    5, "Spelling", "f2"
table Rules_AffixHopping
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  rows SyntacticCategory, GroupName, RulesName
    2, "Tense", "a1"
table LexicalFormNames
  ID                Counter
  SyntacticCategory Integer
  FormName          Text(255)
  FieldName         Text(255)
  ParentGroupID     Long
  Comment           Memo
  CommentFonts      Memo
  rows SyntacticCategory, FormName, FieldName, ParentGroupID, Comment
    2, "Past", "Form 1", 3, "past comment"
    1, "Plural", "Form 1", null, ""
    2, "Future", "Form 2", -5, "future comment"
    2, "Perfect", "Form 3", 7, ""
database "GreekLexicon.mdb"
)" + GroupsTable + R"(
  row RuleType=2, SyntacticCategory=1, GroupName="Greek Analysis"
database "Ontology.mdb"
)" + GroupsTable + R"(
  row RuleType=2, SyntacticCategory=1, GroupName="Ontology Analysis"
)";

class RuleGroups : public ::testing::Test {
protected:
    // Runs before each test, so changes made by one test are not seen by the next.
    void SetUp() override { folder.Write(Databases); }

    // The names of a family's groups, in group order.
    std::vector<CString> GroupNames(int ruleType, int category, BOOL targetSide = TRUE)
    {
        std::vector<CString> names;
        // Group numbers run from 1 to the count, while MoveRuleGroup takes positions that start at
        // 0.
        const int count = doc.GetRuleGroupCount(ruleType, category, targetSide);
        for (int n = 1; n <= count; ++n)
            names.push_back(doc.GetRuleGroupName(ruleType, category, n, targetSide));
        return names;
    }
    // A field of each row of a table of the project, in ID order.
    std::vector<CString> Column(const CString& table, LPCTSTR field)
    {
        // Reads the table directly rather than through the group methods, so a test can see rows
        // of other families and categories too. It makes the table the document's current
        // recordset. Values are compared as text: the number 5 is "5" and a null is an empty
        // string.
        std::vector<CString> values;
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        for (CDaoRecordset& rs = *doc.CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
            values.push_back(rs.GetFieldValue(field).ToString());
        return values;
    }

    // Members are destroyed in reverse order, so the document goes first and the folder that holds
    // its databases goes last.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

using Names = std::vector<CString>;

TEST_F(RuleGroups, FamiliesListTheirGroupsWithOrWithoutTheCategory)
{
    // Transfer groups of every category, in ID order; clitic groups of their
    // own category only.
    EXPECT_EQ(GroupNames(10, 7), (Names{u"Verb Transfer", u"Phrase Transfer", u"Late Transfer", u"Don't Move"}));
    // The same rule type gives different groups for categories 2 and 1, unlike the transfer groups
    // above, which were found under category 7 although no row has it.
    EXPECT_EQ(GroupNames(6, 2), Names{u"Verbs"});
    EXPECT_EQ(GroupNames(6, 1), Names{u"Nouns"});
    // Text preprocessing groups are listed by category.
    EXPECT_EQ(GroupNames(3, 1), Names{u"Preprocess"});
    EXPECT_EQ(GroupNames(3, 2), Names{});
    // There are four transfer groups, so 5 is the first number past the end. Numbers outside the
    // range give an empty name and no message, as the last check of this test confirms.
    for (int n : {-1, 0, 5})
        EXPECT_EQ(doc.GetRuleGroupName(10, 1, n, TRUE), CString()) << n;
    // Lexical rules are grouped by the category's lexical forms.
    EXPECT_EQ(doc.GetRuleGroupName(0, 2, 0, TRUE), CString(u"Stems"));
    // For rule type 0 the number 0 is a valid group, "Stems", which has no row in
    // LexicalFormNames. The rows of the category follow from 1, here "Past".
    EXPECT_EQ(doc.GetRuleGroupName(0, 2, 1, TRUE), CString(u"Past"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleGroups, TheSourceSideIsTheRuleDatabaseOfTheSourceText)
{
    // With FALSE for the target side, the source text type picks the database: 2 reads the Greek
    // lexicon and 4 the ontology. The groups are stored under category 1 but asked for with 5, so
    // this family is listed without regard to category.
    doc.CurrentSourceTextType = 2;
    EXPECT_EQ(GroupNames(2, 5, FALSE), Names{u"Greek Analysis"});
    doc.CurrentSourceTextType = 4;
    EXPECT_EQ(GroupNames(2, 5, FALSE), Names{u"Ontology Analysis"});
    // A named database wins over both.
    EXPECT_EQ(doc.GetRuleGroupName(2, 1, 1, TRUE, u"GreekLexicon"), CString(u"Greek Analysis"));
}

TEST_F(RuleGroups, AGroupMissingItsTableCountsNothing)
{
    // Adds a database that lacks the group table. It is named in the call below, so the current
    // language stays as it is.
    folder.Write("database \"Empty.mdb\"\ntable Other\n  ID Counter\n");
    script.AnswerMessageBox(IDOK);
    // A table that cannot be opened counts as 0 groups, not as a negative error value, and is
    // reported in one message.
    EXPECT_EQ(doc.GetRuleGroupCount(10, 1, TRUE, u"Empty"), 0);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Failed to open table 'Rules_Groups'."});
}

TEST_F(RuleGroups, ExistenceIgnoresTheCategoryWhereTheRulesDo)
{
    // Type 3 is listed by category, yet a name is found here under category 9, which has no
    // groups. Existence and listing therefore follow different rules for this type.
    EXPECT_TRUE(doc.RuleGroupExists(3, 9, u"Preprocess", TRUE));
    EXPECT_TRUE(doc.RuleGroupExists(10, 9, u"Don't Move", TRUE));
    // The category counts for type 6, but letter case does not: "VERBS" matches "Verbs" in
    // category 2, and category 3 has no such group.
    EXPECT_TRUE(doc.RuleGroupExists(6, 2, u"VERBS", TRUE));
    EXPECT_FALSE(doc.RuleGroupExists(6, 3, u"Verbs", TRUE));
}

TEST_F(RuleGroups, AddingRefusesANameTheFamilyHasInAnyLetterCase)
{
    // "verbs" would select the rules of "Verbs": it is a repeat.
    script.AnswerMessageBox(IDOK);
    // One answer for each of the two refused adds in this test.
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.AddRuleGroup(6, 2, u"verbs", TRUE));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"This syntactic category already has a group named verbs."});
    script.ClearMessages();
    // The name is taken in category 2 but free in category 3, because clitic groups are kept apart
    // by category.
    EXPECT_TRUE(doc.AddRuleGroup(6, 3, u"Verbs", TRUE));
    EXPECT_EQ(GroupNames(6, 3), Names{u"Verbs"});
    // Transfer groups are listed whatever their category: a name used under
    // another category is taken too.
    EXPECT_FALSE(doc.AddRuleGroup(10, 5, u"late transfer", TRUE));
    EXPECT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_TRUE(doc.AddRuleGroup(10, 5, u"New Transfer", TRUE));
    // The group was added under category 5 but shows up when category 1 is listed, and it comes
    // last because it has the highest ID. Its row still keeps the category it was given, as the
    // next check shows.
    EXPECT_EQ(GroupNames(10, 1).back(), CString(u"New Transfer"));
    EXPECT_EQ(Column(u"Rules_Groups", u"SyntacticCategory").back(), CString(u"5"));
}

TEST_F(RuleGroups, AddingToADatabaseWithoutTheTableFails)
{
    folder.Write("database \"Empty.mdb\"\ntable Other\n  ID Counter\n");
    // AddRuleGroup is given no database name here, so the target side is the database of the
    // current language.
    doc.CurrentLanguage = u"Empty";
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.AddRuleGroup(6, 2, u"Verbs", TRUE));
    ASSERT_EQ(script.MessageTexts().size(), 1u);
}

TEST_F(RuleGroups, RenamingTakesTheRulesAlong)
{
    struct Case {
        int ruleType;
        int category;
        const char16_t* oldName;
        const char16_t* newName;
        const char16_t* table;
        std::vector<CString> groupNames;  // of the rule table's rows afterwards
    };
    // Transfer and find/replace rules of every category follow their group;
    // clitic and affix-hopping rules only those of the category.
    const Case cases[] = {
        {10, 1, u"Verb Transfer", u"Verbal", u"Rules_Transfer", {u"Verbal", u"Verbal", u"Phrase Transfer"}},
        {6, 2, u"Verbs", u"Verb Clitics", u"Rules_Clitic", {u"Verb Clitics", u"Verbs"}},
        {9, 1, u"Spelling", u"Orthography", u"Rules_FindReplace", {u"Orthography", u"Orthography"}},
        {11, 2, u"Tense", u"Time", u"Rules_AffixHopping", {u"Time"}},
    };
    // The cases run one after another on the same database, which works because each renames rules
    // in a table of its own. "Tense" of type 11 has no row in Rules_Groups, and the rename still
    // has to succeed and change its rules.
    for (const Case& c : cases) {
        // Type 4 is none of the renamed types, so finding 0 afterwards shows that a rename
        // discards the loaded rules whichever family they belong to.
        doc.LoadedRuleType = 4;
        EXPECT_TRUE(doc.RenameRuleGroup(c.ruleType, c.category, c.oldName, c.newName, TRUE)) << c.ruleType;
        // For transfer, the rules under categories 1 and 101 both become "Verbal". For clitics,
        // the rule of category 1 keeps "Verbs" because the rename was for category 2.
        EXPECT_EQ(Column(c.table, u"GroupName"), c.groupNames) << c.ruleType;
        EXPECT_EQ(doc.LoadedRuleType, 0);
    }
    EXPECT_EQ(GroupNames(10, 1)[0], CString(u"Verbal"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleGroups, RenamingOntoAnotherGroupsNameIsRefused)
{
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.RenameRuleGroup(10, 1, u"Verb Transfer", u"late TRANSFER", TRUE));
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"This syntactic category already has a group named late TRANSFER."});
    // The refusal comes before the rules are touched.
    EXPECT_EQ(Column(u"Rules_Transfer", u"GroupName")[0], CString(u"Verb Transfer"));
    // A change of letter case alone is a rename.
    EXPECT_TRUE(doc.RenameRuleGroup(10, 1, u"Verb Transfer", u"verb transfer", TRUE));
    // Index 1 is the rule stored under category 101, so a change of case alone also reaches rules
    // of other categories.
    EXPECT_EQ(Column(u"Rules_Transfer", u"GroupName")[1], CString(u"verb transfer"));
}

// A group keeps its rules: a name that cannot be a group's is refused before
// anything is written, and rules that refuse the new name keep the group's
// row under its old name too.
TEST_F(RuleGroups, ARenameThatCannotBeWholeRenamesNothing)
{
    // The first four names are refused by the checks on the name itself. "Verbal" passes those
    // checks and gets as far as the rule table, which refuses the write.
    const struct {
        CString name;
        LPCTSTR message;  // nullptr: the engine's refusal
    } refused[] = {
        {u"", u"A group name may not be empty or blank.  Please specify a name."},
        {u" \t", u"A group name may not be empty or blank.  Please specify a name."},
        {CString(u'g', 256), u"A group name may hold at most 255 characters.  Please specify a shorter name."},
        // The rule loader would file the rules under "Verb" alone.
        {u"Verb\r\nTransfer", u"A group name may not contain a line break.  Please specify a different name."},
        {u"Verbal", nullptr},
    };
    // The database has to be opened first, since the next call works on the document's current
    // one.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    RefuseChanges(*doc.CurrentDatabase, u"Rules_Transfer");
    for (const auto& r : refused) {
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        // The name is cut to ten characters to keep a failure report short for the one of 256
        // letters.
        EXPECT_FALSE(doc.RenameRuleGroup(10, 1, u"Verb Transfer", r.name, TRUE)) << r.name.Left(10).ToUtf8();
        ASSERT_EQ(script.MessageTexts().size(), 1u);
        // For the engine's refusal the test compares just the start of the message, because the
        // rest is the engine's own wording.
        if (r.message)
            EXPECT_EQ(script.MessageTexts()[0], r.message);
        else
            EXPECT_EQ(script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
        // Checked after each refusal: the group's row and its rules must agree on the old name.
        // For "Verbal" this means that no half of the rename stays behind when the rules refuse
        // it.
        EXPECT_EQ(GroupNames(10, 1)[0], CString(u"Verb Transfer"));
        EXPECT_EQ(Column(u"Rules_Transfer", u"GroupName")[0], CString(u"Verb Transfer"));
    }
    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    // Counted before the refused adds, so that the last check can show they left no row behind.
    const int groups = doc.GetRuleGroupCount(6, 2, TRUE);
    EXPECT_FALSE(doc.AddRuleGroup(6, 2, u"   ", TRUE));
    script.AnswerMessageBox(IDOK);
    // A lone line feed is refused just like the carriage return and line feed pair in the table
    // above.
    EXPECT_FALSE(doc.AddRuleGroup(6, 2, u"Clitics\nof verbs", TRUE));
    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{u"A group name may not be empty or blank.  Please specify a name.",
                                    u"A group name may not contain a line break.  Please specify a different name."}));
    EXPECT_EQ(doc.GetRuleGroupCount(6, 2, TRUE), groups);
}

TEST_F(RuleGroups, MovingAGroupMovesItsNameAndComment)
{
    // Cleared first, so that the check below proves the move itself sets it.
    doc.RestructuringRulesChanged = FALSE;
    // Positions count from 0 within the family. "Verb Transfer" goes from the first place to the
    // third, and the two groups it passes each move up by one.
    doc.MoveRuleGroup(10, 1, 0, 2, TRUE);
    EXPECT_EQ(GroupNames(10, 1), (Names{u"Phrase Transfer", u"Late Transfer", u"Verb Transfer", u"Don't Move"}));
    EXPECT_TRUE(doc.RestructuringRulesChanged);
    // Comment and category go with the group; the rules still follow it by
    // name.
    EXPECT_EQ(Column(u"Rules_Groups", u"Comment"),
              (Names{u"second", u"clitic verbs", u"third", u"", u"first", u"fourth", u"", u""}));
    // The rows keep their IDs and exchange contents. Just the transfer rows 1, 3, 5 and 6 take
    // part: category 101 moves from row 3 to row 1, while rows 2 and 4 of the clitic groups stay
    // as they were.
    EXPECT_EQ(Column(u"Rules_Groups", u"SyntacticCategory"), (Names{u"101", u"2", u"1", u"1", u"1", u"2", u"1", u"1"}));
    // "Verb Transfer" is now number 3 and still finds its two rules, since a rule refers to its
    // group by name and not by position.
    EXPECT_EQ(doc.CountRulesInGroup(10, 1, doc.GetRuleGroupName(10, 1, 3, TRUE), TRUE, CString()), 2);
    // Positions outside the groups change nothing.
    for (int to : {-1, 4})
        doc.MoveRuleGroup(10, 1, 0, to, TRUE);
    // With four groups the valid positions are 0 to 3, so -1 and 4 are the nearest ones outside.
    EXPECT_EQ(GroupNames(10, 1)[0], CString(u"Phrase Transfer"));
}

TEST_F(RuleGroups, MovingALexicalFormCarriesItsFieldCommentAndParent)
{
    // The forms of category 2 are rows 1, 3 and 4. "Past" goes to the last of them, the other two
    // move up, and "Plural" in row 2 belongs to category 1 and stays. Position 0 is the first
    // stored form here, not "Stems".
    doc.MoveRuleGroup(0, 2, 0, 2, TRUE);
    EXPECT_EQ(Column(u"LexicalFormNames", u"FormName"), (Names{u"Future", u"Plural", u"Perfect", u"Past"}));
    EXPECT_EQ(Column(u"LexicalFormNames", u"FieldName"), (Names{u"Form 2", u"Form 1", u"Form 3", u"Form 1"}));
    EXPECT_EQ(Column(u"LexicalFormNames", u"Comment"), (Names{u"future comment", u"", u"", u"past comment"}));
    // A negative parent is none.
    EXPECT_EQ(Column(u"LexicalFormNames", u"ParentGroupID"), (Names{u"-1", u"", u"7", u"3"}));
}

TEST_F(RuleGroups, DeletingRemovesTheOlderOfTwoRowsOfTheSameCategoryOnly)
{
    // The row is written straight to the table because AddRuleGroup would refuse a name the family
    // already has.
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Rules_Groups"));
    doc.CurrentRecordset->AddNew();
    doc.CurrentRecordset->SetFieldValue(u"RuleType", COleVariant(10));
    doc.CurrentRecordset->SetFieldValue(u"SyntacticCategory", COleVariant(2));
    doc.CurrentRecordset->SetFieldValue(u"GroupName", u"Don't Move");
    doc.CurrentRecordset->SetFieldValue(u"Comment", u"younger");
    doc.CurrentRecordset->Update();
    // Another category than the row's deletes nothing, even for transfer.
    doc.DeleteRuleGroup(10, 1, u"Don't Move", TRUE);
    // Four transfer groups plus the added one. The category has to match for a delete, although
    // the listing ignores it.
    EXPECT_EQ(GroupNames(10, 1).size(), 5u);
    doc.ThetaGridRulesChanged = FALSE;
    // A value other than 0, so that the check below shows the delete discards the loaded rules.
    doc.LoadedRuleType = 3;
    doc.DeleteRuleGroup(10, 2, u"Don't Move", TRUE);
    // The older row with the comment "fourth" is gone. A single call removes one row, so a second
    // call is needed for the younger one.
    EXPECT_EQ(Column(u"Rules_Groups", u"Comment").back(), CString(u"younger"));
    EXPECT_EQ(GroupNames(10, 1).size(), 4u);
    EXPECT_EQ(doc.LoadedRuleType, 0);
    // Deleting a transfer group must leave this flag alone, since it belongs to other rules.
    EXPECT_FALSE(doc.ThetaGridRulesChanged);
    doc.DeleteRuleGroup(10, 2, u"Don't Move", TRUE);
    EXPECT_EQ(GroupNames(10, 1).size(), 3u);
    // The rules stay.
    EXPECT_EQ(Column(u"Rules_Transfer", u"GroupName").size(), 3u);
}

// These environment variables carry the orders from the parent test to its child processes. A
// child test without its variable skips itself, so an ordinary run of the whole program does not
// start it alone.
constexpr const char* GroupRenameKillAt = "ZARN_TEST_GROUP_RENAME_KILL_AT";
constexpr const char* GroupRenameReport = "ZARN_TEST_GROUP_RENAME_REPORT";
constexpr const char* GroupRenameStartFolder = "ZARN_TEST_GROUP_RENAME_START_FOLDER";

// The Hebrew lexicon's find/replace groups and the group of each of the
// rules, which the ontology keeps for a Hebrew text.
spanning_kill::Contents GroupRenameContents(const std::string& folder)
{
    // The keys are the file names, and the check after the next start looks the contents up by
    // them. Both queries sort by ID, because that check depends on the order of the lines.
    return {{"HebrewLexicon.mdb", killed_child::Query(folder + "/HebrewLexicon.mdb",
                                                      "SELECT GroupName FROM Rules_Groups WHERE RuleType=17 ORDER BY ID")},
            {"Ontology.mdb",
             killed_child::Query(folder + "/Ontology.mdb", "SELECT GroupName FROM Rules_FindReplace ORDER BY ID")}};
}

// The child's half (the parent's below): on a Hebrew text the find/replace
// group "Punctuation" of the source side is renamed.
TEST(RuleGroupRenameAcrossDatabases, KilledChild)
{
    if (!std::getenv(GroupRenameKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    spanning_kill::MakeDemoFolder(folder);
    const std::string dir = folder.Path().ToUtf8();
    // Gives the lexicon the two group rows that the rename and the later check rely on, with
    // "Punctuation" first and "Articles" second.
    spanning_kill::Execute(dir + "/HebrewLexicon.mdb",
                           "INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES "
                           "(17, 1, 'Punctuation'), (17, 1, 'Articles')");
    // Done before the document is created, so that relative paths lead to this folder.
    SetCurrentDirectory(folder.Path());
    CTestScript script;
    CQM1Doc doc;
    spanning_kill::OpenProject(doc);
    doc.CurrentSourceTextType = 0;
    // The first function reads the state of both databases as one text, and the second is the
    // operation under watch. FALSE asks for the source side, where the groups are in the Hebrew
    // lexicon and the rules in the ontology.
    killed_child::RunWatchedEverywhere(
        GroupRenameKillAt, GroupRenameReport, dir,
        [](const std::string& f) { return spanning_kill::Joined(GroupRenameContents(f)); },
        [&] { EXPECT_TRUE(doc.RenameRuleGroup(17, 1, u"Punctuation", u"Commas and periods", FALSE)); });
    EXPECT_TRUE(script.Messages().empty());
}

TEST(RuleGroupRenameAcrossDatabases, NextStartChild)
{
    const char* left = std::getenv(GroupRenameStartFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    {
        // The inner block ends the life of the document and the script before the connections are
        // released below.
        CTestScript script;
        const std::unique_ptr<CQM1Doc> doc = spanning_kill::StartProgram(script, left);
        // The streamed part is evaluated just when the check fails, so the first message is read
        // when there is one.
        EXPECT_TRUE(script.Messages().empty()) << script.Messages()[0].text.ToUtf8();
    }
    CDaoDatabase::ReleaseAllConnections();
}

// A kill anywhere in the rename leaves each database old or new, and after
// the next start the rules stand in the group of the lexicon's name.
TEST(RuleGroupRenameAcrossDatabases, AKillAnywhereIsFinishedByTheNextStart)
{
    // A child process has one of these variables set. Returning here keeps it from starting
    // children of its own.
    if (std::getenv(GroupRenameKillAt) || std::getenv(GroupRenameStartFolder))
        return;
    spanning_kill::Test test;
    // These texts must match the suite and test names above, so renaming one of those tests means
    // changing them here too.
    test.childName = "RuleGroupRenameAcrossDatabases.KilledChild";
    test.killVariable = GroupRenameKillAt;
    test.reportVariable = GroupRenameReport;
    test.laterName = "RuleGroupRenameAcrossDatabases.NextStartChild";
    test.laterVariable = GroupRenameStartFolder;
    test.read = GroupRenameContents;
    // Returns an empty string when the folder is right and a description of the fault otherwise.
    test.wrongAfterStart = [](const std::string& folder) -> std::string {
        const spanning_kill::Contents now = GroupRenameContents(folder);
        const std::vector<std::string> groups = spanning_kill::Lines(now.at("HebrewLexicon.mdb"));
        // The first group may have its old or its new name, since a kill can come before or after
        // the rename takes hold. The second group was never renamed and must be unchanged.
        if (groups.size() != 2 || groups[1] != "Articles")
            return "the groups: " + now.at("HebrewLexicon.mdb");
        // Whatever name the lexicon ended up with, the rules must carry it. If the group is
        // "Commas and periods", the ontology must list that name twice and then "Articles" twice.
        const std::string rules = groups[0] + "\n" + groups[0] + "\nArticles\nArticles\n";
        return now.at("Ontology.mdb") == rules ? "" : "the group " + groups[0] + ", the rules:\n" + now.at("Ontology.mdb");
    };
    spanning_kill::ExpectWholeAfterEveryKill(test);
}

TEST(RuleGroupsOfTheBuiltDatabases, EveryRuleDatabaseHasTheGroupTable)
{
    CTestProgramFolder folder;
    CTestScript script;
    for (const char* name : {"Sample.mdb", "English.mdb", "HebrewLexicon.mdb", "GreekLexicon.mdb", "Ontology.mdb"})
        folder.CopyBuilt(name);
    CQM1Doc doc;
    for (const char16_t* database : {u"Sample", u"English", u"HebrewLexicon", u"GreekLexicon", u"Ontology"}) {
        doc.CurrentLanguage = database;
        // The built databases may already have groups of this type, so the test compares with the
        // count before the add instead of a fixed number.
        const int before = doc.GetRuleGroupCount(13, 1, TRUE);
        EXPECT_TRUE(doc.AddRuleGroup(13, 1, u"Pronoun Group", TRUE)) << CString(database).ToUtf8();
        EXPECT_EQ(doc.GetRuleGroupCount(13, 1, TRUE), before + 1);
        EXPECT_EQ(doc.GetRuleGroupName(13, 1, before + 1, TRUE), CString(u"Pronoun Group"));
    }
    EXPECT_TRUE(script.Messages().empty());
}

// Appends a row with the given fields to a table of the current database.
void AddRow(CQM1Doc& doc, const CString& table, std::initializer_list<std::pair<LPCTSTR, COleVariant>> fields)
{
    // A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_TRUE(doc.OpenDatabase(doc.CurrentLanguage) && doc.OpenTableRecordset(table));
    doc.CurrentRecordset->AddNew();
    for (const auto& [field, value] : fields)
        doc.CurrentRecordset->SetFieldValue(field, value);
    doc.CurrentRecordset->Update();
}

TEST(UserCategoryGroups, NamedFromTagsLabelsAndCliticsAndFoundByTheirRules)
{
    CTestProgramFolder folder;
    CTestScript script;
    // The copy gets a new name, so the current language below has to be "Test".
    folder.CopyBuilt("Sample.mdb", "Test.mdb");
    CQM1Doc doc;
    doc.CurrentLanguage = u"Test";
    // The part of the parsing before the "^" becomes the tag. With category 2 this gives the group
    // "Verb - object".
    AddRow(doc, u"Rules_Spellout", {{u"SyntacticCategory", COleVariant(2)}, {u"RuleType", COleVariant(0)},
                                    {u"Modification", COleVariant(4)}, {u"Parsing", COleVariant(u"object^x")}});
    // The label stands between "&" and the first "~!~", which gives "Transfer Rules - Emphasis".
    AddRow(doc, u"Rules_Transfer", {{u"SyntacticCategory", COleVariant(1)},
                                    {u"UserDefinedInsertions", COleVariant(u"&Emphasis~!~1~!~very")}});
    // The tag of a clitic rule under category 101 gives "Noun Phrase Clitic - poss".
    AddRow(doc, u"Rules_Clitic", {{u"SyntacticCategory", COleVariant(101)}, {u"Tag", COleVariant(u"poss")}});
    // This row and the next put one rule into a derived group each: type 5 into the clitic's
    // group, type 4 into the group of the transfer label. The searches below find a group through
    // such rules.
    AddRow(doc, u"Rules_WordMorphophonemic",
           {{u"SyntacticCategory", COleVariant(106)}, {u"GroupName", COleVariant(u"Noun Phrase Clitic - poss")}});
    AddRow(doc, u"Rules_Spellout",
           {{u"SyntacticCategory", COleVariant(106)}, {u"GroupName", COleVariant(u"Transfer Rules - Emphasis")}});

    // Word morphophonemic rules are grouped by the phrase clitics too.
    EXPECT_EQ(doc.NextUserCategoryGroup(5, 1), 3);
    // The search has also filled this array, whose entries are read from index 1.
    EXPECT_EQ(doc.UserCategoryGroups.GetAt(1), CString(u"Verb - object"));
    EXPECT_EQ(doc.UserCategoryGroups.GetAt(2), CString(u"Transfer Rules - Emphasis"));
    EXPECT_EQ(doc.UserCategoryGroups.GetAt(3), CString(u"Noun Phrase Clitic - poss"));
    // The result is the first group at or after the given number that has rules of the type, or 0
    // if there is none. For type 4, starting at 0 finds group 2 and starting at 3 finds nothing.
    EXPECT_EQ(doc.NextUserCategoryGroup(5, 4), 0);
    EXPECT_EQ(doc.NextUserCategoryGroup(4, 0), 2);
    EXPECT_EQ(doc.NextUserCategoryGroup(4, 3), 0);
    EXPECT_EQ(doc.NextUserCategoryGroup(1, 1), 0);

    // The spellout groups of category 106: the tags and insertion labels.
    EXPECT_EQ(doc.GetRuleGroupCount(4, 106, TRUE), 2);
    EXPECT_EQ(doc.GetRuleGroupName(4, 106, 1, TRUE), CString(u"Verb - object"));
    EXPECT_EQ(doc.GetRuleGroupName(4, 106, 2, TRUE), CString(u"Transfer Rules - Emphasis"));
    // Number 0 is empty for this family, whereas for lexical rules it is "Stems". The clitic group
    // is not counted here, so there are 2 groups and not 3.
    EXPECT_EQ(doc.GetRuleGroupName(4, 106, 0, TRUE), CString());
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
