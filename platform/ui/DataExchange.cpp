/*
 * Copies values between a dialog's controls and the program's variables, in the direction
 * m_bSaveAndValidate gives: nonzero reads the controls, zero fills them. The exchange functions
 * find their control through PrepareCtrl or PrepareEditCtrl, which note it as the last control.
 * The DDV checks and Fail rely on that note, so a check belongs straight after the exchange of its
 * value. A refused value ends in Fail, which throws: later exchanges do not run, while variables
 * read earlier keep their new values.
 */
#include "platform/ui/DataExchange.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/EditValidator.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/TemplateBuilder.h"
#include "platform/ui/qt/WindowData.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cmath>
#include <cstdlib>

namespace {

// A missing control throws in the Prepare calls, so c needs no null test; for a widget of another
// kind, a caller's qobject_cast gives null.
QWidget* ControlWidget(CDataExchange* pDX, int nIDC, bool edit)
{
    CWnd* c = edit ? pDX->PrepareEditCtrl(nIDC) : pDX->PrepareCtrl(nIDC);
    return c->GetWidget();
}

// The number in a text; FALSE when it is not one.
bool ParseInteger(CString text, long long& value)
{
    text.Trim();
    const std::string s = text.ToUtf8();
    if (s.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    // errno is cleared first because strtoll sets it on overflow but never resets it. Testing *end
    // refuses trailing text: "12" passes, "12abc" stops at the a and fails.
    value = std::strtoll(s.c_str(), &end, 10);
    return errno == 0 && end && *end == 0;
}

bool ParseReal(CString text, double& value)
{
    text.Trim();
    const std::string s = text.ToUtf8();
    if (s.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(s.c_str(), &end);
    // strtod gives infinity for "1e999" and also accepts "inf" and "nan"; isfinite refuses all
    // three.
    return end && *end == 0 && std::isfinite(value);
}

// The limits of T are compared as long long, so T must have a range that fits in it. For short,
// 40000 parses but is above 32767 and is refused; 3000000000 is taken for a UINT and refused for
// an int.
template <typename T>
void TextInteger(CDataExchange* pDX, int nIDC, T& value, bool isUnsigned)
{
    CWnd* c = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString text;
        c->GetWindowText(text);
        long long v = 0;
        if (!ParseInteger(text, v) || (isUnsigned && v < 0) || v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max())) {
            AfxMessageBox(isUnsigned ? u"Please enter a positive integer." : u"Please enter an integer.");
            pDX->Fail();
        }
        value = static_cast<T>(v);
    } else {
        CString text;
        if (isUnsigned)
            text.Format(u"%llu", static_cast<unsigned long long>(value));
        else
            text.Format(u"%lld", static_cast<long long>(value));
        c->SetWindowText(text);
    }
}

template <typename T>
void TextReal(CDataExchange* pDX, int nIDC, T& value, int digits)
{
    CWnd* c = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString text;
        c->GetWindowText(text);
        double v = 0;
        if (!ParseReal(text, v)) {
            AfxMessageBox(u"Please enter a number.");
            pDX->Fail();
        }
        value = static_cast<T>(v);
    } else {
        CString text;
        // digits counts significant digits, not decimals: with 7, a float 0.1 shows as 0.1 rather
        // than 0.100000001.
        text.Format(u"%.*g", digits, static_cast<double>(value));
        c->SetWindowText(text);
    }
}

}  // namespace

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    if (!c) {
        CString msg;
        msg.Format(u"The dialog has no control %d.", nIDC);
        throw CInvalidArgException(msg);
    }
    m_idLastControl = nIDC;
    // Clearing the edit mark here keeps one left by an earlier control from reaching this one;
    // PrepareEditCtrl sets it again afterwards, so its call to this method must come first.
    m_bEditLastControl = FALSE;
    return c;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* c = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return c;
}

// Never returns: both ways out throw CUserException. Only when saving does the focus go back to
// the last control.
void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate)
        throw CUserException();
    if (CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(m_idLastControl) : nullptr) {
        c->SetFocus();
        // With the text selected, typing replaces the refused entry. A combo box can be marked as
        // edit too but matches neither cast, so it gets just the focus.
        if (m_bEditLastControl) {
            if (auto* e = qobject_cast<QLineEdit*>(c->GetWidget()))
                e->selectAll();
            else if (auto* p = qobject_cast<QPlainTextEdit*>(c->GetWidget()))
                p->selectAll();
        }
    }
    throw CUserException();
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // Once attached, later passes return before PrepareCtrl and so leave the note of the last
    // control as it was.
    if (rControl.m_hWnd)
        return;
    CWnd* c = pDX->PrepareCtrl(nIDC);
    rControl.SubclassWindow(c->m_hWnd);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* c = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        c->GetWindowText(value);
    else
        c->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { TextInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { TextInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { TextInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { TextInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { TextReal(pDX, nIDC, value, 7); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { TextReal(pDX, nIDC, value, 15); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    auto* b = qobject_cast<QAbstractButton*>(ControlWidget(pDX, nIDC, false));
    if (!b)
        return;
    // cb is null for buttons that are no check box: BST_INDETERMINATE loads into them as
    // unchecked.
    auto* cb = qobject_cast<QCheckBox*>(b);
    if (pDX->m_bSaveAndValidate) {
        if (cb && cb->checkState() == Qt::PartiallyChecked)
            value = BST_INDETERMINATE;
        else
            value = b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    } else {
        AfxQuietly(b, [&] {
            if (cb && value == BST_INDETERMINATE) {
                cb->setTristate(true);
                cb->setCheckState(Qt::PartiallyChecked);
            } else {
                b->setChecked(value == BST_CHECKED);
            }
        });
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    QWidget* first = ControlWidget(pDX, nIDC, false);
    int index = 0;
    // -1 remains when no button is checked.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    for (QWidget* w : AfxRadioGroup(first)) {
        auto* r = qobject_cast<QRadioButton*>(w);
        if (!r)
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (r->isChecked())
                value = index;
        } else {
            AfxQuietly(r, [&] { r->setChecked(index == value); });
        }
        // Skipped widgets do not count: with a label between two radio buttons, the second is
        // still 1.
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    auto* c = qobject_cast<QComboBox*>(ControlWidget(pDX, nIDC, false));
    if (!c)
        return;
    // An index outside the list loads as no selection: with 3 items, 3 becomes -1.
    if (pDX->m_bSaveAndValidate)
        index = c->currentIndex();
    else
        AfxQuietly(c, [&] { c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1); });
}

namespace {

// Takes the combo box's text, or selects the first item that starts with
// (exact: equals) the text, without regard to case.
void ExchangeComboText(CDataExchange* pDX, int nIDC, CString& value, bool exact)
{
    auto* c = qobject_cast<QComboBox*>(ControlWidget(pDX, nIDC, true));
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = FromQString(c->currentText());
        return;
    }
    AfxQuietly(c, [&] {
        const QString text = ToQString(value);
        int found = -1;
        // The first match wins. With "Red" and "Redwood", the value "redw" gives 1 by prefix but
        // -1 when exact.
        for (int i = 0; i < c->count() && found < 0; ++i) {
            const QString item = c->itemText(i);
            if (exact ? item.compare(text, Qt::CaseInsensitive) == 0 : item.startsWith(text, Qt::CaseInsensitive))
                found = i;
        }
        // an edit field keeps its selection when only the prefix search misses
        if (found >= 0 || exact || !c->isEditable())
            c->setCurrentIndex(found);
        // Has to follow setCurrentIndex, which puts the item's own text in the field: "red" stays
        // as given instead of turning into "Red".
        if (c->isEditable())
            c->setEditText(text);
    });
}

}  // namespace

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) { ExchangeComboText(pDX, nIDC, value, false); }

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) { ExchangeComboText(pDX, nIDC, value, true); }

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    auto* l = qobject_cast<QListWidget*>(ControlWidget(pDX, nIDC, false));
    if (!l)
        return;
    if (pDX->m_bSaveAndValidate)
        index = l->currentRow();
    else
        AfxQuietly(l, [&] { l->setCurrentRow(index); });
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    auto* l = qobject_cast<QListWidget*>(ControlWidget(pDX, nIDC, false));
    if (!l)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = l->currentItem() ? FromQString(l->currentItem()->text()) : CString();
        return;
    }
    AfxQuietly(l, [&] {
        const QString text = ToQString(value);
        for (int i = 0; i < l->count(); ++i) {
            if (l->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
                l->setCurrentRow(i);
                // Leaves only the lambda, past the clearing of the row below.
                return;
            }
        }
        l->setCurrentRow(-1);
    });
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    // The control comes from the last exchange, not from a parameter, so another exchange in
    // between would put the limit on the wrong one.
    CWnd* c = pDX->m_pDlgWnd ? pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl) : nullptr;
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            CString msg;
            msg.Format(u"Please enter no more than %d characters.", nChars);
            AfxMessageBox(msg, MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        return;
    }
    // Loading sets the limit of what may be typed.
    if (!c)
        return;
    if (auto* e = qobject_cast<QLineEdit*>(c->GetWidget()))
        AfxEditRules(e)->limit = nChars;
    else if (WindowData* d = AfxWindowData(c->GetWidget()))
        d->limitText = nChars;
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    // Both bounds are allowed: for 1 to 10, 1 and 10 pass and 11 is refused. Loading checks
    // nothing, so a value out of range is shown without a message.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString msg;
    msg.Format(u"Please enter an integer between %d and %d.", minVal, maxVal);
    AfxMessageBox(msg, MB_ICONEXCLAMATION);
    pDX->Fail();
}
