// A rule or a rule group dragged to another place in a grammar tree: the
// drag's tree positions decide whether rules are reordered within a group,
// a rule moves to another group, or groups are reordered.
#include "document/QM1Doc.h"

#include "document/CodeIn.h"
#include "platform/ui.h"

namespace {

// Rule families whose groups hold rules of every category: a rule's place in
// its group is counted as the rest of the rule store counts it (find/replace
// rules included).
bool MovedRulesIgnoreCategory(int ruleType) { return CodeIn(ruleType, {2, 5, 7, 9, 10, 12, 13, 15, 17}); }

}  // namespace

int CQM1Doc::MoveRuleToGroup(int ruleType, int category, int fromGroup, int fromRule, int toGroup, int toRule,
                             BOOL projectSide)
{
    if (fromGroup == toGroup && fromRule == toRule)
        return 0;
    if (fromRule > 0) {
        if (fromGroup == toGroup)
            return ReorderRules(ruleType, category, fromGroup - 1, fromRule - 1, toRule > 0 ? toRule - 1 : 0,
                       projectSide)
                ? 1
                : 0;
        const CString fromName = GetRuleGroupName(ruleType, category, fromGroup - 1, projectSide, CString());
        const CString toName = GetRuleGroupName(ruleType, category, toGroup - 1, projectSide, CString());
        CString question;
        question.Format(u"Are you sure you want to move this rule from %s to %s?", fromName.GetString(),
            toName.GetString());
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return 0;
        return MoveRuleToOtherGroup(ruleType, category, fromGroup - 1, fromRule - 1, toGroup - 1, projectSide) ? 1 : 0;
    }
    if (toRule != 0) {
        AfxMessageBox(u"You cannot move a Group Name into a set of rules.");
        return 0;
    }
    return MoveRuleGroup(ruleType, category, fromGroup - 2, toGroup == 1 ? 0 : toGroup - 2, projectSide) ? 1 : 0;
}

BOOL CQM1Doc::MoveRuleToOtherGroup(int ruleType, int category, int fromGroup, int ruleIndex, int toGroup,
                                   BOOL projectSide)
{
    // Text preprocessing (3) and speech style (16) rules have no groups.
    if (ruleType < 0 || ruleType > 20 || ruleType == 3 || ruleType == 16 || ruleIndex < 0)
        return FALSE;
    const CString fromName = GetRuleGroupName(ruleType, category, fromGroup, projectSide, CString());
    const CString toName = GetRuleGroupName(ruleType, category, toGroup, projectSide, CString());
    // A group that does not exist has no name: its empty name would select
    // the rules without a group, or leave the rule without one.
    if (fromName.IsEmpty() || toName.IsEmpty() || !OpenRuleDatabaseOf(ruleType, projectSide))
        return FALSE;
    const CString table = RuleTableName(ruleType);
    const CString groupField = ruleType == 0 ? u"FormName" : u"GroupName";
    const CString select = u"SELECT * FROM " + QuotedTableName(table) + u" WHERE [" + groupField + u"]=?";
    BOOL opened;
    if (MovedRulesIgnoreCategory(ruleType))
        opened = OpenQueryRecordset(table, select, {COleVariant(fromName)});
    else
        opened = OpenQueryRecordset(table, select + u" AND SyntacticCategory=?",
            {COleVariant(fromName), COleVariant(category)});
    if (!opened)
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // Group names compare exactly: a group differing only in letter case
        // is another group.
        int n = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (RuleText(groupField) != fromName)
                continue;
            if (n++ == ruleIndex)
                break;
        }
        if (rs.IsEOF())
            return FALSE;
        rs.Edit();
        rs.SetFieldValue(groupField, toName);
        rs.Update();
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
    MarkRulesStale(ruleType);
    return TRUE;
}
