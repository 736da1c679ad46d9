// Affix attachment and affix and stem changes on marked word forms.
#include "generator/ExecuteRules.h"

CString CExecuteRules::AttachAffix(CString, int, int, CString, CString, CString) { return CString(); }
CString CExecuteRules::ApplyAffixAndStemChange(CString word, int, int, CString, CString, CString, CString, CString)
{
    return word;
}
int CExecuteRules::MatchPhoneticCells(CString, CString, int) { return 0; }
