// The lexical form commands: renaming a form, the grammar wizard, the other
// projects' lexicons and checking a word's forms.
#include "docshared/NewRootFeaturesDlg.h"
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Calls the dialog's command handlers directly on a small hand-built tree, while a script answers
// the prompts, message boxes and windows they open. An answer has to be queued before the handler
// is called, because the handler runs its dialogs to the end before it returns. The tests then
// read the messages shown, the document and the dialog's changed flags. Form items carry the form
// number in hundreds, so 100 is form 1 and 200 is form 2, neither with a rule.
class LexicalRulesFormCommandsTest : public LexicalRulesEditingTest {
protected:
    void RightClick()
    {
        NMHDR hdr{};
        // Starts at -1 so that the 0 expected below can only have been written by the handler.
        LRESULT result = -1;
        m_dlg->OnRclickRuleTree(&hdr, &result);
        EXPECT_EQ(result, 0);
    }
    // Mode 1 on the verbs with the form "Past" selected.
    HTREEITEM SelectPast()
    {
        OpenEmpty(1, 2);
        const HTREEITEM past = Add(u"Past", 100);
        Add(u"Third Singular", 200);
        Select(past);
        return past;
    }
    void AnswerPrompt(const CString& text)
    {
        // The script keeps this callback until a later right click opens the prompt, so the text
        // is captured by value. It serves one prompt, and each rename needs its own call.
        m_script.OnDialogOnce<CNewWordDlg>([text](CNewWordDlg& prompt) {
            EXPECT_EQ(prompt.Mode, 13);
            EXPECT_EQ(prompt.Text, CString(u"Past"));
            prompt.Text = text;
            prompt.EndDialog(IDOK);
        });
    }
};

TEST_F(LexicalRulesFormCommandsTest, FormsLaidOutInATableAreNotRenamedHere)
{
    const CString verbs = u"You cannot change the name of a form here because your verb forms are in a table rather "
                          u"than in columns.  If you want to change the name of a verb form, please double click on "
                          u"a row or column label in the table that displays the verb forms.";
    const CString nouns = u"You cannot change the name of a form here because your noun forms are in a table rather "
                          u"than in columns.  If you want to change the name of a noun form, please double click on "
                          u"a row or column label in the table that displays the noun forms.";
    const CString select = u"To edit a form name, please select the form by left clicking on it, and then do a right "
                           u"click on it.";
    const struct {
        int category;
        const char16_t* nounForms;
        const char16_t* verbForms;
        int group;
        CString message;
    } cases[] = {
        {2, u"", u"1", 1, verbs},
        {1, u"1", u"", 1, nouns},
        // each category reads its own setting
        {2, u"1", u"0", 0, select},
        {3, u"1", u"1", 0, select},
    };
    // In the third case the noun setting is 1 and the verb setting 0, so category 2 passes over
    // the table message and, with group 0, asks for a selection. Category 3 does the same with
    // both settings at 1.
    for (const auto& c : cases) {
        m_doc->SetStringProperty(8, c.nounForms);
        m_doc->SetStringProperty(9, c.verbForms);
        CLexicalRulesDlg& dlg = OpenEmpty(1, c.category);
        m_script.AnswerMessageBox(c.message, IDOK);
        // Set by hand because the emptied tree has no item to select; 0 stands for no form
        // selected.
        dlg.m_nGroup = c.group;
        RightClick();
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.message}) << c.category;
        EXPECT_TRUE(m_script.DialogsShown().empty());
    }
    // Other modes do nothing.
    CLexicalRulesDlg& dlg = OpenEmpty(6);
    // Group 0 brings the request to select in mode 1, so the silence here comes from the mode.
    dlg.m_nGroup = 0;
    RightClick();
    EXPECT_TRUE(m_script.Messages().empty());
}

// Three right clicks on the same form: its own name again, a name already taken, then a free one.
// The prompt must still offer "Past" each time, which also shows that the refused name was not
// kept.
TEST_F(LexicalRulesFormCommandsTest, RenamingAFormChecksTheOtherFormsNames)
{
    const HTREEITEM past = SelectPast();
    AnswerPrompt(u"Past");
    RightClick();
    AnswerPrompt(u"Third Singular");
    AcceptMessages({u"There is already a form named 'Third Singular' in this syntactic category."});
    RightClick();
    // One message for two renames: a form's own name does not count as a duplicate.
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"There is already a form named 'Third Singular' in this syntactic category."});
    EXPECT_EQ(m_doc->GetLexicalFormName(2, 1, CString()), CString(u"Past"));
    EXPECT_FALSE(m_dlg->m_bFormNamesChanged);

    AnswerPrompt(u"Preterite's form");
    RightClick();
    EXPECT_EQ(m_doc->GetLexicalFormName(2, 1, CString()), CString(u"Preterite's form"));
    // Rules are looked up by form name, so finding 4 under the new name shows that they follow the
    // rename. The apostrophe checks that such a name survives being stored and searched for.
    EXPECT_EQ(m_doc->GetLexicalRuleCount(2, u"Preterite's form", CString()), 4);
    EXPECT_EQ(Tree().GetItemText(past), CString(u"Preterite's form"));
    EXPECT_TRUE(m_dlg->m_bFormNamesChanged);
}

TEST_F(LexicalRulesFormCommandsTest, GrammarWizardOnOkMarksTheLexiconAndOffersItsConstituent)
{
    CLexicalRulesDlg& dlg = OpenEmpty(1, 2);
    CWindowOpeners::Unregister(OpenerWindow::GrammarWizard);
    AcceptMessages({u"The Grammar Wizard is not available yet."});
    dlg.OnGrammarWizard();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"The Grammar Wizard is not available yet."});

    // Captured by reference below, so one opener can answer Cancel first and OK later.
    INT_PTR answer = IDCANCEL;
    CScriptedOpener wizard(OpenerWindow::GrammarWizard, [&](COpenedWindow& w, CWnd*) {
        EXPECT_EQ(w.In.mode, 2);
        EXPECT_EQ(w.In.category, 2);
        // Filled in on Cancel too, so the first run proves that the handler goes by the answer and
        // not by the text.
        w.Out.resultText = u"Pronouns~!~101~!~";
        return answer;
    });
    // The offer of the first phrase structure rule is made only when its
    // editor can open.
    CScriptedOpener phraseStructure(OpenerWindow::PhraseStructureRule, IDCANCEL);
    m_script.ClearMessages();
    dlg.OnGrammarWizard();
    EXPECT_FALSE(dlg.m_bLexiconChanged);
    EXPECT_TRUE(m_script.Messages().empty());

    answer = IDOK;
    // Answers the offer with No; the lexicon is marked as changed all the same.
    m_script.AnswerMessageBox(IDNO);
    dlg.OnGrammarWizard();
    EXPECT_TRUE(dlg.m_bLexiconChanged);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"You've just entered a new constituent into Noun Phrases called 'pronoun'.  Do "
                                   u"you want to edit your first Noun Phrase phrase structure rule?"});
}

TEST_F(LexicalRulesFormCommandsTest, OtherLanguageLexiconsMarkTheLexiconOnlyWhenRulesWereCopied)
{
    m_folder.CopyBuilt("English.mdb", "Spanish.mdb");
    m_doc->SetStringProperty(0, u"Spanish");
    CLexicalRulesDlg& dlg = OpenEmpty(1, 2);
    // FALSE has to come first: once a pass with TRUE has set the dialog's flag, a later FALSE pass
    // would still find it set.
    for (const BOOL copied : {FALSE, TRUE}) {
        m_script.OnDialogOnce(IDD_LEXICAL_RULES, [copied](CDialog& d) {
            auto& other = dynamic_cast<CLexicalRulesDlg&>(d);
            EXPECT_EQ(other.m_nMode, 7);
            EXPECT_EQ(other.m_nCategory, 2);
            other.m_bRulesCopied = copied;
            // Both passes end with OK, so only m_bRulesCopied can make the difference.
            other.EndDialog(IDOK);
        });
        dlg.OnOtherLanguageLexicons();
        EXPECT_EQ(dlg.m_bLexiconChanged, copied);
    }
}

TEST_F(LexicalRulesFormCommandsTest, CheckingAWordsFormsPassesItsStemAndConstituents)
{
    CLexicalRulesDlg& dlg = OpenEmpty(1, 1);
    CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    // Entries count from 0 and the picker's result from 1, so index 10 is chosen as 11 and 0 is
    // left to mean no choice.
    const int man = 10;  // "man", entry 11
    ASSERT_GT(nouns->Count, man);
    int chosen = 0;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        EXPECT_EQ(w.In.mode, 3);
        EXPECT_EQ(w.In.category, 1);
        w.Out.index = chosen;
        return chosen != 0 ? IDOK : IDCANCEL;
    });
    std::vector<CString> stems;
    // Answers every opening of the forms window, so an unwanted one would leave an entry in stems.
    m_script.OnDialog<CNewRootFeaturesDlg>([&](CNewRootFeaturesDlg& forms) {
        EXPECT_EQ(forms.Mode, 2);
        EXPECT_EQ(forms.Category, 1);
        EXPECT_EQ(forms.Entry, man);
        // Joins the two values with "^" to compare them as one text: "man" alone, or
        // "man^adult|male" with constituents.
        stems.push_back(forms.Constituents.IsEmpty() ? forms.Stem : forms.Stem + u"^" + forms.Constituents);
        forms.EndDialog(IDCANCEL);
    });
    // Cancel in the picker, or a choice past the entries, shows nothing.
    for (const int choice : {0, nouns->Count + 1}) {
        // 0 makes the picker return Cancel; Count + 1 returns OK with an index just past the last
        // entry, which the handler has to reject itself.
        chosen = choice;
        dlg.OnCheckWordForms();
    }
    EXPECT_TRUE(stems.empty());

    chosen = man + 1;
    const CString kept = nouns->Constituents.GetAt(man);
    nouns->Constituents.SetAt(man, u"");
    dlg.OnCheckWordForms();
    nouns->Constituents.SetAt(man, u"adult|male");
    dlg.OnCheckWordForms();
    // Puts back the entry's own constituents, since both runs changed the document's lexicon in
    // place.
    nouns->Constituents.SetAt(man, kept);
    EXPECT_EQ(stems, (std::vector<CString>{u"man", u"man^adult|male"}));
}

// The rename must find its form by number, as the item that was selected is gone and the new
// "Past" item is never selected.
TEST_F(LexicalRulesFormCommandsTest, RenameAfterTheTreeWasRebuiltTouchesNoDeletedItem)
{
    SelectPast();
    // A rebuild deletes the selected item; the form numbers stay selected.
    Tree().DeleteAllItems();
    Add(u"Past", 100);
    AnswerPrompt(u"Preterite");
    RightClick();
    EXPECT_EQ(m_doc->GetLexicalFormName(2, 1, CString()), CString(u"Preterite"));
    EXPECT_TRUE(m_dlg->m_bFormNamesChanged);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
