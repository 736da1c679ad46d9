// The stored text of a Table clitic rule: written from the table and read
// back, trimmed cells, the morpheme check, damaged texts and the table's
// capacity.
#include "editors/Clitic/CliticTable.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Fields in order: the table's features (empty here) up to the first ">|<", the row and column
// counts, the row labels, the row heading width, a width and label per column, then the cells row
// by row. After "<|>" each comment ends with "^", so a "|" inside a comment belongs to its text.
const char16_t* const Example = u">|<2|2|Singular@S,,^^|Plural@P,,^^|60|100|Near@,a,^^|100|Far@,b,^^|ni|na|nu|"
                                u"no (far)|<|>after vowels|^^^^";

// Accepts every morpheme, so a test using it sees only how Write lays out the text.
bool AnyMorpheme(const CString&) { return true; }

TEST(CliticTable, ATableIsWrittenAndReadBackUnchanged)
{
    CliticTable table;
    ASSERT_TRUE(table.Read(Example));
    EXPECT_EQ(table.TableFeatures, u"");
    EXPECT_EQ(table.RowLabels, (std::vector<CString>{u"Singular@S,,^^", u"Plural@P,,^^"}));
    EXPECT_EQ(table.RowHeadingWidth, 60);
    EXPECT_EQ(table.Columns, (std::vector<CliticTableColumn>{{100, u"Near@,a,^^"}, {100, u"Far@,b,^^"}}));
    EXPECT_EQ(table.Cell(1, 1), u"no (far)");
    EXPECT_EQ(table.Comments, (std::vector<CString>{u"after vowels|", u"", u"", u""}));
    EXPECT_EQ(table.Write(AnyMorpheme), Example);

    table.TableFeatures = u"N,,^^";
    table.Comments.assign(4, CString());
    // Row by row, these four become "ka", one blank, "ko (to)" and an empty field.
    table.Cells = {u"  ka ", u"   ", u" ko (to) ", u""};
    EXPECT_EQ(table.Write(AnyMorpheme),
        u"N,,^^>|<2|2|Singular@S,,^^|Plural@P,,^^|60|100|Near@,a,^^|100|Far@,b,^^|ka| |ko (to)||<|>^^^^")
        << "cells trimmed, a cell of blanks kept as one blank, one \"^\" per comment";
}

TEST(CliticTable, AMorphemeTheAlphabetRefusesWritesNothing)
{
    CliticTable table;
    ASSERT_TRUE(table.Read(Example));
    std::vector<CString> asked;
    // Write asks cell by cell in row order. The refusal of "nu", the third cell, ends the walk and
    // empties the whole result, so no half-written rule comes back.
    EXPECT_EQ(table.Write([&](const CString& m) {
        asked.push_back(m);
        return m != u"nu";
    }),
        u"");
    EXPECT_EQ(asked, (std::vector<CString>{u"ni", u"na", u"nu"})) << "the gloss is not checked";
}

TEST(CliticTable, DamagedAndOversizedTextsReadWhatTheyHold)
{
    CliticTable table;
    // Two rows and one column are announced but only one label follows. Missing labels read as
    // empty and the missing width as 0, and Read still returns true because the counts are within
    // the limits.
    EXPECT_TRUE(table.Read(u"x>|<2|1|A|"));
    EXPECT_EQ(table.TableFeatures, u"x");
    EXPECT_EQ(table.RowLabels, (std::vector<CString>{u"A", u""}));
    EXPECT_EQ(table.Columns, (std::vector<CliticTableColumn>{{0, u""}}));
    EXPECT_EQ(table.Cells, (std::vector<CString>{u"", u""}));
    EXPECT_EQ(table.Comments, (std::vector<CString>{u"", u""}));
    // Counts that are not numbers read as 0. The same table is read into again, so nothing of the
    // previous text may remain.
    EXPECT_TRUE(table.Read(u">|<a|b|"));
    EXPECT_EQ(table.RowCount(), 0);
    // Counts far past what the text holds end with the text.
    EXPECT_FALSE(table.Read(u">|<2000000000|2000000000|A|60|100|B|ka|<|>note^"));
    // Both counts are cut to the table's limits, and the false result reports that.
    EXPECT_EQ(table.RowCount(), 20);
    EXPECT_EQ(table.ColumnCount(), 50);
    // With 20 labels to fill, the fields after the counts are taken in turn: A, 60, 100, B, ka, so
    // "ka" lands at index 4.
    EXPECT_EQ(table.RowLabels.at(4), u"ka") << "the fields it has are row labels";
    EXPECT_EQ(table.Cell(0, 0), u"");
    // The comments are found by their own "<|>" mark, even though the labels used up every field
    // before it.
    EXPECT_EQ(table.Comment(0, 0), u"note");

    // 21 rows of 51 columns: the first 20 x 50 are kept, cell by cell.
    CString big = u">|<21|51|";
    for (int r = 0; r < 21; ++r)
        big += u"row|";
    big += u"60|";
    for (int c = 0; c < 51; ++c)
        big += u"100|col|";
    // Each cell names its place: the row as a letter, the column as its last digit. The 51st cell
    // of the first row is therefore "rac0", which is what Cell(1, 0) would hold if only 50 cells
    // were passed over per row.
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 51; ++c)
            big += u"r" + CString(static_cast<char16_t>(u'a' + r)) + u"c" + CString(static_cast<char16_t>(u'0' + c % 10)) + u"|";
    EXPECT_FALSE(table.Read(big));
    EXPECT_EQ(table.RowCount(), 20);
    EXPECT_EQ(table.ColumnCount(), 50);
    EXPECT_EQ(table.Cell(1, 0), u"rbc0") << "the second row starts after the first row's 51st cell";
    EXPECT_EQ(table.Write(AnyMorpheme).Left(10), u">|<20|50|r");
}

TEST(CliticTable, TypedTextHoldingASeparatorOfItsFieldIsFound)
{
    // Each case gives a text, the field it is typed into and the separator to be found, empty for
    // none. "@" matters only in a label and "^" only in a comment, so the same text can be fine in
    // a cell.
    const std::tuple<const char16_t*, CliticTableField, const char16_t*> cases[] = {
        {u"plain", CliticTableField::Label, u""},
        {u"a@b", CliticTableField::Label, u"@"},
        {u"a@b", CliticTableField::Cell, u""},
        {u"ka|ko", CliticTableField::Cell, u"|"},
        {u"x>|<y", CliticTableField::Cell, u">|<"},
        {u"two^three", CliticTableField::Comment, u"^"},
        {u"two^three", CliticTableField::Cell, u""},
    };
    for (const auto& [text, kind, found] : cases)
        EXPECT_EQ(FindCliticTableSeparator(text, kind), found) << CString(text).ToUtf8();
}

}  // namespace

namespace {

TEST(CliticTable, AddedAndMovedColumnsAndRowsKeepEachCellWithItsComment)
{
    CliticTable table;
    ASSERT_TRUE(table.Read(Example));
    ASSERT_TRUE(table.AddColumn(u"Middle@,c,^^", 100));
    // Cells is one flat list, row after row, so a new last column puts an empty cell at index 2
    // and another at index 5.
    EXPECT_EQ(table.Cells, (std::vector<CString>{u"ni", u"na", u"", u"nu", u"no (far)", u""}));
    EXPECT_EQ(table.Comment(0, 0), u"after vowels|");
    table.SetComment(1, 1, u"far off|");
    // The columns go from Near, Far, Middle to Far, Middle, Near. The comment at (1, 1) follows
    // its column to (1, 0).
    table.MoveColumn(0, 2);
    EXPECT_EQ(table.Columns[2].Label, u"Near@,a,^^");
    EXPECT_EQ(table.Cells, (std::vector<CString>{u"na", u"", u"ni", u"no (far)", u"", u"nu"}));
    EXPECT_EQ(table.Comment(0, 2), u"after vowels|");
    EXPECT_EQ(table.Comment(1, 0), u"far off|");
    table.MoveRow(1, 0);
    EXPECT_EQ(table.RowLabels[0], u"Plural@P,,^^");
    EXPECT_EQ(table.Cell(0, 0), u"no (far)");
    EXPECT_EQ(table.Comment(0, 0), u"far off|");
    EXPECT_EQ(table.Comment(1, 2), u"after vowels|");
    table.MoveRow(1, 1);
    table.MoveColumn(0, 7);  // no such column: nothing moves
    EXPECT_EQ(table.Cell(0, 0), u"no (far)");

    // ASSERT_TRUE leaves the test on a refusal; with EXPECT_TRUE an early refusal would keep this
    // loop running forever.
    while (table.ColumnCount() < CliticTableColumnLimit)
        ASSERT_TRUE(table.AddColumn(u"c", 100));
    EXPECT_FALSE(table.AddColumn(u"c", 100));
    while (table.RowCount() < CliticTableRowLimit)
        ASSERT_TRUE(table.AddRow(u"r"));
    EXPECT_FALSE(table.AddRow(u"r"));
    EXPECT_EQ(table.Cells.size(), 1000u);
    // Going from 3 to 50 columns moves cell (1, 2) from index 5 to 52 in Cells; its comment must
    // still answer to the same row and column.
    EXPECT_EQ(table.Comment(1, 2), u"after vowels|");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
