// The tips of Grammar Spy's structure grid: texts built from the lexicons,
// tagged texts rendered as font runs, wrapping and placement, and the
// hover rules that show and hide the panels.
#include "tests/views/GrammarSpy/SpyDisplayFixture.h"

#include "document/ReferenceUtils.h"
#include "docshared/TesselUtils.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString kCrLf = u"\r\n";

// A noun of the demo ontology whose first sense maps to a target entry.
CString MappedNoun(CQM1Doc& doc)
{
    // Empty names and names that begin with "-" are passed over, and the lexicon must give an
    // entry number of 0 or more. If no noun qualifies the result is empty, which the caller has to
    // check before using it.
    CTesselUtils utils;
    const CStringArray& names = doc.SourceConceptNames[1];
    for (int i = 0; i < names.GetSize(); ++i)
        if (!names[i].IsEmpty() && names[i][0] != u'-' && utils.GetLexiconEntryNumber(names[i], 1, 1, &doc) >= 0)
            return names[i];
    return CString();
}

CString Number(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

}  // namespace

// The tips pass through several stages that are tested separately: a builder makes a text with
// font tags, wrapping breaks its wide lines and measures it, and ShowStructureTip turns the tags
// into font runs in the panel. HideTips closes both panels again.
class SpyTipsTest : public SpyDisplayTest {};

TEST_F(SpyTipsTest, ConceptTipsNameEachConceptWithItsSenseNumberAndGloss)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        CQM1Doc& doc = *d.Document;
        const CString noun = MappedNoun(doc);
        ASSERT_FALSE(noun.IsEmpty());
        CTesselUtils utils;
        const int entry = utils.GetLexiconEntryNumber(noun, 1, 1, &doc);
        CString gloss = utils.GetSourceWordTargetText(noun, 1, 1, &doc);
        // The tip shows the gloss without the part from "[" on, so the expected text is cut there
        // too.
        if (gloss.Find(u'[') >= 0)
            gloss = gloss.Left(gloss.Find(u'['));
        // "<GKO>" starts a run in the source font, "<GKT>" one in the target font, and "<>" ends
        // it. The lexicon's entry number counts from 0 and the tip's from 1, hence the + 1.
        const CString known = u" <GKO>" + noun + u"<> - A -   " + Number(entry + 1) + u". <GKT>" + gloss + u"<>";
        const CString unknown = u" <GKO>zzqx<> - B -   ??? <GKT><>";
        // The "Copy1" case names no concept itself; its number points to this entry of
        // InputConcepts, whose tip it must give.
        d.InputConcepts[1] = u"A" + noun;

        struct Case {
            CString field;
            CString tip;
        };
        // The letter before a concept is its sense, a leading "*" is skipped, and commas separate
        // concepts, each on its own line. A letter with no concept behind it empties the whole
        // tip, even when a good concept comes first, as the last case shows.
        const Case cases[] = {
            {u"*A" + noun, known},
            {u"A" + noun + u",Bzzqx", known + kCrLf + unknown},
            {u"A-zzqx", u" zzqx - A -   ??? <GKT><>"},
            {u"Copy1", known},
            {u"^0----", u""},
            {u"(A" + noun, u" Example only "},
            {u"A", u""},
            {u"A" + noun + u",B", u""},
        };
        for (const Case& c : cases)
            EXPECT_EQ(d.BuildConceptTip(c.field, 1), c.tip) << Show(c.field);
    });
}

TEST_F(SpyTipsTest, ArgumentExamplesReadAsReferenceRolesAndSentence)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        // The example lines start with "4,1,2,3" for the same reference: their first number is the
        // last one passed here.
        const CString reference = CReferenceUtils::FormatReference(1, 2, 3, 4, d.Document);
        struct Case {
            CString line;
            CString shown;
        };
        // Parts are separated by "|": a bracket with a phrase code, and possibly a letter for its
        // role, so "(NPA" becomes "( NP-" and a bold "Agent". An unknown letter after NP leaves an
        // empty bold run, while "(aPx" gives "AdvP" with no role. Text after "~" is the sentence,
        // put in quotes.
        const Case cases[] = {
            {u"4,1,2,3|(NPA|(VP|(NPP|)|)~The man saw the dog.",
             reference + u"  ( NP-<GKB>Agent<> ( VP ( NP-<GKB>Patient<> ) )   'The man saw the dog.'"},
            {u"4,1,2,3|(APP|(aPx|[A|]|dog", reference + u"  ( AdjP-Predicative ( AdvP [ Prop-<GKB>Participant<> ] <GKO>dog<> "},
            {u"4,1,2,3|(NPz", reference + u"  ( NP-<GKB><> "},
        };
        for (const Case& c : cases)
            EXPECT_EQ(d.FormatArgumentExample(c.line), c.shown) << Show(c.line);
    });
}

TEST_F(SpyTipsTest, TagsAndLineBreaksAreCountedAsThePanelCountsThem)
{
    CBreakPointStructuralDlg d;
    // The tags for source, target and Arial runs go, and so does each "<>", but "<GKB>" stays in
    // the result.
    EXPECT_EQ(d.StripDisplayTags(u" <GKO>man<> <ARI>x<> <GKT>y<> <GKB>z<>"), u" man x y <GKB>z");
    struct Case {
        const char16_t* text;
        int position;
        int breaks;
    };
    // The CR stands at index 2. A break counts once the position is past its CR, so 2 gives none
    // and 3 gives one, and a position beyond an empty text gives none.
    const Case cases[] = {{u"ab\r\ncd\r\nef", 0, 0}, {u"ab\r\ncd\r\nef", 2, 0}, {u"ab\r\ncd\r\nef", 3, 1},
                          {u"ab\r\ncd\r\nef", 10, 2}, {u"", 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(d.CountLineBreaksBefore(c.text, c.position), c.breaks) << c.position;
}

TEST_F(SpyTipsTest, TaggedTextsBecomeFontRunsInTheirPanel)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        d.MeasureTipText = [](const CString& line) { return CSize(10 * line.GetLength(), 15); };
        // The source font depends on the type of source text, so it is fixed to the type whose
        // font name is asked for in the next line.
        d.VerseSourceTextType = 0;
        const CString sourceFace = d.Document->GetSourceFontName(0);
        const CString targetFace = d.Document->GetTargetFontName(FALSE, CString());
        // Line 1: " man - A -   1. house" with "man" in the source font and
        // "house" in the target font; line 2 holds a second target run.
        d.ShowStructureTip(u" <GKO>man<> - A -   1. <GKT>house<>\r\n two <GKT>dogs<>", 20.0f, 1);
        ASSERT_TRUE(d.StructureTipShown);
        EXPECT_TRUE(d.StructureTip.IsWindowVisible());
        const CString shown = PanelText(d.StructureTip);
        EXPECT_EQ(shown, u" man - A -   1. house\r\n two dogs");
        EXPECT_EQ(FaceAt(d.StructureTip, 1), sourceFace);
        EXPECT_EQ(FaceAt(d.StructureTip, 0), u"Arial");
        // The positions are those of the text without tags: "house" starts at 16 there, behind "
        // man - A -   1. ".
        EXPECT_EQ(FaceAt(d.StructureTip, 16), targetFace);
        // The panel holds the line break as one position: line 2 starts at 22.
        EXPECT_EQ(FaceAt(d.StructureTip, 22 + 5), targetFace) << "after the line break";
        EXPECT_EQ(FaceAt(d.StructureTip, 22 + 4), u"Arial");
        CRect panel;
        d.StructureTip.GetWindowRect(&panel);
        d.ScreenToClient(&panel);
        // 21 characters at 10 pixels, times 1.2; 19 pixels a line; line 1 at 90.
        EXPECT_EQ(panel, CRect(20, 90, 20 + 252, 90 + 38));

        // The second panel shows its other runs in bold Arial.
        d.ShowSecondTip(u" <GKB> Argument Structure: <>\r\n      x", 20.0f);
        ASSERT_TRUE(d.SecondTipShown);
        // An empty selection at 3 asks for the format at one place inside the bold run.
        d.SecondTip.SetSel(3, 3);
        CHARFORMAT2 format;
        d.SecondTip.GetSelectionCharFormat(format);
        EXPECT_TRUE(format.dwEffects & CFE_BOLD);
        EXPECT_EQ(CString(format.szFaceName), u"Arial");

        d.HideTips();
        EXPECT_FALSE(d.StructureTipShown);
        EXPECT_FALSE(d.SecondTipShown);
        EXPECT_FALSE(d.StructureTip.IsWindowVisible());
        EXPECT_FALSE(d.SecondTip.IsWindowVisible());
    });
}

TEST_F(SpyTipsTest, TipsNearTheRightEdgeMoveLeft)
{
    struct Case {
        float x;
        int measured;
        int left;
    };
    // Widths are 1.2 times the measured width: 300 at x 500 moves to 460.
    const Case cases[] = {{500.0f, 250, 460}, {100.0f, 250, 100}, {0.0f, 100, 10}, {300.0f, 700, 10}};
    WithDialog([&](CBreakPointStructuralDlg& d) {
        for (const Case& c : cases) {
            d.MeasureTipText = [&](const CString&) { return CSize(c.measured, 15); };
            d.ShowStructureTip(u" a <GKT>b<>", c.x, 2);
            CRect panel;
            d.StructureTip.GetWindowRect(&panel);
            d.ScreenToClient(&panel);
            EXPECT_EQ(panel.left, c.left) << c.x;
            EXPECT_EQ(panel.top, 120) << c.x;
            // Closing the panel lets the next case open it afresh with its own width.
            d.HideTips();
        }
    });
}

TEST_F(SpyTipsTest, WideLinesAreWrappedIntoPiecesThatBeginWithABlank)
{
    CBreakPointStructuralDlg d;
    d.MeasureTipText = [](const CString& line) { return CSize(10 * line.GetLength(), 15); };
    CString wide;
    for (int k = 0; k < 40; ++k)
        wide += u" word";
    int width = 0, height = 0;
    // The second line comes in without a CR LF, but the result has one after every line, which the
    // loop below relies on.
    const CString wrapped = d.WrapStructureTipText(u"short" + kCrLf + wide, &width, &height);
    // "short", then 200 characters in pieces of at most 75.
    std::vector<CString> lines;
    for (int from = 0; from < wrapped.GetLength();) {
        const int end = wrapped.Find(kCrLf, from);
        // This has to stop the test: with end at -1 the loop would go back to position 1 and never
        // finish.
        ASSERT_GE(end, 0) << "every line ends with CR LF";
        lines.push_back(wrapped.Mid(from, end - from));
        from = end + 2;
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], u"short");
    CString joined;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Left(5), u" word") << i;
        EXPECT_LE(lines[i].GetLength() * 10, 750) << i;
        joined += lines[i];
    }
    // Put together again, the pieces give the wide line unchanged, so breaking it neither loses
    // nor doubles a blank.
    EXPECT_EQ(joined, wide);
    // Fifteen times " word" is 75 characters or exactly 750 pixels, which still fits. The 200
    // characters thus split into 75, 75 and 50, and with "short" there are four lines of 16
    // pixels.
    EXPECT_EQ(width, 750);
    EXPECT_EQ(height, 16 * 4);
    EXPECT_TRUE(d.WrapStructureTipText(u"", &width, &height).IsEmpty());
}

TEST_F(SpyTipsTest, HoveringAColumnLineShowsItsTipAndLeavingHidesIt)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        d.MeasureTipText = [](const CString& line) { return CSize(7 * line.GetLength(), 15); };
        // The structure is built by hand: a phrase column that opens with "(" and a word column
        // whose concept the lexicon does not know. One row and fixed widths give both columns a
        // known place to hover over.
        d.ShowInputStructure = TRUE;
        d.InputConstituentCount = 2;
        d.InputConcepts[0] = u"(";
        d.InputFeatures[0] = u"n-A";
        d.InputConcepts[1] = u"Azzqx";
        d.InputFeatures[1] = u"N-A";
        d.StructureGrid.GetColumns().SetCount(2);
        d.StructureGrid.GetRows().SetCount(1);
        d.StructureGrid.GetRows().SetHeight(70.0f);
        d.StructureGrid.GetColumns().GetItem(0).SetWidth(200.0f);
        d.StructureGrid.GetColumns().GetItem(1).SetWidth(200.0f);
        QApplication::processEvents();
        const CRect phrase = CellRect(d.StructureGrid, 0, 0), noun = CellRect(d.StructureGrid, 0, 1);
        ASSERT_GT(phrase.Width(), 0);
        // The lines in a cell are 18 pixels apart, so 5 and 18 + 5 pixels below its top fall
        // within the first and the second line.
        const int x = phrase.left + 20, line1 = phrase.top + 5, line2 = phrase.top + 18 + 5;

        // A phrase column has no field tip; its line 2 describes its features.
        d.OnMouseMoveStructureGrid(0, 0, x, line1);
        EXPECT_FALSE(d.StructureTipShown);
        d.OnMouseMoveStructureGrid(0, 0, x, line2);
        // The codes are what follows the "-" in "n-A", and for a phrase they are looked up under
        // category 101.
        const CString description = d.Document->DescribeFeatureCodes(101, u"A", CString());
        ASSERT_FALSE(description.IsEmpty());
        ASSERT_TRUE(d.StructureTipShown);
        CString shown = PanelText(d.StructureTip), expected = description;
        shown.Replace(u"\r\n", u"");
        expected.Replace(u"\r\n", u"");
        EXPECT_EQ(shown, expected);
        CRect panel;
        d.StructureTip.GetWindowRect(&panel);
        d.ScreenToClient(&panel);
        EXPECT_EQ(panel.left, phrase.left + 10);
        EXPECT_EQ(panel.top, 100);

        // The same cell and line keep it; another line hides it first.
        d.OnMouseMoveStructureGrid(0, 0, x + 3, line2);
        EXPECT_TRUE(d.StructureTipShown);
        d.OnMouseMoveStructureGrid(0, 0, x, line1);
        EXPECT_FALSE(d.StructureTipShown);

        // A word column: its field on line 1 (unknown to the lexicon here).
        d.OnMouseMoveStructureGrid(0, 0, noun.left + 20, line1);
        ASSERT_TRUE(d.StructureTipShown);
        EXPECT_EQ(PanelText(d.StructureTip), u" zzqx - A -   ??? ");

        // Moving over the dialog outside the grids hides the panels.
        d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 380));
        EXPECT_FALSE(d.StructureTipShown);
        EXPECT_FALSE(d.StructureTip.IsWindowVisible());
    });
}

}  // namespace ZARN_UNITY_ID
}  // namespace
