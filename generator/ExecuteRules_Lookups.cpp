// Feature lookups of a verse token (its clause, its phrase, its sense
// letter), word conditions of constituents and the deleted-phrase test.
#include "generator/ExecuteRules.h"

CString CExecuteRules::GetClauseFeatures(int)
{
    return CString();
}
CString CExecuteRules::GetPhraseFeatures(int)
{
    return CString();
}
CString CExecuteRules::GetWordFeatureLetter(int)
{
    return CString();
}
int CExecuteRules::MatchSpecifiedWords(int, CString, int)
{
    return 0;
}
int CExecuteRules::IsSpecificTargetWord(CString, int)
{
    return 0;
}
int CExecuteRules::AreAllPhraseWordsDeleted(int)
{
    return 0;
}
