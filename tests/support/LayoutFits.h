#pragma once
// Whether a window can be seen whole on a screen of a given size: the window
// that holds it fits the screen, every control it shows lies inside it, and
// no two shown controls cover each other. Group boxes frame other controls
// and do not count; the parts a control is made of (a grid's cells, a combo
// box's list) are that control's own business. Only controls shown count; a
// test shows the ones a mode hides.
#include <string>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QGroupBox>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRect>

#include <gtest/gtest.h>
#include <QWidget>

#include "platform/ui.h"
#include "tests/support/CaptionsFit.h"

namespace layout_fits {


inline std::string Name(QWidget* w)
{
    CWnd* wnd = CWnd::FromWidget(w);
    CString text;
    if (wnd)
        wnd->GetWindowText(text);
    return std::to_string(wnd ? wnd->GetDlgCtrlID() : 0) + (text.IsEmpty() ? "" : " \"" + text.ToUtf8() + "\"");
}

inline std::string Describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A control the window shows: one the window layer made, not a group box,
// and not part of another control.
inline bool IsShownControl(QWidget* w, QWidget* root)
{
    if (w == root || !CWnd::FromWidget(w) || !w->isVisibleTo(root) || w->width() <= 2 || w->height() <= 2 ||
        qobject_cast<QGroupBox*>(w))
        return false;
    for (QWidget* up = w->parentWidget(); up && up != root; up = up->parentWidget())
        if (CWnd::FromWidget(up) && !qobject_cast<QGroupBox*>(up))
            return false;
    return true;
}

// The frame line of a shown group box, in the coordinates of `rect` (where
// the box stands): the layer's group box runs it through the middle of the
// caption; the style's own puts it under the caption, around its contents.
inline QRect GroupFrame(QWidget* group, const QRect& rect)
{
    const QFontMetrics metrics = group->fontMetrics();
    if (group->property("afxCaptionOnFrame").toBool())
        return rect.adjusted(0, metrics.height() / 2, 0, 0);
    const QRect contents = group->contentsRect().translated(rect.topLeft());
    return QRect(rect.left(), contents.top() - 1, rect.width(), rect.bottom() - contents.top() + 2);
}

// An up-down control set against its buddy shares the buddy's edge, as the
// system draws the pair (a couple of pixels): the two are one control.
inline bool SpinOnItsBuddy(QWidget* a, const QRect& ra, QWidget* b, const QRect& rb)
{
    const QRect shared = ra.intersected(rb);
    if (shared.width() > 2 && shared.height() > 2)
        return false;
    for (const auto& [spin, other] : {std::pair{a, b}, std::pair{b, a}})
        if (auto* updown = dynamic_cast<CSpinButtonCtrl*>(CWnd::FromWidget(spin)))
            if (CWnd* buddy = updown->GetBuddy(); buddy && buddy->GetWidget() == other)
                return true;
    return false;
}

}  // namespace layout_fits

// What keeps `window` from being seen whole; empty when nothing does.
inline std::vector<std::string> LayoutProblems(CWnd& window, int screenWidth = 1024, int screenHeight = 768)
{
    using namespace layout_fits;
    std::vector<std::string> problems;
    QWidget* root = window.GetWidget();
    if (!root)
        return {"no window"};
    const QRect frame = root->window()->frameGeometry();
    if (frame.width() > screenWidth || frame.height() > screenHeight)
        problems.push_back("window " + Describe(frame) + " is larger than the screen");
    else if (!QRect(0, 0, screenWidth, screenHeight).contains(frame))
        problems.push_back("window " + Describe(frame) + " reaches past the screen");
    const QRect inside(0, 0, root->width(), root->height());
    std::vector<std::pair<QWidget*, QRect>> shown;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!IsShownControl(w, root))
            continue;
        const QRect r(w->mapTo(root, QPoint(0, 0)), w->size());
        if (!inside.contains(r))
            problems.push_back(Name(w) + " at " + Describe(r) + " reaches past the window");
        shown.emplace_back(w, r);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i].second.intersects(shown[j].second) &&
                !SpinOnItsBuddy(shown[i].first, shown[i].second, shown[j].first, shown[j].second))
                problems.push_back(Name(shown[i].first) + " and " + Name(shown[j].first) + " overlap");
    return problems;
}

// The shown controls of `window` that stand on the border of one of its
// shown group boxes: a control that a group's frame line or caption crosses,
// and a group box that runs into another without holding it. The frame line
// runs through the middle of the caption, and a control over the caption's
// upper half hides it as well; a group too low to hold its own caption is
// reported too.
inline std::vector<std::string> ControlsOnGroupBorders(CWnd& window)
{
    using namespace layout_fits;
    std::vector<std::string> problems;
    QWidget* root = window.GetWidget();
    if (!root)
        return {"no window"};
    struct Shown {
        QWidget* widget;
        QRect rect;
    };
    std::vector<Shown> groups, all;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const bool group = qobject_cast<QGroupBox*>(w) && CWnd::FromWidget(w) && w->isVisibleTo(root);
        if (!group && !IsShownControl(w, root))
            continue;
        const Shown s{w, QRect(w->mapTo(root, QPoint(0, 0)), w->size())};
        all.push_back(s);
        if (group)
            groups.push_back(s);
    }
    for (const Shown& g : groups) {
        const QFontMetrics metrics = g.widget->fontMetrics();
        const QString caption = static_cast<QGroupBox*>(g.widget)->title();
        const bool onFrame = g.widget->property("afxCaptionOnFrame").toBool();
        const QRect frame = GroupFrame(g.widget, g.rect);
        const QRect inside = onFrame ? frame.adjusted(1, 1, -1, -1)
                                     : g.widget->contentsRect().translated(g.rect.topLeft());
        if (frame.height() < metrics.height())
            problems.push_back("group " + Name(g.widget) + " at " + Describe(g.rect) + " is too low for its caption");
        const QRect title(g.rect.left() + 8, g.rect.top(), metrics.horizontalAdvance(captions_fit::Drawn(caption)) + 4,
            metrics.height());
        for (const Shown& c : all) {
            // A control that covers the caption above the frame line hides it too.
            if (c.widget == g.widget ||
                (!c.rect.intersects(frame) && (caption.isEmpty() || !c.rect.intersects(title))))
                continue;
            const bool isGroup = qobject_cast<QGroupBox*>(c.widget) != nullptr;
            // A group lying within another is held by it; one holding it is not on
            // it, nor is the page of a sheet the group stands on.
            if ((isGroup && c.rect.contains(g.rect)) || c.widget->isAncestorOf(g.widget))
                continue;
            if (!inside.contains(c.rect) || (!caption.isEmpty() && c.rect.intersects(title)))
                problems.push_back(Name(c.widget) + " at " + Describe(c.rect) + " is on the border of group " +
                                   Name(g.widget) + " at " + Describe(g.rect));
        }
    }
    return problems;
}

// The static texts of `window` that lie in one of its shown group boxes and
// whose drawn text (as the label aligns and wraps it, in its own font) comes
// within `clearance` pixels of the box's frame line: a text that reaches the
// line reads as cut by it.
inline std::vector<std::string> TextsOnGroupBorders(CWnd& window, int clearance = 2)
{
    using namespace layout_fits;
    std::vector<std::string> problems;
    QWidget* root = window.GetWidget();
    if (!root)
        return {"no window"};
    std::vector<std::pair<QWidget*, QRect>> groups;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (qobject_cast<QGroupBox*>(w) && CWnd::FromWidget(w) && w->isVisibleTo(root))
            groups.emplace_back(w, GroupFrame(w, QRect(w->mapTo(root, QPoint(0, 0)), w->size())));
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!IsShownControl(label, root) || label->text().isEmpty())
            continue;
        const QRect place(label->mapTo(root, QPoint(0, 0)), label->size());
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = label->fontMetrics()
                               .boundingRect(label->contentsRect(), flags, captions_fit::Drawn(label->text()))
                               .translated(place.topLeft());
        for (const auto& [group, frame] : groups) {
            if (!frame.contains(place.center()))
                continue;
            const QRect room = frame.adjusted(1 + clearance, 1 + clearance, -1 - clearance, -1 - clearance);
            if (!room.contains(text))
                problems.push_back(Name(label) + " drawn at " + Describe(text) + " on the border of group " +
                                   Name(group) + " at " + Describe(frame));
        }
    }
    return problems;
}

// The person's mouse pressed and let go on the middle of control `id` where
// `window` shows it: the click reaches whatever the window shows there, and
// fails the test when the control lies beyond the window or under another.
inline void ClickWhereShown(CWnd& window, int id)
{
    QWidget* root = window.GetWidget();
    QWidget* control = window.GetDlgItem(id)->GetWidget();
    const QPoint at = control->mapTo(root, QPoint(control->width() / 2, control->height() / 2));
    ASSERT_TRUE(root->rect().contains(at)) << "control " << id << " lies beyond the window";
    QWidget* hit = root->childAt(at);
    ASSERT_EQ(hit, control) << "control " << id << " is covered";
    const QPointF local = hit->mapFrom(root, at);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, hit->mapToGlobal(local), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(hit, &event);
    }
}

// Both of the above: what keeps a window from being seen whole on the screen.
inline std::vector<std::string> WindowProblems(CWnd& window, int screenWidth, int screenHeight)
{
    std::vector<std::string> problems = LayoutProblems(window, screenWidth, screenHeight);
    for (std::string& p : ControlsOnGroupBorders(window))
        problems.push_back(std::move(p));
    return problems;
}
