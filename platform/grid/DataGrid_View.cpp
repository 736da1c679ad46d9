// CDataGrid: geometry, scrolling and painting.
#include "platform/grid/DataGridImpl.h"
#include "platform/grid/GridView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QString CellText(const CString& s)
{
    QString t = ToQString(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Qt hands a fill or a copy over many lines of pixels to its worker threads,
// and waking them costs more than filling or copying a grid's picture: the
// grid does its own in bands of fewer lines.
template <typename F>
void ForBands(const QRect& area, F&& each)
{
    constexpr int lines = 64;
    for (int y = area.top(); y <= area.bottom(); y += lines)
        each(QRect(area.left(), y, area.width(), std::min(lines, area.bottom() + 1 - y)));
}

const QColor kGridLine = ToQColor(kDataGridLineColour);
const QColor kHeadingFace(0xF0, 0xF0, 0xF0);
const QColor kHeadingLine(0xA0, 0xA0, 0xA0);

}  // namespace

int CDataGrid::Impl::ClientWidth() const
{
    return view ? view->viewport()->width() : 0;
}

int CDataGrid::Impl::ClientHeight() const
{
    return view ? view->viewport()->height() : 0;
}

QFont CDataGrid::Impl::FontFor(long row, long column) const
{
    if (ValidCell(row, column)) {
        const GridRow& r = rows[static_cast<std::size_t>(row)];
        const GridCell& c = r.cells[static_cast<std::size_t>(column)];
        if (c.font)
            return MakeQFont(*c.font);
        if (r.font)
            return MakeQFont(*r.font);
    }
    if (column >= 0 && column < static_cast<long>(columns.size()) && columns[static_cast<std::size_t>(column)].font)
        return MakeQFont(*columns[static_cast<std::size_t>(column)].font);
    return MakeQFont(font);
}

QFont CDataGrid::Impl::HeadingFont() const
{
    return MakeQFont(font);
}

float CDataGrid::GetHeadingTextWidth(const CString& heading) const
{
    const QFontMetricsF fm(m_impl->HeadingFont());
    double widest = 0;
    for (const QString& line : CellText(heading).split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    // The cell's 2-pixel margins and its 1-pixel line.
    return widest > 0 ? static_cast<float>(std::ceil(widest + 5)) : 0.0f;
}

float CDataGrid::Impl::HeadingRowHeight() const
{
    if (headingRowHeight >= 0)
        return headingRowHeight;
    if (cachedHeadingHeight >= 0)
        return cachedHeadingHeight;
    // Shown when some column has a heading; as many lines as the tallest one.
    int lines = 0;
    for (const GridColumn& c : columns) {
        if (c.heading.IsEmpty())
            continue;
        QString t = CellText(c.heading);
        lines = std::max(lines, static_cast<int>(t.count(QLatin1Char('\n'))) + 1);
    }
    if (lines == 0 && !cornerHeading.IsEmpty())
        lines = 1;
    QFontMetricsF fm(HeadingFont());
    cachedHeadingHeight = lines == 0 ? 0.0f : static_cast<float>(std::ceil(lines * fm.height() + 6));
    return cachedHeadingHeight;
}

float CDataGrid::Impl::RowHeadingWidth() const
{
    if (rowHeadingWidth >= 0)
        return rowHeadingWidth;
    if (cachedRowHeadingWidth >= 0)
        return cachedRowHeadingWidth;
    // Shown when some row has a heading, as wide as the widest one.
    QFontMetricsF fm(HeadingFont());
    double w = 0;
    bool any = false;
    for (const GridRow& r : rows) {
        if (r.heading.IsEmpty())
            continue;
        any = true;
        w = std::max(w, fm.horizontalAdvance(ToQString(r.heading)));
    }
    if (!any && !cornerHeading.IsEmpty()) {
        any = true;
        w = fm.horizontalAdvance(ToQString(cornerHeading));
    }
    cachedRowHeadingWidth = any ? static_cast<float>(std::max(24.0, std::ceil(w + 10))) : 0.0f;
    return cachedRowHeadingWidth;
}

bool CDataGrid::Impl::RowHidden(long row) const
{
    // A row lower than two pixels is all line: the program makes rows it
    // means to hide one pixel high.
    return row >= 0 && row < static_cast<long>(rows.size()) && rows[static_cast<std::size_t>(row)].height < 2.0f;
}

float CDataGrid::Impl::ShownHeight(long row) const
{
    if (row == CDataGrid::HeadingRow)
        return HeadingRowHeight();
    if (row < 0 || row >= static_cast<long>(rows.size()) || RowHidden(row))
        return 0.0f;
    return rows[static_cast<std::size_t>(row)].height;
}

long CDataGrid::Impl::ShownRowFrom(long from, long step) const
{
    const long n = static_cast<long>(rows.size());
    for (long r = from; r >= 0 && r < n; r += step)
        if (!RowHidden(r))
            return r;
    return -1;
}

long CDataGrid::Impl::KeyStepRow(long row, long by) const
{
    const long n = static_cast<long>(rows.size());
    if (n == 0 || by == 0)
        return row;
    const long step = by < 0 ? -1 : 1;
    const long target = std::clamp(row + by, 0L, n - 1);
    long r = ShownRowFrom(target, step);
    // Past the last row shown that way: the last one before it.
    if (r < 0)
        r = ShownRowFrom(target, -step);
    return r < 0 || (r - row) * step < 0 ? row : r;
}

long CDataGrid::Impl::VisibleRowsFrom(long first) const
{
    double avail = ClientHeight() - HeadingRowHeight();
    long n = static_cast<long>(rows.size());
    long count = 0;
    double y = 0;
    for (long r = std::max(0L, first); r < n; ++r) {
        y += ShownHeight(r);
        if (y > avail)
            break;
        ++count;
    }
    return std::max(1L, count);
}

long CDataGrid::Impl::MaxTop() const
{
    long n = static_cast<long>(rows.size());
    if (n == 0)
        return 0;
    double avail = ClientHeight() - HeadingRowHeight();
    if (avail <= 0)
        return n - 1;
    double used = 0;
    long first = n;
    while (first > 0) {
        double h = ShownHeight(first - 1);
        if (used + h > avail)
            break;
        used += h;
        --first;
    }
    return std::min(first, n - 1);
}

long CDataGrid::Impl::MaxFirstColumn() const
{
    long n = static_cast<long>(columns.size());
    if (n == 0)
        return 0;
    double avail = ClientWidth() - RowHeadingWidth();
    if (avail <= 0)
        return n - 1;
    double used = 0;
    long first = n;
    while (first > 0) {
        double w = ShownWidth(first - 1);
        if (used + w > avail)
            break;
        used += w;
        --first;
    }
    return std::min(first, n - 1);
}

bool CDataGrid::Impl::RowRect(long row, double* y, double* h) const
{
    double head = HeadingRowHeight();
    if (row == CDataGrid::HeadingRow) {
        *y = 0;
        *h = head;
        return head > 0;
    }
    if (row < top || row >= static_cast<long>(rows.size()))
        return false;
    double pos = head;
    double limit = ClientHeight();
    for (long r = top; r < row; ++r) {
        pos += ShownHeight(r);
        if (pos >= limit)
            return false;
    }
    *y = pos;
    *h = ShownHeight(row);
    // a row counts as shown when it is shown whole, or is the top row; a
    // hidden one is nowhere on the screen
    return pos < limit && *h > 0 && (pos + *h <= limit || row == top);
}

bool CDataGrid::Impl::ColumnRect(long column, double* x, double* w) const
{
    double headW = RowHeadingWidth();
    if (column == CDataGrid::HeadingColumn) {
        *x = 0;
        *w = headW;
        return headW > 0;
    }
    if (column < firstCol || column >= static_cast<long>(columns.size()))
        return false;
    double pos = headW;
    double limit = ClientWidth();
    for (long c = firstCol; c < column; ++c) {
        pos += ShownWidth(c);
        if (pos >= limit)
            return false;
    }
    *x = pos;
    *w = ShownWidth(column);
    // A hidden column, or one without width, is nowhere on the screen.
    return pos < limit && *w > 0;
}

bool CDataGrid::Impl::CellRect(long row, long column, QRectF* rect) const
{
    double x, y, w, h;
    if (!RowRect(row, &y, &h) || !ColumnRect(column, &x, &w))
        return false;
    *rect = QRectF(x, y, w, h);
    return true;
}

void CDataGrid::Impl::HitTest(QPointF p, long* row, long* column) const
{
    *row = -1;
    *column = -1;
    if (p.x() < 0 || p.y() < 0 || p.x() >= ClientWidth() || p.y() >= ClientHeight())
        return;
    double head = HeadingRowHeight();
    if (p.y() < head) {
        *row = CDataGrid::HeadingRow;
    } else {
        double y = head;
        for (long r = top; r < static_cast<long>(rows.size()) && y < ClientHeight(); ++r) {
            double h = ShownHeight(r);
            if (p.y() >= y && p.y() < y + h) {
                *row = r;
                break;
            }
            y += h;
        }
    }
    double headW = RowHeadingWidth();
    if (p.x() < headW) {
        *column = CDataGrid::HeadingColumn;
    } else {
        double x = headW;
        for (long c = firstCol; c < static_cast<long>(columns.size()) && x < ClientWidth(); ++c) {
            double w = ShownWidth(c);
            if (p.x() >= x && p.x() < x + w) {
                *column = c;
                break;
            }
            x += w;
        }
    }
}

long CDataGrid::Impl::ResizeColumnAt(QPointF p) const
{
    if (p.y() < 0 || p.y() >= HeadingRowHeight())
        return -1;
    double x = RowHeadingWidth();
    for (long c = firstCol; c < static_cast<long>(columns.size()) && x < ClientWidth(); ++c) {
        const double w = ShownWidth(c);
        x += w;
        // A hidden column has no edge of its own to drag.
        if (w > 0 && std::abs(p.x() - x) <= 3)
            return c;
    }
    return -1;
}

// --- scrolling ----------------------------------------------------------------

void CDataGrid::Impl::RowHeadingSet(const CString& heading)
{
    // widening as headings come keeps filling a long grid linear
    if (cachedRowHeadingWidth < 0 || rowHeadingWidth >= 0 || heading.IsEmpty())
        return;
    QFontMetricsF fm(HeadingFont());
    float w = static_cast<float>(std::max(24.0, std::ceil(fm.horizontalAdvance(ToQString(heading)) + 10)));
    cachedRowHeadingWidth = std::max(cachedRowHeadingWidth, w);
}

void CDataGrid::Impl::ScheduleSync()
{
    if (syncPending || !view)
        return;
    syncPending = true;
    QTimer::singleShot(0, &timers, [this] {
        syncPending = false;
        ClampView(true);
    });
}

void CDataGrid::Impl::SyncScrollBarsSoon()
{
    if (!view)
        return;
    // A grid that shows its changes once per interval (a passage run) has its
    // bars follow seldom: a bar painted anew wakes Qt's worker threads (its
    // tall fills are split among them) and has what lies under it painted
    // too, and its thumb needs no more to show where the rows stand.
    constexpr auto ownInterval = std::chrono::milliseconds(20);
    const auto interval = showInterval.count() > 0 ? std::max(kBarSyncWhileShowing, showInterval) : ownInterval;
    const auto now = std::chrono::steady_clock::now();
    const Qt::ScrollBarPolicy policy = showScrollBar < 0 ? Qt::ScrollBarAsNeeded
                                       : showScrollBar ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff;
    const bool vertical = !rows.empty() && MaxTop() > 0;
    const bool comesOrGoes = policy != view->verticalScrollBarPolicy() ||
                             vertical != (view->verticalScrollBar()->maximum() > 0) ||
                             MaxFirstColumn() != view->horizontalScrollBar()->maximum();
    if (comesOrGoes || now - lastBarSync >= interval) {
        SyncScrollBars();
        return;
    }
    if (barSyncPending)
        return;
    barSyncPending = true;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(lastBarSync + interval - now);
    QTimer::singleShot(wait, &timers, [this] {
        if (barSyncPending)
            SyncScrollBars();
    });
}

void CDataGrid::Impl::SyncScrollBars()
{
    if (!view)
        return;
    barSyncPending = false;
    lastBarSync = std::chrono::steady_clock::now();
    bool wasSyncing = syncing;
    syncing = true;
    QScrollBar* v = view->verticalScrollBar();
    Qt::ScrollBarPolicy policy = showScrollBar < 0 ? Qt::ScrollBarAsNeeded
                                 : showScrollBar ? Qt::ScrollBarAlwaysOn
                                                 : Qt::ScrollBarAlwaysOff;
    if (view->verticalScrollBarPolicy() != policy)
        view->setVerticalScrollBarPolicy(policy);
    long maxTop = MaxTop();
    v->setRange(0, static_cast<int>(rows.empty() ? 0 : maxTop));
    v->setPageStep(static_cast<int>(VisibleRowsFrom(top)));
    v->setSingleStep(1);
    if (!v->isSliderDown())
        v->setValue(static_cast<int>(top));
    QScrollBar* hbar = view->horizontalScrollBar();
    const int oldHorizontalMax = hbar->maximum();
    hbar->setRange(0, static_cast<int>(MaxFirstColumn()));
    hbar->setPageStep(1);
    hbar->setValue(static_cast<int>(firstCol));
    // Qt shows or hides an as-needed bar only on the next turn of the event
    // loop; a range that went to nothing hides the bar now, so that columns
    // which came to fit (the grid was widened) never show a bar with nowhere
    // to scroll. A bar that is coming keeps Qt's pace.
    if (oldHorizontalMax > 0 && hbar->maximum() == 0)
        view->setHorizontalScrollBarPolicy(view->horizontalScrollBarPolicy());
    syncing = wasSyncing;
}

void CDataGrid::Impl::SetTop(long row, bool byUser)
{
    long t = std::clamp(row, 0L, MaxTop());
    wantedTop = byUser || t == row ? -1 : row;
    // the first visible row follows every move (a write of it stores the
    // value written afterwards); the program's scroll position follows the
    // user, and in program-scrolled grids it is the program's own otherwise
    prop19 = t;
    if (virtualRows == 0 || byUser)
        scrollPos = t;
    if (t == top) {
        SyncScrollBarsSoon();
        return;
    }
    const long oldTop = top;
    top = t;
    if (ScrollPicture(oldTop, t)) {
        ScheduleSync();
        PlaceEditor();
    } else {
        Changed();
    }
    VisibleAreaChanged();
    ScheduleFill();
    // The person sees at once where they scrolled to.
    if (byUser)
        ShowHeld();
}

bool CDataGrid::Impl::ScrollPicture(long oldTop, long newTop)
{
    // Shown once per interval, the grid is painted whole far more cheaply
    // than its picture is moved at every row.
    if (showInterval.count() > 0 || rendering || dirty || !pictureOwn || !autoRedraw || !view || externalPainter ||
        newTop <= oldTop || image.isNull() || image.size() != view->viewport()->size() || image.depth() != 32 ||
        view->hasFocus() != focusWhenPainted)
        return false;
    // The headings' lines end on the first line of pixels below them, over
    // the top row's picture: under a heading row the grid is painted whole.
    if (HeadingRowHeight() > 0)
        return false;
    double shift = 0;
    for (long r = oldTop; r < newTop; ++r)
        shift += ShownHeight(r);
    const int height = image.height();
    // Whole pixels only: a picture moved by a fraction would not be what
    // painting the rows at their new places gives.
    if (shift != std::floor(shift) || shift <= 0 || shift >= height)
        return false;
    const int by = static_cast<int>(shift);
    // The rows shown whole before keep their picture; the first one that
    // was not (cut off at the bottom, so not drawn by an owner that draws
    // only what shows) and all below it are painted at their new places.
    const long nRows = static_cast<long>(rows.size());
    double y = 0;
    for (long r = oldTop; r < nRows && y < height; ++r) {
        const double h = ShownHeight(r);
        if (y + h > height && r != oldTop)
            break;
        y += h;
    }
    const int keptEnd = std::clamp(static_cast<int>(std::floor(y)) - by, 0, height);
    const qsizetype line = image.bytesPerLine();
    uchar* bits = image.bits();
    // Only the lines kept are moved: those below are painted anew.
    const int moved = std::min(keptEnd, height - by);
    std::memmove(bits, bits + by * line, static_cast<std::size_t>(moved) * static_cast<std::size_t>(line));
    // What was due moves with the rows, and stays due where it was.
    if (!dirtyArea.isEmpty())
        dirtyArea = dirtyArea.united(dirtyArea.translated(0, -by));
    dirtyArea = dirtyArea.united(QRect(0, keptEnd, image.width(), height - keptEnd));
    // What shows moves the same way (the part that comes into view is
    // painted then), and the rows due are shown once painted.
    view->viewport()->scroll(0, -by, view->viewport()->rect());
    Show(dirtyArea.intersected(image.rect()));
    return true;
}

void CDataGrid::Impl::SetFirstColumn(long column, bool byUser)
{
    long c = std::clamp(column, 0L, MaxFirstColumn());
    if (c == firstCol) {
        SyncScrollBars();
        return;
    }
    firstCol = c;
    Changed();
    if (byUser) {
        GridEventArgs a;
        Raise(3, a);
    }
}

void CDataGrid::Impl::ClampView(bool barsSoon)
{
    const long oldTop = top, oldFirstCol = firstCol;
    top = std::clamp(top, 0L, MaxTop());
    if (virtualRows == 0)
        scrollPos = top;
    firstCol = std::clamp(firstCol, 0L, MaxFirstColumn());
    // the cells moved even where only a part of the grid was due
    if ((top != oldTop || firstCol != oldFirstCol) && !rendering) {
        dirty = true;
        if (autoRedraw)
            Show();
    }
    // Where changes show once per interval, the scroll bars follow on the same beat.
    if (barsSoon || showInterval.count() > 0)
        SyncScrollBarsSoon();
    else
        SyncScrollBars();
}

void CDataGrid::Impl::VisibleAreaChanged()
{
    if (inVisibleAreaEvent)
        return;
    inVisibleAreaEvent = true;
    GridEventArgs a;
    Raise(4, a);
    inVisibleAreaEvent = false;
}

void CDataGrid::Impl::ScheduleFill()
{
    if (virtualRows == 0 || fillPending || !view)
        return;
    fillPending = true;
    QTimer::singleShot(0, &timers, [this] {
        fillPending = false;
        FillVisibleRows();
    });
}

// Program-scrolled grids hold only what the program wrote; the rows that came
// into view unwritten are asked for, one event 45 each.
void CDataGrid::Impl::FillVisibleRows()
{
    if (virtualRows == 0 || fillRunning)
        return;
    fillRunning = true;
    double y = HeadingRowHeight();
    for (long r = top; r < static_cast<long>(rows.size()) && y < ClientHeight(); ++r) {
        if (!rows[static_cast<std::size_t>(r)].supplied) {
            long saved = scrollPos;
            scrollPos = r;
            GridEventArgs a;
            Raise(45, a);
            if (r < static_cast<long>(rows.size()))
                rows[static_cast<std::size_t>(r)].supplied = true;
            scrollPos = saved;
        }
        if (r < static_cast<long>(rows.size()))
            y += ShownHeight(r);
    }
    fillRunning = false;
}

bool CDataGrid::Impl::ProgramScrollStep(int dispid)
{
    GridEventArgs a;
    Raise(dispid, a);
    return a.cancel == 0;
}

void CDataGrid::Impl::ScrollBarAction(int action)
{
    if (syncing || virtualRows == 0 || !view)
        return;
    long page = VisibleRowsFrom(top);
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: ProgramScrollStep(43); break;
    case QAbstractSlider::SliderSingleStepSub: ProgramScrollStep(42); break;
    case QAbstractSlider::SliderPageStepAdd:
        for (long i = 0; i < page && ProgramScrollStep(43); ++i) {}
        break;
    case QAbstractSlider::SliderPageStepSub:
        for (long i = 0; i < page && ProgramScrollStep(42); ++i) {}
        break;
    case QAbstractSlider::SliderToMinimum: ProgramScrollStep(41); break;
    case QAbstractSlider::SliderToMaximum: ProgramScrollStep(46); break;
    default: return;  // a dragged thumb is handled when it is let go
    }
    syncing = true;
    view->verticalScrollBar()->setSliderPosition(static_cast<int>(top));
    syncing = false;
}

void CDataGrid::Impl::ScrollBarReleased()
{
    if (virtualRows == 0 || !view)
        return;
    long target = view->verticalScrollBar()->value();
    if (target != top) {
        long n = virtualRows;
        if (n >= 100) {
            scrollPos = target / (n / 100);
            ProgramScrollStep(44);
        } else {
            // Single steps until there, or until a handler refuses or stops moving.
            for (long guard = 0; top != target && guard < n; ++guard) {
                long before = top;
                if (!ProgramScrollStep(target > top ? 43 : 42) || top == before)
                    break;
            }
        }
    }
    SyncScrollBars();
}

void CDataGrid::Impl::ScrollBarValue(int value)
{
    if (syncing || virtualRows > 0)
        return;
    SetTop(value, true);
}

void CDataGrid::Impl::HorizontalValue(int value)
{
    if (syncing)
        return;
    SetFirstColumn(value, true);
}

void CDataGrid::Impl::Resized()
{
    if (!view)
        return;
    QSize size = view->viewport()->size();
    ClampView();
    if (wantedTop >= 0) {
        const long wanted = wantedTop;
        SetTop(wanted, false);
        if (virtualRows > 0 && top == wanted)
            scrollPos = top;
    }
    dirty = true;
    PlaceEditor();
    if (size != lastSize) {
        lastSize = size;
        VisibleAreaChanged();
        ScheduleFill();
    }
}

// --- painting ---------------------------------------------------------------

void CDataGrid::Impl::Show(const QRect& area)
{
    if (!view)
        return;
    QWidget* client = view->viewport();
    const bool whole = area.isEmpty() || area.contains(client->rect());
    showDue = whole ? client->rect() : showDue.united(area);
    if (showInterval.count() == 0) {
        if (whole)
            client->update();
        else
            client->update(area);
        return;
    }
    showHeld = true;
    showHeldWhole = showHeldWhole || whole;
    if (!whole)
        showHeldArea = showHeldArea.united(area);
    const auto now = std::chrono::steady_clock::now();
    if (now - lastShown >= showInterval) {
        ShowHeld();
        return;
    }
    if (showTimerPending)
        return;
    showTimerPending = true;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(lastShown + showInterval - now);
    QTimer::singleShot(wait, &timers, [this] {
        showTimerPending = false;
        ShowHeld();
    });
}

void CDataGrid::Impl::ShowHeld()
{
    if (!showHeld || !view)
        return;
    QWidget* client = view->viewport();
    if (showHeldWhole)
        client->update();
    else
        client->update(showHeldArea);
    showHeld = showHeldWhole = false;
    showHeldArea = QRect();
    lastShown = std::chrono::steady_clock::now();
}

void CDataGrid::Impl::Paint(QWidget* client, const QRegion& shown)
{
    if (shown.contains(showDue))
        showDue = QRect();
    QSize size = client->size();
    if (image.size() != size) {
        QImage next(size, QImage::Format_ARGB32_Premultiplied);
        next.fill(ToQColor(backColor));
        if (!image.isNull() && !autoRedraw) {
            QPainter p(&next);
            p.drawImage(0, 0, image);
        }
        image = next;
        dirty = true;
    }
    if (RenderDue() && autoRedraw && !rendering && !externalPainter)
        Render();
    QPainter p(client);
    // The image is opaque: copied, not blended, and only where asked.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& part : shown)
        ForBands(part, [&](const QRect& band) { p.drawImage(band.topLeft(), image, band); });
}

// Paints the whole image, or only the cells meeting the area due, clipped to it.
void CDataGrid::Impl::Render()
{
    const QRect whole = image.rect();
    const QRect due = dirty ? whole : dirtyArea.intersected(whole);
    dirty = false;
    dirtyArea = QRect();
    if (due.isEmpty())
        return;
    rendering = true;
    QPainter p(&image);
    renderPainter = &p;
    const bool partial = due != whole;
    const bool focused = view && view->hasFocus();
    if (!partial) {
        pictureOwn = true;
        focusWhenPainted = focused;
    } else if (focused != focusWhenPainted) {
        pictureOwn = false;
    }
    if (partial)
        p.setClipRect(due);
    ForBands(due, [&](const QRect& band) { p.fillRect(band, ToQColor(backColor)); });
    const QRectF dueF(due);
    auto meets = [&](const QRectF& r) { return !partial || r.intersects(dueF); };

    const double width = image.width();
    const double height = image.height();
    const double head = HeadingRowHeight();
    const double headW = RowHeadingWidth();
    const long nRows = static_cast<long>(rows.size());
    const long nCols = static_cast<long>(columns.size());

    // The columns and rows in view, with their edges.
    std::vector<std::pair<long, QRectF>> cols;  // horizontal extents only
    {
        double x = headW;
        for (long c = firstCol; c < nCols && x < width; ++c) {
            const double w = ShownWidth(c);
            // Nothing of a hidden or zero-width column is painted: neither
            // its cells nor a sliver of its heading.
            if (w <= 0)
                continue;
            cols.emplace_back(c, QRectF(x, 0, w, 0));
            x += w;
        }
    }
    std::vector<std::pair<long, QRectF>> rws;
    {
        double y = head;
        for (long r = top; r < nRows && y < height; ++r) {
            double h = ShownHeight(r);
            // Nothing of a hidden row is painted, not even its line.
            if (h <= 0)
                continue;
            rws.emplace_back(r, QRectF(0, y, 0, h));
            y += h;
        }
    }

    auto ownerDraw = [&](long row, long column, const QRectF& rect) {
        GridEventArgs a;
        a.part = 2;
        a.row = row;
        a.column = column;
        p.save();
        painting = true;
        paintingRow = row;
        paintingColumn = column;
        paintingRect = rect;
        Raise(54, a);
        painting = false;
        p.restore();
        return a.handled != 0;
    };

    for (const auto& [r, ry] : rws) {
        if (!meets(QRectF(0, ry.top(), width, ry.height())))
            continue;
        for (const auto& [c, cx] : cols) {
            QRectF cell(cx.left(), ry.top(), cx.width(), ry.height());
            if (!meets(cell))
                continue;
            // The cell under an open entry is the grid's own: nothing an
            // owner draws there shows round the entry.
            const bool entryOpen = (edit == Edit::Open || edit == Edit::Ending) && r == editRow && c == editCol;
            if (entryOpen || !ownerDraw(r, c, cell))
                DrawCell(p, r, c, cell);
            else if (ShowsChoiceArrow(r, c))
                DrawChoiceArrow(p, cell);  // whoever draws it, the cell offers its list
        }
    }

    // Headings over the cells.
    auto drawHeading = [&](const QRectF& rc, const CString& text) {
        p.fillRect(rc, kHeadingFace);
        p.setPen(kHeadingLine);
        p.drawLine(QPointF(rc.right() - 0.5, rc.top()), QPointF(rc.right() - 0.5, rc.bottom()));
        p.drawLine(QPointF(rc.left(), rc.bottom() - 0.5), QPointF(rc.right(), rc.bottom() - 0.5));
        const QRectF inside = rc.adjusted(2, 1, -2, -1);
        if (!text.IsEmpty() && inside.width() > 0 && inside.height() > 0) {
            // A heading wider than its column stays inside it.
            p.save();
            p.setClipRect(inside, Qt::IntersectClip);
            p.setPen(Qt::black);
            p.setFont(HeadingFont());
            p.drawText(inside, Qt::AlignCenter, CellText(text));
            p.restore();
        }
    };
    if (head > 0) {
        for (const auto& [c, cx] : cols) {
            QRectF rc(cx.left(), 0, cx.width(), head);
            if (meets(rc) && !ownerDraw(CDataGrid::HeadingRow, c, rc))
                drawHeading(rc, columns[static_cast<std::size_t>(c)].heading);
        }
    }
    if (headW > 0) {
        for (const auto& [r, ry] : rws) {
            QRectF rc(0, ry.top(), headW, ry.height());
            if (meets(rc) && !ownerDraw(r, CDataGrid::HeadingColumn, rc))
                drawHeading(rc, rows[static_cast<std::size_t>(r)].heading);
        }
    }
    if (head > 0 && headW > 0 && meets(QRectF(0, 0, headW, head)))
        drawHeading(QRectF(0, 0, headW, head), cornerHeading);

    renderPainter = nullptr;
    p.end();
    rendering = false;
}

void CDataGrid::Impl::DrawCell(QPainter& p, long row, long column, const QRectF& r)
{
    const GridCell& cell = rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
    p.fillRect(r, ToQColor(cell.back));
    p.setPen(kGridLine);
    p.drawLine(QPointF(r.right() - 0.5, r.top()), QPointF(r.right() - 0.5, r.bottom()));
    p.drawLine(QPointF(r.left(), r.bottom() - 0.5), QPointF(r.right(), r.bottom() - 0.5));

    bool isEditing = (edit == Edit::Open || edit == Edit::Ending) && row == editRow && column == editCol;
    if (!isEditing) {
        const std::u16string& t = cell.text.str();
        if (IsTickColumn(column) && (t.empty() || t == u"0" || t == u"1")) {
            double side = std::min(13.0, std::min(r.width(), r.height()) - 4);
            if (side >= 5) {
                QRectF box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
                p.fillRect(box, Qt::white);
                p.setPen(QColor(0x40, 0x40, 0x40));
                p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
                if (t == u"1") {
                    QPen pen(Qt::black, 2);
                    p.setPen(pen);
                    p.drawLine(QPointF(box.left() + side * 0.2, box.top() + side * 0.5),
                               QPointF(box.left() + side * 0.42, box.top() + side * 0.75));
                    p.drawLine(QPointF(box.left() + side * 0.42, box.top() + side * 0.75),
                               QPointF(box.left() + side * 0.8, box.top() + side * 0.25));
                }
            }
        } else {
            // The text stops short of the arrow of a cell that offers a list.
            const bool arrow = ShowsChoiceArrow(row, column);
            const QRectF arrowRect = arrow ? ChoiceArrowRect(r) : QRectF();
            if (!t.empty()) {
                const QRectF shown =
                    arrowRect.isEmpty() ? r : QRectF(r.left(), r.top(), arrowRect.left() - r.left(), r.height());
                // Cell property 3 is the text colour (black unless set).
                p.setPen(ToQColor(static_cast<COLORREF>(cell.color3)));
                p.setFont(FontFor(row, column));
                p.save();
                p.setClipRect(shown, Qt::IntersectClip);
                p.drawText(shown.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignVCenter, CellText(cell.text));
                p.restore();
            }
            if (arrow)
                DrawChoiceArrow(p, r);
        }
    }

    // The current cell, in the current-cell colour (the program sets white to hide it).
    if (row == curRow && column == curCol && view && view->hasFocus()) {
        auto it = currentProps.find(1);
        COLORREF frame = it == currentProps.end() ? 0x000000 : static_cast<COLORREF>(it->second);
        p.setPen(QPen(ToQColor(frame), 1, Qt::DotLine));
        p.drawRect(r.adjusted(1.5, 1.5, -2.5, -2.5));
    }
}

bool CDataGrid::Impl::ShowsChoiceArrow(long row, long column) const
{
    const bool editing = (edit == Edit::Open || edit == Edit::Ending) && row == editRow && column == editCol;
    return !editing && ChoiceColumn(column) && TakesEntryAt(row, column);
}

QRectF CDataGrid::Impl::ChoiceArrowRect(const QRectF& cell)
{
    // Inside the cell's right and bottom lines; never over the middle of
    // the cell, where a click makes it current.
    const double width = std::min(16.0, std::floor(cell.width() / 3));
    const double height = cell.height() - 1;
    if (width < 8 || height < 6)
        return QRectF();
    return QRectF(cell.right() - 1 - width, cell.top(), width, height);
}

void CDataGrid::Impl::DrawChoiceArrow(QPainter& p, const QRectF& cell)
{
    const QRectF button = ChoiceArrowRect(cell);
    if (button.isEmpty())
        return;
    p.save();
    p.setClipRect(cell, Qt::IntersectClip);
    p.fillRect(button, kHeadingFace);
    p.setPen(kHeadingLine);
    p.drawLine(QPointF(button.left() + 0.5, button.top()), QPointF(button.left() + 0.5, button.bottom()));
    // A small black triangle pointing down, in the middle of the button.
    const QPointF centre = button.center();
    const double half = std::min(3.5, (button.width() - 4) / 2);
    const QPointF triangle[] = {QPointF(centre.x() - half, centre.y() - half / 2),
                                QPointF(centre.x() + half, centre.y() - half / 2),
                                QPointF(centre.x(), centre.y() + half / 2 + 0.5)};
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPolygon(triangle, 3);
    p.restore();
}

QPainter* CDataGrid::Impl::BeginExternal()
{
    if (rendering && renderPainter && !externalPainter) {
        ++externalDepth;
        renderPainter->save();
        return renderPainter;
    }
    if (externalPainter) {
        ++externalDepth;
        return externalPainter;
    }
    QSize size = view ? view->viewport()->size() : image.size();
    if (image.size() != size || image.isNull()) {
        image = QImage(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_ARGB32_Premultiplied);
        image.fill(ToQColor(backColor));
        dirty = true;
    }
    // What is drawn here lasts until the grid paints anew (at once when it was
    // already due), as drawing on a window outside its painting does.
    pictureOwn = false;
    externalPainter = new QPainter(&image);
    externalDepth = 1;
    return externalPainter;
}

void CDataGrid::Impl::EndExternal()
{
    if (externalDepth == 0)
        return;
    --externalDepth;
    if (!externalPainter) {
        if (renderPainter)
            renderPainter->restore();
        return;
    }
    if (externalDepth > 0)
        return;
    externalPainter->end();
    delete externalPainter;
    externalPainter = nullptr;
    Show();
}
