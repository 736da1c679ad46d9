// The list of rules edited last: newest first, one row per edit of another
// rule than the newest, at most 100 rows.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

SYSTEMTIME At(int hour, int minute)
{
    SYSTEMTIME t{};
    t.wYear = 2026;
    t.wMonth = 12;
    t.wDay = 17;
    t.wHour = static_cast<WORD>(hour);
    t.wMinute = static_cast<WORD>(minute);
    return t;
}

struct Entry {
    int ruleType = 0, category = 0, groupNumber = 0, ruleNumber = 0;
    CString comment, commentFonts, timeStamp;
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* os)
{
    *os << e.ruleType << "/" << e.category << "/" << e.groupNumber << "/" << e.ruleNumber << " '"
        << e.comment.ToUtf8() << "' '" << e.commentFonts.ToUtf8() << "' " << e.timeStamp.ToUtf8();
}

class RecentRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project as new projects get it.
        folder.CopyBuilt("English.mdb");
        doc.CurrentLanguage = u"English";
        AfxSetClock(&clock);
    }
    void TearDown() override { AfxSetClock(nullptr); }
    Entry Get(int index)
    {
        Entry e;
        doc.GetRecentlyEditedRule(index, e.ruleType, e.category, e.groupNumber, e.ruleNumber, e.comment,
                                  e.commentFonts, e.timeStamp);
        return e;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CTestClock clock{At(9, 5)};
};

const Entry None{-1, -1, -1, -1, u"", u"", u""};

TEST_F(RecentRules, EditsAreListedNewestFirstAndARepeatedEditOnlyMovesItsTime)
{
    EXPECT_EQ(Get(0), None);
    doc.AddRecentlyEditedRule(10, 1, 2, 3, u"moved the object", u"f1");
    clock.SetLocalTime(At(9, 10));
    doc.AddRecentlyEditedRule(4, 2, 1, 1, u"", u"");
    clock.SetLocalTime(At(9, 20));
    // The same rule as the newest: its time moves on, its comment stays.
    doc.AddRecentlyEditedRule(4, 2, 1, 1, u"other comment", u"");
    EXPECT_EQ(Get(0), (Entry{4, 2, 1, 1, u"", u"", u"12/17/2026 9:20:00 AM"}));
    EXPECT_EQ(Get(1), (Entry{10, 1, 2, 3, u"moved the object", u"f1", u"12/17/2026 9:05:00 AM"}));
    EXPECT_EQ(Get(2), None);
    EXPECT_EQ(Get(-1), None);

    // Only the newest row is compared: A, B, A gives three rows.
    doc.AddRecentlyEditedRule(10, 1, 2, 3, u"", u"");
    EXPECT_EQ(Get(0).ruleType, 10);
    EXPECT_EQ(Get(1).ruleType, 4);
    EXPECT_EQ(Get(2).ruleType, 10);

    doc.SetRecentlyEditedComment(1, u"spellout fixed", u"fonts");
    doc.SetRecentlyEditedComment(3, u"nowhere", u"");
    EXPECT_EQ(Get(1), (Entry{4, 2, 1, 1, u"spellout fixed", u"fonts", u"12/17/2026 9:20:00 AM"}));
    EXPECT_EQ(Get(2).comment, CString(u"moved the object"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RecentRules, TheHundredNewestEditsAreKept)
{
    for (int rule = 1; rule <= 101; ++rule)
        doc.AddRecentlyEditedRule(4, 1, 1, rule, u"", u"");
    EXPECT_EQ(Get(0).ruleNumber, 101);
    // The first edit is gone; the oldest kept is the second.
    EXPECT_EQ(Get(99).ruleNumber, 2);
    EXPECT_EQ(Get(100), None);
}

TEST_F(RecentRules, WithoutTheTableNothingIsReadOrWritten)
{
    CDaoDatabase::ReleaseAllConnections();
    folder.Write("database \"English.mdb\"\ntable Other\n  ID Counter\n");
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    doc.AddRecentlyEditedRule(4, 1, 1, 1, u"", u"");
    EXPECT_EQ(Get(0), None);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>(2, u"Failed to open table 'Rules_RecentlyEdited'."));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
