// The tips over the structure grid: where they stand, what they show, and
// the tags turned into fonts.
#include <QApplication>
#include <cstring>

#include "tests/views/Development/InfoFixture.h"

namespace {
namespace ZARN_UNITY_ID {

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
        return at < 0 ? -1 : at - view->CountLineBreaksBefore(all, at);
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

TEST_F(TipTest, TheHistoryTipTellsWhatEachRuleDidToTheWord)
{
    // Nouns with one source feature, so that a feature change has a name.
    doc->CurrentDatabase->Connection().Execute(
        u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, FeatureValues) VALUES (1, 'Number', "
        u"'Singular/S|Plural/P|')");
    LoadDemoVerse(1);
    const int famine = TokenOf(u"famine");
    const CString rules[] = {u"7@101@Noun Phrase Order@1", u"10@1@Famines@3", u"4@1@Number@2"};
    doc->TranslationHistory.SetAt(famine, CString(u"moved by@") + rules[0] + kCrLf +
                                              u"features changed from@N-1A1SIAnK to N-1A1PIAnK by @" + rules[1] +
                                              kCrLf + u"famine@hunger@" + rules[2] + kCrLf + u"famine@@" + rules[2] +
                                              kCrLf + u"checked by hand" + kCrLf);
    CString described[3];
    for (int i = 0; i < 3; ++i)
        doc->FormatRuleDescription(described[i], rules[i]);
    for (CString& d : described)
        d = CSystemDevelopmentView::StripFontTags(d);

    view->MeasureTipText = [](const CString&) { return CSize(100, 15); };
    view->ShowWordHistoryTip(famine, 1, 40, 30);
    ASSERT_TRUE(view->m_infoPanel.IsWindowVisible());
    const CString expected = CString(u" 5. famine - severe shortage of food    ") + kCrLf + kCrLf + u" moved by " +
                             described[0] + kCrLf + u" features changed from Number = Singular to Plural by " +
                             described[1] + kCrLf + u" famine > hunger  " + described[2] + kCrLf +
                             u" famine deleted by " + described[2] + kCrLf + u"checked by hand" + kCrLf;
    EXPECT_EQ(TipText(), expected);
    // Seven lines of 15 pixels: 7 x 16 x 1.1 high; 1.05 times the widest line.
    EXPECT_EQ(TipRect().Height(), 123);
    EXPECT_EQ(TipRect().Width(), 105);

    // The words that say what happened are Arial, the words themselves in the
    // target font.
    const CString target = doc->GetTargetFontName(FALSE, CString());
    EXPECT_EQ(FaceOf(FormatAt(PositionOf(u"moved by"))), CString(u"Arial"));
    EXPECT_FALSE(FormatAt(PositionOf(u"moved by")).dwEffects & CFE_BOLD);
    EXPECT_EQ(FaceOf(FormatAt(PositionOf(u"hunger"))), target);
    EXPECT_EQ(FaceOf(FormatAt(PositionOf(u"deleted by"))), CString(u"Arial"));
    EXPECT_EQ(FaceOf(FormatAt(PositionOf(u"checked"))), target);
}

TEST_F(TipTest, NoHistoryTipForAnImplicitWordWithoutHistory)
{
    SetTokens({{u"---", u"N-1A1SIAnK3NN........"}});
    view->ShowWordHistoryTip(0, 1, 40, 30);
    EXPECT_FALSE(view->m_infoPanelShown);
}

TEST_F(TipTest, APictureOfTheConceptTipOverTheView)
{
    LoadDemoVerse(4);
    view->RedisplayStructure(view->m_wordCount);
    view->ShowConceptTip(TokenOf(u"marry"), 2, 120, 40);
    ASSERT_TRUE(view->m_infoPanel.IsWindowVisible());
    QApplication::processEvents();
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/development-tip.png"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
