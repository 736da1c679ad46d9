#pragma once
// Whether what a window shows as text fits the controls that show it, each
// measured with the control's own font: the captions of buttons, check boxes
// and radio buttons, static texts (on the lines they have room for), the
// items of lists and of combo boxes' lists, and the window's own caption.
// Only controls shown count; a test shows the ones a mode hides.
#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QStyle>
#include <QWidget>

#include "platform/ui.h"

namespace captions_fit {

// The text as drawn: "&x" is an underlined x, "&&" one "&".
inline QString Drawn(QString text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

inline std::string Describe(const QString& text, int needed, int room)
{
    return text.toStdString() + " (needs " + std::to_string(needed) + ", has " + std::to_string(room) + ")";
}

// The room the window manager leaves a caption: the title bar's icon and
// buttons take about this much of the window's width.
inline constexpr int TitleBarButtons = 100;

}  // namespace captions_fit

// The texts that do not fit, each with the width it needs and the room it has.
inline std::vector<std::string> CaptionsThatDoNotFit(CWnd& window)
{
    using namespace captions_fit;
    std::vector<std::string> cut;
    QWidget* root = window.GetWidget();
    if (!root)
        return {"no window"};
    if (root->isWindow()) {
        // Title bars take a bold face of about 10 points.
        QFont title = root->font();
        title.setBold(true);
        title.setPointSizeF(std::max(title.pointSizeF(), 10.0));
        const QString caption = root->windowTitle();
        const int needed = QFontMetrics(title).horizontalAdvance(caption) + TitleBarButtons;
        if (needed > root->width())
            cut.push_back("caption " + Describe(caption, needed, root->width()));
    }
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || w->width() <= 1)
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString text = Drawn(b->text());
            if (text.isEmpty())
                continue;
            int room = w->width() - 6;
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
                room = w->width() -
                       w->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                               nullptr, w) -
                       w->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                     : QStyle::PM_RadioButtonLabelSpacing,
                                               nullptr, w);
            }
            // A multi-line button wraps its caption on the lines it has room for.
            const CWnd* wnd = CWnd::FromWidget(w);
            if (wnd && (wnd->GetStyle() & BS_MULTILINE)) {
                const int lines = metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text).height() /
                                  std::max(1, metrics.lineSpacing());
                const int roomLines = std::max(1, w->height() / std::max(1, metrics.lineSpacing()));
                if (lines > roomLines)
                    cut.push_back(Describe(text, lines, roomLines) + " lines");
                continue;
            }
            if (metrics.horizontalAdvance(text) > room)
                cut.push_back(Describe(text, metrics.horizontalAdvance(text), room));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            const QString text = l->text();
            if (text.isEmpty() || l->textFormat() == Qt::RichText)
                continue;
            const int room = l->contentsRect().width();
            if (!l->wordWrap()) {
                if (metrics.horizontalAdvance(text) > room)
                    cut.push_back(Describe(text, metrics.horizontalAdvance(text), room));
                continue;
            }
            const int lines = metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text).height() /
                              std::max(1, metrics.lineSpacing());
            const int roomLines = std::max(1, l->contentsRect().height() / std::max(1, metrics.lineSpacing()));
            if (lines > roomLines)
                cut.push_back(Describe(text, lines, roomLines) + " lines");
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The list shows at least the box's width; the arrow and frame take a little.
            const int room = std::max(c->width(), c->view()->minimumWidth()) - 24;
            for (int i = 0; i < c->count(); ++i) {
                const QString text = c->itemText(i);
                if (metrics.horizontalAdvance(text) > room)
                    cut.push_back("list item " + Describe(text, metrics.horizontalAdvance(text), room));
            }
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            const int room = list->viewport()->width() - 6;
            for (int i = 0; i < list->count(); ++i) {
                const QString text = list->item(i)->text();
                if (metrics.horizontalAdvance(text) > room)
                    cut.push_back("list item " + Describe(text, metrics.horizontalAdvance(text), room));
            }
        }
    }
    return cut;
}

// Whether a tip (a rich edit sized to its text) shows all of it: no line
// wider than the box, no line pushed below it. Empty when it does.
inline std::string TipThatDoesNotFit(CWnd& tip)
{
    auto* edit = qobject_cast<QTextEdit*>(tip.GetWidget());
    if (!edit)
        return "not a rich edit";
    QTextDocument* document = edit->document();
    const QSize room = edit->viewport()->size();
    const int width = static_cast<int>(document->idealWidth() + 0.5);
    const int height = static_cast<int>(document->size().height() + 0.5);
    if (width <= room.width() && height <= room.height())
        return {};
    return edit->toPlainText().toStdString() + " (needs " + std::to_string(width) + " x " + std::to_string(height) +
           ", has " + std::to_string(room.width()) + " x " + std::to_string(room.height()) + ")";
}

// The pairs of shown controls of a window (its own children, each named by
// its id) that lie on one another, and the shown controls that stand partly
// outside the window's client area.
inline std::vector<std::string> ControlsThatOverlap(CWnd& window)
{
    std::vector<std::string> found;
    QWidget* root = window.GetWidget();
    if (!root)
        return {"no window"};
    std::vector<std::pair<int, QRect>> shown;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const HWND handle = CWnd::HandleOf(w);
        CWnd* control = handle ? CWnd::FromHandle(handle) : nullptr;
        CWnd* parent = control ? control->GetParent() : nullptr;
        if (!parent || parent->GetSafeHwnd() != window.GetSafeHwnd() || !w->isVisibleTo(root) || w->width() <= 1)
            continue;
        shown.emplace_back(control->GetDlgCtrlID(), QRect(w->mapTo(root, QPoint(0, 0)), w->size()));
    }
    const QRect client = root->rect();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!client.contains(shown[i].second))
            found.push_back(std::to_string(shown[i].first) + " outside the window");
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i].second.intersects(shown[j].second))
                found.push_back(std::to_string(shown[i].first) + " on " + std::to_string(shown[j].first));
    }
    return found;
}

// The read-only one-line boxes of a window whose text is wider than the box.
inline std::vector<std::string> ReadOnlyTextsThatDoNotFit(CWnd& window)
{
    std::vector<std::string> cut;
    QWidget* root = window.GetWidget();
    if (!root)
        return {"no window"};
    for (QLineEdit* e : root->findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(root) || !e->isReadOnly() || e->text().isEmpty())
            continue;
        const int room = e->contentsRect().width() - 4;
        const int needed = e->fontMetrics().horizontalAdvance(e->text());
        if (needed > room)
            cut.push_back(captions_fit::Describe(e->text(), needed, room));
    }
    return cut;
}
