#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

CString CSystemDevelopmentView::GetInformationText(int kind, int category, int index)
{
    (void)kind;
    (void)category;
    (void)index;
    return {};
}

CString CSystemDevelopmentView::WrapInformationLine(const CString& text)
{
    (void)text;
    return {};
}

CString CSystemDevelopmentView::FormatArgumentStructure(const CString& line)
{
    (void)line;
    return {};
}

CString CSystemDevelopmentView::CollectRoleExamples(const CString& role, const CString& examples)
{
    (void)role;
    (void)examples;
    return {};
}

void CSystemDevelopmentView::ShowConceptTip(int token, int category, int x, int y)
{
    (void)token;
    (void)category;
    (void)x;
    (void)y;
}

void CSystemDevelopmentView::ShowFeatureTip(int token, int category, int x, int y)
{
    (void)token;
    (void)category;
    (void)x;
    (void)y;
}

void CSystemDevelopmentView::ShowWordHistoryTip(int token, int category, int x, int y)
{
    (void)token;
    (void)category;
    (void)x;
    (void)y;
}

void CSystemDevelopmentView::HideInfoPanel()
{
}

CString CSystemDevelopmentView::DecodeRuleMarker(const CString& history)
{
    (void)history;
    return {};
}

CString CSystemDevelopmentView::BuildInputStructureFromSelection(const CString& list)
{
    (void)list;
    return {};
}

CString CSystemDevelopmentView::BuildTestSentenceRepresentation(const CString& list)
{
    (void)list;
    return {};
}

int CSystemDevelopmentView::CountListItems(const CString& list)
{
    (void)list;
    return 0;
}

int CSystemDevelopmentView::GetListItemToken(int n, const CString& list)
{
    (void)n;
    (void)list;
    return 0;
}

void CSystemDevelopmentView::OnGrammarIssues()
{
}

int CSystemDevelopmentView::BuildGenitiveRelationship(int token)
{
    (void)token;
    return 0;
}
