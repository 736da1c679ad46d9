// What the transfer rule editor paints in its structure cells: the entry's
// colour, the hatching of its tag, bracket figures and the move lines; the
// panels shown while the pointer rests on a cell; a concept chosen in a verse
// added with clicks; a noun's context for the concept picker; a Hebrew
// word in its reading order.
#include "document/QM1Doc.h"
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "editors/Transfer/TransferRuleWindow.h"
#include "platform/grid/DataGridQt.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QGlyphRun>
#include <QTextLayout>
#include <QWidget>

#include <filesystem>
#include <functional>

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Pixel = std::function<bool(QColor)>;
// Gray and Pink ask for one exact colour, so the blended shades at the edges of letters seldom
// match.
const Pixel Gray = [](QColor c) { return c == QColor(143, 143, 143); };
const Pixel Pink = [](QColor c) { return c == QColor(253, 168, 247); };
// Blue, Red and Black accept a range, because smoothed letters and lines are seldom drawn in one
// pure colour.
const Pixel Blue = [](QColor c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; };
const Pixel Red = [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
const Pixel Black = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };

// A cell's edges in pixels of the grid's client area; the tests use the right and bottom edges as
// exclusive bounds.
struct Cell {
    int l = 0, t = 0, r = 0, b = 0;
};

// A structure lies in row 0 with one column per entry, so the column is also the entry's index. A
// cell that cannot be found fails the test but still gives the zero rectangle, in which nothing is
// counted.
Cell CellOf(CDatatbl& grid, int column)
{
    float l = 0, t = 0, r = 0, b = 0;
    EXPECT_TRUE(grid.GetGrid()->GetCellRect(0, column, 0, &l, &t, &r, &b)) << column;
    return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
}

// Pending events are run first, so that a repaint asked for by a refresh is done before the
// picture is taken.
QImage Shot(CDatatbl& grid)
{
    QApplication::processEvents();
    return DataGridClient(*grid.GetGrid())->grab().toImage();
}

// How many pixels of a kind lie in [x0, x1) x [y0, y1).
int Count(const QImage& image, int x0, int x1, int y0, int y1, const Pixel& is)
{
    // The bounds are cut to the image, so a cell that lies partly outside is counted as far as it
    // is visible, and one wholly outside gives 0.
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, image.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width()); ++x)
            n += is(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// Sends the move, press and release of a real click to the grid's client widget, so the grid's own
// mouse handling finds the entry.
void ClickEntry(CDatatbl& grid, int entry)
{
    const Cell c = CellOf(grid, entry);
    // A quarter of the way in and at half height: for a cell from 100 to 180 the click falls at
    // 120.
    const QPointF at(c.l + (c.r - c.l) / 4.0, (c.t + c.b) / 2.0);
    QWidget* client = DataGridClient(*grid.GetGrid());
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // As Qt reports it, a move has no button of its own, and the held buttons are those after
        // the event: the left one at the press, none at the release.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, at, client->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    }
}

// Replaces the input structure from entry 0 on. Slots beyond the new count keep their old
// contents, and the grid is not redrawn, so a test that looks at the cells calls
// RefreshInputGrid() afterwards.
void SetInput(CRestructuringRuleDlg& e, std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries)
{
    e.InputCount = 0;
    for (const auto& [word, features] : entries) {
        e.InputSourceWords[static_cast<size_t>(e.InputCount)] = word;
        e.InputFeatures[static_cast<size_t>(e.InputCount)] = features;
        // The target word and the mark are cleared because the slot may still hold those of an
        // earlier entry.
        e.InputTargetWords[static_cast<size_t>(e.InputCount)].Empty();
        e.InputMark(e.InputCount) = 0;
        ++e.InputCount;
    }
}

class TransferRuleDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        doc.PromptForGrammarRulesTopics = 0;
        SetCategoryNames(doc);
        // Rule type 10 and category 1 are the ones Open() passes, so the dialog finds this group
        // there.
        ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Noun Rules", TRUE));
        RegisterTransferRuleEditors();
        std::filesystem::create_directories(ZARN_PROGRAM_DIR "/../test-output/editors");
    }
    void TearDown() override { CWindowOpeners::Unregister(OpenerWindow::RestructuringRule); }

    // Takes its inputs by value and sets the document, type, category and group over them; what
    // the test has put in the other fields is kept. It returns once the scripted handler has
    // closed the dialog, so such a handler must be set before the call.
    INT_PTR Open(OpenerInputs in)
    {
        in.doc = &doc;
        in.ruleType = 10;
        in.category = 1;
        in.group = 1;
        OpenerResults out;
        return CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, nullptr);
    }
    static CString Picture(const char* name)
    {
        return CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/editors/") + CString::FromUtf8(name);
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
};

// Checks the painted pixels and not the stored words: the prefixes "*", "&" and "^" are told apart
// by which half of the cell is hatched and in which colour.
TEST_F(TransferRuleDrawing, InputCellsShowTheirTagsAsHatchingAndTheChosenEntryInBlue)
{
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        SetInput(e, {{u"{", u"c-"}, {u"*Aman", u"N-"}, {u"*(", u"n-"}, {u".", u"N-"}, {u")", u""}, {u"&.", u"V-"},
                        {u"^Awoman", u"N-"}, {u"}", u""}});
        // Mark 2 is what a click leaves on the entry chosen last; it is set by hand here, before
        // the refresh that paints it.
        e.InputMark(1) = 2;
        e.RefreshInputGrid();
        const QImage shot = Shot(e.InputGrid);
        shot.save(Picture("transfer-rule-input-cells.png").ToUtf8().c_str());
        // The height of the source line divides the cell into the two bands that are counted
        // separately.
        const int hS = e.SourceLineHeight;
        struct Case {
            int column;
            bool grayTop, grayBelow, pinkTop, pinkBelow;
        } cases[] = {
            {1, true, false, false, false},  // a word not present: its source line only
            {2, true, true, false, false},   // a boundary not present: the whole cell
            {5, false, false, true, true},   // optional: the whole cell pink
            {6, true, false, false, true},   // "^": gray over the source line, pink below
            {3, false, false, false, false},
        };
        for (const Case& c : cases) {
            const Cell cell = CellOf(e.InputGrid, c.column);
            // (each cell's hatching reaches 4 pixels into its neighbours)
            const int l = cell.l + 5, r = cell.r - 5;
            // The bands keep clear of the cell's top edge and of the line between them. With a
            // cell starting at 0 and a source line of 20, the upper band is rows 1 to 18 and the
            // lower one starts at row 22.
            const int top = Count(shot, l, r, cell.t + 1, cell.t + hS - 1, Gray);
            const int below = Count(shot, l, r, cell.t + hS + 2, cell.b, Gray);
            const int pinkTop = Count(shot, l, r, cell.t + 1, cell.t + hS - 1, Pink);
            const int pinkBelow = Count(shot, l, r, cell.t + hS + 2, cell.b, Pink);
            // (a few gray pixels are the edges of letters; hatching makes many)
            EXPECT_EQ(top > 20, c.grayTop) << c.column << ": " << top;
            EXPECT_EQ(below > 20, c.grayBelow) << c.column << ": " << below;
            EXPECT_EQ(pinkTop > 20, c.pinkTop) << c.column << ": " << pinkTop;
            EXPECT_EQ(pinkBelow > 20, c.pinkBelow) << c.column << ": " << pinkBelow;
        }
        // The entry chosen by the last click is blue, the others black.
        const Cell chosen = CellOf(e.InputGrid, 1), plain = CellOf(e.InputGrid, 3);
        EXPECT_GT(Count(shot, chosen.l, chosen.r, chosen.t, chosen.b, Blue), 0);
        // Entry 3 has no prefix and no mark, so it serves as the plain cell: no blue, but black
        // for its text.
        EXPECT_EQ(Count(shot, plain.l, plain.r, plain.t, plain.b, Blue), 0);
        EXPECT_GT(Count(shot, plain.l, plain.r, plain.t, plain.b, Black), 0);
        // "{" and "(" draw their bracket figures at the cell's left side, "}" too.
        for (int column : {0, 2, 4, 7}) {
            // The top 14 and bottom 16 rows are left out, so the upright part of the figure is
            // what gets counted.
            const Cell cell = CellOf(e.InputGrid, column);
            EXPECT_GT(Count(shot, cell.l, cell.l + 14, cell.t + 14, cell.b - 16, Black), 4) << column;
        }
        // The dialog is modal, so without this click Open() below would not return.
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open({}), IDCANCEL);
    EXPECT_TRUE(script.MessageTexts().empty());
}

// A noun with a nominal index shows its letter in place of its target word,
// in a column still as wide as the word.
TEST_F(TransferRuleDrawing, ANominalIndexTakesTheTargetLineButNotTheColumnsWidth)
{
    // The file has to be in the folder before the target lexicon is loaded.
    folder.CopyBuilt("Ontology.mdb");
    doc.LoadTargetLexicon();
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        SetInput(e, {{u"{", u"c-"}, {u".", u"N-"}, {u".", u"N-"}, {u"}", u""}});
        // Field 5 of the first noun is the value an entry keeps as its target word, not the word
        // that is shown.
        const CString bethlehem = doc.GetTargetEntryField(1, 0, 5);
        ASSERT_FALSE(bethlehem.IsEmpty());
        // Both entries get the same target word, so the nominal index set on the second is their
        // one difference.
        e.InputTargetWords[1] = e.InputTargetWords[2] = bethlehem;
        e.NominalIndex(2) = 3;
        e.RefreshInputGrid();
        EXPECT_NE(e.InputCellText(1).Find(u"Bethlehem"), -1) << e.InputCellText(1).ToUtf8();
        // Index 3 shows as "k" at the end of the cell's text, where the other cell has the word.
        EXPECT_EQ(e.InputCellText(2).Right(1), u"k");
        // The widths must be equal although "k" is far shorter than the word it replaces.
        EXPECT_EQ(e.InputGrid.GetColumns().GetItem(2).GetWidth(), e.InputGrid.GetColumns().GetItem(1).GetWidth());
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open({}), IDCANCEL);
    EXPECT_TRUE(script.MessageTexts().empty());
}

// The top and bottom rows of a phrase bracket's figure, in a cell of either grid.
std::pair<int, int> BracketExtent(const QImage& shot, const Cell& c, bool opening, bool output)
{
    // "(" at the cell's left, before its label; ")" at the left, or at the
    // right edge in the output grid.
    const int x0 = opening ? c.l + 2 : output ? c.r - 16 : c.l + 2;
    // The strips are narrow so that black from the label does not count. An opening bracket is
    // looked for from 2 to 8 pixels inside the left edge, in both grids; an output ")" from 16 to
    // 6 pixels before the right edge.
    const int x1 = opening ? c.l + 8 : output ? c.r - 6 : c.l + 12;
    // Both stay -1 when the strip holds no black at all, which the caller checks for the outer
    // bracket.
    int top = -1, bottom = -1;
    for (int y = c.t; y < c.b; ++y)
        if (Count(shot, x0, x1, y, y + 1, Black) > 0) {
            if (top < 0)
                top = y;
            // Overwritten at each row with black, so the last such row remains: black in rows 3 to
            // 20 gives {3, 20}.
            bottom = y;
        }
    return {top, bottom};
}

// A bracket's figure must be shorter by a fixed step for each phrase around it, in both grids
// alike.
TEST_F(TransferRuleDrawing, PhraseBracketsAreDrawnNestedAsTheyAreStored)
{
    // The first nesting pair must be an outermost opening bracket, with 0 around it, since the
    // others are measured against it. In the third case three phrases are opened and one closed;
    // the ")" belongs to the innermost, so it has 2 around it.
    const struct {
        const char* name;
        std::vector<std::pair<const char16_t*, const char16_t*>> entries;
        // Per bracket column, how many phrases enclose it.
        std::vector<std::pair<int, int>> nesting;
    } cases[] = {
        {"a phrase in a phrase",
            {{u"{", u"c-"}, {u"(", u"n-"}, {u"(", u"n-"}, {u".", u"N-"}, {u")", u""}, {u")", u""}, {u"}", u""}},
            {{1, 0}, {2, 1}, {4, 1}, {5, 0}}},
        {"two phrases side by side",
            {{u"{", u"c-"}, {u"(", u"n-"}, {u".", u"N-"}, {u")", u""}, {u"(", u"v-"}, {u".", u"V-"}, {u")", u""},
                {u"}", u""}},
            {{1, 0}, {3, 0}, {4, 0}, {6, 0}}},
        {"three phrases opened, one closed",
            {{u"{", u"c-"}, {u"(", u"n-"}, {u"(", u"v-"}, {u"(", u"n-"}, {u".", u"N-"}, {u")", u""}, {u"}", u""}},
            {{1, 0}, {2, 1}, {3, 2}, {5, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestScript script;
        script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
            auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
            e.InputCount = 0;
            for (const auto& [word, features] : c.entries) {
                e.InputSourceWords[static_cast<size_t>(e.InputCount)] = word;
                e.InputFeatures[static_cast<size_t>(e.InputCount)] = features;
                // Here the target word is "-1", which stands for none, where SetInput() would
                // leave it empty.
                e.InputTargetWords[static_cast<size_t>(e.InputCount)] = u"-1";
                e.InputMark(e.InputCount) = 0;
                ++e.InputCount;
            }
            e.RefreshInputGrid();
            // Ticking 1328 fills the output structure from the input, entry for entry, so a column
            // means the same bracket in both grids.
            CTestScript::SetCheck(dlg, 1328, true);
            ASSERT_EQ(e.OutputCount, e.InputCount);
            for (bool output : {false, true}) {
                CDatatbl& grid = output ? e.OutputGrid : e.InputGrid;
                const QImage shot = Shot(grid);
                // True for the last case alone, the one with the deepest nesting, so the two
                // pictures are saved once.
                if (c.nesting.back().second == 2)
                    shot.save(Picture(output ? "transfer-rule-nested-output.png" : "transfer-rule-nested-input.png")
                                  .ToUtf8()
                                  .c_str());
                const auto outer = BracketExtent(shot, CellOf(grid, c.nesting.front().first), true, output);
                // Stops when the outer bracket was not found, as the differences below would then
                // be measured from -1.
                ASSERT_GE(outer.first, 0);
                for (const auto& [column, inner] : c.nesting) {
                    // The input words decide the kind of bracket for the output grid as well,
                    // because its columns are the same.
                    const bool opening = e.InputSourceWords[static_cast<size_t>(column)] == u"(";
                    const auto extent = BracketExtent(shot, CellOf(grid, column), opening, output);
                    // Each enclosing phrase takes 3 pixels off the top and 3 off the bottom: with
                    // two around it a bracket starts 6 rows lower than the outer one and ends 6
                    // rows higher.
                    EXPECT_EQ(extent.first - outer.first, 3 * inner) << (output ? "output " : "input ") << column;
                    EXPECT_EQ(outer.second - extent.second, 3 * inner) << (output ? "output " : "input ") << column;
                }
            }
            CTestScript::Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(Open({}), IDCANCEL);
    }
}

// Sets up moves and a deletion directly in the output arrays, then looks for the lines and colours
// the refresh paints for them.
TEST_F(TransferRuleDrawing, OutputCellsShowChangesMovesAndADeletedBoundary)
{
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        SetInput(e, {{u"{", u"c-"}, {u".", u"N-"}, {u".", u"N-"}, {u".", u"N-"}, {u".", u"V-"}, {u".", u"A-"},
                        {u"}", u""}});
        // The output has to be made from the input before its entries can be altered below.
        CTestScript::SetCheck(dlg, 1328, true);
        ASSERT_EQ(e.OutputCount, 7);
        // The three nouns move behind the adjective; the clause's end is deleted.
        for (int i : {1, 2, 3})
            e.OutputSourceWords[static_cast<size_t>(i)] = u"Move5!.";
        // The deletion is written into the target word, and the refresh is expected to turn it
        // into mark 1.
        e.OutputTargetWords[6] = u"Delete";
        // Entry 5 is the adjective, which must then be painted blue.
        e.SelectedEntry = 5;
        e.RefreshOutputGrid();
        const QImage shot = Shot(e.OutputGrid);
        shot.save(Picture("transfer-rule-output-cells.png").ToUtf8().c_str());
        // The refresh gathers the moved entries: those whose word begins "Move5!" stand under
        // index 4, in column order, with a comma after each.
        EXPECT_EQ(e.MoveArray[4], u"1,2,3,");
        // A boundary without a target word is unchanged ("-1" and empty both stand for none).
        EXPECT_EQ(e.OutputMark(0), 0);
        // The verb's cell carries all three lines, 4 pixels apart: red, black, red.
        const Cell verb = CellOf(e.OutputGrid, 4);
        const int x = (verb.l + verb.r) / 2;
        const int B = verb.b;
        // Neighbouring lines differ in colour, so lines that ran together or stood in the wrong
        // order would fail.
        const Pixel expected[] = {Red, Black, Red};
        for (int k = 1; k <= 3; ++k) {
            // For k = 1, 2 and 3 this gives 10, 6 and 2 pixels above the cell's bottom. The count
            // takes that row and the one above it, five pixels wide, around the middle of the
            // cell.
            const int y = B - 14 + 4 * k;
            EXPECT_GT(Count(shot, x - 2, x + 3, y - 1, y + 1, expected[k - 1]), 0) << "line " << k;
        }
        // Unchanged words are black, the selected one blue, and nothing hatched above
        // the text band of an output cell.
        EXPECT_EQ(Count(shot, verb.l, verb.r, verb.t, verb.b - 16, Red), 0);
        const Cell chosen = CellOf(e.OutputGrid, 5);
        // An output cell has 26 pixels above its first text line, which are left out here.
        EXPECT_GT(Count(shot, chosen.l, chosen.r, chosen.t + 26, chosen.b - 16, Blue), 0);
        // The deleted "}" shows its figure at the right edge and "Delete" at the left, red.
        const Cell end = CellOf(e.OutputGrid, 6);
        EXPECT_EQ(e.OutputMark(6), 1);
        EXPECT_GT(Count(shot, end.r - 13, end.r - 3, end.t + 30, end.b - 8, Red), 4);
        // The target word is the third line, so its top is the 26 pixels of lead plus the heights
        // of the source and feature lines.
        const int targetTop = end.t + 26 + e.SourceLineHeight + e.FeatureLineHeight;
        EXPECT_GT(Count(shot, end.l + 4, end.l + 30, targetTop, targetTop + e.FeatureLineHeight, Red), 0);
        CTestScript::SaveScreenshot(dlg, Picture("transfer-rule-drawn.png"));
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open({}), IDCANCEL);
    EXPECT_TRUE(script.MessageTexts().empty());
}

// A structure from a verse in every kind, as the person sees it.
TEST_F(TransferRuleDrawing, EveryKindDrawsAVersesStructure)
{
    folder.CopyBuilt("Ontology.mdb");
    // Runs the same verse structure through kinds 0 to 11, with a new script and a new dialog for
    // each.
    for (int kind = 0; kind <= 11; ++kind) {
        CTestScript script;
        script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
            auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
            // The structure string holds nine entries, ended by line breaks and split by "~|" into
            // word and features, and no kind may drop or add one.
            EXPECT_EQ(e.InputCount, 9) << kind;
            CString file;
            file.Format(u"transfer-rule-drawn-kind-%d.png", kind);
            CTestScript::SaveScreenshot(dlg, Picture(file.ToUtf8().c_str()));
            CTestScript::Click(dlg, IDCANCEL);
        });
        OpenerInputs in;
        in.kind = kind;
        in.inputStructure = u"{~|c-\r\n(~|n-\r\n.~|N-\r\n)~|\r\n*.~|V-\r\n[~|c-\r\n&.~|A-\r\n]~|\r\n}~|\r\n";
        EXPECT_EQ(Open(in), IDCANCEL) << kind;
    }
}

TEST_F(TransferRuleDrawing, AHebrewVersesWordsReadRightToLeft)
{
    doc.CurrentSourceTextType = 0;
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        // The picture is for a person to look at; the order itself is checked on a text layout
        // below, where the place of a single letter can be asked for.
        Shot(e.InputGrid).save(Picture("transfer-rule-hebrew.png").ToUtf8().c_str());
        // Laid out as the cell draws it, the word's first letter (aleph) is
        // on the right of its last (shin).
        const CString line = e.InputCellText(1).SpanExcluding(u"\r");
        QTextLayout layout(QString::fromStdU16String(std::u16string(line.GetString(), line.GetLength())));
        layout.beginLayout();
        // Glyph runs exist only for text that has been put on a line, hence the one line made
        // between beginLayout() and endLayout().
        layout.createLine();
        layout.endLayout();
        // These are places in the stored string, where aleph comes before shin; the test is that
        // they are drawn the other way round.
        const int aleph = line.Find(u'\u05D0'), shin = line.Find(u'\u05E9');
        ASSERT_GE(aleph, 0);
        ASSERT_GE(shin, 0);
        const auto drawnAt = [&](int i) {
            // Asks for the glyphs of one character. A letter without any gives -1, which lies left
            // of the drawn ones.
            const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
            return runs.isEmpty() ? -1.0 : runs.front().boundingRect().center().x();
        };
        EXPECT_GT(drawnAt(aleph), drawnAt(shin));
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.kind = 0;
    in.inputStructure = u"{~|c-\r\nA\u05D0\u05D9\u05E9~|N-\r\nA\u05D1\u05D5\u05D0~|V-\r\n}~|\r\n";
    EXPECT_EQ(Open(in), IDCANCEL);
}

// Opens a stored rule with a concept waiting to be placed, and follows the pending operation from
// click to click until another one takes over.
TEST_F(TransferRuleDrawing, AConceptChosenInAVerseIsAddedToTheWordsClickedAndTakenOutAgain)
{
    doc.SourceConceptNames[1].SetSize(2);
    doc.SourceConceptNames[1].SetAt(0, u"house");
    doc.SourceConceptNames[1].SetAt(1, u"man");
    const CString input = u"{~|c-\r\nBman~|N-\r\n.~|V-\r\n}~|\r\n";
    // The rule must be stored before Open() below can ask for it by number. Its input has the noun
    // "Bman" as entry 1 and a verb as entry 2, the two words that are clicked.
    doc.SaveStructureRule(-1, u"Noun Rules", 1, u"  Men", u"", input + u"-*-",
        u"{~|c-^~|-1~|0\r\nBman~|N-^~|~|0\r\n.~|V-^~|~|0\r\n}~|^~|-1~|0\r\n-*-", 0, u"-*-", u"  -*-", u"-*-", 1, u"",
        u"", CString(u'0', 99), CString(u'0', 99), 0, CString(u'0', 99), CString(u'0', 99), u"", 0, TRUE);
    CTestScript script;
    const CString clickFirst = u"Please click on the word in the input structure where you want to add the selected "
                               u"concept before making any other changes to this rule.";
    const CString sameCategory =
        u"Please click on a word that is in the same syntactic category as the word you selected in the verse.";
    // The first message comes while the rule is being opened and the second at the click on the
    // verb, so both answers are set before Open().
    script.AnswerMessageBox(clickFirst, IDOK);
    script.AnswerMessageBox(sameCategory, IDOK);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        // Opening with a concept in in.text leaves operation 27 pending, without a button being
        // pressed.
        EXPECT_EQ(e.PendingOperation, 27);
        ClickEntry(e.InputGrid, 1);
        // The concept is added after a comma, and the word already there is kept.
        EXPECT_EQ(e.InputSourceWords[1], u"Bman,Ahouse");
        ClickEntry(e.InputGrid, 2);  // a verb: refused
        EXPECT_EQ(e.InputSourceWords[2], u".");
        // It stays in force over a reset of the buttons, and a second click takes it out.
        EXPECT_EQ(e.PendingOperation, 27);
        ClickEntry(e.InputGrid, 1);
        EXPECT_EQ(e.InputSourceWords[1], u"Bman");
        // A pattern button replaces it.
        CTestScript::Click(dlg, 1324);
        // The button's own operation 16 takes the place of 27, so later clicks no longer add the
        // concept.
        EXPECT_EQ(e.PendingOperation, 16);
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.rule = 1;
    // The leading digit is the category, 1 for nouns, and the rest is the concept with its sense
    // letter: "1Ahouse" adds "Ahouse" to nouns and is refused on the verb.
    in.text = u"1Ahouse";
    EXPECT_EQ(Open(in), IDCANCEL);
    // Each message came once and in this order, so neither of the clicks on the noun raised one.
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{clickFirst, sameCategory}));
}

TEST(TransferRuleNounContext, TheNounsRoleAndItsClausesVerb)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char16_t*, const char16_t*>> entries;
        // The index of the entry asked about, counted from 0 with the opening "{".
        int noun;
        // The role letter of the noun's phrase followed by the verb of its clause: "n-X,A," and
        // "Asee" give "AAsee". Without a phrase around the noun the verb stands alone, and role D
        // or a verb with several concepts leaves the whole text empty.
        const char16_t* context;
    } cases[] = {
        {"a noun phrase's role and the clause's verb",
            {{u"{", u"c-"}, {u"(", u"n-X,A,"}, {u"Aman", u"N-"}, {u")", u""}, {u"Asee", u"V-"}, {u"}", u""}}, 2,
            u"AAsee"},
        {"role D gives nothing",
            {{u"{", u"c-"}, {u"(", u"n-X,D,"}, {u"Aman", u"N-"}, {u")", u""}, {u"Asee", u"V-"}, {u"}", u""}}, 2, u""},
        {"a verb listing several concepts gives nothing",
            {{u"{", u"c-"}, {u"(", u"n-X,A,"}, {u"Aman", u"N-"}, {u")", u""}, {u"Asee,Bsee", u"V-"}, {u"}", u""}}, 2,
            u""},
        {"a noun straight in the main clause: the verb alone",
            {{u"{", u"c-"}, {u"Asee", u"V-"}, {u"Aman", u"N-"}, {u"}", u""}}, 2, u"Asee"},
        {"the verb of an embedded clause is not the noun's",
            {{u"{", u"c-"}, {u"Aman", u"N-"}, {u"[", u"c-"}, {u"Arun", u"V-"}, {u"]", u""}, {u"Asee", u"V-"},
                {u"}", u""}},
            1, u"Asee"},
        {"a phrase before the noun's own is passed by",
            {{u"{", u"c-"}, {u"(", u"n-X,B,"}, {u"Ahouse", u"N-"}, {u")", u""}, {u"Aman", u"N-"}, {u"Asee", u"V-"},
                {u"}", u""}},
            4, u"Asee"},
        {"not a noun", {{u"{", u"c-"}, {u"Asee", u"V-"}, {u"}", u""}}, 1, u""},
    };
    for (const Case& c : cases) {
        // The dialog object is used without a window, as the context is worked out from the arrays
        // alone.
        CRestructuringRuleDlg e(0, nullptr, FALSE);
        // Must come before the arrays are indexed in the loop below.
        e.AllocateWorkArrays();
        e.InputCount = 0;
        for (const auto& [word, features] : c.entries) {
            e.InputSourceWords[static_cast<size_t>(e.InputCount)] = word;
            e.InputFeatures[static_cast<size_t>(e.InputCount)] = features;
            ++e.InputCount;
        }
        EXPECT_EQ(e.GetNounVerbContext(c.noun), c.context) << c.what;
    }
}

}  // namespace

namespace {

// The pointer resting on a line of an entry's cell: 1 source word, 2 features, 3 target word.
void Hover(CRestructuringRuleDlg& e, CDatatbl& grid, int entry, int line, bool output)
{
    // The target is found from the cell's rectangle and the line heights, so a structure must have
    // been drawn in the grid before it can be hovered.
    const Cell c = CellOf(grid, entry);
    // The text lines of an output cell start 26 pixels below its top, those of an input cell at
    // the top itself.
    const int lead = output ? 26 : 0;
    // Aims 3 pixels into the wanted line. With a source line of 20 and a feature line of 15, the
    // offsets in an input cell are 3, 23 and 38.
    const int y = c.t + lead + (line == 1 ? 3 : line == 2 ? e.SourceLineHeight + 3 : e.SourceLineHeight + e.FeatureLineHeight + 3);
    const QPointF at((c.l + c.r) / 2.0, y);
    QWidget* client = DataGridClient(*grid.GetGrid());
    QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &move);
}

CString PanelText(CWnd& panel)
{
    CString text;
    panel.GetWindowText(text);
    // The pairs are replaced before the single "\r"; the other way round, "\r\n" would become two
    // line breaks.
    text.Replace(u"\r\n", u"\n");
    text.Replace(u"\r", u"\n");
    return text;
}

// Moves the pointer from line to line and reads the panels after each step, then checks which
// mouse buttons open the word list.
TEST_F(TransferRuleDrawing, RestingOnAWordShowsWhatItStandsFor)
{
    folder.CopyBuilt("Ontology.mdb");
    // Index 1 holds the nouns and 2 the verbs. Only the verb is given a gloss, which the second
    // panel must show.
    doc.SourceConceptNames[1].SetSize(1);
    doc.SourceConceptNames[1].SetAt(0, u"man");
    doc.SourceConceptNames[2].SetSize(1);
    doc.SourceConceptNames[2].SetAt(0, u"see");
    doc.SourceConceptGlosses[2].SetSize(1);
    doc.SourceConceptGlosses[2].SetAt(0, u"perceive with the eyes");
    CTestScript script;
    int lists = 0;
    // Stands in for the word list window: it counts how often it is opened and checks what it is
    // given, then closes with OK.
    CScriptedOpener wordList(OpenerWindow::WordList, [&](COpenedWindow& w, CWnd*) {
        ++lists;
        EXPECT_EQ(w.In.mode, 1);
        EXPECT_EQ(w.In.category, 1);
        EXPECT_EQ(CRestructuringRuleDlg::StripPanelTags(w.In.text), u" man - A -    ???");
        return IDOK;
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        SetInput(e, {{u"{", u"c-"}, {u"Aman", u"N-"}, {u"Asee", u"V-P,"}, {u"}", u""}});
        e.RefreshInputGrid();
        // The noun's concept: not mapped to a target word.
        Hover(e, e.InputGrid, 1, 1, false);
        ASSERT_TRUE(e.WordPanelShown);
        EXPECT_TRUE(e.WordPanel.IsWindowVisible());
        EXPECT_FALSE(e.ArgumentPanelShown);
        EXPECT_EQ(PanelText(e.WordPanel), u" man - A -    ???");
        EXPECT_EQ(e.HoveredEntry, 1);
        // A verb also shows its gloss.
        Hover(e, e.InputGrid, 2, 1, false);
        EXPECT_EQ(e.HoveredEntry, 2);
        ASSERT_TRUE(e.ArgumentPanelShown);
        EXPECT_EQ(PanelText(e.ArgumentPanel), u"  see-A: perceive with the eyes\n");
        // Its feature line describes the features.
        Hover(e, e.InputGrid, 2, 2, false);
        EXPECT_FALSE(e.ArgumentPanelShown);
        EXPECT_TRUE(e.WordPanelShown);
        EXPECT_EQ(PanelText(e.WordPanel), u" Verb Time = Present\n");
        CTestScript::SaveScreenshot(dlg, Picture("transfer-rule-word-panel.png"));
        // Leaving the grids hides the panels.
        e.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        EXPECT_FALSE(e.WordPanelShown);
        EXPECT_FALSE(e.WordPanel.IsWindowVisible());
        // No entry is hovered any more; -1 is used because 0 is an entry.
        EXPECT_EQ(e.HoveredEntry, -1);
        // More than 13 words: the first 13 and where to see them all.
        CString many = u"Aman";
        // The letters B to N make 13 words, which with "Aman" are 14, one more than the panel
        // lists.
        for (char16_t letter = u'B'; letter <= u'N'; ++letter)
            many += u"," + CString(letter) + u"man";
        e.InputSourceWords[1] = many;
        e.RefreshInputGrid();
        Hover(e, e.InputGrid, 1, 1, false);
        const CString shown = PanelText(e.WordPanel);
        // The notice is 32 characters long, its leading blank included.
        EXPECT_EQ(shown.Right(32), u" Right click to see entire list.");
        // Starts at 1 because the last line has no break after it: 14 breaks make 15 lines.
        int lines = 1;
        for (int k = 0; k < shown.GetLength(); ++k)
            lines += shown[k] == u'\n' ? 1 : 0;
        EXPECT_EQ(lines, 15);
        CTestScript::SaveScreenshot(dlg, Picture("transfer-rule-word-list-panel.png"));
        // A right click lists the entry's words.
        e.InputSourceWords[1] = u"Aman";
        e.RefreshInputGrid();
        // The cell is measured after the refresh, because its width may change with the shorter
        // text.
        const Cell noun = CellOf(e.InputGrid, 1);
        const QPointF at((noun.l + noun.r) / 2.0, noun.t + 5);
        QWidget* client = DataGridClient(*e.InputGrid.GetGrid());
        // The middle button lists them as well (the handler does not look at
        // the button); a double click opens no entry over the drawn cell.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent m(type, at, client->mapToGlobal(at), Qt::MiddleButton,
                type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(client, &m);
        }
        EXPECT_EQ(lists, 1);
        // The order in which Qt delivers a double click: press, release, double click in place of
        // the second press, release.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                 QEvent::MouseButtonRelease}) {
            QMouseEvent m(type, at, client->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(client, &m);
        }
        EXPECT_FALSE(e.InputGrid.GetGrid()->IsEditing());
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent m(type, at, client->mapToGlobal(at), Qt::RightButton,
                type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(client, &m);
        }
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open({}), IDCANCEL);
    // One from the middle button and one from the right, so the left button's clicks opened none.
    EXPECT_EQ(lists, 2);
    EXPECT_TRUE(script.MessageTexts().empty());
}

// Checks the text builders by themselves, on a dialog object without a window and a document
// without a database.
TEST(TransferRulePanelTexts, SourceWordsAndExamplesReadAsAPersonWouldReadThem)
{
    CRestructuringRuleDlg e(0, nullptr, FALSE);
    e.AllocateWorkArrays();
    CQM1Doc doc;
    e.Document = &doc;
    // Entry 3 is the last of the four and is given a word, because the "Copy3" case below reads
    // its text from there.
    e.InputCount = 4;
    e.InputSourceWords[3] = u"(Aman)";
    struct Case {
        const char16_t* word;
        const char16_t* text;
    } cases[] = {
        {u"(Aman)", u" Example only "},
        {u"&(Aman)", u" Example only "},
        {u"0----", u""},
        {u"Insert", u""},
        {u"Move2!Aman", u""},
        {u"Copy3", u" Example only "},  // the copied input entry's words, read as the entry's own
        {u"A", u""},                     // a sense letter without a concept
    };
    for (const Case& c : cases)
        EXPECT_EQ(e.BuildSourceWordText(c.word, 1), c.text) << CString(c.word).ToUtf8();
    // The reference is stored as "4,40,1,1", but its first number is the last one passed to
    // FormatReference(). The pieces between the bars are then spelled out, "(NPA" as an NP with
    // the role Agent, and what follows "~" goes on a line of its own in quotes.
    EXPECT_EQ(e.FormatExampleLine(u"4,40,1,1|(NPA|(VP|)|[P|]|Asee~He saw it"),
        CReferenceUtils::FormatReference(40, 1, 1, 4, &doc) +
            u"  ( NP-<GKB>Agent<> ( VP ) [ Prop-<GKB>Patient<> ] <GKO>Asee<> \r\n          'He saw it'");
    // The markers in angle brackets are taken out and the text between them stays.
    EXPECT_EQ(CRestructuringRuleDlg::StripPanelTags(u" <GKO>man<> - A -   1. <GKT>mtu<>"), u" man - A -   1. mtu");
}

}  // namespace

namespace {

// The three typed answers are used up one by one: the first two hold a separator and are refused,
// the third is taken.
TEST_F(TransferRuleDrawing, ATypedTagOrWordHoldingASeparatorIsRefusedNamingIt)
{
    struct Typed {
        const char16_t* tag;
        const char16_t* word;
    };
    std::vector<Typed> typed = {{u"Comp^lementizer", u"that"}, {u"Complementizer", u"th~|at"}, {u"Complementizer", u"that"}};
    size_t next = 0;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        // Moves on one answer per opening, and repeats the last should the picker be opened more
        // often than there are answers.
        const Typed& t = typed[std::min(next++, typed.size() - 1)];
        w.Out.kind = 2;
        w.Out.ruleName = t.tag;
        w.Out.resultText = t.word;
        return IDOK;
    });
    CTestScript script;
    const CString caret = u"A tag or a word may not contain \"^\", which separates the parts of a structure's entries.  "
                          u"Please type it again without it.";
    const CString bar = u"A tag or a word may not contain \"~|\", which separates the parts of a structure's entries.  "
                        u"Please type it again without it.";
    // Each message is expected once, the caret's first, in the order of the typed answers.
    script.AnswerMessageBox(caret, IDOK);
    script.AnswerMessageBox(bar, IDOK);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        // Pressed once for all three clicks below, so the operation must stay pending after a
        // refusal.
        CTestScript::Click(dlg, 1448);
        for (int attempt = 0; attempt < 3; ++attempt)
            ClickEntry(e.InputGrid, 1);
        // One entry between the braces: a refused attempt that had still inserted something would
        // make the count larger.
        ASSERT_EQ(e.InputCount, 3);
        // Tag and word are kept in one field, joined by "~!~", which holds neither of the two
        // refused separators.
        EXPECT_EQ(e.InputFeatures[1], u"&Complementizer~!~that");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open({}), IDCANCEL);
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{caret, bar}));
}


// A target entry's line: stem and constituents, "^" and its features, the
// gloss and its runs when asked for; a cell shows the stem part only.
TEST_F(TransferRuleDrawing, ATargetEntrysLineCarriesItsFeaturesAndOnRequestItsGloss)
{
    folder.CopyBuilt("Ontology.mdb");
    doc.LoadTargetLexicon();
    CTestScript script;
    CRestructuringRuleDlg e(0, nullptr, FALSE);
    e.Document = &doc;
    const CString id = doc.GetTargetEntryField(1, 0, 5);
    ASSERT_FALSE(id.IsEmpty());
    // The value was taken from the first noun, so the search must lead back to index 0.
    const int h = e.FindTargetEntryIndex(u"N-", id);
    ASSERT_EQ(h, 0);
    // The expected stem is built from the lexicon's own fields: field 0 up to its first "|", then
    // field 4 after a blank if it is not empty.
    CString stem = doc.GetTargetEntryField(1, 0, 0).SpanExcluding(u"|");
    if (!doc.GetTargetEntryField(1, 0, 4).IsEmpty())
        stem += u" " + doc.GetTargetEntryField(1, 0, 4);
    const CString line = e.FormatTargetLine(u"N-", h, FALSE);
    EXPECT_EQ(line, stem + u"^" + doc.GetTargetEntryField(1, 0, 3));
    // With TRUE the line grows by " - ", the gloss from field 1, and field 6 after a second "^".
    EXPECT_EQ(e.FormatTargetLine(u"N-", h, TRUE),
        line + u" - " + doc.GetTargetEntryField(1, 0, 1) + u"^" + doc.GetTargetEntryField(1, 0, 6));
    EXPECT_NE(stem.Find(u"Bethlehem"), -1) << stem.ToUtf8();
    // A category without a lexicon has an empty stem and features.
    EXPECT_EQ(e.FormatTargetLine(u"c-", 0, FALSE), u"^");
    // An index of -1 gives no text at all, not even the "^" that a category without a lexicon
    // shows.
    EXPECT_EQ(e.FormatTargetLine(u"N-", -1, TRUE), u"");
    // For a typed tag the word comes from the features themselves, after "~!~", and not from the
    // lexicon.
    EXPECT_EQ(e.FormatTargetLine(u"&tag~!~that", -4, FALSE), u"that");
    SetInput(e, {{u"Aplace", u"N-"}});
    e.InputTargetWords[0] = id;
    EXPECT_NE(e.InputCell(0).Target.Find(u"Bethlehem"), -1);
    // The cell's target must stop before the "^", so the features of the full line do not get into
    // the grid.
    EXPECT_EQ(e.InputCell(0).Target.Find(u'^'), -1);
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
