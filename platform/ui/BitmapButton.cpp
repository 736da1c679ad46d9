/*
 * Keeps a table of bitmaps by id, shared by the whole program, and draws button faces from it. A
 * bitmap's painter runs when its image is first asked for, and the result then serves buttons and
 * image lists alike. Loading bitmaps into a button stores their ids as properties on its Qt widget
 * and installs an event filter, which picks one by the button's state at each paint. Registration
 * has to come before loading, since an up id that is not in the table is refused.
 */
#include "platform/ui/BitmapButton.h"

#include "platform/ui/Dc.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/qt/ControlWidgets.h"

#include <QAbstractButton>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <map>

namespace {
struct RegisteredBitmap {
    int cx = 0, cy = 0;
    AfxBitmapPainter paint;
    QImage image;  // drawn at first use (an image needs no running application)
};

// A local static is built at the first call, so bitmaps may be registered even while other globals
// are still being initialised.
std::map<UINT, RegisteredBitmap>& Bitmaps()
{
    static std::map<UINT, RegisteredBitmap> bitmaps;
    return bitmaps;
}

}  // namespace

// The pointer leads into the map's own entry. Registering other ids leaves it valid, but
// registering this id again replaces the image behind it.
const QImage* AfxRegisteredBitmapImage(UINT id)
{
    auto it = Bitmaps().find(id);
    if (it == Bitmaps().end())
        return nullptr;
    RegisteredBitmap& b = it->second;
    if (b.image.isNull()) {
        QImage image(b.cx, b.cy, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is copied: QImage shares its data,
            // and copying one that is still painted on forces a deep copy.
            QPainter painter(&image);
            CDC dc;
            dc.AttachPainter(&painter, nullptr);
            if (b.paint)
                b.paint(dc, b.cx, b.cy);
            dc.ReleasePainter();
        }
        b.image = image;
    }
    return &b.image;
}

namespace {

// The bitmap a button shows now, from the ids kept on its widget (so that
// the painter needs no C++ object, which may go before its widget).
UINT ShownBitmapOf(const QAbstractButton* b)
{
    const UINT up = b->property("afxBitmapUp").toUInt();
    const UINT sel = b->property("afxBitmapSel").toUInt();
    const UINT focus = b->property("afxBitmapFocus").toUInt();
    const UINT disabled = b->property("afxBitmapDisabled").toUInt();
    if (!up)
        return 0;
    // Disabled goes before pressed, and pressed before focused. An id that is 0 or not registered
    // falls through to the next state that applies: a pressed, focused button with sel 0 and a
    // registered focus id 12 shows 12.
    if (!b->isEnabled() && disabled && AfxHasBitmap(disabled))
        return disabled;
    if (b->isDown() && sel && AfxHasBitmap(sel))
        return sel;
    if (b->hasFocus() && focus && AfxHasBitmap(focus))
        return focus;
    return up;
}

// Paints the button's bitmap over the whole button in place of the style's
// drawing, as an owner-drawn button does.
class BitmapButtonPainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        const QImage* image = button ? AfxRegisteredBitmapImage(ShownBitmapOf(button)) : nullptr;
        // Returning false hands the event on, so a button without a registered picture keeps the
        // style's look. Returning true below stops the style from drawing over the picture.
        if (!image)
            return false;
        QPainter painter(button);
        const int shift = button->isDown() ? 1 : 0;
        // A disabled button without a picture of its own shows its picture
        // greyed, so that it does not look as if a click would do something.
        const UINT disabled = button->property("afxBitmapDisabled").toUInt();
        if (!button->isEnabled() && !(disabled && AfxHasBitmap(disabled))) {
            // The conversion makes a separate image, so the shared one keeps its colours.
            QImage grey = image->convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < grey.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
                for (int x = 0; x < grey.width(); ++x) {
                    // Squeezes grey 0..255 into 128..255: black becomes 128, 100 becomes 178 and
                    // white stays 128 + 127 = 255.
                    const int g = 128 + qGray(line[x]) / 2;
                    line[x] = qRgba(g, g, g, qAlpha(line[x]));
                }
            }
            painter.drawImage(button->rect(), grey);
            return true;
        }
        // A pressed button's picture moves one pixel right and down, whether or not it has a
        // pressed bitmap of its own.
        painter.drawImage(button->rect().translated(shift, shift), *image);
        if (button->hasFocus()) {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            // A one-pixel pen makes drawRect cover one pixel more than the width and height, hence
            // 3 off the far sides against 2 off the near ones. On a button 20 wide the frame runs
            // from 2 to 17, two pixels clear of both edges.
            painter.drawRect(button->rect().adjusted(2, 2, -3, -3));
        }
        return true;
    }
};
}  // namespace

void AfxRegisterBitmap(UINT id, int cx, int cy, AfxBitmapPainter paint)
{
    // The null image makes the next lookup run the new painter. Buttons already showing this id
    // are not repainted from here.
    Bitmaps()[id] = RegisteredBitmap{cx, cy, std::move(paint), QImage()};
}

BOOL AfxHasBitmap(UINT id) { return Bitmaps().count(id) ? TRUE : FALSE; }

int AfxAddBitmapToImageList(CImageList& list, UINT id)
{
    const QImage* image = AfxRegisteredBitmapImage(id);
    if (!image)
        return -1;
    list.AddPixmap(QPixmap::fromImage(*image));
    return list.GetImageCount() - 1;
}

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel, UINT nIDBitmapResourceFocus,
    UINT nIDBitmapResourceDisabled)
{
    // Only the up id must be known now; the others are checked at each paint, so they may be
    // registered later.
    if (!AfxHasBitmap(nIDBitmapResource))
        return FALSE;
    m_up = nIDBitmapResource;
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    w->setProperty("afxBitmapUp", nIDBitmapResource);
    w->setProperty("afxBitmapSel", nIDBitmapResourceSel);
    w->setProperty("afxBitmapFocus", nIDBitmapResourceFocus);
    w->setProperty("afxBitmapDisabled", nIDBitmapResourceDisabled);
    // The flag keeps a second call from stacking another filter on the widget. The filter is the
    // widget's child and is deleted with it.
    if (!w->property("afxBitmapButton").toBool()) {
        w->installEventFilter(new BitmapButtonPainter(w));
        w->setProperty("afxBitmapButton", true);
    }
    w->update();
    return TRUE;
}

void CBitmapButton::SizeToContent()
{
    auto it = Bitmaps().find(m_up);
    // The size is the registered one, so the picture need not have been drawn yet.
    if (it == Bitmaps().end() || !m_hWnd)
        return;
    SetWindowPos(nullptr, 0, 0, it->second.cx, it->second.cy, SWP_NOMOVE | SWP_NOZORDER);
}

UINT CBitmapButton::GetShownBitmap() const
{
    auto* b = qobject_cast<QAbstractButton*>(GetWidget());
    return b ? ShownBitmapOf(b) : 0;
}
