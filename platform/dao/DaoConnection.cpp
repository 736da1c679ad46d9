#include "platform/dao/DaoConnection.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/afx/FileSystem.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoSql.h"
#include "platform/dao/DaoValue.h"

namespace {

// Every statement that changed data or schema and every file closed, in any
// database of the process.
std::atomic<std::uint64_t> AllChanges{0};

std::function<void(sqlite3*)>& OpenObserver()
{
    static std::function<void(sqlite3*)> observer;
    return observer;
}

// Statements kept per connection; beyond this the idle ones are dropped (query
// texts with literals in them are each a statement of their own).
constexpr std::size_t kStatementCacheLimit = 400;

// Rows kept per connection; beyond this they are all dropped and kept anew.
constexpr std::size_t kKeptRowLimit = 20000;

// How long a statement waits for another program's lock on the file.
constexpr int BusyTimeoutMs = 5000;

struct Pool {
    // By canonical path.
    std::unordered_map<std::string, std::shared_ptr<CDaoConnection>> byKey;
    // By the name the caller gave, so that opening by name again costs a
    // look-up and a stat.
    struct Named {
        std::shared_ptr<CDaoConnection> connection;
        CString resolved;
    };
    std::unordered_map<std::u16string, Named> byName;
    bool handlerRegistered = false;

    ~Pool()
    {
        byName.clear();
        byKey.clear();
    }
};

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

std::string CanonicalKey(const std::string& utf8)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::path(utf8), ec);
    if (ec)
        p = std::filesystem::absolute(std::filesystem::path(utf8), ec);
    return p.lexically_normal().string();
}

// The file a path names now; a zero identity when it names no file.
CDaoConnection::FileIdentity IdentityOf(const std::string& utf8)
{
    struct stat st;
    if (::stat(utf8.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool IsFile(const std::string& utf8) { return !(IdentityOf(utf8) == CDaoConnection::FileIdentity{}); }

// The file a path names now with what a write changes; zero when it names no
// file. A copy written into the file (cp, which keeps its inode) changes its
// modification time, or when the copy keeps the time of its source, its
// change time.
CDaoConnection::FileStamp StampOf(const std::string& utf8)
{
    struct stat st;
    if (::stat(utf8.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    CDaoConnection::FileStamp stamp;
    stamp.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.modified[0] = st.st_mtim.tv_sec;
    stamp.modified[1] = st.st_mtim.tv_nsec;
    stamp.changed[0] = st.st_ctim.tv_sec;
    stamp.changed[1] = st.st_ctim.tv_nsec;
    stamp.links = static_cast<std::uint64_t>(st.st_nlink);
    return stamp;
}

// The commits this process made to each file, counted by its identity.
std::map<std::pair<std::uint64_t, std::uint64_t>, std::uint64_t>& OwnCommits()
{
    static std::map<std::pair<std::uint64_t, std::uint64_t>, std::uint64_t> commits;
    return commits;
}

// The times each file (by its canonical path) was found written anew in
// place under the program, whichever connection found it.
std::map<std::string, std::uint64_t>& WrittenAnewCounts()
{
    static std::map<std::string, std::uint64_t> counts;
    return counts;
}

// A log beside a file written anew that holds commits made on the contents
// it replaced is made into no log: its header and that of its index are
// cleared in place (the files stay, as another program may have them open),
// so that whichever connection closes last, here or in another program,
// finds nothing to fold into the copy, and the next to open it reads the
// copy as it stands.
void ClearLogOf(const std::string& utf8)
{
    for (const auto& [side, bytes] : {std::pair<const char*, std::size_t>{"-wal", 32}, {"-shm", 96}}) {
        std::FILE* f = std::fopen((utf8 + side).c_str(), "r+b");
        if (!f)
            continue;
        const unsigned char zeros[96] = {};
        std::fwrite(zeros, 1, bytes, f);
        std::fflush(f);
        ::fsync(::fileno(f));
        std::fclose(f);
    }
}

// The engine's shared index of the log beside a file, as it stands: its
// header (which every commit through the engine changes) and the frames of
// the log folded into the file, in the machine's byte order.
// start: the index's first bytes, as many as were read.
CDaoConnection::LogIndex LogIndexFrom(const std::string& utf8, const unsigned char (&start)[100], std::size_t n)
{
    CDaoConnection::LogIndex index;
    struct stat st;
    index.logged = ::stat((utf8 + "-wal").c_str(), &st) == 0 && st.st_size > 0;
    if (n != sizeof start || start[12] == 0)
        return index;
    index.readable = true;
    std::memcpy(index.header, start, sizeof index.header);
    std::uint32_t lastFrame = 0, folded = 0;
    std::memcpy(&lastFrame, start + 16, sizeof lastFrame);
    std::memcpy(&folded, start + 96, sizeof folded);
    index.unfolded = lastFrame > folded;
    return index;
}

// The same read from the file, where no handle of the engine's has it
// mapped.
CDaoConnection::LogIndex LogIndexOf(const std::string& utf8)
{
    unsigned char start[100] = {};
    std::size_t n = 0;
    if (std::FILE* f = std::fopen((utf8 + "-shm").c_str(), "rb")) {
        n = std::fread(start, 1, sizeof start, f);
        std::fclose(f);
    }
    return LogIndexFrom(utf8, start, n);
}

// Whether another program has the file open through the engine: each such
// connection holds a lock on it and on its shared-memory file beside it, as
// the system's list of locks shows. The system makes the list afresh at each
// read, and a lock others take or let go meanwhile can make it skip a line:
// it is read again before a lock is taken to be gone. A list that cannot be
// read is taken to show one.
bool HeldByAnotherProgram(const std::string& utf8)
{
    struct stat st;
    if (::stat(utf8.c_str(), &st) != 0)
        return false;
    std::vector<std::pair<dev_t, ino_t>> files{{st.st_dev, st.st_ino}};
    struct stat shm;
    if (::stat((utf8 + "-shm").c_str(), &shm) == 0)
        files.emplace_back(shm.st_dev, shm.st_ino);
    const std::string self = std::to_string(::getpid());
    for (int reading = 0; reading < 3; ++reading) {
        std::FILE* locks = std::fopen("/proc/locks", "r");
        if (!locks)
            return true;
        bool held = false;
        char line[512];
        while (!held && std::fgets(line, sizeof line, locks)) {
            // "1: POSIX  ADVISORY  READ 1234 fd:00:131081 1073741826 1073742335",
            // a waiting lock with "->" before its kind.
            std::istringstream fields(line);
            std::string number, kind, mode, access, pid, file;
            fields >> number >> kind;
            if (kind == "->")
                fields >> kind;
            fields >> mode >> access >> pid >> file;
            unsigned major = 0, minor = 0;
            unsigned long long inode = 0;
            if (pid == self || std::sscanf(file.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3)
                continue;
            for (const auto& [device, node] : files)
                held = held || (inode == static_cast<unsigned long long>(node) && makedev(major, minor) == device);
        }
        std::fclose(locks);
        if (held)
            return true;
    }
    return false;
}

// Whether a file or folder may be changed: by this user, and by its own
// permissions (a file marked read-only stays unchanged even for the superuser).
bool CanWrite(const std::string& utf8)
{
    struct stat st;
    return ::stat(utf8.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(utf8.c_str(), W_OK) == 0;
}

// Whether a file starts as every database file does. A file that does not
// (an empty file, a text) is reported and never opened, since opening would
// make it a database.
bool HasDatabaseHeader(const std::string& utf8)
{
    static const char header[16] = "SQLite format 3";  // with its closing zero
    char start[sizeof header] = {};
    std::FILE* f = std::fopen(utf8.c_str(), "rb");
    if (!f)
        return true;  // unreadable: the engine says why
    std::size_t n = std::fread(start, 1, sizeof start, f);
    std::fclose(f);
    return n == sizeof start && std::memcmp(start, header, sizeof header) == 0;
}

// A path as a file URI, every byte but letters, digits and "/-._~" escaped.
std::string FileUri(const std::string& utf8)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : utf8) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

// An engine message about a file, naming the file.
CString WithFileName(const CString& path, const CString& message)
{
    return message + u" (" + DaoShownName(path.Mid(path.ReverseFind(u'/') + 1)) + u")";
}

// The engine's own tables other than its schema (sqlite_sequence, the
// statistics) are neither read nor changed by any statement of the program;
// the engine keeps them itself (a schema change of the layer's may).
int Authorize(void* schemaChange, int action, const char* table, const char*, const char*, const char*)
{
    if (*static_cast<bool*>(schemaChange))
        return SQLITE_OK;
    if (action != SQLITE_READ && action != SQLITE_INSERT && action != SQLITE_UPDATE && action != SQLITE_DELETE)
        return SQLITE_OK;
    if (!table || sqlite3_strnicmp(table, "sqlite_", 7) != 0)
        return SQLITE_OK;
    for (const char* schema : {"sqlite_master", "sqlite_schema", "sqlite_temp_master", "sqlite_temp_schema"})
        if (sqlite3_stricmp(table, schema) == 0)
            return SQLITE_OK;
    return SQLITE_DENY;
}

void ReleaseHandler(const CString& path)
{
    CDaoConnection::ReleaseFile(path);
}

// The engine keeps the side files of a file moved or deleted while open
// where the file was (it deletes nothing that may be another file's): once
// no file is there, an empty log and the shared memory beside it belong to
// nobody and go.
void RemoveLeftSideFiles(const std::string& utf8)
{
    if (IsFile(utf8))
        return;
    struct stat st;
    const std::string log = utf8 + "-wal";
    if (::stat(log.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size != 0))
        return;
    ::unlink(log.c_str());
    ::unlink((utf8 + "-shm").c_str());
}

}  // namespace

int CDaoConnection::Table::Find(std::u16string_view name) const
{
    auto it = byFoldedName.find(DaoValue::Fold(name));
    return it == byFoldedName.end() ? -1 : it->second;
}

// Statements ---------------------------------------------------------------

CDaoConnection::Statement::Statement(CDaoConnection& connection, std::u16string_view sql) : m_connection(connection)
{
    connection.UseFile();
    Take(sql);
}

CDaoConnection::Statement::Statement(CDaoConnection& connection, std::u16string_view sql, StatementHint& hint)
    : m_connection(connection)
{
    connection.UseFile();
    if (hint.connection == &connection && hint.epoch == connection.m_statementEpoch && hint.cached &&
        !hint.cached->busy) {
        m_stmt = hint.cached->stmt;
        m_cached = hint.cached;
        m_cached->busy = true;
        ++connection.m_activeStatements;
        return;
    }
    Take(sql);
    hint = m_cached ? StatementHint{&connection, m_cached, connection.m_statementEpoch} : StatementHint{};
}

void CDaoConnection::Statement::Take(std::u16string_view sql)
{
    CDaoConnection& connection = m_connection;
    auto& cache = connection.m_statements;
    auto it = cache.find(sql);
    if (it != cache.end() && !it->second.busy) {
        m_stmt = it->second.stmt;
        it->second.busy = true;
        m_cached = &it->second;
        ++connection.m_activeStatements;
        return;
    }
    m_stmt = connection.Prepare(sql);
    ++connection.m_activeStatements;
    if (it != cache.end()) {
        m_owned = true;
        return;
    }
    if (cache.size() >= kStatementCacheLimit) {
        ++connection.m_statementEpoch;
        for (auto c = cache.begin(); c != cache.end();) {
            if (c->second.busy) {
                ++c;
            } else {
                sqlite3_finalize(c->second.stmt);
                c = cache.erase(c);
            }
        }
    }
    m_cached = &cache.emplace(std::u16string(sql), Cached{m_stmt, true}).first->second;
}

CDaoConnection::Statement::~Statement()
{
    --m_connection.m_activeStatements;
    if (m_owned) {
        sqlite3_finalize(m_stmt);
        return;
    }
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_cached->busy = false;
}

bool CDaoConnection::Statement::Step()
{
    if (!sqlite3_stmt_readonly(m_stmt)) {
        m_connection.CheckTransactionKept();
        ++m_connection.m_changes;
        if (!m_keepsRows)
            ++m_connection.m_rowSetChanges;
        AllChanges.fetch_add(1, std::memory_order_relaxed);
    }
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_connection.ThrowLastError();
}

void CDaoConnection::Statement::BindInt(int index, std::int64_t value)
{
    sqlite3_bind_int64(m_stmt, index, value);
}

void CDaoConnection::Statement::BindText(int index, std::u16string_view text)
{
    DaoValue::CheckText(text);
    sqlite3_bind_text16(m_stmt, index, text.data(), static_cast<int>(text.size() * sizeof(char16_t)),
                        SQLITE_TRANSIENT);
}

// The pool -----------------------------------------------------------------

std::shared_ptr<CDaoConnection> CDaoConnection::Acquire(const CString& path, bool create, CString* resolvedName)
{
    Pool& pool = ThePool();
    // Relative names depend on the current folder: only full paths take the
    // short way.
    bool absolute = !path.IsEmpty() && path[0] == u'/';
    if (!create && absolute) {
        auto named = pool.byName.find(path.str());
        if (named != pool.byName.end() && named->second.connection->m_db &&
            named->second.connection->StillItsFile()) {
            if (resolvedName)
                *resolvedName = named->second.resolved;
            return named->second.connection;
        }
    }
    CString resolved = create ? path : AfxResolveNoCase(path);
    std::string key = CanonicalKey(resolved.ToUtf8());
    if (create && IsFile(key))
        CDaoException::Throw(AFX_DAO_ERR_ALREADY_EXISTS, WithFileName(resolved, u"Database already exists."));

    std::shared_ptr<CDaoConnection> connection;
    auto found = pool.byKey.find(key);
    if (found != pool.byKey.end()) {
        connection = found->second;
        // The file went away or was replaced behind our back.
        if (create || !connection->StillItsFile()) {
            if (!create && connection->m_db && IsFile(key))
                connection->LetGoOfReplaced();
            connection->CloseHandle();
            RemoveLeftSideFiles(key);
        }
    } else {
        connection.reset(new CDaoConnection(CString::FromUtf8(key)));
    }
    if (!connection->m_db) {
        ReleaseOthersOnFile(*connection);
        connection->OpenHandle(create);
    }
    // Pooled once its file is open: an open that throws leaves nothing.
    if (found == pool.byKey.end())
        pool.byKey.emplace(key, connection);
    if (!pool.handlerRegistered) {
        AfxAddFileReleaseHandler(ReleaseHandler);
        pool.handlerRegistered = true;
    }
    if (!create && absolute)
        pool.byName[path.str()] = Pool::Named{connection, resolved};
    if (resolvedName)
        *resolvedName = resolved;
    return connection;
}

void CDaoConnection::ReleaseFile(const CString& path)
{
    Pool& pool = ThePool();
    if (pool.byKey.empty())
        return;
    auto found = pool.byKey.find(CanonicalKey(path.ToUtf8()));
    if (found == pool.byKey.end())
        return;
    found->second->CloseHandle();
    for (auto it = pool.byName.begin(); it != pool.byName.end();) {
        if (it->second.connection == found->second)
            it = pool.byName.erase(it);
        else
            ++it;
    }
}

void CDaoConnection::ReleaseOthersOnFile(const CDaoConnection& opening)
{
    // One file reached by another path (moved while open, or a second link
    // to it) is closed there first: the engine shares one file's locks and
    // shared memory within the program, so a second connection under another
    // name would keep its log apart from them.
    const FileIdentity identity = IdentityOf(opening.m_pathUtf8);
    if (identity == FileIdentity{})
        return;
    for (auto& [key, other] : ThePool().byKey) {
        (void)key;
        if (other.get() != &opening && other->m_db && other->m_identity == identity) {
            other->CloseHandle();
            RemoveLeftSideFiles(other->m_pathUtf8);
        }
    }
}

bool CDaoConnection::StillItsFile() const
{
    return IdentityOf(m_pathUtf8) == m_identity;
}

// Called after every commit: the log is folded into the database file and
// emptied, so that the file alone holds every committed change and the log
// beside it holds none. A reader in another program that keeps the log busy
// is not waited for (the fold takes what it can, the next commit or the close
// the rest), and a fold that fails leaves the change committed in the log,
// so the commit stands. A file written anew in place since this connection
// left it is not folded into: the log's pages are of the contents it
// replaced.
int CDaoConnection::AfterCommit(void* connection, sqlite3* db, const char* schema, int frames)
{
    auto& self = *static_cast<CDaoConnection*>(connection);
    if (frames <= 0)
        return SQLITE_OK;
    ++OwnCommits()[{self.m_identity.device, self.m_identity.inode}];
    if (const FileStamp now = StampOf(self.m_pathUtf8); !self.LeftAsItWas(now)) {
        if (now.identity == self.m_identity)
            self.NoticeWrittenAnew(now);
        // The commit stays in the log with the contents it was made on, as
        // this connection's own (its next use drops them).
        self.m_leftLog = self.LogIndexNow();
        return SQLITE_OK;
    }
    sqlite3_busy_timeout(db, 0);
    sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    self.m_leftAs = StampOf(self.m_pathUtf8);
    self.m_leftLog = self.LogIndexNow();
    // A reader elsewhere kept commits of this program's in the log: what the
    // file holds beside them is known, so that a later change of its status
    // alone is never taken for a copy (which would drop them).
    if (self.m_leftLog.logged)
        self.KnowContents();
    return SQLITE_OK;
}

bool CDaoConnection::VersionOfFile(const std::string& utf8, CDaoFileVersion& version)
{
    version.file = StampOf(utf8);
    if (version.file.identity == FileIdentity{})
        return false;
    for (auto& [key, connection] : ThePool().byKey) {
        (void)key;
        if (connection->m_db && connection->m_identity == version.file.identity &&
            (connection->m_transactions > 0 || !sqlite3_get_autocommit(connection->m_db)))
            return false;
    }
    version.log = StampOf(utf8 + "-wal");
    const auto commits = OwnCommits().find({version.file.identity.device, version.file.identity.inode});
    version.commits = commits == OwnCommits().end() ? 0 : commits->second;
    return true;
}

CDaoFileStamp DaoFileStampOf(const CString& path) { return StampOf(path.ToUtf8()); }

BOOL DaoFileVersionOf(const CString& path, CDaoFileVersion& version)
{
    return CDaoConnection::VersionOfFile(path.ToUtf8(), version) ? TRUE : FALSE;
}

void CDaoConnection::UseFile()
{
    if (!m_db) {
        OpenHandle(false);
        return;
    }
    // Inside a transaction or a statement the engine reads one state of the
    // file; the commit looks again.
    if (m_transactions > 0 || m_activeStatements > 0 || !sqlite3_get_autocommit(m_db))
        return;
    const FileStamp now = StampOf(m_pathUtf8);
    if (now.identity == m_identity) {
        if (LeftAsItWas(now)) {
            m_refusal.Empty();
            return;
        }
        NoticeWrittenAnew(now);
        OpenWrittenAnew();
        return;
    }
    // A file moved away or deleted is found by the next open of its path.
    if (now.identity == FileIdentity{})
        return;
    // Another file renamed into its place (a backup put back by mv, rsync
    // or a save through a temporary name) is read afresh as a copy in place.
    LetGoOfReplaced();
    OpenHandle(false);
    m_refusal.Empty();
}

bool CDaoConnection::LeftAsItWas(const FileStamp& now)
{
    if (now == m_leftAs)
        return true;
    if (!now.SameWriteAs(m_leftAs))
        return false;
    // The status time alone moved. A new name for the file (a hard link made
    // or removed) explains it; otherwise what the file holds tells whether it
    // was written (a copy that put the time back) or only its status changed
    // (permissions, owner, attributes). Contents not known are taken as
    // written.
    std::uint64_t digest = 0;
    if (now.links == m_leftAs.links &&
        (!m_digestKnown || !(m_digestOf == m_leftAs) || !DigestOfContents(digest) || digest != m_digest))
        return false;
    m_leftAs = now;
    m_digestOf = now;
    return true;
}

bool CDaoConnection::DigestOfContents(std::uint64_t& digest)
{
    sqlite3_file* file = nullptr;
    if (!m_db || sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return false;
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK || size < 0)
        return false;
    constexpr std::uint64_t Prime1 = 0x9E3779B185EBCA87ull, Prime2 = 0xC2B2AE3D27D4EB4Full;
    std::uint64_t lanes[4] = {Prime1, Prime2, ~Prime1, ~Prime2};
    auto round = [](std::uint64_t lane, std::uint64_t word) {
        lane += word * Prime2;
        lane = (lane << 31) | (lane >> 33);
        return lane * Prime1;
    };
    std::vector<unsigned char> chunk(1 << 16);
    for (sqlite3_int64 at = 0; at < size;) {
        const int n = static_cast<int>(std::min<sqlite3_int64>(static_cast<sqlite3_int64>(chunk.size()), size - at));
        if (file->pMethods->xRead(file, chunk.data(), n, at) != SQLITE_OK)
            return false;
        std::memset(chunk.data() + n, 0, static_cast<std::size_t>((8 - n % 8) % 8));
        for (int i = 0; i < n; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, chunk.data() + i, sizeof word);
            lanes[(i >> 3) & 3] = round(lanes[(i >> 3) & 3], word);
        }
        at += n;
    }
    digest = static_cast<std::uint64_t>(size);
    for (std::uint64_t lane : lanes)
        digest = round(digest ^ lane, lane);
    return true;
}

void CDaoConnection::KnowContents()
{
    if (!m_db || m_readOnly || (m_digestKnown && m_digestOf == m_leftAs))
        return;
    m_digestKnown = DigestOfContents(m_digest);
    m_digestOf = m_leftAs;
}

CDaoConnection::LogIndex CDaoConnection::LogIndexNow()
{
    sqlite3_file* file = nullptr;
    void volatile* mapped = nullptr;
    if (!m_db || sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->iVersion < 2 || !file->pMethods->xShmMap ||
        file->pMethods->xShmMap(file, 0, 32768, 0, &mapped) != SQLITE_OK || !mapped)
        return LogIndexOf(m_pathUtf8);
    // The index the engine has mapped: read in place, since opening and
    // closing the file would let go of the engine's locks on it.
    unsigned char start[100] = {};
    const auto* bytes = static_cast<const volatile unsigned char*>(mapped);
    for (std::size_t i = 0; i < sizeof start; ++i)
        start[i] = bytes[i];
    return LogIndexFrom(m_pathUtf8, start, sizeof start);
}

void CDaoConnection::RefuseWhileHeld()
{

    m_refusal = WithFileName(m_path, u"the file was written anew while another program has it open, and changes "
                                     u"made to the file it replaced are still in its log; close the other program "
                                     u"and try again");
    CDaoException::Throw(SQLITE_BUSY, m_refusal);
}

void CDaoConnection::LetGoOfReplaced()
{
    NoticeWrittenAnew(StampOf(m_pathUtf8));
    // What this program committed to the replaced file and is still in its
    // log goes with that file (CloseHandle removes the log).
    CloseHandle();
}

void CDaoConnection::RemoveReplacedSideFiles() const
{
    // The replaced file's log and index lie beside the path under its name,
    // where the engine would read the new file through them; only those
    // files go, never a log the new file was given since.
    for (const auto& [side, identity] : {std::pair{"-wal", m_logIdentity}, {"-shm", m_indexIdentity}}) {
        const std::string name = m_pathUtf8 + side;
        if (!(identity == FileIdentity{}) && IdentityOf(name) == identity)
            ::unlink(name.c_str());
    }
}

void CDaoConnection::NoticeWrittenAnew(const FileStamp& now)
{
    if (now == m_writtenAnewSeen)
        return;
    m_writtenAnewSeen = now;
    ++*m_timesWrittenAnew;
}

bool CDaoConnection::LogOfReplaced(const LogIndex& log) const
{
    // Commits in the log that no connection made since this one left the
    // file (its index as this one left it) were made on the contents the
    // file had: folded into it now they would be mixed into the copy.
    // Another program's commits change the index; the engine takes those.
    return !m_readOnly && log.logged && (!log.readable || log.unfolded) &&
           (!log.readable || !m_leftLog.readable || std::memcmp(log.header, m_leftLog.header, sizeof log.header) == 0);
}

std::uint64_t CDaoConnection::TimesWrittenAnew(CString* unreadable, bool look)
{
    if (unreadable)
        unreadable->Empty();
    if (look) {
        try {
            UseFile();
            // At rest: what the file holds as left is known from now on.
            if (m_transactions == 0 && m_activeStatements == 0 && m_db && sqlite3_get_autocommit(m_db))
                KnowContents();
        } catch (const CDaoException& e) {
            if (unreadable && e.m_pErrorInfo)
                *unreadable = e.m_pErrorInfo->m_strDescription;
        }
    } else if (unreadable) {
        *unreadable = m_refusal;
    }
    return *m_timesWrittenAnew;
}

std::uint64_t CDaoConnection::TimesWrittenAnewSeen(bool& refused) const
{
    refused = !m_refusal.IsEmpty();
    return *m_timesWrittenAnew;
}

std::uint64_t CDaoConnection::TimesWrittenAnewOf(const CString& path)
{
    const std::string key = CanonicalKey(path.ToUtf8());
    const auto found = ThePool().byKey.find(key);
    if (found != ThePool().byKey.end() && found->second->m_db)
        return found->second->TimesWrittenAnew();
    const auto counted = WrittenAnewCounts().find(key);
    return counted == WrittenAnewCounts().end() ? 0 : counted->second;
}

bool CDaoConnection::RefusedWhileHeld(const CString& reason)
{
    if (reason.IsEmpty())
        return false;
    for (const auto& [key, connection] : ThePool().byKey) {
        (void)key;
        if (connection->m_refusal == reason)
            return true;
    }
    return false;
}

void CDaoConnection::OpenWrittenAnew()
{
    if (LogOfReplaced(LogIndexNow())) {
        // The log holds commits made on the contents replaced. While another
        // program has the file open nothing is cleared (it may yet read
        // them): the handle stays, and nothing is read until it lets go.
        if (HeldByAnotherProgram(m_pathUtf8))
            RefuseWhileHeld();
        // This program's alone, then: they go with the contents they were
        // made on, cleared first so that no program opening it meanwhile
        // folds them into the copy.
        ClearLogOf(m_pathUtf8);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        CloseHandle();
        ::unlink((m_pathUtf8 + "-wal").c_str());
        ::unlink((m_pathUtf8 + "-shm").c_str());
    } else {
        // The log holds nothing the file lacks: closing folds nothing in.
        CloseHandle();
    }
    OpenHandle(false);
    m_refusal.Empty();
}

void CDaoConnection::CheckFileKept()
{
    if (!m_db)
        return;
    const FileStamp now = StampOf(m_pathUtf8);
    if (LeftAsItWas(now))
        return;
    if (now.identity == m_identity)
        NoticeWrittenAnew(now);
    Throw(SQLITE_ABORT, u"the file was written anew by another program while the change was made, so nothing "
                        u"of the change is written");
}

void CDaoConnection::ReleaseUnused()
{
    Pool& pool = ThePool();
    // The pool's own references: its entry by path and one per name.
    std::unordered_map<const CDaoConnection*, long> pooled;
    for (auto& [key, connection] : pool.byKey) {
        (void)key;
        pooled[connection.get()] = 1;
    }
    for (auto& [name, named] : pool.byName) {
        (void)name;
        ++pooled[named.connection.get()];
    }
    for (auto it = pool.byName.begin(); it != pool.byName.end();) {
        const auto& connection = it->second.connection;
        if (connection.use_count() == pooled[connection.get()])
            it = pool.byName.erase(it);
        else
            ++it;
    }
    for (auto it = pool.byKey.begin(); it != pool.byKey.end();) {
        if (it->second.use_count() == 1) {
            it->second->CloseHandle();
            it = pool.byKey.erase(it);
        } else {
            ++it;
        }
    }
}

void CDaoConnection::ReleaseAll()
{
    Pool& pool = ThePool();
    for (auto& [key, connection] : pool.byKey) {
        (void)key;
        connection->CloseHandle();
    }
    pool.byName.clear();
}

// The connection -----------------------------------------------------------

CDaoConnection::CDaoConnection(CString path)
    : m_path(std::move(path)), m_pathUtf8(m_path.ToUtf8()), m_timesWrittenAnew(&WrittenAnewCounts()[m_pathUtf8])
{
}

CDaoConnection::~CDaoConnection()
{
    CloseHandle();
}

void CDaoConnection::OpenHandle(bool create)
{
    bool readOnly = false;
    if (!create && IsFile(m_pathUtf8)) {
        if (!HasDatabaseHeader(m_pathUtf8))
            Throw(SQLITE_NOTADB, u"file is not a database");
        std::string folder = m_pathUtf8.substr(0, m_pathUtf8.rfind('/') + 1);
        readOnly = !CanWrite(m_pathUtf8) || !CanWrite(folder.empty() ? std::string(".") : folder);
    }
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = m_pathUtf8;
    if (readOnly) {
        // Immutable: no lock, journal or log file is made beside it.
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = FileUri(m_pathUtf8) + "?immutable=1";
    } else {
        flags |= SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        CString message = db ? CString(static_cast<const char16_t*>(sqlite3_errmsg16(db))) : CString(u"out of memory");
        long code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        Throw(code, message);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    // "x" is always a name: a misspelt field name is an error, not a text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    DaoValue::RegisterFunctions(db);
    sqlite3_set_authorizer(db, Authorize, &m_schemaChange);
    // Write-ahead logging with normal sync: every update is committed when it
    // returns, and a kill at any write or commit leaves the old rows or the
    // new. Each commit is then folded into the database file and the log
    // emptied (FoldLogAfterCommit), so that a copy of the file taken, or the
    // file moved, while the program runs holds every change, and no log
    // holding changes lies beside the file at rest, where a kill could leave
    // it to be replayed onto a copy put back in its place. (A rollback journal
    // would cost as much per commit, and a reader that opens the file
    // read-only could not read it after a kill.)
    char* error = nullptr;
    rc = readOnly ? SQLITE_OK
                  : sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        CString message = CString::FromUtf8(error ? error : sqlite3_errmsg(db));
        long code = sqlite3_extended_errcode(db);
        sqlite3_free(error);
        sqlite3_close_v2(db);
        Throw(code, message);
    }
    if (!readOnly)
        sqlite3_wal_hook(db, AfterCommit, this);
    m_db = db;
    m_readOnly = readOnly;
    m_leftAs = StampOf(m_pathUtf8);
    m_identity = m_leftAs.identity;
    m_leftLog = readOnly ? LogIndex{} : LogIndexNow();
    m_logIdentity = readOnly ? FileIdentity{} : IdentityOf(m_pathUtf8 + "-wal");
    m_indexIdentity = readOnly ? FileIdentity{} : IdentityOf(m_pathUtf8 + "-shm");
    m_digestKnown = false;
    m_refusal.Empty();
    if (OpenObserver())
        OpenObserver()(db);
}

void CDaoConnection::SetOpenObserver(std::function<void(sqlite3*)> observer)
{
    OpenObserver() = std::move(observer);
}

void CDaoConnection::ForEachOpenHandle(const std::function<void(sqlite3*)>& visit)
{
    for (auto& [key, connection] : ThePool().byKey) {
        (void)key;
        if (connection->m_db)
            visit(connection->m_db);
    }
}

void CDaoConnection::CloseHandle()
{
    if (!m_db)
        return;
    for (auto& [sql, cached] : m_statements) {
        (void)sql;
        sqlite3_finalize(cached.stmt);
    }
    m_statements.clear();
    ++m_statementEpoch;
    m_keyLists.clear();
    m_keptRows.clear();
    m_keptRowCount = 0;
    m_lastFetched.clear();
    m_rowStamp.valid = false;
    // The last connection to close folds the log into the database file and
    // removes it, so the file alone holds everything; but a file written
    // anew in place takes nothing of a log of the contents it replaced,
    // here or in another program that closes after this one.
    bool replaced = false;
    if (!m_readOnly) {
        const FileStamp now = StampOf(m_pathUtf8);
        if (now.identity == m_identity && !LeftAsItWas(now) && LogOfReplaced(LogIndexNow())) {
            NoticeWrittenAnew(now);
            ClearLogOf(m_pathUtf8);
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        replaced = !(now.identity == m_identity) && !(now.identity == FileIdentity{});
    }
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    if (replaced)
        RemoveReplacedSideFiles();
    // Whatever refused the file is looked at again by the next opening.
    m_refusal.Empty();
    ++m_changes;
    AllChanges.fetch_add(1, std::memory_order_relaxed);
    SchemaChanged();
}

sqlite3* CDaoConnection::Handle()
{
    if (!m_db)
        OpenHandle(false);
    return m_db;
}

void CDaoConnection::CheckTransactionKept()
{
    if (m_transactions > 0 && m_db && sqlite3_get_autocommit(m_db))
        Throw(SQLITE_ABORT, u"the change was undone after an earlier failure, and nothing more of it is written");
}

void CDaoConnection::ThrowLastError()
{
    CString message(static_cast<const char16_t*>(sqlite3_errmsg16(m_db)));
    Throw(sqlite3_extended_errcode(m_db), message);
}

void CDaoConnection::Throw(long code, const CString& message) const
{
    CDaoException::Throw(code, WithFileName(m_path, message));
}

sqlite3_stmt* CDaoConnection::Prepare(std::u16string_view sql)
{
    DaoValue::CheckText(sql);
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare16_v3(Handle(), sql.data(), static_cast<int>(sql.size() * sizeof(char16_t)),
                                  SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK)
        ThrowLastError();
    if (!stmt)  // only blanks or a comment
        CDaoException::Throw(SQLITE_MISUSE, u"not an SQL statement");
    return stmt;
}

void CDaoConnection::Execute(std::u16string_view sql, bool changesData)
{
    struct Flag {
        bool& on;
        explicit Flag(bool& f) : on(f) { on = true; }
        ~Flag() { on = false; }
    } schemaChange(m_schemaChange);
    UseFile();
    if (changesData)
        CheckTransactionKept();
    sqlite3_stmt* stmt = Prepare(sql);
    ++m_changes;
    ++m_rowSetChanges;
    if (changesData)
        AllChanges.fetch_add(1, std::memory_order_relaxed);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        CString message(static_cast<const char16_t*>(sqlite3_errmsg16(m_db)));
        long code = sqlite3_extended_errcode(m_db);
        sqlite3_finalize(stmt);
        Throw(code, message);
    }
    sqlite3_finalize(stmt);
}

// Schemas ------------------------------------------------------------------

std::shared_ptr<const CDaoConnection::Table> CDaoConnection::FindTable(std::u16string_view name)
{
    // No table has a longer name; the engine's own tables are not the
    // project's.
    if (name.size() > DaoSql::MaxNameLength || DaoSql::IsEngineTable(name))
        return nullptr;
    Handle();
    // Callers name a table the same way each time: the name as given is
    // found without folding its case.
    const std::u16string given(name);
    if (auto exact = m_tablesAsNamed.find(given); exact != m_tablesAsNamed.end())
        return exact->second;
    std::u16string folded = DaoValue::Fold(name);
    auto cached = m_tables.find(folded);
    if (cached != m_tables.end()) {
        m_tablesAsNamed.emplace(given, cached->second);
        return cached->second;
    }

    auto table = std::make_shared<Table>();
    bool autoIncrement = false;
    {
        Statement s(*this, u"SELECT name, sql FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE");
        s.BindText(1, name);
        if (!s.Step())
            return nullptr;
        table->name = CString(static_cast<const char16_t*>(sqlite3_column_text16(s.get(), 0)));
        auto sql = static_cast<const char*>(static_cast<const void*>(sqlite3_column_text(s.get(), 1)));
        if (sql) {
            std::string upper(sql);
            for (auto& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            autoIncrement = upper.find("AUTOINCREMENT") != std::string::npos;
        }
    }
    table->quoted = DaoSql::QuoteIdentifier(table->name.str());
    {
        Statement s(*this, u"SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)");
        s.BindText(1, table->name.str());
        while (s.Step()) {
            Column c;
            c.name = CString(static_cast<const char16_t*>(sqlite3_column_text16(s.get(), 0)));
            c.quoted = DaoSql::QuoteIdentifier(c.name.str());
            auto declared = static_cast<const char16_t*>(sqlite3_column_text16(s.get(), 1));
            DaoSql::TypeFromDeclared(declared ? declared : u"", c.type, c.size);
            c.counter = autoIncrement && sqlite3_column_int(s.get(), 4) == 1 && c.type == dbLong;
            c.required = sqlite3_column_int(s.get(), 2) != 0 && c.type != dbBoolean && !c.counter;
            auto dflt = static_cast<const char16_t*>(sqlite3_column_text16(s.get(), 3));
            c.defaultValue = CString(DaoSql::DefaultFromSql(dflt ? dflt : u""));
            table->byFoldedName.emplace(DaoValue::Fold(c.name.str()), static_cast<int>(table->columns.size()));
            table->columns.push_back(std::move(c));
        }
    }
    m_tables.emplace(std::move(folded), table);
    m_tablesAsNamed.emplace(given, table);
    return table;
}

std::shared_ptr<const CDaoConnection::Table> CDaoConnection::GetTable(std::u16string_view name)
{
    auto table = FindTable(name);
    if (!table)
        Throw(SQLITE_ERROR, u"no such table: " + DaoShownName(CString(std::u16string(name))));
    return table;
}

std::vector<CString> CDaoConnection::TableNames()
{
    std::vector<CString> names;
    Statement s(*this, u"SELECT name FROM sqlite_master WHERE type='table' AND substr(name,1,7)<>'sqlite_' "
                       u"ORDER BY name COLLATE NOCASE");
    while (s.Step())
        names.emplace_back(static_cast<const char16_t*>(sqlite3_column_text16(s.get(), 0)));
    return names;
}

std::int64_t CDaoConnection::DataVersion()
{
    // Changes when another connection to the file commits.
    Statement s(*this, u"PRAGMA data_version");
    return s.Step() ? sqlite3_column_int64(s.get(), 0) : 0;
}

CDaoConnection::Keys CDaoConnection::TableKeys(const Table& table)
{
    // Read first: a file written anew is opened afresh by it, which drops
    // every list.
    const std::int64_t version = DataVersion();
    KeyList& list = m_keyLists[table.quoted];
    if (list.keys && list.generation == m_generation && list.rowSetChanges == m_rowSetChanges &&
        list.dataVersion == version)
        return list.keys;
    auto keys = std::make_shared<std::vector<std::int64_t>>();
    if (list.keys)
        keys->reserve(list.keys->size());
    Statement s(*this, u"SELECT _rowid_ FROM " + table.quoted + u" ORDER BY _rowid_");
    while (s.Step())
        keys->push_back(sqlite3_column_int64(s.get(), 0));
    list.keys = std::move(keys);
    list.generation = m_generation;
    list.rowSetChanges = m_rowSetChanges;
    list.dataVersion = version;
    return list.keys;
}

void CDaoConnection::SchemaChanged()
{
    m_tables.clear();
    m_tablesAsNamed.clear();
    ++m_generation;
}

std::uint64_t CDaoConnection::AllChangeCount()
{
    return AllChanges.load(std::memory_order_relaxed);
}

// Kept rows ----------------------------------------------------------------

void CDaoConnection::SyncKeptRows()
{
    if (!m_db)
        return;
    // The pager's version as of the last read: it changes with every commit,
    // this connection's or another's (unlike the pragma, which runs a
    // statement of its own).
    unsigned version = 0;
    const bool known =
        sqlite3_file_control(m_db, "main", SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK;
    if (known && m_rowStamp.valid && m_rowStamp.changes == m_changes && m_rowStamp.generation == m_generation &&
        m_rowStamp.dataVersion == version)
        return;
    m_keptRows.clear();
    m_keptRowCount = 0;
    m_rowStamp = RowStamp{m_changes, m_generation, version, known};
}

CDaoConnection::Row CDaoConnection::KeptRow(const std::u16string& table, std::int64_t key)
{
    if (m_keptRows.empty())
        return nullptr;
    SyncKeptRows();
    if (!m_rowStamp.valid)
        return nullptr;
    const auto byTable = m_keptRows.find(table);
    if (byTable == m_keptRows.end())
        return nullptr;
    const auto row = byTable->second.find(key);
    return row == byTable->second.end() ? nullptr : row->second;
}

void CDaoConnection::KeepRow(const std::u16string& table, std::int64_t key, Row values)
{
    SyncKeptRows();
    if (!m_rowStamp.valid)
        return;
    if (m_keptRowCount >= kKeptRowLimit) {
        m_keptRows.clear();
        m_keptRowCount = 0;
    }
    auto [row, added] = m_keptRows[table].insert_or_assign(key, std::move(values));
    (void)row;
    if (added)
        ++m_keptRowCount;
}

void CDaoConnection::Control(std::u16string_view sql)
{
    Statement s(*this, sql);
    if (sqlite3_step(s.get()) != SQLITE_DONE)
        ThrowLastError();
}

void CDaoConnection::UpdateRow(Statement& update, const std::u16string& table, std::int64_t key)
{
    if (m_keptRows.empty() || !sqlite3_get_autocommit(Handle())) {
        update.Step();
        return;
    }
    Control(u"BEGIN IMMEDIATE");
    // A commit made elsewhere before the lock was taken shows now.
    SyncKeptRows();
    const sqlite3_int64 before = sqlite3_total_changes64(m_db);
    try {
        update.Step();
        CheckFileKept();
        Control(u"COMMIT");
    } catch (const CDaoException&) {
        sqlite3_reset(update.get());
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Triggers or a conflict resolved by replacing rows would count more.
    const bool alone = sqlite3_total_changes64(m_db) - before == 1;
    if (const auto byTable = m_keptRows.find(table); byTable != m_keptRows.end() && byTable->second.erase(key))
        --m_keptRowCount;
    if (!alone || !m_rowStamp.valid)
        return;
    unsigned version = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK)
        m_rowStamp = RowStamp{m_changes, m_generation, version, true};
}

std::int64_t CDaoConnection::LastFetched(const std::u16string& table) const
{
    const auto found = m_lastFetched.find(table);
    return found == m_lastFetched.end() ? -1 : found->second;
}

void CDaoConnection::Fetched(const std::u16string& table, std::int64_t key)
{
    m_lastFetched[table] = key;
}
