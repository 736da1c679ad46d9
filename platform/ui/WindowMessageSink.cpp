#include "platform/ui/WindowMessageSink.h"

#include "platform/ui/Styles.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/CurrentMessage.h"
#include "platform/ui/qt/QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace {

QMessageBox::StandardButton ButtonFor(int answer)
{
    switch (answer) {
    case IDCANCEL:
        return QMessageBox::Cancel;
    case IDABORT:
        return QMessageBox::Abort;
    case IDRETRY:
        return QMessageBox::Retry;
    case IDIGNORE:
        return QMessageBox::Ignore;
    case IDYES:
        return QMessageBox::Yes;
    case IDNO:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QWidget* RaisingWindow()
{
    if (const AfxCurrentMessage* m = AfxTopMessage()) {
        if (QWidget* w = AfxWidgetFromHandle(m->msg.hwnd); w && w->window()->isVisible())
            return w->window();
    }
    return AfxRecentActiveWindow();
}

}  // namespace

int CWindowMessageSink::MessageBox(const CString& text, const CString& caption, UINT type)
{
    if (!qApp)
        return IDCANCEL;

    // The box belongs to the window that raised it (the one whose message
    // is being handled, else the one the person works in), and the focus
    // goes back there afterwards, not to whichever window the window
    // system picks.
    QPointer<QWidget> parent = RaisingWindow();
    if (!parent) {
        if (CWnd* main = AfxGetMainWnd())
            parent = main->GetWidget();
    }
    QMessageBox box(parent);
    box.setWindowTitle(ToQString(caption));
    box.setText(ToQString(text));
    switch (type & 0xF0) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    const std::vector<int> answers = AfxMessageBoxAnswers(type);
    QMessageBox::StandardButtons buttons;
    for (int answer : answers)
        buttons |= ButtonFor(answer);
    box.setStandardButtons(buttons);
    box.setDefaultButton(ButtonFor(AfxDefaultMessageBoxAnswer(type)));
    // A box without Cancel cannot be escaped, as on the original system (except OK alone).
    const int clicked = box.exec();
    if (parent && parent->isVisible()) {
        parent->raise();
        parent->activateWindow();
    }
    for (int answer : answers) {
        if (ButtonFor(answer) == clicked)
            return answer;
    }
    return answers.size() == 1 ? answers.front() : IDCANCEL;
}
