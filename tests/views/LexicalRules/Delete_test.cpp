// Delete in the grammar tree: a rule (the items after it move up one) or a
// whole group, after a question; nothing in another project's views, no form,
// no category or heading.
#include "tests/support/RefusedWrites.h"
#include "tests/views/LexicalRules/LexicalRulesCopyFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Texts = std::vector<CString>;
using Data = std::vector<DWORD_PTR>;

// Read in stored order, to show that the remaining rules keep their sequence when one is taken
// out.
const CString kTenseRules =
    u"SELECT RulesName FROM Rules_Spellout WHERE SyntacticCategory=2 AND GroupName='Tense' ORDER BY ID";

}  // namespace

TEST_F(LexicalRulesCopyTest, DeletingARuleMovesTheRulesAfterItUpOne)
{
    // The name is set to one with a copy prefix and no space after the colon, so that the question
    // can be checked for showing it as stored.
    Execute(u"English.mdb", u"UPDATE Rules_Spellout SET RulesName='  Copy of:Past of be with a plural subject' "
                            u"WHERE ID=6");
    CLexicalRulesDlg& dlg = Open(6);
    const HTREEITEM verbs = Add(u"Verbs", nullptr, GrammarTreeItemData::Make(4, 2, 0, 0));
    // The labels a to f differ from the stored names on purpose. A question that names the rule
    // "Past of be..." must have read it from the table, and a renumbered item that still says "c"
    // has kept its own text.
    const Group tense = AddGrammarGroup(verbs, 4, 2, 1, {u"a", u"b", u"c", u"d", u"e", u"f"});
    const Group later = AddGrammarGroup(verbs, 4, 2, 2, {u"x"});
    Select(tense.rules[1]);
    m_script.AnswerMessageBox(IDYES);
    Key(Qt::Key_Delete);
    EXPECT_EQ(m_script.MessageTexts(),
        (Texts{u"Are you sure you want to delete this rule: Copy of:Past of be with a plural subject"}));
    EXPECT_EQ(Column(u"English.mdb", kTenseRules),
        (Texts{u"  Past of be with a singular subject", u"  Irregular past forms", u"  Regular past: -ed",
            u"  Past after a final e: -d", u"  Past after a final y: y becomes -ied"}));
    EXPECT_EQ(Children(tense.item), (Texts{u"1. a", u"2. c", u"3. d", u"4. e", u"5. f"}));
    Data data;
    // The data are renumbered with the labels. If they were not, the item "2. c" would still point
    // to rule 3, and the next command on it would reach the wrong row.
    for (int n = 1; n <= 5; ++n)
        data.push_back(GrammarTreeItemData::Make(4, 2, 1, n));
    EXPECT_EQ(ChildData(tense.item), data);
    EXPECT_EQ(Children(later.item), (Texts{u"1. x"}));
    EXPECT_FALSE(dlg.m_bLexiconChanged);

    // The last rule: nothing after it to renumber.
    Select(tense.rules[5]);
    m_script.AnswerMessageBox(IDYES);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Children(tense.item), (Texts{u"1. a", u"2. c", u"3. d", u"4. e"}));
    EXPECT_EQ(Column(u"English.mdb", kTenseRules).size(), 4u);
}

TEST_F(LexicalRulesCopyTest, DeletingAGroupTakesItsRulesWithItAllOrNothing)
{
    Open(6);
    const Group articles = AddGrammarGroup(nullptr, 4, 1, 2, {u"the", u"a"});
    Select(articles.item);
    // Answering no must leave group and rules alone; the count below still finds both.
    m_script.AnswerMessageBox(IDNO);
    Key(Qt::Key_Delete);
    EXPECT_EQ(m_script.MessageTexts(), (Texts{u"Are you sure you want to delete this Group and all of its rules: "
                                              u"Articles"}));
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Spellout WHERE GroupName='Articles'"),
        (Texts{u"2"}));

    // The group's row cannot go: its rules stay too.
    {
        // Only changes to the group table are refused. The rules themselves could be deleted, so
        // finding both afterwards shows that their deletion was undone together with the group's.
        CDaoDatabase db;
        db.Open(u"English.mdb");
        RefuseChanges(db, u"Rules_Groups");
    }
    m_script.ClearMessages();
    // The yes to the question is followed by two boxes to close; the last of them says that
    // nothing was changed.
    m_script.AnswerMessageBox(IDYES);
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    Key(Qt::Key_Delete);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"The group could not be deleted.  Nothing was changed."));
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Spellout WHERE GroupName='Articles'"),
        (Texts{u"2"}));

    // The trigger is stored in the database and outlives the connection that made it, so it has to
    // be dropped by name before the deletion can succeed.
    Execute(u"English.mdb", u"DROP TRIGGER \"refuse_Rules_Groups_DELETE\"");
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDYES);
    Key(Qt::Key_Delete);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Spellout WHERE GroupName='Articles'"),
        (Texts{u"0"}));
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Groups WHERE GroupName='Articles'"), (Texts{u"0"}));
    // Number is in the same category and of the same rule type, so a deletion that did not look at
    // the group's name would take its rules as well.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Spellout WHERE GroupName='Number'"), (Texts{u"2"}));
}

TEST_F(LexicalRulesCopyTest, ALexicalRuleIsDeletedButNoFormAndNothingElsewhere)
{
    const CString refusedHere = u"You are not permitted to delete groups or rules when looking at another language's "
                                u"grammar.";
    const CString formHere = u"If you want to delete a form, then close this dialog, click the header cell of the "
                             u"column that you want to delete, and then push the Delete key.";
    struct Case {
        int mode;
        bool rule;
        const CString* message;  // null: nothing shown
    };
    // Modes 5 and 7 show another project, where rules and groups are refused alike. In mode 1, the
    // project's own lexicon, a form is refused with advice, while a rule there can be deleted, as
    // the end of this test shows.
    const Case cases[] = {{5, true, &refusedHere}, {5, false, &refusedHere}, {7, true, &refusedHere},
        {7, false, &refusedHere}, {1, false, &formHere}};
    for (const Case& c : cases) {
        Open(c.mode, 1, c.mode == 1 ? CString() : CString(kOther));
        const Group g = c.mode == 5 ? AddGrammarGroup(nullptr, 4, 1, 1, {u"r"}) : AddFormGroup(nullptr, 1, {u"r"});
        Select(c.rule ? g.rules[0] : g.item);
        m_script.ClearMessages();
        // One OK is enough because the refusal comes without a question before it; the comparison
        // below would fail on a second message.
        m_script.AnswerMessageBox(IDOK);
        Key(Qt::Key_Delete);
        EXPECT_EQ(m_script.MessageTexts(), (Texts{*c.message})) << "mode " << c.mode;
    }
    // A category or heading: the key does nothing (no box is scripted).
    Open(6);
    // A heading has category 0 and a category item has group 0, so neither stands for something
    // that can be deleted.
    const HTREEITEM heading = Add(u"Spellout Rules", nullptr, GrammarTreeItemData::Make(4, 0, 0, 0));
    const HTREEITEM nouns = Add(u"Nouns", heading, GrammarTreeItemData::Make(4, 1, 0, 0));
    for (HTREEITEM item : {heading, nouns}) {
        m_script.ClearMessages();
        Select(item);
        Key(Qt::Key_Delete);
        EXPECT_TRUE(m_script.Messages().empty());
    }
    // Totals over whole tables of both projects, taken after the refused cases and the ignored
    // keys together: a single row lost in one of them would show here.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Spellout"), (Texts{u"10"}));
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Groups"), (Texts{u"9"}));
    EXPECT_EQ(Column(u"Tok'Pisin.mdb", u"SELECT COUNT(*) FROM Rules_Spellout"), (Texts{u"10"}));

    CLexicalRulesDlg& lexical = Open(1, 1);
    const Group plural = AddFormGroup(nullptr, 1, {u"Add -s", u"Suppletive Forms"});
    Select(plural.rules[0]);
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDYES);
    Key(Qt::Key_Delete);
    EXPECT_EQ(m_script.MessageTexts(), (Texts{u"Are you sure you want to delete this rule: Add -s"}));
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RulesName FROM Rules_Lexical WHERE FormName='Plural' ORDER BY ID"),
        (Texts{u"  Suppletive Forms"}));
    EXPECT_EQ(Children(plural.item), (Texts{u"1. Suppletive Forms"}));
    // The remaining rule moves from 102 to 101, in step with its label going from 2 to 1.
    EXPECT_EQ(ChildData(plural.item), (Data{101}));
    EXPECT_TRUE(lexical.m_bLexiconChanged);
}

TEST_F(LexicalRulesCopyTest, DeletingASourceTransferRuleKeepsTheUnnumberedLabelsAfterIt)
{
    // Set before the dialog opens: with this value, mode 2 works on HebrewLexicon.mdb, where the
    // rows below are stored.
    m_doc->CurrentSourceTextType = 0;
    // The demo's Hebrew lexicon holds no source transfer rules: the table is the test's.
    Execute(u"HebrewLexicon.mdb", u"CREATE TABLE Rules_TextPreprocessing (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                  u"SyntacticCategory SMALLINT, GroupName VARCHAR(255), RulesName LONGTEXT, "
                                  u"NameFonts LONGTEXT, Status BOOLEAN DEFAULT -1)");
    Execute(u"HebrewLexicon.mdb",
        u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES (3, 1, 'Genitives')");
    // The rows are inserted one by one, so the counter gives them this order, which the tree items
    // repeat as rules 1 to 3.
    for (const char16_t* name : {u"Construct st. to of", u"Gen. of material", u"Apposition"})
        Execute(u"HebrewLexicon.mdb", CString(u"INSERT INTO Rules_TextPreprocessing (SyntacticCategory, GroupName, "
                                              u"RulesName) VALUES (1, 'Genitives', '") + name + u"')");
    Open(2, 1);
    const HTREEITEM nouns = Add(u"Nouns", nullptr, SourceTreeItemData::Make(1, 0, 0));
    const HTREEITEM group = Add(u"Genitives", nouns, SourceTreeItemData::Make(1, 1, 0));
    const HTREEITEM first = Add(u"Construct st. to of", group, SourceTreeItemData::Make(1, 1, 1));
    Add(u"Gen. of material", group, SourceTreeItemData::Make(1, 1, 2));
    // The label says OFF although the row has the default status. It must come through the
    // deletion unchanged, which shows that the items behind the deleted one are not labelled anew
    // from the table.
    Add(u"Apposition  OFF", group, SourceTreeItemData::Make(1, 1, 3));
    Select(first);
    m_script.AnswerMessageBox(IDYES);
    Key(Qt::Key_Delete);
    EXPECT_EQ(m_script.MessageTexts(), (Texts{u"Are you sure you want to delete this rule: Construct st. to of"}));
    EXPECT_EQ(Column(u"HebrewLexicon.mdb", u"SELECT RulesName FROM Rules_TextPreprocessing ORDER BY ID"),
        (Texts{u"Gen. of material", u"Apposition"}));
    // Only the item data move up: the labels hold no number to change.
    EXPECT_EQ(Children(group), (Texts{u"Gen. of material", u"Apposition  OFF"}));
    // Rules 2 and 3 become 1 and 2. These data have three parts, category, group and rule, without
    // the rule type that the grammar tree's data begin with.
    EXPECT_EQ(ChildData(group), (Data{SourceTreeItemData::Make(1, 1, 1), SourceTreeItemData::Make(1, 1, 2)}));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
