/*
 * Drives a QProgressBar through Win32-style calls. The bar itself holds the range and position, so
 * the methods look it up afresh and give 0 or do nothing when there is no bar. Only the step lives
 * apart, in a map keyed by the bar.
 */
#include "platform/ui/ProgressCtrl.h"

#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/WindowData.h"

#include <QProgressBar>

#include <unordered_map>

namespace {

QProgressBar* BarOf(const CWnd* w) { return qobject_cast<QProgressBar*>(w->GetWidget()); }

// The step of each bar (10 until set), kept beside the widget.
int& StepOf(QProgressBar* bar)
{
    static std::unordered_map<const QProgressBar*, int> steps;
    // Only a new entry connects the clean-up. Without it, a later bar at the same address would
    // inherit the old step.
    auto [it, added] = steps.try_emplace(bar, 10);
    if (added)
        QObject::connect(bar, &QObject::destroyed, [bar]() { steps.erase(bar); });
    return it->second;
}

[[maybe_unused]] const bool g_progressRegistered = [] {
    AfxRegisterWrapperFactory(CtlClass::Progress, []() -> CWnd* { return new CProgressCtrl; });
    return true;
}();

}  // namespace

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, CtlClass::Progress, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    QProgressBar* b = BarOf(this);
    if (!b)
        return;
    // Qt wants lower <= upper; a reversed range is kept as its span.
    const int pos = b->value();
    b->setRange(std::min(nLower, nUpper), std::max(nLower, nUpper));
    // QProgressBar resets a value that falls outside a new range, so the position was read
    // beforehand: 80 becomes 50 when 0..100 shrinks to 0..50.
    b->setValue(std::clamp(pos, b->minimum(), b->maximum()));
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    QProgressBar* b = BarOf(this);
    nLower = b ? b->minimum() : 0;
    nUpper = b ? b->maximum() : 0;
}

int CProgressCtrl::SetPos(int nPos)
{
    QProgressBar* b = BarOf(this);
    if (!b)
        return 0;
    const int old = GetPos();
    b->setValue(std::clamp(nPos, b->minimum(), b->maximum()));
    return old;
}

int CProgressCtrl::GetPos() const
{
    QProgressBar* b = BarOf(this);
    if (!b)
        return 0;
    // Qt's "no value yet" reads as the bottom of the range.
    return b->value() < b->minimum() ? b->minimum() : b->value();
}

int CProgressCtrl::OffsetPos(int nPos) { return SetPos(GetPos() + nPos); }

int CProgressCtrl::SetStep(int nStep)
{
    QProgressBar* b = BarOf(this);
    if (!b)
        return 0;
    int& step = StepOf(b);
    const int old = step;
    step = nStep;
    return old;
}

int CProgressCtrl::StepIt()
{
    QProgressBar* b = BarOf(this);
    if (!b)
        return 0;
    const int old = GetPos();
    int next = old + StepOf(b);
    // The overrun carries on from the bottom: in 0..100, 95 plus 10 gives 105 and wraps to 5,
    // while exactly 100 stays. Passing the bottom with a negative step gives the minimum.
    if (next > b->maximum() || next < b->minimum())
        next = b->minimum() + (next > b->maximum() ? next - b->maximum() : 0);
    // A step longer than the range can still overrun after wrapping, hence the clamp.
    b->setValue(std::clamp(next, b->minimum(), b->maximum()));
    return old;
}
