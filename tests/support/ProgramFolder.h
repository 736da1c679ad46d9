#pragma once
// A program folder of the test's own: a temporary folder named by ZARN_HOME
// while the object lives, holding copies of the built databases and any
// written from schema text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/build/lib/Schema.h"
#include "data/build/lib/SchemaWriter.h"
#include "platform/dao.h"

class CTestProgramFolder {
public:
    CTestProgramFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "zarn-test-" + std::to_string(::getpid()) + "-" +
            (info ? std::string(info->test_suite_name()) + "-" + info->name() : std::string("folder"));
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        const char* old = std::getenv("ZARN_HOME");
        m_hadHome = old != nullptr;
        if (old)
            m_oldHome = old;
        ::setenv("ZARN_HOME", m_dir.c_str(), 1);
    }
    ~CTestProgramFolder()
    {
        CDaoDatabase::ReleaseAllConnections();
        if (m_hadHome)
            ::setenv("ZARN_HOME", m_oldHome.c_str(), 1);
        else
            ::unsetenv("ZARN_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    CTestProgramFolder(const CTestProgramFolder&) = delete;
    CTestProgramFolder& operator=(const CTestProgramFolder&) = delete;

    // The folder, with no closing "/".
    CString Path() const { return CString::FromUtf8(m_dir.string()); }
    // A database of the built program folder, copied under its own or a new name.
    void CopyBuilt(const char* name, const char* as = nullptr) const
    {
        // A file copied over is first let go, as the program does: a
        // connection left open on it would read the new file through the
        // old one's cache.
        CDaoDatabase::ReleaseUnusedConnections();
        std::filesystem::copy_file(std::filesystem::path(ZARN_PROGRAM_DIR) / name, m_dir / (as ? as : name),
            std::filesystem::copy_options::overwrite_existing);
    }
    // Databases written from schema text (see data/README.md).
    void Write(const std::string& schemaText) const
    {
        CDaoDatabase::ReleaseUnusedConnections();
        schema::Schema s;
        schema::ParseSchema(schemaText, "test.schema", s);
        schema::ResolveSchema(s);
        for (const schema::Database& d : s.databases)
            schema::WriteDatabase(d, Path());
    }

private:
    std::filesystem::path m_dir;
    bool m_hadHome = false;
    std::string m_oldHome;
};
