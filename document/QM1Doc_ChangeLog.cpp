// The change log: every change across projects kept in its source, for good
// and in order; the marks of the changes each project took; and the gate
// that gives a project what it lacks of the log before it is opened or read.
#include "document/QM1Doc.h"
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

void MakeMarkTable(CDaoDatabase& db)
{
    if (DatabaseHasTable(db, MarkTable))
        return;
    CDaoTableDef def(&db);
    def.Create(MarkTable);
    def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
    def.CreateField(u"Source", dbText, 255);
    def.CreateField(u"Token", dbText, 64);
    def.Append();
}

bool HasMark(CDaoDatabase& db, const CString& token)
{
    if (!DatabaseHasTable(db, MarkTable))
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

// Where the source keeps every change across projects, in order, for good:
// a project lacking the mark of one takes it when it is opened, wherever it
// was when the change was made. Databases is empty for a change of every
// project; rows taken over from an earlier version's pending table name the
// projects that still lacked them then (the others had them).
bool IsProjectKind(const CString& kind)
{
    return kind == CQM1Doc::SpanningInsertRow || kind == CQM1Doc::SpanningPermuteRows ||
           kind == CQM1Doc::SpanningNewOntology;
}

// Every kind but those that reach no project (a rule group renamed, an
// installation begun) goes by the log; one not known is damaged there.
bool IsLoggedKind(const CString& kind) { return kind != CQM1Doc::SpanningRenameRules && kind != InstallBegun; }

void MakeLogTable(CDaoDatabase& db) { MakeChangeTable(db, LogTable, true); }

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
    if (!DatabaseHasTable(db, LogTable))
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

TableFill FillOf(CDaoDatabase& db, const CString& table)
{
    TableFill fill;
    if (table.IsEmpty() || !DatabaseHasTable(db, table))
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

void DropChangeHistory(CDaoDatabase& db)
{
    for (const char16_t* table : {LogTable, PendingTable, MarkTable})
        if (DatabaseHasTable(db, table))
            db.DeleteTableDef(table);
}

}  // namespace spanning_rows

using namespace spanning_rows;

BOOL CQM1Doc::HasLoggedChanges()
{
    for (const CString& source : PendingSources(OntologyDatabaseName)) {
        if (!ProgramFileThere(source) || !OpenDatabase(source) || !DatabaseHasTable(*CurrentDatabase, LogTable))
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
        if (!ProgramFileThere(source) || !doc.OpenDatabase(source) || !DatabaseHasTable(*doc.CurrentDatabase, LogTable))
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

namespace {

// The installed ontology's log, and what it still keeps pending for other
// databases; FALSE after a message.
BOOL ReadInstalledHistory(CQM1Doc& doc, std::vector<LoggedChange>& log, std::vector<PendingRow>& carried)
{
    if (!ProgramFileThere(u"Ontology.mdb") || !doc.OpenDatabase(u"Ontology.mdb"))
        return TRUE;
    try {
        log = ReadLog(*doc.CurrentDatabase);
        for (PendingRow& row : ReadPendingRows(*doc.CurrentDatabase))
            if (row.change.kind != InstallBegun && !row.targets.empty())
                carried.push_back(std::move(row));
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't read the record--Exception: ", e);
        return FALSE;
    }
    return TRUE;
}

// The rows of the log and the pending rows that the open database lacks
// (by token), written into it in their order; an engine error propagates.
void AddLackedHistory(CDaoDatabase& db, const std::vector<LoggedChange>& log, const std::vector<PendingRow>& carried)
{
    std::set<CString> present;
    for (const LoggedChange& entry : ReadLog(db))
        present.insert(entry.row.change.token);
    for (const LoggedChange& entry : log)
        if (!present.count(entry.row.change.token))
            AddLogRow(db, entry);
    std::set<CString> pending;
    for (const PendingRow& row : ReadPendingRows(db))
        pending.insert(row.change.token);
    for (const PendingRow& row : carried)
        if (!pending.count(row.change.token))
            AddPendingRow(db, row.change, row.targets);
}

}  // namespace

BOOL CQM1Doc::SetAsideChangeHistory(const CString& database)
{
    return ChangeDatabaseAtOnce(database, [&] {
        try {
            DropChangeHistory(*CurrentDatabase);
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
    // file it is kept in is about to be replaced. The new file holds no
    // history of its own by now: what it brought was set aside when its
    // installation began.
    std::vector<LoggedChange> log;
    std::vector<PendingRow> carried;
    if (!ReadInstalledHistory(*this, log, carried))
        return FALSE;
    return ChangeDatabaseAtOnce(database, [&] {
        try {
            const std::vector<LoggedChange> own = ReadLog(*CurrentDatabase);
            AddLackedHistory(*CurrentDatabase, log, carried);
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

BOOL CQM1Doc::CarryChangeLogIntoFile(const CString& path)
{
    std::vector<LoggedChange> log;
    std::vector<PendingRow> carried;
    if (!ReadInstalledHistory(*this, log, carried))
        return FALSE;
    // Opened by its own name: the document's databases take ".mdb" to a name
    // of another ending. Its own history goes and the installed ontology's
    // takes its place, in one transaction.
    try {
        CDaoDatabase db;
        db.Open(path, FALSE, FALSE, u"");
        CDaoTransaction transaction(db);
        DropChangeHistory(db);
        AddLackedHistory(db, log, carried);
        transaction.Commit();
        db.Close();
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(UpdateFailure, e);
    }
    return FALSE;
}
