// What the dialog does when an editor it opened closes.
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

#include <optional>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Rule 1 of the verbs' form "Third Singular" in the demo project.
const CString kThirdSingular = u"Third Singular";

}  // namespace

class LexicalRulesEditorClosedTest : public LexicalRulesEditingTest {
protected:
    // The stand-in goes in after the program's own registrations, which the
    // fixture's set-up makes.
    void SetUp() override
    {
        LexicalRulesEditingTest::SetUp();
        spellout.emplace(OpenerWindow::SpelloutRule);
    }
    // Mode 1 on the verbs: "Past" (form 1) with one rule item, "Third
    // Singular" (form 2) with its one rule (the demo's others are taken out).
    void OpenVerbForms()
    {
        // The rule that stays is stored with two leading blanks, which its label does not show as
        // part of the name. With one rule left in the form, the next one saved gets number 2.
        Execute(u"English.mdb",
                u"DELETE FROM Rules_Lexical WHERE FormName = 'Third Singular' AND RulesName <> '  Add -s'");
        OpenEmpty(1, 2);
        // Item data is the form number times 100 plus the rule number, with 0 for the root: 201 is
        // rule 1 of form 2.
        root = Add(u"Verbs", 0);
        past = Add(u"Past", 100, root);
        pastRule = Add(u"1. Lexical:  Add -ed", 101, past);
        third = Add(kThirdSingular, 200, root);
        thirdRule = Add(u"1. Lexical:  Add -s", 201, third);
    }
    // Needs an editor opened by an earlier DoubleClick, since it goes through spellout->Last. The
    // events are processed afterwards so that whatever the closing left queued is done before the
    // test looks.
    void Close(UINT message, WPARAM wParam)
    {
        spellout->Last->Close(message, wParam);
        QApplication::processEvents();
    }
    // Empty until SetUp fills it. A plain member would be constructed with the fixture object,
    // before SetUp has run and so before the program's own registrations.
    std::optional<CFakeToolRegistration> spellout;
    // Handles from the latest OpenVerbForms. They stop being valid once the tree's items are
    // deleted or another dialog is opened.
    HTREEITEM root = nullptr, past = nullptr, pastRule = nullptr, third = nullptr, thirdRule = nullptr;
};

TEST_F(LexicalRulesEditorClosedTest, NewLexicalRuleIsAddedUnderTheFormItWasOpenedFrom)
{
    OpenVerbForms();
    DoubleClick(third);
    // The person looks at another form while the editor is open.
    Select(past);
    // The -1 in place of a rule number adds a new rule. The label leaves out the leading blanks
    // and everything from the ^ on, so this name shows as "Add -es".
    m_doc->SaveLexicalRule(-1, 2, kThirdSingular, 0, u"  Add -es^0,5", 1, u"", u"Stem", u"es", u"", u"", TRUE, u"",
                           u"", u"", u"", u"", u"");
    Close(WM_LR_SPELLOUT_CLOSED, 1);

    EXPECT_EQ(Children(third), (std::vector<CString>{u"1. Lexical:  Add -s", u"2. Lexical:  Add -es"}));
    EXPECT_EQ(Children(past), std::vector<CString>{u"1. Lexical:  Add -ed"});
    // Form 2, rule 2 gives 2 * 100 + 2 = 202. The new item needs the right data as well as the
    // right text, because the data is what names the rule afterwards.
    EXPECT_EQ(Tree().GetItemData(Tree().GetNextSiblingItem(thirdRule)), 202u);
    EXPECT_TRUE(m_dlg->m_bLexiconChanged);
    EXPECT_FALSE(spellout->Last->HasWindow());
    EXPECT_EQ(m_doc->CurrentHelpTopic, 18);
}

TEST_F(LexicalRulesEditorClosedTest, EditedRuleItemIsRelabelledEvenAfterTheTreeWasRebuilt)
{
    OpenVerbForms();
    DoubleClick(thirdRule);
    // Status 0 turns the rule off, which its label shows as "  OFF". This is the change the
    // closing has to bring into the tree.
    m_doc->SetRuleStatus(0, 2, kThirdSingular, 1, 0, TRUE);
    // The tree is built again meanwhile (a drop elsewhere, say): the rule's
    // item is a new one with the same data.
    Tree().DeleteAllItems();
    const HTREEITEM form = Add(kThirdSingular, 200);
    const HTREEITEM rule = Add(u"1. Lexical:  Add -s", 201, form);
    // With the form selected, a dialog that relabelled the selected item would overwrite the
    // form's text, which is checked below.
    Select(form);
    Close(WM_LR_SPELLOUT_CLOSED, 1);
    EXPECT_EQ(Tree().GetItemText(rule), CString(u"1. Lexical:  Add -s  OFF"));
    EXPECT_EQ(Tree().GetItemText(form), kThirdSingular);
    EXPECT_EQ(Children(form).size(), 1u);
}

TEST_F(LexicalRulesEditorClosedTest, CancelOrAnotherProjectOnlyClosesTheEditor)
{
    // The first pass cancels with 2. The second closes with 1, as after a save, so there only the
    // other language can keep the tree and the flag unchanged.
    for (const BOOL otherProject : {FALSE, TRUE}) {
        OpenVerbForms();
        if (otherProject)
            m_dlg->m_strOtherLanguage = u"Spanish";
        DoubleClick(third);
        // The rule is saved in both passes so that a mistaken refresh would have something to add
        // and the form would show two children.
        m_doc->SaveLexicalRule(-1, 2, kThirdSingular, 0, u"Add -es", 1, u"", u"Stem", u"es", u"", u"", TRUE, u"",
                               u"", u"", u"", u"", u"");
        Close(WM_LR_SPELLOUT_CLOSED, otherProject ? 1 : 2);
        EXPECT_EQ(Children(third).size(), 1u);
        EXPECT_FALSE(m_dlg->m_bLexiconChanged);
        EXPECT_FALSE(spellout->Last->HasWindow());
        m_doc->DeleteRule(0, 2, kThirdSingular, 2, TRUE);
    }
}

TEST_F(LexicalRulesEditorClosedTest, SpelloutEditorsNewConstituentIsOffered)
{
    OpenVerbForms();
    CScriptedOpener phraseStructure(OpenerWindow::PhraseStructureRule, IDCANCEL);
    DoubleClick(thirdRule);
    // A notice is a name and a category code, each followed by ~!~. Here 101 becomes "Noun
    // Phrases" in the question and "Pronouns" becomes 'pronoun'. It must be in place before Close,
    // when the dialog reads it.
    spellout->Last->Out.notices = u"Pronouns~!~101~!~";
    m_script.AnswerMessageBox(IDNO);
    Close(WM_LR_SPELLOUT_CLOSED, 1);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"You've just entered a new constituent into Noun Phrases called 'pronoun'.  Do "
                                   u"you want to edit your first Noun Phrase phrase structure rule?"});
}

TEST_F(LexicalRulesEditingTest, TransferEditorOffersEachNewConstituentInTurn)
{
    CFakeToolRegistration transfer(OpenerWindow::RestructuringRule);
    CScriptedOpener phraseStructure(OpenerWindow::PhraseStructureRule, IDCANCEL);
    OpenEmpty(6);
    const HTREEITEM group = Add(u"Group", GrammarTreeItemData::Make(10, 1, 1, 0));
    DoubleClick(group);
    ASSERT_NE(transfer.Last, nullptr);
    // Two notices are separated by a line break, and code 105 reads as "Clauses". The questions
    // come in the order of the notices, and each uses up one of the two scripted answers.
    transfer.Last->Out.notices = u"Pronouns~!~101~!~\r\nAdverbs~!~105~!~";
    m_script.AnswerMessageBox(IDNO);
    m_script.AnswerMessageBox(IDNO);
    transfer.Last->Close(WM_LR_TRANSFER_CLOSED, 1);
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{u"You've just entered a new constituent into Noun Phrases called 'pronoun'.  Do "
                                    u"you want to edit your first Noun Phrase phrase structure rule?",
                                    u"You've just entered a new constituent into Clauses called 'adverb'.  Do you want "
                                    u"to edit your first Clause phrase structure rule?"}));
    EXPECT_FALSE(transfer.Last->HasWindow());
}

TEST_F(LexicalRulesEditingTest, GrammarEditorsRefreshTheirRuleItem)
{
    CFakeToolRegistration agreement(OpenerWindow::AgreementRule);
    CFakeToolRegistration phrases(OpenerWindow::PhraseStructureRule);
    OpenEmpty(6);
    // The text is deliberately not the rule's name: the right label can only come from reading the
    // project again by the item's data.
    const HTREEITEM agreementRule = Add(u"stale", GrammarTreeItemData::Make(1, 2, 1, 1));
    DoubleClick(agreementRule);
    agreement.Last->Close(WM_LR_FEATURE_COPYING_CLOSED, 1);
    EXPECT_EQ(Tree().GetItemText(agreementRule), CString(u"1. Number and person of the subject"));

    // A new phrase structure rule goes last under its group item.
    const HTREEITEM clauseGroup = Add(u"Clause Order", GrammarTreeItemData::Make(8, 13, 1, 0));
    DoubleClick(clauseGroup);
    m_doc->WritePhraseStructureRule(-1, 105, u"Clause Order", u"Verb last", u"", u"2|^", u"", u"", u"", 1, u"", u"",
                                    1);
    phrases.Last->Close(WM_LR_PHRASE_STRUCTURE_CLOSED, 1);
    // The number is the rule's place in the stored group, not among the tree's items. The project
    // already has one rule in this group, so the new one is 2 although it is the only child here.
    EXPECT_EQ(Children(clauseGroup), std::vector<CString>{u"2. Verb last"});
    EXPECT_EQ(Tree().GetItemData(Tree().GetChildItem(clauseGroup)), GrammarTreeItemData::Make(8, 13, 1, 2));
}

TEST_F(LexicalRulesEditingTest, CloseOnlyEditorsLeaveTheTreeAlone)
{
    // Each row pairs an editor with item data that opens it and the message it closes with. The
    // rows with zeros after the family number have no category, group or rule.
    const struct {
        OpenerWindow tool;
        DWORD_PTR data;
        UINT message;
    } cases[] = {
        {OpenerWindow::CliticRule, GrammarTreeItemData::Make(6, 9, 1, 1), WM_LR_CLITIC_CLOSED},
        {OpenerWindow::FindReplaceRule, GrammarTreeItemData::Make(9, 1, 1, 1), WM_LR_FIND_REPLACE_CLOSED},
        {OpenerWindow::MorphophonemicRule, GrammarTreeItemData::Make(5, 1, 1, 1), WM_LR_MORPHOPHONEMIC_CLOSED},
        {OpenerWindow::TenseAspectMood, GrammarTreeItemData::Make(17, 0, 0, 0), WM_LR_TENSE_ASPECT_MOOD_CLOSED},
        {OpenerWindow::HideFeatures, GrammarTreeItemData::Make(20, 0, 0, 0), WM_LR_HIDE_FEATURES_CLOSED},
        {OpenerWindow::ThingThingRelationships, GrammarTreeItemData::Make(21, 0, 0, 0), WM_LR_THING_THING_CLOSED},
        {OpenerWindow::RelativeClause, GrammarTreeItemData::Make(18, 0, 0, 0), WM_LR_RELATIVE_CLAUSES_CLOSED},
    };
    for (const auto& c : cases) {
        CFakeToolRegistration fake(c.tool);
        OpenEmpty(6);
        const HTREEITEM item = Add(u"as shown", c.data);
        DoubleClick(item);
        ASSERT_NE(fake.Last, nullptr);
        ASSERT_TRUE(fake.Last->HasWindow());
        // Closed with 1, the value for a save, so it is not a cancel that keeps the item's text
        // and children as they were.
        fake.Last->Close(c.message, 1);
        EXPECT_FALSE(fake.Last->HasWindow()) << c.message - WM_USER;
        EXPECT_EQ(Tree().GetItemText(item), CString(u"as shown"));
        EXPECT_EQ(Children(item).size(), 0u);
        m_dlg->DestroyWindow();
        m_dlg.reset();
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
