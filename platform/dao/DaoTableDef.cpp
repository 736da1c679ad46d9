/*
 * Creates a table, changes its fields and describes them through the database's connection. A
 * table begun with Create exists only as a name and the list m_newFields until Append writes it as
 * one CREATE TABLE statement. On a table that exists, adding or deleting a field runs an ALTER
 * TABLE at once. SchemaChanged is called on the connection after each such statement, and the
 * fields are asked from GetTable anew on each call instead of being kept here.
 */
#include "platform/dao/DaoTableDef.h"

#include <sqlite3.h>

#include "platform/dao/DaoConnection.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoSql.h"
#include "platform/dao/DaoValue.h"

namespace {

// Only names about to be created are checked. Open and DeleteField look a name up as it is given,
// so this rule does not bar them from a name already in the database.
void CheckName(const CString& name)
{
    if (!DaoSql::IsValidName(name.str()))
        CDaoException::Throw(3125, CString(u"'") + DaoShownName(name) +
                                       u"' isn't a valid name. Make sure that it doesn't include invalid characters "
                                       u"or punctuation and that it isn't too long.");
}

// Being noreturn, it lets callers use the index or iterator after their check without an else
// branch.
[[noreturn]] void ItemNotFound()
{
    CDaoException::Throw(AFX_DAO_ERR_ITEM_NOT_FOUND, u"Item not found in this collection.");
}

// A new field's description as the engine will read it back.
CDaoConnection::Column PendingColumn(const CDaoFieldInfo& info)
{
    CDaoConnection::Column c;
    c.name = info.m_strName;
    c.counter = (info.m_lAttributes & dbAutoIncrField) != 0;
    // A counter is a Long whatever type was given, because ColumnDefinition declares it INTEGER.
    // Size and required flag follow from the corrected type, so that a pending field is described
    // like one read from the database.
    c.type = c.counter ? dbLong : info.m_nType;
    c.size = c.type == dbText ? (info.m_lSize > 0 ? info.m_lSize : 255) : DaoSql::FixedSize(c.type);
    c.required = info.m_bRequired && c.type != dbBoolean && !c.counter;
    c.defaultValue = info.m_strDefaultValue;
    return c;
}

}  // namespace

CDaoTableDef::CDaoTableDef(CDaoDatabase* database) : m_pDatabase(database) {}

CDaoTableDef::~CDaoTableDef()
{
    Close();
}

void CDaoTableDef::Open(LPCTSTR name)
{
    // Closing first means that a failed Open leaves the object closed and without a name, not on
    // the table it had before.
    Close();
    if (!m_pDatabase)
        CDaoException::Throw(AFX_DAO_ERR_NOT_OPEN, u"The database is not open.");
    auto table = m_pDatabase->Connection().GetTable(CString(name).str());
    m_strName = table->name;
    m_bOpen = TRUE;
}

void CDaoTableDef::Create(LPCTSTR name, long attributes, LPCTSTR sourceTable, LPCTSTR connect)
{
    (void)attributes;
    (void)sourceTable;
    (void)connect;
    // Fields collected for an earlier table that was never appended are dropped here. Nothing
    // reaches the database yet, so a name already in use shows only when Append runs the
    // statement.
    Close();
    if (!m_pDatabase)
        CDaoException::Throw(AFX_DAO_ERR_NOT_OPEN, u"The database is not open.");
    m_pDatabase->CheckUpdatable();
    CheckName(CString(name));
    m_strName = CString(name);
    m_bNew = TRUE;
}

void CDaoTableDef::Append()
{
    if (!m_bNew)
        CDaoException::Throw(AFX_DAO_ERR_INVALID_OPERATION, u"Invalid operation.");
    if (m_newFields.empty())
        CDaoException::Throw(AFX_DAO_ERR_NO_FIELDS, u"No field defined--cannot append TableDef or Index.");
    std::u16string sql = u"CREATE TABLE " + DaoSql::QuoteIdentifier(m_strName.str()) + u" (";
    for (std::size_t i = 0; i < m_newFields.size(); ++i) {
        if (i)
            sql += u", ";
        sql += DaoSql::ColumnDefinition(m_newFields[i]);
    }
    sql += u")";
    CDaoConnection& connection = m_pDatabase->Connection();
    // The pending fields and m_bNew are cleared only after this succeeds. If it throws, the
    // definition is still there to be corrected and appended again.
    connection.Execute(sql);
    connection.SchemaChanged();
    m_newFields.clear();
    m_bNew = FALSE;
    m_bOpen = TRUE;
}

void CDaoTableDef::Close()
{
    m_bOpen = FALSE;
    m_bNew = FALSE;
    m_newFields.clear();
    m_strName.Empty();
}

BOOL CDaoTableDef::CanUpdate() const
{
    return IsOpen() && m_pDatabase && m_pDatabase->CanUpdate();
}

void CDaoTableDef::CheckOpen() const
{
    // The field methods call this before they look at m_bNew, so IsOpen has to hold for a table
    // still being created as well.
    if (!IsOpen() || !m_pDatabase)
        CDaoException::Throw(AFX_DAO_ERR_INVALID_OPERATION, u"Invalid operation.");
}

void CDaoTableDef::CreateField(LPCTSTR name, short type, long size, long attributes)
{
    CDaoFieldInfo info;
    info.m_strName = CString(name);
    info.m_nType = type;
    info.m_lSize = size;
    info.m_lAttributes = attributes;
    CreateField(info);
}

void CDaoTableDef::CreateField(CDaoFieldInfo& info)
{
    CheckOpen();
    m_pDatabase->CheckUpdatable();
    CheckName(info.m_strName);
    // No statement runs for a pending field, so a duplicate name is looked for here and reported
    // with SQLite's own code and wording. For an existing table SQLite finds it.
    if (m_bNew) {
        for (const auto& f : m_newFields)
            if (DaoValue::Fold(f.m_strName.str()) == DaoValue::Fold(info.m_strName.str()))
                CDaoException::Throw(SQLITE_ERROR, CString(u"duplicate column name: ") + info.m_strName);
        m_newFields.push_back(info);
        return;
    }
    CDaoConnection& connection = m_pDatabase->Connection();
    auto table = connection.GetTable(m_strName.str());
    // The rows a table has already get Null in a new field, so a required
    // field without a default value is added as an optional one (SQLite
    // refuses NOT NULL there, where the original engine left the old rows be).
    CDaoFieldInfo added = info;
    // The flag is changed on the copy, so the caller's info stays as it was. A Yes/No field still
    // becomes NOT NULL, which SQLite accepts because ColumnDefinition gives it a default of 0.
    if (added.m_strDefaultValue.IsEmpty())
        added.m_bRequired = FALSE;
    connection.Execute(u"ALTER TABLE " + table->quoted + u" ADD COLUMN " + DaoSql::ColumnDefinition(added));
    connection.SchemaChanged();
}

void CDaoTableDef::DeleteField(LPCTSTR name)
{
    CheckOpen();
    m_pDatabase->CheckUpdatable();
    std::u16string folded = DaoValue::Fold(CString(name).str());
    if (m_bNew) {
        for (auto it = m_newFields.begin(); it != m_newFields.end(); ++it)
            if (DaoValue::Fold(it->m_strName.str()) == folded) {
                m_newFields.erase(it);
                return;
            }
        ItemNotFound();
    }
    CDaoConnection& connection = m_pDatabase->Connection();
    auto table = connection.GetTable(m_strName.str());
    int index = table->Find(CString(name).str());
    if (index < 0)
        ItemNotFound();
    // SQLite refuses to drop a primary key, an indexed column or the last column left.
    connection.Execute(u"ALTER TABLE " + table->quoted + u" DROP COLUMN " +
                       table->columns[static_cast<std::size_t>(index)].quoted);
    connection.SchemaChanged();
}

void CDaoTableDef::DeleteField(int index)
{
    CheckOpen();
    if (index < 0 || index >= GetFieldCount())
        ItemNotFound();
    // The index is turned into a name first, so the other overload does the work for pending and
    // existing fields alike.
    CDaoFieldInfo info;
    GetFieldInfo(index, info);
    DeleteField(info.m_strName);
}

short CDaoTableDef::GetFieldCount()
{
    CheckOpen();
    if (m_bNew)
        return static_cast<short>(m_newFields.size());
    return static_cast<short>(m_pDatabase->Connection().GetTable(m_strName.str())->columns.size());
}

void CDaoTableDef::GetFieldInfo(int index, CDaoFieldInfo& info, DWORD options)
{
    CheckOpen();
    if (m_bNew) {
        if (index < 0 || index >= static_cast<int>(m_newFields.size()))
            ItemNotFound();
        DaoValue::Describe(PendingColumn(m_newFields[static_cast<std::size_t>(index)]), index, m_strName, options,
                           false, info);
        return;
    }
    auto table = m_pDatabase->Connection().GetTable(m_strName.str());
    if (index < 0 || index >= static_cast<int>(table->columns.size()))
        ItemNotFound();
    DaoValue::Describe(table->columns[static_cast<std::size_t>(index)], index, table->name, options, false, info);
}

void CDaoTableDef::GetFieldInfo(LPCTSTR name, CDaoFieldInfo& info, DWORD options)
{
    CheckOpen();
    if (m_bNew) {
        std::u16string folded = DaoValue::Fold(CString(name).str());
        for (std::size_t i = 0; i < m_newFields.size(); ++i)
            if (DaoValue::Fold(m_newFields[i].m_strName.str()) == folded) {
                GetFieldInfo(static_cast<int>(i), info, options);
                return;
            }
        ItemNotFound();
    }
    auto table = m_pDatabase->Connection().GetTable(m_strName.str());
    int index = table->Find(CString(name).str());
    if (index < 0)
        ItemNotFound();
    DaoValue::Describe(table->columns[static_cast<std::size_t>(index)], index, table->name, options, false, info);
}

long CDaoTableDef::GetRecordCount()
{
    CheckOpen();
    if (m_bNew)
        return 0;
    CDaoConnection& connection = m_pDatabase->Connection();
    auto table = connection.GetTable(m_strName.str());
    CDaoConnection::Statement s(connection, u"SELECT count(*) FROM " + table->quoted);
    // count(*) without GROUP BY gives exactly one row, 0 for an empty table, so one step is
    // enough.
    s.Step();
    return static_cast<long>(sqlite3_column_int64(s.get(), 0));
}
