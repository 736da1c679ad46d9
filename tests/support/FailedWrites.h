#pragma once
// Failed-write tests: a write that fails while the program goes on (the disk
// full, an I/O error). Every database connection of the program, those
// opened while it is armed too, counts its row changes and commits with one
// count, as the kill tests do; the engine refuses the failAt-th (a row change
// aborts its statement with "database or disk is full", a commit becomes a
// rollback) and takes every other. A change run with failAt 1, 2, 3, ... thus
// meets a failure at each of its writes and commits in turn, until a run in
// which the count never reaches failAt (Failed() stays false).
#include <gtest/gtest.h>

#include <algorithm>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "platform/dao/DaoConnection.h"

namespace failed_write {

class EveryConnection {
public:
    explicit EveryConnection(long failAt) : m_failAt(failAt)
    {
        Current() = this;
        CDaoConnection::ForEachOpenHandle([this](sqlite3* handle) { Arm(handle); });
        CDaoConnection::SetOpenObserver([this](sqlite3* handle) { Arm(handle); });
    }
    ~EveryConnection()
    {
        CDaoConnection::SetOpenObserver(nullptr);
        CDaoConnection::ForEachOpenHandle([this](sqlite3* handle) { Disarm(handle); });
        Current() = nullptr;
    }
    EveryConnection(const EveryConnection&) = delete;
    EveryConnection& operator=(const EveryConnection&) = delete;

    bool Failed() const { return m_failed; }
    long Events() const { return m_events; }

private:
    long m_failAt = 0;
    long m_events = 0;
    bool m_failed = false;

    // The one armed, if any: a connection that left the pool while armed
    // keeps its triggers and hook, which then fail nothing.
    static EveryConnection*& Current()
    {
        static EveryConnection* current = nullptr;
        return current;
    }
    static bool FailsNow()
    {
        EveryConnection* self = Current();
        return self && self->Counts();
    }
    bool Counts()
    {
        if (++m_events != m_failAt)
            return false;
        m_failed = true;
        return true;
    }
    static void OnWrite(sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_int(context, FailsNow()); }
    static int OnCommit(void*) { return FailsNow() ? 1 : 0; }

    static std::string Quoted(const std::string& name)
    {
        std::string quoted = "\"";
        for (char c : name)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    }
    // The first column of a query's rows.
    static std::vector<std::string> Names(sqlite3* handle, const char* sql)
    {
        std::vector<std::string> names;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                names.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return names;
    }
    static std::string TriggerName(std::size_t table, const char* change)
    {
        return "zarn_test_fail_" + std::to_string(table) + "_" + change;
    }

    void Arm(sqlite3* handle)
    {
        sqlite3_create_function_v2(handle, "zarn_test_write_fails", 0, SQLITE_UTF8, nullptr, &OnWrite, nullptr,
                                   nullptr, nullptr);
        // The layer's LIKE is the original engine's: the prefixes are compared.
        const std::vector<std::string> tables = Names(
            handle, "SELECT name FROM main.sqlite_master WHERE type='table' AND substr(name, 1, 7) <> 'sqlite_'");
        // One statement list in one savepoint: the engine reads its schema
        // afresh once, not once a trigger.
        std::string sql = "SAVEPOINT zarn_test_arm;";
        for (std::size_t t = 0; t < tables.size(); ++t)
            for (const char* change : {"INSERT", "UPDATE", "DELETE"})
                sql += "CREATE TEMP TRIGGER IF NOT EXISTS " + TriggerName(t, change) + " BEFORE " + change +
                       " ON main." + Quoted(tables[t]) +
                       " WHEN zarn_test_write_fails() BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;";
        sql += "RELEASE zarn_test_arm;";
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        sqlite3_commit_hook(handle, &OnCommit, nullptr);
    }
    void Disarm(sqlite3* handle)
    {
        sqlite3_commit_hook(handle, nullptr, nullptr);
        const std::vector<std::string> triggers = Names(
            handle,
            "SELECT name FROM temp.sqlite_master WHERE type='trigger' AND substr(name, 1, 15) = 'zarn_test_fail_'");
        std::string sql = "SAVEPOINT zarn_test_disarm;";
        for (const std::string& trigger : triggers)
            sql += "DROP TRIGGER temp." + trigger + ";";
        sqlite3_exec(handle, (sql + "RELEASE zarn_test_disarm;").c_str(), nullptr, nullptr, nullptr);
    }
};

}  // namespace failed_write

namespace failed_write {

// A disk that fills up: while it lives, databases opened (through the
// engine's default file layer) take every write of their files but the
// failAt-th, which fails as a full disk does (SQLITE_FULL), so the engine
// meets it wherever it writes: a page at a commit, a log frame, a journal.
// With stays, every later write fails too. With cachePages, each connection
// keeps that few pages in memory, so that a change writes pages out while it
// runs, as a change of many rows does. Connections opened before it are not
// watched (release them first); those opened while it lives are closed with
// it, and any left open write as any other after it. With onlyDatabase (the
// end of a path), only the writes of that database file itself count and
// fail: its log takes every commit, but no fold of the log into the file can
// be made.
//
// NearlyFull: the disk as it is when almost no room is left: from the
// failAt-th write on every write fails, and so does the engine's growing of
// the shared memory beside a database that no connection holds open yet,
// so that such a database cannot even be read ("disk I/O error"), however
// often it is asked.
struct NearlyFull {};
// AlreadyFull: the disk was full before anything is done: every write fails
// and no database that no connection holds open can be read.
struct AlreadyFull {};
class DiskFull {
public:
    explicit DiskFull(long failAt, bool stays = false, int cachePages = 0, std::string onlyDatabase = {})
        : m_failAt(failAt), m_stays(stays), m_onlyDatabase(std::move(onlyDatabase))
    {
        Install(cachePages);
    }
    DiskFull(NearlyFull, long failAt) : m_failAt(failAt), m_stays(true), m_sharedMemoryToo(true) { Install(0); }
    explicit DiskFull(AlreadyFull) : m_failAt(1), m_stays(true), m_failed(true), m_sharedMemoryToo(true)
    {
        Install(0);
    }
    ~DiskFull()
    {
        CDaoConnection::SetOpenObserver(nullptr);
        CDaoConnection::ReleaseAll();
        TheLayer().watch = nullptr;
        sqlite3_vfs_register(TheLayer().real, 1);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    bool Failed() const { return m_failed; }
    // The writes counted so far (with failAt 0, all of a change's).
    long Writes() const { return m_writes; }
    // Every write that failed was one of a database file itself: with its
    // changes kept in the write-ahead log, that is the fold of a committed
    // log into the file, which loses nothing (the next fold writes it).
    bool FailedOnlyFolding() const { return m_failed && !m_failedElsewhere; }

private:
    void Install(int cachePages)
    {
        if (cachePages > 0)
            CDaoConnection::SetOpenObserver([cachePages](sqlite3* handle) {
                sqlite3_exec(handle, ("PRAGMA cache_size=" + std::to_string(cachePages)).c_str(), nullptr, nullptr,
                             nullptr);
            });
        Layer& layer = TheLayer();
        if (!layer.real) {
            layer.real = sqlite3_vfs_find(nullptr);
            layer.vfs = *layer.real;
            layer.vfs.zName = "zarn_test_disk_full";
            layer.vfs.szOsFile = static_cast<int>(sizeof(File)) + layer.real->szOsFile;
            layer.vfs.xOpen = &Open;
            layer.vfs.pNext = nullptr;
        }
        sqlite3_vfs_register(&layer.vfs, 1);
        layer.watch = this;
    }

    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        bool counted;
        bool database;
    };
    // The file layer over the engine's own, made once and kept: a file
    // opened through it may outlive the disk that filled.
    struct Layer {
        sqlite3_vfs vfs{};
        sqlite3_vfs* real = nullptr;
        sqlite3_io_methods methods{};
        DiskFull* watch = nullptr;
    };
    long m_failAt = 0;
    long m_writes = 0;
    bool m_stays = false;
    std::string m_onlyDatabase;
    bool m_failed = false;
    bool m_failedElsewhere = false;
    bool m_sharedMemoryToo = false;

    static Layer& TheLayer()
    {
        static Layer layer;
        return layer;
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static bool WriteFails(sqlite3_file* f)
    {
        DiskFull* watch = TheLayer().watch;
        if (!watch || !reinterpret_cast<File*>(f)->counted)
            return false;
        if (++watch->m_writes == watch->m_failAt || (watch->m_stays && watch->m_failed)) {
            if (!reinterpret_cast<File*>(f)->database)
                watch->m_failedElsewhere = true;
            return watch->m_failed = true;
        }
        return false;
    }

    static bool SharedMemoryCannotGrow()
    {
        const DiskFull* watch = TheLayer().watch;
        return watch && watch->m_sharedMemoryToo && watch->m_failed;
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
    {
        Layer& layer = TheLayer();
        File* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->counted = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
        file->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        if (layer.watch && !layer.watch->m_onlyDatabase.empty()) {
            const std::string path = name ? name : "";
            const std::string& only = layer.watch->m_onlyDatabase;
            file->counted = file->database && path.size() >= only.size() &&
                            path.compare(path.size() - only.size(), only.size(), only) == 0;
        }
        const int rc = layer.real->xOpen(layer.real, name, file->real, flags, outFlags);
        if (rc != SQLITE_OK || !file->real->pMethods) {
            f->pMethods = nullptr;
            return rc;
        }
        if (!layer.methods.xClose) {
            sqlite3_io_methods& m = layer.methods;
            m = *file->real->pMethods;
            m.xClose = [](sqlite3_file* g) { return Real(g)->pMethods->xClose(Real(g)); };
            m.xRead = [](sqlite3_file* g, void* b, int n, sqlite3_int64 o) {
                return Real(g)->pMethods->xRead(Real(g), b, n, o);
            };
            m.xWrite = [](sqlite3_file* g, const void* b, int n, sqlite3_int64 o) {
                return WriteFails(g) ? SQLITE_FULL : Real(g)->pMethods->xWrite(Real(g), b, n, o);
            };
            m.xTruncate = [](sqlite3_file* g, sqlite3_int64 s) { return Real(g)->pMethods->xTruncate(Real(g), s); };
            m.xSync = [](sqlite3_file* g, int flags) { return Real(g)->pMethods->xSync(Real(g), flags); };
            m.xFileSize = [](sqlite3_file* g, sqlite3_int64* s) { return Real(g)->pMethods->xFileSize(Real(g), s); };
            m.xLock = [](sqlite3_file* g, int l) { return Real(g)->pMethods->xLock(Real(g), l); };
            m.xUnlock = [](sqlite3_file* g, int l) { return Real(g)->pMethods->xUnlock(Real(g), l); };
            m.xCheckReservedLock = [](sqlite3_file* g, int* r) {
                return Real(g)->pMethods->xCheckReservedLock(Real(g), r);
            };
            m.xFileControl = [](sqlite3_file* g, int op, void* a) {
                return Real(g)->pMethods->xFileControl(Real(g), op, a);
            };
            m.xSectorSize = [](sqlite3_file* g) { return Real(g)->pMethods->xSectorSize(Real(g)); };
            m.xDeviceCharacteristics = [](sqlite3_file* g) {
                return Real(g)->pMethods->xDeviceCharacteristics(Real(g));
            };
            m.xShmMap = [](sqlite3_file* g, int p, int s, int e, void volatile** mapped) {
                sqlite3_io_methods const* real = Real(g)->pMethods;
                if (!e || !SharedMemoryCannotGrow())
                    return real->xShmMap(Real(g), p, s, e, mapped);
                // A region already there is taken; one to be made needs
                // room the disk lacks.
                const int rc = real->xShmMap(Real(g), p, s, 0, mapped);
                return rc != SQLITE_OK || *mapped ? rc : SQLITE_IOERR_SHMSIZE;
            };
            m.xShmLock = [](sqlite3_file* g, int o, int n, int flags) {
                return Real(g)->pMethods->xShmLock(Real(g), o, n, flags);
            };
            m.xShmBarrier = [](sqlite3_file* g) { Real(g)->pMethods->xShmBarrier(Real(g)); };
            m.xShmUnmap = [](sqlite3_file* g, int d) { return Real(g)->pMethods->xShmUnmap(Real(g), d); };
            // Memory-mapped reads go to the file itself, unwatched.
            m.iVersion = std::min(m.iVersion, 2);
        }
        f->pMethods = &layer.methods;
        return rc;
    }
};

}  // namespace failed_write
