#include "platform/ui/qt/ScreenFit.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/Services.h"
#include "platform/ui/qt/WindowData.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// No stretch gives up more than this share of itself: blank between two
// controls keeps a little of its width, so that they do not touch.
constexpr double MostGivenUp = 0.9;

QString DrawnText(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// What a control needs of its width to stay whole: its caption's width for
// buttons, texts and group boxes, half of itself for the boxes that show
// their contents scrolled (edits, lists, grids), all of it for anything else
// small (a spin button, a picture).
int LeastWidth(QWidget* w)
{
    const int width = w->width();
    const QFontMetrics metrics = w->fontMetrics();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QString text = DrawnText(button->text());
        if (text.isEmpty())
            return width;
        int frame = 10;
        const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
        if (check || qobject_cast<QRadioButton*>(w))
            frame = 4 +
                    w->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                        nullptr, w) +
                    w->style()->pixelMetric(
                        check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        const int oneLine = metrics.horizontalAdvance(text);
        const CWnd* wnd = CWnd::FromWidget(w);
        if (!wnd || !(wnd->GetStyle() & BS_MULTILINE))
            return std::min(width, oneLine + frame);
        // A caption that wraps keeps the narrowest width at which it still
        // takes no more lines than the button's height holds.
        const int spacing = std::max(1, metrics.lineSpacing());
        const int lines = std::max(1, w->height() / spacing);
        const auto fits = [&](int room) {
            return metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text).height() / spacing <= lines;
        };
        int low = 1, high = std::max(1, oneLine);
        while (low < high) {
            const int mid = (low + high) / 2;
            if (fits(mid))
                high = mid;
            else
                low = mid + 1;
        }
        return std::min(width, high + frame);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const int text = metrics.horizontalAdvance(DrawnText(label->text())) + 4;
        // A text already on several lines keeps its width.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || text > width)
            return width;
        // A text the window may set later may be longer: such a label gives
        // up at most a quarter; one without an id of its own keeps its text.
        const CWnd* wnd = CWnd::FromWidget(w);
        const bool fixedText = wnd && (wnd->GetDlgCtrlID() == -1 || wnd->GetDlgCtrlID() == 0xFFFF);
        return std::min(width, fixedText ? text : std::max(text, width * 3 / 4));
    }
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return std::min(width, metrics.horizontalAdvance(DrawnText(group->title())) + 24);
    // A combo box shows its value beside its arrow: it keeps room for the
    // widest of its items.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->count() > 0) {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QSize contents(widest, metrics.height());
        const int needed = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width();
        return std::min(width, std::max({width / 2, 24, needed}));
    }
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
        width >= 60)
        return std::min(width, std::max(width / 2, 24));
    return width;
}

// Heights: a box that scrolls its contents (a list, a grid, a text of many
// lines) and a group box give up half; a one-line control keeps its height.
int LeastHeight(QWidget* w)
{
    const int height = w->height();
    const int line = w->fontMetrics().height();
    if (qobject_cast<QGroupBox*>(w))
        return std::min(height, std::max(height / 2, line + 8));
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
        qobject_cast<QLabel*>(w))
        return height;
    if (height >= 3 * line)
        return std::min(height, std::max(height / 2, 2 * line + 8));
    return height;
}

}  // namespace

AxisSqueeze::AxisSqueeze(const std::vector<Stretch>& stretches, int extent, int cut) : m_extent(extent)
{
    if (cut <= 0 || extent <= 0)
        return;
    std::vector<int> points{0, extent};
    for (const Stretch& s : stretches) {
        points.push_back(std::clamp(s.start, 0, extent));
        points.push_back(std::clamp(s.end, 0, extent));
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // Each piece between two edges gives up what the stiffest control over it can.
    std::vector<double> share(points.size() - 1, MostGivenUp);
    for (const Stretch& s : stretches) {
        const int length = s.end - s.start;
        if (length <= 0)
            continue;
        const double spare = std::clamp(double(length - s.least) / length, 0.0, MostGivenUp);
        const auto first = std::lower_bound(points.begin(), points.end(), std::clamp(s.start, 0, extent));
        const auto last = std::lower_bound(points.begin(), points.end(), std::clamp(s.end, 0, extent));
        for (auto p = first; p < last; ++p) {
            double& piece = share[static_cast<std::size_t>(p - points.begin())];
            piece = std::min(piece, spare);
        }
    }
    double available = 0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        available += (points[k + 1] - points[k]) * share[k];
    if (available <= 0)
        return;
    const double taken = std::min(double(cut), available) / available;
    m_points = points;
    m_mapped.assign(points.size(), 0);
    double at = 0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        at += (points[k + 1] - points[k]) * (1 - share[k] * taken);
        m_mapped[k + 1] = static_cast<int>(std::lround(at));
    }
}

int AxisSqueeze::Map(int x) const
{
    if (m_mapped.empty())
        return x;
    if (x <= 0)
        return x;
    if (x >= m_points.back())
        return m_mapped.back() + (x - m_points.back());
    const auto p = std::upper_bound(m_points.begin(), m_points.end(), x);
    const std::size_t k = static_cast<std::size_t>(p - m_points.begin()) - 1;
    const int span = m_points[k + 1] - m_points[k];
    return m_mapped[k] + static_cast<int>(std::lround(double(x - m_points[k]) * (m_mapped[k + 1] - m_mapped[k]) / span));
}

bool ScreenFit::IsIdentity() const
{
    if (!y.IsIdentity())
        return false;
    for (const Band& band : bands)
        if (!band.x.IsIdentity())
            return false;
    return true;
}

QRect ScreenFit::Map(const QRect& r) const
{
    // The band the control lies in; one placed where no band is takes the
    // map of the nearest.
    const Band* in = nullptr;
    int nearest = 0;
    for (const Band& band : bands) {
        const int distance = r.y() + r.height() <= band.top ? band.top - (r.y() + r.height())
                             : r.y() >= band.bottom       ? r.y() - band.bottom + 1
                                                          : -1;
        if (distance < 0) {
            in = &band;
            break;
        }
        if (!in || distance < nearest) {
            in = &band;
            nearest = distance;
        }
    }
    const AxisSqueeze none;
    const AxisSqueeze& x = in ? in->x : none;
    const int left = x.Map(r.x()), top = y.Map(r.y());
    return QRect(left, top, x.Map(r.x() + r.width()) - left, y.Map(r.y() + r.height()) - top);
}

ScreenFit AfxMeasureScreenFit(QWidget* window, QSize extent, QSize room)
{
    struct Placed {
        QRect r;
        int leastWidth, leastHeight;
        bool shown;
    };
    std::vector<Placed> placed;
    std::vector<AxisSqueeze::Stretch> down;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect r = child->geometry();
        // A hidden control that the window's own layout left wholly past its
        // edge (a template's button it never shows) is no part of the layout.
        if (!child->isVisibleTo(window) && (r.x() >= extent.width() || r.y() >= extent.height()))
            continue;
        placed.push_back({r, LeastWidth(child), LeastHeight(child), child->isVisibleTo(window)});
        down.push_back({r.y(), r.y() + r.height(), placed.back().leastHeight});
        // A group's caption keeps its line above the controls the group holds.
        if (auto* group = qobject_cast<QGroupBox*>(child); group && !group->title().isEmpty()) {
            const int line = std::min(r.height(), group->fontMetrics().height());
            down.push_back({r.y(), r.y() + line, line});
        }
    }
    ScreenFit fit;
    fit.y = AxisSqueeze(down, extent.height(), extent.height() - room.height());
    // Bands: the controls whose heights overlap, gathered from the top.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.r.y() < b.r.y(); });
    constexpr int margin = 7;
    for (std::size_t i = 0; i < placed.size();) {
        int bottom = placed[i].r.y() + std::max(1, placed[i].r.height());
        std::size_t j = i + 1;
        while (j < placed.size() && placed[j].r.y() < bottom) {
            bottom = std::max(bottom, placed[j].r.y() + std::max(1, placed[j].r.height()));
            ++j;
        }
        int right = 0;
        for (std::size_t k = i; k < j; ++k)
            right = std::max(right, placed[k].r.x() + placed[k].r.width());
        // A band that ends within the room keeps its places.
        const int bandExtent = std::max(right, std::min(extent.width(), right + margin));
        ScreenFit::Band band{placed[i].r.y(), bottom, AxisSqueeze()};
        // The controls a mode shows keep their captions too, unless the band
        // cannot fit that way: then they give up what they can.
        for (const bool hiddenGiveUp : {false, true}) {
            if (right <= room.width())
                break;
            std::vector<AxisSqueeze::Stretch> across;
            for (std::size_t k = i; k < j; ++k)
                across.push_back({placed[k].r.x(), placed[k].r.x() + placed[k].r.width(),
                    hiddenGiveUp && !placed[k].shown ? 0 : placed[k].leastWidth});
            band.x = AxisSqueeze(across, bandExtent, bandExtent - room.width());
            if (band.x.Extent() <= room.width())
                break;
        }
        fit.width = std::max(fit.width, band.x.IsIdentity() ? std::min(right, room.width()) : band.x.Extent());
        fit.bands.push_back(std::move(band));
        i = j;
    }
    fit.width = std::max(fit.width, room.width());
    return fit;
}

void AfxApplyScreenFit(QWidget* window, const ScreenFit& fit)
{
    if (fit.IsIdentity())
        return;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->setGeometry(fit.Map(child->geometry()));
}

QSize AfxShownChildrenExtent(QWidget* window)
{
    QSize extent(0, 0);
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !CWnd::FromWidget(child) || !child->isVisibleTo(window))
            continue;
        const QRect r = child->geometry();
        extent = extent.expandedTo(QSize(r.x() + r.width(), r.y() + r.height()));
    }
    return extent;
}

QPoint AfxPlaceOnMonitor(QWidget* window, QPoint at)
{
    const QRect frame = window->frameGeometry(), inner = window->geometry();
    const int borderX = std::max(4, frame.width() - inner.width());
    const int borderY = std::max(4, frame.height() - inner.height());
    const CRect monitor = AfxGetMonitorRect();
    const int width = std::max(frame.width(), inner.width() + borderX);
    const int height = std::max(frame.height(), inner.height() + borderY);
    return QPoint(std::max(static_cast<int>(monitor.left), std::min(at.x(), static_cast<int>(monitor.right) - width)),
        std::max(static_cast<int>(monitor.top), std::min(at.y(), static_cast<int>(monitor.bottom) - height)));
}
