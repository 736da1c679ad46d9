// What earlier versions kept, read for a project's or a source's first
// opening under this one: a source's table of inserted rows still to reach
// projects and the changes of the projects it kept as pending rows, taken
// into the change log; and a project's marks of the changes it took, by
// which a project that keeps no concepts yet is brought forward through the
// log once, before it keeps them.
#include "document/QM1Doc.h"
#include "document/SpanningChangeRows.h"
#include "document/KeptConcepts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "document/RecordsetValues.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"
#include "shared/TextParts.h"

namespace {

// Where an earlier version kept the projects an inserted concept had still
// to reach: each line a project file, a tab and the row count its mapping
// table had before.
const char16_t* const EarlierPendingTable = u"PendingMappingRows";

// The mapping table of a category in a source database, for rows an earlier
// version left pending (its table name was not kept).
CString EarlierMappingTable(const CString& source, int category)
{
    const CString singular = CQM1Doc::GetSourceCategorySingularName(category);
    if (singular.IsEmpty())
        return CString();
    if (spanning_rows::SameDatabase(source, u"HebrewLexicon.mdb"))
        return singular + u"_Mappings_Hebrew";
    if (spanning_rows::SameDatabase(source, u"GreekLexicon.mdb"))
        return singular + u"_Mappings_Greek";
    return singular + u"_Mappings_English";
}

}  // namespace

namespace spanning_rows {

BOOL TakeEarlierMappingRowsIntoLog(CQM1Doc& doc, const CString& source)
{
    // Rows an earlier version left pending go into the log, in their order,
    // in one change of the source; they name the projects that lacked them
    // then.
    if (!DatabaseHasTable(*doc.CurrentDatabase, EarlierPendingTable))
        return TRUE;
    return doc.ChangeDatabaseAtOnce(source, [&] {
        try {
            std::vector<LoggedChange> earlier;
            {
                CDaoRecordset rs(doc.CurrentDatabase.get());
                rs.Open(dbOpenTable, EarlierPendingTable);
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    LoggedChange entry;
                    CQM1Doc::SpanningChange& change = entry.row.change;
                    change.kind = CQM1Doc::SpanningInsertRow;
                    change.table =
                        EarlierMappingTable(source, static_cast<int>(rs.GetFieldValue(u"Category").ToLong()));
                    change.position = rs.GetFieldValue(u"Position").ToLong();
                    change.token = NewToken();
                    // Each line a project and the row count it had; a line
                    // without its count names no project.
                    for (const PendingTarget& target : TargetsOf(TextOf(rs.GetFieldValue(u"Projects"))))
                        if (target.earlier)
                            entry.row.targets.push_back(target);
                    if (!change.table.IsEmpty() && !entry.row.targets.empty())
                        earlier.push_back(std::move(entry));
                }
            }
            for (const LoggedChange& entry : earlier)
                AddLogRow(*doc.CurrentDatabase, entry);
            doc.CurrentDatabase->DeleteTableDef(EarlierPendingTable);
            return TRUE;
        } catch (const CDaoException& e) {
            CQM1Doc::ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
}

BOOL TakeLoggedPendingRowsIntoLog(CQM1Doc& doc, const CString& source, std::vector<PendingRow>& rows)
{
    // A change of the projects that an earlier version kept pending goes
    // into the log for the projects it names.
    if (std::none_of(rows.begin(), rows.end(), [](const PendingRow& p) { return IsLoggedKind(p.change.kind); }))
        return TRUE;
    const BOOL moved = doc.ChangeDatabaseAtOnce(source, [&] {
        try {
            std::set<CString> logged;
            for (const LoggedChange& entry : ReadLog(*doc.CurrentDatabase))
                logged.insert(entry.row.change.token);
            for (const PendingRow& p : rows)
                if (IsLoggedKind(p.change.kind) && !logged.count(p.change.token))
                    AddLogRow(*doc.CurrentDatabase, {p, CString()});
            for (const PendingRow& p : rows)
                if (IsLoggedKind(p.change.kind))
                    KeepPendingTargets(*doc.CurrentDatabase, p.change.token, {});
            return TRUE;
        } catch (const CDaoException& e) {
            CQM1Doc::ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
    if (!moved)
        return FALSE;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const PendingRow& p) { return IsLoggedKind(p.change.kind); }),
               rows.end());
    return TRUE;
}

}  // namespace spanning_rows

namespace spanning_rows {

// The last change of each source an earlier version's project took, kept
// apart from its marks: a mark taken out before it shows as a change held
// without its mark.
const char16_t* const LastTakenTable = u"LastAppliedChange";

CString LastTakenOf(CDaoDatabase& db, const CString& source)
{
    if (!DatabaseHasTable(db, LastTakenTable))
        return CString();
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT * FROM LastAppliedChange WHERE Source=?", {COleVariant(source)});
    return rs.IsEOF() ? CString() : TextOf(rs.GetFieldValue(u"Token"));
}

}  // namespace spanning_rows

using namespace spanning_rows;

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

// The step a project takes for a change of the log it has no mark of; why
// it cannot take it, when it cannot.
enum class LoggedStep { MarkOnly, Apply, Cannot };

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
    if (c.kind == CQM1Doc::SpanningInsertRow || c.kind == CQM1Doc::SpanningPermuteRows)
        return DatabaseHasTable(*doc.CurrentDatabase, c.table) ? LoggedStep::Apply
                                                               : LoggedStep::MarkOnly;  // nothing there follows it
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
    return doc.OpenDatabase(project) ? LoggedStep::Apply : LoggedStep::Cannot;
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
// and a change that goes by its mark alone is not taken by a project whose
// marks cannot be trusted to show it lacks it.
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
    PendingRow judged = entry.row;
    judged.targets = {{project}};
    const CString damage = DamageOf(doc, read.source, judged);
    if (!damage.IsEmpty()) {
        if (name)
            NameDamageOnce(doc, read.source, c, FilesOf(entry.row.targets), damage);
        why = damage;
        return LoggedStep::Cannot;
    }
    // A change of every project goes by its mark alone.
    const bool byMarkAlone =
        entry.row.targets.empty() && (c.kind == CQM1Doc::SpanningInsertRow || c.kind == CQM1Doc::SpanningPermuteRows);
    const bool laterHeld = static_cast<long>(at) <= marks.heldThrough ||
                           std::find(marks.held.begin() + static_cast<std::ptrdiff_t>(at) + 1, marks.held.end(),
                                     true) != marks.held.end();
    if (byMarkAlone && (marks.damaged || laterHeld)) {
        why = u"its marks of the changes it took are damaged, so it may hold this one already";
        return LoggedStep::Cannot;
    }
    return StepFor(doc, project, entry, why);
}

// When a change was logged, by its token ("…-<time in hex>"); 0 when the
// token does not tell.
unsigned long long TimeOfToken(const CString& token)
{
    const int dash = token.ReverseFind(u'-');
    if (dash < 0 || dash + 1 >= token.GetLength())
        return 0;
    unsigned long long time = 0;
    for (int i = dash + 1; i < token.GetLength(); ++i) {
        const char16_t c = token[i];
        const int digit = c >= u'0' && c <= u'9' ? c - u'0' : c >= u'a' && c <= u'f' ? c - u'a' + 10 : -1;
        if (digit < 0 || time >> 60)
            return 0;
        time = time * 16 + static_cast<unsigned long long>(digit);
    }
    return time;
}

// The source of the logs whose change the open project's marks name and no
// log here holds ("" for none): the project took it in another installation,
// or the log lost it.
CString MarkedElsewhere(CDaoDatabase& db, const std::vector<SourceLog>& logs, const CString& ontology)
{
    if (!DatabaseHasTable(db, MarkTable))
        return CString();
    std::vector<std::pair<CString, CString>> marks;
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, u"SELECT Source, Token FROM AppliedChanges");
        for (; !rs.IsEOF(); rs.MoveNext())
            marks.emplace_back(TextOf(rs.GetFieldValue(u"Source")), TextOf(rs.GetFieldValue(u"Token")));
    }
    for (const CString& source : PendingSources(ontology)) {
        std::set<CString> logged;
        bool unread = false;
        for (const SourceLog& read : logs)
            if (SameDatabase(read.source, source)) {
                unread = !read.unreadable.IsEmpty();
                for (const LoggedChange& entry : read.log) {
                    CString token = entry.row.change.token;
                    token.MakeLower();
                    logged.insert(token);
                }
            }
        // A log that cannot be read is said as such.
        if (unread)
            continue;
        for (const auto& [from, token] : marks)
            if (!token.IsEmpty() && !from.IsEmpty() && SameDatabase(from, source) && !HeldAmong(logged, token))
                return source;
    }
    return CString();
}

}  // namespace
CString spanning_rows::LackedChangeIn(CQM1Doc& doc, const std::vector<SourceLog>& logs, const CString& project,
                                      const CString& onlySource)
{
    // A project that keeps its concepts lacks nothing of a log: it stands
    // beside its lexicons' concepts whenever it is opened.
    try {
        if (ProjectFileThere(project) && doc.OpenDatabase(project) &&
            kept_concepts::KeepsConcepts(*doc.CurrentDatabase))
            return CString();
    } catch (const CDaoException&) {
    }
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
    try {
        MarksFromElsewhere = OpenDatabase(project)
                                 ? MarkedElsewhere(*CurrentDatabase, logs ? *logs : readNow, OntologyDatabaseName)
                                 : CString();
    } catch (const CDaoException&) {
        // Marks that cannot be read tell nothing; the steps below read them.
        MarksFromElsewhere.Empty();
    }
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
        std::map<CString, unsigned long long> lastTime;
        for (std::size_t at = 0; at < read.log.size(); ++at) {
            const LoggedChange& entry = read.log[at];
            const SpanningChange& c = entry.row.change;
            if (!IsLoggedKind(c.kind) || marks.held[at])
                continue;
            CString why;
            LoggedStep step = LoggedStep::Cannot;
            bool engineFailed = false;
            // A table's changes are logged in the order they were made: a
            // row logged after a later one of its table cannot be taken in
            // its turn.
            const unsigned long long time = TimeOfToken(c.token);
            unsigned long long& last = lastTime[c.kind == SpanningNewOntology ? CString() : c.table];
            if (time != 0 && time < last) {
                why = u"the change log of " + source + u" holds its changes out of the order they were made in";
            } else {
                last = std::max(last, time);
                try {
                    step = JudgeLogged(*this, project, read, at, marks, !quiet, why);
                } catch (const CDaoException& e) {
                    engineFailed = true;
                    // A table the change is judged by that cannot be read
                    // keeps the project back, named at its opening.
                    why = EngineReason(e);
                }
            }
            if (step == LoggedStep::Cannot || (quiet && step == LoggedStep::Apply && c.kind == SpanningNewOntology)) {
                if (lacking)
                    *lacking = ChangeInWords(source, c) + (why.IsEmpty() ? CString() : u" (" + why + u")");
                if (asItStands && step == LoggedStep::Cannot && !why.IsEmpty() && !engineFailed)
                    *asItStands = TRUE;
                all = FALSE;
                break;
            }
            // The change and its mark together, inside the caller's
            // transaction of the whole first opening.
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

CString CQM1Doc::UnaccountedTableOf(const std::vector<kept_concepts::LexiconList>& lexicons, const CString& ontology)
{
    // An earlier version kept each ontology table whole, and its history
    // brings it to the ontology as it stands: a table short of it, or one
    // longer where the marks name changes made elsewhere, went by changes
    // this history does not hold. (A Hebrew or Greek table grows row by row
    // as concepts are mapped, and a new ontology with fewer concepts leaves
    // the rows past its count.)
    CDaoDatabase& db = *CurrentDatabase;
    for (const kept_concepts::LexiconList& list : lexicons) {
        if (list.mappingTable.Find(u"_Mappings_English") < 0 || !DatabaseHasTable(db, list.mappingTable))
            continue;
        const long rows = RowCountOf(db, list.mappingTable);
        const long concepts = static_cast<long>(list.concepts.size());
        if ((rows > 0 && rows < concepts) || (rows > concepts && !MarksFromElsewhere.IsEmpty())) {
            CString why;
            why.Format(u"%s has %ld rows for the %ld concepts of %s", list.mappingTable.GetString(), rows, concepts,
                       ontology.GetString());
            return why;
        }
    }
    return CString();
}
