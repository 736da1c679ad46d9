// Relative clauses realised by the grammar's relativization settings: the
// structure code, the hierarchy rows, relativizers and the "Generic"
// restructuring rule, on small verses and a copied demo project.
#include <gtest/gtest.h>

#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A noun label whose Surface Realization letter (offset 10) is "X".
#define NOUN u"N-1A1bbbbbbXbb"
#define NOUN_WITH(letter) u"N-1A1bbbbbb" letter u"bb"

class RelativeClauses : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Ontology.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb"})
            folder.CopyBuilt(name);
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Rules_RelativizationRestructuring");
        ClearRows();
        SetCategoryNames(doc);
        engine.Document = &doc;
    }

    void ClearRows()
    {
        for (int n = 1; n <= 12; ++n)
            doc.SetRelativeClauseStrategies(n, u"^^");
        doc.SetRelativeClauseStructure(u"000...PR");
    }
    void Row(int n, const CString& strategies, const CString& relativizer, const CString& features)
    {
        doc.SetRelativeClauseStrategies(n, strategies + u"^" + relativizer + u"^" + features);
    }
    void RestructuringRule(const char16_t* group, BOOL on = TRUE)
    {
        // The verb "leave" of the main clause gets "Q" as its first feature.
        doc.SaveStructureRule(-1, group, 2, u"Tidy", u"", u"Aleave~|V-", u"Aleave~|V-Q,~|~|", 2, u"", u"", u"",
                              on ? -1 : 0, u"", u"", u"", u"", 0, u"", u"", u"", 11, FALSE);
    }
    CString References(const char16_t* table, int row)
    {
        EXPECT_TRUE(doc.OpenRuleRowAt(table, row - 1));
        return doc.RuleText(u"References");
    }

    // { (NP man [REL (NP man) see] ) leave . }: "the man whom (he) saw left",
    // the relativized phrase the clause's object.
    void ManSeen(const char16_t* clause = u"C-T", const char16_t* phrase = u"NP-aaaOY")
    {
        LoadVerse(doc, engine,
                  {{u"{", u"C-I"},
                   {u"(", u"NP-aaaSN"},
                   {u"man", NOUN, u"man"},
                   {u"[", clause},
                   {u"(", phrase},
                   {u"man", NOUN, u"m+an[Obj]"},
                   {u")"},
                   {u"see", u"V-1A", u"saw"},
                   {u"]"},
                   {u")"},
                   {u"leave", u"V-1Ab", u"left"},
                   {u".", u"period", u"."},
                   {u"}"}});
        doc.TranslationTargetGlosses[5] = u"man";
        doc.TranslationEntryIndexes[5] = 7;
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(RelativeClauses, TheMatchingRowsStrategyRealisesTheRelativizedNoun)
{
    struct RowSpec {
        int N;
        const char16_t* Strategies;
        const char16_t* Features;
    };
    struct Case {
        const char16_t* Name;
        const char16_t* Clause;
        const char16_t* Phrase;
        std::vector<RowSpec> Rows;
        const char16_t* Label;    // the relativized noun's label afterwards
        const char16_t* Target;   // its target word afterwards
        const char16_t* History;  // its history afterwards
    } cases[] = {
        {u"gap", u"C-T", u"NP-aaaOY", {{2, u"10", u",,,O,"}}, NOUN, u"",
         u"man@@18@1@Restrictive Relative Clause Strategies@-3\r\n"},
        {u"pronoun retention", u"C-t", u"NP-aaaOY", {{8, u"20", u",,,O,"}}, NOUN_WITH(u"P"), u"m+an[Obj]",
         u"features changed from@" NOUN u" to " NOUN_WITH(u"P") u" by @18@1@Descriptive Relative Clause "
         u"Strategies@-3\r\n"},
        {u"relative pronoun", u"C-T", u"NP-aaaOY", {{2, u"30", u",,,O,"}}, NOUN_WITH(u"R"), u"m+an[Obj]",
         u"features changed from@" NOUN u" to " NOUN_WITH(u"R") u" by @18@1@Restrictive Relative Clause "
         u"Strategies@-3\r\n"},
        // The highest row that holds is the one; it hides the lower rows.
        {u"highest row", u"C-T", u"NP-aaaOY", {{1, u"20", u",,,,Y,"}, {4, u"30", u",,,O,"}}, NOUN_WITH(u"R"),
         u"m+an[Obj]",
         u"features changed from@" NOUN u" to " NOUN_WITH(u"R") u" by @18@1@Restrictive Relative Clause "
         u"Strategies@-5\r\n"},
        {u"lower row", u"C-T", u"NP-aaaSY", {{1, u"20", u",,,,Y,"}, {4, u"30", u",,,O,"}}, NOUN_WITH(u"P"),
         u"m+an[Obj]",
         u"features changed from@" NOUN u" to " NOUN_WITH(u"P") u" by @18@1@Restrictive Relative Clause "
         u"Strategies@-2\r\n"},
        {u"non-reduction", u"C-T", u"NP-aaaOY", {{2, u"00", u",,,O,"}}, NOUN, u"m+an[Obj]", u""},
        // Rows that are never consulted, or can never match.
        {u"genitive row", u"C-T", u"NP-aaaOY", {{5, u"10", u",,,O,"}, {11, u"10", u",,,O,"}}, NOUN, u"m+an[Obj]",
         u""},
        {u"other kind's row", u"C-t", u"NP-aaaOY", {{2, u"10", u",,,O,"}}, NOUN, u"m+an[Obj]", u""},
        {u"empty features", u"C-T", u"NP-aaaOY", {{2, u"10", u""}}, NOUN, u"m+an[Obj]", u""},
        {u"not relativized", u"C-T", u"NP-aaaON", {{1, u"10", u""}, {2, u"10", u",,,O,"}}, NOUN, u"m+an[Obj]", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.Name).ToUtf8());
        ClearRows();
        for (const RowSpec& r : c.Rows)
            Row(r.N, r.Strategies, u"", r.Features);
        ManSeen(c.Clause, c.Phrase);
        engine.ApplyRelativeClauseStrategies(0);
        EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( man [ ( man ) see ] ) leave . }"));
        EXPECT_EQ(doc.TranslationFeatures[5], CString(c.Label));
        EXPECT_EQ(doc.TranslationTargetWords[5], CString(c.Target));
        EXPECT_EQ(doc.TranslationHistory[5], CString(c.History));
        const bool gap = CString(c.Target).IsEmpty();
        EXPECT_EQ(doc.TranslationTargetGlosses[5], CString(gap ? u"" : u"man"));
        EXPECT_EQ(doc.TranslationEntryIndexes[5], gap ? -1 : 7);
        // An embedded pre-nominal clause leaves the head noun alone.
        EXPECT_EQ(doc.TranslationFeatures[2], CString(NOUN));
        EXPECT_TRUE(doc.TranslationHistory[2].IsEmpty());
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RelativeClauses, TheStructureCodePlacesTheClauseAndMarksTheHeadNoun)
{
    struct Case {
        const char16_t* Code;
        const char16_t* Clause;
        const char16_t* Words;
        int Head;                 // the head noun's position afterwards
        const char16_t* HeadLabel;
        int Relativized;          // the relativized noun's position afterwards
        const char16_t* Signature;
    } cases[] = {
        // Adjoined: the clause goes to the start of the clause that held it.
        {u"100HADPR", u"C-T", u"{ [ ( man ) see ] ( man ) leave . }", 8, NOUN_WITH(u"A"), 3,
         u"@18@1@Restrictive Relative Clause Strategies@-3\r\n"},
        {u"100HADPR", u"C-t", u"{ [ ( man ) see ] ( man ) leave . }", 8, NOUN_WITH(u"D"), 3,
         u"@18@1@Descriptive Relative Clause Strategies@-3\r\n"},
        // A code cut short: the missing letters count as ".".
        {u"1", u"C-T", u"{ [ ( man ) see ] ( man ) leave . }", 8, NOUN_WITH(u"."), 3,
         u"@18@1@Restrictive Relative Clause Strategies@-3\r\n"},
        // Embedded circum-nominal: the head gets position 4, nothing moves.
        {u"020HADPR", u"C-T", u"{ ( man [ ( man ) see ] ) leave . }", 2, NOUN_WITH(u"H"), 5,
         u"@18@1@Restrictive Relative Clause Strategies@-3\r\n"},
        // Embedded post-nominal: neither.
        {u"010HADPR", u"C-T", u"{ ( man [ ( man ) see ] ) leave . }", 2, NOUN, 5, nullptr},
        // Not a digit in position 1 counts as "0".
        {u"x20HADPR", u"C-T", u"{ ( man [ ( man ) see ] ) leave . }", 2, NOUN_WITH(u"H"), 5,
         u"@18@1@Restrictive Relative Clause Strategies@-3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.Code).ToUtf8() + " " + CString(c.Clause).ToUtf8());
        ClearRows();
        doc.SetRelativeClauseStructure(c.Code);
        // A gap: the relativized noun, wherever it went, loses its word.
        Row(2, u"10", u"", u",,,O,");
        Row(8, u"10", u"", u",,,O,");
        ManSeen(c.Clause);
        // As a structure matched by an earlier rule may leave it; the
        // clause still ends at its own "]".
        engine.IgnoreClausalEmbedding = TRUE;
        engine.ApplyRelativeClauseStrategies(0);
        EXPECT_EQ(VerseWords(doc, engine), CString(c.Words));
        EXPECT_EQ(doc.TranslationFeatures[c.Head], CString(c.HeadLabel));
        EXPECT_EQ(doc.TranslationTargetWords[c.Head], CString(u"man"));
        if (c.Signature)
            EXPECT_EQ(doc.TranslationHistory[c.Head],
                      u"features changed from@" NOUN u" to " + CString(c.HeadLabel) + u" by " + c.Signature);
        else
            EXPECT_TRUE(doc.TranslationHistory[c.Head].IsEmpty());
        EXPECT_TRUE(doc.TranslationTargetWords[c.Relativized].IsEmpty());
        EXPECT_EQ(doc.TranslationEntryIndexes[c.Relativized], -1);
        const bool moved = c.Head == 8;
        CString gapRecord = u"man@" + CString(c.Signature ? c.Signature : u"@18@1@Restrictive Relative Clause "
                                                                          u"Strategies@-3\r\n");
        EXPECT_EQ(doc.TranslationHistory[c.Relativized], (moved ? CString(u"moved by@~\r\n") : CString()) + gapRecord);
        if (moved) {
            // Every token of the clause moved, with its record; the token
            // that took the relativized noun's place is untouched.
            for (int t : {1, 2, 4, 5, 6})
                EXPECT_EQ(doc.TranslationHistory[t].Right(12), CString(u"moved by@~\r\n")) << t;
            EXPECT_EQ(doc.TranslationSourceWords[5], CString(u"see"));
            EXPECT_EQ(doc.TranslationTargetWords[5], CString(u"saw"));
            EXPECT_EQ(doc.TranslationSourceWords[1], CString(u"["));
        }
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RelativeClauses, ARelativizerOpensTheClauseOnceWhateverItsNounsAsk)
{
    for (BOOL glosses : {FALSE, TRUE}) {
        SCOPED_TRACE(glosses);
        ClearRows();
        doc.ShowTargetGlosses = glosses;
        // The first phrase's row asks for none, the second's and third's do:
        // only the second's relativizer goes in.
        Row(3, u"01", u"", u",,,I,");
        Row(2, u"01", u"that", u",,,O,");
        Row(1, u"01", u"who", u",,,S,");
        LoadVerse(doc, engine,
                  {{u"{", u"C-I"},
                   {u"(", u"NP-aaaSN"},
                   {u"man", NOUN, u"man"},
                   {u"[", u"C-T"},
                   {u"(", u"NP-aaaIY"},
                   {u"boy", NOUN, u"boy"},
                   {u")"},
                   {u"(", u"NP-aaaOY"},
                   {u"man", NOUN, u"man"},
                   {u")"},
                   {u"(", u"NP-aaaSY"},
                   {u"dog", NOUN, u"dog"},
                   {u")"},
                   {u"]"},
                   {u")"},
                   {u"}"}});
        engine.CurrentPosition = 5;
        engine.ApplyRelativeClauseStrategies(0);
        ASSERT_EQ(engine.WordCount, 17);
        EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( man [ --- ( boy ) ( man ) ( dog ) ] ) }"));
        EXPECT_EQ(doc.TranslationFeatures[4], CString(u"Relativizer"));
        EXPECT_EQ(doc.TranslationTargetWords[4], CString(u"that"));
        EXPECT_EQ(doc.TranslationTargetGlosses[4], CString(glosses ? u"Relativizer" : u""));
        EXPECT_EQ(doc.TranslationEntryIndexes[4], -4);
        EXPECT_EQ(doc.TranslationHistory[4],
                  CString(u"inserted by@18@1@Restrictive Relative Clause Strategies@-3\r\n"));
        // The position stays on its token.
        EXPECT_EQ(engine.CurrentPosition, 6);
        // Strategy "0" with the flag changes no noun.
        EXPECT_EQ(doc.TranslationFeatures[9], CString(NOUN));
        EXPECT_TRUE(doc.TranslationHistory[9].IsEmpty());
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RelativeClauses, TheGenericRestructuringRuleRunsOverTheWholeVerse)
{
    RestructuringRule(u"Other");
    RestructuringRule(u"Generic");
    ManSeen();
    engine.CurrentRuleType = 21;
    engine.ReferencesRecorded = TRUE;
    engine.ApplyRelativeClauseStrategies(0);
    EXPECT_EQ(engine.CurrentRuleType, 17);
    EXPECT_EQ(engine.CurrentCategory, 2);
    EXPECT_EQ(engine.CurrentGroupName, CString(u"Generic"));
    EXPECT_EQ(engine.CurrentRule, 1);
    EXPECT_EQ(doc.TranslationFeatures[10], CString(u"V-1AQ"));
    EXPECT_GE(doc.TranslationHistory[10].Find(u"by @17@2@Generic@1"), 0);
    EXPECT_TRUE(script.Messages().empty());

    // Off, it changes nothing; without a "Generic" group nothing runs at all.
    doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Rules_RelativizationRestructuring");
    RestructuringRule(u"Generic", FALSE);
    ManSeen();
    engine.ApplyRelativeClauseStrategies(0);
    EXPECT_EQ(doc.TranslationFeatures[10], CString(u"V-1Ab"));
    EXPECT_EQ(engine.CurrentRuleType, 17);
    doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Rules_RelativizationRestructuring");
    ManSeen();
    engine.CurrentRuleType = 21;
    engine.ApplyRelativeClauseStrategies(0);
    EXPECT_EQ(engine.CurrentRuleType, 21);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RelativeClauses, ReferencesGoToTheRowThatAppliedInItsOwnTable)
{
    // Row 2 of the hierarchy asks for a relativizer; the Generic rule is the
    // third row of the restructuring table.
    Row(2, u"01", u"that", u",,,O,");
    RestructuringRule(u"Other");
    RestructuringRule(u"Other");
    RestructuringRule(u"Generic");
    const CString findReplaceBefore = References(u"Rules_FindReplace", 1);
    ManSeen();
    engine.Book = 8;
    engine.Chapter = 1;
    engine.Verse = 2;
    engine.RecordRuleReferences = TRUE;
    engine.ApplyRelativeClauseStrategies(0);
    ASSERT_EQ(engine.WordCount, 14);
    EXPECT_GE(References(u"Rules_RelativeClauses", 2).Find(u",8,1,2^"), 0);
    for (int row : {1, 3, 7, 8})
        EXPECT_TRUE(References(u"Rules_RelativeClauses", row).IsEmpty()) << row;
    EXPECT_GE(References(u"Rules_RelativizationRestructuring", 3).Find(u",8,1,2^"), 0);
    for (int row : {1, 2})
        EXPECT_TRUE(References(u"Rules_RelativizationRestructuring", row).IsEmpty()) << row;
    EXPECT_EQ(References(u"Rules_FindReplace", 1), findReplaceBefore);
    // The option stays as the caller set it.
    EXPECT_TRUE(engine.RecordRuleReferences);

    // Without the option nothing is recorded.
    doc.SetRelativeClauseStrategies(2, u"01^that^,,,O,");
    doc.CurrentDatabase->Connection().Execute(u"UPDATE Rules_RelativeClauses SET [References]=''");
    doc.CurrentDatabase->Connection().Execute(u"UPDATE Rules_RelativizationRestructuring SET [References]=''");
    ManSeen();
    engine.RecordRuleReferences = FALSE;
    engine.ApplyRelativeClauseStrategies(0);
    EXPECT_TRUE(References(u"Rules_RelativeClauses", 2).IsEmpty());
    EXPECT_TRUE(References(u"Rules_RelativizationRestructuring", 3).IsEmpty());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RelativeClauses, AFullVerseTakesNoRelativizerAndStopsTheStep)
{
    Row(2, u"01", u"that", u",,,O,");
    RestructuringRule(u"Generic");
    ManSeen();
    // The clause's tokens stay where they are; words fill the verse behind.
    for (int t = engine.WordCount; t < CQM1Doc::MaxVerseTokens; ++t) {
        doc.TranslationSourceWords[t] = u"x";
        doc.TranslationFeatures[t] = u"V-1A";
    }
    engine.WordCount = CQM1Doc::MaxVerseTokens;
    engine.Chapter = 3;
    engine.Verse = 4;
    engine.CurrentRuleType = 21;
    script.AnswerMessageBox(IDOK);
    engine.ApplyRelativeClauseStrategies(0);
    EXPECT_EQ(engine.WordCount, CQM1Doc::MaxVerseTokens);
    EXPECT_TRUE(engine.VerseOverflow);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{engine.VerseOverflowMessage()});
    EXPECT_EQ(doc.TranslationSourceWords[4], CString(u"("));
    // The restructuring rule does not run over a verse that was cut short.
    EXPECT_EQ(engine.CurrentRuleType, 21);
    EXPECT_EQ(doc.TranslationFeatures[10], CString(u"V-1Ab"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
