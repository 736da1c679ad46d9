// Moving quickly through a long lexicon: to the first stem of a letter, and
// by the mouse wheel.
#include "views/Lexicon/TargetView.h"

#include "document/QM1Doc.h"

void CTargetView::OnSelchangeCombo1948()
{
    UpdateData(TRUE);
    CString sequence, ignored;
    int fontType = 0;
    m_pDoc->GetSortingSequence(sequence, ignored, fontType, TRUE);
    const int items = m_comboLetter.GetCount();
    // A letter no stem begins with gives way to the next letter that one does.
    for (int j = 0; m_letterIndex >= 0 && m_letterIndex + j < items; ++j) {
        CString letter;
        m_comboLetter.GetLBText(m_letterIndex + j, letter);
        // The companions: the other members of the letter's unit ("b/B|").
        CString companions;
        const int at = sequence.Find(u"|" + letter + u"/");
        if (at >= 0) {
            const int from = at + letter.GetLength() + 2;
            const int bar = sequence.Find(u'|', from);
            companions = bar < 0 ? sequence.Mid(from) : sequence.Mid(from, bar - from);
        }
        for (int r = 0; r < m_rowCount; ++r) {
            CString stem = GetRowEntryField(m_category, r, 0);
            if (stem.Left(1) == u"-")
                stem = stem.Mid(1);
            if (stem.IsEmpty())
                continue;
            if (stem.Left(letter.GetLength()) == letter || companions.Find(stem[0]) >= 0) {
                m_grid.GetRows().SetProp19(2, r);
                m_grid.SetFocus();
                return;
            }
        }
    }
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
