/*
 * Checks how the engine reorders the constituents of a clause or phrase by the entries of a phrase
 * structure rule. Most tests load a verse, put entries into the engine's work arrays and call
 * ApplyPhraseStructureRule with the indexes of the unit's brackets; named constituents are placed
 * in entry order and the others go to the end. Tokens pass through buffer arrays in the document
 * that outlive the call, so two tests run a stepping engine beside the plain one and compare verse
 * and buffer. The rest covers stored cooccurrences, source verse conversion and the splitting of
 * entry lists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Names the rule as SetUp sets it: type 8, category 105, group and rule number. An entry's name
// goes in before the line end, so the second entry's line ends in "@Clause Order@1@2. entry".
const CString Label = u"@8@105@Clause Order@1\r\n";

// Shared state of the reordering tests. Verse and entries must both be loaded before a rule is
// applied; loading a verse leaves the entries alone, so a test may use one set of entries on
// several verses.
class PhraseStructure : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cooccurrence tests store a rule's records and read them back under the current
        // language, for which this database is put in place.
        folder.CopyBuilt("English.mdb");
        doc.CurrentLanguage = u"English";
        SetCategoryNames(doc);
        engine.CurrentRuleType = 8;
        engine.CurrentCategory = 105;
        engine.CurrentGroupName = u"Clause Order";
        engine.CurrentRule = 1;
    }
    // The rule's entries: category (-1 special) and features text.
    void Entries(std::initializer_list<std::pair<int, const char16_t*>> entries)
    {
        int i = 0;
        for (const auto& [category, features] : entries) {
            // Entry i is spread over three arrays: its category at 500 + i of the work numbers,
            // its features and its name at i.
            engine.WorkInts[500 + i] = category;
            engine.PhraseStructureFeatures[i] = features;
            engine.PhraseStructureConstituentNames[i].Format(u"%i. entry", i + 1);
            ++i;
        }
        // A category of 0 ends the list. Clearing five slots also wipes what a somewhat longer
        // list of an earlier call left behind the new end.
        for (int j = i; j < i + 5; ++j) {
            engine.WorkInts[500 + j] = 0;
            engine.PhraseStructureFeatures[j].Empty();
        }
    }
    // { (john) see today (mary) }: two noun phrases, a verb and an adverb.
    void LoadClause()
    {
        // The opening brace is index 0, john 2, the verb 4, the adverb 5, mary 7 and the closing
        // brace 9, which is the end passed to the rule with this clause.
        LoadVerse(doc, engine,
                  {{u"{", u"C-"},
                   {u"(", u"NP-xA"},
                   {u"john", u"N-1AAs", u"John"},
                   {u")"},
                   {u"see", u"V-1Ap", u"saw"},
                   {u"today", u"Adv-1Ax", u"today"},
                   {u"(", u"NP-xP"},
                   {u"mary", u"N-1ABs", u"Mary"},
                   {u")"},
                   {u"}"}});
    }
    // A second generator that shows every step on `window`, on the rule the
    // fixture's engine applies.
    static void StepEveryMove(CExecuteRules& stepped, CRecordingCallbacks& window)
    {
        // The generator holds only a pointer to the window, so the caller must keep the window
        // alive as long as it steps. Group name and rule number are not set here; a test that
        // needs them sets them itself.
        window.AlwaysStep = true;
        stepped.Window = &window;
        stepped.StepMode = TRUE;
        stepped.CurrentRuleType = 8;
        stepped.CurrentCategory = 105;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(PhraseStructure, EntriesPlaceTheirConstituentsAndTheRestFollows)
{
    LoadClause();
    doc.TraceWordColors[7] = 3;
    Entries({{2, u""}, {101, u""}});
    // 0 and 9 are the clause's braces. They stay where they are, and only the eight tokens between
    // them are reordered.
    engine.ApplyPhraseStructureRule(0, 9, Label);
    // Both noun phrases go with the second entry, in their old order, whole.
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ see ( john ) ( mary ) today }"));
    EXPECT_EQ(engine.WordCount, 10);
    // Index 1 is the verb and index 2 the bracket that opens john's phrase, so brackets get a
    // history line too. The adverb fits no entry and gets the line for what is left over.
    EXPECT_EQ(doc.TranslationHistory[1], CString(u"positioned by@8@105@Clause Order@1@1. entry\r\n"));
    EXPECT_EQ(doc.TranslationHistory[2], CString(u"positioned by@8@105@Clause Order@1@2. entry\r\n"));
    EXPECT_EQ(doc.TranslationHistory[8], CString(u"inserted at end by") + Label);
    EXPECT_EQ(doc.TranslationTargetWords[6], CString(u"Mary"));
    EXPECT_EQ(doc.TraceWordColors[6], 3);  // colours travel with their tokens
}

TEST_F(PhraseStructure, AnEntrysHistoryLabelFollowsTheEntryNameAndTheRuleLabel)
{
    // The labels built at one reordering are taken again at the next one
    // only while the rule label and the entry's name are the same.
    const struct {
        // The first two cases are equal, so the second may reuse the kept label. Then the name
        // alone changes, then the rule label alone, and at last the rule label goes back.
        const char16_t* Name;
        CString RuleLabel;
        const char16_t* Expected;
    } cases[] = {
        {u"1. entry", Label, u"positioned by@8@105@Clause Order@1@1. entry\r\n"},
        {u"1. entry", Label, u"positioned by@8@105@Clause Order@1@1. entry\r\n"},
        {u"1. renamed", Label, u"positioned by@8@105@Clause Order@1@1. renamed\r\n"},
        {u"1. renamed", u"@8@105@Clause Order@2\r\n", u"positioned by@8@105@Clause Order@2@1. renamed\r\n"},
        {u"1. renamed", Label, u"positioned by@8@105@Clause Order@1@1. renamed\r\n"},
    };
    int at = 0;
    for (const auto& c : cases) {
        // The clause is loaded anew because the case before has moved the verb to index 1.
        LoadClause();
        Entries({{2, u""}});
        // Set after Entries, which writes "1. entry" into this slot.
        engine.PhraseStructureConstituentNames[0] = c.Name;
        engine.ApplyPhraseStructureRule(0, 9, c.RuleLabel);
        EXPECT_EQ(doc.TranslationHistory[1], CString(c.Expected)) << "case " << at++;
    }
}

TEST_F(PhraseStructure, AllPreviousConstituentsPlacesWhatStandsBeforeTheNextEntry)
{
    LoadClause();
    // The adverb first; then whatever precedes the verb; the verb; the rest.
    Entries({{4, u""}, {-1, u"&All Previous Constituents"}, {2, u""}});
    // Step by step: the adverb goes to index 1; of what is left, only john's phrase stands before
    // the verb, so it comes next; the verb follows, and mary's phrase is the remainder.
    engine.ApplyPhraseStructureRule(0, 9, Label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ today ( john ) see ( mary ) }"));

    // A verb that is not there: the rule does not apply and everything goes
    // back at the end in its old order.
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u"(", u"NP-xA"}, {u"john", u"N-1AAs"}, {u")"}, {u"today", u"Adv-1Ax"}, {u"}"}});
    // The special entry depends on the one behind it: "previous" means in front of the verb, so it
    // has no extent when there is no verb.
    Entries({{-1, u"&All Previous Constituents"}, {2, u""}, {4, u""}});
    engine.ApplyPhraseStructureRule(0, 5, u"");
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( john ) today }"));
}

TEST_F(PhraseStructure, ARulesKeptEntriesOrderEveryClauseItMeetsAsItsListSays)
{
    // The entries are read from the rule's list once and kept with its
    // parse: the clauses after the first are ordered by the same entries.
    const CString rule = u"1\r\n\r\n~~~4|^&All Previous Constituents^2|^";
    // This entry point takes the history text from the engine and not as an argument. The entries
    // come from the rule text itself, where "^" stands behind each of them.
    engine.HistorySignature = Label;
    for (int clause = 0; clause < 2; ++clause) {
        SCOPED_TRACE(clause);
        LoadClause();
        // The unit to order is looked up from the current position, here the clause's opening
        // brace, so no end index is passed.
        engine.CurrentPosition = 0;
        EXPECT_TRUE(engine.ApplyPhraseStructureRuleAtPosition(rule));
        EXPECT_EQ(VerseWords(doc, engine), CString(u"{ today ( john ) see ( mary ) }"));
    }
    // A verse without the verb leaves its clause as it stood.
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u"(", u"NP-xA"}, {u"john", u"N-1AAs"}, {u")"}, {u"today", u"Adv-1Ax"}, {u"}"}});
    engine.CurrentPosition = 0;
    engine.ApplyPhraseStructureRuleAtPosition(rule);
    // The adverb's entry stands first in this list and does not depend on the verb, so the adverb
    // goes ahead of john's phrase although the verb is missing.
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ today ( john ) }"));
}

TEST_F(PhraseStructure, SpecsAndLiteralLabelsChooseTheirConstituents)
{
    // The P noun phrase before the A one; "&" names a label exactly.
    LoadVerse(doc, engine,
              {{u"{", u"C-"},
               {u"(", u"NP-xA"},
               {u"john", u"N-1AAs"},
               {u")"},
               {u"and", u"Con-1A"},
               {u"Q", u"QuoteBegin"},
               {u"(", u"NP-xP"},
               {u"mary", u"N-1ABs"},
               {u")"},
               {u"}"}});
    // In ",P," the empty cell before the first comma leaves the first feature letter open and the
    // second must be P, so "NP-xP" fits and "NP-xA" does not. The conjunction fits no entry and
    // goes to the end.
    Entries({{-1, u"&QuoteBegin"}, {101, u",P,"}, {101, u",A,"}});
    engine.ApplyPhraseStructureRule(0, 9, Label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ Q ( mary ) ( john ) and }"));
}

TEST_F(PhraseStructure, ABareWordWithoutLabelIsKeptAndAnUnclosedPhraseEndsWithItsUnit)
{
    // The phrase opened at index 3 is never closed, so it reaches to the end of the unit, and the
    // brace at 5 stays outside it. "xyz" has no label that an entry could name, yet it must not
    // get lost.
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"xyz"}, {u"see", u"V-1Ap"}, {u"(", u"NP-xA"}, {u"john", u"N-1AAs"}, {u"}"}});
    Entries({{2, u""}});
    engine.ApplyPhraseStructureRule(0, 5, Label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ see xyz ( john }"));
}

TEST_F(PhraseStructure, APhraseOrClauseWhoseBracketHasNoLabelGoesBackWholeAtTheEnd)
{
    // No entry can name them: they follow the placed constituents with
    // their brackets and words, and no token of the unit is left empty.
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"("}, {u"john", u"N-1AAs", u"John"}, {u")"}, {u"see", u"V-1Ap", u"saw"}, {u"}"}});
    Entries({{2, u""}});
    engine.ApplyPhraseStructureRule(0, 5, Label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ see ( john ) }"));
    EXPECT_EQ(doc.TranslationTargetWords[3], CString(u"John"));

    LoadVerse(doc, engine,
              {{u"{", u"C-"},
               {u"["},
               {u"(", u"NP-xA"},
               {u"mary", u"N-1ABs"},
               {u")"},
               {u"]"},
               {u"today", u"Adv-1Ax"},
               {u"see", u"V-1Ap"},
               {u"}"}});
    // The unlabelled clause spans indexes 1 to 5 and holds a labelled phrase of its own. It moves
    // as one block behind the verb and the adverb.
    Entries({{2, u""}, {4, u""}});
    engine.ApplyPhraseStructureRule(0, 8, Label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ see today [ ( mary ) ] }"));
}

TEST_F(PhraseStructure, CooccurrencesAreRecordedOnceAndNeverCutIn)
{
    // The flag turns recording on; book, chapter and verse go into the reference at the head of a
    // record.
    engine.RecordCooccurrences = TRUE;
    engine.Book = 1;
    engine.Chapter = 2;
    engine.Verse = 3;
    LoadClause();
    Entries({{2, u""}, {101, u""}});
    engine.ApplyPhraseStructureRule(0, 9, Label);
    // Before the "%" stands the reference, with 1,2,3 for book, chapter and verse. Behind it comes
    // an item for each placed constituent in the new order, the verb's with its target word "saw".
    // What was left over is summed up in one item, and "^" ends the record.
    const CString first =
        u"5,1,2,3%2|saw;101|;101||;&Unspecified Constituents inserted at End|;^";
    EXPECT_EQ(doc.GetPhraseStructureCooccurrences(105, u"Clause Order", 1), first);

    // The same combination again changes nothing.
    engine.Verse = 4;
    // Only the verse number differs, and it plays no part in the comparison, so the record keeps
    // its first reference, verse 3.
    LoadClause();
    engine.ApplyPhraseStructureRule(0, 9, Label);
    EXPECT_EQ(doc.GetPhraseStructureCooccurrences(105, u"Clause Order", 1), first);

    // A combination that extends a stored one takes its place.
    doc.SetPhraseStructureCooccurrences(105, u"Clause Order", 1, u"5,1,1,1%2|saw;^" + first);
    // The stored "2|saw;" is the beginning of the new combination, so that record gives way to the
    // full one and takes the reference of verse 5. The equal record behind it stays as it was.
    engine.Verse = 5;
    LoadClause();
    engine.ApplyPhraseStructureRule(0, 9, Label);
    EXPECT_EQ(doc.GetPhraseStructureCooccurrences(105, u"Clause Order", 1),
              CString(u"5,1,2,5%2|saw;101|;101||;&Unspecified Constituents inserted at End|;^") + first);

    // A field at its limit keeps its records and says so.
    CString full;
    // A filler record has 11 characters, so the loop ends at 499983. The clause's own record would
    // add 69 more, and "X;" is not the beginning of it, so it cannot take the place of a stored
    // one either.
    while (full.GetLength() < 499980)
        full += u"5,1,1,1%X;^";
    doc.SetPhraseStructureCooccurrences(105, u"Clause Order", 1, full);
    script.AnswerMessageBox(IDOK);
    LoadClause();
    engine.ApplyPhraseStructureRule(0, 9, Label);
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Find(u"The cooccurrences of this phrase structure rule have reached their limit"), 0);
    // The field comes back whole: the new record is left out altogether, since one cut short would
    // lose its closing "^".
    EXPECT_EQ(doc.GetPhraseStructureCooccurrences(105, u"Clause Order", 1), full);
}

TEST_F(PhraseStructure, NormalizedCooccurrencesDropTheWords)
{
    // What follows a category and its features is dropped, so "2|,A,|saw" becomes "2|,A,". An item
    // with "&" has no features and ends before its first bar: "&QuoteBegin|Q" becomes
    // "&QuoteBegin". A category without features keeps its bar, as "101|" shows.
    EXPECT_EQ(CExecuteRules::NormalizeCooccurrences(u"2|,A,|saw;&QuoteBegin|Q;101|;&All Unspecified Constituents|;"),
              CString(u"2|,A,;&QuoteBegin;101|;&All Unspecified Constituents;"));
}

TEST_F(PhraseStructure, OnlyAReorderingThatMovesTokensMovesTheVersesChangeCounts)
{
    // The memos of what the rules read of the verse stand on the words' and
    // labels' change counts: a unit left as it stood keeps them, one whose
    // tokens change places drops them.
    LoadClause();
    // The entries name the constituents in the order in which they already stand, so the rule
    // applies in full but no token changes its place.
    Entries({{101, u",A,"}, {2, u""}, {4, u""}, {101, u",P,"}});
    // Read after the clause is loaded, so that only the rule's own writes can move the counts.
    const std::uint64_t words = doc.TranslationSourceWords.ChangeCount();
    const std::uint64_t labels = doc.TranslationFeatures.ChangeCount();
    engine.ApplyPhraseStructureRule(0, 9, Label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( john ) see today ( mary ) }"));
    // The verb stayed at index 4 and still gets its history line: a rule that changes no order
    // counts as applied.
    EXPECT_EQ(doc.TranslationHistory[4], CString(u"positioned by@8@105@Clause Order@1@2. entry\r\n"));
    EXPECT_EQ(doc.TranslationSourceWords.ChangeCount(), words);
    EXPECT_EQ(doc.TranslationFeatures.ChangeCount(), labels);

    Entries({{2, u""}, {101, u""}});
    engine.ApplyPhraseStructureRule(0, 9, Label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ see ( john ) ( mary ) today }"));
    // Compared with the counts from before the first rule, which that rule left alone.
    EXPECT_NE(doc.TranslationSourceWords.ChangeCount(), words);
    EXPECT_NE(doc.TranslationFeatures.ChangeCount(), labels);
}

TEST_F(PhraseStructure, StepModeNamesEachMoveAndTheEntries)
{
    CRecordingCallbacks window;
    window.AlwaysStep = true;
    engine.Window = &window;
    engine.StepMode = TRUE;
    // Four tokens stand between the braces, so messages 0 to 3 report their way out to the buffer,
    // and from message 4 on the entries are looked up.
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u"see", u"V-1Ap"}, {u"(", u"NP-xA"}, {u"john", u"N-1AAs"}, {u")"}, {u"}"}});
    Entries({{-1, u"&QuoteBegin"}, {101, u""}});
    engine.ApplyPhraseStructureRule(0, 5, Label);
    const std::vector<CString> m = window.Messages();
    // Ends the test here if the list is too short for the fixed indexes below.
    ASSERT_GE(m.size(), 9u);
    EXPECT_EQ(m[0], CString(u"Just moved V-1Ap from the verse out into the buffer."));
    EXPECT_EQ(m[3], CString(u"Just moved a phrase boundary from the verse out into the buffer."));
    EXPECT_EQ(m[4], CString(u"Now looking for a QuoteBegin in the buffer to copy back into the verse."));
    // A result of 0 means that the message begins with this text; what follows is left open.
    EXPECT_EQ(m[5].Find(u"Now looking for a Noun Phrase - "), 0);
    EXPECT_EQ(m[6], CString(u"Just reinserted NP-xA into the verse."));
    EXPECT_EQ(m[7], CString(u"Ready to reinsert the rest of this phrase."));
    // No entry names the verb, so it is the last token to come back, behind john's phrase.
    EXPECT_EQ(m.back(), CString(u"Just reinserted V-1Ap into the verse."));
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( john ) see }"));
}

// Outside step mode a token placed back where it stood is never moved; the
// verse and the buffer (later rules read what it holds) end as in step mode,
// where every token goes out to the buffer and back.
TEST_F(PhraseStructure, PlainAndSteppedReorderingsLeaveTheSameVerseAndBuffer)
{
    // A list of entries with the index that ends the unit. In the verse loaded below, 9 is the
    // stray "]" and 10 the clause's closing brace, so only an end of 10 takes the stray bracket
    // into the unit.
    struct Case {
        const char* Name;
        std::initializer_list<std::pair<int, const char16_t*>> Entries;
        int End;
        // A token whose word and label are emptied: no entry places it and it
        // stays in the buffer.
        int Emptied = -1;
    };
    const Case cases[] = {
        {"order kept", {{101, u",A,"}, {2, u""}, {4, u""}, {101, u",P,"}}, 9},
        {"phrases moved", {{2, u""}, {101, u""}}, 9},
        {"last first", {{101, u",P,"}, {-1, u"&All Unspecified Constituents"}}, 9},
        {"all previous", {{4, u""}, {-1, u"&All Previous Constituents"}, {2, u""}}, 9},
        {"head word", {{101, u"s*,P"}, {101, u"s*"}}, 9},
        {"stray bracket left out", {{4, u""}}, 10},
        {"nothing named", {{-1, u"&QuoteBegin"}}, 9},
        {"empty token left in the buffer", {{2, u""}, {101, u""}}, 9, 5},
    };
    auto load = [&](CQM1Doc& d, CExecuteRules& e) {
        // A stray closer stands before the clause's end; the buffer holds
        // left-overs of an earlier unit.
        LoadVerse(d, e,
                  {{u"{", u"C-"},
                   {u"(", u"NP-xA"},
                   {u"john", u"N-1AAs", u"John"},
                   {u")"},
                   {u"see", u"V-1Ap", u"saw"},
                   {u"today", u"Adv-1Ax", u"today"},
                   {u"(", u"NP-xP"},
                   {u"mary", u"N-1ABs", u"Mary"},
                   {u")"},
                   {u"]"},
                   {u"}"}});
        // Twelve slots cover the eleven tokens and one beyond. History, glosses and entry indexes
        // carry the slot number, so a field that travels with the wrong token shows up. The "old"
        // texts and the 7 make buffer slots recognizable that a rule did not write.
        for (int i = 0; i < 12; ++i) {
            d.TranslationHistory[i].Format(u"h%i\r\n", i);
            d.TranslationBriefGlosses[i].Format(u"b%i", i);
            d.TranslationTargetGlosses[i].Format(u"t%i", i);
            d.TranslationEntryIndexes[i] = 100 + i;
            d.TraceWordColors[i] = i % 3;
            for (CStringArray* buffer : {&d.PhraseStructureSourceWords, &d.PhraseStructureFeatures,
                                         &d.PhraseStructureTargetWords, &d.PhraseStructureHistories,
                                         &d.PhraseStructureBriefGlosses, &d.PhraseStructureTargetGlosses})
                (*buffer)[i] = u"old";
            d.PhraseStructureEntryIndexes[i] = 7;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built anew for each case, while the plain document and engine live through all of them.
        // Whatever the plain side remembers from one case to the next is thereby tested too.
        CQM1Doc stepped;
        stepped.CurrentLanguage = u"English";
        SetCategoryNames(stepped);
        CExecuteRules steppedEngine;
        CRecordingCallbacks window;
        StepEveryMove(steppedEngine, window);
        steppedEngine.CurrentGroupName = engine.CurrentGroupName;
        steppedEngine.CurrentRule = 1;
        load(doc, engine);
        load(stepped, steppedEngine);
        // Done after loading and in both documents, as the two sides must start from the same
        // verse.
        if (c.Emptied >= 0) {
            for (CQM1Doc* d : {&doc, &stepped}) {
                d->TranslationSourceWords[c.Emptied].Empty();
                d->TranslationFeatures[c.Emptied].Empty();
            }
        }
        Entries(c.Entries);
        // Ten slots are enough: the longest list has four entries, and Entries clears five behind
        // it.
        for (int i = 0; i < 10; ++i) {
            steppedEngine.WorkInts[500 + i] = engine.WorkInts[500 + i];
            steppedEngine.PhraseStructureFeatures[i] = engine.PhraseStructureFeatures[i];
            steppedEngine.PhraseStructureConstituentNames[i] = engine.PhraseStructureConstituentNames[i];
        }
        engine.ApplyPhraseStructureRule(0, c.End, Label);
        steppedEngine.ApplyPhraseStructureRule(0, c.End, Label);
        // Without messages the second engine would not have stepped, and the loop below would
        // compare two plain runs.
        EXPECT_FALSE(window.Messages().empty());
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(doc.TranslationSourceWords[i], stepped.TranslationSourceWords[i]);
            EXPECT_EQ(doc.TranslationFeatures[i], stepped.TranslationFeatures[i]);
            EXPECT_EQ(doc.TranslationTargetWords[i], stepped.TranslationTargetWords[i]);
            EXPECT_EQ(doc.TranslationHistory[i], stepped.TranslationHistory[i]);
            EXPECT_EQ(doc.TranslationBriefGlosses[i], stepped.TranslationBriefGlosses[i]);
            EXPECT_EQ(doc.TranslationTargetGlosses[i], stepped.TranslationTargetGlosses[i]);
            EXPECT_EQ(doc.TranslationEntryIndexes[i], stepped.TranslationEntryIndexes[i]);
            EXPECT_EQ(doc.TraceWordColors[i], stepped.TraceWordColors[i]);
            EXPECT_EQ(doc.PhraseStructureSourceWords[i], stepped.PhraseStructureSourceWords[i]);
            EXPECT_EQ(doc.PhraseStructureFeatures[i], stepped.PhraseStructureFeatures[i]);
            EXPECT_EQ(doc.PhraseStructureTargetWords[i], stepped.PhraseStructureTargetWords[i]);
            EXPECT_EQ(doc.PhraseStructureHistories[i], stepped.PhraseStructureHistories[i]);
            EXPECT_EQ(doc.PhraseStructureBriefGlosses[i], stepped.PhraseStructureBriefGlosses[i]);
            EXPECT_EQ(doc.PhraseStructureTargetGlosses[i], stepped.PhraseStructureTargetGlosses[i]);
            EXPECT_EQ(doc.PhraseStructureEntryIndexes[i], stepped.PhraseStructureEntryIndexes[i]);
        }
    }
}

// Units of every shape (nested, unlabelled and stray brackets, blank and
// bare tokens, inner units) under entries of every kind, applied one after
// the other as rules do: the plain reordering, which walks a unit's
// top-level constituents and keeps what it knows of the buffer, ends with
// the verse and buffer of the stepped one after each application.
TEST_F(PhraseStructure, PlainAndSteppedReorderingsAgreeOnUnitsOfEveryShape)
{
    // With a constant seed and a plain remainder the same units come up on each run. The C++
    // standard lays down this generator's sequence, while the results of the library's
    // distributions may differ between implementations.
    std::mt19937 random(41);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    struct Token {
        std::u16string Word, Label, Target;
    };
    const char16_t* const wordLabels[] = {u"N-1AAs",  u"N-1ABs",     u"V-1Ap", u"Adv-1Ax", u"Adj-1Ax",
                                          u"Con-1A", u"QuoteBegin", u"",      u"Par-1A"};
    const char16_t* const phraseLabels[] = {u"NP-xA", u"NP-xP", u"VP-", u"AdvP-x", u""};
    // A std::function, because the lambda has to call itself by name. The top level gets 1 to 6
    // items and an inner one 0 to 3, so brackets can also be empty.
    std::function<void(std::vector<Token>&, int)> add = [&](std::vector<Token>& tokens, int depth) {
        const int count = depth == 0 ? 1 + pick(6) : pick(4);
        for (int i = 0; i < count; ++i) {
            // From depth 3 on only words are made, which bounds the recursion. Otherwise, of 20
            // values, 9 give a word, 6 a phrase, 3 a clause and 2 a loose bracket.
            const int kind = depth > 2 ? 0 : pick(20);
            if (kind < 9) {
                Token word{u"w" + std::u16string(1, char16_t(u'a' + pick(26))), wordLabels[pick(9)],
                           u"t" + std::u16string(1, char16_t(u'a' + pick(5)))};
                // About one word in thirty is blank, and about half of these lose their label as
                // well, which leaves a token that no entry can name.
                if (pick(30) == 0) {
                    word.Word.clear();
                    if (pick(2))
                        word.Label.clear();
                }
                tokens.push_back(word);
            } else if (kind < 15) {
                tokens.push_back({u"(", phraseLabels[pick(5)], u""});
                add(tokens, depth + 1);
                // About one phrase in 25 stays open, and about one closer in ten bears a label.
                if (pick(25))
                    tokens.push_back({u")", pick(10) ? u"" : u"NP-xA", u""});
            } else if (kind < 18) {
                tokens.push_back({u"[", pick(3) ? u"C-" : u"", u""});
                add(tokens, depth + 1);
                if (pick(25))
                    tokens.push_back({u"]", u"", u""});
            } else {
                // Value 18 adds a closer that belongs to no opener made here, 19 a brace inside
                // the unit. About a third of them bear a label.
                tokens.push_back({kind == 18 ? (pick(2) ? u")" : u"]") : (pick(2) ? u"{" : u"}"),
                                  pick(3) ? u"" : u"NP-xA", u""});
            }
        }
    };
    // Drawn with repetition, so a rule may name the same category twice, or end with "&All
    // Previous Constituents" and have no entry behind it.
    const std::pair<int, const char16_t*> entries[] = {
        {1, u""},        {2, u""},         {4, u""},
        {3, u""},        {101, u""},       {101, u",A,"},
        {101, u",P,"},   {101, u"s*,P"},   {101, u"s*"},
        {105, u""},      {102, u""},       {-1, u"&QuoteBegin"},
        {-1, u"&All Unspecified Constituents"}, {-1, u"&All Previous Constituents"},
        {1, u",A,"},     {6, u""}};
    // Like the plain side, the stepped document and engine last for all units, so each unit meets
    // the buffer as the rules before it left it.
    CQM1Doc stepped;
    SetCategoryNames(stepped);
    CExecuteRules steppedEngine;
    CRecordingCallbacks window;
    StepEveryMove(steppedEngine, window);
    constexpr int Tokens = 64;
    for (int c = 0; c < 400; ++c) {
        std::vector<Token> tokens{{u"{", u"C-", u""}};
        add(tokens, 0);
        // Taken before the closing brace is added, which makes it that brace's index.
        const int end = static_cast<int>(tokens.size());
        tokens.push_back({u"}", u"", u""});
        // Only 64 slots are filled and compared, so a longer unit is passed over.
        if (tokens.size() > static_cast<std::size_t>(Tokens))
            continue;
        // Now and then the buffer holds left-overs of an earlier unit.
        std::vector<bool> leftOver(6 * Tokens);
        // For every third unit about a quarter of the buffer slots are marked. The marks are drawn
        // once and used for both documents, which must start alike.
        if (c % 3 == 0)
            for (std::size_t i = 0; i < leftOver.size(); ++i)
                leftOver[i] = pick(4) == 0;
        for (auto [d, e] : {std::pair{&doc, &engine}, std::pair{&stepped, &steppedEngine}}) {
            // This test fills the arrays itself and loads no verse through the helper, so it has
            // to see to their size here, and to the engine's document and word count below.
            if (d->TranslationSourceWords.GetSize() < CQM1Doc::MaxVerseTokens)
                d->AllocateWorkingArrays();
            for (int i = 0; i < Tokens; ++i) {
                const bool in = i < static_cast<int>(tokens.size());
                d->TranslationSourceWords[i] = in ? CString(tokens[i].Word) : CString();
                d->TranslationFeatures[i] = in ? CString(tokens[i].Label) : CString();
                d->TranslationTargetWords[i] = in ? CString(tokens[i].Target) : CString();
                d->TranslationHistory[i].Format(u"h%i\r\n", i);
                d->TranslationBriefGlosses[i] = i % 3 ? CString() : CString(u"b");
                d->TranslationTargetGlosses[i].Format(u"t%i", i);
                d->TranslationEntryIndexes[i] = 100 + i;
                d->TraceWordColors[i] = i % 3;
                // Counts through the six buffer arrays. The increment stands inside the condition,
                // so it advances whether or not a slot is marked, and array k has its flag for
                // slot i at 6 * i + k.
                int k = 0;
                for (CStringArray* buffer : {&d->PhraseStructureSourceWords, &d->PhraseStructureFeatures,
                                             &d->PhraseStructureTargetWords, &d->PhraseStructureHistories,
                                             &d->PhraseStructureBriefGlosses, &d->PhraseStructureTargetGlosses})
                    if (leftOver[static_cast<std::size_t>(6 * i + k++)])
                        (*buffer)[i] = u"old";
            }
            e->Document = d;
            e->WordCount = static_cast<int>(tokens.size());
        }
        // The verse is not loaded again between rounds: the second rule works on the order and the
        // buffer that the first one left.
        for (int round = 0; round < 3; ++round) {
            const int count = 1 + pick(4);
            // The five slots past the list get category 0 and no features. A list has at most 4
            // entries, so nothing of the rule before remains behind a shorter one.
            for (int i = 0; i < count + 5; ++i) {
                const auto& [category, features] = entries[pick(static_cast<int>(std::size(entries)))];
                for (CExecuteRules* e : {&engine, &steppedEngine}) {
                    e->WorkInts[500 + i] = i < count ? category : 0;
                    e->PhraseStructureFeatures[i] = i < count ? features : u"";
                    e->PhraseStructureConstituentNames[i].Format(u"%i. entry", i + 1);
                }
            }
            // Entry names are the same from rule to rule while the rule label varies, so a history
            // label kept from the rule before may no longer fit.
            const CString label = pick(2) ? Label : CString(u"@8@101@Noun Phrase Order@2\r\n");
            // The clause, or a phrase inside it.
            int first = 0, last = end;
            // Goes forward as long as a coin toss allows and takes the first "(" it meets. The
            // plain document can decide for both sides, since the checks of the round before have
            // shown them equal.
            for (int p = 1; p < end && pick(2); ++p) {
                if (doc.TranslationSourceWords[p] == u"(") {
                    const int close = engine.FindEmbeddingEnd(p, engine.WordCount);
                    // If no end is found behind the opener, the whole clause remains the unit.
                    if (close > p) {
                        first = p;
                        last = close;
                    }
                    break;
                }
            }
            engine.ApplyPhraseStructureRule(first, last, label);
            steppedEngine.ApplyPhraseStructureRule(first, last, label);
            for (int i = 0; i < Tokens; ++i) {
                // Names the unit, rule and token of a failure. ASSERT ends the test there, because
                // later rounds would build on verses that already differ.
                SCOPED_TRACE(testing::Message() << "unit " << c << ", rule " << round << ", token " << i);
                ASSERT_EQ(doc.TranslationSourceWords[i], stepped.TranslationSourceWords[i]);
                ASSERT_EQ(doc.TranslationFeatures[i], stepped.TranslationFeatures[i]);
                ASSERT_EQ(doc.TranslationTargetWords[i], stepped.TranslationTargetWords[i]);
                ASSERT_EQ(doc.TranslationHistory[i], stepped.TranslationHistory[i]);
                ASSERT_EQ(doc.TranslationBriefGlosses[i], stepped.TranslationBriefGlosses[i]);
                ASSERT_EQ(doc.TranslationTargetGlosses[i], stepped.TranslationTargetGlosses[i]);
                ASSERT_EQ(doc.TranslationEntryIndexes[i], stepped.TranslationEntryIndexes[i]);
                ASSERT_EQ(doc.TraceWordColors[i], stepped.TraceWordColors[i]);
                ASSERT_EQ(doc.PhraseStructureSourceWords[i], stepped.PhraseStructureSourceWords[i]);
                ASSERT_EQ(doc.PhraseStructureFeatures[i], stepped.PhraseStructureFeatures[i]);
                ASSERT_EQ(doc.PhraseStructureTargetWords[i], stepped.PhraseStructureTargetWords[i]);
                ASSERT_EQ(doc.PhraseStructureHistories[i], stepped.PhraseStructureHistories[i]);
                ASSERT_EQ(doc.PhraseStructureBriefGlosses[i], stepped.PhraseStructureBriefGlosses[i]);
                ASSERT_EQ(doc.PhraseStructureTargetGlosses[i], stepped.PhraseStructureTargetGlosses[i]);
                ASSERT_EQ(doc.PhraseStructureEntryIndexes[i], stepped.PhraseStructureEntryIndexes[i]);
            }
        }
    }
}

TEST_F(PhraseStructure, SourceConversionOrdersClausesAndMovesAdpositionsPurposesAndQuoteEnds)
{
    // Order 2: the verb phrase, then the A noun phrase, then the P one.
    LoadVerse(doc, engine,
              {{u"{", u"C-"},
               {u"(", u"NP-xP"},
               {u"house", u"N-1AAs"},
               {u"in", u"Adp-1A"},
               {u")"},
               {u"(", u"NP-xA"},
               {u"john", u"N-1AAs"},
               {u")"},
               {u"(", u"VP-"},
               {u"see", u"V-1Ap"},
               {u")"},
               {u"-QuoteEnd"},
               {u"(", u"NP-xD"},
               {u"day", u"N-1ACs"},
               {u")"},
               {u"."},
               {u"}"}});
    // The D noun phrase, which this order does not mention, comes first. The adposition goes to
    // the front of its own phrase, and the quote end moves behind the last phrase but stays ahead
    // of the period.
    engine.ConvertSourceVerse(2, engine.WordCount);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( day ) ( see ) ( john ) ( in house ) -QuoteEnd . }"));
    EXPECT_FALSE(engine.StepMode);

    // A verse loaded with the project's one-letter abbreviations: the
    // adposition is "P-", the clause "c-".
    doc.LoadSyntacticNames(FALSE);
    // Secures the premise: under another abbreviation "P-1A" would not be an adposition, and the
    // check below would fail for a different reason.
    ASSERT_EQ(doc.GetCategoryAbbreviation(5), CString(u"P-"));
    LoadVerse(doc, engine, {{u"{", u"c-"}, {u"(", u"n-xP"}, {u"house", u"N-1AAs"}, {u"in", u"P-1A"}, {u")"}, {u"."},
                            {u"}"}});
    // Called with -1 in place of an order number, the conversion still moves the adposition.
    engine.ConvertSourceVerse(-1, engine.WordCount);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( in house ) . }"));
    // Brings back the abbreviations with "C-", which the verses below use for their clauses.
    SetCategoryNames(doc);

    // The purpose clause goes to the end of its clause.
    LoadVerse(doc, engine,
              {{u"{", u"C-"},
               {u"see", u"V-1Ap"},
               {u"[", u"C-"},
               {u"in-order-to"},
               {u"go", u"V-1Ap"},
               {u"]"},
               {u"today", u"Adv-1Ax"},
               {u"}"}});
    // The clause that begins with "in-order-to" moves whole, indexes 2 to 5, behind the adverb and
    // in front of the closing brace.
    engine.ConvertSourceVerse(-1, engine.WordCount);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ see today [ in-order-to go ] }"));

    // Without the clause's end nothing moves and the conversion ends.
    LoadVerse(doc, engine, {{u"see", u"V-1Ap"}, {u"[", u"C-"}, {u"in-order-to"}, {u"go", u"V-1Ap"}, {u"]"}, {u"today"}});
    engine.ConvertSourceVerse(-1, engine.WordCount);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"see [ in-order-to go ] today"));
}

TEST_F(PhraseStructure, ConstituentListsAreSplitWithTheirEnd)
{
    // Each constituent is a category number, a "|" and its features, with "^" as the separator.
    // The commas belong to the features and are kept, so "101|,A,," gives 101 and ",A,,".
    engine.SplitStructureConstituents(u"8|^101|,A,,^105|P");
    EXPECT_EQ(engine.WorkInts[500], 8);
    EXPECT_EQ(engine.WorkInts[501], 101);
    EXPECT_EQ(engine.PhraseStructureFeatures[1], CString(u",A,,"));
    // A last constituent without its "^" is taken as it stands.
    EXPECT_EQ(engine.WorkInts[502], 105);
    EXPECT_EQ(engine.PhraseStructureFeatures[2], CString(u"P"));
    // The slot behind the last constituent is set to 0, the value that marks the end of an entry
    // list.
    EXPECT_EQ(engine.WorkInts[503], 0);
    EXPECT_TRUE(engine.PhraseStructureFeatures[3].IsEmpty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
