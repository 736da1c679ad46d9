#pragma once
// One open SQLite database file, shared by every CDaoDatabase opened on it:
// the pool of open files, prepared statements kept for reuse, and the table
// schemas read once. Inside the database layer only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/afx/String.h"
#include "platform/dao/DaoFileVersion.h"
#include "platform/dao/OleVariant.h"

struct sqlite3;
struct sqlite3_stmt;

class CDaoConnection {
public:
    struct Column {
        CString name;
        std::u16string quoted;  // as an SQL identifier
        short type = 0;
        long size = 0;
        BOOL required = FALSE;
        BOOL counter = FALSE;
        CString defaultValue;  // as a field description gives it
    };
    struct Table {
        CString name;
        std::u16string quoted;
        std::vector<Column> columns;
        std::unordered_map<std::u16string, int> byFoldedName;
        int Find(std::u16string_view name) const;  // ignoring case; -1 when absent
    };

    struct Cached {
        sqlite3_stmt* stmt;
        bool busy;
    };

    // Where a statement run again and again lies in the cache, so that the
    // next run finds it without looking its text up; stale once the cache
    // let any statement go.
    struct StatementHint {
        const CDaoConnection* connection = nullptr;
        Cached* cached = nullptr;
        std::uint64_t epoch = 0;
    };

    // A prepared statement of the cache, in use for one scope: reset and
    // cleared when the scope ends.
    class Statement {
    public:
        Statement(CDaoConnection& connection, std::u16string_view sql);
        // The same statement as the hint's when it is still cached (the text
        // must be the one the hint was taken for); the hint is kept up to date.
        Statement(CDaoConnection& connection, std::u16string_view sql, StatementHint& hint);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        sqlite3_stmt* get() const { return m_stmt; }
    private:
        void Take(std::u16string_view sql);

    public:
        // TRUE when a row is ready; throws on failure.
        bool Step();
        void BindInt(int index, std::int64_t value);
        void BindText(int index, std::u16string_view text);
        // The statement changes values only, never which rows a table holds
        // (an UPDATE that leaves the row's key alone).
        void KeepsRows() { m_keepsRows = true; }

    private:
        CDaoConnection& m_connection;
        bool m_keepsRows = false;
        sqlite3_stmt* m_stmt = nullptr;
        bool m_owned = false;  // prepared apart from the cache (the cached one was busy)
        Cached* m_cached = nullptr;
    };

    // The connection of a database file, opened at the first call and kept
    // open. create: make a new empty database (the file must not exist).
    // resolved: the path with its file name in the letter case found.
    static std::shared_ptr<CDaoConnection> Acquire(const CString& path, bool create, CString* resolved = nullptr);
    // Checkpoint and close the connection of a file, if one is open, so that
    // the file can be copied, moved or deleted. A later use opens it again.
    static void ReleaseFile(const CString& path);
    // Close every pooled connection.
    static void ReleaseAll();
    // Close the connections that no database, recordset or transaction
    // holds (files the program no longer works in); the next open opens
    // the file again.
    static void ReleaseUnused();

    using FileIdentity = CDaoFileIdentity;
    using FileStamp = CDaoFileStamp;

    // The version of the file at a path (see DaoFileVersionOf).
    static bool VersionOfFile(const std::string& utf8, CDaoFileVersion& version);

    // The engine's index of the log beside a file.
    struct LogIndex {
        bool logged = false;    // a log that is not empty lies beside the file
        bool readable = false;  // the index could be read
        bool unfolded = false;  // it holds commits not yet folded into the file
        unsigned char header[48] = {};
    };

    ~CDaoConnection();
    CDaoConnection(const CDaoConnection&) = delete;
    CDaoConnection& operator=(const CDaoConnection&) = delete;

    const CString& Path() const { return m_path; }
    // Opened for reading only: the file or its folder cannot be written
    // (read-only media), so nothing is written, not even a side file.
    bool ReadOnly() const { return m_readOnly; }
    sqlite3* Handle();
    [[noreturn]] void ThrowLastError();
    // An engine error about this file: the message names it.
    [[noreturn]] void Throw(long code, const CString& message) const;
    // A statement of the layer's own without rows (schema changes,
    // savepoints); it may touch the engine's own tables. changesData: FALSE
    // for a statement that only opens or releases a savepoint, which leaves
    // every row as it was.
    void Execute(std::u16string_view sql, bool changesData = true);
    // The layer's transactions (CDaoTransaction) open on this connection.
    // The engine ends a transaction on its own after some failures (a full
    // disk, an I/O error); while one of ours is open, a write it would then
    // make and keep at once is refused, so that nothing of the change that
    // failed is kept.
    void TransactionOpened() { ++m_transactions; }
    void TransactionEnded()
    {
        if (m_transactions > 0)
            --m_transactions;
    }
    void CheckTransactionKept();
    // Before the commit of a transaction: a file written anew since this
    // connection last wrote it (a copy put over it in place) takes nothing
    // of a change made on the contents it replaced.
    void CheckFileKept();
    // Before a statement that begins a read or write of its own: a file
    // written anew in place since this connection last left it is opened
    // afresh, so that nothing is read from or written onto the contents it
    // replaced. (Statements and transactions call it themselves.)
    void UseFile();
    // The times the file was found written anew in place under the program
    // (a copy put over it), by any connection to it; looked at now.
    // unreadable: why a file written anew cannot be read now, or empty.
    // look: FALSE to take the file as last looked at (no look at the file
    // now), the reason it could not be read then included.
    std::uint64_t TimesWrittenAnew(CString* unreadable = nullptr, bool look = true);
    // The same for the file at a path, looked at now through its connection
    // when one is open; nothing else of the program's is changed.
    static std::uint64_t TimesWrittenAnewOf(const CString& path);
    // As TimesWrittenAnew without a look, asked on nearly every call of the
    // document: refused, when the last look refused the file.
    std::uint64_t TimesWrittenAnewSeen(bool& refused) const;
    // A connection's refusal at its last look is the reason given.
    static bool RefusedWhileHeld(const CString& reason);

    // The schema of a table (name matched ignoring case); nullptr when absent.
    std::shared_ptr<const Table> FindTable(std::u16string_view name);
    // As FindTable, but a missing table is an engine error.
    std::shared_ptr<const Table> GetTable(std::u16string_view name);
    // The user tables in name order; the engine's own are left out.
    std::vector<CString> TableNames();
    // Called after every change of the schema.
    void SchemaChanged();
    unsigned SchemaGeneration() const { return m_generation; }
    // Counts the statements that changed data, so that rows read ahead are
    // known to be current.
    std::uint64_t Changes() const { return m_changes; }
    // The keys of a table's rows in key order, as a table-type recordset
    // walks them. Read once and kept until a row is added or removed, here or
    // through another connection to the file, or the schema changes. Shared
    // with the recordsets opened on the table (a table of verses has
    // thousands of rows, opened once for each verse read): never changed once
    // handed out, a list read anew is a new one.
    using Keys = std::shared_ptr<const std::vector<std::int64_t>>;
    Keys TableKeys(const Table& table);
    // The same count over every connection of the process.
    static std::uint64_t AllChangeCount();
    // Kill tests watch every database a change reaches, those it opens
    // later too: the observer is called with each handle as it is opened
    // (an empty one stops that), and ForEachOpenHandle visits the open ones.
    static void SetOpenObserver(std::function<void(sqlite3*)> observer);
    static void ForEachOpenHandle(const std::function<void(sqlite3*)>& visit);

    // Rows that keyed recordsets fetched one at a time, by table (quoted) and
    // key, kept for the next recordset that reads the same row (a reader that
    // opens a table to take one row does so again and again). They stay
    // current while this connection changes nothing, the schema stays and no
    // other connection commits: the engine's data version, as of the last
    // statement run here, is the one they were read under (a commit made
    // elsewhere shows from the next statement run here on, as it would in a
    // row read ahead). nullptr when not kept or no longer current.
    // A row's values, shared by the rows kept and the recordsets that read
    // them (a row read again is not copied).
    using Row = std::shared_ptr<const std::vector<COleVariant>>;
    Row KeptRow(const std::u16string& table, std::int64_t key);
    // Right after the statement that fetched the row.
    void KeepRow(const std::u16string& table, std::int64_t key, Row values);
    // Right after a statement ran: rows kept from before a commit by another
    // connection are dropped.
    void SyncKeptRows();
    // Runs an UPDATE of the values of the row `key` of a table (quoted),
    // committed when it returns, as any statement outside a transaction is.
    // Outside a transaction it runs in one of its own, taken before it, so
    // that no other connection can commit between the rows kept and the
    // change: when it changed that one row alone, the rows kept from other
    // keys stay kept (saving verse after verse then reads no row twice).
    void UpdateRow(Statement& update, const std::u16string& table, std::int64_t key);
    // Rows fetched one at a time from a table in key order (a reader that
    // opens the table anew for each next row): the key of the last one.
    std::int64_t LastFetched(const std::u16string& table) const;
    void Fetched(const std::u16string& table, std::int64_t key);

private:
    explicit CDaoConnection(CString path);
    void OpenHandle(bool create);
    // The path still names the file opened (it was not moved away, deleted
    // or replaced since).
    bool StillItsFile() const;
    void OpenWrittenAnew();
    // The path names another file than the one open (a backup renamed into
    // its place): the one replaced is let go, and its log and index with it
    // (another program reading it keeps them open, and the engine there,
    // finding its file moved, leaves them be).
    void LetGoOfReplaced();
    void NoticeWrittenAnew(const FileStamp& now);
    // The file stands as this connection last left it: the same write (see
    // CDaoFileStamp), and where its status time alone moved, the same
    // contents as when last known (KnowContents).
    bool LeftAsItWas(const FileStamp& now);
    // What the file holds now, read through the engine's own handle of it
    // (a handle of the program's own, closed, would let go of the engine's
    // locks); FALSE when it cannot be read.
    bool DigestOfContents(std::uint64_t& digest);
    // The digest of the file as this connection left it, taken once for
    // each time it left it.
    void KnowContents();
    // The index of the log beside the file, read through the engine's own
    // mapping of it while the handle is open.
    LogIndex LogIndexNow();
    // Refused because another program has the file open: said, and kept
    // for whoever asks without looking.
    [[noreturn]] void RefuseWhileHeld();
    // The log beside the file holds commits made on the contents the file
    // had before it was written anew.
    bool LogOfReplaced(const LogIndex& log) const;
    static int AfterCommit(void* connection, sqlite3* db, const char* schema, int frames);
    static void ReleaseOthersOnFile(const CDaoConnection& opening);
    void CloseHandle();
    sqlite3_stmt* Prepare(std::u16string_view sql);

    CString m_path;
    std::string m_pathUtf8;
    sqlite3* m_db = nullptr;
    FileIdentity m_identity;  // of the file the handle has open
    FileStamp m_leftAs;       // the file as this connection last opened or wrote it
    LogIndex m_leftLog;       // and the index of its log then
    FileStamp m_writtenAnewSeen;  // the file as last found written anew
    // The log and its index beside the file as the handle opened them: once
    // another file is renamed into its place they are the replaced file's.
    FileIdentity m_logIdentity;
    FileIdentity m_indexIdentity;
    void RemoveReplacedSideFiles() const;
    std::uint64_t m_digest = 0;   // of the contents when the file stood as m_digestOf
    FileStamp m_digestOf;
    bool m_digestKnown = false;
    CString m_refusal;            // why the file could not be read at the last look
    // The times the file at its path was found written anew (kept by path
    // for the whole run: entries are never removed).
    std::uint64_t* m_timesWrittenAnew;
    int m_activeStatements = 0;
    bool m_readOnly = false;
    bool m_schemaChange = false;  // a statement of Execute is running
    int m_transactions = 0;
    // Looked up by the text as given: a statement run row after row is found
    // without a copy of its text.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const noexcept
        {
            return std::hash<std::u16string_view>{}(text);
        }
    };
    std::unordered_map<std::u16string, Cached, TextHash, std::equal_to<>> m_statements;
    std::uint64_t m_statementEpoch = 0;  // counts the times statements left the cache
    std::unordered_map<std::u16string, std::shared_ptr<const Table>> m_tables;  // by folded name
    std::unordered_map<std::u16string, std::shared_ptr<const Table>> m_tablesAsNamed;  // by the name asked for
    unsigned m_generation = 1;
    std::uint64_t m_changes = 0;
    std::uint64_t m_rowSetChanges = 0;  // statements that may have added or removed rows
    struct KeyList {
        std::uint64_t rowSetChanges = 0;
        unsigned generation = 0;
        std::int64_t dataVersion = 0;
        Keys keys;
    };
    std::unordered_map<std::u16string, KeyList> m_keyLists;  // by quoted table name
    struct RowStamp {
        std::uint64_t changes = 0;
        unsigned generation = 0;
        unsigned dataVersion = 0;
        bool valid = false;
    } m_rowStamp;
    std::unordered_map<std::u16string, std::unordered_map<std::int64_t, Row>> m_keptRows;
    std::unordered_map<std::u16string, std::int64_t> m_lastFetched;  // by quoted table name
    // A statement of transaction control, not counted as a change.
    void Control(std::u16string_view sql);
    std::size_t m_keptRowCount = 0;
    std::int64_t DataVersion();
};
