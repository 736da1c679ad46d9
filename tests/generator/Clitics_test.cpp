#include <gtest/gtest.h>

#include <algorithm>

#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class Clitics : public ::testing::Test {
protected:
    void SetUp() override { SetCategoryNames(doc); }
    // The target words of the verse joined by blanks ("_" for an empty one).
    CString Targets()
    {
        CString s;
        for (int i = 0; i < engine.WordCount; ++i) {
            if (i)
                s += u" ";
            s += doc.TranslationTargetWords[i].IsEmpty() ? CString(u"_") : doc.TranslationTargetWords[i];
        }
        return s;
    }
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(Clitics, MarkersAndGlossesStandOnTheBracketsInTheirOrder)
{
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u"(", u"NP-"}, {u"dog", u"N-1AA", u"dog"}, {u")"}, {u"}"}});
    // Pre-clitics stand in reverse order of attachment, second-position ones
    // in order after them; "--" is where the two kinds meet.
    engine.AttachClitic(1, u"la (the)", u"Det", 0, FALSE, u"@6@101@G@1\r\n");
    engine.AttachClitic(1, u"ma", u"Pl", 0, TRUE, u"@6@101@G@2\r\n");
    engine.AttachClitic(1, u"ki (and)", u"Cj", 1, TRUE, u"@6@101@G@3\r\n");
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"|ma[Pl]-|la[Det] --ki[Cj]|"));
    // A glossless clitic on an empty list adds nothing; later ones an empty item.
    EXPECT_EQ(doc.TranslationTargetGlosses[1], CString(u"|the|and"));
    EXPECT_EQ(doc.TranslationHistory[1],
              CString(u"inserted by@6@101@G@1\r\ninserted by@6@101@G@2\r\ninserted by@6@101@G@3\r\n"));

    // Post-clitics go on the closing bracket in order; the first gloss alone.
    engine.AttachClitic(1, u"s (PL)", u"Num", 2, TRUE, u"@6@101@G@4\r\n");
    engine.AttachClitic(1, u"a", u"X", 2, FALSE, u"@6@101@G@5\r\n");
    EXPECT_EQ(doc.TranslationTargetWords[3], CString(u"-s[Num]|- a[X]|"));
    EXPECT_EQ(doc.TranslationTargetGlosses[3], CString(u"PL|"));

    // A clause takes its end from the clause search.
    engine.AttachClitic(0, u" (x)", u"Q", 2, TRUE, u"@6@105@G@1\r\n");
    EXPECT_EQ(doc.TranslationTargetWords[4], CString(u"- (x)[Q]|"));

    // A kind the editor does not offer, and a start outside the verse, write nothing.
    const CString before = Targets();
    engine.AttachClitic(1, u"zz", u"T", 3, TRUE, u"");
    engine.AttachClitic(1, u"zz", u"T", -1, TRUE, u"");
    engine.AttachClitic(-1, u"zz", u"T", 0, TRUE, u"");
    engine.AttachClitic(9, u"zz", u"T", 0, TRUE, u"");
    EXPECT_EQ(Targets(), before);
}

// A clitic table gives the last cell whose row and column match the phrase,
// in every verse as in the first; a table rewritten at the rule's place is
// read afresh.
TEST_F(Clitics, ATableRuleAttachesItsMatchingCellInEveryVerse)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("English.mdb");
    auto rule = [](const char16_t* cells) {
        return u"1\r\n>|<2|2|Sg@|Pl@^X,^|60|40|Near@^X,^|40|Any@|" + CString(cells) +
               u"\r\nTag\r\n\r\n(~|n-\r\n)~|\r\n01";
    };
    auto verse = [&](const CString& text) {
        CExecuteRules next;
        LoadVerse(doc, next, {{u"{", u"C-D"}, {u"(", u"NP-S"}, {u"dog", u"N-1AbS", u"dog"}, {u")"}, {u"}"}});
        AimAtRule(next, 6, 101, u"Clitics", 1, 1);
        next.BuildPositionFeatures(1, next.PositionFeatures);
        next.HistorySignature = u"@6@101@Clitics@1\r\n";
        EXPECT_TRUE(next.ApplyCliticRuleAtPosition(text));
        EXPECT_TRUE(next.AppliedTableClitic);
        EXPECT_EQ(next.AppliedTableRow, 0);
        EXPECT_EQ(next.AppliedTableColumn, 1);
        return doc.TranslationTargetWords[1];
    };
    EXPECT_EQ(verse(rule(u"ka|ki|ko|ku|")), CString(u"|ki[Tag]-"));
    EXPECT_EQ(verse(rule(u"ka|ki|ko|ku|")), CString(u"|ki[Tag]-"));
    EXPECT_EQ(verse(rule(u"ka|kx|ko|ku|")), CString(u"|kx[Tag]-"));
    EXPECT_TRUE(script.Messages().empty());
}

// A rule's structure is searched at the phrase; a rule that names none is
// found nowhere, and the records the search before it left are emptied.
TEST_F(Clitics, ARuleThatNamesNoStructureAttachesNothing)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("English.mdb");
    LoadVerse(doc, engine, {{u"{", u"C-D"}, {u"(", u"NP-S"}, {u"dog", u"N-1AbS", u"dog"}, {u")"}, {u"}"}});
    AimAtRule(engine, 6, 101, u"Clitics", 1, 1);
    engine.BuildPositionFeatures(1, engine.PositionFeatures);
    engine.HistorySignature = u"@6@101@Clitics@1\r\n";
    EXPECT_TRUE(engine.ApplyCliticRuleAtPosition(u"1\r\nka\r\nTag\r\n\r\n(~|n-\r\n)~|\r\n01"));
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"|ka[Tag]-"));
    EXPECT_FALSE(engine.FoundInputConstituents[0].IsEmpty());

    AimAtRule(engine, 6, 101, u"Clitics", 2, 1);
    EXPECT_FALSE(engine.ApplyCliticRuleAtPosition(u"1\r\nko\r\nTag\r\n\r\n\r\n01"));
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"|ka[Tag]-"));
    EXPECT_TRUE(engine.FoundInputConstituents[0].IsEmpty());
    EXPECT_EQ(engine.GrammarSpyTexts[0], CString(u"X"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Clitics, APostCliticOfAnUnclosedPhraseIsNotAttached)
{
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u"(", u"NP-"}, {u"dog", u"N-1AA", u"dog"}});
    engine.AttachClitic(1, u"s", u"Num", 2, TRUE, u"@6@101@G@1\r\n");
    EXPECT_EQ(Targets(), CString(u"_ _ dog"));
}

TEST_F(Clitics, InsertionPlacesEachKindByTheFinalOrder)
{
    // Phrase 1: a second-position clitic after the first word and its two
    // suffixes. Phrase 2: empty. Phrase 3: no free word. Phrase 4: two
    // pre-clitics. Phrase 5: two post-clitics.
    LoadVerse(doc, engine,
              {{u"{", u"C-"},                                  // 0
               {u"(", u"NP-", u"-ki[Cj]|"},                    // 1
               {u"dog", u"N-1AA", u"dog"},                     // 2
               {u"PL", u"", u"-s"},                            // 3
               {u"POS", u"", u"-'"},                           // 4
               {u"big", u"Adj-1A", u"big"},                    // 5
               {u")"},                                         // 6
               {u"(", u"NP-", u"-ta[T]|"},                     // 7
               {u")"},                                         // 8
               {u"(", u"NP-", u"-ro[R]|"},                     // 9
               {u"x", u"N-1AA", u"re-"},                       // 10
               {u")"},                                         // 11
               {u"(", u"NP-", u"|la[D]-|ma[P]-"},              // 12
               {u"cat", u"N-1AA", u"cat"},                     // 13
               {u")", u"", u"-s[N]|-a[X]|"},                   // 14
               {u"}"}});                                       // 15
    doc.TranslationTargetGlosses[1] = u"and";
    doc.TranslationTargetGlosses[12] = u"the|PL";
    doc.TranslationTargetGlosses[14] = u"PL|Q";
    doc.TranslationHistory[12] = u"inserted by@6@101@G@1\r\ninserted by@6@101@G@2\r\n";
    doc.TraceWordColors[13] = 2;

    const int count = engine.InsertClitics(engine.WordCount);
    EXPECT_EQ(count, 23);
    EXPECT_EQ(engine.WordCount, 23);
    EXPECT_EQ(Targets(), CString(u"_ _ dog -s -' -ki[Cj] big _ _ -ta[T] _ _ re- -ro[R] _ _ la[D]- ma[P]- cat "
                                 u"-s[N] -a[X] _ _"));
    // Clitic tokens: "---", the tag as features, entry -1, their gloss.
    EXPECT_EQ(doc.TranslationSourceWords[5], CString(u"---"));
    EXPECT_EQ(doc.TranslationFeatures[5], CString(u"Cj"));
    EXPECT_EQ(doc.TranslationEntryIndexes[5], -1);
    EXPECT_EQ(doc.TranslationTargetGlosses[5], CString(u"and"));
    EXPECT_EQ(doc.TranslationTargetGlosses[16], CString(u"the"));
    EXPECT_EQ(doc.TranslationTargetGlosses[17], CString(u"PL"));
    // The pre-clitics are taken last marker first (the first attached), each
    // with the first remaining history line of its bracket.
    EXPECT_EQ(doc.TranslationHistory[17], CString(u"inserted by@6@101@G@1\r\npositioned by@*\r\n"));
    EXPECT_EQ(doc.TranslationHistory[16], CString(u"inserted by@6@101@G@2\r\npositioned by@*\r\n"));
    EXPECT_TRUE(doc.TranslationHistory[15].IsEmpty());
    // Post-clitics: the second gloss with its "-"; the bracket keeps it.
    EXPECT_EQ(doc.TranslationTargetGlosses[19], CString(u"PL"));
    EXPECT_EQ(doc.TranslationTargetGlosses[20], CString(u"-Q"));
    EXPECT_EQ(doc.TranslationTargetGlosses[21], CString(u"-Q"));
    // Trace colours stay with their tokens.
    EXPECT_EQ(doc.TraceWordColors[18], 2);
    EXPECT_EQ(doc.TraceWordColors[13], 0);
}

TEST_F(Clitics, BothKindsOnOneBracketAreSplitWithTheirGlosses)
{
    LoadVerse(doc, engine,
              {{u"(", u"NP-", u"|la[D] --ki[C]|-po[P]|"}, {u"dog", u"N-1AA", u"dog"}, {u")"}});
    doc.TranslationTargetGlosses[0] = u"the|and|too";
    doc.TranslationHistory[0] = u"inserted by@A\r\ninserted by@B\r\ninserted by@C\r\n";
    EXPECT_EQ(engine.InsertClitics(3), 6);
    EXPECT_EQ(Targets(), CString(u"_ la[D] - dog -ki[C] -po[P] _"));
    EXPECT_EQ(doc.TranslationTargetGlosses[1], CString(u"the"));
    EXPECT_EQ(doc.TranslationTargetGlosses[3], CString(u"and"));
    EXPECT_EQ(doc.TranslationTargetGlosses[4], CString(u"-too"));
    // Second-position clitics are placed first and take the first lines.
    EXPECT_EQ(doc.TranslationHistory[3], CString(u"inserted by@A\r\npositioned by@*\r\n"));
    EXPECT_EQ(doc.TranslationHistory[1], CString(u"inserted by@C\r\npositioned by@*\r\n"));
}

TEST_F(Clitics, DamagedMarkersAndAFullVerseEndThePass)
{
    // No "|" after a marker, and an unclosed phrase: the pass ends.
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u")", u"", u"-s[N]"}, {u"(", u"NP-", u"-ki[C]|"}, {u"dog", u"N-1AA", u"dog"}});
    EXPECT_EQ(engine.InsertClitics(4), 5);
    EXPECT_EQ(Targets(), CString(u"_ -s[N] _ -ki[C]| dog"));
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"-s[N]"));
    EXPECT_EQ(doc.TranslationSourceWords[1], CString(u"---"));

    // A verse at its capacity refuses the clitic with the overflow message.
    LoadVerse(doc, engine, {{u"(", u"NP-", u"-ki[C]|"}, {u"dog", u"N-1AA", u"dog"}, {u")"}});
    engine.WordCount = CQM1Doc::MaxVerseTokens;
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(engine.InsertClitics(engine.WordCount), CQM1Doc::MaxVerseTokens);
    EXPECT_TRUE(engine.VerseOverflow);
    EXPECT_EQ(doc.TranslationTargetWords[0], CString(u"-ki[C]|"));
}

TEST_F(Clitics, StepModeShowsTheUnitAndTheAttachedClitic)
{
    CRecordingCallbacks window;
    window.AlwaysStep = true;
    engine.Window = &window;
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u"(", u"NP-"}, {u"dog", u"N-1AA", u"dog"}, {u")"}, {u"}"}});
    engine.StepMode = TRUE;
    engine.AttachClitic(1, u"s", u"Num", 2, TRUE, u"@6@101@G@1\r\n");
    EXPECT_EQ(window.Messages(),
              (std::vector<CString>{u"This rule applies to this phrase highlighted in violet which begins at 2 and ends at 4.",
                                    u"The clitic has been attached to this phrase."}));
    EXPECT_EQ(engine.GrammarSpyTexts[0], CString(u"X"));
    engine.InsertClitics(engine.WordCount);
    EXPECT_EQ(window.Messages().back(), CString(u"Just inserted this clitic that is highlighted in red."));
    EXPECT_NE(std::find(window.Calls.begin(), window.Calls.end(), "HighlightWord 3 1 1"), window.Calls.end());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
