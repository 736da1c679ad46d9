// The trees of one family: a category's lexical forms and rules (modes 1
// and 7), the source transfer rules (2), the transfer rules (3) and the
// verb-phrase generation rules (4).
#include "tests/views/LexicalRules/LexicalRulesFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Adds nothing to its base; it groups the tests that build one family's tree from project data.
// The tree is filled while the dialog opens, so rows, properties and message box answers must be
// in place before OpenDialog. The tests then compare labels, nesting and the item data by which
// the dialog later finds a rule.
class LexicalRulesFamilyTrees : public LexicalRulesTest {};

using Data = GrammarTreeItemData;

TEST_F(LexicalRulesFamilyTrees, FormTreeListsTheFormsAndTheirRules)
{
    // Status 0 is what puts "  OFF" on the second rule's label below.
    Execute(u"English.mdb", u"UPDATE Rules_Lexical SET Status = 0 WHERE RulesName = '  Suppletive Forms' AND "
                            u"FormName = 'Plural'");
    OpenDialog(1, 1);
    HTREEITEM root = Tree().GetRootItem();
    EXPECT_EQ(Tree().GetItemText(root), u"Noun Forms");
    EXPECT_EQ(Tree().GetItemData(root), 0u);
    HTREEITEM plural = Child(root, u"Plural");
    ASSERT_NE(plural, nullptr);
    EXPECT_EQ(Tree().GetItemData(plural), 100u);
    EXPECT_TRUE(Tree().GetItemState(plural, TVIS_EXPANDED) & TVIS_EXPANDED);
    const std::vector<CString> rules = ChildTexts(plural);
    ASSERT_EQ(rules.size(), 2u);
    // The kind label is asked from the document, so the test fixes how the label is put together
    // (number, kind, name without its leading blanks) and not the wording of the kind.
    const CString kind = m_doc->GetSpelloutRuleKindLabel(0, 1, u"Plural", 1, CString());
    EXPECT_EQ(rules[0], u"1. " + kind + u"Add -s");
    EXPECT_EQ(rules[1].Left(3), u"2. ");
    EXPECT_EQ(rules[1].Right(5), u"  OFF");
    // Form 1, rule 2 gives 1 * 100 + 2 = 102.
    EXPECT_EQ(Tree().GetItemData(Tree().GetNextSiblingItem(Tree().GetChildItem(plural))), 102u);

    // A category without forms shows its root alone; an unknown one an
    // empty root.
    m_dlg->m_nCategory = 4;
    // Builds again in the open dialog from m_nCategory. The old items must go first, or the check
    // of the root texts would find two roots. Handles such as plural are not usable after this.
    m_dlg->BuildLexicalFormTree();
    EXPECT_EQ(RootTexts(), std::vector<CString>{u"Adverb Forms"});
    EXPECT_EQ(Tree().GetChildItem(Tree().GetRootItem()), nullptr);
    m_dlg->m_nCategory = 9;
    m_dlg->BuildLexicalFormTree();
    EXPECT_EQ(RootTexts(), std::vector<CString>{u""});
}

TEST_F(LexicalRulesFamilyTrees, RulesPastNinetyNineInAFormAreLeftOutWithAMessage)
{
    // Rule 100 of form 1 would read as form 2's item.
    Execute(u"English.mdb",
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 98) "
        u"INSERT INTO Rules_Lexical (SyntacticCategory, FormName, RulesName, RuleType) "
        u"SELECT 1, 'Plural', 'Extra ' || i, 0 FROM n");
    // The message appears while the tree is being built, so the answer has to be waiting before
    // the dialog opens.
    m_script.AnswerMessageBox(IDOK);
    OpenDialog(1, 1);
    HTREEITEM plural = Child(Tree().GetRootItem(), u"Plural");
    const std::vector<CString> rules = ChildTexts(plural);
    // The form had 2 rules and got 98 more. Of these 100 the tree takes 99, and the last one has
    // data 100 + 99 = 199.
    ASSERT_EQ(rules.size(), 99u);
    HTREEITEM last = Tree().GetChildItem(plural);
    while (Tree().GetNextSiblingItem(last))
        last = Tree().GetNextSiblingItem(last);
    EXPECT_EQ(Tree().GetItemData(last), 199u);
    EXPECT_EQ(m_script.Messages().size(), 1u);
}

TEST_F(LexicalRulesFamilyTrees, TransferTreeNumbersItsRulesAndMarksThoseOff)
{
    Execute(u"English.mdb",
        u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES (10, 1, 'Possession')");
    // Status -1 is on and 0 is off. One name has the two leading blanks and the other has none,
    // yet both labels come out with the same gap after "Hebrew:", so the blanks of the name are
    // dropped.
    Execute(u"English.mdb",
        u"INSERT INTO Rules_Transfer (SyntacticCategory, GroupName, RulesName, NameFonts, Status, SourceLanguage) "
        u"VALUES (1, 'Possession', 'Genitive to of', '', -1, 0), (1, 'Possession', '  Kept apart', '', 0, 0)");
    OpenDialog(3);
    HTREEITEM root = Tree().GetRootItem();
    EXPECT_EQ(Tree().GetItemText(root), u"Transfer Rules");
    HTREEITEM group = Child(root, u"Possession");
    ASSERT_NE(group, nullptr);
    // This tree uses the short layout of the form tree, group times 100 plus rule, and not the
    // grammar tree's layout, although both show transfer rules.
    EXPECT_EQ(Tree().GetItemData(group), 100u);
    // The rule list carries the source-language label and the one mark.
    EXPECT_EQ(ChildTexts(group),
        (std::vector<CString>{u"1. Hebrew:  Genitive to of", u"2. Hebrew:  Kept apart  OFF"}));
    EXPECT_EQ(Tree().GetItemData(Tree().GetChildItem(group)), 101u);
    // Groups start closed here, while the form tree opens its forms.
    EXPECT_FALSE(Tree().GetItemState(group, TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(LexicalRulesFamilyTrees, SourceTransferTreeHasTheWordCategoriesAndNoNumbers)
{
    // Set before the dialog opens, because the root's text names the source language.
    m_doc->CurrentSourceTextType = 0;
    OpenDialog(2, 1);
    HTREEITEM root = Tree().GetRootItem();
    EXPECT_EQ(Tree().GetItemText(root), u"Source Transfer Rules  (Hebrew)");
    EXPECT_EQ(Tree().GetItemData(root), 100000000u);
    EXPECT_EQ(ChildTexts(root), (std::vector<CString>{u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
                                    u"Conjunctions", u"Pronouns", u"Particles"}));
    // Particles is the eighth category: the root's 100000000 plus 8 * 100000.
    EXPECT_EQ(Tree().GetItemData(Child(root, u"Particles")), 100800000u);
}

TEST_F(LexicalRulesFamilyTrees, VerbPhraseTreeDecodesToTheVerbCategories)
{
    OpenDialog(4);
    EXPECT_EQ(RootTexts(), (std::vector<CString>{u"Target Tense/Aspect/Mood Rules", u"Structural Adjustment Rules",
                               u"Feature Copying Rules", u"Spellout Rules", u"Phrase Structure Rules"}));
    // This tree has several roots, so the search starts at TVI_ROOT and not at a single root item.
    HTREEITEM featureCopying = Child(TVI_ROOT, u"Feature Copying Rules");
    EXPECT_EQ(ChildTexts(featureCopying), (std::vector<CString>{u"Verbs", u"Verb Phrases", u"Clauses"}));
    struct Case {
        const char16_t* family;
        const char16_t* category;
        int code;
    };
    // Category turns the small number kept in the item data into the code the document works with.
    // Verbs are 2 in both, while phrases and clauses get codes above 100.
    for (const Case& c : {Case{u"Feature Copying Rules", u"Verb Phrases", 102}, Case{u"Spellout Rules", u"Clauses", 105},
             Case{u"Spellout Rules", u"Verbs", 2}, Case{u"Phrase Structure Rules", u"Verb Phrases", 102}})
        EXPECT_EQ(Data::Category(Tree().GetItemData(Item({c.family, c.category}))), c.code) << c.code;
    EXPECT_EQ(ChildTexts(Child(TVI_ROOT, u"Phrase Structure Rules")), std::vector<CString>{u"Verb Phrases"});

    // Groups carry their rules, numbered.
    HTREEITEM agreement = Item({u"Feature Copying Rules", u"Verbs", u"Subject Agreement"});
    ASSERT_NE(agreement, nullptr);
    // Family 1, category 2, group 1, rule 0: 100000000 + 200000 + 1000 + 0. The last three digits
    // are the rule, so the rules of this group follow from 100201001.
    EXPECT_EQ(Tree().GetItemData(agreement), 100201000u);
    const std::vector<CString> rules = ChildTexts(agreement);
    // Stops the test here if the group is empty, since the next check reads the first element.
    ASSERT_FALSE(rules.empty());
    EXPECT_EQ(rules[0].Left(3), u"1. ");
    HTREEITEM tense = Item({u"Spellout Rules", u"Verbs", u"Tense"});
    EXPECT_EQ(ChildTexts(tense).size(), 6u);
}

TEST_F(LexicalRulesFamilyTrees, OtherLexiconsTreeReadsTheOtherProject)
{
    // The project has to be there before the statements below can write to it.
    AddProject("Tagalog.mdb");
    Execute(u"Tagalog.mdb",
        u"INSERT INTO LexicalFormNames (SyntacticCategory, FormName) VALUES (1, 'Dual')");
    Execute(u"Tagalog.mdb", u"INSERT INTO Rules_Lexical (SyntacticCategory, FormName, RulesName, RuleType, Status) "
        u"VALUES (1, 'Dual', 'Reduplicate', 0, -1)");
    // The dialog takes its m_strOtherLanguage from this property when it opens, so setting it
    // later would be too late for the tree.
    m_doc->SetStringProperty(0, u"Tagalog");
    CLexicalRulesDlg& dlg = OpenDialog(7, 1);
    EXPECT_EQ(dlg.m_strOtherLanguage, u"Tagalog");
    HTREEITEM dual = Child(Tree().GetRootItem(), u"Dual");
    ASSERT_NE(dual, nullptr);
    // 200 makes Dual the second noun form of the other project, after one it already had.
    EXPECT_EQ(Tree().GetItemData(dual), 200u);
    const std::vector<CString> rules = ChildTexts(dual);
    ASSERT_EQ(rules.size(), 1u);
    // Only the last 11 characters, the length of the name, are compared, which leaves the number
    // and kind label before it open.
    EXPECT_EQ(rules[0].Right(11), u"Reduplicate");
    CString hint;
    dlg.GetDlgItemText(IDC_LR_COPY_HINT, hint);
    EXPECT_EQ(hint, u"To copy a rule from this language's lexicon to your lexicon, select the rule, and then press "
                    u"Ctrl+C.");
    // This project has no such form.
    EXPECT_EQ(m_doc->GetLexicalFormCount(1, CString()), 1);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
