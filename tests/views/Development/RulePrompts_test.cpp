// The follow-ups after a rule changed: the comment for the recently edited
// list, and the offer to put a new constituent into a phrase structure rule.
#include "docshared/NewWordGlossDlg.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/GrammarTreeFixture.h"

namespace {
namespace ZARN_UNITY_ID {

class RulePromptsTest : public GrammarTreeTest {
protected:
    std::vector<int> LastEditedRule(CString* comment = nullptr)
    {
        int ruleType = 0, category = 0, group = 0, rule = 0;
        CString c, fonts, stamp;
        m_doc->GetRecentlyEditedRule(0, ruleType, category, group, rule, c, fonts, stamp);
        if (comment)
            *comment = c;
        return {ruleType, category, group, rule};
    }
    CString NounPhraseStructure()
    {
        CString name, features, structure, input, comment, commentFonts, nameFonts, topics;
        int status = 0;
        m_doc->LoadPhraseStructureRule(101, u"Noun Phrase Order", 1, name, features, structure, input, comment,
                                       commentFonts, status, nameFonts, topics, 1, CString());
        return structure;
    }
};

TEST_F(RulePromptsTest, TheEditedRuleIsListedWithOrWithoutAComment)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    // comments off: no dialog, listed with an empty comment
    view->m_promptForComments = 0;
    view->m_breakpoint = {4, 2, 1, 3};
    view->AskRuleChangeComment();
    CString comment = u"x";
    EXPECT_EQ(LastEditedRule(&comment), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_TRUE(comment.IsEmpty());
    EXPECT_TRUE(m_script.DialogsShown().empty());

    // comments on: the typed comment; a new rule is listed under its number
    view->m_promptForComments = 1;
    view->m_breakpoint = {4, 2, 1, 0};
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 5);
        CTestScript::SetText(dlg, IDC_THIRD_TEXT, u"irregular verbs first");
        CTestScript::Click(dlg, IDOK);
    });
    view->AskRuleChangeComment();
    EXPECT_EQ(LastEditedRule(&comment), (std::vector<int>{4, 2, 1, 6}));  // "Tense" holds six rules
    EXPECT_EQ(comment, CString(u"  irregular verbs first"));  // as the dialog gives it

    // Cancel: listed all the same, without a comment
    view->m_breakpoint = {1, 2, 1, 1};
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    view->AskRuleChangeComment();
    EXPECT_EQ(LastEditedRule(&comment), (std::vector<int>{1, 2, 1, 1}));
    EXPECT_TRUE(comment.IsEmpty());
}

TEST_F(RulePromptsTest, ANewConstituentIsOfferedToTheFirstPhraseStructureRule)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    const CString original = NounPhraseStructure();
    ASSERT_EQ(original, CString(u"5|^8|^3|^1|^"));
    const CString question = u"You've just entered a new constituent into Noun Phrases called 'verb'.  Do you want to "
                             u"edit your first Noun Phrase phrase structure rule?";
    // Without the editor nothing is asked and nothing written.
    CWindowOpeners::Unregister(OpenerWindow::PhraseStructureRule);
    view->OfferConstituentToPhraseRule(u"Verbs~!~101~!~Possessor");
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(NounPhraseStructure(), original);

    // After Yes the constituent is put in front and the rule written before
    // the editor opens on it; how the editor ends is its own business.
    INT_PTR answer = IDOK;
    CString storedWhenOpened;
    CScriptedOpener editor(OpenerWindow::PhraseStructureRule, [&](COpenedWindow& w, CWnd*) {
        storedWhenOpened = NounPhraseStructure();
        w.Out.resultText = w.In.text;
        return answer;
    });
    auto edited = [&] { return static_cast<int>(editor.Calls.size()); };

    // No: nothing changes.
    m_script.AnswerMessageBox(IDNO);
    view->OfferConstituentToPhraseRule(u"Verbs~!~101~!~Possessor");
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{question});
    EXPECT_EQ(NounPhraseStructure(), original);
    EXPECT_EQ(edited(), 0);

    // Already a constituent, no phrase, an empty notice: nothing is asked.
    m_script.ClearMessages();
    view->OfferConstituentToPhraseRule(u"nouns~!~101~!~Head");
    view->OfferConstituentToPhraseRule(u"Verbs~!~0~!~Head");
    view->OfferConstituentToPhraseRule(u"");
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // Yes, then Cancel in the editor: the rule keeps the constituent.
    answer = IDCANCEL;
    m_script.AnswerMessageBox(IDYES);
    view->OfferConstituentToPhraseRule(u"verbs~!~101~!~Possessor");
    ASSERT_EQ(edited(), 1);
    EXPECT_EQ(std::vector<int>({editor.Calls[0].ruleType, editor.Calls[0].category, editor.Calls[0].group,
                  editor.Calls[0].rule, editor.Calls[0].mode}),
              std::vector<int>({8, 101, 1, 1, 1}));
    EXPECT_EQ(editor.Calls[0].text, u"2||  Possessor%3,11^" + original);
    EXPECT_EQ(storedWhenOpened, u"2||  Possessor%3,11^" + original);
    EXPECT_EQ(NounPhraseStructure(), u"2||  Possessor%3,11^" + original);

    // Yes and OK: the same; a verb is a constituent now, so a second
    // notice for verbs asks nothing.
    answer = IDOK;
    m_script.ClearMessages();
    view->OfferConstituentToPhraseRule(u"verbs~!~101~!~Possessor");
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(edited(), 1);

    // Without a name: code, "||  ^".
    m_script.AnswerMessageBox(IDYES);
    view->OfferConstituentToPhraseRule(u"Adverbs~!~101~!~");
    EXPECT_EQ(storedWhenOpened, u"4||  ^2||  Possessor%3,11^" + original);
    EXPECT_EQ(NounPhraseStructure(), u"4||  ^2||  Possessor%3,11^" + original);
    EXPECT_EQ(edited(), 2);

    // A phrase number of no named phrase is asked about with an empty name.
    ASSERT_TRUE(m_doc->AddRuleGroup(8, 106, u"Other Order", TRUE));
    ASSERT_TRUE(m_doc->WritePhraseStructureRule(-1, 106, u"Other Order", u"first", CString(), u"5|^", CString(),
                                                CString(), CString(), 1, CString(), CString(), 1));
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDNO);
    view->OfferConstituentToPhraseRule(u"Verbs~!~106~!~Possessor");
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"You've just entered a new constituent into s called 'verb'.  Do you want to edit "
                                   u"your first  phrase structure rule?"});
}

}  // namespace ZARN_UNITY_ID
}  // namespace
