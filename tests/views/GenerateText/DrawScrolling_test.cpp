// Scrolling the Generate Text grids together, the hover window of a verse's
// translation notes, and the rows a mouse-down selects for verse commands.
#include "tests/views/GenerateText/DrawSupport.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Synthetic Qt events go to the client widget of a grid, and the tests then read what the view
// made of them: top rows, selected rows, or the hover window. The view has to be opened and its
// grids placed first, because the positions come from the cell rectangles. OutputMode,
// ShowEnglishAudience and DifferenceEntries decide which grids take part and which verse a row
// stands for. The last tests call the helpers behind the hover text directly.
class DrawScrollingTest : public DrawTest {
protected:
    void Mouse(CDatatbl& grid, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton)
    {
        QWidget* client = Client(grid);
        // Qt reports the buttons held after the event, so only a press lists its button; a release
        // or a move has none held.
        Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent e(type, at, client->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
        // Work that the event posted must be done before the caller checks the result.
        QApplication::processEvents();
    }
    // The point lies 20 units right of the cell's left edge and halfway down the row. A nonzero dx
    // gives a second point in the same cell, as long as it stays inside the cell's width.
    QPointF Inside(CDatatbl& grid, long row, float dx = 0)
    {
        float l, t, r, b;
        CellRect(grid, row, &l, &t, &r, &b);
        return QPointF(l + 20 + dx, (t + b) / 2);
    }
    // One wheel notch is a delta of 120; a negative delta scrolls towards the last row.
    void Wheel(CDatatbl& grid, int delta)
    {
        QWidget* client = Client(grid);
        const QPointF at(50, 50);
        QWheelEvent e(at, client->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(client, &e);
    }
    // The three grids shown (compare mode with the English audience), 20 rows each.
    void ShowThreeGrids()
    {
        view->OutputMode = 1;
        view->ShowEnglishAudience = TRUE;
        Place(view->EnglishGrid, 10, 20);
        Place(view->SavedTargetGrid, 220, 20);
        Place(view->TargetGrid, 430, 20);
    }
    // The order is new texts, saved texts, English, then the view's own TopRow. Four equal numbers
    // mean that the grids and the view are in step.
    std::vector<long> FirstRows()
    {
        return {view->TargetGrid.GetRows().GetProp19(2), view->SavedTargetGrid.GetRows().GetProp19(2),
            view->EnglishGrid.GetRows().GetProp19(2), static_cast<long>(view->TopRow)};
    }
};

TEST_F(DrawScrollingTest, TheWheelScrollsAllShownGridsTogether)
{
    OpenView();
    ShowThreeGrids();  // 21 rows: the last top row is 19
    // One notch moves 1 row, two move 5 and three move 10. A step of 10 that does not fit falls
    // back to 5, and a step of 5 that does not fit goes to the limit, 0 or 18. So with three
    // notches 3 becomes 13, 12 becomes 17 because 22 is too far, and 16 becomes 18.
    struct Case {
        long top;
        int delta;
        long expected;
    } cases[] = {
        {3, -120, 4}, {19, -120, 18}, {3, -240, 8}, {16, -240, 18}, {3, -360, 13}, {12, -360, 17}, {16, -360, 18},
        {0, 120, 0}, {7, 120, 6}, {7, 240, 2}, {3, 240, 0}, {15, 360, 5}, {8, 360, 3}, {4, 360, 0},
    };
    for (const Case& c : cases) {
        // Only this grid is moved by hand. The others still stand where the case before left them,
        // so equal rows show that they are set to the new top row and not shifted by the same
        // step.
        view->TargetGrid.GetRows().SetProp19(2, c.top);
        Wheel(view->TargetGrid, c.delta);
        EXPECT_EQ(FirstRows(), (std::vector<long>{c.expected, c.expected, c.expected, c.expected}))
            << "top " << c.top << ", delta " << c.delta;
    }

    // Grids that are not shown stay where they are.
    view->OutputMode = 0;
    view->ShowEnglishAudience = FALSE;
    // The last case above left the grids at row 0, which is why the two hidden ones are expected
    // at 0 while the shown one goes from 10 to 11.
    view->TargetGrid.GetRows().SetProp19(2, 10);
    Wheel(view->TargetGrid, -120);
    EXPECT_EQ(FirstRows(), (std::vector<long>{11, 0, 0, 11}));
}

TEST_F(DrawScrollingTest, TheSpinSetsTheTopRowFromTheEnd)
{
    OpenView();
    ShowThreeGrids();
    auto* spin = static_cast<CSpinButtonCtrl*>(view->GetDlgItem(IDC_TV_SPIN));
    ASSERT_NE(spin, nullptr);
    spin->SetRange32(1, 20);
    view->TopRow = 0;
    // The spin counts backwards: the top row is the upper end of the range less the position, here
    // 20 - 15 = 5.
    spin->SetPos(15);
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 15), reinterpret_cast<LPARAM>(spin->GetSafeHwnd()));
    EXPECT_EQ(FirstRows(), (std::vector<long>{5, 5, 5, 5}));
    // the last row (the spare one) is never the top
    spin->SetRange32(0, 20);
    // Position 0 would give 20 - 0 = 20, the spare row, so the message is ignored and the 5 from
    // before stays.
    spin->SetPos(0);
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), reinterpret_cast<LPARAM>(spin->GetSafeHwnd()));
    EXPECT_EQ(view->TopRow, 5);
}

TEST_F(DrawScrollingTest, AMouseDownSelectsAListedRowInCompareMode)
{
    OpenView();
    ShowThreeGrids();
    m_doc->TranslationOldTargetVerses.SetAt(1, u"Ruth 1:2~saved");
    struct Case {
        int mode;
        const char16_t* entries;
        // A pointer to member lets each case name the grid that gets the click.
        CDatatbl CTranslationView::*grid;
        long row;
        // In target and saved, -1 means no row selected; an audience of 7 means the click left
        // EntryAudience alone. Only a click on a saved text takes the audience from the entry:
        // 4:8:1:2:2 gives 2, and an entry without a fifth field or without a verse gives 1.
        int target, saved, audience;
    } cases[] = {
        {1, u"4:8:1:1:1,4:8:1:2:2,", &CTranslationView::TargetGrid, 1, 1, -1, 7},
        {1, u"4:8:1:1:1,4:8:1:2:2,", &CTranslationView::TargetGrid, 20, -1, -1, 7},  // the spare row
        {0, u"4:8:1:1:1,4:8:1:2:2,", &CTranslationView::TargetGrid, 1, -1, -1, 7},
        {1, u"", &CTranslationView::TargetGrid, 1, -1, -1, 7},
        {1, u"4:8:1:1:1,4:8:1:2:2,", &CTranslationView::SavedTargetGrid, 1, -1, 1, 2},
        {1, u"4:8:1:1:1,4:8:1:2,", &CTranslationView::SavedTargetGrid, 1, -1, 1, 1},   // four fields
        {1, u"4:8:1:1:1,-1:8:1:2:3,", &CTranslationView::SavedTargetGrid, 1, -1, 1, 1},  // no verse
        {1, u"4:8:1:1:1,4:8:1:2:2,", &CTranslationView::SavedTargetGrid, 0, -1, -1, 7},  // nothing saved
        {1, u"4:8:1:1:1,4:8:1:2:2,", &CTranslationView::EnglishGrid, 1, -1, -1, 7},
    };
    for (const Case& c : cases) {
        view->OutputMode = c.mode;
        view->DifferenceEntries = c.entries;
        // The 5 is no expected result, so it shows that a click clears both selections before it
        // sets one, even outside compare mode.
        view->SelectedTargetRow = view->SelectedSavedRow = 5;
        view->EntryAudience = 7;
        CDatatbl& grid = view->*c.grid;
        // A row further down has to be scrolled into view before it can be clicked: row 20 gets
        // top row 17, while row 1 keeps 0.
        grid.GetRows().SetProp19(2, c.row > 3 ? c.row - 3 : 0);
        Mouse(grid, QEvent::MouseButtonPress, Inside(grid, c.row), Qt::RightButton);
        Mouse(grid, QEvent::MouseButtonRelease, Inside(grid, c.row), Qt::RightButton);
        EXPECT_EQ(view->SelectedTargetRow, c.target) << "case " << (&c - cases);
        EXPECT_EQ(view->SelectedSavedRow, c.saved) << "case " << (&c - cases);
        EXPECT_EQ(view->EntryAudience, c.audience) << "case " << (&c - cases);
        // The grid's current cell is checked only where a row was selected.
        if (c.target >= 0 || c.saved >= 0) {
            EXPECT_EQ(grid.GetCurrentCell().GetRow(), c.row);
        }
        grid.GetRows().SetProp19(2, 0);
    }
}

TEST_F(DrawScrollingTest, HoveringAReferenceShowsTheVersesNotesAndChangesNoCurrentVerse)
{
    OpenView();
    view->OutputMode = 1;
    Place(view->TargetGrid, 300, 3);
    // Ruth 1:2 of the English Bible has notes; row 1 names no verse.
    m_doc->CurrentSourceTextType = 4;
    // "Naomi" (characters 35 to 39, a line break counting two) is in the target font.
    m_doc->SaveVerseNote(8, 1, 2, TRUE, u"Elimelech's sons were named.\r\nSee Naomi too.", u"35,39");
    m_doc->FontName = u"Liberation Serif";
    // The current type differs from the 4 in the entries, so the notes are found only if the hover
    // code uses the entry's type, and it must put the 0 back afterwards.
    m_doc->CurrentSourceTextType = 0;
    view->DifferenceEntries = u"4:8:1:2:3,-1:0:0:0,4:8:1:3:1,";
    view->SourceTextType = 2;
    // These values match nothing in the entry under the pointer (book 8, chapter 1, verse 2,
    // audience 3), so a value left behind by the hover code would be noticed.
    view->CurrentBook = 5, view->CurrentChapter = 6, view->CurrentVerse = 7, view->EntryAudience = 2;
    auto unchanged = [&]() {
        EXPECT_EQ(m_doc->CurrentSourceTextType, 0);
        EXPECT_EQ(view->SourceTextType, 2);
        EXPECT_EQ(view->CurrentBook, 5);
        EXPECT_EQ(view->CurrentChapter, 6);
        EXPECT_EQ(view->CurrentVerse, 7);
        EXPECT_EQ(view->EntryAudience, 2);
    };

    Mouse(view->TargetGrid, QEvent::MouseMove, Inside(view->TargetGrid, 0));
    ASSERT_TRUE(view->HoverShown);
    EXPECT_TRUE(view->HoverEdit.IsWindowVisible());
    CString shown;
    view->HoverEdit.GetText(shown, 1200);
    // The shown text gets a line break at its end that the stored note does not have.
    EXPECT_EQ(shown, u"Elimelech's sons were named.\r\nSee Naomi too.\r\n");
    auto faceOf = [&](long from, long to) {
        view->HoverEdit.SetSel(from, to);
        CHARFORMAT2 format{};
        // The structure's size has to be filled in before the call, as the control uses it to tell
        // which version of the structure it was given.
        format.cbSize = sizeof(format);
        view->HoverEdit.GetSelectionCharFormat(format);
        return CString(format.szFaceName);
    };
    // The stored range counts from 1 and takes a line break as two characters, while the control
    // counts from 0 and takes it as one. So 35 becomes 35 - 1 - 1 = 33, and the five letters end
    // before 38.
    EXPECT_EQ(faceOf(33, 38), u"Liberation Serif");
    EXPECT_EQ(faceOf(29, 32), u"Arial");
    EXPECT_EQ(faceOf(38, 42), u"Arial");
    unchanged();

    // Moving within the cell leaves the window as it is.
    const HWND first = view->HoverEdit.GetSafeHwnd();
    Mouse(view->TargetGrid, QEvent::MouseMove, Inside(view->TargetGrid, 0, 15));
    // The same handle shows that the window was not created anew for a move inside the cell.
    EXPECT_EQ(view->HoverEdit.GetSafeHwnd(), first);
    EXPECT_TRUE(view->HoverShown);

    // A row without a verse, and a verse without notes, show nothing.
    for (long row : {1, 2}) {
        Mouse(view->TargetGrid, QEvent::MouseMove, Inside(view->TargetGrid, row));
        EXPECT_FALSE(view->HoverShown) << row;
        EXPECT_FALSE(view->HoverEdit.IsWindowVisible()) << row;
    }
    unchanged();

    // The pointer on the view itself hides the window.
    Mouse(view->TargetGrid, QEvent::MouseMove, Inside(view->TargetGrid, 0));
    ASSERT_TRUE(view->HoverShown);
    // The message goes to the view itself, at a point outside the grid, since moves over the grid
    // arrive at the grid's own widget.
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_FALSE(view->HoverShown);
    EXPECT_FALSE(view->HoverEdit.IsWindowVisible());
}

TEST_F(DrawScrollingTest, TheHoverWindowStaysOnTheMonitor)
{
    OpenView();
    view->OutputMode = 1;
    Place(view->TargetGrid, 300, 1);
    m_doc->CurrentSourceTextType = 4;
    m_doc->SaveVerseNote(8, 1, 1, TRUE, u"A famine.", u"");
    view->DifferenceEntries = u"4:8:1:1:1,";
    int width = 0, height = 0;
    // The size computed for the text is the size expected of the window below.
    view->WrapHoverText(u"A famine.", &width, &height);
    // The window starts 20 pixels right of the cell; on a narrow monitor it
    // ends at the monitor's edge, but never starts left of 15. A child of
    // the view, it is placed in the view's coordinates.
    CRect grid;
    view->TargetGrid.GetWindowRect(&grid);
    // GetWindowRect gives screen coordinates, while the hover window is compared in those of the
    // view.
    view->ScreenToClient(&grid);
    float l, t, r, b;
    CellRect(view->TargetGrid, 0, &l, &t, &r, &b);
    const int wanted = grid.left + static_cast<int>(l) + 20;
    // The second width leaves 10 pixels to spare, so the window stays at the wanted place. The
    // third is 10 too narrow, so it moves 10 to the left. The last would put it at 5, which is
    // raised to 15.
    for (int monitor : {1024, wanted + width + 10, wanted + width - 10, width + 5}) {
        AfxSetMonitorSize(monitor, 768);
        Mouse(view->TargetGrid, QEvent::MouseMove, Inside(view->TargetGrid, 1));  // into another cell first
        Mouse(view->TargetGrid, QEvent::MouseMove, Inside(view->TargetGrid, 0));
        ASSERT_TRUE(view->HoverShown);
        CRect hover;
        view->HoverEdit.GetWindowRect(&hover);
        view->ScreenToClient(&hover);
        const int expected = wanted + width <= monitor ? wanted : std::max(15, monitor - width);
        EXPECT_EQ(hover.left, expected) << monitor;
        EXPECT_EQ(hover.Width(), width);
        EXPECT_EQ(hover.Height(), height);
        // 100 pixels above the row where that is inside the view, else below it.
        const int above = grid.top + static_cast<int>(t) - 100 - height;
        // The cell's top and bottom count from the grid, so the grid's own top is added. Below the
        // row the window keeps a gap of 2 pixels.
        EXPECT_EQ(hover.top, above >= 0 ? above : grid.top + static_cast<int>(b) + 2);
    }
}

TEST_F(DrawScrollingTest, LongNotesLinesAreRebrokenWithNothingDropped)
{
    OpenView();
    CString line;
    for (int i = 1; i <= 60; ++i)
        line.AppendFormat(i == 1 ? u"word%d" : u" word%d", i);
    int width = 0, height = 0;
    const CString shown = view->WrapHoverText(line + u"\r\nshort", &width, &height);

    CString joined = shown;
    joined.Replace(u"\r\n", u"");
    EXPECT_EQ(joined, line + u"short");  // each new line starts with the blank it was broken at
    EXPECT_EQ(shown.Left(5), u"word1");
    EXPECT_EQ(shown.Right(7), u"short\r\n");
    // Measured in the face the window shows its text in.
    CClientDC dc(&view->HoverEdit);
    CFont face;
    // CreatePointFont takes tenths of a point, so 100 is a 10 point face.
    ASSERT_TRUE(face.CreatePointFont(100, u"Arial", &dc));
    CFont* before = dc.SelectObject(&face);
    int lines = 0, widest = 0;
    // Each turn takes the piece up to the next line break and goes on 2 characters later, behind
    // it. The last piece is counted only because the text ends with a line break.
    for (int at = 0, next; (next = shown.Find(u"\r\n", at)) >= 0; at = next + 2, ++lines) {
        const CString piece = shown.Mid(at, next - at);
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(piece).cx));
        EXPECT_LE(dc.GetTextExtent(piece).cx, 600) << piece.ToUtf8();
        // The first piece starts with "word1" and "short" follows a break of the original text, so
        // neither begins with a blank.
        if (lines > 0 && piece != u"short") {
            EXPECT_EQ(piece.Left(1), u" ");
        }
    }
    // "short" is one of the lines, so more than 3 means that the long line was broken at least
    // twice.
    EXPECT_GT(lines, 3);
    EXPECT_EQ(width, widest);
    // Every line takes the height of the text plus 2 pixels.
    EXPECT_EQ(height, (dc.GetTextExtent(CString(u"short")).cy + 2) * lines);
    // The face is declared after the device context and so is destroyed first; it must not be
    // selected any more by then.
    dc.SelectObject(before);

    // Short lines stay as they are.
    EXPECT_EQ(view->WrapHoverText(u"a\r\nb", &width, &height), u"a\r\nb\r\n");
}

TEST_F(DrawScrollingTest, LineBreaksAreCountedBeforeAPosition)
{
    OpenView();
    const CString text = u"a\r\nb\r\nc";
    // The carriage returns stand at 1 and 4, and a break counts once its carriage return lies
    // before the position. So position 1 gives 0, 2 gives 1, 4 still gives 1 and 5 gives 2. A
    // position past the end counts all the breaks.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {99, 2}};
    for (auto [position, count] : cases)
        EXPECT_EQ(view->CountLineBreaksBefore(text, position), count) << position;
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
