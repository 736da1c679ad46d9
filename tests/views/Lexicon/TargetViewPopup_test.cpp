// The pop-up over the lexicon grid: what it says for a stem (its gloss runs
// moved to their place in the pop-up), for headings and for glosses, and
// that it comes and goes with the mouse as the person moves it.
#include "tests/views/Lexicon/TargetViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The mouse moved to the middle of a cell, as the person moves it.
void MoveTo(CDataGrid& grid, long row, long column, float dx = 0)
{
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b));
    const QPointF at((l + r) / 2 + dx, (t + b) / 2);
    QWidget* client = DataGridClient(grid);
    QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &move);
    QApplication::processEvents();
}

}  // namespace

TEST(TargetViewPopupRuns, RunsMoveWithTheTextBeforeThem)
{
    EXPECT_EQ(CTargetView::AppendShiftedRuns(u"3,5,", 18), u"21,23,");
    EXPECT_EQ(CTargetView::AppendShiftedRuns(u"", 18), u"");
    EXPECT_EQ(CTargetView::ShiftRunsAfterBreak(u"3,5,10,12,", 6), u"3,5,12,14,");
    EXPECT_EQ(CTargetView::CountLineBreaksBefore(u"ab\r\ncd\r\nef", 5), 1);
    EXPECT_EQ(CTargetView::CountLineBreaksBefore(u"ab\r\ncd\r\nef", 9), 2);
}

TEST_F(TargetViewTest, ThePopUpShowsWhatACellCannotAndFollowsTheMouse)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    // "day": a stem line of 4, then the gloss with its runs moved by 4 + 10.
    m_doc->SetTargetEntryField(1, 2, 1, u"day: יוֹם");
    m_doc->SetTargetEntryField(1, 2, 5, u"6,9,");
    m_doc->SetTargetEntryField(1, 2, 2, u"ἡμέρα in the Greek");
    EXPECT_EQ(view->PopupTextOf(2, 0),
        u" day\r\n Gloss: day: יוֹם\r\n Comment: ἡμέρα in the Greek|2,4,20,23,");
    EXPECT_EQ(view->PopupTextOf(2, 1), u"day: יוֹם|6,9,");
    EXPECT_EQ(view->PopupTextOf(2, 2), u"");

    MoveTo(grid, 2, 0);
    ASSERT_TRUE(view->PopupShown());
    EXPECT_NE(view->PopupText().Find(u"Gloss: day: יוֹם"), -1);
    Screenshot(u"popup-stem.png");
    // Inside the same cell nothing changes; in the next one the text follows.
    MoveTo(grid, 2, 0, 3);
    EXPECT_TRUE(view->PopupShown());
    MoveTo(grid, 3, 1);
    EXPECT_TRUE(view->PopupShown());
    EXPECT_EQ(view->PopupText().Left(14), u"husband of Nao");
    // Over a cell with nothing more to say there is none.
    MoveTo(grid, 3, 3);
    EXPECT_FALSE(view->PopupShown());

    // A feature heading: its comment, or nothing for two blanks.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    CString comment, runs;
    m_doc->GetFeatureComment(1, u"Gender", comment, runs, TRUE);
    EXPECT_EQ(view->PopupTextOf(-4, 2), comment.IsEmpty() || comment == u"  " ? CString() : comment + u"|" + runs);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
