/*
 * Checks the three helpers that report or remove bracketed tags and plus signs in marked word
 * forms, including unclosed and empty ones.
 */
#include <gtest/gtest.h>

#include "generator/ExecuteRules.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

struct MarkCase {
    const char16_t* Form;
    const char16_t* HyphenTag;
    const char16_t* WithoutFinalTag;
    const char16_t* Plain;
};

// A tag is reported only after a final "+-": "ki[PL]+stem+-[EMPH]" gives "[EMPH]", while
// "-ni[ACC]" loses its tag but reports none.
TEST(HyphenMarks, TagsJointsAndLettersOfMarkedForms)
{
    const MarkCase cases[] = {
        {u"ki[PL]+stem+-[EMPH]", u"[EMPH]", u"ki[PL]+stem+-", u"kistem-"},
        {u"stem-ni", u"", u"stem-ni", u"stem-ni"},
        {u"-ni[ACC]", u"", u"-ni", u"-ni"},
        {u"stem[PL]-", u"", u"stem-", u"stem-"},
        {u"stem", u"", u"stem", u"stem"},
        {u"ni]", u"", u"ni]", u"ni]"},
        {u"stem+-[EMPH", u"", u"stem+-[EMPH", u"stem-[EMPH"},
        {u"al[ART]+bi[PREP]+kitab", u"", u"al[ART]+bi[PREP]+kitab", u"albikitab"},
        {u"", u"", u"", u""},
    };
    CExecuteRules engine;
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(CString(c.Form).ToUtf8());
        EXPECT_EQ(engine.GetHyphenMorphemeTag(c.Form), CString(c.HyphenTag));
        EXPECT_EQ(engine.StripFinalTag(c.Form), CString(c.WithoutFinalTag));
        EXPECT_EQ(engine.StripPlusMarks(c.Form), CString(c.Plain));
    }
}

TEST(HyphenMarks, AnUnclosedBracketEndsTheStrippingAndKeepsTheRest)
{
    CExecuteRules engine;
    EXPECT_EQ(engine.StripPlusMarks(u"a[X]+b[Y"), CString(u"ab[Y"));
    EXPECT_EQ(engine.StripPlusMarks(u"[[[["), CString(u"[[[["));
    // The first "[" runs to the first "]", so "[x[y]" goes as one tag and "ab" remains.
    EXPECT_EQ(engine.StripPlusMarks(u"a[x[y]b"), CString(u"ab"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
