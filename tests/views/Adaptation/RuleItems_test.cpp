// The items of the rule steps: the text shown for each kind and
// modification, the part loaded into the edit box, and the commits of an
// edited item read back from the project after a reload.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/AdaptationRuleRows.h"
#include "views/Adaptation/RuleStepItems.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The plus signs show where the stem stands: behind the affix for modification 0, before it for 1,
// on both sides for 2. Modification 3 shows the bare morpheme and leaves out the gloss, and 4 has
// a gloss but no plus. An empty gloss still gives its brackets.
TEST(RuleItemTexts, AffixTextsAndCircumfixHalves)
{
    struct Case {
        int modification;
        const char16_t *morpheme, *gloss, *text;
    } const cases[] = {
        {0, u"ka", u"PL", u"ka[PL]+"}, {1, u"ka", u"", u"+ka[]"},   {2, u"um", u"AF", u"+um[AF]+"},
        {3, u"kata", u"X", u"kata"},   {4, u"na", u"DEF", u"na[DEF]"},
    };
    for (const Case& c : cases) {
        BOOL pending = FALSE;
        CString text;
        EXPECT_TRUE(AffixItemText(c.modification, c.morpheme, c.gloss, pending, text));
        EXPECT_EQ(text, CString(c.text));
        EXPECT_FALSE(pending);
    }
    BOOL pending = FALSE;
    CString text;
    // An unknown modification returns FALSE, and there is no text to show.
    EXPECT_FALSE(AffixItemText(6, u"ka", u"", pending, text));
    EXPECT_TRUE(text.IsEmpty());
    // A circumfix is stored as ge+t and shown in two items. The flag belongs to the caller and
    // must survive between calls: the first call shows ge and sets it, the second shows t and
    // clears it, and the third starts again with ge.
    for (const char16_t* expected : {u"ge[PP]+", u"+t[PP]", u"ge[PP]+"}) {
        AffixItemText(5, u"ge+t", u"PP", pending, text);
        EXPECT_EQ(text, CString(expected));
    }
    EXPECT_TRUE(pending);
    pending = FALSE;
    // Without a plus the whole morpheme counts as the second half, so the first item shows only
    // the gloss.
    AffixItemText(5, u"ket", u"G", pending, text);
    EXPECT_EQ(text, CString(u"[G]+"));
    AffixItemText(5, u"ket", u"G", pending, text);
    EXPECT_EQ(text, CString(u"+ket[G]"));
}

// Step 1 drops the tags and turns each plus into a hyphen; both blanks around a removed tag stay,
// hence the two in the second case. Step 4 drops plus, note and tag but leaves the blank before
// the note, while step 5 removes that blank too. Text with nothing before its bracket is kept
// whole.
TEST(RuleItemTexts, TheEditBoxText)
{
    struct Case {
        int step;
        const char16_t *item, *box;
    } const cases[] = {
        {1, u"ka[PL]+", u"ka-"},
        {1, u"ge+ [PP] +t", u"ge-  -t"},
        {1, u"kata", u"kata"},
        {4, u"+ka[PL]", u"ka"},
        {4, u"na (note)[DEF]", u"na "},
        {5, u"ni (acc)", u"ni"},
        {6, u" (x)", u" (x)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuleStepEditText(c.step, c.item), CString(c.box)) << c.step;
}

// Holds one group for each rule step under test: Number for step 4, Person for step 6 and Case, in
// category 101, for step 5. Each is the first of its kind, so group number 1 in the cursor finds
// it.
class RuleCommits : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "Test.mdb");
        doc.CurrentLanguage = u"Test";
        ASSERT_TRUE(doc.AddRuleGroup(4, 1, u"Number", TRUE));
        ASSERT_TRUE(doc.AddRuleGroup(14, 1, u"Person", TRUE));
        ASSERT_TRUE(doc.AddRuleGroup(6, 101, u"Case", TRUE));
    }
    // Appends a spellout (table 1) or pronoun spellout (table 2) rule with
    // References "1,1,1,1^" set afterwards.
    void AddSpellout(int table, const CString& group, int kind, int modification, const CString& morpheme,
                     const CString& rulesParsing = CString())
    {
        // Position -1 appends the rule. The remaining fields get fixed, recognisable values, so
        // that a test can tell whether an edit carried them over.
        ASSERT_TRUE(doc.SaveSpelloutRule(-1, 1, group, kind, u"rule", modification, rulesParsing, u"base", morpheme,
                                         u"PL", u"comment", TRUE, u"", u"target", u"", u"", u"", u"topic",
                                         u"in", u"out", table, TRUE));
    }
    // Rule numbers start at 1. The table position and the half shown stay at their defaults unless
    // a test sets them.
    AdaptationCursor At(int step, int category, int rule)
    {
        AdaptationCursor c;
        c.step = step;
        c.category = category;
        c.groupNumber = 1;
        c.ruleNumber = rule;
        return c;
    }
    // The rule as a fresh document reads it from the project.
    AdaptationSpelloutRow Reloaded(const CString& group, int n, int table)
    {
        CQM1Doc fresh;
        fresh.CurrentLanguage = u"Test";
        return AdaptationSpelloutRow::Load(fresh, 1, group, n, table);
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(RuleCommits, SimpleSpelloutRulesStoreTheAffixWithoutTheShownMarks)
{
    // The plus is taken off where it is only a shown mark, in modifications 0 to 2. In 3 and 4 it
    // is not shown, so a typed plus belongs to the morpheme and +ne is stored as typed.
    struct Case {
        int modification;
        const char16_t *morpheme, *typed, *stored;
        BOOL prefixHalfShown;
    } const cases[] = {
        {0, u"ka", u"ga+", u"ga", FALSE},      {1, u"ka", u"+ga", u"ga", FALSE},
        {2, u"um", u"+in+", u"in", FALSE},     {3, u"kata", u"ka+ta", u"ka+ta", FALSE},
        {4, u"na", u"+ne", u"+ne", FALSE},     {0, u"ka", u"ga", u"ga", FALSE},
        {5, u"ge+t", u"be+", u"be+t", TRUE},  // the other half stays
        {5, u"ge+t", u"+n", u"ge+n", FALSE},
    };
    int n = 0;
    for (const Case& c : cases)
        AddSpellout(1, u"Number", 0, c.modification, c.morpheme);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(CString(c.typed)));
        // All the rules were added before the first edit, in the order of the cases, so the
        // counter gives the rule that belongs to the case.
        AdaptationCursor cursor = At(4, 1, ++n);
        // For a circumfix this flag says which half was on screen. With it set, be+ replaces the
        // first half of ge+t and gives be+t; without it, +n replaces the second and gives ge+n.
        cursor.twoPartPending = c.prefixHalfShown;
        EXPECT_TRUE(CommitSpelloutRuleEdit(doc, cursor, c.typed));
        const AdaptationSpelloutRow row = Reloaded(u"Number", n, 1);
        EXPECT_EQ(row.morpheme, CString(c.stored));
        // A commit saves the whole rule again, so the fields that were not edited must come
        // through unchanged.
        EXPECT_EQ((std::tuple{row.kind, row.modification, row.comment, row.inputStructures, row.grammarTopics}),
                  (std::tuple{0, c.modification, CString(u"comment"), CString(u"in"), CString(u"topic")}));
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleCommits, TableEditsChangeOneCellAndMorphemeByStep)
{
    // The layers of a spellout table end in ~!!~, and the cells are the last parts before the
    // comment. This layer has one row with two columns, ka and ki (old).
    const CString layer = u"L>|<1|2|r@R|80|50|1@A|50|2@B|ka|ki (old)|~!~comment";
    AddSpellout(1, u"Number", 3, 1, u"ka", layer + u"~!!~" + layer + u"~!!~");
    AddSpellout(2, u"Person", 3, 1, u"ka", layer + u"~!!~");
    AdaptationCursor spellout = At(4, 1, 1);
    spellout.inTable = TRUE;
    spellout.tableLayer = 1;
    // With the row left at 0 this points at ki (old) in the second layer. The shown plus is
    // dropped and the note kept, so the cell becomes ke (old), and the same cell in the first
    // layer stays.
    spellout.tableColumn = 1;
    EXPECT_TRUE(CommitSpelloutRuleEdit(doc, spellout, u"+ke"));
    const AdaptationSpelloutRow s = Reloaded(u"Number", 1, 1);
    EXPECT_EQ(s.rulesParsing, layer + u"~!!~L>|<1|2|r@R|80|50|1@A|50|2@B|ka|ke (old)|~!~comment~!!~");
    // After a table edit the spellout step stores an empty morpheme, while the pronoun step below
    // stores the typed word there.
    EXPECT_EQ(s.morpheme, CString());

    AdaptationCursor pronoun = At(6, 1, 1);
    pronoun.inTable = TRUE;
    EXPECT_TRUE(CommitPronounSpelloutRuleEdit(doc, pronoun, u"+go"));
    const AdaptationSpelloutRow p = Reloaded(u"Person", 1, 2);
    EXPECT_EQ(p.rulesParsing, CString(u"L>|<1|2|r@R|80|50|1@A|50|2@B|go|ki (old)|~!~comment~!!~"));
    EXPECT_EQ(p.morpheme, CString(u"go"));
}

// A rule that is not found has a negative position, and saving at -1 would append a new rule. Each
// commit therefore has to stop before it saves; the checks below look for such an extra row and
// for a change to rule 1.
TEST_F(RuleCommits, AMissingRuleWritesNothing)
{
    AddSpellout(1, u"Number", 0, 0, u"ka");
    for (int i = 0; i < 3; ++i)
        script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(CommitSpelloutRuleEdit(doc, At(4, 1, 2), u"ga"));
    EXPECT_FALSE(CommitCliticRuleEdit(doc, At(5, 101, 1), u"ga"));
    EXPECT_FALSE(CommitLexicalRuleEdit(doc, At(1, 1, 1), u"ga"));
    EXPECT_FALSE(Reloaded(u"Number", 2, 1).position >= 0) << "no duplicate row added";
    EXPECT_EQ(Reloaded(u"Number", 1, 1).morpheme, CString(u"ka"));
    EXPECT_EQ(AfxMessageTexts(script.Messages()),
              std::vector<CString>(3, u"This rule could not be read from the project, so the change was not saved."));
}

TEST_F(RuleCommits, ARefusedSaveIsReported)
{
    const CString layer = u"L>|<1|1|r@R|80|50|1@A|ka|";
    AddSpellout(1, u"Number", 3, 0, u"", layer + u"~!!~");
    AdaptationCursor c = At(4, 1, 1);
    c.inTable = TRUE;
    script.AnswerMessageBox(IDOK);
    // The rule is found and the cell replaced, but the 200000 characters make the save fail. The
    // commit must pass that on as FALSE, and the stored table keeps its old text.
    EXPECT_FALSE(CommitSpelloutRuleEdit(doc, c, CString(u'x', 200000)));
    EXPECT_EQ(AfxMessageTexts(script.Messages()),
              std::vector<CString>{u"This rule is too large.  Please reduce it, and save it again."});
    EXPECT_EQ(Reloaded(u"Number", 1, 1).rulesParsing, layer + u"~!!~");
}

// A clitic has no separate table field: the first rule holds a plain clitic with a note, the
// second a whole table in the same place. The cursor's table flag decides which way the text is
// edited.
TEST_F(RuleCommits, CliticsKeepTheirNoteAndReferences)
{
    doc.WriteCliticRule(-1, 101, u"Case", u"acc", 0, u"na (object)", u"Acc", u"", u"", u"", u"", TRUE, FALSE, u"",
                        u"", TRUE);
    doc.WriteCliticRule(-1, 101, u"Case", u"tab", 0, u">|<1|2|r@R|70|50|1@A|50|2@B|na|ni|", u"", u"", u"", u"", u"",
                        TRUE, FALSE, u"", u"", TRUE);
    AdaptationCursor c = At(5, 101, 1);
    EXPECT_TRUE(CommitCliticRuleEdit(doc, c, u"ne"));
    c.ruleNumber = 2;
    c.inTable = TRUE;
    // Column 1 is the second cell, so ni becomes nu and na stays.
    c.tableColumn = 1;
    EXPECT_TRUE(CommitCliticRuleEdit(doc, c, u"nu"));
    CQM1Doc fresh;
    fresh.CurrentLanguage = u"Test";
    EXPECT_EQ(AdaptationCliticRow::Load(fresh, 101, u"Case", 1).clitic, CString(u"ne (object)"));
    EXPECT_EQ(AdaptationCliticRow::Load(fresh, 101, u"Case", 2).clitic,
              CString(u">|<1|2|r@R|70|50|1@A|50|2@B|na|nu|"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
