/*
 * Gives callers a database object that is a thin handle on a connection shared by file. Open and
 * Create first close whatever was held, then acquire the connection; Close only drops this
 * object's reference. Table calls go through Connection(), which throws when nothing is open, so
 * they need no null check of their own. The static functions pass straight to the connection class
 * and need no open object.
 */
#include "platform/dao/DaoDatabase.h"

#include <sqlite3.h>

#include "platform/dao/DaoConnection.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoSql.h"

CDaoDatabase::CDaoDatabase() = default;

CDaoDatabase::~CDaoDatabase()
{
    Close();
}

void CDaoDatabase::Open(LPCTSTR name, BOOL exclusive, BOOL readOnly, LPCTSTR connect)
{
    (void)exclusive;
    // Closing comes before the path check, so a failed open leaves the object closed rather than
    // still on its former file.
    Close();
    CString path(name);
    if (path.IsEmpty())
        CDaoException::Throw(AFX_DAO_ERR_INVALID_ARGUMENT, u"unable to open database file");
    m_connection = CDaoConnection::Acquire(path, false, &m_strName);
    m_strConnect = CString(connect);
    // Read-only either because the caller asked or because the file itself cannot be written;
    // CheckUpdatable tests this flag alone.
    m_bReadOnly = readOnly || m_connection->ReadOnly();
}

void CDaoDatabase::Create(LPCTSTR name, LPCTSTR locale, int options)
{
    (void)locale;
    (void)options;
    Close();
    CString path(name);
    if (path.IsEmpty())
        CDaoException::Throw(AFX_DAO_ERR_INVALID_ARGUMENT, u"unable to open database file");
    m_connection = CDaoConnection::Acquire(path, true, &m_strName);
    m_bReadOnly = FALSE;
}

void CDaoDatabase::Close()
{
    m_connection.reset();
    m_strName.Empty();
    m_strConnect.Empty();
    m_bReadOnly = FALSE;
}

CDaoConnection& CDaoDatabase::Connection() const
{
    if (!m_connection)
        CDaoException::Throw(AFX_DAO_ERR_NOT_OPEN, u"The database is not open.");
    return *m_connection;
}

std::shared_ptr<CDaoConnection> CDaoDatabase::SharedConnection() const
{
    // Called only for its throw, so the pointer returned is never null.
    Connection();
    return m_connection;
}

void CDaoDatabase::CheckUpdatable() const
{
    Connection();
    if (m_bReadOnly)
        m_connection->Throw(AFX_DAO_ERR_READ_ONLY, u"Cannot update.  Database or object is read-only.");
}

short CDaoDatabase::GetTableDefCount()
{
    return static_cast<short>(Connection().TableNames().size());
}

void CDaoDatabase::GetTableDefInfo(int index, CDaoTableDefInfo& info, DWORD options)
{
    std::vector<CString> names = Connection().TableNames();
    if (index < 0 || index >= static_cast<int>(names.size()))
        CDaoException::Throw(AFX_DAO_ERR_ITEM_NOT_FOUND, u"Item not found in this collection.");
    GetTableDefInfo(names[static_cast<std::size_t>(index)], info, options);
}

void CDaoDatabase::GetTableDefInfo(LPCTSTR name, CDaoTableDefInfo& info, DWORD options)
{
    auto table = Connection().GetTable(CString(name).str());
    // Clears what the caller's structure held from an earlier table.
    info = CDaoTableDefInfo();
    info.m_strName = table->name;
    info.m_bUpdatable = !m_bReadOnly;
    info.m_lAttributes = 0;
    // Both bits are needed: primary (1) or secondary (2) alone skips the count, which runs a query
    // on the table; only 3 gets it.
    if ((options & AFX_DAO_ALL_INFO) == AFX_DAO_ALL_INFO) {
        CDaoConnection::Statement s(Connection(), u"SELECT count(*) FROM " + table->quoted);
        s.Step();
        info.m_lRecordCount = static_cast<long>(sqlite3_column_int64(s.get(), 0));
    }
}

void CDaoDatabase::DeleteTableDef(LPCTSTR name)
{
    CheckUpdatable();
    // A missing table throws here, before any DROP runs.
    auto table = Connection().GetTable(CString(name).str());
    Connection().Execute(u"DROP TABLE " + table->quoted);
    // Must follow the drop, as the connection keeps table schemas it has read.
    Connection().SchemaChanged();
}

void CDaoDatabase::ReleaseAllConnections()
{
    CDaoConnection::ReleaseAll();
}

void CDaoDatabase::ReleaseUnusedConnections()
{
    CDaoConnection::ReleaseUnused();
}

std::uint64_t CDaoDatabase::TimesWrittenAnew(CString* unreadable, BOOL look) const
{
    // Emptied first, so that a closed database leaves no old reason behind with its 0.
    if (unreadable)
        unreadable->Empty();
    return m_connection ? m_connection->TimesWrittenAnew(unreadable, look != FALSE) : 0;
}

std::uint64_t CDaoDatabase::TimesWrittenAnewSeen(BOOL& refused) const
{
    bool seen = false;
    const std::uint64_t times = m_connection ? m_connection->TimesWrittenAnewSeen(seen) : 0;
    refused = seen ? TRUE : FALSE;
    return times;
}

BOOL CDaoDatabase::RefusedWhileHeld(const CString& reason)
{
    return CDaoConnection::RefusedWhileHeld(reason) ? TRUE : FALSE;
}

std::uint64_t CDaoDatabase::TimesFileWrittenAnew(const CString& path)
{
    return CDaoConnection::TimesWrittenAnewOf(path);
}

std::uint64_t CDaoDatabase::ChangeCount()
{
    return CDaoConnection::AllChangeCount();
}
