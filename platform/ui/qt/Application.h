#pragma once
// The program's QApplication. It gives input to PreTranslateMessage (from
// the target window up to its top-level window) before any widget sees it,
// holds input back during a long loop's pump, and turns focus changes and
// clicks of controls into their notifications. main() and the test set-up
// create this one instead of a plain QApplication.
#include <QApplication>

class AfxApplication : public QApplication {
public:
    AfxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* e) override;
};

// The message a Qt input event stands for, in the coordinates of the window
// `hwnd` that holds the target widget; FALSE when it stands for none.
#include "platform/ui/WinTypes.h"
bool AfxMessageFromEvent(QWidget* target, QEvent* e, MSG& msg);
UINT AfxVirtualKeyFromQt(int qtKey);
int AfxQtKeyFromVirtualKey(UINT vk);

// The window the person works in: the active one, or else the one active
// most recently that still shows (never `except`); nullptr when none.
class QWidget;
QWidget* AfxRecentActiveWindow(const QWidget* except = nullptr);

// Writes what the widget draws to a PNG file (its folder made first); TRUE
// when written. Windows are opaque, so the picture leaves out the alpha
// channel and takes the fastest compression.
#include "platform/afx/String.h"
BOOL AfxSaveWidgetPicture(QWidget* w, const CString& path);
