// Relative clauses: the target grammar's relativization settings applied to
// the analysed verse before the stages run.
#include "generator/ExecuteRules.h"

void CExecuteRules::ApplyRelativeClauseStrategies(int)
{
}
