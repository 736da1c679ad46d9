// Moving quickly through a long lexicon: to the first stem of a letter, and
// by the mouse wheel.
#include "views/Lexicon/TargetView.h"

#include "document/QM1Doc.h"
#include "shared/GridWheel.h"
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
    m_grid.GetRows().SetProp19(2, GridWheelTopRow(m_grid.GetRows().GetProp19(2), delta, m_rowCount));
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
