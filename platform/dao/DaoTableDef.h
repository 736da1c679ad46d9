#pragma once
// CDaoTableDef: the definition of one table: open an existing table, or
// create a new one from its fields and append it to the database; add and
// drop fields of a table at any time, populated or not.
#include <vector>

#include "platform/afx/String.h"
#include "platform/afx/Types.h"
#include "platform/dao/DaoConstants.h"
#include "platform/dao/DaoFieldInfo.h"

class CDaoDatabase;

class CDaoTableDef {
public:
    explicit CDaoTableDef(CDaoDatabase* database);
    virtual ~CDaoTableDef();
    CDaoTableDef(const CDaoTableDef&) = delete;
    CDaoTableDef& operator=(const CDaoTableDef&) = delete;

    CDaoDatabase* m_pDatabase;

    // Open an existing table (its name matched ignoring case).
    virtual void Open(LPCTSTR name);
    // A new table with no fields yet: CreateField adds them, Append writes it.
    // Names of tables and fields have 1 to 64 characters, no leading blank,
    // no control character and none of . ! ` [ ] (an engine error).
    virtual void Create(LPCTSTR name, long attributes = 0, LPCTSTR sourceTable = nullptr, LPCTSTR connect = nullptr);
    virtual void Append();
    virtual void Close();

    BOOL IsOpen() const { return m_bOpen || m_bNew; }
    BOOL CanUpdate() const;
    CString GetName() const { return m_strName; }
    CString GetSourceTableName() const { return CString(); }
    CString GetConnect() const { return CString(); }

    // A field of type, size (characters of a Text field) and attributes
    // (dbAutoIncrField for the counter). On an appended table it is added at
    // once, as the last field.
    void CreateField(LPCTSTR name, short type, long size, long attributes = 0);
    // A field from a full description (name, type, size, attributes, required,
    // default value); the description of a field of another database makes
    // the same field.
    void CreateField(CDaoFieldInfo& info);
    void DeleteField(LPCTSTR name);
    void DeleteField(int index);

    short GetFieldCount();
    void GetFieldInfo(int index, CDaoFieldInfo& info, DWORD options = AFX_DAO_PRIMARY_INFO);
    void GetFieldInfo(LPCTSTR name, CDaoFieldInfo& info, DWORD options = AFX_DAO_PRIMARY_INFO);
    long GetRecordCount();

private:
    void CheckOpen() const;

    CString m_strName;
    BOOL m_bOpen = FALSE;
    BOOL m_bNew = FALSE;
    std::vector<CDaoFieldInfo> m_newFields;  // of a created table not yet appended
};
