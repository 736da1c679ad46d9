#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class DocumentDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(R"(database "English.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.8
table "Song_of_Songs"
  ID Counter
  Verse Text(50)
  rows Verse
    "a"
    "b"
table Pauls
  ID Counter
database "Other.new"
table T
  ID Counter
database "Englis.mdb"
table U
  ID Counter
)");
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(DocumentDatabase, NamesGetTheirEndingAndTheProgramFolder)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    CDaoDatabase* first = doc.CurrentDatabase.get();
    // the same file asked for again stays open, with its recordset
    ASSERT_TRUE(doc.OpenTableRecordset(u"Song of Songs"));
    EXPECT_TRUE(doc.OpenDatabase(u"English.mdb"));
    EXPECT_EQ(doc.CurrentDatabase.get(), first);
    EXPECT_TRUE(doc.CurrentRecordset);
    // another spelling is another name: the file is opened anew
    EXPECT_TRUE(doc.OpenDatabase(u"english"));
    EXPECT_FALSE(doc.CurrentRecordset);
    EXPECT_TRUE(doc.OpenDatabase(u"Other.new"));
    EXPECT_TRUE(doc.TableExists(u"T"));
    // a name that begins the open one's, or that the open one begins, is
    // another file: the open one's recordset goes with it
    EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Pauls"));
    EXPECT_TRUE(doc.OpenDatabase(u"Englis"));
    EXPECT_FALSE(doc.CurrentRecordset);
    EXPECT_TRUE(doc.TableExists(u"U"));
    EXPECT_TRUE(doc.OpenTableRecordset(u"U") && doc.OpenDatabase(u"English"));
    EXPECT_FALSE(doc.CurrentRecordset);
    // a full path is used as it is
    EXPECT_TRUE(doc.OpenDatabase(folder.Path() + u"/English.mdb"));
    EXPECT_FALSE(doc.OpenDatabase(u""));
    EXPECT_TRUE(doc.CurrentDatabase) << "an empty name leaves the open database alone";
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(DocumentDatabase, AFailedOpenSaysSoAndLeavesNothingOpen)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.OpenDatabase(u"Missing"));
    EXPECT_FALSE(doc.CurrentDatabase);
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Left(35), CString(u"Couldn't open database--Exception: "));
    EXPECT_GT(script.MessageTexts()[0].GetLength(), 35);
    // Each later command that needs it says so again.
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.OpenDatabase(u"Missing"));
    ASSERT_EQ(script.MessageTexts().size(), 2u);
    EXPECT_EQ(script.MessageTexts()[1], script.MessageTexts()[0]);
}

TEST_F(DocumentDatabase, TableNamesAreNormalisedOnce)
{
    struct Case {
        const char16_t* name;
        const char16_t* table;
    } cases[] = {
        {u"Song of Songs", u"Song_of_Songs"},
        {u"Paul's", u"Pauls"},
        {u"Jean-Paul", u"JeanPaul"},
        {u"A-'B", u"A'B"},
        {u"''x", u"'x"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQM1Doc::NormaliseTableName(c.name), CString(c.table)) << CString(c.name).ToUtf8();
}

TEST_F(DocumentDatabase, RecordsetsAndTableDefinitions)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    ASSERT_TRUE(doc.OpenTableRecordset(u"Song of Songs"));
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"Verse").ToString(), CString(u"a"));
    ASSERT_TRUE(doc.OpenQueryRecordset(u"Song_of_Songs", u"SELECT * FROM Song_of_Songs WHERE Verse=?", {COleVariant(u"B")}));
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"ID").ToLong(), 2);

    ASSERT_TRUE(doc.TableExists(u"Paul's"));
    CDaoTableDef* def = doc.CurrentTableDef.get();
    ASSERT_TRUE(doc.OpenTableRecordset(u"Song of Songs"));
    CDaoRecordset* rs = doc.CurrentRecordset.get();
    for (const char16_t* again : {u"Paul's", u"Pauls", u"PAUL'S"}) {
        EXPECT_TRUE(doc.TableExists(again)) << "asked again, the open definition is kept";
        EXPECT_EQ(doc.CurrentTableDef.get(), def);
        EXPECT_EQ(doc.CurrentRecordset.get(), rs) << "and so is the recordset";
        EXPECT_TRUE(rs->IsOpen());
    }
    EXPECT_TRUE(doc.CreateField(u"Name", dbText, 50, dbVariableField));
    EXPECT_EQ(doc.CurrentTableDef->GetFieldCount(), 2);

    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.TableExists(u"No such"));
    EXPECT_FALSE(doc.CurrentTableDef);
    EXPECT_FALSE(doc.OpenTableRecordset(u"Nowhere"));
    EXPECT_FALSE(doc.CurrentRecordset);
    EXPECT_FALSE(doc.OpenQueryRecordset(u"x", u"SELECT * FROM Nowhere"));
    ASSERT_EQ(script.MessageTexts().size(), 3u);
    EXPECT_EQ(script.MessageTexts()[0], CString(u"Failed to open table 'No_such'."));
    EXPECT_EQ(script.MessageTexts()[1].Left(36), CString(u"Couldn't open recordset--Exception: "));
    EXPECT_EQ(script.MessageTexts()[2].Left(36), CString(u"Couldn't open recordset--Exception: "));
}

TEST_F(DocumentDatabase, NewTablesAreNamedAsLookUpsNameThem)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    doc.CreateTable(u"Jean-Paul's Notes");
    doc.CloseTableDef();
    ASSERT_TRUE(doc.TableExists(u"Jean-Paul's Notes"));
    EXPECT_EQ(doc.CurrentTableDef->GetName(), CString(u"JeanPauls_Notes"));
    EXPECT_TRUE(doc.OpenTableRecordset(u"Jean-Paul's Notes"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(DocumentDatabase, HugeTableNamesAreRefusedAndCutInTheMessage)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // a million characters, with the removals that once made normalising slow
    CString huge;
    for (int i = 0; i < 250000; ++i)
        huge += u"a'- ";
    EXPECT_EQ(CQM1Doc::NormaliseTableName(huge).GetLength(), 500000);
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.TableExists(huge));
    EXPECT_FALSE(doc.OpenTableRecordset(huge));
    const CString shown = CQM1Doc::NormaliseTableName(huge).Left(64) + u"...";
    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{u"Failed to open table '" + shown + u"'.",
                                    u"Couldn't open recordset--Exception: no such table: " + shown + u" (English.mdb)"}));
}

TEST_F(DocumentDatabase, TextThatIsNotUnicodeIsRefusedWithTheLeadIn)
{
    const char16_t lone[] = {u'a', 0xD800, u'/', 0};
    doc.CurrentLanguage = u"English";
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.WriteFirstRowField(u"English", u"Song of Songs", u"Verse", COleVariant(lone)));
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"Couldn't update the record--Exception: The text is not valid Unicode: character 2 "
                                   u"is half of a character (U+D800)."});
    EXPECT_EQ(doc.ReadFirstRowField(u"English", u"Song of Songs", u"Verse"), COleVariant(u"a"));
}

TEST_F(DocumentDatabase, AProjectOnReadOnlyMediaIsReadAndWritesAreRefused)
{
    namespace fs = std::filesystem;
    const fs::path dir = folder.Path().ToUtf8();
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(dir, write, fs::perm_options::remove);
    EXPECT_EQ(doc.ReadFirstRowField(u"English", u"Song of Songs", u"Verse"), COleVariant(u"a"));
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.WriteFirstRowField(u"English", u"Song of Songs", u"Verse", COleVariant(u"changed")));
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"Couldn't update the record--Exception: Cannot update.  Database or object is "
                                   u"read-only. (English.mdb)"});
    EXPECT_EQ(doc.ReadFirstRowField(u"English", u"Song of Songs", u"Verse"), COleVariant(u"a"));
    doc.CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(fs::exists(dir / "English.mdb-wal"));
}

TEST_F(DocumentDatabase, VersionIsWrittenIntoTheCurrentProject)
{
    doc.SetDatabaseVersion(3.9f);
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    ASSERT_TRUE(doc.OpenTableRecordset(u"Database_Version"));
    COleVariant v = doc.CurrentRecordset->GetFieldValue(u"Version");
    EXPECT_EQ(v.vt, VT_R4);
    EXPECT_FLOAT_EQ(v.fltVal, 3.9f);
}

TEST_F(DocumentDatabase, ProgramFolderEndsWithASlashAndMonitorHasASize)
{
    EXPECT_EQ(GetProgramFolder(), folder.Path() + u"/");
    int w = 0, h = 0;
    doc.GetMonitorSize(w, h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
