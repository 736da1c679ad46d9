// Attributes of one rule found by its address: status, grammar topics,
// references, source language, input category, kind, trigger words and
// user-defined category; and the start-up check of the movement rules.
#include "document/QM1Doc.h"

#include "document/CodeIn.h"
#include "platform/ui.h"

namespace {

// Where one operation finds the rules of a code: the table (empty: the code
// has none), the group field and whether the category takes part.
struct RuleLookup {
    CString table;
    bool byCategory = true;
    CString groupField = u"GroupName";
};

// Codes whose rules are counted by group name alone: the per-rule look-ups
// key them the same way, so that rule n is the rule the count walked to.
bool CountedByGroupAlone(int ruleType)
{
    return CodeIn(ruleType, {2, 3, 5, 7, 9, 10, 12, 13, 15, 17});
}

// The codes whose status has a table, and those of them whose rules are
// found by category too (asked before a kept status, which builds no lookup).
bool HasStatusTable(int ruleType)
{
    return ruleType >= 0 && ruleType <= 23 && ruleType != 16 && ruleType != 21;
}
bool StatusByCategory(int ruleType)
{
    return !CodeIn(ruleType, {2, 3, 5, 7, 9, 10, 12, 13, 15, 17, 22, 23});
}

RuleLookup StatusLookup(int ruleType)
{
    RuleLookup l;
    if (!HasStatusTable(ruleType))
        return l;
    l.table = CQM1Doc::RuleTableName(ruleType);
    l.byCategory = StatusByCategory(ruleType);
    if (ruleType == 0)
        l.groupField = u"FormName";
    return l;
}

RuleLookup SetStatusLookup(int ruleType)
{
    RuleLookup l;
    if (ruleType == 16) {
        l.table = u"Rules_RelativizationRestructuring";
        l.byCategory = false;
    } else if (ruleType >= 0 && ruleType <= 15) {
        l = StatusLookup(ruleType);
    }
    return l;
}

RuleLookup TopicsLookup(int ruleType)
{
    RuleLookup l;
    if (ruleType < 1 || ruleType > 20 || ruleType == 3 || ruleType == 16)
        return l;
    l.table = CQM1Doc::RuleTableName(ruleType);
    l.byCategory = !CountedByGroupAlone(ruleType);
    return l;
}

RuleLookup ReferencesLookup(int ruleType)
{
    RuleLookup l;
    if (ruleType == 16) {
        l.table = u"Rules_NounNounRelationshipRestructuring";
        l.byCategory = false;
    } else if (ruleType == 21) {
        l.table = u"Rules_RelativizationRestructuring";
    } else if (ruleType >= 1 && ruleType <= 20 && ruleType != 3) {
        l.table = CQM1Doc::RuleTableName(ruleType);
        l.byCategory = !CountedByGroupAlone(ruleType);
    }
    return l;
}

// Leaves the current recordset on rule n of the group; FALSE when missing.
BOOL FindRule(CQM1Doc& doc, const RuleLookup& l, int category, const CString& groupName, int n)
{
    if (l.table.IsEmpty() || n < 1)
        return FALSE;
    if (l.byCategory)
        return doc.FindRuleRow(l.table, u"SyntacticCategory=? AND " + l.groupField + u"=?",
                               {COleVariant(category), COleVariant(groupName)}, n) >= 0;
    return doc.FindRuleRow(l.table, l.groupField + u"=?", {COleVariant(groupName)}, n) >= 0;
}

// Reads a text field of rule n; empty when the rule or the field is missing.
CString ReadRuleText(CQM1Doc& doc, const RuleLookup& l, int category, const CString& groupName, int n,
                     LPCTSTR field)
{
    try {
        if (FindRule(doc, l, category, groupName, n))
            return doc.RuleText(field);
    } catch (const CDaoException&) {
    }
    return CString();
}

// The rows of a group as the readers' cache keeps them, selected as
// FindRule selects them; nullptr when the query failed.
const std::vector<CQM1Doc::CachedRuleRow>* KeptGroupRows(CQM1Doc& doc, const RuleLookup& l, int category,
                                                         const CString& groupName)
{
    if (l.byCategory)
        return doc.CachedRuleRows(l.table, u"SyntacticCategory=? AND " + l.groupField + u"=?",
                                  {COleVariant(category), COleVariant(groupName)});
    return doc.CachedRuleRows(l.table, l.groupField + u"=?", {COleVariant(groupName)});
}

// The readers' answers per rule are kept with the rows they come from.
using KeptReader = CQM1Doc::KeptAnswerReader;
constexpr KeptReader StatusReader = CQM1Doc::StatusAnswer, LanguageReader = CQM1Doc::LanguageAnswer,
                     InputCategoryReader = CQM1Doc::InputCategoryAnswer,
                     TriggerWordReader = CQM1Doc::TriggerWordAnswer, UserCategoryReader = CQM1Doc::UserCategoryAnswer;

// A field of rule n, read once per rule and then kept: `read` turns the field
// (nullptr when the rule or the field is missing) into the answer, and
// `lookup` gives where the rule is, asked only when the answer is not kept.
// Only an answer from rows that were read is kept, so that a failing query
// shows its error at every call, as it did.
template <class Lookup, class Read>
CQM1Doc::KeptRuleAttribute KeptRuleAnswer(CQM1Doc& doc, KeptReader reader, int code, bool byCategory, int category,
                                          const CString& groupName, int n, LPCTSTR field, Lookup lookup, Read read)
{
    if (n < 1)
        return read(nullptr);
    const int keyCategory = byCategory ? category : 0;
    if (const CQM1Doc::KeptRuleAttribute* kept = doc.CachedRuleAttribute(reader, code, keyCategory, groupName, n))
        return *kept;
    const RuleLookup l = lookup();
    if (l.table.IsEmpty())
        return read(nullptr);
    const std::vector<CQM1Doc::CachedRuleRow>* rows = KeptGroupRows(doc, l, category, groupName);
    const COleVariant* value = rows && n <= static_cast<int>(rows->size())
        ? CQM1Doc::CachedRuleField((*rows)[n - 1], field)
        : nullptr;
    CQM1Doc::KeptRuleAttribute answer = read(value);
    if (rows)
        doc.KeepRuleAttribute(reader, code, keyCategory, groupName, n, answer);
    return answer;
}

// A rule of a table found by its group alone.
RuleLookup ByGroup(LPCTSTR table)
{
    RuleLookup l;
    l.table = table;
    l.byCategory = false;
    return l;
}

// A kept text field of rule n read as ReadRuleText reads it.
CString ReadKeptRuleText(CQM1Doc& doc, KeptReader reader, int code, LPCTSTR table, const CString& groupName, int n,
                         LPCTSTR field)
{
    return KeptRuleAnswer(doc, reader, code, false, 0, groupName, n, field, [&] { return ByGroup(table); },
                          [](const COleVariant* value) {
                              CQM1Doc::KeptRuleAttribute answer;
                              if (value)
                                  answer.Text = CQM1Doc::RuleTextOf(*value);
                              return answer;
                          })
        .Text;
}

// A kept number field of rule n read as RuleInt reads it; `missing` when the
// rule or the field is.
int ReadKeptRuleInt(CQM1Doc& doc, KeptReader reader, int code, LPCTSTR table, const CString& groupName, int n,
                    LPCTSTR field, int nullValue, int missing)
{
    return KeptRuleAnswer(doc, reader, code, false, 0, groupName, n, field, [&] { return ByGroup(table); },
                          [&](const COleVariant* value) {
                              CQM1Doc::KeptRuleAttribute answer;
                              answer.Number = value ? CQM1Doc::RuleIntOf(*value, nullValue) : missing;
                              return answer;
                          })
        .Number;
}

}  // namespace

int CQM1Doc::GetRuleStatus(int ruleType, int category, const CString& groupName, int n, BOOL targetSide,
                           const CString& databaseName)
{
    if (!OpenRuleDatabaseOf(ruleType, targetSide, databaseName))
        return 0;
    if (!HasStatusTable(ruleType))
        return 0;
    // These two lists are shown as groups but are not rules of the table.
    if (groupName == u"Tense, Aspect, Mood Rules" || groupName == u"Speech Style Rules")
        return 1;
    return KeptRuleAnswer(*this, StatusReader, ruleType, StatusByCategory(ruleType), category, groupName, n, u"Status",
                          [&] { return StatusLookup(ruleType); },
                          [](const COleVariant* status) {
                              KeptRuleAttribute answer;
                              answer.Number = status && RuleStatusOf(*status) ? 1 : 0;
                              return answer;
                          })
        .Number;
}

BOOL CQM1Doc::SetRuleStatus(int ruleType, int category, CString groupName, int n, int status, BOOL targetSide)
{
    if (!OpenRuleDatabaseOf(ruleType, targetSide))
        return FALSE;
    if (!FindRule(*this, SetStatusLookup(ruleType), category, groupName, n))
        return FALSE;
    ClearGeneratorCaches();
    try {
        CurrentRecordset->Edit();
        CurrentRecordset->SetFieldValue(u"Status", COleVariant(static_cast<short>(status != 0), VT_BOOL));
        CurrentRecordset->Update();
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
    return FALSE;
}

CString CQM1Doc::GetRuleGrammarTopics(int ruleType, int category, CString groupName, int n, BOOL targetSide)
{
    if (!OpenRuleDatabaseOf(ruleType, targetSide))
        return CString();
    return ReadRuleText(*this, TopicsLookup(ruleType), category, groupName, n, u"GrammarTopics");
}

CString CQM1Doc::GetRuleReferences(int ruleType, int category, CString groupName, int n, BOOL targetSide,
    CString databaseName)
{
    if (!OpenRuleDatabaseOf(ruleType, targetSide, databaseName))
        return CString();
    if (ruleType == 3) {
        // The relative-clause strategies: the n-th row of their table.
        try {
            if (FindRuleRow(u"Rules_RelativeClauses", CString(), {}, n) >= 0)
                return RuleText(u"References");
        } catch (const CDaoException&) {
        }
        return CString();
    }
    return ReadRuleText(*this, ReferencesLookup(ruleType), category, groupName, n, u"References");
}

CString CQM1Doc::GetRuleSourceLanguageLabel(int ruleType, const CString& groupName, int n, BOOL targetSide,
                                            const CString& databaseName)
{
    if (!OpenRuleDatabase(targetSide, databaseName))
        return CString();
    LPCTSTR table = u"Rules_Transfer";
    switch (ruleType) {
    case 2: table = u"Rules_SourceAnalyzing"; break;
    case 3: table = u"Rules_TextPreprocessing"; break;
    // A movement rule carries its own SourceLanguage: read from the transfer
    // table, it took the language of whichever transfer rule shared its
    // group name and number.
    case 7: table = u"Rules_Movement"; break;
    case 12: table = u"Rules_ThetaGridAdjustments"; break;
    case 13: table = u"Rules_PronounIdentification"; break;
    case 15: table = u"Rules_ComplexConcepts"; break;
    default: break;
    }
    return SourceLanguageLabel(
        ReadKeptRuleInt(*this, LanguageReader, ruleType, table, groupName, n, u"SourceLanguage", -1, -1));
}

CString CQM1Doc::SourceLanguageLabel(int sourceLanguage)
{
    switch (sourceLanguage) {
    case 0: return u"Hebrew:  ";
    case 1: return u"Greek:  ";
    default: return CString();
    }
}

int CQM1Doc::GetRuleInputCategory(const CString& groupName, int n, int tableCode, BOOL targetSide)
{
    static const LPCTSTR tables[] = {u"Rules_Transfer",         u"Rules_SourceAnalyzing",
                                     u"Rules_ThetaGridAdjustments", u"Rules_PronounIdentification",
                                     u"Rules_ComplexConcepts",  u"Rules_Movement",
                                     u"Rules_WordMorphophonemic"};
    if (tableCode < 1 || tableCode > 7 || !OpenRuleDatabase(targetSide))
        return 0;
    return ReadKeptRuleInt(*this, InputCategoryReader, tableCode, tables[tableCode - 1], groupName, n,
                           u"SyntacticCategory", 0, 0);
}

CString CQM1Doc::GetSpelloutRuleKindLabel(int ruleType, int category, CString groupName, int n,
                                          CString databaseName)
{
    if (!CodeIn(ruleType, {0, 4, 11, 14}))
        return CString();
    if (!OpenDatabase(databaseName.IsEmpty() ? CurrentLanguage : databaseName))
        return CString();
    RuleLookup l;
    l.table = RuleTableName(ruleType);
    if (ruleType == 0)
        l.groupField = u"FormName";
    int kind = -1;
    try {
        if (!FindRule(*this, l, category, groupName, n))
            return CString();
        kind = RuleInt(u"RuleType", 0);
    } catch (const CDaoException&) {
        return CString();
    }
    switch (kind) {
    case 0:
        return ruleType == 0 ? u"Lexical:  " : ruleType == 11 ? u"" : u"Simple:  ";
    case 1:
        return ruleType == 11 ? u"Table: " : u"Morphophonemic:  ";
    case 2: return u"Form Selection:  ";
    case 3: return u"Table:  ";
    case 4: return u"Phrase Builder:  ";
    case 5: return u"Suppletive Forms:  ";
    default: return CString();
    }
}

CString CQM1Doc::GetRuleTriggerWord(int ruleType, const CString& groupName, int n)
{
    if (!OpenKeptDatabase(ruleType == 2 ? OntologyDatabaseName : CurrentLanguage))
        return CString();
    const LPCTSTR table = ruleType == 2 ? u"Rules_SourceAnalyzing"
        : ruleType == 12              ? u"Rules_ThetaGridAdjustments"
                                      : u"Rules_Transfer";
    return ReadKeptRuleText(*this, TriggerWordReader, ruleType == 2 || ruleType == 12 ? ruleType : 10, table,
                            groupName, n, u"TriggerWord");
}

CString CQM1Doc::GetRuleUserDefinedCategory(const CString& groupName, int n)
{
    if (!OpenKeptDatabase(CurrentLanguage))
        return CString();
    return ReadKeptRuleText(*this, UserCategoryReader, 5, u"Rules_WordMorphophonemic", groupName, n,
                            u"UserDefinedSyntacticCategory");
}

void CQM1Doc::CheckMovementRuleCategories()
{
    const int groups = GetRuleGroupCount(7, 1, TRUE, CString());
    for (int g = 1; g <= groups; ++g) {
        const CString name = GetRuleGroupName(7, 1, g, TRUE, CString());
        const int rules = CountRulesInGroup(7, 1, name, TRUE, CString());
        for (int r = 1; r <= rules; ++r) {
            const int category = GetRuleInputCategory(name, r, 6, TRUE);
            if (category >= 1 && category <= 105)
                continue;
            CString message;
            message.Format(u"Attention: At least one of your movement rules lost its Syntactic Category.  "
                           u"This is a known bug in Zarn.  Please report this problem to %s.  "
                           u"Please also tell us whether anything unusual happened the last time you used "
                           u"Zarn, such as an ontology upgrade, a database upgrade or a crash.  "
                           u"To repair the rules, open the Movement rules and set the syntactic category of "
                           u"each rule in the upper left corner of the rule dialog.  "
                           u"We apologize for the inconvenience.",
                           SupportEmailAddress.GetString());
            AfxMessageBox(message, MB_OK);
            return;
        }
    }
}
