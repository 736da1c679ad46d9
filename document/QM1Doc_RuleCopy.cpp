// A rule copied as a new row of its table: read from this project, the source
// side or another project's database, written into a group of this project
// with every stored field but its name, name fonts and (unless kept) the
// places where the original applied.
#include "document/QM1Doc.h"

#include "document/CodeIn.h"
#include "platform/ui.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

// Rules found by group name alone, as the store counts and numbers them.
bool RulesKeyedByGroupAlone(int ruleType)
{
    return CodeIn(ruleType, {2, 3, 5, 7, 9, 10, 12, 13, 15, 17});
}

bool IsReferenceField(const CString& field, int ruleType)
{
    return field.CompareNoCase(u"References") == 0 || (ruleType == 8 && field.CompareNoCase(u"Cooccurrences") == 0);
}

}  // namespace

CString CQM1Doc::FindRuleGroupName(int ruleType, int category, const CString& groupName, BOOL targetSide)
{
    const int groups = GetRuleGroupCount(ruleType, category, targetSide);
    for (int n = 1; n <= groups; ++n) {
        const CString stored = GetRuleGroupName(ruleType, category, n, targetSide);
        if (stored.CompareNoCase(groupName) == 0)
            return stored;
    }
    return CString();
}

CString CQM1Doc::ShiftFontRuns(const CString& runs, int shift)
{
    CString result;
    if (runs.IsEmpty())
        return result;
    int start = 0;
    for (;;) {
        int comma = runs.Find(u',', start);
        const bool last = comma < 0;
        if (last)
            comma = runs.GetLength();
        const CString entry = runs.Mid(start, comma - start).Trim();
        CString number;
        number.Format(u"%d", _wtoi(entry) + shift);
        if (start > 0)
            result += u",";
        result += number;
        if (last)
            break;
        start = comma + 1;
        // "1,4," has no entry after its last comma.
        if (start >= runs.GetLength())
            break;
    }
    return result;
}

int CQM1Doc::CopyRuleRow(const RuleCopyRequest& r)
{
    const CString table = RuleTableName(r.ruleType);
    if (table.IsEmpty() || r.rule < 1 || r.sourceGroup.IsEmpty() || r.destinationGroup.IsEmpty())
        return 0;
    if (!CheckStoredTextsLength({&r.rulesName, &r.nameFonts}))
        return 0;
    const CString groupField = r.ruleType == 0 ? u"FormName" : u"GroupName";
    const bool byGroupAlone = RulesKeyedByGroupAlone(r.ruleType);

    // The rule as it is stored, every field but its counter.
    if (!OpenRuleDatabaseOf(r.ruleType, r.sourceTargetSide, r.sourceDatabase))
        return 0;
    const int found =
        byGroupAlone ? FindRuleRow(table, groupField + u"=?", {COleVariant(r.sourceGroup)}, r.rule)
                     : FindRuleRow(table, u"SyntacticCategory=? AND " + groupField + u"=?",
                           {COleVariant(r.category), COleVariant(r.sourceGroup)}, r.rule);
    if (found < 0) {
        AfxMessageBox(u"The rule to copy could not be found.  Nothing was copied.");
        return 0;
    }
    std::vector<std::pair<CString, COleVariant>> values;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        const short fields = rs.GetFieldCount();
        for (short i = 0; i < fields; ++i) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(i, info);
            const CString& field = info.m_strName;
            if (field.CompareNoCase(u"ID") == 0 || (!r.keepReferences && IsReferenceField(field, r.ruleType)))
                continue;
            COleVariant value = rs.GetFieldValue(field);
            if (field.CompareNoCase(groupField) == 0)
                value = COleVariant(r.destinationGroup);
            else if (field.CompareNoCase(u"RulesName") == 0)
                value = COleVariant(r.rulesName);
            else if (field.CompareNoCase(u"NameFonts") == 0 && !r.keepNameFonts)
                value = COleVariant(r.nameFonts);
            values.emplace_back(field, std::move(value));
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't read the record--Exception: ", e);
        return 0;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
        return 0;
    }

    // The group (when asked for), the new row and its move into place, in
    // the destination, all or nothing.
    if (!OpenRuleDatabaseOf(r.ruleType, r.destinationTargetSide))
        return 0;
    std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't add a new record--Exception: ");
    if (!transaction)
        return 0;
    const auto undo = [&]() {
        transaction.reset();
        // Rows read while the change was open may hold what was undone.
        ClearGeneratorCaches();
        return 0;
    };
    // A group of the name in another letter case is that group (adding one
    // would be refused): the copy goes into it under its stored name.
    CString destinationGroup = r.destinationGroup;
    if (r.addDestinationGroup) {
        const CString existing = FindRuleGroupName(r.ruleType, r.category, destinationGroup, r.destinationTargetSide);
        if (!existing.IsEmpty()) {
            destinationGroup = existing;
            for (auto& [field, value] : values)
                if (field.CompareNoCase(groupField) == 0)
                    value = COleVariant(destinationGroup);
        } else {
            if (GetRuleGroupCount(r.ruleType, r.category, r.destinationTargetSide) >= MaxRuleGroups) {
                AfxMessageBox(u"There are already 99 groups of these rules in this category.  Please delete a group "
                              u"or move its rules into another group, and then copy the rule again.");
                return undo();
            }
            if (!AddRuleGroup(r.ruleType, r.category, destinationGroup, r.destinationTargetSide))
                return undo();
        }
    }
    const int count =
        CountRulesInGroup(r.ruleType, r.category, destinationGroup, r.destinationTargetSide, CString());
    if (count >= MaxRulesInGroup) {
        AfxMessageBox(u"This group already has the maximum number of rules.  Please move of some of the rules from "
                      u"this group to another group, or start a new group.");
        return undo();
    }
    if (!OpenRuleDatabaseOf(r.ruleType, r.destinationTargetSide))
        return undo();
    const BOOL stored = StoreRuleRow(table, -1, [&](CDaoRecordset& rs) {
        // Another project may be older or newer: only the fields both have.
        std::vector<CString> present;
        const short fields = rs.GetFieldCount();
        for (short i = 0; i < fields; ++i) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(i, info);
            present.push_back(info.m_strName);
        }
        for (const auto& [field, value] : values) {
            bool there = false;
            for (const CString& name : present)
                there = there || name.CompareNoCase(field) == 0;
            if (!there)
                continue;
            if (value.IsNull() || value.IsEmpty())
                rs.SetFieldValueNull(field);
            else
                rs.SetFieldValue(field, value);
        }
    });
    if (!stored)
        return undo();
    int copy = count + 1;
    if (r.placeAt > 0 && r.placeAt <= count) {
        // The group is named by its number: it must be the group written to.
        const CString numbered = GetRuleGroupName(r.ruleType, r.category, r.destinationGroupNumber,
            r.destinationTargetSide, CString());
        if (numbered != destinationGroup) {
            AfxMessageBox(u"The copy could not be put in its place.  Nothing was copied.");
            return undo();
        }
        if (!ReorderRules(r.ruleType, r.category, r.destinationGroupNumber, count, r.placeAt - 1,
                r.destinationTargetSide))
            return undo();
        copy = r.placeAt;
    }
    try {
        OpenRuleDatabaseOf(r.ruleType, r.destinationTargetSide);
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        return undo();
    }
    MarkRulesStale(r.ruleType);
    return copy;
}
