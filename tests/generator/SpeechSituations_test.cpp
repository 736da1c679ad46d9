#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const char16_t* const Uncovered =
    u"There's a speech situation in this verse that DOESN'T MATCH any of your Styles of Direct Speech rules.  "
    u"Specifically, the Speaker is 'Author', the Listener is 'Reader', the Speaker's Attitude is 'Calm', and the "
    u"Speaker-Listener Age is 'Elder'.";

// A project whose clauses have nine source features, the fourth to ninth
// naming the speech situation, and a verse with one verb in a clause whose
// speaker and listener are given.
class SpeechSituations : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        SetCategoryNames(doc);
        const char16_t* features[9][2] = {
            {u"Clause One", u"a/a|"},         {u"Clause Two", u"b/b|"},
            {u"Clause Three", u"c/c|"},       {u"Speaker", u"Author/S|Narrator/N|"},
            {u"Listener", u"Reader/L|"},      {u"Speaker's Attitude", u"Calm/m|"},
            {u"Clause Seven", u"x/x|"},       {u"Clause Eight", u"y/y|"},
            {u"Speaker-Listener Age", u"Elder/E|"},
        };
        // The clause features are the test's own, not the demo project's.
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Features_Source WHERE SyntacticCategory=105");
        for (const auto& f : features)
            doc.SaveFeature(105, f[0], f[1], CString(), CString(), FALSE);
        LoadVerse(doc, engine,
                  {{u"{", u"C-abcSLmxyE"}, {u"(", u"VP-p"}, {u"say", u"V-1Avv"}, {u")"}, {u"}"},
                   {u"{", u"C-abc00mxyE"}, {u"(", u"VP-p"}, {u"go", u"V-1Avv"}, {u")"}, {u"}"}});
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(SpeechSituations, AnUncoveredSituationIsNamedOnce)
{
    // No rule at all; the second clause has no speech situation.
    script.AnswerMessageBox(IDOK);
    engine.CheckSpeechSituations(1);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, CString(Uncovered));

    // Two uncovered clauses still give one message, naming the first.
    script.ClearMessages();
    doc.TranslationFeatures[5] = u"C-abcNLmxyE";
    script.AnswerMessageBox(IDOK);
    engine.CheckSpeechSituations(1);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, CString(Uncovered));
}

TEST_F(SpeechSituations, ActiveRulesCoverTheirSituationAndSourceTexts)
{
    doc.SaveSpeechStyleRule(0, u"^^,,,S,L,", u"", u"", u"", 1);
    engine.CheckSpeechSituations(1);
    EXPECT_TRUE(script.Messages().empty());

    // The rule turned off covers nothing.
    doc.SaveSpeechStyleRule(0, u"^^,,,S,L,", u"", u"", u"", 0);
    script.AnswerMessageBox(IDOK);
    engine.CheckSpeechSituations(1);
    EXPECT_EQ(script.Messages().size(), 1u);

    // A rule for source text type 3 only, and one for every type.
    script.ClearMessages();
    doc.SaveSpeechStyleRule(0, u"^^,,,S,L,^3", u"", u"", u"", 1);
    engine.CheckSpeechSituations(3);
    EXPECT_TRUE(script.Messages().empty());
    script.AnswerMessageBox(IDOK);
    engine.CheckSpeechSituations(1);
    EXPECT_EQ(script.Messages().size(), 1u);
    script.ClearMessages();
    doc.SaveSpeechStyleRule(0, u"^^,,,S,L,^-1", u"", u"", u"", 1);
    engine.CheckSpeechSituations(1);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SpeechSituations, ABatchCollectsTheMessageInsteadOfStopping)
{
    CCollectedMessages collected;
    engine.CheckSpeechSituations(1);
    EXPECT_TRUE(script.Messages().empty());
    ASSERT_EQ(collected.Texts().size(), 1u);
    EXPECT_EQ(collected.Texts()[0], CString(Uncovered));
}

TEST(VerseReferences, TheVerseIsOutsideUnlessAnItemNamesIt)
{
    CExecuteRules engine;
    engine.Book = 40;
    engine.Chapter = 5;
    engine.Verse = 4;
    struct Case {
        int SourceTextType;
        const char16_t* References;
        int Expected;
    };
    const Case cases[] = {
        {1, u"1,40,5,3^1,40,5,4", 0},
        {2, u"1,40,5,3^1,40,5,4", 1},
        {1, u"1,40,5,3^1,40,5,5", 1},
        {1, u"1,40,5,3|1,40,5,4", 1},
        {1, u"1,40,5,4|anything", 0},
        {1, u"", 1},
        {1, u"1,40", 1},
        {1, u"^^1,40,5,4^", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine.IsVerseOutsideReferences(c.SourceTextType, c.References), c.Expected)
            << CString(c.References).ToUtf8();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
