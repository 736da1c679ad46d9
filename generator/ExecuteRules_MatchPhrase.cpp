// The phrase constituent search of the matcher.
#include "generator/ExecuteRules.h"

int CExecuteRules::MatchPhraseConstituents(int, int, int, int, int, BOOL, BOOL)
{
    return 0;
}
