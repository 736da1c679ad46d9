#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/generator/SmallGrammarFixture.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The callback window that also notes whether a run was in progress when
// the rule progress was shown.
class BusyWatchingCallbacks : public CRecordingCallbacks {
public:
    std::vector<int> BusyCounts;
    void ShowRuleProgress(int t, int c, int g, int r) override
    {
        BusyCounts.push_back(GeneratorBusyCount);
        CRecordingCallbacks::ShowRuleProgress(t, c, g, r);
    }
};

class Driver : public SmallGrammar {
protected:
    // A transfer rule and a spellout rule after it.
    void TwoRules(int includePreviousVerse = 0)
    {
        Group(10, 1, u"T1");
        StructureRule(0, u"T1", 1, u"first", TRUE, u"", includePreviousVerse);
        Group(4, 1, u"S1");
        SpelloutRule(1, u"S1", u"one");
    }
    int Run(int mode, RuleBreakpoint bp = {})
    {
        return engine.ExecuteRulesOnVerse(bp.RuleType, bp.Category, bp.Group, bp.Rule, bp.Position,
                                          engine.WordCount, 5, 8, 1, 1, FALSE, FALSE, FALSE, FALSE, mode);
    }
    BusyWatchingCallbacks busyWindow;
};

TEST_F(Driver, AnEmptyVerseDoesNothing)
{
    TwoRules();
    engine.Window = &busyWindow;
    engine.CallbacksToDevelopmentView = TRUE;
    EXPECT_EQ(engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, 0, 5, 8, 1, 1, FALSE, FALSE, FALSE, FALSE, 0), 0);
    EXPECT_TRUE(busyWindow.Calls.empty());
    EXPECT_EQ(GeneratorBusyCount, 0);
}

TEST_F(Driver, ARunIsBusyWhileItRunsAndNotAfterwardsWhicheverWayItEnds)
{
    TwoRules();
    engine.Window = &busyWindow;
    engine.CallbacksToDevelopmentView = TRUE;
    LoadVerse(doc, engine, {{u"{"}, {u"dog", u"N-1A", u"dog"}, {u"}"}});
    engine.Window = &busyWindow;
    EXPECT_EQ(Run(0), 3);
    EXPECT_EQ(GeneratorBusyCount, 0);
    ASSERT_EQ(busyWindow.BusyCounts.size(), 3u) << "two rules and the end of the run";
    for (int busy : busyWindow.BusyCounts)
        EXPECT_EQ(busy, 1);
    EXPECT_FALSE(doc.GeneratedText.IsEmpty()) << "the run went to its end";

    // Mode 2 asks before every rule whether to stop; the verse is untouched.
    busyWindow.BusyCounts.clear();
    busyWindow.StopAtPoll = 1;
    LoadVerse(doc, engine, {{u"{"}, {u"dog", u"N-1A", u"dog"}, {u"}"}});
    doc.GeneratedText.Empty();
    EXPECT_EQ(Run(2), -1);
    EXPECT_EQ(busyWindow.Polls, 1);
    EXPECT_TRUE(busyWindow.BusyCounts.empty());
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ dog }"));
    EXPECT_EQ(GeneratorBusyCount, 0);

    // A stop after the first rule.
    busyWindow.Polls = 0;
    busyWindow.StopAtPoll = 2;
    EXPECT_EQ(Run(2), -1);
    EXPECT_EQ(busyWindow.BusyCounts.size(), 1u);
    EXPECT_EQ(GeneratorBusyCount, 0);
}

TEST_F(Driver, AVerseThatOutgrowsItsArraysStopsThere)
{
    TwoRules();
    engine.CallbacksToDevelopmentView = TRUE;
    // A full verse whose two-word entry cannot be split after Transfer.
    LoadVerse(doc, engine, {{u"{"}, {u"grandfather", u"N-1A", u"grand[x]"}});
    for (int i = 2; i < CQM1Doc::MaxVerseTokens; ++i)
        doc.TranslationSourceWords[i] = u"x";
    engine.WordCount = CQM1Doc::MaxVerseTokens;
    // What the verse before left: none of it is this verse's text.
    doc.GeneratedText = u"The previous verse's sentence.";
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(Run(0), CQM1Doc::MaxVerseTokens);
    EXPECT_EQ(script.Messages().size(), 1u);
    EXPECT_TRUE(engine.VerseOverflow);
    EXPECT_TRUE(doc.GeneratedText.IsEmpty());
    EXPECT_EQ(GeneratorBusyCount, 0);
}

TEST_F(Driver, BreakpointsAreReachedAtTheirPositionTransferRulesInAnyCategory)
{
    TwoRules();
    // A Find/Replace rule works at the first position only, where its
    // breakpoint is reached whichever position it names.
    Group(9, 1, u"F1");
    FindReplaceRule(u"F1", u"comma");
    struct Case {
        RuleBreakpoint bp;
        bool reached;
    };
    const Case cases[] = {
        {{10, 3, 1, 1, 2}, true},    // the transfer rule's category does not count
        {{4, 1, 1, 1, 1}, true},     // spellout rule 1 of group 1, category 1
        {{4, 2, 1, 1, 1}, false},    // ... but not in another category
        {{10, 1, 1, 1, 3}, false},   // positions at the word count are never reached
        {{10, 1, 1, 2, 0}, false},   // no such rule
        {{9, 1, 1, 1, 3}, true},
    };
    for (const Case& c : cases) {
        window.Calls.clear();
        window.Steps.clear();
        LoadVerse(doc, engine, {{u"{"}, {u"dog", u"N-1A", u"dog"}, {u"}"}});
        Run(1, c.bp);
        const bool reached =
            std::find(window.Calls.begin(), window.Calls.end(), "SetSelectedWord -1") != window.Calls.end();
        EXPECT_EQ(reached, c.reached) << c.bp.RuleType << " " << c.bp.Category << " " << c.bp.Position;
    }
}

TEST_F(Driver, GoToNextWordTurnsStepModeBackOnAfterThePosition)
{
    // The breakpoint names a switched-off rule: its skip is the one step
    // shown, and the choice made there decides what follows.
    Group(10, 1, u"T1");
    StructureRule(0, u"T1", 1, u"off", FALSE);
    StructureRule(0, u"T1", 1, u"on", TRUE);
    Group(4, 1, u"S1");
    SpelloutRule(1, u"S1", u"one");
    for (bool nextWord : {false, true}) {
        window.Steps.clear();
        window.Choices = {nextWord ? CRecordingCallbacks::NextWord() : CRecordingCallbacks::Finish()};
        window.AlwaysStep = true;
        LoadVerse(doc, engine, {{u"{"}, {u"dog", u"N-1A", u"dog"}, {u"}"}});
        Run(1, {10, 1, 1, 1, 5});
        ASSERT_FALSE(window.Steps.empty());
        EXPECT_EQ(window.Steps[0].Message, CString(u"This rule is turned off so it won't be executed now."));
        if (!nextWord) {
            EXPECT_EQ(window.Steps.size(), 1u) << "Finish Generation shows no more steps";
            continue;
        }
        // Step mode came back after the skipped rule: the next Transfer
        // rule shows its steps at the noun, then the spellout rule
        // announces itself.
        const std::vector<CString> m = window.Messages();
        ASSERT_GE(m.size(), 3u);
        EXPECT_EQ(m[1], CString(u"This constituent highlighted in red is a Noun so this rule may apply here."));
        EXPECT_NE(std::find_if(m.begin(), m.end(),
                               [](const CString& s) {
                                   return s.Find(u"Ready to begin executing the following rule:\r\nRule Type - "
                                                 u"Spellout") == 0;
                               }),
                  m.end());
        EXPECT_FALSE(engine.GoToNextWord);
    }
}

TEST_F(Driver, ThePreviousSentenceIsCopiedInFrontAndRemovedAgain)
{
    LoadVerse(doc, engine, {{u"{"}, {u"a", u"N-1A", u"a"}, {u"}"}});
    doc.TranslationHistory[1] = u"kept";
    const char16_t* previous[] = {u"{", u"he", u"went", u"}", u"{"};
    for (int i = 0; i < 5; ++i) {
        doc.PreviousVerseSourceWords[i] = previous[i];
        doc.PreviousVerseTargetWords[i] = previous[i];
        doc.PreviousVerseEntryIndexes[i] = 10 + i;
    }
    EXPECT_EQ(engine.CopyPreviousSentence(3), 7);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ he went } { a }"));
    EXPECT_EQ(doc.TranslationEntryIndexes[2], 12);
    EXPECT_EQ(doc.TranslationHistory[5], CString(u"kept"));
    EXPECT_TRUE(doc.TranslationHistory[1].IsEmpty());
    EXPECT_EQ(engine.RemovePreviousSentence(7), 3);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ a }"));
    EXPECT_EQ(doc.TranslationHistory[1], CString(u"kept"));
}

// The verse waits aside while the sentence is preprocessed: a long verse
// takes the sentence as long as both fit, and one too long for it runs its
// rules without it, told once, never stopped as an overflow.
TEST_F(Driver, ALongVerseTakesThePreviousSentenceWhenBothFitAndGoesOnWithoutItOtherwise)
{
    struct Case {
        int words;
        bool copied;
    };
    for (const Case c : {Case{480, true}, Case{496, true}, Case{497, false}, Case{499, false}}) {
        SCOPED_TRACE(c.words);
        script.ClearMessages();
        doc.GeneratedText.Empty();
        // Each case a verse of its own, as a run starts it.
        engine.PreviousSentenceRefused = FALSE;
        LoadVerse(doc, engine, {{u"{"}});
        for (int i = 1; i < c.words; ++i)
            doc.TranslationSourceWords[i] = u"w";
        engine.WordCount = c.words;
        const char16_t* previous[] = {u"{", u"he", u"went", u"}"};
        for (int i = 0; i < 4; ++i)
            doc.PreviousVerseSourceWords[i] = previous[i];
        if (!c.copied)
            script.AnswerMessageBox(IDOK);
        EXPECT_EQ(engine.CopyPreviousSentence(c.words), c.copied ? c.words + 4 : c.words);
        EXPECT_EQ(doc.TranslationSourceWords[1], CString(c.copied ? u"he" : u"w"));
        EXPECT_FALSE(engine.VerseOverflow);
        if (c.copied) {
            EXPECT_TRUE(script.Messages().empty());
            EXPECT_EQ(engine.RemovePreviousSentence(c.words + 4), c.words);
        } else {
            ASSERT_EQ(script.MessageTexts().size(), 1u);
            EXPECT_EQ(script.MessageTexts()[0].Find(u"Attention: The current rule requires the last sentence of "
                                                    u"the previous verse to be copied in.  However, the verse and "
                                                    u"that sentence together would have more than 500 words"),
                0);
        }
        EXPECT_EQ(doc.TranslationSourceWords[0], CString(u"{"));
        EXPECT_EQ(doc.TranslationSourceWords[c.words - 1], CString(u"w"));
    }

    // The whole run over a verse too long for the sentence: the Transfer
    // rule and the rest run, and the verse gets its text.
    TwoRules(-1);
    script.ClearMessages();
    LoadVerse(doc, engine, {{u"{"}, {u"a", u"N-1A", u"a"}});
    for (int i = 2; i < 498; ++i)
        doc.TranslationSourceWords[i] = u"w";
    doc.TranslationSourceWords[498] = u"}";
    engine.WordCount = 499;
    doc.GeneratedText.Empty();
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(Run(0), 499);
    EXPECT_FALSE(engine.VerseOverflow);
    EXPECT_EQ(script.Messages().size(), 1u);
    EXPECT_FALSE(doc.GeneratedText.IsEmpty());
}

TEST_F(Driver, ATransferRuleNeedingAMissingPreviousSentenceSaysSo)
{
    TwoRules(-1);
    LoadVerse(doc, engine, {{u"{"}, {u"a", u"N-1A", u"a"}, {u"}"}});
    window.AlwaysStep = true;
    EXPECT_EQ(Run(1, {10, 1, 1, 1, 0}), 3);
    ASSERT_GE(window.Steps.size(), 2u);
    EXPECT_EQ(window.Steps[1].Message.Find(u"The transfer rule that will be executed now requires the previous "
                                           u"sentence to be available.  However, that sentence was not available"),
              0);
    for (const GrammarSpyStep& step : window.Steps)
        EXPECT_LT(step.Message.Find(u"has now been removed"), 0);
}

TEST_F(Driver, DefaultFeatureCharactersGoToEveryWordOfTheRulesCategory)
{
    LoadVerse(doc, engine, {{u"{"}, {u"go", u"V-1A"}, {u"dog", u"N-1A"}, {u"see", u"V-1A"}, {u"}"}});
    engine.CurrentCategory = 2;
    engine.AppendDefaultFeatureCharacters(u"S3\r\n1\r\n");
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"V-1AS3"));
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"N-1A"));
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"V-1AS3"));
    engine.AppendDefaultFeatureCharacters(u"S3");
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"V-1AS3")) << "no line end, nothing appended";
    // A word whose category changed meanwhile is of the category it has now.
    doc.TranslationFeatures[2] = u"V-1A";
    doc.TranslationFeatures[3] = u"N-1AS3";
    engine.AppendDefaultFeatureCharacters(u"T\r\n");
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"V-1AS3T"));
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1AT"));
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"N-1AS3"));
}

// A clitic rule of the clause category, stored as its editor stores it,
// goes into the generated text at the clause's end.
TEST_F(Driver, AClauseCliticIsPlacedInTheGeneratedText)
{
    Group(6, 105, u"Questions");
    doc.WriteCliticRule(-1, 105, u"Questions", u"question particle", 2, u"ka (Q)", u"Q", u"", u"", u"", u"", TRUE,
                        FALSE, u"{~|c-\r\n}~|", u"", FALSE);
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"(", u"NP-"}, {u"dog", u"N-1A", u"dog"}, {u")"}, {u"(", u"VP-"},
               {u"run", u"V-1A", u"runs"}, {u")"}, {u"}"}});
    Run(0);
    EXPECT_EQ(doc.GeneratedText, CString(u"dog runs ka"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

namespace {

TEST_F(Driver, RulesFoundThroughTheGroupIndexAreTheDocumentsOwn)
{
    Group(10, 1, u"T1");
    StructureRule(0, u"T1", 1, u"first", TRUE);
    StructureRule(0, u"T1", 3, u"second", TRUE, u"", -1);
    Group(10, 1, u"T2");
    StructureRule(0, u"T2", 1, u"third", FALSE);
    Group(4, 1, u"S1");
    SpelloutRule(1, u"S1", u"one");
    SpelloutRule(1, u"S1", u"two");
    Group(4, 1, u"S0");
    SpelloutRule(1, u"S0", u"zero");
    Group(4, 2, u"S2");
    SpelloutRule(2, u"S2", u"verb");
    struct Query {
        int type, category;
        const char16_t* group;
        int n;
    };
    // Families and categories in turn, with the document's loaded rules
    // replaced in between by a family the run does not ask for.
    const Query queries[] = {{10, 1, u"T1", 1}, {10, 3, u"T1", 2}, {10, 1, u"T2", 1}, {4, 1, u"S1", 1},
                             {4, 1, u"S1", 2},  {4, 2, u"S2", 1},  {4, 1, u"S1", 2},  {-1, 2, u"Past", 1},
                             {10, 1, u"T1", 2}, {4, 1, u"S0", 1},  {4, 1, u"S1", 3},  {10, 1, u"none", 1},
                             {4, 1, u"S1", 0}};
    int nonEmpty = 0;
    for (const Query& q : queries) {
        if (q.type == -1) {
            doc.LoadRules(q.type, q.category, q.group, q.n);
            continue;
        }
        const CString indexed = engine.LoadRuleOfRun(q.type, q.category, q.group, q.n);
        EXPECT_EQ(indexed, doc.LoadRules(q.type, q.category, q.group, q.n))
            << q.type << " " << q.category << " " << CString(q.group).ToUtf8() << " " << q.n;
        nonEmpty += !indexed.IsEmpty();
    }
    EXPECT_EQ(nonEmpty, 9);
    // A rule written meanwhile is seen.
    SpelloutRule(1, u"S1", u"three");
    EXPECT_FALSE(engine.LoadRuleOfRun(4, 1, u"S1", 3).IsEmpty());
}

}  // namespace

namespace {

class DriverAcrossVerses : public Driver {
protected:
    // The rules a new run for the next verse hands out, as a passage run
    // builds one per verse.
    std::vector<std::string> NextVerseHandsOut()
    {
        CExecuteRules next;
        next.Document = &doc;
        LoadVerse(doc, next, {{u"{"}, {u"dog", u"N-1A", u"dog"}, {u"king", u"N-1A", u"king"}, {u"}"}});
        std::vector<std::string> rules;
        next.CurrentRuleType = next.CurrentCategory = next.CurrentGroup = next.CurrentRule = -1;
        next.BuildVerseWordList();
        while (next.GetNextRule() && rules.size() < 100) {
            std::string rule = std::to_string(next.CurrentRuleType) + " " + next.CurrentGroupName.ToUtf8() + " " +
                std::to_string(next.CurrentRule);
            // The text the run would apply, by its rule name's mark.
            const CString& text =
                next.LoadRuleOfRun(next.CurrentRuleType, next.CurrentCategory, next.CurrentGroupName, next.CurrentRule);
            rule += text.IsEmpty() ? " (no text)" : text.Find(u"queen") >= 0 ? " queen" : "";
            rules.push_back(rule);
        }
        return rules;
    }
    // The row of transfer rule n of a group, for a rewrite.
    int TransferRow(const CString& group, int n)
    {
        if (!doc.OpenDatabase(doc.CurrentLanguage))
            return -2;
        return doc.FindExactGroupRule(u"Rules_Transfer", u"GroupName", group, CQM1Doc::AnyCategory, n);
    }
};

TEST_F(DriverAcrossVerses, TheNextVerseSeesEveryRuleWrittenAfterTheVerseBefore)
{
    Group(10, 1, u"T1");
    StructureRule(0, u"T1", 1, u"first", TRUE);
    StructureRule(0, u"T1", 1, u"second", TRUE, u"Aking");
    Group(4, 1, u"S1");
    SpelloutRule(1, u"S1", u"one");
    using Rules = std::vector<std::string>;
    struct Step {
        const char* write;
        std::function<void()> run;
        Rules expected;
    };
    const Step steps[] = {
        {"nothing yet", [] {}, Rules{"10 T1 1", "10 T1 2", "4 S1 1"}},
        {"status off", [&] { doc.SetRuleStatus(10, 1, u"T1", 1, 0, TRUE); }, Rules{"10 T1 2", "4 S1 1"}},
        {"trigger word no verse word matches",
         [&] {
             doc.SaveStructureRule(TransferRow(u"T1", 2), u"T1", 1, u"second", u"Aqueen", u"Aunmatched~|N--*-",
                                   u"Aunmatched~|N-~|~|-*-", 2, u"", u"", u"", -1, u"", u"", u"", u"", 0, u"", u"",
                                   u"", 0, TRUE);
             doc.MarkRulesStale(10);
         },
         Rules{"4 S1 1"}},
        {"rule added to a new group",
         [&] {
             Group(10, 1, u"T2");
             StructureRule(0, u"T2", 1, u"third", TRUE);
             doc.MarkRulesStale(10);
         },
         Rules{"10 T2 1", "4 S1 1"}},
        {"group renamed",
         [&] {
             ASSERT_TRUE(doc.RenameRuleGroup(10, 1, u"T2", u"T3", TRUE));
             doc.MarkRulesStale(10);
         },
         Rules{"10 T3 1", "4 S1 1"}},
        {"status on again, its trigger word back in the verse",
         [&] {
             doc.SetRuleStatus(10, 1, u"T1", 1, 1, TRUE);
             doc.SaveStructureRule(TransferRow(u"T1", 2), u"T1", 1, u"second", u"Aking", u"Aqueen~|N--*-",
                                   u"Aqueen~|N-~|~|-*-", 2, u"", u"", u"", -1, u"", u"", u"", u"", 0, u"", u"", u"",
                                   0, TRUE);
             doc.MarkRulesStale(10);
         },
         Rules{"10 T1 1", "10 T1 2 queen", "10 T3 1", "4 S1 1"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.write);
        s.run();
        EXPECT_EQ(NextVerseHandsOut(), s.expected);
    }
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
