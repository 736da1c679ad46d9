// "Copy and Build Structures" once the values are picked: the structures it
// writes, their order and names, and the checks before anything is written.
#include "grammar/GrammarIssues/StructureParadigm.h"

#include "grammar/GrammarIssues/GrammarIssueStructure.h"
#include "tests/generator/SmallGrammarFixture.h"
#include "tests/support/KilledChild.h"

#include <cstdlib>
#include <filesystem>

namespace {
namespace ZARN_UNITY_ID {

namespace {

class StructureParadigm : public SmallGrammar {
protected:
    void SetUp() override
    {
        SmallGrammar::SetUp();
        doc.AllocateTargetLexicon();
        doc.SourceConceptNames[2].SetSize(1);
        doc.SourceConceptNames[2].SetAt(0, u"walk");
        doc.SetSourceConceptCount(2, 1);
        base.ResetToDefaultStructure();
        base.InsertToken(2, u"walk", u"V-1ArUINAN...........", u"");
        ASSERT_TRUE(doc.AddGrammarIssue(u"Verbs"));
        doc.SaveGrammarIssue(u"Verbs", -1, u"  base", u"", u"  ", u"", u"", base.BuildStructureText());
        doc.SaveGrammarIssue(u"Verbs", -1, u"  after", u"", u"  ", u"", u"", base.BuildStructureText());
    }
    CString Row(int n, CString* structure = nullptr)
    {
        CString name, nameFonts, comment, commentFonts, saved, text;
        doc.GetGrammarIssue(u"Verbs", n, name, nameFonts, comment, commentFonts, saved, text);
        if (structure)
            *structure = text;
        return name;
    }
    CGrammarIssueStructure base;
};

}  // namespace

TEST_F(StructureParadigm, EachCombinationFollowsTheBaseStructureInOrder)
{
    script.AnswerMessageBox(u"2 structures will now be generated.  Do you want to proceed?", IDYES);
    // Two values at the verb's first position, one at the clause's second.
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u"ab,^^,Q,"), 2);
    ASSERT_EQ(doc.FindGrammarIssue(u"Verbs"), 4);
    const CString feature = doc.GetFeatureName(2, 1, FALSE, CString());
    CString structure;
    EXPECT_EQ(Row(0), CString(u"  base"));
    EXPECT_EQ(Row(1, &structure),
              u"  base (" + feature + u"=" + doc.GetFeatureValueNameByName(2, feature, u'a', FALSE, CString()) + u")");
    EXPECT_NE(structure.Find(u"walk~|V-1AaUINAN...........~|"), -1) << ::testing::PrintToString(structure);
    EXPECT_NE(structure.Find(u"{~|c-IQp00NNNNNNNNNNNNN.............~|"), -1);
    EXPECT_NE(Row(2, &structure).Find(u"  base ("), -1);
    EXPECT_NE(structure.Find(u"walk~|V-1AbUINAN...........~|"), -1);
    EXPECT_EQ(Row(3), CString(u"  after"));
}

constexpr const char* ParadigmKillAt = "ZARN_TEST_PARADIGM_KILL_AT";
constexpr const char* ParadigmReport = "ZARN_TEST_PARADIGM_REPORT";

std::string StoredStructureNames(const std::string& project)
{
    return killed_child::Query(project, "SELECT quote(Name) FROM Grammar_Issues ORDER BY rowid");
}

// The child's part (the parent's below): four structures generated after
// the base, counting (and at the chosen one dying at) the project's changes.
TEST_F(StructureParadigm, KilledChild)
{
    if (!std::getenv(ParadigmKillAt))
        GTEST_SKIP() << "run by the test below";
    const std::string report = std::getenv(ParadigmReport);
    const std::string project = folder.Path().ToUtf8() + "/English.mdb";
    std::ofstream(report) << folder.Path().ToUtf8() << "\n";
    std::ofstream(report + ".before") << StoredStructureNames(project);
    script.AnswerMessageBox(u"4 structures will now be generated.  Do you want to proceed?", IDYES);
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    sqlite3* handle = doc.CurrentDatabase->Connection().Handle();
    killed_child::ChangeCounter counter;
    counter.Watch(handle, std::atol(std::getenv(ParadigmKillAt)));
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u"ab,^^,QR,"), 4);
    killed_child::ChangeCounter::Unwatch(handle);
    std::ofstream(report + ".after") << StoredStructureNames(project);
    std::ofstream(report, std::ios::app) << counter.changes << "\n";
}

// Generating killed at any change leaves the structures as they were or
// the whole paradigm in its place.
TEST(StructureParadigmKill, AKillLeavesNoStructureOrTheWholeParadigm)
{
    if (std::getenv(ParadigmKillAt))
        return;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("zarn-paradigm-kill-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    const std::string report = (scratch / "report").string();
    const std::string log = (scratch / "child.log").string();
    auto run = [&](long at) {
        return killed_child::Run("StructureParadigm.KilledChild", ParadigmKillAt, at, ParadigmReport, report, log);
    };
    const int status = run(0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << killed_child::Bytes(log);
    const killed_child::Report whole = killed_child::ReadReport(report);
    const std::string before = killed_child::Bytes(report + ".before");
    const std::string after = killed_child::Bytes(report + ".after");
    ASSERT_NE(before, after);
    ASSERT_GT(whole.changes, 4);

    for (const long at : killed_child::KillPoints(whole.changes, 10)) {
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(whole.changes));
        const int killed = run(at);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << killed_child::Bytes(log);
        const killed_child::Report left = killed_child::ReadReport(report);
        const std::string names = StoredStructureNames(left.folder + "/English.mdb");
        EXPECT_TRUE(names == before || names == after) << names;
        std::filesystem::remove_all(left.folder);
    }
    std::filesystem::remove_all(scratch);
}

TEST_F(StructureParadigm, NothingIsWrittenWhenRefusedOrDeclined)
{
    // Declined.
    script.AnswerMessageBox(u"2 structures will now be generated.  Do you want to proceed?", IDNO);
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u"ab,^^"), 0);
    // No value picked.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u",,^,^,"), 0);
    // No verb on screen.
    CGrammarIssueStructure noVerb;
    noVerb.ResetToDefaultStructure();
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, noVerb, u"ab,^^"), 0);
    EXPECT_EQ(doc.FindGrammarIssue(u"Verbs"), 2);
    const auto texts = script.MessageTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], CString(u"You did not specify any feature values.  Therefore no structures will be generated."));
    EXPECT_EQ(texts[2], CString(u"There isn't a verb in the current structure.  Please modify the current structure "
                                u"so that it includes a verb."));
}

TEST_F(StructureParadigm, AnIssueHoldsAtMostAThousandStructures)
{
    doc.CurrentDatabase->Connection().Execute(
        u"WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 996) "
        u"INSERT INTO Grammar_Issues (GrammarIssueName, Name, Structure) SELECT 'Verbs', '  s', '' FROM n");
    ASSERT_EQ(doc.FindGrammarIssue(u"Verbs"), 998);
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u"abc,^^"), 0);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"The features that you specified will produce 3 structures. There are already 998 "
                                   u"structues defined. The maximum number of structures allowed is 1,000. Therefore "
                                   u"please either delete some structures or select fewer feature values."});
    // Exactly up to the limit is allowed.
    script.AnswerMessageBox(u"2 structures will now be generated.  Do you want to proceed?", IDYES);
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u"ab,^^"), 2);
    EXPECT_EQ(doc.FindGrammarIssue(u"Verbs"), 1000);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
