// What a click on the grid does: the right button (event 53) edits the cell
// it is on (the stem, the gloss dialog, the related-language stems, a
// heading's feature or form name, the deep form and the form cells), the
// left button (event 50) edits the deep form and form cells in Forms mode
// too, selects a row by its heading and gives the stems the domain being
// assigned.
#include "views/Lexicon/TargetView.h"
#include "views/Lexicon/TargetViewColours.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/Utilities.h"
#include "lexicon/NewEntryFields.h"

namespace {

using TargetViewColours::kWhite;

}  // namespace

BOOL CTargetView::PromptForText(int mode, const CString& fontName, CString& text)
{
    CNewWordDlg dlg(this);
    dlg.Mode = mode;
    dlg.Category = m_category;
    dlg.Document = m_pDoc;
    dlg.FontName = fontName;
    dlg.Text = text;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    UpdateData(TRUE);
    text = dlg.Text;
    return TRUE;
}

int CTargetView::EntryOfRow(int row)
{
    if (row < 0)
        return -1;
    return m_subsetActive ? EntryOfSubsetRow(row) : row;
}

BOOL CTargetView::EditEntryGloss(int entry)
{
    CNewWordGlossDlg dlg(this);
    PresetEntryGloss(dlg, *m_pDoc, m_category, entry);
    // Only what the dialog shows is written back: the user-defined fields,
    // form references and spare fields it never shows keep their values.
    return dlg.DoModal() == IDOK && StoreEntryGloss(*m_pDoc, m_category, entry, dlg);
}

void CTargetView::OnGridEvent53(short, long row, long column, long /*shift*/, long* /*cancel*/)
{
    if (column == 0 && row >= 0 && m_category > 8) {
        if (row < m_rowCount)
            RenameMorpheme(static_cast<int>(row));
        return;
    }
    if (column == 0 && row >= 0) {
        if (m_subsetActive) {
            AfxMessageBox(u"You can't edit the stems when you're looking at a subset of the entries.",
                MB_ICONINFORMATION);
            return;
        }
        ChangeEntryStem(static_cast<int>(row));
        return;
    }
    if (m_category > 8)
        return;
    if (row >= 0 && (column == 1 || (column > 2 && m_mode == ModeStems))) {
        const int e = EntryOfRow(static_cast<int>(row));
        if (e >= 0 && EditEntryGloss(e))
            FillGrid(m_category);
        return;
    }
    if (row >= 0 && column == 2 && m_mode == ModeStems) {
        if (!m_showRelatedStems)
            return;
        const int e = EntryOfRow(static_cast<int>(row));
        if (e < 0)
            return;
        CString text = m_pDoc->GetTargetEntryTableField(m_category, e, 5);
        if (!PromptForText(14, m_pDoc->GetTargetFontName(FALSE, CString()), text))
            return;
        m_pDoc->SetTargetEntryField(m_category, e, 13, text);
        FillGrid(m_category);
        return;
    }
    if (m_mode == ModeStems)
        return;
    if (m_mode == ModeFeatures && row < 0 && column > 1) {
        RenameFeatureOfColumn(static_cast<int>(column));
        return;
    }
    if (m_mode == ModeForms && row < 0 && column > 2) {
        RenameFormOfColumn(static_cast<int>(column));
        return;
    }
    if (m_mode != ModeForms || row < 0 || column < 2)
        return;
    const int e = EntryOfRow(static_cast<int>(row));
    if (e < 0)
        return;
    const CString font = m_pDoc->GetTargetFontName(FALSE, CString());
    if (column == 2) {
        CString text = m_pDoc->GetTargetEntryField(m_category, e, 9);
        if (!PromptForText(26, font, text))
            return;
        // The deep form is stored by the cell change, the project first.
        ApplyFormCellChange(static_cast<int>(row), 2, e, text.IsEmpty() ? CString(u" ") : text);
        return;
    }
    CString former = CUtilities::RemoveBracketedParts(m_pDoc->GetTargetEntryField(m_category, e, column + 8));
    if (former.Left(1) == u"&")
        former = former.Mid(1);
    CString text = former;
    if (!PromptForText(26, font, text))
        return;
    if (text.IsEmpty())
        text = u" ";
    CUtilities utilities;
    utilities.m_pDoc = m_pDoc;
    utilities.SetSuppletiveForm(m_category, e, static_cast<int>(column) - 2, former, text, TRUE);
    ApplyFormCellChange(static_cast<int>(row), static_cast<int>(column), e, text);
}

// The form cells' prompt stays on the right button: a left press also
// begins the double click that types a form in place.
void CTargetView::OnGridEvent50(short button, long row, long column, long shift, long* cancel)
{
    if (m_category > 8) {
        if (column == 0 && row >= 0 && row < m_rowCount)
            ListRulesInsertingRow(static_cast<int>(row));
        return;
    }
    // In Forms mode either button edits the deep form or form of the cell.
    if (m_mode == ModeForms && row >= 0 && column >= 2) {
        OnGridEvent53(button, row, column, shift, cancel);
        return;
    }
    if (row >= 0 && column < 0) {
        m_selectedRow = m_selectedRow == row ? -1 : static_cast<int>(row);
        m_grid.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        return;
    }
    if (m_assigningDomain && row >= 0)
        AssignDomainByClick(static_cast<int>(row), static_cast<int>(column));
}

void CTargetView::AssignDomainByClick(int row, int column)
{
    if (m_assignPressPending) {
        m_btnNew.SetState(TRUE);
        m_assignPressPending = FALSE;
    }
    if (column != 0 || m_category > 8)
        return;
    const int e = EntryOfRow(row);
    if (e < 0)
        return;
    const CString domain = m_assignDomain;
    const CString current = m_pDoc->GetTargetEntryField(m_category, e, 8);
    CString updated;
    long colour = kWhite;
    if (current.IsEmpty()) {
        updated = domain;
    } else {
        // Whole items only: "Farm" is not found in "Farming".
        CString list = u", " + current + u",";
        const CString item = u", " + domain + u",";
        const int at = list.Find(item);
        if (at < 0) {
            updated = current + u", " + domain;
        } else {
            list = list.Left(at) + u"," + list.Mid(at + item.GetLength());
            if (list.Left(2) == u", ")
                list = list.Mid(2);
            else if (list.Left(1) == u",")
                list = list.Mid(1);
            if (list.Right(1) == u",")
                list = list.Left(list.GetLength() - 1);
            updated = list;
            colour = GridBackColour();
        }
    }
    m_pDoc->SetTargetEntryField(m_category, e, 7, updated);
    // The cell follows what the project holds now.
    if (m_pDoc->GetTargetEntryField(m_category, e, 8) != updated)
        return;
    m_grid.GetCells().GetItem(row, 0).SetBackColor(colour);
    m_grid.GetCells().GetItem(row, 2).SetValue(updated);
}
