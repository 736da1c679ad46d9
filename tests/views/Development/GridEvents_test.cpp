// The structure grid's cell events: hovering, clicking, pressing, the
// forgotten cells, and the bracket finders.
#include "tests/views/Development/WordsFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Brackets get the same feature label as words, so in these verses only the token text tells them
// apart.
std::vector<WordsTest::Token> Words(std::initializer_list<LPCTSTR> words)
{
    std::vector<WordsTest::Token> tokens;
    for (LPCTSTR w : words)
        tokens.push_back({w, u"N-1A...", 0});
    return tokens;
}

}  // namespace

TEST_F(WordsTest, BracketFindersPairOnlyTheirOwnKindAndNeverAnswerWithoutAPartner)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    // -1 in either result means that no bracket was found. Case must stay an aggregate: brace
    // initialization then keeps the lists' arrays alive as long as `cases`, which a constructor
    // would not.
    struct Case {
        std::initializer_list<LPCTSTR> tokens;
        int token, matching, enclosing;
    };
    // In "( a ( b ) c )" the search from token 0 must step over the inner pair 2 and 4 to reach 6.
    // In "( a [ b ] c )" token 5 looks back past the closed pair and finds 0, but token 3 meets
    // the open "[" at 2 first and gets -1. An opening phrase bracket encloses itself, hence 0 for
    // token 0 in the first row.
    const Case cases[] = {
        {{u"(", u"a", u"(", u"b", u")", u"c", u")"}, 0, 6, 0},   // nested phrases
        {{u"(", u"a", u"(", u"b", u")", u"c", u")"}, 5, -1, 0},  // a word has no partner
        {{u"(", u"a", u"[", u"b", u"]", u"c", u")"}, 5, -1, 0},  // a whole embedded clause lies between
        {{u"(", u"a", u"[", u"b", u"]", u"c", u")"}, 3, -1, -1}, // the unmatched "[" is met first
        {{u"(", u"a", u"[", u"b", u"]", u"c", u")"}, 2, 4, -1},  // its own "[" counts
        {{u"{", u"(", u"a", u")", u"}"}, 0, 4, -1},
        {{u"{", u"(", u"a", u"}"}, 1, -1, 1},                   // a phrase left open
        {{u"(", u"a"}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SetVerse(view, Words(c.tokens));
        EXPECT_EQ(view->FindMatchingBracket(c.token), c.matching) << c.token;
        EXPECT_EQ(view->FindEnclosingOpenBracket(c.token), c.enclosing) << c.token;
    }
}

TEST_F(WordsTest, AClickSelectsTheWordOfTheBreakpointAndInTheTreeOpensOrClosesItsClause)
{
    CSystemDevelopmentView* view =
        OpenWithVerse({{u"{", u"C-"}, {u"man", u"N-1A.", 0}, {u"go", u"V-1A.", 0}, {u"}", u""}, {u"x", u"N-1A.", 0},
                       {u"y", u"N-1A.", 0}});
    ASSERT_NE(view, nullptr);
    // The number in this text counts from one while tokens count from zero, so a click on token 4
    // must turn the 3 into 5.
    view->m_breakpointText = u"Grammar Spy invoked at Spellout Rules, Nouns, [Break Word = 3]";
    ClickAt(view, CellPoint(4, 2));
    EXPECT_EQ(view->m_selectedWord, 4);
    EXPECT_EQ(view->m_savedSelectedWord, 4);
    EXPECT_EQ(view->m_breakpointText, u"Grammar Spy invoked at Spellout Rules, Nouns, [Break Word = 5]");

    view->m_showTree = 1;
    // -1 marks a token that starts no clause. Only token 0, the "{", gets a state here; clicks
    // flip it between 0 and 1, and the click on the word at token 1 must leave its -1 alone.
    view->m_clauseStarts.fill(-1);
    view->m_clauseStarts[0] = 0;
    ClickAt(view, CellPoint(0, 1));
    EXPECT_EQ(view->m_clauseStarts[0], 1);
    ClickAt(view, CellPoint(0, 1));
    EXPECT_EQ(view->m_clauseStarts[0], 0);
    ClickAt(view, CellPoint(1, 1));
    EXPECT_EQ(view->m_clauseStarts[1], -1);

    // Between cells: no word, nothing toggled.
    ClickAt(view, CPoint(95, 30));
    // With no word selected the index is -1, and counted from one that gives the 0 in the text
    // below.
    EXPECT_EQ(view->m_selectedWord, -1);
    EXPECT_EQ(view->m_breakpointText, u"Grammar Spy invoked at Spellout Rules, Nouns, [Break Word = 0]");
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(WordsTest, ClicksWhileBuildingAnInputStructureCollectTheTokensAndTheirPhrases)
{
    //             0       1         2        3        4       5        6
    CSystemDevelopmentView* view = OpenWithVerse({{u"{", u"C-"}, {u"(", u"NP-"}, {u"man", u"N-1A.", 0},
                                                  {u")", u""}, {u"go", u"V-1A.", 0}, {u"(", u"NP-"},
                                                  {u"}", u""}});
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    // The same command starts and ends the collecting: this call sets the flag to 1, the one near
    // the end of the test sets it back to 0.
    view->OnBuildInputStructure();
    EXPECT_EQ(view->m_selectingConstituents, 1);

    ClickAt(view, CellPoint(2, 3));  // the noun on its target line, then its phrase
    EXPECT_EQ(view->m_selectedConstituents, u"2,3|1,1|3,1|");
    ClickAt(view, CellPoint(2, 1));  // the same noun on its source line moves to the end
    // An entry is found by its token, not its line: "2,3|" goes and "2,1|" is appended, while the
    // brackets are not added again.
    EXPECT_EQ(view->m_selectedConstituents, u"1,1|3,1|2,1|");
    ClickAt(view, CellPoint(3, 2));  // a token without a category is passed over
    EXPECT_EQ(view->m_selectedConstituents, u"1,1|3,1|2,1|");
    ClickAt(view, CellPoint(5, 2));  // a phrase left open adds no partner
    EXPECT_EQ(view->m_selectedConstituents, u"1,1|3,1|2,1|5,2|");
    // A second click on the same line removes the entry, where a click on another line moved it.
    ClickAt(view, CellPoint(5, 2));
    EXPECT_EQ(view->m_selectedConstituents, u"1,1|3,1|2,1|");
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // The first entry is the trigger. The noun's move left "1,1|" in front, so removing token 1
    // empties the whole list. The answer is queued first because the message box comes up within
    // the click.
    m_script.AnswerMessageBox(IDOK);
    ClickAt(view, CellPoint(1, 1));  // the trigger goes: start again
    EXPECT_EQ(view->m_selectedConstituents, u"");
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"You just removed the trigger concept or category.  Therefore you'll need to "
                                   u"begin again, and please select the trigger concept or syntactic category first."});

    view->OnBuildInputStructure();
    EXPECT_EQ(view->m_selectingConstituents, 0);
    ClickAt(view, CellPoint(4, 1));
    EXPECT_EQ(view->m_selectedConstituents, u"");
    // Once collecting is over, a click selects the word again and leaves the list empty.
    EXPECT_EQ(view->m_selectedWord, 4);
}

TEST_F(WordsTest, MouseMovesFollowTheCellAndLineUnderTheCursor)
{
    CSystemDevelopmentView* view = OpenWithVerse({{u"man", u"N-1A.", 0}, {u"(", u"NP-"}, {u")", u""}});
    ASSERT_NE(view, nullptr);
    MoveTo(view, CellPoint(0, 3));
    EXPECT_EQ(view->m_hoveredWord, 0);
    EXPECT_EQ(view->m_hoveredLine, 3);
    MoveTo(view, CellPoint(0, 2));
    EXPECT_EQ(view->m_hoveredLine, 2);
    EXPECT_EQ(view->m_hoverCellLine, 2);
    MoveTo(view, CellPoint(2, 1));
    EXPECT_EQ(view->m_hoveredWord, 2);

    MoveTo(view, CPoint(95, 30));  // between cells
    EXPECT_EQ(view->m_hoveredWord, -1);
    // Off the cells the word falls back to -1, but the cell line to 0.
    EXPECT_EQ(view->m_hoverCellLine, 0);

    // The grid reports a cell, but the cursor has left it already.
    PlaceCursor(view, CPoint(500, 300));
    // The handler is called directly with a point inside token 0 while the cursor is elsewhere.
    // The word staying at -1 shows that the cursor's real position decides, not the arguments.
    view->OnMouseMoveStructureGrid(0, 0, CellPoint(0, 1).x, CellPoint(0, 1).y);
    EXPECT_EQ(view->m_hoveredWord, -1);
}

TEST_F(WordsTest, APressRecordsTheCursorAndForgottenCellsHitNothing)
{
    CSystemDevelopmentView* view = OpenWithVerse({{u"man", u"N-1A.", 0}, {u"go", u"V-1A.", 0}});
    ASSERT_NE(view, nullptr);
    PressAt(view, CellPoint(1, 2));
    CRect grid;
    view->m_structureGrid.GetWindowRect(&grid);
    // The press is kept in screen coordinates: the grid's window corner plus the point within the
    // grid.
    EXPECT_EQ(view->m_mouseDownPoint, CPoint(grid.left + CellPoint(1, 2).x, grid.top + CellPoint(1, 2).y));
    EXPECT_EQ(view->FindWordCell(CellPoint(1, 2)), 1);

    // This event drops the remembered cells. The same point found token 1 just before, so the -1
    // that follows comes from the event and not from a bad point.
    view->OnGridEvent4StructureGrid();
    EXPECT_EQ(view->FindWordCell(CellPoint(1, 2)), -1);
    PlaceCursor(view, CellPoint(1, 3));
    view->OnDblClickStructureGrid(1, 0, 0, 0, nullptr);  // no dialog may open
    EXPECT_TRUE(m_script.DialogsShown().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
