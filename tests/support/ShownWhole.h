#pragma once
// Whether what each control of a window shows reads whole inside it, each
// measured in the control's own font: the captions of buttons, check boxes,
// radio buttons, static texts and group boxes, the current value of a
// drop-down list, the text of a read-only box (a fixed caption), the
// headings of a list's columns, and a grid or list whose columns pass its
// client area with no scroll bar to reach them. A caption cut by its control
// reads as wrong as one covered by another control.
#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTreeView>
#include <QWidget>

#include "platform/grid/DataGridImpl.h"
#include "platform/grid/GridView.h"
#include "platform/ui.h"
#include "platform/ui/qt/DcQt.h"
#include "tests/support/CaptionsFit.h"

namespace shown_whole {

inline std::string Named(QWidget* w, const std::string& what)
{
    CWnd* wnd = CWnd::FromWidget(w);
    return (wnd ? std::to_string(wnd->GetDlgCtrlID()) : std::string("?")) + " " + what;
}

inline std::string Cut(QWidget* w, const QString& text, int needed, int room)
{
    return Named(w, "\"" + text.toStdString() + "\" is cut (needs " + std::to_string(needed) + ", has " +
                        std::to_string(room) + ")");
}

// A control the window shows: visible, with room to show anything, and a
// control of the window layer (or a part one of them is made of).
inline bool Shown(QWidget* w, QWidget* root)
{
    return w->isVisibleTo(root) && w->width() > 2 && w->height() > 2;
}

// Static styles that shorten their text on purpose, with an ellipsis.
inline bool Ellipsis(QWidget* w)
{
    const CWnd* wnd = CWnd::FromWidget(w);
    return wnd && (wnd->GetStyle() & 0xC000) != 0;
}

// How far the ink of a line of text reaches from where it is drawn: a
// glyph's advance may run past its ink, or its ink past its advance.
inline int Ink(const QFontMetrics& metrics, const QString& text)
{
    return std::max(0, metrics.tightBoundingRect(text).right() + 1);
}

inline int ButtonRoom(QAbstractButton* b)
{
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
        return b->width() -
               b->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                   nullptr, b) -
               b->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                   nullptr, b);
    }
    // The caption is centred and cut by the button's frame.
    return b->width() - 4;
}

// The width a drop-down list leaves its current value.
inline int ValueRoom(QComboBox* c)
{
    QStyleOptionComboBox option;
    option.initFrom(c);
    option.editable = c->isEditable();
    option.frame = c->hasFrame();
    return c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c).width();
}

// Where a drawing of the program's own (a structure, a tree, a picture)
// meets the foot or the right edge of the box it is drawn in: ink in the
// last two lines of pixels that is not a frame line along the whole edge.
inline std::string DrawingAtItsEdge(QWidget* w)
{
    const QImage image = w->grab().toImage();
    if (image.width() < 8 || image.height() < 8)
        return {};
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
    for (int y = image.height() - 2; y < image.height(); ++y) {
        int ink = 0;
        for (int x = 2; x < image.width() - 2; ++x)
            ink += dark(x, y) ? 1 : 0;
        if (ink > 0 && ink < (image.width() - 4) * 4 / 5)
            return "drawing meets the foot of its box (" + std::to_string(image.width()) + " x " +
                   std::to_string(image.height()) + ")";
    }
    for (int x = image.width() - 2; x < image.width(); ++x) {
        int ink = 0;
        for (int y = 2; y < image.height() - 2; ++y)
            ink += dark(x, y) ? 1 : 0;
        if (ink > 0 && ink < (image.height() - 4) * 4 / 5)
            return "drawing meets the right edge of its box (" + std::to_string(image.width()) + " x " +
                   std::to_string(image.height()) + ")";
    }
    return {};
}

}  // namespace shown_whole

// What the shown controls of `window` show cut; empty when every caption,
// value and column reads whole.
inline std::vector<std::string> WhatControlsShowCut(CWnd& window)
{
    using namespace shown_whole;
    std::vector<std::string> cut;
    QWidget* root = window.GetWidget();
    if (!root)
        return {"no window"};
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!Shown(w, root))
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        if (AfxHasDrawing(w) && CWnd::FromWidget(w) && !qobject_cast<QAbstractScrollArea*>(w)) {
            if (const std::string edge = DrawingAtItsEdge(w); !edge.empty())
                cut.push_back(Named(w, edge));
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const CWnd* wnd = CWnd::FromWidget(w);
            const QString text = captions_fit::Drawn(b->text());
            // An owner-drawn button draws what it shows itself.
            if (!wnd || text.isEmpty() || (wnd->GetStyle() & 0x0F) == BS_OWNERDRAW)
                continue;
            const int room = ButtonRoom(b);
            if (wnd->GetStyle() & BS_MULTILINE) {
                const int spacing = std::max(1, metrics.lineSpacing());
                const int lines =
                    metrics.boundingRect(QRect(0, 0, std::max(1, room), 100000), Qt::TextWordWrap, text).height() /
                    spacing;
                if (lines > std::max(1, b->height() / spacing))
                    cut.push_back(Cut(w, text, lines, b->height() / spacing) + " lines");
            } else if (Ink(metrics, text) > room) {
                cut.push_back(Cut(w, text, Ink(metrics, text), room));
            }
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            const QString text = l->text();
            if (text.isEmpty() || l->textFormat() == Qt::RichText || !CWnd::FromWidget(w) || Ellipsis(w))
                continue;
            const QString drawn = captions_fit::Drawn(text);
            const int room = l->contentsRect().width();
            if (!l->wordWrap()) {
                if (Ink(metrics, drawn) > room)
                    cut.push_back(Cut(w, drawn, Ink(metrics, drawn), room));
                continue;
            }
            const int spacing = std::max(1, metrics.lineSpacing());
            const int lines =
                metrics.boundingRect(QRect(0, 0, std::max(1, room), 100000), Qt::TextWordWrap, drawn).height() /
                spacing;
            const int roomLines = std::max(1, l->contentsRect().height() / spacing);
            if (lines > roomLines)
                cut.push_back(Cut(w, drawn, lines, roomLines) + " lines");
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            const QString text = captions_fit::Drawn(g->title());
            // The caption stands on the frame, a little in from either side.
            const int room = g->width() - 16;
            if (!text.isEmpty() && Ink(metrics, text) > room)
                cut.push_back(Cut(w, text, Ink(metrics, text), room) + " (group caption)");
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // A drop-down list shows its current value in its field (an
            // editable one scrolls what is typed, as a box does).
            if (c->isEditable() || c->currentText().isEmpty() || !CWnd::FromWidget(w))
                continue;
            const int room = ValueRoom(c);
            const int needed = Ink(metrics, c->currentText());
            if (needed > room)
                cut.push_back(Cut(w, c->currentText(), needed, room) + " (current value)");
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!e->isReadOnly() || e->text().isEmpty() || !CWnd::FromWidget(w))
                continue;
            const int room = e->contentsRect().width() - 4;
            const int needed = Ink(metrics, e->text());
            if (needed > room)
                cut.push_back(Cut(w, e->text(), needed, room) + " (read-only text)");
        } else if (auto* grid = dynamic_cast<GridView*>(w)) {
            const auto impl = grid->Grid();
            if (!impl)
                continue;
            // A column that holds something to read and passes the client
            // area by more than a cell's margin, where no bar scrolls to it
            // (a lone column is never scrolled).
            const bool scrolls = impl->MaxFirstColumn() > 0 &&
                                 grid->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            double right = impl->RowHeadingWidth();
            for (long k = 0; k < static_cast<long>(impl->columns.size()); ++k) {
                right += impl->ShownWidth(k);
                bool holdsText = !impl->columns[k].heading.IsEmpty();
                for (const GridRow& row : impl->rows)
                    holdsText = holdsText || (k < static_cast<long>(row.cells.size()) && !row.cells[k].text.IsEmpty());
                if (!scrolls && holdsText && right > impl->ClientWidth() + 4)
                    cut.push_back(Named(w, "grid's column " + std::to_string(k) + " ends at " +
                                               std::to_string(static_cast<int>(right)) + ", past its client area (" +
                                               std::to_string(impl->ClientWidth()) + ") with no scroll bar"));
            }
            // A grid that shows all its rows and columns and draws in its
            // cells (a structure) keeps the drawing inside.
            if (!scrolls && impl->MaxTop() == 0 && right <= impl->ClientWidth() + 4)
                if (const std::string edge = DrawingAtItsEdge(grid->viewport()); !edge.empty())
                    cut.push_back(Named(w, "grid's " + edge));
            // The same for rows below its foot, drawn from the top row on.
            const bool rolls = impl->MaxTop() > 0 && impl->showScrollBar != 0;
            double bottom = impl->HeadingRowHeight();
            for (long r = impl->top; r < static_cast<long>(impl->rows.size()) && !rolls; ++r) {
                bottom += impl->ShownHeight(r);
                bool holdsText = !impl->rows[r].heading.IsEmpty();
                for (const GridCell& cell : impl->rows[r].cells)
                    holdsText = holdsText || !cell.text.IsEmpty();
                if (holdsText && bottom > impl->ClientHeight() + 4) {
                    cut.push_back(Named(w, "grid's row " + std::to_string(r) + " ends at " +
                                               std::to_string(static_cast<int>(bottom)) + ", below its client area (" +
                                               std::to_string(impl->ClientHeight()) + ") with no scroll bar"));
                    break;
                }
            }
        } else if (auto* list = qobject_cast<QTreeView*>(w)) {
            QHeaderView* header = list->header();
            if (!header || header->isHidden() || !CWnd::FromWidget(w))
                continue;
            if (header->length() > list->viewport()->width() + 4 &&
                list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                cut.push_back(Named(w, "list's columns (" + std::to_string(header->length()) +
                                           ") pass its client area (" + std::to_string(list->viewport()->width()) +
                                           ") with no scroll bar"));
            const QFontMetrics headings = header->fontMetrics();
            for (int k = 0; k < header->count(); ++k) {
                if (header->isSectionHidden(k) || header->sectionSize(k) <= 0)
                    continue;
                const QString text = list->model()->headerData(k, Qt::Horizontal).toString();
                const int room = header->sectionSize(k) - 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
                if (!text.isEmpty() && Ink(headings, text) > room)
                    cut.push_back(Cut(w, text, Ink(headings, text), room) + " (column heading)");
            }
        }
    }
    return cut;
}
