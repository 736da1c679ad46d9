/*
 * Turns edit styles into QTextEdit settings and translates Qt's events and signals into parent
 * notifications, as far as eventMask asks for them. Key and mouse events go through Filter first,
 * and reach QTextEdit only when the parent lets them pass. The text limit is applied separately to
 * typed keys and to inserted text. For a password the document holds only bullets, while secret
 * follows each change through contentsChange.
 */
#include "platform/ui/qt/RichEditWidget.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/FontMap.h"
#include "platform/ui/qt/WindowData.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

AfxRichEditWidget::AfxRichEditWidget(QWidget* parent, DWORD style) : QTextEdit(parent)
{
    multiLine = (style & ES_MULTILINE) != 0;
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setReadOnly(style & ES_READONLY);
    // Lines wrap only in a multi-line control that has neither horizontal scrolling style.
    const bool wrap = multiLine && !(style & (ES_AUTOHSCROLL | WS_HSCROLL));
    setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!(style & WS_BORDER))
        setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(1);
    QObject::connect(this, &QTextEdit::textChanged, this, [this]() {
        if (eventMask & ENM_CHANGE)
            AfxNotifyParent(AfxHandle(this), EN_CHANGE);
    });
    if (style & ES_PASSWORD) {
        password = true;
        QObject::connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { PasswordChanged(position, removed, added); });
    }
    // Both signals are needed, since a selection can change while the caret stays, and one change
    // may raise both; the function drops the repeat.
    QObject::connect(this, &QTextEdit::cursorPositionChanged, this, [this]() { AfxRichEditSelectionMoved(this); });
    QObject::connect(this, &QTextEdit::selectionChanged, this, [this]() { AfxRichEditSelectionMoved(this); });
}

QString AfxRichEditWidget::PlainText() const
{
    if (password)
        return secret;
    // Each separator is one character and becomes one "\n", so offsets in this text match document
    // positions.
    QString s = document()->toRawText();
    for (QChar& ch : s) {
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator)
            ch = u'\n';
    }
    return s;
}

void AfxRichEditWidget::PasswordChanged(int position, int removed, int added)
{
    // Putting in the bullets raises contentsChange again; without this flag the bullets would
    // overwrite the typed text in secret.
    if (m_masking)
        return;
    // The counts may take in the document's closing paragraph mark.
    const QString shown = document()->toRawText();
    // For example, "x" typed into an empty control may be reported as 1 removed and 2 added at 0.
    // With secret empty and one character shown, the clamps make that 0 removed and 1 added.
    position = std::clamp(position, 0, static_cast<int>(secret.size()));
    removed = std::clamp(removed, 0, static_cast<int>(secret.size()) - position);
    added = std::clamp(added, 0, static_cast<int>(shown.size()) - position);
    // With secret "abc" and "x" typed after the first bullet, position is 1 and added is 1, so
    // secret becomes "axbc". This must come before the masking, while the document still shows the
    // "x".
    secret.replace(position, removed, shown.mid(position, added));
    if (added == 0)
        return;
    const int caret = textCursor().position();
    const int anchor = textCursor().anchor();
    m_masking = true;
    QTextCursor mask(document());
    mask.setPosition(position);
    mask.setPosition(position + added, QTextCursor::KeepAnchor);
    mask.insertText(QString(added, QChar(0x25CF)), mask.charFormat());
    m_masking = false;
    QTextCursor c = textCursor();
    // The mask has the same length as the text it replaces, so the saved positions still fit.
    // Setting the anchor first and then moving to the caret keeps the selection's direction.
    c.setPosition(anchor);
    c.setPosition(caret, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void AfxRichEditSelectionMoved(AfxRichEditWidget* w)
{
    const QTextCursor c = w->textCursor();
    const long start = c.selectionStart(), end = c.selectionEnd();
    if (start == w->m_selStart && end == w->m_selEnd)
        return;
    // Stored before the mask is tested and before the parent is told, so a move made while reports
    // are off is not reported later, and a nested call for the same selection returns at once. The
    // initial -1 values match no real selection.
    w->m_selStart = start;
    w->m_selEnd = end;
    if (!(w->eventMask & ENM_SELCHANGE))
        return;
    SELCHANGE sc;
    sc.nmhdr.code = EN_SELCHANGE;
    sc.chrg.cpMin = static_cast<LONG>(start);
    sc.chrg.cpMax = static_cast<LONG>(end);
    sc.seltyp = start == end ? SEL_EMPTY : SEL_TEXT;
    AfxNotifyParent(AfxHandle(w), sc.nmhdr);
}

QString AfxRichEditWidget::FaceOf(const QTextCharFormat& f) const
{
    // A format without the property has no face of its own, and the control's default face is
    // given.
    const QVariant face = f.property(kFaceProperty);
    if (face.isValid())
        return face.toString();
    return QString::fromUtf16(defaultFormat.szFaceName);
}

void AfxRichEditWidget::ApplyDefaultFormat()
{
    // yHeight is in twentieths of a point, so 200 gives 10 points. AfxMakeFont maps the face for
    // display only; defaultFormat keeps the name as given.
    QFont font = AfxMakeFont(CString(defaultFormat.szFaceName), defaultFormat.yHeight / 20.0,
        (defaultFormat.dwEffects & CFE_BOLD) != 0, (defaultFormat.dwEffects & CFE_ITALIC) != 0);
    font.setUnderline(defaultFormat.dwEffects & CFE_UNDERLINE);
    font.setStrikeOut(defaultFormat.dwEffects & CFE_STRIKEOUT);
    document()->setDefaultFont(font);
    QPalette p = palette();
    // With the automatic colour set, crTextColor is ignored and the text is black.
    if (defaultFormat.dwEffects & CFE_AUTOCOLOR)
        p.setColor(QPalette::Text, Qt::black);
    else
        p.setColor(QPalette::Text,
            QColor(GetRValue(defaultFormat.crTextColor), GetGValue(defaultFormat.crTextColor),
                GetBValue(defaultFormat.crTextColor)));
    setPalette(p);
}

bool AfxRichEditWidget::Filter(QWidget* target, QEvent* e)
{
    const HWND h = AfxHandle(this);
    // Captures the handle and not the widget, because the parent's handler may destroy the widget.
    // A vanished window counts as kept, so the callers return without touching it again.
    auto offer = [h](UINT message, WPARAM wParam, LPARAM lParam) {
        MSGFILTER mf;
        mf.nmhdr.code = EN_MSGFILTER;
        mf.msg = message;
        mf.wParam = wParam;
        mf.lParam = lParam;
        // Kept when the parent says so, or when its handler closed the window.
        return AfxNotifyParent(h, mf.nmhdr) != 0 || !IsWindow(h);
    };
    MSG msg;
    const bool known = AfxMessageFromEvent(target, e, msg);
    if (known && offer(msg.message, msg.wParam, msg.lParam))
        return true;
    // The characters a key press types are offered too (also for keys
    // that have no virtual-key code, as with text in other scripts).
    if (e->type() == QEvent::KeyPress && (!known || msg.message == WM_KEYDOWN)) {
        for (QChar ch : static_cast<QKeyEvent*>(e)->text()) {
            // Skips control characters, such as the one Ctrl+A types, except Enter, Backspace and
            // Tab.
            if (ch.unicode() < 0x20 && ch != u'\r' && ch != u'\b' && ch != u'\t')
                continue;
            if (offer(WM_CHAR, ch.unicode(), known ? msg.lParam : 1))
                return true;
        }
    }
    return false;
}

void AfxRichEditWidget::contextMenuEvent(QContextMenuEvent* e)
{
    const HWND h = AfxHandle(this);
    if (CWnd* self = CWnd::FromHandle(h)) {
        // A menu asked for from the keyboard has no mouse position, which WM_CONTEXTMENU marks
        // with -1, -1.
        const QPoint g = e->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1) : e->globalPos();
        self->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MakePointLParam(g.x(), g.y()));
    }
    e->accept();
}

bool AfxRichEditWidget::event(QEvent* e)
{
    // Done here and not in keyPressEvent, so the parent sees a key before Qt uses it, for instance
    // Tab to move the focus.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && (eventMask & ENM_KEYEVENTS) &&
        Filter(this, e))
        return true;
    return QTextEdit::event(e);
}

bool AfxRichEditWidget::viewportEvent(QEvent* e)
{
    // A scroll area gets its mouse events on the viewport, so they are offered from here and not
    // from event().
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        if ((eventMask & ENM_MOUSEEVENTS) && Filter(viewport(), e))
            return true;
        break;
    default:
        break;
    }
    return QTextEdit::viewportEvent(e);
}

void AfxRichEditWidget::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !multiLine) {
        // An ignored key goes on to the parent widget, so Enter in a single-line control can still
        // serve the dialog.
        e->ignore();
        return;
    }
    // Qt's editor types nothing for Ctrl+Enter; here it is a new line.
    const bool newLine = enter && (e->modifiers() & Qt::ControlModifier);
    const QString typed = e->text();
    // Only keys that add text are held to the limit; arrows, Backspace, Delete and Ctrl shortcuts
    // still work in a full control.
    const bool types = enter || (!typed.isEmpty() && typed[0].unicode() >= 0x20 && typed[0] != QChar(0x7F));
    if (types && limit > 0) {
        const QTextCursor c = textCursor();
        // characterCount includes the closing paragraph mark, hence the -1, and the selection is
        // left out because typing replaces it. With limit 10, ten characters and three selected,
        // length is 7 and the key passes. A limit of 0 means none.
        const long length = document()->characterCount() - 1 - (c.selectionEnd() - c.selectionStart());
        if (length >= limit) {
            AfxNotifyParent(AfxHandle(this), EN_MAXTEXT);
            return;
        }
    }
    // Handled without the base class; in a read-only control the key is taken but changes nothing.
    if (newLine) {
        if (!isReadOnly()) {
            textCursor().insertBlock();
            ensureCursorVisible();
        }
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void AfxRichEditWidget::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    if (limit > 0) {
        const QTextCursor c = textCursor();
        // With limit 10, eight characters and two selected, room is 4, so a paste of six
        // characters loses its last two.
        const long room = limit - (document()->characterCount() - 1 - (c.selectionEnd() - c.selectionStart()));
        if (room <= 0)
            return;
        text.truncate(room);
    }
    textCursor().insertText(text);
}
