// A rule the Grammar Wizard drafts, through the real editor of its kind:
// OK stores it in the group chosen, Cancel stores nothing.
#include "editors/Clitic/CliticRuleDlg.h"
#include "editors/Frame/RuleEditorIds.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "tests/editors/StructureRuleEditorFixture.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

// Gives the wizard one sentence twice, with the rule editor it opens answered from a script:
// cancelled the first time, given a group and confirmed the second. ParseSentence returns 0 and
// then 1 to match. Rows counts the IDs in a table, so comparing the count before and after shows
// that only the confirmed run adds a row.
class WizardRulesInTheirEditors : public StructureRuleEditorTest {
protected:
    int Rows(const CString& table)
    {
        return static_cast<int>(TreeAndRows::Column(Database(), u"SELECT ID FROM " + table).size());
    }
};

TEST_F(WizardRulesInTheirEditors, AWizardCliticIsStoredOnOkAndNothingOnCancel)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->SetTargetFontName(u"Doulos SIL", FALSE));
    m_doc->PromptForGrammarRulesTopics = 0;
    CGrammarWizardDlg wizard(static_cast<CWnd*>(nullptr));
    wizard.Document = m_doc.get();
    wizard.Template = 16;
    const CString sentence = u"add preclitic ta-Definite to noun phrases";
    // Later counts are compared with this one, so the test does not depend on how many clitic
    // rules the project starts with.
    const int rows = Rows(u"Rules_Clitic");

    // The handler is set before ParseSentence because the editor opens and closes inside that
    // call.
    m_script.OnDialogOnce<CCliticRuleDlg>([](CCliticRuleDlg& d) { d.EndDialog(IDCANCEL); });
    EXPECT_EQ(wizard.ParseSentence(sentence), 0);
    EXPECT_EQ(Rows(u"Rules_Clitic"), rows);

    m_script.OnDialogOnce<CCliticRuleDlg>([&](CCliticRuleDlg& d) {
        d.UpdateWindow();
        AfxPumpMessages();  // the first paint applies the name's runs
        EXPECT_EQ(d.CliticAttaches, 1);
        EXPECT_EQ(d.OutputPositions.At(2).TargetWords, u"ta") << "a pre-clitic";
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, 1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RULE_GROUP_COMBO, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_RULE_GROUP_COMBO)->GetSafeHwnd()));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(wizard.ParseSentence(sentence), 1);
    EXPECT_EQ(Rows(u"Rules_Clitic"), rows + 1);
    EXPECT_EQ(StoredIn(u"Rules_Clitic", u"RulesName", rows + 1), u"  Add preclitic ta-Definite to noun phrases");
    // Counted from 1 with the two leading blanks, "ta" is characters 17 and 18 of the name, so the
    // font run covers the clitic alone.
    EXPECT_EQ(StoredIn(u"Rules_Clitic", u"NameFonts", rows + 1), u"17,18");
    EXPECT_EQ(StoredIn(u"Rules_Clitic", u"GroupName", rows + 1), u"Possessive");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
