// Grammar Spy's rule tables: clitic and spellout tables read into the table
// grid, their cells drawn, and the tips of their headings and cells.
#include "platform/grid/DataGridQt.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/DrawnInk.h"
#include "tests/views/GrammarSpy/SpyDisplayFixture.h"

#include <QImage>

#include <algorithm>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A heading belongs to a column only when row is the HeadingRow marker; otherwise the row's
// heading is returned and column is not looked at. Callers still pass HeadingColumn in that case,
// so the pair reads like a grid position.
CString Heading(CDatatbl& grid, long row, long column)
{
    return row == CDataGrid::HeadingRow ? grid.GetColumns().GetItem(column).GetHeading()
                                        : grid.GetRows().GetItem(row).GetHeading();
}

// Two rows of three cells, with comments, of a suffix table.
const CString kSuffixTable = u"Plural|A>|<2|3|Sg@A|Pl@B|40|60|Col1@C|70|Col2|80|Col3@D|"
                             u"s|*2|*10|man(annot)|*1|en|>^<c00^c01^^c10^c11^c12";

}  // namespace

class SpyTablesTest : public SpyDisplayTest {
protected:
    // The family that a font draws with, as the recording sees it.
    static QString FamilyOf(CFont& font)
    {
        // A font's name need not equal the family that a recorded text reports, so one "x" is
        // drawn and its recorded family returned. With no text recorded the result is an empty
        // QString.
        RecordingDc rec;
        rec.dc.SelectObject(&font);
        rec.dc.TextOut(0, 0, u"x");
        return rec.Texts().empty() ? QString() : rec.Texts().front().family;
    }
    static int WidthIn(CDC& dc, CFont& font, const CString& text)
    {
        // The width is measured on the same DC that recorded the drawing, so that expected
        // positions rest on the same metrics. The previous font is selected back, leaving the DC
        // as the caller had it.
        CFont* old = dc.SelectObject(&font);
        const int width = dc.GetTextExtent(text).cx;
        dc.SelectObject(old);
        return width;
    }
};

TEST_F(SpyTablesTest, ASpelloutTableOfKind3FillsTheGridHeadingsCellsAndComments)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        // Only what stands before "-*-" belongs to this table. If the tail were kept, the last
        // comment would read "c12-*-second structure" instead of "c12".
        d.RuleText = kSuffixTable + u"-*-second structure";
        // The first digit is the table's kind and the second its feature category, here 1; further
        // down "42" gives 2 and "53" gives 3. The third digit is the morpheme type, which yields
        // the label "Suffix" here.
        d.RuleDetail = u"311";
        // After the first ">|<" the fields run in a fixed order: 2 rows, 3 columns, the two row
        // labels, the heading column's width 40, then a width and a label for each column (60
        // Col1, 70 Col2, 80 Col3), then the six cells row by row. Comments follow ">^<", separated
        // by "^". A field more or less anywhere shifts the meaning of those behind it.
        d.ShowSpelloutTable3();
        d.TableMode = 1;

        EXPECT_EQ(d.TableFeatureCategory, 1);
        CString label;
        d.GetDlgItemText(IDC_GS_STRUCTURE_LABEL, label);
        EXPECT_EQ(label, u"Suffix");
        ASSERT_EQ(d.TableGrid.GetRows().GetCount(), 2);
        ASSERT_EQ(d.TableGrid.GetColumns().GetCount(), 3);
        // Headings are numbered from 1 and end before the "@", so "Sg@A" shows as "Sg". Row
        // headings begin with a blank, column headings do not.
        EXPECT_EQ(Heading(d.TableGrid, 0, CDataGrid::HeadingColumn), u" 1. Sg");
        EXPECT_EQ(Heading(d.TableGrid, 1, CDataGrid::HeadingColumn), u" 2. Pl");
        EXPECT_EQ(Heading(d.TableGrid, CDataGrid::HeadingRow, 0), u"1. Col1");
        EXPECT_EQ(Heading(d.TableGrid, CDataGrid::HeadingRow, 1), u"2. Col2");
        EXPECT_FLOAT_EQ(d.TableGrid.GetColumns().GetItem(CDataGrid::HeadingColumn).GetWidth(), 40.0f);
        EXPECT_FLOAT_EQ(d.TableGrid.GetColumns().GetItem(2).GetWidth(), 80.0f);
        // The label arrays keep the codes after "@" that the headings leave out, since the tip of
        // a heading is built from those codes.
        EXPECT_EQ(d.RowLabels[1], u"Pl@B");
        EXPECT_EQ(d.ColumnLabels[2], u"Col3@D");
        // Reduplications are spelled out; other cells stay as they are.
        EXPECT_EQ(d.TableMorphemes[0], u"s|Reduplicate last 2 characters.|Reduplicate stem.|");
        // A row is held as one string in which a "|" follows each cell, the last one too. Code
        // that splits it must not take the closing "|" for the start of a fourth cell.
        EXPECT_EQ(d.TableMorphemes[1], u"man(annot)|Reduplicate last character.|en|");
        // Comments lie in one flat list at row * columns + column. The doubled "^" after c01
        // leaves index 2 (row 0, column 2) empty, so c10 still lands at 1 * 3 + 0 = 3.
        const std::vector<CString> comments{u"c00", u"c01", u"", u"c10", u"c11", u"c12"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d.TableComments[i], comments[i]) << i;
        // No category name follows the digits of "311", so the table inserts no word and its cells
        // are read as morphemes.
        EXPECT_EQ(d.InsertedWordCategory, 0);
    });
}

TEST_F(SpyTablesTest, ReduplicationsReadByMorphemeType)
{
    struct Case {
        const char16_t* detail;
        const char16_t* cell;
        const char16_t* shown;
    };
    // With types 311 and 312 the copy is taken from the end of the word, with 310 from its start.
    // A count of 1 drops the number and uses the singular, and 10 means the whole stem rather than
    // ten characters.
    const Case cases[] = {
        {u"310", u"*1", u"Reduplicate first character."},
        {u"310", u"*3", u"Reduplicate first 3 characters."},
        {u"311", u"*2", u"Reduplicate last 2 characters."},
        {u"312", u"*1", u"Reduplicate last character."},
        {u"311", u"*10", u"Reduplicate stem."},
        // A table that inserts a word holds entry ids, never reduplications.
        {u"314Nouns^AB", u"*2", u"*2"},
    };
    WithDialog([&](CBreakPointStructuralDlg& d) {
        for (const Case& c : cases) {
            d.RuleDetail = c.detail;
            // This is the smallest full table: one row "r", heading width 20, one column "c" of
            // width 30 and a single cell. The same dialog serves all cases, so a Show call has to
            // replace the cells of the table before it.
            d.RuleText = CString(u"h>|<1|1|r|20|30|c|") + c.cell + u"|";
            d.ShowSpelloutTable3();
            EXPECT_EQ(d.TableMorphemes[0], CString(c.shown) + u"|") << Show(c.detail) << " " << Show(c.cell);
        }
    });
}

TEST_F(SpyTablesTest, OtherTableKindsTakeTheirOwnTextsLabelsAndComments)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        // Kind 4: the whole rule text, row labels separated by ">|<" (so a
        // label may hold "|"), the header's first field as the label, no comments.
        d.RuleText = u"Layer one|AB>|<2|1|ro|w@A>|<row b@B>|<30|50|Col@X|k1|k2|>^<x^y-*-next layer";
        d.RuleDetail = u"42";
        // The counts 2 and 1 are followed by the labels "ro|w@A" and "row b@B", each closed by
        // ">|<". Splitting them at "|" would cut the first label in two and push the widths and
        // cells out of place. Then come heading width 30, column "Col@X" of width 50, and the
        // cells k1 and k2, one for each row.
        d.ShowSpelloutTable4();
        CString label;
        d.GetDlgItemText(IDC_GS_STRUCTURE_LABEL, label);
        EXPECT_EQ(label, u"Layer one");
        EXPECT_EQ(d.TableFeatureCategory, 2);
        EXPECT_EQ(d.RowLabels[0], u"ro|w@A");
        EXPECT_EQ(Heading(d.TableGrid, 0, CDataGrid::HeadingColumn), u" 1. ro|w");
        EXPECT_EQ(d.TableMorphemes[1], u"k2|");
        // The rule text does hold "x^y" after ">^<", yet nothing of it may reach the comments of a
        // kind 4 table.
        EXPECT_TRUE(d.TableComments[0].IsEmpty());

        // Kind 5: no label, no inserted word; comments after ">^<".
        d.InsertedWordFeatures = u"stale";
        d.RuleText = u"h>|<1|1|only@Q>|<30|50|C|m|>^<note";
        d.RuleDetail = u"53";
        d.ShowSpelloutTable5();
        d.GetDlgItemText(IDC_GS_STRUCTURE_LABEL, label);
        // The label still held "Layer one" from the table before, so the empty text proves that it
        // is cleared and not merely left unset.
        EXPECT_TRUE(label.IsEmpty());
        // The value "stale" was planted before the call. Features kept from an earlier table would
        // otherwise be described in the tips of one that inserts no word.
        EXPECT_TRUE(d.InsertedWordFeatures.IsEmpty());
        EXPECT_EQ(d.TableFeatureCategory, 3);
        EXPECT_EQ(d.RowLabels[0], u"only@Q");
        EXPECT_EQ(d.TableComments[0], u"note");

        // A clitic table: in the detail from its 8th character, its category
        // in the first three, comments between "<|>" and ">^<".
        d.RuleText = u"X>|<";
        // Seven characters, "005abcd", precede the table, so reading from the 8th starts at its
        // ">|<". The fields are then 1 row, 2 columns, label "r@A", heading width 20, two columns
        // of width 30, and the cells m1 and m2.
        d.RuleDetail = u"005abcd>|<1|2|r@A|20|30|c1|30|c2|m1|m2|<|>note1^note2>^<tail";
        d.ShowCliticTable();
        // The category is the number 5 read from "005"; unlike the spellout tables, no kind digit
        // stands before it.
        EXPECT_EQ(d.TableFeatureCategory, 5);
        EXPECT_EQ(d.TableMorphemes[0], u"m1|m2|");
        EXPECT_EQ(d.TableComments[0], u"note1");
        // The last comment has to stop at ">^<"; otherwise it would read "note2>^<tail".
        EXPECT_EQ(d.TableComments[1], u"note2");
    });
}

TEST_F(SpyTablesTest, TablesBeyondTheArraysOrDamagedStopAtTheirLimits)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        d.RuleDetail = u"51";
        // 101 rows of 11 columns: 100 rows shown, comments up to 1000 cells.
        CString text = u"h>|<101|11|";
        for (int r = 0; r < 101; ++r)
            text += u"r>|<";
        text += u"20|";
        for (int c = 0; c < 11; ++c)
            text += u"30|c|";
        // Cell 100 * 11 = 1100 is the first one of the 101st row, the first row that is not shown.
        // Its own text "lastrow" makes it easy to tell whether surplus cells leaked into the rows
        // above.
        for (int i = 0; i < 101 * 11; ++i)
            text += i == 100 * 11 ? CString(u"lastrow|") : CString(u"m|");
        text += u">^<";
        // The text carries 101 * 11 = 1111 comments, more than the list can hold, so the limit on
        // comments is reached before the limit on rows: index 999 is row 90, column 9.
        for (int i = 0; i < 101 * 11; ++i)
            text += u"n^";
        d.RuleText = text;
        d.ShowSpelloutTable5();
        EXPECT_EQ(d.TableGrid.GetRows().GetCount(), 100);
        // The comment list has its own limit, so a cell of a shown row can lie past its end. Cell
        // (90, 10) would need index 90 * 11 + 10 = 1000.
        EXPECT_EQ(d.TableComments.GetSize(), CBreakPointStructuralDlg::kMaxTableComments);
        EXPECT_EQ(d.TableComments[999], u"n");
        // Reading must end with the 100th row. Cells of the 101st may not be appended to the last
        // row that is kept.
        EXPECT_EQ(d.TableMorphemes[99].Find(u"lastrow"), -1);

        // 51 columns: 50 shown.
        text = u"h>|<1|51|r>|<20|";
        for (int c = 0; c < 51; ++c)
            text += u"30|c|";
        d.RuleText = text;
        d.ShowSpelloutTable5();
        EXPECT_EQ(d.TableGrid.GetColumns().GetCount(), 50);

        // Counts that are not numbers give an empty table; missing fields read empty.
        d.RuleText = u"h>|<x|y|";
        d.ShowSpelloutTable5();
        // Both "x" and "y" count as 0, and the grid is resized to match, so the table shown before
        // does not stay visible.
        EXPECT_EQ(d.TableGrid.GetRows().GetCount(), 0);
        d.RuleText = u"h>|<2|2|a>|<";
        d.ShowSpelloutTable5();
        EXPECT_EQ(d.TableGrid.GetRows().GetCount(), 2);
        // The row count is taken as given even though the text ends after the first label. Each
        // missing cell still gets its "|", so a row of two columns stays "||" and can be split
        // like a full one.
        EXPECT_EQ(d.TableMorphemes[1], u"||");
    });
}

TEST_F(SpyTablesTest, CellsDrawTextAnnotationsAndInsertedWords)
{
    WithDialog([this](CBreakPointStructuralDlg& d) {
        const CTargetLexicon::Category* nouns = d.Document->TargetLexicon.Get(1);
        ASSERT_TRUE(nouns && nouns->Count > 0);
        const CString entryId = nouns->EntryID[0];
        ASSERT_FALSE(entryId.IsEmpty());
        const QString target = FamilyOf(d.TargetFont), arial = FamilyOf(d.ArialFont);
        const CRect cell(100, 50, 260, 72);

        // No Show method has run in this test, so the rows must be sized before a cell text can be
        // assigned. Row 0 holds one cell for each way of drawing: annotated text, reduplication,
        // entry id and unknown id.
        d.TableMorphemes.SetSize(CBreakPointStructuralDlg::kMaxTableRows);
        d.TableMorphemes[0] = u"man(pl)|Reduplicate stem.|" + entryId + u"|nothing|";
        d.RuleDetail = u"31";
        {
            RecordingDc rec;
            d.DrawTableCell(rec.dc, cell, 0, 0);
            // The cell from (100, 50) to (260, 72) must be filled over its full 160 by 22 pixels,
            // in the colour that the document gives for target tables.
            const COLORREF back = d.Document->GetTargetTableBackgroundColor(CString());
            EXPECT_TRUE(rec.HasFill(QRect(100, 50, 160, 22), QColor(GetRValue(back), GetGValue(back), GetBValue(back)),
                                    Qt::SolidPattern));
            const DrawnOp* word = rec.Text("man");
            const DrawnOp* note = rec.Text("(pl)");
            ASSERT_TRUE(word && note);
            EXPECT_EQ(word->at, QPoint(103, 53));
            EXPECT_EQ(word->family, target);
            // The word starts 3 pixels inside the cell, at 103. The annotation starts at the
            // cell's left edge plus the width of "man" plus 3, which is exactly where the word
            // ends, and it changes from the target font to Arial.
            EXPECT_EQ(note->at, QPoint(100 + WidthIn(rec.dc, d.TargetFont, u"man") + 3, 53));
            EXPECT_EQ(note->family, arial);
        }
        {
            RecordingDc rec;
            d.DrawTableCell(rec.dc, cell, 0, 1);
            const DrawnOp* text = rec.Text("Reduplicate stem.");
            ASSERT_TRUE(text);
            // A reduplication is an explanation rather than target text, so it is drawn in Arial,
            // and it starts 5 pixels inside the cell instead of 3.
            EXPECT_EQ(text->at, QPoint(105, 53));
            EXPECT_EQ(text->family, arial);
        }
        {
            // The first column of a kind 4 table is Arial.
            d.TableMode = 2;
            RecordingDc rec;
            d.DrawTableCell(rec.dc, cell, 0, 0);
            ASSERT_TRUE(rec.Text("man"));
            EXPECT_EQ(rec.Text("man")->family, arial);
            // The mode goes back to 1, as the blocks below expect the fonts of a kind 3 table
            // again.
            d.TableMode = 1;
        }
        {
            // A table that inserts a word: the entry's number, then its description.
            d.InsertedWordCategory = 1;
            RecordingDc rec;
            d.DrawTableCell(rec.dc, cell, 0, 2);
            // The id in the cell is that of entry 0, and the number drawn counts from 1, so the
            // text is "1. ".
            const DrawnOp* number = rec.Text("1. ");
            const CString described = d.DescribeTargetEntry(1, 0);
            const DrawnOp* text = rec.Text(QString::fromStdU16String(described.str()));
            ASSERT_TRUE(number && text);
            EXPECT_EQ(number->at, QPoint(105, 53));
            EXPECT_EQ(number->family, arial);
            // The description's place is reckoned from the cell's left edge, width of "1. " plus
            // 3, and not from the number's own start at 105.
            EXPECT_EQ(text->at.x(), 100 + WidthIn(rec.dc, d.ArialFont, u"1. ") + 3);
            EXPECT_EQ(text->family, target);

            RecordingDc unknown;
            d.DrawTableCell(unknown.dc, cell, 0, 3);
            // The text "nothing" is no entry's id, so the number is 0 and no description follows.
            // The count of one text makes sure of that.
            EXPECT_TRUE(unknown.Text("0. "));
            EXPECT_EQ(unknown.Texts().size(), 1u);
            d.InsertedWordCategory = 0;
        }
        // Drawing a row or column past the table draws its background only.
        RecordingDc past;
        // Row 150 lies past the 100 rows a table can show, so the index has to be checked before
        // TableMorphemes is read.
        d.DrawTableCell(past.dc, cell, 150, 3);
        EXPECT_TRUE(past.Texts().empty());
    });
}

TEST_F(SpyTablesTest, TargetEntriesAreFoundByIdAndDescribed)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        const CTargetLexicon::Category* nouns = d.Document->TargetLexicon.Get(1);
        ASSERT_TRUE(nouns && nouns->Count > 1);
        // The search answers with a number counted from 1 and keeps 0 for "not found", while
        // DescribeTargetEntry takes an index counted from 0. Going from one to the other means
        // subtracting 1, and "not found" then becomes -1, which is described by an empty text.
        EXPECT_EQ(d.FindTargetEntryById(1, nouns->EntryID[1]), 2);
        EXPECT_EQ(d.FindTargetEntryById(1, u""), 0);
        EXPECT_EQ(d.FindTargetEntryById(1, u"no such id"), 0);
        // The id is valid in category 1, so this shows that the search stays within the category
        // it is given.
        EXPECT_EQ(d.FindTargetEntryById(9, nouns->EntryID[1]), 0);

        // The description is the stem, then the constituents after a blank, then the features
        // after " - ". Empty parts leave out their separator too, so the expected text is put
        // together from the entry's own data.
        CString expected = CTargetLexicon::StemOf(nouns->Roots[1]);
        if (!nouns->Constituents[1].IsEmpty())
            expected += u" " + nouns->Constituents[1];
        if (!nouns->Features[1].IsEmpty())
            expected += u" - " + nouns->Features[1];
        EXPECT_EQ(d.DescribeTargetEntry(1, 1), expected);
        EXPECT_TRUE(d.DescribeTargetEntry(1, -1).IsEmpty());
        // Count is the first index past the entries and must be refused like -1, as must category
        // 0 in the next line.
        EXPECT_TRUE(d.DescribeTargetEntry(1, nouns->Count).IsEmpty());
        EXPECT_TRUE(d.DescribeTargetEntry(0, 0).IsEmpty());
    });
}

TEST_F(SpyTablesTest, CellCommentTipsOpenUnderTheCellAndCloseWhenLeft)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        // A fixed 7 pixels for each character makes the panel's size independent of the fonts
        // installed.
        d.MeasureTipText = [](const CString& line) { return CSize(7 * line.GetLength(), 15); };
        d.RuleText = kSuffixTable;
        d.RuleDetail = u"311";
        d.ShowSpelloutTable3();
        d.TableMode = 1;
        // What follows the "|" is a pair of first and last positions, counted from 1, that are to
        // be shown in the target font. It is not part of the text in the panel.
        d.TableComments[0] = u"the plural is spelt|5,10";
        // Pending layout and paint events are handled first, so that the cell positions read next
        // are those of the new table.
        QApplication::processEvents();

        const CPoint first = CellCentre(d.TableGrid, 0, 0);
        d.OnMouseMoveTableGrid(0, 0, first.x, first.y);
        ASSERT_TRUE(d.StructureTipShown);
        EXPECT_TRUE(d.StructureTip.IsWindowVisible());
        EXPECT_EQ(PanelText(d.StructureTip), u"the plural is spelt");
        // Positions 5 to 10 ("plural") are in the target font.
        const CString targetFace = d.Document->GetTargetFontName(FALSE, CString());
        // FaceAt counts from 0, so positions 5 to 10 are indexes 4 to 9. Index 11 is the "i" of
        // "is", already past the run.
        EXPECT_EQ(FaceAt(d.StructureTip, 4), targetFace);
        EXPECT_EQ(FaceAt(d.StructureTip, 9), targetFace);
        EXPECT_EQ(FaceAt(d.StructureTip, 11), u"Arial");
        CRect panel;
        d.StructureTip.GetWindowRect(&panel);
        // GetWindowRect answers in screen coordinates, while the cell's rectangle is in those of
        // the dialog, so the panel is converted before they are compared.
        d.ScreenToClient(&panel);
        const CRect cell = CellRect(d.TableGrid, 0, 0);
        EXPECT_EQ(panel.left, cell.left + 50);
        EXPECT_EQ(panel.top, cell.bottom + 10);
        // The text has 19 characters without its run positions. Had "|5,10" been measured as well,
        // the panel would be wider than 133.
        EXPECT_EQ(panel.Width(), 7 * 19);

        // Moving inside the same cell keeps it; a cell without a comment hides it.
        d.OnMouseMoveTableGrid(0, 0, first.x + 1, first.y);
        EXPECT_TRUE(d.StructureTipShown);
        // Cell (0, 2) has the empty comment between c01 and c10.
        const CPoint empty = CellCentre(d.TableGrid, 0, 2);
        d.OnMouseMoveTableGrid(0, 0, empty.x, empty.y);
        EXPECT_FALSE(d.StructureTipShown);
        EXPECT_FALSE(d.StructureTip.IsWindowVisible());

        // Tables of kind 4 never show a tip.
        d.TableMode = 2;
        d.OnMouseMoveTableGrid(0, 0, first.x, first.y);
        // The pointer is back on the cell whose comment opened a tip in mode 1, so the mode alone
        // keeps the panel closed.
        EXPECT_FALSE(d.StructureTipShown);
    });
}

TEST_F(SpyTablesTest, TipsNearTheRightEdgeMoveLeftAndVeryWideOnesTakeTheWholeWidth)
{
    struct Case {
        int width;
        int expectedLeft;
        int expectedWidth;
    };
    WithDialog([](CBreakPointStructuralDlg& d) {
        d.RuleText = u"h>|<1|3|r>|<40|250|a|250|b|250|c|x|y|z|>^<one^two^three";
        d.RuleDetail = u"51";
        d.ShowSpelloutTable5();
        d.TableMode = 1;
        QApplication::processEvents();
        const CRect cell = CellRect(d.TableGrid, 0, 2);
        // The shift to the left can be tested only if a panel of 300 pixels, placed 50 to the
        // right of the cell's edge, would pass 700. Narrower columns would break this condition.
        ASSERT_GT(cell.left + 50 + 300, 700) << "the third column must lie near the right edge";
        // At 300 wide, the panel moves to 400 so that its right edge meets 700. At 695 the same
        // shift would leave it at 5; instead it is set at 10 and given a width of 700.
        const Case cases[] = {{300, 700 - 300, 300}, {695, 10, 700}};
        int column = 0;
        for (const Case& c : cases) {
            // The measured width ignores the text, so the short comment "three" can stand for a
            // tip of whatever width the case needs.
            d.MeasureTipText = [&](const CString&) { return CSize(c.width, 15); };
            // Leave the cell first so that the next move evaluates anew.
            const CPoint away = CellCentre(d.TableGrid, 0, column++ % 2);
            // A move inside the current cell keeps the open tip as it is, with its old width. The
            // detour goes through column 0 in the first pass and column 1 in the second.
            d.OnMouseMoveTableGrid(0, 0, away.x, away.y);
            const CPoint at = CellCentre(d.TableGrid, 0, 2);
            d.OnMouseMoveTableGrid(0, 0, at.x, at.y);
            ASSERT_TRUE(d.StructureTipShown);
            CRect panel;
            d.StructureTip.GetWindowRect(&panel);
            d.ScreenToClient(&panel);
            EXPECT_EQ(panel.left, c.expectedLeft) << c.width;
            EXPECT_EQ(panel.Width(), c.expectedWidth) << c.width;
            EXPECT_EQ(panel.top, cell.bottom + 10);
        }
    });
}

TEST_F(SpyTablesTest, HeadingTipsDescribeTheFeatureCodes)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        d.MeasureTipText = [](const CString& line) { return CSize(6 * line.GetLength(), 15); };
        d.RuleText = u"Plural|AB>|<1|1|Sg@A|40|60|Col@B|m|>^<";
        // Behind the digits stand the inserted word's category name and, after "^", its feature
        // codes: "Nouns^A" gives category 1 and codes "A".
        d.RuleDetail = u"311Nouns^A";
        d.ShowSpelloutTable3();
        d.TableMode = 1;
        EXPECT_EQ(d.InsertedWordCategory, 1);
        EXPECT_EQ(d.InsertedWordFeatures, u"A");
        QApplication::processEvents();

        const CString table = d.Document->DescribeFeatureCodes(1, u"AB", CString());
        const CString inserted = d.Document->DescribeFeatureCodes(1, u"A", CString());
        ASSERT_FALSE(table.IsEmpty());
        // The corner cell, where heading row and heading column meet, stands for the whole table.
        // Its tip joins the codes "AB" from the rule's header with those of the inserted word.
        const CPoint corner = CellCentre(d.TableGrid, CDataGrid::HeadingRow, CDataGrid::HeadingColumn);
        d.OnMouseMoveTableGrid(0, 0, corner.x, corner.y);
        ASSERT_TRUE(d.StructureTipShown);
        CString shown = PanelText(d.StructureTip);
        CString joined = table + u"\r\n----- Inserted Word's Features -----\r\n" + inserted;
        // Wrapping may break the lines elsewhere than the description does, so line breaks are
        // taken out of both texts before they are compared.
        joined.Replace(u"\r\n", u"");
        shown.Replace(u"\r\n", u"");
        EXPECT_EQ(shown, joined);

        const CPoint rowHeading = CellCentre(d.TableGrid, 0, CDataGrid::HeadingColumn);
        d.OnMouseMoveTableGrid(0, 0, rowHeading.x, rowHeading.y);
        ASSERT_TRUE(d.StructureTipShown);
        shown = PanelText(d.StructureTip);
        // The row's label is "Sg@A", so its codes are "A". They equal the inserted word's codes,
        // but this tip must come without the heading line about inserted features.
        CString row = d.Document->DescribeFeatureCodes(1, u"A", CString());
        row.Replace(u"\r\n", u"");
        shown.Replace(u"\r\n", u"");
        EXPECT_EQ(shown, row);
    });
}

TEST_F(SpyTablesTest, WrappedCommentsKeepTheirTargetRunsOnTheirWords)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        // At 10 pixels a character, the limit of 700 allows 70 characters on a line. The 320
        // characters of the comment therefore need at least five lines.
        d.MeasureTipText = [](const CString& line) { return CSize(10 * line.GetLength(), 15); };
        // " w00 w01 ... w79": word k starts at index 1 + 4k; w20 and w45 are
        // in the target font (1-based positions).
        CString comment;
        for (int k = 0; k < 80; ++k) {
            CString word;
            word.Format(u" w%02d", k);
            comment += word;
        }
        // Word 20 starts at index 1 + 4 * 20 = 81, which is position 82 counted from 1, and ends
        // at 84. Word 45 starts at index 181 and so takes 182 to 184.
        comment += u"|82,84,182,184";
        int width = 0, height = 0;
        const CString wrapped = d.WrapTipText(comment, width, height);
        const int bar = wrapped.Find(u'|');
        const CString shown = wrapped.Left(bar);
        EXPECT_LE(width, 700);
        // Lines are 17 pixels high, and there is one line more than there are breaks.
        EXPECT_EQ(height, 17 * (d.CountLineBreaksBefore(shown, shown.GetLength()) + 1));
        // Every line starts with a blank and the runs still name w20 and w45.
        const int w20 = shown.Find(u"w20"), w45 = shown.Find(u"w45");
        CString expectedRuns;
        // Every CR LF put in before a word moves it by two characters, so the expected runs are
        // worked out from where the words now stand. Adding 1 turns the index into a position,
        // adding 3 gives the last letter.
        expectedRuns.Format(u"%d,%d,%d,%d", w20 + 1, w20 + 3, w45 + 1, w45 + 3);
        EXPECT_EQ(wrapped.Mid(bar + 1), expectedRuns);
        // A break goes in front of a blank, not behind it, so no line may start directly with a
        // word.
        EXPECT_EQ(shown.Find(u"\r\nw"), -1);

        // In the panel, where a line break is one position, the runs land on the words.
        d.RuleText = u"h>|<1|1|r>|<40|200|c|x|>^<";
        d.RuleDetail = u"51";
        d.ShowSpelloutTable5();
        d.TableMode = 1;
        // The long comment is set after the Show call, because that call fills the comments from
        // the rule text.
        d.TableComments[0] = comment;
        QApplication::processEvents();
        const CPoint at = CellCentre(d.TableGrid, 0, 0);
        d.OnMouseMoveTableGrid(0, 0, at.x, at.y);
        ASSERT_TRUE(d.StructureTipShown);
        const CString panelText = PanelText(d.StructureTip);
        const CString targetFace = d.Document->GetTargetFontName(FALSE, CString());
        for (const char16_t* word : {u"w20", u"w45"}) {
            const int p = panelText.Find(word);
            // Find counts CR LF as two characters and the panel counts it as one, so one is taken
            // off for each break before the word. Without this the checks would drift further to
            // the right with every line.
            const int position = p - d.CountLineBreaksBefore(panelText, p);
            EXPECT_EQ(FaceAt(d.StructureTip, position), targetFace) << Show(word);
            EXPECT_EQ(FaceAt(d.StructureTip, position + 2), targetFace) << Show(word);
            // The neighbours on both sides are checked too, since a run that is one position too
            // long would still pass the checks on the word itself.
            EXPECT_EQ(FaceAt(d.StructureTip, position - 1), u"Arial") << Show(word);
            EXPECT_EQ(FaceAt(d.StructureTip, position + 3), u"Arial") << Show(word);
        }
    });
}

TEST_F(SpyTablesTest, RunPositionsAfterALineBreakMoveByTwo)
{
    struct Case {
        const char16_t* runs;
        int position;
        const char16_t* shifted;
    };
    // For a break at 8, positions up to and including 8 stay and later ones grow by 2, the length
    // of CR LF: 12 becomes 14 and 15 becomes 17. Numbers are shifted one by one, so the 5 after
    // the largest number still becomes 7.
    const Case cases[] = {
        {u"3,8,12,15", 8, u"3,8,14,17"},
        {u"3,8", 100, u"3,8"},
        {u"", 0, u""},
        // The largest numbers stay as they are rather than overflow.
        {u"2147483647,5", 3, u"2147483647,7"},
    };
    CBreakPointStructuralDlg d;
    for (const Case& c : cases)
        EXPECT_EQ(d.ShiftTipRuns(c.runs, c.position), CString(c.shifted)) << Show(c.runs);
}

TEST_F(SpyTablesTest, ScreenshotOfASpelloutTable)
{
    // As a spellout step opens it: the dialog places the table itself.
    CBreakPointStructuralDlg dlg;
    dlg.StepMessage = u"Checking the rule.";
    // Nothing is shown by hand here: the dialog gets the step's message, rule type, text and
    // detail before it runs, and has to choose and fill the table from these.
    dlg.TracedRuleType = 4;
    dlg.RuleText = u"Plural|A>|<2|3|Singular@A|Plural@B|70|120|Animate@C|220|Inanimate|180|Mass@D|"
                   u"s|*2|*10|man(irregular)|*1|en|>^<c00^c01^^c10^c11^c12";
    dlg.RuleDetail = u"311";
    Run(dlg, [](CBreakPointStructuralDlg& d) {
        QApplication::processEvents();
        // The test never sets TableMode, so the value 1 shows that the dialog recognised a kind 3
        // table.
        EXPECT_EQ(d.TableMode, 1);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/views/grammar-spy-table.png"));
        d.EndDialog(IDOK);
    });
}

// The Table rule of three rows that Word's "Noun Class" table gives, as a
// spellout step opens it: every row shows its cells on the table's
// background, the last one's "ki-" too.
TEST_F(SpyTablesTest, EveryRowOfAnImportedTableShowsItsCells)
{
    CBreakPointStructuralDlg dlg;
    dlg.StepMessage = u"Checking the rule.";
    dlg.TracedRuleType = 4;
    // The cells are "mu-" and "ba-", "n-" and three blanks, "ki-" and nothing. The second column
    // thus has a text, a blank and an empty cell, while the first has ink to look for in all three
    // rows.
    dlg.RuleText = u"Noun Class|>|<3|2|Human@,,,,,,g|Animal@,,,,,,h|Inanimate@,,,,,,i|100|100|Singular@a|100|"
                   u"Plural@c|mu-|ba-|n-|   |ki-||>^<";
    dlg.RuleDetail = u"310";
    Run(dlg, [](CBreakPointStructuralDlg& d) {
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/views/grammar-spy-noun-class.png"));
        CDataGrid& grid = *d.TableGrid.GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 3);
        const COLORREF back = d.Document ? d.Document->GetTargetTableBackgroundColor(CString()) : 0xFFFFFF;
        // The check is made on the pixels of the grid's own widget, so it covers what was really
        // painted and not just what the arrays hold.
        const QImage shown = DataGridClient(grid)->grab().toImage();
        // The last row may show only in part: its cells lie under the first
        // rows' cells, a row's height further down each.
        for (long column : {0L, 1L}) {
            float l = 0, t = 0, r = 0, b = 0;
            ASSERT_TRUE(grid.GetCellRect(0, column, 0, &l, &t, &r, &b)) << column;
            // Only the first row is asked for its rectangle. The others are reckoned from its
            // height, which holds as long as the rows are equally high.
            const int height = int(b - t);
            for (int row = 0; row < 3; ++row) {
                const int top = int(t) + row * height;
                // A last row that is cut off ends at the image's edge; without the limit, the
                // points tested could lie outside the picture.
                const int bottom = std::min(top + height, shown.height());
                // In the second column a point 8 pixels from the right edge must show the table's
                // background, even in the blank and the empty cell. The first column is searched
                // for ink, with a margin that leaves out the cell's borders.
                if (column == 1)
                    EXPECT_EQ(shown.pixelColor(int(r) - 8, (top + bottom) / 2),
                              QColor(GetRValue(back), GetGValue(back), GetBValue(back)))
                        << row;
                else
                    EXPECT_FALSE(
                        zarn_test::InkBounds(shown, QRect(QPoint(int(l) + 1, top + 1), QPoint(int(r) - 2, bottom - 2)))
                            .isEmpty())
                        << row;
            }
        }
        d.EndDialog(IDOK);
    });
}

}  // namespace ZARN_UNITY_ID
}  // namespace
