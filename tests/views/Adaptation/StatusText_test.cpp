// The status line of the adaptation walk for every step, and the facts it
// reads from a project's rules.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/Adaptation/AdaptationStatusText.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Group and rule numbers are shown as they stand, but the item counts from 0: item 4 appears as
// #5.
AdaptationCursor At(int step, int category, int group, int rule, int item)
{
    AdaptationCursor c;
    c.step = step;
    c.category = category;
    c.groupNumber = group;
    c.ruleNumber = rule;
    c.itemIndex = item;
    return c;
}

// One set of facts serves all the cases, with just the citation and off flags changed, so the
// cursor decides which facts reach the sentence. The total of 37, for example, appears at steps 0
// and 3 but not in the step 2 sentence.
TEST(AdaptationStatusText, SentencesOfEachStep)
{
    AdaptationStatusFacts facts;
    facts.itemCount = 37;
    facts.citationForm = TRUE;
    facts.formName = u"Past";
    facts.groupName = u"Nouns - plural";
    facts.ruleName = u"Plural";
    facts.label = u"Relativizers";
    facts.suppletiveLayers = 4;

    // Table positions count from 0 and are shown one higher: row 2 and column 3 become Row #3,
    // Column #4. The layer is left at its default and shows as #1.
    AdaptationCursor table = At(4, 1, 1, 2, 0);
    table.inTable = TRUE;
    table.tableRow = 2;
    table.tableColumn = 3;
    AdaptationCursor builder = At(4, 101, 1, 1, 0);
    builder.inPhraseBuilder = TRUE;
    builder.builderLayer = 1;
    builder.builderRow = 0;
    builder.builderColumn = 2;
    // A suppletive position has a layer but no row or column, and it is shown with the total from
    // the facts: layer 1 becomes "Layer #2 of 4".
    AdaptationCursor suppletive = At(1, 2, 1, 3, 0);
    suppletive.inSuppletiveForms = TRUE;
    suppletive.tableLayer = 1;
    AdaptationCursor cliticTable = At(5, 102, 1, 1, 0);
    cliticTable.inTable = TRUE;

    struct Case {
        AdaptationCursor cursor;
        BOOL citation, off;
        const char16_t* sentence;
    } const cases[] = {
        {At(0, 2, 0, 0, 4), TRUE, FALSE, u"Editing Verb citation form #5 / 37"},
        {At(0, 2, 1, 0, 4), TRUE, FALSE, u"Editing Verb stem #5 / 37"},
        {At(0, 2, 0, 0, 4), FALSE, FALSE, u"Editing Verb stem #5 / 37"},
        {At(1, 2, 1, 3, 0), FALSE, FALSE, u"Editing Verb lexical rule #3 for Past: Plural"},
        {suppletive, FALSE, TRUE, u"Editing Verb lexical rule #3 for Past: Plural Layer #2 of 4  OFF"},
        {At(2, 7, 1, 0, 0), FALSE, FALSE, u"Editing the Past form of Phrasal stem #1"},
        {At(3, 2, 0, 0, 9), FALSE, FALSE, u"Editing Relativizers entry #10 / 37"},
        {table, FALSE, TRUE, u"Editing Noun spellout rule #2 for Nouns - plural: Plural Layer #1, Row #3, Column #4  OFF"},
        {builder, FALSE, FALSE, u"Editing Noun Phrase spellout rule #1 for Nouns - plural: Plural Layer #2, Row #1, Column #3"},
        {cliticTable, FALSE, FALSE, u"Editing Verb Phrase Clitic rule #1 for Nouns - plural: Plural Layer #1, Row #1, Column #1"},
        {At(6, 1, 1, 2, 0), FALSE, TRUE, u"Editing Pronoun spellout rule #2 for Nouns - plural: Plural  OFF"},
        {At(0, 9, 1, 0, 0), FALSE, FALSE, u"Editing Unknown stem #1 / 37"},
        {At(7, 0, 1, 0, 0), FALSE, FALSE, u"Done"},
        {At(8, 1, 0, 0, 0), FALSE, FALSE, u""},
    };
    // The words "citation form" need both the flag and group 0; with group 1, or without the flag,
    // the same item is a "stem". An unknown category still gives a sentence, while step 8 gives an
    // empty one.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(CString(c.sentence)));
        AdaptationStatusFacts f = facts;
        f.citationForm = c.citation;
        f.ruleOff = c.off;
        EXPECT_EQ(BuildAdaptationStatusSentence(c.cursor, f), CString(c.sentence));
    }
}

// Steps count from 0 but their names from 1, so step 7 is "8. Done". A number on either side of
// the range gives "Unknown Step", unlike the status sentence, which is empty for step 8.
TEST(AdaptationStatusText, StepNamesAndCategoryWords)
{
    EXPECT_EQ(AdaptationStepName(0), CString(u"1. Editing Lexical Stems"));
    EXPECT_EQ(AdaptationStepName(3), CString(u"4. Editing Words inserted by Transfer Grammar"));
    EXPECT_EQ(AdaptationStepName(7), CString(u"8. Done"));
    EXPECT_EQ(AdaptationStepName(8), CString(u"Unknown Step"));
    EXPECT_EQ(AdaptationStepName(-1), CString(u"Unknown Step"));
    EXPECT_EQ(AdaptationCategoryWord(7), CString(u"Phrasal"));
    EXPECT_EQ(AdaptationCategoryWord(105), CString(u"Clause Phrase"));
    EXPECT_EQ(AdaptationCategoryWord(106), CString(u"Unknown"));
    EXPECT_EQ(AdaptationCategoryWord(0), CString(u"Unknown"));
}

TEST(AdaptationStatusText, TheFactsComeFromTheRulesOfTheCursorsStep)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "Test.mdb");
    CTestScript script;
    CQM1Doc doc;
    doc.CurrentLanguage = u"Test";
    // The second character is set, and the check on category 2 further down expects a citation
    // form.
    doc.ShowCitationForms = u"01000000";
    ASSERT_TRUE(doc.AddRuleGroup(4, 1, u"Number", TRUE));
    // The name holds a "^" part that must not reach the status line: it shows "Plural" alone. The
    // FALSE is the rule's status and brings out the "OFF".
    ASSERT_TRUE(doc.SaveSpelloutRule(-1, 1, u"Number", 0, u"Plural^note", 0, u"", u"", u"s", u"PL", u"", FALSE, u"",
                                     u"", u"", u"", u"", u"", u"", u"", 1, TRUE));
    ASSERT_GE(doc.AddLexicalFormName(2, u"Past"), 0);
    // Three closed layers give the "of 3" below. The status is TRUE here, so no "OFF" follows.
    ASSERT_TRUE(doc.SaveLexicalRule(-1, 2, u"Past", 5, u"Irregular", 0, u"a|~!!~b|~!!~c|~!!~", u"", u"", u"", u"",
                                    TRUE, u"", u"", u"", u"", u"", u""));

    AdaptationCursor spellout = At(4, 1, 1, 1, 0);
    // The total and the label are arguments because the caller supplies them. This step's sentence
    // uses neither, so 0 and an empty string will do.
    AdaptationStatusFacts facts = ReadAdaptationStatusFacts(doc, spellout, 0, CString());
    EXPECT_EQ(BuildAdaptationStatusSentence(spellout, facts),
              CString(u"Editing Noun spellout rule #1 for Number: Plural  OFF"));

    AdaptationCursor lexical = At(1, 2, 1, 1, 0);
    lexical.inSuppletiveForms = TRUE;
    lexical.tableLayer = 1;
    facts = ReadAdaptationStatusFacts(doc, lexical, 0, CString());
    EXPECT_EQ(BuildAdaptationStatusSentence(lexical, facts),
              CString(u"Editing Verb lexical rule #1 for Past: Irregular Layer #2 of 3"));

    const AdaptationCursor stem = At(0, 2, 0, 0, 4);
    facts = ReadAdaptationStatusFacts(doc, stem, 37, CString());
    EXPECT_EQ(BuildAdaptationStatusSentence(stem, facts), CString(u"Editing Verb citation form #5 / 37"));
    // Group 0 reads as "Stems"; the added form "Past" is group 1, as the lexical rule above shows.
    const AdaptationCursor form = At(2, 2, 0, 0, 0);
    facts = ReadAdaptationStatusFacts(doc, form, 0, CString());
    EXPECT_EQ(BuildAdaptationStatusSentence(form, facts), CString(u"Editing the Stems form of Verb stem #1"));
    const AdaptationCursor words = At(3, 1, 0, 0, 1);
    // The label loses everything up to and including " - " when the facts are read, so the
    // sentence says "Relativizer". A group name with the same mark is kept whole in the sentences
    // of the first test, where the facts are set directly.
    facts = ReadAdaptationStatusFacts(doc, words, 3, u"Transfer Rules - Relativizer");
    EXPECT_EQ(BuildAdaptationStatusSentence(words, facts), CString(u"Editing Relativizer entry #2 / 3"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
