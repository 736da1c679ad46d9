/*
 * Checks how the engine picks a row of a phrase builder table for the current word, and what
 * applying a row does to the verse. The first fixture runs MatchStructureInClause and
 * FindPhraseBuilderRow on a tiny clause, with layers written out as delimited strings, and
 * compares the returned values as well as the search state left in the engine. The second runs
 * ApplyPhraseBuilderRow on cell texts around a head word. The engine changes the document's verse
 * arrays in place, so position and step mode have to be set before a call that depends on them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// One-element structures on the current noun: found when its first feature
// letter is "x", not found otherwise.
#define FOUND u"~|N-x,"
#define NOT_FOUND u"~|N-z,"
// Ends one alternative structure within a cell. A trailing one adds no further structure, which is
// why NOT_FOUND NEXT FOUND NEXT counts as two.
#define NEXT u"-*-"

// Collects what the search returns through its reference parameters. Row and Layer count from 0
// and start at 0, so the -1 that tests expect when nothing is chosen has to be written by the
// search itself.
struct RowResult {
    CString FirstCell, Cells, RowName, ColumnNames, LayerName, Output;
    int Row = 0, RowCount = 0, ColumnCount = 0, Layer = 0;
};

class PhraseBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCategoryNames(doc);
        // A clause holding the noun "dog" with the letter "x".
        LoadVerse(doc, engine, {{u"{", u"C-a"}, {u"dog", u"N-1A0x"}, {u"}"}});
        // Category 1 and position 1 make the noun the current word; position 0 is the clause's
        // opening brace.
        engine.CurrentCategory = 1;
        engine.CurrentRuleType = 4;
        engine.CurrentPosition = 1;
        // The window stays attached for the whole fixture, but steps reach it only while StepMode
        // is on.
        engine.Window = &window;
        window.AlwaysStep = true;
    }
    RowResult Row(const CString& layers)
    {
        // A fresh result for each call, so a field the search does not fill shows its default and
        // not a value of the search before.
        RowResult r;
        engine.FindPhraseBuilderRow(layers, r.FirstCell, r.Cells, r.Row, r.RowCount, r.ColumnCount, r.Layer,
                                    r.RowName, r.ColumnNames, r.LayerName, r.Output);
        return r;
    }
    bool Shown(const CString& text) const
    {
        // Compares whole messages anywhere in the recorded sequence; a message that merely
        // contains the text does not count.
        const std::vector<CString> m = window.Messages();
        return std::find(m.begin(), m.end(), text) != m.end();
    }
    CQM1Doc doc;
    CExecuteRules engine;
    CRecordingCallbacks window;
};

TEST_F(PhraseBuilderTest, StructuresAreTriedFromTheLastAndNegativeOnesForbid)
{
    // Starts at a value no case yields, so the -1 below is known to come from the call: an empty
    // cell matches and names no structure.
    int index = 7;
    EXPECT_TRUE(engine.MatchStructureInClause(u"", index));
    EXPECT_EQ(index, -1);
    // The index counts from the end of the cell. Here the last structure matches and gives 0;
    // further down the first of two gives 1, because the last one has failed already.
    EXPECT_TRUE(engine.MatchStructureInClause(NOT_FOUND NEXT FOUND NEXT, index));
    EXPECT_EQ(index, 0);
    // Text between a pair of "@!@" marks is skipped, so the structure in front of it still matches
    // and the separator behind it still counts.
    EXPECT_TRUE(engine.MatchStructureInClause(FOUND u"@!@a comment@!@" NEXT NOT_FOUND NEXT, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(engine.MatchStructureInClause(NOT_FOUND NEXT NOT_FOUND, index));
    EXPECT_EQ(index, -1);
    // Set beforehand to show that the search clears the flag, even when it ends in FALSE.
    engine.IgnoreClausalEmbedding = TRUE;
    engine.StepMode = TRUE;
    // A leading "!" turns a match into a refusal. The result is FALSE, yet the index names the
    // structure that caused it, unlike the -1 of a cell where nothing matched. The trace text
    // holds the structure without its "!".
    EXPECT_FALSE(engine.MatchStructureInClause(u"!" FOUND NEXT, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(engine.IgnoreClausalEmbedding);
    EXPECT_EQ(engine.GrammarSpyTexts[0], CString(FOUND));
    EXPECT_TRUE(Shown(u"This structure in the rule MATCHES this clause.  Since this structure is not allowed, this "
                      u"rule will not be applied."));
}

TEST_F(PhraseBuilderTest, TheLastMatchingRowOfTheLastMatchingLayerIsChosen)
{
    // Layer 1 would match too but is never tried; in layer 2 rows 1 and 3
    // match and row 3 wins.
    const CString layer1 = u"First|>|<1|2|A@" FOUND u">|<60|40|Base@x|40|ART@y|b1|a1|";
    // After the layer's name and general structure come the row and column counts, a name and
    // structures for each row, then the column heads and the cells. Cells run row by row, so with
    // 3 columns the row at index 2 starts at cell 2 * 3 = 6, which is "k3". The first column's
    // head is left out of the returned column names.
    const CString layer2 = u"Second|" FOUND u">|<3|3|One@" FOUND u">|<Two@" NOT_FOUND u">|<Three@" FOUND NEXT
                           NOT_FOUND NEXT NOT_FOUND NEXT u"^~^first-*-second-*->|<"
                           u"60|40|Base@x|40|ART@y|40|PREP@z|k1|a1|p1|k2|a2|p2|k3|a3|p3|";
    engine.StepMode = TRUE;
    engine.StepTableKind = u"Phrase Builder";
    const RowResult r = Row(layer1 + u"~!!~" + layer2);
    EXPECT_EQ(r.Layer, 1);
    EXPECT_EQ(r.LayerName, CString(u"Second"));
    EXPECT_EQ(r.Row, 2);
    EXPECT_EQ(r.RowName, CString(u"Three"));
    EXPECT_EQ(r.RowCount, 3);
    EXPECT_EQ(r.ColumnCount, 3);
    EXPECT_EQ(r.FirstCell, CString(u"k3"));
    EXPECT_EQ(r.Cells, CString(u"k1|a1|p1|k2|a2|p2|k3|a3|p3|"));
    EXPECT_EQ(r.ColumnNames, CString(u"ART|PREP|"));
    // The first of three structures matched: of two output structures the
    // first belongs to it.
    EXPECT_EQ(r.Output, CString(u"first"));
    EXPECT_TRUE(Shown(u"One of the structures for row 1, 'One', MATCHES this word's features.  Therefore, if this is "
                      u"the last row in this layer where all of the features match, this row will be applied to "
                      u"this word."));
    EXPECT_TRUE(Shown(u"None of the structures for row 2, 'Two', match this word's features."));
    EXPECT_FALSE(Shown(u"Now ready to check the 'First' layer of this phrase builder rule."));
    // Layer steps show the rule kind and the layer; the final silent match
    // leaves the chosen row's structure loaded.
    EXPECT_EQ(window.Steps[0].Message, CString(u"Now ready to check the 'Second' layer of this phrase builder rule."));
    EXPECT_EQ(window.Steps[0].TableKind, CString(u"Phrase Builder"));
    EXPECT_EQ(window.Steps[0].GrammarSpyTexts[0], layer2 + u">^<");
    EXPECT_EQ(engine.GrammarSpyTexts[0], CString(FOUND));
    EXPECT_TRUE(engine.StepMode);

    // The same choice without steps.
    engine.StepMode = FALSE;
    // Dropped so that the empty list below speaks for the quiet search alone.
    window.Steps.clear();
    const RowResult quiet = Row(layer1 + u"~!!~" + layer2);
    EXPECT_EQ(quiet.Row, 2);
    EXPECT_EQ(quiet.Layer, 1);
    EXPECT_TRUE(window.Steps.empty());
}

TEST_F(PhraseBuilderTest, TheChosenRowLeavesWhatItsOwnMatchLeavesWhateverRowWasTriedLast)
{
    // What matching the row's structure alone leaves in the verse's found
    // records and the trace texts.
    int index = -1;
    // The expected state is taken from a direct match and not spelled out, so the test sets the
    // row search against the single match whatever the record looks like.
    ASSERT_TRUE(engine.MatchStructureInClause(FOUND, index));
    const CString found = engine.FoundInputConstituents[0];
    const int elements = engine.InputElementCount;
    // An empty record could equal one that was merely cleared, and the comparisons below would
    // prove nothing.
    ASSERT_FALSE(found.IsEmpty());
    struct Case {
        const char* Name;
        const char16_t* Layer;
        int Row;
    } cases[] = {
        {"a later row tried and not matched",
         u"Only|>|<2|2|One@" FOUND u">|<Two@" NOT_FOUND u">|<60|40|Base@x|40|ART@y|b1|a1|b2|a2|", 0},
        {"the last row chosen",
         u"Only|>|<2|2|One@" NOT_FOUND u">|<Two@" FOUND u">|<60|40|Base@x|40|ART@y|b1|a1|b2|a2|", 1},
        // The general cell matched the chosen row's structure before another
        // row's was matched.
        {"the last row chosen, its structure the general cell's",
         u"Only|" FOUND u">|<2|2|One@" NOT_FOUND u">|<Two@" FOUND u">|<60|40|Base@x|40|ART@y|b1|a1|b2|a2|", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const BOOL steps : {FALSE, TRUE}) {
            engine.StepMode = steps;
            // Overwrites record and trace text with those of a failed structure, so the values
            // checked below must come from the row search and not from the round before.
            engine.MatchStructureInClause(NOT_FOUND, index);
            const RowResult r = Row(c.Layer);
            EXPECT_EQ(r.Row, c.Row);
            EXPECT_EQ(engine.FoundInputConstituents[0], found);
            EXPECT_EQ(engine.InputElementCount, elements);
            EXPECT_EQ(engine.GrammarSpyTexts[0], CString(FOUND));
        }
    }
}

TEST_F(PhraseBuilderTest, WithoutARowChosenTheSearchLeavesWhatItsLastStructureLeaves)
{
    // The last structure tried is one an earlier layer's row tried too, and
    // a structure that was found came between them.
    int index = -1;
    // What a failed structure leaves is the yardstick. Layers are tried from the last one, so the
    // row of layer 1 is the final one tried here.
    ASSERT_FALSE(engine.MatchStructureInClause(NOT_FOUND, index));
    const CString leftByLast = engine.FoundInputConstituents[0];
    const CString layer1 = u"First|>|<1|2|A@" NOT_FOUND u">|<60|40|Base@x|40|ART@y|b1|a1|";
    // Row A fails outright, and row B matches a structure whose "!" forbids it. The layer
    // therefore yields no row and the search goes on to layer 1.
    const CString layer2 =
        u"Second|>|<2|2|A@" NOT_FOUND u">|<B@!" FOUND u">|<60|40|Base@x|40|ART@y|b1|a1|b2|a2|";
    for (const BOOL steps : {FALSE, TRUE}) {
        SCOPED_TRACE(steps ? "with steps" : "without steps");
        engine.StepMode = steps;
        // Starts from the state of a successful match, whose trace text differs, so a search that
        // left the state untouched would be noticed.
        ASSERT_TRUE(engine.MatchStructureInClause(FOUND, index));
        const RowResult r = Row(layer1 + u"~!!~" + layer2);
        EXPECT_EQ(r.Row, -1);
        EXPECT_EQ(engine.FoundInputConstituents[0], leftByLast);
        EXPECT_EQ(engine.GrammarSpyTexts[0], CString(NOT_FOUND));
    }
}

TEST_F(PhraseBuilderTest, AStructureSearchedWithoutStepsLeavesWhatItsTracedSearchLeaves)
{
    // Without steps a structure the word's letters turn away is not loaded,
    // nor one they agree with when the word stands in a phrase; one whose
    // "?" binds the agreement value is searched once.
    struct Left {
        // Snapshot of what a search leaves in the engine, plus whether the structure matched
        // before it is still found in the same way afterwards.
        bool Found, FoundAgain;
        int Elements;
        CString Record, Agreement, Text;
    };
    CString found = FOUND;
    // Captures by reference, so when the loop below changes the found structure for the phrase,
    // later calls use the new one. Each call first matches that structure without steps, which
    // gives the quiet and the traced search the same starting state.
    auto search = [&](const CString& structure, BOOL steps) {
        int index = -1;
        engine.StepMode = FALSE;
        engine.AgreementValue.Empty();
        EXPECT_TRUE(engine.MatchStructureInClause(found, index));
        const CString foundRecord = engine.FoundInputConstituents[0];
        engine.StepMode = steps;
        Left left;
        left.Found = engine.MatchStructureInClause(structure, index);
        // Copied before the repeated match below, which overwrites these same engine members.
        left.Elements = engine.InputElementCount;
        left.Record = engine.FoundInputConstituents[0];
        left.Agreement = engine.AgreementValue;
        left.Text = engine.GrammarSpyTexts[0];
        // The structure loaded before is found again as it was.
        engine.StepMode = FALSE;
        engine.AgreementValue.Empty();
        // The match has to run first, since it refills the record that the second operand
        // compares.
        left.FoundAgain =
            engine.MatchStructureInClause(found, index) && engine.FoundInputConstituents[0] == foundRecord;
        return left;
    };
    for (const bool inPhrase : {false, true}) {
        SCOPED_TRACE(inPhrase ? "in a phrase" : "in the clause");
        if (inPhrase) {
            // The same noun inside a noun phrase: one-word structures are
            // not found there, the phrase around the word is.
            LoadVerse(doc, engine, {{u"{", u"C-a"}, {u"(", u"NP-S"}, {u"dog", u"N-1A0x"}, {u")"}, {u"}"}});
            engine.CurrentPosition = 2;
            found = u"{~|c-\r\n(~|n-\r\n.~|N-x,\r\n)~|\r\n}~|";
        }
        // The list covers a letter that agrees, one that does not, a "?" that binds the agreement
        // value, a "!" in front of a letter, a second letter cell and another category.
        for (const char16_t* structure : {FOUND, NOT_FOUND, u"~|N-?,", u"~|N-!x,", u"~|N-z,x,", u"~|V-z,"}) {
            SCOPED_TRACE(CString(structure).ToUtf8());
            // The second round meets whatever the first left remembered, and its results must be
            // the same.
            for (int round = 0; round < 2; ++round) {
                const Left quiet = search(structure, FALSE);
                const Left traced = search(structure, TRUE);
                if (inPhrase) {
                    EXPECT_FALSE(quiet.Found);
                }
                EXPECT_EQ(quiet.Found, traced.Found);
                EXPECT_EQ(quiet.Elements, traced.Elements);
                EXPECT_EQ(quiet.Record, traced.Record);
                EXPECT_EQ(quiet.Agreement, traced.Agreement);
                EXPECT_EQ(quiet.Text, traced.Text);
                EXPECT_TRUE(quiet.FoundAgain);
            }
        }
    }
}

TEST_F(PhraseBuilderTest, AStructureTurnedAwayAtAWordIsAskedAgainOnceTheVerseChanges)
{
    // Without steps what turned a structure away at a word is kept only
    // while the verse's words and labels stand.
    LoadVerse(doc, engine, {{u"{", u"C-a"}, {u"(", u"NP-S"}, {u"dog", u"N-1A0x"}, {u")"}, {u"}"}});
    engine.CurrentPosition = 2;
    engine.StepMode = FALSE;
    int index = -1;
    // Position 2 is the noun inside the phrase, where a one-word structure is not found. This is
    // the answer that must not be reused after the edits below.
    EXPECT_FALSE(engine.MatchStructureInClause(FOUND, index));
    // The phrase's opener gone, the word stands in the clause.
    doc.TranslationSourceWords[1] = u"big";
    EXPECT_TRUE(engine.MatchStructureInClause(FOUND, index));
    // From here only the label changes: "z" turns the structure away and the earlier label brings
    // the match back, so neither answer outlives the label it was given for.
    doc.TranslationFeatures[2] = u"N-1A0z";
    EXPECT_FALSE(engine.MatchStructureInClause(FOUND, index));
    doc.TranslationFeatures[2] = u"N-1A0x";
    EXPECT_TRUE(engine.MatchStructureInClause(FOUND, index));
}

TEST_F(PhraseBuilderTest, AFailingGeneralCellSkipsItsLayer)
{
    const CString layer1 = u"First|>|<1|2|A@" FOUND u">|<60|40|Base@x|40|ART@y|b1|a1|";
    const CString layer2 = u"Second|" NOT_FOUND u">|<1|2|A@" FOUND u">|<60|40|Base@x|40|ART@y|b2|a2|";
    // The row of layer 2 would match, but the layer's general structure fails first, so the search
    // falls back to layer index 0 and its cell "b1". No "^~^" part follows that row's structure,
    // hence the empty output.
    RowResult r = Row(layer1 + u"~!!~" + layer2);
    EXPECT_EQ(r.Layer, 0);
    EXPECT_EQ(r.FirstCell, CString(u"b1"));
    EXPECT_TRUE(r.Output.IsEmpty());
    // With no other layer to fall back on, row and layer both come back as -1.
    r = Row(u"Only|>|<1|2|A@" NOT_FOUND u">|<60|40|Base@x|40|ART@y|b1|a1|");
    EXPECT_EQ(r.Row, -1);
    EXPECT_EQ(r.Layer, -1);
    EXPECT_TRUE(r.Cells.IsEmpty());
}

TEST_F(PhraseBuilderTest, OversizedLayersAreRefused)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    CString layer = u"Big|>|<101|1|";
    // One row more than the limit of 100. The count in the header and the number of rows agree, so
    // size alone is the reason for the refusal.
    for (int i = 0; i < 101; ++i)
        layer += u"R@>|<";
    layer += u"60|40|C@|x|";
    // Marks the first row slot. The text must survive, which shows that the layer is refused
    // before its rows are written there.
    engine.SpelloutTableRowFeatures[0] = u"untouched";
    const RowResult r = Row(layer);
    EXPECT_EQ(r.Row, -1);
    EXPECT_EQ(engine.SpelloutTableRowFeatures[0], CString(u"untouched"));
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text,
              CString(u"The layer 'Big' of this phrase builder rule has 101 rows and 1 columns, but a layer can have "
                      u"no more than 100 of each.  It was not used."));
}

// Row output around the head word "kitab" of a noun phrase.
class PhraseBuilderOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCategoryNames(doc);
        engine.CurrentCategory = 1;
        // Lies outside the verse, so no token carries the breakpoint unless a test places it.
        engine.Breakpoint.Position = -1;
    }
    void Verse(std::initializer_list<VerseToken> tokens, int head)
    {
        // Loading comes first, because the colouring needs the word count it sets. Each token gets
        // 100 plus its index, so a colour seen later tells where its token began: 102 is the token
        // from index 2.
        LoadVerse(doc, engine, tokens);
        engine.CurrentPosition = head;
        for (int i = 0; i < engine.WordCount; ++i)
            doc.TraceWordColors[i] = 100 + i;
    }
    CQM1Doc doc;
    CExecuteRules engine;
};

// Rule part of the history lines. The column's number and name go in before the line end, giving
// "...@Layer@1@3@ART" for the third column.
const char16_t* const Label = u"@4@1@Group@1@Layer@1@\r\n";

TEST_F(PhraseBuilderOutputTest, PrefixesAndSuffixesGoOnTheHeadWord)
{
    Verse({{u"(", u"NP-a"}, {u"book", u"N-1A0s", u"kitab"}, {u")"}}, 1);
    doc.TranslationTargetGlosses[1] = u"book";
    // Column 1 is the head word's own column ("Noun"): it is skipped.
    engine.ApplyPhraseBuilderRow(u"x|nothing-|al- (the)|bi- (in)|-un (NOM)|", u"Noun|ART|PREP|CASE|", 0, 5, Label);
    // A hyphen at the end of a cell makes a prefix, one at the start a suffix, and the text in
    // parentheses becomes the gloss. The later prefix goes next to the stem, behind the earlier
    // one.
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"al[ART]+bi[PREP]+kitab+un[CASE]"));
    EXPECT_EQ(doc.TranslationTargetGlosses[1], CString(u"in-the-book-NOM"));
    // One line for each affix. The numbers count the row's first cell as 1, so ART is 3 although
    // it is the second name in the column list.
    EXPECT_EQ(doc.TranslationHistory[1], CString(u"kitab@alkitab@4@1@Group@1@Layer@1@3@ART\r\n"
                                                 u"kitab@albikitab@4@1@Group@1@Layer@1@4@PREP\r\n"
                                                 u"albikitab@albikitabun@4@1@Group@1@Layer@1@5@CASE\r\n"));
    EXPECT_EQ(engine.WordCount, 3);
    EXPECT_EQ(engine.CurrentPosition, 1);
}

TEST_F(PhraseBuilderOutputTest, SeparateWordsAreInsertedOnceAndFoundAgainByTheirLabel)
{
    Verse({{u"(", u"NP-a"}, {u"book", u"N-1A0s", u"kitab"}, {u")"}, {u"go", u"V-1Ab"}}, 1);
    // On "go", behind the place of insertion, so the two new words must push it from 3 to 5.
    engine.Breakpoint.Position = 3;
    // A cell without a hyphen becomes a word of its own. So does one with a doubled hyphen, which
    // leaves a single one in the text: "--ma" gives "-ma".
    engine.ApplyPhraseBuilderRow(u"x|this (DEM)|--ma|", u"DEM|EMPH|", 0, 3, Label);
    ASSERT_EQ(engine.WordCount, 6);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"( book --- --- ) go"));
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"this"));
    EXPECT_EQ(doc.TranslationTargetGlosses[2], CString(u"DEM"));
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"DEM"));
    EXPECT_EQ(doc.TranslationHistory[2], CString(u"inserted by@4@1@Group@1@Layer@1@2@DEM\r\n"));
    EXPECT_EQ(doc.TranslationEntryIndexes[2], -1);
    EXPECT_EQ(doc.TranslationTargetWords[3], CString(u"-ma"));
    EXPECT_EQ(engine.CurrentPosition, 3);
    // Trace colours and the breakpoint travel with their tokens.
    EXPECT_EQ(doc.TraceWordColors[4], 102);
    EXPECT_EQ(doc.TraceWordColors[5], 103);
    EXPECT_EQ(engine.Breakpoint.Position, 5);

    // The rule runs again at the head word: the words are found and replaced.
    engine.CurrentPosition = 1;
    engine.ApplyPhraseBuilderRow(u"x|that|ma--|", u"DEM|EMPH|", 0, 3, Label);
    // The inserted words bear their column's name as label, so the second run meets DEM at 2 and
    // EMPH at 3 and does not add two more.
    EXPECT_EQ(engine.WordCount, 6);
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"that"));
    EXPECT_EQ(doc.TranslationTargetWords[3], CString(u"ma-"));
    EXPECT_EQ(doc.TranslationHistory[3], CString(u"inserted by@4@1@Group@1@Layer@1@3@EMPH\r\n"));
}

TEST_F(PhraseBuilderOutputTest, WordsInsideAnEmbeddedClauseAreNotTheColumnsWord)
{
    Verse({{u"(", u"NP-a"},
           {u"[", u"C-a"},
           {u"that", u"DEM", u"old"},
           {u"]"},
           {u"book", u"N-1A0s", u"kitab"},
           {u"this", u"DEM", u"old"},
           {u")"}},
          4);
    // Two words bear the label DEM. The one at index 2 stands inside an embedded clause and keeps
    // its text; the one at 5 belongs to the head's own phrase and takes the new text, so nothing
    // is inserted.
    engine.ApplyPhraseBuilderRow(u"x|new|", u"DEM|", 0, 2, Label);
    EXPECT_EQ(engine.WordCount, 7);
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"old"));
    EXPECT_EQ(doc.TranslationTargetWords[5], CString(u"new"));
}

TEST_F(PhraseBuilderOutputTest, AnEmptyCellRemovesItsWordAndLaterColumnsStillActOnTheHead)
{
    Verse({{u"(", u"NP-a"}, {u"this", u"DEM", u"old"}, {u"book", u"N-1A0s", u"kitab"}, {u")"}}, 2);
    // The empty second cell deletes the DEM word in front of the head. The head slides from index
    // 2 to 1, and the suffix of the next column has to follow it there.
    engine.ApplyPhraseBuilderRow(u"x||-un|", u"DEM|CASE|", 0, 3, Label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"( book )"));
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"kitab+un[CASE]"));
    EXPECT_EQ(engine.CurrentPosition, 1);
    EXPECT_EQ(doc.TraceWordColors[1], 102);
}

TEST_F(PhraseBuilderOutputTest, AFullVerseTakesNoMoreWords)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    LoadVerse(doc, engine, {});
    // Takes up every token place, so the word for the DEM column has nowhere to go.
    for (int i = 0; i < CQM1Doc::MaxVerseTokens; ++i)
        doc.TranslationSourceWords[i] = u"w";
    doc.TranslationSourceWords[0] = u"(";
    doc.TranslationFeatures[1] = u"N-1A0s";
    doc.TranslationSourceWords[CQM1Doc::MaxVerseTokens - 1] = u")";
    // The words were written straight into the arrays, so the count is set by hand.
    engine.WordCount = CQM1Doc::MaxVerseTokens;
    engine.CurrentPosition = 1;
    engine.ApplyPhraseBuilderRow(u"x|this|", u"DEM|", 0, 2, Label);
    EXPECT_EQ(engine.WordCount, CQM1Doc::MaxVerseTokens);
    EXPECT_TRUE(engine.VerseOverflow);
    EXPECT_EQ(script.Messages().size(), 1u);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
