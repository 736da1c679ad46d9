// Stand-ins for Initialize Common Features until its own file is merged;
// this file goes then.
#include "app/SelectTargetLanguage.h"

void CSelectTargetLanguage::OnInitializeCommonFeatures() {}

CString CSelectTargetLanguage::AddFeatureValueWithUniqueCharacter(int, CString, CString, BOOL) { return CString(); }

CString CSelectTargetLanguage::CheckImportedFeatureValue(int, CString, CString) { return CString(); }
