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
                         const std::set<CString>& pending, const CString& target)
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
        p.change.token = TextOf(rs.GetFieldValue(u"Token"));
        p.change.kind = TextOf(rs.GetFieldValue(u"Kind"));
        p.change.table = TextOf(rs.GetFieldValue(u"TableName"));
        const COleVariant position = rs.GetFieldValue(u"Position");
        p.change.position = position.IsNumber() ? position.ToLong() : -1;
        const COleVariant category = rs.GetFieldValue(u"Category");
        p.change.category = category.IsNumber() ? category.ToLong() : -1;
        p.change.rowOrder = TextOf(rs.GetFieldValue(u"RowOrder"));
        p.change.oldName = TextOf(rs.GetFieldValue(u"OldName"));
        p.change.newName = TextOf(rs.GetFieldValue(u"NewName"));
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
long RowsOfTable(CQM1Doc& doc, const CString& database, const CString& table)
{
    if (table.IsEmpty() || !ProjectFileThere(database) || !doc.OpenDatabase(database) ||
        !HasTable(*doc.CurrentDatabase, table))
        return -1;
    CDaoRecordset rs(doc.CurrentDatabase.get());
    rs.Open(dbOpenTable, table);
    return rs.GetRecordCount();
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
    // What an earlier change left undone comes first; a database it could
    // not reach takes this change after it, through the pending row.
    CompletePendingChanges();
    std::set<CString> pending;
    std::vector<CString> waiting;
    if (OpenDatabase(first) && HasTable(*CurrentDatabase, PendingTable)) {
        try {
            const std::vector<PendingRow> rows = ReadPendingRows(*CurrentDatabase);
            for (const PendingRow& row : rows) {
                pending.insert(row.change.token);
                // A damaged row holds no database back.
                if (!DamageOf(*this, DatabaseFileName(first), row).IsEmpty())
                    continue;
                for (const PendingTarget& target : row.targets)
                    if (std::none_of(waiting.begin(), waiting.end(),
                                     [&](const CString& w) { return SameDatabase(w, target.file); }))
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
    // A project that waits for an earlier change takes this one after it,
    // though the walk of the folder did not find it: it is away, or it lies
    // elsewhere and is no longer the open project. (A rule group renamed has
    // one other database, the ontology: when it refuses, the rename is
    // undone.)
    const bool toProjects = change.kind == SpanningInsertRow || change.kind == SpanningPermuteRows;
    std::vector<CString> reached = others;
    if (toProjects)
        for (const CString& file : waiting)
            if (std::none_of(reached.begin(), reached.end(), [&](const CString& o) { return SameDatabase(o, file); }) &&
                (file.Find(u'/') >= 0 || !ProgramFileThere(DatabaseFileName(file))))
                reached.push_back(file);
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
        if (isOpen && (isWaiting(other) || !ProjectFileThere(other)))
            return refusedByOpen();
        if (isWaiting(other) || !ProjectFileThere(other)) {
            listed.push_back({other});
            continue;
        }
        // A project that cannot be opened or refuses the change keeps it
        // pending, as one whose commit fails: the others go on.
        if (!OpenDatabase(other)) {
            if (isOpen)
                return refusedByOpen();
            if (!toProjects)
                return fail();
            listed.push_back({other});
            continue;
        }
        if (!HasTable(*CurrentDatabase, change.table))
            continue;  // nothing there follows the change
        listed.push_back({other});
        std::unique_ptr<CDaoTransaction> transaction = BeginChange(UpdateFailure);
        if (!transaction) {
            if (isOpen)
                return refusedByOpen();
            if (!toProjects)
                return fail();
            continue;
        }
        if (!ApplySpanningChange(*this, source, change, pending, other)) {
            if (isOpen) {
                open.push_back({other, std::move(transaction)});
                return refusedByOpen();
            }
            if (!toProjects) {
                open.push_back({other, std::move(transaction)});
                return fail();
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
            continue;
        }
        open.push_back({other, std::move(transaction)});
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
    if (!left.empty()) {
        std::vector<CString> files;
        for (const PendingTarget& target : left)
            files.push_back(target.file);
        const CString names = FileList(files);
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
        std::vector<PendingRow> rows;
        std::set<CString> tokens;
        try {
            rows = ReadPendingRows(*CurrentDatabase);
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the record--Exception: ", e);
            continue;
        }
        for (const PendingRow& p : rows)
            tokens.insert(p.change.token);
        // In the order the changes were made: a later one counts rows with
        // the earlier one's in place. A database that an earlier change could
        // not reach takes no later one before it.
        std::set<CString> blocked;
        for (PendingRow& p : rows) {
            // A row that does not hold a change fitting its tables is kept as
            // it stands and never applied; it is named once.
            const CString damage = DamageOf(*this, source, p);
            if (!damage.IsEmpty()) {
                if (!OpenDatabase(source) || HasMark(*CurrentDatabase, p.change.token))
                    continue;
                std::vector<CString> files;
                for (const PendingTarget& target : p.targets)
                    files.push_back(target.file);
                CString message;
                message.Format(u"A change kept in %s for other databases is damaged and has not been made: %s.  It "
                               u"is kept as it stands%s%s.",
                               source.GetString(), damage.GetString(), files.empty() ? u"" : u" for ",
                               FileList(files).GetString());
                AfxMessageBox(message);
                ChangeDatabaseAtOnce(source, [&] {
                    try {
                        AddMark(*CurrentDatabase, DamageNamed, p.change.token, tokens);
                        return TRUE;
                    } catch (const CDaoException& e) {
                        ShowEngineError(UpdateFailure, e);
                    }
                    return FALSE;
                });
                continue;
            }
            std::vector<PendingTarget> left;
            for (const PendingTarget& target : p.targets) {
                const CString key = DatabaseKey(target.file);
                // A project that is away (moved, on a drive not there) takes
                // the change when it is back, and no later one before it.
                if (blocked.count(key) || !ProjectFileThere(target.file)) {
                    blocked.insert(key);
                    left.push_back(target);
                    continue;
                }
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
                    applied = ApplySpanningChange(*this, source, p.change, tokens, target.file);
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

CString CQM1Doc::PendingChangeOfProject(const CString& language)
{
    for (const CString& source : PendingSources(OntologyDatabaseName)) {
        if (!ProgramFileThere(source) || !OpenDatabase(source))
            continue;
        try {
            for (const PendingRow& row : ReadPendingRows(*CurrentDatabase)) {
                const bool listed = std::any_of(row.targets.begin(), row.targets.end(),
                                                [&](const PendingTarget& t) { return SameDatabase(t.file, language); });
                if (listed && DamageOf(*this, source, row).IsEmpty())
                    return ChangeInWords(source, row.change);
            }
        } catch (const CDaoException&) {
            // A pending table that cannot be read holds nothing back here;
            // its completion says why.
        }
    }
    return CString();
}

BOOL CQM1Doc::TakePendingChangesBeforeOpening(const CString& language)
{
    // Only a project something is pending for makes the completion run again
    // here (whatever opens it runs it as well).
    if (PendingChangeOfProject(language).IsEmpty())
        return TRUE;
    CompletePendingChanges();
    const CString lacking = PendingChangeOfProject(language);
    if (lacking.IsEmpty())
        return TRUE;
    CString message;
    message.Format(u"%s cannot be opened yet: it has not taken %s, which the other projects have, and without it "
                   u"its mappings would stand beside other concepts.  The change is made as soon as its database "
                   u"can take it; please choose another project for now.",
                   language.GetString(), lacking.GetString());
    AfxMessageBox(message);
    return FALSE;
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

BOOL CQM1Doc::KeepPendingOntologyRow(const CString& database, SpanningChange change,
                                     const std::vector<CString>& projects)
{
    // What the installed ontology still keeps for projects goes with the new
    // one, before its own row: the file it is kept in is about to be replaced.
    std::vector<PendingRow> carried;
    if (ProgramFileThere(u"Ontology.mdb") && OpenDatabase(u"Ontology.mdb")) {
        try {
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
            for (const PendingRow& row : ReadPendingRows(*CurrentDatabase))
                present.insert(row.change.token);
            for (const PendingRow& row : carried)
                if (!present.count(row.change.token))
                    AddPendingRow(*CurrentDatabase, row.change, row.targets);
            if (HasTable(*CurrentDatabase, PendingTable)) {
                CDaoRecordset rs(CurrentDatabase.get());
                rs.Open(dbOpenDynaset, u"SELECT * FROM PendingChanges WHERE Kind=? AND NewName=?",
                        {COleVariant(CString(SpanningNewOntology)), COleVariant(change.newName)});
                for (; !rs.IsEOF(); rs.MoveNext())
                    rs.Delete();
            }
            if (projects.empty())
                return TRUE;
            std::vector<PendingTarget> targets;
            for (const CString& project : projects)
                targets.push_back({project});
            change.token = NewToken();
            AddPendingRow(*CurrentDatabase, change, targets);
            return TRUE;
        } catch (const CDaoException& e) {
            ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
}
