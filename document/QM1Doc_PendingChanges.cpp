// Changes that span databases: the ontology (or a Hebrew or Greek lexicon)
// and every project, or a lexicon's rule groups and the ontology's rules.
// They cannot be one transaction. A change of the concepts writes its
// lexicon, with a row of its log, in the source's own transaction; then each
// project that keeps its concepts is moved to the lexicon's concepts by
// matching what they are, in one transaction of its own. A project the walk
// does not reach (away, refusing, restored from a copy, or a run stopped
// anywhere) is moved the same way whenever it is opened or read, wherever it
// lies: its own kept concepts and its lexicon decide, never a history. A
// rule group's rename keeps a pending row in the lexicon until the ontology
// has it, and its mark there makes it once.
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

// The change made to the open database of the document, in its transaction;
// FALSE after a message.
BOOL ApplySpanningChange(CQM1Doc& doc, const CString& source, const CQM1Doc::SpanningChange& change,
                         const CString& target, ChangedLexicons* walk)
{
    try {
        // A project that keeps its concepts is moved to the changed lexicon's
        // concepts by what they are, in the change's transaction (the
        // source's own, not yet committed, is read through its connection):
        // whatever the change was, the one move of the opening.
        if (IsProjectKind(change.kind) && kept_concepts::KeepsConcepts(*doc.CurrentDatabase)) {
            // A project that reads an archived copy of the ontology does not
            // follow a change of the installed one.
            if ((change.kind == CQM1Doc::SpanningNewOntology || change.table.Find(u"_Mappings_English") >= 0) &&
                !SameDatabase(doc.OntologyOfProject(target), source))
                return TRUE;
            ChangedLexicons here;
            ChangedLexicons& changed = walk ? *walk : here;
            if (!changed.read) {
                changed.lists =
                    doc.ReadLexiconConcepts(change.kind == CQM1Doc::SpanningNewOntology ? CString() : change.table);
                changed.read = true;
            }
            if (!doc.OpenDatabase(target))
                return FALSE;
            CString report, shortTable;
            doc.AlignOpenProject(changed.lists, report, CString(), &shortTable);
            // A table short of the concepts it keeps cannot be moved: its
            // rows no longer tell which concept each stands beside.
            if (!shortTable.IsEmpty()) {
                CString message;
                message.Format(u"%s has not taken %s: %s.", DatabaseFileName(target).GetString(),
                               ChangeInWords(source, change).GetString(), shortTable.GetString());
                AfxMessageBox(message);
                return FALSE;
            }
            if (!report.IsEmpty())
                AfxMessageBox(CQM1Doc::SpanningProjectName(target) + u":\n\n" + report);
            return TRUE;
        }
        // A project of an earlier version is moved by nothing before its
        // history has told it its concepts (AlignMappingTables); a rule
        // group's rename is made with its mark.
        if (change.kind != CQM1Doc::SpanningRenameRules ||
            !doc.RenameRulesOfGroup(change.table, change.category, change.oldName, change.newName))
            return FALSE;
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

// Why a pending row cannot be applied as it stands ("" when its fields hold
// a change that fits its tables): its kind is known, an inserted row lies
// within the table, an order moves each row of the table exactly once.
CString DamageOf(CQM1Doc& doc, const CString& source, const PendingRow& p)
{
    const CQM1Doc::SpanningChange& c = p.change;
    CString why;
    if (c.kind == InstallBegun)
        return why;
    // Its marks go by its token: without one it would be taken again and again.
    if (c.token.IsEmpty())
        return u"it has no token to mark it by";
    if (c.position == UnreadableNumber || c.category == UnreadableNumber)
        return u"a number of it is no whole number";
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
            AddMark(*doc.CurrentDatabase, DamageNamedSource, change.token);
            return TRUE;
        } catch (const CDaoException& e) {
            CQM1Doc::ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
}

}  // namespace spanning_rows

using namespace spanning_rows;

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
    // An engine error that leaves a step (a read that meets the full disk
    // half way) undoes every open transaction as their ends do; nothing after
    // the first database's commit lets one out.
    try {
        return MakeSpanningChange(first, writeFirst, std::move(change), others);
    } catch (const CDaoException& e) {
        CloseRecordset();
        CloseTableDef();
        MarkRulesStale(2);
        MarkRulesStale(12);
        ShowEngineError(UpdateFailure, e);
    }
    return FALSE;
}

BOOL CQM1Doc::MakeSpanningChange(const CString& first, const std::function<BOOL(SpanningChange&)>& writeFirst,
                                 SpanningChange change, const std::vector<CString>& others)
{
    // What an earlier change left undone comes first. A project that could
    // not be moved to the concepts then is left for its opening, where it
    // says why, rather than named at every change.
    std::vector<CString> behind;
    CompletePendingChanges(&behind);
    // However the walk ends, the projects it opened are let go.
    const struct LetGo {
        CQM1Doc& doc;
        ~LetGo() { doc.LetGoOfWalkedDatabases(); }
    } letGo{*this};
    const CString source = DatabaseFileName(first);
    const bool toProjects = IsProjectKind(change.kind);
    // A rule group renamed has one other database, the ontology; a rename
    // that still waits for it comes before this one.
    std::vector<CString> waiting;
    if (!toProjects && OpenDatabase(first) && DatabaseHasTable(*CurrentDatabase, PendingTable)) {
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
    // A project of an earlier version the change reaches is brought forward
    // first, as at its first opening, by the lexicon as it stood before.
    if (toProjects)
        for (const CString& other : reached)
            if (ProjectFileThere(other) && !KeepsConcepts(other))
                TakeLoggedChanges(other, TRUE, nullptr);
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
    // The changed lexicon is read once for the walk: what it writes to the
    // projects does not change it.
    ChangedLexicons lexicons;
    for (const CString& other : reached) {
        const bool isOpen = !openProject.IsEmpty() && SameDatabase(other, openProject);
        if (toProjects) {
            // A project away is moved to the concepts when it is opened; one
            // of an earlier version takes this change from the log at its
            // first opening, after those it lacks before it.
            if (!ProjectFileThere(other) || !KeepsConcepts(other)) {
                if (isOpen)
                    return refusedByOpen();
                continue;
            }
            if (!isOpen && std::any_of(behind.begin(), behind.end(),
                                       [&](const CString& left) { return SameDatabase(left, other); }))
                continue;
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
        if (!DatabaseHasTable(*CurrentDatabase, change.table))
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
        if (!ApplySpanningChange(*this, source, change, other, &lexicons)) {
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
    // The open project shows the concepts as they now are: one whose commit
    // failed takes the change from the log at once, or it is not kept open
    // beside them (as any project that lacks a change).
    bool openLacksIt = false;
    const auto openRefused = std::find_if(refused.begin(), refused.end(), [&](const CString& file) {
        return !openProject.IsEmpty() && SameDatabase(file, openProject);
    });
    if (openRefused != refused.end()) {
        try {
            openLacksIt = !TakeLoggedChanges(CurrentLanguage, FALSE, nullptr);
        } catch (const CDaoException& e) {
            ShowEngineError(UpdateFailure, e);
            openLacksIt = true;
        }
        if (!openLacksIt)
            refused.erase(openRefused);
    }
    if (!refused.empty()) {
        const CString names = FileList(refused);
        CString message;
        message.Format(u"The change has been made, but not yet in %s.  It is kept for %s and made when the project "
                       u"can take it; until then the project cannot be opened.",
                       names.GetString(), names.GetString());
        AfxMessageBox(message);
    }
    if (openLacksIt) {
        CloseProjectLackingChange();
        return FALSE;
    }
    return TRUE;
}

BOOL CQM1Doc::CompletePendingChanges(std::vector<CString>* behind)
{
    BOOL changed = FALSE;
    for (const CString& source : PendingSources(OntologyDatabaseName)) {
        if (!ProgramFileThere(source) || !OpenDatabase(source))
            continue;
        if (!TakeEarlierMappingRowsIntoLog(*this, source) || !OpenDatabase(source))
            continue;
        if (!DatabaseHasTable(*CurrentDatabase, PendingTable))
            continue;
        std::vector<PendingRow> rows;
        try {
            rows = ReadPendingRows(*CurrentDatabase);
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the record--Exception: ", e);
            continue;
        }
        if (!TakeLoggedPendingRowsIntoLog(*this, source, rows))
            continue;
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
            ChangedLexicons lexicons;
            for (const PendingTarget& target : p.targets) {
                const CString key = DatabaseKey(target.file);
                if (blocked.count(key) || !ProjectFileThere(target.file) || !OpenDatabase(target.file)) {
                    blocked.insert(key);
                    left.push_back(target);
                    continue;
                }
                if (!DatabaseHasTable(*CurrentDatabase, p.change.table))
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
                    applied = ApplySpanningChange(*this, source, p.change, target.file, &lexicons);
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
    // Once a change of the concepts has been made, every project of the
    // folder is moved to its lexicons' concepts, read once, quietly: one that
    // a change did not reach (it was away, refusing, or a kill came first)
    // stands beside them again, and one that cannot says so when it is
    // opened, not at every start. An earlier version's project is told its
    // concepts by the log (read once) first.
    if (HasLoggedChanges()) {
        const std::vector<SourceLog> logs = ReadLogs(*this, OntologyDatabaseName);
        const std::vector<kept_concepts::LexiconList> lexicons = ReadLexiconConcepts();
        for (const CString& project : FindProjectFiles(FALSE))
            if (!TakeLoggedChangesOf(&logs, project, TRUE, nullptr, &changed, nullptr, nullptr, &lexicons))
                if (behind)
                    behind->push_back(project);
    }
    LetGoOfWalkedDatabases();
    return changed;
}

BOOL CQM1Doc::HasOntologyInstallMark(const CString& database)
{
    if (!AfxFileExists(AfxResolveNoCase(GetProgramFolder() + database)) || !OpenDatabase(database) ||
        !DatabaseHasTable(*CurrentDatabase, PendingTable))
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
                AddInstallBegunRow(*CurrentDatabase);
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

