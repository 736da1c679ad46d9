#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "document/QM1Doc.h"

using D = CBreakPointStructuralDlg;

BEGIN_MESSAGE_MAP(CBreakPointStructuralDlg, CDialog)
    ON_BN_CLICKED(IDC_GS_TERMINATE, &D::OnTerminate)
    ON_BN_CLICKED(IDC_GS_UNTIL_INPUT_FOUND, &D::OnUntilInputStructureFound)
    ON_BN_CLICKED(IDC_GS_NEXT_WORD, &D::OnNextWord)
    ON_BN_CLICKED(IDC_GS_NEXT_STRUCTURE, &D::OnNextStructure)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CBreakPointStructuralDlg, CDialog)
    ON_EVENT(CBreakPointStructuralDlg, IDC_GS_STRUCTURE_GRID, 54, OnOwnerDrawStructureGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CBreakPointStructuralDlg, IDC_GS_STRUCTURE_GRID, -606, OnMouseMoveStructureGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CBreakPointStructuralDlg, IDC_GS_TABLE_GRID, 54, OnOwnerDrawTableGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CBreakPointStructuralDlg, IDC_GS_TABLE_GRID, -606, OnMouseMoveTableGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

CBreakPointStructuralDlg::CBreakPointStructuralDlg(CWnd* parent) : CDialog(IDD_GRAMMAR_SPY, parent) {}

CBreakPointStructuralDlg::~CBreakPointStructuralDlg() = default;

void CBreakPointStructuralDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CBreakPointStructuralDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CBreakPointStructuralDlg::OnOK()
{
    CDialog::OnOK();
}

void CBreakPointStructuralDlg::OnCancel()
{
    CDialog::OnCancel();
}

void CBreakPointStructuralDlg::OnTerminate()
{
    TerminateRequested = TRUE;
    OnCancel();
}

void CBreakPointStructuralDlg::OnUntilInputStructureFound()
{
    RunUntilInputStructureFound = TRUE;
    OnCancel();
}

void CBreakPointStructuralDlg::OnNextWord()
{
    GoToNextWord = TRUE;
    OnCancel();
}

void CBreakPointStructuralDlg::OnNextStructure()
{
    GoToNextStructure = TRUE;
    OnCancel();
}

int CBreakPointStructuralDlg::DialogWidth(int monitorWidth)
{
    return std::min(monitorWidth - 200, 900);
}
