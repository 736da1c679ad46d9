// What every rule family shares: where its table lives, how a rule is found
// by its address and by its row position, the loader's cache markers, and
// counting and naming the rules of a group.
#include "document/QM1Doc.h"

#include "document/CodeIn.h"
#include "platform/ui.h"

void CQM1Doc::MarkRulesStale(int ruleType)
{
    LoadedRuleType = 0;
    ClearGeneratorCaches();
    if (ruleType == 2 || ruleType == 10)
        RestructuringRulesChanged = TRUE;
    if (ruleType == 12)
        ThetaGridRulesChanged = TRUE;
}

BOOL CQM1Doc::ChangeRulesAtOnce(const std::function<void()>& change)
{
    return ChangeProjectAtOnce([&] {
        change();
        return TRUE;
    });
}

BOOL CQM1Doc::ChangeProjectAtOnce(const std::function<BOOL()>& change)
{
    return ChangeDatabaseAtOnce(CurrentLanguage, change);
}

BOOL CQM1Doc::ChangeDatabaseAtOnce(const CString& database, const std::function<BOOL()>& change)
{
    return RunAsOneChange(database, u"Couldn't update the record--Exception: ", FALSE, change);
}

BOOL CQM1Doc::RunAsOneChange(const CString& database, LPCTSTR failureLeadIn, BOOL undoOnShownFailure,
    const std::function<BOOL()>& change)
{
    if (!OpenDatabase(database))
        return FALSE;
    std::unique_ptr<CDaoTransaction> transaction = BeginChange(failureLeadIn);
    if (!transaction)
        return FALSE;
    // A step that meets a refusal may say so and carry on: with
    // undoOnShownFailure the refusal it showed is what undoes the change.
    const int failuresBefore = EngineFailuresShown;
    BOOL kept = FALSE;
    try {
        kept = change() && (!undoOnShownFailure || EngineFailuresShown == failuresBefore);
    } catch (const CDaoException& e) {
        // A step that lets the engine's error out (the disk full half way)
        // is a failure like any other: said, and the change undone.
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(failureLeadIn, e);
    }
    if (kept) {
        try {
            transaction->Commit();
        } catch (const CDaoException& e) {
            ShowEngineError(failureLeadIn, e);
            kept = FALSE;
        }
    }
    if (!kept) {
        try {
            transaction->Rollback();
        } catch (const CDaoException&) {
            // The engine ends an unreleased savepoint with the connection.
        }
        CloseRecordset();
        // What the writers kept in memory is read again from the old rows.
        MarkRulesStale(2);
        MarkRulesStale(12);
    }
    return kept;
}

CString CQM1Doc::SourceRuleDatabaseName() const
{
    if (CurrentSourceTextType == 0)
        return u"HebrewLexicon.mdb";
    if (CurrentSourceTextType == 1 || CurrentSourceTextType == 2)
        return u"GreekLexicon.mdb";
    return OntologyDatabaseName;
}

BOOL CQM1Doc::OpenRuleDatabase(BOOL targetSide, const CString& databaseName)
{
    if (!databaseName.IsEmpty())
        return OpenKeptDatabase(databaseName);
    if (targetSide)
        return OpenKeptDatabase(CurrentLanguage);
    return OpenKeptDatabase(SourceRuleDatabaseName());
}

BOOL CQM1Doc::OpenRuleDatabaseOf(int ruleType, BOOL targetSide, const CString& databaseName)
{
    if (!targetSide && databaseName.IsEmpty() && ruleType >= 17 && ruleType <= 20)
        return OpenKeptDatabase(OntologyDatabaseName);
    return OpenRuleDatabase(targetSide, databaseName);
}

CString CQM1Doc::RuleTableName(int ruleType)
{
    static const LPCTSTR tables[] = {
        u"Rules_Lexical",           u"Rules_FeatureCopying",        u"Rules_SourceAnalyzing",
        u"Rules_TextPreprocessing", u"Rules_Spellout",              u"Rules_WordMorphophonemic",
        u"Rules_Clitic",            u"Rules_Movement",              u"Rules_PhraseStructure",
        u"Rules_FindReplace",       u"Rules_Transfer",              u"Rules_AffixHopping",
        u"Rules_ThetaGridAdjustments", u"Rules_PronounIdentification", u"Rules_PronounSpellout",
        u"Rules_ComplexConcepts",   u"Rules_SpeechStyles",          u"Rules_FindReplace",
        u"Rules_FeatureSetting",    u"Rules_DeleteAmbiguousPOSTags", u"Rules_PhraseStructure",
        u"Rules_TenseAspectMood",   u"Rules_RelativizationRestructuring",
        u"Rules_NounNounRelationshipRestructuring"};
    if (ruleType < 0 || ruleType >= static_cast<int>(std::size(tables)))
        return CString();
    return tables[ruleType];
}

namespace {

CString QuotedTable(const CString& table)
{
    CString quoted = table;
    quoted.Replace(u"\"", u"\"\"");
    return u"\"" + quoted + u"\"";
}

}  // namespace

int CQM1Doc::FindRuleRow(const CString& table, const CString& where, const std::vector<COleVariant>& params, int n)
{
    if (n < 1)
        return -1;
    CString sql = u"SELECT * FROM " + QuotedTable(table);
    if (!where.IsEmpty())
        sql += u" WHERE " + where;
    if (!OpenQueryRecordset(table, sql, params))
        return -1;
    long id = 0;
    try {
        if (CurrentRecordset->IsEOF())
            return -1;
        CurrentRecordset->MoveFirst();
        if (n > 1)
            CurrentRecordset->Move(n - 1);
        if (CurrentRecordset->IsEOF())
            return -1;
        id = CurrentRecordset->GetFieldValue(u"ID").ToLong();
        // The row's place among all rows of the table: the rows before it
        // in ID order. A second recordset keeps the current one on the rule.
        CDaoRecordset before(CurrentDatabase.get());
        before.Open(dbOpenSnapshot, u"SELECT COUNT(*) AS Rows FROM " + QuotedTable(table) + u" WHERE ID<?",
                    {COleVariant(id)});
        if (before.IsEOF())
            return -1;
        return static_cast<int>(before.GetFieldValue(0).ToLong());
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return -1;
}

namespace {

// The condition and parameters that select the rules of a group (of a
// category, unless AnyCategory), the group's name compared exactly.
void ExactGroupCondition(LPCTSTR groupField, const CString& groupName, int category, CString& where,
                         std::vector<COleVariant>& params)
{
    // The engine compares texts without regard to case; the rules of a group
    // are those whose name is exactly the group's ("Verbs" is not "verbs"). A
    // row without a category or group reads as category 0 or the empty group.
    if (category != CQM1Doc::AnyCategory) {
        where = u"(SyntacticCategory=? OR (SyntacticCategory IS NULL AND ?=0)) AND ";
        params = {COleVariant(category), COleVariant(category)};
    }
    const CString field = u"\"" + CString(groupField) + u"\"";
    // The first comparison lets the engine use its index on the group.
    if (groupName.IsEmpty()) {
        where += u"(" + field + u" IS NULL OR " + field + u"=? COLLATE BINARY)";
    } else {
        where += field + u"=? AND " + field + u"=? COLLATE BINARY";
        params.push_back(COleVariant(groupName));
    }
    params.push_back(COleVariant(groupName));
}

}  // namespace

int CQM1Doc::FindExactGroupRule(const CString& table, LPCTSTR groupField, const CString& groupName, int category,
                                int n)
{
    CString where;
    std::vector<COleVariant> params;
    ExactGroupCondition(groupField, groupName, category, where, params);
    return FindRuleRow(table, where, params, n);
}

BOOL CQM1Doc::GetGroupRuleKind(int ruleType, int category, const CString& groupName, int n, int& kind)
{
    if (n < 1 || (ruleType != 0 && ruleType != 4 && ruleType != 14) || !OpenDatabase(CurrentLanguage))
        return FALSE;
    // Rule 0 holds the number of rules read: the group was read.
    const KeptRuleAttribute* read = CachedRuleAttribute(RuleKindAnswer, ruleType, category, groupName, 0);
    if (!read) {
        CString where;
        std::vector<COleVariant> params;
        ExactGroupCondition(ruleType == 0 ? u"FormName" : u"GroupName", groupName, category, where, params);
        const CString table = RuleTableName(ruleType);
        if (!OpenQueryRecordset(table, u"SELECT RuleType FROM " + QuotedTable(table) + u" WHERE " + where, params))
            return FALSE;
        int count = 0;
        try {
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext())
                KeepRuleAttribute(RuleKindAnswer, ruleType, category, groupName, ++count, {RuleInt(u"RuleType"), {}});
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
            return FALSE;
        }
        KeepRuleAttribute(RuleKindAnswer, ruleType, category, groupName, 0, {count, {}});
        read = CachedRuleAttribute(RuleKindAnswer, ruleType, category, groupName, 0);
        if (!read)
            return FALSE;
    }
    if (n > read->Number)
        return FALSE;
    const KeptRuleAttribute* rule = CachedRuleAttribute(RuleKindAnswer, ruleType, category, groupName, n);
    if (!rule)
        return FALSE;
    kind = rule->Number;
    return TRUE;
}

BOOL CQM1Doc::OpenRuleRowAt(const CString& table, int position)
{
    if (position < 0 || !OpenTableRecordset(table))
        return FALSE;
    try {
        if (CurrentRecordset->IsEOF())
            return FALSE;
        CurrentRecordset->MoveFirst();
        if (position > 0)
            CurrentRecordset->Move(position);
        return !CurrentRecordset->IsEOF();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return FALSE;
}

CString CQM1Doc::RuleText(LPCTSTR field)
{
    return RuleTextOf(CurrentRecordset->GetFieldValue(field));
}

int CQM1Doc::RuleInt(LPCTSTR field, int nullValue)
{
    return RuleIntOf(CurrentRecordset->GetFieldValue(field), nullValue);
}

BOOL CQM1Doc::RuleStatus()
{
    return RuleStatusOf(CurrentRecordset->GetFieldValue(u"Status"));
}

namespace {

// How a count or name lookup selects the rows of a group.
enum class RuleKey { CategoryAndGroup, GroupAlone, WholeTable, None };

// The comparison of a group name. Lexical rules are grouped by their form,
// and forms are told apart by letter case ("Past" and "past" are two forms),
// as the rule readers tell them apart; the other groups' names are unique
// whatever their case.
CString LexicalGroupComparison(int ruleType)
{
    return ruleType == 0 ? CString(u"=? COLLATE BINARY") : CString(u"=?");
}

}  // namespace

int CQM1Doc::CountRulesInGroup(int ruleType, int category, const CString& groupName, BOOL targetSide,
                               const CString& databaseName)
{
    const bool ungrouped = ruleType == 16 || ruleType == 21;
    if (groupName.IsEmpty() && !ungrouped)
        return 0;
    if (!OpenRuleDatabaseOf(ruleType, targetSide, databaseName))
        return 0;
    if (ruleType < 0 || ruleType > 21)
        return 0;
    RuleKey key = RuleKey::CategoryAndGroup;
    if (CodeIn(ruleType, {2, 3, 5, 7, 9, 10, 12, 13, 15, 17}))
        key = RuleKey::GroupAlone;
    else if (ungrouped)
        key = RuleKey::WholeTable;
    // Asked for every group at every verse: the count is kept with the rows.
    constexpr int CountReader = RuleCountAnswer;
    const int keyCategory = key == RuleKey::CategoryAndGroup ? category : 0;
    if (const KeptRuleAttribute* kept = CachedRuleAttribute(CountReader, ruleType, keyCategory, groupName, 0))
        return kept->Number;
    const CString table = RuleTableName(ruleType);
    const CString groupField = ruleType == 0 ? u"FormName" : u"GroupName";
    CString where;
    std::vector<COleVariant> params;
    if (key == RuleKey::CategoryAndGroup) {
        where = u"SyntacticCategory=? AND " + groupField + LexicalGroupComparison(ruleType);
        params = {COleVariant(category), COleVariant(groupName)};
    } else if (key == RuleKey::GroupAlone) {
        where = groupField + u"=?";
        params = {COleVariant(groupName)};
    }
    const std::vector<CachedRuleRow>* rows = CachedRuleRows(table, where, params);
    if (!rows)
        return 0;
    KeptRuleAttribute count;
    count.Number = static_cast<int>(rows->size());
    KeepRuleAttribute(CountReader, ruleType, keyCategory, groupName, 0, count);
    return count.Number;
}

CString CQM1Doc::GetRuleName(int ruleType, int category, CString groupName, int n, BOOL targetSide,
                             CString databaseName)
{
    // The names under which these two lists stand where a rule name is shown.
    if (n == -1)
        return u" Feature Collapsing Rules^";
    if (n == -2)
        return u" Relative Clause Strategies^";
    if (!OpenRuleDatabaseOf(ruleType, targetSide, databaseName))
        return u"^";
    if (ruleType == 21) {
        switch (n) {
        case 1: case 7: return u"Subject";
        case 2: case 8: return u"Object";
        case 3: case 9: return u"Indirect Object";
        case 4: case 10: return u"Oblique";
        default: return CString();
        }
    }
    if (ruleType < 0 || ruleType > 23 || ruleType == 16 || n < 1)
        return u"^";
    const CString table = RuleTableName(ruleType);
    const CString groupField = ruleType == 0 ? u"FormName" : u"GroupName";
    CString where;
    std::vector<COleVariant> params;
    if (CodeIn(ruleType, {2, 3, 5, 7, 9, 10, 12, 13, 15, 17, 18, 19, 22, 23})) {
        where = groupField + u"=?";
        params = {COleVariant(groupName)};
    } else {
        where = u"SyntacticCategory=? AND " + groupField + LexicalGroupComparison(ruleType);
        params = {COleVariant(category), COleVariant(groupName)};
    }
    const std::vector<CachedRuleRow>* rows = CachedRuleRows(table, where, params);
    if (!rows || n > static_cast<int>(rows->size()))
        return u"^";
    const CachedRuleRow& rule = (*rows)[n - 1];
    const COleVariant* name = CachedRuleField(rule, u"RulesName");
    const COleVariant* fonts = CachedRuleField(rule, u"NameFonts");
    if (name && fonts)
        return RuleTextOf(*name) + u"^" + RuleTextOf(*fonts);
    // A table without the name fields: read as ever (the engine's error).
    if (FindRuleRow(table, where, params, n) < 0)
        return u"^";
    return RuleText(u"RulesName") + u"^" + RuleText(u"NameFonts");
}

int CQM1Doc::GetLexicalRuleCount(int category, CString formName, CString databaseName)
{
    if (!OpenDatabase(databaseName.IsEmpty() ? CurrentLanguage : databaseName))
        return 0;
    if (!OpenQueryRecordset(u"Rules_Lexical", u"SELECT * FROM Rules_Lexical WHERE SyntacticCategory=? AND FormName" + LexicalGroupComparison(0),
                            {COleVariant(category), COleVariant(formName)}))
        return 0;
    try {
        if (CurrentRecordset->IsEOF())
            return 0;
        CurrentRecordset->MoveLast();
        return static_cast<int>(CurrentRecordset->GetAbsolutePosition()) + 1;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return 0;
}
