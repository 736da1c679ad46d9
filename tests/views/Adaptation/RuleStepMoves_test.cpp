// The rule-step moves over a small project: the worked walk through the
// spellout step both ways, the lexical step's suppletive layers going back,
// and the kinds the pronoun spellout step passes over.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/RuleStepMoves.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// category, group, rule, and the piece: table (layer, row, column) or
// suppletive layer (-1, -1, layer), else (0, 0, 0) with no flag.
using Stop = std::tuple<int, int, int, int, int, int>;

// A table's first cell reads 0, 0, 0, just as a plain rule does, so a stop such as {1, 1, 3, 0, 0,
// 0} does not by itself show that the cursor entered a table; the following stop at column 1 does.
// The -1, -1 pair keeps suppletive layers apart from table cells, because both keep their layer in
// tableLayer.
Stop StopOf(const AdaptationCursor& c)
{
    if (c.inTable)
        return {c.category, c.groupNumber, c.ruleNumber, c.tableLayer, c.tableRow, c.tableColumn};
    if (c.inSuppletiveForms)
        return {c.category, c.groupNumber, c.ruleNumber, -1, -1, c.tableLayer};
    return {c.category, c.groupNumber, c.ruleNumber, 0, 0, 0};
}

class RuleStepMoves : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so a test starts from its own copy of the sample
    // project. CurrentLanguage carries the base name of that copy.
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "Test.mdb");
        doc.CurrentLanguage = u"Test";
    }
    // Position -1 adds the rule after those already in the group, so rule numbers follow the order
    // of the calls. Table 1 goes with groups added under 4 and walked at step 4, table 2 with
    // groups added under 14 and walked at step 6. A failed ASSERT_TRUE leaves this helper but not
    // the test that called it.
    void Spellout(int table, int category, const CString& group, int kind, const CString& parsing = CString())
    {
        ASSERT_TRUE(doc.SaveSpelloutRule(-1, category, group, kind, u"r", 0, parsing, u"", u"m", u"", u"", TRUE,
                                         u"", u"", u"", u"", u"", u"", u"", u"", table, TRUE));
    }
    // The cursor is taken by reference and keeps whatever the last, refused move left in it, so a
    // second walk can start from past the end. The guard of 50 turns a move that never returns 0
    // into a failed comparison instead of a hang.
    template <typename Move>
    std::vector<Stop> Walk(AdaptationCursor& c, Move move)
    {
        std::vector<Stop> stops;
        for (int guard = 0; guard < 50 && move(doc, c); ++guard)
            stops.push_back(StopOf(c));
        return stops;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// Group A gets a plain rule, a rule of kind 1 that the walk passes over, and a table of one row
// and two columns. Group B stays empty and is crossed without a stop. The rule of kind 5 in
// category 101 holds two layers and gives one stop for each.
TEST_F(RuleStepMoves, TheWorkedWalkThroughTheSpelloutStep)
{
    for (const auto& [category, group] : {std::pair{1, u"A"}, std::pair{1, u"B"}, std::pair{101, u"C"}})
        ASSERT_TRUE(doc.AddRuleGroup(4, category, group, TRUE));
    Spellout(1, 1, u"A", 0);
    Spellout(1, 1, u"A", 1);
    Spellout(1, 1, u"A", 3, u"T>|<1|2|r|80|50|1|50|2|a|b|~!~~!!~");
    Spellout(1, 101, u"C", 5, u"7>|<1|1|r|80|50|F|x|~!!~8>|<1|1|r|80|50|F|y|~!!~");

    AdaptationCursor c;
    c.step = 4;
    c.category = 1;
    c.groupNumber = 1;
    EXPECT_EQ(Walk(c, NextSpelloutRuleItem), (std::vector<Stop>{{1, 1, 1, 0, 0, 0},
                                                                 {1, 1, 3, 0, 0, 0},
                                                                 {1, 1, 3, 0, 0, 1},
                                                                 {101, 1, 1, -1, -1, 0},
                                                                 {101, 1, 1, -1, -1, 1}}));
    // The forward walk ran off the end, so the cursor is put back by hand on the last stop, layer
    // 1 of the suppletive rule. A walk does not report its starting place, which is why four stops
    // come back and not five.
    c.category = 101;
    c.groupNumber = c.ruleNumber = 1;
    c.inTable = FALSE;
    c.inSuppletiveForms = TRUE;
    c.tableLayer = 1;
    EXPECT_EQ(Walk(c, PreviousSpelloutRuleItem), (std::vector<Stop>{{101, 1, 1, -1, -1, 0},
                                                                     {1, 1, 3, 0, 0, 1},
                                                                     {1, 1, 3, 0, 0, 0},
                                                                     {1, 1, 1, 0, 0, 0}}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleStepMoves, LexicalSuppletiveLayersGoingBackAndPronounKindsPassedOver)
{
    ASSERT_GE(doc.AddLexicalFormName(2, u"Past"), 0);
    // The three "~!!~" marks give the rule of kind 5 three layers. Rule 2, of kind 0, is there as
    // the starting point: stepping back from it must enter rule 1 at its last layer, 2, and count
    // down to 0.
    for (int kind : {5, 0})
        ASSERT_TRUE(doc.SaveLexicalRule(-1, 2, u"Past", kind, u"r", 0, u"a|~!!~b|~!!~c|~!!~", u"", u"ed", u"", u"",
                                        TRUE, u"", u"", u"", u"", u"", u""));
    AdaptationCursor c;
    c.step = 1;
    c.category = 2;
    c.groupNumber = 1;
    c.ruleNumber = 2;
    EXPECT_EQ(Walk(c, PreviousLexicalRuleItem),
              (std::vector<Stop>{{2, 1, 1, -1, -1, 2}, {2, 1, 1, -1, -1, 1}, {2, 1, 1, -1, -1, 0}}));

    ASSERT_TRUE(doc.AddRuleGroup(14, 1, u"P", TRUE));
    // Rules 1 to 5 get these kinds in order, and the stops are 2 and 5, the two of kind 0. Kind 5
    // is passed over here, although the spellout step visits it layer by layer.
    for (int kind : {4, 0, 5, 2, 0})
        Spellout(2, 1, u"P", kind);
    AdaptationCursor p;
    p.step = 6;
    p.category = 1;
    EXPECT_EQ(Walk(p, NextPronounSpelloutRuleItem), (std::vector<Stop>{{1, 1, 2, 0, 0, 0}, {1, 1, 5, 0, 0, 0}}));
    // From past the step's end, back over the same rules.
    EXPECT_EQ(Walk(p, PreviousPronounSpelloutRuleItem), (std::vector<Stop>{{1, 1, 5, 0, 0, 0}, {1, 1, 2, 0, 0, 0}}));
}

// The kinds that let a walk pass rules unread are those of the rules as they
// stand: a rule changed or added since the last walk is seen at once.
TEST_F(RuleStepMoves, APassedRuleChangedSinceTheLastWalkIsSeen)
{
    ASSERT_TRUE(doc.AddRuleGroup(4, 1, u"A", TRUE));
    for (int kind : {1, 1, 0})
        Spellout(1, 1, u"A", kind);
    // Each call starts with a new cursor, so a difference between two walks can come only from the
    // document or from something remembered outside the cursor.
    auto walk = [this] {
        AdaptationCursor c;
        c.step = 4;
        c.category = 1;
        c.groupNumber = 1;
        return Walk(c, NextSpelloutRuleItem);
    };
    EXPECT_EQ(walk(), (std::vector<Stop>{{1, 1, 3, 0, 0, 0}}));
    int kind = 0;
    CString name, parsing, base, morpheme, analysis, comment, infix, word, fonts, tables, nameFonts, topics, in, out;
    int modification = 0, status = 0;
    // The rule number passed here counts from 1, while the returned position is what the save
    // needs to write over the same rule. The load also overwrites kind, so the save passes a
    // literal 0.
    const int position = doc.LoadSpelloutRule(1, u"A", 2, kind, name, modification, parsing, base, morpheme, analysis,
                                              comment, status, infix, word, fonts, tables, nameFonts, topics, in, out, 1);
    ASSERT_GE(position, 0);
    ASSERT_TRUE(doc.SaveSpelloutRule(position, 1, u"A", 0, name, modification, parsing, base, morpheme, analysis,
                                     comment, status, infix, word, fonts, tables, nameFonts, topics, in, out, 1, TRUE));
    // This one is appended as rule 4. Rule 1 keeps kind 1 and stays out of the second walk.
    Spellout(1, 1, u"A", 0);
    EXPECT_EQ(walk(), (std::vector<Stop>{{1, 1, 2, 0, 0, 0}, {1, 1, 3, 0, 0, 0}, {1, 1, 4, 0, 0, 0}}));
}

TEST_F(RuleStepMoves, CliticTablesAreWalkedCellByCell)
{
    // Both rules are written with the same arguments apart from name and text, so it is the text
    // of the second, with its ">|<" head, that makes it a table. The walk starts in category 101,
    // which has no groups, and must cross into 102.
    ASSERT_TRUE(doc.AddRuleGroup(6, 102, u"Case", TRUE));
    doc.WriteCliticRule(-1, 102, u"Case", u"a", 0, u"na (acc)", u"", u"", u"", u"", u"", TRUE, FALSE, u"", u"", TRUE);
    doc.WriteCliticRule(-1, 102, u"Case", u"b", 0, u">|<1|2|r|70|50|1|50|2|ni|nu|", u"", u"", u"", u"", u"", TRUE,
                        FALSE, u"", u"", TRUE);
    AdaptationCursor c;
    c.category = 101;
    EXPECT_EQ(Walk(c, NextCliticRuleItem),
              (std::vector<Stop>{{102, 1, 1, 0, 0, 0}, {102, 1, 2, 0, 0, 0}, {102, 1, 2, 0, 0, 1}}));
    EXPECT_EQ(Walk(c, PreviousCliticRuleItem),
              (std::vector<Stop>{{102, 1, 2, 0, 0, 1}, {102, 1, 2, 0, 0, 0}, {102, 1, 1, 0, 0, 0}}));
}

TEST_F(RuleStepMoves, AnEmptyStepHasNoItemEitherWay)
{
    AdaptationCursor c;
    c.category = 101;
    // No clitic rule has been written, so the search has to run out of categories and return 0,
    // both upwards from 101 and downwards from 104.
    EXPECT_EQ(NextCliticRuleItem(doc, c), 0);
    c.category = 104;
    c.groupNumber = 1;
    EXPECT_EQ(PreviousCliticRuleItem(doc, c), 0);
    EXPECT_EQ(GetCategoryEntryCount(doc, 101), 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
