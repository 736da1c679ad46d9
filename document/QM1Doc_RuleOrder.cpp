// Rule order within a group (the order of the group's rows), the verses at
// which rules applied (References), and the rule counts per chapter.
#include "document/QM1Doc.h"

#include <memory>
#include <new>
#include <vector>

#include "document/CodeIn.h"
#include "document/RecordsetValues.h"
#include "platform/ui.h"

namespace {

CString QuotedName(const CString& name)
{
    CString quoted = name;
    quoted.Replace(u"\"", u"\"\"");
    return u"\"" + quoted + u"\"";
}


// The families whose rules are found by group name alone, as they are
// counted: the rules a move or a reference addresses are those a walk over
// the group's count reaches.
bool RulesIgnoreCategory(int ruleType)
{
    return CodeIn(ruleType, {2, 3, 5, 7, 9, 10, 12, 13, 15, 17});
}

}  // namespace

BOOL CQM1Doc::ReorderRules(int ruleType, int category, int groupNumber, int fromPosition, int toPosition,
                           BOOL targetSide)
{
    // The snapshots are held in a list that grows as needed, so a group of
    // more than a hundred rules is reordered like any other rather than left
    // as it is without a word.
    std::vector<std::vector<COleVariant>> rules;
    std::vector<CString> fields;
    try {
        rules.reserve(100);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for rule array.  Won't be able to reorder the rules.");
        return FALSE;
    }
    if (!(ruleType >= 0 && ruleType <= 20 && ruleType != 3 && ruleType != 16))
        return FALSE;
    const CString groupName = GetRuleGroupName(ruleType, category, groupNumber, targetSide, CString());
    // No such group: its empty name would select the rules without a group.
    if (groupName.IsEmpty() || !OpenRuleDatabaseOf(ruleType, targetSide))
        return FALSE;
    const CString table = RuleTableName(ruleType);
    const CString groupField = ruleType == 0 ? u"FormName" : u"GroupName";
    const bool anyCategory = RulesIgnoreCategory(ruleType);
    BOOL opened;
    if (anyCategory)
        opened = OpenQueryRecordset(table, u"SELECT * FROM " + QuotedName(table) + u" WHERE " + groupField + u"=?",
                                    {COleVariant(groupName)});
    else
        opened = OpenQueryRecordset(
            table, u"SELECT * FROM " + QuotedName(table) + u" WHERE SyntacticCategory=? AND " + groupField + u"=?",
            {COleVariant(category), COleVariant(groupName)});
    if (!opened)
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // A rule is every field of its row but the counter and the group's
        // keys; where the rules of a group may differ in category, their
        // category moves with them.
        const short count = rs.GetFieldCount();
        for (short i = 0; i < count; ++i) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(i, info);
            const CString& name = info.m_strName;
            if (name.CompareNoCase(u"ID") == 0 || name.CompareNoCase(groupField) == 0)
                continue;
            if (!anyCategory && name.CompareNoCase(u"SyntacticCategory") == 0)
                continue;
            fields.push_back(name);
        }
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<COleVariant> values;
            values.reserve(fields.size());
            for (const CString& field : fields)
                values.push_back(rs.GetFieldValue(field));
            rules.push_back(std::move(values));
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return FALSE;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for rule array.  Won't be able to reorder the rules.");
        return FALSE;
    }
    // All rows of the group are rewritten or none: a move stopped half way
    // would hold one rule twice and lose another.
    if (!RewriteRowsWithOneMoved(rules, fields, fromPosition, toPosition))
        return FALSE;
    MarkRulesStale(ruleType);
    return TRUE;
}

namespace {

// The table the reference road names by its code; empty for none.
CString ReferenceTable(int code)
{
    switch (code) {
    case 16: return u"Rules_NounNounRelationshipRestructuring";
    case 21: return u"Rules_RelativizationRestructuring";
    case 22: return u"Rules_RelativeClauses";
    default:
        if (code == 1 || code == 2 || (code >= 4 && code <= 15) || (code >= 17 && code <= 20))
            return CQM1Doc::RuleTableName(code);
        return CString();
    }
}

bool ListHolds(const CString& list, const CString& entry)
{
    // Entries start the list or follow a "^".
    return (u"^" + list).Find(u"^" + entry) >= 0;
}

}  // namespace

void CQM1Doc::SetRuleReferences(int referenceCode, int category, CString groupName, int ruleNumber, int book,
                                int chapter, int verse, int structureNumber, BOOL targetSide)
{
    // Only the rule's references change: what the readers keep stays.
    const CGeneratorCachesKept kept(*this);
    // The reference goes beside the rule, where the rule is kept.
    if (!OpenRuleDatabaseOf(referenceCode, targetSide))
        return;
    const CString table = ReferenceTable(referenceCode);
    // A database without the table holds no such rule: nothing to record.
    if (table.IsEmpty() || !HasTable(*CurrentDatabase, table))
        return;
    int position;
    if (referenceCode == 21 || referenceCode == 22)
        position = FindRuleRow(table, CString(), {}, ruleNumber);
    else if (RulesIgnoreCategory(referenceCode) || CodeIn(referenceCode, {16}))
        position = FindRuleRow(table, u"GroupName=?", {COleVariant(groupName)}, ruleNumber);
    else
        position = FindRuleRow(table, u"SyntacticCategory=? AND GroupName=?",
                               {COleVariant(category), COleVariant(groupName)}, ruleNumber);
    if (position < 0)
        return;
    CString field;
    try {
        field = RuleText(u"References");
    } catch (const CDaoException&) {
        return;
    }
    const bool clear = book == 0 && chapter == 0 && verse == 0;
    CString entry;
    entry.Format(u"%d,%d,%d,%d^", CurrentSourceTextType, book, chapter, verse);
    CString written;
    if (referenceCode == 15 || (referenceCode == 10 && !targetSide && groupName.Left(7) == u"Complex")) {
        // One list without bound; a complex concept rule's is followed by
        // "|" and text kept by another writer. Nothing to clear here.
        if (clear)
            return;
        CString list = field;
        CString rest;
        const int bar = referenceCode == 15 ? field.Find(u'|') : -1;
        if (bar >= 0) {
            list = field.Left(bar);
            rest = field.Mid(bar + 1);
        }
        if (ListHolds(list, entry))
            return;
        written = list + entry;
        if (referenceCode == 15)
            written += u"|" + rest;
    } else if (clear) {
        written.Empty();
    } else {
        const bool perStructure = CodeIn(referenceCode, {7, 10, 12, 13, 16, 17});
        CString before;
        CString list = field;
        CString after;
        if (perStructure) {
            // List k stands after the (k-1)-th "|"; lists missing before it
            // are made up as empty ones.
            const int k = structureNumber < 1 ? 1 : structureNumber;
            int start = 0;
            for (int i = 1; i < k; ++i) {
                const int bar = field.Find(u'|', start);
                if (bar < 0) {
                    before = field;
                    for (; i < k; ++i)
                        before += u"|";
                    start = -1;
                    break;
                }
                start = bar + 1;
            }
            if (start < 0) {
                list.Empty();
            } else {
                before = field.Left(start);
                const int end = field.Find(u'|', start);
                list = end < 0 ? field.Mid(start) : field.Mid(start, end - start);
                after = end < 0 ? CString() : field.Mid(end + 1);
            }
        }
        if (list.GetLength() > 220 || ListHolds(list, entry))
            return;
        list += entry;
        while (list.GetLength() > 240) {
            const int caret = list.Find(u'^');
            if (caret < 0)
                break;
            list = list.Mid(caret + 1);
        }
        written = perStructure ? before + list + u"|" + after : list;
    }
    if (written == field)
        return;
    try {
        CurrentRecordset->Edit();
        CurrentRecordset->SetFieldValue(u"References", written);
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

BOOL CQM1Doc::ClearReferencesOfAllRules(BOOL targetSide)
{
    static const LPCTSTR targetTables[] = {
        u"Rules_FeatureCopying", u"Rules_Spellout", u"Rules_WordMorphophonemic", u"Rules_Clitic",
        u"Rules_Movement", u"Rules_PhraseStructure", u"Rules_FindReplace", u"Rules_Transfer",
        u"Rules_AffixHopping", u"Rules_ThetaGridAdjustments", u"Rules_PronounIdentification",
        u"Rules_PronounSpellout", u"Rules_NounNounRelationshipRestructuring", u"Rules_RelativizationRestructuring",
        u"Rules_RelativeClauses"};
    static const LPCTSTR sourceTables[] = {u"Rules_FeatureSetting", u"Rules_DeleteAmbiguousPOSTags",
                                           u"Rules_PhraseStructure", u"Rules_FindReplace", u"Rules_SourceAnalyzing"};
    // The feature setting and part of speech runs record where their rules
    // applied in the project, which keeps these tables only if it has them.
    static const LPCTSTR projectSourceTables[] = {u"Rules_FeatureSetting", u"Rules_DeleteAmbiguousPOSTags"};
    if (targetSide)
        return ClearReferencesOfTables(CurrentLanguage, std::vector<CString>(std::begin(targetTables),
                                                                             std::end(targetTables)), FALSE);
    const BOOL project = ClearReferencesOfTables(
        CurrentLanguage, std::vector<CString>(std::begin(projectSourceTables), std::end(projectSourceTables)), TRUE);
    const BOOL ontology = ClearReferencesOfTables(
        OntologyDatabaseName, std::vector<CString>(std::begin(sourceTables), std::end(sourceTables)), FALSE);
    return project && ontology;
}

BOOL CQM1Doc::ClearReferencesOfTables(const CString& database, const std::vector<CString>& tables,
                                      BOOL onlyPresent)
{
    if (!OpenDatabase(database))
        return FALSE;
    // Every table is cleared in one change: a kill half way leaves every
    // rule's references, never some tables cleared and others not. A table
    // that fails says so and keeps its references; the others are cleared.
    const std::unique_ptr<CDaoTransaction> all = BeginChange(u"Couldn't update the record--Exception: ");
    if (!all)
        return FALSE;
    BOOL cleared = TRUE;
    for (const CString& table : tables) {
        if (onlyPresent && !HasTable(*CurrentDatabase, table))
            continue;
        if (!OpenQueryRecordset(table, u"SELECT * FROM " + QuotedName(table)))
            continue;
        try {
            CDaoTransaction transaction(*CurrentDatabase);
            for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
                const COleVariant value = rs.GetFieldValue(u"References");
                if (value.IsText() && value.bstrVal.IsEmpty())
                    continue;
                rs.Edit();
                rs.SetFieldValue(u"References", CString());
                rs.Update();
            }
            transaction.Commit();
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
            cleared = FALSE;
        }
    }
    try {
        all->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
    return cleared;
}

void CQM1Doc::CountNewRulesPerChapter(CString chapterText)
{
    static const LPCTSTR restructuringTables[] = {u"Rules_ThetaGridAdjustments", u"Rules_Transfer",
                                                  u"Rules_ComplexConcepts"};
    static const LPCTSTR descriptiveTables[] = {
        u"Rules_FeatureCopying", u"Rules_Spellout", u"Rules_Clitic", u"Rules_Movement",
        u"Rules_PhraseStructure", u"Rules_AffixHopping", u"Rules_WordMorphophonemic",
        u"Rules_PronounIdentification", u"Rules_PronounSpellout", u"Rules_FindReplace"};
    if (!OpenDatabase(CurrentLanguage))
        return;
    CloseRecordset();
    auto countWithReferences = [this](const CString& table) -> long {
        if (!HasTable(*CurrentDatabase, table))
            return 0;
        try {
            CDaoRecordset rows(CurrentDatabase.get());
            rows.Open(dbOpenSnapshot,
                      u"SELECT COUNT(*) AS Used FROM " + QuotedName(table) + u" WHERE [References]<>''");
            return rows.IsEOF() ? 0 : rows.GetFieldValue(0).ToLong();
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        }
        return 0;
    };
    long restructuring = 0;
    long descriptive = 0;
    for (LPCTSTR table : restructuringTables)
        restructuring += countWithReferences(table);
    for (LPCTSTR table : descriptiveTables)
        descriptive += countWithReferences(table);
    if (!HasTable(*CurrentDatabase, u"RuleCount") || !OpenTableRecordset(u"RuleCount"))
        return;
    CString restructuringText;
    CString descriptiveText;
    restructuringText.Format(u"%ld", restructuring);
    descriptiveText.Format(u"%ld", descriptive);
    // The counts go into the first row not used yet among the 200 that are
    // read back; a table with fewer rows gets one more.
    static constexpr int RowsRead = 200;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        int row = 0;
        for (; row < RowsRead && !rs.IsEOF(); ++row, rs.MoveNext()) {
            const COleVariant chapter = rs.GetFieldValue(u"Chapter");
            if (chapter.IsText() && !chapter.bstrVal.IsEmpty())
                continue;
            rs.Edit();
            break;
        }
        if (rs.GetEditMode() == dbEditNone) {
            if (row >= RowsRead) {
                CString message;
                message.Format(u"The table of rule counts is full, so the counts for %s were not stored.",
                               chapterText.GetString());
                AfxMessageBox(message);
                return;
            }
            rs.AddNew();
        }
        rs.SetFieldValue(u"Chapter", chapterText);
        rs.SetFieldValue(u"RestructuringRules", restructuringText);
        rs.SetFieldValue(u"DescriptiveRules", descriptiveText);
        rs.Update();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

BOOL CQM1Doc::RewriteRowsWithOneMoved(std::vector<std::vector<COleVariant>>& rows, const std::vector<CString>& fields,
                                      int fromPosition, int toPosition)
{
    const int n = static_cast<int>(rows.size());
    if (fromPosition < 0 || fromPosition >= n || toPosition < 0 || toPosition >= n || fromPosition == toPosition)
        return FALSE;
    std::vector<COleVariant> moving = std::move(rows[static_cast<std::size_t>(fromPosition)]);
    rows.erase(rows.begin() + fromPosition);
    rows.insert(rows.begin() + toPosition, std::move(moving));
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        CDaoTransaction transaction(*CurrentDatabase);
        int k = 0;
        for (rs.MoveFirst(); !rs.IsEOF() && k < n; rs.MoveNext(), ++k) {
            rs.Edit();
            for (std::size_t f = 0; f < fields.size(); ++f) {
                // Null stays Null.
                const COleVariant& value = rows[static_cast<std::size_t>(k)][f];
                if (value.IsNull() || value.IsEmpty())
                    rs.SetFieldValueNull(fields[f]);
                else
                    rs.SetFieldValue(fields[f], value);
            }
            rs.Update();
        }
        transaction.Commit();
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
    return FALSE;
}
