// Applying a rule at a position: the category check, the position values,
// the dispatch, and the structural rules through the real matcher and output.
#include "tests/generator/MatchFixture.h"

#include "platform/testing.h"
#include "tests/support/CategoryNameEntries.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

#define Z24 u"000000000000000000000000"

class ApplyRule : public MatchTest {
protected:
    // The rules' own database answers the source-language and reference
    // questions.
    void SetUp() override
    {
        MatchTest::SetUp();
        folder.CopyBuilt("English.mdb");
        folder.CopyBuilt("Ontology.mdb");
    }
    CTestProgramFolder folder;
    CTestScript script;

    // { dog run }: words outside phrases, as the structures below give them.
    void DogRunsPlain()
    {
        Verse({{u"{", u"C-D"}, {u"dog", u"N-1AbS"}, {u"run", u"V-1AP"}, {u"}"}});
        engine.CurrentPosition = 2;
    }

    // { (NP dog) (VP run) }, the rule tried at `position`.
    void DogRuns(int position)
    {
        Verse({{u"{", u"C-D"},
               {u"(", u"NP-S"},
               {u"dog", u"N-1AbS"},
               {u")"},
               {u"(", u"VP-"},
               {u"run", u"V-1AP"},
               {u")"},
               {u"}"}});
        engine.CurrentPosition = position;
    }

    void Rule(int type, int category, const char16_t* group = u"Group", int number = 1)
    {
        engine.CurrentRuleType = type;
        engine.CurrentCategory = category;
        engine.CurrentGroupName = group;
        engine.CurrentRule = number;
    }

    // A structural rule text: status, trigger words, noun indexes, the
    // per-structure options and the "-*-"-separated structure lists.
    static CString Structural(const CString& inputs, const CString& outputs, const CString& continueExecution = Z24,
                              const CString& triggerWords = CString(), const CString& status = u"1")
    {
        return status + u"\r\n" + triggerWords + u"\r\n\r\n" + continueExecution + u"\r\n" Z24 u"\r\n" Z24 u"\r\n" +
               inputs + u"~~~" + outputs + u"~~~0";
    }
};

TEST_F(ApplyRule, AClosingBracketEndsTheCallAtOnceForEveryRuleType)
{
    for (const char16_t* closer : {u"}", u")", u"]"}) {
        for (int type : {1, 9, 10, 11}) {
            Verse({{u"{", u"C-D"}, {closer}, {u"}"}});
            engine.CurrentPosition = 1;
            Rule(type, 105);
            Stepping();
            window.Calls.clear();
            window.Steps.clear();
            engine.RuleApplied = TRUE;
            EXPECT_EQ(engine.ApplyRuleAtPosition(u"1\r\n"), 3);
            EXPECT_FALSE(engine.RuleApplied);
            EXPECT_TRUE(window.Steps.empty());
            EXPECT_TRUE(window.Calls.empty());
        }
    }
}

TEST_F(ApplyRule, TheCategoryCheckSaysWhetherTheRuleMayApplyHere)
{
    struct Case {
        int Type;
        int Category;
        const char16_t* Group;
        int Position;
        const char16_t* Message;  // null: no category step
        int Extra;
        bool GoesOn;
    } cases[] = {
        {10, 107, u"Any", 5,
         u"This rule may appy to this word highlighted in red because this rule applies to all word syntactic "
         u"categories.",
         1, true},
        {10, 107, u"Any", 1, u"This constituent highlighted in red is not a word so this rule doesn't apply here.", 1,
         false},
        {10, 2, u"Verbs", 5, u"This constituent highlighted in red is a Verb so this rule may apply here.", 1, true},
        {4, 1, u"Nouns", 5, u"This constituent highlighted in red is not a Noun so this rule doesn't apply here.", 0,
         false},
        {10, 101, u"Phrases", 1, u"This constituent highlighted in red is a Noun Phrase so this rule may apply here.",
         1, true},
        // A category asked before, named as it was.
        {10, 2, u"Verbs", 1, u"This constituent highlighted in red is not a Verb so this rule doesn't apply here.", 1,
         false},
        // Find/Replace rules have no category.
        {9, 1, u"Punctuation", 0, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Position);
        DogRuns(c.Position);
        Rule(c.Type, c.Category, c.Group);
        Stepping();
        window.Steps.clear();
        window.Calls.clear();
        // A rule that is off shows that it goes on past the category check.
        engine.ApplyRuleAtPosition(Structural(CString(), CString(), Z24, CString(), u"0"));
        const std::vector<CString> m = Messages();
        if (!c.Message) {
            for (const CString& s : m)
                EXPECT_LT(s.Find(u"highlighted in red"), 0);
            continue;
        }
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m[0], CString(c.Message));
        EXPECT_EQ(window.Steps[0].Extra, c.Extra);
        EXPECT_EQ(window.Steps[0].Word, -1);
        const bool wentOn = m.size() > 1;
        EXPECT_EQ(wentOn, c.GoesOn);
        // The token is shown in red and scrolled to before the step.
        EXPECT_NE(std::find(window.Calls.begin(), window.Calls.end(), "HighlightWord " + std::to_string(c.Position) +
                                                                          " 1 1"),
                  window.Calls.end());
    }
}

TEST_F(ApplyRule, AUserDefinedCategoryIsNamedByItsGroupAndMatchesItsLabelExactly)
{
    Verse({{u"{", u"C-D"}, {u"(", u"Honorific"}, {u"sir", u"N-1AbS"}, {u")"}, {u"}"}});
    Rule(10, 106, u"Politeness - Honorific");
    Stepping();
    for (int position : {1, 2}) {
        window.Steps.clear();
        engine.CurrentPosition = position;
        engine.ApplyRuleAtPosition(Structural(CString(), CString(), Z24, CString(), u"0"));
        ASSERT_FALSE(window.Steps.empty());
        EXPECT_EQ(window.Steps[0].Message,
                  CString(position == 1 ? u"This constituent highlighted in red is a Honorific so this rule may apply "
                                          u"here."
                                        : u"This constituent highlighted in red is not a Honorific so this rule "
                                          u"doesn't apply here."));
    }
    EXPECT_EQ(engine.LabelPrefixLength, 0);
}

TEST_F(ApplyRule, PositionFeaturesAndHistorySignature)
{
    struct Case {
        int Category;
        int Position;
        const char16_t* Label;
        const char16_t* Expected;  // the part before the first "^" of the phrase and clause parts
    } cases[] = {
        {105, 0, u"C-IDp", u"^^IDp"},     // a clause: only the clause part
        {101, 1, u"NP-SNN", u"^SNN^"},    // a phrase: its own part, then its clause's
        {1, 2, u"N-1AbSD", u"SD^"},       // a noun: after the level, sense and index
        {2, 5, u"V-1APx", u"Px^"},        // a verb: after the level and sense
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Position);
        DogRuns(c.Position);
        doc.TranslationFeatures[c.Position] = c.Label;
        Rule(10, c.Category, u"Possession", 2);
        engine.ApplyRuleAtPosition(Structural(CString(), CString(), Z24, CString(), u"0"));
        EXPECT_EQ(engine.PositionFeatures.Left(CString(c.Expected).GetLength()), CString(c.Expected));
        EXPECT_EQ(engine.PositionFeatures.Find(u'^') >= 0, true);
        CString signature;
        signature.Format(u"@10@%i@Possession@2\r\n", c.Category);
        EXPECT_EQ(engine.HistorySignature, signature);
    }
}

TEST_F(ApplyRule, AWordAddedWithALongPrefixIsTriedOnItsOwnFeatureLetters)
{
    // One-letter abbreviations; a spellout rule added the second adjective
    // with the long prefix "Adj-". Both have the one feature letter "x", and
    // a trigger that asks for it finds both.
    SetShippedCategoryNames(doc);
    for (const char16_t* label : {u"A-1Ax", u"Adj-10x"}) {
        SCOPED_TRACE(CString(label).ToUtf8());
        Verse({{u"{", u"c-D"}, {u"(", u"j-"}, {u"good", label}, {u")"}, {u"}"}});
        engine.CurrentPosition = 2;
        Rule(10, 3, u"Possession", 2);
        engine.ApplyRuleAtPosition(Structural(CString(), CString(), Z24, CString(), u"0"));
        EXPECT_EQ(engine.PositionFeatures.Left(2), CString(u"x^"));

        Structure(10, 3, {{u"{", u"c-"}, {u"(", u"j-"}, {u".", u"A-x,"}, {u")"}, {u"}"}});
        EXPECT_EQ(engine.MatchInputStructure(FALSE), 1);
    }
}

// A word the pass over rejected positions stops at gets the features the
// full check builds there: a linker's phrase part starts with its phrase's
// category.
TEST_F(ApplyRule, AWordThePassStopsAtGetsTheFeaturesOfTheFullCheck)
{
    Verse({{u"{", u"C-D"}, {u"(", u"NP-AB"}, {u"man", u"N-1AbS"}, {u"with", u"Adp-1A"}, {u")"}, {u"}"}});
    const int linker = engine.GetLabelCategory(CString(u"Adp-1A"));
    ASSERT_TRUE(linker == 5 || linker == 6);
    Rule(10, linker, u"Possession", 2);
    const CString rule = Structural(CString(), CString(), Z24, CString(), u"0");
    // The check at the clause bracket asks for the rule's category once.
    engine.CurrentPosition = 0;
    engine.ApplyRuleAtPosition(rule);
    engine.CurrentPosition = 1;
    bool cursorShown = false, passed = false;
    engine.CurrentPosition = engine.PassRejectedPositions(cursorShown, passed);
    ASSERT_TRUE(passed);
    ASSERT_EQ(engine.CurrentPosition, 3);
    engine.ApplyRuleAtPassedPosition(rule);
    CString expected;
    engine.BuildPositionFeatures(3, expected);
    EXPECT_EQ(engine.PositionFeatures, expected);
    EXPECT_GE(engine.PositionFeatures.Find(u"^101AB^"), 0);
}

// One generator passes the same words for rule after rule: what a word's
// letter says for one rule's category must not answer for the next one's.
TEST_F(ApplyRule, ThePassStopsAtTheWordsOfEachRulesOwnCategoryInTurn)
{
    Verse({{u"{", u"C-D"}, {u"dog", u"N-1AbS"}, {u"run", u"V-1AP"}, {u"cat", u"N-1AbS"}, {u"walk", u"V-1AP"},
           {u"}"}});
    struct Case {
        int Category;
        int From;
        int Stop;
        bool Passed;
        int LeftCategory;  // of the last word passed over; -1: none passed
    } cases[] = {
        {1, 1, 1, true, -1},  {2, 1, 2, true, 1},  {1, 2, 3, true, 2},   {2, 1, 2, true, 1},
        {2, 3, 4, true, 1},   {3, 1, 6, false, 2}, {1, 4, 6, false, 2}, {1, 1, 1, true, -1},
    };
    const CString rule = Structural(CString(), CString(), Z24, CString(), u"0");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Category << " from " << c.From);
        Rule(10, c.Category, u"Group");
        // The check at the clause bracket asks for the rule's category.
        engine.CurrentPosition = 0;
        engine.ApplyRuleAtPosition(rule);
        engine.PositionCategory = -1;
        engine.CurrentPosition = c.From;
        bool cursorShown = false, passed = false;
        EXPECT_EQ(engine.PassRejectedPositions(cursorShown, passed), c.Stop);
        EXPECT_EQ(passed, c.Passed);
        if (c.Passed) {
            EXPECT_EQ(engine.PassedCategory, c.Category);
        }
        EXPECT_EQ(engine.PositionCategory, c.LeftCategory);
    }
    EXPECT_EQ(engine.GetLabelCategory(CString(u"N-1AbS")), 1);
    EXPECT_EQ(engine.GetLabelCategory(CString(u"V-1AP")), 2);
}

// What the pass and the features keep of the verse follows every change to
// its words and labels: a word given another category, a word turned into a
// closer, and a label given other features.
TEST_F(ApplyRule, ThePassAndTheFeaturesFollowTheVerseAsItChanges)
{
    Verse({{u"{", u"C-D"}, {u"dog", u"N-1AbS"}, {u"run", u"V-1AP"}, {u"cat", u"N-1AbS"}, {u"walk", u"V-1AP"},
           {u"}"}});
    const CString rule = Structural(CString(), CString(), Z24, CString(), u"0");
    auto pass = [&](int from, bool& passed) {
        Rule(10, 2, u"Group");
        engine.CurrentPosition = 0;
        engine.ApplyRuleAtPosition(rule);
        engine.CurrentPosition = from;
        bool cursorShown = false;
        engine.CurrentPosition = engine.PassRejectedPositions(cursorShown, passed);
        return engine.CurrentPosition;
    };
    bool passed = false;
    EXPECT_EQ(pass(1, passed), 2);
    EXPECT_TRUE(passed);
    EXPECT_EQ(pass(3, passed), 4);
    doc.TranslationFeatures[2] = u"N-1AbS";
    doc.TranslationFeatures[3] = u"V-1AP";
    EXPECT_EQ(pass(1, passed), 3);
    EXPECT_TRUE(passed);
    EXPECT_EQ(engine.PositionCategory, 1);
    doc.TranslationSourceWords[3] = u")";
    EXPECT_EQ(pass(1, passed), 4);
    EXPECT_TRUE(passed);

    // The features of a word, asked again after its label changed.
    engine.ApplyRuleAtPassedPosition(rule);
    EXPECT_EQ(engine.PositionFeatures.Left(2), CString(u"P^"));
    doc.TranslationFeatures[4] = u"V-1AX";
    EXPECT_EQ(pass(1, passed), 4);
    engine.ApplyRuleAtPassedPosition(rule);
    EXPECT_EQ(engine.PositionFeatures.Left(2), CString(u"X^"));
    CString expected;
    engine.BuildPositionFeatures(4, expected);
    EXPECT_EQ(engine.PositionFeatures, expected);
}

// The signature kept from one rule to the next: the number of the next rule
// of a group, with more or fewer digits, a rule of another group or type,
// and a signature changed from outside are each written afresh.
TEST_F(ApplyRule, TheHistorySignatureFollowsEveryRuleInTurn)
{
    struct Step {
        int Type;
        int Category;
        const char16_t* Group;
        int Rule;
        const char16_t* Expected;
    } steps[] = {
        {10, 101, u"Possession", 9, u"@10@101@Possession@9\r\n"},
        {10, 101, u"Possession", 10, u"@10@101@Possession@10\r\n"},
        {10, 101, u"Possession", 3, u"@10@101@Possession@3\r\n"},
        {10, 101, u"Possessive", 3, u"@10@101@Possessive@3\r\n"},
        {10, 1, u"Possessive", 3, u"@10@1@Possessive@3\r\n"},
        {2, 1, u"Possessive", 4, u"@2@1@Possessive@4\r\n"},
        {2, 1, u"Possessive", 4, u"@2@1@Possessive@4\r\n"},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++n);
        DogRuns(step.Category == 101 ? 1 : 2);
        Rule(step.Type, step.Category, step.Group, step.Rule);
        engine.ApplyRuleAtPosition(Structural(CString(), CString(), Z24, CString(), u"0"));
        EXPECT_EQ(engine.HistorySignature, CString(step.Expected));
    }
    // Changed from outside, the signature of the same group's next rule is
    // not built on it.
    engine.HistorySignature = u"@9@9@Other@1\r\n";
    Rule(2, 1, u"Possessive", 5);
    engine.ApplyRuleAtPosition(Structural(CString(), CString(), Z24, CString(), u"0"));
    EXPECT_EQ(engine.HistorySignature, CString(u"@2@1@Possessive@5\r\n"));
    // Nor is one written over in its own buffer, as long as it was, for the
    // same rule.
    engine.HistorySignature = u"@2@1@Possessivx@5\r\n";
    engine.ApplyRuleAtPosition(Structural(CString(), CString(), Z24, CString(), u"0"));
    EXPECT_EQ(engine.HistorySignature, CString(u"@2@1@Possessive@5\r\n"));
}

TEST_F(ApplyRule, RuleTypesWithNothingToDoAtAPositionCountAsAppliedAtOnce)
{
    for (int type : {11, 18, 19, 42}) {
        DogRuns(5);
        Rule(type, 2);
        const int words = engine.WordCount;
        EXPECT_EQ(engine.ApplyRuleAtPosition(u"1\r\n"), words);
        EXPECT_TRUE(engine.RuleApplied) << type;
    }
}

TEST_F(ApplyRule, StructuralRulesThatCannotApplySayWhy)
{
    struct Case {
        CString Text;
        const char16_t* Message;
    } cases[] = {
        {Structural(u"Arun~|V-", u"Arun~|V-Q,~|~|", Z24, CString(), u"0"),
         u"This rule is turned off so it won't be executed."},
        {Structural(u"Arun~|V-", u"Arun~|V-Q,~|~|", Z24, u"Bwalk,Arun,Brun"),
         nullptr},  // "Arun" triggers
        {Structural(u"Arun~|V-", u"Arun~|V-Q,~|~|", Z24, u"Bwalk,Brun"),
         u"None of the trigger words in this rule match this source word so this rule doesn't apply here."},
        {Structural(CString(), CString()),
         u"None of the input structures of this rule were found in this clause so this rule doesn't apply here."},
        {Structural(u"Awalk~|V-", u"Awalk~|V-Q,~|~|"),
         u"None of the input structures of this rule were found in this clause so this rule doesn't apply here."},
    };
    for (const Case& c : cases) {
        DogRunsPlain();
        Rule(10, 2);
        Stepping();
        window.Steps.clear();
        engine.ApplyRuleAtPosition(c.Text);
        if (c.Message) {
            EXPECT_FALSE(engine.RuleApplied);
            EXPECT_EQ(Messages().back(), CString(c.Message));
            EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1AP"));
        } else {
            EXPECT_TRUE(engine.RuleApplied);
        }
    }
}

// A phrase rule at a phrase whose words an earlier rule deleted (their target
// words emptied) is not tried there, and the step says why; while a word of
// the phrase is left, the rule is tried.
TEST_F(ApplyRule, APhraseRuleIsNotTriedOnAPhraseWhoseWordsAreAllDeleted)
{
    const CString deleted =
        u"This rule doesn't apply to this phrase because all of the words in this phrase have been deleted.";
    for (const char16_t* target : {u"", u"dog"}) {
        SCOPED_TRACE(*target ? "a word left" : "every word deleted");
        Verse({{u"{", u"C-D"},
               {u"(", u"NP-S"},
               {u"dog", u"N-1AbS", target},
               {u")"},
               {u"(", u"VP-"},
               {u"run", u"V-1AP", u"run"},
               {u")"},
               {u"}"}});
        engine.CurrentPosition = 1;
        Rule(10, 101, u"Phrases", 1);
        Stepping();
        window.Steps.clear();
        engine.ApplyRuleAtPosition(Structural(u"Adog~|N-", u"Adog~|N-Q,~|~|"));
        const std::vector<CString> steps = Messages();
        EXPECT_EQ(std::count(steps.begin(), steps.end(), deleted), *target ? 0 : 1);
        if (!*target) {
            EXPECT_FALSE(engine.RuleApplied);
            EXPECT_EQ(steps.back(), deleted);
            EXPECT_EQ(doc.TranslationFeatures[2], CString(u"N-1AbS"));
        }
    }
}

// The source analysis works on the source verse before any target word is
// chosen: its phrase rules are tried (their structures searched for) though
// no phrase has a target word.
TEST_F(ApplyRule, ASourceAnalyzingPhraseRuleIsTriedOnAVerseWithoutTargetWords)
{
    Verse({{u"{", u"C-D"}, {u"(", u"NP-S"}, {u"dog", u"N-1AbS"}, {u")"}, {u"}"}});
    engine.CurrentPosition = 1;
    Rule(2, 101, u"Phrases", 1);
    Stepping();
    window.Steps.clear();
    engine.ApplyRuleAtPosition(Structural(u"Awolf~|N-", u"Awolf~|N-Q,~|~|"));
    const std::vector<CString> steps = Messages();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), CString(u"None of the input structures of this rule were found in this clause so this "
                                    u"rule doesn't apply here."));
}

TEST_F(ApplyRule, AStructureNotFoundShowsAndReportsTheSameWithOrWithoutATrace)
{
    struct Case {
        const char16_t* Input;
        const char16_t* Output;
        bool Refused;
    } cases[] = {
        {u"Awalk~|V-", u"Awalk~|V-Z,~|~|", false},
        {u"Awalk~|V-", u"Awalk~|V-Z,", true},  // an entry short of its fields
    };
    for (const Case& c : cases) {
        for (const BOOL stepping : {FALSE, TRUE}) {
            SCOPED_TRACE(testing::Message() << CString(c.Output).ToUtf8() << (stepping ? " traced" : ""));
            CExecuteRules verse;
            verse.Document = &doc;
            verse.Window = &window;
            LoadVerse(doc, verse, {{u"{", u"C-D"}, {u"dog", u"N-1AbS"}, {u"run", u"V-1AP"}, {u"}"}});
            AimAtRule(verse, 10, 2, u"Group", 1, 2);
            verse.StepMode = stepping;
            window.AlwaysStep = stepping;
            const size_t reported = script.MessageTexts().size();
            if (c.Refused)
                script.AnswerMessageBox(IDOK);
            verse.ApplyRuleAtPosition(Structural(c.Input, c.Output));
            EXPECT_FALSE(verse.RuleApplied);
            EXPECT_EQ(script.MessageTexts().size(), reported + (c.Refused ? 1 : 0));
            // What a step shown next (a breakpoint's) gives the Grammar Spy.
            EXPECT_EQ(verse.GrammarSpyTexts[0], CString(c.Input));
            EXPECT_EQ(verse.GrammarSpyTexts[1], CString(c.Output));
        }
    }
}

TEST_F(ApplyRule, AStructureTheWordCannotTriggerEndsAsItsSearchWouldWithOrWithoutATrace)
{
    // The verb element as the rule writes it, at the verb "run" (sense
    // letter A).
    struct Case {
        const char16_t* Input;
        bool Applies;
    } cases[] = {
        {u"Arun~|V-", true},
        {u"Awalk~|V-", false},
        {u"Awalk,Arun~|V-", true},
        {u"run~|V-", false},    // the list holds the sense letter too
        {u"A~|V-", false},      // names no concept: compared at any verb
        {u"Awalk,~|V-", false}, // so is the empty item after a final ","
        {u"*Awalk~|V-", true},  // excluded concepts: any other verb
        {u"Awalk~|N-", false},  // no verb element to trigger
        {u"Awalk~|V--*-Arun~|V-", true},
        {u"Arun~|V--*-Awalk~|V-", true},  // found after one passed over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.Input).ToUtf8());
        const CString input = c.Input;
        // Each structure's output sets the tense: Z for the one of "walk".
        CString output;
        for (int start = 0; start <= input.GetLength();) {
            int end = input.Find(u"-*-", start);
            if (end < 0)
                end = input.GetLength();
            const CString structure = input.Mid(start, end - start);
            output += structure + (structure == u"Awalk~|V-" ? u"Z,~|~|" : u"Q,~|~|");
            if (end < input.GetLength())
                output += u"-*-";
            start = end + 3;
        }
        const CString rule = Structural(input, output);
        for (const BOOL traced : {FALSE, TRUE}) {
            DogRunsPlain();
            Rule(10, 2);
            engine.StepMode = traced;
            window.AlwaysStep = traced;
            window.Steps.clear();
            engine.ApplyRuleAtPosition(rule);
            EXPECT_EQ(engine.RuleApplied != FALSE, c.Applies);
            EXPECT_EQ(doc.TranslationFeatures[2], CString(c.Applies ? u"V-1AQ" : u"V-1AP"));
        }
        if (c.Applies)
            continue;
        // After a rule that applied (found records filled), what a step
        // shown next reads and the found records are left as the load and
        // the search leave them.
        engine.StepMode = FALSE;
        window.AlwaysStep = false;
        const CString applies = Structural(u"{~|c-\r\n.~|N-\r\nArun~|V-\r\n}~|",
                                           u"{~|c-~|~|\r\n.~|N-~|~|\r\nArun~|V-Q,~|~|\r\n}~|~|~|");
        auto state = [&] {
            std::vector<CString> s;
            for (int e = 0; e < CExecuteRules::FoundCapacity; ++e)
                s.push_back(engine.FoundInputConstituents[e] + u"|" + engine.TemporaryFoundInputConstituents[e]);
            for (const CString& text : engine.GrammarSpyTexts)
                s.push_back(text);
            s.push_back(DecimalText(engine.FoundEntriesInUse).view());
            s.push_back(DecimalText(engine.TriggerElement).view());
            s.push_back(DecimalText(engine.InputElementCount).view());
            return s;
        };
        DogRunsPlain();
        engine.ApplyRuleAtPosition(applies);
        ASSERT_TRUE(engine.RuleApplied);
        engine.ApplyRuleAtPosition(rule);
        ASSERT_FALSE(engine.RuleApplied);
        const std::vector<CString> passedOver = state();

        DogRunsPlain();
        engine.ApplyRuleAtPosition(applies);
        ASSERT_TRUE(engine.RuleApplied);
        engine.InputElementCount = engine.LoadInputStructure(input);
        engine.SetNominalIndices(CString());
        engine.GrammarSpyTexts[1] = output;
        engine.GrammarSpyTexts[2].Empty();
        ASSERT_EQ(engine.MatchInputStructure(TRUE), 0);
        EXPECT_EQ(passedOver, state());
    }
}

TEST_F(ApplyRule, TheLastStructureThatMatchesIsAppliedAndContinueExecutionGoesOnToEarlierOnes)
{
    const CString inputs = u"Arun~|V--*-Awalk~|V--*-Arun~|V-";
    const CString outputs = u"Arun~|V-Q,~|~|-*-Awalk~|V-Z,~|~|-*-Arun~|V-R,~|~|";
    struct Case {
        const char16_t* Continue;
        const char16_t* Label;
        int Structure;
    } cases[] = {
        {Z24, u"V-1AR", 3},
        {u"001", u"V-1AQ", 1},
    };
    for (const Case& c : cases) {
        DogRunsPlain();
        Rule(10, 2, u"Aspect", 4);
        engine.ApplyRuleAtPosition(Structural(inputs, outputs, c.Continue));
        EXPECT_TRUE(engine.RuleApplied);
        EXPECT_EQ(doc.TranslationFeatures[2], CString(c.Label));
        EXPECT_EQ(engine.CurrentStructure, c.Structure);
        EXPECT_GE(doc.TranslationHistory[2].Find(u"@10@2@Aspect@4"), 0);
    }
}

TEST_F(ApplyRule, StructuresAppliedBeforeAFruitlessContinueExecutionStillCountAsApplied)
{
    DogRunsPlain();
    Rule(10, 2);
    Stepping();
    engine.ApplyRuleAtPosition(Structural(u"Awalk~|V--*-Arun~|V-", u"Awalk~|V-Z,~|~|-*-Arun~|V-Q,~|~|", u"01"));
    EXPECT_TRUE(engine.RuleApplied);
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1AQ"));
    EXPECT_EQ(engine.CurrentStructure, 2);
    const std::vector<CString> m = Messages();
    EXPECT_TRUE(Shown(u"The Continue Execution option has been checked for this structue, so now searching for the "
                      u"previous input structure."));
    EXPECT_FALSE(Shown(u"None of the input structures of this rule were found in this clause so this rule doesn't "
                       u"apply here."));
}

TEST_F(ApplyRule, ARuleTakenApartInOneVerseIsReadTheSameInTheNextAndAnotherTextAfresh)
{
    // Each verse has a generator of its own; the taken-apart rule is kept
    // with the document.
    const CString first = Structural(u"Arun~|V-", u"Arun~|V-Q,~|~|");
    const CString second = Structural(u"Arun~|V-", u"Arun~|V-R,~|~|");
    for (const CString* text : {&first, &first, &second}) {
        CExecuteRules verse;
        verse.Document = &doc;
        LoadVerse(doc, verse, {{u"{", u"C-D"}, {u"dog", u"N-1AbS"}, {u"run", u"V-1AP"}, {u"}"}});
        AimAtRule(verse, 10, 2, u"Group", 1, 2);
        verse.ApplyRuleAtPosition(*text);
        EXPECT_TRUE(verse.RuleApplied);
        EXPECT_EQ(doc.TranslationFeatures[2], CString(text == &second ? u"V-1AR" : u"V-1AQ"));
    }
}

// The demo project's own rules, whose references the applied ending records.
class ApplyRuleReferences : public ApplyRule {
protected:
    void SetUp() override
    {
        ApplyRule::SetUp();
        engine.Book = 8;
        engine.Chapter = 1;
        engine.Verse = 2;
        engine.RecordRuleReferences = TRUE;
    }
};

TEST_F(ApplyRuleReferences, TransferRulesRecordEveryApplicationAndOthersOncePerVerse)
{
    // A transfer rule of the project, saved as its editor saves it.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    doc.SaveStructureRule(-1, u"Possession", 1, u"Possessor first", u"", u"Adog~|N--*-", u"Adog~|N-~|~|-*-", 2, u"",
                          u"", u"", -1, u"", u"", u"", u"", 0, u"", u"", u"", 0, FALSE);
    DogRunsPlain();
    engine.CurrentPosition = 1;
    Rule(10, 1, u"Possession", 1);
    const CString before = doc.GetRuleReferences(10, 1, u"Possession", 1, TRUE);
    engine.ApplyRuleAtPosition(Structural(u"Adog~|N-", u"Adog~|N-Q,~|~|"));
    ASSERT_TRUE(engine.RuleApplied);
    // Transfer rules stay open for the next application in the verse.
    EXPECT_FALSE(engine.ReferencesRecorded);
    const CString after = doc.GetRuleReferences(10, 1, u"Possession", 1, TRUE);
    EXPECT_NE(after, before);
    EXPECT_GE(after.Find(u",8,1,2^"), 0);

    // An affix-hopping rule has nothing to do at a position: it applies at
    // once and is recorded like the others.
    ASSERT_TRUE(doc.OpenTableRecordset(u"Rules_AffixHopping"));
    {
        CDaoRecordset& rs = *doc.CurrentRecordset;
        rs.AddNew();
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(1)));
        rs.SetFieldValue(u"GroupName", CString(u"Number"));
        rs.Update();
    }
    doc.CloseRecordset();
    Rule(11, 1, u"Number", 1);
    engine.ReferencesRecorded = FALSE;
    engine.ApplyRuleAtPosition(u"1\r\n");
    EXPECT_TRUE(engine.RuleApplied);
    EXPECT_GE(doc.GetRuleReferences(11, 1, u"Number", 1, TRUE).Find(u",8,1,2^"), 0);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
