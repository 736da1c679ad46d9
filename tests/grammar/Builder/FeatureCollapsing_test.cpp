#include "grammar/Builder/FeatureCollapsing.h"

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

using Texts = std::vector<CString>;
const CString Number = u"Singular/S|Plural/P|Dual/D|Trial/T|Quadrial/Q|";

TEST(FeatureCollapsing, ATableColumnOffersOnlyTheValuesTheRuleLeavesStanding)
{
    const struct {
        const char16_t* rule;
        const char16_t* list;
    } cases[] = {
        {u"", u"Singular\tPlural\tDual\tTrial\tQuadrial\t"},
        {u"PD,PT,PQ,", u"Singular\tPlural\t"},
        // A kept code is offered even when it is no value's; the moved one
        // goes, in a last entry without its comma too.
        {u"XD,SQ", u"Singular\tPlural\tTrial\t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FeatureCollapsing::ChoiceList(Number, c.rule), CString(c.list)) << CString(c.rule).ToUtf8();
    // A values text whose last entry lacks its "|" still offers it.
    EXPECT_EQ(FeatureCollapsing::ChoiceList(u"Past/A|Present/B", u"AB,"), u"Past\t");
}

TEST(FeatureCollapsing, TheRuleGroupsTheValuesItCombines)
{
    const struct {
        const char16_t* rule;
        Texts groups;
    } cases[] = {
        {u"", {u"Singular", u"Plural", u"Dual", u"Trial", u"Quadrial"}},
        {u"PD,PT,PQ,", {u"Singular", u"Plural, Dual, Trial, Quadrial"}},
        // Moving P moves its whole group.
        {u"PD,SP,", {u"Singular, Plural, Dual", u"Trial", u"Quadrial"}},
        // A moved code that is no value changes nothing; a kept one hides
        // the moved group.
        {u"PX,", {u"Singular", u"Plural", u"Dual", u"Trial", u"Quadrial"}},
        {u"XD,", {u"Singular", u"Plural", u"Trial", u"Quadrial"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FeatureCollapsing::ValueGroups(Number, c.rule), c.groups) << (&c - cases);
}

TEST(FeatureCollapsing, ADropNamesTwoValuesOfTheFeatureOrStoresNothing)
{
    EXPECT_EQ(FeatureCollapsing::DropEntry(Number, u"Dual", u"Plural"), u"PD,");
    EXPECT_EQ(FeatureCollapsing::DropEntry(Number, u"Singular", u"Plural"), u"PS,");
    // The root (" Noun - Number"), a value onto itself, a name that only
    // begins like a value.
    EXPECT_EQ(FeatureCollapsing::DropEntry(Number, u"Dual", u" Noun - Number"), CString());
    EXPECT_EQ(FeatureCollapsing::DropEntry(Number, u"Dual", u"Dual"), CString());
    EXPECT_EQ(FeatureCollapsing::DropEntry(Number, u"Du", u"Plural"), CString());
}

TEST(FeatureCollapsing, UndoTakesTheNewestEntryAndADeletedValueLeavesTheRule)
{
    EXPECT_EQ(FeatureCollapsing::WithoutNewestEntry(u"PD,PT,"), u"PD,");
    EXPECT_EQ(FeatureCollapsing::WithoutNewestEntry(u"PD,"), CString());
    EXPECT_EQ(FeatureCollapsing::WithoutNewestEntry(u""), CString());
    EXPECT_EQ(FeatureCollapsing::WithoutNewestEntry(u"H1a,H2b,"), u"H1a,");

    // Deleting Plural, the kept value of a group, keeps Dual and Trial shown.
    CString values = Number;
    CString examples = u"one|two|a pair|three|four|";
    char16_t code = 0;
    ASSERT_TRUE(FeatureCollapsing::RemoveValue(values, examples, u"Plural", &code));
    EXPECT_EQ(values, u"Singular/S|Dual/D|Trial/T|Quadrial/Q|");
    EXPECT_EQ(examples, u"one|a pair|three|four|");
    const CString rule = FeatureCollapsing::WithoutCode(u"PD,PT,SQ,", code);
    EXPECT_EQ(rule, u"SQ,");
    EXPECT_EQ(FeatureCollapsing::ValueGroups(values, rule), (Texts{u"Singular, Quadrial", u"Dual", u"Trial"}));

    // The first value takes the first example; a short list stays.
    examples = u"only";
    ASSERT_TRUE(FeatureCollapsing::RemoveValue(values, examples, u"Dual"));
    EXPECT_EQ(examples, u"only");
    examples = u"s|t|q|";
    ASSERT_TRUE(FeatureCollapsing::RemoveValue(values, examples, u"Singular"));
    EXPECT_EQ(examples, u"t|q|");
    EXPECT_EQ(values, u"Trial/T|Quadrial/Q|");
    EXPECT_FALSE(FeatureCollapsing::RemoveValue(values, examples, u"Plural"));
}

TEST(FeatureCollapsingStore, DropsAndDeletionsAreStoredForTheFeature)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    CTestScript script;
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    ASSERT_TRUE(doc.SaveFeature(1, u"Count", Number, CString(), CString(), FALSE));
    doc.SetFeatureExamples(1, u"Count", u"one|two|a pair|three|four|");
    auto rule = [&doc] {
        CQM1Doc reader;
        reader.CurrentLanguage = u"English";
        return reader.GetFeatureCollapsingRules(1, u"Count", CString());
    };

    EXPECT_TRUE(FeatureCollapsing::StoreDrop(doc, 1, u"Count", u"Dual", u"Plural"));
    EXPECT_TRUE(FeatureCollapsing::StoreDrop(doc, 1, u"Count", u"Trial", u"Plural, Dual"));
    EXPECT_EQ(rule(), u"PD,PT,");
    // On the root, and a group dragged: nothing stored, the group refused.
    EXPECT_FALSE(FeatureCollapsing::StoreDrop(doc, 1, u"Count", u"Quadrial", u" Noun - Count"));
    script.AnswerMessageBox(u"You cannot move a feature value that already has other values moved to it.  If you "
                            u"really want to combine Plural with Singular, please click the Reset button and start "
                            u"over.",
                            IDOK);
    EXPECT_FALSE(FeatureCollapsing::StoreDrop(doc, 1, u"Count", u"Plural, Dual, Trial", u"Singular"));
    EXPECT_EQ(rule(), u"PD,PT,");

    // Deleting Plural keeps Dual and Trial shown, each on its own.
    ASSERT_TRUE(FeatureCollapsing::DeleteValue(doc, 1, u"Count", u"Plural"));
    EXPECT_EQ(rule(), CString());
    CQM1Doc reader;
    reader.CurrentLanguage = u"English";
    const CString values = reader.LookupFeatureValues(1, u"Count", FALSE, CString());
    EXPECT_EQ(values, u"Singular/S|Dual/D|Trial/T|Quadrial/Q|");
    EXPECT_EQ(reader.GetFeatureExamples(1, u"Count"), u"one|a pair|three|four|");
    EXPECT_EQ(FeatureCollapsing::ValueGroups(values, rule()), (Texts{u"Singular", u"Dual", u"Trial", u"Quadrial"}));
    EXPECT_FALSE(FeatureCollapsing::DeleteValue(doc, 1, u"Count", u"Plural"));
    EXPECT_TRUE(script.Messages().size() == 1) << script.Messages().size();
}

TEST(FeatureCollapsingStore, APresetGoesToTheFeatureItNamesWithoutAQuestionAndTakesFreeCodes)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    CTestScript script;
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    EXPECT_EQ(FeatureCollapsing::DefaultRule(1, u"Number").caption, u"Singular / Plural");
    EXPECT_EQ(FeatureCollapsing::DefaultRule(1, u"Time").rule, CString());
    // A feature in another place than the preset's has none.
    EXPECT_FALSE(FeatureCollapsing::ApplyDefaultRule(doc, 1, u"Count"));

    ASSERT_TRUE(doc.SaveFeature(1, u"Number", Number, CString(), CString(), FALSE));
    doc.SetFeatureCollapsingRules(1, u"Number", u"SP,");
    EXPECT_TRUE(FeatureCollapsing::ApplyDefaultRule(doc, 1, u"Number"));
    EXPECT_EQ(doc.GetFeatureCollapsingRules(1, u"Number", CString()), u"PD,PT,PQ,");

    // Y is taken: Past gets a code of its own, and the rule follows it;
    // a second press adds nothing.
    ASSERT_TRUE(doc.SaveFeature(2, u"Time", u"Present/P|Yonder/Y|Distant/D|", CString(), CString(), FALSE));
    doc.SetFeatureCollapsingRules(2, u"Time", CString());
    EXPECT_TRUE(FeatureCollapsing::ApplyDefaultRule(doc, 2, u"Time"));
    EXPECT_TRUE(FeatureCollapsing::ApplyDefaultRule(doc, 2, u"Time"));
    const CString values = doc.LookupFeatureValues(2, u"Time", FALSE, CString());
    EXPECT_EQ(values, u"Past/1|Future/Z|Present/P|Yonder/Y|Distant/D|");
    const CString rule = doc.GetFeatureCollapsingRules(2, u"Time", CString());
    EXPECT_EQ(rule.Left(9), u"1D,1A,1a,");
    EXPECT_EQ(rule.Find(u"Y"), -1);
    EXPECT_EQ(FeatureCollapsing::ValueGroups(values, rule)[0], u"Past, Distant");
    EXPECT_TRUE(script.Messages().empty());
}

constexpr const char* DeleteValueKillAt = "ZARN_TEST_COLLAPSED_VALUE_KILL_AT";
constexpr const char* DeleteValueReport = "ZARN_TEST_COLLAPSED_VALUE_REPORT";

// The noun feature Count: its values, their examples and its collapsing rule.
std::string CountFeature(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT FeatureValues || '#' || FeatureExamples FROM Features_Source WHERE "
                                        "SyntacticCategory = 1 AND FeatureName = 'Count'") +
           killed_child::Query(project, "SELECT group_concat(coalesce(Rules, ''), ';') FROM Rules_FeatureCollapsing "
                                        "WHERE SyntacticCategory = 1 AND FeatureName = 'Count'");
}

// The child's half (the parent's below): Plural, which the rule keeps for
// Dual and Trial, deleted; watched at every change.
TEST(FeatureCollapsingStore, DeleteValueKilledChild)
{
    if (!std::getenv(DeleteValueKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    CTestScript script;
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    ASSERT_TRUE(doc.SaveFeature(1, u"Count", Number, CString(), CString(), FALSE));
    doc.SetFeatureExamples(1, u"Count", u"one|two|a pair|three|four|");
    doc.SetFeatureCollapsingRules(1, u"Count", u"PD,PT,SQ,");
    killed_child::RunWatchedEverywhere(DeleteValueKillAt, DeleteValueReport, folder.Path().ToUtf8(), &CountFeature,
        [&] { EXPECT_TRUE(FeatureCollapsing::DeleteValue(doc, 1, u"Count", u"Plural")); });
}

// A kill at any change of a deletion leaves the value with its example and
// the rule's entries, or all three without it.
TEST(CollapsedValueDeleteKill, AKillLeavesTheValueItsExampleAndTheRuleTogether)
{
    if (std::getenv(DeleteValueKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "FeatureCollapsingStore.DeleteValueKilledChild", DeleteValueKillAt, DeleteValueReport, 6, &CountFeature);
    EXPECT_EQ(whole.after, "Singular/S|Dual/D|Trial/T|Quadrial/Q|#one|a pair|three|four|\nSQ,\n");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
