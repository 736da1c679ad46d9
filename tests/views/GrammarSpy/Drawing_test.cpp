// The cells of Grammar Spy's structure grid as drawn: hatching of marked
// concepts, brackets, text lines and the lines of moves, copies and feature
// copying, checked on a recording of the drawing.
#include "platform/grid/DataGridQt.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/DrawnInk.h"
#include "tests/views/GrammarSpy/SpyDisplayFixture.h"

#include <QImage>
#include <QWidget>
#include <cstdlib>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The cell every case draws into: L 100, T 10, R 180, Bt 105; so X = 104,
// Y = 180, the output side's text top y0 = 36.
const CRect kCell(100, 10, 180, 105);
// Hatch colours as drawn: grey goes with "*", pink with "&", and "^" uses both on separate parts
// of the cell. Green goes with "%".
const QColor kGreyHatch(0x8F, 0x8F, 0x8F);
const QColor kPinkHatch(0xFD, 0xA8, 0xF7);
const QColor kGreenHatch(0x00, 0xFF, 0x00);

// Empties the entries but keeps the arrays' sizes, so that tests can go on writing to index 0. The
// input or output side, the rule type and the feature copying columns are left alone; a test that
// depends on them has to set them.
void ClearColumns(CBreakPointStructuralDlg& d)
{
    for (CStringArray* list : {&d.InputConcepts, &d.InputFeatures, &d.InputTargets, &d.OutputConcepts,
                               &d.OutputFeatures, &d.OutputTargets, &d.CopiedFeatures, &d.MoveEntries,
                               &d.CopyEntries})
        for (int i = 0; i < list->GetSize(); ++i)
            (*list)[i].Empty();
    for (int i = 0; i < CBreakPointStructuralDlg::kMaxConstituents; ++i)
        d.InputColumnMarks[i] = d.OutputColumnMarks[i] = d.OutputColumnFlags[i] = 0;
}

}  // namespace

// Adds a font helper to the display fixture. The tests draw single cells into a RecordingDc and
// compare the recorded operations, or open the whole dialog and count pixels.
class SpyDrawingTest : public SpyDisplayTest {
protected:
    static QString FamilyOf(CFont& font)
    {
        // Draws one letter and takes the family from the recording, so the name is compared in the
        // form in which the cell's own texts are recorded. With nothing recorded the result is an
        // empty string.
        RecordingDc rec;
        rec.dc.SelectObject(&font);
        rec.dc.TextOut(0, 0, u"x");
        return rec.Texts().empty() ? QString() : rec.Texts().front().family;
    }
};

TEST_F(SpyDrawingTest, MoveAndCopyLinesRunBelowAndAboveTheTexts)
{
    struct Case {
        const char16_t* moves;
        const char16_t* copies;
        std::vector<std::pair<std::vector<QPoint>, QColor>> polylines;
    };
    // In the expected lines C codes run above the texts and M codes below. B starts a line without
    // a head, E ends it with one, L and R lead to the left or right edge, and a bare number
    // crosses the cell. With n as the number, copies lie at y = 40 - 4n and moves at y = 91 + 4n,
    // so copy 3 is at 28 and move 3 at 103.
    const Case cases[] = {
        // Copy 1 (odd, red) rises at X + 13 and runs right 4 above T + 30;
        // copy 2 (even, black) passes 8 above it across the whole column.
        {u"", u"BCR1,2,",
         {{{{117, 40}, {117, 36}, {188, 36}}, kSpyRed}, {{{96, 32}, {188, 32}}, kSpyBlack}}},
        {u"", u"BCL3,",
         {{{{117, 40}, {117, 28}, {96, 28}}, kSpyRed}}},
        {u"", u"ECL1,",
         {{{{96, 36}, {117, 36}, {117, 40}, {114, 37}}, kSpyRed}, {{{117, 40}, {120, 37}}, kSpyRed}}},
        {u"", u"ECR2,",
         {{{{188, 32}, {117, 32}, {117, 40}, {114, 37}}, kSpyBlack}, {{{117, 40}, {120, 37}}, kSpyBlack}}},
        // Moves run below the texts, 4 pixels lower per number.
        {u"EML1,2,BMR3,", u"",
         {{{{96, 95}, {117, 95}, {117, 91}, {114, 94}}, kSpyRed},
          {{{117, 91}, {120, 94}}, kSpyRed},
          {{{96, 99}, {188, 99}}, kSpyBlack},
          {{{117, 91}, {117, 103}, {188, 103}}, kSpyRed}}},
        {u"BML2,EMR2,", u"",
         {{{{117, 91}, {117, 99}, {96, 99}}, kSpyBlack}, {{{188, 99}, {117, 99}, {117, 91}, {114, 94}}, kSpyBlack}}},
    };
    WithDialog([&](CBreakPointStructuralDlg& d) {
        d.ShowInputStructure = FALSE;
        for (const Case& c : cases) {
            // The dialog is the same for all cases, so entries left from the one before would draw
            // their lines again.
            ClearColumns(d);
            d.OutputConcepts[0] = u"Bman";
            d.MoveEntries[0] = c.moves;
            d.CopyEntries[0] = c.copies;
            RecordingDc rec;
            d.DrawStructureCell(rec.dc, kCell, 0);
            // Compared segment by segment, so it does not matter how the drawing groups its lines.
            // An arrowhead is given as one arm that continues the line and a second arm of its
            // own.
            for (const auto& [points, colour] : c.polylines) {
                for (std::size_t i = 1; i < points.size(); ++i)
                    EXPECT_TRUE(rec.HasLine(points[i - 1], points[i], colour))
                        << Show(c.moves) << Show(c.copies) << " segment " << i;
            }
            // Also covers lines not named in the case: with a plain word in the cell there is no
            // bracket, whose lines would be 2 wide.
            for (const DrawnOp& line : rec.Lines())
                EXPECT_EQ(line.width, 1) << Show(c.moves) << Show(c.copies);
        }
    });
}

TEST_F(SpyDrawingTest, MarkersHatchTheirPartOfTheCell)
{
    struct Hatch {
        QRect rect;
        QColor colour;
    };
    // A row gives the side, the rule type and the concept field with its leading marks, then the
    // exact set of hatched rectangles. Two marks on one field, as in "*&Bman", hatch the same area
    // twice.
    struct Case {
        BOOL input;
        int ruleType;
        const char16_t* field;
        std::vector<Hatch> hatches;
    };
    // Output marker area: (96, 36) to (184, 98); line 1 is 18 high. Input
    // area: (96, 10) to (184, 108); line 3 starts at 10 + 18 + 16 = 44.
    const Case cases[] = {
        {FALSE, 7, u"*Bman", {{QRect(96, 36, 88, 18), kGreyHatch}}},
        {FALSE, 7, u"*(", {{QRect(96, 36, 88, 62), kGreyHatch}}},
        {FALSE, 7, u"^Bman", {{QRect(96, 36, 88, 18), kGreyHatch}, {QRect(96, 54, 88, 44), kPinkHatch}}},
        {FALSE, 7, u"&Bman", {{QRect(96, 36, 88, 62), kPinkHatch}}},
        {FALSE, 7, u"*&Bman", {{QRect(96, 36, 88, 18), kGreyHatch}, {QRect(96, 36, 88, 18), kPinkHatch}}},
        {FALSE, 7, u"%Bman", {{QRect(96, 36, 88, 62), kGreenHatch}}},
        {TRUE, 0, u"*Bman", {{QRect(96, 10, 88, 18), kGreyHatch}}},
        {TRUE, 8, u"*Bman", {{QRect(96, 10, 88, 98), kGreyHatch}}},
        {TRUE, 7, u"*Bman", {{QRect(96, 44, 88, 64), kGreyHatch}}},
        {TRUE, 7, u"*(", {{QRect(96, 10, 88, 98), kGreyHatch}}},
        {TRUE, 0, u"^Bman", {{QRect(96, 10, 88, 18), kGreyHatch}, {QRect(96, 28, 88, 80), kPinkHatch}}},
        {TRUE, 7, u"^Bman", {{QRect(96, 44, 88, 64), kGreyHatch}, {QRect(96, 10, 88, 34), kPinkHatch}}},
        // A rule type 8 constituent whose literal target is empty is hatched grey all over.
        {TRUE, 8, u"^Bman", {{QRect(96, 44, 88, 64), kGreyHatch}, {QRect(96, 10, 88, 98), kGreyHatch}}},
        {TRUE, 7, u"&Bman", {{QRect(96, 10, 88, 98), kPinkHatch}}},
    };
    WithDialog([&](CBreakPointStructuralDlg& d) {
        for (const Case& c : cases) {
            ClearColumns(d);
            d.ShowInputStructure = c.input;
            d.TracedRuleType = c.ruleType;
            (c.input ? d.InputConcepts : d.OutputConcepts)[0] = c.field;
            // Target and features are the same for all rows. Nothing follows the "~!~" in the
            // features, which gives the empty literal target that the type 8 row with "^" relies
            // on.
            d.InputTargets[0] = u"-4";
            d.InputFeatures[0] = u"N-A~!~";
            RecordingDc rec;
            d.DrawStructureCell(rec.dc, kCell, 0);
            // The fills also include the white clearing, so hatches are counted by their pattern.
            // The count catches a hatch too many, which the HasFill checks below would not notice.
            std::size_t hatched = 0;
            for (const DrawnOp& fill : rec.Fills())
                hatched += fill.style == Qt::DiagCrossPattern;
            EXPECT_EQ(hatched, c.hatches.size()) << Show(c.field) << " type " << c.ruleType;
            for (const Hatch& h : c.hatches)
                EXPECT_TRUE(rec.HasFill(h.rect, h.colour, Qt::DiagCrossPattern)) << Show(c.field) << " type " << c.ruleType;
            // The cell is cleared first, a little wider than itself.
            ASSERT_FALSE(rec.Fills().empty());
            // The clearing goes 4 pixels past the cell on the left and right and 3 below. It has
            // to be the first fill, as a later one would wipe out the hatching.
            EXPECT_EQ(rec.Fills().front().rect, QRect(96, 10, 88, 98));
            EXPECT_EQ(rec.Fills().front().colour.rgb(), QColor(Qt::white).rgb());
        }
    });
}

TEST_F(SpyDrawingTest, BracketsTakeTheColumnsMarkAndTheirOperationWord)
{
    struct Case {
        BOOL input;
        const char16_t* field;
        BOOL marked;
        BOOL inserted;
        std::vector<QPoint> bracket;  // its first polyline
        const char* word;             // an operation word, or nullptr
        QPoint wordAt;
    };
    // Round brackets are the shortest, square ones taller, clause braces the tallest: 48 to 90, 44
    // to 94 and 39 to 102 on the output side. The input side keeps the bottoms but starts 26
    // higher. Closing brackets stand near the right edge on the output side and near the left edge
    // on the input side.
    const Case cases[] = {
        {FALSE, u"{", TRUE, TRUE, {{116, 39}, {108, 39}, {108, 102}, {116, 102}}, "Insert", {114, 70}},
        {FALSE, u"}", FALSE, TRUE, {{168, 39}, {176, 39}, {176, 102}, {168, 102}}, "Insert", {104, 70}},
        {FALSE, u"[", FALSE, TRUE, {{112, 44}, {104, 44}, {104, 94}, {112, 94}}, "Insert", {112, 70}},
        {FALSE, u"(", TRUE, TRUE, {{110, 48}, {104, 48}, {104, 90}, {110, 90}}, "Insert", {112, 70}},
        {FALSE, u")", FALSE, FALSE, {{166, 48}, {172, 48}, {172, 90}, {166, 90}}, nullptr, {}},
        {TRUE, u"{", FALSE, FALSE, {{116, 13}, {108, 13}, {108, 102}, {116, 102}}, nullptr, {}},
        {TRUE, u"}", TRUE, FALSE, {{104, 13}, {112, 13}, {112, 102}, {104, 102}}, nullptr, {}},
        {TRUE, u"[", FALSE, FALSE, {{112, 18}, {104, 18}, {104, 94}, {112, 94}}, nullptr, {}},
        {TRUE, u"]", FALSE, FALSE, {{104, 18}, {112, 18}, {112, 94}, {104, 94}}, nullptr, {}},
        {TRUE, u")", FALSE, FALSE, {{104, 22}, {110, 22}, {110, 90}, {104, 90}}, nullptr, {}},
    };
    WithDialog([&](CBreakPointStructuralDlg& d) {
        for (const Case& c : cases) {
            ClearColumns(d);
            d.ShowInputStructure = c.input;
            d.TracedRuleType = 7;
            (c.input ? d.InputConcepts : d.OutputConcepts)[0] = c.field;
            (c.input ? d.InputColumnMarks : d.OutputColumnMarks)[0] = c.marked;
            d.OutputColumnFlags[0] = c.inserted;
            RecordingDc rec;
            d.DrawStructureCell(rec.dc, kCell, 0);
            // The column's mark colours the bracket and the operation word alike, so one colour is
            // used for both checks.
            const QColor colour = c.marked ? kSpyRed : kSpyBlack;
            for (std::size_t i = 1; i < c.bracket.size(); ++i)
                EXPECT_TRUE(rec.HasLine(c.bracket[i - 1], c.bracket[i], colour)) << Show(c.field) << " segment " << i;
            // Brackets are drawn 2 wide, unlike the move and copy lines.
            for (const DrawnOp& line : rec.Lines())
                EXPECT_EQ(line.width, 2) << Show(c.field);
            if (c.word) {
                const DrawnOp* word = rec.Text(c.word);
                // Stops here if the word was not drawn, because the next two checks read through
                // the pointer.
                ASSERT_TRUE(word) << Show(c.field);
                EXPECT_EQ(word->at, c.wordAt) << Show(c.field);
                EXPECT_EQ(word->colour.rgb(), colour.rgb()) << Show(c.field);
            }
        }
        // A copied input bracket shows "Copy" above its bracket.
        ClearColumns(d);
        d.ShowInputStructure = FALSE;
        // The number in "Copy3" is the input column the output cell refers to, counted from 0. The
        // bracket drawn comes from that column: its "(" without the "&".
        d.InputConcepts[3] = u"&(";
        d.OutputConcepts[0] = u"Copy3";
        RecordingDc rec;
        d.DrawStructureCell(rec.dc, kCell, 0);
        ASSERT_TRUE(rec.Text("Copy"));
        EXPECT_EQ(rec.Text("Copy")->at, QPoint(114, 40));
        // ClearColumns has reset the marks, so the copied bracket is black. The word at y = 40
        // sits above the bracket's top at 48.
        EXPECT_TRUE(rec.HasPolyline({{110, 48}, {104, 48}, {104, 90}, {110, 90}}, kSpyBlack));
    });
}

TEST_F(SpyDrawingTest, WordsShowTheirConceptInTheRightFontAndDirection)
{
    WithDialog([this](CBreakPointStructuralDlg& d) {
        // Asked from the open dialog's own fonts, so the test does not depend on which families
        // the machine has.
        const QString source = FamilyOf(d.SourceFont), arial = FamilyOf(d.ArialFont);
        struct Case {
            BOOL input;
            int sourceTextType;
            const char16_t* field;
            CString shown;
            QPoint at;
            QString family;
        };
        // The first letter of a field is not shown, and each text is followed by three blanks. In
        // "Move0!B-Xyz" the field proper begins after the "!". Operation words such as "Insert"
        // are placed like "-" fields: Arial, at 40 instead of 36. Source text type 0 reverses the
        // word, type 1 does not.
        const Case cases[] = {
            // A field marked "-" is Arial, 4 lower, never reversed.
            {TRUE, 0, u"A-Xyz", u"Xyz   ", {104, 14}, arial},
            {TRUE, 0, u"Aman", CQM1Doc::ReversedForDrawing(u"man") + u"   ", {104, 10}, source},
            {TRUE, 1, u"Aman", u"man   ", {104, 10}, source},
            {FALSE, 1, u"Bman", u"man   ", {104, 36}, source},
            {FALSE, 1, u"Insert", u"Insert   ", {104, 40}, arial},
            {FALSE, 0, u"Move0!B-Xyz", u"Xyz   ", {104, 40}, arial},
        };
        for (const Case& c : cases) {
            ClearColumns(d);
            d.ShowInputStructure = c.input;
            d.TracedRuleType = 7;
            d.VerseSourceTextType = c.sourceTextType;
            (c.input ? d.InputConcepts : d.OutputConcepts)[0] = c.field;
            RecordingDc rec;
            d.DrawStructureCell(rec.dc, kCell, 0);
            // The drawing may come in runs (a direction mark apart from the
            // letters): the cell's text is what they give together.
            const DrawnOp* text = nullptr;
            // Place and font are taken from the first run, the text from all runs joined together.
            QString drawn;
            for (const DrawnOp& op : rec.Ops())
                if (op.kind == DrawnOp::Text) {
                    if (!text)
                        text = &op;
                    drawn += op.text;
                }
            ASSERT_TRUE(text) << Show(c.field) << " type " << c.sourceTextType;
            // Only the beginning is compared, since whatever else the cell writes comes after the
            // concept in the joined text.
            EXPECT_TRUE(drawn.startsWith(QString::fromStdU16String(c.shown.str()))) << Show(c.field);
            EXPECT_EQ(text->at, c.at) << Show(c.field);
            EXPECT_EQ(text->family, c.family) << Show(c.field);
        }
    });
}

// How far apart two drawings of a text are, each taken from the top-left
// corner of its ink, so that where the cell puts the text does not count.
int InkDistance(const QImage& a, const QImage& b)
{
    // Pixels darker than grey 160 count as ink, which leaves out the faint edges of smoothed
    // letters. The search starts at the image's width and height, so an image without ink returns
    // that point.
    const auto inkCorner = [](const QImage& image) {
        QPoint corner(image.width(), image.height());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160)
                    corner = QPoint(std::min(corner.x(), x), std::min(corner.y(), y));
        return corner;
    };
    const QPoint ca = inkCorner(a), cb = inkCorner(b);
    int distance = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Moves a pixel of `a` by the difference of the two corners. With corners 5,3 in `a`
            // and 1,1 in `b`, the pixel 7,4 is compared with 3,2.
            const QPoint pb = QPoint(x, y) - ca + cb;
            // Outside `b` the paper is taken as white, so ink of `a` that has no counterpart there
            // adds to the distance.
            const int other = b.rect().contains(pb) ? qGray(b.pixel(pb)) : 255;
            distance += std::abs(qGray(a.pixel(x, y)) - other);
        }
    return distance;
}

// The grid as the open dialog paints it: a Hebrew concept, stored aleph
// first, reads right to left, its aleph on the right of its shin.
TEST_F(SpyDrawingTest, AHebrewConceptInTheGridReadsRightToLeft)
{
    const CString ish = u"\u05D0\u05D9\u05E9";
    // Type 0 is the one whose words are reversed for drawing, as the test of single words shows.
    // It is set on the document before the dialog opens.
    m_doc->CurrentSourceTextType = 0;
    CBreakPointStructuralDlg dlg;
    dlg.StepMessage = u"This structure in the rule MATCHES this clause.";
    dlg.RuleText = Lines({u"{~|c-", u"A" + ish + u"~|N-", u"}~|"});
    dlg.TracedRuleType = 10;
    dlg.HighlightWord = -1;
    Run(dlg, [&](CBreakPointStructuralDlg& d) {
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/views/grammar-spy-hebrew.png"));
        // Taken from the painted widget instead of a recording, because the order of the letters
        // on screen is settled only when Qt lays out the text.
        const QImage grid = DataGridClient(*d.StructureGrid.GetGrid())->grab().toImage();
        const CRect cell = CellRect(d.StructureGrid, 0, 1);
        // Column 1 holds the word, as column 0 is the clause start. The copy is one text line
        // high, which leaves out what is drawn further down in the cell.
        const QImage drawn = grid.copy(cell.left, cell.top, cell.Width(), d.SourceTextHeight);
        // The same letters drawn alone in the cell's font, in either order.
        const QImage readingOrder =
            zarn_test::DrawnAlone(u"\u202D\u05E9\u05D9\u05D0\u202C", d.SourceFont, drawn.size());
        // U+202D forces left-to-right layout up to U+202C, so the letters appear exactly in the
        // order of the string. Stored order thus puts the aleph on the left; the other picture,
        // with the letters written shin first, has it on the right.
        const QImage turned = zarn_test::DrawnAlone(u"\u202D" + ish + u"\u202C", d.SourceFont, drawn.size());
        // The two distances are compared with each other instead of with a limit, as smoothing can
        // make even the right order differ a little from the cell.
        EXPECT_LT(InkDistance(drawn, readingOrder), InkDistance(drawn, turned));
        // And whole: the blanks after it do not push its end out of the cell.
        EXPECT_EQ(zarn_test::InkBounds(drawn, drawn.rect().adjusted(0, 0, -4, 0)).width(),
                  zarn_test::InkBounds(readingOrder, readingOrder.rect()).width());
        CTestScript::Click(d, IDOK);
    });
}

// The output side of a transfer rule as the open dialog paints it: a copy
// line above the texts, a move line below them, hatching, and the marked
// (deleted) clause end in red.
TEST_F(SpyDrawingTest, TheOutputSideShowsItsCopiesMovesAndMarks)
{
    CBreakPointStructuralDlg dlg;
    dlg.StepMessage = u"This structure in the rule MATCHES this clause.";
    // Input columns count from 0: clause start, "famine", "man", "land", clause end. "Copy2" and
    // "Move2" in the output below both refer to "man".
    dlg.RuleText = Lines({u"{~|c-", u"Afamine~|N-", u"Bman~|N-", u"Aland~|N-", u"}~|"});
    // Makes seven output columns, 0 to 6. The copy stands in 1, "famine" with its hatching in 2,
    // the moved "man" in 4, the inserted noun in 5 and the deleted clause end in 6.
    dlg.OutputText = Lines({u"{~|c-", u"Copy2~|~|", u"*Afamine~|N-", u"Aland~|N-", u"Move2!Bman~|N-",
                            u"Insert~|N-~|Insert", u"}~|~|Delete"});
    dlg.ShowInputStructure = FALSE;
    dlg.TracedRuleType = 10;
    dlg.HighlightWord = -1;
    Run(dlg, [&](CBreakPointStructuralDlg& d) {
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/views/grammar-spy-output.png"));
        const QImage grid = DataGridClient(*d.StructureGrid.GetGrid())->grab().toImage();
        // Counts pixels of exactly the given colour, so smoothed edges are left out. The loops
        // also stop at the picture's own edge, because a cell may reach beyond the visible part of
        // the grid.
        const auto inkOf = [&](long column, QRgb colour) {
            const CRect cell = CellRect(d.StructureGrid, 0, column);
            int n = 0;
            for (int y = cell.top; y < cell.bottom && y < grid.height(); ++y)
                for (int x = cell.left; x < cell.right && x < grid.width(); ++x)
                    n += grid.pixel(x, y) == colour;
            return n;
        };
        // The colours must match the drawing's to the bit. The limits below are low on purpose:
        // they show that something was drawn in the colour, while exact places are checked on
        // recordings.
        const QRgb red = qRgb(0xFF, 0, 0), black = qRgb(0, 0, 0), grey = qRgb(0x8F, 0x8F, 0x8F);
        EXPECT_GT(inkOf(6, red), 20);    // the deleted clause end, marked
        EXPECT_EQ(inkOf(0, red), 0);     // the clause start is not
        EXPECT_GT(inkOf(2, grey), 20);   // "*" hatches line 1
        EXPECT_GT(inkOf(1, red), 5);     // the end of copy line 1
        EXPECT_GT(inkOf(4, red), 5);     // the start of move line 1
        EXPECT_GT(inkOf(0, black), 20);
        CTestScript::Click(d, IDOK);
    });
}

TEST_F(SpyDrawingTest, TheFeatureCopyingArrowPointsDownIntoTheSecondColumn)
{
    struct Case {
        int first, second;
        // For a copy from 1 to 3 the line rises in column 1, crosses column 2 and comes down in
        // column 3 with the head. From 3 to 1 the same path is mirrored. Columns 0 and 4 lie
        // outside and stay empty.
        std::vector<std::vector<std::vector<QPoint>>> perColumn;  // columns 0-4
    };
    // Shapes common to both directions: the line across a column in between, at 3 below the cell's
    // top, and the second arm of the arrowhead.
    const std::vector<QPoint> through{{96, 13}, {188, 13}};
    const std::vector<QPoint> head{{117, 27}, {120, 24}};
    const Case cases[] = {
        {1, 3,
         {{},
          {{{117, 27}, {117, 13}, {188, 13}}},
          {through},
          {{{96, 13}, {117, 13}, {117, 27}, {114, 24}}, head},
          {}}},
        {3, 1,
         {{},
          {{{188, 13}, {117, 13}, {117, 27}, {114, 24}}, head},
          {through},
          {{{117, 27}, {117, 13}, {96, 13}}},
          {}}},
    };
    WithDialog([&](CBreakPointStructuralDlg& d) {
        ClearColumns(d);
        d.ShowInputStructure = TRUE;
        d.TracedRuleType = 1;
        // The five columns hold the same word, so any difference between their drawings comes from
        // the column number alone.
        for (int i = 0; i < 5; ++i)
            d.InputConcepts[i] = u"Bword";
        for (const Case& c : cases) {
            d.FeatureCopyingFirst = c.first;
            d.FeatureCopyingSecond = c.second;
            for (int column = 0; column < 5; ++column) {
                RecordingDc rec;
                d.DrawStructureCell(rec.dc, kCell, column);
                // A polyline of n points has n - 1 segments. Comparing their sum with the number
                // of recorded lines rules out extra ones and makes the empty columns 0 and 4 count
                // as checks.
                std::size_t segments = 0;
                for (const std::vector<QPoint>& polyline : c.perColumn[column]) {
                    for (std::size_t i = 1; i < polyline.size(); ++i)
                        EXPECT_TRUE(rec.HasLine(polyline[i - 1], polyline[i], kSpyRed))
                            << c.first << "->" << c.second << " column " << column;
                    segments += polyline.size() - 1;
                }
                EXPECT_EQ(rec.Lines().size(), segments) << c.first << "->" << c.second << " column " << column;
            }
        }
        // No arrow without both columns.
        d.FeatureCopyingSecond = -1;
        RecordingDc rec;
        // Column 3 had part of the arrow in both cases, and FeatureCopyingFirst is still 3 from
        // the last one. It is the missing second column that must suppress the line.
        d.DrawStructureCell(rec.dc, kCell, 3);
        EXPECT_TRUE(rec.Lines().empty());
    });
}

TEST_F(SpyDrawingTest, EveryCellIsReportedDrawnEvenWithoutAConstituent)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        d.ShowInputStructure = TRUE;
        d.InputConstituentCount = 1;
        d.StructureGrid.GetColumns().SetCount(1);
        d.StructureGrid.GetRows().SetCount(1);
        // Column 0 has the one constituent. The others lie beyond it, far past the work arrays, or
        // below 0, and must neither be read from the arrays nor left unreported.
        for (long column : {0L, 5L, 250L, 100000L, -1L}) {
            // Starts at 0 for each column, so the 1 has to be set by that very call.
            long handled = 0;
            d.OnOwnerDrawStructureGrid(0, 0, column, &handled);
            EXPECT_EQ(handled, 1) << column;
        }
        RecordingDc rec;
        d.DrawStructureCell(rec.dc, kCell, 250);
        EXPECT_TRUE(rec.Texts().empty());
        EXPECT_TRUE(rec.Lines().empty());

        // Damaged numbers in the work arrays draw without overflowing.
        d.ShowInputStructure = FALSE;
        d.OutputConcepts[0] = u"Bman";
        // 99999999999 does not fit into 32 bits, and -2147483648 is the smallest 32-bit number,
        // which has no positive counterpart.
        d.MoveEntries[0] = u"BMR99999999999,-2147483648,";
        // The largest 32-bit number. Line positions grow by 4 for each step of the number, so
        // multiplying it without a limit would overflow.
        d.CopyEntries[0] = u"ECL2147483647,";
        d.CopiedFeatures[0] = u"2147483647|x|";
        RecordingDc damaged;
        d.DrawStructureCell(damaged.dc, kCell, 0);
        // A damaged number must not make the cell give up: some line is still expected.
        EXPECT_FALSE(damaged.Lines().empty());
    });
}

}  // namespace ZARN_UNITY_ID
}  // namespace
