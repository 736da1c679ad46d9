/*
 * Checks how CQM1Doc reads and writes the version stamps in its databases, and what the user is
 * told when the Sample database is missing, unreadable or too old. The DatabaseVersions tests each
 * fill a folder of their own, while the ProjectVersions tests start from one script of three
 * databases. Files must be in place before the doc opens them, and replies to message boxes are
 * queued before the call that shows them.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString TooOld1 = u"The Sample database in your ZARN folder is version ";
// Ends with the full stop that TooOld2 begins with, so the tests append TooOld2.Mid(1) to avoid a
// double one.
const CString Unreadable = u"The Sample database in your ZARN folder could not be read.";
const CString TooOld2 =
    u".  But this version of ZARN requires the Sample database to be version 3.90.  Please download the Sample "
    u"database.  After you've downloaded the latest Sample.mdb, please copy it into your ZARN folder, and then "
    u"start ZARN again.";

TEST(DatabaseVersions, TheBuiltSampleDatabaseIsRecentEnough)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb");
    CTestScript script;
    CQM1Doc doc;
    EXPECT_EQ(doc.CheckSampleDatabaseVersion(), 1);
    EXPECT_EQ(doc.GetSampleDatabaseVersion(), CString(u"3.91"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST(DatabaseVersions, TheSampleCheckComparesNumbers)
{
    struct Case {
        const char* stamp;  // the Version field and its row
        int result;
        // A Single holds 3.84 as about 3.8399999, so cutting the raw value at two places would
        // give 3.83, yet 3.84 is expected; 3.849 must give 3.84 as well. A null or a Text version
        // shows as 0.00, and only a table without a row shows nothing.
        const char16_t* shown;
    } cases[] = {
        {"Version Single\n  row Version=3.9", 1, u"3.90"},
        {"Version Single\n  row Version=4", 1, u"4.00"},
        {"Version Single\n  row Version=3.84", 0, u"3.84"},
        {"Version Single\n  row Version=3.89", 0, u"3.89"},
        {"Version Single\n  row Version=3.849", 0, u"3.84"},  // cut, not rounded
        {"Version Single\n  row Version=null", 0, u"0.00"},
        {"Version Text(10)\n  row Version=\"3.9\"", 0, u"0.00"},
        {"Version Single", 0, u""},  // no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        CTestProgramFolder folder;
        folder.Write(std::string("database \"Sample.mdb\"\ntable Database_Version\n  ID Counter\n  ") + c.stamp + "\n");
        CTestScript script;
        CQM1Doc doc;
        EXPECT_EQ(doc.GetSampleDatabaseVersion(), CString(c.shown));
        // The reply is queued after the plain read, and the single text expected below shows that
        // the read itself reported nothing.
        if (c.result == 0)
            script.AnswerMessageBox(IDOK);
        EXPECT_EQ(doc.CheckSampleDatabaseVersion(), c.result);
        if (c.result == 0 && *c.shown)
            EXPECT_EQ(script.MessageTexts(), std::vector<CString>{TooOld1 + c.shown + TooOld2});
        else if (c.result == 0)  // no version is told as "version ."
            EXPECT_EQ(script.MessageTexts(), std::vector<CString>{Unreadable + TooOld2.Mid(1)});
        else
            EXPECT_TRUE(script.Messages().empty());
    }
}

TEST(DatabaseVersions, AMissingSampleDatabaseIsReportedOnceAndFailsTheCheck)
{
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    // Two replies are needed: one for the failed open, one for the check's own message.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.CheckSampleDatabaseVersion(), 0);
    const auto texts = script.MessageTexts();
    ASSERT_EQ(texts.size(), 2u);
    // 35 is the length of the fixed prefix; the cause that follows it is not compared.
    EXPECT_EQ(texts[0].Left(35), CString(u"Couldn't open database--Exception: "));
    EXPECT_EQ(texts[1], Unreadable + TooOld2.Mid(1));
}

TEST(DatabaseVersions, AnUnreadableSampleDatabaseIsReportedOnceWithoutAVersion)
{
    CTestProgramFolder folder;
    // Opening for writing and closing at once leaves an empty file, so the open fails on its
    // content and not on its absence.
    std::fclose(std::fopen((folder.Path() + u"/Sample.mdb").ToUtf8().c_str(), "w"));
    CTestScript script;
    CQM1Doc doc;
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.CheckSampleDatabaseVersion(), 0);
    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{u"Couldn't open database--Exception: file is not a database (Sample.mdb)",
                                    Unreadable + TooOld2.Mid(1)}));
}

class ProjectVersions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The gaps matter as much as the rows: Ontology has no Database_Version table and no
        // Archive field, CommunityDevelopmentTexts has neither OntologyVersion nor Properties, and
        // Bible.mdb is absent.
        folder.Write(R"(database "English.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.9
table OntologyVersion
  ID Counter
  Version Text(50)
  rows Version
    "1.0"
    "0.5"
table Properties
  ID Counter
  ComplexConceptInsertionRulesVersion Single
  Archive Date
  row ComplexConceptInsertionRulesVersion=2.5
database "Ontology.mdb"
table OntologyVersion
  ID Counter
  Version Text(50)
  row Version="7.1"
table Properties
  ID Counter
  ComplexConceptInsertionRulesVersion Single
  row ComplexConceptInsertionRulesVersion=null
database "CommunityDevelopmentTexts.mdb"
table Version
  ID Counter
  Version Text(50)
  row Version="2.0"
)");
    }
    CString ReadText(const CString& database, const CString& table)
    {
        // The bracketed text matches no version, so a failed open cannot pass for an empty stamp.
        if (!doc.OpenDatabase(database) || !doc.OpenTableRecordset(table))
            return u"(unreadable)";
        return doc.CurrentRecordset->GetFieldValue(u"Version").ToString();
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(ProjectVersions, StampsAreReadAndWrittenInTheirFirstRow)
{
    EXPECT_FLOAT_EQ(doc.GetDatabaseVersion(u"English"), 3.9f);
    EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"English"), 2.5f);
    EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"Ontology"), 0.0f) << "Null counts as 0";

    doc.SetProjectOntologyVersion(u"7.1");
    EXPECT_EQ(ReadText(u"English", u"OntologyVersion"), CString(u"7.1"));
    // Ontology already held 7.1, the value just written to English, so it takes a different number
    // to show which database this write reached.
    doc.SetOntologyVersion(u"7.2", u"Ontology.mdb");
    EXPECT_EQ(ReadText(u"Ontology", u"OntologyVersion"), CString(u"7.2"));
    EXPECT_EQ(ReadText(u"English", u"OntologyVersion"), CString(u"7.1"));

    doc.SetComplexConceptInsertionRulesVersion(3.25f, u"");
    EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"English"), 3.25f);
    doc.SetComplexConceptInsertionRulesVersion(1.5f, u"Ontology");
    EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"Ontology"), 1.5f);
    EXPECT_FLOAT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"English"), 3.25f);

    EXPECT_EQ(doc.GetCommunityDevelopmentTextsVersion(), CString(u"2.0"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ProjectVersions, MissingStampsReadAsNothing)
{
    script.AnswerMessageBox(u"Failed to open table 'Database_Version'.", IDOK);
    EXPECT_EQ(doc.GetDatabaseVersion(u"Ontology"), 0.0f);
    // without Bible.mdb nothing is opened
    doc.CloseDatabase();
    EXPECT_EQ(doc.GetBibleVersion(), CString());
    // The first read opened Ontology, so without the close above this would say nothing about
    // GetBibleVersion.
    EXPECT_FALSE(doc.CurrentDatabase);
    // writing into a table that is not there changes nothing
    script.AnswerMessageBox(u"Failed to open table 'OntologyVersion'.", IDOK);
    doc.SetOntologyVersion(u"9", u"CommunityDevelopmentTexts");
    EXPECT_EQ(script.MessageTexts().size(), 2u);
}

TEST_F(ProjectVersions, TheBibleVersionNeedsTheBibleDatabase)
{
    folder.Write(R"(database "Bible.mdb"
table Version
  ID Counter
  Version Text(50)
  row Version="5.3"
)");
    EXPECT_EQ(doc.GetBibleVersion(), CString(u"5.3"));
}

TEST_F(ProjectVersions, TheArchiveDateOfAFileAsNamed)
{
    // The bare name English.bak is looked up in the current directory. The old directory is saved
    // before the constructor body changes it, and the destructor restores it even when an ASSERT
    // leaves the test early.
    struct WorkingFolder {
        CString old = AfxGetCurrentDirectory();
        explicit WorkingFolder(const CString& path) { SetCurrentDirectory(path); }
        ~WorkingFolder() { SetCurrentDirectory(old); }
    } working(folder.Path());
    // Zeroed, so the time is midnight. Day 17 cannot be a month, which makes the order in the
    // expected text unmistakable.
    SYSTEMTIME day{};
    day.wYear = 2026;
    day.wMonth = 12;
    day.wDay = 17;
    double date = 0;
    ASSERT_TRUE(SystemTimeToVariantTime(&day, &date));
    // a backup keeps its own ending: no ".mdb" is added
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Properties"));
    // A DAO recordset takes a field change between Edit and Update; without Update the date would
    // be lost.
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"Archive", COleVariant::Date(date));
    doc.CurrentRecordset->Update();
    // The copy takes the file as it stands on disk, so the database is closed and its connections
    // released first; otherwise the backup could lack the date just written.
    doc.CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    std::filesystem::copy_file((folder.Path() + u"/English.mdb").ToUtf8(), (folder.Path() + u"/English.bak").ToUtf8());
    EXPECT_EQ(doc.GetDatabaseArchiveDate(u"English.bak"), CString(u"12/17/2026"));
    EXPECT_EQ(doc.GetDatabaseArchiveDate(folder.Path() + u"/English.bak"), CString(u"12/17/2026"));
    script.AnswerMessageBox(u"Failed to open table 'Properties'.", IDOK);
    EXPECT_EQ(doc.GetDatabaseArchiveDate(u"CommunityDevelopmentTexts.mdb"), CString());
    EXPECT_EQ(doc.GetDatabaseArchiveDate(u"Ontology.mdb"), CString()) << "no Archive field";
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
