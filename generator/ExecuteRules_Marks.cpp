// Hyphen and joint marks of marked word forms, for the hyphen attachment
// pass.
#include "generator/ExecuteRules.h"

CString CExecuteRules::GetHyphenMorphemeTag(CString) { return CString(); }
CString CExecuteRules::StripFinalTag(CString form) { return form; }
CString CExecuteRules::StripPlusMarks(CString form) { return form; }
