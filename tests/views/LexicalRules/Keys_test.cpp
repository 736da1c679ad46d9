// The grammar tree's keys: Ctrl+C asks to copy the selected rule, Delete to
// delete it; Ctrl alone and every other key start nothing.
#include "tests/views/LexicalRules/LexicalRulesCopyFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Sends key presses to the tree and checks which question the dialog asks, if any. Each test opens
// the dialog in a mode, builds its own items whose numbers point at rows of the demo database, and
// selects one before pressing a key. A question is answered from the script, and the answer must
// be queued before the key is sent. This query reads the stored names of the rules in the first
// noun group, to show that a No left them as they were.
const CString kNumberRules =
    u"SELECT RulesName FROM Rules_Spellout WHERE SyntacticCategory=1 AND GroupName='Number' ORDER BY ID";

}  // namespace

TEST_F(LexicalRulesCopyTest, OnlyCtrlCAndDeleteAreCommands)
{
    Open(6);
    const Group number = AddGrammarGroup(nullptr, 4, 1, 1, {u"Irregular plurals", u"Regular plurals: -s"});
    Select(number.rules[0]);

    // No box is scripted: any question here would fail the test.
    Key(Qt::Key_Control, true);
    // The third argument marks a repeat, as sent while Ctrl is held down.
    Key(Qt::Key_Control, true, true);
    // C without Ctrl is no command, and neither is Ctrl with another key.
    Key(Qt::Key_C);
    Key(Qt::Key_Insert, true);
    Key(Qt::Key_F2);
    Key(Qt::Key_A);
    Key(Qt::Key_Right);
    EXPECT_TRUE(m_script.Messages().empty());
    // A held key repeats: its repeats start nothing either.
    Key(Qt::Key_C, true, true);
    EXPECT_TRUE(m_script.Messages().empty());

    // One answer for each key, queued just before it, so each key must ask exactly one question.
    m_script.AnswerMessageBox(IDNO);
    CopyKey();
    m_script.AnswerMessageBox(IDNO);
    Key(Qt::Key_Delete);
    // The question gives the rule's name without the "1. " of its label.
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"Do you want to make a copy of this rule: Irregular plurals",
                                           u"Are you sure you want to delete this rule: Irregular plurals"}));
    // No changes nothing.
    EXPECT_EQ(Column(u"English.mdb", kNumberRules),
        (std::vector<CString>{u"  Irregular plurals", u"  Regular plurals: -s"}));
    EXPECT_EQ(Children(number.item), (std::vector<CString>{u"1. Irregular plurals", u"2. Regular plurals: -s"}));
}

TEST_F(LexicalRulesCopyTest, CopyingAGroupOrCategoryAsksForARule)
{
    Open(6);
    // Group 0 and rule 0 mark a category; the group item below has a group number but still rule
    // 0. Only a rule number above 0 can be copied.
    const HTREEITEM category = Add(u"Nouns", nullptr, GrammarTreeItemData::Make(4, 1, 0, 0));
    const Group number = AddGrammarGroup(category, 4, 1, 1, {u"Irregular plurals", u"Regular plurals: -s"});
    for (HTREEITEM item : {category, number.item}) {
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        Select(item);
        CopyKey();
        EXPECT_EQ(m_script.MessageTexts(),
            (std::vector<CString>{u"In order to copy a rule, you must first select the rule."}));
    }
    EXPECT_EQ(Column(u"English.mdb", kNumberRules).size(), 2u);
}

TEST_F(LexicalRulesCopyTest, ThePromptNamesTheRuleAsItIsShownInEachMode)
{
    // An earlier copy: two blanks before its name, font runs after the "^".
    Execute(u"English.mdb", u"UPDATE Rules_Spellout SET RulesName='  Copy of:Irregular plurals', NameFonts='11,14' "
                            u"WHERE ID=1");
    // Rule 1 now has a different name in each project, so the text of the question shows which
    // database was read.
    Execute(u"Tok'Pisin.mdb", u"UPDATE Rules_Spellout SET RulesName='Plural ol', NameFonts='1,3' WHERE ID=1");
    Execute(u"Tok'Pisin.mdb", u"UPDATE Rules_Lexical SET RulesName='  Copy of:Add ol' WHERE ID=1");
    struct Case {
        int mode;
        int category;
        bool lexical;
        const char16_t* prompt;
    };
    const Case cases[] = {
        {6, 0, false, u"Do you want to make a copy of this rule: Copy of:Irregular plurals"},
        {4, 0, false, u"Do you want to make a copy of this rule: Copy of:Irregular plurals"},
        {5, 0, false, u"Do you want to copy this rule to your grammar: Plural ol"},
        {1, 1, true, u"Do you want to make a copy of this rule: Add -s"},
        {7, 1, true, u"Do you want to copy this rule to your lexicon: Copy of:Add ol"},
    };
    for (const Case& c : cases) {
        // Modes 5 and 7 show another project's rules, so only they are given its name; their
        // question also speaks of copying to "your" grammar or lexicon.
        Open(c.mode, c.category, c.mode == 5 || c.mode == 7 ? CString(kOther) : CString());
        // The item is labelled "first", which appears in none of the expected questions: the name
        // must come from the database through the item's numbers, not from the label.
        const Group g = c.lexical ? AddFormGroup(nullptr, 1, {u"first"}) : AddGrammarGroup(nullptr, 4, 1, 1, {u"first"});
        Select(g.rules[0]);
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDNO);
        CopyKey();
        EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{c.prompt})) << "mode " << c.mode;
    }
    // The setup only updated rows, so after five answers of No the tables still hold 10 rules and
    // 9 groups.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Spellout"), (std::vector<CString>{u"10"}));
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Groups"), (std::vector<CString>{u"9"}));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
