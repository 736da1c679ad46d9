// The matcher's searches: a word in a clause, the constituents of a phrase and
// of a subordinate clause.
#include "tests/generator/MatchFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Positions in this verse start at 0 with the opening brace: dog 1, the phrase (cat) 2 to 4, see
// 5, boy 6, say 7 and the closing brace 8. The ranges and expected records in the tests below are
// these positions, so inserting a token shifts them.
class ClauseWordSearch : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        Verse({{u"{", u"C-D"},
               {u"dog", u"N-1AbS"},
               {u"(", u"NP-S"},
               {u"cat", u"N-1AcS"},
               {u")"},
               {u"see", u"V-1AP"},
               {u"boy", u"N-1AdP"},
               {u"say", u"Quote"},
               {u"}"}});
        // Position 5 is "see", which makes it the trigger word that the clause word search must
        // step over.
        engine.CurrentPosition = 5;
    }
};

TEST_F(ClauseWordSearch, FindsTheFirstUnembeddedWordThatSatisfiesTheElement)
{
    // Result is 1 for a word found, 0 for none and -1 when a disallowed element meets a match.
    // Record is the found position followed by a comma. Both range ends are exclusive: 5 to 7
    // tests position 6 alone, and starting at 1 leaves out "dog", so "cat" at 3 is the one
    // singular noun left.
    struct Case {
        const char16_t* Element;
        const char16_t* Features;
        int RangeStart, RangeEnd;
        BOOL IgnorePhrases;
        int Result;
        const char16_t* Record;
    } cases[] = {
        {u".", u"N-", 0, 8, FALSE, 1, u"1,"},
        {u".", u"N-P,", 0, 8, FALSE, 1, u"6,"},         // the plural noun; the phrase's noun is skipped
        {u".", u"N-S,", 1, 8, FALSE, 0, u""},           // "cat" is inside a phrase
        {u".", u"N-S,", 1, 8, TRUE, 1, u"3,"},          // ... unless phrasal embedding is ignored
        {u".", u"N-", 5, 7, FALSE, 1, u"6,"},           // a range of one word tests that word alone
        {u"Asee", u"V-", 0, 8, FALSE, 0, u""},          // the trigger word is never taken
        {u"Bdog", u"N-", 0, 8, FALSE, 0, u""},          // another sense of the concept
        {u"^Acat", u"N-", 0, 8, FALSE, -1, u""},        // a disallowed element fails on any matching noun
        {u".", u"n-", 0, 8, FALSE, 0, u""},             // a phrase element has no word to find
        {u".", u"&Quote", 0, 8, FALSE, 1, u"7,"},       // a named constituent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << CString(c.Element).ToUtf8() << " "
                                        << CString(c.Features).ToUtf8());
        // Assigned for each row, because the row that ignores embedding would otherwise change
        // what the rows after it can find.
        engine.IgnorePhrasalEmbedding = c.IgnorePhrases;
        // The element under test sits between the clause braces at index 1. That index is the last
        // argument of FindClauseWord and the slot of FoundInputConstituents read below.
        Structure(10, 2, {{u"{", u"c-"}, {c.Element, c.Features}, {u"}"}});
        EXPECT_EQ(engine.FindClauseWord(c.RangeStart, c.RangeEnd, 1), c.Result);
        EXPECT_EQ(engine.FoundInputConstituents[1], CString(c.Record));
        // Rows that expect an empty record follow rows that wrote one, such as "6," before the
        // "cat" row, so the slot is emptied here.
        engine.FoundInputConstituents[1].Empty();
    }
}

TEST_F(ClauseWordSearch, StepModeExplainsEachWordAndFindsTheSame)
{
    // A plural noun is asked for so that the search passes each kind of obstacle before it
    // succeeds: dog at 1 has the wrong number, cat at 3 is embedded, see at 5 is the trigger, and
    // boy at 6 matches.
    Structure(10, 2, {{u"{", u"c-"}, {u".", u"N-P,"}, {u"}"}});
    Stepping();
    EXPECT_EQ(engine.FindClauseWord(0, 8, 1), 1);
    EXPECT_EQ(engine.FoundInputConstituents[1], CString(u"6,"));
    const std::vector<CString> m = Messages();
    // ASSERT rather than EXPECT: the test has to stop here if there are too few messages, since
    // m[0], m[1] and m.back() would otherwise read past the end of the vector.
    ASSERT_GE(m.size(), 3u);
    // Messages count positions from 1, so the range 0 to 8 is announced as 1 and 9.
    EXPECT_EQ(m[0], CString(u"This clause begins at 1 and ends at 9.  The words in this clause that are not embedded "
                            u"in a phrase or clause are highlighted in green.  Now checking these words to see if one "
                            u"of them matches the word specified in the input structure."));
    EXPECT_EQ(m[1], CString(u"Now looking for a noun in this clause that matches the input structure's noun that is "
                            u"highlighted in red."));
    EXPECT_TRUE(Shown(u"Skipping over this word in blue because it's in an embedded phrase or clause."));
    EXPECT_TRUE(Shown(u"Skipping over this word in red because it's the trigger word."));
    EXPECT_TRUE(ShownStarting(u"The features of this word highlighted in blue do NOT MATCH the features of the input "
                              u"structure's constituent that is highlighted in red."));
    EXPECT_EQ(m.back(),
              CString(u"This word in blue satisifies this constituent of the input structure that is highlighted in "
                      u"red."));
    // Word is the index of the sought element here, not the position of the verse word being
    // tried: the steps about positions 3 and 5 carry 1 as well.
    for (const GrammarSpyStep& s : window.Steps) {
        EXPECT_EQ(s.Word, 1);
        EXPECT_EQ(s.StructureFlag, 1);
    }
}

class PhraseSearch : public MatchTest {
protected:
    // Without the adjective a particle takes its place, so both verses have the same layout:
    // brackets at 1 and 4, dog at 3, run at 5. The same range and trigger position therefore serve
    // both.
    void NounPhrase(BOOL withAdjective, const char16_t* phraseLabel = u"NP-S")
    {
        if (withAdjective)
            Verse({{u"{", u"C-D"}, {u"(", phraseLabel}, {u"big", u"Adj-1A"}, {u"dog", u"N-1AbS"}, {u")"},
                   {u"run", u"V-1AP"}, {u"}"}});
        else
            Verse({{u"{", u"C-D"}, {u"(", phraseLabel}, {u"x", u"Par-1A"}, {u"dog", u"N-1AbS"}, {u")"},
                   {u"run", u"V-1AP"}, {u"}"}});
        engine.CurrentPosition = 5;
    }
};

TEST_F(PhraseSearch, RecordsEveryElementOfAMatchingPhrase)
{
    NounPhrase(TRUE);
    Structure(10, 2, {{u"(", u"n-S,"}, {u"&.", u"A-"}, {u".", u"N-"}, {u")"}});
    // The first two arguments are the positions of the phrase's brackets, the next two the first
    // and last element of the group. Unlike the range of FindClauseWord, these ends take part in
    // the match, so the brackets get records of their own.
    EXPECT_EQ(engine.MatchPhraseConstituents(1, 4, 0, 3, -1, FALSE, FALSE), 1);
    // The optional adjective is recorded like a required element when it is present. On success
    // the positions end up in FoundInputConstituents and the temporary slots are left empty.
    EXPECT_EQ(Found(4), (std::vector<CString>{u"1,", u"2,", u"3,", u"4,"}));
    for (int e = 0; e < 4; ++e)
        EXPECT_TRUE(engine.TemporaryFoundInputConstituents[e].IsEmpty());
}

TEST_F(PhraseSearch, OptionalRequiredAndForbiddenElements)
{
    // The adjective element decides the first four rows. With no adjective, "&." and "*0----" let
    // the phrase through while "." fails it with 0. With "big" present, "*0----" gives -1, which
    // is distinct from a plain mismatch. The last two rows fail on the phrase itself: singular
    // against plural, then a verb phrase against a noun phrase.
    struct Case {
        BOOL WithAdjective;
        const char16_t* Adjective;   // the adjective element's element field
        const char16_t* PhraseSpec;
        const char16_t* PhraseLabel;
        int Result;
        const char16_t* Message;     // a message shown (its start)
    } cases[] = {
        {FALSE, u"&.", u"n-", u"NP-S", 1,
         u"This entire phrase was searched but a matching constituent was not found.  Since this constituent was "
         u"optional, this phrase might still satisfy the input structure."},
        {FALSE, u".", u"n-", u"NP-S", 0,
         u"This entire phrase was searched but a matching constituent was not found.  Therefore this phrase doesn't "
         u"satisfy the input structure so this rule doesn't apply here."},
        {FALSE, u"*0----", u"n-", u"NP-S", 1,
         u"This entire phrase was searched and a matching consituent was not found.  This rule specifies that this "
         u"constituent was NOT to be found so this phrase may still satisfy this rule."},
        {TRUE, u"*0----", u"n-", u"NP-S", -1,
         u"This word MATCHES one of the words that was disallowed in the input structure's constituent.  Therefore "
         u"this rule does not apply here."},
        {TRUE, u".", u"n-P,", u"NP-S", 0,
         u"The features of this phrase that is highlighted in blue DON'T MATCH the features of the phrase in the "
         u"input structure that is highlighted in red.  So this rule does not apply here."},
        {TRUE, u".", u"n-", u"VP-", 0,
         u"This phrase that is highlighted in blue is not the right type of phrase so this rule doesn't apply here."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.Adjective).ToUtf8() + " " + CString(c.PhraseSpec).ToUtf8());
        // Both modes must give the same result; stepping may add messages but must not alter the
        // match.
        for (BOOL step : {FALSE, TRUE}) {
            // Steps pile up in the window, so without this a message from an earlier row could
            // satisfy ShownStarting.
            window.Steps.clear();
            NounPhrase(c.WithAdjective, c.PhraseLabel);
            Structure(10, 2, {{u"(", c.PhraseSpec}, {c.Adjective, u"A-"}, {u".", u"N-"}, {u")"}});
            // Both switches are written on each pass, so the plain pass of the next row does not
            // inherit stepping from this one.
            engine.StepMode = step;
            window.AlwaysStep = step;
            EXPECT_EQ(engine.MatchPhraseConstituents(1, 4, 0, 3, -1, FALSE, FALSE), c.Result);
            if (step) {
                EXPECT_TRUE(ShownStarting(c.Message));
            }
            // A failure with 0 must leave no half-built records behind. The row that returns -1 is
            // not held to this.
            if (c.Result == 0) {
                for (int e = 0; e < 4; ++e)
                    EXPECT_TRUE(engine.TemporaryFoundInputConstituents[e].IsEmpty());
            }
        }
    }
}

TEST_F(PhraseSearch, WithOrderSignificantAWordBeforeTheLastFoundOneIsRefused)
{
    // The noun at 2 comes before the adjective at 3, the reverse of the order in the structure.
    // The adjective is found first at 3, so the noun at 2 then lies before the last found word.
    Verse({{u"{"}, {u"(", u"NP-S"}, {u"dog", u"N-1AbS"}, {u"big", u"Adj-1A"}, {u")"}, {u"run", u"V-1AP"}, {u"}"}});
    engine.CurrentPosition = 5;
    Structure(2, 2, {{u"(", u"n-"}, {u".", u"A-"}, {u".", u"N-"}, {u")"}});
    EXPECT_EQ(engine.MatchPhraseConstituents(1, 4, 0, 3, -1, FALSE, FALSE), 1);
    // The first match puts the phrase on record, and a phrase on record is skipped, so the
    // structure is set up afresh before the second call.
    Structure(2, 2, {{u"(", u"n-"}, {u".", u"A-"}, {u".", u"N-"}, {u")"}});
    Stepping();
    // The sixth argument turns on the order check; everything else equals the call that returned
    // 1.
    EXPECT_EQ(engine.MatchPhraseConstituents(1, 4, 0, 3, -1, TRUE, FALSE), 0);
    EXPECT_TRUE(Shown(u"Constituent order is significant in this type of rule, but this word highlighted in blue "
                      u"precedes a word that was found earlier.  Therefore this word does not satisfy this rule."));
}

TEST_F(PhraseSearch, APhraseAlreadyFoundIsSkipped)
{
    NounPhrase(TRUE);
    Structure(10, 2, {{u"(", u"n-"}, {u".", u"N-"}, {u")"}, {u".", u"V-"}});
    // Element 3 lies outside the searched group 0 to 2, yet its record of position 1 is enough to
    // rule the phrase out. It is written after Structure and before the search.
    engine.FoundInputConstituents[3] = u"1,";
    Stepping();
    EXPECT_EQ(engine.MatchPhraseConstituents(1, 4, 0, 2, -1, FALSE, FALSE), 0);
    EXPECT_TRUE(Shown(u"Skipping over this phrase highlighted in blue because it has already been found in the input "
                      u"structure."));
}

TEST_F(PhraseSearch, ABoundaryCliticIsSoughtOnlyOnThePhraseBrackets)
{
    Structure(10, 2, {{u"(", u"n-"}, {u".", u"N-"}, {u".", u"&'s (clitic)"}, {u")"}});
    Verse({{u"{"}, {u"(", u"NP-S"}, {u"dog", u"N-1AbS"}, {u")", u"", u"['s]"}, {u"}"}});
    // Position 2 is the noun itself, and the phrase still matches: this search accepts the trigger
    // word, which FindClauseWord steps over.
    engine.CurrentPosition = 2;
    EXPECT_EQ(engine.MatchPhraseConstituents(1, 3, 0, 3, -1, FALSE, FALSE), 1);
    // A clitic is recorded at the position of the bracket that carries it, here the closing one at
    // 3.
    EXPECT_EQ(engine.FoundInputConstituents[2], CString(u"3,"));

    // The same clitic now hangs on the noun inside the phrase. Neither bracket has it, so the
    // required clitic element fails the match.
    Verse({{u"{"}, {u"(", u"NP-S"}, {u"dog", u"N-1AbS", u"dog['s]"}, {u")"}, {u"}"}});
    Structure(10, 2, {{u"(", u"n-"}, {u".", u"N-"}, {u".", u"&'s (clitic)"}, {u")"}});
    Stepping();
    EXPECT_EQ(engine.MatchPhraseConstituents(1, 3, 0, 3, -1, FALSE, FALSE), 0);
    EXPECT_TRUE(Shown(u"Just checked the opening phrase boundary but this clitic was not found"));
    EXPECT_TRUE(Shown(u"Just checked the closing phrase boundary but this clitic was not found"));
}

TEST_F(PhraseSearch, IgnoringPhrasalEmbeddingRetriesOnAnEmbeddedPhrase)
{
    Verse({{u"{"}, {u"(", u"NP-S"}, {u"(", u"AdjP-"}, {u"big", u"Adj-1A"}, {u")"}, {u"dog", u"N-1AbS"}, {u")"},
           {u"}"}});
    engine.CurrentPosition = 5;
    Structure(10, 1, {{u"(", u"j-"}, {u".", u"A-"}, {u")"}});
    // The range names the outer noun phrase at 1 to 6, which is not of the type "j-" asks for. The
    // adjective phrase at 2 to 4 is not tried while embedding counts.
    EXPECT_EQ(engine.MatchPhraseConstituents(1, 6, 0, 2, -1, FALSE, FALSE), 0);
    engine.IgnorePhrasalEmbedding = TRUE;
    Stepping();
    EXPECT_EQ(engine.MatchPhraseConstituents(1, 6, 0, 2, -1, FALSE, FALSE), 1);
    // The records point at the embedded phrase, not at the brackets passed in.
    EXPECT_EQ(Found(3), (std::vector<CString>{u"2,", u"3,", u"4,"}));
    EXPECT_TRUE(Shown(u"This rule says to ignore phrasal embedding.  The phrase highlighted in green has been found "
                      u"embedded in the phrase highlighted in blue, so now searching this phrase highlighted in "
                      u"green."));
}

// The collect-all search gathers every matching nested phrase, also for
// elements numbered 100 and beyond.
TEST_F(PhraseSearch, CollectAllGathersEveryNestedPhraseAtAnyElementNumber)
{
    // The three adjective phrases open at 2, 5 and 8 and close at 4, 7 and 10; the outer phrase
    // spans 1 to 12.
    Verse({{u"{"}, {u"(", u"NP-"}, {u"(", u"AdjP-"}, {u"big", u"Adj-1A"}, {u")"}, {u"(", u"AdjP-"},
           {u"red", u"Adj-1A"}, {u")"}, {u"(", u"AdjP-"}, {u"old", u"Adj-1A"}, {u")"}, {u"dog", u"N-1AbS"},
           {u")"}, {u"}"}});
    engine.CurrentPosition = 11;
    for (BOOL collect : {FALSE, TRUE}) {
        std::initializer_list<MatchElement> tail = {
            {u"(", u"n-"}, {u"(", u"j-"}, {u".", u"A-"}, {u")"}, {u")"}};
        CString text;
        // A hundred optional fillers push the real elements to indexes 100 to 104. The search
        // starts at element 100, so the fillers are not part of the group.
        for (int i = 0; i < 100; ++i)
            text += u"&.~|r-\r\n";
        for (const MatchElement& e : tail)
            text += CString(e.Element) + u"~|" + e.Features + u"\r\n";
        engine.CurrentRuleType = 10;
        // The last two characters are the line end after the final element; cutting them leaves
        // the text ending with that element.
        engine.InputElementCount = engine.LoadInputStructure(text.Left(text.GetLength() - 2));
        ASSERT_EQ(engine.InputElementCount, 105);
        // The first pass records the outer phrase at 1. Left in place, that record would make the
        // second pass skip the phrase as already found.
        for (int e = 0; e < 500; ++e)
            engine.FoundInputConstituents[e].Empty();
        EXPECT_EQ(engine.MatchPhraseConstituents(1, 12, 100, 104, -1, FALSE, collect), 1);
        if (collect) {
            EXPECT_EQ(Found(105).back(), CString(u"12,"));
        }
        const std::vector<CString> found = Found(105);
        EXPECT_EQ(found[100], CString(u"1,"));
        // Collected positions are appended in verse order, and the lists of the nested elements
        // run in parallel: the second entries 5, 6 and 7 are the bracket, word and bracket of the
        // second phrase.
        EXPECT_EQ(found[101], CString(collect ? u"2,5,8," : u"2,"));
        EXPECT_EQ(found[102], CString(collect ? u"3,6,9," : u"3,"));
        EXPECT_EQ(found[103], CString(collect ? u"4,7,10," : u"4,"));
    }
}

class ClauseSearch : public MatchTest {};

TEST_F(ClauseSearch, AWordNotToBeFoundFailsOnlyThisClause)
{
    Verse({{u"{"}, {u"[", u"C-D"}, {u"dog", u"N-1AbS"}, {u"run", u"V-1AP"}, {u"]"}, {u"}"}});
    engine.CurrentPosition = 3;
    Structure(10, 2, {{u"[", u"c-"}, {u"*.", u"N-"}, {u".", u"V-"}, {u"]"}});
    Stepping();
    // The forbidden noun "dog" makes the clause fail with 0, whereas the phrase search above
    // answers a "*0----" match with -1.
    EXPECT_EQ(engine.MatchClauseConstituents(1, 4, 0, 3, -1, FALSE, FALSE), 0);
    EXPECT_TRUE(Shown(u"This rule specifies that this word highlighted in blue was NOT to be found.  Since this word "
                      u"was found, this rule doesn't apply here."));
    EXPECT_TRUE(Shown(u"This clause in green DOESN'T MATCH the clause in the input structure highlighted in red."));
    EXPECT_TRUE(Shown(u"This clause in green begins at 2 and ends at 5.  Now checking this clause to see if it "
                      u"matches the clause specified in the input structure."));

    Structure(10, 2, {{u"[", u"c-D,"}, {u"*.", u"A-"}, {u".", u"V-"}, {u"]"}});
    EXPECT_EQ(engine.MatchClauseConstituents(1, 4, 0, 3, -1, FALSE, FALSE), 1);
    // A forbidden element that is rightly absent leaves an empty record, so an empty slot does not
    // by itself mean that the match failed. The verb at 3 is the trigger word and is accepted
    // here.
    EXPECT_EQ(Found(4), (std::vector<CString>{u"1,", u"", u"3,", u"4,"}));
}

// A nested clause already found for its element still counts as nested: the
// words inside it are not the outer clause's own.
TEST_F(ClauseSearch, AWordInsideAFoundNestedClauseIsNotTheOuterClauses)
{
    struct Case {
        const char16_t* dogAt;  // "in" the nested clause, or "after" it
        int result;
        const char16_t* noun;
    } const cases[] = {{u"in", 0, u""}, {u"after", 1, u"5,"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.dogAt).ToUtf8());
        // Both sides are char16_t pointers, so the text is wrapped in a CString to compare
        // contents instead of addresses.
        const bool inside = CString(c.dogAt) == u"in";
        // Either way the verse has eight tokens and the outer clause spans 1 to 6. Only dog and
        // the inner closing bracket trade places, at 4 and 5.
        Verse({{u"{"},
               {u"[", u"C-D"},
               {u"[", u"C-D"},
               {u"run", u"V-1AP"},
               inside ? VerseToken{u"dog", u"N-1AbS"} : VerseToken{u"]"},
               inside ? VerseToken{u"]"} : VerseToken{u"dog", u"N-1AbS"},
               {u"]"},
               {u"}"}});
        engine.CurrentPosition = 3;
        Structure(10, 2, {{u"[", u"c-"}, {u"[", u"c-"}, {u".", u"V-"}, {u"]"}, {u".", u"N-"}, {u"]"}});
        // With dog at 4 the inner clause runs from 2 to 5 and owns the noun, so element 4 goes
        // unmet. With dog at 5 the inner clause has closed at 4 and the noun belongs to the outer
        // one.
        EXPECT_EQ(engine.MatchClauseConstituents(1, 6, 0, 5, -1, FALSE, FALSE), c.result);
        EXPECT_EQ(engine.FoundInputConstituents[4], CString(c.noun));
    }
}

TEST_F(ClauseSearch, APronounIdentificationRuleStopsAtAQuotationBoundary)
{
    Verse({{u"{"}, {u"[", u"C-D"}, {u"-QuoteBegin", u"Par-1A"}, {u"he", u"Pro-1Ab"}, {u"]"}, {u"}"}});
    engine.CurrentPosition = 3;
    Structure(13, 7, {{u"[", u"c-"}, {u".", u"p-"}, {u"]"}});
    Stepping();
    // The pronoun at 3 would satisfy the element, but the boundary at 2 comes first and ends the
    // search.
    EXPECT_EQ(engine.MatchClauseConstituents(1, 4, 0, 2, -1, FALSE, FALSE), 0);
    EXPECT_EQ(Messages().back(),
              CString(u"The word highlighted in violet is a quotation boundary.  The current rule is a Pronoun "
                      u"Identification rule, and these rules don't cross quotation boundaries, so we won't search for "
                      u"a matching consituent beyond this quotation boundary."));
    // Here Word is a verse position, that of the quotation boundary, not an element index as in
    // the clause word search.
    EXPECT_EQ(window.Steps.back().Word, 2);
    // The records of the clause stay as they were.
    EXPECT_EQ(engine.TemporaryFoundInputConstituents[0], CString(u"1,"));
}

TEST_F(ClauseSearch, AMissingOptionalPhraseSkipsItsInnerElements)
{
    Verse({{u"{"}, {u"[", u"C-D"}, {u"run", u"V-1AP"}, {u"]"}, {u"}"}});
    engine.CurrentPosition = 2;
    Structure(10, 2, {{u"[", u"c-"}, {u"&(", u"n-"}, {u".", u"N-"}, {u")"}, {u".", u"V-"}, {u"]"}});
    // Elements 1 to 3 form the optional phrase. When it is missing, its required noun and closing
    // bracket are passed over with it and matching resumes at the verb, element 4.
    EXPECT_EQ(engine.MatchClauseConstituents(1, 3, 0, 5, -1, FALSE, FALSE), 1);
    EXPECT_EQ(engine.FoundInputConstituents[4], CString(u"2,"));
    // The phrase search reads the same elements one by one.
    Verse({{u"{"}, {u"(", u"VP-"}, {u"run", u"V-1AP"}, {u")"}, {u"}"}});
    Structure(10, 2, {{u"(", u"v-"}, {u"&(", u"n-"}, {u".", u"N-"}, {u")"}, {u".", u"V-"}, {u")"}});
    // Here "&(" excuses just itself. The required noun at element 2 is still sought, and a verb
    // phrase holding only "run" cannot supply it.
    EXPECT_EQ(engine.MatchPhraseConstituents(1, 3, 0, 5, -1, FALSE, FALSE), 0);
}

// A participant bound while a phrase or a clause is tried stays bound when
// the group fails later on, as it does in the word search: a later noun for
// the same index must carry the same List pointer.
TEST_F(ClauseSearch, AParticipantBoundByAGroupThatFailsStaysBound)
{
    struct Case {
        bool Clause;
        const char16_t* Open;
        const char16_t* Close;
        const char16_t* Label;
    } const cases[] = {{false, u"(", u")", u"n-"}, {true, u"[", u"]", u"c-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Clause ? "clause" : "phrase");
        Verse({{u"{"}, {c.Open, c.Clause ? u"C-D" : u"NP-S"}, {u"dog", u"N-1AbS"}, {c.Close}, {u"}"}});
        engine.CurrentPosition = 2;
        // The noun carries index i; the verb the group asks for is not there.
        Structure(10, 2, {{c.Open, c.Label}, {u".", u"N-"}, {u".", u"V-"}, {c.Close}});
        engine.WorkInts[251] = 1;
        // The noun at 2 matches and binds the index first; the missing verb then fails the group,
        // so the binding has to outlive the 0.
        EXPECT_EQ(c.Clause ? engine.MatchClauseConstituents(1, 3, 0, 3, -1, FALSE, FALSE)
                           : engine.MatchPhraseConstituents(1, 3, 0, 3, -1, FALSE, FALSE),
                  0);
        EXPECT_EQ(engine.NominalIndexPointers[0], CString(u"b"));
        // The search of another word keeps to it.
        Verse({{u"{"}, {u"man", u"N-1Aa"}, {u"}"}});
        // "man" carries List pointer a, from N-1Aa, while the index is bound to b, from N-1AbS, so
        // the check refuses it. The refusal must not rebind the index either.
        EXPECT_EQ(engine.CheckNominalIndex(1, 1), 0);
        EXPECT_EQ(engine.NominalIndexPointers[0], CString(u"b"));
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
