// The rule table's row and column commands: Add, Move and Delete Row,
// Included Features, Feature Set, the Source Text column and the wheel.
#include <algorithm>

#include "docshared/SemanticDomainNamesDlg.h"
#include "document/QM1Doc.h"
#include "grammar/Builder/GrammarBuilderTenseAspectMoodDlg.h"
#include "grammar/Builder/TenseAspectMoodRow.h"
#include "openers/WindowOpeners.h"

void CGrammarBuilderTenseAspectMoodDlg::OnAddRow()
{
    CDataGrid* grid = m_grid.GetGrid();
    if (!grid)
        return;
    const long n = grid->GetRowCount() + 1;
    if (n > kTamMaxRows) {
        AfxMessageBox(u"This table holds at most 500 rules, so no row can be added.", MB_OK);
        return;
    }
    grid->SetRowCount(n);
    SetCellText(n - 1, 0, u"1");
    EnsureCommentRows(n);
    m_rowComments.SetAt(n - 1, u"  ");
    m_rowCommentFonts.SetAt(n - 1, CString());
    if (n > 18)
        m_grid.GetRows().SetProp19(2, n - 18);
}

void CGrammarBuilderTenseAspectMoodDlg::OnMoveRow()
{
    if (m_currentRow < 0) {
        AfxMessageBox(u"Please click on the row you want to move.", MB_OK);
        return;
    }
    CString question;
    question.Format(u"Do you want to move row %d?", m_currentRow + 1);
    if (AfxMessageBox(question, MB_YESNO) == IDYES)
        m_movePending = TRUE;
}

void CGrammarBuilderTenseAspectMoodDlg::OnCellEditedGrid1675(short, long row, long column, long, long* cancel)
{
    CDataGrid* grid = m_grid.GetGrid();
    if (!grid || row < 0 || row >= grid->GetRowCount())
        return;
    if (!m_movePending) {
        if (column == 0)
            SaveRow(static_cast<int>(row), TRUE);
        return;
    }
    const int from = m_currentRow;
    const int to = static_cast<int>(row);
    m_movePending = FALSE;
    // The click only says where the row goes: it ticks no Status cell and
    // leaves no row current.
    if (cancel)
        *cancel = 1;
    if (from < 0 || from >= grid->GetRowCount())
        return;
    if (to < from)
        grid->MoveRow(from, to);
    else
        grid->MoveRow(from, to < grid->GetRowCount() - 1 ? to + 1 : CDataGrid::AtEnd);
    EnsureCommentRows(std::max(from, to) + 1);
    // The box may hold edits of the moved row not yet in its entry.
    m_commentBox.GetText(m_commentText, 1200);
    m_rowComments.SetAt(from, m_commentText);
    m_rowCommentFonts.SetAt(from, EncodeCommentFonts());
    std::vector<CString> comments, fonts;
    for (int i = 0; i < m_rowComments.GetSize(); ++i) {
        comments.push_back(m_rowComments.GetAt(i));
        fonts.push_back(m_rowCommentFonts.GetAt(i));
    }
    TenseAspectMoodRow::MoveRowEntry(comments, from, to);
    TenseAspectMoodRow::MoveRowEntry(fonts, from, to);
    for (int i = 0; i < m_rowComments.GetSize(); ++i) {
        m_rowComments.SetAt(i, comments[static_cast<std::size_t>(i)]);
        m_rowCommentFonts.SetAt(i, fonts[static_cast<std::size_t>(i)]);
    }
    SaveAllRows();
    // The grid still selects a row, and the box would go on showing the
    // moved row's comment while what is typed there went nowhere: the
    // selected row becomes the current one, with its own comment in the box.
    m_currentRow = -1;
    OnCurrentCellChangedGrid1675(0);
}

void CGrammarBuilderTenseAspectMoodDlg::OnKeyDownGrid1675(short* keyCode, short)
{
    if (!keyCode || *keyCode != 46 || m_currentRow < 0 || !m_language.IsEmpty())
        return;
    *keyCode = 0;
    if (AfxMessageBox(u"Are you sure you want to delete this row?", MB_YESNO) != IDYES)
        return;
    const int deleted = m_currentRow;
    m_pDoc->DeleteRule(RuleType(), 1, CString(), deleted + 1, TRUE);
    // The comments of the rows after it move up with their rows.
    if (deleted < m_rowComments.GetSize()) {
        m_rowComments.RemoveAt(deleted);
        m_rowCommentFonts.RemoveAt(deleted);
    }
    EnsureCommentRows(kTamMaxRows);
    m_changed = TRUE;
    const int n = StoredRowCount(CString());
    m_grid.GetGrid()->SetRowCount(n);
    FillRuleGrid();
    m_currentRow = -1;
    OnCurrentCellChangedGrid1675(0);
}

void CGrammarBuilderTenseAspectMoodDlg::OnIncludedFeatures()
{
    CSemanticDomainNamesDlg picker(this);
    picker.Document = m_pDoc;
    picker.Mode = m_mode == 1 ? 8 : 11;
    if (picker.DoModal() != IDOK)
        return;
    m_pDoc->SetIncludedFeatures(m_mode == 1 ? 0 : 2,
                                TenseAspectMoodRow::NormaliseIncludedFeatures(picker.Selection, m_mode));
    m_grid.GetColumns().SetProp20(2, 0);
    BuildGridColumns();
    FillRuleGrid();
    OnCurrentCellChangedGrid1675(0);
}

void CGrammarBuilderTenseAspectMoodDlg::OnFeatureSet()
{
    OpenerInputs in;
    in.doc = m_pDoc;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::FeatureSet, in, out, this) != IDOK)
        return;
    BuildGridColumns();
    FillRuleGrid();
    OnCurrentCellChangedGrid1675(0);
}

void CGrammarBuilderTenseAspectMoodDlg::OnAddColumnForSourceText()
{
    m_includeSourceText = IsDlgButtonChecked(IDC_TAM_SOURCE_TEXT_COLUMN) == BST_CHECKED;
    if (m_includeSourceText || !m_language.IsEmpty()) {
        m_pDoc->SetFlagProperty(13, m_includeSourceText ? 1 : 0);
    } else {
        // The column goes from every rule with the setting, or stays in all.
        const auto kept = m_pDoc->SpeechStyleRulesIncludeSourceText;
        if (!m_pDoc->ChangeProjectAtOnce([&] {
                const int n = StoredRowCount(CString());
                for (int r = 0; r < n; ++r) {
                    CString input, output, comment, commentFonts;
                    int status = 0;
                    m_pDoc->GetSpeechStyleRule(r, &input, &output, &comment, &commentFonts, &status, CString());
                    const CString without = TenseAspectMoodRow::WithoutSourceText(input);
                    if (without != input &&
                        !m_pDoc->SaveSpeechStyleRule(r, without, output, comment, commentFonts, status))
                        return FALSE;
                }
                return m_pDoc->SetFlagProperty(13, 0);
            })) {
            m_pDoc->SpeechStyleRulesIncludeSourceText = kept;
            m_includeSourceText = kept ? TRUE : FALSE;
            CheckDlgButton(IDC_TAM_SOURCE_TEXT_COLUMN, m_includeSourceText ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    BuildGridColumns();
    FillRuleGrid();
    OnCurrentCellChangedGrid1675(0);
}

long CGrammarBuilderTenseAspectMoodDlg::WheelTarget(long t, long n, short d)
{
    if (d < 0) {
        if (d >= -120 && t < n)
            t = t + 1;
        else if (d >= -240)
            t = t + 10 < n ? t + 10 : n - 1;
        else
            t = t + 40 < n ? t + 40 : (t + 20 < n ? t + 20 : n - 1);
    } else {
        if (d <= 120 && t > 0)
            t = t - 1;
        else if (d <= 240)
            t = t > 10 ? t - 10 : 0;
        else
            t = t > 40 ? t - 40 : (t > 20 ? t - 20 : 0);
    }
    // One step down from the last row would pass the end of the grid.
    return std::clamp(t, 0L, std::max(0L, n - 1));
}

BOOL CGrammarBuilderTenseAspectMoodDlg::OnMouseWheel(UINT, short delta, CPoint)
{
    CDatatblRows rows = m_grid.GetRows();
    rows.SetProp19(2, WheelTarget(rows.GetProp19(2), rows.GetCount(), delta));
    return TRUE;
}
