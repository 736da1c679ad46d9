// Opening databases by name, the shared connections, and file operations.
#include "tests/platform/dao/DaoTestSupport.h"
#include "tests/support/FileCommands.h"
#include "tests/support/HeldByAnotherProgram.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
namespace ZARN_UNITY_ID {

namespace {

class DaoDatabaseTest : public DaoTest {
protected:
    bool Exists(const char* name) const { return std::filesystem::exists(m_folder + "/" + name); }

    void MakeEnglish()
    {
        CDaoDatabase db;
        db.Create(PathOf(u"English.mdb"));
        CreateTable(db, u"Words", {{u"Word", dbText, 50}});
        AddTexts(db, u"Words", u"Word", {u"one", u"two"});
    }

    // The first word respelt, through a table recordset.
    static void EditFirstWord(CDaoDatabase& db, const char16_t* word)
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        rs.Edit();
        rs.SetFieldValue(u"Word", word);
        rs.Update();
    }

    // The words of a file as a connection of its own reads them (as another
    // program, or the program started on a copy, reads the file).
    std::string FreshWords(const std::string& file, const char* table = "Words")
    {
        sqlite3* db = nullptr;
        std::string words = "<cannot read>";
        sqlite3_stmt* stmt = nullptr;
        const std::string sql = std::string("SELECT Word FROM ") + table + " ORDER BY ID";
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            words.clear();
            while (sqlite3_step(stmt) == SQLITE_ROW)
                words += (words.empty() ? "" : "|") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return words;
    }
    // The words of a copy of the file alone, taken now.
    std::string CopiedWords(const char* name, const char* table = "Words")
    {
        const std::string copy = m_folder + "/copy-" + name;
        std::filesystem::copy_file(m_folder + "/" + name, copy, std::filesystem::copy_options::overwrite_existing);
        return FreshWords(copy, table);
    }

    template <typename F>
    CString ErrorOf(F&& f)
    {
        try {
            f();
        } catch (const CDaoException& e) {
            return e.m_pErrorInfo->m_strDescription;
        }
        return CString(u"(no error)");
    }
};

TEST_F(DaoDatabaseTest, OpeningByNameSharesTheOpenFile)
{
    MakeEnglish();
    CDaoDatabase a, b;
    a.Open(PathOf(u"english.MDB"), TRUE, FALSE, u"");  // the letter case of the name does not matter
    EXPECT_EQ(a.GetName(), PathOf(u"English.mdb"));
    b.Open(PathOf(u"English.mdb"));
    AddTexts(a, u"Words", u"Word", {u"three"});
    EXPECT_EQ(Column(b, u"SELECT * FROM Words ORDER BY ID", u"Word"), "one|two|three");
    a.Close();
    EXPECT_FALSE(a.IsOpen());
    EXPECT_EQ(Column(b, u"Words", u"Word"), "one|two|three");
}

TEST_F(DaoDatabaseTest, RelativeNamesFollowTheCurrentFolder)
{
    const CString before = AfxGetCurrentDirectory();
    for (const char* sub : {"one", "two"}) {
        std::filesystem::create_directory(m_folder + "/" + sub);
        CDaoDatabase db;
        db.Create(CString::FromUtf8(m_folder + "/" + sub + "/Local.mdb"));
        CreateTable(db, u"T", {{u"Where", dbText, 10}});
        AddTexts(db, u"T", u"Where", {CString::FromUtf8(sub)});
    }
    std::string seen;
    for (const char* sub : {"one", "two", "one"}) {
        ASSERT_TRUE(SetCurrentDirectory(CString::FromUtf8(m_folder + "/" + sub)));
        CDaoDatabase db;
        db.Open(u"local.mdb");
        seen += Column(db, u"T", u"Where") + ";";
    }
    SetCurrentDirectory(before);
    EXPECT_EQ(seen, "one;two;one;");
}

TEST_F(DaoDatabaseTest, FilesThatAreNoDatabasesAreReportedAndLeftAlone)
{
    MakeEnglish();
    {
        std::FILE* f = std::fopen((m_folder + "/Text.mdb").c_str(), "w");
        std::fputs("This is a text file and no database at all, but long enough to be read.\n", f);
        std::fclose(f);
        std::fclose(std::fopen((m_folder + "/Empty.mdb").c_str(), "w"));
    }
    CDaoDatabase db;
    EXPECT_EQ(ErrorOf([&] { db.Open(PathOf(u"Missing.mdb")); }), CString(u"unable to open database file (Missing.mdb)"));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(Exists("Missing.mdb"));
    EXPECT_EQ(ErrorOf([&] { db.Open(PathOf(u"Text.mdb")); }), CString(u"file is not a database (Text.mdb)"));
    EXPECT_FALSE(db.IsOpen());
    // an empty file is not made into a database
    EXPECT_EQ(ErrorOf([&] { db.Open(PathOf(u"Empty.mdb")); }), CString(u"file is not a database (Empty.mdb)"));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(std::filesystem::file_size(m_folder + "/Empty.mdb"), 0u);
    EXPECT_FALSE(Exists("Empty.mdb-wal"));
    EXPECT_EQ(ErrorOf([&] { db.Create(PathOf(u"English.mdb")); }), CString(u"Database already exists. (English.mdb)"));
    EXPECT_EQ(ErrorOf([&] { db.GetTableDefCount(); }), CString(u"The database is not open."));

    // a huge name is cut in the message
    const CString huge = CString(u'x', 200) + u".mdb";
    const CString message = ErrorOf([&] { db.Open(PathOf(huge)); });
    EXPECT_EQ(message, u"unable to open database file (" + huge.Left(64) + u"...)");
}

TEST_F(DaoDatabaseTest, ReadOnlyFilesAndFoldersOpenForReadingOnly)
{
    namespace fs = std::filesystem;
    MakeEnglish();
    CDaoDatabase::ReleaseAllConnections();
    const fs::perms fileWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    struct Case {
        const char* what;
        fs::path path;
    } cases[] = {{"a read-only file", m_folder + "/English.mdb"}, {"a read-only folder", m_folder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::permissions(c.path, fileWrite, fs::perm_options::remove);
        {
            CDaoDatabase db;
            db.Open(PathOf(u"English.mdb"));
            EXPECT_FALSE(db.CanUpdate());
            EXPECT_EQ(Column(db, u"SELECT * FROM Words ORDER BY ID", u"Word"), "one|two");
            CDaoRecordset rs(&db);
            rs.Open(dbOpenTable, u"Words");
            EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }),
                      CString(u"Cannot update.  Database or object is read-only. (English.mdb)"));
            CDaoTableDef def(&db);
            EXPECT_EQ(ErrorOf([&] { def.Create(u"More"); }),
                      CString(u"Cannot update.  Database or object is read-only. (English.mdb)"));
            for (const char* side : {"English.mdb-wal", "English.mdb-shm", "English.mdb-journal"})
                EXPECT_FALSE(Exists(side)) << side;
        }
        CDaoDatabase::ReleaseAllConnections();
        fs::permissions(c.path, fs::perms::owner_write, fs::perm_options::add);
    }
    // writable again, it is changed as before
    CDaoDatabase db;
    db.Open(PathOf(u"English.mdb"));
    AddTexts(db, u"Words", u"Word", {u"three"});
    EXPECT_EQ(Column(db, u"Words", u"Word"), "one|two|three");
}

TEST_F(DaoDatabaseTest, CopyMoveAndDeleteReleaseTheOpenFile)
{
    MakeEnglish();
    CDaoDatabase db;
    db.Open(PathOf(u"English.mdb"));
    AddTexts(db, u"Words", u"Word", {u"three"});

    // Everything written is in the copy, though the database was never closed.
    ASSERT_TRUE(CopyFile(PathOf(u"English.mdb"), PathOf(u"Backup.mdb"), TRUE));
    EXPECT_FALSE(Exists("Backup.mdb-wal"));
    CDaoDatabase backup;
    backup.Open(PathOf(u"Backup.mdb"));
    EXPECT_EQ(Column(backup, u"Words", u"Word"), "one|two|three");

    // The open database goes on working after the copy.
    AddTexts(db, u"Words", u"Word", {u"four"});
    EXPECT_EQ(Column(db, u"Words", u"Word"), "one|two|three|four");

    ASSERT_TRUE(MoveFile(PathOf(u"English.mdb"), PathOf(u"Moved.mdb")));
    EXPECT_FALSE(Exists("English.mdb"));
    EXPECT_FALSE(Exists("English.mdb-wal"));
    CDaoDatabase moved;
    moved.Open(PathOf(u"Moved.mdb"));
    EXPECT_EQ(Column(moved, u"Words", u"Word"), "one|two|three|four");
    CDaoDatabase gone;
    EXPECT_EQ(ErrorOf([&] { gone.Open(PathOf(u"English.mdb")); }), CString(u"unable to open database file (English.mdb)"));

    ASSERT_TRUE(DeleteFile(PathOf(u"Backup.mdb")));
    EXPECT_FALSE(Exists("Backup.mdb"));
    EXPECT_FALSE(Exists("Backup.mdb-wal"));
    EXPECT_FALSE(Exists("Backup.mdb-shm"));
    EXPECT_EQ(ErrorOf([&] { gone.Open(PathOf(u"Backup.mdb")); }), CString(u"unable to open database file (Backup.mdb)"));
}

// Each commit is in the database file itself while the file stays open: a
// copy of the file alone, taken right after it, holds every change (and a
// change undone is in none), with no log of changes left beside the file.
TEST_F(DaoDatabaseTest, EveryCommitIsInTheFileAloneWhileItStaysOpen)
{
    MakeEnglish();
    CDaoDatabase db;
    db.Open(PathOf(u"English.mdb"));
    auto editFirst = [&](const char16_t* word) { EditFirstWord(db, word); };
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* words;
    };
    const Step steps[] = {
        {"a row added", [&] { AddTexts(db, u"Words", u"Word", {u"three"}); }, "one|two|three"},
        {"a row edited", [&] { editFirst(u"uno"); }, "uno|two|three"},
        {"a transaction of two rows",
         [&] {
             CDaoTransaction t(db);
             AddTexts(db, u"Words", u"Word", {u"four", u"five"});
             t.Commit();
         },
         "uno|two|three|four|five"},
        {"a transaction undone",
         [&] {
             CDaoTransaction t(db);
             AddTexts(db, u"Words", u"Word", {u"six"});
         },
         "uno|two|three|four|five"},
        {"a row deleted",
         [&] {
             CDaoRecordset rs(&db);
             rs.Open(dbOpenDynaset, u"SELECT * FROM Words WHERE Word='two'");
             rs.Delete();
         },
         "uno|three|four|five"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(CopiedWords("English.mdb"), step.words);
        EXPECT_EQ(std::filesystem::file_size(m_folder + "/English.mdb-wal"), 0u);
    }
    // A table made at run time is in the copy with its rows.
    CreateTable(db, u"More", {{u"Word", dbText, 20}});
    AddTexts(db, u"More", u"Word", {u"seven"});
    EXPECT_EQ(CopiedWords("English.mdb", "More"), "seven");
}

// A file moved to another folder while open (as a file manager moves it,
// the program not told) is read whole from its new place, and nothing of it
// stays where it was; the old name no longer reaches it.
TEST_F(DaoDatabaseTest, AFileMovedWhileOpenIsReadWholeFromItsNewPlace)
{
    MakeEnglish();
    CDaoDatabase db;
    db.Open(PathOf(u"English.mdb"));
    AddTexts(db, u"Words", u"Word", {u"three"});
    std::filesystem::create_directory(m_folder + "/moved");
    std::filesystem::rename(m_folder + "/English.mdb", m_folder + "/moved/English.mdb");
    EXPECT_EQ(FreshWords(m_folder + "/moved/English.mdb"), "one|two|three");

    CDaoDatabase there;
    there.Open(PathOf(u"moved/English.mdb"));
    EXPECT_EQ(Column(there, u"Words", u"Word"), "one|two|three");
    AddTexts(there, u"Words", u"Word", {u"four"});
    EXPECT_EQ(FreshWords(m_folder + "/moved/English.mdb"), "one|two|three|four");
    for (const char* side : {"English.mdb-wal", "English.mdb-shm"})
        EXPECT_FALSE(Exists(side)) << side;
    EXPECT_EQ(ErrorOf([&] { AddTexts(db, u"Words", u"Word", {u"lost"}); }),
              CString(u"unable to open database file (English.mdb)"));
    EXPECT_EQ(FreshWords(m_folder + "/moved/English.mdb"), "one|two|three|four");
}

// A file put in the place of an open one (a copy restored over it) is the
// one read and written from then on.
TEST_F(DaoDatabaseTest, AFileReplacedWhileOpenIsTheOneOpened)
{
    MakeEnglish();
    {
        CDaoDatabase other;
        other.Create(PathOf(u"Other.mdb"));
        CreateTable(other, u"Words", {{u"Word", dbText, 50}});
        AddTexts(other, u"Words", u"Word", {u"other"});
    }
    CDaoDatabase::ReleaseAllConnections();
    CDaoDatabase db;
    db.Open(PathOf(u"English.mdb"));
    AddTexts(db, u"Words", u"Word", {u"three"});
    std::filesystem::rename(m_folder + "/Other.mdb", m_folder + "/English.mdb");

    CDaoDatabase again;
    again.Open(PathOf(u"English.mdb"));
    EXPECT_EQ(Column(again, u"Words", u"Word"), "other");
    AddTexts(again, u"Words", u"Word", {u"more"});
    EXPECT_EQ(FreshWords(m_folder + "/English.mdb"), "other|more");
}

// A backup copied over the open file in place (the same file written anew)
// while the log still holds a commit that a reader kept from being folded
// into the file: the commit was made on the contents replaced, so it goes
// with them, and the copy is read and written as it stands.
TEST_F(DaoDatabaseTest, ACommitLeftInTheLogIsNotFoldedIntoACopyPutOverTheFile)
{
    MakeEnglish();
    CDaoDatabase db;
    db.Open(PathOf(u"English.mdb"));
    const std::string file = m_folder + "/English.mdb";
    std::filesystem::copy_file(file, m_folder + "/Backup.mdb");
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Words;", nullptr, nullptr, nullptr), SQLITE_OK);
    AddTexts(db, u"Words", u"Word", {u"three"});
    ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0u);
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);

    std::filesystem::copy_file(m_folder + "/Backup.mdb", file, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Column(db, u"Words", u"Word"), "one|two");
    AddTexts(db, u"Words", u"Word", {u"four"});
    EXPECT_EQ(FreshWords(file), "one|two|four");
}

// Another program reading the file (a database browser holding a snapshot)
// keeps a commit from being folded in, and a backup is copied over the file
// in place by cp: while that program has it open, the file is not read (closing
// would leave that program to fold the commit into the copy); once it lets
// go, the copy is read and written as it stands.
TEST_F(DaoDatabaseTest, ACopyOverAFileAnotherProgramReadsIsReadOnceThatProgramLetsGo)
{
    if (CHeldByAnotherProgram::IsTheOtherProgram("ZARN_TEST_HELD_FILE", "Words"))
        return;
    MakeEnglish();
    CDaoDatabase db;
    db.Open(PathOf(u"English.mdb"));
    const std::string file = m_folder + "/English.mdb";
    // Copied by another process: a file this process opens and closes would
    // let go of the engine's own locks on it.
    ASSERT_EQ(file_commands::Run({"cp", file, m_folder + "/Backup.mdb"}), 0);

    CHeldByAnotherProgram other;
    ASSERT_TRUE(other.Start("ZARN_TEST_HELD_FILE", file));

    AddTexts(db, u"Words", u"Word", {u"three"});
    ASSERT_EQ(file_commands::Run({"cp", m_folder + "/Backup.mdb", file}), 0);
    const CString refused(u"the file was written anew while another program has it open, and changes made to the "
                          u"file it replaced are still in its log; close the other program and try again "
                          u"(English.mdb)");
    EXPECT_EQ(ErrorOf([&] { Column(db, u"Words", u"Word"); }), refused);
    EXPECT_EQ(ErrorOf([&] { AddTexts(db, u"Words", u"Word", {u"lost"}); }), refused);

    EXPECT_TRUE(other.LetGo());
    EXPECT_EQ(Column(db, u"Words", u"Word"), "one|two");
    EXPECT_EQ(FreshWords(file), "one|two");
    AddTexts(db, u"Words", u"Word", {u"four"});
    EXPECT_EQ(FreshWords(file), "one|two|four");
}

// The same, with this program letting go of the file first (it ends, or
// works in another project): the other program, closing last, folds
// nothing of the replaced contents' log into the copy.
TEST_F(DaoDatabaseTest, ACopyOverAFileAnotherProgramReadsTakesNothingOfTheLogWhenThatProgramClosesLast)
{
    if (CHeldByAnotherProgram::IsTheOtherProgram("ZARN_TEST_HELD_LAST", "Words"))
        return;
    for (const bool seenFirst : {false, true}) {
        SCOPED_TRACE(seenFirst ? "the copy seen before letting go" : "let go of unseen");
        CDaoDatabase::ReleaseAllConnections();
        const std::string file = m_folder + "/English.mdb";
        std::filesystem::remove(file);
        MakeEnglish();
        std::filesystem::copy_file(file, m_folder + "/Backup.mdb", std::filesystem::copy_options::overwrite_existing);
        CDaoDatabase db;
        db.Open(PathOf(u"English.mdb"));
        CHeldByAnotherProgram other;
        ASSERT_TRUE(other.Start("ZARN_TEST_HELD_LAST", file));

        AddTexts(db, u"Words", u"Word", {u"three"});
        ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0u);
        std::filesystem::copy_file(m_folder + "/Backup.mdb", file, std::filesystem::copy_options::overwrite_existing);
        if (seenFirst)
            EXPECT_NE(ErrorOf([&] { Column(db, u"Words", u"Word"); }), CString(u"(no error)"));
        db.Close();
        CDaoDatabase::ReleaseAllConnections();
        EXPECT_TRUE(other.LetGo());
        EXPECT_EQ(FreshWords(file), "one|two");
    }
}

// A copy written over the file while a change of it is open: the change is
// not committed onto the copy.
TEST_F(DaoDatabaseTest, AChangeOpenWhileTheFileIsWrittenAnewIsNotCommitted)
{
    MakeEnglish();
    const std::string file = m_folder + "/English.mdb";
    std::filesystem::copy_file(file, m_folder + "/Backup.mdb");
    CDaoDatabase db;
    db.Open(PathOf(u"English.mdb"));
    AddTexts(db, u"Words", u"Word", {u"three"});
    {
        CDaoTransaction t(db);
        AddTexts(db, u"Words", u"Word", {u"four"});
        std::filesystem::copy_file(m_folder + "/Backup.mdb", file, std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(ErrorOf([&] { t.Commit(); }),
                  CString(u"the file was written anew by another program while the change was made, so nothing of "
                          u"the change is written (English.mdb)"));
    }
    EXPECT_EQ(FreshWords(file), "one|two");
    EXPECT_EQ(Column(db, u"Words", u"Word"), "one|two");
}

// Files no database, recordset or transaction uses any more are closed (the
// engine's side files go with them); those in use stay open and go on.
TEST_F(DaoDatabaseTest, FilesNoLongerUsedAreClosedThoseInUseStayOpen)
{
    MakeEnglish();
    for (const char16_t* name : {u"Left.mdb", u"Read.mdb"}) {
        CDaoDatabase db;
        db.Create(PathOf(name));
        CreateTable(db, u"Words", {{u"Word", dbText, 50}});
        AddTexts(db, u"Words", u"Word", {u"a", u"b"});
    }
    CDaoDatabase kept;
    kept.Open(PathOf(u"English.mdb"));
    CDaoDatabase read;
    read.Open(PathOf(u"Read.mdb"));
    CDaoRecordset rows(&read);
    rows.Open(dbOpenTable, u"Words");

    CDaoDatabase::ReleaseUnusedConnections();
    for (const char* side : {"Left.mdb-wal", "Left.mdb-shm"})
        EXPECT_FALSE(Exists(side)) << side;
    for (const char* side : {"English.mdb-wal", "Read.mdb-wal"})
        EXPECT_TRUE(Exists(side)) << side;
    rows.MoveNext();
    EXPECT_EQ(rows.GetFieldValue(u"Word").ToString(), u"b");
    AddTexts(kept, u"Words", u"Word", {u"three"});
    EXPECT_EQ(Column(kept, u"Words", u"Word"), "one|two|three");
    CDaoDatabase left;
    left.Open(PathOf(u"Left.mdb"));
    EXPECT_EQ(Column(left, u"Words", u"Word"), "a|b");
}

TEST_F(DaoDatabaseTest, ReadOnlyDatabasesRefuseChanges)
{
    MakeEnglish();
    CDaoDatabase db;
    db.Open(PathOf(u"English.mdb"), FALSE, TRUE);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, u"SELECT * FROM Words ORDER BY ID");
    EXPECT_FALSE(rs.CanUpdate());
    EXPECT_NE(ErrorOf([&] { rs.Edit(); }), CString(u"(no error)"));
    CDaoTableDef def(&db);
    def.Open(u"Words");
    EXPECT_NE(ErrorOf([&] { def.CreateField(u"More", dbText, 10); }), CString(u"(no error)"));
    EXPECT_NE(ErrorOf([&] { db.DeleteTableDef(u"Words"); }), CString(u"(no error)"));
    EXPECT_EQ(db.GetTableDefCount(), 1);
}

// What was read from a file may be used again while its version stays: the
// version moves with every commit made here (also one that leaves the size as
// it was), with another program's commit left in the log and with a copy put
// over the file in place, and is not told while a change of the file is open.
TEST_F(DaoDatabaseTest, AFileVersionMovesWithEveryChangeOfTheFileAndIsNotToldDuringOne)
{
    MakeEnglish();
    const CString path = PathOf(u"English.mdb");
    const std::string file = m_folder + "/English.mdb";
    std::filesystem::copy_file(file, m_folder + "/Backup.mdb");
    CDaoFileVersion before, now;
    ASSERT_TRUE(DaoFileVersionOf(path, before));
    ASSERT_TRUE(DaoFileVersionOf(path, now));
    EXPECT_EQ(now, before);

    CDaoDatabase db;
    db.Open(path);
    EditFirstWord(db, u"ten");
    ASSERT_TRUE(DaoFileVersionOf(path, now));
    EXPECT_NE(now, before);
    EXPECT_GT(now.commits, before.commits);

    before = now;
    {
        CDaoTransaction change(db);
        EditFirstWord(db, u"six");
        EXPECT_FALSE(DaoFileVersionOf(path, now));
        change.Rollback();
    }
    ASSERT_TRUE(DaoFileVersionOf(path, now));
    before = now;

    // Another program's commit, kept in the log while this one has the file
    // open.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA wal_autocheckpoint=0; UPDATE Words SET Word='two' WHERE Word='ten'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    ASSERT_TRUE(DaoFileVersionOf(path, now));
    EXPECT_NE(now, before);

    before = now;
    std::filesystem::copy_file(m_folder + "/Backup.mdb", file, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(DaoFileVersionOf(path, now));
    EXPECT_NE(now, before);
    EXPECT_FALSE(DaoFileVersionOf(PathOf(u"Missing.mdb"), now));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
