#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/afx/FileSystem.h"

namespace {
namespace ZARN_UNITY_ID {

namespace fs = std::filesystem;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("zarn-fs-" + std::to_string(std::random_device()()));
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }

    CString PathOf(const std::string& name) const { return CString::FromUtf8((m_folder / name).string()); }
    void Write(const std::string& name, const std::string& content) const
    {
        std::ofstream(m_folder / name, std::ios::binary) << content;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(m_folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_folder;
};

TEST(PathJoin, OneSeparatorBetweenFolderAndName)
{
    struct Case {
        const char16_t *folder, *name, *joined;
    } cases[] = {
        {u"/zarn", u"English.mdb", u"/zarn/English.mdb"},
        {u"/zarn/", u"English.mdb", u"/zarn/English.mdb"},
        {u"/", u"English.mdb", u"/English.mdb"},
        {u"", u"English.mdb", u"English.mdb"},
        {u"/zarn", u"", u"/zarn"},
        {u"/zarn", u"/elsewhere/x.mdb", u"/elsewhere/x.mdb"},
        {u"data", u"sub/x.txt", u"data/sub/x.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxPathJoin(CString(c.folder), CString(c.name)), CString(c.joined))
            << CString(c.folder).ToUtf8() << " + " << CString(c.name).ToUtf8();
}

TEST_F(FileSystemTest, NamesResolveIgnoringCaseExactFirst)
{
    Write("English.mdb", "1");
    Write("english.MDB", "2");
    Write("\xC3\x91"
          "and\xC3\xBA.mdb",
        "3"); // Ñandú.mdb
    fs::create_directory(m_folder / "Data");
    struct Case {
        std::string asked, found;
    } cases[] = {
        {"english.MDB", "english.MDB"}, // exact name wins
        {"English.mdb", "English.mdb"}, {"ENGLISH.MDB", "English.mdb"}, // several: the first in sorted order
        {"\xC3\xB1"
         "AND\xC3\x9A.MDB",
            "\xC3\x91"
            "and\xC3\xBA.mdb"}, // beyond ASCII
        {"data", "Data"}, {"French.mdb", "French.mdb"}, // none: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxResolveNoCase(PathOf(c.asked)), PathOf(c.found)) << c.asked;

    EXPECT_TRUE(AfxFileExists(PathOf("ENGLISH.mdb")));
    EXPECT_FALSE(AfxFileExists(PathOf("French.mdb")));
    EXPECT_FALSE(AfxFileExists(PathOf("data"))); // a folder is not a file
    EXPECT_FALSE(AfxFileExists(CString()));
}

TEST_F(FileSystemTest, BareNamesAreLookedUpInTheWorkingFolder)
{
    const CString before = AfxGetCurrentDirectory();
    Write("ZARN.INI", "x");
    ASSERT_TRUE(SetCurrentDirectory(CString::FromUtf8(m_folder.string())));
    EXPECT_EQ(AfxGetCurrentDirectory(), CString::FromUtf8(fs::current_path().string()));
    EXPECT_EQ(AfxResolveNoCase(CString(u"zarn.ini")), CString(u"ZARN.INI"));
    EXPECT_TRUE(AfxFileExists(CString(u"Zarn.ini")));
    CStringArray names;
    AfxFindFiles(CString(), CString(u"*.INI"), names);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], CString(u"ZARN.INI"));
    ASSERT_TRUE(SetCurrentDirectory(before));
    EXPECT_FALSE(SetCurrentDirectory(PathOf("missing")));
    EXPECT_EQ(AfxGetCurrentDirectory(), before);
}

TEST_F(FileSystemTest, FindFilesMatchesPatternsIgnoringCaseSorted)
{
    for (const char* name : {"b.mdb", "A.MDB", "c.mdb.bak", "Sample.mdb", "notes.txt", "x"})
        Write(name, "");
    fs::create_directory(m_folder / "folder.mdb");
    struct Case {
        const char16_t* pattern;
        std::vector<CString> names;
    } cases[] = {
        {u"*.mdb", {u"A.MDB", u"b.mdb", u"Sample.mdb"}},
        {u"?.mdb", {u"A.MDB", u"b.mdb"}},
        {u"s*", {u"Sample.mdb"}},
        {u"*.*", {u"A.MDB", u"b.mdb", u"c.mdb.bak", u"notes.txt", u"Sample.mdb", u"x"}},
        {u"*.doc", {}},
    };
    CStringArray names;
    for (const Case& c : cases) {
        AfxFindFiles(CString::FromUtf8(m_folder.string()), CString(c.pattern), names);
        EXPECT_EQ(std::vector<CString>(names.begin(), names.end()), c.names) << CString(c.pattern).ToUtf8();
    }
    AfxFindFiles(PathOf("missing"), CString(u"*"), names);
    EXPECT_EQ(names.GetSize(), 0);
}

// What the release handler saw, and whether the file it was told about existed then.
std::vector<std::pair<CString, bool>> g_released;
void RecordRelease(const CString& path)
{
    g_released.push_back({path, fs::exists(fs::path(path.ToUtf8()))});
}

class FileChangeTest : public FileSystemTest {
protected:
    void SetUp() override
    {
        FileSystemTest::SetUp();
        g_released.clear();
        AfxAddFileReleaseHandler(RecordRelease);
        AfxAddFileReleaseHandler(RecordRelease); // kept once
    }
    void TearDown() override
    {
        AfxRemoveFileReleaseHandler(RecordRelease);
        FileSystemTest::TearDown();
    }
};

TEST_F(FileChangeTest, CopyReleasesBothFilesFirst)
{
    Write("Sample.mdb", "template");
    ASSERT_TRUE(CopyFile(PathOf("sample.mdb"), PathOf("French.mdb"), TRUE));
    EXPECT_EQ(Read("French.mdb"), "template");
    // Both paths as they are on disk, the destination not yet written.
    ASSERT_EQ(g_released.size(), 2u);
    EXPECT_EQ(g_released[0], std::make_pair(PathOf("Sample.mdb"), true));
    EXPECT_EQ(g_released[1], std::make_pair(PathOf("French.mdb"), false));

    Write("Sample.mdb", "new");
    EXPECT_FALSE(CopyFile(PathOf("Sample.mdb"), PathOf("FRENCH.mdb"), TRUE));
    EXPECT_EQ(Read("French.mdb"), "template");
    EXPECT_TRUE(CopyFile(PathOf("Sample.mdb"), PathOf("FRENCH.mdb"), FALSE)); // replaces, whatever the case
    EXPECT_EQ(Read("French.mdb"), "new");

    EXPECT_FALSE(CopyFile(PathOf("missing.mdb"), PathOf("French.mdb"), FALSE));
    EXPECT_FALSE(CopyFile(PathOf("Sample.mdb"), PathOf("Sample.mdb"), FALSE));
    EXPECT_FALSE(CopyFile(PathOf("Sample.mdb"), PathOf("no-folder/x.mdb"), FALSE));
    EXPECT_EQ(Read("French.mdb"), "new");
    EXPECT_EQ(Read("Sample.mdb"), "new");
    EXPECT_EQ(Names(), (std::vector<std::string>{"French.mdb", "Sample.mdb"})); // nothing half-made
    EXPECT_EQ(g_released.size(), 12u);
}

TEST_F(FileChangeTest, CopyReleasesNormalisedAbsolutePaths)
{
    Write("a.mdb", "a");
    fs::create_directory(m_folder / "sub");
    const fs::path before = fs::current_path();
    fs::current_path(m_folder);
    const bool copied = CopyFile(u"./a.mdb", u"sub/../b.mdb", TRUE);
    fs::current_path(before);
    EXPECT_TRUE(copied);
    ASSERT_EQ(g_released.size(), 2u);
    EXPECT_EQ(g_released[0].first, PathOf("a.mdb"));
    EXPECT_EQ(g_released[1].first, PathOf("b.mdb"));
}

TEST_F(FileChangeTest, MoveRenamesReplacesOnlyWhenAsked)
{
    Write("Ontology.new", "new");
    Write("Ontology.mdb", "old");
    EXPECT_FALSE(MoveFile(PathOf("Ontology.new"), PathOf("ontology.MDB")));
    EXPECT_EQ(Read("Ontology.mdb"), "old");
    ASSERT_EQ(g_released.size(), 2u);
    EXPECT_EQ(g_released[1].first, PathOf("Ontology.mdb"));

    EXPECT_TRUE(MoveFileEx(PathOf("Ontology.new"), PathOf("ontology.MDB"), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(Names(), std::vector<std::string>{"Ontology.mdb"});
    EXPECT_EQ(Read("Ontology.mdb"), "new");

    EXPECT_TRUE(MoveFile(PathOf("Ontology.mdb"), PathOf("Renamed.mdb")));
    EXPECT_TRUE(MoveFile(PathOf("renamed.mdb"), PathOf("RENAMED.mdb"))); // a change of case alone
    EXPECT_EQ(Names(), std::vector<std::string>{"RENAMED.mdb"});
    EXPECT_FALSE(MoveFile(PathOf("missing.mdb"), PathOf("x.mdb")));
    EXPECT_EQ(Read("RENAMED.mdb"), "new");
}

TEST_F(FileChangeTest, MoveToAnotherDeviceCopiesThenDeletes)
{
    // /dev/shm is a memory file system on most Linux systems.
    struct stat here {
    }, there{};
    if (stat(m_folder.c_str(), &here) != 0 || stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system to move to";
    const fs::path other = fs::path("/dev/shm") / m_folder.filename();
    fs::create_directories(other);
    const CString target = CString::FromUtf8((other / "moved.mdb").string());

    Write("a.mdb", "data");
    EXPECT_FALSE(MoveFileEx(PathOf("a.mdb"), target, 0)); // copying not allowed
    EXPECT_TRUE(fs::exists(m_folder / "a.mdb"));
    EXPECT_TRUE(MoveFile(PathOf("a.mdb"), target));
    EXPECT_FALSE(fs::exists(m_folder / "a.mdb"));
    std::ifstream in(other / "moved.mdb");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "data");
    fs::remove_all(other);
}

TEST_F(FileChangeTest, DeleteRemovesFilesOnly)
{
    Write("Old.mdb", "x");
    fs::create_directory(m_folder / "folder");
    EXPECT_TRUE(DeleteFile(PathOf("old.MDB")));
    ASSERT_EQ(g_released.size(), 1u);
    EXPECT_EQ(g_released[0], std::make_pair(PathOf("Old.mdb"), true));
    EXPECT_FALSE(DeleteFile(PathOf("Old.mdb")));
    EXPECT_FALSE(DeleteFile(PathOf("folder")));
    EXPECT_EQ(Names(), std::vector<std::string>{"folder"});
}

TEST(ProgramFolder, FromTheEnvironmentElseTheExecutable)
{
    const char* saved = std::getenv("ZARN_HOME");
    const std::string savedValue = saved ? saved : "";

    setenv("ZARN_HOME", "/opt/zarn/", 1);
    EXPECT_EQ(AfxGetProgramFolder(), CString(u"/opt/zarn"));
    setenv("ZARN_HOME", "", 1);
    const CString exeFolder = CString::FromUtf8(fs::read_symlink("/proc/self/exe").parent_path().string());
    EXPECT_EQ(AfxGetProgramFolder(), exeFolder);
    unsetenv("ZARN_HOME");
    EXPECT_EQ(AfxGetProgramFolder(), exeFolder);

    if (saved)
        setenv("ZARN_HOME", savedValue.c_str(), 1);
}

} // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
