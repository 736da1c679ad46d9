#include "shared/FontRuns.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

TEST(FontRuns, AppendingToACommentAddsARunForTheTargetText)
{
    const struct {
        const char16_t* comment;
        const char16_t* runs;
        const char16_t* plain;
        const char16_t* target;
        const char16_t* expectedComment;
        const char16_t* expectedRuns;
    } cases[] = {
        // The reference alone on an empty comment: a one-character run.
        {u"  ", u"", u"Gen 1:1", u"", u"  Gen 1:1  ", u"11,11"},
        {u"", u"", u"ab", u"xyz", u"  ab  xyz", u"6,9"},
        // Earlier runs stay ahead of the new one.
        {u"  ok", u"3,4", u"ab", u"xyz", u"  ok  ab  xyz", u"3,4,10,13"},
        {u"  ok", u"", u"", u"xyz", u"  ok    xyz", u"8,11"},
        // Nothing to append changes nothing.
        {u"  ok", u"3,4", u"", u"", u"  ok", u"3,4"},
    };
    for (const auto& c : cases) {
        CString comment = c.comment;
        CString runs = c.runs;
        FontRuns::AppendToComment(comment, runs, c.plain, c.target);
        EXPECT_EQ(comment, CString(c.expectedComment)) << CString(c.comment).ToUtf8();
        EXPECT_EQ(runs, CString(c.expectedRuns)) << CString(c.comment).ToUtf8();
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
