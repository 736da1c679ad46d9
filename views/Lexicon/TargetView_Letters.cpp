// Moving quickly through a long lexicon: to the first stem of a letter, and
// by the mouse wheel.
#include "views/Lexicon/TargetView.h"

#include "document/QM1Doc.h"
#include "views/Lexicon/LetterJump.h"
#include "views/Lexicon/TargetViewIds.h"

void CTargetView::OnSelchangeCombo1948()
{
    UpdateData(TRUE);
    const int row = FirstRowOfLetter(*m_pDoc, m_comboLetter, m_letterIndex, m_rowCount,
        [this](int r) { return GetRowEntryField(m_category, r, 0); });
    if (row >= 0)
        m_grid.GetRows().SetProp19(2, row);
    m_grid.SetFocus();
}

BOOL CTargetView::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*point*/)
{
    const int n = m_rowCount;
    int t = static_cast<int>(m_grid.GetRows().GetProp19(2));
    if (delta < 0) {
        if (delta >= -120 && t < n)
            t += 1;
        else if (delta >= -240)
            t = t + 10 < n ? t + 10 : n - 1;
        else
            t = t + 40 < n ? t + 40 : (t + 20 < n ? t + 20 : n - 1);
    } else {
        if (delta <= 120 && t > 0)
            t -= 1;
        else if (delta <= 240)
            t = t > 10 ? t - 10 : 0;
        else
            t = t > 40 ? t - 40 : (t > 20 ? t - 20 : 0);
    }
    // The top row is always one of the rows.
    if (t > n - 1)
        t = n - 1;
    if (t < 0)
        t = 0;
    m_grid.GetRows().SetProp19(2, t);
    return TRUE;
}

void CTargetView::OnDrawItem(int id, LPDRAWITEMSTRUCT item)
{
    if (id != IDC_TG_LETTER || !item) {
        CFormView::OnDrawItem(id, item);
        return;
    }
    DrawLetterComboItem(m_comboLetter, m_smallTargetFont, item);
}
