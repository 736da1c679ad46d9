#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

void CSystemDevelopmentView::ReloadVerse()
{
}

BOOL CSystemDevelopmentView::MarkClauseStarts()
{
    return FALSE;
}

void CSystemDevelopmentView::CheckGenericGenitives()
{
}

int CSystemDevelopmentView::FindSourceConcept(int category, const CString& key)
{
    (void)category;
    (void)key;
    return 0;
}

void CSystemDevelopmentView::ApplyDisplayColors()
{
}

int CSystemDevelopmentView::ExtractSingleSentence()
{
    return 0;
}

void CSystemDevelopmentView::FillComplexConceptList()
{
}
