#include "tools/Search/GrammarSearchMatcher.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

TEST(GrammarSearchMatcherTest, FeatureListsMeetAtTheSameLevelAndPosition)
{
    const struct {
        const char16_t* candidate;
        const char16_t* wanted;
        BOOL match;
    } cases[] = {
        {u"A,,^^", u"A,^^", TRUE},           // position 1, closed by a comma
        {u",A,^^", u"A,^^", FALSE},          // another position
        {u"^A,^", u"A,^^", FALSE},           // another level
        {u"^^,,B,", u"^^,,B,", TRUE},        // the clause level
        {u",,C,^^", u",,C^^", TRUE},         // a last wanted position that no comma closes
        {u",,C^^", u",,C^^", TRUE},          // ... nor the candidate's
        {u"!A,^^", u"A,^^", TRUE},           // the "!" of an excluded value is not read
        {u"A!B,^^", u"B,^^", TRUE},
        {u"!A,^^", u"B,^^", FALSE},
        {u"!A,^^", u"!B,^^", TRUE},          // ... it is a character like the letters
        {u",!A,^^", u"A,^^", FALSE},         // ... and keeps its position
        {u"", u"A,^^", FALSE},               // empty candidate
        {u"A,^^", u",^^", FALSE},            // empty wanted position
        {u"AB", u"^^B,", TRUE},              // without "^" the whole text is the clause part
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGrammarSearchMatcher::MatchFeatureList(c.candidate, c.wanted), c.match)
            << CString(c.candidate).ToUtf8() << " / " << CString(c.wanted).ToUtf8();
}

// A clause holding a noun phrase (with a noun inside), a noun directly in
// the clause and a verb; then a second structure after "-*-".
const char16_t* const kStructures =
    u"[~|c-,,M,\r\n"
    u"(~|n-,P,\r\n"
    u"dog~|N-A,,\r\n"
    u")~|n-\r\n"
    u"cat~|N-,B,\r\n"
    u"run~|V-,,\r\n"
    u"]~|c-"
    u"-*-"
    u"[~|c-,,S,\r\n"
    u"bird~|N-,,Q,\r\n"
    u"]~|c-";

TEST(GrammarSearchMatcherTest, StructureConstituentsCarryTheirPhraseAndClauseLabels)
{
    CGrammarSearchMatcher m;
    const struct {
        int category;
        const char16_t* wanted;
        BOOL match;
    } cases[] = {
        {1, u"A,^P,^", TRUE},     // the noun in the phrase: word part
        {1, u"^,P,^", TRUE},      // ... its phrase's label
        {1, u"^^,,M,", TRUE},     // ... its clause's label
        {1, u",B,^^", TRUE},      // the noun directly in the clause
        {1, u",,Q,^^", TRUE},     // a noun of the second structure
        {1, u"^^,,S,", TRUE},     // ... with its own clause
        {2, u"A,^^", FALSE},      // the verb has no such value
        {101, u"^,P,^", TRUE},    // the phrase line itself
        {101, u"^^,,M,", TRUE},
        {105, u"^^,,S,", TRUE},
        {105, u"^,P,^", FALSE},
    };
    for (const auto& c : cases) {
        m.Category = c.category;
        EXPECT_EQ(m.MatchStructureConstituents(kStructures, c.wanted), c.match)
            << c.category << " " << CString(c.wanted).ToUtf8();
    }

    // The enclosing lines of the first structure.
    m.MatchStructureConstituents(CString(kStructures).Left(CString(kStructures).Find(u"-*-")), u"");
    EXPECT_EQ(m.FindEnclosingPhrase(2), 1);
    EXPECT_EQ(m.FindEnclosingPhrase(4), -1);
    EXPECT_EQ(m.FindEnclosingClause(4), 0);
    EXPECT_EQ(m.FindEnclosingClause(0), 0);
}

TEST(GrammarSearchMatcherTest, PhraseInsideAnEmbeddedClauseIsNotTheWordsPhrase)
{
    // The noun stands in the outer clause; the phrase belongs to the embedded one.
    CGrammarSearchMatcher m;
    m.Category = 1;
    const CString s = u"[~|c-,,M,\r\n[~|c-,,S,\r\n(~|n-,P,\r\n)~|n-\r\n]~|c-\r\nman~|N-A,";
    EXPECT_FALSE(m.MatchStructureConstituents(s, u"^,P,^"));
    EXPECT_TRUE(m.MatchStructureConstituents(s, u"^^,,M,"));
    EXPECT_FALSE(m.MatchStructureConstituents(s, u"^^,,S,"));
}

TEST(GrammarSearchMatcherTest, ConstituentListItems)
{
    CGrammarSearchMatcher m;
    // A noun phrase item whose pattern is head word "*" phrase, a literal, a verb.
    const CString list = u"101|A,*,P,|x|0^&9|B,|0^2|,C,|1^";
    const struct {
        int category;
        const char16_t* wanted;
        BOOL match;
    } cases[] = {
        {1, u"A,^^", TRUE},       // the head word's pattern, as the noun
        {1, u",P,^^", FALSE},
        {101, u"^,P,^", TRUE},    // the phrase's own pattern
        {101, u"^A,^", FALSE},
        {9, u"^B,^", FALSE},      // the literal is never tested
        {2, u",C,^^", TRUE},
        {2, u"C,^^", FALSE},
    };
    for (const auto& c : cases) {
        m.Category = c.category;
        EXPECT_EQ(m.MatchConstituentList(list, c.wanted), c.match)
            << c.category << " " << CString(c.wanted).ToUtf8();
    }
}

TEST(GrammarSearchMatcherTest, TopicsAndConceptsOfAStructure)
{
    EXPECT_TRUE(CGrammarSearchMatcher::MatchGrammarTopic(u"3|12", u"12"));
    EXPECT_FALSE(CGrammarSearchMatcher::MatchGrammarTopic(u"3|12", u"1"));
    EXPECT_FALSE(CGrammarSearchMatcher::MatchGrammarTopic(u"", u""));

    const CString s = u"[~|c-\r\n*Adog~|N-,~|17,18\r\n(Bcat,Aman)~|N-,\r\nrun~|V-~|5\r\n]~|c-";
    EXPECT_EQ(CGrammarSearchMatcher::FindConceptInStructure(s, 1, FALSE), CString(u"Adog|Bcat|Aman|"));
    // The second noun line has one "~|": an empty target item.
    EXPECT_EQ(CGrammarSearchMatcher::FindConceptInStructure(s, 1, TRUE), CString(u"17|18||"));
    EXPECT_EQ(CGrammarSearchMatcher::FindConceptInStructure(s, 2, TRUE), CString(u"5|"));
    EXPECT_EQ(CGrammarSearchMatcher::FindConceptInStructure(s, 3, FALSE), CString());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
