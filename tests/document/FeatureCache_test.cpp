#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/dao/DaoConnection.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Verb features with a placeholder; a source row without a name and one
// without a category between them.
const std::string Project = R"(database "English.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName, FeatureValues
    2, "Number", "Singular/S|Plural/P|"
    1, "Number", "Singular/S|"
    2, "Spare 4", ""
    2, null, ""
    null, "Lost", ""
    2, "Sequence", "Unused/.|"
table Features_Target
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName, FeatureValues
    2, "Tense", "Past/P|"
)";

// A generator run in progress for as long as the object lives.
struct GeneratorRun {
    GeneratorRun() { ++GeneratorBusyCount; }
    ~GeneratorRun() { --GeneratorBusyCount; }
};

class FeatureCache : public ::testing::Test {
protected:
    void SetUp() override { folder.Write(Project); }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(FeatureCache, DuringARunTheCacheAnswersAsTheTablesDo)
{
    // Outside a run the tables answer; the cache must give the same.
    struct Case {
        int category, position;
        BOOL target;
    };
    const Case cases[] = {{2, 1, FALSE}, {2, 2, FALSE}, {2, 3, FALSE}, {2, 4, FALSE}, {2, 5, FALSE},
                          {1, 1, FALSE}, {2, 1, TRUE}, {2, 2, TRUE}, {3, 1, FALSE}};
    std::vector<std::pair<int, CString>> fromTables;
    for (const Case& c : cases)
        fromTables.emplace_back(doc.GetFeatureCount(c.category, c.target, u""),
                                doc.GetFeatureName(c.category, c.position, c.target, u""));
    EXPECT_EQ(fromTables[2].second, CString());  // the row without a name keeps its place
    EXPECT_EQ(fromTables[3].second, CString(u"Sequence"));

    doc.LoadFeatureCache(u"");
    GeneratorRun run;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(doc.GetFeatureCount(c.category, c.target, u""), fromTables[i].first) << i;
        EXPECT_EQ(doc.GetFeatureName(c.category, c.position, c.target, u"English.mdb"), fromTables[i].second) << i;
    }
    EXPECT_EQ(doc.GetFeatureName(2, 0, FALSE, u""), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(FeatureCache, ARunReadsNoTableAndSeesEditsOnlyAfterAReload)
{
    doc.LoadFeatureCache(u"English");
    {
        GeneratorRun run;
        doc.SaveFeature(2, u"Aspect", u"Done/D|", u"", u"", FALSE);
        EXPECT_EQ(doc.GetFeatureCount(2, FALSE, u""), 4);
        // A language never loaded has no features during a run.
        EXPECT_EQ(doc.GetFeatureCount(2, FALSE, u"Other"), 0);
        EXPECT_EQ(doc.GetFeatureName(2, 1, FALSE, u"Other"), CString());
        doc.LoadFeatureCache(u"");
        EXPECT_EQ(doc.GetFeatureName(2, 5, FALSE, u""), CString(u"Aspect"));
    }
    EXPECT_FALSE(CQM1Doc::IsGeneratorRunning());
    EXPECT_EQ(doc.GetFeatureCount(2, FALSE, u""), 5);
}

TEST_F(FeatureCache, OutsideARunTheNamesReadOnceFollowEveryWrite)
{
    // The preprocessing asks for every name at every verse: they are kept,
    // and a write by the document or straight through the database layer is
    // seen by the next read.
    EXPECT_EQ(doc.GetFeatureName(2, 2, FALSE, u""), CString(u"Spare 4"));
    EXPECT_EQ(doc.GetFeatureCount(2, FALSE, u""), 4);
    ASSERT_TRUE(doc.SaveFeature(2, u"Aspect", u"Done/D|", u"", u"", FALSE));
    EXPECT_EQ(doc.GetFeatureCount(2, FALSE, u""), 5);
    EXPECT_EQ(doc.GetFeatureName(2, 5, FALSE, u""), CString(u"Aspect"));
    EXPECT_EQ(doc.GetFeatureName(2, 6, FALSE, u""), CString());
    doc.CurrentDatabase->Connection().Execute(u"UPDATE Features_Source SET FeatureName='Mood' WHERE FeatureName='Spare 4'");
    EXPECT_EQ(doc.GetFeatureName(2, 2, FALSE, u""), CString(u"Mood"));
    // The sides are kept apart.
    EXPECT_EQ(doc.GetFeatureName(2, 1, TRUE, u""), CString(u"Tense"));
    EXPECT_EQ(doc.GetFeatureCount(2, TRUE, u""), 1);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(FeatureCache, ALanguageThatCannotBeOpenedIsEmptied)
{
    doc.LoadFeatureCache(u"English");
    ASSERT_FALSE(doc.FeatureCache[u"English"].empty());
    CDaoDatabase::ReleaseAllConnections();
    std::filesystem::remove(std::filesystem::path(folder.Path().ToUtf8()) / "English.mdb");
    script.AnswerMessageBox(IDOK);
    doc.LoadFeatureCache(u"English");
    GeneratorRun run;
    EXPECT_EQ(doc.GetFeatureCount(2, FALSE, u""), 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
