/*
 * Gives one edit interface over two Qt widgets: QLineEdit for single-line and QPlainTextEdit for
 * multi-line controls. Each method asks LineOf or PlainEditOf which widget is attached, and with
 * neither it does nothing or returns a default. Multi-line character positions pass through
 * ToWidgetPos on the way in and FromWidgetPos on the way out, so callers see two-character line
 * breaks throughout.
 */
#include "platform/ui/Edit.h"

#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/EditValidator.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/WindowData.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Positions: a multi-line edit counts a line break as two characters (CR LF),
// as its text reads back; the widget counts one. These convert.
namespace {

QLineEdit* LineOf(const CWnd* w) { return qobject_cast<QLineEdit*>(w->GetWidget()); }
QPlainTextEdit* PlainEditOf(const CWnd* w) { return qobject_cast<QPlainTextEdit*>(w->GetWidget()); }

// In "a\nb" the caller's position 3 is the "b": the units run 1, 3 and the result is 2. Position
// 2, between CR and LF, also gives 2, just after the break. Positions past the end stop at the
// text's length.
int ToWidgetPos(const QString& text, int pos)
{
    int i = 0;
    for (int units = 0; i < text.size() && units < pos; ++i)
        units += text[i] == u'\n' ? 2 : 1;
    return i;
}

// The reverse count: in "a\nb" widget position 2 becomes 1 + 2 = 3.
int FromWidgetPos(const QString& text, int pos)
{
    int units = 0;
    for (int i = 0; i < pos && i < text.size(); ++i)
        units += text[i] == u'\n' ? 2 : 1;
    return units;
}

}  // namespace

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, CtlClass::Edit, nullptr, dwStyle, rect, pParentWnd, nID);
}

// Zero and negative values are both stored as 0, which GetLimitText reads as no limit. A
// single-line edit keeps the number in its edit rules, other widgets in their window data, and
// GetLimitText must look in the same places.
void CEdit::LimitText(int nChars)
{
    if (QLineEdit* e = LineOf(this))
        AfxEditRules(e)->limit = nChars > 0 ? nChars : 0;
    else if (WindowData* d = AfxWindowData(GetWidget()))
        d->limitText = nChars > 0 ? nChars : 0;
}

UINT CEdit::GetLimitText() const
{
    if (QLineEdit* e = LineOf(this)) {
        const int limit = AfxEditRules(e)->limit;
        return limit > 0 ? static_cast<UINT>(limit) : 0x7FFFFFFEu;
    }
    WindowData* d = AfxWindowData(GetWidget());
    return d && d->limitText > 0 ? static_cast<UINT>(d->limitText) : 0x7FFFFFFEu;
}

// A negative start drops the selection, and a negative end stands for the end of the text. On
// "hello", (0, -1) selects 0 to 5, and (3, 99) is cut back to 3 to 5.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    if (QLineEdit* e = LineOf(this)) {
        const int len = static_cast<int>(e->text().size());
        if (nStartChar < 0) {
            e->deselect();
            return;
        }
        const int start = std::min(nStartChar, len);
        const int end = nEndChar < 0 ? len : std::min(nEndChar, len);
        e->setSelection(start, end - start);
    } else if (QPlainTextEdit* p = PlainEditOf(this)) {
        const QString text = p->toPlainText();
        QTextCursor cur = p->textCursor();
        if (nStartChar < 0) {
            cur.clearSelection();
        } else {
            const int start = ToWidgetPos(text, nStartChar);
            const int end = nEndChar < 0 ? static_cast<int>(text.size()) : ToWidgetPos(text, nEndChar);
            // The first call places both anchor and caret at start; KeepAnchor then moves only the
            // caret, which creates the selection.
            cur.setPosition(start);
            cur.setPosition(end, QTextCursor::KeepAnchor);
        }
        // textCursor() returned a copy, so the change shows only once it is set back.
        p->setTextCursor(cur);
    }
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    nStartChar = nEndChar = 0;
    if (QLineEdit* e = LineOf(this)) {
        // QLineEdit reports -1 as the selection start when nothing is selected, so the caret
        // position serves as both ends instead.
        if (e->hasSelectedText()) {
            nStartChar = e->selectionStart();
            nEndChar = e->selectionEnd();
        } else {
            nStartChar = nEndChar = e->cursorPosition();
        }
    } else if (QPlainTextEdit* p = PlainEditOf(this)) {
        const QString text = p->toPlainText();
        const QTextCursor cur = p->textCursor();
        nStartChar = FromWidgetPos(text, cur.selectionStart());
        nEndChar = FromWidgetPos(text, cur.selectionEnd());
    }
}

// Packs start into the low word and end into the high word. Each holds 16 bits, so positions above
// 65535 need the two-argument overload.
DWORD CEdit::GetSel() const
{
    int s = 0, e = 0;
    GetSel(s, e);
    return MAKELONG(static_cast<WORD>(s), static_cast<WORD>(e));
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL)
{
    const CString text(lpszNewText);
    if (QLineEdit* e = LineOf(this)) {
        e->insert(ToQString(text));
    } else if (QPlainTextEdit* p = PlainEditOf(this)) {
        QString q = ToQString(text);
        // The widget stores a break as one character, so CR LF pairs are folded before insertion.
        q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        p->textCursor().insertText(q);
    }
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    if (QLineEdit* e = LineOf(this))
        e->setReadOnly(bReadOnly);
    else if (QPlainTextEdit* p = PlainEditOf(this))
        p->setReadOnly(bReadOnly);
    else
        return FALSE;
    return TRUE;
}

// Counts text blocks, that is lines ended by a break; a long line wrapped over several rows counts
// once.
int CEdit::GetLineCount() const
{
    if (QPlainTextEdit* p = PlainEditOf(this))
        return p->document()->blockCount();
    return 1;
}

int CEdit::LineFromChar(int nIndex) const
{
    QPlainTextEdit* p = PlainEditOf(this);
    if (!p)
        return 0;
    const QString text = p->toPlainText();
    // A negative index means the line of the caret, whose position is already in widget units and
    // needs no conversion.
    const int pos = nIndex < 0 ? p->textCursor().position() : ToWidgetPos(text, nIndex);
    return p->document()->findBlock(pos).blockNumber();
}

int CEdit::LineIndex(int nLine) const
{
    QPlainTextEdit* p = PlainEditOf(this);
    if (!p)
        return nLine <= 0 ? 0 : -1;
    const int line = nLine < 0 ? p->textCursor().blockNumber() : nLine;
    const QTextBlock block = p->document()->findBlockByNumber(line);
    if (!block.isValid())
        return -1;
    return FromWidgetPos(p->toPlainText(), block.position());
}

int CEdit::LineLength(int nLine) const
{
    if (QLineEdit* e = LineOf(this))
        return static_cast<int>(e->text().size());
    QPlainTextEdit* p = PlainEditOf(this);
    if (!p)
        return 0;
    // As the original: the argument is a character index of the line.
    const QString text = p->toPlainText();
    const QTextBlock block = nLine < 0 ? p->textCursor().block() : p->document()->findBlock(ToWidgetPos(text, nLine));
    // A block's length includes its separator, hence the minus one. In "ab\ncd", index 4 falls in
    // the second block, whose length 3 gives 2.
    return block.isValid() ? block.length() - 1 : 0;
}

// Copies at most nMaxLength characters and writes no terminator, so the caller must go by the
// returned count. A single-line edit ignores nIndex, and an invalid line copies nothing and
// returns 0.
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    CString line;
    if (QLineEdit* e = LineOf(this)) {
        line = FromQString(e->text());
    } else if (QPlainTextEdit* p = PlainEditOf(this)) {
        const QTextBlock block = p->document()->findBlockByNumber(nIndex);
        if (block.isValid())
            line = FromQString(block.text());
    }
    const int n = std::min(line.GetLength(), nMaxLength);
    std::copy_n(line.GetString(), n, lpszBuffer);
    return n;
}

void CEdit::LineScroll(int nLines, int)
{
    // This scroll bar counts in lines, and setValue keeps the result within its range.
    if (QPlainTextEdit* p = PlainEditOf(this))
        p->verticalScrollBar()->setValue(p->verticalScrollBar()->value() + nLines);
}

BOOL CEdit::GetModify() const
{
    if (QLineEdit* e = LineOf(this))
        return e->isModified();
    if (QPlainTextEdit* p = PlainEditOf(this))
        return p->document()->isModified();
    return FALSE;
}

void CEdit::SetModify(BOOL bModified)
{
    if (QLineEdit* e = LineOf(this))
        e->setModified(bModified);
    else if (QPlainTextEdit* p = PlainEditOf(this))
        p->document()->setModified(bModified);
}

void CEdit::Clear()
{
    // Going through ReplaceSel covers both widget kinds and, unlike Cut, leaves the clipboard
    // alone.
    ReplaceSel(u"");
}

void CEdit::Copy()
{
    if (QLineEdit* e = LineOf(this))
        e->copy();
    else if (QPlainTextEdit* p = PlainEditOf(this))
        p->copy();
}

void CEdit::Cut()
{
    if (QLineEdit* e = LineOf(this))
        e->cut();
    else if (QPlainTextEdit* p = PlainEditOf(this))
        p->cut();
}

void CEdit::Paste()
{
    if (QLineEdit* e = LineOf(this))
        e->paste();
    else if (QPlainTextEdit* p = PlainEditOf(this))
        p->paste();
}

// TRUE means that a widget received the command, not that there was a change to undo.
BOOL CEdit::Undo()
{
    if (QLineEdit* e = LineOf(this)) {
        e->undo();
        return TRUE;
    }
    if (QPlainTextEdit* p = PlainEditOf(this)) {
        p->undo();
        return TRUE;
    }
    return FALSE;
}
