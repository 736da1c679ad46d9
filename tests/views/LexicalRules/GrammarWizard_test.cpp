// The Lexical Rules dialog's "Grammar Wizard": the modal wizard in the
// lexical spellout templates of the category shown.
#include <QApplication>

#include "grammar/Wizard/GrammarWizardDlg.h"
#include "tests/support/ListBoxClicks.h"
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Runs the real grammar wizard from the lexical rules dialog and follows a suffix rule from the
// typed values to the spellout editor. The fixture registers the wizard's window for each test and
// takes it away again afterwards. The spellout and phrase structure editors are scripted openers,
// so the test can read what the wizard passes on and choose what comes back.
void DoubleClickChoice(CGrammarWizardDlg& dlg, int index) { ListBoxClicks::DoubleClickItem(dlg.ChoiceList, index); }

class GrammarWizardFromLexicalRules : public LexicalRulesEditingTest {
protected:
    void SetUp() override
    {
        LexicalRulesEditingTest::SetUp();
        RegisterGrammarWizardWindow();
    }
    void TearDown() override
    {
        // Window openers are registered globally, so this one is removed before the next test can
        // meet it.
        CWindowOpeners::Unregister(OpenerWindow::GrammarWizard);
        LexicalRulesEditingTest::TearDown();
    }
};

TEST_F(GrammarWizardFromLexicalRules, ALexicalSuffixRuleOfTheCategoryShownIsMadeInTheWizard)
{
    CLexicalRulesDlg& dlg = OpenEmpty(1, 2);
    CScriptedOpener spellout(OpenerWindow::SpelloutRule, [](COpenedWindow& w, CWnd*) {
        w.Out.resultText = u"Pronouns~!~101~!~ed";
        return IDOK;
    });
    // Has to be registered although it is never opened: without it the question about the phrase
    // structure rule would not be asked.
    CScriptedOpener phraseStructure(OpenerWindow::PhraseStructureRule, IDCANCEL);
    m_script.OnDialogOnce<CGrammarWizardDlg>([&](CGrammarWizardDlg& wizard) {
        EXPECT_EQ(wizard.Mode, 2);
        EXPECT_EQ(wizard.Category, 2);
        // Leaves only this callback when it fails; the test body goes on.
        ASSERT_EQ(wizard.ChoiceList.GetCount(), 11);
        DoubleClickChoice(wizard, 1);  // "Lexical Spellout Rule - Simple: add suffix"
        CTestScript::SetText(wizard, IDC_GW_VALUE, u"ed");
        CTestScript::PressKey(wizard, VK_TAB);
        CTestScript::SetText(wizard, IDC_GW_TAG, u"PST");
        // No category to choose: the last Tab hands the rule over.
        CTestScript::PressKey(wizard, VK_TAB);
        EXPECT_TRUE(wizard.IsEnded());
    });
    m_script.AnswerMessageBox(IDNO);
    dlg.OnGrammarWizard();
    ASSERT_EQ(spellout.Calls.size(), 1u);
    // The typed "ed" and "PST" both appear twice, in the rule's name and as fields of their own
    // between the "#" signs.
    EXPECT_EQ(spellout.Calls[0].text, CString(u"  Add suffix ed-PST#14,15#0#1#Stem#ed#PST####"));
    EXPECT_EQ(spellout.Calls[0].mode, 0);
    EXPECT_EQ(spellout.Calls[0].category, 2);
    EXPECT_TRUE(dlg.m_bLexiconChanged);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"You've just entered a new constituent into Noun Phrases called 'pronoun'.  Do you "
                                   u"want to edit your first Noun Phrase phrase structure rule?"});

    // Cancel in the wizard changes nothing.
    m_script.ClearMessages();
    // The first run set the flag, so it is cleared to let the cancelled run show that it leaves it
    // alone.
    dlg.m_bLexiconChanged = FALSE;
    m_script.OnDialogOnce<CGrammarWizardDlg>([](CGrammarWizardDlg& wizard) { CTestScript::Click(wizard, IDCANCEL); });
    dlg.OnGrammarWizard();
    EXPECT_FALSE(dlg.m_bLexiconChanged);
    EXPECT_EQ(spellout.Calls.size(), 1u);
    EXPECT_TRUE(m_script.Messages().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
