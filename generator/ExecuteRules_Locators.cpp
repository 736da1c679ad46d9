// Locators over the structure and the verse that the matcher and the output
// stage share, and the trace display of the found record.
#include "generator/ExecuteRules.h"

int CExecuteRules::FindEnclosingPhraseOpen(int, BOOL)
{
    return -1;
}
int CExecuteRules::FindEnclosingClauseOpen(int, BOOL)
{
    return -1;
}
int CExecuteRules::FindInputPhraseEnd(int, BOOL)
{
    return -1;
}
int CExecuteRules::FindInputClauseEnd(int, BOOL)
{
    return -1;
}
int CExecuteRules::FindClauseCloseElement(int, BOOL)
{
    return -1;
}
void CExecuteRules::GetOutermostEnclosingPhrase(int, int& first, int& last, CString& path)
{
    first = last = -1;
    path.Empty();
}
void CExecuteRules::GetOutermostEnclosingClause(int, int& first, int& last, CString& path)
{
    first = last = -1;
    path.Empty();
}
int CExecuteRules::FindNextClauseOpen(int)
{
    return -1;
}
int CExecuteRules::FindNextPhraseStart(int)
{
    return -1;
}
int CExecuteRules::FindNextEmbeddedClauseStart(int)
{
    return -1;
}
int CExecuteRules::FindNextUnembeddedWord(int)
{
    return -1;
}
int CExecuteRules::FindEmbeddedClauseEnd(int, int)
{
    return -1;
}
BOOL CExecuteRules::IsWordAlreadyFound(int)
{
    return FALSE;
}
int CExecuteRules::GetFoundRegionEdge(BOOL)
{
    return CurrentPosition;
}
int CExecuteRules::FindAdjacentCandidate(int, BOOL, int)
{
    return -1;
}
CString CExecuteRules::GetTargetEntryID(int, CString)
{
    return CString();
}
void CExecuteRules::ShowFoundConstituents() {}
