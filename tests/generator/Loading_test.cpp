/*
 * These tests check how CExecuteRules turns the text of a rule's input or output structure into
 * parallel arrays, where one index stands for one entry. Entries are split at line ends and their
 * fields at "~|", and a load returns the entry count, or 0 when it refuses the text. WorkInts is
 * shared by several blocks: input marks from 0, nominal indices from 250, output flags from 1000
 * and moves from 1500. CurrentRuleType has to be set before an input load because it changes the
 * marks, and output entries that name a lexicon id are looked up through the engine's Document.
 */
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Joins the entries of a structure. None follows the last entry, so six entries contain five of
// them.
const CString CRLF = u"\r\n";

// A document whose noun lexicon holds the entries 7, 9 and 7 again.
struct LexiconDoc {
    LexiconDoc()
    {
        // The lists must be allocated before Get(1) is dereferenced and its slots are assigned by
        // index.
        doc.AllocateTargetLexicon();
        CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        // The repeated "7" lets a test prove that a lookup gives the first match, index 0 and not
        // 2.
        const char16_t* ids[] = {u"7", u"9", u"7"};
        for (int i = 0; i < 3; ++i) {
            nouns.EntryID[i] = ids[i];
            nouns.Roots[i] = CString(u"stem") + ids[i] + u"|deep|";
        }
        nouns.Count = 3;
        // The engine points at the doc of this same object, so a copied LexiconDoc would still
        // refer to the doc of the one it was copied from.
        engine.Document = &doc;
    }
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST(StructureLoading, InputEntriesTheirMarkersFeaturesAndTargets)
{
    CExecuteRules engine;
    engine.CurrentRuleType = 2;
    // The entries differ in where their targets come from. The fourth takes "12,13" from its third
    // field; the fifth takes "17" from behind "~!~", ignores the 99 and gets "&" put before its
    // features. The last already has that "&" and does not get a second one.
    const CString structure = u"{~|c-,," + CRLF + u"*&Aman~|N-,A," + CRLF + u"^(x~|n-,," + CRLF + u"(~|n-,,~|12,13" +
                              CRLF + u"0----~|V-,~!~17~|99" + CRLF + u"&.~|&subject~!~5";
    EXPECT_EQ(engine.LoadInputStructure(structure), 6);
    EXPECT_EQ(engine.GrammarSpyTexts[0], structure);
    // An input load records its raw text in slot 0 only; slot 1 belongs to the output structure.
    EXPECT_TRUE(engine.GrammarSpyTexts[1].IsEmpty());

    struct {
        const char16_t* word;
        const char16_t* features;
        const char16_t* targets;
        // Under rule type 2 a leading "*" gives 1, "&" gives 2 and "^" gives 3; an entry without a
        // marker has 0.
        int mark;
    } expected[] = {
        {u"{", u"c-,,", u"", 0},
        {u"&Aman", u"N-,A,", u"", 1},  // only the first marker is removed
        {u".", u"n-,,", u"", 3},       // "(x" reads "."
        {u"(", u"n-,,", u"12,13", 0},  // "(" alone stays a bracket
        {u"0----", u"&V-,", u"17", 0}, // "~!~" wins over the targets field
        {u".", u"&subject", u"5", 2},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(engine.InputSourceWords[i], CString(expected[i].word)) << i;
        EXPECT_EQ(engine.InputFeatures[i], CString(expected[i].features)) << i;
        EXPECT_EQ(engine.InputTargetWords[i], CString(expected[i].targets)) << i;
        EXPECT_EQ(engine.WorkInts[i], expected[i].mark) << i;
    }
    // A slot past the last entry reads "-1", which sets it apart from a loaded entry without
    // targets, whose text is empty.
    EXPECT_EQ(engine.InputTargetWords[6], CString(u"-1"));

    // A phrase structure rule reads "^" without targets as "must not be found".
    engine.CurrentRuleType = 8;
    engine.LoadInputStructure(u"^Aman~|N-,," + CRLF + u"^Aman~|N-,,~|4");
    EXPECT_EQ(engine.WorkInts[0], 1);
    EXPECT_EQ(engine.WorkInts[1], 3);
    // The same structure loaded for another rule type takes that type's
    // marks, and back.
    engine.CurrentRuleType = 2;
    engine.LoadInputStructure(u"^Aman~|N-,," + CRLF + u"^Aman~|N-,,~|4");
    EXPECT_EQ(engine.WorkInts[0], 3);
    engine.CurrentRuleType = 8;
    engine.LoadInputStructure(u"^Aman~|N-,," + CRLF + u"^Aman~|N-,,~|4");
    EXPECT_EQ(engine.WorkInts[0], 1);

    // Loading again resets every slot of the earlier structure.
    EXPECT_EQ(engine.LoadInputStructure(u""), 0);
    EXPECT_TRUE(engine.InputSourceWords[0].IsEmpty());
    EXPECT_EQ(engine.InputTargetWords[1], CString(u"-1"));
    EXPECT_EQ(engine.WorkInts[1], 0);
}

TEST(StructureLoading, GoToNextStructureTurnsTracingBackOn)
{
    CExecuteRules engine;
    // The request works once: the load that acts on it also clears it.
    engine.GoToNextStructure = TRUE;
    engine.LoadInputStructure(u".~|N-,");
    EXPECT_TRUE(engine.StepMode);
    EXPECT_FALSE(engine.GoToNextStructure);
}

TEST(StructureLoading, NominalIndexDigitsGoToTheNounElementsOnly)
{
    CExecuteRules engine;
    // The returned count is stored here because the digits are dealt out over the loaded elements.
    engine.InputElementCount =
        engine.LoadInputStructure(u"Aman~|N-," + CRLF + u"Ago~|V-," + CRLF + u"Ahe~|p-," + CRLF + u"Awoman~|N-,");
    // Leftovers of an earlier rule. Slot 260 belongs to element 10, past the four loaded here, so
    // clearing has to reach beyond the current elements.
    engine.NominalIndexPointers[0] = u"x";
    engine.WorkInts[260] = 4;
    // The nouns are elements 0 and 3, so they take 1 and 2 in slots 250 and 253, while 3 and 9
    // find no noun. Marks fill at most slots 0 to 249, as a structure holds up to 250 entries, and
    // so stay clear of the indices.
    engine.SetNominalIndices(u"1239");
    // One digit per noun, as the editors store them: the pronoun takes none.
    EXPECT_EQ(engine.WorkInts[250], 1);
    EXPECT_EQ(engine.WorkInts[251], 0);
    EXPECT_EQ(engine.WorkInts[252], 0);
    EXPECT_EQ(engine.WorkInts[253], 2);
    EXPECT_EQ(engine.WorkInts[260], 0);  // cleared before the digits are read
    EXPECT_TRUE(engine.NominalIndexPointers[0].IsEmpty());

    // With fewer digits than nouns, the second noun falls back to 0 and does not keep its earlier
    // 2.
    engine.SetNominalIndices(u"5");
    EXPECT_EQ(engine.WorkInts[250], 5);
    EXPECT_EQ(engine.WorkInts[253], 0);

    // A pronoun first: the digits still land on the nouns after it.
    engine.InputElementCount =
        engine.LoadInputStructure(u"Ahe~|p-," + CRLF + u"Aman~|N-," + CRLF + u"Awoman~|N-,");
    engine.SetNominalIndices(u"12");
    EXPECT_EQ(engine.WorkInts[250], 0);
    EXPECT_EQ(engine.WorkInts[251], 1);
    EXPECT_EQ(engine.WorkInts[252], 2);
}

TEST(StructureLoading, OutputEntriesTheirCodesFlagsAndMoves)
{
    LexiconDoc f;
    CExecuteRules& engine = f.engine;
    // Unlike an input entry, the first one here loses all its leading markers, not just one. The
    // part of its features after "^" moves to CopiedFeatures, and id 9 becomes 1, its index in the
    // noun list.
    const CString structure = u"*&^%Bman~|N-,A,^N|Number->Number~|9~|1" + CRLF +  //
                              u"%Move3!Awoman~|N-,~|Insert~|" + CRLF +             //
                              u"Copy2~|N-,~|A,man;7^9~|0" + CRLF +                //
                              u"(x~|&N-,~|word~|" + CRLF +                        //
                              u"Delete~|V-,~|Delete~|" + CRLF +                   //
                              u"x~|N-,~|7~|" + CRLF +                             //
                              u"x~|N-,~|8~|" + CRLF +                             //
                              u"x~|q-,~|7~|";
    EXPECT_EQ(engine.LoadOutputStructure(structure), 8);
    EXPECT_EQ(engine.GrammarSpyTexts[1], structure);

    struct {
        const char16_t* word;
        const char16_t* features;
        const char16_t* copied;
        // Zero or more is an index into the category's lexicon. Negative codes are special: -3 for
        // Insert, -4 for a literal word, which is moved behind "~!~" in the features, -10 for
        // Delete and -1 for an id that is not found. A Copy entry keeps its text as the code.
        const char16_t* code;
        int flag;
        int move;
    } expected[] = {
        {u"Bman", u"N-,A,", u"N|Number->Number", u"1", 1, -1},
        {u"Awoman", u"N-,", u"", u"-3", 2, 3},
        {u"Copy2", u"N-,", u"", u"A,man;7^9", 0, -1},
        {u".", u"N-,~!~word", u"", u"-4", 0, -1},
        {u"Delete", u"V-,", u"", u"-10", 0, -1},
        {u"x", u"N-,", u"", u"0", 0, -1},   // the first of two entries with that id
        {u"x", u"N-,", u"", u"-1", 0, -1},  // an id not in the lexicon
        {u"x", u"q-,", u"", u"-1", 0, -1},  // no such category
    };
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(engine.OutputSourceWords[j], CString(expected[j].word)) << j;
        EXPECT_EQ(engine.OutputFeatures[j], CString(expected[j].features)) << j;
        EXPECT_EQ(engine.CopiedFeatures[j], CString(expected[j].copied)) << j;
        EXPECT_EQ(engine.OutputTargetWords[j], CString(expected[j].code)) << j;
        EXPECT_EQ(engine.WorkInts[1000 + j], expected[j].flag) << j;
        EXPECT_EQ(engine.WorkInts[1500 + j], expected[j].move) << j;
    }
    // An unused slot has the same "-1" as an id that was not found, so only the returned count
    // tells where the structure ends.
    EXPECT_EQ(engine.OutputTargetWords[8], CString(u"-1"));
    EXPECT_EQ(engine.WorkInts[1500 + 8], -1);
}

// Every slot a load of `input` and `output` writes, as a fresh engine has
// them: a load over earlier structures must leave nothing of them behind.
void ExpectLoadedAsFresh(CExecuteRules& engine, CQM1Doc& doc, const CString& input, const CString& output)
{
    CExecuteRules fresh;
    fresh.Document = &doc;
    // The marks depend on the rule type, so both engines must load under the same one.
    fresh.CurrentRuleType = engine.CurrentRuleType;
    // A failed ASSERT leaves only this helper; the caller's loop goes on with the next structure.
    ASSERT_EQ(engine.LoadInputStructure(input), fresh.LoadInputStructure(input));
    ASSERT_EQ(engine.LoadOutputStructure(output), fresh.LoadOutputStructure(output));
    // The longest structure used has four entries, so twelve slots also cover those that a longer
    // predecessor filled and the current one does not.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(engine.InputSourceWords[i], fresh.InputSourceWords[i]);
        EXPECT_EQ(engine.InputFeatures[i], fresh.InputFeatures[i]);
        EXPECT_EQ(engine.InputTargetWords[i], fresh.InputTargetWords[i]);
        EXPECT_EQ(engine.WorkInts[i], fresh.WorkInts[i]);
        EXPECT_EQ(engine.OutputSourceWords[i], fresh.OutputSourceWords[i]);
        EXPECT_EQ(engine.OutputFeatures[i], fresh.OutputFeatures[i]);
        EXPECT_EQ(engine.CopiedFeatures[i], fresh.CopiedFeatures[i]);
        EXPECT_EQ(engine.OutputTargetWords[i], fresh.OutputTargetWords[i]);
        EXPECT_EQ(engine.OutputInsertedLocations[i], fresh.OutputInsertedLocations[i]);
        EXPECT_EQ(engine.WorkInts[1000 + i], fresh.WorkInts[1000 + i]);
        EXPECT_EQ(engine.WorkInts[1500 + i], fresh.WorkInts[1500 + i]);
    }
}

TEST(StructureLoading, EachLoadLeavesNothingOfTheStructuresBefore)
{
    LexiconDoc f;
    CExecuteRules& engine = f.engine;
    engine.CurrentRuleType = 2;
    // Structures whose slots differ in every field: targets and marks
    // against none, copied features against none, each kind of code.
    const CString inputs[] = {
        u"{~|c-,," + CRLF + u"*Aman~|N-,A,~|12,13" + CRLF + u"^(x~|n-,," + CRLF + u"0----~|V-,~!~17~|99",
        u"&Awoman~|N-,," + CRLF + u"Aman~|N-,A,",
        u"(~|n-,,~|4" + CRLF + u".~|&subject~!~5" + CRLF + u"Ago~|V-," + CRLF + u"}~|c-,",
        u"x~|N-,",
        u"",
        u"^Aman~|N-,,",
    };
    const CString outputs[] = {
        u"*&^%Bman~|N-,A,^N|Number->Number~|9~|1" + CRLF + u"%Move3!Awoman~|N-,~|Insert~|" + CRLF +
            u"Copy1~|N-,~|A,man;7^9~|0",
        u"(x~|&N-,~|word~|" + CRLF + u"x~|N-,~|7~|",
        u"x~|N-,~|8~|" + CRLF + u"Delete~|V-,~|Delete~|" + CRLF + u"Aman~|N-,^V|Tense~|7~|1" + CRLF +
            u"Move1!x~|q-,~|7~|",
        u"x~|N-,~|7~|",
        u"",
        u"Copy0~|N-,~|9~|",
    };
    // In turn, more of them than the loader keeps parses of, and again in
    // the other order; an output written by the output stage in between.
    for (int round = 0; round < 2; ++round) {
        for (int n = 0; n < 6; ++n) {
            const int k = round == 0 ? n : 5 - n;
            SCOPED_TRACE(testing::Message() << "round " << round << " structure " << k);
            // The second round shifts the pairing, so an input meets a different output than
            // before: input 5 goes with output 5 first and with output 0 later.
            ExpectLoadedAsFresh(engine, f.doc, inputs[k], outputs[(k + round) % 6]);
            // Writes a slot from outside the loader and then reports it. The next pass compares
            // this slot with a fresh engine's, so a load that skipped clearing it would fail
            // there, even when its own structure has no second entry.
            engine.OutputInsertedLocations[1] = u"3,";
            engine.OutputSlotsWritten();
        }
    }
}

TEST(StructureLoading, OversizedOrMalformedStructuresAreRefusedOnceWithAMessage)
{
    CTestScript script;
    LexiconDoc f;
    CExecuteRules& engine = f.engine;
    // Rule, group and verse are set because the message has to name the place of the faulty
    // structure.
    engine.CurrentRule = 3;
    engine.CurrentGroupName = u"Objects";
    engine.Chapter = 2;
    engine.Verse = 5;

    CString big;
    for (int i = 0; i < 251; ++i)
        big += (i ? CRLF : CString()) + u"x~|N-,~|~|";
    // One answer is queued for two loads, since the second refusal of the same text must stay
    // silent.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(engine.LoadInputStructure(big), 0);
    EXPECT_EQ(engine.LoadInputStructure(big), 0);  // not reported again
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    const CString message = script.MessageTexts()[0];
    EXPECT_GE(message.Find(u"251"), 0);
    EXPECT_GE(message.Find(u"'Objects'"), 0);
    EXPECT_GE(message.Find(u"rule 3"), 0);
    EXPECT_GE(message.Find(u"2:5"), 0);
    // A refusal is complete: the first 250 entries are not loaded either.
    EXPECT_TRUE(engine.InputSourceWords[249].IsEmpty());

    // The same text is reported again for the output side, so it needs an answer of its own.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(engine.LoadOutputStructure(big), 0);
    EXPECT_TRUE(engine.OutputSourceWords[249].IsEmpty());

    // 250 entries still load.
    CString full;
    for (int i = 0; i < 250; ++i)
        full += (i ? CRLF : CString()) + u"x~|N-,~|~|";
    EXPECT_EQ(engine.LoadOutputStructure(full), 250);
    EXPECT_EQ(engine.LoadInputStructure(full), 250);

    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    // The second entry has no "~|", and that refuses the whole structure although the first entry
    // is well formed. The output text below has two separators where the entries that load have
    // three.
    EXPECT_EQ(engine.LoadInputStructure(u"x~|N-," + CRLF + u"y"), 0);
    EXPECT_EQ(engine.LoadOutputStructure(u"x~|N-,~|"), 0);
    // One message for the oversized input, one for the oversized output and two for the malformed
    // texts.
    EXPECT_EQ(script.MessageTexts().size(), 4u);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
