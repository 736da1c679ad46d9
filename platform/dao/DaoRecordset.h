#pragma once
// CDaoRecordset: the rows of a table or of a query, with a current row.
//
// A table name or a query on one table ("SELECT * FROM t [WHERE ...]
// [ORDER BY ...]") keeps the keys of its rows in the order asked for (a table
// in ID order): a row added through the recordset comes last, a deleted row
// is skipped, and rows can be edited, added and deleted. Any other query is
// read once and cannot be changed. Queries are written in Jet SQL: [names],
// TRUE and FALSE as -1 and 0, Like with * ? # wildcards, text compared
// without regard to case.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/afx/String.h"
#include "platform/afx/Types.h"
#include "platform/dao/DaoConnection.h"
#include "platform/dao/DaoConstants.h"
#include "platform/dao/DaoFieldInfo.h"
#include "platform/dao/OleVariant.h"

class CDaoDatabase;

class CDaoRecordset {
public:
    explicit CDaoRecordset(CDaoDatabase* database = nullptr);
    virtual ~CDaoRecordset();
    CDaoRecordset(const CDaoRecordset&) = delete;
    CDaoRecordset& operator=(const CDaoRecordset&) = delete;

    CDaoDatabase* m_pDatabase;

    // type: dbOpenDynaset (the default), dbOpenTable or dbOpenSnapshot (read
    // only); sql: a query or a table name (always a table name for
    // dbOpenTable). The first row is current.
    virtual void Open(int type = AFX_DAO_USE_DEFAULT_TYPE, LPCTSTR sql = nullptr, int options = 0);
    // The same for a query whose values are written as "?" placeholders and
    // given in order: a value never becomes part of the statement, whatever
    // quotes or SQL it holds.
    void Open(int type, LPCTSTR sql, const std::vector<COleVariant>& params, int options = 0);
    virtual void Close();

    BOOL IsOpen() const { return m_bOpen; }
    BOOL IsEOF() const { return m_bEOF; }
    BOOL IsBOF() const { return m_bBOF; }
    BOOL CanUpdate() const { return m_bOpen && m_bUpdatable; }
    BOOL CanAppend() const { return CanUpdate(); }
    BOOL CanScroll() const { return TRUE; }
    CString GetSQL() const { return m_strSQL; }
    CString GetName() const { return m_strSQL; }
    short GetType() const { return static_cast<short>(m_nOpenType); }

    // Moves. On an empty recordset, past EOF or before BOF, and from a
    // deleted row where no row is left, a move is an engine error ("No
    // current record."); moving off the last or first row sets EOF or BOF.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrev();
    void Move(long rows);
    // 0-based position of the current row; -1 when there is none.
    long GetAbsolutePosition() const;
    void SetAbsolutePosition(long position);
    // The number of rows (added rows counted, deleted ones not).
    long GetRecordCount() const;

    short GetFieldCount();
    void GetFieldInfo(int index, CDaoFieldInfo& info, DWORD options = AFX_DAO_PRIMARY_INFO);
    void GetFieldInfo(LPCTSTR name, CDaoFieldInfo& info, DWORD options = AFX_DAO_PRIMARY_INFO);

    // Values come typed by the field's type (Text and Memo VT_BSTR, Yes/No
    // VT_BOOL, Integer VT_I2, Long VT_I4, ...) or VT_NULL. While a row is
    // being edited or added they are the values set so far.
    COleVariant GetFieldValue(LPCTSTR name);
    COleVariant GetFieldValue(int index);
    void GetFieldValue(LPCTSTR name, COleVariant& value);
    void GetFieldValue(int index, COleVariant& value);

    // Only between Edit or AddNew and Update. The value is converted to the
    // field's type at once; text longer than a Text field is an engine error.
    void SetFieldValue(LPCTSTR name, const COleVariant& value);
    void SetFieldValue(int index, const COleVariant& value);
    void SetFieldValue(LPCTSTR name, LPCTSTR value);
    void SetFieldValue(int index, LPCTSTR value);
    void SetFieldValue(LPCTSTR name, const CString& value) { SetFieldValue(name, COleVariant(value)); }
    void SetFieldValue(int index, const CString& value) { SetFieldValue(index, COleVariant(value)); }
    void SetFieldValueNull(LPCTSTR name);
    void SetFieldValueNull(int index);

    // AddNew and Update append a row (unset fields get their defaults, the
    // counter its next value); the row that was current stays current and the
    // new row is the last. Edit and Update change the current row, writing the
    // fields that were set. A move or Close cancels an edit.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    // Deletes the current row; it stays current but cannot be read until the
    // next move.
    void Delete();
    short GetEditMode() const { return m_nEditMode; }

private:
    void CheckOpen() const;
    void CheckCurrent() const;
    // After a field was added or dropped: the table's fields read again, and
    // the current row with them.
    void RefreshSchema();
    int FieldCount() const;
    int FieldIndex(LPCTSTR name);
    void CheckIndex(int index);
    const CDaoConnection::Column& ColumnAt(int index) const;
    void CheckUpdatable() const;
    void EndEdit();
    // Makes row `index` current, skipping rows deleted since the keys were
    // read in the direction of the move; EOF or BOF when none is left.
    void GoTo(long index, int direction);
    bool Load(long index);
    // Reads the rows of keys [first, last] into m_ahead.
    void ReadAhead(long first, long last);
    // Runs a change of this recordset's own: rows read ahead stay current.
    template <typename F>
    void Change(F&& write);

    std::shared_ptr<CDaoConnection> m_connection;
    std::shared_ptr<const CDaoConnection::Table> m_table;  // the table of a keyed recordset
    unsigned m_generation = 0;
    std::u16string m_fetchSql;
    CString m_strSQL;
    int m_nOpenType = dbOpenDynaset;
    BOOL m_bOpen = FALSE;
    BOOL m_bUpdatable = FALSE;
    BOOL m_bKeyed = FALSE;

    // A keyed recordset's row ids, or the row numbers of a query read once.
    // A table's list is the connection's own, shared until a row is added or
    // deleted here: then this recordset takes a copy of its own.
    class Keys {
    public:
        std::int64_t operator[](std::size_t index) const { return (*m_shared)[index]; }
        std::size_t size() const { return m_shared ? m_shared->size() : 0; }
        bool empty() const { return size() == 0; }
        void clear()
        {
            m_shared.reset();
            m_own.reset();
        }
        void Share(CDaoConnection::Keys keys)
        {
            m_own.reset();
            m_shared = std::move(keys);
        }
        void push_back(std::int64_t key) { Own().push_back(key); }
        void EraseAt(std::size_t index) { Own().erase(Own().begin() + static_cast<std::ptrdiff_t>(index)); }

    private:
        std::vector<std::int64_t>& Own()
        {
            if (!m_own) {
                m_own = m_shared ? std::make_shared<std::vector<std::int64_t>>(*m_shared)
                                 : std::make_shared<std::vector<std::int64_t>>();
                m_shared = m_own;
            }
            return *m_own;
        }
        CDaoConnection::Keys m_shared;
        std::shared_ptr<std::vector<std::int64_t>> m_own;  // the same list when it is this recordset's own
    };
    Keys m_keys;
    std::vector<CDaoConnection::Column> m_staticColumns;
    std::vector<std::vector<COleVariant>> m_staticRows;

    long m_nPos = -1;
    BOOL m_bEOF = TRUE;
    BOOL m_bBOF = TRUE;
    BOOL m_bDeleted = FALSE;  // the current row was deleted
    CDaoConnection::Row m_row;  // the current row's values

    // Rows read ahead while moving row by row, by key (no values: deleted);
    // valid while the connection has made no other change.
    std::unordered_map<std::int64_t, std::vector<COleVariant>> m_ahead;
    std::uint64_t m_aheadChanges = 0;
    long m_lastLoaded = -2;

    short m_nEditMode = dbEditNone;
    // The values set since Edit or AddNew; an edited row's other fields are
    // read from m_row, which stays as it was when the edit began.
    std::vector<COleVariant> m_buffer;
    std::vector<char> m_dirty;

    // The text of the last INSERT or UPDATE written, for the same fields set
    // (rows are mostly written one after another with the same fields): the
    // connection keeps the statement prepared under it.
    struct WriteStatement {
        std::shared_ptr<const CDaoConnection::Table> table;  // the schema it was written for
        short mode = dbEditNone;
        std::vector<char> dirty;
        std::vector<std::size_t> set;
        std::u16string sql;
        bool keyKept = false;
        CDaoConnection::StatementHint hint;
    };
    // The text bound to the write being made, read by the engine in place
    // until the statement is reset (kept: rows are written one after another).
    std::vector<std::string> m_bindText;
    WriteStatement m_insert;
    WriteStatement m_update;
    WriteStatement& WriteStatementFor(WriteStatement& kept);
};
