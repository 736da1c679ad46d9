// Structure strings and feature specifications: the one comparison of a
// grouped feature specification with a verse's feature letters, and the
// presence marks of input elements.
#include "generator/ExecuteRules.h"

int CExecuteRules::FeaturesMatch(int, CString, CString)
{
    return 0;
}

int CExecuteRules::GetElementMark(int)
{
    return 0;
}
