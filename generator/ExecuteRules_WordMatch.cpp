// Explaining why a verse word fails a constituent's features, and the
// participant identity test of nouns and pronouns.
#include "generator/ExecuteRules.h"

CString CExecuteRules::MatchWordAgainstConstituent(int, CString, CString)
{
    return CString();
}
int CExecuteRules::CheckNominalIndex(int, int)
{
    return 1;
}
CExecuteRules::NominalIndexBindings CExecuteRules::SaveNominalIndexBindings() const
{
    return {};
}
void CExecuteRules::RestoreNominalIndexBindings(const NominalIndexBindings&) {}
