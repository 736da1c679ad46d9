// Changes that span databases: the ontology (or a Hebrew or Greek lexicon)
// and every project, or a lexicon's rule groups and the ontology's rules.
// They cannot be one transaction, so the first database keeps what the
// others still need until each of them has it, and each of them keeps a mark
// of every change it took, so that a run stopped anywhere (killed, or the
// machine gone) is finished by the next one exactly once.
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

bool SameDatabase(const CString& a, const CString& b)
{
    return DatabaseFileName(a).CompareNoCase(DatabaseFileName(b)) == 0;
}

bool HasTable(CDaoDatabase& db, const CString& table) { return db.Connection().FindTable(table.view()) != nullptr; }

// The pending table or the marks' table of the open database, made when
// missing (inside the caller's transaction); an engine error propagates.
void MakePendingTable(CDaoDatabase& db)
{
    if (HasTable(db, PendingTable))
        return;
    CDaoTableDef def(&db);
    def.Create(PendingTable);
    def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
    def.CreateField(u"Token", dbText, 64);
    def.CreateField(u"Kind", dbText, 50);
    def.CreateField(u"TableName", dbText, 255);
    def.CreateField(u"Position", dbLong, 4);
    def.CreateField(u"Category", dbLong, 4);
    def.CreateField(u"RowOrder", dbMemo, 0);
    def.CreateField(u"OldName", dbText, 255);
    def.CreateField(u"NewName", dbText, 255);
    def.CreateField(u"Databases", dbMemo, 0);
    def.Append();
}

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
    rs.SetFieldValue(u"Token", change.token);
    rs.SetFieldValue(u"Kind", change.kind);
    rs.SetFieldValue(u"TableName", change.table);
    rs.SetFieldValue(u"Position", COleVariant(change.position));
    rs.SetFieldValue(u"Category", COleVariant(change.category));
    rs.SetFieldValue(u"RowOrder", change.rowOrder);
    rs.SetFieldValue(u"OldName", change.oldName);
    rs.SetFieldValue(u"NewName", change.newName);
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

// The change's mark; the marks of the same source whose changes are no
// longer pending anywhere go, so that the table stays small.
void AddMark(CDaoDatabase& db, const CString& source, const CString& token, const std::set<CString>& pending)
{
    MakeMarkTable(db);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, MarkTable);
    for (; !rs.IsEOF(); rs.MoveNext())
        if (TextOf(rs.GetFieldValue(u"Source")).CompareNoCase(source) == 0 &&
            !pending.count(TextOf(rs.GetFieldValue(u"Token"))))
            rs.Delete();
    rs.AddNew();
    rs.SetFieldValue(u"Source", source);
    rs.SetFieldValue(u"Token", token);
    rs.Update();
}

std::vector<int> OrderOf(const CString& text)
{
    std::vector<int> order;
    for (const CString& item : SplitAt(text, u","))
        if (!item.IsEmpty())
            order.push_back(static_cast<int>(std::strtol(item.ToUtf8().c_str(), nullptr, 10)));
    return order;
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
                         const std::set<CString>& pending)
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
        }
        doc.CloseRecordset();
        AddMark(*doc.CurrentDatabase, source, change.token, pending);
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

}  // namespace

BOOL CQM1Doc::RunSpanningChange(const CString& first, const std::function<BOOL(SpanningChange&)>& writeFirst,
                                SpanningChange change, const std::vector<CString>& others)
{
    // What an earlier change left undone comes first; a database it could
    // not reach takes this change after it, through the pending row.
    CompletePendingChanges();
    std::set<CString> waiting;
    std::set<CString> pending;
    if (OpenDatabase(first) && HasTable(*CurrentDatabase, PendingTable)) {
        try {
            CDaoRecordset rs(CurrentDatabase.get());
            rs.Open(dbOpenTable, PendingTable);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                pending.insert(TextOf(rs.GetFieldValue(u"Token")));
                for (const PendingTarget& target : TargetsOf(TextOf(rs.GetFieldValue(u"Databases"))))
                    waiting.insert(DatabaseFileName(target.file).MakeLower());
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the record--Exception: ", e);
            return FALSE;
        }
    }
    change.token = NewToken();
    const CString source = DatabaseFileName(first);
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
    std::vector<PendingTarget> listed;
    pending.insert(change.token);
    for (const CString& other : others) {
        if (waiting.count(DatabaseFileName(other).MakeLower())) {
            listed.push_back({other});
            continue;
        }
        if (!OpenDatabase(other))
            return fail();
        if (!HasTable(*CurrentDatabase, change.table))
            continue;  // nothing there follows the change
        std::unique_ptr<CDaoTransaction> transaction = BeginChange(UpdateFailure);
        if (!transaction)
            return fail();
        open.push_back({other, std::move(transaction)});
        if (!ApplySpanningChange(*this, source, change, pending))
            return fail();
        listed.push_back({other});
    }
    // The first database keeps what the others still need, in the same
    // transaction as its own change; it commits first.
    if (!listed.empty()) {
        if (!OpenDatabase(first))
            return fail();
        try {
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
    // the change from the pending row later.
    std::vector<PendingTarget> left = listed;
    for (std::size_t k = 1; k < open.size(); ++k) {
        try {
            open[k].transaction->Commit();
            left.erase(std::remove_if(left.begin(), left.end(),
                                      [&](const PendingTarget& t) { return SameDatabase(t.file, open[k].file); }),
                       left.end());
        } catch (const CDaoException& e) {
            ShowEngineError(UpdateFailure, e);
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
    return TRUE;
}

BOOL CQM1Doc::CompletePendingChanges()
{
    BOOL changed = FALSE;
    for (const CString& source : PendingSources(OntologyDatabaseName)) {
        if (!AfxFileExists(AfxResolveNoCase(GetProgramFolder() + source)) || !OpenDatabase(source))
            continue;
        // Rows an earlier version left become pending changes of their own,
        // in their order, in one change of the source.
        if (HasTable(*CurrentDatabase, EarlierPendingTable)) {
            const BOOL taken = ChangeDatabaseAtOnce(source, [&] {
                try {
                    std::vector<std::pair<SpanningChange, std::vector<PendingTarget>>> earlier;
                    {
                        CDaoRecordset rs(CurrentDatabase.get());
                        rs.Open(dbOpenTable, EarlierPendingTable);
                        for (; !rs.IsEOF(); rs.MoveNext()) {
                            SpanningChange change;
                            change.kind = SpanningInsertRow;
                            change.table = EarlierMappingTable(
                                source, static_cast<int>(rs.GetFieldValue(u"Category").ToLong()));
                            change.position = rs.GetFieldValue(u"Position").ToLong();
                            change.token = NewToken();
                            std::vector<PendingTarget> targets;
                            for (const CString& line : SplitAt(TextOf(rs.GetFieldValue(u"Projects")), u"\n")) {
                                const int tab = line.Find(u'\t');
                                if (tab > 0)
                                    targets.push_back({line.Left(tab), true,
                                                       std::strtol(line.Mid(tab + 1).ToUtf8().c_str(), nullptr, 10)});
                            }
                            if (!change.table.IsEmpty() && !targets.empty())
                                earlier.emplace_back(change, targets);
                        }
                    }
                    for (const auto& [change, targets] : earlier)
                        AddPendingRow(*CurrentDatabase, change, targets);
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
        struct Pending {
            SpanningChange change;
            std::vector<PendingTarget> targets;
        };
        std::vector<Pending> rows;
        std::set<CString> tokens;
        try {
            CDaoRecordset rs(CurrentDatabase.get());
            rs.Open(dbOpenTable, PendingTable);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                Pending p;
                p.change.token = TextOf(rs.GetFieldValue(u"Token"));
                p.change.kind = TextOf(rs.GetFieldValue(u"Kind"));
                p.change.table = TextOf(rs.GetFieldValue(u"TableName"));
                p.change.position = rs.GetFieldValue(u"Position").ToLong();
                p.change.category = rs.GetFieldValue(u"Category").ToLong();
                p.change.rowOrder = TextOf(rs.GetFieldValue(u"RowOrder"));
                p.change.oldName = TextOf(rs.GetFieldValue(u"OldName"));
                p.change.newName = TextOf(rs.GetFieldValue(u"NewName"));
                p.targets = TargetsOf(TextOf(rs.GetFieldValue(u"Databases")));
                tokens.insert(p.change.token);
                rows.push_back(std::move(p));
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the record--Exception: ", e);
            continue;
        }
        // In the order the changes were made: a later one counts rows with
        // the earlier one's in place. A database that an earlier change could
        // not reach takes no later one before it.
        std::set<CString> blocked;
        for (Pending& p : rows) {
            std::vector<PendingTarget> left;
            for (const PendingTarget& target : p.targets) {
                const CString key = DatabaseFileName(target.file).MakeLower();
                if (blocked.count(key)) {
                    left.push_back(target);
                    continue;
                }
                // A project deleted since has nothing to follow.
                if (!AfxFileExists(AfxResolveNoCase(GetProgramFolder() + DatabaseFileName(target.file))))
                    continue;
                if (!OpenDatabase(target.file)) {
                    blocked.insert(key);
                    left.push_back(target);
                    continue;
                }
                if (!HasTable(*CurrentDatabase, p.change.table) || (target.earlier && target.rowsBefore < 0))
                    continue;
                BOOL applied = FALSE;
                const BOOL done = ChangeDatabaseAtOnce(target.file, [&] {
                    try {
                        if (HasMark(*CurrentDatabase, p.change.token))
                            return TRUE;
                        // An earlier version's row has no mark: a table that
                        // grew since its count was taken has the row already.
                        if (target.earlier) {
                            CDaoRecordset rs(CurrentDatabase.get());
                            rs.Open(dbOpenTable, p.change.table);
                            if (rs.GetRecordCount() > target.rowsBefore)
                                return TRUE;
                        }
                    } catch (const CDaoException& e) {
                        ShowEngineError(UpdateFailure, e);
                        return FALSE;
                    }
                    applied = ApplySpanningChange(*this, source, p.change, tokens);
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
    return changed;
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
