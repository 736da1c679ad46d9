// Rule copies and group deletion of the development view's grammar trees,
// each written whole or not at all.
#include "document/QM1Doc.h"

#include "document/CodeIn.h"
#include "platform/ui.h"

#include <memory>
#include <utility>
#include <vector>

// Copies a rule within its own group, and deletes a group together with its rules. The copy is a
// filled-in request handed to CopyRuleRow, with source and destination naming the same group and
// side. The deletion empties the group through DeleteRule before DeleteRuleGroup takes the group
// itself, and commits only once both are seen to have worked.
int CQM1Doc::CopyRuleInGroup(int ruleType, int category, int groupNumber, int n, CString rulesName, CString nameFonts,
                             BOOL placeLast, BOOL targetSide)
{
    RuleCopyRequest copy;
    copy.ruleType = ruleType;
    copy.category = category;
    copy.sourceGroup = GetRuleGroupName(ruleType, category, groupNumber, targetSide, CString());
    copy.rule = n;
    copy.sourceTargetSide = targetSide;
    copy.destinationGroup = copy.sourceGroup;
    copy.destinationGroupNumber = groupNumber;
    copy.destinationTargetSide = targetSide;
    copy.rulesName = rulesName;
    copy.nameFonts = nameFonts;
    copy.keepReferences = TRUE;
    // Place 0 stands for the end of the group; otherwise a copy of rule 3 asks for place 4, right
    // behind its source.
    copy.placeAt = placeLast ? 0 : n + 1;
    return CopyRuleRow(copy);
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
        // DeleteRule returns nothing, so the recount is what reveals a failure: with 3 rules, 2
        // must be left after the first pass. The number stays 1 because the list shrinks from the
        // front.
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
