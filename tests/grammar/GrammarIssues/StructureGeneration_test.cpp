// A grammar-issue structure run through the generator on an emptied demo
// grammar: the rows in and out of the verse arrays, the verse that was there
// before, and an output longer than the rows.
#include "grammar/GrammarIssues/StructureGeneration.h"

#include "grammar/GrammarIssues/GrammarIssueStructure.h"
#include "tests/generator/SmallGrammarFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Gives the tests one verb known on both sides: source concept "walk" in category 2, and a target
// lexicon entry with the id "4". The same verb stands in the structure held by rows, so a test can
// send rows through the document's verse arrays and compare what comes back.
class StructureGeneration : public SmallGrammar {
protected:
    void SetUp() override
    {
        SmallGrammar::SetUp();
        doc.AllocateWorkingArrays();
        doc.AllocateTargetLexicon();
        SetCategoryNames(doc);  // sized anew with the working arrays
        CTargetLexicon::Category& verbs = *doc.TargetLexicon.Get(2);
        verbs.Roots[0] = u"walk|walks|";
        verbs.Constituents[0] = u"about";
        verbs.EntryID[0] = u"4";
        verbs.Count = 1;
        // The source concept a stored structure's word is found by.
        doc.SourceConceptNames[2].SetSize(1);
        doc.SourceConceptNames[2].SetAt(0, u"walk");
        doc.SourceConceptMappings[2].SetSize(1);
        // The mapping counts target entries from one, so "1," leads to the entry at index 0 filled
        // above.
        doc.SourceConceptMappings[2].SetAt(0, u"1,");
        doc.SetSourceConceptCount(2, 1);
        rows.ResetToDefaultStructure();
        // Goes between "(" and ")" of the default five rows. That makes six: the verb is row 2 and
        // the period moves from row 3 to row 4, the positions the tests look at.
        rows.InsertToken(2, u"walk", u"V-1ArUINAN...........", u"4");
    }
    CGrammarIssueStructure rows;
};

}  // namespace

TEST_F(StructureGeneration, TheRowsEnterTheVerseWithTheProjectsAbbreviationsAndComeBackInTheirOwn)
{
    CStructureGeneration generation(doc);
    generation.CopyToDocument(rows);
    // The structure's own "V-" gives way to the project's abbreviation for category 2; everything
    // after the hyphen is carried over unchanged.
    EXPECT_EQ(doc.TranslationFeatures[2], doc.GetCategoryAbbreviation(2) + u"1ArUINAN...........");
    EXPECT_EQ(doc.TranslationFeatures[4], CString(u"period"));
    // The target word is the first form of "walk|walks|" joined with the entry's constituent
    // "about".
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"walk about"));
    // This is the entry's index in the lexicon, not its id: the row's target "4" matches the entry
    // id at index 0. Because 0 is a real index, a row without a lexicon word needs -1, as checked
    // for row 0 below.
    EXPECT_EQ(doc.TranslationEntryIndexes[2], 0);
    EXPECT_EQ(doc.TranslationTargetWords[4], CString(u"."));
    EXPECT_EQ(doc.TranslationEntryIndexes[0], -1);

    // Taken before the way back as the text to compare with. The stored text leaves targets out,
    // so they need the separate check at the end, where the target is now the word and no longer
    // the entry id "4".
    const CString stored = rows.BuildStructureText();
    CGrammarIssueStructure back;
    EXPECT_TRUE(generation.CopyFromDocument(rows.m_tokenCount, back));
    EXPECT_EQ(back.BuildStructureText(), stored);
    EXPECT_EQ(back.m_tokenTargets.GetAt(2), CString(u"walk about"));
}

// Back from the verse, a label is read by the project's abbreviations, and a
// word a rule added by its long prefix.
TEST_F(StructureGeneration, LabelsComeBackInTheirOwnLettersFromEitherPrefix)
{
    // Replaces the names the fixture set, so that the labels below are read with the shipped
    // abbreviations.
    SetShippedCategoryNames(doc);
    const char16_t* words[] = {u"{", u"(", u"good", u"and", u"big", u")", u"}"};
    const char16_t* labels[] = {u"c-IDp", u"n-SN", u"A-1AO", u"C-1A", u"Adj-10O", u"", u"period"};
    for (int i = 0; i < 7; ++i) {
        doc.TranslationSourceWords[i] = words[i];
        doc.TranslationFeatures[i] = labels[i];
    }
    CStructureGeneration generation(doc);
    CGrammarIssueStructure back;
    EXPECT_TRUE(generation.CopyFromDocument(7, back));
    // "A-1AO" and "Adj-10O" both end up with the structure's "A-". The empty label and "period"
    // have no category prefix and come through as they are.
    const std::vector<CString> expected = {u"c-IDp", u"n-SN", u"A-1AO", u"C-1A", u"A-10O", u"", u"period"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(back.m_tokenLabels.GetAt(i), expected[i]) << i;
    // The converted label must also be understood by the structure's own code, which finds
    // category 3 from "A-".
    EXPECT_EQ(CGrammarIssueStructure::GetLabelCategory(back.m_tokenLabels.GetAt(4)), 3);
}

TEST_F(StructureGeneration, GeneratingPutsBackTheVerseThatWasInTheArrays)
{
    // Slot 2 is where the verb of rows goes during generation, so these values are certain to be
    // overwritten and must be put back.
    doc.TranslationSourceWords[2] = u"other";
    doc.TranslationEntryIndexes[2] = 77;
    doc.GeneratedText = u"another view's text";
    CString text;
    {
        // The inner block ends the generator's life before the document is checked, so the checks
        // see the state that is left once it is gone.
        CStructureGeneration generation(doc);
        EXPECT_TRUE(generation.Generate(rows, text));
    }
    EXPECT_NE(text.Find(u"walk"), -1) << ::testing::PrintToString(text);
    EXPECT_EQ(rows.m_tokenWords.GetAt(0), CString(u"{"));
    EXPECT_EQ(doc.TranslationSourceWords[2], CString(u"other"));
    EXPECT_EQ(doc.TranslationEntryIndexes[2], 77);
    EXPECT_EQ(doc.GeneratedText, CString(u"another view's text"));
}

TEST_F(StructureGeneration, AnOutputLongerThanTheRowsIsCutWithAMessage)
{
    // Fills 120 slots, 20 more than a structure's 100 rows can take.
    for (int i = 0; i < 120; ++i) {
        doc.TranslationSourceWords[i] = u"(";
        doc.TranslationFeatures[i] = doc.GetCategoryAbbreviation(102) + u"S";
    }
    CStructureGeneration generation(doc);
    // Queued before the call, because the message box is answered while the call runs.
    script.AnswerMessageBox(IDOK);
    // False reports the cut, yet rows is still replaced: its six tokens give way to the first 100
    // of the verse, the last one at index 99.
    EXPECT_FALSE(generation.CopyFromDocument(120, rows));
    EXPECT_EQ(rows.m_tokenCount, 100);
    EXPECT_EQ(rows.m_tokenLabels.GetAt(99), CString(u"v-S"));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{CStructureGeneration::CutMessage});
}

TEST_F(StructureGeneration, ARangeListsTheStructuresWhoseTextChangedAndSkipsUnnamedOnes)
{
    const CString stored = rows.BuildStructureText();
    CString expected;
    {
        // Generating from a copy records what this structure currently produces, so the first
        // issue below can be saved with a text that is up to date.
        CGrammarIssueStructure copy = rows;
        CStructureGeneration generation(doc);
        generation.Generate(copy, expected);
    }
    ASSERT_TRUE(doc.AddGrammarIssue(u"Tests"));
    // Position -1 appends, so the four saves become structures 0 to 3. The last two arguments are
    // the text generated earlier and the structure itself.
    doc.SaveGrammarIssue(u"Tests", -1, u"  same", u"", u"  ", u"", expected, stored);
    doc.SaveGrammarIssue(u"Tests", -1, u"  changed", u"", u"  ", u"", u"an older text", stored);
    // Without a name: not generated, so not compared with the text before it.
    doc.SaveGrammarIssue(u"Tests", -1, u"  ", u"", u"  ", u"", u"", stored);
    doc.SaveGrammarIssue(u"Tests", -1, u"  also changed", u"", u"  ", u"", u"", stored);

    CStructureGeneration generation(doc);
    const auto all = generation.GenerateRange(u"Tests", 0, 3);
    // Structure 0 matches its saved text. Structure 3 was saved with an empty text, which counts
    // as a difference like any other. Structure 2 has nothing but the two leading blanks for a
    // name, so it is listed as unnamed instead.
    EXPECT_EQ(all.differing, (std::vector<int>{1, 3}));
    EXPECT_EQ(all.unnamed, std::vector<int>{2});
    // Both ends of the range are included: 0 to 1 still reaches structure 1.
    const auto part = generation.GenerateRange(u"Tests", 0, 1);
    EXPECT_EQ(part.differing, std::vector<int>{1});
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
