// Opening databases by name, the shared connections, and file operations.
#include "tests/platform/dao/DaoTestSupport.h"

#include <filesystem>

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

TEST_F(DaoDatabaseTest, FilesThatAreNoDatabasesAreEngineErrors)
{
    MakeEnglish();
    {
        std::FILE* f = std::fopen((m_folder + "/Text.mdb").c_str(), "w");
        std::fputs("This is a text file and no database at all, but long enough to be read.\n", f);
        std::fclose(f);
    }
    CDaoDatabase db;
    EXPECT_EQ(ErrorOf([&] { db.Open(PathOf(u"Missing.mdb")); }), CString(u"unable to open database file"));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(Exists("Missing.mdb"));
    EXPECT_EQ(ErrorOf([&] { db.Open(PathOf(u"Text.mdb")); }), CString(u"file is not a database"));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(ErrorOf([&] { db.Create(PathOf(u"English.mdb")); }), CString(u"Database already exists."));
    EXPECT_EQ(ErrorOf([&] { db.GetTableDefCount(); }), CString(u"The database is not open."));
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
    EXPECT_EQ(ErrorOf([&] { gone.Open(PathOf(u"English.mdb")); }), CString(u"unable to open database file"));

    ASSERT_TRUE(DeleteFile(PathOf(u"Backup.mdb")));
    EXPECT_FALSE(Exists("Backup.mdb"));
    EXPECT_FALSE(Exists("Backup.mdb-wal"));
    EXPECT_FALSE(Exists("Backup.mdb-shm"));
    EXPECT_EQ(ErrorOf([&] { gone.Open(PathOf(u"Backup.mdb")); }), CString(u"unable to open database file"));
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

}  // namespace
