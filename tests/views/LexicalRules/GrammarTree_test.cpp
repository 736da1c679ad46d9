// The whole grammar of this project (mode 6): families, categories, groups
// and rules, the item data every handler decodes, and the filling of
// groups and rules when a family or category is opened.
#include "tests/views/LexicalRules/LexicalRulesFixture.h"
#include "views/LexicalRules/RuleTreeLabel.h"

namespace {
namespace ZARN_UNITY_ID {

// Opens the real tree of the demo grammar and checks both its texts and the number stored with
// each item. That number packs rule type, category index, group and rule as decimal fields, the
// last three being 3, 2 and 3 digits wide: 400102001 is type 4, category 1, group 2, rule 1. Most
// families are filled in steps: opening the family adds the groups of its categories, and opening
// a category adds the rules of its groups. Rows a test needs are written to the database before
// the dialog opens, because the tree is read from there.
class LexicalRulesGrammarTree : public LexicalRulesTest {};

using Data = GrammarTreeItemData;

TEST_F(LexicalRulesGrammarTree, ShowsTheFamiliesUnderTwoRoots)
{
    OpenDialog(6);
    EXPECT_EQ(RootTexts(), (std::vector<CString>{u"Transfer Grammar", u"Synthesizing Grammar"}));
    HTREEITEM transfer = Tree().GetRootItem();
    EXPECT_EQ(ChildTexts(transfer),
        (std::vector<CString>{u"Complex Concept Insertion Rules and Library Rules", u"Feature Adjustment Rules",
            u"Styles of Direct Speech", u"Target Tense/Aspect/Mood Rules",
            u"Relativization Structures, Strategies, and Hierarchy", u"Collocation Correction Rules",
            u"Noun-Noun Relationships", u"Theta Grid Adjustment Rules", u"Structural Adjustment Rules"}));
    HTREEITEM synthesis = Tree().GetNextSiblingItem(transfer);
    EXPECT_EQ(ChildTexts(synthesis),
        (std::vector<CString>{u"Feature Copying and Setting Rules", u"Spellout Rules", u"Clitic Rules",
            u"Movement Rules", u"Phrase Structure Rules", u"Pronoun and Switch Reference Rules",
            u"Word Morphophonemic Rules", u"Find/Replace Rules"}));
    EXPECT_TRUE(Tree().GetItemState(transfer, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_TRUE(Tree().GetItemState(synthesis, TVIS_EXPANDED) & TVIS_EXPANDED);

    // Category items, with their item data.
    HTREEITEM spellout = Child(synthesis, u"Spellout Rules");
    const std::vector<CString> spelloutCategories = ChildTexts(spellout);
    // Stops the test here if the count is off, since items 6 and 14 are read next.
    ASSERT_EQ(spelloutCategories.size(), 15u);
    EXPECT_EQ(spelloutCategories[6], u"Pronouns");
    EXPECT_EQ(spelloutCategories[14], u"All Categories");
    EXPECT_EQ(ChildTexts(Child(synthesis, u"Clitic Rules")),
        (std::vector<CString>{u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases", u"Adverb Phrases"}));
    EXPECT_EQ(ChildTexts(Child(synthesis, u"Feature Copying and Setting Rules")).size(), 13u);
    HTREEITEM all = Child(spellout, u"All Categories");
    // Type 4, category index 15, no group and no rule. Indexes above 8 stand for categories 92
    // higher, so 15 decodes to 107.
    EXPECT_EQ(Tree().GetItemData(all), 401500000u);
    EXPECT_EQ(Data::Category(Tree().GetItemData(all)), 107);
    // Type 21 with all other fields 0: a family item carries only its rule type.
    EXPECT_EQ(Tree().GetItemData(Child(transfer, u"Noun-Noun Relationships")), 2100000000u);

    // The small families come with their rules.
    HTREEITEM findReplace = Item({u"Synthesizing Grammar", u"Find/Replace Rules", u"Punctuation"});
    ASSERT_NE(findReplace, nullptr);
    // Type 9, category 1, group 1, rule 0. The group hangs directly under its family, yet its
    // number still holds a category.
    EXPECT_EQ(Tree().GetItemData(findReplace), 900101000u);
    EXPECT_EQ(ChildTexts(findReplace),
        (std::vector<CString>{u"1. No blank before a comma", u"2. No blank before a period", u"3. Apostrophes"}));
    HTREEITEM morphophonemic =
        Item({u"Synthesizing Grammar", u"Word Morphophonemic Rules", u"Indefinite Article"});
    ASSERT_NE(morphophonemic, nullptr);
    // The first rule under group 1 of type 5: the group's own number plus 1.
    EXPECT_EQ(Tree().GetItemData(Tree().GetChildItem(morphophonemic)), 500101001u);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(LexicalRulesGrammarTree, OpeningAFamilyThenACategoryFillsThemOnce)
{
    OpenDialog(6);
    HTREEITEM spellout = Item({u"Synthesizing Grammar", u"Spellout Rules"});
    HTREEITEM nouns = Child(spellout, u"Nouns");
    // Before its family is opened, a category has no children.
    EXPECT_EQ(Tree().GetChildItem(nouns), nullptr);
    Expand(spellout);
    EXPECT_EQ(ChildTexts(nouns), (std::vector<CString>{u"Number", u"Articles"}));
    // Opening the family fills all its categories at once, so Verbs has its group without being
    // opened itself.
    EXPECT_EQ(ChildTexts(Child(spellout, u"Verbs")), std::vector<CString>{u"Tense"});
    HTREEITEM articles = Child(nouns, u"Articles");
    EXPECT_EQ(Tree().GetItemData(articles), 400102000u);
    // The group is there, but its rules wait until the category is opened.
    EXPECT_EQ(Tree().GetChildItem(articles), nullptr);

    Expand(nouns);
    // The rules appear on opening Nouns; the Articles group itself has not been opened yet.
    const std::vector<CString> rules = ChildTexts(articles);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].Left(3), u"1. ");
    // Searched for rather than compared whole: the name may start anywhere after the three
    // characters of "1. ".
    EXPECT_GE(rules[0].Find(u"the before a definite common noun"), 3);
    EXPECT_EQ(Tree().GetItemData(Tree().GetChildItem(articles)), 400102001u);

    // Closing and opening again, and opening a group, add nothing.
    Collapse(spellout);
    // Nouns and its family are opened a second time; filling without a check for existing children
    // would double the 2 groups and 2 rules.
    Expand(nouns);
    Expand(spellout);
    Expand(articles);
    EXPECT_EQ(ChildTexts(nouns).size(), 2u);
    EXPECT_EQ(ChildTexts(articles).size(), 2u);
    EXPECT_EQ(Tree().GetChildItem(Tree().GetChildItem(articles)), nullptr);

    // A family without categories gets its groups' rules.
    HTREEITEM movement = Item({u"Synthesizing Grammar", u"Phrase Structure Rules"});
    // The item held here is Phrase Structure Rules. Opening it gives Noun Phrases its one group,
    // and opening Noun Phrases then gives that group its rules.
    Expand(movement);
    HTREEITEM nounPhrases = Child(movement, u"Noun Phrases");
    EXPECT_EQ(ChildTexts(nounPhrases), std::vector<CString>{u"Noun Phrase Order"});
    Expand(nounPhrases);
    EXPECT_FALSE(ChildTexts(Child(nounPhrases, u"Noun Phrase Order")).empty());
    // The flag must be down again after the last filling.
    EXPECT_FALSE(m_dlg->m_bFillingTree);
}

TEST_F(LexicalRulesGrammarTree, RuleLabelsDropTwoBlanksOnlyBeforeFontRuns)
{
    Execute(u"English.mdb",
        u"INSERT INTO Rules_FindReplace (SyntacticCategory, GroupName, RulesName, NameFonts, Status) VALUES "
        u"(1, 'Punctuation', '  Spaced with runs', '3,6', -1), (1, 'Punctuation', '  Spaced', NULL, 0)");
    OpenDialog(6);
    const std::vector<CString> rules = ChildTexts(Item({u"Synthesizing Grammar", u"Find/Replace Rules", u"Punctuation"}));
    // Three rules of the demo project plus the two inserted, which therefore get the numbers 4 and
    // 5.
    ASSERT_EQ(rules.size(), 5u);
    // A stored name always comes with its "^" and runs, so its two blanks
    // go; "  OFF" marks the rule that is off.
    EXPECT_EQ(rules[3], u"4. Spaced with runs");
    // This rule was stored with no font runs and still loses its blanks, because the "^" is there
    // even when nothing follows it. Its status 0 gives the "  OFF"; the rule above has -1 and
    // shows none.
    EXPECT_EQ(rules[4], u"5. Spaced  OFF");

    // The text before the "^", blanks dropped only when it was there (the
    // development view drops them always).
    struct Case {
        const char16_t* stored;
        BOOL always;
        const char16_t* shown;
    };
    // At most two blanks go: "    Name^" keeps two of its four. A text that starts with "^" has no
    // name and gives an empty label.
    for (const Case& c : {Case{u"  Name^1,2", FALSE, u"Name"}, Case{u"  Name", FALSE, u"  Name"},
             Case{u"  Name", TRUE, u"Name"}, Case{u"    Name^", TRUE, u"  Name"}, Case{u"^3,4", FALSE, u""}})
        EXPECT_EQ(RuleTreeNameText(c.stored, c.always), c.shown) << CString(c.stored).ToUtf8();
}

// The group field has two digits. Group 100 of type 9, category 1 would give 900100000 + 100000 =
// 900200000, which reads as category 2 with no group.
TEST_F(LexicalRulesGrammarTree, GroupsPastWhatTheItemDataHoldsAreLeftOutWithAMessage)
{
    // 100 find/replace groups: the 100th would read as another category.
    Execute(u"English.mdb",
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
        u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) SELECT 9, 1, 'Group ' || i FROM n");
    // Queued before the dialog opens, because the message comes while the tree is being filled.
    m_script.AnswerMessageBox(IDOK);
    OpenDialog(6);
    HTREEITEM findReplace = Item({u"Synthesizing Grammar", u"Find/Replace Rules"});
    const std::vector<CString> groups = ChildTexts(findReplace);
    // "Punctuation" and the 99 inserted groups make 100. The first 99 are shown, so the last is
    // "Group 98" and "Group 99" is left out.
    ASSERT_EQ(groups.size(), 99u);
    EXPECT_EQ(groups.back(), u"Group 98");
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"This grammar has more groups or rules than this tree can tell apart.  The ones past "
                             u"that limit are not shown here."});
}

}  // namespace ZARN_UNITY_ID
}  // namespace
