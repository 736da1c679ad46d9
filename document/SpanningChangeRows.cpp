// The rows that hold changes spanning databases, and the tables they stand
// in: what the pending changes, the change log and its gate share.
#include "document/SpanningChangeRows.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "document/RecordsetValues.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"
#include "shared/TextParts.h"

namespace spanning_rows {

std::vector<PendingTarget> TargetsOf(const CString& text)
{
    std::vector<PendingTarget> targets;
    for (const CString& line : SplitAt(text, u"\n")) {
        if (line.IsEmpty())
            continue;
        PendingTarget target;
        const int tab = line.Find(u'\t');
        if (tab < 0) {
            target.file = line;
        } else {
            target.file = line.Left(tab);
            target.earlier = true;
            target.rowsBefore = std::strtol(line.Mid(tab + 1).ToUtf8().c_str(), nullptr, 10);
        }
        if (!target.file.IsEmpty())
            targets.push_back(target);
    }
    return targets;
}

CString TargetText(const std::vector<PendingTarget>& targets)
{
    CString text;
    for (const PendingTarget& target : targets) {
        text += target.file;
        if (target.earlier)
            text += u"\t" + CString::FromUtf8(std::to_string(target.rowsBefore));
        text += u"\n";
    }
    return text;
}

// A name no other change ever had: the marks of databases go by it.
CString NewToken()
{
    std::random_device device;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    char text[48];
    std::snprintf(text, sizeof text, "%08x%08x-%llx", static_cast<unsigned>(device()),
                  static_cast<unsigned>(device()), static_cast<unsigned long long>(now));
    return CString::FromUtf8(text);
}

CString DatabaseFileName(CString name)
{
    if (name.Right(4).CompareNoCase(u".mdb") != 0)
        name += u".mdb";
    return name;
}

// A database of a pending row is named as SpanningProjectName names it: a
// bare name is the program folder's file, a path (a project opened from
// elsewhere) that whole file. Rows written before paths were listed hold
// bare names only, which mean what they meant.
bool SameDatabase(const CString& a, const CString& b) { return CQM1Doc::IsSameProjectFile(a, b); }

// The key of a database in a set of names.
CString DatabaseKey(const CString& name)
{
    CString key = CQM1Doc::SpanningProjectName(name);
    if (key.Find(u'/') < 0)
        key.MakeLower();
    return key;
}

bool DatabaseHasTable(CDaoDatabase& db, const CString& table)
{
    return db.Connection().FindTable(table.view()) != nullptr;
}

// The fields that hold a change, in a pending row and in the log.
void CreateChangeFields(CDaoTableDef& def)
{
    def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
    def.CreateField(u"Token", dbText, 64);
    def.CreateField(u"Kind", dbText, 50);
    def.CreateField(u"TableName", dbText, 255);
    def.CreateField(u"Position", dbLong, 4);
    def.CreateField(u"Category", dbLong, 4);
    def.CreateField(u"RowOrder", dbMemo, 0);
    def.CreateField(u"OldName", dbText, 255);
    def.CreateField(u"NewName", dbText, 255);
}

void SetChangeFields(CDaoRecordset& rs, const CQM1Doc::SpanningChange& change)
{
    rs.SetFieldValue(u"Token", change.token);
    rs.SetFieldValue(u"Kind", change.kind);
    rs.SetFieldValue(u"TableName", change.table);
    rs.SetFieldValue(u"Position", COleVariant(change.position));
    rs.SetFieldValue(u"Category", COleVariant(change.category));
    rs.SetFieldValue(u"RowOrder", change.rowOrder);
    rs.SetFieldValue(u"OldName", change.oldName);
    rs.SetFieldValue(u"NewName", change.newName);
}

// A number of a stored change as it is stored: a fraction or a word is no
// number (UnreadableNumber), Null reads as -1. The engine would give the
// whole part of 7.9, so the number is read from its text (ChangeQuery).
long StoredNumberOf(CDaoRecordset& rs, LPCTSTR textField)
{
    const COleVariant value = rs.GetFieldValue(textField);
    if (value.IsNull())
        return -1;
    long number = 0;
    return CQM1Doc::ReadStoredNumber(value.ToString(), number) ? number : UnreadableNumber;
}

CString ChangeQuery(const CString& table)
{
    return u"SELECT *, CAST(Position AS TEXT) AS PositionText, CAST(Category AS TEXT) AS CategoryText FROM [" + table +
           u"] ORDER BY ID";
}

CQM1Doc::SpanningChange ChangeFieldsOf(CDaoRecordset& rs)
{
    CQM1Doc::SpanningChange c;
    c.token = TextOf(rs.GetFieldValue(u"Token"));
    c.kind = TextOf(rs.GetFieldValue(u"Kind"));
    c.table = TextOf(rs.GetFieldValue(u"TableName"));
    c.position = StoredNumberOf(rs, u"PositionText");
    c.category = StoredNumberOf(rs, u"CategoryText");
    c.rowOrder = TextOf(rs.GetFieldValue(u"RowOrder"));
    c.oldName = TextOf(rs.GetFieldValue(u"OldName"));
    c.newName = TextOf(rs.GetFieldValue(u"NewName"));
    return c;
}

bool TableHasField(CDaoDatabase& db, const CString& table, const CString& field)
{
    const auto found = db.Connection().FindTable(table.view());
    return found && std::any_of(found->columns.begin(), found->columns.end(),
                                [&](const auto& column) { return column.name.CompareNoCase(field) == 0; });
}

// The pending table or the marks' table of the open database, made when
// missing (inside the caller's transaction); an engine error propagates.
// A table of changes (the pending rows, or the log with the ontology each
// new ontology's move starts from), made when missing.
void MakeChangeTable(CDaoDatabase& db, const CString& name, bool fromVersion)
{
    if (DatabaseHasTable(db, name))
        return;
    CDaoTableDef def(&db);
    def.Create(name);
    CreateChangeFields(def);
    if (fromVersion) {
        def.CreateField(u"FromVersion", dbText, 50);
    }
    def.CreateField(u"Databases", dbMemo, 0);
    def.Append();
}

void MakePendingTable(CDaoDatabase& db) { MakeChangeTable(db, PendingTable, false); }

void AddPendingRow(CDaoDatabase& db, const CQM1Doc::SpanningChange& change, const std::vector<PendingTarget>& targets)
{
    MakePendingTable(db);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, PendingTable);
    rs.AddNew();
    SetChangeFields(rs, change);
    rs.SetFieldValue(u"Databases", TargetText(targets));
    rs.Update();
}

// The databases of a pending row still to reach, or the row gone when none.
void AddInstallBegunRow(CDaoDatabase& db)
{
    CQM1Doc::SpanningChange mark;
    mark.kind = InstallBegun;
    mark.token = NewToken();
    AddPendingRow(db, mark, {});
}

void KeepPendingTargets(CDaoDatabase& db, const CString& token, const std::vector<PendingTarget>& targets)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, u"SELECT * FROM PendingChanges WHERE Token=?", {COleVariant(token)});
    if (rs.IsEOF())
        return;
    if (targets.empty()) {
        rs.Delete();
    } else {
        rs.Edit();
        rs.SetFieldValue(u"Databases", TargetText(targets));
        rs.Update();
    }
}

// A row number written as digits only; FALSE for anything else (a sign, a
// blank, a letter, or a number too large for any table).
bool ReadRowNumber(const CString& text, long& value)
{
    return text.Left(1) != u"-" && CQM1Doc::ReadStoredNumber(text, value);
}

// The old row of each new row; FALSE when an item is no row number.
bool ReadOrder(const CString& text, std::vector<int>& order)
{
    order.clear();
    for (const CString& item : SplitAt(text, u",")) {
        long row = 0;
        if (!ReadRowNumber(item, row))
            return false;
        order.push_back(static_cast<int>(row));
    }
    return true;
}

std::vector<int> OrderOf(const CString& text)
{
    std::vector<int> order;
    ReadOrder(text, order);
    return order;
}

// TRUE when each of the rows 0 .. n-1 stands exactly once.
bool IsRowPermutation(const std::vector<int>& order)
{
    std::vector<bool> seen(order.size(), false);
    for (const int row : order) {
        if (row < 0 || static_cast<std::size_t>(row) >= order.size() || seen[static_cast<std::size_t>(row)])
            return false;
        seen[static_cast<std::size_t>(row)] = true;
    }
    return true;
}

// The category whose mapping table (of any source language) the name is, 0
// for a name that is no mapping table.
int MappingTableCategory(const CString& table)
{
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category)
        for (const char16_t* language : {u"English", u"Hebrew", u"Greek"})
            if (table.CompareNoCase(CQM1Doc::GetSourceCategorySingularName(category) + u"_Mappings_" + language) == 0)
                return category;
    return 0;
}


void UndoAll(std::vector<OpenChange>& open)
{
    for (OpenChange& change : open) {
        try {
            change.transaction->Rollback();
        } catch (const CDaoException&) {
            // The engine ends an unreleased savepoint with the connection.
        }
    }
    open.clear();
}


// The databases that may keep pending changes: the ontology and the lexicons.
std::vector<CString> PendingSources(const CString& ontology)
{
    std::vector<CString> sources;
    for (const CString& name : {ontology, CString(u"Ontology.mdb"), CString(u"HebrewLexicon.mdb"),
                                CString(u"GreekLexicon.mdb")}) {
        if (name.IsEmpty() || name.Find(u'/') >= 0)
            continue;
        const CString file = DatabaseFileName(name);
        if (std::none_of(sources.begin(), sources.end(), [&](const CString& s) { return SameDatabase(s, file); }))
            sources.push_back(file);
    }
    return sources;
}


// Every row of the open database's pending table, in the order the changes
// were made; an engine error propagates.
std::vector<PendingRow> ReadPendingRows(CDaoDatabase& db)
{
    std::vector<PendingRow> rows;
    if (!DatabaseHasTable(db, PendingTable))
        return rows;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, ChangeQuery(PendingTable));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        PendingRow p;
        p.change = ChangeFieldsOf(rs);
        p.targets = TargetsOf(TextOf(rs.GetFieldValue(u"Databases")));
        rows.push_back(std::move(p));
    }
    return rows;
}

bool ProgramFileThere(const CString& file) { return AfxFileExists(AfxResolveNoCase(GetProgramFolder() + file)); }

// Whether a database a pending row names is where that name says.
bool ProjectFileThere(const CString& name)
{
    return name.Find(u'/') >= 0 ? AfxFileExists(CQM1Doc::ProjectDatabaseFile(name))
                                : ProgramFileThere(DatabaseFileName(name));
}

// The rows of a table of a database a pending row names, -1 when the file
// or the table is not there; an engine error propagates.
// The rows of a table of an open database, -1 when it is not there.
long RowCountOf(CDaoDatabase& db, const CString& table)
{
    if (table.IsEmpty() || !DatabaseHasTable(db, table))
        return -1;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, table);
    return rs.GetRecordCount();
}

long RowsOfTable(CQM1Doc& doc, const CString& database, const CString& table)
{
    if (table.IsEmpty() || !ProjectFileThere(database) || !doc.OpenDatabase(database))
        return -1;
    return RowCountOf(*doc.CurrentDatabase, table);
}

CString FileList(const std::vector<CString>& files)
{
    CString list;
    for (std::size_t k = 0; k < files.size(); ++k)
        list += (k == 0 ? CString() : k + 1 == files.size() ? CString(u" and ") : CString(u", ")) + files[k];
    return list;
}


// The change in words, for a message.
CString ChangeInWords(const CString& source, const CQM1Doc::SpanningChange& c)
{
    CString words;
    if (c.kind == CQM1Doc::SpanningInsertRow)
        words.Format(u"a concept added to %s (a new row of %s)", source.GetString(), c.table.GetString());
    else if (c.kind == CQM1Doc::SpanningPermuteRows)
        words.Format(u"the concepts of %s sorted (a new order of %s)", source.GetString(), c.table.GetString());
    else if (c.kind == CQM1Doc::SpanningRenameRules)
        words.Format(u"the rule group \"%s\" renamed \"%s\" in %s", c.oldName.GetString(), c.newName.GetString(),
                     source.GetString());
    else if (c.kind == CQM1Doc::SpanningNewOntology)
        words.Format(u"the new ontology (version %s)", c.newName.GetString());
    else
        words.Format(u"a change of the kind \"%s\"", c.kind.GetString());
    return words;
}


std::vector<CString> FilesOf(const std::vector<PendingTarget>& targets)
{
    std::vector<CString> files;
    for (const PendingTarget& target : targets)
        files.push_back(target.file);
    return files;
}

}  // namespace spanning_rows
