// The popups over grid 1325: over a token's word and label its category and
// features, over its target word (after Generate) what the rules did to it.
#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "grammar/GrammarIssues/TokenFeatureText.h"
#include "grammar/VerbForms/FormHistoryText.h"
#include "grammar/VerbForms/HistoryBox.h"
#include "shared/FontRuns.h"

namespace {

// The upper band (word and label rows), the lower band (the target word),
// and the top 8 pixels, which count as a band of their own for the test
// whether anything changed.
int BandAt(long y, const CRect& cell)
{
    const long below = y - cell.top;
    return below < 8 ? 3 : below < 40 ? 1 : 2;
}

}  // namespace

void CGrammarBuilderVPGenerationDlg::HidePopup()
{
    if (!m_popupVisible)
        return;
    if (m_popup.GetSafeHwnd())
        m_popup.ShowWindow(SW_HIDE);
    m_popupVisible = FALSE;
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CGrammarBuilderVPGenerationDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    HidePopup();
    m_hoverToken = -1;
    CDialog::OnMouseMove(nFlags, point);
}

void CGrammarBuilderVPGenerationDlg::OnMouseMoveGrid1325(short, short, long x, long y)
{
    const int band = BandAt(y, m_lastCell);
    const bool inside = x >= m_lastCell.left && x <= m_lastCell.right && y >= m_lastCell.top && y <= m_lastCell.bottom;
    if (inside)
        m_hoverLeftHalf = x <= m_lastCell.left + (m_lastCell.right - m_lastCell.left) / 2;
    if (m_popupVisible && inside && band == m_lastBand)
        return;
    HidePopup();
    m_hoverToken = -1;
    int token = -1;
    for (int i = 0; i < m_rows.m_tokenCount; ++i) {
        float l = 0, t = 0, r = 0, b = 0;
        if (!m_grid.GetCells().GetItem(0, i).GetRect(2, &l, &t, &r, &b))
            continue;
        m_lastCell = CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
        if (x >= l && x <= r && y >= t && y <= b) {
            token = i;
            break;
        }
    }
    if (token < 0)
        return;
    m_hoverToken = token;
    m_lastBand = y - m_lastCell.top < 40 ? 1 : 2;
    m_hoverLeftHalf = x <= m_lastCell.left + (m_lastCell.right - m_lastCell.left) / 2;
    const CString& label = m_rows.m_tokenLabels.GetAt(token);
    const int category = CGrammarIssueStructure::GetLabelCategory(label);
    if (label.IsEmpty() || category == 0)
        return;
    if (m_lastBand == 1)
        ShowPopupText(CTokenFeatureText::DescribeTokenFeatures(*m_pDoc, label), m_lastCell.left);
    else if (m_showingGenerated)
        ShowTokenHistory(token, category, m_lastCell.left, m_lastCell.bottom);
}

void CGrammarBuilderVPGenerationDlg::CreatePopup() { RecreatePopupBox(m_popup, *this); }

void CGrammarBuilderVPGenerationDlg::ShowPopupText(const CString& text, int x)
{
    if (text.IsEmpty())
        return;
    CreatePopup();
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    m_popup.SetDefaultCharFormat(arial);
    int width = 0, height = 0;
    // Measured in the face the popup shows, so that every line fits.
    CDC* dc = m_popup.GetDC();
    CFont* old = dc ? dc->SelectObject(&m_arialFont) : nullptr;
    const CString wrapped = CTokenFeatureText::WrapPopupText(
        text, [dc](const CString& line) { return dc ? dc->GetTextExtent(line) : CSize(0, 0); }, width, height);
    if (dc) {
        dc->SelectObject(old);
        m_popup.ReleaseDC(dc);
    }
    // Room for the border and the box's own margins.
    width += 12;
    height += 10;
    if (wrapped.IsEmpty())
        return;
    int left = x + 100;
    if (left + width > 800)
        left = std::max(1, 800 - width);
    m_popup.MoveWindow(left, 150, width, height);
    m_popup.SetSel(0, -1);
    m_popup.SetTextEx(wrapped, 1200, ST_SELECTION);
    m_popup.SetSel(0, 0);
    m_popup.ShowWindow(SW_SHOW);
    m_popupVisible = TRUE;
}

void CGrammarBuilderVPGenerationDlg::ShowTokenHistory(int token, int category, int x, int)
{
    const CString history = token < m_tokenHistories.GetSize() ? m_tokenHistories.GetAt(token) : CString();
    if (history.IsEmpty())
        return;
    // A noun's label has three codes before its features, another word's
    // two, a phrase's or clause's none.
    const int leadingCodes = category == 1 ? 3 : CGrammarIssueStructure::IsWordCategory(category) ? 2 : 0;
    CreatePopup();
    ShowHistoryBox(m_popup,
                   CFormHistoryText::Build(history, CFormHistoryText::DocumentDescriber(*m_pDoc),
                                           CFormHistoryText::DocumentNamer(*m_pDoc, category), leadingCodes),
                   m_targetFontName, x + 100, 170, 800);
    m_popupVisible = TRUE;
}
