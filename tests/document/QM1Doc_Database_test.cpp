#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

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
    EXPECT_TRUE(doc.TableExists(u"Paul's")) << "asked again, the open definition is kept";
    EXPECT_EQ(doc.CurrentTableDef.get(), def);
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
