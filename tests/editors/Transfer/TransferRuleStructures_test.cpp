// The structures the transfer rule editor stores: each entry's line, read
// back by the editor and taken apart by the generator, and the joining of
// the pairs into the rule's fields.
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "generator/StructureParses.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

struct InputCase {
    const char16_t* word;
    const char16_t* features;
    const char16_t* target;
    const char16_t* line;  // as stored
};

struct OutputCase {
    const char16_t* word;
    const char16_t* features;
    const char16_t* copied;
    const char16_t* target;
    int link;
    const char16_t* line;          // as stored
    const char16_t* parsedFeatures;  // as the generator takes them
};

TEST(TransferRuleStructures, EveryInputEntryFormIsStoredReadBackAndParsedByTheGenerator)
{
    const InputCase cases[] = {
        {u"{", u"c-", u"-1", u"{~|c-\r\n"},
        {u"Aman", u"N-", u"", u"Aman~|N-\r\n"},
        {u"&.", u"V-", u"", u"&.~|V-\r\n"},
        {u"*Bgo,Acome", u"V-", u"", u"*Bgo,Acome~|V-\r\n"},
        {u"(Ahouse)", u"N-,P,", u"", u"(Ahouse)~|N-,P,\r\n"},
        // a word given by its target words keeps them, a table included
        {u"0----", u"P-", u"12^13,1;", u"0----~|P-~|12^13,1;\r\n"},
        {u"^0----", u"P-", u"12", u"^0----~|P-~|12\r\n"},
        {u"}", u"", u"-1", u"}~|\r\n"},
    };
    CTestScript script;
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.ClearInputEntries();
    CString expected;
    for (const InputCase& c : cases) {
        const int i = editor.InputCount++;
        editor.InputSourceWords[i] = c.word;
        editor.InputFeatures[i] = c.features;
        editor.InputTargetWords[i] = c.target;
        expected += c.line;
    }
    editor.EncodeInputStructure();
    EXPECT_EQ(editor.CurrentInputStructure, expected);

    // Read back, without the last CR LF too: the same entries.
    for (const CString& text : {expected, expected.Left(expected.GetLength() - 2)}) {
        editor.CurrentInputStructure = text;
        editor.DecodeInputStructure();
        ASSERT_EQ(editor.InputCount, static_cast<int>(std::size(cases)));
        for (int i = 0; i < editor.InputCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(editor.InputSourceWords[i], cases[i].word);
            EXPECT_EQ(editor.InputFeatures[i], cases[i].features);
            if (CString(cases[i].word).Find(u"0----") >= 0 || CString(cases[i].target) == u"-1") {
                EXPECT_EQ(editor.InputTargetWords[i], cases[i].target);
            }
        }
    }

    CStructureParses parses;
    const auto parsed = parses.Input(expected);
    EXPECT_TRUE(parsed->Refusal.IsEmpty()) << parsed->Refusal.ToUtf8();
    ASSERT_EQ(parsed->Elements.size(), std::size(cases));
    EXPECT_EQ(parsed->Elements[2].Mark, 2);  // optional
    EXPECT_EQ(parsed->Elements[3].Mark, 1);  // not present
    EXPECT_EQ(parsed->Elements[6].Mark, 3);
    EXPECT_EQ(parsed->Elements[5].Targets, u"12^13,1;");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST(TransferRuleStructures, EveryOutputEntryFormIsStoredReadBackAndParsedByTheGenerator)
{
    const OutputCase cases[] = {
        {u"{", u"c-", u"", u"-1", 0, u"{~|c-^~|-1~|0\r\n", u"c-"},
        // a concept with its default translation stores none
        {u"Aman", u"N-", u"", u"", 0, u"Aman~|N-^~|~|0\r\n", u"N-"},
        {u"Insert", u"P-", u"", u"17", 1, u"Insert~|P-^~|17~|1\r\n", u"P-"},
        {u"&.", u"V-", u"", u"", 0, u"&.~|V-^~|~|0\r\n", u"V-"},
        {u"%Ago", u"V-", u"1|Tense,", u"Delete Target Word", 0, u"%Ago~|V-^1|Tense,~|Delete Target Word~|0\r\n",
            u"V-"},
        {u"Move5!Aman", u"N-", u"", u"Delete", 0, u"Move5!Aman~|N-^~|Delete~|0\r\n", u"N-"},
        {u"Copy1", u"N-", u"", u"22", 1, u"Copy1~|N-^~|22~|1\r\n", u"N-"},
        {u"CopyPhrase2", u"n-", u"", u"-1", 1, u"CopyPhrase2~|n-^~|-1~|1\r\n", u"n-"},
        // a word of a user-defined category: the tag as features, the word as target
        {u"Insert", u"Complementizer~!~that", u"", u"-4", 1, u"Insert~|&Complementizer^~|that~|1\r\n",
            u"Complementizer~!~that"},
        {u"}", u"", u"", u"-1", 0, u"}~|^~|-1~|0\r\n", u""},
    };
    CTestScript script;
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.ClearInputEntries();
    editor.ClearOutputEntries();
    CString expected;
    for (const OutputCase& c : cases) {
        const int i = editor.OutputCount++;
        editor.OutputSourceWords[i] = c.word;
        editor.OutputFeatures[i] = c.features;
        editor.CopiedFeatures[i] = c.copied;
        editor.OutputTargetWords[i] = c.target;
        editor.OutputLink(i) = c.link;
        expected += c.line;
    }
    editor.EncodeOutputStructure();
    EXPECT_EQ(editor.CurrentOutputStructure, expected);

    editor.CurrentOutputStructure = expected;
    editor.DecodeOutputStructure();
    ASSERT_EQ(editor.OutputCount, static_cast<int>(std::size(cases)));
    for (int i = 0; i < editor.OutputCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(editor.OutputSourceWords[i], cases[i].word);
        EXPECT_EQ(editor.OutputFeatures[i], cases[i].features);
        EXPECT_EQ(editor.CopiedFeatures[i], cases[i].copied);
        EXPECT_EQ(editor.OutputTargetWords[i], cases[i].target);
        EXPECT_EQ(editor.OutputLink(i), cases[i].link);
    }
    editor.EncodeOutputStructure();
    EXPECT_EQ(editor.CurrentOutputStructure, expected);

    CStructureParses parses;
    const auto parsed = parses.Output(expected);
    EXPECT_TRUE(parsed->Refusal.IsEmpty()) << parsed->Refusal.ToUtf8();
    ASSERT_EQ(parsed->Entries.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parsed->Entries[i].Features, cases[i].parsedFeatures);
        if (cases[i].word[0] != u'%') {
            EXPECT_EQ(parsed->Entries[i].Flag, cases[i].link);
        }
    }
    EXPECT_EQ(parsed->Entries[4].Copied, u"1|Tense,");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST(TransferRuleStructures, ACopyTakesItsEmptyFeaturesAndTargetFromTheInputEntryItNames)
{
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.CurrentInputStructure = u"{~|c-\r\n0----~|P-~|31\r\n}~|\r\n";
    editor.DecodeInputStructure();
    editor.CurrentOutputStructure = u"Copy1~|^~|~|1\r\nCopyPhrase1~|^~|~|1\r\n";
    editor.DecodeOutputStructure();
    EXPECT_EQ(editor.OutputFeatures[0], u"P-");
    EXPECT_EQ(editor.OutputTargetWords[0], u"31");
    EXPECT_EQ(editor.OutputFeatures[1], u"");
    EXPECT_EQ(editor.OutputTargetWords[1], u"");
}

// A line of only a source word and features: no stored target, but a copy
// still takes what it lacks from its input entry and a tag is still a
// user-defined word.
TEST(TransferRuleStructures, AnOutputLineOfTwoFieldsReadsCopiesAndTaggedWordsAsTheOthers)
{
    struct Case {
        const char16_t* line;
        const char16_t* features;
        const char16_t* target;
    };
    const Case cases[] = {
        {u"Copy1~|", u"P-", u"-1"},
        {u"Copy1~|^", u"P-", u"-1"},
        {u"Copy1~|N-", u"N-", u"31"},
        {u"CopyPhrase1~|", u"", u"-1"},
        {u"Insert~|&Complementizer", u"Complementizer~!~", u"-4"},
        {u".~|V-", u"V-", u""},
        {u"}~|", u"", u"-1"},
    };
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.CurrentInputStructure = u"{~|c-\r\n0----~|P-~|31\r\n}~|\r\n";
    editor.DecodeInputStructure();
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.line).ToUtf8());
        editor.CurrentOutputStructure = CString(c.line) + u"\r\n";
        editor.DecodeOutputStructure();
        ASSERT_EQ(editor.OutputCount, 1);
        EXPECT_EQ(editor.OutputFeatures[0], c.features);
        EXPECT_EQ(editor.OutputTargetWords[0], c.target);
        EXPECT_EQ(editor.OutputLink(0), 0);
    }
}

TEST(TransferRuleStructures, JoiningKeepsCompletePairsWithTheirOwnFlagsAndComments)
{
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.InputStructures[0] = u"{~|c-\r\n}~|\r\n";
    editor.OutputStructures[0] = u"{~|c-^~|-1~|0\r\n}~|^~|-1~|0\r\n";
    editor.StructureComments[0] = u"  first";
    editor.InputStructures[1] = u"{~|c-\r\n";  // no output: dropped
    editor.InputStructures[3] = u"Aman~|N-\r\n";
    editor.OutputStructures[3] = u"Aman~|N-^~|~|0\r\n";
    editor.StructureComments[3] = u"  fourth";
    editor.StructureCommentFonts[3] = u"3,5";
    editor.NominalIndices[3] = u"2";
    CRestructuringRuleDlg::SetPairFlag(editor.ContinueSearchingFlags, 3, TRUE);
    CRestructuringRuleDlg::SetPairFlag(editor.IgnorePhrasalFlags, 1, TRUE);
    editor.JoinStructurePairs();
    EXPECT_EQ(editor.CurrentInputStructure, u"{~|c-\r\n}~|\r\n-*-Aman~|N-\r\n-*-");
    EXPECT_EQ(editor.CurrentOutputStructure, u"{~|c-^~|-1~|0\r\n}~|^~|-1~|0\r\n-*-Aman~|N-^~|~|0\r\n-*-");
    EXPECT_EQ(editor.CommentField, u"  first-*-  fourth-*-");
    EXPECT_EQ(editor.CommentFonts.Text(), u"-*-3,5-*-");
    EXPECT_EQ(editor.CurrentNominalIndices, u"-*-2-*-");
    EXPECT_EQ(editor.ContinueSearchingFlags, u"01" + CString(u'0', 97));
    EXPECT_EQ(editor.IgnorePhrasalFlags, CString(u'0', 99));

    // Read back as a stored rule: the same pairs in their new slots.
    CRestructuringRuleDlg reopened(0, nullptr, FALSE);
    reopened.SplitStructures(editor.CurrentInputStructure, editor.CurrentOutputStructure);
    reopened.SplitPairComments(editor.CommentField, editor.CommentFonts.Text());
    EXPECT_EQ(reopened.InputStructures[1], u"Aman~|N-\r\n");
    EXPECT_EQ(reopened.StructureCommentFonts[1], u"3,5");
    EXPECT_TRUE(reopened.InputStructures[2].IsEmpty());
    EXPECT_EQ(reopened.CountStructurePairs(), u"2");
}

TEST(TransferRuleStructures, NominalIndicesOneDigitPerNounAndInsertionsOfUserWords)
{
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.CurrentInputStructure = u"{~|c-\r\n(~|n-\r\n.~|N-\r\n)~|\r\n.~|V-\r\n.~|N-\r\n}~|\r\n";
    editor.DecodeInputStructure();
    editor.NominalIndex(2) = 2;
    editor.EncodeNominalIndices();
    EXPECT_EQ(editor.CurrentNominalIndices, u"20");

    editor.OutputStructures[0] = u"{~|c-^~|-1~|0\r\n(~|n-^~|-1~|0\r\nInsert~|&Det^~|the~|1\r\n)~|^~|-1~|0\r\n"
                                 u"Insert~|&Comp^~|that~|1\r\n}~|^~|-1~|0\r\n";
    EXPECT_EQ(editor.CollectUserDefinedInsertions(), u"&Det~!~101~!~the\r\n&Comp~!~105~!~that\r\n");
}

TEST(TransferRuleStructures, MovedEntriesFollowInsertionsBehindEveryMark)
{
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.ClearOutputEntries();
    const char16_t* words[] = {u"&Move5!Aman", u"Move2!.", u"^Move7!Ago", u"%&Move3!("};
    for (const char16_t* w : words)
        editor.OutputSourceWords[editor.OutputCount++] = w;
    editor.ShiftMoveTargets(3, TRUE);
    EXPECT_EQ(editor.OutputSourceWords[0], u"&Move6!Aman");
    EXPECT_EQ(editor.OutputSourceWords[1], u"Move2!.");
    EXPECT_EQ(editor.OutputSourceWords[2], u"^Move8!Ago");
    EXPECT_EQ(editor.OutputSourceWords[3], u"%&Move4!(");
}

TEST(TransferRuleStructures, CategoryPrefixesAndPairFlagsBeyondTheirEnd)
{
    const std::pair<const char16_t*, int> cases[] = {{u"", 0}, {u"N", 0}, {u"N-", 1}, {u"r-,x,", 8}, {u"c-", 105},
        {u"d-", 104}, {u"Complementizer~!~that", 0}};
    for (const auto& [features, category] : cases)
        EXPECT_EQ(CRestructuringRuleDlg::GetCategoryOfFeatures(features), category) << CString(features).ToUtf8();
    CString flags = u"01";
    EXPECT_FALSE(CRestructuringRuleDlg::PairFlag(flags, 40));
    CRestructuringRuleDlg::SetPairFlag(flags, 4, TRUE);
    EXPECT_EQ(flags, u"01001");
}

}  // namespace

namespace {

// An editor on the output structure of a two-clause rule, as the Output
// Structure radio starts it.
void TwoClauses(CRestructuringRuleDlg& editor)
{
    editor.SyntacticCategory = 1;
    editor.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n}~|\r\n[~|c-\r\n.~|V-\r\n]~|\r\n";
    editor.DecodeInputStructure();
    editor.OnOutputStructure();
    ASSERT_EQ(editor.EditingOutput, 1);
}

std::vector<CString> OutputWords(const CRestructuringRuleDlg& editor)
{
    return std::vector<CString>(editor.OutputSourceWords.begin(), editor.OutputSourceWords.begin() + editor.OutputCount);
}

TEST(TransferRuleOutput, AMainClauseCopiesItselfOnlyAndCopiesPastedApartAreDeletedApart)
{
    CTestScript script;
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    TwoClauses(editor);
    editor.PendingOperation = 18;  // Copy
    editor.ClickOutputEntry(0, TRUE);
    editor.ClickOutputEntry(5, FALSE);  // after the subordinate clause
    EXPECT_EQ(OutputWords(editor), (std::vector<CString>{u"{", u".", u"}", u"[", u".", u"]", u"Copy0", u"CopyPhrase1",
                                       u"CopyPhrase2"}));
    // The noun pasted twice, one copy right behind the other.
    editor.ClickOutputEntry(1, TRUE);
    editor.ClickOutputEntry(8, FALSE);
    editor.ClickOutputEntry(1, TRUE);
    editor.ClickOutputEntry(9, FALSE);
    ASSERT_EQ(editor.OutputCount, 11);
    editor.PendingOperation = 26;  // Delete
    editor.ClickOutputEntry(9, TRUE);
    EXPECT_EQ(OutputWords(editor), (std::vector<CString>{u"{", u".", u"}", u"[", u".", u"]", u"Copy0", u"CopyPhrase1",
                                       u"CopyPhrase2", u"Copy1"}));
    // The pasted clause goes with its own entries only.
    editor.ClickOutputEntry(6, TRUE);
    EXPECT_EQ(OutputWords(editor), (std::vector<CString>{u"{", u".", u"}", u"[", u".", u"]", u"Copy1"}));
    EXPECT_TRUE(script.MessageTexts().empty());
}

// The red mark of an output entry: what it shows, and which input entry it
// is compared with once entries made in the output stand before it.
TEST(TransferRuleOutput, AnEntryIsMarkedChangedByWhatItShows)
{
    CTestScript script;
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n.~|V-\r\n}~|\r\n";
    editor.DecodeInputStructure();
    // A copy stored without its link still stands for no input entry: the
    // verb behind it is the input's verb, unchanged.
    editor.CurrentOutputStructure =
        u"{~|c-^~|-1~|0\r\nCopy1~|^~|~|0\r\n.~|N-^~|~|0\r\n.~|V-^~|~|0\r\n}~|^~|-1~|0\r\n";
    editor.DecodeOutputStructure();
    EXPECT_EQ(editor.OutputMark(1), 1);
    EXPECT_EQ(editor.OutputMark(2), 0);
    EXPECT_EQ(editor.OutputMark(3), 0);
    EXPECT_EQ(editor.OutputMark(4), 0);

    // A rule of another project: a word its lexicon must give shows "Not
    // Available" and is marked, in input and output alike.
    editor.LanguageName = u"Other";
    editor.InputTargetWords[1] = u"12";
    editor.CurrentOutputStructure = u"{~|c-^~|-1~|0\r\n.~|N-^~|12~|0\r\n.~|V-^~|~|0\r\n}~|^~|-1~|0\r\n";
    editor.DecodeOutputStructure();
    EXPECT_EQ(editor.OutputCell(1).Target, u"Not Available");
    EXPECT_EQ(editor.OutputMark(1), 1);
    EXPECT_EQ(editor.OutputMark(2), 0);
    EXPECT_TRUE(script.MessageTexts().empty());
}

// A word given by its target words shows "---" and no place for a sense
// letter in the input; the output keeps the place.
TEST(TransferRuleOutput, AWordGivenByItsTargetWordsHasNoSensePlaceInTheInput)
{
    CTestScript script;
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.CurrentInputStructure =
        u"{~|c-\r\n0----~|P-~|-1\r\n.~|P-\r\n0----~|&Complementizer~!~that~|-4\r\n}~|\r\n";
    editor.DecodeInputStructure();
    EXPECT_EQ(editor.InputCell(1).Source, u"---");
    EXPECT_EQ(editor.InputCell(1).Features, u"P-");
    EXPECT_EQ(editor.InputCell(2).Features, u"P-.");
    // a word of a user-defined category: its tag, without the "&"
    EXPECT_EQ(editor.InputCell(3).Features, u"Complementizer");
    editor.CurrentOutputStructure = editor.CurrentInputStructure;
    editor.DecodeOutputStructure();
    EXPECT_EQ(editor.OutputCell(1).Features, u"P-.");
}

TEST(TransferRuleOutput, AConceptInsertedInTheOutputIsNeitherCopiedNorMoved)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    TwoClauses(editor);
    // As Insert Word leaves a source concept: its name, the target "Insert".
    editor.OutputSourceWords[1] = u"Aman";
    editor.OutputTargetWords[1] = u"Insert";
    editor.OutputLink(1) = 1;
    editor.PendingOperation = 18;  // Copy
    editor.ClickOutputEntry(1, TRUE);
    EXPECT_EQ(editor.PendingOperation, 18);
    editor.PendingOperation = 20;  // Move
    editor.ClickOutputEntry(1, TRUE);
    EXPECT_EQ(editor.PendingOperation, 20);
    EXPECT_EQ(script.MessageTexts(),
        (std::vector<CString>{u"You cannot copy a source concept that has been inserted into the output structure.",
            u"You cannot move a source concept that has been inserted into the output structure.  Please insert the "
            u"concept in its proper location."}));
}

TEST(TransferRuleOutput, AConstituentIsNotPastedIntoItself)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    TwoClauses(editor);
    editor.PendingOperation = 18;
    editor.ClickOutputEntry(3, TRUE);
    editor.ClickOutputEntry(4, TRUE);
    EXPECT_EQ(editor.OutputCount, 6);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"You cannot paste a constituent inside itself.  Please "
                                                          u"click outside the constituent that you are copying."});
}

TEST(TransferRuleOutput, AFullStructureTakesNoMoreEntries)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    TwoClauses(editor);
    // 248 more words fill the output to its 250 entries.
    editor.PendingOperation = 18;
    for (int i = 0; editor.OutputCount < 250; ++i) {
        editor.ClickOutputEntry(1, TRUE);
        editor.ClickOutputEntry(2, TRUE);
    }
    editor.ClickOutputEntry(1, TRUE);
    editor.ClickOutputEntry(2, TRUE);
    EXPECT_EQ(editor.OutputCount, 250);
    editor.PendingOperation = 3;  // a subordinate clause boundary
    editor.ClickOutputEntry(0, FALSE);
    EXPECT_EQ(editor.OutputCount, 250);
    const CString full = u"A structure can hold at most 250 entries.  Please remove an entry before adding another.";
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{full, full}));
}

TEST(TransferRuleOutput, AnInputOnlyLastPairIsNotOverwrittenByACopy)
{
    CTestScript script;
    script.AnswerMessageBox(IDYES);
    script.AnswerMessageBox(IDOK);
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    TwoClauses(editor);
    editor.InputStructures[98] = u"{~|c-\r\n}~|\r\n";
    editor.OnCopyThisStructure();
    EXPECT_EQ(editor.InputStructures[98], u"{~|c-\r\n}~|\r\n");
    EXPECT_EQ(editor.CurrentPair, 0);
    EXPECT_EQ(script.MessageTexts().back(),
        u"This rule already has 99 structures.  Therefore you cannot copy this structure.");
}

}  // namespace

namespace {

TEST(TransferRulePairs, AMovedPairGoesBackWholeAnywhereAndIsNeverSavedAway)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.RulesName = u"  Moving";
    editor.GroupName = u"Noun Rules";
    editor.SyntacticCategory = 1;
    const char16_t* nouns[] = {u"Aman", u"Awoman"};
    for (int k = 0; k < 2; ++k) {
        editor.InputStructures[k] = CString(u"{~|c-\r\n") + nouns[k] + u"~|N-\r\n}~|\r\n";
        editor.OutputStructures[k] = CString(u"{~|c-^~|-1~|0\r\n") + nouns[k] + u"~|N-^~|~|0\r\n}~|^~|-1~|0\r\n";
    }
    editor.StructureComments[1] = u"  a comment with ,!, inside";
    CRestructuringRuleDlg::SetPairFlag(editor.ContinueSearchingFlags, 1, TRUE);
    editor.ShowPair(1);
    editor.EditingOutput = 1;
    editor.CurrentComment = editor.CommentText;

    // The second of two pairs taken out: the first shows.
    editor.OnMoveThisStructure();
    EXPECT_FALSE(editor.HeldPair.IsEmpty());
    EXPECT_EQ(editor.CurrentPair, 0);
    EXPECT_TRUE(editor.InputStructures[1].IsEmpty());
    EXPECT_EQ(editor.SaveRule(), 0) << "a held pair is not saved away";
    // Back in front of the first pair, with its comment and option.
    editor.OnMoveThisStructure();
    EXPECT_TRUE(editor.HeldPair.IsEmpty());
    EXPECT_EQ(editor.InputStructures[0], u"{~|c-\r\nAwoman~|N-\r\n}~|\r\n");
    EXPECT_EQ(editor.InputStructures[1], u"{~|c-\r\nAman~|N-\r\n}~|\r\n");
    EXPECT_EQ(editor.StructureComments[0], u"  a comment with ,!, inside");
    EXPECT_EQ(editor.ContinueSearchingFlags.Left(2), u"10");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Please insert the structure that you moved (Insert this "
                                                         u"Structure) before you save this rule."});
}


// A list that cannot be had is named; it keeps what it held and the lists
// after it are sized all the same, with the editing state set up as ever.
TEST(TransferRuleState, EachWorkListIsSizedOnItsOwnAndAFailureNamesIt)
{
    CTestScript script;
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.InputStructures[3] = u"{~|c-\r\n}~|\r\n";
    editor.StructureCommentFonts[2] = u"3,4,";
    editor.CurrentPair = 5;
    editor.SelectedEntry = editor.HoveredEntry = 2;
    editor.StructureEdited = TRUE;
    editor.HeldPair = u"held";
    editor.NominalIndex(4) = 2;
    editor.ContinueSearchingFlags = u"1";
    editor.MoveArray.clear();
    script.AnswerMessageBox(u"Memory exception for comment array.", IDOK);
    script.AnswerMessageBox(u"Memory exception for output target words array.", IDOK);
    CRestructuringRuleDlg::WorkArrayAllocationFails = [](const CString& message) {
        return message == u"Memory exception for comment array." ||
               message == u"Memory exception for output target words array.";
    };
    editor.AllocateWorkArrays();
    CRestructuringRuleDlg::WorkArrayAllocationFails = nullptr;
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{u"Memory exception for comment array.",
                                         u"Memory exception for output target words array."}));
    EXPECT_EQ(editor.StructureComments.size(), 99u);
    EXPECT_EQ(editor.MoveArray.size(), 250u) << "a list after a failed one is sized";
    EXPECT_EQ(editor.CopyArray.size(), 250u);
    EXPECT_TRUE(editor.InputStructures[3].IsEmpty());
    EXPECT_EQ(editor.StructureCommentFonts[2], u"3,4,");
    EXPECT_EQ(editor.CurrentPair, 0);
    EXPECT_EQ(editor.SelectedEntry, -1);
    EXPECT_EQ(editor.HoveredEntry, -1);
    EXPECT_FALSE(editor.StructureEdited);
    EXPECT_TRUE(editor.HeldPair.IsEmpty());
    EXPECT_EQ(editor.NominalIndex(4), 0);
    EXPECT_EQ(editor.EntrySeparator, u"~|");
    for (const CString* flags : {&editor.ContinueSearchingFlags, &editor.IgnorePhrasalFlags,
             &editor.IgnoreClausalFlags, &editor.ApplyPSRsFlags})
        EXPECT_EQ(*flags, u"0000000000000000000000000");
}

// The output grid shows a word's first concept alone, where the input says
// with " ..." that it lists more.
TEST(TransferRuleOutput, AnOutputWordShowsItsFirstConceptOnly)
{
    CTestScript script;
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.SourceTextType = 2;  // read left to right
    editor.CurrentInputStructure =
        u"{~|c-\r\nAman,Bwoman~|N-\r\nBdog,Acat~|N-\r\n}~|\r\n";
    editor.DecodeInputStructure();
    EXPECT_EQ(editor.InputCell(1).Source, u"man ...");
    editor.CurrentOutputStructure =
        u"{~|c-^~|-1~|0\r\nMove2!Bdog,Acat~|N-^~|~|0\r\nAman,Bwoman~|N-^~|~|0\r\n}~|^~|-1~|0\r\n";
    editor.DecodeOutputStructure();
    EXPECT_EQ(editor.OutputCell(1).Source, u"dog");
    EXPECT_EQ(editor.OutputCell(2).Source, u"man");
    EXPECT_EQ(editor.OutputCell(2).Features, u"N-A");
    EXPECT_TRUE(script.MessageTexts().empty());
}


// A move stored with a destination past the last slot draws its line to the
// end of the lists and puts its arrowhead nowhere else.
TEST(TransferRuleOutput, AMoveBeyondTheLastSlotRunsToTheEndOfTheLines)
{
    CTestScript script;
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
    editor.DecodeInputStructure();
    editor.CurrentOutputStructure = u"{~|c-^~|-1~|0\r\nMove300!.~|N-^~|~|0\r\n}~|^~|-1~|0\r\n";
    editor.DecodeOutputStructure();
    EXPECT_EQ(editor.MoveArray[1], u"BMR1,");
    EXPECT_EQ(editor.MoveArray[2], u"1,");
    EXPECT_EQ(editor.MoveArray[249], u"1,");
    for (const CString& codes : editor.MoveArray)
        EXPECT_EQ(codes.Find(u"EML"), -1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
