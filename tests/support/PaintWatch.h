#pragma once
// Watches a widget paint itself: a long-running tool that shows its progress
// repaints its boxes at once, so what they hold while it runs can be read.
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

// Calls `painted` each time the widget paints itself.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<void()> painted) : m_widget(widget), m_painted(std::move(painted))
    {
        widget->installEventFilter(this);
    }
    ~PaintWatch() override { m_widget->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        return false;
    }

private:
    QWidget* m_widget;
    std::function<void()> m_painted;
};
