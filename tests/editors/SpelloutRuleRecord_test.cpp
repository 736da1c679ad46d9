// Loading and saving one spellout or lexical rule as the spellout rule
// editor does, on a copy of the demo project.
#include "editors/Spellout/SpelloutRuleRecord.h"

#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutLayer.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Drives the record through its Save and Load against a real database file, comparing row counts,
// row positions and whole records before and after. Load finds a rule by mode, category, group
// name and number within the group, and returns the row's position in its table, or a negative
// value when there is none. The fixture's helpers use that position to reach the References field
// directly through the document's recordset. A record that came from Load is written back over its
// own row, while one built from scratch adds a row.
class SpelloutRuleRecordTest : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so rows added or altered in one test don't
    // reach the next.
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        doc.CurrentLanguage = u"English";
    }
    int Rows(LPCTSTR table) { return doc.CountTableRows(u"English", table); }
    // The References field of the row at a position.
    CString References(LPCTSTR table, int position)
    {
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
        // helper must return a string.
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->MoveFirst();
        // Positions count from zero: MoveFirst already stands on row 0, and Move then steps
        // forward by the given number of rows.
        if (position > 0)
            doc.CurrentRecordset->Move(position);
        return doc.CurrentRecordset->GetFieldValue(u"References").ToString();
    }
    void SetReferences(LPCTSTR table, int position, const CString& text)
    {
        // A failing ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->MoveFirst();
        if (position > 0)
            doc.CurrentRecordset->Move(position);
        // The field can be set only between Edit and Update, and moving away before Update would
        // drop the change.
        doc.CurrentRecordset->Edit();
        doc.CurrentRecordset->SetFieldValue(u"References", COleVariant(text));
        doc.CurrentRecordset->Update();
    }
    // The separator follows each layer, the last one too: two layers "a" give "a~!!~a~!!~".
    static CString Layers(int count, const CString& layer)
    {
        CString s;
        for (int i = 0; i < count; ++i)
            s += layer + u"~!!~";
        return s;
    }
    CTestProgramFolder folder;
    CQM1Doc doc;
};

// Fills the fields that the tests have in common. Morpheme, Parsing, TargetWord, Status and the
// structures keep their defaults unless a case sets them.
SpelloutRuleRecord Rule(int kind, int modification, const CString& rulesParsing)
{
    SpelloutRuleRecord r;
    r.Category = 1;
    r.GroupName = u"Number";
    r.Kind = kind;
    r.RulesName = u"  Rule";
    r.Modification = modification;
    r.RulesParsing = rulesParsing;
    r.BaseForm = u"Current entry";
    r.Comment = u"  a comment";
    r.CommentFonts = u"3,3";
    r.NameFonts = u"3,6";
    r.GrammarTopics = u"|Plural|";
    return r;
}

TEST_F(SpelloutRuleRecordTest, EveryKindIsStoredAndReadBackUnchanged)
{
    const SpelloutLayer table = [] {
        SpelloutLayer l;
        l.Name = u"L1";
        l.RowLabels = {u"Sing@S,"};
        l.ColumnLabels = {u"General Form@"};
        l.ColumnWidths = {100};
        l.HeadingWidth = 140;
        l.Cells = {u"ka (pl)"};
        return l;
    }();
    struct Case {
        const char* Name;
        // Chooses the table: 0 is Rules_Lexical, 2 is Rules_PronounSpellout, and 1 is
        // Rules_Spellout.
        int Mode;
        SpelloutRuleRecord Record;
    };
    std::vector<Case> cases;
    {
        SpelloutRuleRecord simple = Rule(0, 1, u"P,^^");
        simple.Morpheme = u"ab (cd)";
        simple.Parsing = u"Plural";
        cases.push_back({"simple", 1, simple});
        SpelloutRuleRecord morpho = Rule(1, 3, u"*1-0100a^b^^");
        morpho.Morpheme = u"PL|";
        morpho.Parsing = u"b";
        morpho.InfixPlaceHolder = u"P,";
        cases.push_back({"morphophonemic", 1, morpho});
        cases.push_back({"lexical form selection", 1, Rule(2, 6, u"P,,^^")});
        // Only the joined RulesParsing is taken from the result. The layer's comment is written
        // out by hand below, with the separator that ends it.
        SpelloutRuleRecord tableRule = Rule(3, 1, JoinSpelloutLayers(SpelloutLayerKind::Table,
                                                                       {{table.Write(SpelloutLayerKind::Table),
                                                                         u"x|1,1^", u"note~$~1,4"}})
                                                        .RulesParsing);
        tableRule.TableComments = u"note~$~1,4~!!~";
        tableRule.Parsing = u"Plural";
        cases.push_back({"table", 1, tableRule});
        SpelloutRuleRecord pb = Rule(4, 0, u"P|>|<1|1|Any@~|N-,-*-^~^~|N-,-*->|<140|100|Output@|Stem|~!!~");
        pb.Morpheme = u"0";
        pb.InputStructures = u"~|N-,-*-";
        pb.OutputStructures = u"~|N-,-*-";
        cases.push_back({"phrase builder", 2, pb});
        SpelloutRuleRecord suppletive = Rule(5, 3, u"11>|<1|1|Forms@>|<140|100|Plural@|men|~!!~");
        suppletive.TargetWord = u"11,";
        cases.push_back({"suppletive forms", 1, suppletive});
        // Same kind and layers as the case before, but stored in the lexical table under another
        // group.
        SpelloutRuleRecord lexical = suppletive;
        lexical.GroupName = u"Plural";
        lexical.Parsing = u"extra";
        cases.push_back({"lexical suppletive forms", 0, lexical});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const LPCTSTR table = c.Mode == 0 ? u"Rules_Lexical" : c.Mode == 2 ? u"Rules_PronounSpellout"
                                                                             : u"Rules_Spellout";
        // Counted anew for each case, since the cases share one database and several add to the
        // same table.
        const int before = Rows(table);
        ASSERT_TRUE(c.Record.Save(doc, c.Mode));
        EXPECT_EQ(Rows(table), before + 1);
        // The new rule is the group's last one.
        int n = 1;
        // A separate record does the probing, because each successful Load overwrites it. If the
        // group now has three rules, numbers 2 and 3 load, 4 fails, and n ends at 3.
        SpelloutRuleRecord probe;
        while (probe.Load(doc, c.Mode, c.Record.Category, c.Record.GroupName, n + 1) >= 0)
            ++n;
        SpelloutRuleRecord loaded;
        const int position = loaded.Load(doc, c.Mode, c.Record.Category, c.Record.GroupName, n);
        // The row is appended, and positions start at zero, so its position equals the old row
        // count: with 12 rows before, the new one is at 12.
        EXPECT_EQ(position, before);
        SpelloutRuleRecord expected = c.Record;
        // The case's record is const and was never loaded, so the position has to be put into the
        // expected copy by hand.
        expected.Position = position;
        EXPECT_EQ(loaded, expected);

        // Saved back unchanged over its own row: nothing added, nothing
        // changed but the References, which every save empties.
        if (c.Mode != 0)
            SetReferences(table, position, u"1,1,1,1");
        // This record carries the position it was loaded from, which is why the same call that
        // added a row above now replaces one.
        ASSERT_TRUE(loaded.Save(doc, c.Mode));
        EXPECT_EQ(Rows(table), before + 1);
        SpelloutRuleRecord again;
        again.Load(doc, c.Mode, c.Record.Category, c.Record.GroupName, n);
        EXPECT_EQ(again, expected);
        // The field held 1,1,1,1 just before the save, so finding it empty shows that the save
        // cleared it.
        if (c.Mode != 0) {
            EXPECT_EQ(References(table, position), CString());
        }
    }
}

TEST_F(SpelloutRuleRecordTest, ADemoRuleChangedAndSavedRewritesItsOwnRow)
{
    SpelloutRuleRecord rule;
    // The last argument is the rule's number in its group, counted from 1; the result is its row
    // in the whole table, counted from 0.
    const int position = rule.Load(doc, 1, 1, u"Number", 2);
    ASSERT_GE(position, 0);
    EXPECT_EQ(rule.RulesName, CString(u"  Regular plurals: -s"));
    EXPECT_EQ(rule.Kind, 0);
    EXPECT_EQ(rule.Morpheme, CString(u"s"));
    EXPECT_TRUE(rule.Status);
    const int before = Rows(u"Rules_Spellout");
    rule.Morpheme = u"es";
    rule.Status = FALSE;
    ASSERT_TRUE(rule.Save(doc, 1));
    EXPECT_EQ(Rows(u"Rules_Spellout"), before);
    SpelloutRuleRecord read;
    // The same number must still lead to the same row, so the save has not changed the rule's
    // place in its group.
    EXPECT_EQ(read.Load(doc, 1, 1, u"Number", 2), position);
    EXPECT_EQ(read.Morpheme, CString(u"es"));
    EXPECT_FALSE(read.Status);
    // The group's other rule is untouched.
    SpelloutRuleRecord first;
    first.Load(doc, 1, 1, u"Number", 1);
    EXPECT_EQ(first.RulesName, CString(u"  Irregular plurals"));
}

TEST_F(SpelloutRuleRecordTest, AFailedLoadLeavesTheRecordAsItWas)
{
    SpelloutRuleRecord rule = Rule(0, 1, u"P,^^");
    // Compared after all three failures, so a Load that filled in some fields before giving up
    // would be noticed.
    const SpelloutRuleRecord kept = rule;
    EXPECT_EQ(rule.Load(doc, 1, 1, u"Number", 9), -1);
    EXPECT_EQ(rule.Load(doc, 1, 1, u"number", 1), -1);  // group names compare exactly
    // Rule numbers start at 1, so 0 matches nothing.
    EXPECT_EQ(rule.Load(doc, 0, 1, u"Plural", 0), -1);
    EXPECT_EQ(rule, kept);
}

TEST_F(SpelloutRuleRecordTest, ARuleOverACapacityIsRefusedBeforeAnythingIsWritten)
{
    SpelloutRuleRecord stored;
    const int position = stored.Load(doc, 1, 1, u"Number", 2);
    ASSERT_GE(position, 0);
    const CString table = u"L|>|<1|1|@|140|100|G@|a|~!~^";
    const CString suppletive = u"11>|<1|1|@>|<140|100|G@|a|";
    struct Case {
        const char* Name;
        int Kind;
        CString RulesParsing, TargetWord, Inputs;
        const char16_t* Message;  // nullptr: accepted
    };
    // One more than the 1000 allowed. The case using it has a single layer, so the layer limit
    // can't be what refuses it.
    CString triggers;
    for (int i = 0; i < 1001; ++i)
        triggers += u"11,";
    // Again one over the limit, which is 100 here.
    CString structures;
    for (int i = 0; i < 101; ++i)
        structures += u"~|N-,-*-";
    // The layer limits are tried on both sides: 99 and 100 for tables, 999 and 1000 for suppletive
    // forms.
    const Case cases[] = {
        {"99 table layers", 3, Layers(99, table), u"", u"", nullptr},
        {"100 table layers", 3, Layers(100, table), u"", u"",
         u"This rule has 100 layers, but a rule can have no more than 99.  Please delete some of its layers, and "
         u"save it again."},
        {"100 phrase builder layers", 4, Layers(100, u"P|>|<1|1|@>|<140|100|O@|Stem|"), u"", u"",
         u"This rule has 100 layers, but a rule can have no more than 99.  Please delete some of its layers, and "
         u"save it again."},
        {"999 suppletive layers", 5, Layers(999, suppletive), u"11,", u"", nullptr},
        {"1000 suppletive layers", 5, Layers(1000, suppletive), u"11,", u"",
         u"This rule has 1000 layers, but a rule can have no more than 999.  Please delete some of its layers, and "
         u"save it again."},
        {"1001 triggers", 5, suppletive + u"~!!~", triggers, u"",
         u"This rule has more than 1000 trigger words.  Please delete some of its layers, and save it again."},
        {"101 structures", 0, u"", u"", structures,
         u"This rule has more than 100 structures.  Please delete some of them, and save it again."},
        {"too large", 0, CString(u'x', 200000), u"", u"",
         u"This rule is too large.  Please reduce it, and save it again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new script for each case, so the messages compared below come from this case alone.
        CTestScript script;
        if (c.Message)
            script.AnswerMessageBox(IDOK);
        // The copy keeps the demo rule's position, so an accepted save replaces that row and the
        // row count stays the same in every case.
        SpelloutRuleRecord rule = stored;
        rule.Kind = c.Kind;
        rule.RulesParsing = c.RulesParsing;
        rule.TargetWord = c.TargetWord;
        rule.InputStructures = c.Inputs;
        // Changed in every case, so that a refused save which had already written something would
        // show up against the stored rule.
        rule.RulesName = u"changed";
        const int before = Rows(u"Rules_Spellout");
        EXPECT_EQ(rule.Save(doc, 1), c.Message ? FALSE : TRUE);
        EXPECT_EQ(Rows(u"Rules_Spellout"), before);
        SpelloutRuleRecord read;
        read.Load(doc, 1, 1, u"Number", 2);
        if (c.Message) {
            EXPECT_EQ(script.MessageTexts(), std::vector<CString>{c.Message});
            EXPECT_EQ(read, stored);
        } else {
            // The longest accepted text, 999 layers, must come back whole, not cut short.
            EXPECT_EQ(read.RulesParsing, c.RulesParsing);
            ASSERT_TRUE(stored.Save(doc, 1));  // back to the demo rule for the next case
        }
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
