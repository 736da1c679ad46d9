// The rules of one rule group listed for the rule trees: one line per rule,
// in ID order, with a short label of its kind or source language.
#include "document/QM1Doc.h"

#include "document/CodeIn.h"

namespace {

// The label in front of a rule's name; empty for tables without one.
CString GroupListingLabel(int ruleType, const COleVariant& kind, const COleVariant& sourceLanguage)
{
    auto number = [](const COleVariant& value, long missing) {
        switch (value.vt) {
        case VT_I2: return static_cast<long>(value.iVal);
        case VT_I4: return static_cast<long>(value.lVal);
        case VT_UI1: return static_cast<long>(value.bVal);
        default: return missing;
        }
    };
    if (ruleType == 4) {
        static const LPCTSTR kinds[] = {u"Simple:  ",  u"Morphophonemic:  ",   u"Form Selection:  ",
                                        u"Table:  ",   u"Phrase Builder:  ",   u"Suppletive Forms:  "};
        const long k = number(kind, 0);
        return k >= 0 && k < static_cast<long>(std::size(kinds)) ? CString(kinds[k]) : CString();
    }
    if (ruleType == 11)
        return number(kind, -1) == 1 ? CString(u"Table:  ") : CString();
    if (ruleType == 10 || ruleType == 12 || ruleType == 15) {
        switch (number(sourceLanguage, 2)) {
        case 0: return u"Hebrew:  ";
        case 1: return u"Greek:  ";
        default: return CString();
        }
    }
    return CString();
}

}  // namespace

CString CQM1Doc::ListGroupRules(int ruleType, int category, CString groupName, BOOL projectSide, CString databaseName)
{
    if (ruleType < 1 || ruleType > 15 || ruleType == 2 || ruleType == 3)
        return CString();
    if (!OpenRuleDatabase(projectSide, databaseName))
        return CString();
    const CString table = RuleTableName(ruleType);
    const bool categoryFree = CodeIn(ruleType, {7, 10, 12, 13, 15});
    // The group name is a value of the query, never part of its text.
    CString sql = u"SELECT * FROM \"" + table + u"\" WHERE ";
    std::vector<COleVariant> params;
    if (categoryFree) {
        sql += u"GroupName=?";
    } else {
        sql += u"SyntacticCategory=? AND GroupName=?";
        params.push_back(COleVariant(static_cast<long>(category)));
    }
    params.push_back(COleVariant(groupName));
    if (!OpenQueryRecordset(table, sql, params))
        return CString();

    const bool hasKind = ruleType == 4 || ruleType == 11;
    const bool hasSourceLanguage = ruleType == 10 || ruleType == 12 || ruleType == 15;
    CString list;
    try {
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            CString name = RuleText(u"RulesName");
            if (name.Left(2) == u"  ")
                name = name.Mid(2);
            const COleVariant status = rs.GetFieldValue(u"Status");
            const bool on = status.vt == VT_BOOL && status.boolVal;
            list += GroupListingLabel(ruleType, hasKind ? rs.GetFieldValue(u"RuleType") : COleVariant(),
                                      hasSourceLanguage ? rs.GetFieldValue(u"SourceLanguage") : COleVariant()) +
                    name + (on ? u"" : u"  OFF") + u"^" + RuleText(u"NameFonts") + u"\r\n";
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return CString();
    }
    return list;
}
