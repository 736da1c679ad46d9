/*
 * Checks what InsertOutputWord does with one entry of an output rule: the tokens it adds to the
 * verse, the labels and participant slots it gives them, and the cases in which it adds nothing. A
 * test loads a verse, then the rule's entries, and calls it with the entry's index and the token
 * position to insert at. The result is the number of tokens added, and the rest is read from the
 * document's arrays and the generator's positions. The label passed in returns in the history of
 * the new tokens.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/generator/OutputFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class Insertion : public OutputTest {
protected:
    void SetUp() override
    {
        // The project must be in the folder before the base set-up runs.
        folder.Write(OutputFeaturesProject());
        OutputTest::SetUp();
    }
    CTestProgramFolder folder;
};

TEST_F(Insertion, ANewTokensLabelHasItsCategorysHeadAndOneLetterPerSourceFeature)
{
    struct Case {
        const char16_t* pattern;
        const char16_t* label;
    };
    // Each value in a pattern ends with a comma, and an empty or absent one leaves a period in the
    // label. So "V-,D," skips the first verb feature and sets the second, giving "V-10.D", while
    // "V-" leaves both open.
    const Case cases[] = {
        {u"N-P,", u"N-100P"},
        {u"V-,D,", u"V-10.D"},
        {u"V-", u"V-10.."},
        {u"p-", u"Phr-..0"},  // a pronoun has a List pointer, as a noun has
        {u"n-L,", u"NP-L"},
        {u"x-", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine.BuildFeatureLabel(c.pattern), CString(c.label)) << CString(c.pattern).ToUtf8();
}

TEST_F(Insertion, WordsPhrasesAndClausesBringTheirClosingTokens)
{
    struct Case {
        const char16_t* word;
        const char16_t* features;
        int inserted;
        const char16_t* verse;
    };
    // An opening bracket counts together with its closing one, and a clause also brings its
    // period, which makes three.
    const Case cases[] = {
        {u"x", u"V-", 1, u"{ a --- b }"},
        {u"(", u"n-", 2, u"{ a ( ) b }"},
        {u"[", u"c-", 2, u"{ a [ ] b }"},
        {u"{", u"c-", 3, u"{ a { . } b }"},
    };
    for (const Case& c : cases) {
        Verse({{u"{"}, {u"a", u"N-100S"}, {u"b", u"N-100S"}, {u"}"}});
        Entries({{u"{"}, {c.word, c.features, u"-2", 1}});
        // Position 1 lies before the insertion at 2 and must stay; position 2 moves by the number
        // of tokens added. For the clause, "1,2," becomes "1,5,".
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
    // These two checks read the verse left by the last case, "{ a { . } b }", where token 3 is the
    // period.
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"period"));
    EXPECT_EQ(doc.TranslationTargetWords[3], CString(u"."));
}

TEST_F(Insertion, ACarriedTargetWordBringsItsGloss)
{
    Verse({{u"{"}, {u"}"}});
    // The text after "~!~" is split into the target word "went" and the gloss "go" in its
    // parentheses. Only the part before it, "V-10PD", becomes the token's features.
    Entries({{u"{"}, {u"x", u"V-10PD~!~went (go)", u"-4", 1}});
    ASSERT_EQ(engine.InsertOutputWord(1, 1, label), 1);
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"went"));
    EXPECT_EQ(doc.TranslationTargetGlosses[1], CString(u"go"));
    EXPECT_EQ(doc.TranslationEntryIndexes[1], -4);
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"V-10PD"));
}

TEST_F(Insertion, ANewNounTakesAParticipantSlotUpToTheLast)
{
    // With slots 1 to 34 taken, the noun gets slot 35, written as "Z" in its label. The leading
    // "B" of "Bman" moves from the word into the label, giving "N-1BZS", while the slot keeps the
    // whole "Bman".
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
    // Slot 1 already holds this noun, but "another" asks for a different participant. Slot 2 is
    // emptied so that it is the free one, and the label carries "2".
    doc.TranslationNounBuffer[1] = u"Bman";
    doc.TranslationNounBuffer[2].Empty();
    engine.InsertOutputWord(1, 3, label);
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"N-1B2S"));
}

// A concept inserted into the verse triggers the rules that name it, as a
// concept the verse held from the start does.
TEST_F(Insertion, AnInsertedConceptJoinsTheVerseWordListWithItsSenseLetter)
{
    Verse({{u"{"}, {u"("}, {u")"}, {u"}"}});
    // The list is built before the insertion, so "Bman" can only get into it through
    // InsertOutputWord. Building it afresh afterwards must give the same text, which means that
    // both ways have to write an entry alike.
    engine.BuildVerseWordList();
    Entries({{u"{"}, {u"Bman", u"N-S,", u"-3", 1}});
    ASSERT_EQ(engine.InsertOutputWord(1, 2, label), 1);
    EXPECT_TRUE(engine.HasTriggerWordInVerse(u"Bman"));
    EXPECT_FALSE(engine.HasTriggerWordInVerse(u"man"));
    const CString list = engine.VerseWordList;
    engine.BuildVerseWordList();
    EXPECT_EQ(list, engine.VerseWordList);
}

TEST_F(Insertion, AComplexConceptsNounRefersToTheParticipantOfItsPhrasesOwnNounWhateverTheNounsAbbreviation)
{
    // The phrase's own noun (entry -99) stands after another noun that names
    // a different participant: the inserted noun must follow the own noun.
    for (const char16_t* noun : {u"N", u"Nn"}) {
        SCOPED_TRACE(CString(noun).ToUtf8());
        doc.SyntacticNameTable.SetAt(0, u"1;Object;O;Noun;" + CString(noun) + u";");
        // The digit after the head names the participant: 7 for "crowd", 5 for "man". The new
        // label takes "B" from the inserted concept and 5 from "man". With "Nn" every place in the
        // label lies one character further on, so a fixed offset from its start would read the
        // wrong one.
        const CString head = CString(noun) + u"-1A";
        Verse({{u"{"}, {u"("}, {u"crowd", head + u"7S"}, {u"man", head + u"5S"}, {u")"}, {u"}"}});
        doc.TranslationEntryIndexes[3] = -99;
        engine.CurrentRuleType = 15;
        Entries({{u"{"}, {u"Bperson", u"N-S,", u"-3", 1}});
        ASSERT_EQ(engine.InsertOutputWord(1, 4, label), 1);
        EXPECT_EQ(doc.TranslationSourceWords[4], CString(u"person"));
        EXPECT_EQ(doc.TranslationFeatures[4], CString(noun) + u"-1B5S");
    }
}

TEST_F(Insertion, AFullVerseTakesNoPartOfAnEntry)
{
    Verse({});
    for (int i = 0; i < CQM1Doc::MaxVerseTokens - 1; ++i)
        doc.TranslationSourceWords[i] = u"w";
    // There is room for "(" but not for its ")" as well. The entry must be refused as a whole,
    // since a phrase without its closing token would unbalance the verse.
    engine.WordCount = CQM1Doc::MaxVerseTokens - 1;
    Entries({{u"{"}, {u"(", u"n-", u"-1", 1}});
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(engine.InsertOutputWord(1, 3, label), 0);
    EXPECT_EQ(engine.WordCount, CQM1Doc::MaxVerseTokens - 1);
    EXPECT_EQ(doc.TranslationSourceWords[3], CString(u"w"));
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0], engine.VerseOverflowMessage());
}

TEST_F(Insertion, AdpositionsOfThetaGridAdjustmentsFollowTheGrammarSetting)
{
    // Writes the features project again with a table that holds the setting, which the loop then
    // changes for each case.
    folder.Write(std::string(OutputFeaturesProject()) + R"(table Properties
  ID                           Counter
  ThetaGridAdpositionInsertion Integer default 2
  rows ThetaGridAdpositionInsertion
    2
)");
    struct Case {
        int setting, ruleType;
        const char16_t* phrase;  // the rule's phrase entry
        int inserted;
    };
    const Case cases[] = {
        {1, 12, u"n-", 0},    // "F" is not the last noun phrase of a sequence
        {1, 12, u"n-F,", 1},  // unless the rule names it
        {2, 12, u"n-", 1},    // every noun phrase
        {1, 10, u"n-", 1},    // other rules are not limited
    };
    const CString refusal = u"In the Grammar tab of the Setup dialog, you specified that adpositions are to be inserted "
                            u"into only the last NP in a sequence.  This NP with the word highlighted in violet is not "
                            u"the last of a sequence, so the adposition that is highlighted in red in the rule will "
                            u"not be inserted here.";
    for (const Case& c : cases) {
        ASSERT_TRUE(doc.SetIntProperty(2, c.setting));
        Verse({{u"{"}, {u"(", u"NP-F"}, {u"man", u"N-100S"}, {u")"}, {u"}"}});
        // The adposition is entry 2 and goes in at token 2, just inside the phrase. The verse's
        // phrase is labelled "NP-F" in each case, so the outcome depends only on the setting, the
        // rule type and the phrase entry.
        Entries({{u"{"}, {u"(", c.phrase}, {u"to", u"P-", u"-2", 1}, {u"man", u"N-"}, {u")"}, {u"}"}});
        engine.CurrentRuleType = c.ruleType;
        // The refusal is explained only to the Grammar Spy, so step mode is on and the window
        // records it. Earlier steps are cleared, as the count below must cover this case alone.
        engine.StepMode = TRUE;
        window.AlwaysStep = true;
        window.Steps.clear();
        EXPECT_EQ(engine.InsertOutputWord(2, 2, label), c.inserted) << c.setting << " " << c.ruleType;
        const std::vector<CString> shown = window.Messages();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), refusal), c.inserted ? 0 : 1);
        EXPECT_EQ(engine.WordCount, 5 + c.inserted);
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
