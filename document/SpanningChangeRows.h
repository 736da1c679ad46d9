#pragma once
// The rows that hold changes spanning databases (the pending rows, the change
// log, the marks of the changes a database took) and the tables they stand
// in: shared by the spanning change, the log and its gate, and the reading of
// what an earlier version kept pending.
#include <memory>
#include <set>
#include <vector>

#include "document/KeptConcepts.h"
#include "document/QM1Doc.h"
#include "platform/dao.h"

namespace spanning_rows {

inline const char16_t* const PendingTable = u"PendingChanges";
inline const char16_t* const MarkTable = u"AppliedChanges";
// Where the source keeps every change across projects, in order, for good.
inline const char16_t* const LogTable = u"ChangeLog";
// The kind of a pending row that marks a new ontology whose installation began.
inline const char16_t* const InstallBegun = u"InstallOntology";
inline const char16_t* const UpdateFailure = u"Couldn't update the record--Exception: ";
// A damaged row is named once: its mark in the source's marks' table, under
// a source name no database has, says that it has been.
inline const char16_t* const DamageNamedSource = u"(damaged)";
// A stored number that is no whole number (a fraction, a word).
inline constexpr long UnreadableNumber = -2147483647L - 1;

// A database a pending change has still to reach. A line taken over from the
// earlier table carries the row count the project's table had before
// (rowsBefore, -1 for no table); it has no mark to go by.
struct PendingTarget {
    CString file;
    bool earlier = false;
    long rowsBefore = -1;
};

// A pending row as it is stored.
struct PendingRow {
    CQM1Doc::SpanningChange change;
    std::vector<PendingTarget> targets;
};

// A change of the log; fromVersion is the ontology a new ontology's move
// starts from ("" for other kinds, and for rows of an earlier version).
struct LoggedChange {
    PendingRow row;
    CString fromVersion;
};

// One open transaction of a database the change reaches.
struct OpenChange {
    CString file;
    std::unique_ptr<CDaoTransaction> transaction;
};

// The rows and their tables.
std::vector<PendingTarget> TargetsOf(const CString& text);
CString TargetText(const std::vector<PendingTarget>& targets);
CString NewToken();
CString DatabaseFileName(CString name);
bool SameDatabase(const CString& a, const CString& b);
CString DatabaseKey(const CString& name);
bool DatabaseHasTable(CDaoDatabase& db, const CString& table);
void SetChangeFields(CDaoRecordset& rs, const CQM1Doc::SpanningChange& change);
// The query that reads a table of changes with its numbers as stored, and
// the change of its current row.
CString ChangeQuery(const CString& table);
CQM1Doc::SpanningChange ChangeFieldsOf(CDaoRecordset& rs);
bool TableHasField(CDaoDatabase& db, const CString& table, const CString& field);
void MakeChangeTable(CDaoDatabase& db, const CString& name, bool fromVersion);
void AddPendingRow(CDaoDatabase& db, const CQM1Doc::SpanningChange& change, const std::vector<PendingTarget>& targets);
// The pending row that marks a new ontology's installation as begun.
void AddInstallBegunRow(CDaoDatabase& db);
void KeepPendingTargets(CDaoDatabase& db, const CString& token, const std::vector<PendingTarget>& targets);
std::vector<PendingRow> ReadPendingRows(CDaoDatabase& db);
bool ReadRowNumber(const CString& text, long& value);
bool ReadOrder(const CString& text, std::vector<int>& order);
std::vector<int> OrderOf(const CString& text);
bool IsRowPermutation(const std::vector<int>& order);
int MappingTableCategory(const CString& table);
void UndoAll(std::vector<OpenChange>& open);
std::vector<CString> PendingSources(const CString& ontology);
bool ProgramFileThere(const CString& file);
bool ProjectFileThere(const CString& name);
long RowCountOf(CDaoDatabase& db, const CString& table);
long RowsOfTable(CQM1Doc& doc, const CString& database, const CString& table);
CString FileList(const std::vector<CString>& files);
CString ChangeInWords(const CString& source, const CQM1Doc::SpanningChange& c);
std::vector<CString> FilesOf(const std::vector<PendingTarget>& targets);

// The concepts a change's lexicon holds once it is made, read at the first
// project of a walk that needs them and kept for the rest: nothing the walk
// does to a project writes a lexicon.
struct ChangedLexicons {
    bool read = false;
    std::vector<kept_concepts::LexiconList> lists;
};

// A change made on a project (QM1Doc_PendingChanges.cpp): one that keeps
// its concepts is moved to them; the lexicons, where given, are shared by
// every project of one change's walk.
BOOL ApplySpanningChange(CQM1Doc& doc, const CString& source, const CQM1Doc::SpanningChange& change,
                         const CString& target, ChangedLexicons* walk = nullptr);
CString DamageOf(CQM1Doc& doc, const CString& source, const PendingRow& p);
void NameDamageOnce(CQM1Doc& doc, const CString& source, const CQM1Doc::SpanningChange& change,
                    const std::vector<CString>& databases, const CString& damage);

// The log and the marks (QM1Doc_ChangeLog.cpp; an earlier version's
// project's marks are read in QM1Doc_EarlierPendingChanges.cpp).
bool HasMark(CDaoDatabase& db, const CString& token);
// Every token of the open database's marks, compared as the engine compares
// them; whether a token is among them.
std::set<CString> MarkTokensOf(CDaoDatabase& db);
bool HeldAmong(const std::set<CString>& tokens, CString token);
void AddMark(CDaoDatabase& db, const CString& source, const CString& token);
bool IsProjectKind(const CString& kind);
bool IsLoggedKind(const CString& kind);
void AddLogRow(CDaoDatabase& db, const LoggedChange& entry);
std::vector<LoggedChange> ReadLog(CDaoDatabase& db);
// The engine's reason for an error, in words for a sentence.
CString EngineReason(const CDaoException& e);
// The log, the pending rows and the marks of the open database dropped: an
// ontology made elsewhere keeps those of the installation it comes from.
void DropChangeHistory(CDaoDatabase& db);

// A source's log as read; a log that cannot be read (a column missing) says
// why, with its rows' tokens when those at least could be read.
struct SourceLog {
    CString source;
    std::vector<LoggedChange> log;
    CString unreadable;
    bool tokensRead = false;
    std::vector<CString> tokens;
};

// The log of each source that keeps one (QM1Doc_ChangeLog.cpp).
std::vector<SourceLog> ReadLogs(CQM1Doc& doc, const CString& ontology);
// The first change of these logs an earlier version's project lacks, in
// words ("" for none, and for a project that keeps its concepts).
CString LackedChangeIn(CQM1Doc& doc, const std::vector<SourceLog>& logs, const CString& project,
                       const CString& onlySource);

// What an earlier version kept pending (QM1Doc_EarlierPendingChanges.cpp),
// taken into the log of the open source; FALSE after a message.
BOOL TakeEarlierMappingRowsIntoLog(CQM1Doc& doc, const CString& source);
BOOL TakeLoggedPendingRowsIntoLog(CQM1Doc& doc, const CString& source, std::vector<PendingRow>& rows);

}  // namespace spanning_rows
