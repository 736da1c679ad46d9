#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dao.h"
#include "platform/dao/DaoConnection.h"
#include "platform/testing.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A user concept table as the tests write it.
const char* const UserTable = R"(
  ID         Counter
  Roots      Text(255)
  "LN Gloss" Text(255)
  Level      Integer
  Mappings   Memo
  ParentID   Text(255)
)";

// The current project "English", the Analyzer project as the build writes
// it, and "Kope", a project whose own concepts are copied: two nouns (one
// without gloss or level), no verbs, one adjective; the other tables are
// missing.
class AnalyzerCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        folder.CopyBuilt("Analyzer.mdb");
        folder.Write(std::string("database \"Kope.mdb\"\ntable Source_UsersNouns") + UserTable +
                     "  rows Roots, \"LN Gloss\", Level\n"
                     "    \"kinsman\", \"relative who may redeem\", 2\n"
                     "    \"glean-field\", null, null\n"
                     "table Source_UsersVerbs" + UserTable +
                     "table Source_UsersAdjectives" + UserTable +
                     "  row Roots=\"barley-ripe\", \"LN Gloss\"=\"ready for harvest\", Level=3\n");
    }
    // Roots, gloss and level of every row of a table.
    std::vector<CString> Rows(LPCTSTR database, LPCTSTR table)
    {
        std::vector<CString> rows;
        EXPECT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(table));
        CDaoRecordset& rs = *doc.CurrentRecordset;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back(rs.GetFieldValue(u"Roots").ToString() + u"/" + rs.GetFieldValue(u"LN Gloss").ToString() +
                           u"/" + rs.GetFieldValue(u"Level").ToString());
        return rows;
    }
    // The Analyzer project refuses the noun of that root.
    void RefuseNoun(const CString& root)
    {
        CDaoDatabase analyzer;
        analyzer.Open(folder.Path() + u"/Analyzer.mdb", FALSE, FALSE, u"");
        const CString trigger = u"CREATE TRIGGER refuse_noun BEFORE INSERT ON Source_UsersNouns WHEN NEW.Roots = '" +
                                root + u"' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END";
        analyzer.Connection().Execute(trigger.GetString());
        analyzer.Close();
    }
    void AnswerMissingTables(CTestScript& script)
    {
        for (LPCTSTR table : {u"Source_UsersAdverbs", u"Source_UsersAdpositions", u"Source_UsersConjunctions",
                              u"Source_UsersPronouns", u"Source_UsersParticles"})
            script.AnswerMessageBox(u"Failed to open table '" + CString(table) + u"'.", IDOK);
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
};

using RowList = std::vector<CString>;

TEST_F(AnalyzerCopy, EveryConceptIsAppendedWithItsOwnLevel)
{
    CTestScript script;
    AnswerMissingTables(script);
    doc.CopyUserConceptsToAnalyzer(u"Kope");
    // A missing table is reported and skipped; an empty one passes in silence.
    EXPECT_EQ(script.MessageTexts().size(), 5u);
    EXPECT_EQ(doc.CurrentLanguage, u"English");
    const RowList nouns = {u"kinsman/relative who may redeem/2", u"glean-field//0"};
    EXPECT_EQ(Rows(u"Analyzer", u"Source_UsersNouns"), nouns);
    EXPECT_EQ(Rows(u"Analyzer", u"Source_UsersVerbs"), RowList{});
    EXPECT_EQ(Rows(u"Analyzer", u"Source_UsersAdjectives"), RowList{u"barley-ripe/ready for harvest/3"});
    // The current project is not touched.
    EXPECT_EQ(Rows(u"English", u"Source_UsersNouns"), RowList{});

    // A second copy lists the concepts again.
    doc.CopyUserConceptsToAnalyzer(u"Kope.mdb");
    EXPECT_EQ(Rows(u"Analyzer", u"Source_UsersNouns"),
              (RowList{nouns[0], nouns[1], nouns[0], nouns[1]}));
    EXPECT_EQ(doc.CurrentLanguage, u"English");
}

TEST_F(AnalyzerCopy, MoreThan500ConceptsOfACategoryAreCopiedWhole)
{
    folder.Write(std::string("database \"Big.mdb\"\ntable Source_UsersVerbs") + UserTable +
                 "  row Roots=\"walk\", Level=1 times 620\n");
    CTestScript script;
    for (LPCTSTR table : {u"Source_UsersNouns", u"Source_UsersAdjectives"})
        script.AnswerMessageBox(u"Failed to open table '" + CString(table) + u"'.", IDOK);
    AnswerMissingTables(script);
    doc.CopyUserConceptsToAnalyzer(u"Big");
    const RowList verbs = Rows(u"Analyzer", u"Source_UsersVerbs");
    ASSERT_EQ(verbs.size(), 620u);
    EXPECT_EQ(verbs.back(), u"walk//1");
}

TEST_F(AnalyzerCopy, AConceptTheAnalyzerRefusesIsNamedAndTheCopyGoesOn)
{
    RefuseNoun(u"kinsman");
    CTestScript script;
    AnswerMissingTables(script);
    script.AnswerMessageBox(IDOK);
    doc.CopyUserConceptsToAnalyzer(u"Kope");
    ASSERT_EQ(script.MessageTexts().size(), 6u);
    const CString last = script.MessageTexts().back();
    EXPECT_EQ(last.Find(u"Couldn't add a new record--Exception: "), 0) << last.ToUtf8();
    const CString named = u"\r\nThese user-defined concepts were not copied to the Analyzer project: kinsman.";
    EXPECT_EQ(last.Right(named.GetLength()), named) << last.ToUtf8();
    // The rest of the category and the later ones are copied.
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(Rows(u"Analyzer", u"Source_UsersNouns"), RowList{u"glean-field//0"});
    EXPECT_EQ(Rows(u"Analyzer", u"Source_UsersAdjectives"), RowList{u"barley-ripe/ready for harvest/3"});
    EXPECT_EQ(doc.CurrentLanguage, u"English");
    EXPECT_EQ(AfxGetCursorId(), 32512u) << "the arrow cursor is back";
}

TEST_F(AnalyzerCopy, AnAnalyzerWithoutTheTablesNamesEachReasonOnceAndEveryConcept)
{
    folder.Write("database \"Analyzer.mdb\"\ntable Properties\n  ID Counter\n");
    CTestScript script;
    AnswerMissingTables(script);
    script.AnswerMessageBox(IDOK);
    doc.CopyUserConceptsToAnalyzer(u"Kope");
    ASSERT_EQ(script.MessageTexts().size(), 6u);
    EXPECT_EQ(script.MessageTexts().back(),
        u"Failed to open table 'Source_UsersNouns'.\r\nFailed to open table 'Source_UsersAdjectives'.\r\n"
        u"These user-defined concepts were not copied to the Analyzer project: kinsman, glean-field, barley-ripe.");
    EXPECT_EQ(doc.CurrentLanguage, u"English");
}

TEST_F(AnalyzerCopy, AnUnreadableSourceTableEndsTheCopyWithAMessage)
{
    // A user table without its gloss column cannot be read as one.
    folder.Write("database \"Odd.mdb\"\ntable Source_UsersNouns\n  ID Counter\n  Roots Text(255)\n"
                 "  row Roots=\"kinsman\"\n");
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    doc.CopyUserConceptsToAnalyzer(u"Odd");
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    const CString leadIn = u"Couldn't read the lexicon--Exception: ";
    EXPECT_EQ(script.MessageTexts()[0].Left(leadIn.GetLength()), leadIn);
    EXPECT_EQ(doc.CurrentLanguage, u"English");
    EXPECT_EQ(Rows(u"Analyzer", u"Source_UsersNouns"), RowList{});
}

constexpr const char* CopyKillAt = "ZARN_TEST_ANALYZER_COPY_KILL_AT";
constexpr const char* CopyReport = "ZARN_TEST_ANALYZER_COPY_REPORT";

// The concepts of the Analyzer project and of the project copied, as stored.
std::string CopiedConcepts(const std::string& folder)
{
    std::string rows;
    for (const char* database : {"/Analyzer.mdb", "/Kope.mdb"})
        for (const char* table : {"Source_UsersNouns", "Source_UsersVerbs", "Source_UsersAdjectives"})
            rows += database + std::string(" ") + table + ":\n" +
                    killed_child::Query(folder + database, (std::string("SELECT quote(Roots) || quote(\"LN Gloss\") || "
                                                                        "quote(Level) FROM ") + table + " ORDER BY ID")
                                                               .c_str());
    return rows;
}

// The child's half (the parent's below): a concept refused, the others
// copied, watched at every change of every database.
TEST_F(AnalyzerCopy, KilledChild)
{
    if (!std::getenv(CopyKillAt))
        GTEST_SKIP() << "run by the test below";
    RefuseNoun(u"glean-field");
    CTestScript script;
    AnswerMissingTables(script);
    script.AnswerMessageBox(IDOK);
    killed_child::RunWatchedEverywhere(CopyKillAt, CopyReport, folder.Path().ToUtf8(), &CopiedConcepts,
        [&] { doc.CopyUserConceptsToAnalyzer(u"Kope"); });
    EXPECT_EQ(script.MessageTexts().size(), 6u);
}

// A kill before any write or commit leaves the Analyzer project without the
// concepts or with every one it took, and the project copied as it was.
TEST(AnalyzerCopyKill, AKillLeavesNoConceptCopiedOrEveryOneTaken)
{
    if (std::getenv(CopyKillAt))
        return;
    const killed_child::WholeChange whole =
        killed_child::ExpectOldOrNew("AnalyzerCopy.KilledChild", CopyKillAt, CopyReport, 1000, &CopiedConcepts);
    EXPECT_NE(whole.after.find("'kinsman''relative who may redeem'2\n"), std::string::npos) << whole.after;
    EXPECT_NE(whole.after.find("'barley-ripe''ready for harvest'3\n"), std::string::npos) << whole.after;
    // The refused concept is in the project copied only.
    const std::string analyzer = whole.after.substr(0, whole.after.find("/Kope.mdb"));
    EXPECT_EQ(analyzer.find("'glean-field'"), std::string::npos) << analyzer;
}

TEST_F(AnalyzerCopy, ARootIsWrittenOnlyIntoAnExistingRow)
{
    ASSERT_EQ(doc.AddSourceUserWord(2, u"glean", u"gather what the reapers left", u"1"), 1);
    ASSERT_EQ(doc.AddSourceUserWord(2, u"winnow", u"separate grain", u"1"), 1);
    CTestScript script;
    doc.SetUserSourceRoot(2, 1, u"winnow's");  // an apostrophe is a value like any other
    doc.SetUserSourceRoot(2, -1, u"lost");
    doc.SetUserSourceRoot(2, 2, u"lost");
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_EQ(Rows(u"English", u"Source_UsersVerbs"),
              (RowList{u"glean/gather what the reapers left/1", u"winnow's/separate grain/1"}));

    // No category, no table; a root the column cannot hold leaves the old one.
    script.AnswerMessageBox(u"Failed to open table 'Source_Users'.", IDOK);
    doc.SetUserSourceRoot(0, 0, u"lost");
    script.AnswerMessageBox(IDOK);
    doc.SetUserSourceRoot(2, 0, CString(u'x', 300));
    ASSERT_EQ(script.MessageTexts().size(), 2u);
    const CString leadIn = u"Couldn't update the record--Exception: ";
    EXPECT_EQ(script.MessageTexts()[1].Left(leadIn.GetLength()), leadIn);
    EXPECT_EQ(Rows(u"English", u"Source_UsersVerbs")[0], u"glean/gather what the reapers left/1");
}

TEST_F(AnalyzerCopy, ALongRootIsCutTo99999Characters)
{
    // A project whose roots are long texts.
    folder.Write("database \"Long.mdb\"\ntable Source_UsersNouns\n  ID Counter\n  Roots Memo\n"
                 "  row Roots=\"short\"\n");
    doc.CurrentLanguage = u"Long";
    doc.SetUserSourceRoot(1, 0, CString(u'r', 100000));
    ASSERT_TRUE(doc.OpenDatabase(u"Long") && doc.OpenTableRecordset(u"Source_UsersNouns"));
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"Roots").ToString().GetLength(), 99999);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
