#pragma once
// Kill tests: the test program runs one of its own tests again in a child,
// which dies at a chosen database change; the parent then reads what the
// kill left. The child is told where to die and where to report through
// environment variables, set only for the child.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sqlite3.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <algorithm>

#include "platform/dao/DaoConnection.h"
#include "tests/support/Shards.h"

extern char** environ;

namespace killed_child {

// Runs the test `testName` of this program in a child with `killVariable`
// set to killAt and `reportVariable` to report, its output kept in `log`;
// the child's wait status, or -1 when it could not be started.
inline int Run(const char* testName, const char* killVariable, long killAt, const char* reportVariable,
    const std::string& report, const std::string& log)
{
    const std::string filter = std::string("--gtest_filter=") + testName;
    char exe[] = "/proc/self/exe";
    std::vector<char*> argv{exe, const_cast<char*>(filter.c_str()), nullptr};
    ::setenv(killVariable, std::to_string(killAt).c_str(), 1);
    ::setenv(reportVariable, report.c_str(), 1);
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &output, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&output);
    ::unsetenv(killVariable);
    ::unsetenv(reportVariable);
    if (spawned != 0)
        return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// The child's side: counts the changes of rows and the commits made through
// a connection, and dies at the killAt-th (never for 0).
struct ChangeCounter {
    long changes = 0;
    long killAt = 0;

    void Watch(sqlite3* handle, long dieAt)
    {
        killAt = dieAt;
        sqlite3_update_hook(handle, &OnRowChange, this);
        sqlite3_commit_hook(handle, &OnCommit, this);
    }
    static void Unwatch(sqlite3* handle)
    {
        sqlite3_update_hook(handle, nullptr, nullptr);
        sqlite3_commit_hook(handle, nullptr, nullptr);
    }

private:
    void Count()
    {
        if (++changes == killAt)
            std::raise(SIGKILL);
    }
    static void OnRowChange(void* self, int, const char*, const char*, sqlite3_int64)
    {
        static_cast<ChangeCounter*>(self)->Count();
    }
    static int OnCommit(void* self)
    {
        static_cast<ChangeCounter*>(self)->Count();
        return 0;
    }
};

// Watches every database connection of the program, those opened while it
// watches too, with one count: a change that spans databases (the ontology
// and each project, a project and its lexicon file) dies before any one of
// its row changes or commits, whichever database it is in. A commit is
// counted where the engine makes it, so a savepoint's release that ends the
// outermost transaction is a kill point as well as a plain statement's own.
struct EveryConnection {
    ChangeCounter counter;

    explicit EveryConnection(long dieAt)
    {
        counter.killAt = dieAt;
        CDaoConnection::ForEachOpenHandle([this](sqlite3* handle) { Hook(handle); });
        CDaoConnection::SetOpenObserver([this](sqlite3* handle) { Hook(handle); });
    }
    ~EveryConnection()
    {
        CDaoConnection::SetOpenObserver(nullptr);
        CDaoConnection::ForEachOpenHandle([](sqlite3* handle) { ChangeCounter::Unwatch(handle); });
    }
    long Changes() const { return counter.changes; }
    EveryConnection(const EveryConnection&) = delete;
    EveryConnection& operator=(const EveryConnection&) = delete;

private:
    void Hook(sqlite3* handle) { counter.Watch(handle, counter.killAt); }
};

// What a child reported: its program folder on the first line, the number
// of changes it made (when it lived to the end) on the second.
struct Report {
    std::string folder;
    long changes = 0;
};
inline Report ReadReport(const std::string& path)
{
    Report report;
    std::ifstream in(path);
    std::getline(in, report.folder);
    in >> report.changes;
    return report;
}

inline std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every row's first column of a query on a database file, one a line
// (NULL as "<null>"); "<cannot read>" when the query fails.
inline std::string Query(const std::string& database, const char* sql)
{
    sqlite3* db = nullptr;
    std::string rows;
    bool read = false;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            int step = SQLITE_ROW;
            while ((step = sqlite3_step(stmt)) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                rows += text ? reinterpret_cast<const char*>(text) : "<null>";
                rows += "\n";
            }
            read = step == SQLITE_DONE;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return read ? rows : "<cannot read>";
}

// Every field of every row of a table, in ID order, one row a line.
inline std::string TableRows(const std::string& database, const std::string& table)
{
    std::string fields = Query(database, ("SELECT group_concat('quote([' || name || '])', ' || ''|'' || ') FROM "
                                          "pragma_table_info('" + table + "')").c_str());
    if (!fields.empty() && fields.back() == '\n')
        fields.pop_back();
    return Query(database, ("SELECT " + fields + " FROM [" + table + "] ORDER BY ID").c_str());
}

// The points to die at: the first and the last change, and about `between`
// more spread evenly over the rest.
inline std::vector<long> KillPoints(long changes, long between)
{
    std::vector<long> points;
    const long step = std::max(1L, changes / (between + 1));
    for (long at = 1; at < changes; at += step)
        points.push_back(at);
    points.push_back(changes);
    return points;
}

// The child's side of a kill test: with the folder reported, what `read`
// reads of the folder before and after `change` (which runs with the
// connection watched) goes to the report's ".before" and ".after" files,
// and the number of changes made after the folder.
inline void RunWatched(const char* killVariable, const char* reportVariable, const std::string& folder,
    sqlite3* handle, const std::function<std::string(const std::string& folder)>& read,
    const std::function<void()>& change)
{
    const std::string report = std::getenv(reportVariable);
    std::ofstream(report) << folder << "\n";
    std::ofstream(report + ".before") << read(folder);
    ChangeCounter counter;
    counter.Watch(handle, std::atol(std::getenv(killVariable)));
    change();
    ChangeCounter::Unwatch(handle);
    std::ofstream(report + ".after") << read(folder);
    std::ofstream(report, std::ios::app) << counter.changes << "\n";
}

// As RunWatched, with every connection watched (EveryConnection).
inline void RunWatchedEverywhere(const char* killVariable, const char* reportVariable, const std::string& folder,
    const std::function<std::string(const std::string& folder)>& read, const std::function<void()>& change)
{
    const std::string report = std::getenv(reportVariable);
    std::ofstream(report) << folder << "\n";
    std::ofstream(report + ".before") << read(folder);
    long changes = 0;
    {
        EveryConnection watched(std::atol(std::getenv(killVariable)));
        change();
        changes = watched.Changes();
    }
    std::ofstream(report + ".after") << read(folder);
    std::ofstream(report, std::ios::app) << changes << "\n";
}

// What the whole change did, as its child told.
struct WholeChange {
    std::string before, after;
    long changes = 0;
};

// The parent's side of both forms below: runs the child test `childName`
// once whole, then killed at the first and last of its changes and about
// `between` more (those of this shard, when its suite is sharded);
// `afterKill` gets the whole change and the folder each kill left, which is
// removed afterwards.
inline WholeChange KillAtEachPoint(const char* childName, const char* killVariable, const char* reportVariable,
    long between, const std::function<void(const WholeChange& whole, const std::string& folder)>& afterKill)
{
    WholeChange whole;
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
        ("zarn-kill-" + std::string(killVariable) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    const std::string report = (scratch / "report").string();
    const std::string log = (scratch / "child.log").string();
    const int status = Run(childName, killVariable, 0, reportVariable, report, log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the whole change failed:\n" << Bytes(log);
    whole.changes = ReadReport(report).changes;
    whole.before = Bytes(report + ".before");
    whole.after = Bytes(report + ".after");
    EXPECT_GT(whole.changes, 0) << Bytes(log);
    EXPECT_NE(whole.before, whole.after) << "the change changed nothing";
    // The points of this shard (all of them when the suite has none).
    const test_shards::Shard shard = test_shards::ThisShard();
    long point = 0;
    for (const long at : whole.changes > 0 ? KillPoints(whole.changes, between) : std::vector<long>()) {
        if (!shard.Has(++point))
            continue;
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(whole.changes));
        const int killed = Run(childName, killVariable, at, reportVariable, report, log);
        if (!WIFSIGNALED(killed) || WTERMSIG(killed) != SIGKILL) {
            ADD_FAILURE() << "not killed:\n" << Bytes(log);
            break;
        }
        const std::string folder = ReadReport(report).folder;
        afterKill(whole, folder);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::remove_all(scratch);
    return whole;
}

// Expects every kill to leave what `read` reads as before or after.
inline WholeChange ExpectOldOrNew(const char* childName, const char* killVariable, const char* reportVariable,
    long between, const std::function<std::string(const std::string& folder)>& read)
{
    return KillAtEachPoint(childName, killVariable, reportVariable, between,
        [&](const WholeChange& whole, const std::string& folder) {
            const std::string now = read(folder);
            EXPECT_TRUE(now == whole.before || now == whole.after) << now.substr(0, 600);
        });
}

// A change with a later run: after each kill the test `laterName` runs as
// the next start in the folder the kill left (named by `laterVariable`).
// `judge` gets the whole change, that folder, and what `read` read there
// right after the kill, and checks it.
inline WholeChange ExpectCompletedLater(const char* childName, const char* killVariable, const char* reportVariable,
    const char* laterName, const char* laterVariable, long between,
    const std::function<std::string(const std::string& folder)>& read,
    const std::function<void(const WholeChange& whole, const std::string& folder, const std::string& leftByKill)>&
        judge)
{
    const std::string log = (std::filesystem::temp_directory_path() /
        ("zarn-later-" + std::string(killVariable) + "-" + std::to_string(::getpid()) + ".log")).string();
    const WholeChange whole = KillAtEachPoint(childName, killVariable, reportVariable, between,
        [&](const WholeChange& change, const std::string& folder) {
            const std::string left = read(folder);
            const std::string unused = std::string(killVariable) + "_UNUSED";
            const int later = Run(laterName, unused.c_str(), 0, laterVariable, folder, log);
            EXPECT_TRUE(WIFEXITED(later) && WEXITSTATUS(later) == 0) << "the later run failed:\n" << Bytes(log);
            judge(change, folder, left);
        });
    std::filesystem::remove(log);
    return whole;
}

}  // namespace killed_child
