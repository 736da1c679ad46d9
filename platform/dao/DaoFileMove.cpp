#include "platform/dao/DaoFileMove.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/afx/FileSystem.h"
#include "platform/dao/DaoConnection.h"
#include "platform/dao/DaoException.h"

namespace {

// The size of a side file (a log, a journal), 0 when there is none; a
// folder in its place counts as one holding something.
long long SideFileSize(const std::string& utf8)
{
    struct stat st;
    if (::stat(utf8.c_str(), &st) != 0)
        return 0;
    return S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size) : 1;
}

bool HoldsCommitsAside(const std::string& file)
{
    return SideFileSize(file + "-wal") > 0 || SideFileSize(file + "-journal") > 0;
}

CString ShownFileName(const std::string& utf8)
{
    const CString path = CString::FromUtf8(utf8);
    return DaoShownName(path.Mid(path.ReverseFind(u'/') + 1));
}

// An empty log and the shared memory beside a path whose file holds every
// commit alone (or that has no file) belong to no change and go, so that
// the file put there starts without them.
void RemoveEmptySideFiles(const std::string& utf8)
{
    if (SideFileSize(utf8 + "-wal") > 0)
        return;
    ::unlink((utf8 + "-wal").c_str());
    ::unlink((utf8 + "-shm").c_str());
}

// The file a step puts in place, and the one it replaces, each folded;
// FALSE with the reason when one of them keeps commits aside.
bool FoldBoth(const CString& from, const CString& to, bool replaces, DaoFilePlacement& placed)
{
    if (!DaoFoldLogIntoFile(from, &placed.logKept, &placed.engineReason))
        return false;
    const CString target = AfxResolveNoCase(to);
    if (AfxFileExists(target))
        return !replaces || DaoFoldLogIntoFile(target, &placed.logKept, &placed.engineReason);
    // A log without its file would be replayed onto the file put there.
    if (HoldsCommitsAside(target.ToUtf8())) {
        placed.engineReason = u"the log of another file lies in its place";
        placed.logKept = u"the log " + ShownFileName(target.ToUtf8() + "-wal") + u" of another file lies in its place";
        return false;
    }
    return true;
}

}  // namespace

BOOL DaoFoldLogIntoFile(const CString& path, CString* reason, CString* engineReason)
{
    const CString resolved = AfxResolveNoCase(path);
    CDaoConnection::ReleaseFile(resolved);
    const std::string file = resolved.ToUtf8();
    if (!HoldsCommitsAside(file))
        return TRUE;
    // A connection of its own, which waits for no other program: reading
    // the schema replays what a journal holds, and the fold writes every
    // committed page of the log into the file and empties the log; closing
    // the last connection then removes it.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    const CString engine = db ? CString(static_cast<const char16_t*>(sqlite3_errmsg16(db))) : CString(u"out of memory");
    sqlite3_close_v2(db);
    // What decides is the log left: empty or gone.
    if (!HoldsCommitsAside(file))
        return TRUE;
    const CString why = rc == SQLITE_OK ? CString(u"another program is reading it") : engine;
    if (reason)
        *reason = u"the changes kept in " + ShownFileName(file + "-wal") + u" could not be written into " +
                  ShownFileName(file) + u" (" + why + u")";
    if (engineReason)
        *engineReason = why;
    return FALSE;
}

DaoFilePlacement DaoMoveDatabaseFile(const CString& from, const CString& to, DWORD flags)
{
    DaoFilePlacement placed;
    if (!FoldBoth(from, to, (flags & MOVEFILE_REPLACE_EXISTING) != 0, placed))
        return placed;
    const std::string source = AfxResolveNoCase(from).ToUtf8();
    placed.done = MoveFileEx(from, to, flags);
    if (placed.done) {
        RemoveEmptySideFiles(source);
        RemoveEmptySideFiles(AfxResolveNoCase(to).ToUtf8());
    }
    return placed;
}

DaoFilePlacement DaoCopyDatabaseFile(const CString& from, const CString& to, BOOL failIfExists)
{
    DaoFilePlacement placed;
    if (!FoldBoth(from, to, !failIfExists, placed))
        return placed;
    placed.done = CopyFile(from, to, failIfExists);
    if (placed.done)
        RemoveEmptySideFiles(AfxResolveNoCase(to).ToUtf8());
    return placed;
}

BOOL DaoDeleteDatabaseFile(const CString& path)
{
    const CString resolved = AfxResolveNoCase(path);
    CDaoConnection::ReleaseFile(resolved);
    BOOL gone = TRUE;
    for (const char16_t* side : {u"", u"-wal", u"-shm", u"-journal"}) {
        const CString file = resolved + side;
        if (AfxFileExists(file) && !DeleteFile(file))
            gone = FALSE;
    }
    return gone;
}
