#pragma once
// CDaoDatabase: one database file. Opening a file that is already open (by
// any CDaoDatabase) hands back its open connection, so opening by name on
// every call costs nothing; closing keeps the connection for the next open.
// Copying, moving or deleting the file through the file functions of the
// platform first releases the connection.
#include <cstdint>
#include <memory>

#include "platform/afx/String.h"
#include "platform/afx/Types.h"
#include "platform/dao/DaoConstants.h"
#include "platform/dao/DaoTableDefInfo.h"

class CDaoConnection;

class CDaoDatabase {
public:
    CDaoDatabase();
    virtual ~CDaoDatabase();
    CDaoDatabase(const CDaoDatabase&) = delete;
    CDaoDatabase& operator=(const CDaoDatabase&) = delete;

    // The file name's last part is matched ignoring letter case. A missing or
    // damaged file is an engine error. Exclusive use is not enforced between
    // programs; read-only refuses every change made through this object.
    virtual void Open(LPCTSTR name, BOOL exclusive = FALSE, BOOL readOnly = FALSE, LPCTSTR connect = u"");
    // A new empty database; an engine error when the file exists.
    virtual void Create(LPCTSTR name, LPCTSTR locale = dbLangGeneral, int options = 0);
    virtual void Close();

    BOOL IsOpen() const { return m_connection != nullptr; }
    BOOL CanUpdate() const { return IsOpen() && !m_bReadOnly; }
    // The path as opened, its file name in the letter case found on disk
    // (asked on nearly every call of the document: no copy is made).
    const CString& GetName() const { return m_strName; }
    CString GetConnect() const { return m_strConnect; }

    // Tables in name order; the engine's own tables are not listed.
    short GetTableDefCount();
    void GetTableDefInfo(int index, CDaoTableDefInfo& info, DWORD options = AFX_DAO_PRIMARY_INFO);
    void GetTableDefInfo(LPCTSTR name, CDaoTableDefInfo& info, DWORD options = AFX_DAO_PRIMARY_INFO);
    void DeleteTableDef(LPCTSTR name);

    // Close every pooled connection (at the end of a test, or before the
    // program ends); the next open opens the file again.
    static void ReleaseAllConnections();
    // Close the files that no open database object uses any more (the
    // projects the program no longer works in), so that nothing of theirs
    // stays open beside them; the next open opens the file again.
    static void ReleaseUnusedConnections();
    // Counts the statements that changed data or schema and the files
    // closed, in every database of the process: a copy in memory of what was
    // read stays current while this count stays the same.
    static std::uint64_t ChangeCount();

    // The times the open file was found written anew in place while the
    // program had it open (a backup copied over it), looked at now: a copy
    // kept in memory of what was read from it is stale once this moves.
    // unreadable: the engine's reason when the file cannot be read now.
    // look: FALSE to take the file as the layer last looked at it (at rest,
    // or as a statement or a change began), without looking again.
    std::uint64_t TimesWrittenAnew(CString* unreadable = nullptr, BOOL look = TRUE) const;
    // The same without a look and without the reason: refused is TRUE when
    // the last look refused the file.
    std::uint64_t TimesWrittenAnewSeen(BOOL& refused) const;
    // The same for a file by its path, whether or not a database has it open.
    static std::uint64_t TimesFileWrittenAnew(const CString& path);
    // The engine's reason is a file's refusal while another program holds it
    // (see TimesWrittenAnew), as given at the last look.
    static BOOL RefusedWhileHeld(const CString& reason);

    // The layer's own access to the open file.
    CDaoConnection& Connection() const;
    std::shared_ptr<CDaoConnection> SharedConnection() const;
    void CheckUpdatable() const;

private:
    std::shared_ptr<CDaoConnection> m_connection;
    CString m_strName;
    CString m_strConnect;
    BOOL m_bReadOnly = FALSE;
};
