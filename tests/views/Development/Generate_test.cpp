// Generate and Initialize on the demo verse, the breakpoint, and the stage
// captions the generator shows while it runs.
#include "platform/ui/qt/QtText.h"
#include "shared/ProgressDlg.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"
#include "views/Development/DevelopmentIds.h"
#include "views/GrammarSpy/GrammarSpyIds.h"

#include <QColor>
#include <QImage>

namespace {
namespace ZARN_UNITY_ID {

namespace {

TEST_F(DevelopmentFlowTest, GenerateRunsEveryStageAndShowsTheFinishedVerse)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    const CProgressDlg* before = view->m_progressDlg.get();
    CTestScript::Click(*view, IDC_DV_GENERATE);

    EXPECT_EQ(WithoutGlosses(m_doc->GeneratedText), "A famine happened in the land.");
    EXPECT_EQ(view->m_generated, 1);
    EXPECT_EQ(view->m_sourceShown, 0);
    EXPECT_EQ(view->m_labelStage, 0);
    EXPECT_GT(view->m_wordCount, 0);
    // A progress window was made for the run and is gone afterwards.
    EXPECT_NE(view->m_progressDlg.get(), before);
    EXPECT_EQ(view->m_progressDlg->GetSafeHwnd(), nullptr);
    // The run ends by emptying the stage captions.
    for (const CString& caption : view->m_progressCaptions)
        EXPECT_TRUE(caption.IsEmpty());
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_GENERATE));
    EXPECT_TRUE(IsEnabled(*view, IDC_DV_INITIALIZE));
    EXPECT_TRUE(IsEnabled(*view, IDC_DV_SAVE_VERSE));
    EXPECT_TRUE(m_script.Messages().empty());
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *m_frame, CTestEnvironment::OutputFolder() + u"/views/development-generated.png"));

    // Initialize goes back to the source with the word chosen before.
    view->m_savedSelectedWord = 2;
    CTestScript::Click(*view, IDC_DV_INITIALIZE);
    EXPECT_EQ(view->m_generated, 0);
    EXPECT_EQ(view->m_sourceShown, 1);
    EXPECT_EQ(view->m_selectedWord, 2);
    EXPECT_TRUE(m_doc->GeneratedText.IsEmpty());
    EXPECT_TRUE(IsEnabled(*view, IDC_DV_GENERATE));
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_SAVE_VERSE));
}

// The word chosen with "Invoke Grammar Spy on this Word" keeps its red
// mark through the run.
TEST_F(DevelopmentFlowTest, TheGrammarSpyWordStaysRedThroughGenerate)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    view->m_selectedWord = view->m_savedSelectedWord = 2;
    view->ClearWordHighlights();
    ASSERT_EQ(m_doc->TraceWordColors[2], 0x0000FF);
    const CString chosen = m_doc->TranslationSourceWords[2];
    m_doc->TraceWordColors[1] = 0xFF0000;  // a colour of the source display
    CTestScript::Click(*view, IDC_DV_GENERATE);
    EXPECT_EQ(view->m_generated, 1);
    EXPECT_EQ(view->m_selectedWord, 2);
    // The mark moves with its word as the rules insert words before it.
    std::vector<CString> red;
    for (int i = 0; i < view->m_wordCount; ++i)
        if (m_doc->TraceWordColors[i] == 0x0000FF)
            red.push_back(m_doc->TranslationSourceWords[i]);
    EXPECT_EQ(red, std::vector<CString>{chosen});
    EXPECT_NE(m_doc->TraceWordColors[1], 0xFF0000);
}

// "Invoke Grammar Spy on this Word" draws the chosen word red at once, not
// only at the grid's next repaint.
TEST_F(DevelopmentFlowTest, GrammarSpyOnAWordDrawsItRedAtOnce)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    const CString path = CTestEnvironment::OutputFolder() + u"/views/development-grammar-spy-word.png";
    auto redPixels = [&] {
        EXPECT_TRUE(CTestScript::SaveScreenshot(view->m_structureGrid, path));
        const QImage picture(ToQString(path));
        int red = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                red += c.red() > 160 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
            }
        return red;
    };
    ASSERT_EQ(redPixels(), 0);
    ASSERT_GT(view->m_wordCount, 2);
    const CRect word = view->m_wordCells[2];
    ASSERT_GT(word.Width(), 0);
    CRect grid;
    view->m_structureGrid.GetWindowRect(&grid);
    view->m_mouseDownPoint = CPoint(grid.left + word.CenterPoint().x, grid.top + word.CenterPoint().y);
    view->SendMessage(WM_COMMAND, ID_DV_GRAMMAR_SPY_ON_WORD);
    EXPECT_EQ(view->m_selectedWord, 2);
    EXPECT_GT(redPixels(), 0);
}

TEST_F(DevelopmentFlowTest, ABreakpointRuleStopsTheRunWhereTheRuleIsTried)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_GT(m_doc->GetRuleGroupCount(4, 1, TRUE), 0);
    struct Case {
        int rule;
        int selectedAfter;  // -1: the generator reached the breakpoint
    } cases[] = {
        {1, -1},
        {999, 0},  // a rule that is never tried: the run passes position 0 and goes on
    };
    // Grammar Spy opens where the rule is tried; "Finish Generation" lets the
    // run go on.
    m_script.OnDialog(IDD_GRAMMAR_SPY, [](CDialog& d) { CTestScript::Click(d, IDCANCEL); });
    for (const Case& c : cases) {
        view->OnInitialize();
        view->m_breakpoint = {4, 1, 1, c.rule};
        view->m_selectedWord = -1;
        const CProgressDlg* before = view->m_progressDlg.get();
        CTestScript::Click(*view, IDC_DV_GENERATE);
        EXPECT_EQ(view->m_selectedWord, c.selectedAfter) << c.rule;
        // No progress window with a breakpoint.
        EXPECT_EQ(view->m_progressDlg.get(), before) << c.rule;
        // Finished, the run goes on to the end.
        EXPECT_EQ(WithoutGlosses(m_doc->GeneratedText), "A famine happened in the land.") << c.rule;
    }
    view->ResetSelection();
    EXPECT_EQ(view->m_breakpoint.rule, 0);
    EXPECT_TRUE(view->m_breakpointText.IsEmpty());
}

// Save Verse is offered only for a text the run made: not after "Terminate
// Generation", not for a verse that gave no text.
TEST_F(DevelopmentFlowTest, SaveVerseStaysDisabledWithoutAGeneratedText)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    m_script.OnDialog(IDD_GRAMMAR_SPY, [](CDialog& d) { CTestScript::Click(d, IDC_GS_TERMINATE); });
    view->m_breakpoint = {4, 1, 1, 1};
    view->m_selectedWord = -1;
    CTestScript::Click(*view, IDC_DV_GENERATE);
    EXPECT_EQ(view->m_generated, 1);
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_SAVE_VERSE));

    // A verse with no words to generate from.
    view->ResetSelection();
    view->OnInitialize();
    view->m_wordCount = 0;
    CTestScript::Click(*view, IDC_DV_GENERATE);
    EXPECT_EQ(view->m_generated, 1);
    EXPECT_TRUE(m_doc->GeneratedText.IsEmpty());
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_SAVE_VERSE));

    // The same verse run to its end is offered.
    view->OnInitialize();
    CTestScript::Click(*view, IDC_DV_GENERATE);
    EXPECT_TRUE(IsEnabled(*view, IDC_DV_SAVE_VERSE));
}

TEST_F(DevelopmentFlowTest, InSingleSentenceModeSaveVerseStaysDisabled)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    view->m_singleSentence = 1;
    view->m_sentenceIndex = 1;
    view->ReloadVerse();
    CTestScript::Click(*view, IDC_DV_GENERATE);
    EXPECT_EQ(view->m_generated, 1);
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_SAVE_VERSE));
}

TEST_F(DevelopmentFlowTest, StageCaptionsAndTheProgressBar)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_TRUE(view->m_progressDlg->Create());
    struct Case {
        int type, category, group, rule;
        const char16_t* captions[4];
        int bar;  // -1: unchanged
    } cases[] = {
        {9, 1, 2, 3, {u"Find/Replace", u"", u"2", u"3"}, 99},
        {4, 105, 0, 7, {u"Spellout", u"Clauses", u"", u"7"}, 60},
        {7, 1, 1, 1, {u"Constituent Movmement", u"Nouns", u"1", u"1"}, 70},
        {10, 2, 1, 1, {u"Structural Adjustment", u"", u"1", u"1"}, 50},
        {2, 1, 1, 1, {u"Collocation Correction", u"Nouns", u"1", u"1"}, -1},
        {8, 101, 1, 1, {u"Phrase Structure", u"Noun Phrases", u"1", u"1"}, -1},
        {0, 0, 0, 0, {u"", u"", u"", u""}, -1},
    };
    for (const Case& c : cases) {
        view->m_progressDlg->SetPos(5);
        view->ShowRuleProgress(c.type, c.category, c.group, c.rule);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view->m_progressCaptions[i], CString(c.captions[i])) << c.type << " " << i;
        EXPECT_EQ(view->m_progressDlg->GetPos(), c.bar < 0 ? 5 : c.bar) << c.type;
    }
    // Theta grid adjustment moves the bar by its groups; the demo project has
    // none, and the bar stays where it was.
    ASSERT_EQ(m_doc->GetRuleGroupCount(12, 1, TRUE), 0);
    view->m_progressDlg->SetPos(5);
    view->ShowRuleProgress(12, 1, 1, 1);
    EXPECT_EQ(view->m_progressCaptions[0], CString(u"Theta Grid Adjustment"));
    EXPECT_EQ(view->m_progressDlg->GetPos(), 5);

    // With the grammar library shown the captions keep their texts.
    view->m_showGrammarLibrary = 1;
    view->ShowRuleProgress(9, 1, 2, 3);
    EXPECT_EQ(view->m_progressCaptions[0], CString(u"Theta Grid Adjustment"));
    view->m_progressDlg->DestroyWindow();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
