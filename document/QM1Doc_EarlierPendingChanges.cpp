// What earlier versions kept, read for a project's or a source's first
// opening under this one: a source's table of inserted rows still to reach
// projects and the changes of the projects it kept as pending rows, taken
// into the change log; and a project's marks of the changes it took, by
// which the log tells a project that keeps no concepts yet which concepts
// its rows stood beside, once, before anything moves it.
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
namespace {

// Whether a source's log tells the history of a mapping table: a lexicon's
// its own tables', the ontology the project reads its English tables'.
bool LogTellsTable(const CString& source, const CString& table, const CString& ontology)
{
    if (table.Find(u"_Mappings_Hebrew") >= 0)
        return SameDatabase(source, u"HebrewLexicon.mdb");
    if (table.Find(u"_Mappings_Greek") >= 0)
        return SameDatabase(source, u"GreekLexicon.mdb");
    return SameDatabase(source, DatabaseFileName(ontology.IsEmpty() ? CString(u"Ontology.mdb") : ontology));
}

bool MovesTable(const CQM1Doc::SpanningChange& c, const CString& table)
{
    if (c.kind == CQM1Doc::SpanningNewOntology)
        return table.Find(u"_Mappings_English") >= 0;
    return (c.kind == CQM1Doc::SpanningInsertRow || c.kind == CQM1Doc::SpanningPermuteRows) &&
           table.CompareNoCase(c.table) == 0;
}

// The concepts of a table before a change, from those after it ("" when
// the change tells them; why not otherwise). A new ontology's row holds the
// concepts it replaced.
CString ConceptsBefore(const CQM1Doc::SpanningChange& c, const CString& table,
                       std::vector<kept_concepts::ConceptIdentity>& concepts)
{
    CString why;
    const long count = static_cast<long>(concepts.size());
    if (c.kind == CQM1Doc::SpanningInsertRow) {
        if (c.position < 0 || c.position >= count) {
            why.Format(u"%s has a concept added at row %ld of its %ld", table.GetString(), c.position, count);
            return why;
        }
        concepts.erase(concepts.begin() + c.position);
        return why;
    }
    if (c.kind == CQM1Doc::SpanningPermuteRows) {
        std::vector<int> order;
        if (!ReadOrder(c.rowOrder, order) || !IsRowPermutation(order) || static_cast<long>(order.size()) != count) {
            why.Format(u"%s was sorted by an order that does not move each of its %ld rows once", table.GetString(),
                       count);
            return why;
        }
        std::vector<kept_concepts::ConceptIdentity> before(concepts.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            before[static_cast<std::size_t>(order[k])] = concepts[k];
        concepts = std::move(before);
        return why;
    }
    if (c.rowOrder.IsEmpty())
        return why;  // the same concepts delivered again
    std::vector<CQM1Doc::OntologyCategoryRemap> remaps;
    if (!CQM1Doc::ReadOntologyRemapText(c.rowOrder, remaps)) {
        why.Format(u"the concepts that ontology version %s replaced cannot be read", c.newName.GetString());
        return why;
    }
    const int category = MappingTableCategory(table);
    for (const CQM1Doc::OntologyCategoryRemap& remap : remaps) {
        if (remap.category != category)
            continue;
        if (remap.newCount != count) {
            why.Format(u"ontology version %s brought %d concepts to %s, and it has %ld since", c.newName.GetString(),
                       remap.newCount, table.GetString(), count);
            return why;
        }
        concepts = kept_concepts::IdentitiesOf(remap.names, remap.glosses);
    }
    return why;
}

}  // namespace

BOOL CQM1Doc::KeepConceptsByHistory(const EarlierHistory& history, const CString& project,
                                    const std::vector<kept_concepts::LexiconList>& lexicons, const CString& ontology,
                                    BOOL quiet, const std::vector<CString>* onlyTables)
{
    // Quietly: what the judging would say is dropped; the opening says it.
    std::unique_ptr<CCollectedMessages> hush;
    if (quiet)
        hush = std::make_unique<CCollectedMessages>();
    const std::vector<SourceLog> readNow =
        history.logs ? std::vector<SourceLog>() : ReadLogs(*this, ontology.IsEmpty() ? OntologyDatabaseName : ontology);
    const std::vector<SourceLog>& logs = history.logs ? *history.logs : readNow;
    // Why the history cannot tell: a change the project cannot be judged by
    // now (it may later), or one that no waiting mends.
    auto lacks = [&](const CString& source, const SpanningChange& c, const CString& why, bool lasting) {
        if (history.lacking)
            *history.lacking = ChangeInWords(source, c) + (why.IsEmpty() ? CString() : u" (" + why + u")");
        if (history.asItStands && lasting)
            *history.asItStands = TRUE;
        return FALSE;
    };
    CString follows;
    try {
        if (!OpenDatabase(project))
            return FALSE;
        MarksFromElsewhere = MarkedElsewhere(*CurrentDatabase, logs, ontology);
        follows = kept_concepts::VersionOf(*CurrentDatabase);
    } catch (const CDaoException&) {
        // Marks or a version that cannot be read tell nothing; the marks
        // are read again below.
        MarksFromElsewhere.Empty();
    }
    // The last new ontology the project's version says it took (an earlier
    // version kept no mark of an installation it was in).
    auto takenByVersion = [&](const SourceLog& read) {
        long at = -1;
        for (std::size_t k = 0; k < read.log.size() && !follows.IsEmpty(); ++k) {
            const SpanningChange& c = read.log[k].row.change;
            if (c.kind == SpanningNewOntology && c.newName == follows && c.newName != read.log[k].fromVersion)
                at = static_cast<long>(k);
        }
        return at;
    };
    // Every change it lacks is judged first: a damaged one (a kind not
    // known, a table that is no mapping table, numbers that do not fit) is
    // named, and keeps the project back, since its rows may have gone by it.
    for (const SourceLog& read : logs) {
        if (!read.unreadable.IsEmpty())
            continue;
        if (!OpenDatabase(project))
            return FALSE;
        const MarksOfLog marks = ReadMarksOf(*CurrentDatabase, read);
        const long byVersion = takenByVersion(read);
        for (std::size_t at = 0; at < read.log.size(); ++at) {
            const LoggedChange& entry = read.log[at];
            const SpanningChange& c = entry.row.change;
            if (!IsLoggedKind(c.kind) || marks.held[at] ||
                (c.kind == SpanningNewOntology && static_cast<long>(at) <= byVersion))
                continue;
            if (onlyTables && std::none_of(onlyTables->begin(), onlyTables->end(),
                                           [&](const CString& t) { return MovesTable(c, t); }))
                continue;
            bool cannot = false;
            if (LeavesOut(*this, project, entry, cannot))
                continue;
            if (cannot)
                return lacks(read.source, c, CString(), false);
            PendingRow judged = entry.row;
            judged.targets = {{project}};
            CString why;
            try {
                why = DamageOf(*this, read.source, judged);
            } catch (const CDaoException& e) {
                return lacks(read.source, c, EngineReason(e), false);
            }
            if (why.IsEmpty())
                continue;
            if (!quiet)
                NameDamageOnce(*this, read.source, c, FilesOf(entry.row.targets), why);
            return lacks(read.source, c, why, true);
        }
    }
    std::vector<std::pair<CString, std::vector<kept_concepts::ConceptIdentity>>> told;
    for (const kept_concepts::LexiconList& list : lexicons) {
        const CString& table = list.mappingTable;
        if (onlyTables && std::none_of(onlyTables->begin(), onlyTables->end(),
                                       [&](const CString& t) { return t.CompareNoCase(table) == 0; }))
            continue;
        if (!OpenDatabase(project))
            return FALSE;
        if (!DatabaseHasTable(*CurrentDatabase, table))
            continue;
        const long rows = RowCountOf(*CurrentDatabase, table);
        std::vector<kept_concepts::ConceptIdentity> concepts = list.concepts;
        for (const SourceLog& read : logs) {
            if (rows <= 0 || !LogTellsTable(read.source, table, ontology))
                continue;
            if (!read.unreadable.IsEmpty()) {
                if (!MayLackUnread(*this, project, read))
                    continue;
                if (history.unreadable)
                    *history.unreadable = UnreadableInWords(read);
                if (history.lacking)
                    *history.lacking = UnreadableInWords(read);
                return FALSE;
            }
            if (!OpenDatabase(project))
                return FALSE;
            const MarksOfLog marks = ReadMarksOf(*CurrentDatabase, read);
            const long byVersion = takenByVersion(read);
            // The changes of the table in the order their rows were written,
            // and whether the project took each.
            std::vector<std::size_t> moving;
            std::vector<bool> taken;
            for (std::size_t at = 0; at < read.log.size(); ++at) {
                const LoggedChange& entry = read.log[at];
                if (!IsLoggedKind(entry.row.change.kind) || !MovesTable(entry.row.change, table))
                    continue;
                bool held = marks.held[at] ||
                            (entry.row.change.kind == SpanningNewOntology && static_cast<long>(at) <= byVersion);
                bool cannot = false;
                if (!held && LeavesOut(*this, project, entry, cannot))
                    held = true;
                if (cannot)
                    return lacks(read.source, entry.row.change, CString(), false);
                moving.push_back(at);
                taken.push_back(held);
            }
            // A change taken after one of the same table it lacks: its rows
            // went by a history that is not this one.
            const auto firstLacked = std::find(taken.begin(), taken.end(), false);
            const auto laterTaken = std::find(firstLacked, taken.end(), true);
            const std::size_t lackedFrom = static_cast<std::size_t>(firstLacked - taken.begin());
            if (laterTaken != taken.end()) {
                const SpanningChange& lacked = read.log[moving[lackedFrom]].row.change;
                const SpanningChange& took =
                    read.log[moving[static_cast<std::size_t>(laterTaken - taken.begin())]].row.change;
                HistoryUnaccounted.Format(u"%s took %s without %s, which was made before it", table.GetString(),
                                          ChangeInWords(read.source, took).GetString(),
                                          ChangeInWords(read.source, lacked).GetString());
                return lacks(read.source, lacked, CString(), true);
            }
            // What the project lacks is judged in its order, then undone
            // from the concepts as they now stand, the last first.
            bool ontologyJudged = false;
            for (std::size_t k = lackedFrom; k < moving.size(); ++k) {
                const std::size_t at = moving[k];
                const LoggedChange& entry = read.log[at];
                const SpanningChange& c = entry.row.change;
                CString why;
                // A change of every project goes by its mark alone: marks
                // that cannot be trusted may lack that of one it holds.
                const bool byMarkAlone = entry.row.targets.empty() && c.kind != SpanningNewOntology;
                const bool markedLater = static_cast<long>(at) <= marks.heldThrough ||
                                         std::find(marks.held.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                                   marks.held.end(), true) != marks.held.end();
                if (byMarkAlone && (marks.damaged || markedLater))
                    return lacks(read.source, c,
                                 u"its marks of the changes it took are damaged, so it may hold this one already",
                                 true);
                // A release that moves from another version than the one the
                // project follows, where the log places that version
                // elsewhere: its rows went by a history not this one. (An
                // installation of the same concepts leaves no row, so a
                // version the log does not name tells nothing.)
                if (c.kind == SpanningNewOntology && !ontologyJudged) {
                    ontologyJudged = true;
                    const bool named = std::any_of(read.log.begin(), read.log.end(), [&](const LoggedChange& e) {
                        return e.row.change.kind == SpanningNewOntology &&
                               (e.fromVersion == follows || e.row.change.newName == follows);
                    });
                    if (named && !entry.fromVersion.IsEmpty() && follows != entry.fromVersion) {
                        why.Format(u"it moves the mappings of ontology version %s, and the project follows version %s",
                                   entry.fromVersion.GetString(), follows.GetString());
                        return lacks(read.source, c, why, true);
                    }
                }
            }
            for (std::size_t k = moving.size(); k-- > lackedFrom;) {
                const SpanningChange& c = read.log[moving[k]].row.change;
                const CString why = ConceptsBefore(c, table, concepts);
                if (!why.IsEmpty()) {
                    HistoryUnaccounted = why;
                    return lacks(read.source, c, CString(), true);
                }
            }
        }
        // An earlier version kept each ontology table whole: one short of
        // the concepts its history tells, or one longer where its marks name
        // changes made elsewhere, went by changes this history does not
        // hold. A Hebrew or Greek table grows row by row as concepts are
        // mapped.
        const long count = static_cast<long>(concepts.size());
        if (table.Find(u"_Mappings_English") >= 0 &&
            ((rows > 0 && rows < count) || (rows > count && !MarksFromElsewhere.IsEmpty()))) {
            HistoryUnaccounted.Format(u"%s has %ld rows for the %ld concepts of %s", table.GetString(), rows, count,
                                      DatabaseFileName(ontology.IsEmpty() ? CString(u"Ontology.mdb") : ontology)
                                          .GetString());
            return FALSE;
        }
        concepts.resize(static_cast<std::size_t>(std::clamp(rows, 0L, count)));
        told.emplace_back(table, std::move(concepts));
    }
    // Kept in the caller's transaction, with the move that follows.
    if (!OpenDatabase(project))
        return FALSE;
    for (const auto& [table, concepts] : told)
        kept_concepts::KeepFor(*CurrentDatabase, table, concepts);
    if (!onlyTables)
        kept_concepts::MarkTablesOfLexiconsAway(*CurrentDatabase, lexicons);
    return TRUE;
}
