/*
 * Applies single output entries to single verse tokens by calling SetWordFeatures and
 * SetTargetWord directly. Both take the entry's index, the token's index and the label that ends a
 * history line, and both change the document in place, so the case loops rebuild verse and entries
 * for each case. A deletion shows up as entry index -99 while the token stays where it is; taking
 * marked tokens out of the verse is a separate step that these tests don't run.
 */
#include <gtest/gtest.h>

#include "tests/generator/OutputFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class OutputTargets : public OutputTest {};

// The commas of a pattern count off the feature letters behind the label's head. For V-1Axyzc and
// "V-,b,,ac,": position 1 is empty and keeps x, position 2 turns y into b, position 3 keeps z, and
// position 4 lists a and c, so the c stays. With q in place of c the first listed letter, a, is
// set.
TEST_F(OutputTargets, FeaturePositionsSetKeepOrChooseTheWordsLetters)
{
    struct Case {
        const char16_t* label;
        const char16_t* pattern;
        const char16_t* result;
    };
    // The head that the positions skip differs by category: V-1A for a verb, but N-1A3 and Phr-1A3
    // with one more character for nouns and pronouns. Counting from the wrong place would
    // overwrite that 3.
    const Case cases[] = {
        {u"V-1Axyzc", u"V-,b,,ac,", u"V-1Axbzc"},   // the current letter stays when listed
        {u"V-1Axyzq", u"V-,b,,ac,", u"V-1Axbza"},   // otherwise the first listed
        {u"N-1A3xyzc", u"N-,b,,ac", u"N-1A3xbzc"},  // nouns keep their List pointer
        {u"Phr-1A3xy", u"p-b,", u"Phr-1A3by"},      // so do pronouns
        {u"V-1Axy", u"V-!y,b,", u"V-1Axb"},         // a negation alone sets nothing
        {u"V-1Axy", u"V-,,", u"V-1Axy"},            // nothing to change
        {u"V-1Axy", u"V-,,b", u"V-1Axyb"},          // a position past the letters sets one
        {u"V-1Axy", u"V-,,,", u"V-1Axy"},           // kept ones past them add nothing
        {u"V-1Axy", u"V-b,~!~word", u"V-1Aby"},     // a carried target word is no feature
        {u"V-1", u"V-b", u"V-1b"},                  // a label shorter than its head
    };
    for (const Case& c : cases) {
        Verse({{u"{"}, {u"w", c.label}, {u"}"}});
        Entries({{u"w", c.pattern}});
        engine.SetWordFeatures(0, 1, label);
        EXPECT_EQ(doc.TranslationFeatures[1], CString(c.result)) << CString(c.label).ToUtf8() << " " << CString(c.pattern).ToUtf8();
        // A label that comes out unchanged must leave no history line. A changed one names the old
        // label, the new one and the rule.
        const CString history = CString(c.label) == c.result
                                    ? CString()
                                    : u"features changed from@" + CString(c.label) + u" to " + c.result + u" by " + label;
        EXPECT_EQ(History(1), history) << CString(c.label).ToUtf8() << " " << CString(c.pattern).ToUtf8();
    }
}

TEST_F(OutputTargets, FeaturesGoToTheNextWordOfTheEntrysCategoryInTheClause)
{
    Verse({{u"{"}, {u"a", u"N-1A0x"}, {u"("}, {u"c", u"V-1Ax"}, {u")"}, {u"b", u"V-1Ax"}, {u"}"}});
    Entries({{u"b", u"V-y,"}});
    // The call starts at token 1, a noun, but the entry is a verb's. The search moves on, passes
    // over the phrase in tokens 2 to 4 with its verb, and changes the verb at token 5.
    engine.SetWordFeatures(0, 1, label);
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"V-1Ax"));  // inside a nested phrase
    EXPECT_EQ(doc.TranslationFeatures[5], CString(u"V-1Ay"));

    // No "}" to end the search: it stops at the verse's end.
    Verse({{u"a", u"N-1A0x"}, {u"b", u"N-1A0x"}});
    // Verse doesn't touch the entries, so the verb pattern is still loaded and neither noun
    // matches it.
    engine.SetWordFeatures(0, 0, label);
    EXPECT_EQ(doc.TranslationFeatures[0], CString(u"N-1A0x"));
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"N-1A0x"));
}

TEST_F(OutputTargets, TargetCodesDeleteRemoveOrLeaveTheWord)
{
    struct Case {
        const char16_t* features;
        const char16_t* code;
        int index;               // entry index afterwards
        const char16_t* target;  // target word afterwards
        const char16_t* history; // of the word, then of the "{"
        const char16_t* holder;
    };
    // -10 deletes outright, while -4 deletes only if the features carry "~!~Delete". Deletion
    // keeps the target word and writes its line to the "{", which outlasts the word; -2 empties
    // the target word and writes the line to the word itself. The history shows bee+s[3] as bees,
    // without the plus sign and the bracketed part.
    const Case cases[] = {
        {u"V-", u"-10", -99, u"bee+s[3]", u"", u"bees@@10@105@Order@2\r\n"},
        {u"V-~!~Delete", u"-4", -99, u"bee+s[3]", u"", u"bees@@10@105@Order@2\r\n"},
        {u"V-~!~other", u"-4", 5, u"bee+s[3]", u"", u""},
        {u"V-", u"-2", -1, u"", u"bees@@10@105@Order@2\r\n", u""},
        {u"V-", u"-1", 5, u"bee+s[3]", u"", u""},
        {u"V-", u"5", 5, u"bee+s[3]", u"", u""},               // already that entry
        {u"Def (clitic)", u"-1", 5, u"bee+s[3]", u"", u""},   // a clitic never changes a word
    };
    for (const Case& c : cases) {
        Verse({{u"{"}, {u"b", u"V-1Ax", u"bee+s[3]"}, {u"}"}});
        // Starting from 5 shows whether a code touched the index, and makes code "5" name the
        // entry the word already has.
        doc.TranslationEntryIndexes[1] = 5;
        Entries({{u"b", c.features, c.code}});
        EXPECT_EQ(engine.SetTargetWord(0, 1, label), 0);
        EXPECT_EQ(doc.TranslationEntryIndexes[1], c.index) << CString(c.code).ToUtf8() << " " << CString(c.features).ToUtf8();
        EXPECT_EQ(doc.TranslationTargetWords[1], CString(c.target)) << CString(c.code).ToUtf8();
        EXPECT_EQ(History(1), CString(c.history)) << CString(c.code).ToUtf8();
        EXPECT_EQ(History(0), CString(c.holder)) << CString(c.code).ToUtf8();
    }
}

// Removing a target word that is already empty records no removal.
TEST_F(OutputTargets, RemovingAnEmptyTargetWordWritesNoHistoryLine)
{
    Verse({{u"{"}, {u"b", u"V-1Ax", u""}, {u"}"}});
    doc.TranslationEntryIndexes[1] = 5;
    Entries({{u"b", u"V-", u"-2"}});
    EXPECT_EQ(engine.SetTargetWord(0, 1, label), 0);
    // The entry index is still reset from 5 to -1; only the history line is left out.
    EXPECT_EQ(doc.TranslationEntryIndexes[1], -1);
    EXPECT_EQ(History(1), CString());
    EXPECT_EQ(History(0), CString());
}

TEST_F(OutputTargets, ADeletedWordWithoutAHoldingBracketLosesOnlyItsHistoryLine)
{
    Verse({{u"a", u"V-1Ax", u"ay"}, {u"b", u"V-1Ax", u"bee"}});
    Entries({{u"a", u"V-", u"-10"}});
    engine.SetTargetWord(0, 0, label);
    EXPECT_EQ(doc.TranslationEntryIndexes[0], -99);
    EXPECT_EQ(History(0), CString());
    EXPECT_EQ(History(1), CString());

    // Marked words are left alone by both setters.
    Entries({{u"a", u"V-y,", u"-2"}});
    // No Verse call came in between, so token 0 still has its -99. Without that mark, -2 would
    // empty "ay" and the pattern would turn V-1Ax into V-1Ay.
    engine.SetTargetWord(0, 0, label);
    engine.SetWordFeatures(0, 0, label);
    EXPECT_EQ(doc.TranslationTargetWords[0], CString(u"ay"));
    EXPECT_EQ(doc.TranslationFeatures[0], CString(u"V-1Ax"));
}

TEST_F(OutputTargets, ADeletedCliticTakesOnlyItsOwnMarkersOffTheBracket)
{
    Verse({{u"{"}, {u"(", u"NP-", u"|de[Def]-|la[Art]-"}, {u"a", u"N-1A0x"}, {u")", u"", u"-en[Def]|"}, {u"}"}});
    Entries({{u"x", u"Def (clitic)", u"-10"}});
    // The entry's category, Def, picks the markers: "|de[Def]-" leaves the opening bracket and
    // "|la[Art]-" stays. The second call does the same for the closing bracket, whose marker has
    // its hyphen in front.
    engine.SetTargetWord(0, 1, label);
    engine.SetTargetWord(0, 3, label);
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"|la[Art]-"));
    EXPECT_EQ(History(1), CString(u"|de[Def]-@") + label);
    EXPECT_EQ(doc.TranslationTargetWords[3], CString());
    // The bracket itself must not get -99, or the sweep would take it out of the verse along with
    // the marker.
    EXPECT_EQ(doc.TranslationEntryIndexes[1], -1);
}

TEST_F(OutputTargets, StepModeExplainsADeletion)
{
    Verse({{u"{"}, {u"b", u"V-1Ax", u"bee"}, {u"}"}});
    Entries({{u"b", u"V-", u"-10"}});
    engine.StepMode = TRUE;
    window.AlwaysStep = true;
    engine.SetTargetWord(0, 1, label);
    // The whole list is compared, so an extra, missing or reordered step fails the test.
    const std::vector<CString> expected = {
        u"Now ready to set this target word highlighted in blue to the word specified by the output structure.",
        u"The output structure specified that this word highlighted in blue is to be deleted.",
        u"Just deleted a word."};
    EXPECT_EQ(window.Messages(), expected);
    EXPECT_EQ(window.Steps[0].Word, 0);
    EXPECT_EQ(window.Steps[0].StructureFlag, 0);
}

}  // namespace

namespace {

TEST_F(OutputTargets, APhraseGoesWholeOnlyWhenAllItsEntriesDeleteTheirWords)
{
    const char16_t* codes[] = {u"-10", u"-1"};  // the code of b's entry
    for (const char16_t* code : codes) {
        Verse({{u"{"}, {u"(", u"NP-"}, {u"a", u"N-1A0x", u"ay"}, {u"b", u"N-1A0x", u"bee"}, {u")"}, {u"c"}, {u"}"}});
        // The entry for ")" has the default code -1 and doesn't stop the phrase from going; only
        // the entries of the words a and b decide.
        Entries({{u"(", u"n-", u"-10"}, {u"a", u"N-", u"-10"}, {u"b", u"N-", code}, {u")"}});
        engine.SetTargetWord(0, 1, label);
        const bool whole = CString(code) == u"-10";
        // If b's entry keeps its word, only the opening bracket is marked. Word a stays at -1
        // although its own entry says -10, because this call applies entry 0 alone.
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(doc.TranslationEntryIndexes[t], t == 1 || whole ? -99 : -1) << t;
        EXPECT_EQ(doc.TranslationEntryIndexes[5], -1);
        EXPECT_EQ(History(0), whole ? u"ay@" + label + u"bee@" + label : CString());
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
