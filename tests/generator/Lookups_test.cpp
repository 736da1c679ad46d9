#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Category 1 holds three entries, the first and third with the same id 12, and category 2 holds
// one. The engine points to doc, so doc is declared first: it is built before the engine and
// destroyed after it.
class Lookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCategoryNames(doc);
        // The lexicon must exist before AddEntry, which takes the category's lists from it.
        doc.AllocateTargetLexicon();
        // Forms in a field are parted by "|". The look-ups give the first one, so this entry
        // answers "house", and "home" without the spaces in front.
        AddEntry(1, u"12", u"house|houses|", u"  home|abode", u"SP", u"");
        AddEntry(1, u"15", u"dog|", u"hound", u"S", u"big");
        AddEntry(1, u"12", u"later|", u"", u"", u"");
        AddEntry(2, u"30", u"run|", u"go fast", u"X", u"");
        engine.Document = &doc;
    }
    void AddEntry(int category, const char16_t* id, const char16_t* root, const char16_t* gloss,
                  const char16_t* features, const char16_t* constituents)
    {
        CTargetLexicon::Category& lists = *doc.TargetLexicon.Get(category);
        // The old Count is the free slot, and the increment makes the entry visible to the
        // look-ups. All five lists share this index.
        const int i = lists.Count++;
        lists.EntryID[i] = id;
        lists.Roots[i] = root;
        lists.Glosses[i] = gloss;
        lists.Features[i] = features;
        lists.Constituents[i] = constituents;
    }
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(Lookups, TargetEntriesAndTheirFields)
{
    // Three of the texts are commands with codes of their own, -2, -3 and -10, and they get the
    // same code in category 0, so they do not depend on a category's entries. The id 12 occurs
    // twice and gives the first entry, 0. "1" gives -1, because an id has to match as a whole and
    // not just the start of "12".
    struct {
        const char16_t* text;
        int expected;
    } codes[] = {{u"", -1}, {u"Delete Target Word", -2}, {u"Insert", -3}, {u"Delete", -10},
                 {u"12", 0},  {u"15", 1},                {u"99", -1},    {u"1", -1}};
    for (const auto& c : codes) {
        EXPECT_EQ(engine.FindTargetEntryByID(1, c.text), c.expected) << CString(c.text).ToUtf8();
        if (c.expected < -1) {
            EXPECT_EQ(engine.FindTargetEntryByID(0, c.text), c.expected);
        }
    }
    EXPECT_EQ(engine.FindTargetEntryByID(9, u"12"), -1);

    EXPECT_EQ(engine.GetWordTargetPart(1, 0), CString(u"house"));
    // Entry 1 has the constituent text "big", which is joined to the first root form by a space.
    // Entry 0 has none and gives its root form alone.
    EXPECT_EQ(engine.GetWordTargetPart(1, 1), CString(u"dog big"));
    // The label versions find the category from the letters before the dash; what follows it does
    // not matter, so "N-," and "N-1A0S" both lead to category 1.
    EXPECT_EQ(engine.GetWordTargetPartByLabel(u"N-,", 1), CString(u"dog big"));
    EXPECT_EQ(engine.GetWordGlossPart(1, 0), CString(u"home"));
    EXPECT_EQ(engine.GetWordGlossPartByLabel(u"V-", 0), CString(u"go fast"));
    EXPECT_EQ(engine.GetWordFeaturePart(1, 0), CString(u"SP"));
    EXPECT_EQ(engine.GetFeatureValueByCategory2(u"V-", 0), CString(u"X"));
    EXPECT_EQ(engine.GetTargetEntryIDByLabel(u"N-1A0S", 1), CString(u"15"));
    EXPECT_EQ(engine.GetTargetEntryID(1, u"N-"), CString(u"15"));

    // A negative index, an index past the entries or a category outside 1-8.
    for (int index : {-1, 3}) {
        EXPECT_TRUE(engine.GetWordTargetPart(1, index).IsEmpty());
        EXPECT_EQ(engine.GetWordTargetPartByLabel(u"N-", index), CString(u"???"));
        EXPECT_EQ(engine.GetWordGlossPart(1, index), CString(u"???"));
        EXPECT_EQ(engine.GetWordGlossPartByLabel(u"N-", index), CString(u"???"));
        EXPECT_TRUE(engine.GetWordFeaturePart(1, index).IsEmpty());
        EXPECT_TRUE(engine.GetFeatureValueByCategory2(u"N-", index).IsEmpty());
        EXPECT_TRUE(engine.GetTargetEntryIDByLabel(u"N-1A", index).IsEmpty());
    }
    EXPECT_TRUE(engine.GetWordTargetPart(9, 0).IsEmpty());
    // Labels are matched exactly: "n-" differs from "N-" in case, and the "NP-" below is not taken
    // for its first letter.
    EXPECT_EQ(engine.GetWordTargetPartByLabel(u"n-", 0), CString(u"???"));
    EXPECT_EQ(engine.GetWordGlossPart(0, 0), CString(u"???"));
    EXPECT_TRUE(engine.GetWordFeaturePart(101, 0).IsEmpty());
    EXPECT_TRUE(engine.GetTargetEntryIDByLabel(u"NP-", 0).IsEmpty());
}

TEST_F(Lookups, ConditionalChoicesFollowTheConceptsFound)
{
    //                        0      1                  2                 3
    LoadVerse(doc, engine, {{u"{"}, {u"man", u"N-1A0"}, {u"go", u"V-1B"}, {u"}"}});
    engine.CurrentPosition = 2;
    engine.FoundInputConstituents[1] = u"1,";
    // Choices are parted by "^" and tried from the left. Inside a choice each part before a ";" is
    // a condition and the last part is the answer. Element 1 was found at word 1, man in sense A,
    // so the first choice holds and gives 30. In the next call "Bman" fails on the sense letter
    // and the bare 15 is taken.
    EXPECT_EQ(engine.ChooseConditionalTarget(u"Aman,1;Bgo,2;30^Bman,1;12^15", FALSE, 0), CString(u"30"));
    EXPECT_EQ(engine.ChooseConditionalTarget(u"Bman,1;12^15", FALSE, 0), CString(u"15"));
    // When all choices fail and no bare answer ends the list, the result is an empty text, so a
    // caller has to expect one.
    EXPECT_EQ(engine.ChooseConditionalTarget(u"Bman,1;12", FALSE, 0), CString(u""));
    EXPECT_EQ(engine.ChooseConditionalTarget(u"", FALSE, 0), CString(u"-1"));
    // A condition without "," never fails.
    EXPECT_EQ(engine.ChooseConditionalTarget(u"nothing;12", FALSE, 0), CString(u"12"));
    // A word inserted at or before the found position moves it one on.
    engine.FoundInputConstituents[1] = u"0,";
    // The record says 0 and the insertion is at 0, so it is read as word 1, which is man, and the
    // condition holds. With the insertion at 1 the record stays at 0, the "{", and the answer
    // falls to 15.
    EXPECT_EQ(engine.ChooseConditionalTarget(u"Aman,1;12^15", TRUE, 0), CString(u"12"));
    EXPECT_EQ(engine.ChooseConditionalTarget(u"Aman,1;12^15", TRUE, 1), CString(u"15"));

    engine.FoundInputConstituents[1] = u"1,";
    // Here "$" parts the choices and "#" ends the conditions, and the commas around the letters
    // are kept. The first choice fails on the sense letter, so the second gives ",S,".
    EXPECT_EQ(engine.ChooseConditionalFeatures(u"Bman,1#,P,$Aman,1#,S,"), CString(u",S,"));
    EXPECT_EQ(engine.ChooseConditionalFeatures(u"Bman,1#,P,"), CString(u""));
    EXPECT_EQ(engine.ChooseConditionalFeatures(u""), CString(u""));
    // A found position past the verse makes its condition fail, nothing more.
    engine.FoundInputConstituents[1] = u"40,";
    // The last choice has nothing before its "#", so it holds without a condition and catches the
    // failure of the first.
    EXPECT_EQ(engine.ChooseConditionalFeatures(u"Aman,1#,P,$#,S,"), CString(u",S,"));
}

TEST_F(Lookups, ClauseAndPhraseFeaturesOfAWord)
{
    //                        0                1                      2              3                 4
    LoadVerse(doc, engine, {{u"{", u"C-DEC"}, {u"(", u"NP-AB"}, {u"man", u"N-1A0S"}, {u"with", u"Adp-1A"},
                            {u")", u""},      {u"[", u"C-REL"}, {u"saw", u"V-1A"},    {u"]", u""},
                            //  8                 9                  10               11               12
                            {u"at", u"Adp-1A"}, {u"(", u"NP-XY"}, {u"(", u"NP-QQ"}, {u"a", u"N-1A0"}, {u")", u""},
                            //  13                14
                            {u"b", u"N-1A0"}, {u")", u""}, {u"}", u""}, {u"ok", u"Par-1A"}});
    EXPECT_EQ(engine.GetClauseFeatures(2), CString(u"DEC"));
    EXPECT_EQ(engine.GetClauseFeatures(6), CString(u"REL"));
    EXPECT_EQ(engine.GetClauseFeatures(8), CString(u"DEC"));  // after a complete embedded clause
    EXPECT_EQ(engine.GetClauseFeatures(5), CString(u"REL"));  // a "[" gives its own letters
    EXPECT_EQ(engine.GetClauseFeatures(-1), CString(u""));

    EXPECT_EQ(engine.GetPhraseFeatures(2), CString(u"AB"));
    // An adposition's answer carries a number in front: "101AB" for word 3, inside the phrase
    // labelled NP-AB, and "100" alone for word 8, which stands in no phrase.
    EXPECT_EQ(engine.GetPhraseFeatures(3), CString(u"101AB"));
    EXPECT_EQ(engine.GetPhraseFeatures(8), CString(u"100"));  // an adposition in no phrase
    EXPECT_EQ(engine.GetPhraseFeatures(6), CString(u""));     // directly in an embedded clause
    // The closed phrase from 10 to 12 is skipped as a pair, so the "(" at 9 encloses word 13 and
    // QQ does not apply to it.
    EXPECT_EQ(engine.GetPhraseFeatures(13), CString(u"XY"));  // after a nested phrase
    EXPECT_EQ(engine.GetPhraseFeatures(11), CString(u"QQ"));
    EXPECT_EQ(engine.GetPhraseFeatures(0), CString(u""));

    EXPECT_EQ(engine.GetWordFeatureLetter(2), CString(u"A"));
    EXPECT_EQ(engine.GetWordFeatureLetter(4), CString(u""));
    // Every bracket met so far was consistent and no box was shown, so the two counted below
    // belong to word 16.
    EXPECT_TRUE(script.MessageTexts().empty());

    // Inconsistent brackets: a box, then the empty text.
    script.AnswerMessageBox(IDOK);
    // Word 16 follows the "}" at 15, so the walk to the left meets the end of a clause before any
    // opening bracket. Each of the two questions shows one box and needs its own scripted answer
    // beforehand.
    EXPECT_EQ(engine.GetClauseFeatures(16), CString(u""));
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(engine.GetPhraseFeatures(16), CString(u""));  // a particle after "}"
    ASSERT_EQ(script.MessageTexts().size(), 2u);
    EXPECT_EQ(script.MessageTexts()[0], CString(u"Something went wrong.  Looking for clause features for word 16 "
                                                u"and found the end of a matrix clause."));
    EXPECT_EQ(script.MessageTexts()[1], CString(u"Something went wrong.  Looking for phrase features for word 16 "
                                                u"and found the end of a matrix clause."));
}

TEST_F(Lookups, BracketProblemsAreCollectedInABatchRun)
{
    LoadVerse(doc, engine, {{u"man", u"N-1A0"}, {u"by", u"Adp-1A"}, {u"ok", u"Par-1A"}});
    // From here on messages are gathered in this object, so no scripted answers are set up.
    CCollectedMessages collected;
    EXPECT_EQ(engine.GetClauseFeatures(0), CString(u""));
    EXPECT_EQ(engine.GetPhraseFeatures(0), CString(u""));
    // Of the phrase questions only the noun at 0 is reported. The adposition gets "100" and the
    // particle an empty text, both without a message, although the particle after a "}" in the
    // test before did bring up a box.
    EXPECT_EQ(engine.GetPhraseFeatures(1), CString(u"100"));
    EXPECT_EQ(engine.GetPhraseFeatures(2), CString(u""));
    ASSERT_EQ(collected.Texts().size(), 2u);
    EXPECT_EQ(collected.Texts()[0], CString(u"Something went wrong.  Looking for clause features for word 0 and "
                                            u"found the beginning of the verse."));
    EXPECT_EQ(collected.Texts()[1], CString(u"Something went wrong.  Looking for phrase features for word 0 and "
                                            u"found the beginning of the verse."));
}

// The text a rule sees at a position is put together from the clause and
// phrase look-ups: the same text and the same boxes, in the same order, for
// well-formed verses and for those the look-ups report.
TEST_F(Lookups, PositionFeaturesAreTheLookUpsPutTogether)
{
    int verse = 0;
    // Builds the expected text and messages for each position from the single look-ups, then
    // compares them with what BuildPositionFeatures gives in one go.
    auto check = [&](std::initializer_list<VerseToken> tokens) {
        ++verse;
        LoadVerse(doc, engine, tokens);
        // The length agrees with the Mid(2) below: "N-1A0S" leaves "1A0S", and "NP-AB" leaves
        // "-AB" with its dash.
        engine.LabelPrefixLength = 2;
        for (int p = 0; p < engine.WordCount; ++p) {
            const CString word = doc.TranslationSourceWords[p];
            if (word == u"}" || word == u")" || word == u"]")
                continue;
            SCOPED_TRACE(testing::Message() << "verse " << verse << " position " << p);
            const CString own = doc.TranslationFeatures[p].Mid(2);
            CString expected;
            std::vector<CString> expectedBoxes;
            {
                CCollectedMessages collected;
                if (word == u"{" || word == u"[") {
                    // The text has three fields parted by "^": the word's own letters, the
                    // phrase's and the clause's. A clause bracket fills only the last, a phrase
                    // bracket the last two and a word all three, so man in the first verse gives
                    // "1A0S^AB^DEC".
                    expected = u"^^" + own;
                } else {
                    // The clause is asked first and kept in a variable, because the messages are
                    // compared in order. Two calls inside one chain of "+" would leave their order
                    // open.
                    const CString clause = engine.GetClauseFeatures(p);
                    expected = word == u"(" ? u"^" + own + u"^" + clause
                                            : own + u"^" + engine.GetPhraseFeatures(p) + u"^" + clause;
                }
                expectedBoxes = collected.Texts();
            }
            CCollectedMessages collected;
            // The old content must be replaced and not added to, whatever the position.
            CString features = u"left over";
            engine.BuildPositionFeatures(p, features);
            EXPECT_EQ(features, expected);
            EXPECT_EQ(collected.Texts(), expectedBoxes);
        }
    };
    check({{u"{", u"C-DEC"}, {u"(", u"NP-AB"}, {u"man", u"N-1A0S"}, {u"with", u"Adp-1A"}, {u")", u""},
           {u"[", u"C-REL"}, {u"saw", u"V-1A"}, {u"]", u""}, {u"at", u"Adp-1A"}, {u"(", u"NP-XY"}, {u"(", u"NP-QQ"},
           {u"a", u"N-1A0"}, {u")", u""}, {u"b", u"N-1A0"}, {u")", u""}, {u"}", u""}, {u"ok", u"Par-1A"}});
    // An embedded clause inside a phrase, a linker inside one, and a linker
    // right in the clause.
    check({{u"{", u"C-D"}, {u"(", u"NP-PQ"}, {u"[", u"C-R"}, {u"by", u"Adp-1A"}, {u"go", u"V-1A"}, {u"]", u""},
           {u"dog", u"N-1A0S"}, {u")", u""}, {u"and", u"Con-1A"}, {u"}", u""}});
    // A phrase opened before an embedded clause closes inside it: the
    // phrase's walk goes on past the clause's.
    check({{u"{", u"C-D"}, {u"(", u"NP-ZZ"}, {u"[", u"C-R"}, {u"x", u"N-1A0"}, {u")", u""}, {u"y", u"V-1A"},
           {u"by", u"Adp-1A"}, {u"]", u""}, {u"}", u""}});
    // No clause at all, and embedded clauses with no matrix clause.
    check({{u"man", u"N-1A0"}, {u"by", u"Adp-1A"}, {u"ok", u"Par-1A"}});
    // The second "]" has no "[" of its own, so a walk to the left from "at" looks for a partner
    // that does not exist.
    check({{u"[", u"C-R"}, {u"]", u""}, {u"]", u""}, {u"at", u"Adp-1A"}, {u"(", u"NP-AA"}, {u"z", u"N-1A0"}});
}

TEST_F(Lookups, WordConditionsOfConstituents)
{
    //                        0                             1                             2
    LoadVerse(doc, engine, {{u"man", u"N-1B0", u"house"}, {u"x", u"", u"kai-[pre]-"}, {u"run", u"V-1A", u"run"}});
    // The indexes point into each word's own category: word 0 has the noun entry with id 12 and
    // word 2 the verb entry with id 30. Word 1 has -1, no entry.
    doc.TranslationEntryIndexes[0] = 0;
    doc.TranslationEntryIndexes[1] = -1;
    doc.TranslationEntryIndexes[2] = 0;
    engine.CurrentRuleType = 2;
    // After "0----" the comma list names entry ids: word 0 has id 12, so "15,12" holds and "15"
    // does not. Without that prefix the list names concepts with a sense letter; man has sense B
    // here, so "Ago,Bman" holds through its second item.
    struct {
        const char16_t* condition;
        int word;
        int expected;
    } cases[] = {
        {u"", 0, 1},
        {u".", 2, 1},
        {u"0----", 0, 1},
        {u"Bman", 0, 1},
        {u"Aman", 0, 0},  // the sense letter differs
        {u"Ago,Bman", 0, 1},
        {u"Bman (the one)", 0, 1},
        {u"Aman (Bman)", 0, 0},  // a comment is ignored before anything else
        {u"0----12", 0, 1},
        {u"0----15,12", 0, 1},
        {u"0----15", 0, 0},
        {u"0----kai-[pre]-", 1, 1},  // no lexicon entry: the whole rest against the target word
        {u"0----kai", 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.MatchSpecifiedWords(0, c.condition, c.word), c.expected) << CString(c.condition).ToUtf8();

    engine.CurrentRuleType = 7;  // movement rules name entry ids
    // "012" matches the id 12, so a leading zero makes no difference.
    EXPECT_EQ(engine.MatchSpecifiedWords(0, u"15,012", 0), 1);
    EXPECT_EQ(engine.MatchSpecifiedWords(0, u"15", 0), 0);
    // Word 1 has no entry, and a missing entry must not pass for the id 0.
    EXPECT_EQ(engine.MatchSpecifiedWords(0, u"0", 1), 0);
}

TEST_F(Lookups, SpecificTargetWords)
{
    LoadVerse(doc, engine, {{u"man", u"N-1B0", u"house"}, {u"x", u"", u"kai[pre]-"}, {u"y", u"N-1A0", u"thing"},
                            {u"z", u"", u"plain"}});
    doc.TranslationEntryIndexes[0] = 1;
    doc.TranslationEntryIndexes[1] = -1;
    doc.TranslationEntryIndexes[2] = -1;
    EXPECT_EQ(engine.IsSpecificTargetWord(u"12,15", 0), 1);
    EXPECT_EQ(engine.IsSpecificTargetWord(u"12", 0), 0);
    // Without its tag "kai[pre]-" is "kai-", and the list's note in round brackets is dropped too,
    // so the first item matches. Plain "kai" in the next call lacks the hyphen and fails.
    EXPECT_EQ(engine.IsSpecificTargetWord(u"kai- (and),te", 1), 1);  // hyphen put back after the "["
    EXPECT_EQ(engine.IsSpecificTargetWord(u"kai", 1), 0);
    EXPECT_EQ(engine.IsSpecificTargetWord(u"thing,12,15", 2), 0);  // known category without an entry
    // Word 3 has no label and so no category whose ids could be compared; its target text decides
    // instead.
    EXPECT_EQ(engine.IsSpecificTargetWord(u"plain (note)", 3), 1);
    EXPECT_EQ(engine.IsSpecificTargetWord(u",", 0), 0);
}

TEST_F(Lookups, DeletedPhrases)
{
    //                        0       1              2              3       4             5       6
    LoadVerse(doc, engine, {{u"("}, {u"("}, {u"a", u"", u""}, {u")"}, {u"b", u"", u"bee"}, {u")"}, {u"("},
                            {u"c", u"", u""}});
    // An empty target word counts as deleted. The ")" at 3 must not end the walk from 0, or "bee"
    // at 4 would be missed and the answer would be 1.
    EXPECT_EQ(engine.AreAllPhraseWordsDeleted(0), 0);  // the outer phrase ends at its own ")"
    EXPECT_EQ(engine.AreAllPhraseWordsDeleted(1), 1);
    EXPECT_EQ(engine.AreAllPhraseWordsDeleted(6), 1);  // no ")": nothing is walked
    // This was the last target word left in the outer phrase, so its answer turns from 0 to 1.
    doc.TranslationTargetWords[4].Empty();
    EXPECT_EQ(engine.AreAllPhraseWordsDeleted(0), 1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
