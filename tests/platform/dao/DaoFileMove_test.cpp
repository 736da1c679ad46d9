// A database file renamed or copied into place only when it alone holds
// every commit: while a reader of another program holds the log of the file,
// or of the file it would replace, nothing is moved; once it lets go, the
// file in place holds every commit read alone.
#include "platform/dao.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "tests/platform/dao/DaoTestSupport.h"
#include "tests/support/KilledChild.h"

namespace {
namespace ZARN_UNITY_ID {

namespace fs = std::filesystem;

class DaoFileMoveTest : public DaoTest {
protected:
    // A file of words whose later ones stay in its log: a reader of its
    // own holds a snapshot taken after the first (released by the caller).
    sqlite3* WordsHeldInTheLog(const char16_t* name, const char16_t* first, const char16_t* later)
    {
        CDaoDatabase db;
        db.Create(PathOf(name));
        CreateTable(db, u"Words", {{u"Word", dbText, 50}});
        AddTexts(db, u"Words", u"Word", {first});
        sqlite3* reader = nullptr;
        EXPECT_EQ(sqlite3_open_v2(PathOf(name).ToUtf8().c_str(), &reader, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Words;", nullptr, nullptr, nullptr), SQLITE_OK);
        AddTexts(db, u"Words", u"Word", {later});
        db.Close();
        CDaoDatabase::ReleaseAllConnections();
        EXPECT_GT(fs::file_size(m_folder + "/" + CString(name).ToUtf8() + "-wal"), 0u);
        return reader;
    }
    static void LetGo(sqlite3*& reader)
    {
        sqlite3_close(reader);
        reader = nullptr;
    }
    // The words of a file as the file alone holds them (a copy without any
    // side file).
    std::string AloneWords(const char* name)
    {
        const std::string alone = m_folder + "/alone.db";
        std::error_code ec;
        fs::remove(alone, ec);
        fs::copy_file(m_folder + "/" + name, alone, ec);
        return ec ? std::string("<no file>") : killed_child::Query(alone, "SELECT Word FROM Words ORDER BY ID");
    }
    bool Exists(const std::string& name) const { return fs::exists(m_folder + "/" + name); }
};

TEST_F(DaoFileMoveTest, AFileIsPutInPlaceOnlyWhenItAndTheFileItReplacesHoldEveryCommitAlone)
{
    enum Held { Source, Replaced, StrayLog };
    const struct {
        const char* what;
        bool copy;
        Held held;
    } cases[] = {{"a move of a file held", false, Source},
                 {"a copy of a file held", true, Source},
                 {"a move over a file held", false, Replaced},
                 {"a copy over a file held", true, Replaced},
                 {"a move where a log without its file lies", false, StrayLog}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"new.mdb", "place.mdb", "old.mdb"})
            for (const char* side : {"", "-wal", "-shm"})
                fs::remove(m_folder + "/" + name + side);
        sqlite3* reader = nullptr;
        if (c.held == Source) {
            reader = WordsHeldInTheLog(u"new.mdb", u"one", u"two");
        } else {
            CDaoDatabase db;
            db.Create(PathOf(u"new.mdb"));
            CreateTable(db, u"Words", {{u"Word", dbText, 50}});
            AddTexts(db, u"Words", u"Word", {u"one", u"two"});
            db.Close();
            if (c.held == Replaced) {
                reader = WordsHeldInTheLog(u"place.mdb", u"old", u"older");
            } else {
                reader = WordsHeldInTheLog(u"old.mdb", u"old", u"older");
                fs::copy_file(m_folder + "/old.mdb-wal", m_folder + "/place.mdb-wal");
            }
        }
        CDaoDatabase::ReleaseAllConnections();
        auto put = [&] {
            return c.copy ? DaoCopyDatabaseFile(PathOf(u"new.mdb"), PathOf(u"place.mdb"), FALSE)
                          : DaoMoveDatabaseFile(PathOf(u"new.mdb"), PathOf(u"place.mdb"), MOVEFILE_REPLACE_EXISTING);
        };
        const DaoFilePlacement refused = put();
        EXPECT_FALSE(refused.done);
        EXPECT_FALSE(refused.logKept.IsEmpty());
        const std::string kept = c.held == Source ? "new.mdb-wal" : "place.mdb-wal";
        EXPECT_NE(refused.logKept.Find(CString::FromUtf8(kept)), -1) << refused.logKept.ToUtf8();
        EXPECT_TRUE(Exists(kept) && fs::file_size(m_folder + "/" + kept) > 0);
        EXPECT_EQ(AloneWords("new.mdb"), c.held == Source ? "one\n" : "one\ntwo\n");
        LetGo(reader);
        if (c.held == StrayLog)
            fs::remove(m_folder + "/place.mdb-wal");

        const DaoFilePlacement placed = put();
        EXPECT_TRUE(placed.done) << placed.logKept.ToUtf8();
        EXPECT_EQ(AloneWords("place.mdb"), "one\ntwo\n");
        EXPECT_EQ(Exists("new.mdb"), c.copy);
        for (const char* side : {"new.mdb-wal", "place.mdb-wal"})
            EXPECT_FALSE(Exists(side) && fs::file_size(m_folder + "/" + side) > 0) << side;
        CDaoDatabase db;
        db.Open(PathOf(u"place.mdb"));
        EXPECT_EQ(Column(db, u"SELECT Word FROM Words", u"Word"), "one|two");
        db.Close();
        CDaoDatabase::ReleaseAllConnections();
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
