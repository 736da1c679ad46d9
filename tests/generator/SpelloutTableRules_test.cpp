// Table and Suppletive Forms spellout rules in a whole run: the layer that
// fits each word gives its cell. User Defined rules described by the phrase
// their group stands for.
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/generator/SmallGrammarFixture.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class LayeredSpellout : public SmallGrammar {
protected:
    void SetUp() override
    {
        SmallGrammar::SetUp();
        doc.AllocateTargetLexicon();
        Group(4, 1, u"Nouns");
    }
    void Rule(int kind, const CString& layers, const CString& parsing = CString(), const CString& morpheme = CString(),
              const CString& baseForm = u"Current entry")
    {
        doc.SaveSpelloutRule(-1, 1, u"Nouns", kind, u"number", 1, layers, baseForm, morpheme, parsing, u"", TRUE,
                             u"", u"", u"", u"", u"", u"", u"", u"", 1, FALSE);
    }
    void Entry(int index, const CString& forms, const CString& entryId)
    {
        CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        nouns.Roots[index] = forms;
        nouns.EntryID[index] = entryId;
        nouns.Count = std::max(nouns.Count, index + 1);
    }
    void Run()
    {
        engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, engine.WordCount, 5, 8, 1, 1, FALSE, FALSE, FALSE, FALSE, 0);
    }
    // The verse's one noun, "dog", spelled out afresh under another label.
    void RunNounWithLabel(const char16_t* label)
    {
        doc.TranslationFeatures[1] = label;
        doc.TranslationTargetWords[1] = u"dog";
        doc.TranslationHistory[1].Empty();
        Run();
    }
};

TEST_F(LayeredSpellout, ATableRuleTakesTheCellOfTheLastLayerThatFits)
{
    // The first layer fits every noun, the second only plural ones.
    Rule(3,
         u"Any|^^>|<1|1|All@^^|60|40|Form@^^|en|~!!~"
         u"Plural|P,^^>|<1|1|All@^^|60|40|Form@^^|s|~!!~",
         u"Pl");
    LoadVerse(doc, engine, {{u"{"}, {u"dog", u"N-1AaP", u"dog"}, {u"ox", u"N-1AaS", u"ox"}, {u"}"}});
    doc.TranslationEntryIndexes[1] = doc.TranslationEntryIndexes[2] = -1;
    Run();
    EXPECT_EQ(engine.StripMorphemeMarks(doc.TranslationTargetWords[1]), CString(u"dogs"));
    EXPECT_EQ(engine.StripMorphemeMarks(doc.TranslationTargetWords[2]), CString(u"oxen"));
    // The histories name the layer, row and column that applied.
    EXPECT_GE(doc.TranslationHistory[1].Find(u"@2@Plural@1@All@1@Form"), 0) << doc.TranslationHistory[1].ToUtf8();
    EXPECT_GE(doc.TranslationHistory[2].Find(u"@1@Any@1@All@1@Form"), 0) << doc.TranslationHistory[2].ToUtf8();
    EXPECT_TRUE(script.Messages().empty());
}

// The Word importers write the base form "Current Entry": the word as it
// stands, as "Current entry" is.
TEST_F(LayeredSpellout, EitherSpellingOfTheCurrentEntryIsTheWordAsItStands)
{
    for (const char16_t* baseForm : {u"Current entry", u"Current Entry"}) {
        SCOPED_TRACE(CString(baseForm).ToUtf8());
        doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Rules_Spellout");
        Rule(3, u"Any|^^>|<1|1|All@^^|60|40|Form@^^|en|~!!~", u"Pl", CString(), baseForm);
        doc.MarkRulesStale(4);
        LoadVerse(doc, engine, {{u"{"}, {u"ox", u"N-1AaS", u"ox"}, {u"}"}});
        doc.TranslationEntryIndexes[1] = -1;
        Run();
        EXPECT_EQ(engine.StripMorphemeMarks(doc.TranslationTargetWords[1]), CString(u"oxen"));
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(LayeredSpellout, AWordOfFeaturesSeenBeforeTakesTheSameCellAndItsHistoryNamesIt)
{
    // The cell chosen for a word's features is kept with the rule: words of
    // the same features, in this verse and the next, take the same cell
    // and name it, and other features their own.
    Rule(3,
         u"Any|^^>|<1|1|All@^^|60|40|Form@^^|en|~!!~"
         u"Plural|P,^^>|<2|1|Two@,D,^^|Many@,M,^^|60|40|Form@^^|s|es|~!!~",
         u"Pl");
    for (int verse = 0; verse < 2; ++verse) {
        SCOPED_TRACE(verse);
        LoadVerse(doc, engine,
                  {{u"{"}, {u"dog", u"N-1AaPM", u"dog"}, {u"ox", u"N-1AaS", u"ox"}, {u"dog", u"N-1AaPM", u"dog"},
                   {u"cat", u"N-1AaPD", u"cat"}, {u"ox", u"N-1AaS", u"ox"}, {u"}"}});
        for (int i = 0; i < 7; ++i)
            doc.TranslationEntryIndexes[i] = -1;
        Run();
        const char16_t* const words[] = {u"doges", u"oxen", u"doges", u"cats", u"oxen"};
        const char16_t* const cells[] = {u"@2@Plural@2@Many@1@Form", u"@1@Any@1@All@1@Form",
                                         u"@2@Plural@2@Many@1@Form", u"@2@Plural@1@Two@1@Form",
                                         u"@1@Any@1@All@1@Form"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(engine.StripMorphemeMarks(doc.TranslationTargetWords[i + 1]), CString(words[i])) << i;
            EXPECT_GE(doc.TranslationHistory[i + 1].Find(cells[i]), 0) << doc.TranslationHistory[i + 1].ToUtf8();
        }
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(LayeredSpellout, ALabelWrittenBetweenTwoRunsOfTheVerseChoosesTheCellOfItsNewFeatures)
{
    // The same word at the same place is tried again after its label was
    // rewritten in the standing verse: what was kept for the old features
    // must not choose its cell.
    Rule(3,
         u"Any|^^>|<1|1|All@^^|60|40|Form@^^|en|~!!~"
         u"Plural|P,^^>|<2|1|Two@,D,^^|Many@,M,^^|60|40|Form@^^|s|es|~!!~",
         u"Pl");
    LoadVerse(doc, engine, {{u"{"}, {u"dog", u"N-1AaPM", u"dog"}, {u"}"}});
    doc.TranslationEntryIndexes[1] = -1;
    const struct {
        const char16_t* Label;
        const char16_t* Word;
        const char16_t* Cell;
    } cases[] = {{u"N-1AaPM", u"doges", u"@2@Plural@2@Many@1@Form"},
                 {u"N-1AaPD", u"dogs", u"@2@Plural@1@Two@1@Form"},
                 {u"N-1AaS", u"dogen", u"@1@Any@1@All@1@Form"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.Label).ToUtf8());
        RunNounWithLabel(c.Label);
        EXPECT_EQ(engine.StripMorphemeMarks(doc.TranslationTargetWords[1]), CString(c.Word));
        EXPECT_GE(doc.TranslationHistory[1].Find(c.Cell), 0) << doc.TranslationHistory[1].ToUtf8();
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(LayeredSpellout, AWordWhoseFeaturesGrowInTheStandingVerseIsMatchedByItsNewLetters)
{
    // A plain rule asks for an M in the second place: the word at the same
    // place is tried again after its label gained or lost a letter, so its
    // groups begin elsewhere than the last time.
    Rule(0, u",M,^^", u"Pl", u"es");
    LoadVerse(doc, engine, {{u"{"}, {u"dog", u"N-1AaS", u"dog"}, {u"}"}});
    doc.TranslationEntryIndexes[1] = -1;
    const struct {
        const char16_t* Label;
        const char16_t* Word;
    } cases[] = {{u"N-1AaS", u"dog"}, {u"N-1AaSM", u"doges"}, {u"N-1AaS", u"dog"}, {u"N-1AaSMP", u"doges"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.Label).ToUtf8());
        RunNounWithLabel(c.Label);
        EXPECT_EQ(engine.StripMorphemeMarks(doc.TranslationTargetWords[1]), CString(c.Word));
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(LayeredSpellout, ASuppletiveRuleGivesTheFormOfTheWordsOwnLayer)
{
    Rule(5, u"17>|<1|2|Number@^^|60|40|Singular@S,^^|40|Plural@P,^^|man|men|~!!~"
            u"18>|<1|2|Number@^^|60|40|Singular@S,^^|40|Plural@P,^^|child|children|~!!~");
    Entry(0, u"man|", u"17");
    Entry(1, u"child|", u"18");
    Entry(2, u"dog|", u"19");
    LoadVerse(doc, engine,
              {{u"{"}, {u"man", u"N-1AaP", u"man"}, {u"child", u"N-1AaP", u"child"}, {u"man", u"N-1AaS", u"man"},
               {u"dog", u"N-1AaP", u"dog"}, {u"}"}});
    const int entries[] = {0, 0, 1, 0, 2, 0};
    for (int i = 0; i < 6; ++i)
        doc.TranslationEntryIndexes[i] = entries[i];
    Run();
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"men"));
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"children"));
    EXPECT_GE(doc.TranslationHistory[2].Find(u"child@children@"), 0) << doc.TranslationHistory[2].ToUtf8();
    // The singular's cell is its own form, and an entry without a layer of
    // its own keeps its word.
    EXPECT_EQ(doc.TranslationTargetWords[3], CString(u"man"));
    EXPECT_EQ(doc.TranslationTargetWords[4], CString(u"dog"));
    EXPECT_TRUE(doc.TranslationHistory[4].IsEmpty()) << doc.TranslationHistory[4].ToUtf8();
    EXPECT_TRUE(script.Messages().empty());
}

// A passage makes a generator per verse over one document: every verse
// reads a Table, Suppletive Forms or Phrase Builder rule's tables as the
// first did, and a table the document rewrote afresh.
TEST_F(LayeredSpellout, EveryVerseReadsTheRulesTablesAsTheFirstAndARewrittenOneAfresh)
{
    struct Case {
        const char* name;
        int kind;
        const char16_t *before, *after;
        const char16_t *beforeWord, *afterWord;
    } cases[] = {
        {"table", 3, u"Any|^^>|<1|1|All@^^|60|40|Form@^^|en|~!!~Plural|P,^^>|<1|1|All@^^|60|40|Form@^^|s|~!!~",
         u"Any|^^>|<1|1|All@^^|60|40|Form@^^|en|~!!~Plural|P,^^>|<1|1|All@^^|60|40|Form@^^|es|~!!~", u"dogs",
         u"doges"},
        {"suppletive", 5, u"17>|<1|2|Number@^^|60|40|Singular@S,^^|40|Plural@P,^^|dog|dogz|~!!~",
         u"17>|<1|2|Number@^^|60|40|Singular@S,^^|40|Plural@P,^^|dog|hounds|~!!~", u"dogz", u"hounds"},
        {"phrase builder", 4,
         u"Builder|>|<1|2|Plural@~|N-P,>|<60|40|Base@|40|After@|Current entry|-ie|~!!~",
         u"Builder|>|<1|2|Plural@~|N-S,>|<60|40|Base@|40|After@|Current entry|-ie|~!!~", u"dogie", u"dog"},
    };
    Entry(0, u"dog|", u"17");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Rules_Spellout");
        // A Phrase Builder rule's morpheme "0" sets no feature.
        Rule(c.kind, c.before, CString(), c.kind == 4 ? u"0" : u"");
        doc.MarkRulesStale(4);
        auto verse = [&] {
            CExecuteRules next;
            next.Document = &doc;
            LoadVerse(doc, next, {{u"{"}, {u"dog", u"N-1AaP", u"dog"}, {u"}"}});
            doc.TranslationEntryIndexes[0] = doc.TranslationEntryIndexes[2] = -1;
            doc.TranslationEntryIndexes[1] = 0;
            next.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, next.WordCount, 5, 8, 1, 1, FALSE, FALSE, FALSE, FALSE, 0);
            return next.StripMorphemeMarks(doc.TranslationTargetWords[1]);
        };
        EXPECT_EQ(verse(), CString(c.beforeWord));
        EXPECT_EQ(verse(), CString(c.beforeWord));
        doc.CurrentDatabase->Connection().Execute(u"UPDATE Rules_Spellout SET RulesParsing = '" +
                                                  std::u16string(c.after) + u"'");
        doc.MarkRulesStale(4);
        EXPECT_EQ(verse(), CString(c.afterWord));
    }
    EXPECT_TRUE(script.Messages().empty());
}

// The verbs' Add Word rule gives inserted-word entry 1, so the User Defined
// group 1 stands for verb phrases.
class UserDefinedSpellout : public SmallGrammar {
protected:
    void SetUp() override
    {
        SmallGrammar::SetUp();
        Group(4, 2, u"Verbs");
        doc.SaveSpelloutRule(-1, 2, u"Verbs", 0, u"future", 4, u"", u"Current entry", u"will", u"Aux", u"", TRUE, u"",
                             u"", u"", u"", u"", u"", u"", u"", 1, FALSE);
        LoadVerse(doc, engine, {{u"{"}, {u"will", u"Aux", u"will"}, {u"}"}});
        engine.CurrentRuleType = 4;
        engine.CurrentCategory = 106;
        engine.CurrentGroup = 1;
        engine.CurrentGroupName = u"Verb - Aux";
        engine.CurrentRule = 1;
        engine.CurrentPosition = 1;
    }
};

TEST_F(UserDefinedSpellout, ARuleIsDescribedByThePhraseItsGroupStandsFor)
{
    ASSERT_EQ(engine.GetPhraseTypeForEntry(), 102);
    const CString codes = u"^A,^";
    const CString asVerbPhrase = doc.DescribeFeatureCodes(102, codes, CString());
    ASSERT_NE(asVerbPhrase, doc.DescribeFeatureCodes(106, codes, CString()));

    engine.StepMode = TRUE;
    window.AlwaysStep = true;
    const CString rule = u"1\r\n0\r\n0\r\n" + codes + u"\r\nCurrent entry\r\n\r\n\r\n\r\n\r\n~~~~~~";
    engine.ApplySpelloutRule(rule);
    const std::vector<CString> shown = window.Messages();
    EXPECT_NE(std::find(shown.begin(), shown.end(), u"Rule's features are: \r\n" + asVerbPhrase), shown.end());

    // Why the word fails is told of its verb phrase.
    const CString explained = engine.MatchWordAgainstConstituent(106, u"^B^", codes);
    EXPECT_EQ(explained.Find(u"  Specifically, the VP in this verse has a "), 0) << explained.ToUtf8();
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
