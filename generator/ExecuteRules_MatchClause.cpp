// The subordinate clause search of the matcher.
#include "generator/ExecuteRules.h"

int CExecuteRules::MatchClauseConstituents(int, int, int, int, int, BOOL, BOOL)
{
    return 0;
}
