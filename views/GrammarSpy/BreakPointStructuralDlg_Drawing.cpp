#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "document/QM1Doc.h"

void CBreakPointStructuralDlg::OnOwnerDrawStructureGrid(short /*part*/, long /*row*/, long /*column*/, long* /*handled*/)
{
}
