// Copies made with Ctrl+C: a duplicate right after its rule in its own group
// (table and tree agree), and rules of another project copied into this one.
#include <map>

#include "docshared/SemanticDomainNamesDlg.h"
#include "tests/support/RefusedWrites.h"
#include "tests/views/LexicalRules/LexicalRulesCopyFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Texts = std::vector<CString>;
using Data = std::vector<DWORD_PTR>;

// Read by ID, so the result shows the order in which the rules are stored. A copy placed at the
// end of the table instead of after its source would change this list.
const CString kTenseRules =
    u"SELECT RulesName FROM Rules_Spellout WHERE SyntacticCategory=2 AND GroupName='Tense' ORDER BY ID";
const CString kFullGroup = u"This group already has the maximum number of rules.  Please move of some of the rules "
                           u"from this group to another group, or start a new group.";
const CString kCopiedFromOther = u"Rules copied from Tok'Pisin";

}  // namespace

// Adds two helpers to the copying fixture: one reads a whole row so that two rules can be compared
// field by field, the other queues the answers to the message boxes that a copy brings up.
class LexicalRulesCopying : public LexicalRulesCopyTest {
protected:
    // Every field of a row but its counter, by name.
    std::map<CString, CString> Row(const CString& database, const CString& table, const CString& where)
    {
        CDaoDatabase db;
        db.Open(database);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, u"SELECT * FROM \"" + table + u"\" WHERE " + where);
        std::map<CString, CString> fields;
        // A condition that matches nothing gives an empty map, and if several rows match, the
        // first one is read. Conditions should therefore name one row.
        if (rs.IsEOF())
            return fields;
        for (short i = 0; i < rs.GetFieldCount(); ++i) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(i, info);
            // The counter differs between a rule and its copy, so it would spoil the comparison of
            // the two maps.
            if (info.m_strName == u"ID")
                continue;
            const COleVariant v = rs.GetFieldValue(info.m_strName);
            // Null gets a text of its own, so a field that is null in one row and empty in the
            // other counts as different.
            fields[info.m_strName] = v.IsNull() ? CString(u"<null>") : CString(v.ToString());
        }
        return fields;
    }
    // Queues the answers in the order the boxes appear. A copy that succeeds needs just IDYES for
    // the question; one that is refused needs IDOK as well, for the message that follows.
    void Answer(std::initializer_list<int> answers)
    {
        for (int a : answers)
            m_script.AnswerMessageBox(a);
    }
};

TEST_F(LexicalRulesCopying, ADuplicateFollowsItsRuleWithEveryFieldButNameFontsAndReferences)
{
    // Rule 6 is the second rule of Tense. Its fields get recognizable values first, because a
    // field left empty in the source would look the same whether or not the copy carried it over.
    Execute(u"English.mdb",
        u"UPDATE Rules_Spellout SET NameFonts='1,4', [References]='1,1,1,1^', Status=0, Comment='why', "
        u"CommentFonts='1,2', GrammarTopics='3|', Modification=2, RulesParsing='rp', TableComments='tc', "
        u"Morpheme='m', Parsing='p', BaseForm='b', InfixPlaceHolder='i', TargetWord='w', InputStructures='in', "
        u"OutputStructures='out' WHERE ID=6");
    CLexicalRulesDlg& dlg = Open(6);
    const HTREEITEM verbs = Add(u"Verbs", nullptr, GrammarTreeItemData::Make(4, 2, 0, 0));
    const Group tense = AddGrammarGroup(verbs, 4, 2, 1, {u"a", u"b", u"c", u"d", u"e", u"f"});
    const Group later = AddGrammarGroup(verbs, 4, 2, 2, {u"x"});
    Select(tense.rules[1]);
    // The kind label comes from the document, as the program's own wording is not what is tested
    // here; it stands between the number and the name in the new item's text.
    const CString kind = m_doc->GetSpelloutRuleKindLabel(4, 2, u"Tense", 2);
    Answer({IDYES});
    CopyKey();

    // Seven rules where there were six, with the copy third. The source can still be read at ID=6
    // afterwards, so the copy's ID has to fall between the source and the rule that used to follow
    // it.
    EXPECT_EQ(Column(u"English.mdb", kTenseRules),
        (Texts{u"  Past of be with a singular subject", u"  Past of be with a plural subject",
            u"  Copy of:  Past of be with a plural subject", u"  Irregular past forms", u"  Regular past: -ed",
            u"  Past after a final e: -d", u"  Past after a final y: y becomes -ied"}));
    std::map<CString, CString> source = Row(u"English.mdb", u"Rules_Spellout", u"ID=6");
    std::map<CString, CString> copy =
        Row(u"English.mdb", u"Rules_Spellout", u"RulesName='  Copy of:  Past of be with a plural subject'");
    // Both numbers rise by ten, from 1,4 to 11,14. Ten is also the length of the prefix "  Copy
    // of:", two spaces and eight characters, that now stands before the old name.
    EXPECT_EQ(copy[u"NameFonts"], CString(u"11,14"));
    EXPECT_TRUE(copy[u"References"] == u"<null>" || copy[u"References"].IsEmpty()) << copy[u"References"].ToUtf8();
    // The three fields that are meant to differ are taken out of both maps; whatever is left must
    // be equal, including Status, which is why the copy is shown as OFF.
    for (auto* fields : {&source, &copy})
        for (LPCTSTR changed : {u"RulesName", u"NameFonts", u"References"})
            fields->erase(changed);
    EXPECT_EQ(copy, source);

    // The stored name has two spaces after the colon and the label has one. The items behind the
    // copy keep their texts and move up by one number, so "3. c" becomes "4. c".
    EXPECT_EQ(Children(tense.item), (Texts{u"1. a", u"2. b", u"3. " + kind + u"Copy of: Past of be with a plural "
                                          u"subject  OFF",
                                        u"4. c", u"5. d", u"6. e", u"7. f"}));
    Data data;
    // The numbers inside the item data must follow the labels, since a later command on an item
    // finds its rule through them. With the copy, the six rules of group 1 become 1 to 7.
    for (int n = 1; n <= 7; ++n)
        data.push_back(GrammarTreeItemData::Make(4, 2, 1, n));
    EXPECT_EQ(ChildData(tense.item), data);
    EXPECT_EQ(Children(later.item), (Texts{u"1. x"}));
    // The selection stays on the source rule and does not jump to the copy.
    EXPECT_EQ(dlg.m_hSelectedItem, tense.rules[1]);
}

TEST_F(LexicalRulesCopying, AGroupTakesNinetyNineRulesAndTheLastRuleIsCopiedLast)
{
    // The recursion yields 1 to 96. With the two rules that Number already holds this makes 98,
    // one below the limit, so that one copy fits and the next does not.
    Execute(u"English.mdb",
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 96) "
        u"INSERT INTO Rules_Spellout (SyntacticCategory, GroupName, RulesName, Status) "
        u"SELECT 1, 'Number', 'Filler ' || i, -1 FROM n");
    Open(6);
    const Group number = AddGrammarGroup(nullptr, 4, 1, 1, {u"first"});
    // The group's last rule item stands for rule 98.
    const HTREEITEM last = Add(u"98. Filler 96", number.item, GrammarTreeItemData::Make(4, 1, 1, 98));
    // The tree holds just two of the 98 rules. The copy still becomes number 99, so its place is
    // taken from the selected item's data and not from a count of the children.
    Select(last);
    Answer({IDYES});
    CopyKey();
    const Texts rules = Column(u"English.mdb",
        u"SELECT RulesName FROM Rules_Spellout WHERE SyntacticCategory=1 AND GroupName='Number' ORDER BY ID");
    ASSERT_EQ(rules.size(), 99u);
    // The prefix is put before the name as stored. This name has no leading spaces, so nothing
    // stands between the colon and "Filler".
    EXPECT_EQ(rules.back(), CString(u"  Copy of:Filler 96"));
    EXPECT_EQ(Children(number.item).back().Left(4), CString(u"99. "));
    EXPECT_EQ(ChildData(number.item).back(), GrammarTreeItemData::Make(4, 1, 1, 99));

    m_script.ClearMessages();
    // The selection is still on rule 98 and the group now holds 99. The question is answered
    // first, then the message that the group is full; table and tree keep their size, which leaves
    // three items: 1, 98 and 99.
    Answer({IDYES, IDOK});
    CopyKey();
    EXPECT_EQ(m_script.MessageTexts().back(), kFullGroup);
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Spellout WHERE GroupName='Number'"),
        (Texts{u"99"}));
    EXPECT_EQ(Children(number.item).size(), 3u);
}

// Unlike a spellout rule, a feature-copying rule gets its copy at the end of the table. The tree
// must put the item there too: the copy of rule 1 becomes 3, and rule 2 keeps its number.
TEST_F(LexicalRulesCopying, AFeatureCopyingDuplicateIsShownLastWhereItIsStored)
{
    Execute(u"English.mdb", u"INSERT INTO Rules_FeatureCopying (SyntacticCategory, GroupName, RulesName, Status) "
                            u"VALUES (2, 'Subject Agreement', 'Second', -1)");
    Open(6);
    const Group agreement = AddGrammarGroup(nullptr, 1, 2, 1, {u"Number and person of the subject", u"Second"});
    Select(agreement.rules[0]);
    Answer({IDYES});
    CopyKey();
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RulesName FROM Rules_FeatureCopying ORDER BY ID"),
        (Texts{u"  Number and person of the subject", u"Second", u"  Copy of:  Number and person of the subject"}));
    EXPECT_EQ(Children(agreement.item),
        (Texts{u"1. Number and person of the subject", u"2. Second", u"3. Copy of: Number and person of the subject"}));
    EXPECT_EQ(ChildData(agreement.item),
        (Data{GrammarTreeItemData::Make(1, 2, 1, 1), GrammarTreeItemData::Make(1, 2, 1, 2),
            GrammarTreeItemData::Make(1, 2, 1, 3)}));
}

TEST_F(LexicalRulesCopying, NothingWrittenLeavesNoItem)
{
    Open(6);
    const Group tense = AddGrammarGroup(nullptr, 4, 2, 1, {u"a", u"b"});
    // A failed write: the engine refuses the row.
    {
        // The refusal is set up in the database file itself, so it still holds after this
        // connection closes at the end of the block and meets the write that the dialog makes.
        CDaoDatabase db;
        db.Open(u"English.mdb");
        RefuseChanges(db, u"Rules_Spellout");
    }
    Select(tense.rules[0]);
    Answer({IDYES, IDOK});
    CopyKey();
    ASSERT_EQ(m_script.MessageTexts().size(), 2u);
    // The first 38 characters are the program's own words; what follows comes from the engine and
    // is not compared.
    EXPECT_EQ(m_script.MessageTexts()[1].Left(38), CString(u"Couldn't add a new record--Exception: "));
    EXPECT_EQ(Column(u"English.mdb", kTenseRules).size(), 6u);
    EXPECT_EQ(Children(tense.item), (Texts{u"1. a", u"2. b"}));

    // A family without a copy (affix hopping): refused before anything.
    Execute(u"English.mdb", u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES (11, 2, 'Hop')");
    Execute(u"English.mdb",
        u"INSERT INTO Rules_AffixHopping (SyntacticCategory, GroupName, RulesName) VALUES (2, 'Hop', 'h')");
    const Group hop = AddGrammarGroup(nullptr, 11, 2, 1, {u"h"});
    Select(hop.rules[0]);
    // Without this, the messages of the failed write above would still be in the list that the
    // next check reads from.
    m_script.ClearMessages();
    Answer({IDYES, IDOK});
    CopyKey();
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Rules of this kind cannot be copied."));
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_AffixHopping"), (Texts{u"1"}));
    EXPECT_EQ(Children(hop.item).size(), 1u);
}

TEST_F(LexicalRulesCopying, TransferAndLexicalRulesAreDuplicatedInTheirGroups)
{
    Execute(u"English.mdb", u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) "
                            u"VALUES (10, 5, 'Questions')");
    // The three rules differ in InputStructures, so the check below can tell that the copy took
    // "in1" from its own source and that the others kept theirs.
    Execute(u"English.mdb", u"INSERT INTO Rules_Transfer (SyntacticCategory, GroupName, RulesName, SourceLanguage, "
                            u"InputStructures) VALUES (1, 'Questions', 't1', 1, 'in1'), (1, 'Questions', 't2', 1, "
                            u"'in2'), (1, 'Questions', 't3', 0, 'in3')");
    CLexicalRulesDlg& transfer = Open(3, 1);
    const Group questions = AddFormGroup(nullptr, 1, {u"t1", u"t2", u"t3"});
    Select(questions.rules[0]);
    const CString category = transfer.GetTransferRuleCategoryLabel(u"Questions", 1);
    Answer({IDYES});
    CopyKey();
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RulesName || '|' || InputStructures FROM Rules_Transfer ORDER BY ID"),
        (Texts{u"t1|in1", u"  Copy of:t1|in1", u"t2|in2", u"t3|in3"}));
    // The new item gets a label built by the program, with language and category before the name.
    // Its neighbours keep the short texts given here and change only in number: "2. t2" becomes
    // "3. t2".
    EXPECT_EQ(Children(questions.item), (Texts{u"1. t1", u"2. Greek:  " + category + u"Copy of: t1", u"3. t2",
                                            u"4. t3"}));
    // In this tree the rules of form 1 count from 101, so four rules give 101 to 104.
    EXPECT_EQ(ChildData(questions.item), (Data{101, 102, 103, 104}));

    CLexicalRulesDlg& lexical = Open(1, 1);
    const Group plural = AddFormGroup(nullptr, 1, {u"Add -s", u"Suppletive Forms"});
    Select(plural.rules[0]);
    Answer({IDYES});
    CopyKey();
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RulesName FROM Rules_Lexical WHERE FormName='Plural' ORDER BY ID"),
        (Texts{u"  Add -s", u"  Copy of:  Add -s", u"  Suppletive Forms"}));
    // Copying a lexical rule in the project's own lexicon marks the lexicon as changed.
    EXPECT_TRUE(lexical.m_bLexiconChanged);
}

TEST_F(LexicalRulesCopying, RulesOfAnotherGrammarGoIntoOneGroupNamedAfterIt)
{
    // Rule 1 gets font positions and references so that the copy can show what happens to both.
    // The name has no leading spaces, while the second rule's name does.
    Execute(u"Tok'Pisin.mdb", u"UPDATE Rules_Spellout SET RulesName='Plural ol', NameFonts='1,3', "
                              u"[References]='40,1,1,1^' WHERE ID=1");
    Execute(u"Tok'Pisin.mdb", u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) "
                              u"VALUES (15, 1, 'Concepts'), (11, 1, 'Hop')");
    Execute(u"Tok'Pisin.mdb",
        u"INSERT INTO Rules_ComplexConcepts (SyntacticCategory, GroupName, RulesName) VALUES (1, 'Concepts', 'cc')");
    Execute(u"Tok'Pisin.mdb",
        u"INSERT INTO Rules_AffixHopping (SyntacticCategory, GroupName, RulesName) VALUES (1, 'Hop', 'h')");
    CLexicalRulesDlg& dlg = Open(5, 0, kOther);
    const Group number = AddGrammarGroup(nullptr, 4, 1, 1, {u"Plural ol", u"Regular plurals: -s"});
    const Group concepts = AddGrammarGroup(nullptr, 15, 1, 1, {u"cc"});
    const Group hop = AddGrammarGroup(nullptr, 11, 1, 1, {u"h"});

    // A family without a copy gets no group.
    Select(hop.rules[0]);
    Answer({IDYES, IDOK});
    CopyKey();
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Rules of this kind cannot be copied."));
    EXPECT_FALSE(dlg.m_bRulesCopied);

    // Two copies one after the other: the first makes the group, the second has to find it again.
    // The project's name holds an apostrophe, which the lookup must cope with as well.
    for (HTREEITEM rule : {number.rules[0], number.rules[1]}) {
        Select(rule);
        Answer({IDYES});
        CopyKey();
    }
    // One row for two copies, with the type and category of the copied rules. The apostrophe is
    // doubled for the SQL text; the stored name has a single one.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RuleType || '|' || SyntacticCategory FROM Rules_Groups WHERE "
                                     u"GroupName='Rules copied from Tok''Pisin'"),
        (Texts{u"4|1"}));
    // The fonts move by ten, from 1,3 to 11,13, and the references are dropped. The second rule
    // had no fonts, so its copy has none either; ifnull turns null into an empty text, because
    // joining null to a text would make the whole result null.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RulesName || '|' || ifnull(NameFonts, '') || '|' || "
                                     u"ifnull([References], '') FROM Rules_Spellout WHERE GroupName='Rules copied "
                                     u"from Tok''Pisin' ORDER BY ID"),
        (Texts{u"  Copy of:Plural ol|11,13|", u"  Copy of:  Regular plurals: -s||"}));
    EXPECT_TRUE(dlg.m_bRulesCopied);
    EXPECT_FALSE(dlg.m_bComplexConceptCopied);
    // The other project and the tree showing it are left as they were.
    EXPECT_EQ(Column(u"Tok'Pisin.mdb", u"SELECT COUNT(*) FROM Rules_Spellout"), (Texts{u"10"}));
    EXPECT_EQ(Children(number.item), (Texts{u"1. Plural ol", u"2. Regular plurals: -s"}));

    // A rule of type 15 goes into a table of its own, in a group with the same name. This copy
    // sets the second flag, which the two spellout copies above left false.
    Select(concepts.rules[0]);
    Answer({IDYES});
    CopyKey();
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RulesName FROM Rules_ComplexConcepts WHERE GroupName='Rules copied "
                                     u"from Tok''Pisin'"),
        (Texts{u"  Copy of:cc"}));
    EXPECT_TRUE(dlg.m_bComplexConceptCopied);
}

// The group renamed in another letter case is still the group of the copies.
TEST_F(LexicalRulesCopying, TheGroupOfCopiesIsFoundInAnyLetterCase)
{
    // The same words as the name the program would give, in other letter cases. The group exists
    // before the dialog opens, so the copy has to find it by a comparison that ignores case.
    Execute(u"English.mdb", u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) "
                            u"VALUES (4, 1, 'RULES COPIED FROM tok''pisin')");
    CLexicalRulesDlg& dlg = Open(5, 0, kOther);
    const Group number = AddGrammarGroup(nullptr, 4, 1, 1, {u"Irregular plurals"});
    Select(number.rules[0]);
    Answer({IDYES});
    CopyKey();
    // The question is the one message shown; a refusal or an error would add a second.
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_TRUE(dlg.m_bRulesCopied);
    // The star is the DAO wildcard. The pattern matches in either letter case, so a second group
    // made under the usual spelling would appear here as another row.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT GroupName FROM Rules_Groups WHERE RuleType=4 AND "
                                     u"SyntacticCategory=1 AND GroupName LIKE 'rules copied*'"),
        (Texts{u"RULES COPIED FROM tok'pisin"}));
    // The copy carries the group name in the spelling of the existing group. With the program's
    // own spelling, rule and group row would no longer hold the same text.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT GroupName || '|' || RulesName FROM Rules_Spellout WHERE "
                                     u"RulesName LIKE '  Copy of:*'"),
        (Texts{u"RULES COPIED FROM tok'pisin|  Copy of:  Irregular plurals"}));
}

TEST_F(LexicalRulesCopying, AFullFamilyOfGroupsTakesNoNewGroup)
{
    // This category already has two spellout groups, so 97 more bring it to 99, and the group
    // needed for the copies would be the hundredth.
    Execute(u"English.mdb", u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 97) "
                            u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) "
                            u"SELECT 4, 1, 'Group ' || i FROM n");
    CLexicalRulesDlg& dlg = Open(5, 0, kOther);
    const Group number = AddGrammarGroup(nullptr, 4, 1, 1, {u"Irregular plurals"});
    Select(number.rules[0]);
    Answer({IDYES, IDOK});
    CopyKey();
    // The first 33 characters are enough to know the message and its limit.
    EXPECT_EQ(m_script.MessageTexts().back().Left(33), CString(u"There are already 99 groups of th"));
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Groups WHERE RuleType=4 AND SyntacticCategory=1"),
        (Texts{u"99"}));
    // The rule must not end up in some other group either: the table still holds the 10 rules it
    // started with.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Spellout"), (Texts{u"10"}));
    EXPECT_FALSE(dlg.m_bRulesCopied);
}

TEST_F(LexicalRulesCopying, ALexicalRuleOfAnotherLexiconGoesToTheFormChosen)
{
    Execute(u"Tok'Pisin.mdb", u"UPDATE Rules_Lexical SET NameFonts='1,1' WHERE ID=1");
    // One form in the category: taken without asking.
    CLexicalRulesDlg& nouns = Open(7, 1, kOther);
    const Group plural = AddFormGroup(nullptr, 1, {u"Add -s"});
    Select(plural.rules[0]);
    Answer({IDYES});
    CopyKey();
    // The newest row of the form is the copy. Here the numbers go from 1,1 to 12,12, eleven up
    // instead of ten, and the name has three spaces after the colon.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT RulesName || '|' || NameFonts FROM Rules_Lexical WHERE "
                                     u"FormName='Plural' ORDER BY ID DESC LIMIT 1"),
        (Texts{u"  Copy of:   Add -s|12,12"}));
    EXPECT_TRUE(nouns.m_bRulesCopied);
    EXPECT_TRUE(m_script.DialogsShown().empty());

    // Two forms: the person picks one, and Cancel copies nothing.
    CLexicalRulesDlg& verbs = Open(7, 2, kOther);
    const Group past = AddFormGroup(nullptr, 1, {u"Add -ed"});
    Select(past.rules[0]);
    // The handler must be in place before the key is sent, as the picker opens and closes while
    // the copy is still running. The dialog for semantic domain names serves as the list of forms
    // here, told apart by its mode.
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& picker) {
        EXPECT_EQ(picker.Mode, 20);
        CTestScript::Click(picker, IDCANCEL);
    });
    Answer({IDYES});
    CopyKey();
    EXPECT_EQ(m_script.DialogsShown().size(), 1u);
    // Eleven rows include the copy made into Plural above, so Cancel has added nothing.
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Lexical"), (Texts{u"11"}));
    EXPECT_FALSE(verbs.m_bRulesCopied);

    // No form in this project's category: the person is told, nothing is written.
    Execute(u"Tok'Pisin.mdb", u"INSERT INTO LexicalFormNames (SyntacticCategory, FormName) VALUES (3, 'Comparative')");
    Execute(u"Tok'Pisin.mdb",
        u"INSERT INTO Rules_Lexical (SyntacticCategory, FormName, RulesName) VALUES (3, 'Comparative', 'Add -er')");
    // Comparative was added to the other project alone, so category 3 has a form there and none in
    // English.mdb to receive the rule.
    CLexicalRulesDlg& adjectives = Open(7, 3, kOther);
    const Group comparative = AddFormGroup(nullptr, 1, {u"Add -er"});
    Select(comparative.rules[0]);
    m_script.ClearMessages();
    Answer({IDYES, IDOK});
    CopyKey();
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"This category of your lexicon has no lexical forms yet.  "
                                                      u"Please add a form, and then copy the rule again."));
    EXPECT_EQ(Column(u"English.mdb", u"SELECT COUNT(*) FROM Rules_Lexical"), (Texts{u"11"}));
    EXPECT_FALSE(adjectives.m_bRulesCopied);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
