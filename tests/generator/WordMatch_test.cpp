/*
 * Calls the rule engine's matching directly and compares the explanation texts, return values and
 * step messages it gives, with no verse generated. The fixture adds two features to a copied
 * English database and looks up their positions, from which the tests build a word's letters and a
 * pattern. Two carets cut both strings into three parts: noun features, a phrase code, clause
 * features. Agreement values and index pointers stay in the engine between calls, so the order of
 * calls within a test matters.
 */
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The demo project with two known noun features: the explanation names the
// failing feature and the verse's value by the project's own names.
class WordAgainstConstituent : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        doc.SaveFeature(1, u"Zeta Number", u"Singular/S|Dual/D|Plural/P|", CString(), CString(), FALSE);
        doc.SaveFeature(105, u"Zeta Mood", u"Indicative/I|Question/Q|", CString(), CString(), FALSE);
        engine.Document = &doc;
        // Letters up to the added feature: every earlier position any value.
        numberPosition = PositionOf(1, u"Zeta Number");
        moodPosition = PositionOf(105, u"Zeta Mood");
        // PositionOf gives 0 for a feature it does not find, and Letters and Pattern would then
        // repeat their filler -1 times, so the test stops here instead.
        ASSERT_GT(numberPosition, 0);
        ASSERT_GT(moodPosition, 0);
    }
    void TearDown() override { SetCurrentDirectory(oldFolder); }
    int PositionOf(int category, const CString& name)
    {
        for (int i = 1; i <= doc.GetFeatureCount(category, FALSE, CString()); ++i)
            if (doc.GetFeatureName(category, i, FALSE, CString()) == name)
                return i;
        return 0;
    }
    // Letters with `letter` at the position, "." before it; a pattern with
    // `condition` at the position and empty positions before it.
    static CString Letters(int position, const CString& letter) { return CString(u'.', position - 1) + letter; }
    // For position 3, Letters with S gives "..S" and Pattern with "D," gives ",,D,": a comma ends
    // each position's condition, so the D stands against the S.
    static CString Pattern(int position, const CString& condition) { return CString(u',', position - 1) + condition; }

    // Members are destroyed in reverse order: the engine goes before the document it points to,
    // and the document before the folder with its database.
    CTestProgramFolder folder;
    CString oldFolder;
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
    int numberPosition = 0;
    int moodPosition = 0;
};

TEST_F(WordAgainstConstituent, TheFirstFailingPositionIsExplained)
{
    const int n = numberPosition;
    EXPECT_EQ(engine.MatchWordAgainstConstituent(1, Letters(n, u"S") + u"^^", Pattern(n, u"D,") + u"^^"),
              CString(u"  Specifically, the Noun in this verse has a Zeta Number value of Singular, but this rule "
                      u"specified one or more other values.  You may rest the cursor on the input structure to see "
                      u"these other values."));
    // A leading "!" turns the condition round: S is now what the word may not have, and the text
    // names that one value.
    EXPECT_EQ(engine.MatchWordAgainstConstituent(1, Letters(n, u"S") + u"^^", Pattern(n, u"!S,") + u"^^"),
              CString(u"  Specifically, the Noun in this verse has a Zeta Number value of Singular, but this rule "
                      u"specified that the Zeta Number value was NOT to be Singular."));
    // The second plain letter satisfies the position.
    EXPECT_EQ(engine.MatchWordAgainstConstituent(1, Letters(n, u"D") + u"^^", Pattern(n, u"SD,") + u"^^"), CString());
    // Clause letters follow both carets, so the noun and phrase parts stay empty here.
    const int m = moodPosition;
    EXPECT_EQ(engine.MatchWordAgainstConstituent(2, u"^^" + Letters(m, u"Q"), u"^^" + Pattern(m, u"I,")),
              CString(u"  Specifically, the clause in this verse has a Zeta Mood value of Question, but this rule "
                      u"specified one or more other values.  You may rest the cursor on the input structure to see "
                      u"these other values."));
    // A single "^": the rest is the clause part.
    EXPECT_FALSE(engine.MatchWordAgainstConstituent(2, u"^" + Letters(m, u"Q"), u"^" + Pattern(m, u"I,")).IsEmpty());
}

TEST_F(WordAgainstConstituent, EmptyCasesAndPhraseCodes)
{
    // S against D is a plain mismatch, yet a category of 0 or less gives no text for it.
    EXPECT_TRUE(engine.MatchWordAgainstConstituent(0, u"S^^", u"D,^^").IsEmpty());
    EXPECT_TRUE(engine.MatchWordAgainstConstituent(-3, u"S^^", u"D,^^").IsEmpty());
    EXPECT_TRUE(engine.MatchWordAgainstConstituent(1, u"S^^", u"^^").IsEmpty());
    EXPECT_TRUE(engine.MatchWordAgainstConstituent(1, u"S^^", u",,,^^").IsEmpty());
    // A word without a phrase code is not reported, though the pattern asks for 100; two differing
    // codes, 102 against 101, are.
    EXPECT_TRUE(engine.MatchWordAgainstConstituent(5, u"^^", u"^100,^").IsEmpty());
    EXPECT_EQ(engine.MatchWordAgainstConstituent(5, u"^102^", u"^101,^"),
              CString(u"  Specifically, the rule says this adposition ..."));
    EXPECT_EQ(engine.MatchWordAgainstConstituent(6, u"^102^", u"^101,^"),
              CString(u"  Specifically,  the rule says this conjunction ..."));
}

TEST_F(WordAgainstConstituent, AgreementBindsAsTheComparisonDoes)
{
    const int n = numberPosition;
    const CString pattern = Pattern(n, u"?,") + u"?,^^";
    // Two neighbouring "?" positions must hold the same letter. S binds the value at the first, D
    // at the second differs, and the failed call takes its own binding back.
    engine.MatchWordAgainstConstituent(1, Letters(n, u"S") + u"D^^", pattern);
    EXPECT_TRUE(engine.AgreementValue.IsEmpty());  // this call bound it and failed
    // Bound before the call, D already differs from the S at the first position; the failure
    // leaves this older value in place.
    engine.AgreementValue = u"D";
    EXPECT_FALSE(engine.MatchWordAgainstConstituent(1, Letters(n, u"S") + u"D^^", pattern).IsEmpty());
    EXPECT_EQ(engine.AgreementValue, CString(u"D"));
}

TEST(ParticipantIdentity, IndexesBindListPointersForTheWholeMatch)
{
    CQM1Doc doc;
    CExecuteRules engine;
    CRecordingCallbacks window;
    window.AlwaysStep = true;
    engine.Window = &window;
    engine.StepMode = TRUE;
    //                        0                    1                    2                    3
    LoadVerse(doc, engine, {{u"man", u"N-1Aa.."}, {u"man", u"N-1Aa.."}, {u"boy", u"N-1Ab.."}, {u"he", u"Pro-1Ab"}});
    // Offsets 0 to 3 from 250 are the four constituents: 1 stands for index i, 2 for j, 0 for
    // none. NominalIndexPointers is read at one less, so i is at 0 and j at 1.
    engine.WorkInts[250 + 0] = 1;  // i
    engine.WorkInts[250 + 1] = 1;  // i
    engine.WorkInts[250 + 2] = 2;  // j
    engine.WorkInts[250 + 3] = 0;

    // The first argument picks the word, the second the constituent. The a bound to i here is what
    // the next calls are compared with, so they cannot be reordered.
    EXPECT_EQ(engine.CheckNominalIndex(0, 0), 1);
    EXPECT_EQ(engine.NominalIndexPointers[0], CString(u"a"));
    EXPECT_EQ(engine.CheckNominalIndex(1, 1), 1);
    EXPECT_EQ(engine.CheckNominalIndex(2, 1), 0);  // another participant for i
    EXPECT_EQ(engine.CheckNominalIndex(1, 2), 0);  // i's pointer cannot start j
    EXPECT_EQ(engine.CheckNominalIndex(3, 3), 1);  // no index: no test, no step
    EXPECT_EQ(engine.CheckNominalIndex(3, 2), 1);  // a pronoun binds j
    EXPECT_EQ(engine.NominalIndexPointers[1], CString(u"b"));

    const std::vector<CString> expected = {
        u"This noun's List pointer is being used to initialize the i index.",
        u"This noun's List pointer MATCHES the i index.",
        u"This noun's List pointer DOESN'T MATCH the i index.  Therefore this word does not satisfy this constituent "
        u"of the rule.",
        u"This noun's List pointer MATCHES the i index, so it cannot be used to initialize the j index.",
        u"This noun's List pointer is being used to initialize the j index.",
    };
    // Six calls leave five messages, since the constituent without an index adds none.
    EXPECT_EQ(window.Messages(), expected);
    EXPECT_EQ(window.Steps[0].Word, -1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
