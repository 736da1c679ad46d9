// The feature-copying skeleton written from two categories: the header's
// line numbers and the lines of the minimal clause.
#include "shared/StructureSkeleton.h"

#include <gtest/gtest.h>

#include "platform/testing.h"

namespace {
namespace ZARN_UNITY_ID {

CString Lines(std::initializer_list<const char16_t*> lines)
{
    CString text;
    for (const char16_t* line : lines)
        text += CString(line) + u"\r\n";
    return text + u">|<";
}

TEST(StructureSkeleton, SourceAndDestinationLinesOfEveryKindOfPair)
{
    const struct {
        int source, destination;
        const char16_t* header;
        CString body;
    } cases[] = {
        {1, 102, u"2**4**", Lines({u"{~|c-~|", u"(~|n-~|-1", u"0----~|N-~|", u")~|~|-1", u"(~|v-~|-1", u")~|~|-1", u"}~|~|"})},
        {3, 1, u"3**5**",
         Lines({u"{~|c-~|", u"(~|n-~|-1", u"(~|j-~|-1", u"0----~|A-~|", u")~|~|-1", u"0----~|N-~|", u")~|~|-1",
                u"}~|~|"})},
        {2, 106, u"2**4**",
         Lines({u"{~|c-~|", u"(~|v-~|-1", u"0----~|V-~|", u")~|~|-1", u"[~|c-~|-1", u"]~|~|-1", u"}~|~|"})},
        {1, 105, u"2**0**", Lines({u"{~|c-~|", u"(~|n-~|-1", u"0----~|N-~|", u")~|~|-1", u"}~|~|"})},
        // A relative clause inside the noun phrase is the destination.
        {1, 107, u"2**3**",
         Lines({u"{~|c-~|", u"(~|n-~|-1", u"0----~|N-~|", u"[~|c-~|-1", u"]~|~|-1", u")~|~|-1", u"}~|~|"})},
        // The adjective's own phrase, no noun phrase around it.
        {3, 103, u"2**1**", Lines({u"{~|c-~|", u"(~|j-~|-1", u"0----~|A-~|", u")~|~|-1", u"}~|~|"})},
        {1, 3, u"2**4**",
         Lines({u"{~|c-~|", u"(~|n-~|-1", u"0----~|N-~|", u"(~|j-~|-1", u"0----~|A-~|", u")~|~|-1", u")~|~|-1",
                u"}~|~|"})},
        {5, 101, u"2**1**", Lines({u"{~|c-~|", u"(~|n-~|-1", u"0----~|P-~|", u")~|~|-1", u"}~|~|"})},
        // The clause as source is the clause line.
        {105, 101, u"0**1**", Lines({u"{~|c-~|", u"(~|n-~|-1", u")~|~|-1", u"}~|~|"})},
        {8, 102, u"1**2**", Lines({u"{~|c-~|", u"0----~|r-~|", u"(~|v-~|-1", u")~|~|-1", u"}~|~|"})},
        // A destination without a row gives the source's line.
        {2, 107, u"2**2**", Lines({u"{~|c-~|", u"(~|v-~|-1", u"0----~|V-~|", u")~|~|-1", u"}~|~|"})},
        {4, 7, u"2**2**", Lines({u"{~|c-~|", u"(~|d-~|-1", u"0----~|a-~|", u")~|~|-1", u"}~|~|"})},
        // A source without a row (pronouns) stands at the clause line, not
        // at a number nothing set.
        {7, 101, u"0**1**", Lines({u"{~|c-~|", u"(~|n-~|-1", u")~|~|-1", u"}~|~|"})},
        {7, 7, u"0**0**", Lines({u"{~|c-~|", u"}~|~|"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildStructureSkeleton(c.source, c.destination), CString(c.header) + c.body)
            << c.source << " to " << c.destination;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
