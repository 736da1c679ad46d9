/*
 * Carries out the rich edit control's calls on a Qt text widget, which holds the text, the
 * selection and the default format. Methods look the widget up through EditOf and give a neutral
 * result when there is none. Text enters through FromCallerText, which reduces each line break to
 * one newline, and leaves through WithBreaks, which gives CR or CR LF. Formats enter through ToQt
 * and are read back through FromQt, which fills what a stretch of text does not set from the
 * default format. Format changes are applied inside AfxQuietly.
 */
#include "platform/ui/RichEditCtrl.h"

#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/EditAlignment.h"
#include "platform/ui/qt/FontMap.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/RichEditWidget.h"
#include "platform/ui/qt/WindowData.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// The cast gives null when the window has no widget or one of another class, so callers test the
// result before using it.
AfxRichEditWidget* EditOf(const CWnd* w)
{
    return dynamic_cast<AfxRichEditWidget*>(w->GetWidget());
}

// The control's text with "\n" for each line break (the document's own
// separators, no-break spaces kept; a password's typed text, not its bullets).
QString RawText(const AfxRichEditWidget* e) { return e->PlainText(); }

QString SelectedText(const AfxRichEditWidget* e)
{
    const QTextCursor c = e->textCursor();
    // A password's selection is cut from the typed text by the cursor's offsets, which works only
    // while that text and the document have one character for each other.
    if (e->password)
        return e->secret.mid(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    QString s = c.selectedText();
    // Qt marks breaks in a selection with its own separator characters. Each is replaced by one
    // newline, so the length still equals the selection's.
    for (QChar& ch : s) {
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator)
            ch = u'\n';
    }
    return s;
}

// Line breaks as the caller asked: CR LF, or the control's own CR.
QString WithBreaks(QString s, bool crlf)
{
    s.replace(u'\n', crlf ? QStringLiteral("\r\n") : QStringLiteral("\r"));
    return s;
}

// CR LF must be replaced before the lone CR: in the other order "a\r\nb" would become "a\n\nb",
// with a line too many.
QString FromCallerText(LPCTSTR text)
{
    QString s = ToQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

// Qt counts the separator that ends the last paragraph, so "ab" has a characterCount of 3 and a
// length of 2. An empty document gives 0.
long Length(const AfxRichEditWidget* e)
{
    return std::max(0, e->document()->characterCount() - 1);
}

// The search stops at the array's end, so a name that fills all LF_FACESIZE places without a zero
// is still read within bounds.
QString FaceName(const CHARFORMAT& cf)
{
    const TCHAR* end = std::find(cf.szFaceName, cf.szFaceName + LF_FACESIZE, u'\0');
    return QString(reinterpret_cast<const QChar*>(cf.szFaceName), end - cf.szFaceName);
}

// The array is zeroed first and at most LF_FACESIZE - 1 units are copied, so a longer name is cut
// and the last place stays zero. Nothing of an earlier, longer name remains behind a shorter one.
void SetFaceName(CHARFORMAT& cf, const QString& face)
{
    std::fill(std::begin(cf.szFaceName), std::end(cf.szFaceName), u'\0');
    const int n = static_cast<int>(std::min<qsizetype>(face.size(), LF_FACESIZE - 1));
    std::copy_n(reinterpret_cast<const char16_t*>(face.utf16()), n, cf.szFaceName);
}

// The size field is what tells a CHARFORMAT2 behind a CHARFORMAT reference; the casts to the
// larger record rest on it.
bool IsWide(const CHARFORMAT& cf) { return cf.cbSize >= sizeof(CHARFORMAT2); }

// Sets only the properties named in the mask. The result is meant for merging: a property left out
// keeps its present value in the text, while a masked effect whose bit is clear is turned off.
QTextCharFormat ToQt(const CHARFORMAT& cf)
{
    QTextCharFormat f;
    if (cf.dwMask & CFM_FACE) {
        const QString face = FaceName(cf);
        f.setFontFamilies({AfxMapFontFace(face)});
        // The name asked for is stored beside the mapped family, because the mapping may put
        // another font in its place.
        f.setProperty(AfxRichEditWidget::kFaceProperty, face);
    }
    // Heights are in twips, twenty to a point: 240 becomes 12 points. A height of zero or less is
    // ignored.
    if ((cf.dwMask & CFM_SIZE) && cf.yHeight > 0)
        f.setFontPointSize(cf.yHeight / 20.0);
    if (cf.dwMask & CFM_BOLD)
        f.setFontWeight((cf.dwEffects & CFE_BOLD) ? QFont::Bold : QFont::Normal);
    // This comes after the bold flag, so an explicit weight wins when the mask names both.
    if (IsWide(cf) && (cf.dwMask & CFM_WEIGHT) && static_cast<const CHARFORMAT2&>(cf).wWeight > 0)
        f.setFontWeight(static_cast<const CHARFORMAT2&>(cf).wWeight);
    if (cf.dwMask & CFM_ITALIC)
        f.setFontItalic(cf.dwEffects & CFE_ITALIC);
    if (cf.dwMask & CFM_UNDERLINE)
        f.setFontUnderline(cf.dwEffects & CFE_UNDERLINE);
    if (cf.dwMask & CFM_STRIKEOUT)
        f.setFontStrikeOut(cf.dwEffects & CFE_STRIKEOUT);
    if (cf.dwMask & CFM_COLOR) {
        // The empty brush is still a set property, so merging it replaces an earlier colour.
        // FromQt takes a foreground without a brush style as having no colour of its own.
        if (cf.dwEffects & CFE_AUTOCOLOR)
            f.setForeground(QBrush());
        else
            f.setForeground(QColor(GetRValue(cf.crTextColor), GetGValue(cf.crTextColor), GetBValue(cf.crTextColor)));
    }
    if (IsWide(cf) && (cf.dwMask & CFM_BACKCOLOR)) {
        const auto& cf2 = static_cast<const CHARFORMAT2&>(cf);
        if (cf2.dwEffects & CFE_AUTOBACKCOLOR)
            f.setBackground(QBrush());
        else
            f.setBackground(QColor(GetRValue(cf2.crBackColor), GetGValue(cf2.crBackColor), GetBValue(cf2.crBackColor)));
    }
    return f;
}

// The fields FromQt reports as valid. It overwrites the caller's mask with this value, whatever
// the caller asked for.
constexpr DWORD kReadMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR;

// The format of one character (or of the caret), every field filled in.
void FromQt(const AfxRichEditWidget* e, const QTextCharFormat& f, CHARFORMAT& cf)
{
    // Each property the format lacks falls back on this record, so an empty QTextCharFormat reads
    // as the default format itself.
    const CHARFORMAT2& d = e->defaultFormat;
    const UINT size = cf.cbSize;
    cf.cbSize = size;
    cf.dwMask = kReadMask;
    cf.dwEffects = 0;
    SetFaceName(cf, e->FaceOf(f));
    // Points go back to twips, rounded to the nearest: 12.5 points give 250.
    cf.yHeight = f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0
        ? static_cast<LONG>(std::lround(f.fontPointSize() * 20))
        : d.yHeight;
    // DemiBold and anything heavier count as bold; a lighter weight does not.
    const bool bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold
                                                              : (d.dwEffects & CFE_BOLD) != 0;
    const bool italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : (d.dwEffects & CFE_ITALIC) != 0;
    const bool underline = f.hasProperty(QTextFormat::TextUnderlineStyle) ? f.fontUnderline()
                                                                            : (d.dwEffects & CFE_UNDERLINE) != 0;
    const bool strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut()
                                                                   : (d.dwEffects & CFE_STRIKEOUT) != 0;
    if (bold)
        cf.dwEffects |= CFE_BOLD;
    if (italic)
        cf.dwEffects |= CFE_ITALIC;
    if (underline)
        cf.dwEffects |= CFE_UNDERLINE;
    if (strike)
        cf.dwEffects |= CFE_STRIKEOUT;
    // Three cases in order: a colour of the text's own, the default's automatic colour, or the
    // default's fixed colour. Only the automatic case sets CFE_AUTOCOLOR, and it zeroes the colour
    // so that two such characters compare equal.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
        const QColor c = f.foreground().color();
        cf.crTextColor = RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()), static_cast<BYTE>(c.blue()));
    } else if (d.dwEffects & CFE_AUTOCOLOR) {
        cf.dwEffects |= CFE_AUTOCOLOR;
        cf.crTextColor = 0;
    } else {
        cf.crTextColor = d.crTextColor;
    }
    cf.bCharSet = d.bCharSet;
    cf.bPitchAndFamily = d.bPitchAndFamily;
    if (IsWide(cf)) {
        auto& cf2 = static_cast<CHARFORMAT2&>(cf);
        // The weight is derived from the bold flag, so only 700 or 400 is reported, not the exact
        // weight of the text.
        cf2.wWeight = bold ? 700 : 400;
    }
}

// Copies the masked fields of `from` into the default format.
void MergeDefault(CHARFORMAT2& d, const CHARFORMAT& from)
{
    // Clearing the bit before copying it lets a masked effect be switched off as well as on; an
    // effect outside the mask keeps its state.
    auto effect = [&](DWORD mask, DWORD bit) {
        if (from.dwMask & mask)
            d.dwEffects = (d.dwEffects & ~bit) | (from.dwEffects & bit);
    };
    if (from.dwMask & CFM_FACE)
        std::copy(std::begin(from.szFaceName), std::end(from.szFaceName), d.szFaceName);
    if ((from.dwMask & CFM_SIZE) && from.yHeight > 0)
        d.yHeight = from.yHeight;
    effect(CFM_BOLD, CFE_BOLD);
    effect(CFM_ITALIC, CFE_ITALIC);
    effect(CFM_UNDERLINE, CFE_UNDERLINE);
    effect(CFM_STRIKEOUT, CFE_STRIKEOUT);
    // The colour and its automatic flag are taken together. A fixed colour given later therefore
    // clears CFE_AUTOCOLOR, which would otherwise make FromQt ignore it.
    if (from.dwMask & CFM_COLOR) {
        effect(CFM_COLOR, CFE_AUTOCOLOR);
        d.crTextColor = from.crTextColor;
    }
    if (from.dwMask & CFM_CHARSET)
        d.bCharSet = from.bCharSet;
}

// GetDlgItem gives a rich edit control for a rich edit window.
[[maybe_unused]] const bool g_richEditRegistered = [] {
    // This runs while the program's static objects are initialised. The variable exists for that
    // side effect and its value is not read.
    AfxRegisterWrapperFactory(CtlClass::RichEdit, []() -> CWnd* { return new CRichEditCtrl; });
    return true;
}();

}  // namespace

// Sets up the default format, alignment and reading order first and puts the text in last. The new
// widget is returned to the caller and has the given parent.
QWidget* AfxMakeRichEditWidget(QWidget* parent, const DialogTemplate& tmpl, const DialogControl& c)
{
    auto* e = new AfxRichEditWidget(parent, c.style);
    // The dialog's font is the control's first default format.
    e->defaultFormat.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_COLOR;
    e->defaultFormat.dwEffects = CFE_AUTOCOLOR;
    SetFaceName(e->defaultFormat, ToQString(tmpl.fontName));
    // The template gives points and the format holds twips: 9 becomes 180.
    e->defaultFormat.yHeight = tmpl.fontSize * 20;
    e->ApplyDefaultFormat();
    AfxAlignEditDocument(e->document(), c.style);
    if (c.exStyle & WS_EX_RTLREADING) {
        // defaultTextOption hands out a copy, so the changed option has to be set back on the
        // document. Starting from the present option keeps the other settings it holds.
        QTextOption option = e->document()->defaultTextOption();
        option.setTextDirection(Qt::RightToLeft);
        e->document()->setDefaultTextOption(option);
    }
    e->setPlainText(FromCallerText(c.text.GetString()));
    return e;
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, CtlClass::RichEdit, nullptr, dwStyle, rect, pParentWnd, nID);
}

// Text -------------------------------------------------------------------------

int CRichEditCtrl::GetTextEx(GETTEXTEX* pGetTextEx, LPTSTR lpBuffer) const
{
    const AfxRichEditWidget* e = EditOf(this);
    if (!e || !pGetTextEx || !lpBuffer)
        return 0;
    // The size is in bytes: 20 bytes hold 10 two-byte units, which leaves 9 for text and one for
    // the zero. A buffer too small for one unit is left untouched.
    const int capacity = static_cast<int>(pGetTextEx->cb / sizeof(TCHAR));
    if (capacity <= 0)
        return 0;
    const QString raw = (pGetTextEx->flags & GT_SELECTION) ? SelectedText(e) : RawText(e);
    // Breaks are converted before the text is cut to size, so each CR LF takes two places of the
    // buffer.
    const QString text = WithBreaks(raw, (pGetTextEx->flags & GT_USECRLF) != 0);
    const int n = static_cast<int>(std::min<qsizetype>(text.size(), capacity - 1));
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), n, lpBuffer);
    lpBuffer[n] = u'\0';
    return n;
}

int CRichEditCtrl::SetTextEx(const SETTEXTEX* pSetTextEx, LPCTSTR lpszText)
{
    AfxRichEditWidget* e = EditOf(this);
    if (!e || !pSetTextEx)
        return 0;
    // For the selection, null text stands for empty text and so deletes what is selected. The
    // result is 1 on success and 0 without a widget or a record.
    if (pSetTextEx->flags & ST_SELECTION) {
        ReplaceSel(lpszText ? lpszText : u"", (pSetTextEx->flags & ST_KEEPUNDO) != 0);
    } else {
        // The whole text replaced takes the default format, as the control
        // did: no mark of the text before carries over from the caret.
        e->setCurrentCharFormat(QTextCharFormat());
        e->setPlainText(FromCallerText(lpszText));
    }
    return 1;
}

long CRichEditCtrl::GetTextLengthEx(DWORD dwFlags, UINT nCodePage) const
{
    const AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return 0;
    const QString raw = RawText(e);
    long n = static_cast<long>(raw.size());
    // Each newline in the raw text already counts as one, so adding their number makes each break
    // two. "a\nb" gives 3 without the flag and 4 with it.
    if (dwFlags & GTL_USECRLF)
        n += static_cast<long>(raw.count(u'\n'));
    // UTF-16 takes two bytes a unit, so the count is doubled. UTF-8 length varies by character, so
    // the count so far is dropped and the converted text is measured, with its breaks as the flags
    // ask.
    if (dwFlags & GTL_NUMBYTES) {
        if (nCodePage == CP_UNICODE)
            n *= 2;
        else if (nCodePage == CP_UTF8)
            n = static_cast<long>(WithBreaks(raw, dwFlags & GTL_USECRLF).toUtf8().size());
    }
    return n;
}

// Breaks count as two here, so the result can exceed the largest position SetSel or GetTextRange
// works with.
long CRichEditCtrl::GetTextLength() const { return GetTextLengthEx(GTL_USECRLF | GTL_NUMCHARS); }

// Both ends are clamped to the text, and a negative nLast means its end. In a text of 5 characters
// (2, -1) gives the last three, and (3, 1) gives nothing because the end is raised to the start.
// Breaks come back as a single CR, so the length equals the range.
int CRichEditCtrl::GetTextRange(int nFirst, int nLast, CString& refString) const
{
    const AfxRichEditWidget* e = EditOf(this);
    refString.Empty();
    if (!e)
        return 0;
    const QString raw = RawText(e);
    const int first = std::clamp(nFirst, 0, static_cast<int>(raw.size()));
    const int last = nLast < 0 ? static_cast<int>(raw.size()) : std::clamp(nLast, first, static_cast<int>(raw.size()));
    refString = FromQString(WithBreaks(raw.mid(first, last - first), false));
    return refString.GetLength();
}

// Breaks are given as a single CR, so the string is as long as the range GetSel reports.
CString CRichEditCtrl::GetSelText() const
{
    const AfxRichEditWidget* e = EditOf(this);
    return e ? FromQString(WithBreaks(SelectedText(e), false)) : CString();
}

// Selection --------------------------------------------------------------------

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar)
{
    AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return;
    QTextCursor c = e->textCursor();
    const long len = Length(e);
    // A negative start drops the selection and leaves the caret where it is; the end is then
    // ignored.
    if (nStartChar < 0) {
        c.clearSelection();
    } else {
        // With 10 characters (0, -1) becomes 0 to 10, and (8, 50) becomes 8 to 10.
        const long end = nEndChar < 0 ? len : std::min(nEndChar, len);
        const long start = std::min(nStartChar, len);
        // The ends are put in order, so the anchor is at the lower one and the caret at the
        // higher: (8, 3) selects 3 to 8 with the caret at 8.
        c.setPosition(static_cast<int>(std::min(start, end)));
        c.setPosition(static_cast<int>(std::max(start, end)), QTextCursor::KeepAnchor);
    }
    // textCursor returned a copy; nothing changes in the control until the cursor is set back.
    e->setTextCursor(c);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const
{
    nStartChar = nEndChar = 0;
    if (const AfxRichEditWidget* e = EditOf(this)) {
        const QTextCursor c = e->textCursor();
        nStartChar = c.selectionStart();
        nEndChar = c.selectionEnd();
    }
}

void CRichEditCtrl::GetSel(CHARRANGE& cr) const
{
    long start = 0, end = 0;
    GetSel(start, end);
    cr.cpMin = static_cast<LONG>(start);
    cr.cpMax = static_cast<LONG>(end);
}

void CRichEditCtrl::ReplaceSel(LPCTSTR lpszNewText, BOOL)
{
    AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return;
    QTextCursor c = e->textCursor();
    // insertText removes a selection before it inserts, so empty text is a plain deletion, which
    // Clear relies on. Without a selection the text goes in at the caret, and the caret ends up
    // behind it.
    c.insertText(FromCallerText(lpszNewText));
    e->setTextCursor(c);
}

void CRichEditCtrl::Clear() { ReplaceSel(u""); }

// A password's characters never reach the clipboard.
void CRichEditCtrl::Copy()
{
    if (AfxRichEditWidget* e = EditOf(this); e && !e->password)
        e->copy();
}

void CRichEditCtrl::Cut()
{
    if (AfxRichEditWidget* e = EditOf(this); e && !e->password)
        e->cut();
}

void CRichEditCtrl::Paste()
{
    if (AfxRichEditWidget* e = EditOf(this))
        e->paste();
}

BOOL CRichEditCtrl::Undo()
{
    AfxRichEditWidget* e = EditOf(this);
    // Qt's undo gives no result, so the test beforehand is what tells the caller whether there was
    // a step to take back.
    if (!e || !e->document()->isUndoAvailable())
        return FALSE;
    e->undo();
    return TRUE;
}

BOOL CRichEditCtrl::CanUndo() const
{
    const AfxRichEditWidget* e = EditOf(this);
    return e && e->document()->isUndoAvailable();
}

void CRichEditCtrl::EmptyUndoBuffer()
{
    if (AfxRichEditWidget* e = EditOf(this))
        e->document()->clearUndoRedoStacks();
}

// Lines are the document's paragraphs: a long one wrapped over several rows counts once, and an
// empty document has one. LineFromChar and LineIndex number lines the same way.
int CRichEditCtrl::GetLineCount() const
{
    const AfxRichEditWidget* e = EditOf(this);
    return e ? e->document()->blockCount() : 0;
}

CPoint CRichEditCtrl::PosFromChar(UINT nChar) const
{
    const AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return CPoint(0, 0);
    // Asking the layout for the block's place lays the text out first, even
    // while the control is hidden.
    QTextDocument* document = e->document();
    // A position past the end is brought back to the end of the text, where findBlock still finds
    // a paragraph.
    const int pos = static_cast<int>(std::min<long>(static_cast<long>(nChar), Length(e)));
    // A control not shown yet has not given its text a width: it takes the
    // one it will show it in, and its size lays every line out.
    const qreal shownWidth = document->textWidth();
    // The frame is taken off on both sides: a width of 300 with a frame of 2 leaves 296. The lower
    // bound of 1 keeps a very small control from getting a zero or negative width.
    if (shownWidth <= 0 && e->lineWrapMode() == QTextEdit::WidgetWidth)
        document->setTextWidth(std::max(1, e->width() - 2 * e->frameWidth()));
    (void)document->documentLayout()->documentSize();
    const QTextBlock block = document->findBlock(pos);
    // This rectangle is in document coordinates and covers the whole paragraph; the place of the
    // line within it is added below.
    const QRectF place = document->documentLayout()->blockBoundingRect(block);
    double x = place.left(), y = place.top();
    if (const QTextLayout* layout = block.layout()) {
        // Lines in a layout count from the paragraph's start, so the block's position is
        // subtracted: character 25 in a block starting at 20 is offset 5.
        const QTextLine line = layout->lineForTextPosition(pos - block.position());
        if (line.isValid()) {
            x += line.cursorToX(pos - block.position());
            y += line.y();
        }
    }
    // The control lays its text out afresh when it is shown.
    if (document->textWidth() != shownWidth)
        document->setTextWidth(shownWidth);
    // Moves from document to client coordinates: the viewport's offset inside the control is added
    // and the scrolled distance subtracted. With an offset of 2, an x of 40 and a scroll of 10 the
    // result is 32. The point can be negative for text scrolled out of view.
    const QPoint origin = e->viewport()->mapTo(e, QPoint(0, 0));
    return CPoint(origin.x() + static_cast<int>(x) - e->horizontalScrollBar()->value(),
                  origin.y() + static_cast<int>(y) - e->verticalScrollBar()->value());
}

long CRichEditCtrl::LineFromChar(long nIndex) const
{
    const AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return 0;
    // A negative index asks for the line where the selection starts, or the caret's line when
    // nothing is selected. The result counts from 0.
    const int pos = nIndex < 0 ? e->textCursor().selectionStart() : static_cast<int>(std::min(nIndex, Length(e)));
    return e->document()->findBlock(pos).blockNumber();
}

// A negative line means the one the caret is in. A number past the last line gives an invalid
// block and so -1, which cannot be mistaken for position 0, the start of the first line.
int CRichEditCtrl::LineIndex(int nLine) const
{
    const AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return -1;
    const QTextBlock block =
        nLine < 0 ? e->textCursor().block() : e->document()->findBlockByNumber(nLine);
    return block.isValid() ? block.position() : -1;
}

// State ------------------------------------------------------------------------

void CRichEditCtrl::LimitText(long nChars)
{
    if (AfxRichEditWidget* e = EditOf(this))
        e->limit = nChars > 0 ? nChars : 32767;
}

long CRichEditCtrl::GetLimitText() const
{
    const AfxRichEditWidget* e = EditOf(this);
    return e ? e->limit : 0;
}

BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly)
{
    AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return FALSE;
    e->setReadOnly(bReadOnly);
    // The stored window style is kept in step with the widget; without this, code that reads
    // ES_READONLY from it would see the old state.
    if (WindowData* d = AfxWindowData(e))
        d->style = bReadOnly ? (d->style | ES_READONLY) : (d->style & ~ES_READONLY);
    return TRUE;
}

BOOL CRichEditCtrl::GetModify() const
{
    const AfxRichEditWidget* e = EditOf(this);
    return e && e->document()->isModified();
}

void CRichEditCtrl::SetModify(BOOL bModified)
{
    if (AfxRichEditWidget* e = EditOf(this))
        e->document()->setModified(bModified);
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL bSysColor, COLORREF cr)
{
    AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return 0;
    QPalette p = e->palette();
    // The old colour must be read before the palette is changed, since it is the return value.
    const QColor old = p.color(QPalette::Base);
    const QColor now = bSysColor ? QColor(Qt::white)
                                 : QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
    p.setColor(QPalette::Base, now);
    e->setPalette(p);
    e->viewport()->update();
    return RGB(static_cast<BYTE>(old.red()), static_cast<BYTE>(old.green()), static_cast<BYTE>(old.blue()));
}

DWORD CRichEditCtrl::SetEventMask(DWORD dwEventMask)
{
    AfxRichEditWidget* e = EditOf(this);
    // The new mask replaces the old one whole, and the old one is returned so that a caller can
    // put it back.
    return e ? std::exchange(e->eventMask, dwEventMask) : 0;
}

DWORD CRichEditCtrl::GetEventMask() const
{
    const AfxRichEditWidget* e = EditOf(this);
    return e ? e->eventMask : 0;
}

// Formats ----------------------------------------------------------------------

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf)
{
    AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return FALSE;
    // Fields outside the caller's mask keep their values in the record. The merge comes first, so
    // that the widget applies the updated record.
    MergeDefault(e->defaultFormat, cf);
    AfxQuietly(e, [&] { e->ApplyDefaultFormat(); });
    return TRUE;
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2& cf) { return SetDefaultCharFormat(static_cast<CHARFORMAT&>(cf)); }

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const
{
    const AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return 0;
    // An empty format sets no property, so what comes back is the default format. The caller's
    // cbSize must be set beforehand, as it decides whether the larger record is filled.
    FromQt(e, QTextCharFormat(), cf);
    return cf.dwMask;
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2& cf) const
{
    return GetDefaultCharFormat(static_cast<CHARFORMAT&>(cf));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf)
{
    AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return FALSE;
    // Only masked properties are in this format, so making a mixed selection bold leaves its
    // faces, sizes and colours alone.
    const QTextCharFormat f = ToQt(cf);
    // A change of format is not a change of the text.
    AfxQuietly(e, [&] { e->mergeCurrentCharFormat(f); });
    return TRUE;
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2& cf)
{
    // The base reference still refers to the whole record: cbSize marks it as the larger one, and
    // ToQt then reads the weight and background from it.
    return SetSelectionCharFormat(static_cast<CHARFORMAT&>(cf));
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const
{
    const AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return 0;
    const QTextCursor c = e->textCursor();
    // Qt gives the format of the character before the cursor's position. This first reading is the
    // answer for a bare caret and the one the selected characters are compared with.
    FromQt(e, c.charFormat(), cf);
    if (!c.hasSelection())
        return cf.dwMask;
    // Over a selection, only what every character shares is reported.
    QTextCursor walk(e->document());
    CHARFORMAT one;
    one.cbSize = cf.cbSize;
    // Because a position describes the character before it, the walk starts one past the
    // selection's start: for 3 to 6 it visits 4, 5 and 6, which are characters 3, 4 and 5.
    for (int pos = c.selectionStart() + 1; pos <= c.selectionEnd(); ++pos) {
        walk.setPosition(pos);
        FromQt(e, walk.charFormat(), one);
        // A difference clears only the mask bit; the value in cf stays that of the first reading.
        // Callers must therefore test the mask before they use a field.
        if (FaceName(one) != FaceName(cf))
            cf.dwMask &= ~CFM_FACE;
        if (one.yHeight != cf.yHeight)
            cf.dwMask &= ~CFM_SIZE;
        // The exclusive or leaves just the effects that differ, so this is nonzero when one
        // character is bold and the other is not.
        if ((one.dwEffects ^ cf.dwEffects) & CFE_BOLD)
            cf.dwMask &= ~CFM_BOLD;
        if ((one.dwEffects ^ cf.dwEffects) & CFE_ITALIC)
            cf.dwMask &= ~CFM_ITALIC;
        if (one.crTextColor != cf.crTextColor)
            cf.dwMask &= ~CFM_COLOR;
    }
    return cf.dwMask;
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2& cf) const
{
    return GetSelectionCharFormat(static_cast<CHARFORMAT&>(cf));
}

BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMAT2& cf)
{
    AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return FALSE;
    QTextCursor c = e->textCursor();
    // The word is selected in a copy of the cursor that is not set back, so the user's selection
    // and caret stay as they were.
    c.select(QTextCursor::WordUnderCursor);
    const QTextCharFormat f = ToQt(cf);
    AfxQuietly(e, [&] { c.mergeCharFormat(f); });
    return TRUE;
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& pf)
{
    AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return FALSE;
    // Starts empty and takes only the masked properties, so the merge leaves the other settings of
    // each selected paragraph alone.
    QTextBlockFormat f;
    if (pf.dwMask & PFM_RTLPARA)
        f.setLayoutDirection((pf.wEffects & PFE_RTLPARA) ? Qt::RightToLeft : Qt::LeftToRight);
    if (pf.dwMask & PFM_ALIGNMENT) {
        // Left and right follow the reading order, as on the original platform.
        f.setAlignment(pf.wAlignment == PFA_RIGHT    ? Qt::AlignTrailing
                       : pf.wAlignment == PFA_CENTER ? Qt::AlignHCenter
                                                     : Qt::AlignLeading);
    }
    QTextCursor c = e->textCursor();
    AfxQuietly(e, [&] { c.mergeBlockFormat(f); });
    return TRUE;
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const
{
    const AfxRichEditWidget* e = EditOf(this);
    if (!e)
        return 0;
    // Only the paragraph at the caret is read, even when the selection covers several with
    // different formats.
    const QTextBlockFormat f = e->textCursor().blockFormat();
    pf.dwMask = PFM_RTLPARA | PFM_ALIGNMENT;
    pf.wEffects = f.layoutDirection() == Qt::RightToLeft ? PFE_RTLPARA : 0;
    // A paragraph the program never aligned has the control's own alignment.
    const Qt::Alignment a = (f.hasProperty(QTextFormat::BlockAlignment) ? f.alignment()
                                                                         : e->document()->defaultTextOption().alignment()) &
                            Qt::AlignHorizontal_Mask;
    // Centre is tested first, then the trailing side; whatever is left, justified text included,
    // is reported as PFA_LEFT.
    pf.wAlignment = (a & Qt::AlignHCenter) ? PFA_CENTER : (a & (Qt::AlignTrailing | Qt::AlignRight)) ? PFA_RIGHT : PFA_LEFT;
    return pf.dwMask;
}
