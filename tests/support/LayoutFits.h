#pragma once
// Whether a window can be seen whole on a screen of a given size: the window
// that holds it fits the screen, every control it shows lies inside it, and
// no two shown controls cover each other. Group boxes frame other controls
// and do not count; the parts a control is made of (a grid's cells, a combo
// box's list) are that control's own business. Only controls shown count; a
// test shows the ones a mode hides.
#include <string>
#include <vector>

#include <QGroupBox>
#include <QRect>
#include <QWidget>

#include "platform/ui.h"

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
            if (shown[i].second.intersects(shown[j].second))
                problems.push_back(Name(shown[i].first) + " and " + Name(shown[j].first) + " overlap");
    return problems;
}
