#include "platform/dao/DaoBackup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "platform/afx/FileSystem.h"
#include "platform/dao/DaoConnection.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

namespace {

// A name beside the target for the copy being made.
std::string CopyBeside(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    return target + ".~copy" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

[[noreturn]] void Refuse(long code, const CString& message, const CString& target)
{
    CDaoException::Throw(code, message + u" (" + DaoShownName(target.Mid(target.ReverseFind(u'/') + 1)) + u")");
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// The copy's bytes on the disk before it takes the target's place.
bool Synced(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

void DaoBackupDatabase(const CString& source, const CString& target)
{
    CDaoDatabase from;
    from.Open(source, FALSE, TRUE);
    CDaoConnection& connection = from.Connection();
    // A file written anew since it was last read is read afresh.
    connection.UseFile();
    const CString resolved = AfxResolveNoCase(target);
    const std::string targetUtf8 = resolved.ToUtf8();
    if (SameFile(connection.Path().ToUtf8(), targetUtf8))
        Refuse(SQLITE_MISUSE, u"a database cannot be copied onto itself", resolved);

    const std::string copy = CopyBeside(targetUtf8);
    sqlite3* to = nullptr;
    int rc = sqlite3_open_v2(copy.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    CString reason;
    if (rc == SQLITE_OK) {
        // No journal: a copy that fails half way is deleted whole.
        sqlite3_exec(to, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", connection.Handle(), "main");
        if (backup) {
            // In one step: one reading of the source, every commit up to it.
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        } else {
            rc = sqlite3_extended_errcode(to);
        }
        if (rc != SQLITE_OK)
            reason = CString(static_cast<const char16_t*>(sqlite3_errmsg16(to)));
    } else {
        reason = to ? CString(static_cast<const char16_t*>(sqlite3_errmsg16(to))) : CString(u"out of memory");
    }
    if (sqlite3_close(to) != SQLITE_OK && rc == SQLITE_OK) {
        rc = SQLITE_IOERR;
        reason = u"the copy could not be closed";
    }
    if (rc == SQLITE_OK && !Synced(copy)) {
        rc = SQLITE_IOERR_FSYNC;
        reason = u"the copy could not be written to the disk";
    }
    if (rc == SQLITE_OK) {
        // A connection still open on a file of that name lets go of it first.
        CDaoConnection::ReleaseFile(resolved);
        if (::rename(copy.c_str(), targetUtf8.c_str()) != 0) {
            rc = SQLITE_CANTOPEN;
            reason = u"the copy could not be put in its place";
        }
    }
    if (rc != SQLITE_OK) {
        ::unlink(copy.c_str());
        Refuse(rc, reason.IsEmpty() ? CString(u"the copy could not be made") : reason, resolved);
    }
}
