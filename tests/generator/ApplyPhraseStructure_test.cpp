// Phrase structure and clitic rules up to the reordering and the attaching:
// their checks, the order table and the clitic's table cell.
#include "tests/generator/MatchFixture.h"

#include <functional>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Gives the tests one small verse and an engine aimed at a unit in it. A test builds a rule text,
// applies it at that unit and then reads the engine's fields, the document and the recorded trace
// steps.
class PhraseRules : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        folder.CopyBuilt("English.mdb");
        folder.CopyBuilt("Ontology.mdb");
    }
    // Declared before the script, so the folder is still there when the script is destroyed.
    CTestProgramFolder folder;
    CTestScript script;

    // { (NP big dog) (VP run) } with the rule tried at `position`.
    void Verse(int type, int category, int position)
    {
        // The base class is named because this Verse hides the one it calls. The tokens count from
        // 0: the noun phrase runs from 1 to 4, the verb phrase from 5 to 7, and the clause closes
        // at 8. The third item is the target word, which the brackets do not have; the deletion
        // tests depend on that.
        MatchTest::Verse({{u"{", u"C-D"},
                          {u"(", u"NP-S"},
                          {u"big", u"Adj-1Ax", u"large"},
                          {u"dog", u"N-1AbS", u"hound"},
                          {u")"},
                          {u"(", u"VP-"},
                          {u"run", u"V-1AP", u"runs"},
                          {u")"},
                          {u"}"}});
        engine.CurrentRuleType = type;
        engine.CurrentCategory = category;
        engine.CurrentGroupName = u"Order";
        engine.CurrentRule = 1;
        engine.CurrentPosition = position;
        Stepping();
        // Several tests load the verse more than once. Without this, Shown() could find a message
        // of an earlier rule and pass wrongly.
        window.Steps.clear();
    }
};

// Status and features take a line each, then come the input structure, "~~~" and the order list.
// The default order has two entries, parted by "^"; status "0" turns the rule off.
CString PhraseRule(const CString& input, const CString& order = u"3|,|^1|,|", const CString& status = u"1",
                   const CString& features = CString())
{
    return status + u"\r\n" + features + u"\r\n" + input + u"~~~" + order;
}

// Two brackets and two words make four elements. The verse has neither "cat" nor "small", so a
// search for this structure would fail, and a rule that applies with it shows that no search was
// made.
const CString FourElements = u"(~|n-\r\nAcat~|N-\r\nAsmall~|Adj-\r\n)~|";
const CString FiveElements = u"(~|n-\r\nAcat~|N-\r\nAsmall~|Adj-\r\nAred~|Adj-\r\n)~|";

// A phrase rule of four elements applies although its words are not in the verse; a fifth element
// brings the search in and the rule fails. For a clause three elements are already searched for.
TEST_F(PhraseRules, OnlyLargerStructuresAreMatchedBeforeThePhraseIsOrdered)
{
    const CString notFound = u"This rule does not apply to this clause because the rule's input structure was not "
                             u"found in this clause.";
    struct Case {
        int Category;
        int Position;
        CString Input;
        bool Applies;
    } cases[] = {
        {101, 1, FourElements, true},
        {101, 1, FiveElements, false},
        {105, 0, u"{~|c-\r\nAcat~|N-\r\n}~|", false},
        {105, 0, u"{~|c-\r\n}~|", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Category);
        Verse(8, c.Category, c.Position);
        engine.ApplyRuleAtPosition(PhraseRule(c.Input));
        EXPECT_EQ(engine.RuleApplied != FALSE, c.Applies);
        // The message has to appear exactly when the rule fails. This ties the failure to the
        // structure, not to the status or the features.
        EXPECT_EQ(Shown(notFound), !c.Applies);
        // The category shown follows the rule's, one engine for all cases.
        if (c.Applies) {
            EXPECT_EQ(engine.GrammarSpyTexts[2], CString(c.Category == 101 ? u"101" : u"105"));
        }
    }
    // The range of the phrase, counted from 1.
    Verse(8, 101, 1);
    engine.ApplyRuleAtPosition(PhraseRule(FourElements));
    EXPECT_TRUE(Shown(u"This rule applies to this phrase that is highlighted in red."));
    // The brackets belong to the range: they are tokens 1 and 4, shown as 2 and 5.
    EXPECT_TRUE(Shown(u"The first word in the phrase that is highlighted in blue is at 2 and the last word in the "
                      u"phrase is at 5.  Now ready to begin moving all of the constituents from this phrase to the "
                      u"buffer."));
    EXPECT_EQ(engine.GrammarSpyTexts[2], CString(u"101"));
    // The order list is shown as the rule writes it, before it is split into rows.
    EXPECT_EQ(engine.GrammarSpyTexts[1], CString(u"3|,|^1|,|"));
    // This step is shown although a four-element phrase is not searched for.
    EXPECT_EQ(window.Steps[1].Message, CString(u"Now looking for this input structure."));
    EXPECT_EQ(window.Steps[1].Extra, 1);
}

TEST_F(PhraseRules, PhraseStructureRulesThatAreOffOrWhoseFeaturesDifferStop)
{
    Verse(8, 101, 1);
    engine.ApplyRuleAtPosition(PhraseRule(FourElements, u"3|,|", u"0"));
    EXPECT_FALSE(engine.RuleApplied);
    // The message must be the last one, so nothing further was tried after the status was read.
    EXPECT_EQ(Messages().back(), CString(u"This rule is turned off so it won't be executed."));

    // The rule asks for Q, while the clause's label "C-D" offers only D.
    Verse(8, 105, 0);
    engine.ApplyRuleAtPosition(PhraseRule(u"{~|c-\r\n}~|", u"3|,|", u"1", u"^^Q,"));
    EXPECT_FALSE(engine.RuleApplied);
    // Both sides are cut to 96 characters, just past "this clause's", so whatever the message adds
    // after its first sentence is not compared.
    EXPECT_EQ(Messages().back().Left(96), CString(u"This rule does not apply to this clause because the rule's "
                                                  u"features DON'T MATCH this clause's features.")
                                              .Left(96));
}

TEST_F(PhraseRules, TheOrderTableSkipsStarredEntriesAndEndsWithFiveEmptyRows)
{
    // The rows start out dirty, so the empty ones checked below must have been cleared by the load
    // itself.
    for (int i = 0; i < 12; ++i) {
        engine.PhraseStructureFeatures[i] = u"left over";
        engine.PhraseStructureConstituentNames[i] = u"left over";
        engine.WorkInts[500 + i] = 9;
    }
    // Entries are parted by "^" and their fields by "|": a code, the features and a note. "*5"
    // gets no row, so "&the" moves up to the second row and "2" to the third, and the readable
    // numbers follow the rows, not the entries. An entry starting with "&" is a literal word: its
    // code is -1, and the word itself stands in the features field.
    engine.LoadPhraseStructureOrder(u"101|S,|note^*5|,|^&the|x^2|,P|");
    struct Row {
        const char16_t* Features;
        const char16_t* ReadableStart;
        int Code;
    } rows[] = {
        {u"S,", u"1. ", 101},
        {u"&the", u"2. the", -1},
        {u",P", u"3. ", 2},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(engine.PhraseStructureFeatures[i], CString(rows[i].Features));
        // Just the start is compared: for a category code the readable text goes on after the
        // number.
        EXPECT_EQ(engine.PhraseStructureConstituentNames[i].Left(CString(rows[i].ReadableStart).GetLength()),
                  CString(rows[i].ReadableStart));
        EXPECT_EQ(engine.WorkInts[500 + i], rows[i].Code);
    }
    EXPECT_EQ(engine.PhraseStructureConstituentNames[1], CString(u"2. the"));
    // Three entries were kept, so rows 3 to 7 are the five empty ones.
    for (int i = 3; i < 8; ++i) {
        EXPECT_TRUE(engine.PhraseStructureFeatures[i].IsEmpty()) << i;
        EXPECT_TRUE(engine.PhraseStructureConstituentNames[i].IsEmpty()) << i;
        EXPECT_EQ(engine.WorkInts[500 + i], 0) << i;
    }
}

TEST_F(PhraseRules, TheSameOrderLoadedAgainAfterTheRowsWereFilledOtherwiseIsReadAgain)
{
    // The rows are kept while the same order list is loaded at the next
    // phrase; a constituent list that filled them in between must not leave
    // its rows behind.
    const CString order = u"101|S,|^2|,P|";
    engine.LoadPhraseStructureOrder(order);
    // The second load meets rows that already hold this list and must leave them as right as the
    // first did.
    engine.LoadPhraseStructureOrder(order);
    EXPECT_EQ(engine.PhraseStructureFeatures[1], CString(u",P"));
    // This list has three entries and the order only two. If the order's rows were taken as still
    // loaded, 8, 105 and 7 would remain; if they were refilled without clearing, the third row
    // would keep its 7.
    engine.SplitStructureConstituents(u"8|X^105|Y^7|Z");
    engine.LoadPhraseStructureOrder(order);
    const int codes[] = {101, 2, 0};
    const char16_t* const features[] = {u"S,", u",P", u""};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(engine.WorkInts[500 + i], codes[i]);
        EXPECT_EQ(engine.PhraseStructureFeatures[i], CString(features[i]));
    }
    EXPECT_EQ(engine.PhraseStructureConstituentNames[1].Left(3), CString(u"2. "));
}

// The lists take turns, so each one's second load comes right after the other has filled the rows.
TEST_F(PhraseRules, OrderListsOfRulesTakingTurnsEachFillTheRowsWithTheirOwnEntries)
{
    // Each order list is read once per run; a list loaded again after
    // another must give back its own rows, no more and no fewer.
    const CString longer = u"101|S,|^2|,P|^&the|x";
    const CString shorter = u"3|,|";
    for (const CString& order : {longer, shorter, longer, shorter}) {
        SCOPED_TRACE(order.GetLength());
        engine.LoadPhraseStructureOrder(order);
        const bool isLonger = order == longer;
        EXPECT_EQ(engine.PhraseStructureFeatures[0], CString(isLonger ? u"S," : u","));
        EXPECT_EQ(engine.WorkInts[500], isLonger ? 101 : 3);
        EXPECT_EQ(engine.PhraseStructureConstituentNames[0].Left(3), CString(u"1. "));
        // The shorter list has one entry, so the second and third rows of the longer one must be
        // gone after it.
        EXPECT_EQ(engine.PhraseStructureFeatures[1], CString(isLonger ? u",P" : u""));
        EXPECT_EQ(engine.WorkInts[501], isLonger ? 2 : 0);
        EXPECT_EQ(engine.PhraseStructureConstituentNames[2], CString(isLonger ? u"3. the" : u""));
        // The empty rows begin right after the list's own last entry: at 3 for the longer list, at
        // 1 for the shorter.
        for (int i = isLonger ? 3 : 1; i < 8; ++i) {
            EXPECT_TRUE(engine.PhraseStructureFeatures[i].IsEmpty()) << i;
            EXPECT_EQ(engine.WorkInts[500 + i], 0) << i;
        }
    }
}

TEST_F(PhraseRules, ARulesOwnListIsTakenAsLoadedOnlyWhileNothingElseFilledTheRows)
{
    // A rule loading its own list again finds the rows as it left them,
    // unless another list, a constituent list or the same rule under
    // another generator came in between.
    CExecuteRules::PhraseStructureRuleParse longer, shorter;
    longer.Order = u"101|S,|^2|,P|^&the|x";
    shorter.Order = u"3|,|";
    // A second generator on the same document, with rows of its own.
    CExecuteRules other;
    other.Document = engine.Document;
    // Passing the rule's address along with its order lets the engine recognise the rule. The
    // plain call with a list alone, used in one of the cases, gives it no rule to go by.
    auto load = [](CExecuteRules& by, const CExecuteRules::PhraseStructureRuleParse& rule) {
        by.LoadPhraseStructureOrder(rule.Order, &rule);
    };
    struct Case {
        const char* Name;
        std::function<void()> Between;
        // The rule loaded last, which decides the rows expected.
        const CExecuteRules::PhraseStructureRuleParse* Then;
    };
    // In the last case the other generator loads the shorter rule while this engine's rows still
    // hold the longer one. When this engine then loads the shorter rule it must fill its own rows:
    // that the rule was just loaded elsewhere says nothing about them.
    const Case cases[] = {
        {"the same rule", [] {}, &longer},
        {"another rule", [&] { load(engine, shorter); }, &longer},
        {"another list", [&] { engine.LoadPhraseStructureOrder(shorter.Order); }, &longer},
        {"a constituent list", [&] { engine.SplitStructureConstituents(u"8|X^105|Y^7|Z"); }, &longer},
        {"another generator", [&] { load(other, shorter); }, &shorter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        load(engine, longer);
        c.Between();
        load(engine, *c.Then);
        const bool isLonger = c.Then == &longer;
        EXPECT_EQ(engine.WorkInts[500], isLonger ? 101 : 3);
        EXPECT_EQ(engine.WorkInts[501], isLonger ? 2 : 0);
        EXPECT_EQ(engine.PhraseStructureFeatures[0], CString(isLonger ? u"S," : u","));
        // The third row tells the two apart by length as well: the longer rule's literal word, or
        // nothing.
        EXPECT_EQ(engine.PhraseStructureConstituentNames[2], CString(isLonger ? u"3. the" : u""));
    }
}

// The lines are the status, the clitic, its tag "Poss", the features, the input structure and a
// closing "21". The structure holds line breaks of its own between its elements, so it can take up
// several lines.
CString CliticRule(const CString& clitic, const CString& input, const CString& features = CString())
{
    return u"1\r\n" + clitic + u"\r\nPoss\r\n" + features + u"\r\n" + input + u"\r\n21";
}

TEST_F(PhraseRules, AClauseCliticSpeaksOfTheClauseUntilItsTable)
{
    // ">|<" anywhere in the clitic makes it a table; this one has no cell
    // for the clause, and that step speaks of a phrase.
    Verse(6, 105, 0);
    engine.ApplyRuleAtPosition(CliticRule(u"x>|<y", u"{~|c-\r\n}~|"));
    EXPECT_FALSE(engine.RuleApplied);
    // For a clause this step names the clause alone; a rule tried at a phrase speaks of "this
    // phrase and clause".
    EXPECT_TRUE(Shown(u"Now checking the features of this clause to see if they match the features in the rule."));
    EXPECT_TRUE(Shown(u"This clause satisfies the clitic's clause structure so now ready to check the rule's input "
                      u"structure."));
    EXPECT_TRUE(Shown(u"This is a table clitic rule, so now ready to check the features in the table."));
    EXPECT_EQ(Messages().back(), CString(u"This rule doesn't apply to this phrase because none of the cells in this "
                                         u"table match this phrase."));
}

TEST_F(PhraseRules, ASimpleCliticIsAttachedUnlessEveryWordOfThePhraseWasDeleted)
{
    const CString phrase = u"(~|n-\r\n)~|";
    Verse(6, 101, 1);
    engine.ApplyRuleAtPosition(CliticRule(u"'s", phrase));
    EXPECT_TRUE(engine.RuleApplied);
    // The clitic "'s" holds no ">|<", so it is attached as a simple one.
    EXPECT_FALSE(engine.AppliedTableClitic);
    // The text begins with the category of the unit, 101 for the phrase, and ends with the
    // clitic's tag.
    EXPECT_EQ(engine.GrammarSpyTexts[2], CString(u"101^^'s>^<2^Poss"));
    EXPECT_TRUE(Shown(u"Now checking the features of this phrase and clause to see if they match the features in the "
                      u"rule."));

    Verse(6, 101, 1);
    // Tokens 2 and 3 are the phrase's two words. The verb keeps its target word "runs", so the
    // refusal shows that words outside the phrase do not count.
    doc.TranslationTargetWords[2].Empty();
    doc.TranslationTargetWords[3].Empty();
    engine.ApplyRuleAtPosition(CliticRule(u"'s", phrase));
    EXPECT_FALSE(engine.RuleApplied);
    EXPECT_EQ(Messages().back(), CString(u"This rule doesn't apply to this phrase because all of the words in this "
                                         u"phrase have been deleted."));
    EXPECT_EQ(window.Steps.back().GrammarSpyTexts[0], CString(u"X"));
}

// A clause takes its clitic unless every word in it lost its target word;
// the words are looked for up to the clause's own closing bracket.
TEST_F(PhraseRules, AClauseCliticIsAttachedUnlessEveryWordOfTheClauseWasDeleted)
{
    const CString clause = u"{~|c-\r\n}~|";
    Verse(6, 105, 0);
    // The part in parentheses is split off as the clitic's gloss: "ka" goes to the target word and
    // "Q" to the target glosses.
    engine.ApplyRuleAtPosition(CliticRule(u"ka (Q)", clause));
    EXPECT_TRUE(engine.RuleApplied);
    // The clitic of a clause is written at its closing bracket, token 8, which had no target word
    // before.
    EXPECT_EQ(doc.TranslationTargetWords[8], CString(u"-ka[Poss]|"));
    EXPECT_EQ(doc.TranslationTargetGlosses[8], CString(u"Q"));

    // One word left in the second phrase is enough.
    Verse(6, 105, 0);
    // Both words of the noun phrase are emptied, and "runs" at token 6 remains. The search must go
    // on past the first phrase's closing bracket to find it.
    for (int word : {2, 3})
        doc.TranslationTargetWords[word].Empty();
    engine.ApplyRuleAtPosition(CliticRule(u"ka (Q)", clause));
    EXPECT_TRUE(engine.RuleApplied);

    Verse(6, 105, 0);
    // Now the verb is emptied too. Loading the verse anew put the earlier words back, so all three
    // have to be emptied here.
    for (int word : {2, 3, 6})
        doc.TranslationTargetWords[word].Empty();
    engine.ApplyRuleAtPosition(CliticRule(u"ka (Q)", clause));
    EXPECT_FALSE(engine.RuleApplied);
    EXPECT_EQ(Messages().back(), CString(u"This rule doesn't apply to this phrase because all of the words in this "
                                         u"phrase have been deleted."));
    // A refused rule writes nothing: the closing bracket stays empty.
    EXPECT_EQ(doc.TranslationTargetWords[8], CString());
}

TEST_F(PhraseRules, ACliticRuleTriedAtThePhraseAndThenAtTheClauseSpeaksOfEach)
{
    // The rule is taken apart once while it is tried from unit to unit; its
    // Grammar Spy text names the category of the unit it is tried at.
    const CString rule = CliticRule(u"'s", u"(~|n-\r\n)~|");
    Verse(6, 101, 1);
    engine.ApplyRuleAtPosition(rule);
    EXPECT_TRUE(engine.RuleApplied);
    EXPECT_EQ(engine.GrammarSpyTexts[2], CString(u"101^^'s>^<2^Poss"));
    Verse(6, 105, 0);
    engine.ApplyRuleAtPosition(rule);
    // The same text was just read at category 101. The category must come from the unit at hand,
    // or this would still begin with 101.
    EXPECT_EQ(engine.GrammarSpyTexts[2].Left(4), CString(u"105^"));
    // Another text at the same unit is read afresh.
    Verse(6, 101, 1);
    // Only the first character changes, from status "1" to "0". If the rule read before were used
    // for this text, it would still be on.
    engine.ApplyRuleAtPosition(u"0" + rule.Mid(1));
    EXPECT_FALSE(engine.RuleApplied);
    EXPECT_EQ(Messages().back(), CString(u"This rule is turned off so it won't be executed."));
}

// The three parts fail at the features, then at the structure, and at last succeed while tracing
// is off.
TEST_F(PhraseRules, CliticChecksStopAtFeaturesOrStructureAndGoUntilFoundResumesTracing)
{
    Verse(6, 101, 1);
    engine.ApplyRuleAtPosition(CliticRule(u"'s", FourElements, u"^Q,"));
    EXPECT_FALSE(engine.RuleApplied);
    // The first 40 characters end after "this phrase". That tells this message from the structure
    // message below, which speaks of "this clause".
    EXPECT_EQ(Messages().back().Left(40), CString(u"This rule does not apply to this phrase because the rule's "
                                                  u"features DON'T MATCH the phrase's features.")
                                              .Left(40));

    Verse(6, 101, 1);
    // A clitic rule does search for four elements. The same structure lets a phrase structure rule
    // apply, but here the missing "cat" and "small" stop it.
    engine.ApplyRuleAtPosition(CliticRule(u"'s", FourElements));
    EXPECT_FALSE(engine.RuleApplied);
    EXPECT_EQ(Messages().back(), CString(u"This rule does not apply to this clause because the rule's input "
                                         u"structure was not found in this clause."));

    Verse(6, 101, 1);
    // Set after Verse, which leaves tracing on. With tracing off and the flag set, finding the
    // structure turns tracing on again and clears the flag, so the run is traced from there.
    engine.StepMode = FALSE;
    engine.GoUntilInputStructureFound = TRUE;
    engine.ApplyRuleAtPosition(CliticRule(u"'s", u"(~|n-\r\n)~|"));
    EXPECT_TRUE(engine.RuleApplied);
    EXPECT_TRUE(engine.StepMode);
    EXPECT_FALSE(engine.GoUntilInputStructureFound);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
