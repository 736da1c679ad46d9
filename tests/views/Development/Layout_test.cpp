// The structure grid's layout, the trace colours, scrolling and hit testing.
#include "tests/views/Development/DevelopmentViewFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTextEdit>

namespace {
namespace ZARN_UNITY_ID {

class DevelopmentLayoutTest : public DevelopmentViewTest {
protected:
    CSystemDevelopmentView* view = nullptr;
    void SetUp() override
    {
        DevelopmentViewTest::SetUp();
        view = Open();
        ASSERT_NE(view, nullptr);
        view->m_showTree = 0;
        view->m_screenArrangement = 0;
    }
    // A verse of n words, each `word` wide enough to fill a line alone.
    int LongVerse(int n, const CString& word)
    {
        for (int i = 0; i < n; ++i) {
            m_doc->TranslationSourceWords[i] = word;
            m_doc->TranslationFeatures[i] = u"N-1AB";
            m_doc->TranslationTargetWords[i] = word;
            m_doc->TranslationTargetGlosses[i] = CString();
            m_doc->TranslationBriefGlosses[i] = CString();
        }
        view->m_clauseStarts.fill(-1);
        return n;
    }
};

TEST_F(DevelopmentLayoutTest, TheDemoVerseFillsRowsInTokenOrder)
{
    const int count = LoadDemoVerse(view);
    ASSERT_GT(count, 5);
    EXPECT_EQ(view->m_wordCount, count);
    EXPECT_EQ(view->m_rowStarts[0], 0);
    // Every line starts after the one before; the entry after the last
    // line holds the word count.
    int lines = 1;
    while (lines < static_cast<int>(view->m_rowStarts.size()) && view->m_rowStarts[lines] != -1 &&
           view->m_rowStarts[lines] != count)
        ++lines;
    for (int r = 1; r < lines; ++r)
        EXPECT_GT(view->m_rowStarts[r], view->m_rowStarts[r - 1]);
    EXPECT_EQ(view->m_rowStarts[lines], count);
    EXPECT_EQ(view->m_structureGrid.GetColumns().GetCount(), 1);
    EXPECT_EQ(view->m_structureGrid.GetRows().GetCount(), std::max(lines - 1 + 4, 5));
}

TEST_F(DevelopmentLayoutTest, RowCountsOfShortVerses)
{
    const int count = LongVerse(2, u"a");
    view->RedisplayStructure(count);
    EXPECT_EQ(view->m_structureGrid.GetRows().GetCount(), 5);
    EXPECT_EQ(view->m_rowStarts[1], count);
    view->m_screenArrangement = 1;
    view->RedisplayStructure(count);
    EXPECT_EQ(view->m_structureGrid.GetRows().GetCount(), 9);
    // Joiners take 16 pixels and never start a line of their own here.
    m_doc->TranslationSourceWords[1] = u"+";
    view->RedisplayStructure(count);
    EXPECT_EQ(view->m_rowStarts[1], count);
}

TEST_F(DevelopmentLayoutTest, AVerseOfMoreThanFiftyLinesKeepsEveryLine)
{
    // Each word fills a line of its own: 120 lines, more than the table's
    // first 50 entries.
    const int count = LongVerse(120, CString(u'W', 120));
    view->RedisplayStructure(count);
    ASSERT_GE(static_cast<int>(view->m_rowStarts.size()), 122);
    EXPECT_EQ(view->m_rowStarts[120], 119);
    EXPECT_EQ(view->m_rowStarts[121], count);
    EXPECT_EQ(view->m_structureGrid.GetRows().GetCount(), 120 + 4);
    // A word wider than the line starts a new line even as the first word.
    EXPECT_EQ(view->m_rowStarts[0], 0);
    EXPECT_EQ(view->m_rowStarts[1], 0);
}

TEST_F(DevelopmentLayoutTest, TheCliticsOfABracketTokenAreEachAsWideAsTheirOwnGloss)
{
    // A short clitic with a long gloss and a long clitic with a short one:
    // measured piece by piece, each takes the wider of the two.
    const int count = SetTokens(view, {{u"{", u"C-AB"}, {u"a", u"N-1A"}, {u"}", u""}});
    m_doc->TranslationTargetWords[0] = u"|i[x]-|WWWWWWWW[y]-";
    m_doc->TranslationTargetGlosses[0] = u"MMMMMMMMMM|o";
    m_doc->TranslationTargetWords[2] = u"-WWWWWWWW[z]|";
    m_doc->TranslationTargetGlosses[2] = u"MMMMMMMMMMMM";
    view->m_showMorphemes = FALSE;
    CDC* dc = view->m_structureGrid.GetDC();
    ASSERT_NE(dc, nullptr);
    auto target = [&](const CString& t) { return view->TextWidth(*dc, view->m_targetLinearFont, t) + 5; };
    auto arial = [&](const CString& t) { return view->TextWidth(*dc, view->m_arialLinearFont, t) + 5; };
    const int label = arial(view->StructureLabel(0, FALSE)) - 5;
    const struct {
        BOOL glosses;
        int open, close;
    } cases[] = {
        {TRUE, 16 + std::max(target(u"i"), arial(u"MMMMMMMMMM")) + std::max(target(u"WWWWWWWW"), arial(u"o")) + label,
         16 + std::max(target(u"-WWWWWWWW"), arial(u"MMMMMMMMMMMM")) + 8},
        {FALSE, 16 + target(u"i") + target(u"WWWWWWWW") + label, 16 + target(u"-WWWWWWWW") + 8},
    };
    for (const auto& c : cases) {
        m_doc->ShowTargetGlosses = c.glosses;
        EXPECT_EQ(view->MeasureLinearToken(*dc, 0), c.open) << c.glosses;
        EXPECT_EQ(view->MeasureLinearToken(*dc, 2), c.close) << c.glosses;
    }
    view->m_structureGrid.ReleaseDC(dc);
    view->RedisplayStructure(count);
    EXPECT_EQ(view->m_rowStarts[1], count);
}

TEST_F(DevelopmentLayoutTest, TraceColoursAndTheBreakpointWord)
{
    const struct {
        int kind;
        int colour;
    } kinds[] = {{1, 0x0000FF}, {2, 0xFF0000}, {3, 0xFF00FF}, {4, 0x36E82D}, {0, 0}, {5, 0}, {-1, 0}};
    for (const auto& k : kinds) {
        m_doc->TraceWordColors[3] = 123;
        view->HighlightWord(3, k.kind, FALSE);
        EXPECT_EQ(m_doc->TraceWordColors[3], k.colour) << k.kind;
    }
    view->HighlightWord(-1, 1, FALSE);  // outside the verse: nothing
    view->HighlightWord(CQM1Doc::MaxVerseTokens, 1, FALSE);
    view->m_selectedWord = -1;
    view->ClearWordHighlights();
    EXPECT_TRUE(std::all_of(std::begin(m_doc->TraceWordColors), std::end(m_doc->TraceWordColors),
                            [](int c) { return c == 0; }));
    view->m_selectedWord = 7;
    view->ClearWordHighlights();
    EXPECT_EQ(m_doc->TraceWordColors[7], 0x0000FF);
    EXPECT_EQ(std::count(std::begin(m_doc->TraceWordColors), std::end(m_doc->TraceWordColors), 0),
              CQM1Doc::MaxVerseTokens - 1);
    view->m_selectedWord = -1;
}

TEST_F(DevelopmentLayoutTest, SentencesToCopyAreBlueUpToTheirEnd)
{
    const int count = SetTokens(view, {{u"{", u"C-AB"}, {u"a", u"N-1A"}, {u"}", u""}, {u"{", u"C-AB"},
                                       {u"b", u"N-1A"}, {u"}", u""}, {u"{", u"C-AB"}, {u"c", u"N-1A"}, {u"}", u""}});
    view->RedisplayStructure(count);
    for (int i = 0; i < count; ++i)
        m_doc->TraceWordColors[i] = 0x0000FF;
    view->HighlightSentencesToCopy(1, 2);
    EXPECT_EQ(m_doc->TraceWordColors[0], 0x0000FF);  // before the first: kept
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(m_doc->TraceWordColors[i], 0xFF0000) << i;
    for (int i = 6; i < count; ++i)
        EXPECT_EQ(m_doc->TraceWordColors[i], 0) << i;
    view->HighlightSentencesToCopy(0, 0);
    EXPECT_EQ(m_doc->TraceWordColors[0], 0);
}

// The audience sheet's Apply sets the view up again with its grid back at
// the first row and column: the tree of a long verse, scrolled sideways.
TEST_F(DevelopmentLayoutTest, AnAudienceChangeScrollsTheGridBack)
{
    ASSERT_EQ(m_doc->CurrentViewId, 11);
    const CString setup = m_doc->GetDevelopmentSetup();
    ASSERT_TRUE(m_doc->SetDevelopmentSetup(u"1" + setup.Mid(1)));
    const CString word = m_doc->SourceConceptNames[1][0];
    CString verse;
    for (int i = 0; i < 150; ++i)
        verse += u"~\\wd " + word + u"~\\tg N-1A1SIAnK3NN........~\\lu " + word;
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(view->m_book, view->m_chapter, view->m_verse, view->m_sourceTextType,
                                         verse + u"~|", FALSE));
    view->m_showTree = 1;
    view->ReloadVerse();
    QApplication::processEvents();
    CDatatblRows rows = view->m_structureGrid.GetRows();
    CDatatblColumns columns = view->m_structureGrid.GetColumns();
    ASSERT_EQ(columns.GetCount(), 20);
    columns.SetProp20(2, 3);
    rows.SetProp19(2, 2);
    ASSERT_GT(columns.GetProp20(2), 0);
    const int audience = m_doc->CurrentAudience;
    EXPECT_TRUE(m_doc->OnCmdMsg(CQM1Doc::AudienceSheetNotification, 7, const_cast<int*>(&audience), nullptr));
    EXPECT_EQ(view->m_showTree, 1);
    EXPECT_EQ(columns.GetProp20(2), 0);
    EXPECT_EQ(rows.GetProp19(2), 0);
}

TEST_F(DevelopmentLayoutTest, ScrollingBringsAWordsRowIntoView)
{
    const int count = LongVerse(30, CString(u'W', 120));
    view->RedisplayStructure(count);
    QApplication::processEvents();
    CDatatblRows rows = view->m_structureGrid.GetRows();
    view->HighlightWord(10, 1, FALSE);  // no scrolling asked
    EXPECT_EQ(rows.GetProp19(2), 0);
    // Every word has a line of its own, after an empty first line: token 10
    // stands in row 11, three rows stay above it.
    view->ScrollToWord(10);
    EXPECT_EQ(rows.GetProp19(2), 8);
    view->ScrollToWord(1);  // row 2 is one of the first three
    EXPECT_EQ(rows.GetProp19(2), 2);
    view->ScrollToWord(1);  // in view already
    EXPECT_EQ(rows.GetProp19(2), 2);
    view->ResetGridScroll();
    EXPECT_EQ(rows.GetProp19(2), 0);
    // A word on no row of the display leaves the grid where it is.
    view->ScrollToWord(10);
    view->m_showTree = 1;
    view->m_starTree.RemoveAll();
    view->m_starTree.SetSize(CSystemDevelopmentView::kMaxRows);
    view->ScrollToWord(1);
    EXPECT_EQ(rows.GetProp19(2), 8);
    view->m_showTree = 0;
    view->m_rowStarts.clear();
    view->ScrollToWord(1);
    EXPECT_EQ(rows.GetProp19(2), 8);
    view->m_rowStarts.assign(CSystemDevelopmentView::kMaxRows, -1);
}

TEST_F(DevelopmentLayoutTest, HitTestingFindsTheLowestCellUnderThePress)
{
    SetTokens(view, {{u"a", u"N-1A"}, {u"b", u"N-1A"}, {u"c", u"N-1A"}});
    view->m_wordCells[0] = CRect(10, 0, 40, 30);
    view->m_wordCells[1] = CRect(40, 0, 70, 30);
    view->m_wordCells[2] = CRect(-1, -1, -1, -1);
    CRect grid;
    view->m_structureGrid.GetWindowRect(&grid);
    const struct {
        int x, y, token;
    } presses[] = {{40, 10, 0}, {41, 30, 1}, {70, 0, 1}, {71, 5, -1}, {5, 5, -1}};
    for (const auto& p : presses) {
        view->m_mouseDownPoint = CPoint(grid.left + p.x, grid.top + p.y);
        EXPECT_EQ(view->HitTestWord(), p.token) << p.x << "," << p.y;
    }
}

// The top row's captions and the breakpoint text are shown whole: the
// Generate button with its count of words to look at, and a breakpoint on
// a rule with a long name in two lines.
TEST_F(DevelopmentLayoutTest, TheGenerateCaptionAndTheBreakpointTextAreShownWhole)
{
    auto* generate = qobject_cast<QAbstractButton*>(view->GetDlgItem(IDC_DV_GENERATE)->GetWidget());
    ASSERT_NE(generate, nullptr);
    for (const char16_t* caption : {u"Generate - 9", u"Generate-10"}) {
        view->SetDlgItemText(IDC_DV_GENERATE, caption);
        EXPECT_LE(generate->fontMetrics().horizontalAdvance(generate->text()) + 8, generate->width())
            << CString(caption).ToUtf8();
    }
    for (UINT id : {IDC_DV_SHOW_MORPHEMES, IDC_DV_SHOW_TREE, IDC_DV_SINGLE_SENTENCE, IDC_DV_EMBED_GLOSSES}) {
        QWidget* box = view->GetDlgItem(id)->GetWidget();
        EXPECT_LE(box->sizeHint().width(), box->width()) << id;
    }

    view->m_breakpointText = u"Grammar Spy invoked at Feature Copying and Setting Rules, Verbs, Subject Agreement, "
                             u"Number and person of the subject  [Break Word = 1]";
    view->UpdateData(FALSE);
    QApplication::processEvents();
    auto* text = qobject_cast<QTextEdit*>(view->GetDlgItem(IDC_DV_BREAKPOINT_TEXT)->GetWidget());
    ASSERT_NE(text, nullptr);
    EXPECT_LE(text->document()->size().width(), text->viewport()->width() + 1);
    EXPECT_LE(text->document()->size().height(), text->height());
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/development-top-row.png"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
