// What the adaptation view paints into its grids' cells: forms with their
// tags and morpheme joins, glosses with target-language runs, and verses
// cut to the sentence of the searched word, which stands in red.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/Adaptation/CellPieces.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Each piece as "text" with "/A" for Arial, "/R" for red and "^" when lowered.
std::vector<std::string> Described(const std::vector<CellPiece>& pieces)
{
    std::vector<std::string> out;
    for (const CellPiece& p : pieces)
        out.push_back(p.text.ToUtf8() + (p.target ? "" : "/A") + (p.colour == RGB(255, 0, 0) ? "/R" : "") +
                      (p.lowered ? "^" : ""));
    return out;
}

using Pieces = std::vector<std::string>;

}  // namespace

TEST(AdaptationCellPieces, TagsAndJoinsAreDrawnInArialAndTheWordsInTheTargetFont)
{
    const struct {
        const char16_t* text;
        Pieces pieces;
    } cases[] = {
        {u"ku+na[PL]", {"ku", "+/A", "na", " [PL]/A"}},
        {u"ku[N]+na", {"ku", " [N]+/A", "na"}},
        {u"big$dog", {"big  dog"}},
        {u"plain", {"plain"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Described(TaggedTextPieces(c.text, RGB(0, 0, 0), FALSE)), c.pieces) << CString(c.text).ToUtf8();
    // The reference grid lowers tags and joins, draws the words 2 pixels
    // below the cell's top and leaves 2 pixels before a join.
    const std::vector<CellPiece> lowered = TaggedTextPieces(u"a+b[N]", RGB(0, 0, 0), TRUE);
    EXPECT_EQ(Described(lowered), (Pieces{"a", "+/A^", "b", " [N]/A^"}));
    ASSERT_EQ(lowered.size(), 4u);
    EXPECT_EQ(lowered[0].top, 2);
    EXPECT_EQ(lowered[1].gap, 2);
    EXPECT_EQ(lowered[2].top, 2);
    EXPECT_EQ(lowered[2].gap, 0);
    // The item grid's drawing keeps them on one line, joins without a gap.
    for (const CellPiece& p : TaggedTextPieces(u"a+b[N]", RGB(0, 0, 0), FALSE))
        EXPECT_TRUE(p.top == -1 && p.gap == 0 && !p.lowered) << p.text.ToUtf8();
}

// In the lexical rules step the parts around the rule's text lie 1 pixel
// below the cell's top, the rule's text itself, drawn as tagged text, 2.
TEST(AdaptationCellPieces, TheLexicalRuleStepDrawsTheRulesTextAsTaggedText)
{
    const CellPainting p = OccurrenceCellPainting(1, u"the dog+s ran", 0, u"", u"dog+s", u"", TRUE);
    EXPECT_EQ(Described(p.pieces), (Pieces{"the ", "dog/R", "+/A/R^", "s/R", " ran"}));
    EXPECT_EQ(p.top, 1);
    EXPECT_EQ(p.left, 2);
    ASSERT_EQ(p.pieces.size(), 5u);
    EXPECT_EQ(p.pieces[0].top, -1);
    EXPECT_EQ(p.pieces[1].top, 2);
    EXPECT_EQ(p.pieces[2].gap, 2);
    EXPECT_EQ(p.pieces[3].top, 2);
    EXPECT_EQ(p.pieces[4].top, -1);
    // A text without the rule's text: all of it tagged text.
    for (const CellPiece& piece : OccurrenceCellPainting(1, u"cats", 0, u"", u"dog", u"", FALSE).pieces)
        EXPECT_EQ(piece.top, 2);
}

TEST(AdaptationCellPieces, AGlossShowsItsRunsInTheTargetFont)
{
    EXPECT_EQ(Described(GlossPieces(u"house of x", u"8,10,")), (Pieces{"house o/A", "f x"}));
    EXPECT_EQ(Described(GlossPieces(u"ab kala cd", u"4,7,")), (Pieces{"ab /A", "kala", " cd/A"}));
    EXPECT_EQ(Described(GlossPieces(u"plain", u"")), (Pieces{"plain/A"}));
}

// Only the sentence that holds the word, with the word in red; a word not
// in the row shows the row whole, in black.
TEST(AdaptationCellPieces, AVerseShowsTheSentenceOfTheWordWithTheWordInRed)
{
    const struct {
        int step;
        const char16_t* row;
        int form;
        const char16_t* forms;
        const char16_t* item;
        const char16_t* label;
        Pieces pieces;
    } cases[] = {
        {4, u"One day. A famine came. Then more.", 0, u"famine", u"", u"", {"A ", "famine/R", " came."}},
        {2, u"No such word here.", 0, u"dog", u"", u"", {"No such word here. "}},
        // The stems step: the row's form number picks the word; "&" and a
        // leading "-" are not searched.
        {0, u"The sons married.", 2, u"son|&sons|", u"", u"", {"The ", "sons/R", " married."}},
        // Form number 0: nothing red, only the first sentence.
        {0, u"First one. Second one.", 0, u"son|", u"", u"", {"First one."}},
        // The inserted-words step searches the word with its label's tag;
        // the parts around it are cleaned as separated text (blank-padded).
        {3, u"a man who[REL] came", 0, u"", u"who", u"REL", {" a man  ", "who/R", "  came  "}},
    };
    for (const auto& c : cases) {
        const CellPainting p = OccurrenceCellPainting(c.step, c.row, c.form, c.forms, c.item, c.label, FALSE);
        EXPECT_TRUE(p.drawn);
        EXPECT_EQ(Described(p.pieces), c.pieces) << CString(c.row).ToUtf8();
    }
    // The lexical rules step: a hand-entered form lies on white.
    const CellPainting hand = OccurrenceCellPainting(1, u"&men", 0, u"", u"men", u"", FALSE);
    EXPECT_FALSE(hand.useBack);
    EXPECT_EQ(hand.back, RGB(255, 255, 255));
    EXPECT_EQ(Described(hand.pieces), (Pieces{"men/R"}));
    EXPECT_EQ(Described(OccurrenceCellPainting(1, u"dogs", 0, u"", u" ", u"", FALSE).pieces), (Pieces{"dogs"}));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
