#pragma once
// Kill tests: the test program runs one of its own tests again in a child,
// which dies at a chosen database change; the parent then reads what the
// kill left. The child is told where to die and where to report through
// environment variables, set only for the child.
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

}  // namespace killed_child
