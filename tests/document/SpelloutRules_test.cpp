/*
 * Checks how CQM1Doc finds, saves and lists spellout rules and how it edits their References
 * field, working on an actual English.mdb in a program folder. Rows go in through the document's
 * own recordset, a CQM1Doc method then reads or changes them, and the results are read from its
 * return value, its out-parameters or the reopened table. The helpers and the methods under test
 * share doc.CurrentRecordset, so a row must be positioned again after another call has used it.
 * Row positions count from 0 over the whole table, while rule numbers count from 1 within a
 * category and group.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Fields = std::vector<std::pair<LPCTSTR, COleVariant>>;

// Googletest builds a new fixture for each test, so rows, LoadedRuleType and recorded messages
// don't carry over, and the first row a test adds to a rule table has position 0.
class SpelloutRules : public ::testing::Test {
protected:
    // Puts the built sample database where OpenDatabase(u"English") looks for it, so it has to run
    // before the first helper call.
    void SetUp() override { folder.CopyBuilt("Sample.mdb", "English.mdb"); }

    // Appends one row. Fields that aren't named keep what the table gives a new row, which the
    // tests use to see how unset fields are read.
    void AddRow(LPCTSTR table, const Fields& fields)
    {
        // A failed ASSERT leaves only this helper, not the calling test, and the failure is still
        // recorded.
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        CDaoRecordset& rs = *doc.CurrentRecordset;
        rs.AddNew();
        for (const auto& [field, value] : fields)
            rs.SetFieldValue(field, value);
        rs.Update();
    }
    // A rule of a category and group with the fields given besides.
    void AddRule(LPCTSTR table, short category, LPCTSTR group, Fields more = {})
    {
        // Category and group go in front, so a field of the same name in the caller's list would
        // be set later and win.
        more.insert(more.begin(), {{u"SyntacticCategory", COleVariant(category)}, {u"GroupName", COleVariant(group)}});
        AddRow(table, more);
    }
    // Reopens the table on each call, so the value comes from the stored row and not from a
    // recordset position left by an earlier call. It moves CurrentRecordset as a side effect.
    COleVariant Value(LPCTSTR table, int row, LPCTSTR field)
    {
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return doc.CurrentRecordset->GetFieldValue(field);
    }
    // Gives the word null for a value that isn't text, so that a field never written can be told
    // from one holding an empty string.
    CString Text(LPCTSTR table, int row, LPCTSTR field)
    {
        const COleVariant v = Value(table, row, field);
        return v.IsText() ? v.bstrVal : CString(u"null");
    }
    int Rows(LPCTSTR table)
    {
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        return static_cast<int>(doc.CurrentRecordset->GetRecordCount());
    }

    // Every field the reader gives, as one record.
    struct Rule {
        // Starting values that no rule in these tests holds. If they are still there after a load,
        // the reader didn't write that out-parameter.
        int kind = 99, modification = 99, status = 99;
        CString name = u"untouched", parsing, baseForm, morpheme, tag, comment, infix, targetWord, commentFonts,
                tableComments, nameFonts, topics, input, output;
    };
    // Returns the rule's position in the whole table, or -1 if there is none. n is the rule's
    // number among those of the same category and group, from 1.
    int Load(int category, LPCTSTR group, int n, Rule& r, int table = 1)
    {
        return doc.LoadSpelloutRule(category, group, n, r.kind, r.name, r.modification, r.parsing, r.baseForm,
                                    r.morpheme, r.tag, r.comment, r.status, r.infix, r.targetWord, r.commentFonts,
                                    r.tableComments, r.nameFonts, r.topics, r.input, r.output, table, u"");
    }
    // Position -1 appends a row and any other value names the row to rewrite. The fixed texts all
    // differ, so a value stored in the wrong column shows up when the rule is loaded again.
    void Save(int position, int category, LPCTSTR group, LPCTSTR name, const CString& parsing, int table = 1,
              BOOL clearReferences = FALSE)
    {
        doc.SaveSpelloutRule(position, category, group, 3, name, 1, parsing, u"base", u"-ed", u"PAST", u"note", FALSE,
                             u"<x>", u"word", u"cf", u"tc", u"nf", u"topic", u"in", u"out", table, clearReferences);
    }

    // Members are destroyed in reverse order, so the document goes first, while the folder object
    // still exists.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(SpelloutRules, ARuleIsFoundByCategoryAndExactGroupAndGivesItsPositionInTheWholeTable)
{
    AddRule(u"Rules_Spellout", 2, u"Tense", {{u"RulesName", COleVariant(u"first")}});
    AddRule(u"Rules_Spellout", 1, u"Tense", {{u"RulesName", COleVariant(u"other category")}});
    AddRule(u"Rules_Spellout", 2, u"tense", {{u"RulesName", COleVariant(u"other case")}});
    AddRule(u"Rules_Spellout", 2, u"Tense",
            {{u"RulesName", COleVariant(u"second")},
             {u"RuleType", COleVariant(short(4))},
             {u"Modification", COleVariant(short(1))},
             {u"Status", COleVariant(short(0), VT_BOOL)},
             {u"Parsing", COleVariant(u"PAST")},
             {u"OutputStructures", COleVariant(u"out")}});
    // Null kind and texts; a status never set is on.
    AddRow(u"Rules_Spellout", {{u"SyntacticCategory", COleVariant(short(2))}, {u"GroupName", COleVariant(u"Tense")}});
    // The row just added is the last one, at position 4. Its kind and name are set to Null
    // outright, so the check doesn't depend on what the table gives a new row.
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Rules_Spellout"));
    doc.CurrentRecordset->MoveLast();
    doc.CurrentRecordset->Edit();
    for (LPCTSTR field : {u"RuleType", u"RulesName"})
        doc.CurrentRecordset->SetFieldValueNull(field);
    doc.CurrentRecordset->Update();

    Rule r;
    // Category 2 with group Tense matches positions 0, 3 and 4. The second match is therefore at
    // 3, as rows of another category or letter case aren't counted.
    EXPECT_EQ(Load(2, u"Tense", 2, r), 3);
    EXPECT_EQ(r.name, u"second");
    EXPECT_EQ(r.kind, 4);
    EXPECT_EQ(r.modification, 1);
    EXPECT_EQ(r.status, 0);
    // The tag comes from the column Parsing. The out-parameter called parsing belongs to the
    // column RulesParsing.
    EXPECT_EQ(r.tag, u"PAST");
    EXPECT_EQ(r.output, u"out");
    EXPECT_EQ(r.comment, u"");

    EXPECT_EQ(Load(2, u"Tense", 3, r), 4);
    // On is stored as -1, so testing for 1 would miss it.
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(r.name, u"");

    EXPECT_EQ(Load(2, u"tense", 1, r), 2);
    EXPECT_EQ(r.name, u"other case");

    // Missing rules leave every out-parameter as it was.
    for (const auto& [group, n, table] : std::vector<std::tuple<LPCTSTR, int, int>>{
             {u"Tense", 0, 1}, {u"Tense", 4, 1}, {u"TENSE", 1, 1}, {u"Tense", 1, 2}, {u"Tense", 1, 0}}) {
        // Three rules match, so numbers 0 and 4 both miss, and selectors 2 and 0 read the pronoun
        // table, still empty here. A new record is needed each turn because r holds values from
        // earlier loads.
        Rule untouched;
        EXPECT_EQ(Load(2, group, n, untouched, table), -1) << n << " " << table;
        EXPECT_EQ(untouched.name, u"untouched");
        EXPECT_EQ(untouched.status, 99);
    }
    // A rule whose group was never set belongs to the empty group.
    AddRow(u"Rules_Spellout", {{u"SyntacticCategory", COleVariant(short(2))}, {u"RulesName", COleVariant(u"no group")}});
    EXPECT_EQ(Load(2, u"", 1, r), 5);
    EXPECT_EQ(r.name, u"no group");
    // Any selector but 1 reads the pronoun spellout rules.
    AddRule(u"Rules_PronounSpellout", 7, u"Switch", {{u"RulesName", COleVariant(u"pronoun")}});
    for (int table : {0, 2}) {
        Rule p;
        EXPECT_EQ(Load(7, u"Switch", 1, p, table), 0);
        EXPECT_EQ(p.name, u"pronoun");
    }
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SpelloutRules, SavingAppendsOrRewritesARowAndMarksTheLoaderStale)
{
    // A nonzero value stands for a loaded rule type. A successful save must reset it to 0.
    doc.LoadedRuleType = 4;
    Save(-1, 1, u"Number", u"plural", u"layer");
    EXPECT_EQ(doc.LoadedRuleType, 0);
    Rule r;
    ASSERT_EQ(Load(1, u"Number", 1, r), 0);
    EXPECT_EQ(r.kind, 3);
    EXPECT_EQ(r.name, u"plural");
    EXPECT_EQ(r.modification, 1);
    EXPECT_EQ(r.parsing, u"layer");
    EXPECT_EQ(r.baseForm, u"base");
    EXPECT_EQ(r.morpheme, u"-ed");
    EXPECT_EQ(r.tag, u"PAST");
    EXPECT_EQ(r.comment, u"note");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.infix, u"<x>");
    EXPECT_EQ(r.targetWord, u"word");
    EXPECT_EQ(r.commentFonts, u"cf");
    EXPECT_EQ(r.tableComments, u"tc");
    EXPECT_EQ(r.nameFonts, u"nf");
    EXPECT_EQ(r.topics, u"topic");
    EXPECT_EQ(r.input, u"in");
    EXPECT_EQ(r.output, u"out");

    // References stay unless the save clears them.
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_Spellout", 0));
    // Writes References directly, since Save has no parameter for its text, only the flag that
    // clears it.
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"References", COleVariant(u"5,8,1,1^"));
    doc.CurrentRecordset->Update();
    Save(0, 1, u"Number", u"renamed", u"layer");
    EXPECT_EQ(Text(u"Rules_Spellout", 0, u"RulesName"), u"renamed");
    EXPECT_EQ(Text(u"Rules_Spellout", 0, u"References"), u"5,8,1,1^");
    Save(0, 1, u"Number", u"renamed", u"layer", 1, TRUE);
    // Clearing leaves an empty string and not Null, which Text would give as null.
    EXPECT_EQ(Text(u"Rules_Spellout", 0, u"References"), u"");

    // A position with no row writes nothing; only table 2 is the pronoun table.
    Save(1, 1, u"Number", u"nowhere", u"layer");
    Save(-1, 1, u"Number", u"table 0", u"layer", 0);
    Save(-1, 7, u"Switch", u"table 2", u"layer", 2);
    // The two rows are the first append and the save with selector 0. The rewrites and the save at
    // the missing position 1 added none. Saving treats selector 0 as the main table, whereas
    // loading reads the pronoun table for it.
    EXPECT_EQ(Rows(u"Rules_Spellout"), 2);
    EXPECT_EQ(Text(u"Rules_Spellout", 1, u"RulesName"), u"table 0");
    EXPECT_EQ(Rows(u"Rules_PronounSpellout"), 1);
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SpelloutRules, ATooLargeRuleIsRefusedAndLeavesTheTableAsItWas)
{
    // The longest rule text accepted is 199999 characters; one more is refused below.
    Save(-1, 1, u"Number", u"largest", CString(u'x', 199999));
    EXPECT_EQ(Text(u"Rules_Spellout", 0, u"RulesParsing").GetLength(), 199999);
    EXPECT_TRUE(script.MessageTexts().empty());

    doc.LoadedRuleType = 4;
    script.AnswerMessageBox(u"This rule is too large.  Please reduce it, and save it again.", IDOK);
    // One rewrite and one append are refused. The rewrite carries a new category, group and name,
    // so the checks below would notice a row that was partly written before the refusal.
    Save(0, 2, u"Changed", u"too large", CString(u'x', 200000));
    Save(-1, 1, u"Number", u"too large", CString(u'x', 200000));
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>(2, u"This rule is too large.  Please reduce it, and save it again."));
    EXPECT_EQ(Rows(u"Rules_Spellout"), 1);
    EXPECT_EQ(Text(u"Rules_Spellout", 0, u"RulesName"), u"largest");
    EXPECT_EQ(Value(u"Rules_Spellout", 0, u"SyntacticCategory").iVal, 1);
    // A refused save changes nothing, so what was loaded isn't marked stale.
    EXPECT_EQ(doc.LoadedRuleType, 4);
}

TEST_F(SpelloutRules, TagsOfSimpleAndTableRulesThenPhraseBuilderColumns)
{
    EXPECT_EQ(doc.CollectSpelloutParsings(1, 1, 1, u""), u"");
    auto withTag = [&](LPCTSTR tag, short kind = 0, short modification = 1) {
        return Fields{{u"RuleType", COleVariant(kind)},
                      {u"Modification", COleVariant(modification)},
                      {u"Parsing", COleVariant(tag)}};
    };
    // A phrase builder layer of 2 rows and 3 columns: column 0 is never a tag.
    const CString builder = u"Layer>|<2|3|Sg>|<Pl>|<80|60|DUAL|60|PL@x|60|Noun|a|b|c|d|e|f|~!!~"
                            u"Second>|<1|2|R>|<80|60|zero|60|DUAL|g|h|";
    // The first layer's columns are DUAL, PL@x and Noun. Column 0 is skipped, PL@x is cut at the @
    // to PL, and Noun isn't listed. The second layer has zero and DUAL, so DUAL comes from its
    // column 1 and the list is PL|DUAL|.
    AddRule(u"Rules_Spellout", 1, u"A", {{u"RuleType", COleVariant(short(4))}, {u"RulesParsing", COleVariant(builder)}});
    EXPECT_EQ(doc.CollectSpelloutParsings(1, 1, 1, u""), u"PL|DUAL|");

    // A tag ends at the ^, so this one counts as PL.
    AddRule(u"Rules_Spellout", 1, u"A", withTag(u"PL^more"));
    AddRule(u"Rules_Spellout", 1, u"B", withTag(u"Nouns", 3));
    AddRule(u"Rules_Spellout", 1, u"B", withTag(u"PAST", 3));
    AddRule(u"Rules_Spellout", 1, u"B", withTag(u"PAST"));
    AddRule(u"Rules_Spellout", 1, u"B", withTag(u"Pres", 1));   // a morphophonemic rule
    AddRule(u"Rules_Spellout", 1, u"B", withTag(u"Prefix", 0, 0));
    AddRule(u"Rules_Spellout", 2, u"B", withTag(u"Verb tag"));
    AddRule(u"Rules_PronounSpellout", 1, u"B", withTag(u"PRO"));
    // Tags of simple and table rules come before phrase builder columns, though the builder row
    // was stored first. PL and PAST each occur twice and are listed once. Both groups contribute,
    // while kind 1, modification 0, category 2 and the tag Nouns are left out.
    EXPECT_EQ(doc.CollectSpelloutParsings(1, 1, 1, u""), u"PL|PAST|DUAL|");
    EXPECT_EQ(doc.CollectSpelloutParsings(1, 1, 2, u""), u"PRO|");
    // Selector 0 means the main table here, as in saving and unlike in loading.
    EXPECT_EQ(doc.CollectSpelloutParsings(1, 1, 0, u""), u"PL|PAST|DUAL|");
}

TEST_F(SpelloutRules, AffixTagsOfAGroupByKindAndCircumfixes)
{
    // Kind 0 is a simple rule and 3 a table; modification 5 is a circumfix.
    auto rule = [&](LPCTSTR group, short kind, short modification, LPCTSTR tag) {
        AddRule(u"Rules_Spellout", 1, group,
                {{u"RuleType", COleVariant(kind)},
                 {u"Modification", COleVariant(modification)},
                 {u"Parsing", COleVariant(tag)}});
    };
    // The rows are stored almost in the reverse of the expected order, so the result shows that
    // the order comes from the search and not from the table.
    rule(u"G", 3, 5, u"tableCircum");
    rule(u"G", 3, 1, u"tableSuffix");
    rule(u"G", 0, 5, u"circum");
    rule(u"G", 0, 1, u"suffix");
    rule(u"G", 0, 1, u"suffix");
    rule(u"G", 0, 0, u"prefix");
    rule(u"Other", 0, 1, u"elsewhere");
    rule(u"H", 3, 5, u"onlyCircum");
    rule(u"H", 0, 1, u"");
    // Simple rules come first, then tables, and in each kind the wanted modification comes before
    // the circumfixes. The repeated suffix is listed once and the prefix is left out.
    EXPECT_EQ(doc.GetAffixTags(0, 1, u"G", 1), u"suffix|circum|tableSuffix|tableCircum|");
    EXPECT_EQ(doc.GetAffixTags(0, 1, u"G", 5), u"circum|tableCircum|");
    // Without table rules of the kind no table circumfix is looked at.
    EXPECT_EQ(doc.GetAffixTags(0, 1, u"H", 1), u"");

    // Table 1: the lexical rules of a form, their tags in ExtraMorpheme.
    AddRow(u"Rules_Lexical", {{u"SyntacticCategory", COleVariant(short(2))},
                              {u"FormName", COleVariant(u"Past")},
                              {u"RuleType", COleVariant(short(0))},
                              {u"Modification", COleVariant(short(0))},
                              {u"ExtraMorpheme", COleVariant(u"PST")}});
    // The form is stored as Past and asked for as past: letter case doesn't matter here, while
    // LoadSpelloutRule tells Tense from tense.
    EXPECT_EQ(doc.GetAffixTags(1, 2, u"past", 0), u"PST|");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SpelloutRules, WordsAddedByRulesOfACategory)
{
    auto addWord = [&](LPCTSTR table, short kind, LPCTSTR tag, LPCTSTR morpheme, LPCTSTR parsing) {
        AddRule(table, 1, u"G",
                {{u"RuleType", COleVariant(kind)},
                 {u"Modification", COleVariant(short(4))},
                 {u"Parsing", COleVariant(tag)},
                 {u"Morpheme", COleVariant(morpheme)},
                 {u"RulesParsing", COleVariant(parsing)}});
    };
    addWord(u"Rules_Spellout", 0, u"Particles", u"ka", u"");
    addWord(u"Rules_Spellout", 0, u"Nouns", u"other tag", u"");
    // An Add Word table: the last rows x columns cells before the comment.
    addWord(u"Rules_Spellout", 3, u"Particles", u"", u"T>|<2|2|h|h|ta|ka|||~!~note~!!~");
    // A phrase builder: the cells of the last column labelled with the tag.
    AddRule(u"Rules_PronounSpellout", 1, u"G",
            {{u"RuleType", COleVariant(short(4))},
             {u"RulesParsing",
              COleVariant(u"L>|<2|3|r1>|<r2>|<80|60|Particles|60|Particles@x|60|Other|"
                          u"no|mo (more)|c|no2||f|~!!~"
                          u"M>|<1|2|r>|<80|60|X|60|Particles|z| (lead)|")}});
    // One call reads both tables. The Add Word table's four cells are ta, ka and two empty ones;
    // ka is already listed and the empty word is kept once. The first builder layer gives mo
    // (more) and an empty cell from its second column, the second gives (lead) with its leading
    // space. TRUE cuts the bracketed part after mo but keeps a cell that has only a blank before
    // the bracket.
    EXPECT_EQ(doc.GetWordsAddedByRules(1, u"Particles", TRUE), u"ka|ta||mo| (lead)|");
    EXPECT_EQ(doc.GetWordsAddedByRules(1, u"Particles", FALSE), u"ka|ta||mo (more)| (lead)|");
    EXPECT_EQ(doc.GetWordsAddedByRules(2, u"Particles", FALSE), u"");
}

TEST_F(SpelloutRules, CellReferencesRecordEachVerseOnceInItsCell)
{
    // In the field | separates sections, @ rows and # columns, all counted from 0, and each verse
    // ends with ^. Section 0, row 1, column 2 is thus written @## followed by the verse.
    // Separators are added only as far as the cell needs.
    const struct {
        LPCTSTR before;
        bool table;
        int section, row, column, book, chapter, verse;
        LPCTSTR after;
    } cases[] = {
        {u"", true, 2, 1, 0, 8, 1, 2, u"||@5,8,1,2^"},
        {u"", false, 1, 0, 0, 8, 1, 2, u"|5,8,1,2^"},
        {u"", true, 0, 1, 2, 8, 1, 2, u"@##5,8,1,2^"},
        {u"||@5,8,1,2^", true, 2, 1, 0, 8, 1, 2, u"||@5,8,1,2^"},
        {u"||@5,8,1,2^", true, 2, 1, 0, 8, 1, 3, u"||@5,8,1,2^5,8,1,3^"},
        // The cells after the one written keep their places.
        {u"a^|b^@c^|d^", false, 1, 0, 0, 8, 1, 2, u"a^|b^5,8,1,2^@c^|d^"},
        {u"a^|b^#x^@c^|d^", true, 1, 0, 1, 8, 1, 2, u"a^|b^#x^5,8,1,2^@c^|d^"},
        // An empty first section before another.
        {u"|", false, 0, 0, 0, 8, 1, 2, u"5,8,1,2^|"},
        // No verse empties every cell.
        {u"||@5,8,1,2^|3,1,1,1^", true, 2, 1, 0, 0, 0, 0, u""},
    };
    AddRule(u"Rules_Spellout", 1, u"Other");
    AddRule(u"Rules_Spellout", 1, u"PB");
    for (const auto& c : cases) {
        // Each case starts from its own field text, so the row is positioned and overwritten again
        // before every call.
        ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_Spellout", 1));
        doc.CurrentRecordset->Edit();
        doc.CurrentRecordset->SetFieldValue(u"References", COleVariant(c.before));
        doc.CurrentRecordset->Update();
        doc.LoadedRuleType = 4;
        // The rule is stored under PB and asked for as pb, so these methods ignore the case of the
        // group.
        if (c.table)
            doc.SetTableReferences(4, 1, u"pb", 1, c.section, c.row, c.column, c.book, c.chapter, c.verse);
        else
            doc.SetPhraseBuilderReferences(4, 1, u"pb", 1, c.section, c.row, c.book, c.chapter, c.verse);
        EXPECT_EQ(Text(u"Rules_Spellout", 1, u"References"), c.after) << CString(c.before).ToUtf8();
        // Writing references doesn't mark the loaded rules stale, unlike saving a rule.
        EXPECT_EQ(doc.LoadedRuleType, 4);
    }
    // The neighbouring rule's field is still Null, so only the addressed row was written.
    EXPECT_EQ(Text(u"Rules_Spellout", 0, u"References"), u"null");

    // A cell whose list would pass 200 characters takes no more.
    CString full;
    // 23 entries of 8 characters make 184. Adding 5,8,9,9^ gives 192, which fits; adding the 10
    // characters of 5,8,99,99^ would give 202, so that verse is dropped.
    for (int i = 0; i < 23; ++i)
        full += u"5,8,1,1^";
    // Only an existing rule of a spellout type is written.
    for (const auto& [n, type] : std::vector<std::pair<int, int>>{{1, 4}, {0, 4}, {2, 4}, {1, 5}}) {
        ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_Spellout", 1));
        doc.CurrentRecordset->Edit();
        // Stores an empty string instead of Null, so a call that writes nothing leaves a field
        // that Text gives as empty.
        doc.CurrentRecordset->SetFieldValue(u"References", COleVariant(CString()));
        doc.CurrentRecordset->Update();
        doc.SetPhraseBuilderReferences(type, 1, u"PB", n, 0, 0, 8, 9, 9);
        EXPECT_EQ(Text(u"Rules_Spellout", 1, u"References"), n == 1 && type == 4 ? u"5,8,9,9^" : u"");
    }
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_Spellout", 1));
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"References", COleVariant(full));
    doc.CurrentRecordset->Update();
    doc.SetPhraseBuilderReferences(4, 1, u"PB", 1, 0, 0, 8, 9, 9);
    doc.SetPhraseBuilderReferences(4, 1, u"PB", 1, 0, 0, 8, 99, 99);
    EXPECT_EQ(Text(u"Rules_Spellout", 1, u"References"), full + u"5,8,9,9^");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SpelloutRules, TheReferencesOfASuppletiveLayerKeepItsNewestEntries)
{
    AddRule(u"Rules_PronounSpellout", 7, u"Other");
    AddRule(u"Rules_PronounSpellout", 7, u"Supp");
    auto references = [&] { return Text(u"Rules_PronounSpellout", 1, u"References"); };

    // Layer 2 lies behind two separators. No table selector is passed; the rule is found among the
    // pronoun rules.
    doc.SetSpelloutGroupReferences(14, 7, u"Supp", 1, 2, 8, 1, 2);
    EXPECT_EQ(references(), u"||5,8,1,2^");
    doc.SetSpelloutGroupReferences(14, 7, u"Supp", 1, 2, 8, 1, 2);
    EXPECT_EQ(references(), u"||5,8,1,2^");
    doc.SetSpelloutGroupReferences(14, 7, u"Supp", 1, 0, 8, 1, 3);
    EXPECT_EQ(references(), u"5,8,1,3^||5,8,1,2^");

    // A field of 236 characters loses its oldest entries to stay within 240.
    CString field;
    // 26 entries of 8 characters, two of 9 and one of 10 make 208 + 18 + 10 = 236.
    for (int i = 0; i < 26; ++i)
        field += u"5,8,1,9^";
    field += u"5,18,1,9^5,18,1,9^5,8,11,91^";
    ASSERT_EQ(field.GetLength(), 236);
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_PronounSpellout", 1));
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"References", COleVariant(u"a^|" + field + u"|b^"));
    doc.CurrentRecordset->Update();
    doc.SetSpelloutGroupReferences(14, 7, u"Supp", 1, 1, 8, 2, 2);
    // The new entry would bring the layer to 244, so the first 8 characters are dropped and it is
    // 236 again. The cell lists above refuse the new verse when full, while this one gives up its
    // oldest. The neighbouring layers a^ and b^ stay as they are.
    EXPECT_EQ(references(), u"a^|" + field.Mid(8) + u"5,8,2,2^|b^");

    // No verse, no such rule, another rule type: nothing is written.
    const CString kept = references();
    // A zero verse leaves this field alone, whereas it empties the whole field in the table and
    // phrase builder methods.
    doc.SetSpelloutGroupReferences(14, 7, u"Supp", 1, 1, 0, 0, 0);
    doc.SetSpelloutGroupReferences(14, 7, u"Supp", 2, 1, 8, 3, 3);
    doc.SetSpelloutGroupReferences(4, 7, u"Supp", 1, 1, 8, 3, 3);
    doc.SetSpelloutGroupReferences(6, 7, u"Supp", 1, 1, 8, 3, 3);
    EXPECT_EQ(references(), kept);
    EXPECT_EQ(Text(u"Rules_PronounSpellout", 0, u"References"), u"null");
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
