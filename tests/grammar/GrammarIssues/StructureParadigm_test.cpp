// "Copy and Build Structures" once the values are picked: the structures it
// writes, their order and names, and the checks before anything is written.
#include "grammar/GrammarIssues/StructureParadigm.h"

#include "grammar/GrammarIssues/GrammarIssueStructure.h"
#include "tests/generator/SmallGrammarFixture.h"
#include "tests/support/KilledChild.h"

#include <cstdlib>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Stores two structures under the issue "Verbs". The second, "after", shows whether new structures
// are inserted directly behind the base or added at the end.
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
    // Returns the name stored at a zero-based position and, when asked, hands out the structure
    // text too.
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

// The picked values come in two groups split by "^^", first the verb's and then the clause's, with
// a comma closing each feature position. "ab,^^,Q," therefore means a or b at the verb's first
// position, nothing at the clause's first and Q at its second, which makes 2 x 1 = 2 structures.
TEST_F(StructureParadigm, EachCombinationFollowsTheBaseStructureInOrder)
{
    script.AnswerMessageBox(u"2 structures will now be generated.  Do you want to proceed?", IDYES);
    // Two values at the verb's first position, one at the clause's second.
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u"ab,^^,Q,"), 2);
    ASSERT_EQ(doc.FindGrammarIssue(u"Verbs"), 4);
    // The expected name is built from the project's own feature and value names, so the test does
    // not depend on their wording.
    const CString feature = doc.GetFeatureName(2, 1, FALSE, CString());
    CString structure;
    EXPECT_EQ(Row(0), CString(u"  base"));
    EXPECT_EQ(Row(1, &structure),
              u"  base (" + feature + u"=" + doc.GetFeatureValueNameByName(2, feature, u'a', FALSE, CString()) + u")");
    // The verb's feature positions start after the level digit and sense letter, so the value
    // replaces the "r" of "V-1ArU".
    EXPECT_NE(structure.Find(u"walk~|V-1AaUINAN...........~|"), -1) << ::testing::PrintToString(structure);
    // The clause's second position is the "D" of "c-IDp"; the "I" before it stays because no value
    // was picked there.
    EXPECT_NE(structure.Find(u"{~|c-IQp00NNNNNNNNNNNNN.............~|"), -1);
    EXPECT_NE(Row(2, &structure).Find(u"  base ("), -1);
    EXPECT_NE(structure.Find(u"walk~|V-1AbUINAN...........~|"), -1);
    // Was at position 1 and has moved behind the two new structures.
    EXPECT_EQ(Row(3), CString(u"  after"));
}

// Environment variables shared by the parent test and the child process it starts. The first one
// being set is also how a test knows it runs in the child.
constexpr const char* ParadigmKillAt = "ZARN_TEST_PARADIGM_KILL_AT";
constexpr const char* ParadigmReport = "ZARN_TEST_PARADIGM_REPORT";

// Reads the names from the project's database file, not through the document, in the order of
// their row ids. A change of order therefore shows up as well as a missing or extra structure.
std::string StoredStructureNames(const std::string& folder)
{
    return killed_child::Query(folder + "/English.mdb", "SELECT quote(Name) FROM Grammar_Issues ORDER BY rowid");
}

// The child's half (the parent's below): four structures generated after
// the base, counting (and at the chosen one dying at) the project's changes.
TEST_F(StructureParadigm, KilledChild)
{
    // In an ordinary run the variable is absent and there is nothing to kill, so the test skips
    // itself.
    if (!std::getenv(ParadigmKillAt))
        GTEST_SKIP() << "run by the test below";
    // Two verb values times two clause values, Q and R, make the four structures.
    script.AnswerMessageBox(u"4 structures will now be generated.  Do you want to proceed?", IDYES);
    // The connection handle is taken from CurrentDatabase in the next statement, so the project
    // must be open by then.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    killed_child::RunWatched(ParadigmKillAt, ParadigmReport, folder.Path().ToUtf8(),
        doc.CurrentDatabase->Connection().Handle(), &StoredStructureNames,
        [&] { EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u"ab,^^,QR,"), 4); });
}

// Generating killed at any change leaves the structures as they were or
// the whole paradigm in its place.
TEST(StructureParadigmKill, AKillLeavesNoStructureOrTheWholeParadigm)
{
    // With the variable set this process is itself a child and must not start children of its own.
    if (std::getenv(ParadigmKillAt))
        return;
    // The child is found by its full test name, so this string has to change together with the
    // fixture or the test above.
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "StructureParadigm.KilledChild", ParadigmKillAt, ParadigmReport, 10, &StoredStructureNames);
    // Writing four structures takes more than four counted changes, which shows that the kills
    // also fell between the writes of one build.
    EXPECT_GT(whole.changes, 4);
}

TEST_F(StructureParadigm, NothingIsWrittenWhenRefusedOrDeclined)
{
    // Declined.
    script.AnswerMessageBox(u"2 structures will now be generated.  Do you want to proceed?", IDNO);
    // IDNO at the question makes Build return 0, the same result as the refusals below.
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u"ab,^^"), 0);
    // No value picked.
    script.AnswerMessageBox(IDOK);
    // The list has separators but no value letters, so the question is never reached and a plain
    // message appears instead.
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u",,^,^,"), 0);
    // No verb on screen.
    CGrammarIssueStructure noVerb;
    // The default structure has brackets, a period and no verb row.
    noVerb.ResetToDefaultStructure();
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, noVerb, u"ab,^^"), 0);
    // Still the two structures from SetUp after all three attempts.
    EXPECT_EQ(doc.FindGrammarIssue(u"Verbs"), 2);
    // The first text is the question that was declined; the two refusals follow in the order of
    // the calls.
    const auto texts = script.MessageTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], CString(u"You did not specify any feature values.  Therefore no structures will be generated."));
    EXPECT_EQ(texts[2], CString(u"There isn't a verb in the current structure.  Please modify the current structure "
                                u"so that it includes a verb."));
}

TEST_F(StructureParadigm, AnIssueHoldsAtMostAThousandStructures)
{
    // Adds 996 rows in one statement, which with the two from SetUp makes 998, two short of the
    // limit.
    doc.CurrentDatabase->Connection().Execute(
        u"WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 996) "
        u"INSERT INTO Grammar_Issues (GrammarIssueName, Name, Structure) SELECT 'Verbs', '  s', '' FROM n");
    ASSERT_EQ(doc.FindGrammarIssue(u"Verbs"), 998);
    script.AnswerMessageBox(IDOK);
    // 998 + 3 = 1001 is over the limit, so Build refuses before it asks whether to proceed: one
    // message is all that appears.
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u"abc,^^"), 0);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"The features that you specified will produce 3 structures. There are already 998 "
                                   u"structues defined. The maximum number of structures allowed is 1,000. Therefore "
                                   u"please either delete some structures or select fewer feature values."});
    // Exactly up to the limit is allowed.
    script.AnswerMessageBox(u"2 structures will now be generated.  Do you want to proceed?", IDYES);
    // 998 + 2 = 1000 passes, so the limit itself is still a permitted count.
    EXPECT_EQ(CStructureParadigm::Build(doc, u"Verbs", 0, base, u"ab,^^"), 2);
    EXPECT_EQ(doc.FindGrammarIssue(u"Verbs"), 1000);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
