// Feature Copying rules: copying named values from a source constituent to a
// destination, setting features, and reading a feature by name.
#include "tests/generator/MatchFixture.h"

#include <functional>
#include <ostream>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Nouns: Number (source), Gender (target); verbs: Tense (source). Number
// values D and T collapse to P. No rule adds copied features (a trace of a
// failed comparison asks).
const char* CopyingProject()
{
    return R"(database "English.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName, FeatureValues
    1, "Number", "Singular/S|Dual/D|Trial/T|Plural/P|"
    2, "Tense", "Past/P|Present/R|"
    101, "Definiteness", "Definite/D|Indefinite/I|"
table Features_Target
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName, FeatureValues
    1, "Gender", "Masculine/M|Feminine/F|"
    101, "Focus", "Yes/Y|No/N|"
table Rules_FeatureCollapsing
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  Rules             Memo
  rows SyntacticCategory, FeatureName, Rules
    1, "Number", "PD,PT"
table Rules_FeatureCopying
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  Status            YesNo
  SourceFeature     Memo
)";
}

class FeatureCopying : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        folder.Write(CopyingProject());
    }
    CTestProgramFolder folder;
    CTestScript script;

    // { dog run }, the rule tried at the verb.
    void DogRuns(const char16_t* dogLabel = u"N-1AbDM")
    {
        Verse({{u"{", u"C-D"}, {u"dog", dogLabel}, {u"run", u"V-1APx"}, {u"}"}});
        engine.CurrentPosition = 2;
        engine.CurrentRuleType = 1;
        engine.CurrentCategory = 2;
        engine.CurrentGroupName = u"Agreement";
        engine.CurrentRule = 1;
    }

    // Defaults, status, source category, type of rule, source features and
    // the ">|<"-separated structures.
    static CString Rule(const CString& structures, const CString& features = u"Number^Gender",
                        const CString& typeOfRule = u"0", const CString& outputs = CString())
    {
        return u"xx\r\n1\r\n1\r\n" + typeOfRule + u"\r\n" + features + u"\r\n" + structures + u"~~~" + outputs +
               u"~~~";
    }
};

// The clause with the noun as source (1) and the verb as destination (2).
const CString NounToVerb = u"1**2**{~|c-\r\n.~|N-\r\nArun~|V-\r\n}~|";
const CString NoMatch = u"1**2**{~|c-\r\n.~|N-\r\nAwalk~|V-\r\n}~|";

TEST_F(FeatureCopying, CopiedValuesReplaceTheEndOfEachDestinationLabel)
{
    DogRuns();
    engine.ApplyRuleAtPosition(Rule(NounToVerb));
    ASSERT_TRUE(engine.RuleApplied);
    // Number D collapses to P; Gender is the noun's first target feature.
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1APM"));
    EXPECT_EQ(doc.TranslationHistory[2],
              CString(u"features changed from@V-1APx to V-1APM by @1@2@Agreement@1, Structure 1\r\n"));
    // A value that no pair names stays as it is.
    DogRuns(u"N-1AbSF");
    engine.ApplyRuleAtPosition(Rule(NounToVerb));
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1ASF"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(FeatureCopying, ARuleTakenApartInOneVerseIsReadTheSameInTheNextAndAnotherTextAfresh)
{
    // Each verse has a generator of its own; the taken-apart rule is kept
    // with the document, and a structural rule of the same text is another.
    const CString first = Rule(NounToVerb);
    const CString second = Rule(NounToVerb, u"Gender^Number");
    for (const CString* text : {&first, &first, &second}) {
        CExecuteRules verse;
        verse.Document = &doc;
        LoadVerse(doc, verse, {{u"{", u"C-D"}, {u"dog", u"N-1AbDM"}, {u"run", u"V-1APx"}, {u"}"}});
        AimAtRule(verse, 1, 2, u"Agreement", 1, 2);
        verse.ApplyRuleAtPosition(*text);
        ASSERT_TRUE(verse.RuleApplied);
        EXPECT_EQ(doc.TranslationFeatures[2], CString(text == &second ? u"V-1AMP" : u"V-1APM"));
    }
    CExecuteRules structural;
    structural.Document = &doc;
    LoadVerse(doc, structural, {{u"{", u"C-D"}, {u"dog", u"N-1AbDM"}, {u"run", u"V-1APx"}, {u"}"}});
    AimAtRule(structural, 10, 2, CString(), 0, 2);
    structural.ApplyRuleAtPosition(first);
    EXPECT_FALSE(structural.RuleApplied);
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1APx"));
}

TEST_F(FeatureCopying, CollapsingRulesWrittenBetweenVersesAreTheOnesTheNextVerseUses)
{
    // Number D collapses to P until the rules are written anew (and the
    // next verse's generator asks again), then stays D.
    struct Step {
        const char16_t* Written;  // nullptr: nothing written before the verse
        const char16_t* Label;
    } steps[] = {{nullptr, u"V-1APM"}, {nullptr, u"V-1APM"}, {u"", u"V-1ADM"}, {u"SD", u"V-1ASM"}};
    for (const Step& step : steps) {
        if (step.Written)
            doc.SetFeatureCollapsingRules(1, u"Number", step.Written);
        CExecuteRules verse;
        verse.Document = &doc;
        LoadVerse(doc, verse, {{u"{", u"C-D"}, {u"dog", u"N-1AbDM"}, {u"run", u"V-1APx"}, {u"}"}});
        AimAtRule(verse, 1, 2, u"Agreement", 1, 2);
        verse.ApplyRuleAtPosition(Rule(NounToVerb));
        ASSERT_TRUE(verse.RuleApplied);
        EXPECT_EQ(doc.TranslationFeatures[2], CString(step.Label));
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(FeatureCopying, StructuresAreTriedFromTheLastAndNumberedFromOne)
{
    for (const CString& trailing : {CString(), CString(u">|<")}) {
        DogRuns();
        Stepping();
        window.Steps.clear();
        engine.ApplyRuleAtPosition(Rule(NounToVerb + u">|<" + NoMatch + u">|<" + NoMatch + trailing, u"Gender"));
        ASSERT_TRUE(engine.RuleApplied);
        EXPECT_EQ(engine.CurrentStructure, 1);
        EXPECT_GE(doc.TranslationHistory[2].Find(u", Structure 1\r\n"), 0);
        int notFound = 0;
        for (const CString& m : Messages())
            notFound += m == u"This particular input structure was not found in this clause.  Now checking if there "
                             u"are additional input structures in this rule.";
        EXPECT_EQ(notFound, 2);
        EXPECT_TRUE(Shown(u"The Gender feature value has been copied."));
        EXPECT_TRUE(Shown(u"This rule applies to this word so now ready to copy the specified features from the "
                          u"source."));
    }
}

TEST_F(FeatureCopying, SkippedStructuresAndUnknownRuleTypesNeverApply)
{
    const CString none = u"This rule does not apply to this word because none of the rule's input structures were "
                         u"found.  Therefore the default value has been copied to this word's features.";
    struct Case {
        CString Text;
        int Structure;  // left as the skipped structures do not lower it
    } cases[] = {
        {Rule(u"1**-1**{~|c-\r\n.~|N-\r\nArun~|V-\r\n}~|>|<-1**2**" + NounToVerb.Mid(6)), 2},
        {Rule(NounToVerb, u"Gender", u"2"), 1},
    };
    for (const Case& c : cases) {
        DogRuns();
        Stepping();
        window.Steps.clear();
        engine.ApplyRuleAtPosition(c.Text);
        EXPECT_FALSE(engine.RuleApplied);
        EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1APx"));
        EXPECT_EQ(engine.CurrentStructure, c.Structure);
        const std::vector<CString> m = Messages();
        // The category step, then straight to the end.
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[1], none);
    }
}

TEST_F(FeatureCopying, AVerbElementNamingOtherConceptsLeavesTheRuleUnappliedAsTheSearchWould)
{
    // The clause's verb element as the rule writes it, at the verb "run"
    // (sense letter A).
    struct Case {
        const char16_t* Verb;
        bool Applies;
    } cases[] = {
        {u"Arun~|V-", true},
        {u"Awalk~|V-", false},
        {u"Awalk,Arun~|V-", true},
        {u"run~|V-", false},          // the list holds the sense letter too
        {u"*Awalk~|V-", true},        // excluded concepts: any other verb
        {u"*Arun~|V-", false},
        {u"&Awalk~|V-", false},       // optional, yet it names the trigger
        {u"Arun~|A-", false},         // no verb element to trigger
    };
    for (const Case& c : cases) {
        const CString structure = u"{~|c-\r\n.~|N-\r\n" + CString(c.Verb) + u"\r\n}~|";
        const CString rule = Rule(u"1**2**" + structure, u"Gender");
        SCOPED_TRACE(CString(c.Verb).ToUtf8());
        for (bool traced : {false, true}) {
            DogRuns();
            engine.StepMode = traced;
            window.AlwaysStep = traced;
            window.Steps.clear();
            engine.ApplyRuleAtPosition(rule);
            EXPECT_EQ(engine.RuleApplied != FALSE, c.Applies);
            EXPECT_EQ(doc.TranslationFeatures[2], CString(c.Applies ? u"V-1APM" : u"V-1APx"));
            if (traced) {
                EXPECT_GT(Messages().size(), 2u);  // the search's own steps are shown
            }
        }
        if (c.Applies)
            continue;
        // After a rule that applied (found records filled), the records and
        // the trigger are left as the search itself leaves them.
        engine.StepMode = FALSE;
        window.AlwaysStep = false;
        DogRuns();
        engine.ApplyRuleAtPosition(Rule(NounToVerb, u"Gender"));
        ASSERT_TRUE(engine.RuleApplied);
        engine.ApplyRuleAtPosition(rule);
        ASSERT_FALSE(engine.RuleApplied);
        std::vector<CString> passedOver;
        for (int e = 0; e < CExecuteRules::FoundCapacity; ++e)
            passedOver.push_back(engine.FoundInputConstituents[e] + u"|" + engine.TemporaryFoundInputConstituents[e]);
        const int passedOverInUse = engine.FoundEntriesInUse;
        const int passedOverTrigger = engine.TriggerElement;
        // What a step shown next reads, as the load leaves it.
        const CString passedOverTexts = engine.GrammarSpyTexts[0] + u"|" + engine.GrammarSpyTexts[1];
        const int passedOverElements = engine.InputElementCount;

        DogRuns();
        engine.ApplyRuleAtPosition(Rule(NounToVerb, u"Gender"));
        ASSERT_TRUE(engine.RuleApplied);
        engine.InputElementCount = engine.LoadInputStructure(structure);
        engine.ClearFoundConstituents();
        ASSERT_EQ(engine.MatchInputStructure(TRUE), 0);
        for (int e = 0; e < CExecuteRules::FoundCapacity; ++e)
            EXPECT_EQ(passedOver[static_cast<size_t>(e)],
                      engine.FoundInputConstituents[e] + u"|" + engine.TemporaryFoundInputConstituents[e])
                << e;
        EXPECT_EQ(passedOverInUse, engine.FoundEntriesInUse);
        EXPECT_EQ(passedOverTrigger, engine.TriggerElement);
        EXPECT_EQ(passedOverTexts, engine.GrammarSpyTexts[0] + u"|" + engine.GrammarSpyTexts[1]);
        EXPECT_EQ(passedOverElements, engine.InputElementCount);
    }
}

TEST_F(FeatureCopying, AnAgreementValueBoundByAStructureNotFoundHoldsForTheNextOne)
{
    // The verb's features are "Px". The structure tried first compares its
    // verb element whatever the concept when it asks for an agreement
    // value, and binds "P" though it is not found; the one tried next then
    // asks for that value where the verb has "x".
    struct Case {
        const char16_t* First;
        bool Applies;
    } cases[] = {
        {u"Awalk~|V-?,", false},
        {u"A~|V-?,", false},   // an item that names no concept
        {u"Awalk~|V-", true},  // binds nothing: the next one binds "x"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.First).ToUtf8());
        const CString rule = Rule(u"1**2**{~|c-\r\n.~|N-\r\nArun~|V-,?,\r\n}~|>|<1**2**{~|c-\r\n.~|N-\r\n" +
                                      CString(c.First) + u"\r\n}~|",
                                  u"Gender");
        for (const BOOL traced : {FALSE, TRUE}) {
            DogRuns();
            engine.StepMode = traced;
            window.AlwaysStep = traced;
            window.Steps.clear();
            engine.ApplyRuleAtPosition(rule);
            EXPECT_EQ(engine.RuleApplied != FALSE, c.Applies) << traced;
            EXPECT_EQ(doc.TranslationFeatures[2], CString(c.Applies ? u"V-1APM" : u"V-1APx")) << traced;
        }
    }
}

TEST_F(FeatureCopying, ASourceThatCoversNoWordLeavesTheDefaults)
{
    // The optional adjective is not in the verse: the rule matches but has
    // nothing to copy from.
    DogRuns();
    engine.ApplyRuleAtPosition(Rule(u"1**2**{~|c-\r\n&.~|A-\r\nArun~|V-\r\n}~|", u"Gender"));
    EXPECT_FALSE(engine.RuleApplied);
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1APx"));
    EXPECT_TRUE(doc.TranslationHistory[2].IsEmpty());
}

TEST_F(FeatureCopying, ASetRuleSetsTheFoundWordsAsItsOutputSays)
{
    DogRuns();
    engine.ApplyRuleAtPosition(Rule(u"Arun~|V-", CString(), u"1", u"Arun~|V-R,~|~|"));
    ASSERT_TRUE(engine.RuleApplied);
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1ARx"));
    EXPECT_GE(doc.TranslationHistory[2].Find(u"@1@2@Agreement@1, Structure 1\r\n"), 0);
}

// What a rule does at a word, and what its search leaves for the output and
// the next rule.
struct CopyOutcome {
    BOOL Applied = FALSE;
    CString Label, History;
    std::vector<CString> Records;
    int InUse = 0, Trigger = 0;
    bool operator==(const CopyOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CopyOutcome& o)
{
    out << (o.Applied ? "applied " : "not applied ") << o.Label.ToUtf8() << " in use " << o.InUse << " trigger "
        << o.Trigger << " records";
    for (const CString& r : o.Records)
        out << " [" << r.ToUtf8() << "]";
    return out;
}

CopyOutcome ApplyAt(CExecuteRules& engine, const CString& rule, int position)
{
    AimAtRule(engine, 1, 2, u"Agreement", 1, position);
    engine.ApplyRuleAtPosition(rule);
    CopyOutcome o;
    o.Applied = engine.RuleApplied;
    o.Label = engine.Document->TranslationFeatures[position];
    o.History = engine.Document->TranslationHistory[position];
    for (int e = 0; e < 8; ++e)
        o.Records.push_back(engine.FoundInputConstituents[e] + u"|" + engine.TemporaryFoundInputConstituents[e]);
    o.InUse = engine.FoundEntriesInUse;
    o.Trigger = engine.TriggerElement;
    return o;
}

// The same rule at the position, by the generator that has tried rules on
// the verse before and by one that never saw it, from the same verse (put
// back between the two).
void ExpectAsAFreshGenerator(CQM1Doc& doc, CExecuteRules& engine, CRecordingCallbacks* freshWindow, const CString& rule,
                             int position)
{
    CStringArray labels, histories;
    labels.Copy(doc.TranslationFeatures);
    histories.Copy(doc.TranslationHistory);
    const CopyOutcome tried = ApplyAt(engine, rule, position);
    const CStringArray after = doc.TranslationFeatures;
    doc.TranslationFeatures.Copy(labels);
    doc.TranslationHistory.Copy(histories);
    CExecuteRules fresh;
    fresh.Document = &doc;
    fresh.Window = freshWindow;
    fresh.StepMode = engine.StepMode;
    fresh.WordCount = engine.WordCount;
    EXPECT_EQ(tried, ApplyAt(fresh, rule, position)) << "at " << position;
    doc.TranslationFeatures.Copy(after);
}

// The rules of a stage are tried one after another at the same verbs, with
// default letters added to the verbs before each: what a search found is
// taken again only while nothing it reads has changed.
TEST_F(FeatureCopying, ASearchOfAnEarlierRuleCountsOnlyWhileTheWordsItReadStand)
{
    struct Write {
        const char* What;
        std::function<void()> Do;
    };
    const Write writes[] = {
        {"nothing written", [] {}},
        {"the noun's feature letters", [&] { doc.TranslationFeatures[1] = u"N-1AbPF"; }},
        {"the noun made an adjective", [&] { doc.TranslationFeatures.SetAt(1, CString(u"Adj-1AbDM")); }},
        {"the verb's sense letter", [&] { doc.TranslationFeatures.ElementAt(6) = u"V-1BPxyxx"; }},
        {"the verb a concept the rule does not name", [&] { doc.TranslationSourceWords[2] = u"walk"; }},
        {"the noun a bracket", [&] { doc.TranslationSourceWords[1] = u"("; }},
        {"the last clause cut off", [&] { engine.WordCount = 7; }},
        {"a word inserted",
         [&] {
             ASSERT_TRUE(engine.InsertTokens(5, 1));
             doc.TranslationSourceWords[5] = u"big";
             doc.TranslationFeatures[5] = u"Adj-1A";
         }},
        {"the labels copied back from elsewhere",
         [&] {
             CStringArray other;
             other.Copy(doc.TranslationFeatures);
             doc.TranslationFeatures.Copy(other);
         }},
    };
    struct KeptRule {
        CString Text;
        bool Applies;  // at both verbs, the first time
    } rules[] = {
        {Rule(NounToVerb, u"Gender"), true},
        // The verb's last letter, which the copy rewrites.
        {Rule(u"1**2**{~|c-\r\n.~|N-\r\nArun~|V-,,y,\r\n}~|", u"Gender"), true},
        // No adjective: the search leaves records of what it found.
        {Rule(u"1**2**{~|c-\r\n.~|Adj-\r\nArun~|V-\r\n}~|", u"Gender"), false},
    };
    for (const KeptRule& rule : rules) {
        for (const Write& write : writes) {
            SCOPED_TRACE(write.What);
            Verse({{u"{", u"C-D"}, {u"dog", u"N-1AbDM"}, {u"run", u"V-1APxy"}, {u"}"}, {u"{", u"C-D"},
                   {u"cat", u"N-1AbSF"}, {u"run", u"V-1APxy"}, {u"}"}});
            for (const int verb : {2, 6})
                ASSERT_EQ(ApplyAt(engine, rule.Text, verb).Applied != FALSE, rule.Applies);
            // The next rule of the stage, as the driver starts it.
            engine.CurrentCategory = 2;
            engine.AppendDefaultFeatureCharacters(rule.Text);
            write.Do();
            for (int verb = 0; verb < engine.WordCount; ++verb)
                if (doc.TranslationFeatures[verb].Left(2) == u"V-")
                    ExpectAsAFreshGenerator(doc, engine, nullptr, rule.Text, verb);
        }
    }
    EXPECT_TRUE(script.Messages().empty());

    // A trace shows every step of the search.
    Verse({{u"{", u"C-D"}, {u"dog", u"N-1AbDM"}, {u"run", u"V-1APxy"}, {u"}"}});
    ApplyAt(engine, rules[0].Text, 2);
    Stepping();
    window.Steps.clear();
    CRecordingCallbacks freshWindow;
    freshWindow.AlwaysStep = true;
    ExpectAsAFreshGenerator(doc, engine, &freshWindow, rules[0].Text, 2);
    EXPECT_EQ(Messages(), freshWindow.Messages());
    EXPECT_GT(Messages().size(), 5u);
}


TEST_F(FeatureCopying, AFeatureIsReadByItsNameFromTheSourceThenTheTargetFeatures)
{
    Verse({{u"(", u"NP-DY"}, {u"dog", u"N-1AbS"}, {u")"}});
    struct Case {
        int Category;
        int Token;
        const char16_t* Name;
        const char16_t* Value;
    } cases[] = {
        {1, 1, u"Number", u"S"},
        {1, 1, u"Gender", u"-"},  // the label holds the source features only
        {1, 1, u"Colour", u"-"},
        {101, 0, u"Definiteness", u"D"},
        {101, 0, u"Focus", u"Y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine.GetFeatureValueByName(c.Category, c.Token, c.Name), CString(c.Value)) << CString(c.Name).ToUtf8();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
