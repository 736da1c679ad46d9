#pragma once
// A real second program holding a read of a database file (a database
// browser left open): the test program runs the current test again in a
// child, which opens the file, holds a read until released, then closes.
// The child's side returns TRUE from IsTheOtherProgram, having held and let
// go; the parent starts it with Start and ends it with LetGo.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

class CHeldByAnotherProgram {
public:
    // The child's side: with the variable set, the file it names is held
    // (a read of `table` begun) until the release file appears.
    static bool IsTheOtherProgram(const char* variable, const char* table)
    {
        const char* held = std::getenv(variable);
        if (!held)
            return false;
        const std::string file = held;
        sqlite3* reader = nullptr;
        const std::string read = std::string("BEGIN; SELECT count(*) FROM ") + table + ";";
        if (sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(reader, read.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
            std::ofstream(file + ".ready") << "ready";
            for (int i = 0; i < 3000 && !std::filesystem::exists(file + ".release"); ++i)
                ::usleep(10000);
            sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
        }
        sqlite3_close(reader);
        return true;
    }

    // The parent's side: the current test run again in a child holding
    // `file`; TRUE once it holds it.
    bool Start(const char* variable, const std::string& file)
    {
        m_file = file;
        std::filesystem::remove(file + ".ready");
        std::filesystem::remove(file + ".release");
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
        char exe[] = "/proc/self/exe";
        std::vector<char*> argv{exe, filter.data(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
        ::setenv(variable, file.c_str(), 1);
        const int spawned = posix_spawn(&m_pid, "/proc/self/exe", &quiet, nullptr, argv.data(), environ);
        ::unsetenv(variable);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            m_pid = 0;
            return false;
        }
        for (int i = 0; i < 3000 && !std::filesystem::exists(file + ".ready"); ++i)
            ::usleep(10000);
        return std::filesystem::exists(file + ".ready");
    }

    // The other program closes the file and ends; TRUE when it ended well.
    bool LetGo()
    {
        if (m_pid == 0)
            return false;
        std::ofstream(m_file + ".release") << "release";
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = 0;
        std::filesystem::remove(m_file + ".ready");
        std::filesystem::remove(m_file + ".release");
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    ~CHeldByAnotherProgram()
    {
        if (m_pid != 0)
            LetGo();
    }

private:
    std::string m_file;
    pid_t m_pid = 0;
};
