// The attention prompt's check box writes the project's reminder setting at
// every click, whatever the answer.
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "docshared/PromptDlg.h"
#include "tests/support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

class PromptDlgSetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(R"(database "English.mdb"
table Properties
  ID Counter
  PromptForGrammarRulesTopics YesNo default true
  row PromptForGrammarRulesTopics=true
)");
        doc.CurrentLanguage = u"English";
    }

    // Runs a kind-1 prompt in which the person clicks the check box `clicks`
    // times, then presses `answer`; gives the stored setting (1 or 0).
    long Run(int clicks, int answer, int kind = 1)
    {
        CTestScript person;
        person.OnDialog<CPromptDlg>([&](CPromptDlg& dlg) {
            for (int i = 0; i < clicks; ++i)
                CTestScript::Click(dlg, IDC_DONT_SHOW_AGAIN);
            CTestScript::Click(dlg, answer);
        });
        CPromptDlg dlg;
        dlg.m_nMode = kind;
        dlg.m_pDoc = &doc;
        EXPECT_EQ(dlg.DoModal(), answer);
        EXPECT_TRUE(person.Messages().empty());
        EXPECT_TRUE(doc.OpenDatabase(u"English"));
        EXPECT_TRUE(doc.OpenTableRecordset(u"Properties"));
        const long stored = doc.CurrentRecordset->GetFieldValue(u"PromptForGrammarRulesTopics").ToLong();
        return stored != 0 ? 1 : 0;
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
};

TEST_F(PromptDlgSetting, TickingSwitchesTheReminderOffWhateverTheAnswer)
{
    EXPECT_EQ(Run(1, IDCANCEL), 0);
    EXPECT_EQ(doc.PromptForGrammarRulesTopics, 0);
}

TEST_F(PromptDlgSetting, TickingAndUntickingLeavesTheReminderOn)
{
    EXPECT_EQ(Run(2, IDOK), 1);
    EXPECT_EQ(doc.PromptForGrammarRulesTopics, 1);
}

TEST_F(PromptDlgSetting, OtherKindsLeaveTheSettingAlone)
{
    EXPECT_EQ(Run(1, IDOK, 2), 1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
