/*
 * Edits a copy of the dialog's LOGFONT, through the scripted person when there is one and through
 * Qt's font dialog otherwise, and stores the copy only when the choice is accepted. Heights become
 * points on the way into Qt and negative character heights on the way out, both at 96 DPI.
 */
#include "platform/ui/FontDialog.h"

#include "platform/ui/ScriptedPerson.h"
#include "platform/ui/qt/FontMap.h"
#include "platform/ui/qt/QtText.h"

#include <QApplication>
#include <QFontDialog>

#include <algorithm>
#include <cmath>

namespace {

// Points from a logical height at 96 DPI (negative: the character height).
double PointsOf(const LOGFONT& lf)
{
    // A height of 0 names no size, so 8 points stand for it.
    if (lf.lfHeight == 0)
        return 8.0;
    // Either sign gives the same size: -16 and 16 both give 16 * 72 / 96 = 12 points.
    return std::abs(lf.lfHeight) * 72.0 / 96.0;
}

void SetFace(LOGFONT& lf, const CString& face)
{
    // One place is kept for the closing zero, which also cuts off the rest of a longer earlier
    // face.
    const int n = std::min(face.GetLength(), LF_FACESIZE - 1);
    std::copy_n(face.GetString(), n, lf.lfFaceName);
    lf.lfFaceName[n] = 0;
}

}  // namespace

CFontDialog::CFontDialog(LOGFONT* lplfInitial, DWORD dwFlags, void*, CWnd* pParentWnd) : CDialog(0, pParentWnd)
{
    if (lplfInitial)
        m_lf = *lplfInitial;
    m_cf.Flags = dwFlags;
    m_cf.lpLogFont = &m_lf;
}

INT_PTR CFontDialog::DoModal()
{
    LOGFONT chosen = m_lf;
    BOOL ok = FALSE;
    if (CScriptedPerson* person = AfxGetScriptedPerson()) {
        ok = person->ChooseFont(chosen);
    } else if (qApp) {
        const QFont initial =
            AfxMakeFontDialogFont(CString(m_lf.lfFaceName), PointsOf(m_lf), m_lf.lfWeight, m_lf.lfItalic != 0);
        bool accepted = false;
        QWidget* parent = m_pParentWnd ? m_pParentWnd->GetWidget() : QApplication::activeWindow();
        const QFont f = QFontDialog::getFont(&accepted, initial, parent);
        if (accepted) {
            ok = TRUE;
            SetFace(chosen, FromQString(f.family()));
            // 12 points become -16.
            chosen.lfHeight = -static_cast<LONG>(std::lround(f.pointSizeF() * 96.0 / 72.0));
            // The weight comes back as one of two values, whatever finer weight was picked.
            chosen.lfWeight = f.bold() ? FW_BOLD : FW_NORMAL;
            chosen.lfItalic = f.italic() ? 1 : 0;
            chosen.lfUnderline = f.underline() ? 1 : 0;
            chosen.lfStrikeOut = f.strikeOut() ? 1 : 0;
        }
    }
    if (!ok)
        return IDCANCEL;
    m_lf = chosen;
    m_cf.iPointSize = static_cast<int>(std::lround(PointsOf(m_lf) * 10.0));
    // A caller may have pointed m_cf at a LOGFONT of its own; it then gets the result too.
    if (m_cf.lpLogFont && m_cf.lpLogFont != &m_lf)
        *m_cf.lpLogFont = m_lf;
    return IDOK;
}

CString CFontDialog::GetFaceName() const { return CString(m_lf.lfFaceName); }

int CFontDialog::GetSize() const { return static_cast<int>(std::lround(PointsOf(m_lf) * 10.0)); }
