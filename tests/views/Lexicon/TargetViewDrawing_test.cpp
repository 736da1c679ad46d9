// The cells the lexicon view draws itself: which ones, how a stem or form
// with its tags and joiners and a text with its font runs are cut into
// pieces in the two fonts, and how the rows look (screenshots).
#include "tests/support/CaptionsFit.h"
#include "tests/support/CellInk.h"
#include "tests/views/Lexicon/TargetViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Piece = CTargetView::CellPiece;

}  // namespace

TEST(TargetViewPieces, MarkupAndRunsGiveThePiecesOfEachFont)
{
    struct Case {
        LPCTSTR text;
        BOOL rightToLeft;
        std::vector<Piece> pieces;
    };
    const Case marked[] = {
        {u"walk[PAST]+ed", FALSE, {{u"walk", Piece::Target}, {u" [PAST]+", Piece::Tag}, {u"ed", Piece::Target}}},
        {u"walk[PAST]+ed", TRUE, {{u"walk", Piece::Target}, {u"+ [PAST]", Piece::Tag}, {u"ed", Piece::Target}}},
        {u"un+tie", FALSE, {{u"un", Piece::Target}, {u"+", Piece::Joiner}, {u"tie", Piece::Target}}},
        {u"a$b", FALSE, {{u"a", Piece::Target}, {u"", Piece::Gap}, {u"b", Piece::Target}}},
        {u"", FALSE, {}},
    };
    for (std::size_t i = 0; i < std::size(marked); ++i)
        EXPECT_EQ(CTargetView::SplitMarkedText(marked[i].text, marked[i].rightToLeft), marked[i].pieces) << i;

    struct RunCase {
        LPCTSTR text, runs;
        std::vector<Piece> pieces;
    };
    const RunCase runs[] = {
        {u"abcdefghi", u"5,9,", {{u"abcd", Piece::Arial}, {u"efghi", Piece::Target}}},
        {u"a b c", u"", {{u"a b c", Piece::Arial}}},
        // Runs past the text draw what is there.
        {u"abc", u"2,40,", {{u"a", Piece::Arial}, {u"bc", Piece::Target}}},
        {u"ab cd ef", u"1,2,7,8,", {{u"ab", Piece::Target}, {u" cd ", Piece::Arial}, {u"ef", Piece::Target}}},
    };
    for (std::size_t i = 0; i < std::size(runs); ++i)
        EXPECT_EQ(CTargetView::SplitByRuns(runs[i].text, runs[i].runs), runs[i].pieces) << i;
}

// A tall target face at the starting row height (C059 at 14 points under
// the second font set): the lexicon view draws "ŋ" whole, its descender
// below the foot of "n" and inside its cell.
TEST_F(TargetViewTest, ATallTargetFaceIsDrawnWhole)
{
    GiveTheDemoATallTargetFace(m_folder.Path());
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    view->FillGrid(1);
    CDataGrid& grid = GridOf(*view);
    EXPECT_FLOAT_EQ(grid.GetRowHeight(0), 21.0f);
    ExpectDrawnAsTheSample(grid, 1, 0, u"C059", 14, u"ŋa");
    Screenshot(u"lexicon-tall-face.png");
}

TEST_F(TargetViewTest, TheViewDrawsItsOwnCellsButLeavesTheAudioColumnToTheGrid)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    auto drawnByView = [&](long row, long column) {
        GridEventArgs args;
        args.part = 2;
        args.row = row;
        args.column = column;
        grid.impl().Raise(54, args);
        return args.handled != 0;
    };
    for (long column : {0L, 1L, 3L, 5L})
        EXPECT_TRUE(drawnByView(0, column)) << column;
    EXPECT_FALSE(drawnByView(0, 4));
    // The related-language stems are drawn only while their column shows.
    EXPECT_FALSE(drawnByView(0, 2));
    EXPECT_FALSE(drawnByView(-4, 1));
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    EXPECT_TRUE(drawnByView(0, 1));
    EXPECT_FALSE(drawnByView(0, 2));

    // Hebrew and Greek glosses with their runs, a selected row, a typed form.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_STEMS, BN_CLICKED), 0);
    m_doc->SetTargetEntryField(1, 2, 1, u"day: יוֹם ἡμέρα");
    m_doc->SetTargetEntryField(1, 2, 5, u"6,9,");
    view->FillGrid(1);
    Click(grid, 3, -5);
    Screenshot(u"stems-drawn.png");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    TypeIntoByKeys(grid, 1, 3, u"Chilions");
    CTestScript::SetCheck(*view, IDC_TG_SHOW_TAGS, true);
    EXPECT_EQ(grid.GetColumnWidth(3), static_cast<float>(m_doc->GetColumnWidth(1, 4, u"Plural")));
    Screenshot(u"forms-drawn-tags.png");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
