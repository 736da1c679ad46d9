// The walk cursor's saved text: what each six-field text restores, and that
// saving a restored cursor gives the text back.
#include <gtest/gtest.h>

#include <tuple>

#include "views/Adaptation/AdaptationCursor.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

std::string Utf8(const CString& s) { return testing::PrintToString(s); }

// A text is step, category, group, rule, a 0 and an item number, with a bar after each. In a rule
// step the item number also packs the position inside the rule, and its size tells which kind of
// position it is.
TEST(AdaptationCursorText, RestoresEachEncodingAndRoundTrips)
{
    struct Case {
        const char16_t* text;
        int step, category, group, rule, item;
        BOOL table, builder, suppletive;
        int layer, row, column;  // of the flag that is set
    };
    // A table cell is (layer + 1) * 10000 + column * 100 + row, so 30405 is layer 2, column 4, row
    // 5. A phrase builder entry is (layer + 1) * 1000 + row * 100 + column, so 2107 is layer 1,
    // row 1, column 7. A suppletive form is 100000 + layer. Note that the two layouts put row and
    // column in opposite order.
    const Case cases[] = {
        {u"4|3|2|5|0|30405|", 4, 3, 2, 5, 30405, TRUE, FALSE, FALSE, 2, 5, 4},
        {u"1|2|1|1|0|100003|", 1, 2, 1, 1, 100003, FALSE, FALSE, TRUE, 3, 0, 0},
        {u"4|1|1|2|0|2107|", 4, 1, 1, 2, 2107, FALSE, TRUE, FALSE, 1, 1, 7},
        {u"6|2|1|1|0|10000|", 6, 2, 1, 1, 10000, TRUE, FALSE, FALSE, 0, 0, 0},
        {u"0|1|0|0|0|57|", 0, 1, 0, 0, 57, FALSE, FALSE, FALSE, 0, 0, 0},
        // In the stem, form and inserted-word steps a large index is an index.
        {u"0|1|1|0|0|4999|", 0, 1, 1, 0, 4999, FALSE, FALSE, FALSE, 0, 0, 0},
        {u"2|1|3|0|0|12345|", 2, 1, 3, 0, 12345, FALSE, FALSE, FALSE, 0, 0, 0},
        {u"3|2|0|0|0|100001|", 3, 2, 0, 0, 100001, FALSE, FALSE, FALSE, 0, 0, 0},
        {u"7|0|1|0|0|0|", 7, 0, 1, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        const AdaptationCursor cursor = AdaptationCursor::FromStatusText(c.text);
        EXPECT_EQ(cursor.step, c.step);
        EXPECT_EQ(cursor.category, c.category);
        EXPECT_EQ(cursor.groupNumber, c.group);
        EXPECT_EQ(cursor.ruleNumber, c.rule);
        EXPECT_EQ(cursor.itemIndex, c.item);
        EXPECT_EQ(cursor.inTable, c.table);
        EXPECT_EQ(cursor.inPhraseBuilder, c.builder);
        EXPECT_EQ(cursor.inSuppletiveForms, c.suppletive);
        // The position is compared only behind the flag that is set; the zeros in the cases
        // without a flag are filler.
        if (c.table) {
            EXPECT_EQ((std::tuple{cursor.tableLayer, cursor.tableRow, cursor.tableColumn}),
                      (std::tuple{c.layer, c.row, c.column}));
        }
        if (c.builder) {
            EXPECT_EQ((std::tuple{cursor.builderLayer, cursor.builderRow, cursor.builderColumn}),
                      (std::tuple{c.layer, c.row, c.column}));
        }
        if (c.suppletive) {
            EXPECT_EQ(cursor.tableLayer, c.layer);
        }
        EXPECT_EQ(cursor.StatusText(), CString(c.text));
    }
}

TEST(AdaptationCursorText, ShortAndMissingTextsReadMissingFieldsAsZero)
{
    const AdaptationCursor first = AdaptationCursor::FromStatusText(u"0|1|0|0");
    EXPECT_EQ((std::tuple{first.step, first.category, first.groupNumber, first.ruleNumber, first.itemIndex}),
              (std::tuple{0, 1, 0, 0, 0}));
    // A category of 1 is enough to count as started, even with step, group, rule and item all 0.
    EXPECT_FALSE(first.NeverStarted());
    EXPECT_TRUE(AdaptationCursor::FromStatusText(u"0|0|0|0|0|0").NeverStarted());
    EXPECT_TRUE(AdaptationCursor::FromStatusText(u"0|0|0|0").NeverStarted());
    EXPECT_TRUE(AdaptationCursor::FromStatusText(u"").NeverStarted());
    // An empty field keeps its place, so the 2 behind it is still the group. A field without
    // leading digits reads as 0, and 12ab reads as 12.
    const AdaptationCursor odd = AdaptationCursor::FromStatusText(u"5||2|x|0|12ab");
    EXPECT_EQ((std::tuple{odd.step, odd.category, odd.groupNumber, odd.ruleNumber, odd.itemIndex}),
              (std::tuple{5, 0, 2, 0, 12}));
}

TEST(AdaptationCursorText, PositionsTheEncodingCannotHoldResumeAtTheRuleStart)
{
    struct Case {
        int step;
        BOOL table, builder;
        int layer, row, column, item;
        const char16_t* text;
    };
    // Without a range check, row 100 in column 2 would give 10000 + 200 + 100 = 10300, which reads
    // back as column 3, row 0. Layer 9 would give 100000, where the suppletive forms begin.
    // Builder rows have a single digit, so row 10 is refused there although a table cell can hold
    // it.
    const Case cases[] = {
        {4, TRUE, FALSE, 0, 100, 2, 0, u"4|1|1|1|0|0|"},    // row 100
        {4, TRUE, FALSE, 0, 3, 120, 0, u"4|1|1|1|0|0|"},    // column 120
        {1, TRUE, FALSE, 9, 0, 0, 0, u"1|1|1|1|0|0|"},      // tenth layer
        {5, TRUE, FALSE, -1, -1, -1, 0, u"5|1|1|1|0|0|"},   // before the first cell
        {4, FALSE, TRUE, 0, 10, 1, 0, u"4|1|1|1|0|0|"},     // builder row 10
        {4, FALSE, TRUE, 100, 100, 100, 0, u"4|1|1|1|0|0|"},  // before the first entry
        {4, TRUE, FALSE, 8, 99, 99, 0, u"4|1|1|1|0|99999|"},  // the largest that fits
        {6, FALSE, FALSE, 0, 0, 0, 2500, u"6|1|1|1|0|0|"},  // stale index in a rule step
        {0, FALSE, FALSE, 0, 0, 0, 2500, u"0|1|1|1|0|2500|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        AdaptationCursor cursor;
        cursor.step = c.step;
        cursor.category = cursor.groupNumber = cursor.ruleNumber = 1;
        cursor.inTable = c.table;
        cursor.inPhraseBuilder = c.builder;
        // Both sets of fields get the same numbers, so the flag alone decides which layout and
        // which limits apply.
        cursor.tableLayer = cursor.builderLayer = c.layer;
        cursor.tableRow = cursor.builderRow = c.row;
        cursor.tableColumn = cursor.builderColumn = c.column;
        // In step 6 a bare 2500 would read back as builder layer 1, row 5, column 0, so it is
        // dropped; in step 0 it is a plain index and is kept.
        cursor.itemIndex = c.item;
        EXPECT_EQ(cursor.StatusText(), CString(c.text));
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
