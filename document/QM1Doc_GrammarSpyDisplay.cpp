/*
 * Turns a value code of a feature copying rule into the value's name, finding the rule's source
 * category and feature first; a missing feature gives an empty text.
 */
#include "document/QM1Doc.h"

CString CQM1Doc::GetCopiedFeatureValueName(int category, int n, TCHAR code)
{
    int sourceCategory = 0, featureNumber = 0, isTarget = 0;
    CString newName, columnWidth;
    GetFeatureCopyingRuleParts(category, n, sourceCategory, featureNumber, isTarget, newName, columnWidth, CString());
    if (featureNumber <= 0)
        return CString();
    const CString feature = GetFeatureName(sourceCategory, featureNumber, isTarget, CString());
    return feature.IsEmpty() ? CString() : GetFeatureValueNameByName(sourceCategory, feature, code, isTarget, CString());
}
