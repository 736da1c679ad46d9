#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Nouns carry Gender, Number and Person; pronouns Person and Number, in the
// generator's feature cache (read while a generator runs).
class PronounAccumulation : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCategoryNames(doc);
        doc.CurrentLanguage = u"English";
        doc.FeatureCache[u"English"][0][1] = {u"Gender", u"Number", u"Person"};
        doc.FeatureCache[u"English"][0][7] = {u"Person", u"Number"};
        ++GeneratorBusyCount;
    }
    void TearDown() override { --GeneratorBusyCount; }

    // A verse of the given labels.
    void Referents(std::initializer_list<const char16_t*> labels)
    {
        int i = 0;
        LoadVerse(doc, engine, {});
        for (const char16_t* label : labels) {
            doc.TranslationSourceWords[i] = u"w";
            doc.TranslationFeatures[i] = label;
            ++i;
        }
        engine.WordCount = i;
    }
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(PronounAccumulation, NumbersAddUp)
{
    //         0               1               2               3               4
    Referents({u"N-1AaMS3", u"N-1AbMS3", u"N-1AcMD3", u"N-1AdMp3", u"N-1AeM.3", u"Pro-1Af3S", u"Pro-1Ag3D"});
    struct {
        const char16_t* list;
        const char16_t* expected;
    } cases[] = {
        {u"", u"-"},
        {u"0,1", u"D"},
        {u"0,1,5", u"T"},  // a pronoun's own Number position
        {u"0,2", u"T"},
        {u"2,6", u"Q"},
        {u"5,0,6", u"Q"},  // pronoun, noun, pronoun: each read by its own names
        {u"0,0,0,0,0", u"P"},
        {u"0,3,2", u"P"},  // a plural or paucal referent at once
        {u"0,4", u"S"},     // "." adds nothing
        {u"0,1,", u"D"},    // a final "," names no token
        {u"0,99", u"S"},    // a position past the verse is passed over
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.AccumulatePronounNumber(c.list), CString(c.expected)) << CString(c.list).ToUtf8();
}

TEST_F(PronounAccumulation, PersonsCombineByTheTableAsWritten)
{
    //         0              1              2              3              4              5
    Referents({u"N-1AaMS1", u"N-1AbMS2", u"N-1AcMS3", u"Pro-1AdAS", u"Pro-1AeBS", u"Pro-1Af1S"});
    struct {
        const char16_t* list;
        const char16_t* expected;
    } cases[] = {
        {u"", u""},      {u"0", u"1"},    {u"0,1", u"A"}, {u"0,2", u"B"}, {u"1,2", u"2"},
        {u"2,2,0", u"B"}, {u"5,1", u"A"}, {u"3,2", u"A"},
        // The one asymmetric cell, kept as the table has it.
        {u"1,4", u"B"},  {u"4,1", u"A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.AccumulatePronounPerson(c.list), CString(c.expected)) << CString(c.list).ToUtf8();
}

TEST_F(PronounAccumulation, FeatureNamesLoadedForANewVerseAreRead)
{
    Referents({u"N-1AaMS3", u"N-1AbMD3"});
    EXPECT_EQ(engine.AccumulatePronounNumber(u"0,1"), CString(u"T"));
    // The project's nouns now have Number where Gender was.
    doc.FeatureCache[u"English"][0][1] = {u"Number", u"Gender", u"Person"};
    engine.ForgetVerseFeatureNames();
    EXPECT_EQ(engine.AccumulatePronounNumber(u"0,1"), CString(u"-"));
    // Another document's names are never taken for this one's.
    CQM1Doc other;
    SetCategoryNames(other);
    other.CurrentLanguage = u"English";
    other.FeatureCache[u"English"][0][1] = {u"Gender", u"Number", u"Person"};
    LoadVerse(other, engine, {{u"w", u"N-1AaMS3"}, {u"w", u"N-1AbMD3"}});
    EXPECT_EQ(engine.AccumulatePronounNumber(u"0,1"), CString(u"T"));
}

TEST_F(PronounAccumulation, EachReferentIsShownInStepMode)
{
    Referents({u"N-1AaMS3", u"Pro-1Af3S"});
    CRecordingCallbacks window;
    window.AlwaysStep = true;
    engine.Window = &window;
    engine.StepMode = TRUE;
    EXPECT_EQ(engine.AccumulatePronounNumber(u"0,1"), CString(u"D"));
    EXPECT_EQ(engine.AccumulatePronounPerson(u"1"), CString(u"3"));
    const std::vector<CString> expected = {
        u"The Number value from this noun highlighted in blue will be added to the accumulator.",
        u"The Number value from this pronoun will be added to the accumulator.",
        u"The Person value from this pronoun will be added to the accumulator.",
    };
    EXPECT_EQ(window.Messages(), expected);
    EXPECT_EQ(window.Calls.front(), "HighlightWord 0 2 1");
}

TEST(RuleStructures, AreCountedBetweenSeparators)
{
    CExecuteRules engine;
    EXPECT_EQ(engine.CountRuleStructures(u""), 0);
    EXPECT_EQ(engine.CountRuleStructures(u"a"), 1);
    EXPECT_EQ(engine.CountRuleStructures(u"a-*-b-*-c"), 3);
    EXPECT_EQ(engine.CountRuleStructures(u"a-*-b-*-"), 2);
    EXPECT_EQ(engine.CountRuleStructures(u"-*-"), 1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
