// The clause word search of the matcher.
#include "generator/ExecuteRules.h"

int CExecuteRules::FindClauseWord(int, int, int)
{
    return 0;
}
