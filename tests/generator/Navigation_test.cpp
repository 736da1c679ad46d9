/*
 * Checks the engine's lookups over a verse: where clauses and phrases open and close, which noun
 * heads a phrase, the number of a clause, and what a label says of category and features. One
 * group of tests shares the verse built in SetUp and names its tokens by plain position numbers.
 * The others call text helpers or fill an engine's arrays directly and need no verse. A bracket
 * search that finds nothing gives -1, while a missing category or clause number is 0.
 */
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Two main clauses and a third with an embedded clause. The first holds a
// noun phrase whose first noun stands in a nested phrase and which carries an
// embedded clause; a verb follows the phrase.
class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCategoryNames(doc);
        // The expectations below use these positions, so a token added or removed here shifts the
        // numbers behind it.
        LoadVerse(doc, engine,
                  {{u"{", u"C-"},          // 0
                   {u"(", u"NP-"},         // 1
                   {u"(", u"NP-"},         // 2
                   {u"man", u"N-1AiSG"},   // 3
                   {u")"},                 // 4
                   {u"king", u"N-1AjPL"},  // 5
                   {u"["},                 // 6
                   {u"(", u"NP-"},         // 7
                   {u"he", u"N-1Ak"},      // 8
                   {u")"},                 // 9
                   {u"see", u"V-1APA"},    // 10
                   {u"]"},                 // 11
                   {u")"},                 // 12
                   {u"go", u"V-1BXY"},     // 13
                   {u"}"},                 // 14
                   {u"{", u"C-"},          // 15
                   {u"(", u"NP-"},         // 16
                   {u"dog", u"N-1A"},      // 17
                   {u")"},                 // 18
                   {u"}"},                 // 19
                   {u"{", u"C-"},          // 20
                   {u"["},                 // 21
                   {u"x", u"Adj-1A"},      // 22
                   {u"]"},                 // 23
                   {u"}"}});               // 24
    }
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(Navigation, BracketWalksFindTheirOpenersAndClosers)
{
    const int n = engine.WordCount;
    struct Case {
        const char* what;
        // The calls run while the table is being filled, before the loop and before
        // IgnoreClausalEmbedding is set.
        int got;
        int expected;
    };
    // The walks match nested pairs. Going back from 13, the "]" at 11 is paired with the "[" at 6
    // and the walk goes on to the "{" at 0; from 8 the first opener met is that same "[". A phrase
    // walk is not stopped by a clause: from 10 it passes the "]" and ends at the ")" at 12. With a
    // word count of 18 the "}" at 19 is out of reach.
    const Case cases[] = {
        {"clause start at a '}'", engine.FindPhraseOrClauseStart(14), -1},
        {"clause start at a '{'", engine.FindPhraseOrClauseStart(0), 0},
        {"clause start at a '['", engine.FindPhraseOrClauseStart(6), 6},
        {"clause start skips a complete embedded clause", engine.FindPhraseOrClauseStart(13), 0},
        {"clause start inside an embedded clause", engine.FindPhraseOrClauseStart(8), 6},
        {"clause start in the second clause", engine.FindPhraseOrClauseStart(17), 15},
        {"clause end of a '['", engine.FindPhraseOrClauseEnd(6, n), 11},
        {"clause end of a '{'", engine.FindPhraseOrClauseEnd(0, n), 14},
        {"clause end from inside an embedded clause", engine.FindPhraseOrClauseEnd(8, n), 11},
        {"clause end past the word count", engine.FindPhraseOrClauseEnd(15, 18), -1},
        {"phrase start of a word in a nested phrase", engine.FindEmbeddingStart(3), 2},
        {"phrase start of a word after the nested phrase", engine.FindEmbeddingStart(5), 1},
        {"phrase start of a '('", engine.FindEmbeddingStart(1), 1},
        {"phrase start of a word outside every phrase", engine.FindEmbeddingStart(13), -1},
        {"phrase end of position -1", engine.FindEmbeddingEnd(-1, n), -1},
        {"phrase end of a '('", engine.FindEmbeddingEnd(1, n), 12},
        {"phrase end of a word of an embedded clause in a phrase", engine.FindEmbeddingEnd(10, n), 12},
        {"phrase end of a word outside every phrase", engine.FindEmbeddingEnd(13, n), -1},
        {"head of a phrase whose first noun is nested", engine.FindPhraseHead(1), 5},
        {"head of a one-word phrase", engine.FindPhraseHead(7), 8},
        {"head search stops at the phrase's ')'", engine.FindPhraseHead(2), 3},
        {"clause number in the second clause", engine.GetClauseNumber(17), 2},
        {"clause number in an embedded clause of the first", engine.GetClauseNumber(8), 1},
        {"clause number in an embedded clause of the third", engine.GetClauseNumber(22), 3},
        {"clause number of a closing '}'", engine.GetClauseNumber(19), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;

    // With this set the "]" at 11 no longer ends the walk that starts at 6, which stopped there in
    // the table above.
    engine.IgnoreClausalEmbedding = TRUE;
    EXPECT_EQ(engine.FindPhraseOrClauseEnd(6, n), 14) << "only a '}' ends the walk";
}

TEST_F(Navigation, ATokenBeforeTheFirstClauseHasNoClauseNumber)
{
    LoadVerse(doc, engine, {{u"title", u"N-1A"}, {u"{"}, {u"go", u"V-1A"}, {u"}"}});
    // Clause numbers come from the main openers: no "{" stands before "title", and one stands
    // before "go".
    EXPECT_EQ(engine.GetClauseNumber(0), 0);
    EXPECT_EQ(engine.GetClauseNumber(2), 1);
}

TEST_F(Navigation, LabelsNameTheirCategoriesAndFeatureLetters)
{
    struct Case {
        const char16_t* label;
        int category;
    };
    // The part before "-" is looked up whole, so "Adj" is found while the unknown "Xyz", a bare
    // bracket and an empty label give 0. Phrase and clause labels have numbers above 100, apart
    // from those of words.
    const Case labels[] = {{u"N-1AiSG", 1}, {u"Adj-1A", 3}, {u"Pro-1Ai", 7}, {u"NP-", 101},
                           {u"C-", 105},    {u"(", 0},      {u"", 0},        {u"Xyz-1A", 0}};
    for (const Case& c : labels)
        EXPECT_EQ(engine.GetLabelCategory(c.label), c.category) << CString(c.label).ToUtf8();

    // Nouns carry a List pointer before their letters; phrase openers have none.
    EXPECT_EQ(engine.GetWordFeatures(5), CString(u"PL"));
    // A verb's letters follow "1A" at once, so "PA" is read whole, while the noun at 5 has its "j"
    // skipped first.
    EXPECT_EQ(engine.GetWordFeatures(10), CString(u"PA"));
    EXPECT_EQ(engine.GetWordFeatures(1), CString());
    EXPECT_EQ(engine.GetWordFeatures(4), CString());
}

TEST(NavigationText, RuleSidePrefixesAreReadCaseSensitivelyFromTwoCharacters)
{
    struct Case {
        const char16_t* text;
        int category;
    };
    // A prefix here is one letter and "-", and case decides: "A-" is 3 but "a-" is 4, "N-" is 1
    // but "n-" is 101. "Adj-" and "&N-" fail on their second character, and "N" is too short.
    const Case cases[] = {{u"N-", 1},   {u"V-x", 2},  {u"A-", 3},   {u"a-", 4},   {u"P-", 5},  {u"C-", 6},
                          {u"p-", 7},   {u"r-", 8},   {u"n-", 101}, {u"v-", 102}, {u"j-", 103}, {u"d-", 104},
                          {u"c-", 105}, {u"Adj-", 0}, {u"&N-", 0},  {u"N", 0},    {u"", 0},    {u"x-", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CExecuteRules::CategoryFromFeaturePrefix(c.text), c.category) << CString(c.text).ToUtf8();
}

TEST(NavigationText, MorphemeMarksAndBracketedPartsAreLeftOut)
{
    struct Case {
        const char16_t* form;
        const char16_t* stripped;
    };
    // An opening bracket drops the text up to its closer, or to the end if there is none: "a[b"
    // leaves "a". A lone "]" is dropped by itself, which keeps the "b" of "a]b".
    const Case cases[] = {
        {u"walk+ed[V-Past]", u"walked"}, {u"", u""},         {u"un+[Neg]do", u"undo"},
        {u"a[b", u"a"},                  {u"a]b", u"ab"},    {u"[x]y[z]", u"y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CExecuteRules::StripMorphemeMarks(c.form), CString(c.stripped)) << CString(c.form).ToUtf8();
}

TEST(NavigationText, InputStructureDepthsNeverLookAtElementZero)
{
    CExecuteRules engine;
    const char16_t* elements[] = {u"[", u"[", u"(", u"x", u")", u"]", u"(", u"y"};
    for (int i = 0; i < 8; ++i)
        engine.InputSourceWords[i] = elements[i];
    // Element 0 is "[" but is not counted, nor is the bracket at the position asked, so 1 gives 0.
    // For 3 the "[" at 1 counts; for 7 it has been closed by the "]" at 5.
    EXPECT_EQ(engine.GetInputBracketDepth(0), 0);
    EXPECT_EQ(engine.GetInputBracketDepth(1), 0);
    EXPECT_EQ(engine.GetInputBracketDepth(3), 1);
    EXPECT_EQ(engine.GetInputBracketDepth(7), 0);
    // x stands in one phrase of its embedded clause; y after that clause is
    // in one phrase, with no opener to stop at.
    EXPECT_EQ(engine.GetEmbeddingDepthBefore(3), 1);
    EXPECT_EQ(engine.GetEmbeddingDepthBefore(7), 1);
    EXPECT_EQ(engine.GetEmbeddingDepthBefore(0), 0);
}

TEST(NavigationText, ClearingFoundConstituentsTouchesOnlyTheNominalIndexes)
{
    CExecuteRules engine;
    // Both ends of the range 250 to 499 and the values just outside it are set, so a clearing that
    // stops early or runs over by one shows.
    engine.WorkInts[249] = 7;
    engine.WorkInts[250] = 3;
    engine.WorkInts[499] = 4;
    engine.WorkInts[500] = 5;
    engine.NominalIndexPointers[8] = u"B";
    engine.ClearFoundConstituents();
    EXPECT_EQ(engine.WorkInts[249], 7);
    EXPECT_EQ(engine.WorkInts[250], 0);
    EXPECT_EQ(engine.WorkInts[499], 0);
    EXPECT_EQ(engine.WorkInts[500], 5);
    EXPECT_TRUE(engine.NominalIndexPointers[8].IsEmpty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
