// Moving cell by cell through a table rule and entry by entry through a
// phrase-builder rule, both ways.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/RuleSubWalks.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Position = std::tuple<int, int, int, int>;  // result, layer, row, column

std::vector<Position> TableMoves(const CString& text, AdaptationCursor c, BOOL forward, int moves)
{
    std::vector<Position> seen;
    for (int i = 0; i < moves; ++i) {
        const int result = StepTableCell(text, forward, c);
        seen.emplace_back(result, c.tableLayer, c.tableRow, c.tableColumn);
    }
    return seen;
}

TEST(RuleSubWalks, TableCellsBothWays)
{
    const CString one = u"L>|<2|2|a|b|80|50|1|50|2|w|x|y|z|~!~note~!!~";
    AdaptationCursor c;
    c.inTable = TRUE;
    EXPECT_EQ(TableMoves(one, c, TRUE, 4),
              (std::vector<Position>{{1, 0, 0, 1}, {1, 0, 1, 0}, {1, 0, 1, 1}, {0, 0, 0, 0}}));
    AdaptationCursor end = c;
    for (int i = 0; i < 3; ++i)
        StepTableCell(one, TRUE, end);
    StepTableCell(one, TRUE, end);
    EXPECT_FALSE(end.inTable);

    c.tableLayer = c.tableRow = c.tableColumn = -1;
    EXPECT_EQ(TableMoves(one, c, FALSE, 5),
              (std::vector<Position>{{1, 0, 1, 1}, {1, 0, 1, 0}, {1, 0, 0, 1}, {1, 0, 0, 0}, {0, 0, -1, 1}}));

    // Into the next layer, whose first cell is empty, and back.
    const CString two = one + u"M>|<1|3|a|80|50|1|50|2|50|3||q|r|~!!~";
    c.tableLayer = 0;
    c.tableRow = c.tableColumn = 1;
    EXPECT_EQ(TableMoves(two, c, TRUE, 1), (std::vector<Position>{{1, 1, 0, 0}}));
    c.tableLayer = 1;
    c.tableRow = c.tableColumn = 0;
    EXPECT_EQ(TableMoves(two, c, FALSE, 1), (std::vector<Position>{{1, 0, 1, 1}}));
    // A stale position changes nothing.
    c.tableLayer = 5;
    EXPECT_EQ(TableMoves(two, c, TRUE, 1), (std::vector<Position>{{0, 5, 0, 0}}));
    EXPECT_TRUE(c.inTable);
}

TEST(RuleSubWalks, PhraseBuilderEntriesSkipEmptyOnesAndRowHeads)
{
    // Layer 0: 2 rows of 3 columns; layer 1: all items empty; layer 2: 3 x 4.
    const CString text = u"A>|<2|3|r>|<s>|<60|40|x|40|y|40|z|h|p||H|q|r|~!!~"
                         u"B>|<1|2|r>|<60|40|x|40|y|full||~!!~"
                         u"C>|<3|4|r>|<s>|<t>|<60|40|a|40|b|40|c|40|d|h||||h||||h|||last|~!!~";
    std::vector<Position> forward;
    AdaptationCursor c;
    c.builderColumn = 0;
    while (StepPhraseBuilderItem(text, TRUE, c))
        forward.emplace_back(1, c.builderLayer, c.builderRow, c.builderColumn);
    EXPECT_EQ(forward, (std::vector<Position>{{1, 0, 0, 1}, {1, 0, 1, 1}, {1, 0, 1, 2}, {1, 2, 2, 3}}));
    EXPECT_EQ(c.builderLayer, 4);

    // Entered from the end at 100, 100, 100.
    c.builderLayer = c.builderRow = c.builderColumn = 100;
    std::vector<Position> back;
    while (StepPhraseBuilderItem(text, FALSE, c))
        back.emplace_back(1, c.builderLayer, c.builderRow, c.builderColumn);
    EXPECT_EQ(back, (std::vector<Position>{{1, 2, 2, 3}, {1, 0, 1, 2}, {1, 0, 1, 1}, {1, 0, 0, 1}}));
    EXPECT_EQ(c.builderLayer, -1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
