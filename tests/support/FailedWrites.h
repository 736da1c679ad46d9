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

#include <sqlite3.h>
#include <string>
#include <vector>

#include "platform/dao/DaoConnection.h"

namespace failed_write {

class EveryConnection {
public:
    explicit EveryConnection(long failAt) : m_failAt(failAt)
    {
        CDaoConnection::ForEachOpenHandle([this](sqlite3* handle) { Arm(handle); });
        CDaoConnection::SetOpenObserver([this](sqlite3* handle) { Arm(handle); });
    }
    ~EveryConnection()
    {
        CDaoConnection::SetOpenObserver(nullptr);
        CDaoConnection::ForEachOpenHandle([this](sqlite3* handle) { Disarm(handle); });
    }
    EveryConnection(const EveryConnection&) = delete;
    EveryConnection& operator=(const EveryConnection&) = delete;

    bool Failed() const { return m_failed; }
    long Events() const { return m_events; }

private:
    long m_failAt = 0;
    long m_events = 0;
    bool m_failed = false;

    bool FailsNow()
    {
        if (++m_events != m_failAt)
            return false;
        m_failed = true;
        return true;
    }
    static void OnWrite(sqlite3_context* context, int, sqlite3_value**)
    {
        auto* self = static_cast<EveryConnection*>(sqlite3_user_data(context));
        sqlite3_result_int(context, self->FailsNow() ? 1 : 0);
    }
    static int OnCommit(void* self) { return static_cast<EveryConnection*>(self)->FailsNow() ? 1 : 0; }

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
        sqlite3_create_function_v2(handle, "zarn_test_write_fails", 0, SQLITE_UTF8, this, &OnWrite, nullptr, nullptr,
                                   nullptr);
        // The layer's LIKE is the original engine's: the prefixes are compared.
        const std::vector<std::string> tables = Names(
            handle, "SELECT name FROM main.sqlite_master WHERE type='table' AND substr(name, 1, 7) <> 'sqlite_'");
        for (std::size_t t = 0; t < tables.size(); ++t)
            for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
                const std::string sql = "CREATE TEMP TRIGGER " + TriggerName(t, change) + " BEFORE " + change +
                                        " ON main." + Quoted(tables[t]) +
                                        " WHEN zarn_test_write_fails() BEGIN SELECT RAISE(ABORT, 'database or "
                                        "disk is full'); END";
                EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
                    << sqlite3_errmsg(handle);
            }
        sqlite3_commit_hook(handle, &OnCommit, this);
    }
    void Disarm(sqlite3* handle)
    {
        sqlite3_commit_hook(handle, nullptr, nullptr);
        const std::vector<std::string> triggers = Names(
            handle, "SELECT name FROM temp.sqlite_master WHERE type='trigger' AND substr(name, 1, 15) = 'zarn_test_fail_'");
        for (const std::string& trigger : triggers)
            sqlite3_exec(handle, ("DROP TRIGGER temp." + trigger).c_str(), nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(handle, "zarn_test_write_fails", 0, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
    }
};

}  // namespace failed_write
