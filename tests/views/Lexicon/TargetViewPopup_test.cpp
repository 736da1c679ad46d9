// The pop-up over the lexicon grid: what it says for a stem (its gloss runs
// moved to their place in the pop-up), for headings and for glosses, and
// that it comes and goes with the mouse as the person moves it.
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "tests/support/DrawnInk.h"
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

// A stem without sample sentences gets a box a tenth wider, whether its
// sentences are stored as nothing or as the empty value "  ~!~".
TEST_F(TargetViewTest, AStemPopUpWithoutSampleSentencesIsWidenedForTheStoredEmptyValueToo)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    const auto widthWith = [&](const CString& sentences) {
        m_doc->SetTargetEntryField(1, 2, 11, sentences);
        MoveTo(grid, 3, 3);  // away, so that the next move shows it afresh
        MoveTo(grid, 2, 0);
        EXPECT_TRUE(view->PopupShown());
        EXPECT_EQ(view->PopupText().Find(u"Sample Sentences"), -1);
        return TargetViewTestAccess::Popup(*view).GetWidget()->width();
    };
    const int none = widthWith(CString());
    EXPECT_EQ(widthWith(u"  ~!~"), none);
    // The same text with sentences stored: the box as laid out.
    m_doc->SetTargetEntryField(1, 2, 11, u"It was day.~!~");
    MoveTo(grid, 3, 3);
    MoveTo(grid, 2, 0);
    ASSERT_TRUE(view->PopupShown());
    EXPECT_NE(view->PopupText().Find(u"Sample Sentences: It was day."), -1);
}

// A gloss typed in its cell shows its text once: the pointer's pop-up of the
// cell goes when the entry opens (it stood over the next row as a second
// copy, until the mouse moved again), nothing the view draws shows round the
// entry, and after Enter the rows look as before.
TEST_F(TargetViewTest, AGlossTypedInItsCellShowsItsTextOnce)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    QWidget* client = DataGridClient(grid);
    QWidget* window = client->window();
    auto shot = [&] {
        QApplication::processEvents();
        return window->grab().toImage();
    };
    // Rows 2 and 3 from the gloss column on, in the window's pixels.
    float l = 0, t = 0, r = 0, b = 0, l3 = 0, t3 = 0, r3 = 0, b3 = 0;
    ASSERT_TRUE(grid.GetCellRect(2, 1, 0, &l, &t, &r, &b));
    ASSERT_TRUE(grid.GetCellRect(3, 3, 0, &l3, &t3, &r3, &b3));
    const QRect below(client->mapTo(window, QPoint(static_cast<int>(l), static_cast<int>(t))),
        client->mapTo(window, QPoint(static_cast<int>(r3) - 1, static_cast<int>(b3) - 1)));
    const QImage before = shot();

    MoveTo(grid, 1, 1);
    ASSERT_TRUE(view->PopupShown());
    EXPECT_EQ(view->PopupText().Left(26), u"son of Elimelech and Naomi");
    // The pop-up is wide enough for the gloss on the one line it was laid
    // out in (it wrapped, and so cut, what it is there to show whole).
    auto* area = qobject_cast<QTextEdit*>(TargetViewTestAccess::Popup(*view).GetWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->document()->firstBlock().layout()->lineCount(), 1);
    Click(grid, 1, 1, true);
    QWidget* entry = DataGridEditor(grid);
    ASSERT_NE(entry, nullptr);
    const QImage typing = shot();
    Screenshot(u"gloss-typing.png");
    EXPECT_FALSE(view->PopupShown());
    EXPECT_TRUE(typing.copy(below) == before.copy(below));
    // Round the entry, up to its cell's edges: no ink.
    ASSERT_TRUE(grid.GetCellRect(1, 1, 0, &l, &t, &r, &b));
    const QRect cell(client->mapTo(window, QPoint(static_cast<int>(l), static_cast<int>(t))),
        QSize(static_cast<int>(r - l), static_cast<int>(b - t)));
    const QRect inside(entry->mapTo(window, QPoint(0, 0)), entry->size());
    for (const QRect& strip : {QRect(cell.topLeft(), QPoint(cell.right(), inside.top() - 1)),
             QRect(QPoint(inside.right() + 1, cell.top()), cell.bottomRight()),
             QRect(QPoint(cell.left(), inside.bottom() + 1), cell.bottomRight()),
             QRect(cell.topLeft(), QPoint(inside.left() - 1, cell.bottom()))})
        EXPECT_TRUE(zarn_test::InkBounds(typing, strip).isEmpty());

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(entry, &enter);
    const QImage after = shot();
    EXPECT_EQ(DataGridEditor(grid), nullptr);
    EXPECT_TRUE(after.copy(below) == before.copy(below));
    Screenshot(u"gloss-typed.png");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
