// The development view's "Grammar Wizard": the modeless wizard in its
// grammar templates, closed by its OK or Cancel through the view.
#include <QApplication>

#include "grammar/Wizard/GrammarWizardDlg.h"
#include "tests/support/ListBoxClicks.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"

namespace {
namespace ZARN_UNITY_ID {

void DoubleClickChoice(CGrammarWizardDlg& dlg, int index) { ListBoxClicks::DoubleClickItem(dlg.ChoiceList, index); }

// Each test gets a newly registered wizard window. TearDown unregisters it before the base class
// tears down, the reverse of SetUp, so the registration never outlasts the fixture that made it.
class GrammarWizardFromTheView : public DevelopmentFlowTest {
protected:
    void SetUp() override
    {
        DevelopmentFlowTest::SetUp();
        RegisterGrammarWizardWindow();
    }
    void TearDown() override
    {
        CWindowOpeners::Unregister(OpenerWindow::GrammarWizard);
        DevelopmentFlowTest::TearDown();
    }
    // Goes through the view's own button rather than constructing the dialog, so the view holds
    // the window. The result is null when no window came up or it is of another class; callers
    // must assert before using it.
    CGrammarWizardDlg* OpenWizard(CSystemDevelopmentView& view)
    {
        CTestScript::Click(view, IDC_DV_GRAMMAR_WIZARD);
        COpenedWindow* window = view.ToolWindow(OpenerWindow::GrammarWizard).get();
        if (!window || !window->HasWindow())
            return nullptr;
        return dynamic_cast<CGrammarWizardDlg*>(window->Window());
    }
};

TEST_F(GrammarWizardFromTheView, OkAndCancelReachTheViewWhichClosesTheWizard)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    // Stands in for the rule dialog: it answers IDOK at once and records what it was opened with.
    CScriptedOpener transfer(OpenerWindow::RestructuringRule, IDOK);
    CGrammarWizardDlg* wizard = OpenWizard(*view);
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->IsWindowVisible());
    EXPECT_EQ(wizard->Mode, 1);
    EXPECT_EQ(wizard->Owner, view);
    EXPECT_EQ(wizard->ChoiceList.GetCount(), 23);
    // Each double-click refills the list, so an index counts in the list shown at that moment: row
    // 18 picks the template, and row 0 then reads "nouns from noun phrases".
    DoubleClickChoice(*wizard, 18);  // "Movement Rule: move"
    CString first;
    wizard->ChoiceList.GetText(0, first);
    EXPECT_EQ(first, CString(u"nouns from noun phrases"));
    DoubleClickChoice(*wizard, 0);
    DoubleClickChoice(*wizard, 4);  // "clauses"
    ASSERT_EQ(transfer.Calls.size(), 1u);
    // The text is put together from the choices: row 0 gives "nouns from noun phrases" and row 4
    // gives "clauses", joined as "Move ... to ...".
    EXPECT_EQ(transfer.Calls[0].text, CString(u"!!!  Move nouns from noun phrases to clauses"));
    EXPECT_EQ(transfer.Calls[0].kind, 9);
    // OK only told the view; the view closes the wizard.
    EXPECT_TRUE(view->ToolWindow(OpenerWindow::GrammarWizard)->HasWindow());
    // The closing waits for the event loop, so this call must stand between the two HasWindow
    // checks.
    QApplication::processEvents();
    EXPECT_FALSE(view->ToolWindow(OpenerWindow::GrammarWizard)->HasWindow());
    // The view's COpenedWindow outlives the dialog it held, so the result can still be read here.
    // The old wizard pointer can't be used any more.
    EXPECT_EQ(view->ToolWindow(OpenerWindow::GrammarWizard)->Out.resultText, CString(u"nouns~!~105~!~"));
    EXPECT_EQ(m_doc->CurrentHelpTopic, 61);

    // Cancel: closed again by the view, the next opening starts afresh.
    wizard = OpenWizard(*view);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->Template, 0);
    DoubleClickChoice(*wizard, 22);
    CTestScript::Click(*wizard, IDCANCEL);
    QApplication::processEvents();
    EXPECT_FALSE(view->ToolWindow(OpenerWindow::GrammarWizard)->HasWindow());
    // Still the one call from the first opening: cancelling added none.
    EXPECT_EQ(transfer.Calls.size(), 1u);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(GrammarWizardFromTheView, AnAffixRuleWithANewConstituentIsOfferedToThePhraseRule)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    // Plays a spellout dialog that ends with OK and leaves a result naming a constituent, which is
    // what leads to the question checked at the end.
    CScriptedOpener spellout(OpenerWindow::SpelloutRule, [](COpenedWindow& w, CWnd*) {
        w.Out.resultText = u"Pronouns~!~101~!~ka";
        return IDOK;
    });
    CScriptedOpener phraseStructure(OpenerWindow::PhraseStructureRule, IDCANCEL);
    CGrammarWizardDlg* wizard = OpenWizard(*view);
    ASSERT_NE(wizard, nullptr);
    DoubleClickChoice(*wizard, 3);  // "Spellout Rule - Simple: add word"
    CTestScript::SetText(*wizard, IDC_GW_VALUE, u"ka");
    // The tag is entered as by hand: focus first, then the text, then TAB to leave the box.
    CTestScript::Focus(*wizard, IDC_GW_TAG);
    CTestScript::SetText(*wizard, IDC_GW_TAG, u"DEF");
    CTestScript::PressKey(*wizard, VK_TAB);
    DoubleClickChoice(*wizard, 7);  // "noun phrases"
    ASSERT_EQ(spellout.Calls.size(), 1u);
    EXPECT_EQ(spellout.Calls[0].category, 101);
    // The answer is queued before the events run, so that a question raised during them finds it
    // waiting.
    m_script.AnswerMessageBox(IDNO);
    QApplication::processEvents();
    // Comparing the whole vector also proves that no other message appeared. "Pronouns" from the
    // scripted result is shown as 'pronoun'.
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"You've just entered a new constituent into Noun Phrases called 'pronoun'.  Do you "
                                   u"want to edit your first Noun Phrase phrase structure rule?"});
}

}  // namespace ZARN_UNITY_ID
}  // namespace
