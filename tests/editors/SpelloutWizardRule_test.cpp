// A spellout rule the Grammar Wizard drafts, through the real spellout
// editor: OK stores it in the group chosen and the generator applies it to
// the demo passage; Cancel stores nothing.
#include "editors/Frame/RuleEditorIds.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "tests/editors/SpelloutEditorFixture.h"

namespace {
namespace ZARN_UNITY_ID {

TEST_F(SpelloutEditorTest, AWizardSuffixIsStoredOnOkAndTheGeneratorAppliesIt)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    const CString before = Generate(1);
    CGrammarWizardDlg wizard(static_cast<CWnd*>(nullptr));
    wizard.Document = m_doc.get();
    wizard.Template = 3;
    const CString sentence = u"add suffix ka-PL to nouns";
    const long rows = RowCount(u"Rules_Spellout");

    m_script.OnDialogOnce<D>([](D& d) { d.EndDialog(IDCANCEL); });
    EXPECT_EQ(wizard.ParseSentence(sentence), 0);
    EXPECT_EQ(RowCount(u"Rules_Spellout"), rows);

    m_script.OnDialogOnce<D>([](D& d) {
        d.UpdateWindow();
        AfxPumpMessages();
        const std::vector<CString> groups = CTestScript::ComboEntries(d, IDC_RULE_GROUP_COMBO);
        const auto at = std::find(groups.begin(), groups.end(), CString(u"Number"));
        ASSERT_NE(at, groups.end());
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, static_cast<int>(at - groups.begin()));
        CTestScript::Click(d, IDOK);
    });
    // A rule without a condition applies to every noun: the editor asks.
    m_script.AnswerMessageBox(IDYES);
    EXPECT_EQ(wizard.ParseSentence(sentence), 1);
    EXPECT_EQ(RowCount(u"Rules_Spellout"), rows + 1);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"You haven't specified any features for this rule.  Do you "
                                                            u"want this rule to apply to every Noun that satisfies the "
                                                            u"structures?"});
    EXPECT_EQ(before, CString(u"A famine happened in the land."));
    EXPECT_EQ(Generate(1), CString(u"A famineka happened in the landka."));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
