#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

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
        {4, 1, u"Number", 1, u"1\r\n2\r\n0\r\n,,P,,,\r\nPlural\r\n\r\n\r\n\r\n\r\n~~~~~~"},
        {4, 1, u"Number", 2, u"1\r\n0\r\n1\r\n,,P,,,\r\n\r\ns\r\nPlural\r\n\r\n\r\n~~~~~~"},
        {4, 1, u"Number", 3, u""},
        {4, 2, u"Tense", 2, u"0\r\n0\r\n1\r\n,R,,S3\r\n\r\ns\r\nThird Singular\r\n\r\n\r\n~~~~~~"},
        {4, 2, u"Number", 1, u""},
        // Lexical rules have no status line: the rule that is off is left out.
        {-1, 2, u"Past", 1, u"0\r\n1\r\nR\r\nStem\r\ned\r\n\r\n\r\n\r\nAdd -ed"},
        {-1, 2, u"Past", 2, u""},
        {-1, 2, u"Third Singular", 1, u"0\r\n1\r\n\r\nStem\r\ns\r\n\r\n\r\n\r\nAdd -s"},
        {1, 2, u"Subject Agreement", 1,
         u"S3\r\n1\r\n1\r\n0\r\nNumber^Person^\r\n1**2**105|,,,^1|,,,^2|,,,^~~~~~~"},
        {8, 101, u"Noun Phrase Order", 1, u"1\r\n\r\n~~~8|^3|^5|^1|^"},
        {8, 105, u"Clause Order", 1, u"1\r\n\r\n~~~101|^2|^101|^"},
        {6, 101, u"Possessive", 1, u"1\r\n's\r\nPossessive\r\n,,,G\r\n\r\n21"},
        {5, 1, u"Articles", 1, u"1\r\na\r\n\r\n1\r\nVowel\r\na\r\nan\r\n\r\n\r\n\r\n"},
        {9, 1, u"Punctuation", 2, u"1\r\n0\r\n .\r\n.\r\n"},
        // Structure rules: status, trigger word, SSDS, continue-execution and
        // embedding flags, structures, and the previous-verse flag at the end.
        {10, 1, u"Possession", 1, u"1\r\n\r\n\r\n" Z25 u"\r\n" Z25 u"\r\n" Z25 u"\r\n101|,,,^-*-~~~Move^-*-~~~0"},
        {10, 1, u"Possession", 2, u"0\r\n\r\n\r\n" Z25 u"\r\n" Z25 u"\r\n" Z25 u"\r\n101|,,,^-*-~~~Copy^-*-~~~1"},
        {7, 1, u"Time Phrases", 1, u"1\r\ndays\r\n\r\n" Z25 u"\r\n" Z25 u"\r\n" Z25 u"\r\n103|,,T,^-*-~~~Move^-*-~~~0"},
        {3, 1, u"Text Preprocessors", 1, u"1\r\nsons\r\n\r\n" Z25 u"\r\n" Z25 u"\r\n" Z25 u"\r\n1|,,,^-*-~~~Phrase^-*-~~~"},
        // Affix-hopping rules have no rule text for the generator.
        {11, 1, u"Number", 1, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.LoadRules(c.ruleType, c.category, c.group, c.n), CString(c.text))
            << c.ruleType << " " << c.category << " " << CString(c.group).ToUtf8() << " " << c.n;
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleLoader, TransferAndSourceAnalyzingRulesNeverAnswerForEachOther)
{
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
