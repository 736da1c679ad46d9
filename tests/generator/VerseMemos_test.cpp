// What the generator reads of the verse follows every write: the next rule
// reads the verse as it is.
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include "tests/generator/SmallGrammarFixture.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class VerseMemosInARun : public SmallGrammar {
protected:
    void SetUp() override
    {
        SmallGrammar::SetUp();
        doc.AllocateTargetLexicon();
    }
    void Run()
    {
        engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, engine.WordCount, 5, 8, 1, 1, FALSE, FALSE, FALSE, FALSE, 0);
    }
};

// The transfer rule sets the tense of "run" to Q; the verbs' table rule
// after it takes the Q layer for it, and the other one for "walk".
TEST_F(VerseMemosInARun, AFeatureOneRuleSetsIsReadByTheNextRuleAtThatWord)
{
    Group(10, 1, u"T1");
    doc.SaveStructureRule(-1, u"T1", 2, u"tense", u"", u"Arun~|V--*-", u"Arun~|V-Q,~|~|-*-", 2, u"", u"", u"", -1,
                          u"", u"", u"", u"", 0, u"", u"", u"", 0, FALSE);
    Group(4, 2, u"Verbs");
    doc.SaveSpelloutRule(-1, 2, u"Verbs", 3, u"tense", 1,
                         u"Any|^^>|<1|1|All@^^|60|40|Form@^^|s|~!!~"
                         u"Past|Q,^^>|<1|1|All@^^|60|40|Form@^^|ed|~!!~",
                         u"Current entry", u"", u"Pa", u"", TRUE, u"", u"", u"", u"", u"", u"", u"", u"", 1, FALSE);
    LoadVerse(doc, engine, {{u"{"}, {u"walk", u"V-1AP", u"walk"}, {u"run", u"V-1AP", u"run"}, {u"}"}});
    for (int i = 0; i < 4; ++i)
        doc.TranslationEntryIndexes[i] = -1;
    Run();
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1AQ"));
    EXPECT_EQ(engine.StripMorphemeMarks(doc.TranslationTargetWords[1]), CString(u"walks"));
    EXPECT_EQ(engine.StripMorphemeMarks(doc.TranslationTargetWords[2]), CString(u"runed"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
