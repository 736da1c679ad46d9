/*
 * Lets the user enter a block of rows, a direction and a distance, and accepts them only if the
 * shifted block still fits the table. Each number exists twice, as the text in its edit and as an
 * integer; leaving an edit or moving a spin button refreshes the integer, and OnOK derives all
 * three again from the text. The caller sets MaxRow before opening the dialog and reads the
 * integers after IDOK.
 */
#include "ontology/CorrectOntologyLinkingsDlg.h"

#include "shared/TextParts.h"

BEGIN_MESSAGE_MAP(CCorrectOntologyLinkingsDlg, CDialog)
    ON_BN_CLICKED(IDC_UP, &CCorrectOntologyLinkingsDlg::OnDirection)
    ON_BN_CLICKED(IDC_DOWN, &CCorrectOntologyLinkingsDlg::OnDirection)
    ON_EN_KILLFOCUS(IDC_START, &CCorrectOntologyLinkingsDlg::OnKillFocusStart)
    ON_EN_KILLFOCUS(IDC_END, &CCorrectOntologyLinkingsDlg::OnKillFocusEnd)
    ON_EN_KILLFOCUS(IDC_ROWS, &CCorrectOntologyLinkingsDlg::OnKillFocusRows)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CCorrectOntologyLinkingsDlg::CCorrectOntologyLinkingsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CCorrectOntologyLinkingsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // IDC_UP is the first button of the group, so Direction is 0 for up and 1 for down.
    DDX_Radio(pDX, IDC_UP, Direction);
    DDX_Text(pDX, IDC_START, StartRowText);
    DDV_MaxChars(pDX, StartRowText, 5);
    DDX_Text(pDX, IDC_END, EndRowText);
    DDV_MaxChars(pDX, EndRowText, 5);
    DDX_Text(pDX, IDC_ROWS, RowsToMoveText);
    DDV_MaxChars(pDX, RowsToMoveText, 5);
}

// Overwrites whatever the caller put in the direction and row fields; MaxRow is the one input that
// counts. The base call comes first because GetDlgItem needs the controls to exist.
BOOL CCorrectOntologyLinkingsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Direction = 1;
    StartRow = EndRow = RowsToMove = 1;
    StartRowText = EndRowText = RowsToMoveText = u"1";
    const short highest = static_cast<short>(MaxRow);
    for (int id : {IDC_START_SPIN, IDC_END_SPIN, IDC_ROWS_SPIN}) {
        auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(id));
        spin->SetRange(1, id == IDC_ROWS_SPIN ? 10 : highest);
        spin->SetPos(1);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CCorrectOntologyLinkingsDlg::OnDirection()
{
    UpdateData(TRUE);
    SetDlgItemText(IDC_ROWS_LABEL, Direction == 0 ? u"Number of Rows to Move Mappings Up:"
                                                  : u"Number of Rows to Move Mappings Down:");
}

void CCorrectOntologyLinkingsDlg::OnKillFocusStart()
{
    UpdateData(TRUE);
    StartRow = LeadingNumber(StartRowText);
}

void CCorrectOntologyLinkingsDlg::OnKillFocusEnd()
{
    UpdateData(TRUE);
    EndRow = LeadingNumber(EndRowText);
}

void CCorrectOntologyLinkingsDlg::OnKillFocusRows()
{
    UpdateData(TRUE);
    RowsToMove = LeadingNumber(RowsToMoveText);
}

// Spin buttons report a new position as SB_THUMBPOSITION. The scroll bar pointer is null when the
// message comes from the window's own scroll bar, which has no id to look up.
void CCorrectOntologyLinkingsDlg::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar)
{
    if (nSBCode != SB_THUMBPOSITION || !pScrollBar)
        return;
    const int id = pScrollBar->GetDlgCtrlID();
    const int position = static_cast<CSpinButtonCtrl*>(GetDlgItem(id))->GetPos();
    if (id == IDC_START_SPIN)
        StartRow = position;
    else if (id == IDC_END_SPIN)
        EndRow = position;
    else if (id == IDC_ROWS_SPIN)
        RowsToMove = position;
}

void CCorrectOntologyLinkingsDlg::OnOK()
{
    // The numbers as the edits show them now, whichever way they got there.
    UpdateData(TRUE);
    StartRow = LeadingNumber(StartRowText);
    EndRow = LeadingNumber(EndRowText);
    RowsToMove = LeadingNumber(RowsToMoveText);
    // Equal values pass and mean a block of one row.
    if (StartRow > EndRow) {
        AfxMessageBox(u"Attention: The 'End Row' value must be larger than the 'Start Row' value.  Please correct "
                      u"this situation.",
            MB_OK);
        return;
    }
    // The mappings have MaxRow rows: a block is not moved past either end.
    const bool outside = StartRow < 1 || EndRow > MaxRow || RowsToMove < 1 ||
        (Direction == 0 && StartRow - RowsToMove < 1) || (Direction == 1 && EndRow + RowsToMove > MaxRow);
    // With MaxRow 100, rows 5 to 10 can go up by 4, landing on 1 to 6, but not by 5, since 5 - 5
    // is 0. Rows 90 to 98 can go down by 2 but not by 3. A refusal returns before CDialog::OnOK,
    // so the dialog stays open for correction.
    if (outside) {
        CString message;
        message.Format(u"Attention: The rows to move must lie between 1 and %d, and the mappings moved may not pass "
                       u"the first or the last row.  Please correct this situation.",
            MaxRow);
        AfxMessageBox(message, MB_OK);
        return;
    }
    CDialog::OnOK();
}
