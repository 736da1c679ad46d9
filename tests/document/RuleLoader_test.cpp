#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A structure rule's flags: one digit per constituent position.
#define Z25 u"0000000000000000000000000"

// The demo English project's own grammar, read as the generator reads it.
class RuleLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Ontology.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb"})
            folder.CopyBuilt(name);
    }
    // The structure rule families, written as their editors save them: a
    // transfer rule, one that includes the previous verse and is off, a
    // movement rule with a trigger word and a text preprocessor rule.
    void WriteStructureRules()
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Possession", TRUE));
        ASSERT_TRUE(doc.AddRuleGroup(7, 1, u"Time Phrases", TRUE));
        const struct {
            const char16_t* group;
            const char16_t* name;
            const char16_t* trigger;
            int status, previousVerse, kind;
        } rules[] = {
            {u"Possession", u"Possessor first", u"", -1, 0, 0},
            {u"Possession", u"Possessor of the previous verse", u"", 0, -1, 0},
            {u"Time Phrases", u"Time phrase first", u"days", -1, 0, 9},
            {u"Text Preprocessors", u"Two sons", u"sons", -1, 0, 1},
        };
        for (const auto& r : rules)
            doc.SaveStructureRule(-1, r.group, 1, r.name, r.trigger, StructureIn, StructureOut, 2, u"", u"", u"",
                                  r.status, u"", u"", Z25, Z25, r.previousVerse, Z25, u"", u"", r.kind, FALSE);
        doc.RestructuringRulesChanged = TRUE;
        doc.MarkRulesStale(3);
        doc.MarkRulesStale(7);
    }
    static constexpr const char16_t* StructureIn = u"Ason~|N--*-";
    static constexpr const char16_t* StructureOut = u"Ason~|N-~|~|-*-";
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(RuleLoader, EveryFamilyOfTheDemoGrammarComesBackInItsGroupAndOrder)
{
    struct Case {
        int ruleType;
        int category;
        const char16_t* group;
        int n;
        const char16_t* text;
    };
    const Case cases[] = {
        // Spellout: status, kind, modification, parsing (none for phrase
        // builders), base form, morpheme, parsing, infix, target word, structures.
        {4, 1, u"Number", 1, u"1\r\n2\r\n0\r\nP,,,,,,,,,,,,,,,,,,I,^^\r\nPlural\r\n\r\n\r\n\r\n\r\n~~~~~~"},
        {4, 1, u"Number", 2,
         u"1\r\n0\r\n1\r\nP,,,,,,,,,,,,,,,,,,R,^^\r\nCurrent entry\r\ns\r\nPlural\r\n\r\n\r\n~~~~~~"},
        {4, 1, u"Number", 3, u""},
        {4, 2, u"Tense", 2,
         u"1\r\n0\r\n3\r\nr,,,,,,,,,,,,,,,,,I,P,^^\r\nCurrent entry\r\nwere\r\n\r\n\r\n1,\r\n~~~~~~"},
        {4, 2, u"Number", 1, u""},
        // Lexical rules: kind, modification, features, base form, morpheme,
        // extra morpheme, infix place holder, trigger words and name.
        {-1, 2, u"Past", 1, u"0\r\n1\r\nR,\r\nStem\r\ned\r\nPST\r\n\r\n\r\n  Add -ed"},
        {-1, 2, u"Past", 3, u"0\r\n2\r\nY,\r\nStem\r\nied\r\nPST\r\ny\r\n\r\n  Final y becomes -ied"},
        // The irregular forms: one row per entry, its id first.
        {-1, 2, u"Past", 4,
         u"5\r\n3\r\n1>|<1|1|>|<2|200||was|~!!~3>|<1|1|>|<2|200||went|~!!~6>|<1|1|>|<2|200||left|~!!~\r\n"
         u"Current entry\r\n\r\n1,3,6,\r\n\r\n1,3,6,\r\n  Suppletive Forms"},
        {-1, 2, u"Past", 5, u""},
        {-1, 2, u"Third Singular", 1, u"0\r\n1\r\n\r\nStem\r\ns\r\n3SG\r\n\r\n\r\n  Add -s"},
        {1, 2, u"Subject Agreement", 1,
         u"S3\r\n1\r\n1\r\n0\r\nNumber^Person^\r\n1**2**{~|c-~|\r\n.~|N-~|\r\n.~|V-~|\r\n}~|~|\r\n>|<~~~~~~"},
        {8, 101, u"Noun Phrase Order", 1, u"1\r\n^^\r\n{~|c-~|\r\n(~|n-~|\r\n)~|~|\r\n}~|~|\r\n~~~5|^8|^3|^1|^"},
        {8, 105, u"Clause Order", 1, u"1\r\n^\r\n{~|c-~|\r\n}~|~|\r\n~~~6|^"},
        {6, 101, u"Possessive", 1,
         u"1\r\n`s\r\nPossessive\r\n^,,,G,^\r\n{~|c-~|\r\n(~|n-~|\r\n~|N-~|\r\n)~|~|\r\n}~|~|\r\n\r\n21"},
        {5, 1, u"Indefinite Article", 1, u"1\r\n\r\n\r\n0\r\n0V,^^^^^\r\na\r\nan\r\n\r\n\r\n\r\n"},
        {9, 1, u"Punctuation", 2, u"1\r\n0\r\n .\r\n.\r\n"},
        // Structure rules: status, trigger word, SSDS, continue-execution and
        // embedding flags, structures, and the previous-verse flag at the end.
        {10, 1, u"Possession", 1, u"1\r\n\r\n\r\n" Z25 u"\r\n" Z25 u"\r\n" Z25 u"\r\nAson~|N--*-~~~Ason~|N-~|~|-*-~~~0"},
        {10, 1, u"Possession", 2, u"0\r\n\r\n\r\n" Z25 u"\r\n" Z25 u"\r\n" Z25 u"\r\nAson~|N--*-~~~Ason~|N-~|~|-*-~~~1"},
        {7, 1, u"Time Phrases", 1, u"1\r\ndays\r\n\r\n" Z25 u"\r\n" Z25 u"\r\n" Z25 u"\r\nAson~|N--*-~~~Ason~|N-~|~|-*-~~~0"},
        {3, 1, u"Text Preprocessors", 1, u"1\r\nsons\r\n\r\n" Z25 u"\r\n" Z25 u"\r\n" Z25 u"\r\nAson~|N--*-~~~Ason~|N-~|~|-*-~~~"},
        // Affix-hopping rules have no rule text for the generator.
        {11, 1, u"Number", 1, u""},
    };
    WriteStructureRules();
    for (const Case& c : cases)
        EXPECT_EQ(doc.LoadRules(c.ruleType, c.category, c.group, c.n), CString(c.text))
            << c.ruleType << " " << c.category << " " << CString(c.group).ToUtf8() << " " << c.n;
    EXPECT_TRUE(script.Messages().empty());

    // Lexical rules have no status line: a rule that is off is left out,
    // and the rules after it move up.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    doc.CurrentDatabase->Connection().Execute(
        u"UPDATE Rules_Lexical SET Status=0 WHERE RulesName='  Add -d after a final e'");
    doc.MarkRulesStale(-1);
    EXPECT_EQ(doc.LoadRules(-1, 2, u"Past", 2).Right(20), CString(u"Final y becomes -ied"));
    EXPECT_EQ(doc.LoadRules(-1, 2, u"Past", 6), CString(u""));
}

TEST_F(RuleLoader, TransferAndSourceAnalyzingRulesNeverAnswerForEachOther)
{
    WriteStructureRules();
    EXPECT_FALSE(doc.LoadRules(10, 1, u"Possession", 1).IsEmpty());
    EXPECT_FALSE(doc.RestructuringRulesChanged);
    // One array holds either family: asking for the other reads it again
    // even though no rule changed.
    EXPECT_TRUE(doc.LoadRules(2, 1, u"Possession", 1).IsEmpty());
    EXPECT_EQ(doc.LoadedRestructuringType, 2);
    EXPECT_FALSE(doc.LoadRules(10, 1, u"Possession", 2).IsEmpty());
    // Held and unchanged, a family is not read again.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_Transfer", 0));
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"TriggerWord", COleVariant(u"changed"));
    doc.CurrentRecordset->Update();
    EXPECT_EQ(doc.LoadRules(10, 1, u"Possession", 1).Find(u"changed"), -1);
    doc.RestructuringRulesChanged = TRUE;
    EXPECT_NE(doc.LoadRules(10, 1, u"Possession", 1).Find(u"changed"), -1);
}

// On a Hebrew or Greek text the phrase structure rules of source analysis
// are the ontology's, where their writer keeps them, while their groups are
// listed with the text's own rules.
TEST_F(RuleLoader, SourcePhraseStructureRulesOfAHebrewOrGreekTextAreReadWhereTheyAreKept)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    for (int text : {0, 1}) {
        SCOPED_TRACE(text);
        doc.CurrentSourceTextType = text;
        const CString group = text ? u"Greek subjects" : u"Hebrew subjects";
        ASSERT_TRUE(doc.AddRuleGroup(20, 101, group, FALSE));
        ASSERT_TRUE(doc.WritePhraseStructureRule(-1, 101, group, u"Subject first", u"", u"101|*|  %|Subject^", u"",
                                                 u"", u"", 1, u"", u"", 2));
        EXPECT_NE(doc.LoadRules(20, 101, group, 1).Find(u"101|*|  %|Subject^"), -1);
    }
    EXPECT_TRUE(script.MessageTexts().empty()) << ::testing::PrintToString(script.MessageTexts());
}

TEST_F(RuleLoader, AChangedRuleIsReadAgainOnlyOnceTheCacheIsMarked)
{
    const CString before = doc.LoadRules(4, 1, u"Number", 2);
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_Spellout", 1));
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"Morpheme", COleVariant(u"es"));
    doc.CurrentRecordset->Update();
    EXPECT_EQ(doc.LoadRules(4, 1, u"Number", 2), before);
    doc.MarkRulesStale(4);
    EXPECT_NE(doc.LoadRules(4, 1, u"Number", 2).Find(u"\r\nes\r\n"), -1);

    // Another category, or a type loaded in between, reloads too.
    EXPECT_FALSE(doc.LoadRules(4, 2, u"Tense", 1).IsEmpty());
    EXPECT_EQ(doc.LoadedRuleCategory, 2);
    EXPECT_TRUE(doc.LoadRules(4, 2, u"Number", 1).IsEmpty());
}

}  // namespace

namespace {

// Every text LoadRules answers is the entry the array holds for it, and no
// place past the family's entries keeps a rule of a family loaded before.
void ExpectArrayHoldsOnly(const CStringArray& rules, int entries, const char* family)
{
    SCOPED_TRACE(family);
    ASSERT_EQ(rules.GetSize(), CQM1Doc::LoadedRulesCapacity);
    for (int i = entries; i < rules.GetSize(); ++i)
        ASSERT_TRUE(rules[i].IsEmpty()) << "place " << i;
}

}  // namespace

TEST_F(RuleLoader, TheArrayHoldsTheFamilyLoadedLastAndNothingOfAnEarlierOne)
{
    // A large family, a small one, a large one again, then the large one
    // shrunk by a deleted rule: what the array holds and what the loader
    // answers agree each time.
    struct Step {
        const char* family;
        int ruleType, category;
        std::function<void()> before;
    };
    const CString firstSpellout = doc.LoadRules(4, 1, u"Number", 1);
    ASSERT_FALSE(firstSpellout.IsEmpty());
    int spellouts = 0;
    for (int i = 0; i < doc.LoadedRules.GetSize(); ++i)
        spellouts += !doc.LoadedRules[i].IsEmpty();
    ASSERT_GT(spellouts, 1);
    const Step steps[] = {
        {"spellout of nouns", 4, 1, [] {}},
        {"spellout of verbs", 4, 2, [] {}},
        {"spellout of nouns again", 4, 1, [] {}},
        {"spellout of nouns after a deletion", 4, 1,
         [&] {
             doc.DeleteRule(4, 1, u"Number", 1, TRUE);
             doc.MarkRulesStale(4);
         }},
    };
    for (const Step& s : steps) {
        s.before();
        // The family's places: the rules of its groups, counted apart.
        int entries = 0;
        const int groups = doc.GetRuleGroupCount(s.ruleType, s.category, TRUE);
        for (int g = 1; g <= groups; ++g)
            entries += doc.CountRulesInGroup(s.ruleType, s.category,
                                             doc.GetRuleGroupName(s.ruleType, s.category, g, TRUE), TRUE, CString());
        ASSERT_GT(entries, 0) << s.family;
        doc.LoadRules(s.ruleType, s.category, u"", 1);
        ExpectArrayHoldsOnly(doc.LoadedRules, entries, s.family);
        // Rule n of each group is the n-th entry of that group in the array.
        std::map<CString, int> seen;
        for (int i = 0; i < entries; ++i) {
            const CString& entry = doc.LoadedRules[i];
            const int end = entry.Find(u"\r\n");
            if (end <= 0)
                continue;
            const CString group = entry.Left(end);
            const int n = ++seen[group];
            EXPECT_EQ(doc.LoadRules(s.ruleType, s.category, group, n), entry.Mid(end + 2))
                << s.family << " " << group.ToUtf8() << " " << n;
        }
        EXPECT_FALSE(seen.empty()) << s.family;
    }
    EXPECT_NE(doc.LoadRules(4, 1, u"Number", 1), firstSpellout) << "the deleted rule is gone";
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
