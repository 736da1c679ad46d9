/*
 * Drives CQM1Doc through taking complex concept rules over from the ontology, publishing the
 * project's rules to it, and copying or erasing their references. A test writes databases as
 * schema text into folder, queues in script the answers to the message boxes it expects, calls
 * doc, and compares the messages and the rows read back. Keys such as 1Bland tie the two databases
 * together: the digit is the concept category, the letter the sense. Copying references is also
 * run in a child process that gets killed, to show that the change is all or nothing.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "docshared/NewWordDlg.h"
#include "tests/document/ComplexConceptTables.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using namespace complex_concept_tests;

using ComplexConceptInsertion = ComplexConceptFixture;

// The ontology's concepts (two senses of "land", an event attribute) and
// its master rules: a key twice in one group, "man" without a rule.
const std::string ImportOntology = "database \"Ontology.mdb\"\n" +
    ConceptTable("Nouns", R"(  rows Roots, Level
    "famine", 2
    "land", 2
    "land", 2
    "man", 2
    "woman", 1)") +
    ConceptTable("Verbs", "") + ConceptTable("Adjectives", "") +
    ConceptTable("Adverbs", R"(  row Roots="quickly", Level=2)") +
    StructureTable("Rules_Transfer", R"(  rows GroupName, RulesName, GrammarTopics, Status, References
    "Complex Object Insertion Rules", "land B", "1Bland", true, "x|4,8,1,1^"
    "Complex Object Insertion Rules", "land A", "1Aland", true, ""
    "Complex Object Insertion Rules", "land A again", "1Aland", true, ""
    "Complex Object Insertion Rules", "famine", "1Afamine", true, ""
    "Complex Object Insertion Rules", "woman", "1Awoman", true, ""
    "Complex Event Insertion Rules", "quickly as event", "4Aquickly", true, ""
    "Complex Event Attribute Insertion Rules", "quickly", "4Aquickly", true, "|4,8,1,2^")");

// The fixture is shared, and the alias gives this file's tests a suite name of their own. Two
// nouns must bring nothing: "woman" has a rule but only level 1, "man" has level 2 but no rule.
TEST_F(ComplexConceptInsertion, ANewProjectTakesTheRuleOfEveryComplexConcept)
{
    // The project already has one rule of its own in the object group: it
    // keeps its status, the rules taken over start off.
    folder.Write(ImportOntology + "database \"English.mdb\"\n" +
                 GroupsTable(R"(  row RuleType=15, SyntacticCategory=1, GroupName="Complex Object Insertion Rules")") +
                 StructureTable("Rules_ComplexConcepts", R"(  row GroupName="Complex Object Insertion Rules", RulesName="own", Status=true)"));
    // Category 1 is the nouns and 4 the adverbs, the same digits that begin the keys. The lexicons
    // are loaded and their sizes set first, because the import is given no list of concepts.
    for (int c = 1; c <= 4; ++c)
        doc.SetSourceConceptCount(c, doc.LoadSourceLexicon(c, FALSE));
    doc.ImportComplexConceptRulesByConcept();

    EXPECT_TRUE(script.Messages().empty());
    // Only the object group existed before. The other three are added even where, as with the
    // event group, no rule lands in them.
    EXPECT_EQ(Groups(15), (std::vector<CString>{u"Complex Object Insertion Rules", u"Complex Event Insertion Rules",
                                                u"Complex Object Attribute Insertion Rules",
                                                u"Complex Event Attribute Insertion Rules"}));
    const std::vector<Row> rows = Rows(u"English", u"Rules_ComplexConcepts");
    ASSERT_EQ(rows.size(), 5u);
    // Rules arrive in concept order, not in that of the ontology's table, where "land B" stands
    // before "land A". The key 4Aquickly occurs in two groups there, and only the rule of the
    // event attribute group is taken. References come along whole, with the text before the bar.
    struct Expected {
        const char16_t* group;
        const char16_t* name;
        const char16_t* references;
        BOOL status;
    } expected[] = {
        {u"Complex Object Insertion Rules", u"own", u"", TRUE},
        {u"Complex Object Insertion Rules", u"famine", u"", FALSE},
        {u"Complex Object Insertion Rules", u"land A", u"", FALSE},  // the first rule of the key
        {u"Complex Object Insertion Rules", u"land B", u"x|4,8,1,1^", FALSE},
        {u"Complex Event Attribute Insertion Rules", u"quickly", u"|4,8,1,2^", FALSE},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].group, CString(expected[i].group)) << i;
        EXPECT_EQ(rows[i].name, CString(expected[i].name)) << i;
        EXPECT_EQ(rows[i].references, CString(expected[i].references)) << i;
        // All the ontology's rules are on in this fixture, so FALSE shows that the import itself
        // turns them off.
        EXPECT_EQ(rows[i].status, expected[i].status) << i;
    }

    // With the Hebrew text current the rule still comes from the ontology.
    doc.CurrentSourceTextType = 0;
    // The rule is filed under the group passed in, not under its object group in the ontology. The
    // famine rule the project already has in another group does not stop it, so this one becomes
    // the sixth row.
    doc.ImportComplexConceptRuleOfConcept(u"1Afamine", u"Complex Event Insertion Rules");
    const std::vector<Row> after = Rows(u"English", u"Rules_ComplexConcepts");
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(after[5].name, CString(u"famine"));
    EXPECT_EQ(after[5].group, CString(u"Complex Event Insertion Rules"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ComplexConceptInsertion, AFullGroupTakesNoMoreRules)
{
    // With 99 rows in the group, the rule asked for would be the hundredth.
    folder.Write(ImportOntology + "database \"English.mdb\"\n" +
                 StructureTable("Rules_ComplexConcepts", R"(  row GroupName="Mine" times 99)"));
    script.AnswerMessageBox(IDOK);
    doc.ImportComplexConceptRuleOfConcept(u"1Afamine", u"Mine");
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"This group already has the maximum number of rules.  Please move some of the "
                                   u"rules from this group to another group, or start a new group."});
    EXPECT_EQ(Rows(u"English", u"Rules_ComplexConcepts").size(), 99u);
    // Keys that name no rule, or no family, add nothing.
    doc.ImportComplexConceptRuleOfConcept(u"1Aman", u"Other");
    // "Other" is a fresh group, so the full one cannot be what stops these keys. The digit 5 lies
    // beyond the four categories and the empty key has no digit, while 1Aman above is well formed
    // but has no rule in the ontology.
    doc.ImportComplexConceptRuleOfConcept(u"5Aman", u"Other");
    doc.ImportComplexConceptRuleOfConcept(u"", u"Other");
    EXPECT_EQ(Rows(u"English", u"Rules_ComplexConcepts").size(), 99u);
}

// The "English" project's rules: a lower-case group and a group of its own
// stay home; "Complexity" begins with the seven letters and goes along.
const std::string PublishFixture = "database \"English.mdb\"\n" + PropertiesTable("1") +
    GroupsTable(R"(  rows RuleType, SyntacticCategory, GroupName
    15, 1, "Complex Object Insertion Rules"
    15, 1, "complex lower"
    15, 1, "Own"
    15, 1, "Complexity")") +
    StructureTable("Rules_ComplexConcepts", R"(  rows GroupName, RulesName, GrammarTopics, Status, References
    "Complex Object Insertion Rules", "famine", "1Afamine", true, "a|4,8,1,1^"
    "complex lower", "lower", "1Alower", true, ""
    "Own", "own", "1Aown", true, ""
    "Complexity", "complexity", "1Acx", true, ""
    "Complex Object Insertion Rules", "judge", "1Ajudge", false, "")") +
    "database \"Ontology.mdb\"\n" + PropertiesTable("1") +
    StructureTable("Rules_ComplexConcepts", R"(  rows GroupName, RulesName
    "Complex Old", "old")");

TEST_F(ComplexConceptInsertion, PublishingReplacesTheOntologysRulesAndAsksForTheVersion)
{
    folder.Write(PublishFixture);
    CString offered;
    // Takes the place of the version prompt: it keeps the text offered and answers with a number
    // that has other characters after it. TRUE stands for OK.
    doc.ComplexConceptVersionDialog = [&](CQM1Doc&, CString& version) {
        offered = version;
        version = u"1.25 beta";
        return TRUE;
    };
    // With a Greek text current the rules still go to the ontology.
    doc.CurrentSourceTextType = 1;
    script.AnswerMessageBox(IDOK);
    doc.CopyComplexConceptRulesToOntology();

    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"The Complex Concept Insertion rules have been copied to the Ontology."});
    // The stored 1 is offered with two decimals, and of "1.25 beta" only the leading number is
    // kept.
    EXPECT_EQ(offered, CString(u"1.00"));
    EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"Ontology"), 1.25f);
    const std::vector<Row> rows = Rows(u"Ontology", u"Rules_ComplexConcepts");
    ASSERT_EQ(rows.size(), 3u);
    // Rules are written group by group: "judge" is the last row of the project's table but comes
    // second here, next to "famine" of the same group.
    const std::vector<CString> names{u"famine", u"judge", u"complexity"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, names[i]);
        // In the project "famine" is on and has references; a published rule arrives off and with
        // no references, not even the text before the bar.
        EXPECT_FALSE(rows[i].status) << i;
        EXPECT_EQ(rows[i].references, CString()) << i;
    }
    EXPECT_EQ(rows[2].group, CString(u"Complexity"));
}

TEST_F(ComplexConceptInsertion, TheVersionIsAskedForWithTheOneLinePrompt)
{
    folder.Write(PublishFixture);
    CString caption, shown;
    // ComplexConceptVersionDialog is left as the document sets it, so the dialog opens inside the
    // copy call below. The caption and the first text must be taken in this handler, before the
    // new text replaces the old and OK closes the dialog.
    script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) {
        dlg.GetWindowText(caption);
        dlg.GetDlgItemText(IDC_NEW_WORD_ENTRY, shown);
        CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, u" 1.50 ");
        CTestScript::Click(dlg, IDOK);
    });
    script.AnswerMessageBox(IDOK);
    doc.CopyComplexConceptRulesToOntology();
    EXPECT_EQ(caption, u"Edit the Complex Concept Insertion Rules' Version Number");
    EXPECT_EQ(shown, u"1.00");
    EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"Ontology"), 1.5f);
}

TEST_F(ComplexConceptInsertion, TheVersionTextIsReadAsALeadingNumberAndOnlyOnOK)
{
    // A text without a leading number stores 0. "inf" counts as such a text, although the C
    // library's strtod would read it as infinity.
    struct Case {
        const char16_t* typed;
        BOOL ok;
        float stored;
    } cases[] = {
        {u"2", TRUE, 2.0f},
        {u"3.5x", TRUE, 3.5f},
        {u"beta", TRUE, 0.0f},
        {u"inf", TRUE, 0.0f},
        {u"9", FALSE, 7.0f},  // Cancel keeps the ontology's number
    };
    for (const Case& c : cases) {
        folder.Write(PublishFixture);
        // 7 differs from the fixture's 1 and from every typed number, so a version that was kept
        // can be told from one that was written.
        doc.SetComplexConceptInsertionRulesVersion(7.0f, u"Ontology");
        doc.ComplexConceptVersionDialog = [&](CQM1Doc&, CString& version) {
            version = c.typed;
            return c.ok;
        };
        script.AnswerMessageBox(IDOK);
        doc.CopyComplexConceptRulesToOntology();
        EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"Ontology"), c.stored)
            << CString(c.typed).ToUtf8();
        // The next round writes the same database files again, so the document's database and the
        // connections are released first.
        doc.CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
    }
    // Without a dialog nothing is asked, as Cancel.
    folder.Write(PublishFixture);
    // The databases were written anew, so the version that stays is the fixture's 1, not the 7 of
    // the loop.
    doc.ComplexConceptVersionDialog = nullptr;
    script.AnswerMessageBox(IDOK);
    doc.CopyComplexConceptRulesToOntology();
    EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"Ontology"), 1.0f);
}

TEST_F(ComplexConceptInsertion, APublishThatFailsLeavesTheOntologysRules)
{
    // The ontology's names hold 5 characters: "complexity" is refused after
    // two rules were written.
    folder.Write(PublishFixture);
    // This replaces the ontology only; the project's database stays as written above. Text(7)
    // takes "famine" (6 characters) and "judge" (5) but not "complexity" (10), so the failure
    // comes when writing has already begun.
    folder.Write("database \"Ontology.mdb\"\n" + PropertiesTable("1") +
                 StructureTable("Rules_ComplexConcepts", R"(  rows GroupName, RulesName
    "Complex Old", "old")",
                                "Text(7)"));
    bool asked = false;
    // Notes the call and answers OK in one step, so a prompt that came too early would be seen
    // below.
    doc.ComplexConceptVersionDialog = [&](CQM1Doc&, CString&) { return asked = true; };
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    doc.CopyComplexConceptRulesToOntology();

    ASSERT_EQ(script.MessageTexts().size(), 2u);
    // Only the fixed first 38 characters are compared; the exception's own text follows them.
    EXPECT_EQ(script.MessageTexts()[0].Left(38), CString(u"Couldn't add a new record--Exception: "));
    EXPECT_EQ(script.MessageTexts()[1], CString(u"The Complex Concept Insertion rules were not copied to the "
                                                u"Ontology.  The Ontology keeps the rules it had."));
    // The prompt has to come after the rules are written, or the user would be asked to number a
    // publish that did not happen.
    EXPECT_FALSE(asked);
    const std::vector<Row> rows = Rows(u"Ontology", u"Rules_ComplexConcepts");
    // The two rules already written are gone again and the old one is back: the replacement counts
    // as a whole or not at all.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, CString(u"old"));
}

TEST_F(ComplexConceptInsertion, PublishingMoreRulesThanTheListHoldsWritesNothing)
{
    // 501 is one more than the limit of 500. The old row must survive, so the limit has to take
    // effect before the ontology's rules are lost.
    folder.Write("database \"English.mdb\"\n" +
                 GroupsTable(R"(  row RuleType=15, SyntacticCategory=1, GroupName="Complex Big")") +
                 StructureTable("Rules_ComplexConcepts", R"(  row GroupName="Complex Big" times 501)") +
                 "database \"Ontology.mdb\"\n" + PropertiesTable("1") +
                 StructureTable("Rules_ComplexConcepts", R"(  row GroupName="Complex Old")"));
    script.AnswerMessageBox(IDOK);
    doc.CopyComplexConceptRulesToOntology();
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"Your project has more than 500 Complex Concept Insertion rules, so they were "
                                   u"not copied to the Ontology."});
    EXPECT_EQ(Rows(u"Ontology", u"Rules_ComplexConcepts").size(), 1u);
}

TEST_F(ComplexConceptInsertion, ReferencesGoToTheOntologyOrAreErased)
{
    // References holds free text, a bar, and then the places, each closed by ^. Only the first row
    // has something to copy: "no bar" has no places, the third row no key, 1Aunknown no match in
    // the ontology, and "Own" does not begin with "Complex".
    const std::string fixture = "database \"English.mdb\"\n" +
        StructureTable("Rules_ComplexConcepts", R"(  rows GroupName, GrammarTopics, References
    "Complex Object Insertion Rules", "1Afamine", "lead|4,8,1,1^4,8,1,2^"
    "Complex Object Insertion Rules", "1Ajudge", "no bar"
    "Complex Object Insertion Rules", "", "|4,8,1,3^"
    "Complex Object Insertion Rules", "1Aunknown", "|4,8,1,4^"
    "Own", "1Aland", "|4,8,1,5^")") +
        "database \"Ontology.mdb\"\n" +
        StructureTable("Rules_Transfer", R"(  rows GroupName, GrammarTopics, References
    "Complex Object Insertion Rules", "1Afamine", "old"
    "Library", "1Afamine", "old"
    "Complex Object Insertion Rules", "1AFamine", "old"
    "Complex Object Insertion Rules", "1Ajudge", "old"
    "Complex Object Insertion Rules", "1Aland", "old")");
    folder.Write(fixture);
    doc.CopyReferencesToOntology();
    std::vector<CString> ontology;
    for (const Row& r : Rows(u"Ontology", u"Rules_Transfer"))
        ontology.push_back(r.references);
    // Both rows of the key 1Afamine get the places, whatever their group, without "lead" and the
    // bar. 1AFamine differs in case and keeps its text, and a project rule without places does not
    // blank the ontology's.
    EXPECT_EQ(ontology, (std::vector<CString>{u"4,8,1,1^4,8,1,2^", u"4,8,1,1^4,8,1,2^", u"old", u"old", u"old"}));

    // Clearing cuts a text at its bar and looks at neither group nor key, so the rows of "Own" and
    // of the empty key are emptied too.
    doc.ClearComplexConceptReferences();
    std::vector<CString> project;
    for (const Row& r : Rows(u"English", u"Rules_ComplexConcepts"))
        project.push_back(r.references);
    EXPECT_EQ(project, (std::vector<CString>{u"lead", u"no bar", u"", u"", u""}));
    EXPECT_TRUE(script.Messages().empty());
}

// Besides choosing the change to die at, this variable tells the two tests below which process
// they are in: the child's half runs only when it is set, the parent's only when it is not.
constexpr const char* ReferencesKillAt = "ZARN_TEST_CC_REFERENCES_KILL_AT";
constexpr const char* ReferencesReport = "ZARN_TEST_CC_REFERENCES_REPORT";

// Reads the file by its path and not through a document, so it also works for the parent once the
// child is dead.
std::string OntologyReferences(const std::string& folder)
{
    // References is an SQL keyword, hence the brackets. The order by ID keeps two snapshots
    // comparable.
    return killed_child::Query(folder + "/Ontology.mdb", "SELECT quote([References]) FROM Rules_Transfer ORDER BY ID");
}

// The child's half (the parent's below): three rules' references copied,
// counting (and at the chosen one dying at) the changes of every database.
TEST_F(ComplexConceptInsertion, ReferencesKilledChild)
{
    if (!std::getenv(ReferencesKillAt))
        GTEST_SKIP() << "run by the test below";
    // With three rules to change, a kill can fall between the first and the last, where a
    // half-done copy would show as a mix of old and new.
    folder.Write("database \"English.mdb\"\n" +
        StructureTable("Rules_ComplexConcepts", R"(  rows GroupName, GrammarTopics, References
    "Complex Object Insertion Rules", "1Afamine", "|4,8,1,1^"
    "Complex Object Insertion Rules", "1Ajudge", "|4,8,1,2^"
    "Complex Object Insertion Rules", "1Aland", "|4,8,1,3^")") +
        "database \"Ontology.mdb\"\n" +
        StructureTable("Rules_Transfer", R"(  rows GroupName, GrammarTopics, References
    "Complex Object Insertion Rules", "1Afamine", "old"
    "Complex Object Insertion Rules", "1Ajudge", "old"
    "Complex Object Insertion Rules", "1Aland", "old")"));
    // The databases are written before the watching begins, so the changes counted are those of
    // the copy.
    killed_child::RunWatchedEverywhere(ReferencesKillAt, ReferencesReport, folder.Path().ToUtf8(),
        &OntologyReferences, [&] { doc.CopyReferencesToOntology(); });
}

// Copying the references killed at any change leaves the ontology's old
// references or every rule's new ones.
TEST(ComplexConceptReferencesKill, AKillLeavesTheOldReferencesOrAllTheNewOnes)
{
    // The child must not start children of its own. The suite has another name than the rest
    // because GoogleTest does not let TEST and TEST_F share one.
    if (std::getenv(ReferencesKillAt))
        return;
    // The child is named by suite and test as plain text, so renaming the alias or that test must
    // be followed here.
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "ComplexConceptInsertion.ReferencesKilledChild", ReferencesKillAt, ReferencesReport, 10, &OntologyReferences);
    EXPECT_EQ(whole.after, "'4,8,1,1^'\n'4,8,1,2^'\n'4,8,1,3^'\n");
}

TEST_F(ComplexConceptInsertion, VersionsDifferOnlyWithPublishedRules)
{
    // Versions are compared as numbers, so "1" and "1.00" agree. In the last case they differ, but
    // the ontology has no rule table and there is nothing to report.
    struct Case {
        const char* ontology;
        const char* project;
        bool published;
        int differs;
    } cases[] = {
        {"1", "1.00", true, 0},
        {"1.5", "1", true, 1},
        {"1.5", "1", false, 0},
    };
    for (const Case& c : cases) {
        // A rule table without rows is enough to count as published.
        folder.Write("database \"English.mdb\"\n" + PropertiesTable(c.project) + "database \"Ontology.mdb\"\n" +
                     PropertiesTable(c.ontology) + (c.published ? StructureTable("Rules_ComplexConcepts", "") : ""));
        EXPECT_EQ(doc.ComplexConceptRulesVersionDiffers(), c.differs) << c.ontology << " " << c.project;
        doc.CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
    }
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
