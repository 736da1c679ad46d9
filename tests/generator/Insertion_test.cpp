#include <gtest/gtest.h>

#include "tests/generator/OutputFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {

class Insertion : public OutputTest {
protected:
    void SetUp() override
    {
        folder.Write(OutputFeaturesProject());
        OutputTest::SetUp();
    }
    CTestProgramFolder folder;
};

TEST_F(Insertion, ANewTokensLabelHasItsCategorysHeadAndOneLetterPerSourceFeature)
{
    struct Case {
        const char16_t* spec;
        const char16_t* label;
    };
    const Case cases[] = {
        {u"N-P,", u"N-100P"},
        {u"V-,D,", u"V-10.D"},
        {u"V-", u"V-10.."},
        {u"p-", u"Phr-..0"},  // a pronoun has a List pointer, as a noun has
        {u"n-L,", u"NP-L"},
        {u"x-", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine.BuildFeatureLabel(c.spec), CString(c.label)) << CString(c.spec).ToUtf8();
}

TEST_F(Insertion, WordsPhrasesAndClausesBringTheirClosingTokens)
{
    struct Case {
        const char16_t* word;
        const char16_t* features;
        int inserted;
        const char16_t* verse;
    };
    const Case cases[] = {
        {u"x", u"V-", 1, u"{ a --- b }"},
        {u"(", u"n-", 2, u"{ a ( ) b }"},
        {u"[", u"c-", 2, u"{ a [ ] b }"},
        {u"{", u"c-", 3, u"{ a { . } b }"},
    };
    for (const Case& c : cases) {
        Verse({{u"{"}, {u"a", u"N-100S"}, {u"b", u"N-100S"}, {u"}"}});
        Entries({{u"{"}, {c.word, c.features, u"-2", 1}});
        Found({u"0,", u"1,2,", u"3"});
        engine.OutputInsertedLocations[0] = u"0,";
        engine.OutputInsertedLocations[1] = u"2,";
        engine.CurrentPosition = 2;
        engine.Breakpoint.Position = 1;
        EXPECT_EQ(engine.InsertOutputWord(1, 2, label), c.inserted) << CString(c.word).ToUtf8();
        EXPECT_EQ(VerseWords(doc, engine), CString(c.verse)) << CString(c.word).ToUtf8();
        // Positions at or after the insertion follow their tokens.
        const int n = c.inserted;
        CString shifted;
        shifted.Format(u"1,%i,", 2 + n);
        EXPECT_EQ(engine.FoundInputConstituents[1], shifted);
        EXPECT_EQ(engine.OutputInsertedLocations[0], CString(u"0,"));
        EXPECT_EQ(engine.CurrentPosition, 2 + n);
        EXPECT_EQ(engine.Breakpoint.Position, 1);
        for (int t = 2; t < 2 + n; ++t)
            EXPECT_EQ(History(t), CString(u"inserted by") + label);
    }
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"period"));
    EXPECT_EQ(doc.TranslationTargetWords[3], CString(u"."));
}

TEST_F(Insertion, ACarriedTargetWordBringsItsGloss)
{
    Verse({{u"{"}, {u"}"}});
    Entries({{u"{"}, {u"x", u"V-10PD~!~went (go)", u"-4", 1}});
    ASSERT_EQ(engine.InsertOutputWord(1, 1, label), 1);
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"went"));
    EXPECT_EQ(doc.TranslationTargetGlosses[1], CString(u"go"));
    EXPECT_EQ(doc.TranslationEntryIndexes[1], -4);
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"V-10PD"));
}

TEST_F(Insertion, ANewNounTakesAParticipantSlotUpToTheLast)
{
    Verse({{u"{"}, {u"("}, {u")"}, {u"}"}});
    for (int slot = 1; slot <= 34; ++slot)
        doc.TranslationNounBuffer[slot] = u"Xsomeone";
    Entries({{u"{"}, {u"Bman", u"N-S,", u"-3", 1}});
    ASSERT_EQ(engine.InsertOutputWord(1, 2, label), 1);
    EXPECT_EQ(doc.TranslationSourceWords[2], CString(u"man"));
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"N-1BZS"));
    EXPECT_EQ(doc.TranslationNounBuffer[35], CString(u"Bman"));

    // The same noun again shares its slot, unless its phrase says "another".
    engine.InsertOutputWord(1, 2, label);
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"N-1BZS"));
    Verse({{u"{"}, {u"("}, {u"another"}, {u")"}, {u"}"}});
    doc.TranslationNounBuffer[1] = u"Bman";
    doc.TranslationNounBuffer[2].Empty();
    engine.InsertOutputWord(1, 3, label);
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"N-1B2S"));
}

TEST_F(Insertion, AFullVerseTakesNoPartOfAnEntry)
{
    Verse({});
    for (int i = 0; i < CQM1Doc::MaxVerseTokens - 1; ++i)
        doc.TranslationSourceWords[i] = u"w";
    engine.WordCount = CQM1Doc::MaxVerseTokens - 1;
    Entries({{u"{"}, {u"(", u"n-", u"-1", 1}});
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(engine.InsertOutputWord(1, 3, label), 0);
    EXPECT_EQ(engine.WordCount, CQM1Doc::MaxVerseTokens - 1);
    EXPECT_EQ(doc.TranslationSourceWords[3], CString(u"w"));
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0], engine.VerseOverflowMessage());
}

}  // namespace
