/*
 * Runs the engine's word morphophonemic rule against small hand-made verses and compares the
 * target words, glosses, history and step messages that result. A test fills a Rule and loads a
 * verse; Apply then sets the current word and hands the rule's text to the engine, and Targets
 * prints the verse for comparison. The document and the engine are shared state, and a rule that
 * applies changes the verse, so the verse is loaded again before a further run that expects the
 * starting words.
 */
#include <gtest/gtest.h>

#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/CategoryNameEntries.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString Signature = u"@5@1@Sounds@1\r\n";

// The eleven lines of a word morphophonemic rule.
struct Rule {
    CString Status = u"1";
    CString TriggerWord;
    CString Features;
    // With "0" the rule works on the end of the word and takes the word after it as the
    // environment: "ta" before "go" is examined at its "a".
    CString Location = u"0";
    CString Environment = u"1";  // by characters, no strings: any word
    CString Input;
    CString Output;
    CString ExcludedWords;
    CString ExcludedMorphemes;
    CString UserCategory;
    CString EnvironmentFeatures;
    CString Text() const
    {
        // An empty field still gives its own line, so the text has eleven lines whatever is filled
        // in, and the order here decides which field a value belongs to.
        const CString nl = u"\r\n";
        return Status + nl + TriggerWord + nl + Features + nl + Location + nl + Environment + nl + Input + nl + Output +
               nl + ExcludedWords + nl + ExcludedMorphemes + nl + UserCategory + nl + EnvironmentFeatures;
    }
};

class Morphophonemic : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCategoryNames(doc);
        engine.CurrentRuleType = 5;
        engine.CurrentCategory = 1;
        engine.HistorySignature = Signature;
    }
    BOOL Apply(int position, const Rule& rule)
    {
        // The position indexes the loaded verse, with the opening "{" as 0.
        engine.CurrentPosition = position;
        engine.PositionFeatures = u"^^";
        return engine.ApplyWordMorphophonemicRule(rule.Text());
    }
    CString Targets()
    {
        CString s;
        for (int i = 0; i < engine.WordCount; ++i) {
            if (i)
                s += u" ";
            // Brackets and deleted words have no target word and show as "_", so each piece of the
            // string stands for one token of the verse.
            s += doc.TranslationTargetWords[i].IsEmpty() ? CString(u"_") : doc.TranslationTargetWords[i];
        }
        return s;
    }
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(Morphophonemic, EdgesAreReplacedKeepingMarksAndBrackets)
{
    // Two characters are counted from the end, past the bracketed part: "d" and "c" go, "[x]" and
    // "+" stay, and "Q" takes the place of "c".
    EXPECT_EQ(CExecuteRules::ReplaceWordEdge(u"ab+c[x]d", 2, u"Q", TRUE), CString(u"ab+Q[x]"));
    // From the front "a" and "b" go, and "Q" lands ahead of the bracketed part rather than behind
    // it.
    EXPECT_EQ(CExecuteRules::ReplaceWordEdge(u"[x]ab+c", 2, u"Q", FALSE), CString(u"Q[x]+c"));
    // A count above the word's length takes the whole word: 3 characters are asked of "ka", which
    // has 2.
    EXPECT_EQ(CExecuteRules::ReplaceWordEdge(u"ka", 3, u"eka", TRUE), CString(u"eka"));
    // The pieces change order but each keeps its own "^" behind it, the empty one included, so the
    // text after the last "^" comes first.
    EXPECT_EQ(CExecuteRules::ReversePhoneticSpecification(u"1^2^3^^5^tail"), CString(u"tail5^^3^2^1^"));
}

TEST_F(Morphophonemic, AShortWordReachesIntoItsHyphenedNeighbourWhoseOtherCharactersStay)
{
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"ni", u"", u"ni-"}, {u"ka", u"N-1AA", u"ka"}, {u"wa", u"V-1A", u"wa"}, {u"}"}});
    Rule rule;
    // "ika" has three characters and "ka" two, so the match borrows one from the word before,
    // reading past the hyphen of "ni-". The whole output "eka" then goes to "ka".
    rule.Input = u"ika";
    rule.Output = u"eka";
    EXPECT_TRUE(Apply(2, rule));
    // "ni-" gives only its "i" to the match: its "n" is kept.
    EXPECT_EQ(Targets(), CString(u"_ n- eka wa _"));
    // History holds the old and the new form of the word with "@" between them; "wa" was only read
    // as the environment and gets no entry.
    EXPECT_EQ(doc.TranslationHistory[2], u"ka@eka" + Signature);
    EXPECT_TRUE(doc.TranslationHistory[3].IsEmpty());
}

TEST_F(Morphophonemic, OutputsFollowTheMatchedStringOfTheWordOrOfTheEnvironment)
{
    Rule rule;
    rule.Input = u"a|b|c";
    // Inputs and outputs pair up by position: "tab" ends in "b", the second input, so it takes the
    // second output "y" and becomes "tay".
    rule.Output = u"x|y|z";
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u"tab", u"N-1AA", u"tab"}, {u"go", u"V-1A", u"go"}, {u"}"}});
    EXPECT_TRUE(Apply(1, rule));
    EXPECT_EQ(Targets(), CString(u"_ tay go _"));

    // One input string, several outputs: the environment string chooses.
    rule.Input = u"a";
    rule.Output = u"x|y";
    // "ub" begins with "u", the second environment string, so the second output "y" is used and
    // "ta" becomes "ty".
    rule.Environment = u"1i|u";
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u"ta", u"N-1AA", u"ta"}, {u"ub", u"V-1A", u"ub"}, {u"}"}});
    EXPECT_TRUE(Apply(1, rule));
    EXPECT_EQ(Targets(), CString(u"_ ty ub _"));
}

TEST_F(Morphophonemic, TheEnvironmentChangesTooAndAnEmptiedWordGivesItsGloss)
{
    doc.ShowTargetGlosses = TRUE;
    Rule rule;
    rule.Input = u"a";
    rule.Output = u"";
    // What stands before "^" must be found at the start of the next word, and what stands behind
    // it replaces it: "eat" becomes "Eat".
    rule.Environment = u"1e^E";
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u"a", u"N-1AA", u"a"}, {u"eat", u"V-1A", u"eat"}, {u"}"}});
    doc.TranslationTargetGlosses[1] = u"the";
    doc.TranslationTargetGlosses[2] = u"eat";
    EXPECT_TRUE(Apply(1, rule));
    EXPECT_EQ(Targets(), CString(u"_ _ Eat _"));
    // The word "a" is gone, but its gloss goes in front of the next word's with a dot between, and
    // its own place is cleared.
    EXPECT_EQ(doc.TranslationTargetGlosses[2], CString(u"the.eat"));
    EXPECT_TRUE(doc.TranslationTargetGlosses[1].IsEmpty());
    EXPECT_EQ(doc.TranslationHistory[1], u"a@" + Signature);
    EXPECT_EQ(doc.TranslationHistory[2], u"eat@Eat" + Signature);
}

// The demo's "a becomes an before a vowel": a name's capital has the
// values of its letter, which the pair's one row holds.
TEST_F(Morphophonemic, AnEnvironmentByPhoneticFeaturesReadsACapitalThroughItsLetter)
{
    const std::pair<const char16_t*, const char16_t*> table[] = {{u"a", u"V"}, {u"o", u"V"}, {u"r", u"C"}};
    for (CStringArray* list : {&doc.CharacterValueCharacters, &doc.CharacterValueValues, &doc.CharacterValueCapitals})
        list->SetSize(CQM1Doc::MaxSortingUnits);
    int n = 0;
    for (const auto& [letter, codes] : table) {
        doc.CharacterValueCharacters[n] = letter;
        doc.CharacterValueValues[n] = codes;
        doc.CharacterValueCapitals[n] = CString(letter).MakeUpper();
        ++n;
    }
    doc.CharacterValueCount = n;
    Rule rule;
    // The leading "0" asks for phonetic features in place of characters, here the value "V" on the
    // next word's first letter. "O" is found among the capitals in the row of "o" and has "V"; "R"
    // leads to "C", so "a" stays as it is before "Ruth".
    rule.Environment = u"0V,^^^^^";
    rule.Input = u"a";
    rule.Output = u"an";
    struct Case {
        const char16_t* next;
        const char16_t* verse;
    } cases[] = {{u"Orpah", u"_ an Orpah _"}, {u"orpah", u"_ an orpah _"}, {u"Ruth", u"_ a Ruth _"}};
    for (const Case& c : cases) {
        LoadVerse(doc, engine, {{u"{", u"C-"}, {u"a", u"r-1A", u"a"}, {c.next, u"N-1A", c.next}, {u"}"}});
        engine.CurrentCategory = 8;
        Apply(1, rule);
        EXPECT_EQ(Targets(), CString(c.verse)) << CString(c.next).ToUtf8();
    }
}

TEST_F(Morphophonemic, EnvironmentStringsWithWordBoundaries)
{
    Rule rule;
    rule.Input = u"a";
    rule.Output = u"o";
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"ta", u"N-1AA", u"ta"}, {u"ab", u"V-1A", u"ab"}, {u"cdx", u"N-1AA", u"cdx"}, {u"}"}});
    struct Case {
        const char16_t* environment;
        BOOL applies;
        const char16_t* targets;
    };
    // A "#" ends a word: what precedes it must be the whole environment word, and what follows is
    // compared with the start of the word after. Without "#" only the start counts, and "1b" fails
    // because "ab" begins with "a".
    const Case cases[] = {
        {u"1ab#", TRUE, u"_ to ab cdx _"},      // exactly "ab"
        {u"1a#", FALSE, u"_ ta ab cdx _"},      // not exactly "a"
        {u"1ab#cd", TRUE, u"_ to ab cdx _"},    // "ab", then a word beginning "cd"
        {u"1ab#ce", FALSE, u"_ ta ab cdx _"},
        {u"1ab#cd^X", TRUE, u"_ to X cdx _"},   // only the environment word changes
        {u"1b", FALSE, u"_ ta ab cdx _"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.environment).ToUtf8());
        LoadVerse(doc, engine,
                  {{u"{", u"C-"}, {u"ta", u"N-1AA", u"ta"}, {u"ab", u"V-1A", u"ab"}, {u"cdx", u"N-1AA", u"cdx"}, {u"}"}});
        rule.Environment = c.environment;
        EXPECT_EQ(Apply(1, rule), c.applies);
        EXPECT_EQ(Targets(), CString(c.targets));
    }
}

TEST_F(Morphophonemic, FailingTestsChangeNothingAndSayWhy)
{
    CRecordingCallbacks window;
    window.AlwaysStep = true;
    engine.Window = &window;
    struct Case {
        int position;
        Rule rule;
        const char16_t* message;
    };
    Rule off;
    off.Status = u"0";
    Rule excluded;
    excluded.TriggerWord = u".ta";
    excluded.Input = u"a";
    Rule boundary;
    // "go" does end in "o", so the rule gets as far as the environment. The next token has an
    // empty target word and is passed over, which leaves the closing "}" as the neighbour.
    boundary.Input = u"o";
    boundary.Output = u"u";
    Rule noMatch;
    noMatch.Input = u"x";
    const Case cases[] = {
        {1, off, u"This rule is turned off so it won't be executed."},
        {1, excluded,
         u"This rule excludes specific target words, and this word highlighted in red is one of those excluded words.  "
         u"Therefore this rule does NOT apply here."},
        {2, boundary,
         u"This rule does NOT apply to this word highlighted in red because the next word is a clause boundary."},
        {1, noMatch,
         u"The word being examined is ta, the characters at the end of this word are a, but those characters do not "
         u"match the characters specified in this rule which are x, so this rule doesn't apply here."},
        {3, noMatch, u"This word has been deleted so this rule does NOT apply here."},
    };
    for (const Case& c : cases) {
        // "ta" has no category: word lists name it by its target word.
        LoadVerse(doc, engine,
                  {{u"{", u"C-"}, {u"ta", u"", u"ta"}, {u"go", u"V-1A", u"go"}, {u"x", u"N-1AA", u""}, {u"}"}});
        // Steps left from the case before would hide a run that reports nothing.
        window.Steps.clear();
        engine.StepMode = TRUE;
        EXPECT_FALSE(Apply(c.position, c.rule));
        ASSERT_FALSE(window.Steps.empty());
        EXPECT_EQ(window.Steps.back().Message, CString(c.message));
        EXPECT_EQ(Targets(), CString(u"_ ta go _ _"));
    }
    // "???" ends the rule without a word about it (the features were shown).
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u"q", u"N-1AA", u"???"}, {u"go", u"V-1A", u"go"}, {u"}"}});
    window.Steps.clear();
    engine.StepMode = TRUE;
    EXPECT_FALSE(Apply(1, noMatch));
    // The single step is the one that shows the features: Find returning 0 means the message
    // begins with that text, and no reason for the refusal follows it.
    ASSERT_EQ(window.Steps.size(), 1u);
    EXPECT_EQ(window.Steps[0].Message.Find(u"Rule's features are: "), 0);
}

TEST_F(Morphophonemic, WordListsFindTheEntryOfAWordWhoseAbbreviationIsLongerThanOneLetter)
{
    // The project abbreviates adjectives "Adj": the adjective's entry is found
    // by its label all the same, as the affected word and as its environment.
    doc.AllocateTargetLexicon();
    // Category 3 is the adjective. Row 0 holds the root "zuri" under the ID "17"; the verse refers
    // to the row by its index, the rules to the entry by its ID.
    CTargetLexicon::Category& adjectives = *doc.TargetLexicon.Get(3);
    adjectives.Roots[0] = u"zuri";
    adjectives.EntryID[0] = u"17";
    adjectives.Count = 1;
    struct Case {
        const char* Name;
        int Category;
        int Position;
        const char16_t* AffectedWords;
        const char16_t* EnvironmentWords;
        const char16_t* Edge;
    } cases[] = {
        {"affected adjective", 3, 2, u"17", u"", u"i"},
        {"environment adjective", 1, 1, u"", u"317", u"a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadVerse(doc, engine,
                  {{u"{", u"C-"}, {u"house", u"N-1A0", u"nyumba"}, {u"good", u"Adj-1A", u"zuri"}, {u"go", u"V-1A", u"enda"},
                   {u"}"}});
        // These go by token and are set after the verse is loaded: 0 is row 0 of the adjectives,
        // and -1 marks a word without an entry.
        doc.TranslationEntryIndexes[1] = -1;
        doc.TranslationEntryIndexes[2] = 0;
        doc.TranslationEntryIndexes[3] = -1;
        engine.CurrentCategory = c.Category;
        Rule rule;
        rule.TriggerWord = c.AffectedWords;
        // Here a word is named by its category and then its ID: "317" is category 3, entry "17".
        // The list of affected words gives the ID alone, while CurrentCategory holds the category.
        rule.ExcludedWords = c.EnvironmentWords;
        rule.Input = c.Edge;
        rule.Output = u"o";
        EXPECT_TRUE(Apply(c.Position, rule));
        EXPECT_EQ(doc.TranslationTargetWords[c.Position], c.Position == 1 ? CString(u"nyumbo") : CString(u"zuro"));
    }
}

TEST_F(Morphophonemic, AnEnvironmentWordThatARuleAddedIsReadAfterItsLongPrefix)
{
    // One-letter abbreviations, and an adjective added by a spellout rule
    // with the long prefix "Adj-": its feature letter "x" follows "Adj-10".
    SetShippedCategoryNames(doc);
    for (const char16_t* label : {u"A-1Ax", u"Adj-10x"}) {
        SCOPED_TRACE(CString(label).ToUtf8());
        LoadVerse(doc, engine, {{u"{", u"c-"}, {u"house", u"N-1A0", u"nyumba"}, {u"---", label, u"zuri"}, {u"}"}});
        Rule rule;
        rule.Input = u"a";
        rule.Output = u"o";
        // The "3" names the adjective category and "x" the letter its features must have. Both
        // labels lead to the same "x" only if the whole prefix is skipped, three letters in
        // "Adj-10x" and one in "A-1Ax".
        rule.EnvironmentFeatures = u"3-x,^^";
        EXPECT_TRUE(Apply(1, rule));
        EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"nyumbo"));
    }
}

TEST_F(Morphophonemic, StepModeAndBatchModeChangeTheVerseAlike)
{
    Rule rule;
    rule.Input = u"ika";
    rule.Output = u"eka";
    rule.Environment = u"1w";
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"ni", u"", u"ni-"}, {u"ka", u"N-1AA", u"ka"}, {u"wa", u"V-1A", u"wa"}, {u"}"}});
    EXPECT_TRUE(Apply(2, rule));
    // The second run must end with these same words, after the verse is loaded back to its start.
    const CString batch = Targets();

    CRecordingCallbacks window;
    window.AlwaysStep = true;
    engine.Window = &window;
    engine.StepMode = TRUE;
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"ni", u"", u"ni-"}, {u"ka", u"N-1AA", u"ka"}, {u"wa", u"V-1A", u"wa"}, {u"}"}});
    EXPECT_TRUE(Apply(2, rule));
    EXPECT_EQ(Targets(), batch);
    const std::vector<CString> m = window.Messages();
    ASSERT_GE(m.size(), 5u);
    EXPECT_EQ(m[1], CString(u"This word satisfies the specifications of this rule.  Now ready to check the environment."));
    EXPECT_EQ(m[2], CString(u"Ready to check the characters at the beginning of this word that's highlighted in blue."));
    EXPECT_EQ(m[3], CString(u"Now checking 'w' to see if it matches this environment word."));
    EXPECT_EQ(m.back(), CString(u"This rule APPLIES to this word highlighted in red."));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
