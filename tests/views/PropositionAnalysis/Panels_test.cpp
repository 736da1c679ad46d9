// The information panels of the Proposition Analysis view, opened as a
// person opens them: by pointing at a token's word, label or target line.
#include <gtest/gtest.h>

#include "docshared/NewWordDlg.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

class PanelsTest : public AnalysisEditTest {
protected:
    int TokenOf(const char16_t* word)
    {
        for (int i = 0; i < m_view->WordCount; ++i)
            if (m_doc->TranslationSourceWords[i] == word)
                return i;
        return -1;
    }
    CString PanelText(BOOL lower = FALSE)
    {
        CString text;
        (lower ? m_view->LowerInfoPopup : m_view->UpperInfoPopup).GetWindowText(text);
        text.Replace(u"\r\n", u"\n");
        text.Replace(u"\r", u"\n");
        return text;
    }
    CRect PanelRect()
    {
        CRect r;
        m_view->UpperInfoPopup.GetWindowRect(&r);
        m_view->ScreenToClient(&r);
        return r;
    }
};

TEST_F(PanelsTest, EachLineOfATokenOpensItsOwnPanelWithoutItsMarkup)
{
    ASSERT_NE(Open(), nullptr);
    const int famine = TokenOf(u"famine");
    ASSERT_GT(famine, 0);
    // The word line: what the concept means.
    PointAt(famine, 1);
    EXPECT_TRUE(m_view->UpperInfoPopupShown);
    EXPECT_TRUE(m_view->UpperInfoPopup.IsWindowVisible());
    const CString meaning = PanelText();
    EXPECT_NE(meaning.Find(u"famine"), -1);
    EXPECT_EQ(meaning.Find(u"<GK"), -1);
    EXPECT_EQ(meaning.Find(u"<>"), -1);
    // Just under the token, the grid's place in the view counted.
    CRect grid;
    m_view->UpperGrid.GetWindowRect(&grid);
    m_view->ScreenToClient(&grid);
    EXPECT_EQ(PanelRect().top, grid.top + m_view->WordRects[famine][3]);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/analysis/word-panel.png"));

    // Moving within the line keeps it; the label line replaces it.
    PointAt(famine, 1);
    EXPECT_EQ(PanelText(), meaning);
    PointAt(famine, 2);
    EXPECT_TRUE(m_view->UpperInfoPopupShown);
    const CString features = PanelText();
    EXPECT_NE(features, meaning);
    EXPECT_EQ(features.Find(u"<GK"), -1);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/analysis/features-panel.png"));

    // The target line: what the rules did, once they did something.
    PointAt(famine, 3);
    EXPECT_FALSE(m_view->UpperInfoPopupShown);
    m_doc->TranslationHistory[famine] = u"analysed\r\nmoved by@*\r\n";
    PointAt(-1);
    PointAt(famine, 3);
    EXPECT_TRUE(m_view->UpperInfoPopupShown);
    EXPECT_EQ(PanelText(), CString(u"analysed\n moved by clitic positioner\n"));
    const CRect history = PanelRect();
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/analysis/history-panel.png"));

    // A closing bracket opens nothing on its word and label lines; leaving
    // the grid for the view hides the panel.
    const int closing = m_view->WordCount - 1;
    ASSERT_EQ(m_doc->TranslationSourceWords[closing], CString(u"}"));
    PointAt(closing, 1);
    EXPECT_FALSE(m_view->UpperInfoPopupShown);
    PointAt(famine, 1);
    EXPECT_TRUE(m_view->UpperInfoPopupShown);
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_FALSE(m_view->UpperInfoPopupShown);
    EXPECT_FALSE(m_view->UpperInfoPopup.IsWindowVisible());
    EXPECT_GT(history.Width(), 0);
}

TEST_F(PanelsTest, AHistoryPanelHasRoomForARulesStructureLine)
{
    ASSERT_NE(Open(), nullptr);
    const int famine = TokenOf(u"famine");
    ASSERT_GT(famine, 0);
    auto historyPanelHeight = [&](const char16_t* history) {
        m_doc->TranslationHistory[famine] = history;
        PointAt(-1);
        PointAt(famine, 3);
        EXPECT_TRUE(m_view->UpperInfoPopupShown);
        return PanelRect().Height();
    };
    const int oneLine = historyPanelHeight(u"moved by@*\r\n");
    const int withStructure = historyPanelHeight(u"inserted by@20@105@Gone@2@3\r\n");
    EXPECT_NE(PanelText().Find(u"\n        Structure 3"), -1);
    EXPECT_GE(withStructure, 2 * oneLine - 1);
}

TEST_F(PanelsTest, ParagraphAndEpisodeMarkersNameThemselvesOnTheirLabelLine)
{
    ASSERT_NE(Open(), nullptr);
    SetWords(2);
    CTestScript::Click(*m_view, IDC_PA_PARAGRAPH);
    ClickToken(1);
    CTestScript::Click(*m_view, IDC_PA_EPISODE);
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, u"Ruth goes home");
        CTestScript::Click(prompt, IDOK);
    });
    ClickToken(0);
    ASSERT_EQ(m_doc->TranslationSourceWords[0], CString(u"+"));
    ASSERT_EQ(m_doc->TranslationSourceWords[2], CString(u"|"));
    PointAt(-1);
    PointAt(2, 2);
    EXPECT_TRUE(m_view->UpperInfoPopupShown);
    EXPECT_EQ(PanelText(), CString(u" Paragraph"));
    PointAt(0, 2);
    EXPECT_TRUE(m_view->UpperInfoPopupShown);
    EXPECT_EQ(PanelText().Left(40), CString(u" Episode\n Title = Ruth goes home\n").Left(40));
    // A marker has no concept to tell of on its word line.
    PointAt(0, 1);
    EXPECT_FALSE(m_view->UpperInfoPopupShown);
}

TEST_F(PanelsTest, APanelStaysInsideTheMonitor)
{
    ASSERT_NE(Open(), nullptr);
    int width = 0, height = 0;
    m_doc->GetMonitorSize(width, height);
    struct Case {
        int x, panelWidth, left;
    };
    for (const Case& c : {Case{100, 200, 100}, Case{width - 100, 200, width - 220}, Case{50, width + 100, 10}})
        EXPECT_EQ(m_view->PanelLeft(c.x, c.panelWidth), c.left) << c.x;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
