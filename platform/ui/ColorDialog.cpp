/*
 * Takes a colour from the scripted person if there is one, else from Qt's dialog, and stores it
 * only on acceptance.
 */
#include "platform/ui/ColorDialog.h"

#include "platform/ui/ScriptedPerson.h"
#include "platform/ui/qt/GdiData.h"

#include <QApplication>
#include <QColorDialog>

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CDialog(0, pParentWnd)
{
    m_cc.Flags = dwFlags | (clrInit != 0 ? CC_RGBINIT : 0);
    m_cc.rgbResult = clrInit;
}

INT_PTR CColorDialog::DoModal()
{
    COLORREF chosen = (m_cc.Flags & CC_RGBINIT) ? m_cc.rgbResult : RGB(0, 0, 0);
    BOOL ok = FALSE;
    if (CScriptedPerson* person = AfxGetScriptedPerson()) {
        ok = person->ChooseColor(chosen);
    } else if (qApp) {
        QWidget* parent = m_pParentWnd ? m_pParentWnd->GetWidget() : QApplication::activeWindow();
        const QColor c = QColorDialog::getColor(AfxQtColor(chosen), parent);
        // Qt returns an invalid colour when the dialog is cancelled.
        if (c.isValid()) {
            ok = TRUE;
            chosen = AfxColorRef(c);
        }
    }
    // With neither a scripted person nor a running application, this also ends in IDCANCEL and
    // rgbResult stays as it was.
    if (!ok)
        return IDCANCEL;
    m_cc.rgbResult = chosen;
    return IDOK;
}
