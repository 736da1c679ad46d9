// The two structure grids: one column per entry, the source word over its
// features and its target word.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "document/QM1Doc.h"

CString CRestructuringRuleDlg::InputCellText(int i)
{
    if (i < 0 || i >= InputCount)
        return CString();
    CString target = InputTargetWords[i];
    if (target == u"-1")
        target.Empty();
    return InputSourceWords[i] + u"\r\n" + InputFeatures[i] + u"\r\n" + target;
}

CString CRestructuringRuleDlg::OutputCellText(int i)
{
    if (i < 0 || i >= OutputCount)
        return CString();
    CString target = OutputTargetWords[i];
    if (target == u"-1")
        target.Empty();
    CString features = OutputFeatures[i];
    if (!CopiedFeatures[i].IsEmpty())
        features += u"^" + CopiedFeatures[i];
    return OutputSourceWords[i] + u"\r\n" + features + u"\r\n" + target;
}

void CRestructuringRuleDlg::RefreshInputGrid()
{
    if (!InputGrid.GetSafeHwnd())
        return;
    InputGrid.SetAutoRedraw(FALSE);
    InputGrid.GetColumns().SetCount(InputCount);
    for (int i = 0; i < InputCount; ++i)
        InputGrid.GetCells().GetItem(0, i).SetValue(CDatatblValue(InputCellText(i)));
    InputGrid.SetAutoRedraw(TRUE);
}

void CRestructuringRuleDlg::RefreshOutputGrid()
{
    if (!OutputGrid.GetSafeHwnd())
        return;
    OutputGrid.SetAutoRedraw(FALSE);
    OutputGrid.GetColumns().SetCount(OutputCount);
    for (int i = 0; i < OutputCount; ++i)
        OutputGrid.GetCells().GetItem(0, i).SetValue(CDatatblValue(OutputCellText(i)));
    OutputGrid.SetAutoRedraw(TRUE);
}
