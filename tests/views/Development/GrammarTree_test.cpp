// The grammar and library trees of the development view: what they show of
// the demo grammar, filling on expansion, the breakpoint a selection makes,
// and label refreshes after a rule list was edited.
#include "docshared/NewWordDlg.h"
#include "tests/views/Development/GrammarTreeFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// The tree is checked straight after the build, with no item opened by the test. What it finds
// therefore comes from BuildGrammarTree alone: both roots, the families, the category items, and
// the rules of those families that are filled at once.
TEST_F(GrammarTreeTest, ShowsTheFamiliesOfBothGrammarsWithTheirItemData)
{
    CSystemDevelopmentView* view = OpenTree();
    ASSERT_NE(view, nullptr);
    CTreeCtrl& tree = Tree();
    EXPECT_EQ(tree.GetItemText(Transfer()), CString(u"Transfer Grammar"));
    // The two roots carry the small numbers 1 and 2. The families below them carry a rule type
    // times 100,000,000, so the two kinds of number cannot be mixed up.
    EXPECT_EQ(tree.GetItemData(Transfer()), 1u);
    EXPECT_EQ(tree.GetItemData(Synthesis()), 2u);
    EXPECT_TRUE(tree.GetItemState(Transfer(), TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_TRUE(tree.GetItemState(Synthesis(), TVIS_EXPANDED) & TVIS_EXPANDED);
    // The caption of the relationships family depends on a project setting, so the expected text
    // follows the setting the project was opened with. The next test fixes that setting and checks
    // one of the two names by itself.
    const CString relationships =
        m_doc->AlwaysUseSyntacticNames ? u"Noun-Noun Relationships" : u"Thing-Thing Relationships";
    EXPECT_EQ(ChildTexts(tree, Transfer()),
              (std::vector<CString>{u"Complex Concept Insertion Rules and Library Rules", u"Feature Adjustment Rules",
                                    u"Styles of Direct Speech", u"Target Tense/Aspect/Mood Rules",
                                    u"Relativization Structures, Strategies, and Hierarchy",
                                    u"Collocation Correction Rules", relationships, u"Theta Grid Adjustment Rules",
                                    u"Structural Adjustment Rules"}));
    std::vector<DWORD_PTR> data;
    for (HTREEITEM c = tree.GetChildItem(Transfer()); c; c = tree.GetNextSiblingItem(c))
        data.push_back(tree.GetItemData(c));
    // Each number is a rule type times 100,000,000: 1500000000 is type 15, and 1000000000 in last
    // place is type 10. They follow the display order, not the order of types. The largest,
    // 2100000000, still fits a signed 32-bit integer, whose limit is 2147483647.
    EXPECT_EQ(data, (std::vector<DWORD_PTR>{1500000000, 2000000000, 1600000000, 1700000000, 1800000000, 1900000000,
                                            2100000000, 1200000000, 1000000000}));
    EXPECT_EQ(ChildTexts(tree, Synthesis()),
              (std::vector<CString>{u"Feature Copying and Setting Rules", u"Spellout Rules", u"Clitic Rules",
                                    u"Movement Rules", u"Phrase Structure Rules",
                                    u"Pronoun and Switch Reference Rules", u"Word Morphophonemic Rules",
                                    u"Find/Replace Rules"}));

    // Category items: 13, 15 and 5 of them, with their captions by index.
    HTREEITEM spellout = Child(tree, Synthesis(), u"Spellout Rules");
    // These children exist although their families are still closed. A category item is made with
    // the tree; the groups below it come when its family is opened, and their rules when the
    // category itself is opened.
    EXPECT_EQ(ChildCount(tree, Child(tree, Synthesis(), u"Feature Copying and Setting Rules")), 13);
    EXPECT_EQ(ChildCount(tree, spellout), 15);
    EXPECT_EQ(ChildTexts(tree, Child(tree, Synthesis(), u"Clitic Rules")),
              (std::vector<CString>{u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases", u"Adverb Phrases",
                                    u"Clauses"}));
    // The category index counts in units of 100,000 below the rule type: 400700000 is type 4,
    // index 7. "All Categories" has the last index, 15, giving 401500000. These are item indexes,
    // which from 9 on differ from the category numbers used in the project.
    EXPECT_EQ(tree.GetItemData(Child(tree, spellout, u"Phrasals")), 400700000u);
    EXPECT_EQ(tree.GetItemData(Child(tree, spellout, u"All Categories")), 401500000u);

    // The families filled at once: find/replace and word morphophonemic
    // groups with their rules, and the pronoun families.
    HTREEITEM punctuation = Child(tree, Child(tree, Synthesis(), u"Find/Replace Rules"), u"Punctuation");
    ASSERT_NE(punctuation, nullptr);
    // Groups count in thousands and rules in units. 900101000 is type 9, category index 1, group
    // 1, and no rule; its first rule adds one and becomes 900101001.
    EXPECT_EQ(tree.GetItemData(punctuation), 900101000u);
    EXPECT_EQ(ChildTexts(tree, punctuation),
              (std::vector<CString>{u"1. No blank before a comma", u"2. No blank before a period", u"3. Apostrophes"}));
    EXPECT_EQ(tree.GetItemData(tree.GetChildItem(punctuation)), 900101001u);
    HTREEITEM article = Child(tree, Child(tree, Synthesis(), u"Word Morphophonemic Rules"), u"Indefinite Article");
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(ChildTexts(tree, article), std::vector<CString>{u"1. a becomes an before a vowel"});
    HTREEITEM pronouns = Child(tree, Synthesis(), u"Pronoun and Switch Reference Rules");
    // This family holds two rule types, 13 and 14, so its own item names neither and carries 0.
    // SetGrammarSpyBreakpoint turns that into a breakpoint of four zeros.
    EXPECT_EQ(tree.GetItemData(pronouns), 0u);
    EXPECT_EQ(ChildTexts(tree, pronouns), (std::vector<CString>{u"Identification Rules", u"Spellout Rules"}));
    // The caption "Spellout Rules" occurs twice in the tree, under the synthesis root and under
    // the pronoun family. Child looks at direct children only, so the search has to start from the
    // right parent.
    EXPECT_EQ(ChildTexts(tree, Child(tree, pronouns, u"Spellout Rules")),
              (std::vector<CString>{u"Nouns", u"Verbs"}));

    // Families stay closed until opened.
    EXPECT_FALSE(tree.GetItemState(spellout, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(tree.GetChildItem(Child(tree, spellout, u"Nouns")), nullptr);
}

TEST_F(GrammarTreeTest, ProjectSettingsLeaveOutFourFamiliesAndNameTheRelationships)
{
    ASSERT_NE(Open(), nullptr);
    // Each of the four flags leaves out one family. Of the eight listed in the test before,
    // feature copying, clitic, movement and word morphophonemic rules are gone, and the other four
    // keep their order.
    for (int key = 21; key <= 24; ++key)
        ASSERT_TRUE(m_doc->SetFlagProperty(key, 1));
    m_doc->AlwaysUseSyntacticNames = FALSE;
    // The settings are read while the tree is built, so the build has to come after them. That is
    // why the test calls Open and builds by itself instead of using OpenTree.
    View()->BuildGrammarTree();
    EXPECT_EQ(ChildTexts(Tree(), Synthesis()),
              (std::vector<CString>{u"Spellout Rules", u"Phrase Structure Rules",
                                    u"Pronoun and Switch Reference Rules", u"Find/Replace Rules"}));
    EXPECT_NE(Child(Tree(), Transfer(), u"Thing-Thing Relationships"), nullptr);
}

TEST_F(GrammarTreeTest, OpeningAFamilyAndACategoryFillsGroupsAndRulesOnce)
{
    ASSERT_NE(Open(), nullptr);
    // Rule 3 of the Tense group is switched off before its item exists, so its label must take the
    // status from the project when the category is opened. The expected text ends in "OFF".
    m_doc->SetRuleStatus(4, 2, u"Tense", 3, 0, TRUE);
    View()->BuildGrammarTree();
    CTreeCtrl& tree = Tree();
    HTREEITEM spellout = Child(tree, Synthesis(), u"Spellout Rules");
    // The family is opened twice on purpose. The second expansion must find it filled already;
    // otherwise the groups checked below would be listed twice.
    Expand(spellout);
    Expand(spellout);
    HTREEITEM verbs = Child(tree, spellout, u"Verbs");
    EXPECT_EQ(ChildTexts(tree, Child(tree, spellout, u"Nouns")), (std::vector<CString>{u"Number", u"Articles"}));
    EXPECT_EQ(ChildTexts(tree, verbs), std::vector<CString>{u"Tense"});
    HTREEITEM tense = tree.GetChildItem(verbs);
    EXPECT_EQ(tree.GetItemData(tense), 400201000u);
    // Opening the family brought the groups but not their rules. The Tense group stays empty until
    // its category, Verbs, is opened.
    EXPECT_EQ(tree.GetChildItem(tense), nullptr);

    // The same check one level down: a second opening of the category must not add the six rules
    // again.
    Expand(verbs);
    Expand(verbs);
    const std::vector<CString> rules = ChildTexts(tree, tense);
    ASSERT_EQ(rules.size(), 6u);
    EXPECT_EQ(rules[0], CString(u"1. Simple:  Past of be with a singular subject"));
    EXPECT_EQ(rules[2], CString(u"3. Form Selection:  Irregular past forms  OFF"));
    HTREEITEM fifth = tree.GetChildItem(tense);
    // Four steps from the first rule lead to the fifth. Its data is 400201005: type 4, category
    // index 2, group 1, rule 5.
    for (int i = 1; i < 5; ++i)
        fifth = tree.GetNextSiblingItem(fifth);
    EXPECT_EQ(tree.GetItemData(fifth), 400201005u);

    // Clitic categories are phrase categories: index 9 reads category 101.
    HTREEITEM clitics = Child(tree, Synthesis(), u"Clitic Rules");
    Expand(clitics);
    HTREEITEM nounPhrases = Child(tree, clitics, u"Noun Phrases");
    Expand(nounPhrases);
    HTREEITEM possessive = Child(tree, nounPhrases, u"Possessive");
    ASSERT_NE(possessive, nullptr);
    // 600901000 keeps the index 9 and not the category number 101. Whoever reads item data has to
    // turn the index into the category before asking the project for groups or rules.
    EXPECT_EQ(tree.GetItemData(possessive), 600901000u);
    EXPECT_EQ(ChildTexts(tree, possessive), std::vector<CString>{u"1. Possessor 's"});

    // Items whose content came at once add nothing when opened.
    HTREEITEM findReplace = Child(tree, Synthesis(), u"Find/Replace Rules");
    Expand(findReplace);
    Expand(tree.GetChildItem(findReplace));
    EXPECT_EQ(ChildCount(tree, tree.GetChildItem(findReplace)), 3);
    // The view marks in this member that it is filling a tree. It has to be back at zero after the
    // last fill, whether or not that fill added anything.
    EXPECT_EQ(View()->m_fillingTree, 0);
}

TEST_F(GrammarTreeTest, SelectingAnItemMakesItsRuleTheBreakpoint)
{
    CSystemDevelopmentView* view = OpenTree();
    ASSERT_NE(view, nullptr);
    CTreeCtrl& tree = Tree();
    HTREEITEM article = Child(tree, Child(tree, Synthesis(), u"Word Morphophonemic Rules"), u"Indefinite Article");
    ASSERT_NE(article, nullptr);

    // Selecting the item is enough; the test does not call SetGrammarSpyBreakpoint here. The
    // item's data 500101001 splits into type 5, category 1, group 1 and rule 1, which the checks
    // below read back.
    tree.SelectItem(tree.GetChildItem(article));
    EXPECT_EQ(view->m_currentTreeItem, tree.GetChildItem(article));
    EXPECT_EQ(view->m_breakpoint.ruleType, 5);
    EXPECT_EQ(view->m_breakpoint.category, 1);
    EXPECT_EQ(view->m_breakpoint.group, 1);
    EXPECT_EQ(view->m_breakpoint.rule, 1);
    // The word position counts from zero while the caption counts from one: position 0 is shown as
    // "Break Word = 1". Without a chosen word the member holds -1, as the group below shows.
    EXPECT_EQ(view->m_selectedWord, 0);
    const CString caption = u"Grammar Spy invoked at Word Morphophonemic Rules, Nouns, Indefinite Article,   a becomes "
                            u"an before a vowel  [Break Word = 1]";
    EXPECT_EQ(view->m_breakpointText, caption);
    // The caption is kept in a member and also shown in a control of the view. Both are compared,
    // since a change to one does not by itself prove a change to the other.
    CString shown;
    view->GetDlgItemText(IDC_DV_BREAKPOINT_TEXT, shown);
    EXPECT_EQ(shown, caption);

    // A root changes the help topic only.
    tree.SelectItem(Transfer());
    EXPECT_EQ(m_doc->CurrentHelpTopic, 80);
    // The breakpoint of the rule selected before stays in force. A root's data names no rule type,
    // so there is no position to take from it.
    EXPECT_EQ(view->m_breakpoint.rule, 1);
    EXPECT_EQ(view->m_breakpointText, caption);

    // A group: its position, no rule, no caption, no break word.
    tree.SelectItem(article);
    EXPECT_EQ(view->m_breakpoint.group, 1);
    EXPECT_EQ(view->m_breakpoint.rule, 0);
    EXPECT_TRUE(view->m_breakpointText.IsEmpty());
    EXPECT_EQ(view->m_selectedWord, -1);

    // A family item sets its help topic.
    tree.SelectItem(Child(tree, Synthesis(), u"Find/Replace Rules"));
    EXPECT_EQ(m_doc->CurrentHelpTopic, 230);

    // With the library shown the caption keeps its text.
    view->SetGrammarSpyBreakpoint(tree.GetItemData(tree.GetChildItem(article)));
    view->m_showGrammarLibrary = 1;
    tree.SelectItem(tree.GetChildItem(Child(tree, Child(tree, Synthesis(), u"Find/Replace Rules"), u"Punctuation")));
    // The position moves to the find/replace rule, type 9, and the chosen word is dropped. Only
    // the caption stays behind and still names the word morphophonemic rule.
    EXPECT_EQ(view->m_breakpoint.ruleType, 9);
    EXPECT_EQ(view->m_selectedWord, -1);
    EXPECT_EQ(view->m_breakpointText, caption);
}

TEST_F(GrammarTreeTest, DecodesItemDataOfEveryKindOfItem)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case {
        DWORD_PTR data;
        DevelopmentBreakpoint expected;
        const char16_t* caption;
    };
    // Item data reads from the left as type, category index, group and rule. 600901001 is type 6,
    // index 9, group 1, rule 1. Indexes 9 and 14 stand for categories 101 and 106, the index plus
    // 92, and index 0 of the identification rules reads category 1.
    const Case cases[] = {
        // word morphophonemic: category 1, named "Nouns"
        {500101001, {5, 1, 1, 1}, u"Grammar Spy invoked at Word Morphophonemic Rules, Nouns, Indefinite Article, "
                                  u"  a becomes an before a vowel  [Break Word = 1]"},
        // complex concept rules: no caption although a rule
        {1500101002, {15, 1, 1, 2}, u""},
        // pronoun spellout keeps its category, names none
        {1400201001, {14, 2, 1, 1}, u"Grammar Spy invoked at Pronoun and Switch Reference Spellout Rules, , "
                                    u"  [Break Word = 1]"},
        // identification rules carry index 0 and read category 1
        {1300001000, {13, 1, 1, 0}, u""},
        // clitic index 9 is 101; spellout index 14 is 106
        {600901001, {6, 101, 1, 1}, u"Grammar Spy invoked at Clitic Rules, Noun Phrases, Possessive,   Possessor 's"
                                    u"  [Break Word = 1]"},
        {401401000, {4, 106, 1, 0}, u""},
        // the pronoun family item
        {0, {0, 0, 0, 0}, u""},
    };
    for (const Case& c : cases) {
        // The text and the help topic are set to known values before each case. An empty caption
        // then proves that the old one was cleared, and topic 61 afterwards proves that decoding
        // this item left the topic alone.
        view->m_breakpointText = u"old";
        m_doc->CurrentHelpTopic = 61;
        view->SetGrammarSpyBreakpoint(c.data);
        SCOPED_TRACE(static_cast<long long>(c.data));
        EXPECT_EQ(view->m_breakpoint.ruleType, c.expected.ruleType);
        EXPECT_EQ(view->m_breakpoint.category, c.expected.category);
        EXPECT_EQ(view->m_breakpoint.group, c.expected.group);
        EXPECT_EQ(view->m_breakpoint.rule, c.expected.rule);
        EXPECT_EQ(view->m_breakpointText, CString(c.caption));
        EXPECT_EQ(m_doc->CurrentHelpTopic, 61);
    }
    // A group of type 15 sets its help topic, whereas rule 1500101002 in the table above left the
    // topic at 61. The number 2 is the synthesis root, which has a topic of its own, as the
    // transfer root has 80.
    view->SetGrammarSpyBreakpoint(1500101000);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 81);
    view->SetGrammarSpyBreakpoint(2);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 140);
}

TEST_F(GrammarTreeTest, RuleListsKeepOneLinePerRule)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char16_t* entries;
        const char16_t* kept;
    };
    // Fields are parted by @ and entries by line ends. In "Tense features changed
    // from@a@4@2@Tense@1@x" the action and the change come first, then type 4, category 2, group
    // Tense, rule 1 and a last field. An insertion has no change field, so its type follows the
    // action at once. Of repeated entries the first one is kept.
    const Case cases[] = {
        // two feature changes by one transfer rule count once, whatever follows
        {u"Number features changed from@S to P@10@1@Objects@3@x\r\nPerson features changed from@1 to 3@10@1@Objects@3@y\r\n",
         u"Number features changed from@S to P@10@1@Objects@3@x\r\n"},
        // spellout keys compare whole
        {u"Tense features changed from@a@4@2@Tense@1@x\r\nTense features changed from@b@4@2@Tense@1@y",
         u"Tense features changed from@a@4@2@Tense@1@x\r\nTense features changed from@b@4@2@Tense@1@y"},
        {u"x@a@4@2@Tense@1@\r\nx@b@4@2@Tense@1@\r\n", u"x@a@4@2@Tense@1@\r\n"},
        // a key found inside another rule's line is no repeat
        {u"inserted by@4@2@Tense@1@extra\r\ninserted by@4@2@Tense@1@\r\n",
         u"inserted by@4@2@Tense@1@extra\r\ninserted by@4@2@Tense@1@\r\n"},
        // an insertion names its rule right after the action: the same rule
        // changing features later counts once ...
        {u"inserted by@10@1@Objects@3@\r\nNumber features changed from@S to P@10@1@Objects@3@x\r\n",
         u"inserted by@10@1@Objects@3@\r\n"},
        // ... and rules of other types with the same group and number, or a
        // key that only stands inside an earlier line, are other rules
        {u"inserted by@4@2@Tense@1@\r\nmoved by@7@2@Tense@1@\r\n",
         u"inserted by@4@2@Tense@1@\r\nmoved by@7@2@Tense@1@\r\n"},
        {u"x@a@4@2@Tense@1@x\r\ny@b@4@2@Tense@1@\r\n", u"x@a@4@2@Tense@1@x\r\ny@b@4@2@Tense@1@\r\n"},
        {u"", u""},
    };
    // The input is printed with a failure because many entries look alike. The comparison is
    // exact, so the line ends count too: an entry without a closing line end comes back without
    // one.
    for (const Case& c : cases)
        EXPECT_EQ(view->RemoveDuplicateRuleEntries(c.entries), CString(c.kept)) << CString(c.entries).ToUtf8();
}

TEST_F(GrammarTreeTest, RefreshesTheLabelsOfListedRulesThatChanged)
{
    CSystemDevelopmentView* view = OpenTree();
    ASSERT_NE(view, nullptr);
    CTreeCtrl& tree = Tree();
    HTREEITEM spellout = Child(tree, Synthesis(), u"Spellout Rules");
    Expand(spellout);
    HTREEITEM verbs = Child(tree, spellout, u"Verbs");
    Expand(verbs);
    // The path goes from Verbs to its first group, Tense, then to that group's first rule and on
    // to the second. The item is kept across the refreshes below, which change its text and do not
    // replace it.
    HTREEITEM second = tree.GetNextSiblingItem(tree.GetChildItem(tree.GetChildItem(verbs)));
    ASSERT_EQ(tree.GetItemText(second), CString(u"2. Simple:  Past of be with a plural subject"));

    m_doc->SetRuleStatus(4, 2, u"Tense", 2, 0, TRUE);
    // The first line names category -2 and rule -1, which no item has. The refresh must pass over
    // it and still reach the second line, which names type 4, category 2, group Tense, rule 2.
    view->RefreshRuleTreeLabels(u"inserted by@4@-2@Tense@-1@\r\n"
                                u"Number features changed from@S to P@4@2@Tense@2@x\r\n");
    // A refreshed label has four spaces after "Simple:", while the label made on opening has two.
    // Comparing the refreshed text with the first one would therefore fail even with the same
    // status.
    EXPECT_EQ(tree.GetItemText(second), CString(u"2. Simple:    Past of be with a plural subject  OFF"));
    m_doc->SetRuleStatus(4, 2, u"Tense", 2, 1, TRUE);
    // A single entry without a line end is enough, and so is the shorter form without a change
    // field. Switching the rule on again takes "OFF" from the label.
    view->RefreshRuleTreeLabels(u"inserted by@4@2@Tense@2@");
    EXPECT_EQ(tree.GetItemText(second), CString(u"2. Simple:    Past of be with a plural subject"));
}

TEST_F(GrammarTreeTest, ThePronounFamiliesRulesAreRelabelledWithTheirOwnPrefixes)
{
    ASSERT_NE(Open(), nullptr);
    // The groups are added before the rules because each row inserted below names its group by
    // text. All of it has to precede the build, since the pronoun families are filled at once and
    // the rules are read below without opening anything.
    ASSERT_TRUE(m_doc->AddRuleGroup(13, 1, u"Reference", TRUE));
    ASSERT_TRUE(m_doc->AddRuleGroup(14, 2, u"Person", TRUE));
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    m_doc->CurrentDatabase->Connection().Execute(
        u"INSERT INTO Rules_PronounIdentification (SyntacticCategory, GroupName, RulesName, Status, SourceLanguage) "
        u"VALUES (1, 'Reference', 'Same subject', -1, 1)");
    m_doc->CurrentDatabase->Connection().Execute(
        u"INSERT INTO Rules_PronounSpellout (SyntacticCategory, GroupName, RulesName, Status, RuleType) "
        u"VALUES (2, 'Person', 'Third person', -1, 0)");
    View()->BuildGrammarTree();
    CTreeCtrl& tree = Tree();
    HTREEITEM pronouns = Child(tree, Synthesis(), u"Pronoun and Switch Reference Rules");
    HTREEITEM identification = tree.GetChildItem(Child(tree, Child(tree, pronouns, u"Identification Rules"), u"Reference"));
    HTREEITEM spellout =
        tree.GetChildItem(Child(tree, Child(tree, Child(tree, pronouns, u"Spellout Rules"), u"Verbs"), u"Person"));
    ASSERT_NE(identification, nullptr);
    ASSERT_NE(spellout, nullptr);
    // The labels are saved while both rules are on. Later only the ending may differ, so a refresh
    // that used the prefix of another rule type would show up here.
    const CString identificationLabel = tree.GetItemText(identification);
    const CString spelloutLabel = tree.GetItemText(spellout);

    m_doc->SetRuleStatus(13, 1, u"Reference", 1, 0, TRUE);
    m_doc->SetRuleStatus(14, 2, u"Person", 1, 0, TRUE);
    // The list mixes both forms of entry. The first has its type, 13, right after the action; the
    // second has the change "1 to 3" in between, so its type, 14, is one field later.
    View()->RefreshRuleTreeLabels(u"inserted by@13@1@Reference@1@\r\nPerson features changed from@1 to 3@14@2@Person@1@x");
    EXPECT_EQ(tree.GetItemText(identification), identificationLabel + u"  OFF");
    EXPECT_EQ(tree.GetItemText(spellout), spelloutLabel + u"  OFF");
    EXPECT_EQ(tree.GetItemText(spellout), View()->RuleTreeLabel(14, 2, u"Person", 1, TRUE));
}

TEST_F(GrammarTreeTest, TheLibraryTreeListsTheSourceSideTransferGroups)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    view->BuildLibraryTree();
    CTreeCtrl& library = view->m_libraryTree;
    HTREEITEM root = library.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(library.GetItemText(root), CString(u"Library of Common Transfer Rules"));
    EXPECT_EQ(library.GetItemData(root), 1000000000u);
    // The last argument is FALSE here, while the tests of the synthesis rules pass TRUE. The
    // library shows groups from the other side of the grammar, and a count taken with TRUE would
    // not describe this tree.
    const int groups = m_doc->GetRuleGroupCount(10, 1, FALSE);
    EXPECT_EQ(ChildCount(library, root), groups);
    int g = 0;
    for (HTREEITEM group = library.GetChildItem(root); group; group = library.GetNextSiblingItem(group)) {
        ++g;
        // Group 2 has the data 1000102000 and its third rule 1000102003: type 10, category 1, then
        // group and rule as in the grammar tree. Nothing is opened first, so the groups and their
        // rules must come with the build.
        EXPECT_EQ(library.GetItemData(group), 1000100000u + g * 1000u);
        int n = 0;
        for (HTREEITEM rule = library.GetChildItem(group); rule; rule = library.GetNextSiblingItem(rule))
            EXPECT_EQ(library.GetItemData(rule), library.GetItemData(group) + ++n);
    }
    EXPECT_EQ(view->m_fillingTree, 0);
}

TEST_F(GrammarTreeTest, Screenshot)
{
    CSystemDevelopmentView* view = OpenTree();
    ASSERT_NE(view, nullptr);
    CTreeCtrl& tree = Tree();
    HTREEITEM spellout = Child(tree, Synthesis(), u"Spellout Rules");
    Expand(spellout);
    Expand(Child(tree, spellout, u"Verbs"));
    Expand(tree.GetChildItem(Child(tree, spellout, u"Verbs")));
    Expand(Child(tree, Synthesis(), u"Find/Replace Rules"));
    Expand(Child(tree, Child(tree, Synthesis(), u"Find/Replace Rules"), u"Punctuation"));
    tree.SelectItem(tree.GetChildItem(tree.GetChildItem(Child(tree, spellout, u"Verbs"))));
    // Waiting events are handled before the picture is saved, so that the opened branches and the
    // selection have been drawn.
    QApplication::processEvents();
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *m_frame, CTestEnvironment::OutputFolder() + u"/views/development-grammar-tree.png"));
}

TEST_F(GrammarTreeTest, ADoubleClickOnACategoryAddsAGroupAfterTheStoreTookIt)
{
    ASSERT_NE(OpenTree(), nullptr);
    CTreeCtrl& tree = Tree();
    HTREEITEM nounPhrases = OpenCliticNounPhrases();
    auto typeGroupName = [&](const CString& name) {
        // The answer has to be set up before the double-click, because the dialog opens and closes
        // within it. It serves one dialog, so the helper is called again for each name. The name
        // is captured by value, as the lambda runs after the helper has returned.
        m_script.OnDialogOnce<CNewWordDlg>([name](CNewWordDlg& dlg) {
            CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, name);
            CTestScript::Click(dlg, IDOK);
        });
    };
    // Quotes and brackets in a name are values like any other.
    typeGroupName(u"Owner \"marks\" [x]");
    DoubleClick(nounPhrases);
    EXPECT_EQ(ChildTexts(tree, nounPhrases), (std::vector<CString>{u"Possessive", u"Owner \"marks\" [x]"}));
    // The new group is the second one of its category, so its data is 600902000. The project is
    // then asked with category 101, the number that index 9 stands for.
    EXPECT_EQ(tree.GetItemData(Child(tree, nounPhrases, u"Owner \"marks\" [x]")), 600902000u);
    EXPECT_EQ(m_doc->GetRuleGroupName(6, 101, 2, TRUE), CString(u"Owner \"marks\" [x]"));

    // A name the store refuses leaves the tree as it was.
    typeGroupName(u"Possessive");
    m_script.AnswerMessageBox(IDOK);
    DoubleClick(nounPhrases);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(ChildCount(tree, nounPhrases), 2);

    // Complex concept groups: "Complex..." is reserved while no access code
    // was typed; the comparison heeds case.
    m_script.ClearMessages();
    // This category belongs to the transfer grammar and need not be empty, so its children are
    // counted first and the checks below compare with that count.
    HTREEITEM complex = Child(tree, Transfer(), u"Complex Concept Insertion Rules and Library Rules");
    const int before = ChildCount(tree, complex);
    typeGroupName(u"Complex ideas");
    m_script.AnswerMessageBox(IDOK);
    DoubleClick(complex);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"You can't enter a group name that begins with 'Complex' because that's a "
                                   u"reserved name.  Please enter a name for your new group that doesn't begin with "
                                   u"'Complex'."});
    EXPECT_EQ(ChildCount(tree, complex), before);
    typeGroupName(u"complex ideas");
    DoubleClick(complex);
    EXPECT_EQ(ChildCount(tree, complex), before + 1);
}

// A group added on a category that was never opened: the category's old
// groups keep their rules, each reachable, and a double-click on one opens
// that stored rule in its editor.
TEST_F(GrammarTreeTest, AGroupAddedOnACategoryNeverOpenedLeavesTheOldGroupsTheirRules)
{
    ASSERT_NE(OpenTree(), nullptr);
    CTreeCtrl& tree = Tree();
    const struct {
        const char16_t* family;
        int ruleType;
        OpenerWindow editor;
    } families[] = {
        {u"Spellout Rules", 4, OpenerWindow::SpelloutRule},
        {u"Feature Copying and Setting Rules", 1, OpenerWindow::AgreementRule},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(CString(f.family).ToUtf8());
        HTREEITEM family = Child(tree, Synthesis(), f.family);
        ASSERT_NE(family, nullptr);
        // Only the family is opened. Its groups are listed then, but Verbs has not been opened and
        // its groups have no rule items yet when the double-click comes.
        Expand(family);
        HTREEITEM verbs = Child(tree, family, u"Verbs");
        ASSERT_NE(verbs, nullptr);
        // The count is taken before the new group exists. Read later it would include "Aspect",
        // and the loop below would treat the new group as an old one.
        const int groups = m_doc->GetRuleGroupCount(f.ruleType, 2, TRUE);
        ASSERT_GT(groups, 0);
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) {
            CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, u"Aspect");
            CTestScript::Click(dlg, IDOK);
        });
        DoubleClick(verbs);
        ASSERT_EQ(ChildCount(tree, verbs), groups + 1);
        EXPECT_TRUE(tree.GetItemState(verbs, TVIS_EXPANDED) & TVIS_EXPANDED);
        HTREEITEM opened = nullptr;
        int openedGroup = 0;
        HTREEITEM item = tree.GetChildItem(verbs);
        // The item and the group number advance together, so each item is compared with the stored
        // group at the same position. After the loop the item stands one past the old groups, on
        // the new one, which must have no rules.
        for (int g = 1; g <= groups; ++g, item = tree.GetNextSiblingItem(item)) {
            const CString name = m_doc->GetRuleGroupName(f.ruleType, 2, g, TRUE);
            ASSERT_EQ(tree.GetItemText(item), name);
            EXPECT_EQ(ChildCount(tree, item), m_doc->CountRulesInGroup(f.ruleType, 2, name, TRUE, CString()))
                << name.ToUtf8();
            // The first group that has a rule supplies the item to open later. Its number is kept
            // because the editor must receive this group, which need not be the first.
            if (!opened && tree.GetChildItem(item)) {
                opened = tree.GetChildItem(item);
                openedGroup = g;
            }
        }
        EXPECT_EQ(ChildCount(tree, item), 0) << "the new group";
        ASSERT_NE(opened, nullptr);
        Expand(tree.GetParentItem(opened));
        DoubleClick(opened);
        QApplication::processEvents();
        std::unique_ptr<COpenedWindow>& editor = View()->ToolWindow(f.editor);
        ASSERT_TRUE(editor && editor->HasWindow());
        // The editor gets the position decoded from the clicked item. Rule 1 is expected because
        // the item is the first child of its group.
        EXPECT_EQ(editor->In.group, openedGroup);
        EXPECT_EQ(editor->In.rule, 1) << "the stored rule, not a new one";
        // The window is closed at the end of the round, so that it does not stay open while the
        // next family is clicked.
        editor->DestroyWindow();
    }
}

TEST_F(GrammarTreeTest, ARightClickRenamesTheSelectedGroup)
{
    ASSERT_NE(Open(), nullptr);
    // The second group exists so that the first rename below has a name to collide with. It is
    // added before the build, which makes it part of the tree from the start.
    ASSERT_TRUE(m_doc->AddRuleGroup(6, 101, u"Second", TRUE));
    View()->BuildGrammarTree();
    CTreeCtrl& tree = Tree();
    HTREEITEM nounPhrases = OpenCliticNounPhrases();
    HTREEITEM possessive = Child(tree, nounPhrases, u"Possessive");
    auto typeName = [&](const CString& name) {
        m_script.OnDialogOnce<CNewWordDlg>([name](CNewWordDlg& dlg) {
            // The check runs while the dialog is open, so each of the three renames below confirms
            // the mode as well as typing a name.
            EXPECT_EQ(dlg.Mode, 8);
            CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, name);
            CTestScript::Click(dlg, IDOK);
        });
    };
    typeName(u"Second");
    m_script.AnswerMessageBox(IDOK);
    RightClick(possessive);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"There is already a group named 'Second' for this syntactic category."});
    EXPECT_EQ(tree.GetItemText(possessive), CString(u"Possessive"));

    // The store refuses what differs only in letter case: the item keeps
    // its text.
    typeName(u"second");
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    RightClick(possessive);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(tree.GetItemText(possessive), CString(u"Possessive"));

    typeName(u"Possessor \"marks\"; [1]");
    RightClick(possessive);
    EXPECT_EQ(tree.GetItemText(possessive), CString(u"Possessor \"marks\"; [1]"));
    EXPECT_EQ(m_doc->GetRuleGroupName(6, 101, 1, TRUE), CString(u"Possessor \"marks\"; [1]"));
    // Rules are looked up by the name of their group. Finding the one rule under the new name
    // shows that the rename took it along and did not leave it with the old name.
    EXPECT_EQ(m_doc->CountRulesInGroup(6, 101, u"Possessor \"marks\"; [1]", TRUE, CString()), 1);

    // A rule item is no group: nothing is asked.
    RightClick(tree.GetChildItem(possessive));
    // The three dialogs are the two refused names and the accepted one. The two message boxes are
    // not counted among them, and the right-click on the rule item added none.
    EXPECT_EQ(m_script.DialogsShown().size(), 3u);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
