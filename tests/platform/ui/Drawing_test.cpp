// Drawing: contexts on retained images in and outside paint events, text
// extents, shapes, brushes, pictures from memory, and drawing on the grid
// and on controls whose objects paint them.
#include "platform/testing.h"

#include "platform/grid/DataGrid.h"
#include "platform/grid/DataGridQt.h"
#include "platform/ui/DatatblHost.h"
#include "platform/ui/GridCellLines.h"
#include "platform/ui/qt/DcQt.h"
#include "platform/ui/qt/GdiData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Pending events are run first, so a queued paint reaches the widget before it is copied.
// Coordinates in the result count from the widget's own top left corner, not from the screen.
QImage Grab(CWnd& wnd)
{
    QApplication::processEvents();
    return wnd.GetWidget()->grab().toImage();
}

// Alpha is dropped, so the result compares directly with an RGB() value. The point has to lie
// inside the image.
COLORREF At(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()), static_cast<BYTE>(c.blue()));
}

// A window whose paint handler fills it white.
class CCanvas : public CWnd {
public:
    // Counts runs of the paint handler, which lets a test tell a window shown from its retained
    // image from one that was painted afresh.
    int m_paints = 0;

    // Opens a top-level popup of 200 x 120 pixels (300 - 100 by 220 - 100) without a parent. It is
    // visible at once, but a test still has to run the event loop before it can count on a first
    // paint.
    BOOL Open()
    {
        const CRect rect(100, 100, 300, 220);
        return CreateEx(0, nullptr, u"Canvas", WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
    }

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        ++m_paints;
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(255, 255, 255));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCanvas, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// A window that only erases its background, green, through the context it is given.
class CErasedWnd : public CWnd {
protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        CRect client;
        GetClientRect(&client);
        CBrush green(RGB(0, 160, 0));
        pDC->FillRect(&client, &green);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CErasedWnd, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// A context on a white image of its own, for checking pixels.
struct ImageFixture {
    // Declared before the context that draws on it: members are destroyed in reverse order, so the
    // context goes first and never outlives its image.
    QImage image{60, 60, QImage::Format_ARGB32_Premultiplied};
    std::unique_ptr<CDC> dc;
    ImageFixture()
    {
        image.fill(Qt::white);
        dc = AfxImageDC(image, nullptr);
    }
    // Ends the context before the image is handed out, so that no painter is still active on it.
    // The context is null afterwards, so all drawing has to be done before this call.
    QImage Done()
    {
        dc.reset();
        return image;
    }
};

}  // namespace

TEST(Drawing, OutsidePaintTheDrawingShowsAndStaysUntilTheWindowIsInvalidated)
{
    CCanvas canvas;
    ASSERT_TRUE(canvas.Open());
    QApplication::processEvents();
    // The number of first paints is taken as found, since showing a window may paint it more than
    // once. Later checks compare with this count instead of with 1.
    const int painted = canvas.m_paints;
    ASSERT_GE(painted, 1);

    CDC* dc = canvas.GetDC();
    ASSERT_NE(dc, nullptr);
    dc->FillSolidRect(10, 10, 20, 20, RGB(255, 0, 0));
    EXPECT_EQ(canvas.ReleaseDC(dc), 1);
    EXPECT_EQ(canvas.ReleaseDC(dc), 0);  // only once

    QImage shown = Grab(canvas);
    // The first point lies within the red square, which starts at 10, 10; the second lies outside
    // it and shows that the white from the paint handler was kept around it.
    EXPECT_EQ(At(shown, 15, 15), RGB(255, 0, 0));
    EXPECT_EQ(At(shown, 40, 40), RGB(255, 255, 255));
    EXPECT_EQ(canvas.m_paints, painted);  // shown from the image, not painted over

    // A repaint asked for at once runs the paint handler before returning.
    canvas.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    EXPECT_EQ(canvas.m_paints, painted + 1);
    EXPECT_EQ(At(Grab(canvas), 15, 15), RGB(255, 255, 255));

    {
        // The scope ends the client context before the window is invalidated, so its blue corner
        // is finished drawing by the time the repaint is asked for.
        CClientDC client(&canvas);
        client.FillSolidRect(0, 0, 5, 5, RGB(0, 0, 255));
    }
    // Unlike the RedrawWindow call above, this only marks the window; the paint handler runs when
    // the events are processed.
    canvas.Invalidate();
    QApplication::processEvents();
    EXPECT_EQ(At(Grab(canvas), 2, 2), RGB(255, 255, 255));
    canvas.DestroyWindow();
}

TEST(Drawing, TheEraseHandlerDrawsThroughTheContextItIsGiven)
{
    CErasedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 40), nullptr, 0));
    // The class has no paint handler, so green in the middle of the 50 x 40 window can only come
    // from the erase handler.
    EXPECT_EQ(At(Grab(wnd), 25, 20), RGB(0, 160, 0));
    wnd.DestroyWindow();
}

TEST(Drawing, PointFontsAtNinetySixDpiAndStableExtents)
{
    struct Case {
        int tenths;
        LONG height;
    };
    // The size is in tenths of a point, and at 96 dpi the height in pixels is tenths * 96 / 720,
    // rounded: 80 gives 10.67 and so 11, 100 gives 13.33 and so 13. It is negative because a
    // negative lfHeight means the character height and not the height of the whole cell.
    for (const Case& c : {Case{80, -11}, Case{90, -12}, Case{100, -13}, Case{120, -16}, Case{240, -32}}) {
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.tenths, u"Arial"));
        LOGFONT lf;
        font.GetLogFont(&lf);
        EXPECT_EQ(lf.lfHeight, c.height) << c.tenths;
        EXPECT_EQ(CString(lf.lfFaceName), u"Arial");  // the face asked for, not the one shown
    }

    ImageFixture f;
    CFont arial;
    arial.CreatePointFont(100, u"Arial");
    // A new context already has a font selected, so the first selection returns one. It is kept to
    // be put back at the end.
    CFont* old = f.dc->SelectObject(&arial);
    ASSERT_NE(old, nullptr);
    TEXTMETRIC tm;
    ASSERT_TRUE(f.dc->GetTextMetrics(&tm));
    const CSize ag = f.dc->GetTextExtent(u"Ag");
    // The height of a text is that of the font's whole cell, ascent plus descent, whatever letters
    // it has. External leading is not part of it.
    EXPECT_EQ(ag.cy, tm.tmHeight);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmExternalLeading, 0);
    // Widths add up character by character and do not drift between calls.
    EXPECT_EQ(f.dc->GetTextExtent(u"AVAV").cx, 2 * f.dc->GetTextExtent(u"AV").cx);
    EXPECT_EQ(f.dc->GetTextExtent(u"word gloss").cx, f.dc->GetOutputTextExtent(CString(u"word gloss")).cx);
    // Greek and Hebrew faces have their scripts.
    CFont greek;
    greek.CreatePointFont(120, u"SIL Ulysses");
    f.dc->SelectObject(&greek);
    // The font is 16 pixels high, so the five letters need to average only a little over 4 pixels
    // each. The bound is loose because the exact width depends on the face that is found.
    EXPECT_GT(f.dc->GetTextExtent(u"λόγος").cx, 20);
    // Selecting returns the font that is being replaced. Putting the old one back also matters for
    // lifetime: both local fonts are destroyed before the fixture's context, as they were declared
    // after it.
    EXPECT_EQ(f.dc->SelectObject(old), &greek);
    EXPECT_EQ(f.dc->GetDeviceCaps(LOGPIXELSY), 96);
}

TEST(Drawing, RectanglesLinesAndTheObjectsSelected)
{
    ImageFixture f;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush red(RGB(255, 0, 0));
    CPen* oldPen = f.dc->SelectObject(&pen);
    CBrush* oldBrush = f.dc->SelectObject(&red);
    // Pointers are compared, not colours: a new context has to hand back the very stock objects
    // that AfxGetStockObject returns.
    EXPECT_EQ(oldPen, AfxGetStockObject(BLACK_PEN));
    EXPECT_EQ(oldBrush, AfxGetStockObject(WHITE_BRUSH));
    // With a pen one pixel wide the outline takes columns and rows 0 and 9, and the brush fills 1
    // to 8.
    f.dc->Rectangle(0, 0, 10, 10);
    f.dc->MoveTo(0, 20);
    f.dc->LineTo(10, 20);
    f.dc->SelectStockObject(NULL_BRUSH);
    f.dc->Rectangle(20, 0, 30, 10);
    // FrameRect draws with the brush it is given, so neither the black pen nor the null brush
    // selected just before has any effect on it.
    f.dc->FrameRect(CRect(40, 0, 50, 10), &red);
    // This also ends the context while the pen and brush selected into it still exist, so they
    // need not be deselected first.
    const QImage img = f.Done();
    EXPECT_EQ(At(img, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(At(img, 9, 9), RGB(0, 0, 0));
    EXPECT_EQ(At(img, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(At(img, 10, 10), RGB(255, 255, 255));  // right and bottom edges are outside
    EXPECT_EQ(At(img, 0, 20), RGB(0, 0, 0));
    EXPECT_EQ(At(img, 9, 20), RGB(0, 0, 0));
    EXPECT_EQ(At(img, 10, 20), RGB(255, 255, 255));  // a line stops before its end point
    EXPECT_EQ(At(img, 25, 5), RGB(255, 255, 255));   // a null brush leaves the inside
    EXPECT_EQ(At(img, 20, 5), RGB(0, 0, 0));
    EXPECT_EQ(At(img, 40, 5), RGB(255, 0, 0));
    EXPECT_EQ(At(img, 45, 5), RGB(255, 255, 255));
}

TEST(Drawing, HatchBrushGapsFollowTheBackgroundMode)
{
    ImageFixture f;
    CBrush hatch(HS_DIAGCROSS, RGB(0, 0, 255));
    // The red ground is what tells the two modes apart: gaps that are filled turn yellow, and gaps
    // that are left stay red.
    f.dc->FillSolidRect(0, 0, 60, 60, RGB(255, 0, 0));
    f.dc->SetBkColor(RGB(255, 255, 0));
    f.dc->SetBkMode(OPAQUE);
    f.dc->FillRect(CRect(0, 0, 30, 30), &hatch);
    f.dc->SetBkMode(TRANSPARENT);
    f.dc->FillRect(CRect(30, 30, 60, 60), &hatch);
    const QImage img = f.Done();
    // Counts the pixels of exactly one colour in a 30 x 30 square, 900 in all. The bounds below
    // are far under what would fill the square, so they do not depend on the exact shape of the
    // hatch.
    auto count = [&](int x0, int y0, COLORREF c) {
        int n = 0;
        for (int y = y0; y < y0 + 30; ++y)
            for (int x = x0; x < x0 + 30; ++x)
                n += At(img, x, y) == c;
        return n;
    };
    EXPECT_GT(count(0, 0, RGB(0, 0, 255)), 100);
    EXPECT_GT(count(0, 0, RGB(255, 255, 0)), 300);  // gaps in the background colour
    // No red left means the opaque fill covered all 900 pixels, lines and gaps together.
    EXPECT_EQ(count(0, 0, RGB(255, 0, 0)), 0);
    EXPECT_GT(count(30, 30, RGB(0, 0, 255)), 100);
    EXPECT_GT(count(30, 30, RGB(255, 0, 0)), 300);  // gaps left as they were
}

TEST(Drawing, FocusRectangleDrawnTwiceLeavesNoTrace)
{
    ImageFixture f;
    f.dc->FillSolidRect(0, 0, 60, 60, RGB(10, 120, 200));
    QPainter* p = f.dc->GetPainter();
    ASSERT_NE(p, nullptr);
    // copy() makes a deep copy with its own pixels, so the snapshot does not change when the
    // context, which is still open, draws on the image again.
    const QImage before = f.image.copy();
    const CRect r(5, 5, 25, 15);
    f.dc->DrawFocusRect(&r);
    const QImage once = f.image.copy();
    f.dc->DrawFocusRect(&r);
    const QImage twice = f.Done();
    // The dots lie on alternate pixels: along the top edge 5 is changed and 6 is not. Nothing
    // inside the rectangle is touched.
    EXPECT_NE(At(once, 5, 5), At(before, 5, 5));
    EXPECT_EQ(At(once, 6, 5), At(before, 6, 5));  // dotted
    EXPECT_EQ(At(once, 10, 10), At(before, 10, 10));
    // The whole images are compared, so the second drawing has to undo the first at every dot,
    // over a ground that is neither black nor white.
    EXPECT_EQ(twice, before);
}

TEST(Drawing, TextIsPlacedClippedAndMeasured)
{
    ImageFixture f;
    CFont font;
    font.CreatePointFont(100, u"Arial");
    f.dc->SelectObject(&font);
    // Only the height is used, as the height of one line; the checks below expect multiples of it.
    const CSize ext = f.dc->GetTextExtent(u"Wg");

    // DT_CALCRECT measures without drawing and writes the height into the rectangle, which starts
    // at zero. The text is meant to fit on one line of 200 pixels.
    CRect calc(0, 0, 200, 0);
    const int h = f.dc->DrawText(u"one two three four", -1, &calc, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(h, ext.cy);
    EXPECT_EQ(calc.Height(), ext.cy);
    // Just wide enough for two words and one pixel more, so the four words have to break into
    // exactly two lines.
    CRect narrow(0, 0, f.dc->GetTextExtent(u"one two").cx + 1, 0);
    EXPECT_EQ(f.dc->DrawText(u"one two one two", -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 2 * ext.cy);
    // A carriage return and line feed together make one break. Counted apart they would give five
    // lines instead of three.
    EXPECT_EQ(f.dc->DrawText(u"a\r\nb\r\nc", -1, &calc, DT_CALCRECT), 3 * ext.cy);

    // Opaque text over its own background; clipped text stays in its box.
    f.dc->SetTextColor(RGB(0, 0, 0));
    f.dc->SetBkColor(RGB(0, 255, 0));
    f.dc->SetBkMode(OPAQUE);
    // Six wide letters cannot fit in 10 pixels, so there is text to clip. The box starts at row
    // 30, clear of the centred letter, which is drawn in rows 0 to 19.
    const CRect box(0, 30, 10, 30 + ext.cy);
    f.dc->ExtTextOut(0, 30, ETO_CLIPPED | ETO_OPAQUE, &box, u"WWWWWW", 6, nullptr);
    f.dc->SetBkMode(TRANSPARENT);
    CRect centred(0, 0, 60, 20);
    f.dc->DrawText(CString(u"I"), &centred, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const QImage img = f.Done();
    // Both points are to the right of the box, where the text would run on if it were not clipped.
    EXPECT_EQ(At(img, 11 + 20, 32), RGB(255, 255, 255));
    EXPECT_EQ(At(img, 12, 32), RGB(255, 255, 255));
    bool inkInBox = false;
    // Anything that is neither the green ground nor white counts as ink, so the blended edges of
    // the letters are enough.
    for (int x = 0; x < 10; ++x)
        for (int y = 30; y < 30 + ext.cy; ++y)
            inkInBox |= At(img, x, y) != RGB(0, 255, 0) && At(img, x, y) != RGB(255, 255, 255);
    EXPECT_TRUE(inkInBox);
    // The limits start the wrong way round. If no dark pixel is found, right stays below left and
    // the assertion after the loop fails, instead of a middle being worked out from nothing.
    int left = 60, right = -1;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left);
    // The middle of the letter should be at half of 60. Two pixels are allowed for the space a
    // font leaves on either side of its letter.
    EXPECT_NEAR((left + right) / 2.0, 30, 2.0);
}

// Text is measured and laid out once per font and text: drawn again, and in
// another font, it comes out exactly as Qt draws it, scripts that need
// shaping and decorated fonts too.
TEST(Drawing, TextDrawnAgainAndInOtherFontsIsWhatQtDraws)
{
    struct Case {
        const char16_t* face;
        int tenths;
        LONG weight;
        int decoration;  // 1 underlined, 2 struck out
        const char16_t* text;
    };
    const Case cases[] = {
        {u"Arial", 100, FW_NORMAL, 0, u"Genesis 1:1"},
        {u"Arial", 100, FW_NORMAL, 0, u"word"},
        {u"Times New Roman", 120, FW_BOLD, 0, u"word"},
        {u"Arial", 120, FW_NORMAL, 1, u"word"},
        {u"Arial", 100, FW_NORMAL, 2, u"word"},
        {u"Arial", 80, FW_NORMAL, 0, u"A famine happened in the land."},
        {u"SIL Ulysses", 120, FW_NORMAL, 0, u"λόγος"},
        {u"Ezra SIL", 140, FW_NORMAL, 0, u"שָׁלוֹם עולם"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        LOGFONT lf;
        // CreatePointFontIndirect reads the height as tenths of a point, not as pixels, so 100
        // here means 10 points.
        lf.lfHeight = c.tenths;
        std::char_traits<char16_t>::copy(lf.lfFaceName, c.face, std::char_traits<char16_t>::length(c.face));
        lf.lfWeight = c.weight;
        lf.lfUnderline = c.decoration == 1;
        lf.lfStrikeOut = c.decoration == 2;
        CFont font;
        ASSERT_TRUE(font.CreatePointFontIndirect(&lf));
        // The reference drawing uses the same QFont as the context, so a difference in pixels
        // comes from measuring or layout and not from the choice of face. The reference is valid
        // only while the CFont lives.
        const QFont& qfont = font.GetData()->font;
        const QFontMetrics metrics(qfont);

        QImage expected(320, 40, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            p.setFont(qfont);
            p.setPen(Qt::black);
            // Qt places text by its baseline, while TextOut below is given the top of the line.
            // Adding the ascent to 6 puts both on the same row.
            p.drawText(QPoint(4, 6 + metrics.ascent()), QString::fromUtf16(c.text));
        }
        // Each round uses a new image and context but the same font and text, so the second round
        // also covers what was kept from the first.
        for (int time = 1; time <= 2; ++time) {
            QImage image(expected.size(), expected.format());
            image.fill(Qt::white);
            std::unique_ptr<CDC> dc = AfxImageDC(image, nullptr);
            dc->SelectObject(&font);
            dc->SetBkMode(TRANSPARENT);
            EXPECT_EQ(dc->GetTextExtent(c.text).cx, metrics.horizontalAdvance(QString::fromUtf16(c.text))) << time;
            dc->TextOut(4, 6, c.text);
            // The context has to end before its image is compared, so that all its drawing is in
            // the pixels.
            dc.reset();
            EXPECT_TRUE(image == expected) << "drawn time " << time;
        }
    }
}

TEST(Drawing, SavedStateComesBack)
{
    ImageFixture f;
    f.dc->SetTextColor(RGB(1, 2, 3));
    const int saved = f.dc->SaveDC();
    f.dc->SetTextColor(RGB(9, 9, 9));
    f.dc->IntersectClipRect(0, 0, 10, 10);
    // A second save, nested in the first. Restoring to the first level has to drop this one too,
    // which is why the last check finds nothing to restore.
    f.dc->SaveDC();
    EXPECT_TRUE(f.dc->RestoreDC(saved));
    EXPECT_EQ(f.dc->GetTextColor(), RGB(1, 2, 3));
    CRect clip;
    f.dc->GetClipBox(&clip);
    // The clip is part of the saved state: it was cut to 10 x 10 after the first save and is the
    // whole image again.
    EXPECT_EQ(clip, CRect(0, 0, 60, 60));
    EXPECT_FALSE(f.dc->RestoreDC(-1));  // nothing left to take back
}

TEST(Drawing, PictureFromJpegBytesDrawsAtAnySize)
{
    // The left half is red and the right half blue, so the colour at a point shows which part of
    // the picture was drawn there.
    QImage source(60, 40, QImage::Format_RGB32);
    source.fill(QColor(220, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 30; x < 60; ++x)
            source.setPixelColor(x, y, QColor(0, 0, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source.save(&buffer, "JPG", 95));

    CPicture picture;
    // The length, 13, is that of the text. Bytes in no picture format have to be refused and leave
    // the picture unloaded, and the same object can then load a real one.
    EXPECT_FALSE(picture.Load("not a picture", 13));
    EXPECT_FALSE(picture.IsLoaded());
    ASSERT_TRUE(picture.Load(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    EXPECT_EQ(picture.GetSizePixels(), CSize(60, 40));
    // Himetric units are hundredths of a millimetre, 2540 to the inch. At 96 dpi 60 pixels are
    // 1587.5, rounded to 1588, and 40 are 1058.3, rounded to 1058. Going back, 1588 * 96 / 2540 is
    // 60.02, so the size survives the round trip.
    EXPECT_EQ(picture.GetSizeHimetric(), CSize(1588, 1058));
    EXPECT_EQ(AfxHimetricToPixels(picture.GetSizeHimetric().cx), 60);

    ImageFixture f;
    // The whole picture squeezed into 30 x 20, and its left half stretched over the rest.
    ASSERT_TRUE(picture.Render(f.dc.get(), 0, 0, 30, 20));
    // The target is in pixels but the part of the source is in himetric units, so the 30 pixels of
    // the left half are converted first.
    ASSERT_TRUE(picture.Render(f.dc.get(), 0, 30, 60, 20, 0, 0, AfxPixelsToHimetric(30), picture.GetSizeHimetric().cy));
    const QImage img = f.Done();
    // JPEG does not keep colours exactly and scaling blends them at the join, so these test for a
    // strong and a weak channel instead of equality.
    auto reddish = [&](int x, int y) { return qRed(img.pixel(x, y)) > 150 && qBlue(img.pixel(x, y)) < 80; };
    auto bluish = [&](int x, int y) { return qBlue(img.pixel(x, y)) > 150 && qRed(img.pixel(x, y)) < 80; };
    EXPECT_TRUE(reddish(5, 10));
    EXPECT_TRUE(bluish(25, 10));
    EXPECT_EQ(At(img, 40, 10), RGB(255, 255, 255));
    // Drawn whole, the picture would be blue this far to the right. Red shows that only its left
    // half was stretched.
    EXPECT_TRUE(reddish(55, 40));
}

// --- The grid and painted controls -------------------------------------------

namespace {

enum : UINT { IDD_DRAWN = 9101 };
enum : int { IDC_DRAWN_GRID = 1201, IDC_DRAWN_PICTURE = 1202 };

const DatatblDesign kDrawnGrid{.rows = 3, .cols = 2, .headings = {u"Word", u"Gloss"}};

// A static control that paints a picture, as the start view's picture control does.
class CPictureStatic : public CStatic {
public:
    // Empty until a test loads it; until then the paint handler leaves the control white.
    CPicture m_picture;

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        if (m_picture.IsLoaded())
            m_picture.Render(&dc, 0, 0, client.Width(), client.Height());
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPictureStatic, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class CDrawnDlg : public CDialog {
public:
    CDrawnDlg() : CDialog(IDD_DRAWN) {}
    CPictureStatic m_pictureCtl;
    // Counts only draws of the first cell, as the handler returns before this for the others.
    int m_ownerDraws = 0;
    // Draws the cell's lines too, leaving the fill inside them.
    bool m_withLines = false;

protected:
    // Ties the member to the control made from the template, so that the member's own paint
    // handler serves it. The control is usable through the member only once the dialog has been
    // created.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_DRAWN_PICTURE, m_pictureCtl); }
    // The first cell is drawn by the dialog, in yellow.
    void OnOwnerDraw(short part, long row, long column, long* handled)
    {
        // Leaving handled untouched tells the grid to draw this cell itself.
        if (row != 0 || column != 0)
            return;
        ++m_ownerDraws;
        CWnd* grid = GetDlgItem(IDC_DRAWN_GRID);
        float l = 0, t = 0, r = 0, b = 0;
        // The part passed to the event is handed on, so the rectangle is that of the part being
        // drawn. It comes back as floats and is cut to whole pixels below.
        AfxGetDataGrid(grid->GetSafeHwnd())->GetCellRect(row, column, part, &l, &t, &r, &b);
        CDC* dc = grid->GetDC();
        CRect cell{int(l), int(t), int(r), int(b)};
        if (m_withLines)
            cell = DrawGridCellLines(*dc, cell);
        // With lines asked for, the cell has by now been narrowed to the rectangle the helper
        // returned, so the fill does not cover them.
        dc->FillSolidRect(cell, RGB(255, 255, 0));
        grid->ReleaseDC(dc);
        *handled = 1;
    }
    DECLARE_EVENTSINK_MAP()
};

// The types listed for the event have to match the handler's parameters in order: a short for the
// part, two longs for row and column, and a pointer to long for handled.
BEGIN_EVENTSINK_MAP(CDrawnDlg, CDialog)
    ON_EVENT(CDrawnDlg, IDC_DRAWN_GRID, 54, OnOwnerDraw, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

}  // namespace

// Has to run before a dialog is created from this id. Both grid tests call it, so registering the
// same template twice has to be harmless.
void RegisterDrawnTemplate()
{
    AfxRegisterTemplate({.id = IDD_DRAWN,
        .caption = u"Drawn",
        .cx = 200,
        .cy = 120,
        .controls = {
            rc::Grid(IDC_DRAWN_GRID, &kDrawnGrid, 5, 5, 120, 60),
            rc::Control(u"", IDC_DRAWN_PICTURE, CtlClass::Static, SS_LEFT | WS_VISIBLE, 130, 5, 60, 40),
        }});
}

TEST(Drawing, GridOwnerDrawingAndPaintedControlsDrawOnTheirImages)
{
    RegisterDrawnTemplate();
    QImage jpeg(40, 40, QImage::Format_RGB32);
    jpeg.fill(QColor(0, 0, 230));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    jpeg.save(&buffer, "JPG");

    CDrawnDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_DRAWN));
    dlg.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    ASSERT_TRUE(dlg.m_pictureCtl.m_picture.Load(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // The control may already have been painted white while the picture was empty, so it has to be
    // asked to paint again after loading.
    dlg.m_pictureCtl.Invalidate();
    CWnd* grid = dlg.GetDlgItem(IDC_DRAWN_GRID);
    // Redraws at once, so the owner-draw handler has run by the next line without the event loop.
    grid->RedrawWindow();
    EXPECT_GE(dlg.m_ownerDraws, 1);

    float l = 0, t = 0, r = 0, b = 0;
    CDataGrid* data = AfxGetDataGrid(grid->GetSafeHwnd());
    ASSERT_TRUE(data->GetCellRect(0, 0, 0, &l, &t, &r, &b));
    const QImage gridImage = Grab(*grid);
    // The grid's frame offsets its client area a little; the middle of the cell is what counts.
    const QPoint mid(int((l + r) / 2), int((t + b) / 2));
    EXPECT_EQ(At(gridImage, mid.x() + 1, mid.y() + 1), RGB(255, 255, 0));

    const QImage picture = Grab(dlg.m_pictureCtl);
    EXPECT_GT(qBlue(picture.pixel(20, 20)), 180);
    EXPECT_LT(qRed(picture.pixel(20, 20)), 60);
    dlg.DestroyWindow();
}

// An owner-drawn cell with its lines drawn by the helper has them where and
// as the grid draws them for the cell below, which it draws itself.
TEST(Drawing, AnOwnerDrawnCellGetsTheLinesTheGridDrawsForItsOwnCells)
{
    RegisterDrawnTemplate();
    CDrawnDlg dlg;
    // Set before the dialog is created, so that the very first drawing of the cell already
    // includes the lines.
    dlg.m_withLines = true;
    ASSERT_TRUE(dlg.Create(IDD_DRAWN));
    dlg.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    CWnd* grid = dlg.GetDlgItem(IDC_DRAWN_GRID);
    grid->RedrawWindow();
    ASSERT_GE(dlg.m_ownerDraws, 1);
    CDataGrid* data = AfxGetDataGrid(grid->GetSafeHwnd());
    // Takes the client widget and not the framed grid, so cell rectangles apply without an offset.
    // The checks below look at single edge pixels and would miss by the width of the frame.
    const QImage image = DataGridClient(*data)->grab().toImage();
    const auto cellOf = [&](long row) {
        float l = 0, t = 0, r = 0, b = 0;
        // An EXPECT, because an ASSERT returns without a value and cannot be used in a lambda that
        // returns one.
        EXPECT_TRUE(data->GetCellRect(row, 0, 0, &l, &t, &r, &b));
        return CRect(int(l), int(t), int(r), int(b));
    };
    const CRect drawn = cellOf(0), own = cellOf(1);
    ASSERT_EQ(drawn.Width(), own.Width());
    // The same checks run on both cells. Right and bottom are exclusive, so the lines lie at right
    // - 1 and bottom - 1, and the pixel diagonally inside that corner must no longer be line.
    for (const CRect& c : {drawn, own}) {
        const QPoint mid((c.left + c.right) / 2, (c.top + c.bottom) / 2);
        EXPECT_EQ(At(image, c.right - 1, mid.y()), kDataGridLineColour) << c.top;
        EXPECT_EQ(At(image, mid.x(), c.bottom - 1), kDataGridLineColour) << c.top;
        EXPECT_NE(At(image, c.right - 2, c.bottom - 2), kDataGridLineColour) << c.top;
    }
    // The yellow reaches right up to the lines, with no gap between fill and line.
    EXPECT_EQ(At(image, drawn.right - 2, drawn.bottom - 2), RGB(255, 255, 0));
    dlg.DestroyWindow();
}

TEST(Drawing, StockAndMadeBrushesAreFoundFromTheirHandles)
{
    CBrush white;
    ASSERT_TRUE(white.CreateStockObject(WHITE_BRUSH));
    LOGBRUSH lb;
    ASSERT_TRUE(CBrush::FromHandle(static_cast<HBRUSH>(white))->GetLogBrush(&lb));
    EXPECT_EQ(lb.lbColor, RGB(255, 255, 255));
    // The brush object and the plain call have to give the same handle, as there is one stock
    // brush and not a copy for each user.
    EXPECT_EQ(reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), static_cast<HBRUSH>(white));
    white.DeleteObject();  // the stock brush stays
    EXPECT_NE(CBrush::FromHandle(reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), nullptr);

    CBrush pink(RGB(243, 156, 243));
    // The lookup returns the address of the object that owns the handle, not a wrapper made for
    // the occasion.
    EXPECT_EQ(CBrush::FromHandle(static_cast<HBRUSH>(pink)), &pink);
    // A brush that already holds a handle refuses to make another. Only after DeleteObject has
    // cleared the handle can the same object be used again, as the last check shows.
    EXPECT_FALSE(pink.CreateSolidBrush(RGB(0, 0, 0)));  // made once
    EXPECT_TRUE(pink.DeleteObject());
    EXPECT_EQ(pink.GetSafeHandle(), nullptr);
    EXPECT_TRUE(pink.CreateSolidBrush(RGB(0, 0, 0)));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
