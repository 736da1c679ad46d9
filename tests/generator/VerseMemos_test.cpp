// What the generator keeps of the verse between rule applications (each
// position's phrase and clause features) holds only while the verse stands:
// after any write the next rule reads the verse as it is.
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "tests/generator/MatchFixture.h"
#include "tests/generator/SmallGrammarFixture.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// What passing the rejected positions for a rule leaves, and the features
// built where it stopped.
struct PassOutcome {
    int Category = 0, From = 0, Stop = 0;
    bool Passed = false, Cursor = false;
    int PassedCategory = 0, PositionCategory = 0, PrefixLength = 0;
    BOOL RuleApplied = FALSE;
    CString Features;
    bool operator==(const PassOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PassOutcome& o)
{
    return out << "category " << o.Category << " from " << o.From << ": stop " << o.Stop << (o.Passed ? " passed" : "")
               << (o.Cursor ? " cursor" : "") << " category " << o.PassedCategory << "/" << o.PositionCategory
               << " prefix " << o.PrefixLength << " applied " << o.RuleApplied << " \"" << o.Features.ToUtf8()
               << "\"";
}

class VerseMemos : public MatchTest {
protected:
    // { (NP big dog) run [ (NP cat) ] }
    void SetUp() override
    {
        MatchTest::SetUp();
        Verse({{u"{", u"C-D"},
               {u"(", u"NP-S"},
               {u"big", u"Adj-1A"},
               {u"dog", u"N-1AbS"},
               {u")"},
               {u"run", u"V-1AP"},
               {u"[", u"C-R"},
               {u"(", u"NP-T"},
               {u"cat", u"N-1AbS"},
               {u")"},
               {u"]"},
               {u"}"}});
    }

    CTestScript script;

    // Every rule category a pass is for, from every position, as the
    // verse driver asks: the rule's category checked first (which prepares
    // the pass), the features built where a word passed. Type 11 does
    // nothing at a position.
    static std::vector<PassOutcome> EveryPass(CExecuteRules& engine)
    {
        std::vector<PassOutcome> outcomes;
        for (const int category : {1, 2, 3, 101, 105, 107}) {
            for (int from = 0; from < engine.WordCount; ++from) {
                AimAtRule(engine, 11, category, u"Group", 1, 0);
                engine.PassesCategoryCheck();
                engine.CurrentPosition = from;
                engine.PositionCategory = engine.LabelPrefixLength = -1;
                engine.RuleApplied = TRUE;
                engine.PositionFeatures = u"left";
                PassOutcome o;
                o.Category = category;
                o.From = from;
                o.Stop = engine.PassRejectedPositions(o.Cursor, o.Passed);
                if (o.Passed) {
                    o.PassedCategory = engine.PassedCategory;
                    engine.CurrentPosition = o.Stop;
                    engine.ApplyRuleAtPassedPosition(CString(u"0"));
                }
                o.PositionCategory = engine.PositionCategory;
                o.PrefixLength = engine.LabelPrefixLength;
                o.RuleApplied = engine.RuleApplied;
                o.Features = engine.PositionFeatures;
                outcomes.push_back(o);
            }
        }
        return outcomes;
    }
};

TEST_F(VerseMemos, AfterEveryKindOfWriteTheGeneratorReadsTheVerseAsANewOneWould)
{
    struct Write {
        const char* What;
        std::function<void()> Do;
    };
    const Write writes[] = {
        {"nothing written", [] {}},
        {"a word's features changed in place", [&] { doc.TranslationFeatures[3] += u"P"; }},
        {"a phrase's features set", [&] { doc.TranslationFeatures.SetAt(1, CString(u"NP-Q")); }},
        {"a clause's features through its element", [&] { doc.TranslationFeatures.ElementAt(6) = u"C-X"; }},
        {"a word of another category", [&] { doc.TranslationFeatures[2] = u"V-1AP"; }},
        {"a word inserted",
         [&] {
             ASSERT_TRUE(engine.InsertTokens(3, 1));
             doc.TranslationSourceWords[3] = u"old";
             doc.TranslationFeatures[3] = u"Adj-1A";
         }},
        {"a word removed", [&] { engine.RemoveTokens(2, 2); }},
        {"a closer where a word was", [&] { doc.TranslationSourceWords.GetData()[2] = u")"; }},
        {"the verse cut short", [&] { engine.WordCount -= 3; }},
        {"the labels copied from another verse",
         [&] {
             CStringArray other;
             other.Copy(doc.TranslationFeatures);
             other[4] = u"N-1AbP";
             doc.TranslationFeatures.Copy(other);
         }},
        {"every word written through the array's iterators",
         [&] {
             for (CString& word : doc.TranslationSourceWords)
                 if (word == u"cat")
                     word = u"(";
         }},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.What);
        // The generator has read the verse (and kept what it read) before
        // the write.
        EveryPass(engine);
        write.Do();
        CExecuteRules fresh;
        fresh.Document = &doc;
        fresh.WordCount = engine.WordCount;
        EXPECT_EQ(EveryPass(engine), EveryPass(fresh));
    }
    EXPECT_TRUE(script.Messages().empty());
}

// A build that reported a problem of the verse's brackets reports it again
// at the next rule: nothing of it is kept.
TEST_F(VerseMemos, AProblemOfTheVersesBracketsIsReportedAtEveryRule)
{
    Verse({{u"(", u"NP-S"}, {u"dog", u"N-1AbS"}, {u")"}});
    for (int rule = 1; rule <= 2; ++rule) {
        AimAtRule(engine, 11, 101, u"Group", rule, 0);
        script.AnswerMessageBox(IDOK);
        engine.ApplyRuleAtPosition(CString(u"0"));
        EXPECT_EQ(script.MessageTexts().size(), static_cast<std::size_t>(rule));
    }
}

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

// The transfer rule sets a feature of the clause; the verbs' table rule
// after it reads the clause's features at each of its verbs.
TEST_F(VerseMemosInARun, AClauseFeatureOneRuleSetsIsReadByTheNextRuleAtTheClausesWords)
{
    Group(10, 1, u"T1");
    doc.SaveStructureRule(-1, u"T1", 2, u"mood", u"", u"{~|c-\r\nArun~|V-\r\n}~|-*-",
                          u"{~|c-Q,~|~|\r\nArun~|V-~|~|\r\n}~|~|~|-*-", 2, u"", u"", u"", -1, u"", u"", u"", u"", 0,
                          u"", u"", u"", 0, FALSE);
    Group(4, 2, u"Verbs");
    doc.SaveSpelloutRule(-1, 2, u"Verbs", 3, u"mood", 1,
                         u"Any|^^>|<1|1|All@^^|60|40|Form@^^|s|~!!~"
                         u"Irrealis|^^Q,>|<1|1|All@^^|60|40|Form@^^|ed|~!!~",
                         u"Current entry", u"", u"Pa", u"", TRUE, u"", u"", u"", u"", u"", u"", u"", u"", 1, FALSE);
    LoadVerse(doc, engine,
              {{u"{", u"C-D"}, {u"walk", u"V-1AP", u"walk"}, {u"}"}, {u"{", u"C-D"}, {u"run", u"V-1AP", u"run"},
               {u"}"}});
    for (int i = 0; i < 6; ++i)
        doc.TranslationEntryIndexes[i] = -1;
    Run();
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"C-Q"));
    EXPECT_EQ(engine.StripMorphemeMarks(doc.TranslationTargetWords[1]), CString(u"walks"));
    EXPECT_EQ(engine.StripMorphemeMarks(doc.TranslationTargetWords[4]), CString(u"runed"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
