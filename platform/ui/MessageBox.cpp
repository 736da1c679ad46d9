#include "platform/ui/MessageBox.h"

#include "platform/ui/ScriptedPerson.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

CString AfxGetMessageBoxCaption()
{
    CString caption;
    if (AfxLoadString(AFX_IDS_APP_TITLE, caption) && !caption.IsEmpty())
        return caption;
    if (CWinApp* app = AfxGetApp(); app && !app->m_strAppName.IsEmpty())
        return app->m_strAppName;
    return CString(u"QM1");
}

int AfxMessageBoxCaptioned(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    const CString text(lpszText);
    const CString caption = lpszCaption ? CString(lpszCaption) : AfxGetMessageBoxCaption();
    if (CScriptedPerson* p = AfxGetScriptedPerson())
        return p->MessageBox(text, caption, nType);
    if (!qApp)
        return IDCANCEL;

    QWidget* parent = QApplication::activeWindow();
    if (!parent) {
        if (CWnd* main = AfxGetMainWnd())
            parent = main->GetWidget();
    }
    QMessageBox box(parent);
    box.setWindowTitle(ToQString(caption));
    box.setText(ToQString(text));
    switch (nType & 0xF0) {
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
    struct Choice {
        QMessageBox::StandardButton button;
        int id;
    };
    std::vector<Choice> choices;
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
        choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNOCANCEL:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
    case MB_RETRYCANCEL:
        choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_ABORTRETRYIGNORE:
        choices = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
    default:
        choices = {{QMessageBox::Ok, IDOK}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    const std::size_t defIndex = (nType & MB_DEFBUTTON3) ? 2 : (nType & MB_DEFBUTTON2) ? 1 : 0;
    if (defIndex < choices.size())
        box.setDefaultButton(choices[defIndex].button);
    // A box without Cancel cannot be escaped, as on the original system (except OK alone).
    const int clicked = box.exec();
    for (const Choice& c : choices) {
        if (c.button == clicked)
            return c.id;
    }
    return choices.size() == 1 ? choices.front().id : IDCANCEL;
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    return AfxMessageBoxCaptioned(lpszText, nullptr, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT)
{
    CString text;
    AfxLoadString(nIDPrompt, text);
    return AfxMessageBoxCaptioned(text, nullptr, nType);
}
