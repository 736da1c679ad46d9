#include "platform/ui/Button.h"

#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/WindowData.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>

namespace {
QAbstractButton* ButtonOf(const CWnd* w) { return qobject_cast<QAbstractButton*>(w->GetWidget()); }
}  // namespace

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, CtlClass::Button, lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const
{
    QAbstractButton* b = ButtonOf(this);
    if (!b)
        return BST_UNCHECKED;
    if (auto* c = qobject_cast<QCheckBox*>(b); c && c->checkState() == Qt::PartiallyChecked)
        return BST_INDETERMINATE;
    if (b->property("afxHeld").toBool())
        return BST_UNCHECKED;  // held down is a look, not a check
    return b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    QAbstractButton* b = ButtonOf(this);
    if (!b)
        return;
    AfxQuietly(b, [&] {
        if (auto* c = qobject_cast<QCheckBox*>(b); c && nCheck == BST_INDETERMINATE) {
            c->setTristate(true);
            c->setCheckState(Qt::PartiallyChecked);
        } else {
            b->setChecked(nCheck == BST_CHECKED);
        }
    });
}

UINT CButton::GetState() const
{
    QAbstractButton* b = ButtonOf(this);
    if (!b)
        return 0;
    UINT state = static_cast<UINT>(GetCheck());
    if (b->isDown() || (b->property("afxHeld").toBool() && b->isChecked()))
        state |= BST_PUSHED;
    if (b->hasFocus())
        state |= BST_FOCUS;
    return state;
}

void CButton::SetState(BOOL bHighlight)
{
    // The button shows held down until told otherwise. Qt lets a push button
    // spring back when it loses the focus, so a held push button is shown as
    // a checked one, which keeps its look until it is released or clicked.
    QAbstractButton* b = ButtonOf(this);
    if (!b)
        return;
    auto* push = qobject_cast<QPushButton*>(b);
    if (push && (bHighlight || push->property("afxHeld").toBool())) {
        AfxQuietly(b, [&] {
            push->setProperty("afxHeld", bHighlight != FALSE);
            // Unchecked while still checkable: dropping the checkable flag
            // clears the check without a repaint, and the button would stay
            // drawn held.
            if (bHighlight)
                push->setCheckable(true);
            push->setChecked(bHighlight != FALSE);
            push->setCheckable(bHighlight != FALSE);
        });
        if (!bHighlight)
            push->setDown(false);
        push->update();
        return;
    }
    b->setDown(bHighlight != FALSE);
}

UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFF; }

void CButton::SetButtonStyle(UINT nStyle, BOOL)
{
    const DWORD old = GetStyle();
    ModifyStyle(old & 0xFF, nStyle & 0xFF);
}

void CButton::Click()
{
    if (QAbstractButton* b = ButtonOf(this))
        b->click();
}
