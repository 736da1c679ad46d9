// The change log: every change across projects kept in its source, for good
// and in order; the marks of the changes each project took; and the gate
// that gives a project what it lacks of the log before it is opened or read.
#include "document/QM1Doc.h"
#include "document/SpanningChangeRows.h"
#include "document/KeptConcepts.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "document/RecordsetValues.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"
#include "shared/TextParts.h"

namespace spanning_rows {

// The last change of each source a database took, kept apart from the
// marks: a mark taken out before it shows as a change held without its mark.
const char16_t* const LastTakenTable = u"LastAppliedChange";

// A table of a source's changes by token (the marks, the last change taken),
// made when missing.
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

CString LastTakenOf(CDaoDatabase& db, const CString& source)
{
    if (!DatabaseHasTable(db, LastTakenTable))
        return CString();
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT * FROM LastAppliedChange WHERE Source=?", {COleVariant(source)});
    return rs.IsEOF() ? CString() : TextOf(rs.GetFieldValue(u"Token"));
}

void KeepLastTaken(CDaoDatabase& db, const CString& source, const CString& token)
{
    MakeSourceTokenTable(db, LastTakenTable);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, u"SELECT * FROM LastAppliedChange WHERE Source=?", {COleVariant(source)});
    if (rs.IsEOF()) {
        rs.AddNew();
        rs.SetFieldValue(u"Source", source);
    } else {
        rs.Edit();
    }
    rs.SetFieldValue(u"Token", token);
    rs.Update();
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
    if (source != DamageNamedSource)
        KeepLastTaken(db, source, token);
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

void MakeLogTable(CDaoDatabase& db)
{
    MakeChangeTable(db, LogTable, true);
    // A log written before what a change was made on was kept takes the field.
    if (!TableHasField(db, LogTable, MadeOnField)) {
        CDaoTableDef def(&db);
        def.Open(LogTable);
        def.CreateField(MadeOnField, dbText, 64);
    }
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
    rs.SetFieldValue(MadeOnField, change.madeOn);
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
    const bool madeOn = TableHasField(db, LogTable, MadeOnField);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, ChangeQuery(LogTable));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        LoggedChange entry;
        entry.row.change = ChangeFieldsOf(rs);
        if (madeOn)
            entry.row.change.madeOn = TextOf(rs.GetFieldValue(MadeOnField));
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

namespace {

CString EngineReason(const CDaoException& e)
{
    const CString reason = e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription : CString();
    return reason.IsEmpty() ? CString(u"the engine gave no reason") : reason;
}

}  // namespace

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

namespace {

CString UnreadableInWords(const SourceLog& read)
{
    return u"the change log of " + read.source + u" cannot be read (" + read.unreadable + u")";
}

// Whether the project may lack a change of a log that cannot be read: it
// lacks none only when every row's token is there to be seen among its marks.
bool MayLackUnread(CQM1Doc& doc, const CString& project, const SourceLog& read)
{
    if (!read.tokensRead)
        return true;
    if (read.tokens.empty())
        return false;
    try {
        if (!doc.OpenDatabase(project))
            return true;
        const std::set<CString> marks = MarkTokensOf(*doc.CurrentDatabase);
        for (const CString& token : read.tokens)
            if (token.IsEmpty() || !HeldAmong(marks, token))
                return true;
    } catch (const CDaoException&) {
        return true;
    }
    return false;
}

// Whether the open project's marks of the source's changes can be trusted
// to show what it lacks: a mark without its token may be that of a change
// it holds.
bool MarksDamaged(CDaoDatabase& db, const CString& source)
{
    if (!DatabaseHasTable(db, MarkTable))
        return false;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT Source, Token FROM AppliedChanges");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const CString from = TextOf(rs.GetFieldValue(u"Source"));
        if (TextOf(rs.GetFieldValue(u"Token")).IsEmpty() && (from.IsEmpty() || SameDatabase(from, source)))
            return true;
    }
    return false;
}

// Whether the change at `at` of the log repeats an earlier one made on the
// same rows (a row copied under another token): taking it would make the
// change twice. A new ontology between them makes the tables anew.
bool RepeatsEarlier(const std::vector<LoggedChange>& log, std::size_t at)
{
    const CQM1Doc::SpanningChange& c = log[at].row.change;
    if (c.madeOn.IsEmpty() || c.kind == CQM1Doc::SpanningNewOntology)
        return false;
    for (std::size_t k = at; k-- > 0;) {
        const CQM1Doc::SpanningChange& e = log[k].row.change;
        if (e.kind == CQM1Doc::SpanningNewOntology)
            return false;
        if (e.kind == c.kind && e.table.CompareNoCase(c.table) == 0 && e.madeOn == c.madeOn &&
            e.position == c.position && e.rowOrder == c.rowOrder)
            return true;
    }
    return false;
}

// The step a project takes for a change of the log it has no mark of; why
// it cannot take it, when it cannot.
// A repeat of an earlier change is marked only, at an opening, where it is
// named.
enum class LoggedStep { MarkOnly, Apply, Cannot, Repeat };

// Whether a row of an earlier version leaves the project out: it names the
// projects that lacked it, and the others had it.
bool LeavesOut(CQM1Doc& doc, const CString& project, const LoggedChange& entry, bool& cannot)
{
    cannot = false;
    if (entry.row.targets.empty())
        return false;
    const auto target = std::find_if(entry.row.targets.begin(), entry.row.targets.end(),
                                     [&](const PendingTarget& t) { return SameDatabase(t.file, project); });
    if (target == entry.row.targets.end() || (target->earlier && target->rowsBefore < 0))
        return true;
    if (target->earlier) {
        // That version kept no mark: a table that grew since its count was
        // taken has the row already.
        if (!doc.OpenDatabase(project)) {
            cannot = true;
            return false;
        }
        if (RowCountOf(*doc.CurrentDatabase, entry.row.change.table) > target->rowsBefore)
            return true;
    }
    return false;
}

LoggedStep StepFor(CQM1Doc& doc, const CString& project, const LoggedChange& entry, CString& why)
{
    const CQM1Doc::SpanningChange& c = entry.row.change;
    if (!doc.OpenDatabase(project))
        return LoggedStep::Cannot;
    if (c.kind == CQM1Doc::SpanningInsertRow || c.kind == CQM1Doc::SpanningPermuteRows) {
        if (FillOf(*doc.CurrentDatabase, c.table).rows < 0)
            return LoggedStep::MarkOnly;  // nothing there follows the change
        why = UnfitTableOf(*doc.CurrentDatabase, c);
        return why.IsEmpty() ? LoggedStep::Apply : LoggedStep::Cannot;
    }
    // A new ontology moves the rows of the ontology it starts from only; a
    // project that follows the new one already has its rows in place.
    const CString follows = doc.ReadOntologyVersion(project);
    if (!follows.IsEmpty() && follows == c.newName && c.newName != entry.fromVersion)
        return LoggedStep::MarkOnly;
    if (!follows.IsEmpty() && !entry.fromVersion.IsEmpty() && follows != entry.fromVersion) {
        why.Format(u"it moves the mappings of ontology version %s, and the project follows version %s",
                   entry.fromVersion.GetString(), follows.GetString());
        return LoggedStep::Cannot;
    }
    if (!doc.OpenDatabase(project))
        return LoggedStep::Cannot;
    why = UnfitTableOf(*doc.CurrentDatabase, c);
    return why.IsEmpty() ? LoggedStep::Apply : LoggedStep::Cannot;
}

// What the project's marks say of the change at `at` of a source's log.
struct MarksOfLog {
    std::vector<bool> held;
    long heldThrough = -1;
    bool damaged = false;
};

MarksOfLog ReadMarksOf(CDaoDatabase& db, const SourceLog& read)
{
    MarksOfLog marks;
    const CString last = LastTakenOf(db, read.source);
    const std::set<CString> tokens = MarkTokensOf(db);
    for (const LoggedChange& entry : read.log) {
        const CString& token = entry.row.change.token;
        marks.held.push_back(!token.IsEmpty() && HeldAmong(tokens, token));
        // Every change up to the last one taken was taken, in order.
        if (!last.IsEmpty() && token == last && !marks.held.back())
            marks.damaged = true;
        if (!last.IsEmpty() && token == last)
            marks.heldThrough = static_cast<long>(marks.held.size()) - 1;
    }
    marks.damaged = marks.damaged || MarksDamaged(db, read.source);
    return marks;
}

// The step for the change at `at` of the log that the project has no mark
// of: a damaged change is named (when told to) and keeps the project back,
// a repeated one is marked only, and a change that goes by its mark alone
// (a sort; an insertion logged without the rows it was made on) is not
// taken by a project whose marks cannot be trusted to show it lacks it.
LoggedStep JudgeLogged(CQM1Doc& doc, const CString& project, const SourceLog& read, std::size_t at,
                       const MarksOfLog& marks, bool name, CString& why)
{
    const LoggedChange& entry = read.log[at];
    const CQM1Doc::SpanningChange& c = entry.row.change;
    bool cannot = false;
    if (LeavesOut(doc, project, entry, cannot))
        return LoggedStep::MarkOnly;
    if (cannot)
        return LoggedStep::Cannot;
    if (RepeatsEarlier(read.log, at)) {
        if (name)
            NameDamageOnce(doc, read.source, c, FilesOf(entry.row.targets), u"it repeats an earlier change of the log");
        return LoggedStep::Repeat;
    }
    PendingRow judged = entry.row;
    judged.targets = {{project}};
    const CString damage = DamageOf(doc, read.source, judged);
    if (!damage.IsEmpty()) {
        if (name)
            NameDamageOnce(doc, read.source, c, FilesOf(entry.row.targets), damage);
        why = damage;
        return LoggedStep::Cannot;
    }
    // An insertion's rows tell whether the project has it, unless blank rows
    // stand past them.
    bool byMarkAlone = entry.row.targets.empty() && c.kind == CQM1Doc::SpanningPermuteRows;
    if (entry.row.targets.empty() && c.kind == CQM1Doc::SpanningInsertRow) {
        const long madeOn = MadeOnRows(c.madeOn);
        try {
            byMarkAlone = madeOn < 0 || RowsOfTable(doc, project, c.table) > madeOn;
        } catch (const CDaoException&) {
            byMarkAlone = true;
        }
    }
    const bool laterHeld = static_cast<long>(at) <= marks.heldThrough ||
                           std::find(marks.held.begin() + static_cast<std::ptrdiff_t>(at) + 1, marks.held.end(),
                                     true) != marks.held.end();
    if (byMarkAlone && (marks.damaged || laterHeld)) {
        why = u"its marks of the changes it took are damaged, so it may hold this one already";
        return LoggedStep::Cannot;
    }
    return StepFor(doc, project, entry, why);
}

}  // namespace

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

CString spanning_rows::LackedChangeIn(CQM1Doc& doc, const std::vector<SourceLog>& logs, const CString& project,
                                      const CString& onlySource)
{
    for (const SourceLog& read : logs) {
        if (!onlySource.IsEmpty() && !SameDatabase(read.source, onlySource))
            continue;
        if (!read.unreadable.IsEmpty()) {
            if (ProjectFileThere(project) && MayLackUnread(doc, project, read))
                return UnreadableInWords(read);
            continue;
        }
        for (const LoggedChange& entry : read.log) {
            if (!IsLoggedKind(entry.row.change.kind))
                continue;
            try {
                if (!ProjectFileThere(project) || !doc.OpenDatabase(project) ||
                    (!entry.row.change.token.IsEmpty() && HasMark(*doc.CurrentDatabase, entry.row.change.token)))
                    continue;
            } catch (const CDaoException&) {
                continue;
            }
            return ChangeInWords(read.source, entry.row.change);
        }
    }
    return CString();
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
    if (!ProjectFileThere(project))
        return TRUE;
    // A project that keeps its concepts is moved to its lexicons' concepts,
    // whatever the log says; one of an earlier version is brought forward
    // once by the log and its marks, then keeps them.
    if (!KeepsConcepts(project)) {
        if (!TakeEarlierHistoryOf(logs, project, quiet, lacking, changed, unreadable, asItStands))
            return FALSE;
        // One that follows another ontology than the installed one (a new
        // one whose installation has not ended) stands beside neither yet:
        // the installation gives it its concepts.
        const CString ontology = OntologyDatabaseName.IsEmpty() ? CString(u"Ontology.mdb") : OntologyDatabaseName;
        try {
            const CString follows = OpenDatabase(project) ? kept_concepts::VersionOf(*CurrentDatabase) : CString();
            if (ontology.Find(u'/') < 0 && !follows.IsEmpty() && ProgramFileThere(DatabaseFileName(ontology)) &&
                OpenDatabase(ontology)) {
                const CString installed = kept_concepts::VersionOf(*CurrentDatabase);
                if (!installed.IsEmpty() && installed != follows)
                    return TRUE;
            }
        } catch (const CDaoException&) {
            // A version that cannot be read tells nothing: the concepts do.
        }
        // An English table short of the ontology's concepts while holding
        // mappings lost rows no log tells of: no row of it can be trusted to
        // stand beside its concept, so it keeps its rows and the opening
        // says why. A Hebrew or Greek table grown row by row is whole as far
        // as it goes.
        std::vector<MappedConcepts> counts = CountMappedConcepts();
        counts.erase(std::remove_if(counts.begin(), counts.end(),
                                    [](const MappedConcepts& c) { return c.language != u"English"; }),
                     counts.end());
        if (!MisalignedMappingTable(project, counts).IsEmpty())
            return TRUE;
    }
    BOOL moved = FALSE;
    if (!AlignMappingTables(project, lexicons, &moved, quiet, logs)) {
        // Named by the change of the log it has not had, where there is one.
        if (lacking) {
            *lacking = LackedChangeOf(project, CString());
            if (lacking->IsEmpty())
                *lacking = u"the move of its mappings to the concepts as they now stand";
        }
        return FALSE;
    }
    if (moved && changed)
        *changed = TRUE;
    return TRUE;
}

BOOL CQM1Doc::TakeEarlierHistoryOf(const std::vector<spanning_rows::SourceLog>* logs, const CString& project,
                                   BOOL quiet, CString* lacking, BOOL* changed, CString* unreadable,
                                   BOOL* asItStands)
{
    // Quietly: what the steps would say is dropped; the opening says it.
    std::unique_ptr<CCollectedMessages> hush;
    if (quiet)
        hush = std::make_unique<CCollectedMessages>();
    const CString language = CurrentLanguage;
    BOOL all = TRUE;
    const std::vector<SourceLog> readNow = logs ? std::vector<SourceLog>() : ReadLogs(*this, OntologyDatabaseName);
    for (const SourceLog& read : logs ? *logs : readNow) {
        if (!read.unreadable.IsEmpty()) {
            if (!MayLackUnread(*this, project, read))
                continue;
            if (unreadable)
                *unreadable = UnreadableInWords(read);
            if (lacking)
                *lacking = UnreadableInWords(read);
            all = FALSE;
            break;
        }
        const CString& source = read.source;
        MarksOfLog marks;
        try {
            if (!OpenDatabase(project)) {
                all = FALSE;
                break;
            }
            marks = ReadMarksOf(*CurrentDatabase, read);
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the record--Exception: ", e);
            all = FALSE;
            break;
        }
        for (std::size_t at = 0; at < read.log.size(); ++at) {
            const LoggedChange& entry = read.log[at];
            const SpanningChange& c = entry.row.change;
            if (!IsLoggedKind(c.kind) || marks.held[at])
                continue;
            CString why;
            LoggedStep step = LoggedStep::Cannot;
            bool engineFailed = false;
            try {
                step = JudgeLogged(*this, project, read, at, marks, !quiet, why);
            } catch (const CDaoException& e) {
                engineFailed = true;
                // A table the change is judged by that cannot be read keeps
                // the project back, named at its opening.
                why = EngineReason(e);
            }
            if (step == LoggedStep::Repeat) {
                if (quiet) {
                    all = FALSE;
                    break;
                }
                if (c.token.IsEmpty())
                    continue;  // nothing to mark it by, nor to make
                step = LoggedStep::MarkOnly;
            }
            if (step == LoggedStep::Cannot || (quiet && step == LoggedStep::Apply && c.kind == SpanningNewOntology)) {
                if (lacking)
                    *lacking = ChangeInWords(source, c) + (why.IsEmpty() ? CString() : u" (" + why + u")");
                if (asItStands && step == LoggedStep::Cannot && !why.IsEmpty() && !engineFailed)
                    *asItStands = TRUE;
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
            marks.held[at] = true;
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
    // A project made from the template gets one blank row for each concept
    // of every lexicon and keeps those concepts, in the transaction of its
    // marks: a table short of its concepts would have nothing to stand beside.
    const std::vector<kept_concepts::LexiconList> lexicons = ReadLexiconConcepts();
    return ChangeDatabaseAtOnce(project, [&] {
        try {
            CString report;
            AlignOpenProject(lexicons, report);
            // A row without its token has no mark to take; of a log that
            // cannot be read, the tokens that can.
            for (const SourceLog& read : logs) {
                std::vector<CString> tokens = read.tokens;
                for (const LoggedChange& entry : read.log)
                    if (IsLoggedKind(entry.row.change.kind))
                        tokens.push_back(entry.row.change.token);
                for (const CString& token : tokens)
                    if (!token.IsEmpty() && !HasMark(*CurrentDatabase, token))
                        AddMark(*CurrentDatabase, read.source, token);
            }
            return TRUE;
        } catch (const CDaoException& e) {
            ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
}

CString CQM1Doc::MisalignedMappingTable(const CString& project)
{
    return MisalignedMappingTable(project, CountMappedConcepts());
}

std::vector<CQM1Doc::MappedConcepts> CQM1Doc::CountMappedConcepts()
{
    // The ontology's concepts and the English mapping tables, and each
    // lexicon's concepts and the mapping tables of its language: a change of
    // a lexicon is logged there and moves those tables.
    const CString ontology = DatabaseFileName(OntologyDatabaseName.IsEmpty() ? CString(u"Ontology.mdb")
                                                                             : OntologyDatabaseName);
    const std::pair<CString, const char16_t*> sources[] = {
        {ontology, u"English"}, {u"HebrewLexicon.mdb", u"Hebrew"}, {u"GreekLexicon.mdb", u"Greek"}};
    std::vector<MappedConcepts> counts;
    for (const auto& [source, language] : sources) {
        if (source.Find(u'/') >= 0 || !ProgramFileThere(source) || !OpenDatabase(source))
            continue;
        // A table that cannot be read is named where it is loaded.
        MappedConcepts count{source, language, std::vector<long>(SourceCategoryCount + 1, -1)};
        for (int category = 1; category <= SourceCategoryCount; ++category) {
            try {
                count.concepts[category] = RowCountOf(*CurrentDatabase, GetSourceConceptTableName(category));
            } catch (const CDaoException&) {
            }
        }
        counts.push_back(std::move(count));
    }
    return counts;
}

CString CQM1Doc::MisalignedMappingTable(const CString& project, const std::vector<MappedConcepts>& counts)
{
    if (counts.empty() || !OpenDatabase(project))
        return CString();
    for (const MappedConcepts& count : counts) {
        for (int category = 1; category <= SourceCategoryCount; ++category) {
            if (count.concepts[category] < 0)
                continue;
            const CString table = GetSourceCategorySingularName(category) + u"_Mappings_" + count.language;
            try {
                const TableFill fill = FillOf(*CurrentDatabase, table);
                // Fewer rows than concepts, some holding mappings: a change
                // is missing, and no row can be trusted to stand by its
                // concept.
                if (fill.rows >= 0 && fill.rows < count.concepts[category] && fill.lastWithMapping >= 0) {
                    CString why;
                    why.Format(u"%s has %ld rows for the %ld concepts of %s", table.GetString(), fill.rows,
                               count.concepts[category], count.source.GetString());
                    return why;
                }
            } catch (const CDaoException&) {
            }
        }
    }
    return CString();
}

CString CQM1Doc::PendingChangeOfProject(const CString& language) { return LackedChangeOf(language, CString()); }

BOOL CQM1Doc::TakeChangesBeforeReading(const CString& project)
{
    CString lacking;
    CString unreadable;
    CString why;
    if (!TakeLoggedChanges(project, FALSE, &lacking, nullptr, &unreadable)) {
        if (!unreadable.IsEmpty())
            why.Format(u"%s, so it is not known whether it has every change the other projects have",
                       unreadable.GetString());
        else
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
    // whatever name or path it is reached; then the last line: each mapping
    // table one row a concept.
    CString lacking;
    CString unreadable;
    CString message;
    BOOL asItStands = FALSE;
    if (!TakeLoggedChanges(language, FALSE, &lacking, nullptr, &unreadable, &asItStands)) {
        if (!unreadable.IsEmpty())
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
    } else if (const CString misaligned = MisalignedMappingTable(language); !misaligned.IsEmpty()) {
        message.Format(u"%s cannot be opened: its mappings do not line up with the concepts (%s), so they would "
                       u"stand beside other concepts.  Please open a copy of the project made before this happened.",
                       language.GetString(), misaligned.GetString());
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
