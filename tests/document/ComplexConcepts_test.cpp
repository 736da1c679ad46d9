/*
 * Checks how CQM1Doc copies the ontology's published rules into a project, turns rules on and off
 * for an audience, lists a verse's inactive concepts, and records where a rule applied. The tests
 * write small databases, set the document's state (source text, audience, loaded rule type), make
 * the call and read the rows back. Failed copies must leave the project's groups, rules and
 * version as they were. LoadedRuleType is watched as well: it drops to 0 when rules changed and
 * stays when they did not.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/document/ComplexConceptTables.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using namespace complex_concept_tests;

using ComplexConcepts = ComplexConceptFixture;

// The project: its own group first, an old copy, its own later group. The
// ontology: two groups of rules that are on and carry references.
const std::string CopyFixture = "database \"English.mdb\"\n" + PropertiesTable("1") +
    GroupsTable(R"(  rows RuleType, SyntacticCategory, GroupName
    15, 1, "Own First"
    15, 1, "Complex Old"
    15, 1, "Own Later")") +
    StructureTable("Rules_ComplexConcepts", R"(  rows GroupName, RulesName, GrammarTopics, Status
    "Own First", "mine", "1Ax", true
    "Complex Old", "old 1", "1Aold", true
    "Complex Old", "old 2", "1Aold2", true
    "Own Later", "mine too", "1Ay", true)") +
    "database \"Ontology.mdb\"\n" + PropertiesTable("2.5") +
    StructureTable("Rules_ComplexConcepts", R"(  rows GroupName, RulesName, GrammarTopics, Status, References
    "Complex Object Insertion Rules", "famine", "1Afamine", true, "1,8,1,1^|4,8,1,1^"
    "Complex Event Insertion Rules", "rule", "2Arule", true, ""
    "Complex Object Insertion Rules", "judge", "1Ajudge", true, "")") +
    // The Hebrew source rule database holds other rules: the copy must not
    // take them.
    "database \"HebrewLexicon.mdb\"\n" +
    StructureTable("Rules_ComplexConcepts", R"(  rows GroupName, RulesName, GrammarTopics
    "Complex Object Insertion Rules", "hebrew", "1Ahebrew")");

TEST_F(ComplexConcepts, CopyFromOntologyReplacesTheOldCopyWhateverTheSourceText)
{
    // The source text is set to the Hebrew one, whose database has a rule table of its own, and
    // LoadedRuleType to a value other than 0, so that its reset can be seen at the end.
    folder.Write(CopyFixture);
    doc.CurrentSourceTextType = 0;
    doc.LoadedRuleType = 7;
    doc.CopyComplexConceptRulesFromOntology();

    EXPECT_TRUE(script.Messages().empty());
    // The new groups take the place of "Complex Old", between the project's own two, and are not
    // added at the end.
    EXPECT_EQ(Groups(15), (std::vector<CString>{u"Own First", u"Complex Object Insertion Rules",
                                                u"Complex Event Insertion Rules", u"Own Later"}));
    const std::vector<Row> rows = Rows(u"English", u"Rules_ComplexConcepts");
    // Two own rules and three copied ones; "old 1" and "old 2" went with their group.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].name, CString(u"mine"));
    EXPECT_EQ(rows[1].name, CString(u"mine too"));
    // Group by group in the order met, each group's rules in ID order, off.
    const std::vector<CString> copied{u"famine", u"judge", u"rule"};
    // The copies follow the own rules, hence the offset of 2. "rule" stands second in the
    // ontology's table but comes last, because "judge" belongs to the group of "famine".
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[2 + i].name, copied[i]);
        EXPECT_FALSE(rows[2 + i].status) << copied[i].ToUtf8();
    }
    EXPECT_EQ(rows[2].group, CString(u"Complex Object Insertion Rules"));
    EXPECT_EQ(rows[4].group, CString(u"Complex Event Insertion Rules"));
    EXPECT_TRUE(rows[0].status) << "the project's own rules keep their status";
    // The version travels with the rules: the project had 1 and now has the ontology's 2.5.
    EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"English"), 2.5f);
    EXPECT_EQ(doc.LoadedRuleType, 0);
}

TEST_F(ComplexConcepts, CopyThatCannotReadTheOntologyLeavesTheProjectAlone)
{
    folder.Write(CopyFixture);
    // An ontology without published rules.
    folder.Write("database \"Ontology.mdb\"\n" + PropertiesTable("2.5"));
    script.AnswerMessageBox(IDOK);  // the opener's own message
    script.AnswerMessageBox(IDOK);
    doc.CopyComplexConceptRulesFromOntology();

    ASSERT_EQ(script.MessageTexts().size(), 2u);
    EXPECT_EQ(script.MessageTexts()[1],
              CString(u"There was an error.  The Complex Concept Insertion rules were not copied from the Ontology "
                      u"to your project. Please try again."));
    // The old copy may be removed only once the ontology's rules have been read, so groups, rows
    // and version are all checked to be the old ones.
    EXPECT_EQ(Groups(15), (std::vector<CString>{u"Own First", u"Complex Old", u"Own Later"}));
    EXPECT_EQ(Rows(u"English", u"Rules_ComplexConcepts").size(), 4u);
    EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"English"), 1.0f);
}

TEST_F(ComplexConcepts, CopyThatCannotWriteARuleKeepsTheOldCopy)
{
    // The project's names hold 5 characters: "famine" is refused.
    folder.Write("database \"English.mdb\"\n" + PropertiesTable("1") +
                 GroupsTable(R"(  row RuleType=15, SyntacticCategory=1, GroupName="Complex Old")") +
                 StructureTable("Rules_ComplexConcepts", R"(  row GroupName="Complex Old", RulesName="old")",
                                "Text(5)") +
                 "database \"Ontology.mdb\"\n" + PropertiesTable("2.5") +
                 StructureTable("Rules_ComplexConcepts", R"(  rows GroupName, RulesName
    "Complex Object Insertion Rules", "judge"
    "Complex Object Insertion Rules", "famine")"));
    script.AnswerMessageBox(IDOK);  // the writer's own message
    script.AnswerMessageBox(IDOK);
    doc.CopyComplexConceptRulesFromOntology();

    // The writer reports the refused record first and the copy then reports that it failed, so two
    // answers were queued.
    ASSERT_EQ(script.MessageTexts().size(), 2u);
    EXPECT_EQ(script.MessageTexts()[0].Left(38), CString(u"Couldn't add a new record--Exception: "));
    EXPECT_EQ(script.MessageTexts()[1].Left(20), CString(u"There was an error. "));
    // "judge" has 5 characters and was accepted before "famine" with 6 was refused. The new group,
    // the rule already written and the removal of the old copy must therefore all be taken back.
    EXPECT_EQ(Groups(15), std::vector<CString>{u"Complex Old"});
    const std::vector<Row> rows = Rows(u"English", u"Rules_ComplexConcepts");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, CString(u"old"));
    EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"English"), 1.0f);
}

TEST_F(ComplexConcepts, CopyRefusesMoreRulesThanItCanHold)
{
    folder.Write(CopyFixture);
    // One rule over the limit of 500, in an ontology that is otherwise readable, so the refusal
    // comes from the count alone.
    folder.Write("database \"Ontology.mdb\"\n" + PropertiesTable("2.5") +
                 StructureTable("Rules_ComplexConcepts", R"(  row GroupName="Complex Big" times 501)"));
    script.AnswerMessageBox(IDOK);
    doc.CopyComplexConceptRulesFromOntology();
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"The Ontology has more than 500 Complex Concept Insertion rules, so they were "
                                   u"not copied to your project."});
    // The project keeps its four rules: a copy that is too large is refused whole, not cut off at
    // 500.
    EXPECT_EQ(Rows(u"English", u"Rules_ComplexConcepts").size(), 4u);
}

// Status by concept key or trigger word, for the current audience.
TEST_F(ComplexConcepts, StatusFollowsTheAudiencesDigit)
{
    // The audience picks a digit, counted from 1: audience 2 reads the second digit of "01000",
    // which is 1, and turns the rule on. A key that begins with 9 names a trigger word and uses
    // the first digit whatever the audience, so "01111" turns "rule" off for audience 3. The case
    // with the missing key must stay last, because the check after the loop depends on it.
    struct Case {
        int audience;
        const char16_t* key;
        const char16_t* digits;
        std::vector<BOOL> status;
    } cases[] = {
        {2, u"1Ajudge", u"01000", {TRUE, FALSE, FALSE, TRUE}},    // only the first row of the key
        {2, u"1Ajudge", u"10000", {FALSE, FALSE, FALSE, TRUE}},
        {5, u"1AJudge", u"00001", {FALSE, FALSE, TRUE, TRUE}},    // keys are exact
        {6, u"1Ajudge", u"11111", {FALSE, FALSE, FALSE, TRUE}},   // a digit beyond the text is off
        {3, u"9rule", u"01111", {FALSE, FALSE, FALSE, FALSE}},   // a trigger word: the first digit
        {3, u"9rule", u"1", {FALSE, FALSE, FALSE, TRUE}},
        {1, u"1Amissing", u"11111", {FALSE, FALSE, FALSE, TRUE}},
    };
    for (const Case& c : cases) {
        // The last rule starts on and the others off, so that a change in either direction can be
        // seen, as can a row changed by mistake.
        folder.Write("database \"English.mdb\"\n" +
                     StructureTable("Rules_ComplexConcepts", R"(  rows GroupName, GrammarTopics, TriggerWord, Status
    "Complex Object Insertion Rules", "1Ajudge", "", false
    "Complex Object Insertion Rules", "1Ajudge", "", false
    "Complex Object Insertion Rules", "1AJudge", "", false
    "Complex Event Insertion Rules", "2Arule", "rule", true)"));
        doc.CurrentAudience = c.audience;
        // Set again in each round, as a status change resets it.
        doc.LoadedRuleType = 15;
        doc.SetComplexConceptRuleStatus(c.key, c.digits);
        std::vector<BOOL> status;
        for (const Row& r : Rows(u"English", u"Rules_ComplexConcepts"))
            status.push_back(r.status);
        EXPECT_EQ(status, c.status) << CString(c.key).ToUtf8() << " " << CString(c.digits).ToUtf8();
        // Closed and released before the next round writes the database file again.
        doc.CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
    }
    // Holds the value from the last round, whose key 1Amissing matched no rule.
    EXPECT_EQ(doc.LoadedRuleType, 15) << "a key without a rule changes nothing";
    // The databases of the last round are still in the folder though closed, and the audience is
    // still 1, so the first digit turns the rule on.
    doc.SetComplexConceptRuleStatus(u"1Ajudge", u"11111");
    EXPECT_EQ(doc.LoadedRuleType, 0) << "a status change reaches the generator";
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ComplexConcepts, UpdateSetsTheRulesOfComplexConceptsOnly)
{
    // The mapping rows stand in the order of the concepts: the second and third belong to the two
    // senses of "land". "man" has level 1, so its "11111" must not turn its rule on.
    folder.Write("database \"Ontology.mdb\"\n" +
                 ConceptTable("Nouns", R"(  rows Roots, Level
    "famine", 2
    "land", 2
    "land", 2
    "man", 1)") +
                 ConceptTable("Verbs", R"(  row Roots="rule", Level=2)") + ConceptTable("Adjectives", "") +
                 ConceptTable("Adverbs", "") + "database \"English.mdb\"\n" +
                 MappingTable("Noun_Mappings_English", R"(  rows "Expansion Rule Status"
    "01000"
    "10000"
    "01000"
    "11111")") +
                 MappingTable("Verb_Mappings_English", R"(  row "Expansion Rule Status"="01")") +
                 StructureTable("Rules_ComplexConcepts", R"(  rows GrammarTopics, Status
    "1Afamine", false
    "1Aland", true
    "1Bland", false
    "1Aman", false
    "2Arule", false)"));
    // The concepts and their counts have to be in the document before the update, which is given
    // no list of them.
    for (int c = 1; c <= 4; ++c)
        doc.SetSourceConceptCount(c, doc.LoadSourceLexicon(c, FALSE));
    doc.CurrentAudience = 2;
    doc.UpdateComplexConceptRules();

    std::vector<BOOL> status;
    for (const Row& r : Rows(u"English", u"Rules_ComplexConcepts"))
        status.push_back(r.status);
    // Audience 2 reads the second digits: 1 for "famine", 0 for the first "land", 1 for the second
    // and 1 for "rule". 1Aland was on and goes off; 1Aman keeps its FALSE.
    EXPECT_EQ(status, (std::vector<BOOL>{TRUE, FALSE, TRUE, FALSE, TRUE}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ComplexConcepts, InactiveConceptsOfAVerse)
{
    // The places come from the ontology's rules and the status from the project's, joined by key.
    // 1Bland is listed as Noun - 'land-B': the digit gives the category, the letter the sense. At
    // 8:1:2 "judge" is left out because its rule is on, and "man" because the group "Library" does
    // not begin with "Complex", although its rule is off.
    folder.Write("database \"Ontology.mdb\"\n" + GroupsTable(R"(  rows RuleType, SyntacticCategory, GroupName
    10, 1, "Complex Object Insertion Rules"
    10, 2, "Complex Event Attribute Insertion Rules"
    10, 1, "Library")") +
                 StructureTable("Rules_Transfer", R"(  rows GroupName, GrammarTopics, References
    "Complex Object Insertion Rules", "1Afamine", "4,8,1,1^4,8,1,2^"
    "Complex Object Insertion Rules", "1Bland", "4,8,1,2^"
    "Complex Object Insertion Rules", "1Ajudge", "4,8,1,2^"
    "Complex Object Insertion Rules", "1Aunknown", "4,8,1,2^"
    "Complex Event Attribute Insertion Rules", "4Aquickly", "4,8,1,2^"
    "Library", "1Aman", "4,8,1,2^")") +
                 "database \"English.mdb\"\n" +
                 StructureTable("Rules_ComplexConcepts", R"(  rows GrammarTopics, Status
    "1Afamine", false
    "1Bland", false
    "1Ajudge", true
    "4Aquickly", false
    "1Aman", false)"));
    // Verse 8:1:1 and 18:1:2 of another source text: nothing is listed.
    EXPECT_EQ(doc.ListInactiveComplexConceptsOfVerse(4, 8, 1, 1), CString(u"Noun - 'famine-A'|"));
    // No rule refers to this verse, and the result is an empty text.
    EXPECT_EQ(doc.ListInactiveComplexConceptsOfVerse(4, 8, 1, 3), CString());
    EXPECT_EQ(doc.ListInactiveComplexConceptsOfVerse(4, 18, 1, 2), CString());
    // A concept the project has no rule for is passed over, not the end.
    EXPECT_EQ(doc.ListInactiveComplexConceptsOfVerse(4, 8, 1, 2),
              CString(u"Noun - 'famine-A'|Noun - 'land-B'|Adverb - 'quickly-A'|"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ComplexConcepts, AReferenceIsRecordedOnceAfterTheBar)
{
    // The three rows cover a text without a bar, one with a place already recorded, and an empty
    // one.
    folder.Write("database \"English.mdb\"\n" +
                 StructureTable("Rules_ComplexConcepts", R"(  rows GroupName, References
    "Complex A", "kept"
    "Complex A", "head|4,11,2,3^"
    "Complex B", "")"));
    doc.CurrentSourceTextType = 4;
    // A value other than 0, so that a reset would show at the end.
    doc.LoadedRuleType = 15;
    // The number after the group is the rule's place in that group, counted from 1; the other
    // three make up the reference, with the current source text 4 put in front.
    doc.AddComplexConceptRuleReference(u"Complex A", 1, 8, 1, 1);
    doc.AddComplexConceptRuleReference(u"Complex A", 1, 8, 1, 1);
    // 4,1,2,3 is not the recorded 4,11,2,3.
    doc.AddComplexConceptRuleReference(u"Complex A", 2, 1, 2, 3);
    // Already recorded, so it must not be added a second time.
    doc.AddComplexConceptRuleReference(u"Complex A", 2, 11, 2, 3);
    // "Complex A" has two rules, so place 3 names none, and neither does place 0 in the next call.
    // Both must pass without a message.
    doc.AddComplexConceptRuleReference(u"Complex A", 3, 8, 1, 1);
    doc.AddComplexConceptRuleReference(u"Complex B", 0, 8, 1, 1);
    const std::vector<Row> rows = Rows(u"English", u"Rules_ComplexConcepts");
    // The bar was missing and is added before the first place; the repeated call left a single
    // entry.
    EXPECT_EQ(rows[0].references, CString(u"kept|4,8,1,1^"));
    // The bar was there, so the new place goes after the last one.
    EXPECT_EQ(rows[1].references, CString(u"head|4,11,2,3^4,1,2,3^"));
    // Not even a bar is written when the place names no rule.
    EXPECT_EQ(rows[2].references, CString());
    EXPECT_EQ(doc.LoadedRuleType, 15) << "recording where a rule applied changes no rule";
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
