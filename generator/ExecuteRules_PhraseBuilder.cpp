// Phrase builder rules: choosing the row by clause structures and carrying
// out its cells around the head word.
#include "generator/ExecuteRules.h"

void CExecuteRules::FindPhraseBuilderRow(CString, CString& firstCell, CString& cells, int& row, int& rowCount,
                                         int& columnCount, int& layer, CString& rowName, CString& columnNames,
                                         CString& layerName, CString& outputStructure)
{
    firstCell.Empty();
    cells.Empty();
    rowName.Empty();
    columnNames.Empty();
    layerName.Empty();
    outputStructure.Empty();
    row = rowCount = columnCount = layer = -1;
}
bool CExecuteRules::MatchStructureInClause(CString, int& index)
{
    index = -1;
    return false;
}
void CExecuteRules::ApplyPhraseBuilderRow(CString, CString, int, int, CString) {}
