// The words that a category's Add Word spellout rules insert under a label,
// as the lexicon view's morpheme lists show them.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/document/SpelloutRuleTables.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using spellout_rule_tables::SpelloutRuleTable;

// Simple, table and Phrase Builder rules of nouns under "Det", and rules
// that do not insert a word under it.
const std::string Databases = R"(database "English.mdb"
)" + SpelloutRuleTable("Rules_Spellout", R"x(    1, "S", 0, 4, "Det", "the", ""
    1, "S", 0, 4, "Det", "a (indef)", ""
    1, "S", 0, 1, "Det", "s", ""
    1, "S", 0, 4, "det", "an", ""
    1, "S", 0, 4, "Det's", "its", ""
    2, "S", 0, 4, "Det", "did", ""
    1, "T", 3, 4, "Det", "", "Near|>|<1|2|Sg|10|5|One|5|Many|this|these (pl)|~!!~Far|>|<1|2|Sg|10|5|One|5|Many|that||"
    1, "T", 3, 1, "Det", "", "Suffix|>|<1|1|Sg|10|5|One|es|"
    1, "PB", 4, 0, "", "", "hdr>|<2|2|r1>|<r2>|<10|5|Head|5|Det@x|a|the|b|yon (far)|~!!~"
)x") + SpelloutRuleTable("Rules_PronounSpellout", R"(    1, "S", 0, 4, "Det", "this one", ""
    1, "S", 0, 4, "Det", "the", ""
    7, "S", 0, 4, "Refl", "himself", ""
)");

using MorphemeLists = spellout_rule_tables::EnglishProjectTest;

TEST_F(MorphemeLists, TheWordsAnAddWordRuleInsertsUnderALabel)
{
    WriteDatabases(Databases);
    struct Case {
        int category;
        const char16_t* label;
        const char16_t* words;
    } cases[] = {
        // Rules_Spellout then Rules_PronounSpellout, each: simple rules as
        // stored (their note kept), the cells of every table layer (an empty
        // cell once), the Phrase Builder column of the label without its
        // note; each word once. The rules are selected by the database's
        // comparison of the label, the Phrase Builder column exactly.
        {1, u"Det", u"the|a (indef)|an|this|these (pl)|that||yon|this one|"},
        {1, u"det", u"the|a (indef)|an|this|these (pl)|that||this one|"},
        {1, u"Det's", u"its|"},
        {2, u"Det", u"did|"},
        {7, u"Refl", u"himself|"},  // a label only the pronoun rules define
        {1, u"Nothing", u""},
        {3, u"Det", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.GetWordsAddedByRules(c.category, c.label, TRUE), CString(c.words))
            << c.category << " " << CString(c.label).ToUtf8();
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
