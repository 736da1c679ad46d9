// Deleting one rule, named by its address, from its family's table.
#include "document/QM1Doc.h"

#include "document/CodeIn.h"
#include <memory>

#include "platform/ui.h"

void CQM1Doc::DeleteRule(int ruleType, int category, CString groupName, int n, BOOL targetSide)
{
    const CString table = RuleTableName(ruleType);
    if (table.IsEmpty())
        return;
    if (!OpenRuleDatabaseOf(ruleType, targetSide))
        return;
    const CString groupField = ruleType == 0 ? u"FormName" : u"GroupName";
    int position;
    if (CodeIn(ruleType, {16, 21}))
        position = FindRuleRow(table, CString(), {}, n);
    else if (CodeIn(ruleType, {2, 3, 5, 7, 10, 12, 13, 15, 22, 23}))
        position = FindRuleRow(table, groupField + u"=?", {COleVariant(groupName)}, n);
    else
        position = FindRuleRow(table, u"SyntacticCategory=? AND " + groupField + u"=?",
                               {COleVariant(category), COleVariant(groupName)}, n);
    if (position < 0)
        return;
    // A feature-copying rule goes together with the change of the rules
    // that follow its copied features, or not at all.
    const std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't delete the record--Exception: ");
    if (!transaction)
        return;
    if (ruleType == 1 && targetSide) {
        // The copied features of a rule that is on leave the feature strings
        // of the rules that depend on them while the rule can still be found.
        const CString storedGroup = RuleText(u"GroupName");
        const CString rulesName = RuleText(u"RulesName");
        const CString sourceFeature = RuleText(u"SourceFeature");
        if (RuleInt(u"Status", 1) != 0 && !sourceFeature.IsEmpty()) {
            if (!UpdateDependentRules(category, storedGroup, rulesName, sourceFeature, CString()) ||
                !OpenRuleDatabaseOf(ruleType, targetSide) || !OpenRuleRowAt(table, position))
                return;
        }
    }
    try {
        CurrentRecordset->Delete();
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
        return;
    }
    MarkRulesStale(ruleType);
}
