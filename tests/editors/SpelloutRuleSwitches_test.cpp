// The spellout editor when a person switches what a rule is: the gloss of a
// reduplicating Simple rule.
#include "tests/editors/SpelloutEditorFixture.h"

#include "editors/Spellout/SpelloutRuleIds.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CSpelloutRuleDlg;
using SpelloutRuleSwitchesTest = SpelloutEditorTest;

bool Visible(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

// A reduplicating Simple rule stores the gloss typed for it after its stem
// cells, and shows it again when opened.
TEST_F(SpelloutRuleSwitchesTest, AReduplicatingSimpleRuleKeepsItsGloss)
{
    OpenWithCommand(0);
    m_doc->ShowTargetGlosses = TRUE;
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
    const CString question = u"Attention: You haven't specified any phonetic features for the characters at the end "
                             u"of the stem.  Do you want to do that now?";
    m_script.AnswerMessageBox(question, IDNO);
    RunEditor(1, 1, 1, 2, [&](D& d) {
        CTestScript::SetCheck(d, IDC_SR_REDUPLICATION, true);
        CTestScript::Select(d, IDC_SR_REDUPLICATION_CHOICE, 1);
        ASSERT_TRUE(Visible(d, IDC_SR_GLOSS));
        SetBox(d.GlossEdit, u"PL");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(Stored(1, 1, u"Number", 2).Morpheme, CString(u"*02||||| (PL)"));
    m_script.AnswerMessageBox(question, IDNO);
    RunEditor(1, 1, 1, 2, [&](D& d) {
        EXPECT_TRUE(d.Reduplication);
        EXPECT_EQ(d.ReduplicationIndex, 1);
        EXPECT_EQ(Text(d, IDC_SR_GLOSS), CString(u"PL"));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(Stored(1, 1, u"Number", 2).Morpheme, CString(u"*02||||| (PL)"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
