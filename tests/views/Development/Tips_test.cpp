// The tips over the structure grid: where they stand, what they show, and
// the tags turned into fonts.
#include <cstring>

#include "tests/views/Development/InfoFixture.h"

namespace {

const CString kCrLf = u"\r\n";

CString FaceOf(const CHARFORMAT2& format) { return CString(format.szFaceName); }

}  // namespace

class TipTest : public InfoViewTest {
protected:
    // The tip's text as the person reads it.
    CString TipText()
    {
        CString text;
        view->m_infoPanel.GetText(text, 1200);
        return text;
    }
    // The format of the tip's character at a position (line breaks count one).
    CHARFORMAT2 FormatAt(int position)
    {
        view->m_infoPanel.SetSel(position, position + 1);
        CHARFORMAT2 format;
        view->m_infoPanel.GetSelectionCharFormat(format);
        return format;
    }
    // The position of `text` in the tip as the control counts.
    int PositionOf(const CString& text)
    {
        const CString all = TipText();
        const int at = all.Find(text);
        return at < 0 ? -1 : at - CSystemDevelopmentView::CountLineBreaksBefore(all, at);
    }
    CRect TipRect()
    {
        CRect rect;
        view->m_infoPanel.GetWindowRect(&rect);
        view->ScreenToClient(&rect);
        return rect;
    }
};

TEST_F(TipTest, TheConceptTipShowsItsLabelsBoldAndItsBoxInCourier)
{
    LoadDemoVerse(4);
    const int marry = TokenOf(u"marry");
    ASSERT_GE(marry, 0);
    view->ShowConceptTip(marry, 2, 40, 30);
    ASSERT_TRUE(view->m_infoPanelShown);
    ASSERT_TRUE(view->m_infoPanel.IsWindowVisible());

    const CString text = TipText();
    // No tag is left, and the labels and the box read as words.
    for (const char16_t* tag : {u"<GK", u"<>"})
        EXPECT_LT(text.Find(tag), 0) << text.ToUtf8();
    // A label's run starts with the blank after its tag.
    EXPECT_EQ(text.Left(14), CString(u"  Definition: "));
    EXPECT_GE(text.Find(u" Theta Grid: "), 0);
    EXPECT_GE(text.Find(u"\u2551 Agent-like NP \u2551"), 0);

    const CHARFORMAT2 label = FormatAt(PositionOf(u"Definition:"));
    EXPECT_EQ(FaceOf(label), CString(u"Arial"));
    EXPECT_TRUE(label.dwEffects & CFE_BOLD);
    const CHARFORMAT2 gloss = FormatAt(PositionOf(u"Definition:") + 12);
    EXPECT_EQ(FaceOf(gloss), CString(u"Arial"));
    EXPECT_FALSE(gloss.dwEffects & CFE_BOLD);
    // The box's run ends with its line (it has no "<>").
    EXPECT_EQ(FaceOf(FormatAt(PositionOf(u"Agent-like NP"))), CString(u"Courier New"));
    EXPECT_EQ(FaceOf(FormatAt(PositionOf(u"Transfer Rules:"))), CString(u"Arial"));
}

TEST_F(TipTest, ARunOnALaterLineIsFormattedAtItsOwnCharacters)
{
    // The control counts a line break once: every run lands on its own words.
    LoadDemoVerse(1);
    view->ShowConceptTip(TokenOf(u"famine"), 1, 40, 30);
    for (const char16_t* label : {u"Definition:", u"Occurrences:", u"Transfer Rules:"}) {
        const int at = PositionOf(label);
        ASSERT_GE(at, 0) << CString(label).ToUtf8();
        EXPECT_TRUE(FormatAt(at).dwEffects & CFE_BOLD) << CString(label).ToUtf8();
        EXPECT_TRUE(FormatAt(at + CString(label).GetLength() - 1).dwEffects & CFE_BOLD);
    }
    // Before and after a run the text is plain.
    for (const char16_t* label : {u"Definition:", u"Occurrences:"})
        EXPECT_FALSE(FormatAt(PositionOf(label) - 2).dwEffects & CFE_BOLD) << CString(label).ToUtf8();
    EXPECT_FALSE(FormatAt(PositionOf(u"severe")).dwEffects & CFE_BOLD);
}

TEST_F(TipTest, NoConceptTipForAnImplicitWordOrABracket)
{
    SetTokens({{u"---", u"N-1A1SIAnK3NN........"}, {u"(", u"n-SNN.N........"}});
    view->ShowConceptTip(0, 1, 40, 30);
    view->ShowConceptTip(1, 101, 40, 30);
    EXPECT_FALSE(view->m_infoPanelShown);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(TipTest, ATipStaysOnTheScreenAndHidesAgain)
{
    LoadDemoVerse(1);
    const int famine = TokenOf(u"famine");
    const struct {
        int widest, cellLeft, left;
    } cases[] = {
        {900, 300, 70},   // 910 wide from 300 would pass 1000: 980 - 910
        {200, 300, 300},  // fits: at the cell
        {990, 5, 10},     // never left of 10
    };
    for (const auto& c : cases) {
        view->MeasureTipText = [&](const CString&) { return CSize(c.widest, 15); };
        view->ShowFeatureTip(famine, 1, c.cellLeft, 40);
        const CRect rect = TipRect();
        EXPECT_EQ(rect.left, c.left) << c.widest;
        EXPECT_EQ(rect.Width(), c.widest + 10);
        const int lines = TipText().Replace(kCrLf, kCrLf) + 1;
        EXPECT_EQ(rect.Height(), 16 * lines);
    }
    view->HideInfoPanel();
    EXPECT_FALSE(view->m_infoPanelShown);
    EXPECT_FALSE(view->m_infoPanel.IsWindowVisible());
    EXPECT_EQ(TipRect().Width(), 1);
}

TEST_F(TipTest, TheFeatureTipShowsTheTokensFeatures)
{
    LoadDemoVerse(1);
    view->ShowFeatureTip(TokenOf(u"famine"), 1, 40, 30);
    ASSERT_TRUE(view->m_infoPanel.IsWindowVisible());
    const CString start = CString(u"Noun") + kCrLf + u" Semantic Complexity Level = Molecule" + kCrLf;
    EXPECT_EQ(TipText().Left(start.GetLength()), start);
    // The tip is a pale yellow window of its own over the view.
    EXPECT_EQ(view->m_infoPanel.GetParent(), view);
}
