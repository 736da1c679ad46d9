// Rule groups: the rows of Rules_Groups that name the groups of each rule
// family, and the list of groups of the user-defined category.
#include "document/QM1Doc.h"
#include "shared/CategoryNames.h"

#include <new>
#include <vector>

#include "document/CodeIn.h"
#include "platform/ui.h"

namespace {

// The families whose groups are listed by rule type alone, whatever the
// category they were added under. Counting, naming and moving use one set,
// so that group n is the same group for all of them.
bool GroupsIgnoreCategory(int ruleType)
{
    return CodeIn(ruleType, {2, 5, 7, 9, 10, 12, 13, 15, 17});
}

// The families whose rules are found by group name alone (as the rules of a
// group are counted).
bool GroupRulesIgnoreCategory(int ruleType)
{
    return CodeIn(ruleType, {2, 3, 5, 7, 9, 10, 12, 13, 15, 17});
}

// Gives every row of an open recordset the group name; an engine error
// cancels the edit and propagates.
void RenameOpenRows(CDaoRecordset& rs, const CString& newName)
{
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            rs.Edit();
            rs.SetFieldValue(u"GroupName", newName);
            rs.Update();
        }
    } catch (const CDaoException&) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        throw;
    }
}

const int WordAndPhraseCategories[] = {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105};

// The rows of Rules_Groups that list the groups of a family, as kept by the
// readers' cache; nullptr when unread (or, with read, when the query failed).
const std::vector<CQM1Doc::CachedRuleRow>* KeptGroupRows(CQM1Doc& doc, int ruleType, int category, BOOL read)
{
    if (GroupsIgnoreCategory(ruleType))
        return doc.CachedRuleRows(u"Rules_Groups", u"RuleType=?", {COleVariant(ruleType)}, read);
    return doc.CachedRuleRows(u"Rules_Groups", u"RuleType=? AND SyntacticCategory=?",
                              {COleVariant(ruleType), COleVariant(category)}, read);
}

}  // namespace

int CQM1Doc::GetRuleGroupCount(int ruleType, int category, BOOL targetSide, CString databaseName)
{
    if (ruleType == 4 && category == 106)
        return CountAllSpelloutRuleEntries(databaseName) + CountUserDefinedInsertionLabels(databaseName);
    if (!OpenRuleDatabase(targetSide, databaseName))
        return 0;
    // Kept rows mean the table was there when they were read, and nothing
    // was written since.
    const std::vector<CachedRuleRow>* rows = KeptGroupRows(*this, ruleType, category, FALSE);
    if (!rows) {
        if (!TableExists(u"Rules_Groups"))
            return 0;
        rows = KeptGroupRows(*this, ruleType, category, TRUE);
    }
    return rows ? static_cast<int>(rows->size()) : 0;
}

const std::vector<CQM1Doc::CachedRuleRow>* CQM1Doc::KeptRuleGroupRows(int ruleType, int category)
{
    return KeptGroupRows(*this, ruleType, category, FALSE);
}

CString CQM1Doc::GetRuleGroupName(int ruleType, int category, int n, BOOL targetSide, CString databaseName)
{
    if (n < 0)
        return CString();
    if (ruleType == 0)
        return GetLexicalFormName(category, n, CString());
    if (ruleType == 4 && category == 106)
        return GetUserDefinedWordLabel(n, databaseName);
    if (n == 0 || !OpenRuleDatabase(targetSide, databaseName))
        return CString();
    const std::vector<CachedRuleRow>* rows = KeptGroupRows(*this, ruleType, category, TRUE);
    if (!rows || n > static_cast<int>(rows->size()))
        return CString();
    const COleVariant* name = CachedRuleField((*rows)[n - 1], u"GroupName");
    return name ? RuleTextOf(*name) : CString();
}

BOOL CQM1Doc::RuleGroupExists(int ruleType, int category, CString groupName, BOOL targetSide)
{
    if (!OpenRuleDatabase(targetSide))
        return FALSE;
    BOOL opened;
    if (CodeIn(ruleType, {2, 3, 5, 7, 9, 10, 12, 13, 15, 17}))
        opened = OpenQueryRecordset(u"Rules_Groups", u"SELECT * FROM Rules_Groups WHERE RuleType=? AND GroupName=?",
                                    {COleVariant(ruleType), COleVariant(groupName)});
    else
        opened = OpenQueryRecordset(
            u"Rules_Groups", u"SELECT * FROM Rules_Groups WHERE RuleType=? AND SyntacticCategory=? AND GroupName=?",
            {COleVariant(ruleType), COleVariant(category), COleVariant(groupName)});
    return opened && !CurrentRecordset->IsEOF();
}

BOOL CQM1Doc::AddRuleGroup(int ruleType, int category, CString groupName, BOOL targetSide)
{
    if (!OpenRuleDatabase(targetSide) ||
        !CheckGivenName(groupName, u"group name", GroupNameSeparators, u"Rules_Groups", u"GroupName") ||
        !OpenTableRecordset(u"Rules_Groups"))
        return FALSE;
    try {
        // The rules of a group are selected by a name compared without regard
        // to case, so "Verbs" and "verbs" would share their rules: a name that
        // differs only in case is a repeat. In the families listed without
        // the category a name used under another category is one too.
        const bool anyCategory = GroupsIgnoreCategory(ruleType);
        CDaoRecordset& rs = *CurrentRecordset;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (RuleInt(u"RuleType", -1) != ruleType)
                continue;
            if (!anyCategory && RuleInt(u"SyntacticCategory", -1) != category)
                continue;
            if (RuleText(u"GroupName").CompareNoCase(groupName) == 0) {
                CString message;
                message.Format(u"This syntactic category already has a group named %s.", groupName.GetString());
                AfxMessageBox(message);
                return FALSE;
            }
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return FALSE;
    }
    try {
        CurrentRecordset->AddNew();
        CurrentRecordset->SetFieldValue(u"RuleType", COleVariant(static_cast<short>(ruleType)));
        CurrentRecordset->SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(category)));
        CurrentRecordset->SetFieldValue(u"GroupName", groupName);
        CurrentRecordset->Update();
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
    }
    CloseRecordset();
    return FALSE;
}

BOOL CQM1Doc::RenameRuleGroup(int ruleType, int category, CString oldName, CString newName, BOOL targetSide)
{
    if (!OpenRuleDatabase(targetSide) || !TableExists(u"Rules_Groups") ||
        !CheckGivenName(newName, u"group name", GroupNameSeparators, u"Rules_Groups", u"GroupName"))
        return FALSE;
    // A new name that another group of the family already has would merge
    // the two groups and their rules; a change of letter case only is fine.
    BOOL taken;
    if (GroupsIgnoreCategory(ruleType))
        taken = OpenQueryRecordset(u"Rules_Groups", u"SELECT * FROM Rules_Groups WHERE RuleType=? AND GroupName=?",
                                   {COleVariant(ruleType), COleVariant(newName)});
    else
        taken = OpenQueryRecordset(
            u"Rules_Groups", u"SELECT * FROM Rules_Groups WHERE RuleType=? AND SyntacticCategory=? AND GroupName=?",
            {COleVariant(ruleType), COleVariant(category), COleVariant(newName)});
    if (!taken)
        return FALSE;
    if (oldName.CompareNoCase(newName) != 0 && !CurrentRecordset->IsEOF()) {
        CString message;
        message.Format(u"This syntactic category already has a group named %s.", newName.GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    // The group and its rules are renamed together or not at all: a group
    // renamed without its rules would leave them in no group.
    auto renameGroups = [&] {
        if (!OpenRuleDatabase(targetSide) ||
            !OpenQueryRecordset(
                u"Rules_Groups", u"SELECT * FROM Rules_Groups WHERE RuleType=? AND SyntacticCategory=? AND GroupName=?",
                {COleVariant(ruleType), COleVariant(category), COleVariant(oldName)}))
            return FALSE;
        RenameOpenRows(*CurrentRecordset, newName);
        return TRUE;
    };
    // Every family whose rules carry a group name.
    // Lexical rules are grouped by lexical forms (renamed with the form),
    // and speech style and tense/aspect/mood rules are not grouped.
    const CString table = ruleType == 0 || ruleType == 16 || ruleType == 21 ? CString() : RuleTableName(ruleType);
    const long rulesCategory = GroupRulesIgnoreCategory(ruleType) ? -1 : category;
    // On a Hebrew or Greek text some families of source analysis keep their
    // rules in the ontology and their groups in the lexicon: the lexicon
    // keeps the rename pending until the ontology's rules have it.
    if (!targetSide && ruleType >= 17 && ruleType <= 20 &&
        SourceRuleDatabaseName().CompareNoCase(OntologyDatabaseName) != 0) {
        if (table.IsEmpty() || !OpenRuleDatabaseOf(ruleType, targetSide) || !TableExists(table))
            return FALSE;
        SpanningChange change;
        change.kind = SpanningRenameRules;
        change.table = table;
        change.category = rulesCategory;
        change.oldName = oldName;
        change.newName = newName;
        const BOOL renamed = RunSpanningChange(SourceRuleDatabaseName(), [&](SpanningChange&) {
            try {
                return renameGroups();
            } catch (const CDaoException& e) {
                ShowEngineError(u"Couldn't update the record--Exception: ", e);
            }
            return FALSE;
        }, change, {OntologyDatabaseName});
        if (!renamed)
            return FALSE;
        MarkRulesStale(ruleType);
        return TRUE;
    }
    BOOL renamed = FALSE;
    try {
        CDaoTransaction transaction(*CurrentDatabase);
        if (!renameGroups() || !OpenRuleDatabaseOf(ruleType, targetSide))
            return FALSE;
        renamed = !table.IsEmpty() && RenameRulesOfGroup(table, rulesCategory, oldName, newName);
        transaction.Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
    if (!renamed)
        return FALSE;
    MarkRulesStale(ruleType);
    return TRUE;
}

BOOL CQM1Doc::RenameRulesOfGroup(const CString& table, long category, const CString& oldName, const CString& newName)
{
    const CString quoted = QuotedTableName(NormaliseTableName(table));
    BOOL opened = FALSE;
    if (category < 0)
        opened = OpenQueryRecordset(table, u"SELECT * FROM " + quoted + u" WHERE GroupName=?", {COleVariant(oldName)});
    else
        opened = OpenQueryRecordset(table, u"SELECT * FROM " + quoted + u" WHERE SyntacticCategory=? AND GroupName=?",
                                    {COleVariant(static_cast<int>(category)), COleVariant(oldName)});
    if (!opened)
        return FALSE;
    RenameOpenRows(*CurrentRecordset, newName);
    return TRUE;
}

BOOL CQM1Doc::MoveRuleGroup(int ruleType, int category, int fromPosition, int toPosition, BOOL targetSide)
{
    // A group is the whole of its row but the counter and the rule type: its
    // name, comment and parent move together (and its category, where the
    // groups are listed whatever their category). A lexical form moves with
    // its field name, comment and parent group.
    std::vector<std::vector<COleVariant>> groups;
    std::vector<CString> fields;
    try {
        groups.reserve(100);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for Group Name array.  Won't be able to reorder the groups.");
        return FALSE;
    }
    if (!OpenRuleDatabase(targetSide))
        return FALSE;
    const bool forms = ruleType == 0;
    const CString table = forms ? CString(u"LexicalFormNames") : CString(u"Rules_Groups");
    BOOL opened;
    if (forms)
        opened = OpenQueryRecordset(table, u"SELECT * FROM LexicalFormNames WHERE SyntacticCategory=?",
                                    {COleVariant(category)});
    else if (GroupsIgnoreCategory(ruleType))
        opened = OpenQueryRecordset(table, u"SELECT * FROM Rules_Groups WHERE RuleType=?", {COleVariant(ruleType)});
    else
        opened = OpenQueryRecordset(table, u"SELECT * FROM Rules_Groups WHERE RuleType=? AND SyntacticCategory=?",
                                    {COleVariant(ruleType), COleVariant(category)});
    if (!opened)
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        const short count = rs.GetFieldCount();
        for (short i = 0; i < count; ++i) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(i, info);
            const CString& name = info.m_strName;
            if (name.CompareNoCase(u"ID") == 0 || name.CompareNoCase(u"RuleType") == 0)
                continue;
            if ((forms || !GroupsIgnoreCategory(ruleType)) && name.CompareNoCase(u"SyntacticCategory") == 0)
                continue;
            fields.push_back(name);
        }
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<COleVariant> values;
            for (const CString& field : fields) {
                COleVariant value = rs.GetFieldValue(field);
                // A form without a parent group has -1.
                if (field.CompareNoCase(u"ParentGroupID") == 0 && (value.IsNull() || value.ToLong() < 0))
                    value = COleVariant(-1L);
                values.push_back(value);
            }
            groups.push_back(std::move(values));
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return FALSE;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for Group Name array.  Won't be able to reorder the groups.");
        return FALSE;
    }
    // Every row is rewritten, or none: a move that stopped half way would
    // leave one group's name on two rows. A group moved onto its own place
    // (or to no place) rewrites nothing, so its rows stay exactly as stored.
    if (!RewriteRowsWithOneMoved(groups, fields, fromPosition, toPosition))
        return FALSE;
    MarkRulesStale(ruleType);
    return TRUE;
}

void CQM1Doc::DeleteRuleGroup(int ruleType, int category, CString groupName, BOOL targetSide)
{
    if (!OpenRuleDatabase(targetSide))
        return;
    if (!OpenQueryRecordset(
            u"Rules_Groups", u"SELECT * FROM Rules_Groups WHERE RuleType=? AND SyntacticCategory=? AND GroupName=?",
            {COleVariant(ruleType), COleVariant(category), COleVariant(groupName)}))
        return;
    try {
        if (CurrentRecordset->IsEOF())
            return;
        CurrentRecordset->Delete();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
        return;
    }
    MarkRulesStale(ruleType);
}

int CQM1Doc::NextUserCategoryGroup(int ruleType, int start)
{
    if (UserCategoryGroups.GetSize() < UserCategoryGroupCapacity)
        UserCategoryGroups.SetSize(UserCategoryGroupCapacity);
    // The names are the same for every group of a walk: they are built once
    // and kept until anything is written.
    const CString key = (ruleType == 5 ? u"UserCategoryGroups with clitics|" : u"UserCategoryGroups|") + CurrentLanguage;
    CachedNameList built;
    const CachedNameList* kept = CachedNames(key);
    if (!kept) {
        auto add = [&](const CString& name) {
            if (static_cast<int>(built.Names.size()) + 1 >= UserCategoryGroupCapacity) {
                built.Full = TRUE;
                return;
            }
            built.Names.push_back(name);
        };
        for (int category : WordAndPhraseCategories)
            for (const CString& label : SplitLabelList(CollectSpelloutParsings(category, 4, 1, CString())))
                add(CategoryName(category) + u" - " + label);
        for (const CString& label : SplitLabelList(GetUserDefinedInsertionLabels(CString())))
            add(u"Transfer Rules - " + label);
        if (ruleType == 5)
            for (int category : {101, 102, 103, 104})
                for (const CString& label : SplitLabelList(GetCliticTags(category, CString())))
                    add(CategoryName(category) + u" Clitic - " + label);
        KeepNames(key, built);
        kept = &built;
    }
    int last = 0;
    for (const CString& name : kept->Names)
        UserCategoryGroups.SetAt(++last, name);
    const bool full = kept->Full;
    if (full)
        AfxMessageBox(u"There are too many user-defined category groups: only the first 4999 are used.");
    for (int position = start < 1 ? 1 : start; position <= last; ++position)
        if (CountRulesInGroup(ruleType, 106, UserCategoryGroups.GetAt(position), TRUE, CString()) > 0)
            return position;
    return 0;
}

CString CQM1Doc::GetUserDefinedWordLabel(int n, CString language)
{
    if (n < 1)
        return CString();
    int count = 0;
    CString found;
    auto section = [&](const CString& lead, const CString& list) {
        for (const CString& label : SplitLabelList(list))
            if (++count == n) {
                found = lead + label;
                return true;
            }
        return false;
    };
    for (int category : WordAndPhraseCategories) {
        const CString lead = CategoryName(category) + u" - ";
        if (section(lead, CollectSpelloutParsings(category, 4, 1, language)) ||
            section(lead, CollectSpelloutParsings(category, 4, 2, language)))
            return found;
    }
    if (section(u"Transfer Rules - ", GetUserDefinedInsertionLabels(language)))
        return found;
    for (int category : {101, 102, 103, 104})
        if (section(CategoryName(category) + u" Clitic - ", GetCliticTags(category, language)))
            return found;
    if (section(u"Lexicon - ", FindKeysByConcept(language)))
        return found;
    return CString();
}
