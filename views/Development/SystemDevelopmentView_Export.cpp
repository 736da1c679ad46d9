#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

LRESULT CSystemDevelopmentView::OnExportGrammar(WPARAM code, LPARAM)
{
    (void)code;
    return 0;
}

CString CSystemDevelopmentView::ExportGrammarLine(const CString& text, int plainText)
{
    (void)text;
    (void)plainText;
    return {};
}

CString CSystemDevelopmentView::IndentContinuationLines(const CString& text)
{
    (void)text;
    return {};
}

CString CSystemDevelopmentView::FormatTokenFeatures(int token)
{
    (void)token;
    return {};
}

CString CSystemDevelopmentView::FormatNameList(const CString& list, const CString& separator, int quoted)
{
    (void)list;
    (void)separator;
    (void)quoted;
    return {};
}

void CSystemDevelopmentView::WrapRuleText(int rowCount)
{
    (void)rowCount;
}

int CSystemDevelopmentView::GetExportColumnWidth(int lastRow, int column)
{
    (void)lastRow;
    (void)column;
    return 0;
}

CString CSystemDevelopmentView::FormatStructureForExport(const CString& constituents)
{
    (void)constituents;
    return {};
}

CString CSystemDevelopmentView::FormatRuleCells(const CString& cells, BOOL forward)
{
    (void)cells;
    (void)forward;
    return {};
}

int CSystemDevelopmentView::FormatPhoneticRule(const CString& bracketed, int firstRow)
{
    (void)bracketed;
    (void)firstRow;
    return 0;
}

int CSystemDevelopmentView::FormatMorphophonemicRule(const CString& ruleText, int suffix)
{
    (void)ruleText;
    (void)suffix;
    return 0;
}

CString CSystemDevelopmentView::ExportTableRule(const CString& tableText, int wordCategory, int row, int modification, int plainText)
{
    (void)tableText;
    (void)wordCategory;
    (void)row;
    (void)modification;
    (void)plainText;
    return {};
}

BOOL CSystemDevelopmentView::IsGrammarTopicUsed(const CString& key, BOOL includeTurnedOff)
{
    (void)key;
    (void)includeTurnedOff;
    return FALSE;
}

CString CSystemDevelopmentView::GetGrammarTopicKey(int n)
{
    (void)n;
    return {};
}

CString CSystemDevelopmentView::FormatReferenceSummary(int ruleType, int category, const CString& group, int n)
{
    (void)ruleType;
    (void)category;
    (void)group;
    (void)n;
    return {};
}

CString CSystemDevelopmentView::GetStemsOfEntryIds(int category, const CString& ids)
{
    (void)category;
    (void)ids;
    return {};
}

void CSystemDevelopmentView::ParseInputStructure()
{
}
