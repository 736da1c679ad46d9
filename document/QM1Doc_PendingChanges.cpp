// Changes that span databases: the ontology (or a Hebrew or Greek lexicon)
// and every project, or a lexicon's rule groups and the ontology's rules.
// They cannot be one transaction. A change of the projects goes into the
// source's log, for good and in order, in the source's own transaction; each
// project takes it with its mark in one transaction of its own, at the
// change when it is there, or whenever it is opened or read later, wherever
// it lies: the log and the marks decide, so a run stopped anywhere (killed,
// or the machine gone), a project away or restored from a copy, takes each
// change exactly once. A rule group's rename keeps a pending row in the
// lexicon until the ontology has it.
#include "document/QM1Doc.h"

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

namespace {

const char16_t* const PendingTable = u"PendingChanges";
const char16_t* const MarkTable = u"AppliedChanges";
// Where an earlier version kept the projects an inserted concept had still
// to reach: each line a project file, a tab and the row count its mapping
// table had before.
const char16_t* const EarlierPendingTable = u"PendingMappingRows";

// The kind of a pending row that marks a new ontology whose installation began.
const char16_t* const InstallBegun = u"InstallOntology";

const char16_t* const UpdateFailure = u"Couldn't update the record--Exception: ";

// A database a pending change has still to reach. A line taken over from the
// earlier table carries the row count the project's table had before
// (rowsBefore, -1 for no table); it has no mark to go by.
struct PendingTarget {
    CString file;
    bool earlier = false;
    long rowsBefore = -1;
};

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

bool HasTable(CDaoDatabase& db, const CString& table) { return db.Connection().FindTable(table.view()) != nullptr; }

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

CQM1Doc::SpanningChange ChangeFieldsOf(CDaoRecordset& rs)
{
    CQM1Doc::SpanningChange c;
    c.token = TextOf(rs.GetFieldValue(u"Token"));
    c.kind = TextOf(rs.GetFieldValue(u"Kind"));
    c.table = TextOf(rs.GetFieldValue(u"TableName"));
    const COleVariant position = rs.GetFieldValue(u"Position");
    c.position = position.IsNumber() ? position.ToLong() : -1;
    const COleVariant category = rs.GetFieldValue(u"Category");
    c.category = category.IsNumber() ? category.ToLong() : -1;
    c.rowOrder = TextOf(rs.GetFieldValue(u"RowOrder"));
    c.oldName = TextOf(rs.GetFieldValue(u"OldName"));
    c.newName = TextOf(rs.GetFieldValue(u"NewName"));
    return c;
}

// The pending table or the marks' table of the open database, made when
// missing (inside the caller's transaction); an engine error propagates.
// A table of changes (the pending rows, or the log with the ontology each
// new ontology's move starts from), made when missing.
void MakeChangeTable(CDaoDatabase& db, const CString& name, bool fromVersion)
{
    if (HasTable(db, name))
        return;
    CDaoTableDef def(&db);
    def.Create(name);
    CreateChangeFields(def);
    if (fromVersion)
        def.CreateField(u"FromVersion", dbText, 50);
    def.CreateField(u"Databases", dbMemo, 0);
    def.Append();
}

void MakePendingTable(CDaoDatabase& db) { MakeChangeTable(db, PendingTable, false); }

void MakeMarkTable(CDaoDatabase& db)
{
    if (HasTable(db, MarkTable))
        return;
    CDaoTableDef def(&db);
    def.Create(MarkTable);
    def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
    def.CreateField(u"Source", dbText, 255);
    def.CreateField(u"Token", dbText, 64);
    def.Append();
}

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

bool HasMark(CDaoDatabase& db, const CString& token)
{
    if (!HasTable(db, MarkTable))
        return false;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT * FROM AppliedChanges WHERE Token=?", {COleVariant(token)});
    return !rs.IsEOF();
}

// The change's mark, kept for good: the change log is, and a project goes
// by its marks to know which changes it lacks.
void AddMark(CDaoDatabase& db, const CString& source, const CString& token)
{
    MakeMarkTable(db);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, MarkTable);
    rs.AddNew();
    rs.SetFieldValue(u"Source", source);
    rs.SetFieldValue(u"Token", token);
    rs.Update();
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

// One open transaction of a database the change reaches.
struct OpenChange {
    CString file;
    std::unique_ptr<CDaoTransaction> transaction;
};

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

}  // namespace

namespace {

// The change made to the open database of the document, in its transaction,
// with its mark; FALSE after a message.
BOOL ApplySpanningChange(CQM1Doc& doc, const CString& source, const CQM1Doc::SpanningChange& change,
                         const CString& target)
{
    try {
        if (change.kind == CQM1Doc::SpanningInsertRow) {
            if (!doc.InsertMappingRowOfTable(change.table, change.position))
                return FALSE;
        } else if (change.kind == CQM1Doc::SpanningPermuteRows) {
            if (!doc.OpenTableRecordset(change.table))
                return FALSE;
            CQM1Doc::PermuteTableRows(*doc.CurrentRecordset, OrderOf(change.rowOrder));
        } else if (change.kind == CQM1Doc::SpanningRenameRules) {
            if (!doc.RenameRulesOfGroup(change.table, change.category, change.oldName, change.newName))
                return FALSE;
        } else if (change.kind == CQM1Doc::SpanningNewOntology) {
            if (!doc.ApplyPendingOntology(target, change.rowOrder, change.newName) || !doc.OpenDatabase(target))
                return FALSE;
        } else {
            return FALSE;
        }
        doc.CloseRecordset();
        AddMark(*doc.CurrentDatabase, source, change.token);
        return TRUE;
    } catch (const CDaoException& e) {
        if (doc.CurrentRecordset && doc.CurrentRecordset->GetEditMode() != dbEditNone)
            doc.CurrentRecordset->CancelUpdate();
        doc.CloseRecordset();
        CQM1Doc::ShowEngineError(UpdateFailure, e);
    }
    return FALSE;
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

// The mapping table of a category in a source database, for rows an earlier
// version left pending (its table name was not kept).
CString EarlierMappingTable(const CString& source, int category)
{
    const CString singular = CQM1Doc::GetSourceCategorySingularName(category);
    if (singular.IsEmpty())
        return CString();
    if (SameDatabase(source, u"HebrewLexicon.mdb"))
        return singular + u"_Mappings_Hebrew";
    if (SameDatabase(source, u"GreekLexicon.mdb"))
        return singular + u"_Mappings_Greek";
    return singular + u"_Mappings_English";
}

// A pending row as it is stored.
struct PendingRow {
    CQM1Doc::SpanningChange change;
    std::vector<PendingTarget> targets;
};

// Every row of the open database's pending table, in the order the changes
// were made; an engine error propagates.
std::vector<PendingRow> ReadPendingRows(CDaoDatabase& db)
{
    std::vector<PendingRow> rows;
    if (!HasTable(db, PendingTable))
        return rows;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, PendingTable);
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
    if (table.IsEmpty() || !HasTable(db, table))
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

// Why a pending row cannot be applied as it stands ("" when its fields hold
// a change that fits its tables): its kind is known, an inserted row lies
// within the table, an order moves each row of the table exactly once.
CString DamageOf(CQM1Doc& doc, const CString& source, const PendingRow& p)
{
    const CQM1Doc::SpanningChange& c = p.change;
    CString why;
    if (c.kind == InstallBegun)
        return why;
    if (c.kind == CQM1Doc::SpanningInsertRow || c.kind == CQM1Doc::SpanningPermuteRows) {
        const int category = MappingTableCategory(c.table);
        if (category == 0) {
            why.Format(u"\"%s\" is no mapping table", c.table.GetString());
            return why;
        }
        // The concept table and every project's mapping table are as long
        // as the change can reach.
        long rows = 0;
        try {
            rows = std::max(rows, RowsOfTable(doc, source, CQM1Doc::GetSourceConceptTableName(category)));
            for (const PendingTarget& target : p.targets)
                rows = std::max(rows, RowsOfTable(doc, target.file, c.table));
        } catch (const CDaoException&) {
            // A table that cannot be read is judged by what could be.
        }
        if (c.kind == CQM1Doc::SpanningInsertRow) {
            if (c.position < 0 || c.position > rows)
                why.Format(u"its new row %ld lies outside %s, which has %ld rows", c.position, c.table.GetString(),
                           rows);
            return why;
        }
        std::vector<int> order;
        if (!ReadOrder(c.rowOrder, order) || !IsRowPermutation(order) || static_cast<long>(order.size()) > rows)
            why.Format(u"its new order of %s does not move each of its rows exactly once", c.table.GetString());
        return why;
    }
    if (c.kind == CQM1Doc::SpanningRenameRules) {
        if (c.table.IsEmpty() || c.oldName.IsEmpty() || c.newName.IsEmpty())
            why = u"the rule table or the group's names are missing";
        return why;
    }
    if (c.kind == CQM1Doc::SpanningNewOntology) {
        std::vector<CQM1Doc::OntologyCategoryRemap> remaps;
        if (!CQM1Doc::ReadOntologyRemapText(c.rowOrder, remaps) || c.newName.IsEmpty())
            why = u"the concepts it moves are not those of a new ontology";
        return why;
    }
    why.Format(u"its kind \"%s\" is not known", c.kind.GetString());
    return why;
}

CString FileList(const std::vector<CString>& files)
{
    CString list;
    for (std::size_t k = 0; k < files.size(); ++k)
        list += (k == 0 ? CString() : k + 1 == files.size() ? CString(u" and ") : CString(u", ")) + files[k];
    return list;
}

// A damaged row is named once: its mark in the source's marks' table (under
// a source name no database has) says that it has been.
const char16_t* const DamageNamed = u"(damaged)";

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


// Where the source keeps every change across projects, in order, for good:
// a project lacking the mark of one takes it when it is opened, wherever it
// was when the change was made. Databases is empty for a change of every
// project; rows taken over from an earlier version's pending table name the
// projects that still lacked them then (the others had them).
const char16_t* const LogTable = u"ChangeLog";

bool IsProjectKind(const CString& kind)
{
    return kind == CQM1Doc::SpanningInsertRow || kind == CQM1Doc::SpanningPermuteRows ||
           kind == CQM1Doc::SpanningNewOntology;
}

// Every kind but those that reach no project (a rule group renamed, an
// installation begun) goes by the log; one not known is damaged there.
bool IsLoggedKind(const CString& kind) { return kind != CQM1Doc::SpanningRenameRules && kind != InstallBegun; }

void MakeLogTable(CDaoDatabase& db) { MakeChangeTable(db, LogTable, true); }

// A change of the log; fromVersion is the ontology a new ontology's move
// starts from ("" for other kinds, and for rows of an earlier version).
struct LoggedChange {
    PendingRow row;
    CString fromVersion;
};

void AddLogRow(CDaoDatabase& db, const LoggedChange& entry)
{
    MakeLogTable(db);
    const CQM1Doc::SpanningChange& change = entry.row.change;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, LogTable);
    rs.AddNew();
    SetChangeFields(rs, change);
    rs.SetFieldValue(u"FromVersion", entry.fromVersion);
    rs.SetFieldValue(u"Databases", TargetText(entry.row.targets));
    rs.Update();
}

// The log of the open database in the order the changes were made; an
// engine error propagates.
std::vector<LoggedChange> ReadLog(CDaoDatabase& db)
{
    std::vector<LoggedChange> log;
    if (!HasTable(db, LogTable))
        return log;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT * FROM ChangeLog ORDER BY ID");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        LoggedChange entry;
        entry.row.change = ChangeFieldsOf(rs);
        entry.fromVersion = TextOf(rs.GetFieldValue(u"FromVersion"));
        entry.row.targets = TargetsOf(TextOf(rs.GetFieldValue(u"Databases")));
        log.push_back(std::move(entry));
    }
    return log;
}

// The rows of a table of the open database and the last one holding a
// mapping (-1 for none); rows -1 when the table is not there.
struct TableFill {
    long rows = -1;
    long lastWithMapping = -1;
};

TableFill FillOf(CDaoDatabase& db, const CString& table)
{
    TableFill fill;
    if (table.IsEmpty() || !HasTable(db, table))
        return fill;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, table);
    fill.rows = 0;
    bool hasMappings = true;
    try {
        CDaoFieldInfo info;
        rs.GetFieldInfo(u"Mappings", info);
    } catch (const CDaoException&) {
        hasMappings = false;
    }
    for (; !rs.IsEOF(); rs.MoveNext(), ++fill.rows)
        if (hasMappings && !TextOf(rs.GetFieldValue(u"Mappings")).IsEmpty())
            fill.lastWithMapping = fill.rows;
    return fill;
}


std::vector<CString> FilesOf(const std::vector<PendingTarget>& targets)
{
    std::vector<CString> files;
    for (const PendingTarget& target : targets)
        files.push_back(target.file);
    return files;
}

// A change that does not fit its tables, named once: its mark in the
// source's marks' table says that it has been.
void NameDamageOnce(CQM1Doc& doc, const CString& source, const CQM1Doc::SpanningChange& change,
                    const std::vector<CString>& databases, const CString& damage)
{
    try {
        if (!doc.OpenDatabase(source) || HasMark(*doc.CurrentDatabase, change.token))
            return;
    } catch (const CDaoException&) {
        return;
    }
    CString message;
    message.Format(u"A change kept in %s for other databases is damaged and has not been made: %s.  It is kept as "
                   u"it stands%s%s.",
                   source.GetString(), damage.GetString(), databases.empty() ? u"" : u" for ",
                   FileList(databases).GetString());
    AfxMessageBox(message);
    doc.ChangeDatabaseAtOnce(source, [&] {
        try {
            AddMark(*doc.CurrentDatabase, DamageNamed, change.token);
            return TRUE;
        } catch (const CDaoException& e) {
            CQM1Doc::ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
}

}  // namespace

BOOL CQM1Doc::ReadStoredNumber(const CString& text, long& value)
{
    const bool negative = text.Left(1) == u"-";
    const CString digits = negative ? text.Mid(1) : text;
    if (digits.IsEmpty() || digits.GetLength() > 9)
        return FALSE;
    value = 0;
    for (int i = 0; i < digits.GetLength(); ++i) {
        if (digits[i] < u'0' || digits[i] > u'9')
            return FALSE;
        value = value * 10 + (digits[i] - u'0');
    }
    if (negative)
        value = -value;
    return TRUE;
}

BOOL CQM1Doc::RunSpanningChange(const CString& first, const std::function<BOOL(SpanningChange&)>& writeFirst,
                                SpanningChange change, const std::vector<CString>& others)
{
    // What an earlier change left undone comes first.
    CompletePendingChanges();
    const CString source = DatabaseFileName(first);
    const bool toProjects = IsProjectKind(change.kind);
    // A rule group renamed has one other database, the ontology; a rename
    // that still waits for it comes before this one.
    std::vector<CString> waiting;
    if (!toProjects && OpenDatabase(first) && HasTable(*CurrentDatabase, PendingTable)) {
        try {
            for (const PendingRow& row : ReadPendingRows(*CurrentDatabase)) {
                if (!DamageOf(*this, source, row).IsEmpty())
                    continue;  // a damaged row holds no database back
                for (const PendingTarget& target : row.targets)
                    waiting.push_back(target.file);
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the record--Exception: ", e);
            return FALSE;
        }
    }
    auto isWaiting = [&](const CString& file) {
        return std::any_of(waiting.begin(), waiting.end(), [&](const CString& w) { return SameDatabase(w, file); });
    };
    // Each file once, by whichever name or path reached it.
    std::vector<CString> reached;
    for (const CString& other : others)
        if (std::none_of(reached.begin(), reached.end(), [&](const CString& r) { return SameDatabase(r, other); }))
            reached.push_back(other);
    change.token = NewToken();
    std::vector<OpenChange> open;
    auto fail = [&] {
        CloseRecordset();
        CloseTableDef();
        UndoAll(open);
        MarkRulesStale(2);
        MarkRulesStale(12);
        return FALSE;
    };
    if (!OpenDatabase(first))
        return FALSE;
    {
        std::unique_ptr<CDaoTransaction> transaction = BeginChange(UpdateFailure);
        if (!transaction)
            return FALSE;
        open.push_back({first, std::move(transaction)});
    }
    if (!writeFirst(change))
        return fail();
    // The databases a rename keeps pending; the projects that refused.
    std::vector<PendingTarget> listed;
    std::vector<CString> refused;
    // The open project is shown with the concepts: one that cannot take the
    // change would show and store its rows beside the other order, so then
    // the change is made nowhere. Nothing has been committed yet.
    const CString openProject = toProjects ? SpanningProjectName(CurrentLanguage) : CString();
    auto refusedByOpen = [&] {
        fail();
        CString message;
        message.Format(u"The change has not been made anywhere: the open project, %s, cannot take %s, and without "
                       u"it its mappings would stand beside other concepts.",
                       DatabaseFileName(openProject).GetString(), ChangeInWords(source, change).GetString());
        AfxMessageBox(message);
        return FALSE;
    };
    for (const CString& other : reached) {
        const bool isOpen = !openProject.IsEmpty() && SameDatabase(other, openProject);
        if (toProjects) {
            // A project away, or one that lacks an earlier change, takes
            // this one from the log when it is opened, after the earlier.
            if (!ProjectFileThere(other) || !LackedChangeOf(other, source).IsEmpty()) {
                if (isOpen)
                    return refusedByOpen();
                continue;
            }
        } else if (isWaiting(other) || !ProjectFileThere(other)) {
            listed.push_back({other});
            continue;
        }
        // A project that cannot be opened or refuses the change takes it
        // later, as one whose commit fails: the others go on.
        if (!OpenDatabase(other)) {
            if (isOpen)
                return refusedByOpen();
            if (!toProjects)
                return fail();
            refused.push_back(other);
            continue;
        }
        if (!HasTable(*CurrentDatabase, change.table))
            continue;  // nothing there follows the change
        if (!toProjects)
            listed.push_back({other});
        std::unique_ptr<CDaoTransaction> transaction = BeginChange(UpdateFailure);
        if (!transaction) {
            if (isOpen)
                return refusedByOpen();
            if (!toProjects)
                return fail();
            refused.push_back(other);
            continue;
        }
        if (!ApplySpanningChange(*this, source, change, other)) {
            if (isOpen || !toProjects) {
                open.push_back({other, std::move(transaction)});
                return isOpen ? refusedByOpen() : fail();
            }
            CloseRecordset();
            CloseTableDef();
            try {
                transaction->Rollback();
            } catch (const CDaoException&) {
                // The engine ends an unreleased savepoint with the connection.
            }
            MarkRulesStale(2);
            MarkRulesStale(12);
            refused.push_back(other);
            continue;
        }
        open.push_back({other, std::move(transaction)});
    }
    // The first database keeps the change, in the same transaction as its
    // own: in its log for every project, or (a rename) pending for the
    // databases still to take it. It commits first.
    if (toProjects || !listed.empty()) {
        if (!OpenDatabase(first))
            return fail();
        try {
            if (toProjects)
                AddLogRow(*CurrentDatabase, {{change, {}}, CString()});
            else
                AddPendingRow(*CurrentDatabase, change, listed);
        } catch (const CDaoException& e) {
            ShowEngineError(UpdateFailure, e);
            return fail();
        }
    }
    CloseRecordset();
    CloseTableDef();
    try {
        open.front().transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(UpdateFailure, e);
        return fail();
    }
    // Each other database with its mark; one that cannot commit now takes
    // the change later.
    std::vector<PendingTarget> left = listed;
    for (std::size_t k = 1; k < open.size(); ++k) {
        try {
            open[k].transaction->Commit();
            left.erase(std::remove_if(left.begin(), left.end(),
                                      [&](const PendingTarget& t) { return SameDatabase(t.file, open[k].file); }),
                       left.end());
        } catch (const CDaoException& e) {
            ShowEngineError(UpdateFailure, e);
            if (toProjects)
                refused.push_back(open[k].file);
        }
    }
    open.clear();
    if (!listed.empty() && left.size() != listed.size())
        ChangeDatabaseAtOnce(first, [&] {
            try {
                KeepPendingTargets(*CurrentDatabase, change.token, left);
                return TRUE;
            } catch (const CDaoException& e) {
                ShowEngineError(UpdateFailure, e);
            }
            return FALSE;
        });
    for (const PendingTarget& target : left)
        refused.push_back(target.file);
    if (!refused.empty()) {
        const CString names = FileList(refused);
        CString message;
        message.Format(u"The change has been made, but not yet in %s.  It is kept for %s and made when the project "
                       u"can take it; until then the project cannot be opened.",
                       names.GetString(), names.GetString());
        AfxMessageBox(message);
    }
    return TRUE;
}

BOOL CQM1Doc::CompletePendingChanges()
{
    BOOL changed = FALSE;
    for (const CString& source : PendingSources(OntologyDatabaseName)) {
        if (!ProgramFileThere(source) || !OpenDatabase(source))
            continue;
        // Rows an earlier version left pending go into the log, in their
        // order, in one change of the source; they name the projects that
        // lacked them then.
        if (HasTable(*CurrentDatabase, EarlierPendingTable)) {
            const BOOL taken = ChangeDatabaseAtOnce(source, [&] {
                try {
                    std::vector<LoggedChange> earlier;
                    {
                        CDaoRecordset rs(CurrentDatabase.get());
                        rs.Open(dbOpenTable, EarlierPendingTable);
                        for (; !rs.IsEOF(); rs.MoveNext()) {
                            LoggedChange entry;
                            SpanningChange& change = entry.row.change;
                            change.kind = SpanningInsertRow;
                            change.table = EarlierMappingTable(
                                source, static_cast<int>(rs.GetFieldValue(u"Category").ToLong()));
                            change.position = rs.GetFieldValue(u"Position").ToLong();
                            change.token = NewToken();
                            for (const CString& line : SplitAt(TextOf(rs.GetFieldValue(u"Projects")), u"\n")) {
                                const int tab = line.Find(u'\t');
                                if (tab > 0)
                                    entry.row.targets.push_back(
                                        {line.Left(tab), true,
                                         std::strtol(line.Mid(tab + 1).ToUtf8().c_str(), nullptr, 10)});
                            }
                            if (!change.table.IsEmpty() && !entry.row.targets.empty())
                                earlier.push_back(std::move(entry));
                        }
                    }
                    for (const LoggedChange& entry : earlier)
                        AddLogRow(*CurrentDatabase, entry);
                    CurrentDatabase->DeleteTableDef(EarlierPendingTable);
                    return TRUE;
                } catch (const CDaoException& e) {
                    ShowEngineError(UpdateFailure, e);
                }
                return FALSE;
            });
            if (!taken || !OpenDatabase(source))
                continue;
        }
        if (!HasTable(*CurrentDatabase, PendingTable))
            continue;
        std::vector<PendingRow> rows;
        try {
            rows = ReadPendingRows(*CurrentDatabase);
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the record--Exception: ", e);
            continue;
        }
        // A change of the projects that an earlier version kept pending
        // goes into the log for the projects it names.
        if (std::any_of(rows.begin(), rows.end(), [](const PendingRow& p) { return IsLoggedKind(p.change.kind); })) {
            const BOOL moved = ChangeDatabaseAtOnce(source, [&] {
                try {
                    std::set<CString> logged;
                    for (const LoggedChange& entry : ReadLog(*CurrentDatabase))
                        logged.insert(entry.row.change.token);
                    for (const PendingRow& p : rows)
                        if (IsLoggedKind(p.change.kind) && !logged.count(p.change.token))
                            AddLogRow(*CurrentDatabase, {p, CString()});
                    for (const PendingRow& p : rows)
                        if (IsLoggedKind(p.change.kind))
                            KeepPendingTargets(*CurrentDatabase, p.change.token, {});
                    return TRUE;
                } catch (const CDaoException& e) {
                    ShowEngineError(UpdateFailure, e);
                }
                return FALSE;
            });
            if (!moved)
                continue;
            rows.erase(std::remove_if(rows.begin(), rows.end(),
                                      [](const PendingRow& p) { return IsLoggedKind(p.change.kind); }),
                       rows.end());
        }
        // In the order the changes were made: a database that an earlier
        // change could not reach takes no later one before it.
        std::set<CString> blocked;
        for (PendingRow& p : rows) {
            // A row that does not hold a change fitting its tables is kept as
            // it stands and never applied; it is named once.
            const CString damage = DamageOf(*this, source, p);
            if (!damage.IsEmpty()) {
                NameDamageOnce(*this, source, p.change, FilesOf(p.targets), damage);
                continue;
            }
            std::vector<PendingTarget> left;
            for (const PendingTarget& target : p.targets) {
                const CString key = DatabaseKey(target.file);
                if (blocked.count(key) || !ProjectFileThere(target.file) || !OpenDatabase(target.file)) {
                    blocked.insert(key);
                    left.push_back(target);
                    continue;
                }
                if (!HasTable(*CurrentDatabase, p.change.table))
                    continue;
                BOOL applied = FALSE;
                const BOOL done = ChangeDatabaseAtOnce(target.file, [&] {
                    try {
                        if (HasMark(*CurrentDatabase, p.change.token))
                            return TRUE;
                    } catch (const CDaoException& e) {
                        ShowEngineError(UpdateFailure, e);
                        return FALSE;
                    }
                    applied = ApplySpanningChange(*this, source, p.change, target.file);
                    return applied;
                });
                if (!done) {
                    blocked.insert(key);
                    left.push_back(target);
                    continue;
                }
                changed = changed || applied;
            }
            if (left.size() == p.targets.size())
                continue;
            // Forgotten once every database has it; a kill before this is
            // met by the marks next time.
            ChangeDatabaseAtOnce(source, [&] {
                try {
                    KeepPendingTargets(*CurrentDatabase, p.change.token, left);
                    return TRUE;
                } catch (const CDaoException& e) {
                    ShowEngineError(UpdateFailure, e);
                }
                return FALSE;
            });
        }
    }
    // Every project of the folder takes what it lacks of the log, quietly: a
    // project that cannot take a change says so when it is opened, not at
    // every start. A new ontology's move waits for its opening too, where
    // what it drops is said.
    if (HasLoggedChanges())
        for (const CString& project : FindProjectFiles(FALSE))
            TakeLoggedChanges(project, TRUE, nullptr, &changed);
    return changed;
}

BOOL CQM1Doc::HasLoggedChanges()
{
    for (const CString& source : PendingSources(OntologyDatabaseName)) {
        if (!ProgramFileThere(source) || !OpenDatabase(source) || !HasTable(*CurrentDatabase, LogTable))
            continue;
        try {
            CDaoRecordset rs(CurrentDatabase.get());
            rs.Open(dbOpenSnapshot, u"SELECT ID FROM ChangeLog");
            if (!rs.IsEOF())
                return TRUE;
        } catch (const CDaoException&) {
            // A log that cannot be read is named where a project takes it.
        }
    }
    return FALSE;
}


namespace {

// The step a project takes for a change of the log it has no mark of; why
// it cannot take it, when it cannot.
enum class LoggedStep { MarkOnly, Apply, Cannot };

LoggedStep StepFor(CQM1Doc& doc, const CString& project, const LoggedChange& entry, CString& why)
{
    const CQM1Doc::SpanningChange& c = entry.row.change;
    // A row of an earlier version names the projects that lacked it; the
    // others had it.
    if (!entry.row.targets.empty()) {
        const auto target = std::find_if(entry.row.targets.begin(), entry.row.targets.end(),
                                         [&](const PendingTarget& t) { return SameDatabase(t.file, project); });
        if (target == entry.row.targets.end() || (target->earlier && target->rowsBefore < 0))
            return LoggedStep::MarkOnly;
        if (target->earlier) {
            // That version kept no mark: a table that grew since its count
            // was taken has the row already.
            if (!doc.OpenDatabase(project))
                return LoggedStep::Cannot;
            if (RowCountOf(*doc.CurrentDatabase, c.table) > target->rowsBefore)
                return LoggedStep::MarkOnly;
        }
    }
    if (!doc.OpenDatabase(project))
        return LoggedStep::Cannot;
    if (c.kind == CQM1Doc::SpanningInsertRow || c.kind == CQM1Doc::SpanningPermuteRows) {
        const TableFill fill = FillOf(*doc.CurrentDatabase, c.table);
        if (fill.rows < 0)
            return LoggedStep::MarkOnly;  // nothing there follows the change
        if (c.kind == CQM1Doc::SpanningInsertRow && c.position > fill.rows) {
            why.Format(u"its new row %ld lies outside %s, which has %ld rows there", c.position,
                       c.table.GetString(), fill.rows);
            return LoggedStep::Cannot;
        }
        return LoggedStep::Apply;
    }
    // A new ontology moves the rows of the ontology it starts from only; a
    // project that follows the new one already has its rows in place.
    const CString follows = doc.ReadOntologyVersion(project);
    if (!follows.IsEmpty() && follows == c.newName)
        return LoggedStep::MarkOnly;
    if (!follows.IsEmpty() && !entry.fromVersion.IsEmpty() && follows != entry.fromVersion) {
        why.Format(u"it moves the mappings of ontology version %s, and the project follows version %s",
                   entry.fromVersion.GetString(), follows.GetString());
        return LoggedStep::Cannot;
    }
    // Each category's move must fit the project's table: a mapping beyond
    // the rows it moves would be lost without a word.
    std::vector<CQM1Doc::OntologyCategoryRemap> remaps;
    CQM1Doc::ReadOntologyRemapText(c.rowOrder, remaps);
    if (!doc.OpenDatabase(project))
        return LoggedStep::Cannot;
    for (const CQM1Doc::OntologyCategoryRemap& remap : remaps) {
        const CString table = CQM1Doc::GetSourceCategorySingularName(remap.category) + u"_Mappings_English";
        const TableFill fill = FillOf(*doc.CurrentDatabase, table);
        const long moved = static_cast<long>(remap.counterpart.size());
        if (fill.lastWithMapping >= moved) {
            why.Format(u"it moves %ld rows of %s, which holds mappings in %ld rows there", moved,
                       table.GetString(), fill.lastWithMapping + 1);
            return LoggedStep::Cannot;
        }
    }
    return LoggedStep::Apply;
}

// The log of each source that keeps one, read; a log that cannot be read
// is left out (its reader says why when told to).
std::vector<std::pair<CString, std::vector<LoggedChange>>> ReadLogs(CQM1Doc& doc, const CString& ontology)
{
    std::vector<std::pair<CString, std::vector<LoggedChange>>> logs;
    for (const CString& source : PendingSources(ontology)) {
        if (!ProgramFileThere(source) || !doc.OpenDatabase(source) || !HasTable(*doc.CurrentDatabase, LogTable))
            continue;
        try {
            logs.emplace_back(source, ReadLog(*doc.CurrentDatabase));
        } catch (const CDaoException&) {
        }
    }
    return logs;
}

}  // namespace

CString CQM1Doc::LackedChangeOf(const CString& project, const CString& onlySource)
{
    for (const auto& [source, log] : ReadLogs(*this, OntologyDatabaseName)) {
        if (!onlySource.IsEmpty() && !SameDatabase(source, onlySource))
            continue;
        for (const LoggedChange& entry : log) {
            if (!IsLoggedKind(entry.row.change.kind))
                continue;
            try {
                if (!ProjectFileThere(project) || !OpenDatabase(project) ||
                    HasMark(*CurrentDatabase, entry.row.change.token))
                    continue;
            } catch (const CDaoException&) {
                continue;
            }
            PendingRow judged = entry.row;
            judged.targets = {{project}};
            if (DamageOf(*this, source, judged).IsEmpty())
                return ChangeInWords(source, entry.row.change);
        }
    }
    return CString();
}

BOOL CQM1Doc::TakeLoggedChanges(const CString& project, BOOL quiet, CString* lacking, BOOL* changed)
{
    if (!ProjectFileThere(project))
        return TRUE;
    // Quietly: what the steps would say is dropped; the opening says it.
    std::unique_ptr<CCollectedMessages> hush;
    if (quiet)
        hush = std::make_unique<CCollectedMessages>();
    const CString language = CurrentLanguage;
    BOOL all = TRUE;
    for (const auto& [source, log] : ReadLogs(*this, OntologyDatabaseName)) {
        for (const LoggedChange& entry : log) {
            const SpanningChange& c = entry.row.change;
            if (!IsLoggedKind(c.kind))
                continue;
            try {
                if (!OpenDatabase(project)) {
                    all = FALSE;
                    break;
                }
                if (HasMark(*CurrentDatabase, c.token))
                    continue;
            } catch (const CDaoException& e) {
                ShowEngineError(u"Couldn't read the record--Exception: ", e);
                all = FALSE;
                break;
            }
            // A change that does not fit its tables is kept, never applied,
            // and named once; it holds no project back.
            PendingRow judged = entry.row;
            judged.targets = {{project}};
            const CString damage = DamageOf(*this, source, judged);
            if (!damage.IsEmpty()) {
                if (!quiet)
                    NameDamageOnce(*this, source, c, FilesOf(entry.row.targets), damage);
                continue;
            }
            CString why;
            const LoggedStep step = StepFor(*this, project, entry, why);
            if (step == LoggedStep::Cannot || (quiet && step == LoggedStep::Apply && c.kind == SpanningNewOntology)) {
                if (lacking)
                    *lacking = ChangeInWords(source, c) + (why.IsEmpty() ? CString() : u" (" + why + u")");
                all = FALSE;
                break;
            }
            // The change and its mark in one transaction: a kill leaves the
            // project with both or neither.
            const CString file = SpanningProjectName(project);
            const BOOL done = ChangeDatabaseAtOnce(file, [&] {
                try {
                    if (HasMark(*CurrentDatabase, c.token))
                        return TRUE;
                    if (step == LoggedStep::MarkOnly) {
                        AddMark(*CurrentDatabase, source, c.token);
                        return TRUE;
                    }
                } catch (const CDaoException& e) {
                    ShowEngineError(UpdateFailure, e);
                    return FALSE;
                }
                const BOOL applied = ApplySpanningChange(*this, source, c, file);
                if (applied && changed)
                    *changed = TRUE;
                return applied;
            });
            if (!done) {
                if (lacking)
                    *lacking = ChangeInWords(source, c);
                all = FALSE;
                break;
            }
        }
        if (!all)
            break;
    }
    CurrentLanguage = language;
    return all;
}

BOOL CQM1Doc::MarkEveryLoggedChange(const CString& project)
{
    const auto logs = ReadLogs(*this, OntologyDatabaseName);
    if (logs.empty())
        return TRUE;
    // A project made from the template takes none of the logged insertions,
    // so its blank mapping tables are brought up to the concepts its marks
    // say it has: short, they would keep it closed once it held a mapping.
    std::vector<long> concepts(SourceCategoryCount + 1, -1);
    const CString ontology = DatabaseFileName(OntologyDatabaseName.IsEmpty() ? CString(u"Ontology.mdb")
                                                                             : OntologyDatabaseName);
    try {
        if (ontology.Find(u'/') < 0 && ProgramFileThere(ontology) && OpenDatabase(ontology))
            for (int category = 1; category <= SourceCategoryCount; ++category)
                concepts[category] = RowCountOf(*CurrentDatabase, GetSourceConceptTableName(category));
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't read the record--Exception: ", e);
        return FALSE;
    }
    return ChangeDatabaseAtOnce(project, [&] {
        try {
            for (int category = 1; category <= SourceCategoryCount; ++category) {
                const CString table = GetSourceCategorySingularName(category) + u"_Mappings_English";
                const TableFill fill = FillOf(*CurrentDatabase, table);
                if (fill.rows < 0 || fill.lastWithMapping >= 0)
                    continue;
                for (long row = fill.rows; row < concepts[category]; ++row)
                    if (!InsertMappingRowOfTable(table, row))
                        return FALSE;
                CloseRecordset();
            }
            for (const auto& [source, log] : logs)
                for (const LoggedChange& entry : log)
                    if (IsLoggedKind(entry.row.change.kind) && !HasMark(*CurrentDatabase, entry.row.change.token))
                        AddMark(*CurrentDatabase, source, entry.row.change.token);
            return TRUE;
        } catch (const CDaoException& e) {
            ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
}

CString CQM1Doc::MisalignedMappingTable(const CString& project)
{
    const CString ontology = DatabaseFileName(OntologyDatabaseName.IsEmpty() ? CString(u"Ontology.mdb")
                                                                             : OntologyDatabaseName);
    if (ontology.Find(u'/') >= 0 || !ProgramFileThere(ontology) || !OpenDatabase(ontology))
        return CString();
    // Each database opened once: the concepts of every category, then the
    // project's tables. A table that cannot be read is named where it is
    // loaded.
    std::vector<long> concepts(SourceCategoryCount + 1, -1);
    for (int category = 1; category <= SourceCategoryCount; ++category) {
        try {
            concepts[category] = RowCountOf(*CurrentDatabase, GetSourceConceptTableName(category));
        } catch (const CDaoException&) {
        }
    }
    if (!OpenDatabase(project))
        return CString();
    for (int category = 1; category <= SourceCategoryCount; ++category) {
        if (concepts[category] < 0)
            continue;
        const CString table = GetSourceCategorySingularName(category) + u"_Mappings_English";
        try {
            const TableFill fill = FillOf(*CurrentDatabase, table);
            // Fewer rows than concepts, some holding mappings: a change is
            // missing, and no row can be trusted to stand by its concept.
            if (fill.rows >= 0 && fill.rows < concepts[category] && fill.lastWithMapping >= 0) {
                CString why;
                why.Format(u"%s has %ld rows for the %ld concepts of %s", table.GetString(), fill.rows,
                           concepts[category], ontology.GetString());
                return why;
            }
        } catch (const CDaoException&) {
        }
    }
    return CString();
}

CString CQM1Doc::PendingChangeOfProject(const CString& language) { return LackedChangeOf(language, CString()); }

BOOL CQM1Doc::TakeChangesBeforeReading(const CString& project)
{
    CString lacking;
    CString why;
    if (!TakeLoggedChanges(project, FALSE, &lacking)) {
        why.Format(u"it has not taken %s, which the other projects have",
                   (lacking.IsEmpty() ? PendingChangeOfProject(project) : lacking).GetString());
    } else {
        const CString misaligned = MisalignedMappingTable(project);
        if (!misaligned.IsEmpty())
            why.Format(u"its mappings do not line up with the concepts (%s)", misaligned.GetString());
    }
    if (why.IsEmpty())
        return TRUE;
    CString message;
    message.Format(u"%s cannot be read: %s, and without it its mappings would stand beside other concepts.",
                   project.GetString(), why.GetString());
    AfxMessageBox(message);
    return FALSE;
}

BOOL CQM1Doc::TakePendingChangesBeforeOpening(const CString& language)
{
    // Every change the project lacks, in order, wherever it lies and by
    // whatever name or path it is reached.
    CString lacking;
    if (!TakeLoggedChanges(language, FALSE, &lacking)) {
        if (lacking.IsEmpty())
            lacking = PendingChangeOfProject(language);
        CString message;
        message.Format(u"%s cannot be opened yet: it has not taken %s, which the other projects have, and without "
                       u"it its mappings would stand beside other concepts.  The change is made as soon as its "
                       u"database can take it; please choose another project for now.",
                       language.GetString(), lacking.GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    // The last line: each mapping table one row a concept.
    const CString misaligned = MisalignedMappingTable(language);
    if (!misaligned.IsEmpty()) {
        CString message;
        message.Format(u"%s cannot be opened: its mappings do not line up with the concepts (%s), so they would "
                       u"stand beside other concepts.  Please open a copy of the project made before this happened.",
                       language.GetString(), misaligned.GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    return TRUE;
}

BOOL CQM1Doc::HasOntologyInstallMark(const CString& database)
{
    if (!AfxFileExists(AfxResolveNoCase(GetProgramFolder() + database)) || !OpenDatabase(database) ||
        !HasTable(*CurrentDatabase, PendingTable))
        return FALSE;
    try {
        CDaoRecordset rs(CurrentDatabase.get());
        rs.Open(dbOpenSnapshot, u"SELECT * FROM PendingChanges WHERE Kind=?", {COleVariant(CString(InstallBegun))});
        return !rs.IsEOF();
    } catch (const CDaoException&) {
        return FALSE;
    }
}

BOOL CQM1Doc::SetOntologyInstallMark(const CString& database, BOOL begun)
{
    if (!begun && !HasOntologyInstallMark(database))
        return TRUE;
    return ChangeDatabaseAtOnce(database, [&] {
        try {
            if (begun) {
                SpanningChange mark;
                mark.kind = InstallBegun;
                mark.token = NewToken();
                AddPendingRow(*CurrentDatabase, mark, {});
            } else {
                CDaoRecordset rs(CurrentDatabase.get());
                rs.Open(dbOpenDynaset, u"SELECT * FROM PendingChanges WHERE Kind=?",
                        {COleVariant(CString(InstallBegun))});
                for (; !rs.IsEOF(); rs.MoveNext())
                    rs.Delete();
            }
            return TRUE;
        } catch (const CDaoException& e) {
            ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
}

BOOL CQM1Doc::CarryChangeLogInto(const CString& database, SpanningChange change, const CString& fromVersion)
{
    // The installed ontology's log (and what it still keeps pending for
    // other databases) goes with the new one, before its own change: the
    // file it is kept in is about to be replaced.
    std::vector<LoggedChange> log;
    std::vector<PendingRow> carried;
    if (ProgramFileThere(u"Ontology.mdb") && OpenDatabase(u"Ontology.mdb")) {
        try {
            log = ReadLog(*CurrentDatabase);
            for (PendingRow& row : ReadPendingRows(*CurrentDatabase))
                if (row.change.kind != InstallBegun && !row.targets.empty())
                    carried.push_back(std::move(row));
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the record--Exception: ", e);
            return FALSE;
        }
    }
    return ChangeDatabaseAtOnce(database, [&] {
        try {
            std::set<CString> present;
            std::vector<LoggedChange> own = ReadLog(*CurrentDatabase);
            for (const LoggedChange& entry : own)
                present.insert(entry.row.change.token);
            for (const LoggedChange& entry : log)
                if (!present.count(entry.row.change.token))
                    AddLogRow(*CurrentDatabase, entry);
            std::set<CString> pending;
            for (const PendingRow& row : ReadPendingRows(*CurrentDatabase))
                pending.insert(row.change.token);
            for (const PendingRow& row : carried)
                if (!pending.count(row.change.token))
                    AddPendingRow(*CurrentDatabase, row.change, row.targets);
            // The same ontology delivered again moves nothing, and an
            // installation begun again logs its move once.
            if (change.rowOrder.IsEmpty() || change.newName.IsEmpty() || fromVersion == change.newName)
                return TRUE;
            for (const LoggedChange& entry : own)
                if (entry.row.change.kind == SpanningNewOntology && entry.row.change.newName == change.newName &&
                    entry.fromVersion == fromVersion)
                    return TRUE;
            change.token = NewToken();
            AddLogRow(*CurrentDatabase, {{change, {}}, fromVersion});
            return TRUE;
        } catch (const CDaoException& e) {
            ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
}
