// The input-structure matcher: is the current input structure present in the
// verse at the current word, and which tokens fill which elements.
#include "generator/ExecuteRules.h"

int CExecuteRules::MatchInputStructure(BOOL /*collectAll*/)
{
    return 0;
}

int CExecuteRules::IsEmbeddedClauseStart(int /*position*/)
{
    return 0;
}
