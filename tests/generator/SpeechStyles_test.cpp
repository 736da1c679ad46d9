// Styles of Direct Speech and tense/aspect/mood rules over small verses, with
// the rules written into a copy of the demo project.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Clause labels carry eleven features: the ninth, tenth and eleventh ("123")
// are the ones the speech style outputs below set. Verb labels carry nine:
// the seventh ("." = not set) on are the ones tense/aspect/mood rules set.
class FeatureSettingRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        for (const char16_t* table : {u"Rules_SpeechStyles", u"Rules_TenseAspectMood"})
            doc.CurrentDatabase->Connection().Execute(u"DELETE FROM " + std::u16string(table));
        SetCategoryNames(doc);
    }
    CString History(int token) const { return doc.TranslationHistory[token]; }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(FeatureSettingRules, EveryMatchingSpeechStyleRuleSetsTheClauseInRowOrder)
{
    LoadVerse(doc, engine,
              {{u"{", u"C-abcSLmxy123"}, {u"(", u"VP-p"}, {u"say", u"V-1Avvvvvv.gh"}, {u")"}, {u"}"},
               {u"{", u"C-abcNLmxy123"}, {u"(", u"VP-p"}, {u"go", u"V-1Awwwwww.gh"}, {u")"}, {u"}"}});
    // A feature list ends each position with ",". Rows: 1 speaker
    // S sets the ninth and tenth features; 2 is off; 3 any situation with
    // verb letter v sets the tenth again; 4 leaves the label as it is; 5
    // needs a verb letter no verb has.
    doc.SaveSpeechStyleRule(0, u"^^,,,S,L,", u"A,B", u"", u"", 1);
    doc.SaveSpeechStyleRule(1, u"^^", u"Q", u"", u"", 0);
    doc.SaveSpeechStyleRule(2, u"v,^p,^", u",C", u"", u"", 1);
    doc.SaveSpeechStyleRule(3, u"^^", u",,3", u"", u"", 1);
    doc.SaveSpeechStyleRule(4, u"z,^^", u",,,Z", u"", u"", 1);
    engine.Document = &doc;
    engine.ApplySpeechStyleRules(10, 1);
    EXPECT_EQ(doc.TranslationFeatures[0], CString(u"C-abcSLmxyAC3"));
    EXPECT_EQ(History(0), CString(u"features changed from@C-abcSLmxy123 to C-abcSLmxyAB3 by @3@2@Speech Style Rules@1"
                                  u"\r\nfeatures changed from@C-abcSLmxyAB3 to C-abcSLmxyAC3 by @3@2@Speech Style "
                                  u"Rules@3\r\n"));
    // The second clause's speaker is N and its verb w: nothing fits.
    EXPECT_EQ(doc.TranslationFeatures[5], CString(u"C-abcNLmxy123"));
    EXPECT_TRUE(History(5).IsEmpty());
    EXPECT_EQ(engine.WordCount, 10);
}

TEST_F(FeatureSettingRules, ASpeechStyleRuleCanBeLimitedToOneSourceText)
{
    struct Case {
        const char16_t* Input;
        int SourceTextType;
        bool Applies;
    } cases[] = {
        {u"^^,,,S,^1", 1, true},
        {u"^^,,,S,^1", 2, false},
        {u"^^,,,S,^12", 12, true},
        {u"^^,,,S,^-1", 4, true},
        // A last part longer than two characters is the clause's feature list.
        {u"^^,,,S,", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.Input).ToUtf8() + " " + std::to_string(c.SourceTextType));
        LoadVerse(doc, engine, {{u"{", u"C-abcSLmxy123"}, {u"}"}});
        doc.SaveSpeechStyleRule(0, c.Input, u"A", u"", u"", 1);
        engine.ApplySpeechStyleRules(2, c.SourceTextType);
        EXPECT_EQ(doc.TranslationFeatures[0] == CString(u"C-abcSLmxyA23"), c.Applies);
    }
}

TEST_F(FeatureSettingRules, AClauseIsMatchedByTheFirstVerbUpToItsOwnEnd)
{
    // The embedded clause has no verb of its own: empty verb and phrase
    // parts. The main clause's situation comes from the verb in the
    // embedded clause before its own.
    LoadVerse(doc, engine,
              {{u"{", u"C-abcSLmxy123"},
               {u"[", u"C-abcSLmxy123"},
               {u"(", u"NP-a"},
               {u"dog", u"N-1A0S"},
               {u")"},
               {u"]"},
               {u"[", u"C-abcSLmxy123"},
               {u"see", u"V-1Ass"},
               {u"]"},
               {u"(", u"VP-p"},
               {u"go", u"V-1Avv"},
               {u")"},
               {u"}"}});
    doc.SaveSpeechStyleRule(0, u"^^", u"E", u"", u"", 1);
    doc.SaveSpeechStyleRule(1, u"s,^^", u",F", u"", u"", 1);
    doc.SaveSpeechStyleRule(2, u"v,^^", u",,G", u"", u"", 1);
    engine.ApplySpeechStyleRules(13, 1);
    EXPECT_EQ(doc.TranslationFeatures[0], CString(u"C-abcSLmxyEF3"));
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"C-abcSLmxyE23"));
    EXPECT_EQ(doc.TranslationFeatures[6], CString(u"C-abcSLmxyEF3"));
}

TEST_F(FeatureSettingRules, TenseAspectMoodRulesSetOnlyVerbsNotSetYet)
{
    LoadVerse(doc, engine,
              {{u"{", u"C-abcSLmxy123"},
               {u"(", u"VP-p"},
               {u"go", u"V-1Avvvvvv.gh"},
               {u"see", u"V-1AvvvvvvPgh"},
               {u")"},
               {u"come", u"V-1Awwwwww.gh"},
               {u"}"}});
    doc.WriteTenseAspectMoodRule(0, u"v,^p,^", u"P,,Q", u"", u"", 1);
    doc.WriteTenseAspectMoodRule(1, u"v,^^", u"X", u"", u"", 0);
    // The verb outside any phrase has an empty phrase part.
    doc.WriteTenseAspectMoodRule(2, u"w,^^,,,S,", u",,R", u"", u"", 1);
    doc.WriteTenseAspectMoodRule(3, u"^^", u",g", u"", u"", 1);
    engine.ApplyTenseAspectMoodRules(7);
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1AvvvvvvPgQ"));
    EXPECT_EQ(History(2), CString(u"features changed from@V-1Avvvvvv.gh to V-1AvvvvvvPgQ by @3@2@Tense, Aspect, "
                                  u"Mood Rules@1\r\n"));
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"V-1AvvvvvvPgh"));
    EXPECT_TRUE(History(3).IsEmpty());
    EXPECT_EQ(doc.TranslationFeatures[5], CString(u"V-1Awwwwww.gR"));
    EXPECT_EQ(History(5), CString(u"features changed from@V-1Awwwwww.gh to V-1Awwwwww.gR by @3@2@Tense, Aspect, "
                                  u"Mood Rules@3\r\n"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
