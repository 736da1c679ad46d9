/*
 * Keeps a count of images, with pictures for those added as pixmaps, and runs a drag by moving a
 * label over a host widget. BeginDrag takes the picture and hot spot into one shared state;
 * DragEnter then creates or reuses the label, DragMove places it and EndDrag clears everything.
 * The state belongs to no list, so the static calls work on whichever drag was begun last.
 */
#include "platform/ui/ImageList.h"

#include "platform/ui/Wnd.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include <vector>

struct CImageList::Impl {
    int cx = 0, cy = 0;
    int count = 0;
    std::vector<QPixmap> pixmaps;  // pictures the layer added, by index
};

namespace {

// The one drag in progress.
struct DragState {
    QPixmap image;
    QPoint hotSpot;
    // The label is a child of the host widget, which deletes it when it goes; the QPointer then
    // turns null instead of dangling.
    QPointer<QLabel> label;
    bool dragging = false;
};

DragState& Drag()
{
    static DragState state;
    return state;
}

}  // namespace

CImageList::CImageList() : m_impl(std::make_unique<Impl>()) {}

CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    // A bad size returns before the reset, so the list keeps its images.
    if (cx <= 0 || cy <= 0)
        return FALSE;
    *m_impl = Impl();
    m_impl->cx = cx;
    m_impl->cy = cy;
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    *m_impl = Impl();
    return TRUE;
}

int CImageList::GetImageCount() const { return m_impl->count; }

int CImageList::Add(CBitmap* pbmImage, CBitmap*)
{
    if (!pbmImage || m_impl->cx <= 0)
        return -1;
    return m_impl->count++;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF) { return Add(pbmImage, static_cast<CBitmap*>(nullptr)); }

void CImageList::AddPixmap(const QPixmap& pixmap)
{
    // A list without a size takes that of its first picture.
    if (m_impl->cx <= 0) {
        m_impl->cx = pixmap.width();
        m_impl->cy = pixmap.height();
    }
    // Pads with null pixmaps for images that were only counted, to keep indexes in step: after two
    // calls of Add, count is 2, the new picture lands at index 2 and count becomes 3.
    m_impl->pixmaps.resize(static_cast<std::size_t>(m_impl->count));
    m_impl->pixmaps.push_back(pixmap);
    ++m_impl->count;
}

QPixmap CImageList::Pixmap(int nImage) const
{
    const auto i = static_cast<std::size_t>(nImage);
    return nImage >= 0 && i < m_impl->pixmaps.size() ? m_impl->pixmaps[i] : QPixmap();
}

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    if (nImage < 0 || nImage >= m_impl->count)
        return FALSE;
    DragState& d = Drag();
    // Must come before the new state is set, because it clears the image and the dragging flag.
    EndDrag();
    const auto i = static_cast<std::size_t>(nImage);
    d.image = i < m_impl->pixmaps.size() ? m_impl->pixmaps[i] : QPixmap();
    // An image with no picture is dragged as a translucent grey block of the list's image size.
    if (d.image.isNull() && m_impl->cx > 0) {
        d.image = QPixmap(m_impl->cx, m_impl->cy);
        d.image.fill(QColor(128, 128, 128, 96));
    }
    d.hotSpot = QPoint(ptHotSpot.x, ptHotSpot.y);
    d.dragging = true;
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
    DragState& d = Drag();
    if (!d.dragging)
        return FALSE;
    QWidget* host = pWndLock ? pWndLock->GetWidget() : nullptr;
    if (!host)
        return FALSE;
    // Re-entering the same host reuses the label; another host needs a new one, as the label is a
    // child of its host.
    if (!d.label || d.label->parentWidget() != host) {
        delete d.label.data();
        d.label = new QLabel(host);
        // Without this the label under the pointer would take the mouse events meant for the host.
        d.label->setAttribute(Qt::WA_TransparentForMouseEvents);
        d.label->setPixmap(d.image);
        d.label->resize(d.image.size());
        d.label->setWindowOpacity(0.6);
    }
    d.label->show();
    d.label->raise();
    return DragMove(point);
}

BOOL CImageList::DragMove(CPoint pt)
{
    DragState& d = Drag();
    if (!d.dragging || !d.label)
        return FALSE;
    // With the hot spot at (10, 5), a point of (100, 50) puts the label's corner at (90, 45).
    d.label->move(QPoint(pt.x, pt.y) - d.hotSpot);
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd*)
{
    DragState& d = Drag();
    // Only hidden, so the drag goes on and DragEnter can show it again.
    if (d.label)
        d.label->hide();
    return d.dragging;
}

BOOL CImageList::DragShowNolock(BOOL bShow)
{
    DragState& d = Drag();
    if (!d.label)
        return FALSE;
    d.label->setVisible(bShow != FALSE);
    return TRUE;
}

void CImageList::EndDrag()
{
    DragState& d = Drag();
    // Deleting null is harmless, so this may be called with no drag in progress.
    delete d.label.data();
    d.label = nullptr;
    d.image = QPixmap();
    d.dragging = false;
}
