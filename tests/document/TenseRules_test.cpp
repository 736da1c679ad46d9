/*
 * Checks that tense rules are kept by their row position in the project's database. The tests
 * write rows through the document and read them back through Read, and also look at the row count
 * and at one field the writer takes no value for. Each test starts from a fresh copy of the
 * template, so positions count from an empty rule table.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class TenseRules : public ::testing::Test {
protected:
    void SetUp() override { folder.CopyBuilt("Sample.mdb", "English.mdb"); }
    // Declared before the document, so the folder is made first and outlives it.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

struct Rule {
    CString in, out, comment, fonts;
    // No check expects 5, so a getter that leaves the status untouched fails the comparison.
    int status = 5;
};

Rule Read(CQM1Doc& doc, int row, const CString& database = CString())
{
    Rule r;
    doc.GetTenseAspectMoodRule(row, &r.in, &r.out, &r.comment, &r.fonts, &r.status, database);
    return r;
}

TEST_F(TenseRules, RowsAddedToReachAPositionAreNoActiveRules)
{
    doc.WriteTenseAspectMoodRule(0, u"first", u"", u"", u"", 1);
    // With only row 0 present, a write at 3 has to add rows 1 and 2 as padding, giving four rows.
    doc.WriteTenseAspectMoodRule(3, u"Past", u"Perfect", u"a comment", u"fonts", 1);
    EXPECT_EQ(doc.CountRulesInGroup(21, 0, u"", TRUE, u""), 4);
    EXPECT_EQ(Read(doc, 0).in, CString(u"first"));
    for (int row : {1, 2}) {
        const Rule padding = Read(doc, row);
        EXPECT_EQ(padding.in + padding.out + padding.comment + padding.fonts, CString()) << row;
        // The generator runs every rule that is on: an empty one must be off.
        EXPECT_EQ(padding.status, 0) << row;
    }
    const Rule r = Read(doc, 3, u"English");
    EXPECT_EQ(r.in + u"/" + r.out + u"/" + r.comment + u"/" + r.fonts, CString(u"Past/Perfect/a comment/fonts"));
    // A rule written with status 1 reads back as -1, so on means nonzero.
    EXPECT_EQ(r.status, -1);
    // Row 4 is past the end; its status is set to 0, not left at 5.
    EXPECT_EQ(Read(doc, 4).status, 0);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TenseRules, ARewriteKeepsTheRowAndEmptiesItsReferences)
{
    doc.WriteTenseAspectMoodRule(0, u"a", u"b", u"", u"", 1);
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_TenseAspectMood", 0));
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"References", u"4,8,1,1^");
    doc.CurrentRecordset->Update();
    // The rewrite must leave this value as it found it.
    doc.LoadedRuleType = 21;
    doc.WriteTenseAspectMoodRule(0, u"c", u"d", u"", u"", 0);
    EXPECT_EQ(doc.LoadedRuleType, 21);
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_TenseAspectMood", 0));
    EXPECT_EQ(doc.RuleText(u"References"), CString());
    EXPECT_EQ(Read(doc, 0).in, CString(u"c"));
    EXPECT_EQ(Read(doc, 0).status, 0);
    // A negative position or a text too long to store writes nothing.
    script.AnswerMessageBox(IDOK);
    doc.WriteTenseAspectMoodRule(-1, u"e", u"", u"", u"", 1);
    doc.WriteTenseAspectMoodRule(2, CString(u'x', 500000), u"", u"", u"", 1);
    // Still one row: the refused write at 2 added no padding for row 1 either.
    EXPECT_EQ(doc.CountRulesInGroup(21, 0, u"", TRUE, u""), 1);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"The text is too long to be saved: a text can hold at most 499,999 characters."});
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
