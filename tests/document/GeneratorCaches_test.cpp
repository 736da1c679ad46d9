/*
 * Checks that the rule, group, feature and setting values CQM1Doc keeps between reads agree with
 * the project tables after each kind of write. SetUp adds groups and rules to a copied project,
 * and the tests then read a value, change it through one of the writers and read it again. Other
 * tests look for values leaking between rule families, databases or projects that share a group
 * name. Numbers are turned into text by small helpers so that one list of cases can hold every
 * reader.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A copy of the demo project with two groups of transfer rules of our own:
// "Cache A" with rules "first" (on) and "second" (off, triggered by "king"),
// and "Cache B" with one rule.
class GeneratorCaches : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These are the files as built, so the groups added below are gone again in the next test.
        for (const char* name : {"English.mdb", "Ontology.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb"})
            folder.CopyBuilt(name);
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Cache A", TRUE));
        ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Cache B", TRUE));
        SaveRule(-1, u"Cache A", u"first", u"", 1);
        SaveRule(-1, u"Cache A", u"second", u"king", 0);
        SaveRule(-1, u"Cache B", u"third", u"", 1);
        // The number depends on how many groups the sample project already has, so it is looked up
        // rather than written down.
        cacheA = GroupNumber(u"Cache A");
        ASSERT_GT(cacheA, 0);
    }

    // kind: the structure table (0 transfer, 6 theta grid adjustments).
    void SaveRule(int row, const CString& group, const CString& name, const CString& trigger, int status,
                  int category = 1, int kind = 0)
    {
        // Row -1 appends, another value rewrites that row. The structure texts are the same for
        // each rule, so rules differ just in the arguments of this helper.
        doc.SaveStructureRule(row, group, category, name, trigger, u"101|,,,^-*-", u"Move^-*-", -1, CString(),
                              CString(), CString(), status, CString(), CString(), CString(), CString(), 0, CString(),
                              CString(), CString(), kind, TRUE);
    }

    // The place of a rule's row in the table, as a rewrite names it.
    int RowOf(const CString& group, int n)
    {
        // -2 keeps a failed open apart from -1, which SaveRule would take as a request to append.
        if (!doc.OpenDatabase(doc.CurrentLanguage))
            return -2;
        // The row found also becomes the current one of doc.CurrentRecordset; the case that edits
        // a row directly relies on this.
        return doc.FindExactGroupRule(u"Rules_Transfer", u"GroupName", group, CQM1Doc::AnyCategory, n);
    }

    // Numbers count from 1, which leaves 0 free to mean that there is no such group.
    int GroupNumber(const CString& name)
    {
        const int groups = doc.GetRuleGroupCount(10, 1, TRUE);
        for (int g = 1; g <= groups; ++g)
            if (doc.GetRuleGroupName(10, 1, g, TRUE) == name)
                return g;
        return 0;
    }

    CString Status(const CString& group, int n)
    {
        CString s;
        s.Format(u"%d", doc.GetRuleStatus(10, 1, group, n, TRUE));
        return s;
    }

    CString Count(const CString& group)
    {
        CString s;
        s.Format(u"%d", doc.CountRulesInGroup(10, 1, group, TRUE, CString()));
        return s;
    }

    // A target feature name as a run reads it: from the names loaded when
    // the run starts.
    CString RunsFeatureName(int category, int position)
    {
        // The names are loaded before the busy count goes up, in the order of a run. The count
        // comes down right after the one read, so that the other cases read as they would outside
        // a run.
        doc.LoadFeatureCache(CString());
        ++GeneratorBusyCount;
        const CString name = doc.GetFeatureName(category, position, TRUE, CString());
        --GeneratorBusyCount;
        return name;
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    // Counts from 1, as the group names do, whereas MoveRuleGroup takes positions from 0. Its call
    // with cacheA and cacheA - 1 therefore takes the group after this one and puts it in front,
    // and number cacheA changes from "Cache C" to "Cache B".
    int cacheA = 0;
};

TEST_F(GeneratorCaches, EveryWriterIsSeenByTheNextRead)
{
    struct Case {
        const char* writer;
        std::function<CString()> read;
        std::function<void()> write;
        CString before, after;
    };
    // The cases run in this order on one document, and each starts from what the earlier ones
    // left. The rule "first" gets the trigger "queen", is renamed, drops to second place and is
    // alone in its group once "second" has moved to "Cache B". That is why "Cache C", the new name
    // of "Cache A", still reads "queen" in the later case. Moving or removing a case changes the
    // values the others expect.
    const Case cases[] = {
        {"status toggle", [&] { return Status(u"Cache A", 1); },
         [&] { doc.SetRuleStatus(10, 1, u"Cache A", 1, 0, TRUE); }, u"1", u"0"},
        {"rule saved", [&] { return doc.GetRuleTriggerWord(10, u"Cache A", 1); },
         [&] { SaveRule(RowOf(u"Cache A", 1), u"Cache A", u"first", u"queen", 0); }, u"", u"queen"},
        {"rule name saved", [&] { return doc.GetRuleName(10, 1, u"Cache A", 1, TRUE, CString()); },
         [&] { SaveRule(RowOf(u"Cache A", 1), u"Cache A", u"renamed", u"queen", 0); }, u"first^", u"renamed^"},
        {"rules reordered", [&] { return doc.GetRuleName(10, 1, u"Cache A", 1, TRUE, CString()); },
         [&] { ASSERT_TRUE(doc.ReorderRules(10, 1, cacheA, 1, 0, TRUE)); }, u"renamed^", u"second^"},
        {"rule moved to another group", [&] { return Count(u"Cache B"); },
         [&] { ASSERT_TRUE(doc.MoveRuleToOtherGroup(10, 1, cacheA, 0, cacheA + 1, TRUE)); }, u"1", u"2"},
        {"rule deleted", [&] { return Count(u"Cache B"); },
         [&] { doc.DeleteRule(10, 1, u"Cache B", 1, TRUE); }, u"2", u"1"},
        {"group renamed", [&] { return doc.GetRuleGroupName(10, 1, cacheA, TRUE); },
         [&] { ASSERT_TRUE(doc.RenameRuleGroup(10, 1, u"Cache A", u"Cache C", TRUE)); }, u"Cache A", u"Cache C"},
        {"groups reordered", [&] { return doc.GetRuleGroupName(10, 1, cacheA, TRUE); },
         [&] { ASSERT_TRUE(doc.MoveRuleGroup(10, 1, cacheA, cacheA - 1, TRUE)); }, u"Cache C", u"Cache B"},
        {"group added", [&] { return doc.GetRuleGroupName(10, 1, cacheA + 2, TRUE); },
         [&] { ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Cache D", TRUE)); }, u"", u"Cache D"},
        {"first group of a family without groups",
         [&] {
             // Name and count go into one text, so a single case shows that neither the missing
             // name nor the count of 0 outlives the first group.
             CString s;
             s.Format(u"%s|%d", doc.KeptRuleGroupName(6, 104, 1).GetString(), doc.KeptRuleGroupCount(6, 104));
             return s;
         },
         [&] { ASSERT_TRUE(doc.AddRuleGroup(6, 104, u"Cache E", TRUE)); }, u"|0", u"Cache E|1"},
        {"group deleted", [&] { return doc.GetRuleGroupName(10, 1, cacheA + 2, TRUE); },
         [&] { doc.DeleteRuleGroup(10, 1, u"Cache D", TRUE); }, u"Cache D", u""},
        {"a rule's row written by any other path", [&] { return doc.GetRuleTriggerWord(10, u"Cache C", 1); },
         [&] {
             // The row is changed through the recordset alone, with no writer of the document
             // called, so the recordset's own update has to be enough to make the kept trigger
             // word out of date.
             ASSERT_GE(RowOf(u"Cache C", 1), 0);
             doc.CurrentRecordset->Edit();
             doc.CurrentRecordset->SetFieldValue(u"TriggerWord", COleVariant(u"prince"));
             doc.CurrentRecordset->Update();
         },
         u"queen", u"prince"},
        {"feature renamed", [&] { return RunsFeatureName(1, 1); },
         [&] { ASSERT_NE(doc.RenameFeature(1, u"Gender", u"Noun Class", TRUE), 0); }, u"Gender", u"Noun Class"},
        {"setting text", [&] { return doc.GetStringProperty(1); },
         [&] { ASSERT_TRUE(doc.SetStringProperty(1, u"PRO")); }, u"", u"PRO"},
        {"setting number", [&] { CString s; s.Format(u"%d", doc.GetIntProperty(2)); return s; },
         [&] { ASSERT_TRUE(doc.SetIntProperty(2, 7)); }, u"2", u"7"},
        {"feature collapsing rules", [&] { return doc.GetFeatureCollapsingRules(1, u"Number", CString()); },
         [&] { doc.SetFeatureCollapsingRules(1, u"Number", u"SD,"); }, u"", u"SD,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        EXPECT_EQ(c.read(), c.before);
        // The second read gives a kept value the chance to answer. Without a value kept by now,
        // the check after the write would prove little.
        EXPECT_EQ(c.read(), c.before) << "a kept value";
        c.write();
        EXPECT_EQ(c.read(), c.after);
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GeneratorCaches, KeptReadsAnswerAsTheTableDoesForMissingRulesAndGroups)
{
    // The first pass reads answers and the second asks for the same ones again, so a missing rule
    // has to be answered the same way both times.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "read" : "kept");
        EXPECT_EQ(doc.GetRuleStatus(10, 1, u"Cache A", 2, TRUE), 0);
        // A number past the last rule, the number 0 and an unknown group each give 0, the same as
        // a rule that exists and is off, such as number 2 above.
        EXPECT_EQ(doc.GetRuleStatus(10, 1, u"Cache A", 3, TRUE), 0);
        EXPECT_EQ(doc.GetRuleStatus(10, 1, u"Cache A", 0, TRUE), 0);
        EXPECT_EQ(doc.GetRuleStatus(10, 1, u"No Such Group", 1, TRUE), 0);
        EXPECT_EQ(doc.GetRuleTriggerWord(10, u"Cache A", 2), CString(u"king"));
        EXPECT_EQ(doc.GetRuleTriggerWord(10, u"Cache A", 3), CString());
        // The name comes back with "^" after it, so a missing rule leaves the bare "^".
        EXPECT_EQ(doc.GetRuleName(10, 1, u"Cache A", 3, TRUE, CString()), CString(u"^"));
        EXPECT_EQ(doc.GetRuleInputCategory(u"Cache A", 1, 1, TRUE), 1);
        EXPECT_EQ(doc.GetRuleInputCategory(u"Cache A", 3, 1, TRUE), 0);
        EXPECT_EQ(doc.GetRuleSourceLanguageLabel(10, u"Cache A", 1, TRUE), CString());
        EXPECT_EQ(doc.CountRulesInGroup(10, 1, u"Cache A", TRUE, CString()), 2);
        EXPECT_EQ(doc.CountRulesInGroup(10, 1, u"No Such Group", TRUE, CString()), 0);
        EXPECT_EQ(doc.GetRuleGroupName(10, 1, 99, TRUE), CString());
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GeneratorCaches, KeptAnswersStayApartByFamilyAndFollowTheDatabaseAskedFor)
{
    // A theta grid group of the same name as a transfer group, with other
    // values in every field the readers keep.
    ASSERT_TRUE(doc.AddRuleGroup(12, 1, u"Cache A", TRUE));
    // Status, trigger and category all differ from those of the transfer rule with the same group
    // name and number, and so does the count of rules. A value kept under the group name and
    // number alone would give the wrong family's answer.
    SaveRule(-1, u"Cache A", u"grid", u"queen", 0, 2, 6);
    struct Case {
        const char* read;
        std::function<CString()> value;
        const char16_t* expected;
    };
    auto number = [](int n) {
        CString s;
        s.Format(u"%d", n);
        return s;
    };
    // The category reader tells the families apart by its third argument, 1 or 3, where the other
    // readers take 10 or 12 as their first.
    const Case cases[] = {
        {"transfer status", [&] { return number(doc.GetRuleStatus(10, 1, u"Cache A", 1, TRUE)); }, u"1"},
        {"theta grid status", [&] { return number(doc.GetRuleStatus(12, 1, u"Cache A", 1, TRUE)); }, u"0"},
        {"transfer trigger", [&] { return doc.GetRuleTriggerWord(10, u"Cache A", 1); }, u""},
        {"theta grid trigger", [&] { return doc.GetRuleTriggerWord(12, u"Cache A", 1); }, u"queen"},
        {"transfer category", [&] { return number(doc.GetRuleInputCategory(u"Cache A", 1, 1, TRUE)); }, u"1"},
        {"theta grid category", [&] { return number(doc.GetRuleInputCategory(u"Cache A", 1, 3, TRUE)); }, u"2"},
        {"transfer count", [&] { return number(doc.CountRulesInGroup(10, 1, u"Cache A", TRUE, CString())); }, u"2"},
        {"theta grid count", [&] { return number(doc.CountRulesInGroup(12, 1, u"Cache A", TRUE, CString())); },
         u"1"},
    };
    // Two passes repeat the reads with the project open; the third puts the ontology in the way
    // before each read.
    for (int pass = 0; pass < 3; ++pass) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.read);
            // Another database opened in between: the reader opens the
            // project again (and leaves it open) before it answers.
            if (pass == 2) {
                ASSERT_TRUE(doc.OpenDatabase(u"Ontology"));
            }
            EXPECT_EQ(c.value(), CString(c.expected)) << "pass " << pass;
            // Stops the test before the next line would call GetName through a null pointer.
            ASSERT_TRUE(doc.CurrentDatabase && doc.CurrentDatabase->IsOpen());
            EXPECT_NE(doc.CurrentDatabase->GetName().Find(u"English.mdb"), -1) << "pass " << pass;
        }
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GeneratorCaches, ReferencesRecordedByARunKeepWhatIsKeptAndTheirOwnFieldIsRead)
{
    // Read once before the references are written, so that a status can already be kept at that
    // point.
    EXPECT_EQ(doc.GetRuleStatus(10, 1, u"Cache A", 1, TRUE), 1);
    doc.SetRuleReferences(10, 1, u"Cache A", 1, 40, 1, 2, 1, TRUE);
    // The leading comma makes sure that 40 is a whole number in the entry and not the end of a
    // longer one such as 140.
    EXPECT_NE(doc.GetRuleReferences(10, 1, u"Cache A", 1, TRUE).Find(u",40,1,2^"), -1);
    EXPECT_EQ(doc.GetRuleStatus(10, 1, u"Cache A", 1, TRUE), 1);
    // A change of the status itself must still be seen after the references were written.
    doc.SetRuleStatus(10, 1, u"Cache A", 1, 0, TRUE);
    EXPECT_EQ(doc.GetRuleStatus(10, 1, u"Cache A", 1, TRUE), 0);
}

TEST_F(GeneratorCaches, AFamilyLoadedAgainGivesTheRulesAsTheyNowStand)
{
    // "king" belongs to the rule that is off, so the loaded text includes rules whatever their
    // status.
    const CString first = doc.LoadRules(10, 1, u"Cache A", 2);
    ASSERT_NE(first.Find(u"king"), -1);
    // The family that shares the array in between, then the same one
    // again: the same text.
    EXPECT_TRUE(doc.LoadRules(2, 1, u"Cache A", 2).IsEmpty());
    EXPECT_EQ(doc.LoadRules(10, 1, u"Cache A", 2), first);
    EXPECT_TRUE(doc.LoadRules(2, 1, u"Cache A", 2).IsEmpty());
    // The rule editors mark the rules stale after a save.
    SaveRule(RowOf(u"Cache A", 2), u"Cache A", u"second", u"queen", 0);
    doc.MarkRulesStale(10);
    const CString saved = doc.LoadRules(10, 1, u"Cache A", 2);
    // Both checks are needed: the old trigger must be gone and the new one present.
    EXPECT_EQ(saved.Find(u"king"), -1);
    EXPECT_NE(saved.Find(u"queen"), -1);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GeneratorCaches, AProjectSwitchReadsTheNewProject)
{
    // The working directory belongs to the whole process, so it has to be put back for the tests
    // that follow. An ASSERT placed before the last line could return early and skip that.
    const CString oldDirectory = AfxGetCurrentDirectory();
    const std::filesystem::path work = std::filesystem::path(folder.Path().ToUtf8()) / "work";
    std::filesystem::create_directories(work);
    SetCurrentDirectory(CString::FromUtf8(work.string()));
    // This copies the built file, not the project that SetUp changed, so "Other" has none of the
    // "Cache" groups.
    folder.CopyBuilt("English.mdb", "Other.mdb");
    // Both values are read before the switch, so that they could wrongly be carried over to the
    // other project.
    EXPECT_EQ(Status(u"Cache A", 1), CString(u"1"));
    EXPECT_EQ(doc.GetStringProperty(1), CString());

    doc.WriteCurrentLanguage(u"Other");
    // A value carried over from "English" would be 1.
    EXPECT_EQ(Status(u"Cache A", 1), CString(u"0")) << "the copy has no such group";
    EXPECT_TRUE(doc.SetStringProperty(1, u"Other PRO"));
    doc.WriteCurrentLanguage(u"English");
    EXPECT_EQ(Status(u"Cache A", 1), CString(u"1"));
    // The text saved in "Other" must neither reach the table of "English" nor be kept as its
    // answer.
    EXPECT_EQ(doc.GetStringProperty(1), CString());
    SetCurrentDirectory(oldDirectory);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
