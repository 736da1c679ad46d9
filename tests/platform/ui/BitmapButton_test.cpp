// The bitmap button shows the registered bitmap of its state in place of
// its caption, which it keeps as its text.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>

namespace {
namespace ZARN_UNITY_ID {

namespace {
// IDB_UNKNOWN is never registered, which makes it the id for the failure cases.
enum : UINT { IDD_BITMAP_BUTTON = 9121, IDB_UP = 9122, IDB_DISABLED = 9123, IDB_UNKNOWN = 9124 };
enum : int { IDC_FACE = 2101, IDC_PICTURE = 2102, IDC_NO_PICTURE = 2103 };
enum : UINT { IDD_ICON_STATIC = 9125, IDB_ICON = 9126 };

QRgb CentreOf(CWnd& wnd)
{
    const QImage image = wnd.GetWidget()->grab().toImage();
    // An image 23 high is read at row 11 + 8 = 19. The image must be at least 17 high, since at 16
    // the row would be 16, just past the last one.
    return image.pixel(image.width() / 2, image.height() / 2 + 8);
}
}  // namespace

TEST(BitmapButton, AnIconStaticShowsTheBitmapItsTextNames)
{
    AfxRegisterBitmap(IDB_ICON, 32, 32, [](CDC& dc, int cx, int cy) { dc.FillSolidRect(0, 0, cx, cy, RGB(0, 128, 0)); });
    // The control texts repeat IDB_ICON and IDB_UNKNOWN as decimal numbers, so they must change
    // together with the enum.
    AfxRegisterTemplate({.id = IDD_ICON_STATIC,
        .caption = u"About",
        .cx = 120,
        .cy = 60,
        .style = WS_POPUP | WS_CAPTION,
        .controls = {rc::Control(u"#9126", IDC_PICTURE, CtlClass::Static, SS_ICON, 10, 10, 21, 20),
            rc::Control(u"#9124", IDC_NO_PICTURE, CtlClass::Static, SS_ICON, 40, 10, 21, 20)}});
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_ICON_STATIC));
    dlg.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    const QImage shown = dlg.GetDlgItem(IDC_PICTURE)->GetWidget()->grab().toImage();
    // (16, 16) is the middle of a 32 by 32 picture that starts at the control's top left corner.
    EXPECT_EQ(shown.pixel(16, 16), qRgb(0, 128, 0));
    // A picture not registered leaves the place empty, with no text in it.
    auto* empty = qobject_cast<QLabel*>(dlg.GetDlgItem(IDC_NO_PICTURE)->GetWidget());
    // The cast gives null if the control is not a QLabel, and the next checks dereference it.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->text().isEmpty());
    EXPECT_TRUE(empty->pixmap().isNull());
    dlg.DestroyWindow();
}

TEST(BitmapButton, ShowsTheBitmapOfItsState)
{
    AfxRegisterTemplate({.id = IDD_BITMAP_BUTTON,
        .caption = u"Bitmaps",
        .cx = 120,
        .cy = 60,
        .style = WS_POPUP | WS_CAPTION,
        .controls = {rc::PushButton(u"Setup", IDC_FACE, 10, 10, 40, 14)}});
    // Each picture is one plain colour, so a single pixel tells which of them is shown.
    AfxRegisterBitmap(IDB_UP, 60, 23, [](CDC& dc, int cx, int cy) { dc.FillSolidRect(0, 0, cx, cy, RGB(255, 0, 0)); });
    AfxRegisterBitmap(IDB_DISABLED, 60, 23,
        [](CDC& dc, int cx, int cy) { dc.FillSolidRect(0, 0, cx, cy, RGB(0, 0, 255)); });
    EXPECT_TRUE(AfxHasBitmap(IDB_UP));
    EXPECT_FALSE(AfxHasBitmap(IDB_UNKNOWN));

    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_BITMAP_BUTTON));
    CBitmapButton button;
    ASSERT_TRUE(button.SubclassDlgItem(IDC_FACE, &dlg));
    // A failed load on a button with no pictures yet leaves it showing none, reported as 0.
    EXPECT_FALSE(button.LoadBitmaps(IDB_UNKNOWN));
    EXPECT_EQ(button.GetShownBitmap(), 0u);

    // The arguments are the normal, pressed, focused and disabled pictures; 0 leaves a state
    // without one of its own.
    ASSERT_TRUE(button.LoadBitmaps(IDB_UP, 0, 0, IDB_DISABLED));
    dlg.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    EXPECT_EQ(button.GetShownBitmap(), static_cast<UINT>(IDB_UP));
    EXPECT_EQ(CentreOf(button), qRgb(255, 0, 0));
    CString caption;
    button.GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"Setup"));

    // The change of state alone must switch the picture, with no new load.
    button.EnableWindow(FALSE);
    EXPECT_EQ(button.GetShownBitmap(), static_cast<UINT>(IDB_DISABLED));
    EXPECT_EQ(CentreOf(button), qRgb(0, 0, 255));

    // Loading another bitmap replaces the set; an unknown one keeps it.
    button.EnableWindow(TRUE);
    // The blue picture now serves as the normal one and no disabled picture is given, which sets
    // up the greyed case below.
    ASSERT_TRUE(button.LoadBitmaps(IDB_DISABLED));
    EXPECT_FALSE(button.LoadBitmaps(IDB_UNKNOWN));
    EXPECT_EQ(CentreOf(button), qRgb(0, 0, 255));
    // Disabled without a disabled picture, it shows its picture greyed.
    button.EnableWindow(FALSE);
    const QRgb greyed = CentreOf(button);
    // Equal channels mean grey of whatever shade. Plain blue, (0, 0, 255), would pass this
    // comparison but fail the next, where green is 0 and blue 255.
    EXPECT_EQ(qRed(greyed), qGreen(greyed));
    EXPECT_EQ(qGreen(greyed), qBlue(greyed));
    button.EnableWindow(TRUE);
    EXPECT_EQ(CentreOf(button), qRgb(0, 0, 255));
    // The template gave the button 40 by 14 dialog units; afterwards its window rectangle must
    // equal the 60 by 23 pixels the picture was registered with.
    button.SizeToContent();
    CRect rect;
    button.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 60);
    EXPECT_EQ(rect.Height(), 23);
    // The window is taken down while button still exists; being declared after dlg, button is
    // destroyed before it.
    dlg.DestroyWindow();
}

}  // namespace ZARN_UNITY_ID
}  // namespace
