#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

CString CSystemDevelopmentView::GetCategoryPluralName(int category, BOOL suffix)
{
    (void)category;
    (void)suffix;
    return {};
}

CString CSystemDevelopmentView::GetCategoryPrefix(int category)
{
    (void)category;
    return {};
}

CString CSystemDevelopmentView::GetDisplayLabel(const CString& featureLabel)
{
    (void)featureLabel;
    return {};
}

int CSystemDevelopmentView::CategoryFromDisplayLabel(const CString& label)
{
    (void)label;
    return 0;
}

int CSystemDevelopmentView::CategoryFromFeaturePrefix(const CString& label)
{
    (void)label;
    return 0;
}

CString CSystemDevelopmentView::RemoveHiddenFeatures(const CString& featureLabel)
{
    (void)featureLabel;
    return {};
}

int CSystemDevelopmentView::GetSenseIndex(int token)
{
    (void)token;
    return 0;
}

int CSystemDevelopmentView::SkipJoinerTokens(int start, int wordCount)
{
    (void)start;
    (void)wordCount;
    return 0;
}

CString CSystemDevelopmentView::StripBrackets(const CString& text)
{
    (void)text;
    return {};
}

CString CSystemDevelopmentView::RemoveArialSegments(const CString& text)
{
    (void)text;
    return {};
}
