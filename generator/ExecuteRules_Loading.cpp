// Unpacking one input or output structure into the engine's work arrays.
#include "generator/ExecuteRules.h"

int CExecuteRules::LoadInputStructure(CString)
{
    return 0;
}
void CExecuteRules::SetNominalIndices(CString) {}
int CExecuteRules::LoadOutputStructure(CString)
{
    return 0;
}
