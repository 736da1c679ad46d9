// The structure grids' texts, widths and tips, and the structure commands
// that change a structure's positions (brackets, Not Present, the output
// structure's refusals), shared by the feature copying and clitic editors.
#include "editors/Frame/PositionCommands.h"
#include "editors/Frame/StructureGrid.h"
#include "platform/ui/qt/DcQt.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Inserting at Count() appends, so the positions stand in the order of the braces and their
// indexes can be read off the list. A test that needs a full structure passes a capacity equal to
// the number of items.
StructurePositions Structure(std::initializer_list<ConstituentPosition> items, int capacity = 50)
{
    StructurePositions positions(capacity);
    for (const ConstituentPosition& p : items)
        positions.Insert(positions.Count(), p);
    return positions;
}

// Keeps just the first string of each position, so that one comparison covers brackets, word
// markers and the Not Present star in order.
std::vector<CString> SourceWords(const StructurePositions& positions)
{
    std::vector<CString> words;
    for (int k = 0; k < positions.Count(); ++k)
        words.push_back(positions.At(k).SourceWord);
    return words;
}

// Ten pixels a character, twelve high: widths are easy to follow.
CSize TenPerCharacter(const CString& text) { return CSize(text.GetLength() * 10, 12); }

TEST(StructureGrid, CompactLabelsNameTheCategoryAndTheFirstLetterOfEachCondition)
{
    // In "N-a,,!bc,d" the conditions are a, nothing, !bc and d: the empty one adds nothing, the
    // "!" is skipped and the c after b is dropped, which leaves "abd". A lower-case tag is a
    // phrase or clause and is written out, as with "AdjP-" for j.
    const std::tuple<const char16_t*, bool, const char16_t*> cases[] = {
        {u"N-a,,!bc,d", true, u"N-abd"},
        {u"c-,,,", true, u"C-"},
        {u"j-x", false, u"AdjP-x"},
        {u"p-", false, u"Phr-"},
        {u"Zz-ab", true, u"Zz-ab"},      // a letter outside the thirteen: shown as it is
        {u"V-~!~walk", true, u"V-"},     // a new word: the tag alone
        {u"V-~!~walk", false, u"V-~"},   // the clitic editor does not know new words
        {u"", true, u""},
    };
    for (const auto& [features, featureCopying, label] : cases)
        EXPECT_EQ(CompactCategoryLabel(features, featureCopying), label) << CString(features).ToUtf8();
}

TEST(StructureGrid, ColumnWidthsFollowTheMarkerAndTheGrid)
{
    // One position of each kind that is measured differently: labelled opening brackets, a "---"
    // placeholder, a Not Present word with a typed word after "~!~", a "|", and closing brackets
    // without a label.
    StructurePositions positions = Structure({{u"{", u"c-", u""}, {u"(", u"n-,,", u"-1"}, {u"", u"---", u"---"},
        {u"*0----", u"P-~!~upon", u"-4"}, {u"|", u"", u""}, {u")", u"", u"-1"}, {u"}", u"", u""}});
    // Ten per character whatever the flag says, so an expected width is the length of the measured
    // text times ten plus a fixed margin. "upon" with three blanks is 7 characters, hence 70,
    // against 50 for "P-" with its blanks.
    const auto width = [](const CString& text, bool) { return text.GetLength() * 10; };
    StructureGridDisplay copying(StructureGridStyle::FeatureCopyingInput);
    copying.Positions = &positions;
    EXPECT_EQ(copying.ColumnCount(), 7);
    EXPECT_EQ(copying.ColumnWidth(0, width), 20 + 18) << "\"{\": label C- and 18";
    EXPECT_EQ(copying.ColumnWidth(1, width), 30 + 18) << "\"(\": label NP- and 18";
    EXPECT_EQ(copying.ColumnWidth(2, width), 60) << "a word: the wider of \"---   \" twice";
    EXPECT_EQ(copying.ColumnWidth(3, width), 70) << "the typed word \"upon\" and three blanks beat \"P-   \"";
    EXPECT_EQ(copying.ColumnWidth(5, width), 18);
    // The stored strings are taken apart for display: the star of "*0----" becomes the NotPresent
    // flag, the rest stays as the marker, and the word comes from the features after "~!~".
    EXPECT_EQ(copying.CellTexts(3).Word, u"upon");
    EXPECT_TRUE(copying.CellTexts(3).NotPresent);
    EXPECT_EQ(copying.CellTexts(3).Marker, u"0----");

    StructureGridDisplay lower(StructureGridStyle::CliticLower);
    lower.Positions = &positions;
    EXPECT_EQ(lower.ColumnWidth(4, width), 20) << "the clitic editor's \"|\"";
    EXPECT_EQ(lower.CellTexts(3).Word, u"") << "the clitic editor keeps no typed words";

    StructureGridDisplay upper(StructureGridStyle::CliticUpper);
    upper.Positions = &positions;
    // The upper grid's column count depends on the rule category as well as on the positions: the
    // same seven positions give eight columns for 101 and six for 105.
    upper.RuleCategory = 101;
    EXPECT_EQ(upper.ColumnCount(), 8);
    EXPECT_EQ(upper.ColumnWidth(1, width), 30 + 16);
    EXPECT_EQ(upper.ColumnWidth(5, width), 16);
    upper.RuleCategory = 105;
    EXPECT_EQ(upper.ColumnCount(), 6);
}

TEST(StructureGrid, TheUpperCliticGridShowsTheCliticWithItsHyphen)
{
    StructurePositions positions = Structure({{u"{", u"c-", u""}, {u"(", u"n-", u""}, {u"", u"", u"ko (to)"},
        {u"", u"---", u"---"}});
    StructureGridDisplay upper(StructureGridStyle::CliticUpper);
    upper.Positions = &positions;
    upper.RuleCategory = 101;
    upper.CliticHyphen = 1;
    // The cell's text ends before the gloss in parentheses. CliticHyphen 1 puts the hyphen after
    // the clitic, 2 puts it in front and 0 leaves it out.
    EXPECT_EQ(upper.CellTexts(2).Word, u"ko-");
    EXPECT_EQ(upper.CellTexts(3).Word, u"---") << "a placeholder gets no hyphen";
    upper.CliticHyphen = 2;
    EXPECT_EQ(upper.CellTexts(2).Word, u"-ko");
    EXPECT_EQ(upper.CellTexts(3).Label, u"---") << "only the host columns are labelled";
    // The column is measured on the whole text, the gloss and the hyphen
    // included, though the cell shows the clitic alone.
    const auto width = [](const CString& text, bool) { return text.GetLength() * 10; };
    // One hyphen, the seven characters of "ko (to)" and three blanks make 11 characters. Without
    // the hyphen, below, it is 10.
    EXPECT_EQ(upper.ColumnWidth(2, width), 110) << "\"-ko (to)   \"";
    upper.CliticHyphen = 0;
    EXPECT_EQ(upper.ColumnWidth(2, width), 100);
    EXPECT_EQ(upper.ColumnWidth(3, width), 60) << "\"---   \"";
}

// One cell painted into an image: the cell (10, 0)-(70, 75), so L is 14.
QImage Painted(const StructureGridDisplay& display, int column)
{
    // The image is larger than the cell on every side but the top, so strokes that run past the
    // cell's left and right edges can be checked too.
    QImage image(100, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    std::unique_ptr<CDC> dc = AfxImageDC(image, nullptr);
    display.PaintCell(*dc, CRect(10, 0, 70, 75), column);
    // The device context must be gone before the image is handed back. Left to the end of the
    // scope, it would be destroyed only after the return value had been formed, with painting
    // still open on the image.
    dc.reset();
    return image;
}

// Whether a pixel of the colour lies within one pixel of (x, y).
bool ColourNear(const QImage& image, int x, int y, QRgb colour)
{
    // The tolerance is in place, not in colour: one of up to nine pixels must match exactly. The
    // bounds test keeps points at the border from reading outside the image, and the mask leaves
    // alpha out of the comparison.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(x + dx, y + dy) && (image.pixel(x + dx, y + dy) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

// QRect's bottom() and right() are the last row and column inside the rectangle, hence the <= in
// both loops. There is no bounds test here, so the rectangle must lie within the image.
bool ColourIn(const QImage& image, const QRect& rect, QRgb colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

const QRgb Red = qRgb(255, 0, 0), Blue = qRgb(0, 0, 255), Black = qRgb(0, 0, 0), Grey = qRgb(143, 143, 143);

TEST(StructureGrid, TheCopyArrowRunsFromTheSourceToTheDestination)
{
    StructurePositions positions = Structure({{u"{", u"c-", u""}, {u"", u"N-", u""}, {u"", u"A-", u""},
        {u"", u"A-", u""}, {u"", u"V-", u""}, {u"}", u"", u""}});
    StructureGridDisplay copying(StructureGridStyle::FeatureCopyingInput);
    copying.Positions = &positions;
    int source = 1, destination = 4;
    // The display holds the addresses of these two variables, so the loop below moves the arrow by
    // assigning to them; they have to outlive the display's last painting.
    copying.SourcePosition = &source;
    copying.DestinationPosition = &destination;
    // L = 14, R = 70: stubs at x 27 from T+3 to T+20, the line along T+3.
    struct Case {
        int s, d, column;
        bool stub, left, right;  // red at (27, 10), at (8, 3), at (76, 3)
    } cases[] = {
        {1, 4, 1, true, false, true},   // the source: a stub and on to the right
        {1, 4, 2, false, true, true},   // between: the whole width
        {1, 4, 4, true, true, false},   // the destination: from the left, down
        {1, 4, 0, false, false, false}, // outside: nothing
        {4, 1, 4, true, true, false},   // swapped: the source line runs left
        {4, 1, 1, true, false, true},
        {2, 2, 2, true, true, false},   // one position: its stub and a short line left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << "->" << c.d << " column " << c.column);
        source = c.s;
        destination = c.d;
        // Every column is painted into the same rectangle, so the same three points serve all
        // cases. The points at x 8 and 76 lie outside the cell's edges at 10 and 70: the line
        // reaches over the border, so that the pieces of neighbouring columns join.
        const QImage image = Painted(copying, c.column);
        EXPECT_EQ(ColourNear(image, 27, 10, Red), c.stub);
        EXPECT_EQ(ColourNear(image, 8, 3, Red), c.left);
        EXPECT_EQ(ColourNear(image, 76, 3, Red), c.right);
    }
    // The last case left the destination at 2, so the column painted here is the destination
    // itself, the one that would show a stub if the missing source were ignored.
    source = -1;
    EXPECT_FALSE(ColourIn(Painted(copying, 2), QRect(0, 0, 100, 8), Red)) << "no arrow without a source";
}

TEST(StructureGrid, MarksColourAPositionAndNotPresentIsHatchedByTheGrid)
{
    StructurePositions positions = Structure({{u"(", u"n-", u""}, {u"*0----", u"P-", u""}});
    // The bracket's line runs down x = L at the cell's middle.
    struct Case {
        // The same mark value means different things to different grids: 1 is blue in the lower
        // clitic grid and red in the upper one but leaves the feature copying input black, where 2
        // is the blue one.
        StructureGridStyle style;
        int mark;
        QRgb colour;
    } marks[] = {
        {StructureGridStyle::FeatureCopyingInput, 2, Blue},
        {StructureGridStyle::FeatureCopyingOutput, 2, Blue},
        {StructureGridStyle::FeatureCopyingInput, 1, Black},
        {StructureGridStyle::CliticLower, 1, Blue},
        {StructureGridStyle::CliticLower, 2, Black},
        {StructureGridStyle::CliticUpper, 1, Red},
    };
    for (const Case& c : marks) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.style) << " mark " << c.mark);
        StructureGridDisplay display(c.style);
        display.Positions = &positions;
        display.RuleCategory = 101;
        // Mark() gives access to the stored value and the display points at these positions, so
        // the change shows in the next painting without setting the display up again.
        positions.Mark(0) = c.mark;
        EXPECT_TRUE(ColourNear(Painted(display, 0), 14, 35, c.colour));
    }
    positions.Mark(0) = 0;
    // A Not Present word without a word text: hatched over its whole cell
    // (the top band included) in the feature copying and lower clitic
    // grids, never in the upper clitic grid.
    const std::pair<StructureGridStyle, bool> hatched[] = {{StructureGridStyle::FeatureCopyingInput, true},
        {StructureGridStyle::CliticLower, true}, {StructureGridStyle::CliticUpper, false}};
    for (const auto& [style, hatch] : hatched) {
        SCOPED_TRACE(static_cast<int>(style));
        StructureGridDisplay display(style);
        display.Positions = &positions;
        display.RuleCategory = 101;
        // The rectangle covers rows 1 to 14 across the cell's width, which is the top band. Grey
        // found there shows that the hatching is not confined to the area below it.
        EXPECT_EQ(ColourIn(Painted(display, 1), QRect(10, 1, 60, 14), Grey), hatch);
    }
}

TEST(StructureGrid, WideTipLinesBreakAtBlanksIntoLinesThatBeginWithABlank)
{
    // With ten pixels a character, 150 allows 15 characters. " number singular" has 16 and breaks
    // before "singular"; " dual or plural" has exactly 15 and stays whole, so a line may fill the
    // limit. Each of the four resulting lines counts 13 high, one more than its text.
    const WrappedTip tip = WrapTipText(u"short\r\n number singular or dual or plural\r\n", 150, TenPerCharacter);
    EXPECT_EQ(tip.Text, u"short\r\n number\r\n singular or\r\n dual or plural\r\n");
    EXPECT_EQ(tip.Width, 150);
    EXPECT_EQ(tip.Height, 13 * 4);
    EXPECT_TRUE(WrapTipText(u"", 410, TenPerCharacter).Text.IsEmpty());
}

TEST(StructureCommands, BracketCommandsAlternateAndKeepTheCopyEnds)
{
    StructurePositions positions = Structure({{u"{", u"c-", u""}, {u"0----", u"N-", u"12"}, {u"0----", u"V-", u"3"},
        {u"}", u"", u""}});
    int source = 1, destination = 2, command = 3;  // NP armed
    // The command is passed by reference and moves on to its partner after a successful insertion;
    // an empty return text means success.
    EXPECT_EQ(ApplyBracketCommand(positions, command, 1, &source, &destination), u"");
    EXPECT_EQ(command, 4) << "the closing bracket is armed next";
    EXPECT_EQ(ApplyBracketCommand(positions, command, 3, &source, &destination), u"");
    EXPECT_EQ(command, 3) << "and then the opening one again";
    EXPECT_EQ(SourceWords(positions), (std::vector<CString>{u"{", u"(", u"0----", u")", u"0----", u"}"}));
    EXPECT_EQ(positions.At(1).Features, u"n-,,");
    EXPECT_EQ(positions.At(1).TargetWords, u"-1");
    // Both ends follow their words. The "(" inserted at 1 moves them from 1 and 2 to 2 and 3; the
    // ")" inserted at 3 then pushes just the destination, which stood at that very index, to 4.
    EXPECT_EQ(source, 2);
    EXPECT_EQ(destination, 4);

    command = 1;  // Subordinate Clause
    ApplyBracketCommand(positions, command, 1, nullptr, nullptr);
    EXPECT_EQ(positions.At(1).SourceWord, u"[");
    EXPECT_EQ(positions.At(1).Features, u"c-,,,");
    EXPECT_EQ(command, 2);

    // Two positions with a capacity of two leave no room, so the command must return a message and
    // change neither the structure nor the armed command.
    StructurePositions full = Structure({{u"{", u"c-", u""}, {u"}", u"", u""}}, 2);
    command = 7;
    EXPECT_FALSE(ApplyBracketCommand(full, command, 1, nullptr, nullptr).IsEmpty());
    EXPECT_EQ(command, 7) << "a refused insertion arms nothing new";
    EXPECT_EQ(full.Count(), 2);
}

TEST(StructureCommands, NotPresentOnAPhraseReachesItsOwnClosingBracket)
{
    StructurePositions positions = Structure({{u"{", u"c-", u""}, {u"(", u"n-", u"-1"}, {u"0----", u"N-", u""},
        {u"(", u"j-", u"-1"}, {u"*0----", u"A-", u""}, {u")", u"", u"-1"}, {u")", u"", u"-1"},
        {u"0----", u"V-", u""}, {u"}", u"", u""}});
    // The phrase opened at 1 closes at 6, so the inner ")" at 5 must not end the search. The
    // adjective at 4 already has its star and keeps a single one: the phrase's new state is set on
    // every position, not flipped one by one.
    ToggleNotPresent(positions, 1);
    EXPECT_EQ(SourceWords(positions), (std::vector<CString>{u"{", u"*(", u"*0----", u"*(", u"*0----", u"*)", u"*)",
                                          u"0----", u"}"}));
    // Clearing also removes the star the adjective had before the first toggle, so toggling twice
    // does not bring back the starting structure.
    ToggleNotPresent(positions, 1);
    EXPECT_EQ(SourceWords(positions), (std::vector<CString>{u"{", u"(", u"0----", u"(", u"0----", u")", u")",
                                          u"0----", u"}"}));
    ToggleNotPresent(positions, 7);
    EXPECT_EQ(positions.At(7).SourceWord, u"*0----");
    EXPECT_EQ(positions.At(8).SourceWord, u"}") << "a word alone";
}

TEST(StructureCommands, TheOutputStructureNeedsAPresentConstituentOfTheRulesCategory)
{
    EXPECT_EQ(RefuseOutputStructure(Structure({{u"{", u"c-", u""}, {u"}", u"", u""}}), 1),
        u"Before you can enter the output structure, you must enter at least one Noun into the input structure.");
    // The present noun at position 2 does not help: the first noun decides, and it is the starred
    // one at position 1.
    EXPECT_EQ(RefuseOutputStructure(Structure({{u"{", u"c-", u""}, {u"*0----", u"N-", u""}, {u"0----", u"N-", u""},
                                                  {u"}", u"", u""}}),
                  1),
        u"Because this rule is a Noun rule, the first Noun in the input structure cannot be tagged as 'Not Present'.  "
        u"Please reconfigure the input structure so that the first Noun is always present.");
    // The opening bracket of a "v-" phrase is enough for category 102, with no "V-" word in the
    // structure. An empty text means the output structure may be entered.
    EXPECT_EQ(RefuseOutputStructure(Structure({{u"{", u"c-", u""}, {u"(", u"v-", u"-1"}, {u"}", u"", u""}}), 102),
        u"");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
