// Editors opened from the grammar tree and what the view does when they
// close: the saved rule's item, the comment, Cancel, the setup sheet.
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/FakeToolWindow.h"
#include "tests/views/Development/GrammarTreeFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Drives the development view through fake tool windows and checks what it hands them and what it
// does when they report back. A test registers a fake for a window kind, opens it from the view,
// reads In for what the view passed, fills Out with results and calls Close with a message and a
// code. The fakes write nothing to the document, so a test that wants a rule stored saves it
// itself before closing. The view then has to bring tree labels, item data, help topic and the
// recently edited rules into line. Registration comes before the first opening, because Last is
// the window that opening made.
class EditorNotificationsTest : public GrammarTreeTest {};

TEST_F(EditorNotificationsTest, ANewCliticRuleGetsItsItemUnderTheGroupItWasStartedFrom)
{
    CFakeToolRegistration clitic(OpenerWindow::CliticRule);
    ASSERT_NE(Open(), nullptr);
    // Group and rules go into the document before BuildGrammarTree, since adding a rule to the
    // store does not add an item to a tree that is already built.
    ASSERT_TRUE(m_doc->AddRuleGroup(6, 101, u"Second", TRUE));
    AddCliticRule(u"Second", u"First one");
    AddCliticRule(u"Second", u"Second one");
    CSystemDevelopmentView* view = View();
    view->BuildGrammarTree();
    HTREEITEM second = Child(Tree(), OpenCliticNounPhrases(), u"Second");
    ASSERT_NE(second, nullptr);
    // The item data packs the position into decimal digits: the last three are the rule and those
    // before them the group. 600902000 is group 2, rule 0, the group heading itself; its third
    // rule is 600902003.
    EXPECT_EQ(Tree().GetItemData(second), 600902000u);

    DoubleClick(second);
    CFakeToolWindow* editor = clitic.Last;
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->HasWindow());
    EXPECT_EQ(editor->In.category, 101);
    EXPECT_EQ(editor->In.group, 2);
    // Rule 0 asks the editor for a new rule; double-clicking an existing rule passes its number
    // instead.
    EXPECT_EQ(editor->In.rule, 0);
    EXPECT_EQ(editor->In.doc, m_doc.get());
    EXPECT_EQ(view->m_lastToolWindow, 6);

    // The editor saves the third rule of the group, switched off.
    AddCliticRule(u"Second", u"Third one");
    // The label takes the text before the caret, adds the number in front and, for a rule that is
    // switched off, two blanks and OFF at the end.
    editor->Out.ruleName = u"Third one^";
    editor->Out.ruleOn = FALSE;
    // Any value other than 61 will do here; it makes the return to topic 61 on closing visible.
    m_doc->CurrentHelpTopic = 170;
    // Code 1 is OK and code 2 is Cancel for the rule editors. The store already holds three rules
    // at this point, so the new item becomes number 3.
    editor->Close(WM_DV_CLITIC_RULE_CLOSED, 1);

    EXPECT_FALSE(editor->HasWindow());
    EXPECT_EQ(ChildTexts(Tree(), second),
              (std::vector<CString>{u"1. First one", u"2. Second one", u"3. Third one  OFF"}));
    HTREEITEM third = Child(Tree(), second, u"3. Third one  OFF");
    EXPECT_EQ(Tree().GetItemData(third), 600902003u);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 61);
    int ruleType = 0, category = 0, group = 0, rule = 0;
    CString comment, fonts, stamp;
    // Entry 0 is the edit just made. The call fills the variables by reference, and they start at
    // zero so that an untouched one fails the comparison with 6, 101, 2, 3.
    m_doc->GetRecentlyEditedRule(0, ruleType, category, group, rule, comment, fonts, stamp);
    EXPECT_EQ(std::vector<int>({ruleType, category, group, rule}), std::vector<int>({6, 101, 2, 3}));
    EXPECT_TRUE(comment.IsEmpty());
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // Closing reset the breakpoint while the group stays selected: a second
    // double-click on it opens the editor again (its first click takes the
    // selected item afresh), the same object with a new window.
    EXPECT_EQ(view->m_breakpoint.group, 0);
    EXPECT_EQ(Tree().GetSelectedItem(), second);
    DoubleClick(second);
    EXPECT_EQ(editor->Created, 2);
    EXPECT_TRUE(editor->HasWindow());
    EXPECT_EQ(editor->In.group, 2);
    EXPECT_EQ(editor->In.rule, 0);
}

TEST_F(EditorNotificationsTest, CancelLeavesTheTreeAsItWasAndAsksNothing)
{
    CFakeToolRegistration clitic(OpenerWindow::CliticRule);
    CSystemDevelopmentView* view = OpenTree();
    ASSERT_NE(view, nullptr);
    view->m_promptForComments = 1;  // a comment would be asked after OK
    HTREEITEM possessive = Child(Tree(), OpenCliticNounPhrases(), u"Possessive");
    DoubleClick(possessive);
    AddCliticRule(u"Possessive", u"Never saved");  // even when the store changed
    clitic.Last->Out.ruleName = u"Never saved^";
    // Code 2 must win over everything prepared above: the extra rule in the store, the name in Out
    // and the comment prompt. The group therefore still shows one item although it now holds two
    // rules.
    clitic.Last->Close(WM_DV_CLITIC_RULE_CLOSED, 2);
    EXPECT_EQ(ChildTexts(Tree(), possessive), std::vector<CString>{u"1. Possessor 's"});
    EXPECT_FALSE(clitic.Last->HasWindow());
    EXPECT_TRUE(m_script.DialogsShown().empty());
}

TEST_F(EditorNotificationsTest, AnEditedRuleIsRelabelledAndANewOneThatWasNotStoredGetsNoItem)
{
    CFakeToolRegistration clitic(OpenerWindow::CliticRule);
    CSystemDevelopmentView* view = OpenTree();
    ASSERT_NE(view, nullptr);
    HTREEITEM possessive = Child(Tree(), OpenCliticNounPhrases(), u"Possessive");
    HTREEITEM rule = Tree().GetChildItem(possessive);
    DoubleClick(rule);
    EXPECT_EQ(clitic.Last->In.rule, 1);
    // Leading blanks and everything from the caret on must not reach the label, so this text
    // becomes "1. Possessor 's, renamed  OFF".
    clitic.Last->Out.ruleName = u"  Possessor 's, renamed^0,3|";
    clitic.Last->Out.ruleOn = FALSE;
    clitic.Last->Close(WM_DV_CLITIC_RULE_CLOSED, 1);
    EXPECT_EQ(Tree().GetItemText(rule), CString(u"1. Possessor 's, renamed  OFF"));
    // The same handle still carries group 1, rule 1, which shows that the item was relabelled in
    // place and not replaced.
    EXPECT_EQ(Tree().GetItemData(rule), 600901001u);

    // OK from a new rule whose save did not reach the store adds nothing.
    DoubleClick(possessive);
    clitic.Last->Out.ruleName = u"Lost^";
    clitic.Last->Close(WM_DV_CLITIC_RULE_CLOSED, 1);
    // The store still has one rule in this group and the tree shows one, so an OK with a name in
    // Out is not enough to create an item.
    EXPECT_EQ(ChildCount(Tree(), possessive), 1);
}

TEST_F(EditorNotificationsTest, ClosingCatchesUpWithTheRuleTheEditorWasOpenedForNotTheSelection)
{
    CFakeToolRegistration clitic(OpenerWindow::CliticRule);
    CSystemDevelopmentView* view = OpenTree();
    ASSERT_NE(view, nullptr);
    HTREEITEM possessive = Child(Tree(), OpenCliticNounPhrases(), u"Possessive");
    HTREEITEM rule = Tree().GetChildItem(possessive);
    // The label is kept for comparison because a view that used the current selection on closing
    // would write the new name over the group or the category.
    const CString groupText = Tree().GetItemText(possessive);
    DoubleClick(rule);
    // While the editor is open the person selects the group, then its category.
    Tree().SelectItem(possessive);
    HTREEITEM category = Tree().GetParentItem(possessive);
    Tree().SelectItem(category);
    const CString categoryText = Tree().GetItemText(category);
    clitic.Last->Out.ruleName = u"Renamed^";
    clitic.Last->Close(WM_DV_CLITIC_RULE_CLOSED, 1);
    EXPECT_EQ(Tree().GetItemText(rule), CString(u"1. Renamed"));
    EXPECT_EQ(Tree().GetItemText(possessive), groupText);
    EXPECT_EQ(Tree().GetItemText(category), categoryText);
    EXPECT_EQ(ChildCount(Tree(), possessive), 1);
    int ruleType = 0, categoryCode = 0, group = 0, number = 0;
    CString comment, fonts, stamp;
    m_doc->GetRecentlyEditedRule(0, ruleType, categoryCode, group, number, comment, fonts, stamp);
    // The recent edit follows the opened rule too: type 6, category 101, group 1, rule 1, although
    // the category is selected by now.
    EXPECT_EQ(std::vector<int>({ruleType, categoryCode, group, number}), std::vector<int>({6, 101, 1, 1}));
}

TEST_F(EditorNotificationsTest, AnOpenEditorKeepsItsRuleWhenAnotherRuleOfItsKindIsOpened)
{
    CFakeToolRegistration spellout(OpenerWindow::SpelloutRule);
    ASSERT_NE(OpenTree(), nullptr);
    HTREEITEM family = Child(Tree(), Synthesis(), u"Spellout Rules");
    // Each level is expanded before its children are looked up, because the items below a family
    // are filled in on opening.
    Expand(family);
    HTREEITEM nouns = Child(Tree(), family, u"Nouns");
    HTREEITEM verbs = Child(Tree(), family, u"Verbs");
    Expand(nouns);
    Expand(verbs);
    HTREEITEM number = Child(Tree(), nouns, u"Number");
    HTREEITEM tense = Child(Tree(), verbs, u"Tense");
    ASSERT_NE(number, nullptr);
    ASSERT_NE(tense, nullptr);
    DoubleClick(number);  // a new Nouns > Number rule
    CFakeToolWindow* editor = spellout.Last;
    ASSERT_NE(editor, nullptr);
    // With the editor still open, the person opens a Verbs > Tense rule: the
    // open editor comes up as it is, still the new Nouns rule.
    HTREEITEM pastAfterY = Child(Tree(), tense, u"6. Simple:  Past after a final y: y becomes -ied");
    ASSERT_NE(pastAfterY, nullptr);
    DoubleClick(pastAfterY);
    // The second double-click neither creates another window nor replaces the rule the editor
    // belongs to. If it did, the save below would be credited to Verbs > Tense.
    EXPECT_EQ(editor->Created, 1);
    // Stands in for the editor's own save: the rule goes into category 1, Nouns, under Number,
    // which had two rules. The new one is therefore 4, 1, 1, 3 in the recent edits and the third
    // child in the tree.
    ASSERT_TRUE(m_doc->SaveSpelloutRule(-1, 1, u"Number", 0, u"  Plural of ox: -en", 1, CString(),
                                        u"Current entry", u"en", u"Plural", u"  ", TRUE, CString(), CString(),
                                        CString(), CString(), CString(), CString(), CString(), CString(), 1, TRUE));
    editor->Out.ruleName = u"  Plural of ox: -en^";
    editor->Close(WM_DV_SPELLOUT_RULE_CLOSED, 1);
    int ruleType = 0, category = 0, group = 0, rule = 0;
    CString comment, fonts, stamp;
    m_doc->GetRecentlyEditedRule(0, ruleType, category, group, rule, comment, fonts, stamp);
    EXPECT_EQ(std::vector<int>({ruleType, category, group, rule}), std::vector<int>({4, 1, 1, 3}));
    EXPECT_EQ(ChildCount(Tree(), number), 3);
    EXPECT_EQ(Tree().GetItemText(pastAfterY), CString(u"6. Simple:  Past after a final y: y becomes -ied"));
}

TEST_F(EditorNotificationsTest, MissingEditorsSaySoAndFullGroupsTakeNoNewRule)
{
    CFakeToolRegistration clitic(OpenerWindow::CliticRule);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(6, 101, u"Full", TRUE));
    // Stops one short of the limit of 99, so that both sides of it are tried: 98 still opens the
    // editor, 99 does not.
    for (int n = 1; n <= 98; ++n)
        AddCliticRule(u"Full", u"rule");
    View()->BuildGrammarTree();
    HTREEITEM full = Child(Tree(), OpenCliticNounPhrases(), u"Full");
    ASSERT_NE(full, nullptr);

    DoubleClick(full);  // 98 rules: one more is welcome
    EXPECT_TRUE(clitic.Last->HasWindow());
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // Closes the first window, so that the check after the refusal cannot be met by a window left
    // open from here.
    clitic.Last->DestroyWindow();

    // The tree is not rebuilt after this and still shows 98 items, so the refusal has to rest on
    // the count in the document.
    AddCliticRule(u"Full", u"rule");
    // The answer is queued before the double-click because the message box comes up while that
    // call is running.
    m_script.AnswerMessageBox(IDOK);
    DoubleClick(full);  // 99: refused before the editor opens
    EXPECT_FALSE(clitic.Last->HasWindow());
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"You cannot enter any more rules into this group.  You may enter up to 99 rules "
                                   u"in any group, but this group already has 99 rules.  Please either enter the new "
                                   u"rule into a different group, or move some of the rules from this group to "
                                   u"another group."});

    // An editor that is not registered says so.
    CWindowOpeners::Unregister(OpenerWindow::FindReplaceRule);
    // Drops an editor object the view may already hold; otherwise it could be used again without
    // asking the registration just removed.
    View()->ToolWindow(OpenerWindow::FindReplaceRule).reset();
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    HTREEITEM punctuation = Child(Tree(), Child(Tree(), Synthesis(), u"Find/Replace Rules"), u"Punctuation");
    DoubleClick(Tree().GetChildItem(punctuation));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"The Find/Replace Rule editor is not available yet."});
}

TEST_F(EditorNotificationsTest, TheSetupSheetsApplyStoresAndReadsTheSettings)
{
    CFakeToolRegistration sheet(OpenerWindow::SetupSheet);
    CSystemDevelopmentView* view = OpenTree();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->OpenToolWindow(OpenerWindow::SetupSheet, 18));
    ASSERT_NE(sheet.Last, nullptr);
    HTREEITEM spellout = Child(Tree(), Synthesis(), u"Spellout Rules");
    Expand(spellout);
    ASSERT_NE(Tree().GetChildItem(Child(Tree(), spellout, u"Nouns")), nullptr);

    OpenerResults& out = sheet.Last->Out;
    // Hands back the colours the document already has, so that applying the sheet leaves them as
    // they are.
    out.resultText = m_doc->GetTranslationColors();
    // One digit stands for each setting and the rest is stored behind a "#". The fourth digit, the
    // one 2 in the string, arrives in m_constituentOrder.
    out.setupDigits = u"100211101";
    out.setupRest = u"kept";
    // A rebuild replaces the items, so handles taken before it are stale; the spellout family is
    // looked up again after the sheet applies.
    out.rebuildTree = TRUE;
    sheet.Last->Close(WM_DV_SETUP_APPLIED, 0);

    EXPECT_EQ(m_doc->GetDevelopmentSetup(), CString(u"100211101#kept"));
    EXPECT_EQ(view->m_showTree, 1);
    EXPECT_EQ(view->m_linearConstituentOrder, 0);
    EXPECT_EQ(view->m_treeConstituentOrder, 0);
    EXPECT_EQ(view->m_constituentOrder, 2);
    EXPECT_EQ(view->m_fullCategoryNames, 1);
    EXPECT_EQ(view->m_screenArrangement, 1);
    EXPECT_EQ(view->m_showBriefGlosses, 1);
    EXPECT_EQ(view->m_promptForComments, 1);
    EXPECT_EQ(view->m_savedScreenArrangement, 1);
    // the tree was built afresh: the opened family is closed and empty again
    spellout = Child(Tree(), Synthesis(), u"Spellout Rules");
    EXPECT_EQ(Tree().GetChildItem(Child(Tree(), spellout, u"Nouns")), nullptr);
    // applying keeps the sheet open; destroying it applies once more
    EXPECT_TRUE(sheet.Last->HasWindow());
    out.setupDigits = u"000000110";
    // Unlike in the rule editors, code 2 does not discard the results here: the first digit is now
    // 0 and m_showTree follows it.
    sheet.Last->Close(WM_DV_SETUP_CLOSED, 2);
    EXPECT_FALSE(sheet.Last->HasWindow());
    EXPECT_EQ(view->m_showTree, 0);
}

TEST_F(EditorNotificationsTest, TheFamiliesWithoutRulesOpenTheirToolWindows)
{
    CFakeToolRegistration tam(OpenerWindow::TenseAspectMood);
    CFakeToolRegistration features(OpenerWindow::HideFeatures);
    CFakeToolRegistration relationships(OpenerWindow::ThingThingRelationships);
    CSystemDevelopmentView* view = OpenTree();
    ASSERT_NE(view, nullptr);
    // Pairs a family's item data with the window it opens, the mode passed in and the code left in
    // m_lastToolWindow. Two families share one window and differ by mode, 2 and 1.
    struct Case {
        DWORD_PTR family;
        CFakeToolRegistration* tool;
        int mode, code;
    };
    const Case cases[] = {
        {1600000000, &tam, 2, 14},
        {1700000000, &tam, 1, 14},
        {2000000000, &features, 0, 12},
        {2100000000, &relationships, 0, 17},
    };
    for (const Case& c : cases) {
        HTREEITEM item = Tree().GetChildItem(Transfer());
        // Finds the family by item data and not by label; if none matches, the walk ends on null
        // and the assertion below stops the test.
        while (item && Tree().GetItemData(item) != c.family)
            item = Tree().GetNextSiblingItem(item);
        ASSERT_NE(item, nullptr);
        DoubleClick(item);
        SCOPED_TRACE(static_cast<long long>(c.family));
        ASSERT_TRUE(c.tool->Last->HasWindow());
        EXPECT_EQ(c.tool->Last->In.mode, c.mode);
        EXPECT_EQ(c.tool->Last->In.doc, m_doc.get());
        EXPECT_EQ(view->m_lastToolWindow, c.code);
        // The first two cases use the same fake, so its window must be gone before the next
        // double-click can prove that it opened one.
        c.tool->Last->DestroyWindow();
    }
    EXPECT_EQ(relationships.Last->In.token, -1);
    EXPECT_EQ(relationships.Last->In.text, m_doc->CurrentLanguage);

    // The relativization sheet opens. The collocation rules ask for a word
    // first; Cancel there opens nothing more.
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, IDCANCEL);
    DoubleClick(Child(Tree(), Transfer(), u"Relativization Structures, Strategies, and Hierarchy"));
    ASSERT_TRUE(view->m_relativeClauseDlg);
    EXPECT_TRUE(view->m_relativeClauseDlg->HasWindow());
    EXPECT_EQ(view->m_lastToolWindow, 15);
    view->m_relativeClauseDlg->DestroyWindow();
    DoubleClick(Child(Tree(), Transfer(), u"Collocation Correction Rules"));
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // One call shows that the word was asked for, and the empty message list that cancelling it is
    // not reported as an error.
    EXPECT_EQ(picker.Calls.size(), 1u);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
