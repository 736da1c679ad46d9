// The change log: every change across projects kept in its source, for good
// and in the order its rows were written, for the projects of an earlier
// version to tell by which concepts their rows stood beside; the marks of
// the changes a database took, which an earlier version's projects and a
// rule group's rename go by; and the gate that moves a project to its
// lexicons' concepts before it is opened or read.
#include "document/QM1Doc.h"
#include "document/SpanningChangeRows.h"
#include "document/KeptConcepts.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "document/RecordsetValues.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"
#include "shared/TextParts.h"

namespace spanning_rows {

// A table of a source's changes by token, made when missing.
void MakeSourceTokenTable(CDaoDatabase& db, const CString& name)
{
    if (DatabaseHasTable(db, name))
        return;
    CDaoTableDef def(&db);
    def.Create(name);
    def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
    def.CreateField(u"Source", dbText, 255);
    def.CreateField(u"Token", dbText, 64);
    def.Append();
}

void MakeMarkTable(CDaoDatabase& db) { MakeSourceTokenTable(db, MarkTable); }

// Every token the open database's marks hold, in the folded form the
// engine compares them in (its text compares ignore case), read at once.
std::set<CString> MarkTokensOf(CDaoDatabase& db)
{
    std::set<CString> tokens;
    if (!DatabaseHasTable(db, MarkTable))
        return tokens;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT Token FROM AppliedChanges");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CString token = TextOf(rs.GetFieldValue(u"Token"));
        token.MakeLower();
        tokens.insert(token);
    }
    return tokens;
}

bool HeldAmong(const std::set<CString>& tokens, CString token)
{
    token.MakeLower();
    return tokens.count(token) > 0;
}

bool HasMark(CDaoDatabase& db, const CString& token)
{
    if (!DatabaseHasTable(db, MarkTable))
        return false;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT * FROM AppliedChanges WHERE Token=?", {COleVariant(token)});
    return !rs.IsEOF();
}

// The change's mark, kept for good: a rule group's rename goes by it to be
// made once, and a damaged change to be named once.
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
// a project of an earlier version lacking the mark of one takes it at its
// first opening, wherever it was when the change was made. Databases is
// empty for a change of every project; rows taken over from an earlier
// version's pending table name the projects that still lacked them then
// (the others had them).
bool IsProjectKind(const CString& kind)
{
    return kind == CQM1Doc::SpanningInsertRow || kind == CQM1Doc::SpanningPermuteRows ||
           kind == CQM1Doc::SpanningNewOntology;
}

// Every kind but those that reach no project (a rule group renamed, an
// installation begun) goes by the log; one not known is damaged there.
bool IsLoggedKind(const CString& kind) { return kind != CQM1Doc::SpanningRenameRules && kind != InstallBegun; }

void MakeLogTable(CDaoDatabase& db)
{
    MakeChangeTable(db, LogTable, true);
}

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
    rs.Open(dbOpenSnapshot, ChangeQuery(LogTable));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        LoggedChange entry;
        entry.row.change = ChangeFieldsOf(rs);
        entry.fromVersion = TextOf(rs.GetFieldValue(u"FromVersion"));
        entry.row.targets = TargetsOf(TextOf(rs.GetFieldValue(u"Databases")));
        log.push_back(std::move(entry));
    }
    return log;
}
void DropChangeHistory(CDaoDatabase& db)
{
    for (const char16_t* table : {LogTable, PendingTable, MarkTable})
        if (DatabaseHasTable(db, table))
            db.DeleteTableDef(table);
}

CString EngineReason(const CDaoException& e)
{
    const CString reason = e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription : CString();
    return reason.IsEmpty() ? CString(u"the engine gave no reason") : reason;
}

}  // namespace spanning_rows

using namespace spanning_rows;

std::vector<SourceLog> spanning_rows::ReadLogs(CQM1Doc& doc, const CString& ontology)
{
    std::vector<SourceLog> logs;
    for (const CString& source : PendingSources(ontology)) {
        if (!ProgramFileThere(source) || !doc.OpenDatabase(source) || !DatabaseHasTable(*doc.CurrentDatabase, LogTable))
            continue;
        SourceLog read;
        read.source = source;
        try {
            read.log = ReadLog(*doc.CurrentDatabase);
        } catch (const CDaoException& e) {
            read.unreadable = EngineReason(e);
            try {
                CDaoRecordset rs(doc.CurrentDatabase.get());
                rs.Open(dbOpenSnapshot, u"SELECT Token FROM ChangeLog");
                for (; !rs.IsEOF(); rs.MoveNext())
                    read.tokens.push_back(TextOf(rs.GetFieldValue(u"Token")));
                read.tokensRead = true;
            } catch (const CDaoException&) {
                read.tokens.clear();
            }
        }
        logs.push_back(std::move(read));
    }
    return logs;
}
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
            // A log that cannot be read may hold changes: the walk over the
            // projects finds out, quietly, and each opening says why.
            return TRUE;
        }
    }
    return FALSE;
}

CString CQM1Doc::LackedChangeOf(const CString& project, const CString& onlySource)
{
    return LackedChangeIn(*this, ReadLogs(*this, OntologyDatabaseName), project, onlySource);
}
BOOL CQM1Doc::TakeLoggedChanges(const CString& project, BOOL quiet, CString* lacking, BOOL* changed,
                                CString* unreadable, BOOL* asItStands)
{
    return TakeLoggedChangesOf(nullptr, project, quiet, lacking, changed, unreadable, asItStands);
}
BOOL CQM1Doc::TakeLoggedChangesOf(const std::vector<spanning_rows::SourceLog>* logs, const CString& project,
                                  BOOL quiet, CString* lacking, BOOL* changed, CString* unreadable,
                                  BOOL* asItStands, const std::vector<kept_concepts::LexiconList>* lexicons)
{
    if (asItStands)
        *asItStands = FALSE;
    MisalignedTable.Empty();
    if (!ProjectFileThere(project))
        return TRUE;
    // A project that keeps its concepts is moved to its lexicons' concepts,
    // whatever happened to it; one of an earlier version is told its
    // concepts by the log and its marks first, then moved the same way, in
    // one transaction.
    BOOL moved = FALSE;
    const EarlierHistory history{logs, lacking, unreadable, asItStands};
    if (!AlignMappingTables(project, lexicons, &moved, quiet, &history)) {
        // Named by the change of the log it has not had, where there is one.
        if (lacking && lacking->IsEmpty()) {
            *lacking = LackedChangeOf(project, CString());
            if (lacking->IsEmpty())
                *lacking = UntakenChangeOf(project, logs);
            if (lacking->IsEmpty())
                *lacking = u"the move of its mappings to the concepts as they now stand";
        }
        if (asItStands && (!MisalignedTable.IsEmpty() || !ConceptsUntold.IsEmpty() || !HistoryUnaccounted.IsEmpty()))
            *asItStands = TRUE;
        return FALSE;
    }
    if (moved && changed)
        *changed = TRUE;
    return TRUE;
}

CString CQM1Doc::UntakenChangeOf(const CString& project, const std::vector<spanning_rows::SourceLog>* logs)
{
    // The tables the project does not stand beside, by their kept digests.
    std::set<CString> behind;
    try {
        const std::vector<kept_concepts::LexiconList> lexicons = ReadLexiconConcepts();
        if (!OpenDatabase(project))
            return CString();
        const std::map<CString, CString> digests = kept_concepts::KeptDigests(*CurrentDatabase);
        for (const kept_concepts::LexiconList& list : lexicons) {
            const auto kept = digests.find(list.mappingTable);
            if (kept != digests.end() && kept->second != kept_concepts::DigestOf(list))
                behind.insert(list.mappingTable);
        }
    } catch (const CDaoException&) {
        return CString();
    }
    // The last change of the logs that moved one of them.
    const std::vector<SourceLog> readNow = logs ? std::vector<SourceLog>() : ReadLogs(*this, OntologyDatabaseName);
    CString named;
    for (const SourceLog& read : logs ? *logs : readNow)
        for (const LoggedChange& entry : read.log) {
            const SpanningChange& c = entry.row.change;
            const bool moves =
                c.kind == SpanningNewOntology
                    ? std::any_of(behind.begin(), behind.end(),
                                  [](const CString& table) { return table.Find(u"_Mappings_English") >= 0; })
                    : IsProjectKind(c.kind) && std::any_of(behind.begin(), behind.end(), [&](const CString& table) {
                          return table.CompareNoCase(c.table) == 0;
                      });
            if (moves)
                named = ChangeInWords(read.source, c);
        }
    return named;
}

BOOL CQM1Doc::KeepConceptsOfNewProject(const CString& project)
{
    // A project made from the template gets one blank row for each concept
    // of every lexicon and keeps those concepts, in one transaction: a table
    // short of its concepts would have nothing to stand beside.
    const std::vector<kept_concepts::LexiconList> lexicons = ReadLexiconConcepts();
    return ChangeDatabaseAtOnce(project, [&] {
        try {
            CString report;
            kept_concepts::KeepAsTheyStand(*CurrentDatabase, lexicons);
            AlignOpenProject(lexicons, report);
            return TRUE;
        } catch (const CDaoException& e) {
            ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
}

CString CQM1Doc::PendingChangeOfProject(const CString& language) { return LackedChangeOf(language, CString()); }

BOOL CQM1Doc::TakeChangesBeforeReading(const CString& project)
{
    CString lacking;
    CString unreadable;
    CString why;
    if (!TakeLoggedChanges(project, FALSE, &lacking, nullptr, &unreadable)) {
        if (!UntoldConceptsInWords().IsEmpty())
            why = UntoldConceptsInWords();
        else if (!MisalignedTable.IsEmpty())
            why.Format(u"its mappings do not line up with the concepts (%s)", MisalignedTable.GetString());
        else if (!unreadable.IsEmpty())
            why.Format(u"%s, so it is not known whether it has every change the other projects have",
                       unreadable.GetString());
        else
            why.Format(u"it has not taken %s, which the other projects have",
                       (lacking.IsEmpty() ? PendingChangeOfProject(project) : lacking).GetString());
    }
    if (why.IsEmpty())
        return TRUE;
    CString message;
    if (!UntoldConceptsInWords().IsEmpty())
        message = project + u" cannot be read: " + why;
    else
        message.Format(u"%s cannot be read: %s, and without it its mappings would stand beside other concepts.",
                       project.GetString(), why.GetString());
    AfxMessageBox(message);
    return FALSE;
}

CString CQM1Doc::UntoldConceptsInWords() const
{
    CString words;
    if (!ConceptsUntold.IsEmpty())
        words.Format(u"it cannot tell which concepts its mappings stand beside (%s), so they would stand beside other "
                     u"concepts.  Please open a copy of the project made before this happened.",
                     ConceptsUntold.GetString());
    else if (!HistoryUnaccounted.IsEmpty() && !MarksFromElsewhere.IsEmpty())
        words.Format(u"it took changes of %s that no change log of this installation holds (%s), so its mappings "
                     u"would stand beside other concepts.  If the project comes from another installation, please "
                     u"open it first where it was made, under this version, and bring that copy here.",
                     MarksFromElsewhere.GetString(), HistoryUnaccounted.GetString());
    else if (!HistoryUnaccounted.IsEmpty())
        words.Format(u"the changes it was left with do not account for its mappings (%s), so they would stand beside "
                     u"other concepts.  Please open a copy of the project made before this happened.",
                     HistoryUnaccounted.GetString());
    return words;
}

BOOL CQM1Doc::TakePendingChangesBeforeOpening(const CString& language)
{
    // The project moved to its concepts, wherever it lies and by whatever
    // name or path it is reached.
    CString lacking;
    CString unreadable;
    CString message;
    BOOL asItStands = FALSE;
    if (!TakeLoggedChanges(language, FALSE, &lacking, nullptr, &unreadable, &asItStands)) {
        if (!UntoldConceptsInWords().IsEmpty())
            message = language + u" cannot be opened: " + UntoldConceptsInWords();
        else if (!MisalignedTable.IsEmpty())
            message.Format(u"%s cannot be opened: its mappings do not line up with the concepts (%s), so they "
                           u"would stand beside other concepts.  Please open a copy of the project made before "
                           u"this happened.",
                           language.GetString(), MisalignedTable.GetString());
        else if (!unreadable.IsEmpty())
            message.Format(u"%s cannot be opened: %s, so it is not known whether the project has every change the "
                           u"other projects have, and without one its mappings would stand beside other concepts.",
                           language.GetString(), unreadable.GetString());
        else if (asItStands)
            // No waiting mends a change that does not fit the project, or
            // one that is damaged.
            message.Format(u"%s cannot be opened: it has not taken %s, which the other projects have, and as it "
                           u"stands it cannot take it; without it its mappings would stand beside other concepts.  "
                           u"Please choose another project.",
                           language.GetString(), lacking.GetString());
        else
            message.Format(u"%s cannot be opened yet: it has not taken %s, which the other projects have, and "
                           u"without it its mappings would stand beside other concepts.  The change is made as soon "
                           u"as its database can take it; please choose another project for now.",
                           language.GetString(),
                           (lacking.IsEmpty() ? PendingChangeOfProject(language) : lacking).GetString());
    }
    if (message.IsEmpty())
        return TRUE;
    AfxMessageBox(message);
    return FALSE;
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
            if (change.rowOrder.IsEmpty() || change.newName.IsEmpty())
                return TRUE;
            for (const LoggedChange& entry : own)
                if (entry.row.change.kind == SpanningNewOntology && entry.row.change.newName == change.newName &&
                    entry.fromVersion == fromVersion && entry.row.change.rowOrder == change.rowOrder)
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

BOOL CQM1Doc::CarryChangeLogIntoFile(const CString& path, BOOL markBegun)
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
        if (markBegun)
            AddInstallBegunRow(db);
        transaction.Commit();
        db.Close();
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(UpdateFailure, e);
    }
    return FALSE;
}
