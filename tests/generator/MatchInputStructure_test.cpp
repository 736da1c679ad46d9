// The input-structure matcher: the trigger, the clause, the constituents
// around the trigger, and the same answer with and without step mode.
#include <functional>

#include "tests/generator/MatchFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Adds a stock verse, a stock verb rule and a double run to the matcher fixture. After a match,
// record n of FoundInputConstituents tells which verse positions element n of the structure took,
// and the tests read most of their evidence from there.
class InputStructure : public MatchTest {
protected:
    // { (NP dog) (VP run) }
    void DogRuns()
    {
        Verse({{u"{", u"C-D"},
               {u"(", u"NP-S"},
               {u"dog", u"N-1AbS"},
               {u")"},
               {u"(", u"VP-"},
               {u"run", u"V-1AP"},
               {u")"},
               {u"}"}});
        // The trigger is run, at word 5, which is why the rules tried on this verse are loaded for
        // category 2, the verb.
        engine.CurrentPosition = 5;
    }

    // A verb rule: a noun phrase, then the trigger's verb phrase.
    void SubjectVerb(const char16_t* verb = u"Arun", const char16_t* clause = u"c-D,")
    {
        // The eight elements stand in the same order as the words of DogRuns, so a full match
        // gives element n the position n. The two parameters let a test change only the verb or
        // only the clause's letters.
        Structure(10, 2, {{u"{", clause},
                          {u"(", u"n-"},
                          {u".", u"N-S,"},
                          {u")"},
                          {u"(", u"v-"},
                          {verb, u"V-"},
                          {u")"},
                          {u"}"}});
    }

    // Runs the match in batch mode and again in step mode from the same
    // start: both must answer alike and leave the same records.
    int MatchBothWays(const std::function<void()>& setUp, BOOL collectAll = FALSE)
    {
        setUp();
        // An earlier call in the same test leaves both switches on, so they are put back before
        // the batch run.
        engine.StepMode = FALSE;
        window.AlwaysStep = false;
        const int batch = engine.MatchInputStructure(collectAll);
        // The batch results are copied out here, because the second run writes over the records
        // and the trigger element.
        const std::vector<CString> batchFound = Found(engine.InputElementCount);
        const int batchTrigger = engine.TriggerElement;
        // Steps from earlier runs are dropped, so the check for steps below speaks for the second
        // run alone. A match that shows no step in step mode therefore cannot be tested through
        // this helper.
        window.Steps.clear();
        // The first match has filled the records and may have changed the engine's switches, so
        // everything is loaded again. The callback must set up all that the match reads, or the
        // two runs would not start alike.
        setUp();
        Stepping();
        const int stepped = engine.MatchInputStructure(collectAll);
        EXPECT_EQ(stepped, batch);
        EXPECT_EQ(Found(engine.InputElementCount), batchFound);
        EXPECT_EQ(engine.TriggerElement, batchTrigger);
        EXPECT_FALSE(window.Steps.empty());
        // The engine and the window are left as the step-mode run made them. Records and messages
        // that a test reads after this call come from that run.
        return batch;
    }
};

TEST_F(InputStructure, AWordRuleRecordsTheTokensOfEveryElement)
{
    const int r = MatchBothWays([&] {
        DogRuns();
        SubjectVerb();
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(engine.TriggerElement, 5);
    // The clause's brackets are recorded bare, as "0" and "7", while the other entries end in a
    // comma, the form that counts as already found. The trigger has a comma here because it lies
    // in a phrase of the structure; where it stands in no phrase its entry is bare.
    EXPECT_EQ(Found(8), (std::vector<CString>{u"0", u"1,", u"2,", u"3,", u"4,", u"5,", u"6,", u"7"}));
    const std::vector<CString> m = Messages();
    // Messages count words from 1, so the clause from 0 to 7 is shown as 1 to 8.
    EXPECT_TRUE(Shown(u"This clause that is highlighted in violet begins at 1 and ends at 8.  The word that triggered "
                      u"this rule is still highlighted in red.  Now checking if this clause's features match the "
                      u"rule's clause features that are highlighted in red."));
    EXPECT_TRUE(Shown(u"This clause's features that are highlighted in blue MATCH the input structure's clause "
                      u"features that are highlighted in red.  So now ready to look for the rest of the input "
                      u"structure."));
    EXPECT_EQ(m.back(), CString(u"This rule's input structure was found in this clause.  The output structure will "
                                u"now be generated."));
    EXPECT_EQ(window.Steps.back().Word, -1);
    EXPECT_EQ(window.Steps.back().Extra, 0);
}

TEST_F(InputStructure, TriggerAndClauseFailures)
{
    struct Case {
        const char16_t* Verb;
        const char16_t* VerbFeatures;
        const char16_t* Clause;
        const char16_t* Message;
    } cases[] = {
        {u"Awalk", u"V-", u"c-", u"This rule's input structure doesn't contain a word that matches this word so this "
                                 u"rule doesn't apply here."},
        {u"*Arun", u"V-", u"c-", u"The word in this verse MATCHES a disallowed concept in this input structure.  "
                                 u"Therefore this rule does not apply here."},
        {u"Arun", u"V-Q,", u"c-", u"The features of the word in this verse that is highlighted in red DON'T MATCH the "
                                  u"features of this rule's trigger word which is highlighted in red.  So this rule "
                                  u"doesn't apply here."},
        {u".", u"N-", u"c-", u"This rule's input structure doesn't contain a word that matches this word so this rule "
                             u"doesn't apply here."},
        {u"Arun", u"V-", u"c-Q,", u"This clause's features that are highlighted in blue DON'T MATCH the input "
                                  u"structure's clause features that are highlighted in red.  So this rule doesn't "
                                  u"apply here."},
    };
    // Each case spoils a single element, the verb or the clause, and the message shows which test
    // turned the rule away. A "." takes any word but not one of another category, so with N- the
    // verb finds no trigger element and the message is the same as for a wrong concept.
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.Message).ToUtf8());
        const int r = MatchBothWays([&] {
            DogRuns();
            Structure(10, 2, {{u"{", c.Clause}, {u"(", u"n-"}, {u".", u"N-"}, {u")"}, {u"(", u"v-"},
                              {c.Verb, c.VerbFeatures}, {u")"}, {u"}"}});
        });
        EXPECT_EQ(r, 0);
        EXPECT_TRUE(ShownStarting(c.Message));
    }
    // An excluded concept that is not the word's lets the match go on.
    EXPECT_EQ(MatchBothWays([&] {
                  DogRuns();
                  SubjectVerb(u"*Awalk");
              }),
              1);
}

// A project may abbreviate the clause with more than one letter: the clause's
// features are the letters after its label's "-", for the clause step and
// for the features a rule is tried on.
TEST_F(InputStructure, AClauseAbbreviationOfSeveralLettersIsReadToItsDash)
{
    // This row renames the clause, category 105, so that its labels begin with "Prop". The label
    // in the verse has to change with it.
    doc.SyntacticNameTable[12] = u"105;Proposition;P;Clause;Prop;";
    auto propDogRuns = [&] {
        DogRuns();
        // DogRuns loads the label as "C-D" each time, so the longer one must be written after it.
        doc.TranslationFeatures[0] = u"Prop-D";
    };
    EXPECT_EQ(MatchBothWays([&] {
                  propDogRuns();
                  SubjectVerb(u"Arun", u"c-D,");
              }),
              1);
    // The letter read must be the D after the dash. Cutting a fixed two letters off "Prop-D" would
    // leave "op-D" to be compared.
    EXPECT_EQ(MatchBothWays([&] {
                  propDogRuns();
                  SubjectVerb(u"Arun", u"c-Q,");
              }),
              0);
    propDogRuns();
    EXPECT_EQ(engine.GetClauseFeatures(5), CString(u"D"));
    engine.CurrentPosition = 2;
    Structure(10, 1, {{u"{", u"c-"}, {u".", u"N-"}, {u"}"}});
    CString features;
    engine.BuildPositionFeatures(2, features);
    // The clause's letters form the last field of the text, after its final "^".
    EXPECT_EQ(features.Right(2), CString(u"^D"));
}

TEST_F(InputStructure, ATriggerItsConceptTurnsAwayStillBindsTheAgreementValueOfItsFeatures)
{
    // The rule's later structures compare against the value bound here.
    for (BOOL stepping : {FALSE, TRUE}) {
        SCOPED_TRACE(stepping ? "step mode" : "batch");
        DogRuns();
        // The concept fails, walk against run, yet the features are still read: the "?" takes the
        // letter P from the verb's label V-1AP into AgreementValue.
        Structure(10, 2, {{u"{", u"c-"}, {u"(", u"n-"}, {u".", u"N-"}, {u")"}, {u"(", u"v-"}, {u"Awalk", u"V-?,"},
                          {u")"}, {u"}"}});
        // Emptied first, so that a P bound in the batch round cannot pass for one bound in step
        // mode.
        engine.AgreementValue.Empty();
        if (stepping)
            Stepping();
        EXPECT_EQ(engine.MatchInputStructure(FALSE), 0);
        EXPECT_EQ(engine.AgreementValue, CString(u"P"));
    }
}

TEST_F(InputStructure, AWordOutsideEveryPhraseOfTheRuleDoesNotMatchAWordInAPhrase)
{
    for (BOOL ignore : {FALSE, TRUE}) {
        const int r = MatchBothWays([&] {
            DogRuns();
            // The structure puts the verb right in the clause, while in the verse it stands in the
            // phrase from 4 to 6. Both rounds answer 0, so ignoring phrasal embedding does not
            // lift this check.
            Structure(10, 2, {{u"{", u"c-"}, {u"Arun", u"V-"}, {u"}"}});
            engine.IgnorePhrasalEmbedding = ignore;
        });
        EXPECT_EQ(r, 0);
        EXPECT_TRUE(Shown(u"The word in the verse that is highlighted in red is in a phrase but the word in the input "
                          u"structure is not in a phrase.  So this rule doesn't apply here."));
    }
}

TEST_F(InputStructure, AStructureOfTheTriggerAloneMatchesWithoutClosingStep)
{
    Verse({{u"{", u"C-D"}, {u"dog", u"N-1AbS"}, {u"run", u"V-1AP"}, {u"}"}});
    engine.CurrentPosition = 2;
    // The structure has no clause brackets, so finding the trigger at word 2 already completes the
    // match.
    Structure(10, 2, {{u"Arun", u"V-"}});
    engine.GoUntilInputStructureFound = TRUE;
    Stepping();
    EXPECT_EQ(engine.MatchInputStructure(FALSE), 1);
    EXPECT_EQ(engine.FoundInputConstituents[0], CString(u"2"));
    // The match returns before any message is shown, and GoUntilInputStructureFound is not used
    // up. A match of a whole clause would have cleared it and turned step mode on.
    EXPECT_TRUE(window.Steps.empty());
    EXPECT_TRUE(engine.GoUntilInputStructureFound);
}

TEST_F(InputStructure, AMatchKeepsNoRecordOfTheSearchesBeforeIt)
{
    // { (NP dog) run }
    Verse({{u"{", u"C-D"}, {u"(", u"NP-S"}, {u"dog", u"N-1AbS"}, {u")"}, {u"run", u"V-1AP"}, {u"}"}});
    engine.CurrentPosition = 4;
    auto longer = [&] {
        Structure(10, 2, {{u"{", u"c-D,"}, {u"(", u"n-"}, {u".", u"N-S,"}, {u")"}, {u"Arun", u"V-"}, {u"}"}});
    };
    // The next structure of a rule is loaded over the records the last
    // search left, as the rules load it.
    auto triggerAlone = [&] {
        // The structure is loaded directly, because the fixture's Structure empties the found
        // records and would hide text left by the longer match.
        engine.InputElementCount = engine.LoadInputStructure(u"Arun~|V-");
        EXPECT_EQ(engine.MatchInputStructure(FALSE), 1);
        // The trigger is now element 0, at word 4. Records 1 to 5 lie outside this structure but
        // must be empty all the same, though the search before had written to some of them.
        EXPECT_EQ(Found(6), (std::vector<CString>{u"4", u"", u"", u"", u"", u""}));
    };
    longer();
    ASSERT_EQ(engine.MatchInputStructure(FALSE), 1);
    EXPECT_EQ(Found(6), (std::vector<CString>{u"0", u"1,", u"2,", u"3,", u"4", u"5"}));
    triggerAlone();
    // A phrase search on its own, after a match of fewer elements.
    longer();
    // Called without a match around it, the phrase search fills records 1 to 3 and writes nothing
    // for the clause. The match that follows has to clear these as well, although the last full
    // match used a single element.
    ASSERT_EQ(engine.MatchPhraseConstituents(1, 3, 1, 3, -1, FALSE, FALSE), 1);
    EXPECT_EQ(Found(4), (std::vector<CString>{u"", u"1,", u"2,", u"3,"}));
    triggerAlone();
}

TEST_F(InputStructure, RecordsRewrittenAfterAMatchAreReadAsTheyAreNow)
{
    // { (NP dog) run }
    Verse({{u"{", u"C-D"}, {u"(", u"NP-S"}, {u"dog", u"N-1AbS"}, {u")"}, {u"run", u"V-1AP"}, {u"}"}});
    engine.CurrentPosition = 4;
    Structure(10, 2, {{u"{", u"c-D,"}, {u"(", u"n-"}, {u".", u"N-S,"}, {u")"}, {u"Arun", u"V-"}, {u"}"}});
    ASSERT_EQ(engine.MatchInputStructure(TRUE), 1);
    EXPECT_TRUE(engine.IsWordAlreadyFound(2));
    // The later stages renumber the records in place.
    engine.FoundInputConstituents[2] = u"5,";
    EXPECT_FALSE(engine.IsWordAlreadyFound(2));
    EXPECT_TRUE(engine.IsWordAlreadyFound(5));
}

TEST_F(InputStructure, AClauseAnswerKeptAtAWordFollowsTheVerse)
{
    // A structure that names no word (or only its trigger's) and asks for no
    // feature letters, tried again and again at the same verb (agreement
    // rules come in families).
    for (const char16_t* verb : {u".", u"Arun"}) {
        SCOPED_TRACE(verb[0] == u'.' ? "any verb" : "the verb run");
        // Loading the structure again empties the found records, so what is checked after each
        // match was written by that match, even when its answer could be taken from an earlier
        // one.
        auto agreement = [&] {
            Structure(1, 2,
                      {{u"{", u"c-"}, {u"(", u"n-"}, {u".", u"N-"}, {u")"}, {u"(", u"v-"}, {verb, u"V-"}, {u")"}, {u"}"}});
        };
        const std::vector<CString> all{u"0", u"1,", u"2,", u"3,", u"4,", u"5,", u"6,", u"7"};
        DogRuns();
        agreement();
        ASSERT_EQ(engine.MatchInputStructure(TRUE), 1);
        EXPECT_EQ(Found(8), all);
        // Other feature letters change nothing the structure reads.
        doc.TranslationFeatures[2] = u"N-1AbP";
        agreement();
        EXPECT_EQ(engine.MatchInputStructure(TRUE), 1);
        EXPECT_EQ(Found(8), all);
        EXPECT_EQ(engine.TriggerElement, 5);
        // The noun made an adjective through an element held from before
        // the last match (the write moves no change count): the noun phrase
        // holds no noun now.
        CString& noun = doc.TranslationFeatures[2];
        // The rule is loaded before the label is changed, so nothing comes between the write and
        // the match that could give the change away. A kept answer has to be checked against the
        // words and labels as they stand.
        agreement();
        noun = u"Adj-1AbS";
        EXPECT_EQ(engine.MatchInputStructure(TRUE), 0);
        // With the old label back the full answer must return, so the failure may not outlive the
        // state it was found in either.
        noun = u"N-1AbS";
        agreement();
        EXPECT_EQ(engine.MatchInputStructure(TRUE), 1);
        EXPECT_EQ(Found(8), all);
        // A word that is no bracket any more: the phrase is not closed.
        CString& close = doc.TranslationSourceWords[3];
        agreement();
        close = u"and";
        EXPECT_EQ(engine.MatchInputStructure(TRUE), 0);
        // Closes the phrase again through the same reference. The verse is loaded anew right after
        // this, and neither reference is used again in the round.
        close = u")";
        // In another verse of the same shape the answer is found again.
        DogRuns();
        agreement();
        EXPECT_EQ(engine.MatchInputStructure(TRUE), 1);
        EXPECT_EQ(Found(8), all);
    }
}

TEST_F(InputStructure, GoUntilFoundTurnsStepModeBackOnAtTheMatch)
{
    DogRuns();
    SubjectVerb();
    engine.GoUntilInputStructureFound = TRUE;
    EXPECT_EQ(engine.MatchInputStructure(FALSE), 1);
    // A successful match uses the switch up: it turns step mode on and clears
    // GoUntilInputStructureFound. Stepping thus begins with what comes after the match, and the
    // match itself shows no step.
    EXPECT_TRUE(engine.StepMode);
    EXPECT_FALSE(engine.GoUntilInputStructureFound);
    EXPECT_TRUE(window.Steps.empty());
}

TEST_F(InputStructure, AClauseRuleSeeksEveryElementAfterTheClauseElement)
{
    const int r = MatchBothWays([&] {
        DogRuns();
        engine.CurrentPosition = 0;
        SubjectVerb(u".", u"c-D,");
        // SubjectVerb sets category 2, so the clause category has to be written after it. The
        // position is 0, the clause's own "{".
        engine.CurrentCategory = 105;
    });
    EXPECT_EQ(r, 1);
    // In a clause rule no word element is the trigger, so the verb phrase is searched for just
    // like the noun phrase and its verb gets a comma entry.
    EXPECT_EQ(engine.TriggerElement, -1);
    EXPECT_EQ(Found(8), (std::vector<CString>{u"0", u"1,", u"2,", u"3,", u"4,", u"5,", u"6,", u"7"}));
}

TEST_F(InputStructure, ATriggerInAnEmbeddedClauseNeedsOneInTheVerse)
{
    auto structure = [&] {
        Structure(10, 2, {{u"{", u"c-"}, {u".", u"N-"}, {u"[", u"c-"}, {u"Arun", u"V-"}, {u"]"}, {u"}"}});
    };
    EXPECT_EQ(MatchBothWays([&] {
                  Verse({{u"{", u"C-D"}, {u"dog", u"N-1AbS"}, {u"[", u"C-D"}, {u"run", u"V-1AP"}, {u"]"}, {u"}"}});
                  engine.CurrentPosition = 3;
                  structure();
              }),
              1);
    // The trigger keeps its own bare entry; the clause search passes over it.
    EXPECT_EQ(Found(6), (std::vector<CString>{u"0", u"1,", u"2,", u"3", u"4,", u"5"}));
    // Here the verb stands directly in the matrix clause, one embedding short of the "[" that the
    // structure has around its trigger.
    EXPECT_EQ(MatchBothWays([&] {
                  Verse({{u"{", u"C-D"}, {u"dog", u"N-1AbS"}, {u"run", u"V-1AP"}, {u"}"}});
                  engine.CurrentPosition = 2;
                  structure();
              }),
              0);
    EXPECT_TRUE(Shown(u"This word that is highlighted in red is not in a sufficient number of embedded clauses.  "
                      u"Therefore this rule doesn't apply here."));
}

// A clause structure must close its clause: without "}" there is no element
// to take the clause's end, and nothing is written for it.
TEST_F(InputStructure, AClauseStructureWithoutItsCloseDoesNotMatch)
{
    const int r = MatchBothWays([&] {
        DogRuns();
        Structure(10, 2, {{u"{", u"c-"}, {u"(", u"v-"}, {u"Arun", u"V-"}, {u")"}});
    });
    EXPECT_EQ(r, 0);
    // The loop looks far beyond the four elements of the structure, because a clause end, word 7,
    // written without an element of its own could land in a later record.
    for (int e = 0; e < 500; ++e)
        EXPECT_NE(engine.FoundInputConstituents[e], CString(u"7")) << e;
}

TEST_F(InputStructure, CollectAllRecordsEveryMatchingPhraseAfterTheTrigger)
{
    for (BOOL collect : {FALSE, TRUE}) {
        const int r = MatchBothWays(
            [&] {
                Verse({{u"{", u"C-D"}, {u"run", u"V-1AP"}, {u"(", u"NP-"}, {u"dog", u"N-1AbS"}, {u")"},
                       {u"(", u"NP-"}, {u"cat", u"N-1AcS"}, {u")"}, {u"(", u"NP-"}, {u"boy", u"N-1AdS"}, {u")"},
                       {u"}"}});
                engine.CurrentPosition = 1;
                Structure(10, 2, {{u"{", u"c-"}, {u"Arun", u"V-"}, {u"(", u"n-"}, {u".", u"N-"}, {u")"}, {u"}"}});
            },
            collect);
        EXPECT_EQ(r, 1);
        // Three noun phrases follow the verb, at 2, 5 and 8. When all are collected, element 2
        // gathers their starts and element 3 their nouns in verse order, so entries at the same
        // place in the two lists belong together. Otherwise the search ends with the first phrase.
        EXPECT_EQ(engine.FoundInputConstituents[2], CString(collect ? u"2,5,8," : u"2,"));
        EXPECT_EQ(engine.FoundInputConstituents[3], CString(collect ? u"3,6,9," : u"3,"));
    }
}

TEST_F(InputStructure, OptionalAndForbiddenElementsAroundTheTrigger)
{
    // The mark before an element decides what a find or a miss means: "&" lets a miss pass, and
    // "*" turns a find into a failure. Both are tried on a phrase before the trigger and on a word
    // after it, since the two sides are separate parts of the structure.
    struct Case {
        BOOL WithAdverbPhrase;
        const char16_t* Before;         // the adverb phrase's element
        const char16_t* After;          // the word element after the verb phrase
        const char16_t* AfterFeatures;
        int Result;
        const char16_t* Message;
    } cases[] = {
        {FALSE, u"&(", u".", u"N-", 1,
         u"This rule specifies that this phrase is optional.  So even though this phrase wasn't found, this rule may "
         u"still apply here."},
        {TRUE, u"*(", u".", u"N-", 0,
         u"This rule specifies that this phrase was NOT to be found.  Since this phrase was found, this rule doesn't "
         u"apply here."},
        {TRUE, u"(", u"&.", u"A-", 1,
         u"This rule specifies that this word is optional.  So even though this word wasn't found, this rule may "
         u"still apply here."},
        {TRUE, u"(", u"*.", u"N-", 0,
         u"This rule specifies that this word was NOT to be found.  Since this word was found, this rule doesn't "
         u"apply here."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.Message).ToUtf8());
        const int r = MatchBothWays([&] {
            if (c.WithAdverbPhrase) {
                Verse({{u"{", u"C-D"}, {u"(", u"AdvP-"}, {u"quickly", u"Adv-1A"}, {u")"}, {u"(", u"VP-"},
                       {u"run", u"V-1AP"}, {u")"}, {u"dog", u"N-1AbS"}, {u"}"}});
                // The adverb phrase puts three more words before the verb phrase, which moves the
                // verb from 2 to 5.
                engine.CurrentPosition = 5;
            } else {
                Verse({{u"{", u"C-D"}, {u"(", u"VP-"}, {u"run", u"V-1AP"}, {u")"}, {u"dog", u"N-1AbS"}, {u"}"}});
                engine.CurrentPosition = 2;
            }
            Structure(10, 2, {{u"{", u"c-"}, {c.Before, u"d-"}, {u".", u"a-"}, {u")"}, {u"(", u"v-"},
                              {u"Arun", u"V-"}, {u")"}, {c.After, c.AfterFeatures}, {u"}"}});
        });
        EXPECT_EQ(r, c.Result);
        EXPECT_TRUE(Shown(c.Message));
    }
}

TEST_F(InputStructure, ATrailingClauseIsSoughtInTheNextClauseOfTheVerse)
{
    auto structure = [&] {
        Structure(10, 2, {{u"{", u"c-"}, {u"Arun", u"V-"}, {u"}"}, {u"{", u"c-"}, {u".", u"N-"}, {u"}"}});
    };
    // Nothing follows the only "}" of this verse, and the second clause of the structure is not
    // optional, so the rule fails.
    EXPECT_EQ(MatchBothWays([&] {
                  Verse({{u"{", u"C-D"}, {u"run", u"V-1AP"}, {u"}"}});
                  engine.CurrentPosition = 1;
                  structure();
              }),
              0);
    EXPECT_EQ(MatchBothWays([&] {
                  Verse({{u"{", u"C-D"}, {u"run", u"V-1AP"}, {u"}"}, {u"{", u"C-D"}, {u"dog", u"N-1AbS"}, {u"}"}});
                  engine.CurrentPosition = 1;
                  structure();
              }),
              1);
    // The trigger's own clause is recorded bare, as 0, 1 and 2. The clause sought after it is a
    // found item, so its entries end in commas, brackets included. The message counts from 1 and
    // calls the same clause 4 to 6.
    EXPECT_EQ(Found(6), (std::vector<CString>{u"0", u"1", u"2", u"3,", u"4,", u"5,"}));
    EXPECT_TRUE(Shown(u"This rule now specifies that we examine the next clause which begins at 4 and ends at 6.  "
                      u"This clause is highlighted in violet."));
}

// In adjacent mode an absent word after the trigger leaves the clause start
// as it was, so that a later phrase is still sought.
TEST_F(InputStructure, AdjacentModeKeepsTheClauseStartForLaterElements)
{
    const int r = MatchBothWays([&] {
        Verse({{u"{", u"C-D"}, {u"dog", u"N-1AbS"}, {u"(", u"VP-"}, {u"run", u"V-1AP"}, {u")"}, {u"}"}});
        engine.CurrentPosition = 1;
        // The optional adjective, element 2, finds nothing after the noun. If that miss moved the
        // start of the search on, the verb phrase at word 2 would lie behind it and element 3
        // could no longer take it.
        Structure(2, 1, {{u"{", u"c-"}, {u".", u"N-"}, {u"&.", u"A-"}, {u"(", u"v-"}, {u".", u"V-"}, {u")"},
                         {u"}"}});
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(engine.FoundInputConstituents[3], CString(u"2,"));
    EXPECT_EQ(engine.FoundInputConstituents[4], CString(u"3,"));
}

// Brackets without their partner end every search.
TEST_F(InputStructure, UnclosedBracketsEndTheSearch)
{
    EXPECT_EQ(MatchBothWays([&] {
                  // The noun phrase of the verse has no ")", while the structure is whole. The
                  // search must give up at the end of the verse and not take the "}" for the
                  // phrase's end.
                  Verse({{u"{", u"C-D"}, {u"run", u"V-1AP"}, {u"(", u"NP-"}, {u"dog", u"N-1AbS"}, {u"}"}});
                  engine.CurrentPosition = 1;
                  Structure(10, 2, {{u"{", u"c-"}, {u"Arun", u"V-"}, {u"(", u"n-"}, {u".", u"N-"}, {u")"}, {u"}"}});
              }),
              0);
    EXPECT_EQ(MatchBothWays([&] {
                  Verse({{u"{", u"C-D"}, {u"run", u"V-1AP"}, {u"(", u"NP-"}, {u"dog", u"N-1AbS"}, {u")"}, {u"}"}});
                  engine.CurrentPosition = 1;
                  // Now the verse is whole and the structure lacks the ")" of its noun phrase.
                  // Without that element the extent of the phrase in the rule is unknown, and the
                  // answer is again 0.
                  Structure(10, 2, {{u"{", u"c-"}, {u"Arun", u"V-"}, {u"(", u"n-"}, {u".", u"N-"}, {u"}"}});
              }),
              0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
