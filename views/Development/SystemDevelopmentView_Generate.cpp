#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

void CSystemDevelopmentView::OnGenerate()
{
}

void CSystemDevelopmentView::OnInitialize()
{
}

void CSystemDevelopmentView::ShowRuleProgress(int ruleType, int category, int group, int rule)
{
    (void)ruleType;
    (void)category;
    (void)group;
    (void)rule;
}

void CSystemDevelopmentView::ClearStructureGrid()
{
}

void CSystemDevelopmentView::SetTracedRuleType(int ruleType)
{
    (void)ruleType;
}

void CSystemDevelopmentView::SetSelectedWord(int token)
{
    (void)token;
}

void CSystemDevelopmentView::PumpMessages()
{
}

void CSystemDevelopmentView::RegenerateAfterEdit()
{
}

void CSystemDevelopmentView::ResetSelection()
{
}

void CSystemDevelopmentView::EnableControls(BOOL enable)
{
    (void)enable;
}
