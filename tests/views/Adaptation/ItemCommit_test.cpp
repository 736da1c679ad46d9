// The commit run before every move of the item navigator: untouched boxes
// write nothing in any step; a changed item goes to its step's commit, and
// a refusal keeps the walk on the item.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/ItemCommit.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The project gets a single spellout rule, number 1 of group Number, with the morpheme s. The
// group is added first because the cursor names it by number and the rule by its name.
class ItemCommit : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "Test.mdb");
        doc.CurrentLanguage = u"Test";
        ASSERT_TRUE(doc.AddRuleGroup(4, 1, u"Number", TRUE));
        ASSERT_TRUE(doc.SaveSpelloutRule(-1, 1, u"Number", 0, u"r", 1, u"", u"", u"s", u"PL", u"", TRUE, u"", u"",
                                         u"", u"", u"", u"", u"", u"", 1, TRUE));
    }
    // A fresh document reads the rule back, so the test sees what was really stored. Of all the
    // output values only the morpheme is used.
    CString Morpheme()
    {
        CQM1Doc fresh;
        fresh.CurrentLanguage = u"Test";
        int kind = 0, modification = 0, status = 0;
        CString name, parsing, base, morpheme, gloss, comment, infix, target, cf, tc, nf, topics, in, out;
        fresh.LoadSpelloutRule(1, u"Number", 1, kind, name, modification, parsing, base, morpheme, gloss, comment,
                               status, infix, target, cf, tc, nf, topics, in, out, 1);
        return morpheme;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(ItemCommit, UntouchedBoxesWriteNothingInAnyStep)
{
    AdaptationEditBoxes boxes;
    // The box equals the text it was loaded with, which is what makes it untouched. The fixture
    // adds a rule for step 4 only, yet the other steps also succeed without a message.
    boxes.first = boxes.loadedFirst = u"s";
    for (int step = 0; step <= 7; ++step) {
        AdaptationCursor c;
        c.step = step;
        c.category = 1;
        c.groupNumber = c.ruleNumber = 1;
        EXPECT_TRUE(CommitItemEdit(doc, c, boxes, nullptr)) << step;
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ItemCommit, AChangedItemReachesItsRuleAndARefusalKeepsTheWalk)
{
    AdaptationCursor c;
    c.step = 4;
    c.category = 1;
    c.groupNumber = c.ruleNumber = 1;
    AdaptationEditBoxes boxes;
    boxes.loadedFirst = u"s";
    boxes.first = u"ka";
    EXPECT_TRUE(CommitItemEdit(doc, c, boxes, nullptr));
    EXPECT_EQ(Morpheme(), CString(u"ka"));

    // The boxes still differ, but the group has no second rule. The commit must report that and
    // return FALSE, so that the typed text is not lost by moving on.
    c.ruleNumber = 2;
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(CommitItemEdit(doc, c, boxes, nullptr));

    c.step = 3;
    c.itemIndex = 0;
    boxes.categoryListText = u"Transfer Rules - Question";
    // These characters separate the parts of the coded insertion lines and output structures, so a
    // word containing one would be split when the rule is read again. One answer is queued per
    // refusal.
    for (const char16_t* typed : {u"a|b", u"a~b", u"a\r\nb"}) {
        boxes.first = typed;
        script.AnswerMessageBox(IDOK);
        EXPECT_FALSE(CommitItemEdit(doc, c, boxes, nullptr));
    }
    EXPECT_EQ(AfxMessageTexts(script.Messages()),
              (std::vector<CString>{u"This rule could not be read from the project, so the change was not saved.",
                                    u"The word may not contain \"|\".", u"The word may not contain \"~\".",
                                    u"The word may not contain a line break."}));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
