// Rule copies and group deletion of the development view's grammar trees,
// each written whole or not at all.
#include "document/QM1Doc.h"

#include "document/CodeIn.h"
#include "platform/ui.h"

#include <memory>
#include <utility>
#include <vector>

int CQM1Doc::CopyRuleInGroup(int ruleType, int category, int groupNumber, int n, CString rulesName, CString nameFonts,
                             BOOL placeLast, BOOL targetSide)
{
    const CString table = RuleTableName(ruleType);
    if (table.IsEmpty() || n < 1)
        return 0;
    const CString groupName = GetRuleGroupName(ruleType, category, groupNumber, targetSide, CString());
    if (groupName.IsEmpty())
        return 0;
    const int count = CountRulesInGroup(ruleType, category, groupName, targetSide, CString());
    if (n > count || !OpenRuleDatabase(targetSide))
        return 0;
    // The rules of a group as they are counted and reordered.
    const CString groupField = ruleType == 0 ? u"FormName" : u"GroupName";
    const bool byGroupAlone = CodeIn(ruleType, {2, 3, 5, 7, 9, 10, 12, 13, 15, 17});
    const int position =
        byGroupAlone ? FindRuleRow(table, groupField + u"=?", {COleVariant(groupName)}, n)
                     : FindRuleRow(table, u"SyntacticCategory=? AND " + groupField + u"=?",
                           {COleVariant(category), COleVariant(groupName)}, n);
    if (position < 0)
        return 0;
    // Every field of the row but its counter, references included.
    std::vector<std::pair<CString, COleVariant>> values;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        const short fields = rs.GetFieldCount();
        for (short i = 0; i < fields; ++i) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(i, info);
            if (info.m_strName.CompareNoCase(u"ID") == 0)
                continue;
            values.emplace_back(info.m_strName, rs.GetFieldValue(info.m_strName));
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't read the record--Exception: ", e);
        return 0;
    }
    for (auto& [field, value] : values) {
        if (field.CompareNoCase(u"RulesName") == 0)
            value = COleVariant(rulesName);
        else if (field.CompareNoCase(u"NameFonts") == 0)
            value = COleVariant(nameFonts);
    }
    if (!CheckStoredTextsLength({&rulesName, &nameFonts}))
        return 0;
    const std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't add the record--Exception: ");
    if (!transaction)
        return 0;
    const BOOL stored = StoreRuleRow(table, -1, [&](CDaoRecordset& rs) {
        for (const auto& [field, value] : values) {
            if (value.IsNull() || value.IsEmpty())
                rs.SetFieldValueNull(field);
            else
                rs.SetFieldValue(field, value);
        }
    });
    if (!stored)
        return 0;
    int copy = count + 1;
    if (!placeLast && n < count) {
        // From the end of the group to right after the rule copied.
        if (!ReorderRules(ruleType, category, groupNumber, count, n, targetSide))
            return 0;
        copy = n + 1;
    }
    try {
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't add the record--Exception: ", e);
        return 0;
    }
    MarkRulesStale(ruleType);
    return copy;
}

BOOL CQM1Doc::DeleteRuleGroupAndRules(int ruleType, int category, CString groupName, BOOL targetSide)
{
    if (groupName.IsEmpty() || !OpenRuleDatabase(targetSide))
        return FALSE;
    const std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't delete the record--Exception: ");
    if (!transaction)
        return FALSE;
    // Each step says why when it fails; a step that fails undoes them all.
    for (int left = CountRulesInGroup(ruleType, category, groupName, targetSide, CString()); left > 0; --left) {
        DeleteRule(ruleType, category, groupName, 1, targetSide);
        if (CountRulesInGroup(ruleType, category, groupName, targetSide, CString()) != left - 1)
            return FALSE;
    }
    DeleteRuleGroup(ruleType, category, groupName, targetSide);
    if (RuleGroupExists(ruleType, category, groupName, targetSide))
        return FALSE;
    try {
        OpenRuleDatabase(targetSide);
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
        return FALSE;
    }
    MarkRulesStale(ruleType);
    return TRUE;
}
