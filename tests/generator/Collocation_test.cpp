// Collocation correction: the related-constituent and embedded-argument
// searches on small verses, and the step itself over rule lines written into
// a copied demo project.
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "shared/TextParts.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class CollocationSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCategoryNames(doc);
        engine.Document = &doc;
    }
    // The n-th (from 0) token with that text.
    int At(const char16_t* word, int n = 0)
    {
        for (int i = 0; i < engine.WordCount; ++i)
            if (doc.TranslationSourceWords[i] == word && n-- == 0)
                return i;
        ADD_FAILURE() << CString(word).ToUtf8();
        return -1;
    }
    // { (NP agent: man (AdjP (AdvP very) big)) (VP see) (NP patient: (NP woman) dog)
    //   (NP instrument: with knife) [patient clause: (VP run)] }
    void ClauseWithArguments()
    {
        LoadVerse(doc, engine,
                  {{u"{", u"C-"},
                   {u"(", u"NP-.A"}, {u"man", u"N-1A"},
                   {u"(", u"AdjP-"}, {u"(", u"AdvP-"}, {u"very", u"Adv-1A"}, {u")"}, {u"big", u"Adj-1A"}, {u")"},
                   {u")"},
                   {u"(", u"VP-"}, {u"see", u"V-1A"}, {u")"},
                   {u"(", u"NP-.P"}, {u"(", u"NP-.A"}, {u"woman", u"N-1B"}, {u")"}, {u"dog", u"N-1A"}, {u")"},
                   {u"(", u"NP-.I"}, {u"with", u"Adp-1A"}, {u"knife", u"N-1A"}, {u")"},
                   {u"[", u"C-P"}, {u"(", u"VP-"}, {u"run", u"V-1A"}, {u")"}, {u"]"},
                   {u"}"}});
    }
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(CollocationSearch, EachKindFindsTheHeadOfItsConstituent)
{
    ClauseWithArguments();
    struct Case {
        const char16_t* Word;
        int Kind;
        const char16_t* Expected;
    } cases[] = {
        {u"see", 1, u"man-A"},
        // The agent phrase nested in the patient phrase is not the clause's.
        {u"see", 2, u"dog-A"},
        {u"see", 3, u""},
        {u"see", 6, u"knife-A"},
        {u"see", 8, u"see-A"},
        {u"man", 8, u"see-A"},
        // The embedded clause is searched on its own.
        {u"run", 8, u"run-A"},
        {u"run", 1, u""},
        {u"dog", 9, u"woman-B"},
        {u"man", 9, u""},
        {u"big", 10, u"man-A"},
        {u"very", 11, u"big-A"},
        {u"with", 12, u"knife-A"},
        // No phrase around the adposition's phrase.
        {u"with", 10, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine.FindRelatedConcept(At(c.Word), c.Kind), CString(c.Expected))
            << CString(c.Word).ToUtf8() << " kind " << c.Kind;
}

TEST_F(CollocationSearch, OnlyTheFirstPhraseOfARoleCountsAndAWordOutsideAnyClauseHasNoRelations)
{
    // The first agent phrase has no noun: the second one is not looked at.
    LoadVerse(doc, engine,
              {{u"{", u"C-"},
               {u"(", u"NP-.A"}, {u"(", u"AdjP-"}, {u"big", u"Adj-1A"}, {u")"}, {u")"},
               {u"(", u"NP-.A"}, {u"man", u"N-1A"}, {u")"},
               {u"(", u"VP-"}, {u"see", u"V-1A"}, {u")"},
               {u"}"},
               {u"dog", u"N-1A"}});
    EXPECT_EQ(engine.FindRelatedConcept(At(u"see"), 1), CString());
    for (int kind = 1; kind <= 12; ++kind)
        EXPECT_EQ(engine.FindRelatedConcept(At(u"dog"), kind), CString()) << kind;
    EXPECT_EQ(engine.MatchPropositionalArgument(At(u"dog"), 1, CString()), 0);
    EXPECT_EQ(engine.FindRelatedConcept(-1, 8), CString());
    EXPECT_EQ(engine.FindRelatedConcept(At(u"see"), 13), CString());
}

TEST_F(CollocationSearch, AnEmbeddedArgumentClauseIsMatchedByItsLetterAndVerb)
{
    ClauseWithArguments();
    struct Case {
        int Kind;
        const char16_t* Expected;
        int Result;
    } cases[] = {
        {2, u"", 1},       {2, u"-", 1},          {2, u"[-]", 1}, {2, u"run-A", 1},
        {2, u"[run-A]", 1}, {2, u"walk-A", 0},    {1, u"", 0},    {1, u"run-A", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine.MatchPropositionalArgument(At(u"see"), c.Kind, c.Expected), c.Result)
            << c.Kind << " " << CString(c.Expected).ToUtf8();

    // Kind 3: a propositional clause inside the adjective's own phrase.
    LoadVerse(doc, engine,
              {{u"{", u"C-"},
               {u"(", u"NP-.A"}, {u"man", u"N-1A"},
               {u"(", u"AdjP-"}, {u"able", u"Adj-1A"}, {u"[", u"C-p"}, {u"(", u"VP-"}, {u"go", u"V-1A"}, {u")"},
               {u"]"}, {u")"},
               {u")"},
               {u"}"}});
    EXPECT_EQ(engine.MatchPropositionalArgument(At(u"able"), 3, u"[go-A]"), 1);
    EXPECT_EQ(engine.MatchPropositionalArgument(At(u"able"), 3, u"come-A"), 0);
    EXPECT_EQ(engine.MatchPropositionalArgument(At(u"man"), 3, u""), 0);
}

// The step over rules stored in the mapping rows of a copied demo project;
// the concepts and target entries are the test's own, held in memory.
class CollocationStep : public CollocationSearch {
protected:
    void SetUp() override
    {
        CollocationSearch::SetUp();
        for (const char* name : {"English.mdb", "Ontology.mdb", "Sample.mdb"})
            folder.CopyBuilt(name);
        doc.CurrentLanguage = u"English";
        doc.CurrentSourceTextType = 5;
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        // Source features whose value names the rule lines test: the
        // clause's third, the verb's fifth, the adjective's and adverb's first.
        Execute(u"DELETE FROM Features_Source WHERE SyntacticCategory IN (2, 3, 4, 105)");
        for (const char16_t* row :
             {u"105, 'Kind', 'Main/M|'", u"105, 'Speech', 'None/N|'", u"105, 'Time', 'Past/P|Future/F|'",
              u"2, 'A', 'x/x|'", u"2, 'B', 'x/x|'", u"2, 'C', 'x/x|'", u"2, 'D', 'x/x|'",
              u"2, 'Polarity', 'Positive/+|Negative/N|'", u"3, 'Degree', 'Plain/P|Comparative/C|'",
              u"4, 'Manner', 'Quick/Q|Slow/S|'"})
            Execute(u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, FeatureValues) VALUES (" +
                    std::u16string(row) + u")");
        Concepts(1, {u"dog", u"man", u"woman", u"knife"});
        Concepts(2, {u"see", u"run", u"walk"});
        Concepts(3, {u"big", u"able"});
        Concepts(4, {u"very"});
        Concepts(5, {u"with"});
        doc.AllocateTargetLexicon();
        Entries(1, {u"dog", u"hound"});
        Entries(2, {u"see", u"behold", u"notice"});
        Entries(3, {u"big", u"large"});
        Entries(4, {u"very", u"really"});
        Entries(5, {u"with", u"using"});
    }
    void Execute(const std::u16string& sql) { doc.CurrentDatabase->Connection().Execute(sql); }
    void Concepts(int category, std::initializer_list<const char16_t*> names)
    {
        int i = 0;
        for (const char16_t* name : names)
            doc.SourceConceptNames[category][i++] = name;
        doc.SetSourceConceptCount(category, i);
    }
    // Entry k has EntryID k + 1, its word as root and gloss "g-" word.
    void Entries(int category, std::initializer_list<const char16_t*> words)
    {
        CTargetLexicon::Category& lists = *doc.TargetLexicon.Get(category);
        for (const char16_t* word : words) {
            const int i = lists.Count++;
            lists.EntryID[i] = Decimal(i + 1);
            lists.Roots[i] = CString(word) + u"|";
            lists.Glosses[i] = CString(u"g-") + word;
            lists.Features[i] = category == 1 ? u"S" : u"";
        }
    }
    // The rule of the first sense of the category's concept.
    void Rule(int category, const char16_t* conceptName, const CString& text)
    {
        const int code = engine.FindConceptCode(conceptName, u"A", category);
        ASSERT_GE(code, 0);
        doc.SetCollocationCorrectionRule(category, doc.ToVisibleConceptIndex(category, code), text, u"", u"");
    }
    static CString Line(std::initializer_list<const char16_t*> fields)
    {
        CString line;
        int n = 0;
        for (const char16_t* f : fields)
            line += (n++ ? CString(u"|") : CString()) + f;
        return line;
    }
    // "1" for each listed token that got the target word, "0" otherwise.
    CString Targeted(const std::vector<int>& tokens, const char16_t* word)
    {
        CString marks;
        for (int t : tokens)
            marks += doc.TranslationTargetWords[t] == word ? u"1" : u"0";
        return marks;
    }
    CTestProgramFolder folder;
};

TEST_F(CollocationStep, EveryLineThatHoldsIsAppliedAndLoggedAndTheLastOneStays)
{
    struct Case {
        const char16_t* Rule;
        const char16_t* Target;
        int Entry;
        const char16_t* Gloss;
        const char16_t* History;
    } cases[] = {
        // Lines without any "|" hold everywhere: the whole line is the target.
        {u"2\r\n3", u"notice", 2, u"g-notice", u"see@behold@2@2@see-A@-10\r\nbehold@notice@2@2@see-A@-10\r\n"},
        // A closing CR LF adds no line.
        {u"2\r\n", u"behold", 1, u"g-behold", u"see@behold@2@2@see-A@-10\r\n"},
        {u"|||||||||||2", u"behold", 1, u"g-behold", u"see@behold@2@2@see-A@-10\r\n"},
        {u"Delete", u"", -10, u"???", u"see@@2@2@see-A@-10\r\n"},
        // An entry id that no entry has leaves the word without a target.
        {u"99", u"", -1, u"???", u"see@@2@2@see-A@-10\r\n"},
    };
    for (const Case& c : cases) {
        Rule(2, u"see", c.Rule);
        LoadVerse(doc, engine, {{u"{", u"C-"}, {u"(", u"VP-"}, {u"see", u"V-1A", u"see"}, {u")"}, {u"}"}});
        engine.ApplyCollocationCorrectionRules(engine.WordCount);
        EXPECT_EQ(doc.TranslationTargetWords[2], CString(c.Target)) << CString(c.Rule).ToUtf8();
        EXPECT_EQ(doc.TranslationEntryIndexes[2], c.Entry) << CString(c.Rule).ToUtf8();
        EXPECT_EQ(doc.TranslationTargetGlosses[2], CString(c.Gloss)) << CString(c.Rule).ToUtf8();
        EXPECT_EQ(doc.TranslationHistory[2], CString(c.History)) << CString(c.Rule).ToUtf8();
    }
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(CollocationStep, ANounLineNeedsItsVerbAndTheRoleOfItsPhrase)
{
    // Three dogs: an agent of "see", an agent of a clause without a verb,
    // and one that no phrase encloses.
    const auto verse = [this] {
        LoadVerse(doc, engine,
                  {{u"{", u"C-"}, {u"(", u"NP-.A"}, {u"dog", u"N-1A..S", u"dog"}, {u")"},
                   {u"(", u"VP-"}, {u"see", u"V-1A"}, {u")"}, {u"}"},
                   {u"{", u"C-"}, {u"(", u"NP-.A"}, {u"dog", u"N-1A..S", u"dog"}, {u")"}, {u"}"},
                   {u"{", u"C-"}, {u"dog", u"N-1A..S", u"dog"}, {u"}"}});
        return std::vector<int>{At(u"dog", 0), At(u"dog", 1), At(u"dog", 2)};
    };
    struct Case {
        const char16_t* Rule;
        const char16_t* Marks;
    } cases[] = {
        {u"see-A|Agent|2", u"100"},
        // An empty verb field wants a clause without a verb.
        {u"|Agent|2", u"010"},
        {u"see-A|Patient|2", u"000"},
        {u"see-A||2", u"000"},
        {u"see-A|Actor|2", u"000"},
        {u"2", u"000"},
    };
    for (const Case& c : cases) {
        Rule(1, u"dog", c.Rule);
        const std::vector<int> dogs = verse();
        engine.ApplyCollocationCorrectionRules(engine.WordCount);
        EXPECT_EQ(Targeted(dogs, u"hound"), CString(c.Marks)) << CString(c.Rule).ToUtf8();
    }
}

TEST_F(CollocationStep, AVerbLineTestsClauseAndVerbValuesAndTheArgumentsOfItsClause)
{
    // A negative verb in a past clause with an agent clause of "run", and the
    // same verb outside any clause.
    const auto verse = [this](const char16_t* argumentLabel) {
        LoadVerse(doc, engine,
                  {{u"{", u"C-..P"}, {u"(", u"VP-"}, {u"see", u"V-1A....N", u"see"}, {u")"},
                   {u"[", argumentLabel}, {u"(", u"VP-"}, {u"run", u"V-1A", u"run"}, {u")"}, {u"]"}, {u"}"},
                   {u"see", u"V-1A....N", u"see"}});
        return std::vector<int>{At(u"see", 0), At(u"see", 1)};
    };
    struct Case {
        const char16_t* ArgumentLabel;
        CString Rule;
        const char16_t* Marks;
    } cases[] = {
        {u"C-A", Line({u"Past", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"2"}), u"10"},
        {u"C-A", Line({u"Future", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"2"}), u"00"},
        {u"C-A", Line({u"", u"Negative", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"2"}), u"11"},
        {u"C-A", Line({u"Past", u"Positive", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"2"}), u"00"},
        {u"C-A", Line({u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"run-A", u"2"}), u"10"},
        {u"C-A", Line({u"", u"", u"", u"", u"", u"", u"", u"", u"", u"run-A", u"", u"2"}), u"00"},
        {u"C-P", Line({u"", u"", u"", u"", u"", u"", u"", u"", u"", u"[run-A]", u"", u"2"}), u"10"},
        // "Proposition" as the Agent: the agent is an embedded clause, of the
        // verb that field 11 names or of any verb.
        {u"C-A", Line({u"", u"", u"Proposition", u"", u"", u"", u"", u"", u"", u"", u"", u"2"}), u"10"},
        {u"C-P", Line({u"", u"", u"Proposition", u"", u"", u"", u"", u"", u"", u"", u"", u"2"}), u"00"},
        {u"C-A", Line({u"", u"", u"Proposition", u"", u"", u"", u"", u"", u"", u"", u"run-A", u"2"}), u"10"},
        {u"C-A", Line({u"", u"", u"Proposition", u"", u"", u"", u"", u"", u"", u"", u"walk-A", u"2"}), u"00"},
    };
    for (const Case& c : cases) {
        Rule(2, u"see", c.Rule);
        const std::vector<int> verbs = verse(c.ArgumentLabel);
        engine.ApplyCollocationCorrectionRules(engine.WordCount);
        EXPECT_EQ(Targeted(verbs, u"behold"), CString(c.Marks)) << c.Rule.ToUtf8();
    }
}

TEST_F(CollocationStep, AdjectiveAdverbAndAdpositionLinesLookAtTheWordsAroundThem)
{
    // { (NP agent: man (AdjP (AdvP very) big)) (VP see) (NP instrument: with knife) [agent clause (VP run)] }
    const auto verse = [this] {
        LoadVerse(doc, engine,
                  {{u"{", u"C-"},
                   {u"(", u"NP-.A"}, {u"man", u"N-1A"},
                   {u"(", u"AdjP-"}, {u"(", u"AdvP-"}, {u"very", u"Adv-1AQ", u"very"}, {u")"},
                   {u"big", u"Adj-1AP", u"big"}, {u")"}, {u")"},
                   {u"(", u"VP-"}, {u"see", u"V-1A"}, {u")"},
                   {u"(", u"NP-.I"}, {u"with", u"Adp-1A", u"with"}, {u"knife", u"N-1A"}, {u")"},
                   {u"[", u"C-A"}, {u"(", u"VP-"}, {u"run", u"V-1A"}, {u")"}, {u"]"},
                   {u"}"}});
    };
    struct Case {
        int Category;
        const char16_t* Word;
        const char16_t* Rule;      // target: entry 2 of the category
        const char16_t* Expected;  // the target word afterwards
    } cases[] = {
        {3, u"big", u"Plain|||||2", u"large"},
        {3, u"big", u"Comparative|||||2", u"big"},
        {3, u"big", u"||see-A|man-A|||2", u"large"},
        {3, u"big", u"|||woman-A||2", u"big"},
        {3, u"big", u"|man-A||||2", u"large"},
        // A bracketed agent names the agent clause's verb ("-": any).
        {3, u"big", u"|[-]||||2", u"large"},
        {3, u"big", u"|[walk-A]||||2", u"big"},
        {4, u"very", u"Quick|see-A||big-A|2", u"really"},
        {4, u"very", u"Slow|||big-A|2", u"very"},
        {4, u"very", u"||man-A||2", u"very"},
        // With a verb named, field 2 is the adposition's own phrase's noun.
        {5, u"with", u"see-A|knife-A||2", u"using"},
        {5, u"with", u"|knife-A||2", u"with"},
        {5, u"with", u"||knife-A|2", u"using"},
    };
    const char16_t* concepts[6] = {nullptr, nullptr, nullptr, u"big", u"very", u"with"};
    for (const Case& c : cases) {
        for (int category = 3; category <= 5; ++category)
            Rule(category, concepts[category], category == c.Category ? CString(c.Rule) : CString());
        verse();
        engine.ApplyCollocationCorrectionRules(engine.WordCount);
        EXPECT_EQ(doc.TranslationTargetWords[At(c.Word)], CString(c.Expected)) << CString(c.Rule).ToUtf8();
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
