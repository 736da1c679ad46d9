// Feature tables and layered spellout tables: the cell whose row and column
// conditions match the word.
#include "generator/ExecuteRules.h"

void CExecuteRules::FindTableCell(CString, CString, CString& cells, int& row, int& column, int& rowCount,
                                  int& columnCount, CString& rowName, CString& columnName)
{
    cells.Empty();
    rowName.Empty();
    columnName.Empty();
    row = column = rowCount = columnCount = -1;
}
void CExecuteRules::FindLayerCell(CString, CString, CString& cells, int& row, int& column, int& rowCount,
                                  int& columnCount, CString& rowName, CString& columnName)
{
    cells.Empty();
    rowName.Empty();
    columnName.Empty();
    row = column = rowCount = columnCount = -1;
}
CString CExecuteRules::GetTableCell(CString, int, int, int, int) { return CString(); }
