/*
 * Stands in for the user of a windowed program: tests queue answers and handlers, and the
 * program's requests for a person are served from them. A request that finds no answer adds a test
 * failure and returns the cancelling result, so the code under test carries on instead of
 * blocking. Answers and one-time handlers still waiting when the script is destroyed are failures
 * too. Scripts nest, each remembering the one it replaced. The static helpers keep no state in the
 * script; they work live controls through Qt and report what a person could not do.
 */
#include "platform/testing/TestScript.h"

#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/QtText.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <sstream>
#include <typeinfo>

namespace {

std::string Utf8(const CString& s) { return s.ToUtf8(); }

bool Offers(UINT type, int answer)
{
    const std::vector<int> answers = AfxMessageBoxAnswers(type);
    return std::find(answers.begin(), answers.end(), answer) != answers.end();
}

// A missing control is reported here, so callers that get null back stop without adding a failure
// of their own.
QWidget* ControlOf(CWnd& dlg, int id)
{
    CWnd* c = dlg.GetDlgItem(id);
    if (!c) {
        ADD_FAILURE() << "The window has no control " << id << ".";
        return nullptr;
    }
    return c->GetWidget();
}

// A person can only work a control they can see and that is enabled.
bool Reachable(QWidget* w, int id)
{
    if (!w)
        return false;
    // Qt's visible and enabled states take in the ancestors, so a control on a hidden page or
    // inside a disabled group fails here too.
    if (!w->isVisible()) {
        ADD_FAILURE() << "Control " << id << " is not visible.";
        return false;
    }
    if (!w->isEnabled()) {
        ADD_FAILURE() << "Control " << id << " is disabled.";
        return false;
    }
    return true;
}

// Clicks the middle of the widget, (40, 12) for one of 80 by 24. The events are posted, so they
// arrive when the event loop next runs, not inside this call. Qt owns posted events and deletes
// them, which is why they are allocated with new.
void PostClick(QWidget* w)
{
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(local.toPoint());
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                       Qt::LeftButton, Qt::NoModifier));
    // The buttons argument gives the state after the event, hence no button on release.
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                       Qt::NoButton, Qt::NoModifier));
}

}  // namespace

// The active script is saved before the body replaces it, because the destructor has to put it
// back.
CTestScript::CTestScript() : m_previous(AfxGetScriptedPerson())
{
    AfxSetScriptedPerson(this);
}

CTestScript::~CTestScript()
{
    // Restores whatever was active at construction, without checking who is active now. Nested
    // scripts must therefore go in reverse order of their creation.
    AfxSetScriptedPerson(m_previous);
    // Answers left over stand for boxes and dialogs that never showed.
    if (!m_boxAnswers.empty())
        ADD_FAILURE() << m_boxAnswers.size() << " message box answer(s) were never asked for.";
    if (!m_fileAnswers.empty())
        ADD_FAILURE() << m_fileAnswers.size() << " file dialog answer(s) were never asked for.";
    if (!m_fontAnswers.empty())
        ADD_FAILURE() << m_fontAnswers.size() << " font dialog answer(s) were never asked for.";
    if (!m_colourAnswers.empty())
        ADD_FAILURE() << m_colourAnswers.size() << " colour dialog answer(s) were never asked for.";
    if (!m_printAnswers.empty())
        ADD_FAILURE() << m_printAnswers.size() << " print dialog answer(s) were never asked for.";
    if (!m_menuAnswers.empty())
        ADD_FAILURE() << m_menuAnswers.size() << " context menu answer(s) were never asked for.";
    if (!m_menuPicture.IsEmpty())
        ADD_FAILURE() << "No context menu showed for the picture asked for.";
    // Only one-time handlers are checked. Lasting handlers, and box answers given by text, may go
    // unused without a failure. A template whose handlers all ran still has an entry here, with an
    // empty queue.
    for (const auto& [id, handlers] : m_templateOnce) {
        if (!handlers.empty())
            ADD_FAILURE() << "Dialog " << id << " was scripted but never shown.";
    }
    // One-time class handlers are erased as they are picked, so one still in the list never ran.
    for (const ClassHandler& h : m_classHandlers) {
        if (h.once)
            ADD_FAILURE() << "A dialog scripted once by class was never shown.";
    }
}

// --- Message boxes ---------------------------------------------------------

void CTestScript::AnswerMessageBox(int answer) { m_boxAnswers.push_back(answer); }

// Not used up by showing; a second call with the same text replaces the answer.
void CTestScript::AnswerMessageBox(const CString& text, int answer) { m_textAnswers[text] = answer; }

std::vector<CString> CTestScript::MessageTexts() const { return AfxMessageTexts(m_messages); }

// An answer by text wins and leaves the queue alone. With IDYES queued and IDNO set for "Delete?",
// the box "Delete?" gets IDNO and IDYES waits for the next box without a text answer.
int CTestScript::MessageBox(const CString& text, const CString& caption, UINT type)
{
    int answer = IDCANCEL;
    if (auto it = m_textAnswers.find(text); it != m_textAnswers.end()) {
        answer = it->second;
    } else if (!m_boxAnswers.empty()) {
        answer = m_boxAnswers.front();
        m_boxAnswers.pop_front();
    } else {
        ADD_FAILURE() << "Unscripted message box: \"" << Utf8(text) << "\"";
        m_messages.push_back({text, caption, type, IDCANCEL});
        return IDCANCEL;
    }
    // An answer the box has no button for fails the test, but is still recorded and returned.
    if (!Offers(type, answer))
        ADD_FAILURE() << "Message box \"" << Utf8(text) << "\" does not offer answer " << answer << ".";
    m_messages.push_back({text, caption, type, answer});
    return answer;
}

// --- Modal dialogs ---------------------------------------------------------

void CTestScript::OnDialog(UINT templateId, DialogHandler handler) { m_templateHandlers[templateId] = std::move(handler); }

// Handlers for the same template line up and run one per showing, in the order added, where the
// lasting kind overwrites.
void CTestScript::OnDialogOnce(UINT templateId, DialogHandler handler)
{
    m_templateOnce[templateId].push_back(std::move(handler));
}

// The predicate carries the class test, since the list cannot hold the type itself. The order of
// the list matters to RunModalDialog.
void CTestScript::AddClassHandler(std::function<bool(CDialog&)> matches, DialogHandler run, bool once)
{
    m_classHandlers.push_back({std::move(matches), std::move(run), once});
}

// Looks for a handler in four steps: one-time by template, one-time by class, lasting by template,
// lasting by class. The first found runs alone. FALSE means that none was found; TRUE means that
// one ran, even if it left the dialog open.
BOOL CTestScript::RunModalDialog(CDialog& dlg)
{
    const UINT id = dlg.GetTemplateID();
    m_dialogs.push_back(id);
    DialogHandler handler;
    if (auto it = m_templateOnce.find(id); it != m_templateOnce.end() && !it->second.empty()) {
        // Taken out of the queue before it runs, so if the handler causes the same dialog to show
        // again, that showing gets the next handler.
        handler = std::move(it->second.front());
        it->second.pop_front();
    }
    if (!handler) {
        for (auto it = m_classHandlers.begin(); it != m_classHandlers.end(); ++it) {
            // One-time handlers are tried oldest first, so several for one class serve successive
            // dialogs in the order they were added.
            if (it->once && it->matches(dlg)) {
                handler = std::move(it->run);
                // Erasing invalidates the iterator, so the handler is moved out first and the loop
                // ends at once.
                m_classHandlers.erase(it);
                break;
            }
        }
    }
    if (!handler) {
        if (auto it = m_templateHandlers.find(id); it != m_templateHandlers.end())
            handler = it->second;
    }
    if (!handler) {
        // Lasting handlers are searched newest first, which is how a later one replaces an earlier
        // one. A handler for a base class added after one for a derived class takes the derived
        // dialogs as well.
        for (auto it = m_classHandlers.rbegin(); it != m_classHandlers.rend(); ++it) {
            if (!it->once && it->matches(dlg)) {
                // Copied, not moved: it must serve later showings, and the copy stays valid if the
                // handler registers others and the list reallocates.
                handler = it->run;
                break;
            }
        }
    }
    if (!handler) {
        ADD_FAILURE() << "Unscripted modal dialog: template " << id << " (" << typeid(dlg).name() << ")";
        return FALSE;
    }
    handler(dlg);
    if (!dlg.IsEnded())
        ADD_FAILURE() << "The script left dialog " << id << " open; it is cancelled.";
    return TRUE;
}

// --- Common dialogs and menus ---------------------------------------------

void CTestScript::AnswerFileDialog(const CString& path) { m_fileAnswers.emplace_back(path); }
// An empty optional in a queue means that the person cancels; an empty queue means that the test
// scripted nothing, which is a failure.
void CTestScript::CancelFileDialog() { m_fileAnswers.emplace_back(std::nullopt); }
void CTestScript::AnswerFontDialog(const LOGFONT& font) { m_fontAnswers.emplace_back(font); }
void CTestScript::CancelFontDialog() { m_fontAnswers.emplace_back(std::nullopt); }
void CTestScript::AnswerColorDialog(COLORREF colour) { m_colourAnswers.emplace_back(colour); }
void CTestScript::CancelColorDialog() { m_colourAnswers.emplace_back(std::nullopt); }
void CTestScript::AnswerPrintDialog(const AfxPrintChoice& choice) { m_printAnswers.emplace_back(choice); }
void CTestScript::CancelPrintDialog() { m_printAnswers.emplace_back(std::nullopt); }
void CTestScript::AnswerContextMenu(UINT commandId) { m_menuAnswers.push_back(commandId); }

// The request is recorded before an answer is sought, so cancelled and unscripted dialogs are
// listed too. path is written only when TRUE is returned.
BOOL CTestScript::ChooseFile(BOOL bOpen, const CString& filter, const CString& defExt, const CString& initialName,
    CString& path)
{
    m_fileRequests.push_back({bOpen, filter, defExt, initialName});
    if (m_fileAnswers.empty()) {
        ADD_FAILURE() << "Unscripted file dialog (filter \"" << Utf8(filter) << "\")";
        return FALSE;
    }
    std::optional<CString> answer = std::move(m_fileAnswers.front());
    m_fileAnswers.pop_front();
    if (!answer)
        return FALSE;
    path = *answer;
    return TRUE;
}

// Consumes answers as ChooseFile does, but keeps no record of the request. The caller's font stays
// as it was unless one is chosen.
BOOL CTestScript::ChooseFont(LOGFONT& font)
{
    if (m_fontAnswers.empty()) {
        ADD_FAILURE() << "Unscripted font dialog";
        return FALSE;
    }
    std::optional<LOGFONT> answer = m_fontAnswers.front();
    m_fontAnswers.pop_front();
    if (!answer)
        return FALSE;
    font = *answer;
    return TRUE;
}

BOOL CTestScript::ChooseColor(COLORREF& colour)
{
    if (m_colourAnswers.empty()) {
        ADD_FAILURE() << "Unscripted colour dialog";
        return FALSE;
    }
    std::optional<COLORREF> answer = m_colourAnswers.front();
    m_colourAnswers.pop_front();
    if (!answer)
        return FALSE;
    colour = *answer;
    return TRUE;
}

BOOL CTestScript::ChoosePrinter(AfxPrintChoice& choice)
{
    if (m_printAnswers.empty()) {
        ADD_FAILURE() << "Unscripted print dialog";
        return FALSE;
    }
    std::optional<AfxPrintChoice> answer = m_printAnswers.front();
    m_printAnswers.pop_front();
    if (!answer)
        return FALSE;
    choice = *answer;
    return TRUE;
}

// Hands the path out once and clears it, so one request covers one menu. A path still set in the
// destructor therefore means that no menu came.
CString CTestScript::ContextMenuPicturePath()
{
    const CString path = m_menuPicture;
    m_menuPicture.Empty();
    return path;
}

// Returns the chosen command, or 0 for none. If 101 is enabled and 102 greyed, an answer of 101 is
// returned, while 102, or an id not in the menu, fails the test and gives 0. The menu is recorded
// even when no answer waits.
UINT CTestScript::TrackPopupMenu(const std::vector<AfxMenuChoice>& items)
{
    m_menus.push_back(items);
    if (m_menuAnswers.empty()) {
        ADD_FAILURE() << "Unscripted context menu";
        return 0;
    }
    const UINT id = m_menuAnswers.front();
    m_menuAnswers.pop_front();
    // A scripted dismissal ends here, before 0 could be compared with the ids of the items.
    if (id == 0)
        return 0;
    for (const AfxMenuChoice& item : items) {
        if (item.id == id && !item.separator) {
            if (!item.enabled) {
                ADD_FAILURE() << "Context menu item " << id << " is greyed and cannot be chosen.";
                return 0;
            }
            return id;
        }
    }
    ADD_FAILURE() << "The context menu has no item " << id << ".";
    return 0;
}

// --- Long loops, keys, the outside world ----------------------------------

void CTestScript::PressCancelAfterPumps(int pumps) { m_cancelAtPump = m_pumps + std::max(1, pumps); }

// The target is an absolute pump number: after 5 pumps, PressCancelAfterPumps(2) sets it to 7, and
// the click comes on the second pump from then. Counts below 1 are treated as 1.
void CTestScript::OnPump(CWnd* pCancelButton)
{
    ++m_pumps;
    // Pump numbers start at 1, so 0 is free to mean that no press is pending.
    if (m_cancelAtPump == 0 || m_pumps != m_cancelAtPump)
        return;
    m_cancelAtPump = 0;
    QWidget* w = pCancelButton ? pCancelButton->GetWidget() : nullptr;
    if (!w) {
        ADD_FAILURE() << "The pump has no Cancel button to press.";
        return;
    }
    PostClick(w);
}

void CTestScript::SetKeyDown(int nVirtKey, bool down) { m_keys[nVirtKey] = down; }

// Answers for every key, and keys the test never set read as up. Down sets the high bit, which
// makes the SHORT negative, as callers of the Windows function expect; the toggle bit stays clear.
BOOL CTestScript::GetKeyState(int nVirtKey, SHORT& state)
{
    auto it = m_keys.find(nVirtKey);
    state = it != m_keys.end() && it->second ? static_cast<SHORT>(0x8000) : 0;
    return TRUE;
}

// Arguments are joined with single spaces and no quotes: program "edit" with "a.txt" and "b.txt"
// logs "start edit a.txt b.txt".
BOOL CTestScript::StartProcess(const CString& program, const std::vector<CString>& args)
{
    CString line = u"start " + program;
    for (const CString& a : args)
        line += u" " + a;
    m_log.push_back(line);
    return m_startResult;
}

BOOL CTestScript::OpenDocument(const CString& urlOrPath)
{
    m_log.push_back(u"open " + urlOrPath);
    return m_startResult;
}

BOOL CTestScript::PlaySound(const CString& path)
{
    m_log.push_back(u"sound " + path);
    return m_startResult;
}

// --- What a person does in a dialog ---------------------------------------

void CTestScript::Click(CWnd& dlg, int id)
{
    QWidget* w = ControlOf(dlg, id);
    if (!Reachable(w, id))
        return;
    // The click takes the focus first, so the control that had it hears of it.
    if (w->focusPolicy() & Qt::ClickFocus) {
        if (CWnd* c = dlg.GetDlgItem(id))
            c->SetFocus();
    }
    // click() runs the button's handlers before it returns, and these may close the dialog, so the
    // widget is not touched afterwards.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->click();
        return;
    }
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(local.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

void CTestScript::SetText(CWnd& dlg, int id, LPCTSTR text)
{
    QWidget* w = ControlOf(dlg, id);
    if (!Reachable(w, id))
        return;
    // Taking the focus first lets the control that had it react, as when a person moves on to the
    // next field.
    if (CWnd* c = dlg.GetDlgItem(id))
        c->SetFocus();
    QString q = ToQString(text);
    // Typing goes to the edit inside an editable combo box. Other combo boxes have no line edit,
    // so w becomes null, the casts below all fail and the test is told that the control takes no
    // typing.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        w = combo->lineEdit();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->isReadOnly()) {
            ADD_FAILURE() << "Edit " << id << " is read-only.";
            return;
        }
        // Inserting over the selection applies the edit's validator and keeps its undo history,
        // which setText would not do.
        e->selectAll();
        e->insert(q);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (p->isReadOnly()) {
            ADD_FAILURE() << "Edit " << id << " is read-only.";
            return;
        }
        // Windows line ends become Qt's single newline, so "a\r\nb" goes in as "a\nb".
        q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        p->selectAll();
        p->insertPlainText(q);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        if (t->isReadOnly()) {
            ADD_FAILURE() << "Edit " << id << " is read-only.";
            return;
        }
        q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t->selectAll();
        t->insertPlainText(q);
    } else {
        ADD_FAILURE() << "Control " << id << " takes no typing.";
    }
}

void CTestScript::SetCheck(CWnd& dlg, int id, bool checked)
{
    QWidget* w = ControlOf(dlg, id);
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b) {
        if (w)
            ADD_FAILURE() << "Control " << id << " is not a check box or radio button.";
        return;
    }
    // A control already in the wanted state gets no click, so its handlers are not called, and a
    // hidden or disabled one passes. Click checks both when a change is needed.
    if (b->isChecked() == checked)
        return;
    // Clicking a selected radio button leaves it selected; it clears only when another of its
    // group is chosen.
    if (qobject_cast<QRadioButton*>(b) && !checked) {
        ADD_FAILURE() << "Radio button " << id << " cannot be cleared by clicking it.";
        return;
    }
    Click(dlg, id);
}

// Reads through the combo box object, so a disabled or hidden box can be listed too.
std::vector<CString> CTestScript::ComboEntries(CWnd& dlg, int id)
{
    auto* box = static_cast<CComboBox*>(dlg.GetDlgItem(id));
    std::vector<CString> entries;
    for (int i = 0; i < box->GetCount(); ++i) {
        CString text;
        box->GetLBText(i, text);
        entries.push_back(text);
    }
    return entries;
}

void CTestScript::Select(CWnd& dlg, int id, int index)
{
    QWidget* w = ControlOf(dlg, id);
    if (!Reachable(w, id))
        return;
    if (CWnd* c = dlg.GetDlgItem(id))
        c->SetFocus();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // With 3 items, 0 to 2 are accepted; -1 is refused, so the selection cannot be cleared
        // this way.
        if (index < 0 || index >= combo->count()) {
            ADD_FAILURE() << "Combo box " << id << " has no item " << index << ".";
            return;
        }
        combo->setCurrentIndex(index);
        // Qt emits activated only for a person's choice, not for setCurrentIndex, so it is raised
        // by hand. It fires even when the item was already current.
        emit combo->activated(index);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (index < 0 || index >= list->count()) {
            ADD_FAILURE() << "List box " << id << " has no item " << index << ".";
            return;
        }
        list->setCurrentRow(index);
    } else {
        ADD_FAILURE() << "Control " << id << " is not a combo box or list box.";
    }
}

void CTestScript::PressKey(CWnd& wnd, UINT nVirtKey, bool ctrl, bool alt)
{
    QWidget* base = wnd.GetWidget();
    if (!base) {
        ADD_FAILURE() << "PressKey on a window that does not exist.";
        return;
    }
    // The focus may lie in another window or nowhere; the key then goes to the widget of wnd
    // itself.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != base->window())
        target = base;
    // An open drop-down list of the window takes the keys, as on the screen.
    if (QWidget* popup = QApplication::activePopupWidget();
        popup && popup->parentWidget() && popup->parentWidget()->window() == base->window())
        target = popup->focusWidget() ? popup->focusWidget() : popup;
    Qt::KeyboardModifiers mods;
    if (ctrl)
        mods |= Qt::ControlModifier;
    if (alt)
        mods |= Qt::AltModifier;
    const int key = AfxQtKeyFromVirtualKey(nVirtKey);
    // The text that the key would type. Shift is never held, so the key 'A' gives "a"; keys
    // outside these cases, such as arrows, carry no text.
    QString text;
    if (nVirtKey == VK_RETURN)
        text = QStringLiteral("\r");
    else if (nVirtKey == VK_ESCAPE)
        text = QString(QChar(0x1B));
    else if (nVirtKey == VK_SPACE)
        text = QStringLiteral(" ");
    else if ((nVirtKey >= 'A' && nVirtKey <= 'Z') || (nVirtKey >= '0' && nVirtKey <= '9'))
        text = QString(QChar(static_cast<char16_t>(nVirtKey))).toLower();
    // With Ctrl or Alt down the key is a command, and leftover text could be typed into an edit.
    if (ctrl || alt)
        text.clear();
    // Enter or Escape may close the window and destroy the target during any of these events. The
    // pointer then turns null, and the remaining events are skipped.
    const QPointer<QWidget> guard(target);
    // Qt first offers the key as a shortcut override to the same widget (an
    // open list closes on Enter there), then delivers it.
    QKeyEvent shortcut(QEvent::ShortcutOverride, key, mods, text);
    QCoreApplication::sendEvent(target, &shortcut);
    if (!guard)
        return;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(target, &press);
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(guard, &release);
    }
}

// Only a missing control is reported; visibility and enabled state are not checked here.
void CTestScript::Focus(CWnd& dlg, int id)
{
    if (CWnd* c = dlg.GetDlgItem(id))
        c->SetFocus();
    else
        ADD_FAILURE() << "The window has no control " << id << ".";
}

BOOL CTestScript::SaveScreenshot(CWnd& wnd, const CString& path)
{
    return AfxSaveWidgetPicture(wnd.GetWidget(), path);
}
