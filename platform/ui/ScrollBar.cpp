/*
 * Reads and moves the slider widget behind a window, looked up again on each call. When the widget
 * is not a slider, reads give 0 and writes do nothing.
 */
#include "platform/ui/ScrollBar.h"

#include <QAbstractSlider>

namespace {
QAbstractSlider* SliderOf(const CWnd* w) { return qobject_cast<QAbstractSlider*>(w->GetWidget()); }
}  // namespace

int CScrollBar::GetScrollPos() const
{
    QAbstractSlider* s = SliderOf(this);
    return s ? s->value() : 0;
}

int CScrollBar::SetScrollPos(int nPos, BOOL)
{
    QAbstractSlider* s = SliderOf(this);
    if (!s)
        return 0;
    const int old = s->value();
    // The slider clamps this: with a range of 0 to 10, 15 is stored as 10.
    s->setValue(nPos);
    return old;
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL)
{
    if (QAbstractSlider* s = SliderOf(this))
        s->setRange(nMinPos, nMaxPos);
}

void CScrollBar::GetScrollRange(int* lpMinPos, int* lpMaxPos) const
{
    QAbstractSlider* s = SliderOf(this);
    *lpMinPos = s ? s->minimum() : 0;
    *lpMaxPos = s ? s->maximum() : 0;
}
