/*
 * Ticks and unticks the prepared features in a copied project database, and checks which rules end
 * up on, which rows SetTicked reports and what becomes of the spare feature that Voice takes over.
 * One test runs in a single process and reads the result back through a second document. The other
 * two form a pair: the parent has the child test run with an environment variable set, and the
 * child then makes the same change while it is watched and killed. VoiceAndRules gives both halves
 * the state to compare.
 */
#include "grammar/Builder/PreparedFeatures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

const char16_t* const Off = u"0000000000000000000000000";

class PreparedFeaturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        doc.CurrentLanguage = u"English";
        // Rules are numbered from 1 and rows from 0, so the rule behind row 2 is "preprocessor 3".
        // They all start switched off, which the first check of the ticking test confirms.
        for (int n = 1; n <= PreparedFeatures::RowCount; ++n) {
            CString name;
            name.Format(u"preprocessor %d", n);
            doc.SaveStructureRule(-1, PreparedFeatures::RuleGroup, 1, name, CString(), CString(), CString(), 2,
                                  u"0", CString(), CString(), FALSE, CString(), CString(), Off, Off, FALSE, Off,
                                  Off, CString(), 1, TRUE);
        }
    }
    std::vector<BOOL> Ticks()
    {
        std::vector<BOOL> on;
        for (int row = 0; row < PreparedFeatures::RowCount; ++row)
            on.push_back(PreparedFeatures::IsOn(doc, row));
        return on;
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(PreparedFeaturesTest, TickingVoiceConvertsItsSpareAndSwitchesTheRulesItUnticksOff)
{
    EXPECT_EQ(Ticks(), (std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE, FALSE, FALSE}));
    // The result lists the rows this one excludes, whether or not they were on: 4 and 2 are
    // returned here although nothing was ticked yet. Unticking, further down, returns an empty
    // list.
    EXPECT_EQ(PreparedFeatures::SetTicked(doc, 3, TRUE), std::vector<int>({4, 2}));
    // Set to a nonzero value beforehand, so that the 0 found afterwards shows that the tick resets
    // it.
    doc.LoadedRuleType = 21;
    EXPECT_EQ(PreparedFeatures::SetTicked(doc, 2, TRUE), std::vector<int>{3});
    EXPECT_EQ(doc.LoadedRuleType, 0);
    // Row 3 was ticked by the person and unticked by Voice: its rule is off.
    EXPECT_EQ(Ticks(), (std::vector<BOOL>{FALSE, FALSE, TRUE, FALSE, FALSE, FALSE}));

    // A second document reads what was stored in the project, not what the first one holds in
    // memory.
    CQM1Doc reader;
    reader.CurrentLanguage = u"English";
    EXPECT_EQ(reader.GetFeatureName(105, 29, FALSE, CString()), u"Voice");
    EXPECT_EQ(reader.LookupFeatureValues(105, u"Voice", FALSE, CString()), u"Active/A|Passive/P|Unspecified/.|");
    EXPECT_EQ(reader.GetFeatureExamples(105, u"Voice"), u"John read that book.|That book was read by John.|");
    EXPECT_EQ(reader.GetFeatureColumnWidth(105, u"Voice", CString()), 80);
    EXPECT_FALSE(reader.IsSourceFeatureHidden(105, u"Voice"));
    EXPECT_EQ(reader.GetFeatureName(101, 13, FALSE, CString()), u"Grammatical Relation");

    // A second tick finds no spare; unticking keeps the feature.
    EXPECT_EQ(PreparedFeatures::SetTicked(doc, 4, TRUE), std::vector<int>{3});
    EXPECT_EQ(PreparedFeatures::SetTicked(doc, 2, FALSE), std::vector<int>{});
    EXPECT_EQ(Ticks(), (std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE, TRUE, FALSE}));
    EXPECT_EQ(reader.GetFeatureName(105, 29, FALSE, CString()), u"Voice");
    // Relativized converts nothing.
    PreparedFeatures::SetTicked(doc, 5, TRUE);
    EXPECT_TRUE(PreparedFeatures::IsOn(doc, 5));
    EXPECT_TRUE(script.Messages().empty());
}

// Set only in the child's process. The child test skips itself without it and the parent test
// returns at once with it, so the two never do each other's work.
constexpr const char* TickKillAt = "ZARN_TEST_PREPARED_TICK_KILL_AT";
constexpr const char* TickReport = "ZARN_TEST_PREPARED_TICK_REPORT";

// The clause features at Voice's place and the preprocessor rules' statuses.
std::string VoiceAndRules(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    // OFFSET 28 picks the 29th clause feature, the place where the test above finds Voice. In SQL,
    // joining text to NULL gives NULL, so coalesce keeps one empty column from wiping out the
    // whole line.
    return killed_child::Query(project,
               "SELECT FeatureName || '|' || coalesce(FeatureValues, '') || '|' || coalesce(FeatureExamples, '') || "
               "'|' || coalesce(ColumnWidth, '') || '|' || (coalesce(HideFeature, 0)<>0) FROM Features_Source "
               "WHERE SyntacticCategory = 105 ORDER BY ID LIMIT 1 OFFSET 28") +
           killed_child::Query(project, "SELECT Status<>0 FROM Rules_TextPreprocessing ORDER BY ID");
}

// The child's half (the parent's below): Voice ticked, watched at every change.
TEST_F(PreparedFeaturesTest, VoiceTickKilledChild)
{
    if (!std::getenv(TickKillAt))
        GTEST_SKIP() << "run by the test below";
    // Row 3 is ticked before the watching starts, so the old state has its rule on and the watched
    // tick has a rule to switch off.
    ASSERT_TRUE(PreparedFeatures::SetTicked(doc, 3, TRUE).size() == 2);
    killed_child::RunWatchedEverywhere(TickKillAt, TickReport, folder.Path().ToUtf8(), &VoiceAndRules,
        [&] { EXPECT_EQ(PreparedFeatures::SetTicked(doc, 2, TRUE), std::vector<int>{3}); });
}

// A kill at any change of a tick leaves the spare and the rules as they were,
// or Voice converted whole with its rule on and the one it unticks off.
TEST(PreparedFeatureTickKill, AKillLeavesTheSpareOrTheWholeFeature)
{
    if (std::getenv(TickKillAt))
        return;
    const killed_child::WholeChange whole =
        killed_child::ExpectOldOrNew("PreparedFeaturesTest.VoiceTickKilledChild", TickKillAt, TickReport, 8,
            &VoiceAndRules);
    // The first 20 characters cover the feature's name and the start of its values, which shows
    // that the new state is the converted feature and not just a different one.
    EXPECT_EQ(whole.after.substr(0, 20), "Voice|Active/A|Passi") << whole.after;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
