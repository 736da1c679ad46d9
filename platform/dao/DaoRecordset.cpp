/*
 * Opens a table or query as a list of keys, walks that list one row at a time, and writes edits
 * back by rowid. A table, or a query that ParseQuery recognises as single-table, gives rowids
 * whose rows Load fetches on demand; any other query is read whole at Open, its keys being indexes
 * into m_staticRows, and cannot be updated. Each move ends in GoTo, which sets position, BOF, EOF
 * and the current row together. AddNew or Edit starts an edit buffer, SetFieldValue fills it, and
 * Update writes only the fields set; a completed move drops a pending edit.
 */
#include "platform/dao/DaoRecordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <unordered_map>

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoSql.h"
#include "platform/dao/DaoValue.h"

namespace {

// Declared noreturn, so that callers go straight on to the code that relies on the check having
// passed.
[[noreturn]] void NoCurrentRecord()
{
    CDaoException::Throw(AFX_DAO_ERR_NO_CURRENT_RECORD, u"No current record.");
}

[[noreturn]] void WithoutEdit()
{
    CDaoException::Throw(AFX_DAO_ERR_UPDATE_WITHOUT_EDIT, u"Update or CancelUpdate without AddNew or Edit.");
}

// Digits and a minus sign are ASCII, so widening char by char gives correct UTF-16.
std::u16string Number(long long n)
{
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// Rows read at once when a recordset is walked row by row.
constexpr long kReadAhead = 64;

// A query text as the engine reads it, and the key query of the one table it
// selects from, if it is such a query. Worked out once per text: readers open
// the same few queries again and again.
struct ParsedQuery {
    // What TranslateJet makes of the caller's text; the statement that runs when the query is not
    // a single-table one.
    std::u16string translated;
    bool singleTable = false;
    // Meaningful only when singleTable is true: `table` is the name handed to GetTable, while
    // `identifier` and `rest` go into the key query as they stand.
    DaoSql::SingleTableSelect select;
    // Keeps whatever follows the table name, so filter and order still apply: a query on T with
    // WHERE A=1 ORDER BY B becomes SELECT _rowid_ FROM T WHERE A=1 ORDER BY B. Empty for other
    // queries.
    std::u16string keySql;
};

// The whole text is the cache key, so the same query with two different literals takes two
// entries; the limit keeps such texts from piling up.
constexpr std::size_t kParsedQueryLimit = 2000;

// The reference returned points into the cache. Adding entries does not move it, but the clear at
// the limit destroys it, so a caller that may cause further parsing while using it needs a copy.
const ParsedQuery& ParseQuery(const std::u16string& text)
{
    static std::unordered_map<std::u16string, ParsedQuery> parsed;
    if (const auto found = parsed.find(text); found != parsed.end())
        return found->second;
    if (parsed.size() >= kParsedQueryLimit)
        parsed.clear();
    ParsedQuery query;
    query.translated = DaoSql::TranslateJet(text);
    query.singleTable = DaoSql::ParseSingleTableSelect(query.translated, query.select);
    if (query.singleTable)
        query.keySql = u"SELECT _rowid_ FROM " + query.select.identifier + query.select.rest;
    return parsed.emplace(text, std::move(query)).first->second;
}

}  // namespace

// The database is only pointed to and is looked at again by each Open; once open, the recordset
// shares ownership of the connection through m_connection.
CDaoRecordset::CDaoRecordset(CDaoDatabase* database) : m_pDatabase(database) {}

CDaoRecordset::~CDaoRecordset()
{
    Close();
}

namespace {

// Binds the values of "?" placeholders; a count that does not match the
// statement is a caller's mistake and an engine error.
void BindParams(sqlite3_stmt* stmt, const std::vector<COleVariant>& params)
{
    // SQLite treats a parameter left unbound as NULL, so without this check a missing value would
    // quietly match no rows instead of raising an error.
    if (sqlite3_bind_parameter_count(stmt) != static_cast<int>(params.size()))
        CDaoException::Throw(AFX_DAO_ERR_INVALID_OPERATION, u"The query's parameters do not match its values.");
    // Parameters are numbered from 1, the vector from 0.
    for (std::size_t i = 0; i < params.size(); ++i)
        DaoValue::Bind(stmt, static_cast<int>(i + 1), params[i]);
}

}  // namespace

void CDaoRecordset::Open(int type, LPCTSTR sql, int options)
{
    Open(type, sql, std::vector<COleVariant>(), options);
}

void CDaoRecordset::Open(int type, LPCTSTR sql, const std::vector<COleVariant>& params, int options)
{
    // Closing first means that an Open which throws while reading its keys leaves a closed
    // recordset, not the rows of the previous query.
    Close();
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        CDaoException::Throw(AFX_DAO_ERR_NOT_OPEN, u"The database is not open.");
    std::u16string text = sql ? std::u16string(sql) : std::u16string();
    if (text.empty())
        CDaoException::Throw(AFX_DAO_ERR_INVALID_OPERATION, u"Invalid operation.");
    auto connection = m_pDatabase->SharedConnection();
    int openType = type == AFX_DAO_USE_DEFAULT_TYPE ? dbOpenDynaset : type;

    // Results are gathered in locals and reach the members only after every statement has run.
    CDaoConnection::Keys tableKeys;
    std::vector<std::int64_t> keys;
    std::shared_ptr<const CDaoConnection::Table> table;
    std::vector<CDaoConnection::Column> staticColumns;
    std::vector<std::vector<COleVariant>> staticRows;
    // A table-type open always names a table, whatever the name looks like.
    if (openType == dbOpenTable || !DaoSql::IsQueryText(text)) {
        table = connection->GetTable(DaoSql::UnwrapName(text));
        tableKeys = connection->TableKeys(*table);
    } else if (const ParsedQuery& query = ParseQuery(text); query.singleTable) {
        // Only the rowids are read here; the rows themselves come later through Load, so a large
        // result costs one integer per row at first.
        table = connection->GetTable(query.select.table);
        CDaoConnection::Statement s(*connection, query.keySql);
        BindParams(s.get(), params);
        while (s.Step())
            keys.push_back(sqlite3_column_int64(s.get(), 0));
    } else {
        // Copied: a query run below may parse others.
        const std::u16string translated = query.translated;
        CDaoConnection::Statement s(*connection, translated);
        BindParams(s.get(), params);
        int n = sqlite3_column_count(s.get());
        for (int i = 0; i < n; ++i) {
            CDaoConnection::Column c;
            // SQLite owns these name and type strings and may release them with the statement, so
            // they are copied into the column at once.
            auto name = static_cast<const char16_t*>(sqlite3_column_name16(s.get(), i));
            c.name = CString(name ? name : u"");
            c.quoted = DaoSql::QuoteIdentifier(c.name.str());
            // Null for a computed column such as COUNT(*), which has no declared type;
            // TypeFromDeclared then gets an empty text.
            auto declared = static_cast<const char16_t*>(sqlite3_column_decltype16(s.get(), i));
            DaoSql::TypeFromDeclared(declared ? declared : u"", c.type, c.size);
            staticColumns.push_back(std::move(c));
        }
        while (s.Step()) {
            std::vector<COleVariant> row;
            row.reserve(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i)
                row.push_back(DaoValue::Read(s.get(), i, staticColumns[static_cast<std::size_t>(i)].type));
            // The key of a static row is its index in m_staticRows, taken before the row is added:
            // 0 for the first. Load can thus look up both kinds of recordset through m_keys.
            keys.push_back(static_cast<std::int64_t>(staticRows.size()));
            staticRows.push_back(std::move(row));
        }
    }

    // The statement just run tells whether rows kept from earlier reads are
    // still what the file holds.
    if (table)
        connection->SyncKeptRows();
    // From here on the recordset takes its new state. The kept rows were synchronised just before,
    // because the GoTo at the end may already take its row from them.
    m_connection = connection;
    m_table = table;
    m_generation = connection->SchemaGeneration();
    m_bKeyed = table != nullptr;
    if (tableKeys)
        m_keys.Share(std::move(tableKeys));
    else
        m_keys.Share(std::make_shared<const std::vector<std::int64_t>>(std::move(keys)));
    m_staticColumns = std::move(staticColumns);
    m_staticRows = std::move(staticRows);
    m_strSQL = CString(text);
    m_nOpenType = openType;
    // Writing needs a rowid to address, so a query that is not keyed is read-only whatever type
    // and options were asked for.
    m_bUpdatable = m_bKeyed && openType != dbOpenSnapshot && (options & dbReadOnly) == 0 && m_pDatabase->CanUpdate();
    m_bOpen = TRUE;
    // Both flags set with position -1 is the state of an empty recordset; GoTo replaces it when
    // there are keys.
    m_bEOF = m_bBOF = TRUE;
    m_nPos = -1;
    if (!m_keys.empty())
        GoTo(0, 1);
}

// Puts every state member back as if never opened and may be called repeatedly. m_pDatabase stays,
// so the object can be opened again. An edit not yet written is lost.
void CDaoRecordset::Close()
{
    m_connection.reset();
    m_table.reset();
    m_keys.clear();
    m_staticColumns.clear();
    m_staticRows.clear();
    m_row.reset();
    m_ahead.clear();
    // With -2, the first Load of index 0 counts as a step neither forward (-2 + 1 = -1) nor
    // backward (-3). Opening a recordset for a single row therefore does not start reading ahead
    // on that account.
    m_lastLoaded = -2;
    m_buffer.clear();
    m_dirty.clear();
    m_insert = WriteStatement();
    m_update = WriteStatement();
    m_fetchSql.clear();
    m_strSQL.Empty();
    m_bOpen = m_bUpdatable = m_bKeyed = m_bDeleted = FALSE;
    m_bEOF = m_bBOF = TRUE;
    m_nPos = -1;
    m_nEditMode = dbEditNone;
}

// Rows ---------------------------------------------------------------------

void CDaoRecordset::CheckOpen() const
{
    if (!m_bOpen)
        CDaoException::Throw(AFX_DAO_ERR_INVALID_OPERATION, u"Invalid operation.");
}

void CDaoRecordset::CheckCurrent() const
{
    // A recordset past either end reports no current record; the deleted state is told apart from
    // it, since there the position still lies between two neighbours.
    CheckOpen();
    if (m_bEOF || m_bBOF)
        NoCurrentRecord();
    if (m_bDeleted)
        CDaoException::Throw(AFX_DAO_ERR_RECORD_DELETED, u"Record is deleted.");
}

void CDaoRecordset::CheckUpdatable() const
{
    // Must come first: m_connection, used for the error below, is null while the recordset is
    // closed.
    CheckOpen();
    if (!m_bUpdatable)
        m_connection->Throw(AFX_DAO_ERR_READ_ONLY, u"Cannot update.  Database or object is read-only.");
}

// Makes the row at `index` the current one, trying the read-ahead window, then the rows kept by
// the connection, then the file. FALSE means the row no longer exists, and GoTo then drops its
// key. The index must lie within m_keys; GoTo and RefreshSchema see to that.
bool CDaoRecordset::Load(long index)
{
    std::int64_t key = m_keys[static_cast<std::size_t>(index)];
    if (!m_bKeyed) {
        // A copy, so m_staticRows stays whole and the row can be visited again.
        m_row = std::make_shared<std::vector<COleVariant>>(m_staticRows[static_cast<std::size_t>(key)]);
        return true;
    }
    // Rows are read by column position, so after a schema change both the column list and any rows
    // read under the old one must go.
    if (m_connection->SchemaGeneration() != m_generation) {
        m_table = m_connection->GetTable(m_table->name.str());
        m_generation = m_connection->SchemaGeneration();
        m_ahead.clear();
    }
    // A change made through the connection by someone else may have touched rows in the window;
    // the recordset's own writes are accounted for in Change.
    if (m_aheadChanges != m_connection->Changes())
        m_ahead.clear();
    // Only a step to a neighbouring index shows a walk worth reading ahead for. Going from 0 to 1
    // reads 1 to 64; going back from 99 to 98 reads 35 to 98. A jump elsewhere reads no window
    // here.
    bool forward = index == m_lastLoaded + 1, backward = index == m_lastLoaded - 1;
    m_lastLoaded = index;
    auto ahead = m_ahead.find(key);
    if (ahead == m_ahead.end() && (forward || backward)) {
        long last = static_cast<long>(m_keys.size()) - 1;
        if (forward)
            ReadAhead(index, std::min(last, index + kReadAhead - 1));
        else
            ReadAhead(std::max(0L, index - kReadAhead + 1), index);
        ahead = m_ahead.find(key);
    }
    if (ahead != m_ahead.end()) {
        // ReadAhead leaves an empty entry for a key it did not find, so an empty row here means
        // deleted, without asking the file again.
        bool found = !ahead->second.empty();
        if (found)
            m_row = std::make_shared<std::vector<COleVariant>>(std::move(ahead->second));
        // The values were moved out, so the entry must go. This also keeps the current row out of
        // the window, which Change relies on.
        m_ahead.erase(ahead);
        return found;
    }
    // The row is shared with the connection, not copied; Update looks at the use count before
    // writing into it.
    if (CDaoConnection::Row kept = m_connection->KeptRow(m_table->quoted, key)) {
        m_row = std::move(kept);
        return true;
    }
    // A reader that opens the table anew for each next row: the rows from
    // this one on are read at once and kept for the next openings.
    if (index > 0 && m_connection->LastFetched(m_table->quoted) == m_keys[static_cast<std::size_t>(index - 1)]) {
        const long last = std::min(static_cast<long>(m_keys.size()) - 1, index + kReadAhead - 1);
        ReadAhead(index, last);
        bool found = false;
        for (auto& [readKey, values] : m_ahead) {
            if (values.empty())
                continue;
            // The connection and, for the row asked for, m_row hold the same object from here on.
            auto row = std::make_shared<std::vector<COleVariant>>(std::move(values));
            if (readKey == key) {
                m_row = row;
                found = true;
            }
            m_connection->KeepRow(m_table->quoted, readKey, std::move(row));
        }
        // The values have been moved into the kept rows, so what is left in the window is hollow
        // and would read as deleted.
        m_ahead.clear();
        // Records the end of the window, not the row asked for. After reading 1 to 64, the next
        // openings find those rows kept, and the one that asks for 65 matches the last key and
        // reads 65 to 128.
        m_connection->Fetched(m_table->quoted, m_keys[static_cast<std::size_t>(last)]);
        return found;
    }
    // Written when first needed: most openings find their rows kept.
    if (m_fetchSql.empty())
        m_fetchSql = u"SELECT * FROM " + m_table->quoted + u" WHERE _rowid_=?1";
    {
        CDaoConnection::Statement s(*m_connection, m_fetchSql);
        s.BindInt(1, key);
        // No row under this rowid any more.
        if (!s.Step())
            return false;
        std::size_t n = m_table->columns.size();
        std::vector<COleVariant> values(n);
        for (std::size_t i = 0; i < n; ++i)
            values[i] = DaoValue::Read(s.get(), static_cast<int>(i), m_table->columns[i].type);
        m_row = std::make_shared<std::vector<COleVariant>>(std::move(values));
    }
    m_connection->KeepRow(m_table->quoted, key, m_row);
    m_connection->Fetched(m_table->quoted, key);
    return true;
}

// Replaces the window with the rows from `first` to `last`, both included, which may span at most
// kReadAhead keys. The engine may return them in any order, so they are stored by key.
void CDaoRecordset::ReadAhead(long first, long last)
{
    m_ahead.clear();
    // The list always has 64 parameters, so each table needs one statement text only. A shorter
    // window leaves the rest unbound, hence NULL, which matches no rowid: 20 keys fill ?1 to ?20
    // and ?21 to ?64 find nothing.
    static const std::u16string sqlTail = [] {
        std::u16string params;
        for (long k = 1; k <= kReadAhead; ++k)
            params += (k > 1 ? u"," : u"") + (u"?" + Number(k));
        return u" WHERE _rowid_ IN (" + params + u")";
    }();
    CDaoConnection::Statement s(*m_connection, u"SELECT _rowid_, * FROM " + m_table->quoted + sqlTail);
    for (long i = first; i <= last; ++i) {
        s.BindInt(static_cast<int>(i - first + 1), m_keys[static_cast<std::size_t>(i)]);
        m_ahead[m_keys[static_cast<std::size_t>(i)]];  // deleted unless read below
    }
    std::size_t n = m_table->columns.size();
    while (s.Step()) {
        std::vector<COleVariant>& row = m_ahead[sqlite3_column_int64(s.get(), 0)];
        row.resize(n);
        // Column 0 of the result is the rowid, so table column i stands at i + 1.
        for (std::size_t i = 0; i < n; ++i)
            row[i] = DaoValue::Read(s.get(), static_cast<int>(i + 1), m_table->columns[i].type);
    }
    m_aheadChanges = m_connection->Changes();
}

// Runs a write of this recordset without losing the window. The row written is the current one,
// already taken out of the window, or a new one, so the rows ahead stay usable and the change
// count is moved along. A window that was out of date before the write stays so.
template <typename F>
void CDaoRecordset::Change(F&& write)
{
    bool current = m_aheadChanges == m_connection->Changes();
    write();
    if (current)
        m_aheadChanges = m_connection->Changes();
}

// Lands on the first row at or beyond `index` that still exists, searching towards the end, or
// towards the start when `direction` is negative. Running off an end sets BOF or EOF and does not
// throw; an empty list sets both.
void CDaoRecordset::GoTo(long index, int direction)
{
    m_bDeleted = FALSE;
    for (;;) {
        long size = static_cast<long>(m_keys.size());
        if (index < 0) {
            m_nPos = -1;
            m_bBOF = TRUE;
            m_bEOF = size == 0;
            return;
        }
        if (index >= size) {
            m_nPos = size;
            m_bEOF = TRUE;
            m_bBOF = size == 0;
            return;
        }
        if (Load(index)) {
            m_nPos = index;
            m_bEOF = m_bBOF = FALSE;
            return;
        }
        // Deleted since the keys were read (not through this recordset).
        m_keys.EraseAt(static_cast<std::size_t>(index));
        if (direction < 0)
            --index;
    }
}

void CDaoRecordset::EndEdit()
{
    m_nEditMode = dbEditNone;
    m_buffer.clear();
    m_dirty.clear();
}

// Returns the INSERT or UPDATE for the fields now marked dirty, rebuilding it only when table,
// mode or the set of fields differ from last time. A loop that sets the same fields in each record
// builds its text once.
CDaoRecordset::WriteStatement& CDaoRecordset::WriteStatementFor(WriteStatement& kept)
{
    if (kept.table == m_table && kept.mode == m_nEditMode && kept.dirty == m_dirty)
        return kept;
    // For an edit with no field set the text stays empty; Update checks for that before running
    // it.
    kept = WriteStatement();
    const auto& columns = m_table->columns;
    for (std::size_t i = 0; i < m_dirty.size(); ++i)
        if (m_dirty[i])
            kept.set.push_back(i);
    const auto& set = kept.set;
    if (m_nEditMode == dbEditAdd) {
        // Fields not set are left out, so the engine fills in their defaults. With columns Id,
        // Name, Age and the last two set, `set` is {1, 2} and the text names Name and Age with ?1
        // and ?2.
        kept.sql = u"INSERT INTO " + m_table->quoted;
        if (set.empty()) {
            kept.sql += u" DEFAULT VALUES";
        } else {
            std::u16string names, params;
            for (std::size_t k = 0; k < set.size(); ++k) {
                if (k) {
                    names += u", ";
                    params += u", ";
                }
                names += columns[set[k]].quoted;
                params += u"?" + Number(static_cast<long long>(k + 1));
            }
            kept.sql += u" (" + names + u") VALUES (" + params + u")";
        }
    } else if (!set.empty()) {
        kept.sql = u"UPDATE " + m_table->quoted + u" SET ";
        for (std::size_t k = 0; k < set.size(); ++k) {
            if (k)
                kept.sql += u", ";
            kept.sql += columns[set[k]].quoted + u"=?" + Number(static_cast<long long>(k + 1));
        }
        // The rowid takes the number after the last field: two fields use ?1 and ?2, the key ?3.
        // Update binds in the same order.
        kept.sql += u" WHERE _rowid_=?" + Number(static_cast<long long>(set.size() + 1));
        kept.keyKept = std::none_of(set.begin(), set.end(), [&](std::size_t i) { return columns[i].counter; });
    }
    kept.table = m_table;
    kept.mode = m_nEditMode;
    kept.dirty = m_dirty;
    return kept;
}

void CDaoRecordset::MoveFirst()
{
    // The edit is dropped before the check for rows, so it is gone even when the move throws;
    // MoveNext, MovePrev and Move check first and leave it in place.
    CheckOpen();
    EndEdit();
    if (m_keys.empty())
        NoCurrentRecord();
    GoTo(0, 1);
}

void CDaoRecordset::MoveLast()
{
    CheckOpen();
    EndEdit();
    if (m_keys.empty())
        NoCurrentRecord();
    // Searches backward, so that if the last rows have been deleted elsewhere the move ends on the
    // last one left.
    GoTo(static_cast<long>(m_keys.size()) - 1, -1);
}

void CDaoRecordset::MoveNext()
{
    CheckOpen();
    if (m_bEOF)
        NoCurrentRecord();
    EndEdit();
    // Delete has already removed the key, so m_nPos names the row after the deleted one; adding 1
    // would skip it.
    GoTo(m_bDeleted ? m_nPos : m_nPos + 1, 1);
}

void CDaoRecordset::MovePrev()
{
    CheckOpen();
    if (m_bBOF)
        NoCurrentRecord();
    EndEdit();
    // At EOF the size is taken anew instead of using m_nPos, because an AddNew may have appended
    // keys since the end was reached.
    GoTo(m_bEOF ? static_cast<long>(m_keys.size()) - 1 : m_nPos - 1, -1);
}

void CDaoRecordset::Move(long rows)
{
    CheckOpen();
    if (m_keys.empty() || (m_bEOF && rows >= 0) || (m_bBOF && rows <= 0))
        NoCurrentRecord();
    EndEdit();
    // Move(0) loads the current row again; if it was deleted elsewhere, the next one left becomes
    // current.
    if (rows == 0) {
        if (m_bDeleted)
            CDaoException::Throw(AFX_DAO_ERR_RECORD_DELETED, u"Record is deleted.");
        GoTo(m_nPos, 1);
        return;
    }
    // Example: keys 10, 20, 30, 40 with 20 deleted at position 1 leave 10, 30, 40. Move(1) starts
    // from 0 and reaches 30; Move(-1) starts from 1 and reaches 10.
    long base = m_nPos;
    if (m_bEOF)
        base = static_cast<long>(m_keys.size());
    else if (m_bBOF)
        base = -1;
    else if (m_bDeleted && rows > 0)
        base = m_nPos - 1;  // the deleted row stood just before the row now at m_nPos
    GoTo(base + rows, rows > 0 ? 1 : -1);
}

long CDaoRecordset::GetAbsolutePosition() const
{
    if (!m_bOpen || m_bEOF || m_bBOF || m_bDeleted)
        return -1;
    return m_nPos;
}

void CDaoRecordset::SetAbsolutePosition(long position)
{
    CheckOpen();
    // Unlike a move, a position outside the list is an error and does not lead to BOF or EOF.
    if (position < 0 || position >= static_cast<long>(m_keys.size()))
        CDaoException::Throw(AFX_DAO_ERR_INVALID_ARGUMENT, u"Invalid argument.");
    EndEdit();
    GoTo(position, 1);
}

long CDaoRecordset::GetRecordCount() const
{
    CheckOpen();
    // Complete from the moment of opening, as all keys are read then. Rows deleted elsewhere still
    // count until a move comes upon them; rows added elsewhere do not.
    return static_cast<long>(m_keys.size());
}

// Fields -------------------------------------------------------------------

void CDaoRecordset::RefreshSchema()
{
    // Static columns belong to the result already read, so only keyed recordsets follow the
    // schema.
    if (!m_bKeyed || m_connection->SchemaGeneration() == m_generation)
        return;
    m_table = m_connection->GetTable(m_table->name.str());
    m_generation = m_connection->SchemaGeneration();
    // The buffer and dirty flags are indexed by the old columns and cannot be carried over; Update
    // then reports that there is no edit.
    if (m_nEditMode != dbEditNone)
        EndEdit();
    // The current row is read again in its new shape. If it is gone its key stays in the list, and
    // a following MoveNext tries that position, finds nothing and erases it.
    if (!m_bEOF && !m_bBOF && !m_bDeleted && !Load(m_nPos))
        m_bDeleted = TRUE;
}

int CDaoRecordset::FieldCount() const
{
    return static_cast<int>(m_bKeyed ? m_table->columns.size() : m_staticColumns.size());
}

// Does no range check; callers pass an index through CheckIndex or count up to FieldCount.
const CDaoConnection::Column& CDaoRecordset::ColumnAt(int index) const
{
    return m_bKeyed ? m_table->columns[static_cast<std::size_t>(index)]
                    : m_staticColumns[static_cast<std::size_t>(index)];
}

void CDaoRecordset::CheckIndex(int index)
{
    CheckOpen();
    // Comes before the range test, so the index is judged against the columns as they are now.
    RefreshSchema();
    if (index < 0 || index >= FieldCount())
        CDaoException::Throw(AFX_DAO_ERR_ITEM_NOT_FOUND, u"Item not found in this collection.");
}

int CDaoRecordset::FieldIndex(LPCTSTR name)
{
    CheckOpen();
    RefreshSchema();
    std::u16string wanted = name ? std::u16string(name) : std::u16string();
    int index = -1;
    if (m_bKeyed) {
        index = m_table->Find(wanted);
    } else {
        std::u16string folded = DaoValue::Fold(wanted);
        // Stops at the first match: when a join yields two columns of the same name, the second
        // can be reached by index only.
        for (std::size_t i = 0; i < m_staticColumns.size() && index < 0; ++i)
            if (DaoValue::Fold(m_staticColumns[i].name.str()) == folded)
                index = static_cast<int>(i);
    }
    if (index < 0)
        CDaoException::Throw(AFX_DAO_ERR_ITEM_NOT_FOUND, u"Item not found in this collection.");
    return index;
}

short CDaoRecordset::GetFieldCount()
{
    CheckOpen();
    RefreshSchema();
    return static_cast<short>(FieldCount());
}

void CDaoRecordset::GetFieldInfo(int index, CDaoFieldInfo& info, DWORD options)
{
    CheckIndex(index);
    DaoValue::Describe(ColumnAt(index), index, m_bKeyed ? m_table->name : CString(), options, CanUpdate(), info);
}

void CDaoRecordset::GetFieldInfo(LPCTSTR name, CDaoFieldInfo& info, DWORD options)
{
    GetFieldInfo(FieldIndex(name), info, options);
}

COleVariant CDaoRecordset::GetFieldValue(int index)
{
    CheckIndex(index);
    const auto i = static_cast<std::size_t>(index);
    // While adding, every field comes from the buffer. While editing, only fields already set do;
    // the others come from the row, which Edit has checked to be current.
    if (m_nEditMode == dbEditAdd || (m_nEditMode == dbEditInProgress && m_dirty[i]))
        return m_buffer[i];
    if (m_nEditMode == dbEditInProgress)
        return (*m_row)[i];
    CheckCurrent();
    return (*m_row)[static_cast<std::size_t>(index)];
}

COleVariant CDaoRecordset::GetFieldValue(LPCTSTR name)
{
    return GetFieldValue(FieldIndex(name));
}

void CDaoRecordset::GetFieldValue(LPCTSTR name, COleVariant& value)
{
    value = GetFieldValue(FieldIndex(name));
}

void CDaoRecordset::GetFieldValue(int index, COleVariant& value)
{
    value = GetFieldValue(index);
}

void CDaoRecordset::SetFieldValue(int index, const COleVariant& value)
{
    CheckIndex(index);
    // Checked after CheckIndex, whose schema refresh may itself have ended the edit.
    if (m_nEditMode == dbEditNone)
        WithoutEdit();
    const CDaoConnection::Column& column = ColumnAt(index);
    if (column.counter && m_nEditMode == dbEditInProgress)
        CDaoException::Throw(3164, u"Field cannot be updated.");
    // Converted before the field is marked, so a conversion that throws leaves it unset.
    m_buffer[static_cast<std::size_t>(index)] = DaoValue::Coerce(column, value);
    m_dirty[static_cast<std::size_t>(index)] = 1;
}

void CDaoRecordset::SetFieldValue(LPCTSTR name, const COleVariant& value)
{
    SetFieldValue(FieldIndex(name), value);
}

void CDaoRecordset::SetFieldValue(LPCTSTR name, LPCTSTR value)
{
    // A null pointer stores Null, whereas an empty string is passed on as text.
    SetFieldValue(FieldIndex(name), value ? COleVariant(value) : COleVariant::Null());
}

void CDaoRecordset::SetFieldValue(int index, LPCTSTR value)
{
    SetFieldValue(index, value ? COleVariant(value) : COleVariant::Null());
}

void CDaoRecordset::SetFieldValueNull(LPCTSTR name)
{
    SetFieldValue(FieldIndex(name), COleVariant::Null());
}

void CDaoRecordset::SetFieldValueNull(int index)
{
    SetFieldValue(index, COleVariant::Null());
}

// Changes ------------------------------------------------------------------

void CDaoRecordset::AddNew()
{
    // An updatable recordset is always keyed, so the columns used below are those of the table.
    CheckUpdatable();
    RefreshSchema();
    EndEdit();
    int n = FieldCount();
    m_buffer.clear();
    // These values serve reading during the add. None is marked dirty, so Update does not send
    // them and the engine applies its own defaults.
    for (int i = 0; i < n; ++i)
        m_buffer.push_back(DaoValue::Initial(ColumnAt(i)));
    m_dirty.assign(static_cast<std::size_t>(n), 0);
    m_nEditMode = dbEditAdd;
}

void CDaoRecordset::Edit()
{
    CheckUpdatable();
    // Goes before CheckCurrent because the refresh may find the row deleted.
    RefreshSchema();
    CheckCurrent();
    EndEdit();
    // Only the fields set are held here: the others are read from the row,
    // which no other change reaches while the edit lasts.
    m_buffer.resize(m_row->size());
    m_dirty.assign(m_row->size(), 0);
    m_nEditMode = dbEditInProgress;
}

void CDaoRecordset::Update()
{
    CheckOpen();
    if (m_nEditMode == dbEditNone)
        WithoutEdit();
    RefreshSchema();
    if (m_nEditMode == dbEditNone)  // the fields changed under the edit
        WithoutEdit();

    if (m_nEditMode == dbEditAdd) {
        WriteStatement& insert = WriteStatementFor(m_insert);
        // If the statement throws, EndEdit is not reached: the buffer and mode stay, and the
        // caller can correct a value and call Update again or cancel.
        Change([&] {
            CDaoConnection::Statement s(*m_connection, insert.sql, insert.hint);
            // Grown before the loop, since a resize between bindings could move entries already
            // handed to Bind.
            if (m_bindText.size() < insert.set.size())
                m_bindText.resize(insert.set.size());
            for (std::size_t k = 0; k < insert.set.size(); ++k)
                DaoValue::Bind(s.get(), static_cast<int>(k + 1), m_buffer[insert.set[k]], m_bindText[k]);
            s.Step();
        });
        // Read before any other insert on this connection can replace it. The new key goes to the
        // end whatever the query's order, and the current position does not move.
        m_keys.push_back(sqlite3_last_insert_rowid(m_connection->Handle()));
        EndEdit();
        return;
    }

    WriteStatement& update = WriteStatementFor(m_update);
    const auto& set = update.set;
    // An Edit followed by Update with no field set writes nothing and simply ends.
    if (!set.empty()) {
        Change([&] {
            CDaoConnection::Statement s(*m_connection, update.sql, update.hint);
            if (update.keyKept)
                s.KeepsRows();
            if (m_bindText.size() < set.size())
                m_bindText.resize(set.size());
            for (std::size_t k = 0; k < set.size(); ++k)
                DaoValue::Bind(s.get(), static_cast<int>(k + 1), m_buffer[set[k]], m_bindText[k]);
            const std::int64_t key = m_keys[static_cast<std::size_t>(m_nPos)];
            s.BindInt(static_cast<int>(set.size() + 1), key);
            if (update.keyKept)
                m_connection->UpdateRow(s, m_table->quoted, key);
            else
                s.Step();
        });
        // Written in place when no other holds the row (rows kept or read by
        // another recordset are shared and never change); a row is always
        // made as a vector of its own, never a const one.
        if (m_row.use_count() == 1) {
            auto& values = const_cast<std::vector<COleVariant>&>(*m_row);
            for (std::size_t i : set)
                values[i] = std::move(m_buffer[i]);
        } else {
            // Others still hold the old row, so the new values go into a copy that replaces it
            // here only.
            auto values = std::make_shared<std::vector<COleVariant>>(*m_row);
            for (std::size_t i : set)
                (*values)[i] = std::move(m_buffer[i]);
            m_row = std::move(values);
        }
    }
    EndEdit();
}

void CDaoRecordset::CancelUpdate()
{
    CheckOpen();
    if (m_nEditMode == dbEditNone)
        WithoutEdit();
    EndEdit();
}

void CDaoRecordset::Delete()
{
    CheckUpdatable();
    CheckCurrent();
    EndEdit();
    Change([&] {
        CDaoConnection::Statement s(*m_connection, u"DELETE FROM " + m_table->quoted + u" WHERE _rowid_=?1");
        s.BindInt(1, m_keys[static_cast<std::size_t>(m_nPos)]);
        s.Step();
    });
    // m_nPos now names the following row, or the size of the list if the last row was deleted.
    // There is no current record until the next move, and m_bDeleted tells the moves how to count.
    m_keys.EraseAt(static_cast<std::size_t>(m_nPos));
    m_row.reset();
    m_bDeleted = TRUE;
}
