// What the structure grid shows: the demo verse as a line of word cells and
// as a tree, trace colours and the marks of missing lexicon entries; a
// Hebrew word in its reading order.
#include "tests/views/Development/DevelopmentViewFixture.h"

#include <iterator>

#include <QApplication>
#include <QChar>
#include <QImage>
#include <QWidget>

#include "platform/grid/DataGridQt.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/ReadingOrder.h"

namespace {
namespace ZARN_UNITY_ID {

class DevelopmentDrawingTest : public DevelopmentViewTest {
protected:
    CSystemDevelopmentView* view = nullptr;
    void SetUp() override
    {
        DevelopmentViewTest::SetUp();
        view = Open();
        ASSERT_NE(view, nullptr);
    }
    QImage Shot()
    {
        QApplication::processEvents();
        return DataGridClient(*view->m_structureGrid.GetGrid())->grab().toImage();
    }
    // Pixels of the colour within the rectangle (grid window coordinates).
    static int Count(const QImage& image, const CRect& r, QRgb colour)
    {
        int n = 0;
        for (int y = std::max(r.top, 0); y < std::min<int>(r.bottom, image.height()); ++y)
            for (int x = std::max(r.left, 0); x < std::min<int>(r.right, image.width()); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    }
    // The first laid-out token whose source word is a plain word.
    int FirstWord(int count)
    {
        for (int i = 0; i < count; ++i) {
            const CString w = m_doc->TranslationSourceWords[i];
            if (!w.IsEmpty() && CString(u"{}[]()|+").Find(w[0]) < 0 && view->m_wordCells[i].left >= 0)
                return i;
        }
        return -1;
    }
    // The verse as a Hebrew project shows it: every plain word Hebrew, token
    // `word` the one given.
    void MakeHebrew(int count, int word, const CString& hebrew)
    {
        // "happen", "in", "land" as the demo verse has them, then more.
        static const char16_t* const words[] = {u"\u05D4\u05D9\u05D4", u"\u05D1\u05EA\u05D5\u05DA",
            u"\u05D0\u05E8\u05E5", u"\u05E9\u05E4\u05D8", u"\u05D9\u05DE\u05D9", u"\u05D1\u05D9\u05EA",
            u"\u05DC\u05D7\u05DD", u"\u05E2\u05D9\u05E8"};
        view->m_sourceTextType = 0;
        std::size_t next = 0;
        for (int i = 0; i < count; ++i) {
            const CString w = m_doc->TranslationSourceWords[i];
            // Words only: not the brackets, the period or a marker.
            if (w.IsEmpty() || !QChar(w[0]).isLetter())
                continue;
            m_doc->TranslationSourceWords[i] = i == word ? hebrew : CString(words[next++ % std::size(words)]);
        }
    }
};

TEST_F(DevelopmentDrawingTest, TheLinearViewShowsTraceColoursAndMissingEntries)
{
    view->m_showTree = 0;
    view->ComputeGridLayout();
    const int count = LoadDemoVerse(view);
    Shot();
    const int word = FirstWord(count);
    ASSERT_GE(word, 0);
    const CRect cell = view->m_wordCells[word];
    EXPECT_GT(cell.Width(), 0);
    EXPECT_EQ(Count(Shot(), cell, qRgb(255, 0, 0)), 0);
    view->HighlightWord(word, 1, FALSE);
    m_doc->TranslationEntryIndexes[word] = -99;
    view->RedisplayStructure(count);
    const QImage image = Shot();
    EXPECT_GT(Count(image, cell, qRgb(255, 0, 0)), 10);
    EXPECT_GT(Count(image, CRect(cell.left - 3, cell.top, cell.left + 12, cell.bottom), qRgb(0x8F, 0x8F, 0x8F)), 5);
    m_doc->TranslationEntryIndexes[word] = 0;
    view->ClearWordHighlights();
    view->RedisplayStructure(count);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() +
                                                          u"/views/development-linear.png"));
}

// With target glosses shown, each clitic of a bracket token has its own
// gloss under it, in the room the layout gave it.
TEST_F(DevelopmentDrawingTest, TheCliticsOfABracketTokenShowTheirGlossesUnderThem)
{
    view->m_showTree = 0;
    view->m_showMorphemes = FALSE;
    view->ComputeGridLayout();
    const int count = SetTokens(view, {{u"{", u"C-AB"}, {u"a", u"N-1A"}, {u"}", u""}});
    m_doc->TranslationTargetWords[0] = u"|i[x]-";
    m_doc->TranslationTargetGlosses[0] = u"MMMMMMMM";
    view->RedisplayStructure(count);
    Shot();
    const CRect cell = view->m_wordCells[0];
    ASSERT_GT(cell.Width(), 0);
    // The gloss line of the clitic: left of the bracket, below the target line.
    const int y = cell.top + view->m_sourceLineHeight + view->m_labelLineHeight + view->m_targetLineHeight;
    // Right of where the bracket stands when the clitic takes only its own room.
    const QRect glossLine(cell.left + 20, y + 2, 30, view->m_targetLineHeight - 4);
    for (const BOOL shown : {FALSE, TRUE}) {
        m_doc->ShowTargetGlosses = shown;
        view->RedisplayStructure(count);
        const QRect ink = zarn_test::InkBounds(Shot(), glossLine);
        EXPECT_EQ(ink.isEmpty(), !shown) << shown;
    }
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() +
                                                          u"/views/development-clitic-glosses.png"));
}

// A bracket token's bound pieces are cut after each "-"; without the
// morphemes a piece cut before its "[" still ends in "-".
TEST_F(DevelopmentDrawingTest, BoundPiecesAreCutAfterEachDash)
{
    view->m_showTree = 0;
    view->m_showMorphemes = FALSE;
    m_doc->ShowTargetGlosses = FALSE;
    view->ComputeGridLayout();
    const int count = SetTokens(view, {{u"{", u"C-AB"}, {u"a", u"N-1A"}, {u"}", u""}});
    // The target line of the bracket token, left of the bracket.
    auto targetLine = [&](const CString& target) {
        m_doc->TranslationTargetWords[0] = target;
        view->RedisplayStructure(count);
        const QImage image = Shot();
        const CRect cell = view->m_wordCells[0];
        const int y = cell.top + view->m_sourceLineHeight + view->m_labelLineHeight;
        return image.copy(QRect(cell.left, y, 60, view->m_targetLineHeight));
    };
    EXPECT_EQ(targetLine(u"|ab-cd-"), targetLine(u"|ab-|cd-"));
    EXPECT_EQ(targetLine(u"|ab[x]-"), targetLine(u"|ab-"));
    EXPECT_NE(targetLine(u"|ab[x]-"), targetLine(u"|ab"));
}

TEST_F(DevelopmentDrawingTest, TheTreeViewDrawsItsRows)
{
    view->m_showTree = 1;
    view->ComputeGridLayout();
    const int count = LoadDemoVerse(view);
    ASSERT_FALSE(view->m_starTree[0].IsEmpty());
    Shot();
    const int word = FirstWord(count);
    ASSERT_GE(word, 0);
    // Nodes are black until traced.
    const CRect cell = view->m_wordCells[word];
    EXPECT_GT(Count(Shot(), cell, qRgb(0, 0, 0)), 10);
    // The grid has more rows than it shows whole; those are not drawn, so
    // nothing paints over the top of the first row, where the source words'
    // ascenders stand.
    float l = 0, t = 0, r = 0, b = 0;
    const long lastRow = view->m_structureGrid.GetRows().GetCount() - 1;
    ASSERT_FALSE(view->m_structureGrid.GetCells().GetItem(lastRow, 0).GetRect(2, &l, &t, &r, &b));
    const QImage image = Shot();
    int ascenders = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < image.width(); ++x)
            ascenders += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(ascenders, 0);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() +
                                                          u"/views/development-tree.png"));
}

// A Hebrew word reads right to left in both layouts, its bracketed tail cut
// off rather than the word.
TEST_F(DevelopmentDrawingTest, AHebrewWordReadsRightToLeftWithoutItsBracketedTail)
{
    view->m_showTree = 0;
    view->ComputeGridLayout();
    const int count = LoadDemoVerse(view);
    Shot();
    const int word = FirstWord(count);
    ASSERT_GE(word, 0);
    MakeHebrew(count, word, u"\u05D0\u05B4\u05D9\u05E9\u05C1[2]");
    for (BOOL tree : {FALSE, TRUE}) {
        const CString source = view->PrepareWordTexts(word, tree).source;
        EXPECT_EQ(source.FindOneOf(u"[]2"), -1) << source.ToUtf8();
        EXPECT_TRUE(zarn_test::DrawnRightOf(source, u'\u05D0', u'\u05E9')) << tree;
    }
    view->RedisplayStructure(count);
    Shot();
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() +
                                                          u"/views/development-hebrew.png"));
}

// The blanks after a Hebrew word in its source line (three, or one before
// its brief gloss) stay after it: the word starts at its cell's left, as it
// does drawn alone, instead of being pushed right by them.
TEST_F(DevelopmentDrawingTest, AHebrewSourceWordStartsAtItsCellsLeftDespiteTheBlanksAfterIt)
{
    const CString ish = u"\u05D0\u05B4\u05D9\u05E9\u05C1";
    for (BOOL tree : {FALSE, TRUE}) {
        view->m_showTree = tree;
        view->ComputeGridLayout();
        const int count = LoadDemoVerse(view);
        Shot();
        const int word = FirstWord(count);
        ASSERT_GE(word, 0);
        MakeHebrew(count, word, ish);
        view->RedisplayStructure(count);
        const QImage image = Shot();
        const CString source = view->PrepareWordTexts(word, tree).source;
        ASSERT_EQ(source.Right(1), u" ");
        CFont& font = tree ? view->m_sourceTreeFont : view->m_sourceLinearFont;
        const CRect cell = view->m_wordCells[word];
        const QSize size(cell.Width() + 40, view->m_sourceLineHeight);
        const QImage alone = zarn_test::DrawnAlone(source, font, size, QPoint(0, 0));
        const QImage bare = zarn_test::DrawnAlone(CQM1Doc::ReversedForDrawing(ish), font, size, QPoint(0, 0));
        const QRect expected = zarn_test::InkBounds(alone, alone.rect());
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(expected, zarn_test::InkBounds(bare, bare.rect())) << tree;
        // In the view: up to where the word ends drawn alone, so that the
        // brief gloss drawn after it is left out.
        const QRect line(cell.left, cell.top, expected.right() + 1, view->m_sourceLineHeight);
        EXPECT_EQ(zarn_test::InkBounds(image, line).translated(-line.left(), -line.top()), expected) << tree;
        EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() +
                                                              (tree ? u"/views/development-hebrew-tree.png"
                                                                    : u"/views/development-hebrew-linear.png")));
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
