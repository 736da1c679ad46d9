// Rows of the verse grids, hit testing, scrolling and boundary colours.
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

class GridRowsTest : public AnalysisVerseTest {};

using Starts = std::array<int, CUtilitiesView::kLineSlots>;

std::vector<int> StartsUpTo(const Starts& starts, int count)
{
    std::vector<int> first;
    for (int i = 0; i < count; ++i)
        first.push_back(starts[i]);
    return first;
}

TEST_F(GridRowsTest, TokensBreakIntoRowsAtTheLineLimit)
{
    Starts starts{};
    struct Case {
        std::vector<int> widths;
        int limit;
        std::vector<int> expected;  // the first slots
    };
    const Case cases[] = {
        {{}, 100, {0, 0, -1}},
        {{30, 30, 30}, 100, {0, 3, -1}},
        {{30, 30, 30}, 99, {0, 2, 3, -1}},       // 10 + 90 = 100 > 99
        {{30, 30, 30}, 100, {0, 3, -1}},         // exactly at the limit stays
        {{30, 200, 30}, 100, {0, 1, 2, 3, -1}},  // a token wider than the limit is a row of its own
        {{200, 30}, 100, {0, 0, 1, 2, -1}},      // row 0 stays empty
    };
    for (const Case& c : cases) {
        CUtilitiesView::BreakLines(c.widths, c.limit, starts);
        EXPECT_EQ(StartsUpTo(starts, static_cast<int>(c.expected.size())), c.expected);
    }
    // 500 tokens a row each: the table's 100 slots are never overrun; the
    // rows past the 98th break stay on the last row.
    CUtilitiesView::BreakLines(std::vector<int>(500, 200), 100, starts);
    EXPECT_EQ(starts[98], 97);
    EXPECT_EQ(starts[99], 500);
    EXPECT_EQ(CUtilitiesView::GridRowOfToken(starts, 499), 98);
}

TEST_F(GridRowsTest, ScrollingFindsAnyRowAndNeverRowMinusOne)
{
    Starts starts{};
    CUtilitiesView::BreakLines(std::vector<int>(60, 60), 100, starts);  // one token per row
    EXPECT_EQ(CUtilitiesView::GridRowOfToken(starts, 0), 0);
    EXPECT_EQ(CUtilitiesView::GridRowOfToken(starts, 5), 5);
    // Past row 49 the row is still found; it used to come out as -1.
    EXPECT_EQ(CUtilitiesView::GridRowOfToken(starts, 49), 49);
    EXPECT_EQ(CUtilitiesView::GridRowOfToken(starts, 55), 55);
    EXPECT_EQ(CUtilitiesView::ScrolledFirstRow(CUtilitiesView::GridRowOfToken(starts, 55), 0), 54);

    // Three rows count as visible.
    EXPECT_EQ(CUtilitiesView::ScrolledFirstRow(0, 3), 0);
    EXPECT_EQ(CUtilitiesView::ScrolledFirstRow(5, 0), 4);
    EXPECT_EQ(CUtilitiesView::ScrolledFirstRow(2, 0), 0);
}

TEST_F(GridRowsTest, HitsAreTheTokensOfTheGridAsked)
{
    SetTokens({{u"a"}, {u"b"}});
    m_view->WordRects[0] = {10, 0, 40, 30};
    m_view->WordRects[1] = {40, 0, 70, 30};
    m_view->WordRects[2] = {0, 0, 1000, 1000};  // past the verse
    EXPECT_EQ(m_view->HitTestWord(TRUE, POINT{40, 30}), 0);  // edges included, first wins
    EXPECT_EQ(m_view->HitTestWord(TRUE, POINT{41, 5}), 1);
    EXPECT_EQ(m_view->HitTestWord(TRUE, POINT{100, 5}), -1);
    m_view->LowerWordCount = 1;
    m_view->LowerWordRects[0] = {100, 0, 120, 30};
    EXPECT_EQ(m_view->HitTestWord(FALSE, POINT{110, 5}), 0);
    EXPECT_EQ(m_view->HitTestWord(FALSE, POINT{20, 5}), -1);
}

TEST_F(GridRowsTest, ClauseBoundariesArePairedByColour)
{
    constexpr int red = 0x0000FF, blue = 0xFF0000, violet = 0xFF00FF, green = 0x36E82D;
    // { [ ] } { } { } { } { }
    SetTokens({{u"{"}, {u"["}, {u"]"}, {u"}"}, {u"{"}, {u"}"}, {u"{"}, {u"}"}, {u"{"}, {u"}"}, {u"{"}, {u"}"}});
    m_view->ColorMatchingBoundaries();
    const int expected[] = {red, blue, blue, red, violet, violet, green, green, red, red, blue, blue};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(m_doc->TraceWordColors[i], expected[i]) << i;

    // Single Sentence: no pairing; the current proposition is red, and
    // clearing the colours shows it again.
    m_view->ClearTraceWordColors();
    m_view->SingleSentenceMode = TRUE;
    m_view->CurrentPart = 2;
    m_view->ColorMatchingBoundaries();
    EXPECT_EQ(m_doc->TraceWordColors[0], 0);
    m_view->ClearTraceWordColors();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(m_doc->TraceWordColors[i], i == 4 || i == 5 ? red : 0) << i;
    m_view->CurrentPart = 9;
    m_view->ClearTraceWordColors();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(m_doc->TraceWordColors[i], 0) << i;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
