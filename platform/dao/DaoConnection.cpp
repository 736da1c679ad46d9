#include "platform/dao/DaoConnection.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/afx/FileSystem.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoSql.h"
#include "platform/dao/DaoValue.h"

namespace {

// Statements kept per connection; beyond this the idle ones are dropped (query
// texts with literals in them are each a statement of their own).
constexpr std::size_t kStatementCacheLimit = 400;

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

bool IsFile(const std::string& utf8)
{
    struct stat st;
    return ::stat(utf8.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void ReleaseHandler(const CString& path)
{
    CDaoConnection::ReleaseFile(path);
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
    connection.Handle();
    auto& cache = connection.m_statements;
    std::u16string key(sql);
    auto it = cache.find(key);
    if (it != cache.end() && !it->second.busy) {
        m_stmt = it->second.stmt;
        it->second.busy = true;
        m_cached = &it->second;
        return;
    }
    m_stmt = connection.Prepare(sql);
    if (it != cache.end()) {
        m_owned = true;
        return;
    }
    if (cache.size() >= kStatementCacheLimit) {
        for (auto c = cache.begin(); c != cache.end();) {
            if (c->second.busy) {
                ++c;
            } else {
                sqlite3_finalize(c->second.stmt);
                c = cache.erase(c);
            }
        }
    }
    m_cached = &cache.emplace(std::move(key), Cached{m_stmt, true}).first->second;
}

CDaoConnection::Statement::~Statement()
{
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
    if (!sqlite3_stmt_readonly(m_stmt))
        ++m_connection.m_changes;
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
            IsFile(named->second.connection->m_pathUtf8)) {
            if (resolvedName)
                *resolvedName = named->second.resolved;
            return named->second.connection;
        }
    }
    CString resolved = create ? path : AfxResolveNoCase(path);
    std::string key = CanonicalKey(resolved.ToUtf8());
    if (create && IsFile(key))
        CDaoException::Throw(AFX_DAO_ERR_ALREADY_EXISTS, u"Database already exists.");

    std::shared_ptr<CDaoConnection> connection;
    auto found = pool.byKey.find(key);
    if (found != pool.byKey.end()) {
        connection = found->second;
        if (create || !IsFile(key))
            connection->CloseHandle();  // the file went away behind our back
        if (!connection->m_db)
            connection->OpenHandle(create);
    } else {
        connection.reset(new CDaoConnection(CString::FromUtf8(key)));
        connection->OpenHandle(create);
        pool.byKey.emplace(key, connection);
    }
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

CDaoConnection::CDaoConnection(CString path) : m_path(std::move(path)), m_pathUtf8(m_path.ToUtf8()) {}

CDaoConnection::~CDaoConnection()
{
    CloseHandle();
}

void CDaoConnection::OpenHandle(bool create)
{
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(m_pathUtf8.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        CString message = db ? CString(static_cast<const char16_t*>(sqlite3_errmsg16(db))) : CString(u"out of memory");
        long code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        CDaoException::Throw(code, message);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    // "x" is always a name: a misspelt field name is an error, not a text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    DaoValue::RegisterFunctions(db);
    // Write-ahead logging with normal sync: every update is committed when it
    // returns, and a commit costs no sync of the database file, so updating
    // one row at a time stays fast.
    char* error = nullptr;
    rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        CString message = CString::FromUtf8(error ? error : sqlite3_errmsg(db));
        long code = sqlite3_extended_errcode(db);
        sqlite3_free(error);
        sqlite3_close_v2(db);
        CDaoException::Throw(code, message);
    }
    m_db = db;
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
    // The last connection to close folds the log into the database file and
    // removes it, so the file alone holds everything.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    ++m_changes;
    SchemaChanged();
}

sqlite3* CDaoConnection::Handle()
{
    if (!m_db)
        OpenHandle(false);
    return m_db;
}

void CDaoConnection::ThrowLastError()
{
    CString message(static_cast<const char16_t*>(sqlite3_errmsg16(m_db)));
    CDaoException::Throw(sqlite3_extended_errcode(m_db), message);
}

sqlite3_stmt* CDaoConnection::Prepare(std::u16string_view sql)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare16_v3(Handle(), sql.data(), static_cast<int>(sql.size() * sizeof(char16_t)),
                                  SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK)
        ThrowLastError();
    if (!stmt)  // only blanks or a comment
        CDaoException::Throw(SQLITE_MISUSE, u"not an SQL statement");
    return stmt;
}

void CDaoConnection::Execute(std::u16string_view sql)
{
    sqlite3_stmt* stmt = Prepare(sql);
    ++m_changes;
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        CString message(static_cast<const char16_t*>(sqlite3_errmsg16(m_db)));
        long code = sqlite3_extended_errcode(m_db);
        sqlite3_finalize(stmt);
        CDaoException::Throw(code, message);
    }
    sqlite3_finalize(stmt);
}

// Schemas ------------------------------------------------------------------

std::shared_ptr<const CDaoConnection::Table> CDaoConnection::FindTable(std::u16string_view name)
{
    Handle();
    std::u16string folded = DaoValue::Fold(name);
    auto cached = m_tables.find(folded);
    if (cached != m_tables.end())
        return cached->second;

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
    return table;
}

std::shared_ptr<const CDaoConnection::Table> CDaoConnection::GetTable(std::u16string_view name)
{
    auto table = FindTable(name);
    if (!table)
        CDaoException::Throw(SQLITE_ERROR, CString(u"no such table: ") + CString(std::u16string(name)));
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

void CDaoConnection::SchemaChanged()
{
    m_tables.clear();
    ++m_generation;
}
