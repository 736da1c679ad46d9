#pragma once
// The widgets of windows that the layer makes itself (plain windows, views,
// dialogs): every event goes to the attached object as a window message, and
// the window shows a retained image that drawing outside paint events
// (GetDC on a mouse move or a timer) paints into.
#include <QDialog>
#include <QImage>
#include <QWidget>

class AfxWindowWidget : public QWidget {
public:
    explicit AfxWindowWidget(QWidget* parent = nullptr);
    ~AfxWindowWidget() override;
    // The retained image of the client area (sized with the widget, filled
    // with the window colour when made or grown).
    QImage& BackingImage();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_backing;
};

class AfxDialogWidget : public QDialog {
public:
    explicit AfxDialogWidget(QWidget* parent = nullptr);
    ~AfxDialogWidget() override;
    QImage& BackingImage();
    // Leaves a modal loop (exec) with `result`.
    void EndModalLoop(int result) { done(result); }
    void reject() override;  // Qt's own Escape and close paths go to WM_CLOSE

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_backing;
};

// Sends a Qt event to the window's object as a window message. `own` is TRUE
// for the layer's own widgets (every message goes to the object), FALSE for a
// control (only messages that its object's map handles). TRUE when the event
// was taken (a control's handler that called Default() leaves it to the control).
bool AfxDeliverAsMessage(QWidget* widget, QEvent* e, bool own);
// Paints a window of ours: WM_ERASEBKGND and WM_PAINT to its object when it
// handles them (they draw into the retained image), then shows the image.
void AfxPaintWindow(QWidget* widget, QImage& backing, QPaintEvent* e);
// The retained image of a window of ours, or nullptr for other widgets.
QImage* AfxBackingImage(QWidget* widget);
