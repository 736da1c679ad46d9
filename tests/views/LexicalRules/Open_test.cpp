// The dialog opens in each mode, embedded in the development view or modal
// through the document, owns one set of editors, and tells its opener what
// changed.
#include "tests/views/Development/FakeToolWindow.h"
#include "tests/views/LexicalRules/LexicalRulesFixture.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView.h"
#include "views/LexicalRules/LexicalRulesToolWindow.h"

namespace {
namespace ZARN_UNITY_ID {

// The dialog is opened here in three ways: modeless through OpenDialog, modally through the
// document's LexicalRulesDialog, and embedded from the development view's button. The modal call
// returns only when the dialog ends, so those tests script what happens inside it beforehand. In
// the embedded case a tool window keeps the dialog object and turns its flags into results for the
// view when it closes. The remaining tests check the editors the dialog owns and how it hands them
// the focus.
class LexicalRulesOpen : public LexicalRulesTest {
protected:
    BOOL Visible(UINT id) { return m_dlg->GetDlgItem(id)->IsWindowVisible(); }
    // The development view, opened from the menu.
    CSystemDevelopmentView* OpenDevelopmentView()
    {
        // The text and the reference are set before the command, so the view finds them when it is
        // made. The cast gives null when another kind of view is active, so callers check the
        // result before using it.
        m_doc->SelectSourceText(4);
        m_doc->SetDevelopmentReference(8, 1, 1, 4);
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
        QApplication::processEvents();
        return dynamic_cast<CSystemDevelopmentView*>(m_frame->GetActiveView());
    }
};

TEST_F(LexicalRulesOpen, EachModeHasItsCaptionTreeAndControls)
{
    struct Case {
        int mode, category;
        const char16_t* caption;
        const char16_t* firstRoot;
        bool formButtons;
    };
    // Mode 1 alone shows the two form buttons. Mode 9 has neither a caption nor a tree root, which
    // covers a mode with nothing to fill in.
    const Case cases[] = {
        {1, 1, u"Lexical Form Rules", u"Noun Forms", true},
        {2, 1, u"Source Transfer Rules for Greek", u"Source Transfer Rules  (Greek)", false},
        {3, 0, u"Transfer Rules", u"Transfer Rules", false},
        {4, 0, u"VP Generation Rules", u"Target Tense/Aspect/Mood Rules", false},
        {6, 0, u"Grammar Tree", u"Transfer Grammar", false},
        {9, 0, u"", nullptr, false},
    };
    // Mode 2 names the source language from this value: 4 gives "Greek" in the table's second row,
    // and 0 gives "Hebrew" after the loop.
    m_doc->CurrentSourceTextType = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CLexicalRulesDlg& dlg = OpenDialog(c.mode, c.category);
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, c.caption);
        // An empty tree has no root to ask for its text, so both sides fall back to an empty
        // string; mode 9 takes that path.
        EXPECT_EQ(Tree().GetRootItem() ? Tree().GetItemText(Tree().GetRootItem()) : CString(),
            c.firstRoot ? CString(c.firstRoot) : CString());
        EXPECT_EQ(Visible(IDC_LR_GRAMMAR_WIZARD), c.formButtons);
        EXPECT_EQ(Visible(IDC_LR_CHECK_WORD_FORMS), c.formButtons);
        EXPECT_FALSE(Visible(IDC_LR_LANGUAGE_COMBO));
        EXPECT_FALSE(Visible(IDCANCEL));
        // OpenDialog builds the next dialog before the old object is deleted, so the old window is
        // closed here to keep the two from overlapping.
        dlg.DestroyWindow();
    }
    m_doc->CurrentSourceTextType = 0;
    CString caption;
    OpenDialog(2, 1).GetWindowText(caption);
    EXPECT_EQ(caption, u"Source Transfer Rules for Hebrew");
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(LexicalRulesOpen, TheGrammarTreeFontIsReadable)
{
    CLexicalRulesDlg& dlg = OpenDialog(6);
    LOGFONT font{};
    ASSERT_TRUE(dlg.m_TreeFont.GetLogFont(&font));
    // 8 points at 96 DPI: about 11 pixels, not the 1 pixel of "-11".
    EXPECT_LE(font.lfHeight, -10);
    LOGFONT target{};
    ASSERT_TRUE(dlg.m_TargetFont.GetLogFont(&target));
    EXPECT_EQ(CString(target.lfFaceName), m_doc->GetTargetFontName(FALSE, CString()));
}

TEST_F(LexicalRulesOpen, TheDocumentRunsItModallyForACategory)
{
    ASSERT_TRUE(m_doc->LexicalRulesDialog);
    // Both texts are copied out while the dialog is running, because its window and tree are gone
    // once the call below returns.
    CString caption, root;
    m_script.OnDialogOnce(IDD_LEXICAL_RULES, [&](CDialog& d) {
        auto& dlg = dynamic_cast<CLexicalRulesDlg&>(d);
        dlg.GetWindowText(caption);
        root = dlg.m_RuleTree.GetItemText(dlg.m_RuleTree.GetRootItem());
        CTestScript::Click(dlg, IDOK);
    });
    // The arguments after the document are the category and then the mode: verbs in mode 1 here,
    // no category in mode 6 below. OK makes the call return true and Escape makes it return false.
    EXPECT_TRUE(m_doc->LexicalRulesDialog(*m_doc, 2, 1));
    EXPECT_EQ(caption, u"Lexical Form Rules");
    EXPECT_EQ(root, u"Verb Forms");
    EXPECT_EQ(m_doc->CurrentHelpTopic, 18);

    // The grammar's own tree, ended with Escape.
    m_script.OnDialogOnce(IDD_LEXICAL_RULES, [&](CDialog& d) {
        d.GetWindowText(caption);
        CTestScript::PressKey(d, VK_ESCAPE);
    });
    EXPECT_FALSE(m_doc->LexicalRulesDialog(*m_doc, 0, 6));
    EXPECT_EQ(caption, u"Grammar Tree");
}

TEST_F(LexicalRulesOpen, ClosingAfterChangedRulesReloadsTheCategorysLexicon)
{
    // A stem added behind the document's back shows once the category is
    // loaded again: after OK or Cancel with changed rules, not without.
    const int before = m_doc->TargetLexicon.Get(1)->Count;
    Execute(u"English.mdb", u"INSERT INTO Nouns (Roots) VALUES ('zebra')");
    struct Case {
        BOOL changed;
        UINT button;
        int count;
    };
    // The unchanged case must run first. Once a reload has picked up the new stem, the count stays
    // at before + 1 and could no longer show that a reload was left out.
    for (const Case& c : {Case{FALSE, IDOK, before}, Case{TRUE, IDCANCEL, before + 1}}) {
        m_script.OnDialogOnce(IDD_LEXICAL_RULES, [&](CDialog& d) {
            // The flag is set from inside the running dialog, as an edit would do, since the
            // document's call creates the dialog itself and gives no earlier access to it.
            dynamic_cast<CLexicalRulesDlg&>(d).m_bLexiconChanged = c.changed;
            if (c.button == IDOK)
                CTestScript::Click(d, IDOK);
            else
                CTestScript::PressKey(d, VK_ESCAPE);
        });
        m_doc->LexicalRulesDialog(*m_doc, 1, 1);
        EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, c.count);
    }
}

TEST_F(LexicalRulesOpen, OwnsOneSetOfEditorsMadeThroughTheRegistry)
{
    CFakeToolRegistration transfer(OpenerWindow::RestructuringRule);
    CFakeToolRegistration spellout(OpenerWindow::SpelloutRule);
    // The program registers the clitic editor at start-up; here it stands
    // for a kind that nobody registered.
    CWindowOpeners::Unregister(OpenerWindow::CliticRule);
    CLexicalRulesDlg& dlg = OpenDialog(6);
    ASSERT_NE(dlg.m_pTransferRuleDlg, nullptr);
    // `Last` is the fake made most recently through the registry, so equal pointers show that the
    // dialog got its editor there.
    EXPECT_EQ(dlg.m_pTransferRuleDlg.get(), transfer.Last);
    EXPECT_EQ(dlg.m_pTransferRuleDlg->In.doc, m_doc.get());
    EXPECT_EQ(dlg.m_pSpelloutRuleDlg.get(), spellout.Last);
    // Kinds nobody registered stay empty; the rule table the program
    // registers is made ahead.
    EXPECT_EQ(dlg.m_pCliticRuleDlg, nullptr);
    EXPECT_NE(dlg.m_pTenseAspectMoodDlg, nullptr);

    // An editor opened for the first dialog goes when the dialog opens again.
    ASSERT_TRUE(dlg.m_pTransferRuleDlg->Create(&dlg));
    CWnd* oldEditor = dlg.m_pTransferRuleDlg->Window();
    ASSERT_TRUE(oldEditor->GetSafeHwnd());
    dlg.DestroyWindow();
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.m_pTransferRuleDlg.get(), transfer.Last);
    EXPECT_FALSE(dlg.m_pTransferRuleDlg->HasWindow());
}

TEST_F(LexicalRulesOpen, OtherGrammarsOpensItEmbeddedAndItsFlagsReachTheView)
{
    // The copy is made before the view opens. It is the only other project in the folder, and its
    // file name without the extension is the language expected below.
    AddProject("Tagalog.mdb");
    CSystemDevelopmentView* view = OpenDevelopmentView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GetDlgItem(IDC_DV_OTHER_GRAMMARS)->IsWindowEnabled());
    CTestScript::Click(*view, IDC_DV_OTHER_GRAMMARS);
    auto* window = dynamic_cast<CLexicalRulesToolWindow*>(view->m_lexicalRulesDlg.get());
    ASSERT_NE(window, nullptr);
    // The tool window keeps this object after its window has closed, so the same pointer is used
    // again for the second opening further down.
    CLexicalRulesDlg* dlg = window->Dialog();
    ASSERT_TRUE(dlg && dlg->GetSafeHwnd());
    EXPECT_EQ(dlg->m_nMode, 5);
    EXPECT_EQ(dlg->m_strOtherLanguage, u"Tagalog");
    EXPECT_EQ(dlg->m_pOwnerView, view);

    // A second press while it is open makes nothing new.
    CTestScript::Click(*view, IDC_DV_OTHER_GRAMMARS);
    EXPECT_EQ(window->Dialog(), dlg);

    // Each flag has its own result: copied rules set grammarChanged, and a copied complex concept
    // sets regenerate. Setting one at a time shows that neither raises the other.
    dlg->m_bRulesCopied = TRUE;
    CTestScript::Click(*dlg, IDOK);
    QApplication::processEvents();
    EXPECT_FALSE(dlg->GetSafeHwnd());
    EXPECT_TRUE(window->Out.grammarChanged);
    EXPECT_FALSE(window->Out.regenerate);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 61);

    // Opened again: the flags start afresh.
    CTestScript::Click(*view, IDC_DV_OTHER_GRAMMARS);
    // The object is the same one as before, so the flag is cleared by opening, not by
    // construction. Without that, the second close would report a changed grammar again.
    ASSERT_TRUE(dlg->GetSafeHwnd());
    EXPECT_FALSE(dlg->m_bRulesCopied);
    dlg->m_bComplexConceptCopied = TRUE;
    CTestScript::Click(*dlg, IDOK);
    QApplication::processEvents();
    EXPECT_FALSE(window->Out.grammarChanged);
    EXPECT_TRUE(window->Out.regenerate);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(LexicalRulesOpen, WithNoOtherProjectItSaysSoAndClosesAsCancelled)
{
    // The folder holds this project and the system's own databases only.
    CSystemDevelopmentView* view = OpenDevelopmentView();
    ASSERT_NE(view, nullptr);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_DV_OTHER_GRAMMARS);
    QApplication::processEvents();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"No other target langauge databases are installed.  "
                                                            u"Therefore there are no other grammars to examine."});
    // The tool window and its dialog object exist even though the opening was given up, so whether
    // something is open has to be asked through HasWindow, not by testing the pointer.
    auto* window = dynamic_cast<CLexicalRulesToolWindow*>(view->m_lexicalRulesDlg.get());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->HasWindow());
    EXPECT_EQ(window->Dialog()->m_RuleTree.GetSafeHwnd(), nullptr);
}

TEST_F(LexicalRulesOpen, TheFirstNotificationAfterAnEditorOpenedFocusesIt)
{
    CFakeToolRegistration transfer(OpenerWindow::RestructuringRule);
    CLexicalRulesDlg& dlg = OpenDialog(6);
    ASSERT_TRUE(dlg.m_pTransferRuleDlg && dlg.m_pTransferRuleDlg->Create(&dlg));
    CWnd* editor = dlg.m_pTransferRuleDlg->Window();
    editor->ShowWindow(SW_SHOW);
    // The notification is sent to the dialog as the tree control would send it. Waiting events are
    // run before returning, so a focus change that was only queued has also taken effect.
    auto notify = [&] {
        NMHDR hdr;
        hdr.code = NM_CLICK;
        hdr.idFrom = IDC_LR_RULE_TREE;
        hdr.hwndFrom = dlg.m_RuleTree.GetSafeHwnd();
        dlg.SendMessage(WM_NOTIFY, IDC_LR_RULE_TREE, reinterpret_cast<LPARAM>(&hdr));
        QApplication::processEvents();
    };
    // The focus may sit on a control inside the editor, so a child window counts as well as the
    // editor itself.
    auto editorHasFocus = [&] {
        CWnd* focus = CWnd::GetFocus();
        return focus && (focus == editor || editor->IsChild(focus));
    };
    // The focus starts on the tree, so finding it in the editor afterwards can only be the
    // notification's doing. The opened-editor number is set by hand, as a double click would leave
    // it.
    dlg.m_RuleTree.SetFocus();
    dlg.m_nOpenedEditor = OpenedTransfer;
    notify();
    // Going back to 0 is what makes this happen once. If the number stayed, every later click in
    // the tree would pull the focus back to the editor.
    EXPECT_EQ(dlg.m_nOpenedEditor, 0);
    EXPECT_TRUE(editorHasFocus());
    // Later notifications leave the focus where the person put it.
    dlg.m_RuleTree.SetFocus();
    QApplication::processEvents();
    notify();
    EXPECT_FALSE(editorHasFocus());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
