#pragma once
// The program folder of a benchmark run: the application is started as the
// program starts it (offscreen), a temporary folder of its own becomes
// ZARN_HOME and is removed at exit, and databases of the built program
// folder are copied into it before they are filled.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ui.h"
#include "platform/ui/qt/Application.h"

namespace bench {

// The program folder the build writes (ZARN_PROGRAM_DIR, else "program"
// beside the benchmark).
inline std::filesystem::path BuiltProgramFolder()
{
    if (const char* dir = std::getenv("ZARN_PROGRAM_DIR"))
        return dir;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "program";
}

// The application, offscreen and at 96 dpi as the tests draw; started once.
inline void StartApplication()
{
    static const bool started = [] {
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_FONT_DPI", "96");
        new AfxApplication(argc, argv);
        return true;
    }();
    (void)started;
}

// The run's folder; the first call starts the application and makes it.
inline const std::filesystem::path& ProgramFolder()
{
    static const std::filesystem::path folder = [] {
        StartApplication();
        std::string path = (std::filesystem::temp_directory_path() / "zarn-bench-XXXXXX").string();
        if (!mkdtemp(path.data()))
            std::abort();
        ::setenv("ZARN_HOME", path.c_str(), 1);
        static std::string remove = path;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(remove, ec);
        });
        return std::filesystem::path(path);
    }();
    return folder;
}

// Copies a database of the built program folder into the run's folder,
// under its own name or another.
inline std::filesystem::path CopyBuilt(const char* name, const char* as = nullptr)
{
    const std::filesystem::path to = ProgramFolder() / (as ? as : name);
    std::filesystem::copy_file(BuiltProgramFolder() / name, to, std::filesystem::copy_options::overwrite_existing);
    return to;
}

}  // namespace bench
