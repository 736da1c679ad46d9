/*
 * Checks the document's working string arrays and the reading of feature labels. The array tests
 * each build a document and call AllocateWorkingArrays first, since the sizes and limits they look
 * at are those that call sets up. They then read the document's arrays directly and write to two
 * of them. The label tests need no document: GetFeatureLabelCategory and GetFeatureLabelCode are
 * static and work on the label text alone.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/testing.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

TEST(VerseArrays, SizingGivesEveryArrayItsCapacityOfEmptyTexts)
{
    CTestScript script;
    CQM1Doc doc;
    doc.AllocateWorkingArrays();
    // Each case holds a reference, so the loop looks at the document's own arrays and not at
    // copies. The table must therefore not outlive doc.
    struct Case {
        const char* name;
        const CStringArray& array;
        int entries;
    } cases[] = {
        {"rules", doc.RulesArray, 5000},
        {"restructuring", doc.RestructuringRulesArray, 5000},
        {"theta grid", doc.ThetaGridAdjustmentRulesArray, 5000},
        {"source words", doc.TranslationSourceWords, 500},
        {"features", doc.TranslationFeatures, 500},
        {"target words", doc.TranslationTargetWords, 500},
        {"target glosses", doc.TranslationTargetGlosses, 500},
        {"analysis", doc.TranslationAnalysis, 500},
        {"surface forms", doc.TranslationSurfaceForms, 500},
        {"history", doc.TranslationHistory, 500},
        {"noun buffer", doc.TranslationNounBuffer, 36},
        {"brief glosses", doc.TranslationBriefGlosses, 500},
        {"previous source words", doc.PreviousVerseSourceWords, 300},
        {"previous features", doc.PreviousVerseFeatures, 300},
        {"previous target words", doc.PreviousVerseTargetWords, 300},
        {"previous brief glosses", doc.PreviousVerseBriefGlosses, 300},
        {"previous target glosses", doc.PreviousVerseTargetGlosses, 300},
        {"verses", doc.TranslationVerses, 1000},
        {"source verses", doc.TranslationSourceVerses, 1000},
        {"old target verses", doc.TranslationOldTargetVerses, 1000},
        {"KJV verses", doc.TranslationKJVVerses, 1000},
        {"English verses", doc.TranslationEnglishVerses, 1000},
        {"different target verses", doc.TranslationDifferentTargetVerses, 1000},
        {"residue verses", doc.TranslationResidueVerses, 1000},
        {"phrase structure source words", doc.PhraseStructureSourceWords, 500},
        {"phrase structure features", doc.PhraseStructureFeatures, 500},
        {"phrase structure target words", doc.PhraseStructureTargetWords, 500},
        {"phrase structure histories", doc.PhraseStructureHistories, 500},
        {"phrase structure brief glosses", doc.PhraseStructureBriefGlosses, 500},
        {"phrase structure target glosses", doc.PhraseStructureTargetGlosses, 500},
        {"syntactic names", doc.SyntacticNameTable, 20},
        {"pronominal referents", doc.PronominalReferents, 8},
        {"unactivated complex concepts", doc.UnactivatedComplexConcepts, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A wrong size ends the whole test here, and the trace above tells which array it was.
        // Later arrays are then not looked at.
        ASSERT_EQ(c.array.GetSize(), c.entries);
        for (const CString& entry : c.array)
            ASSERT_TRUE(entry.IsEmpty());
    }
    EXPECT_EQ(doc.RuleArrayCapacity, 5000);
    EXPECT_TRUE(script.Messages().empty());
}

TEST(VerseArrays, AWriteBeyondACapacityIsRefusedNotMade)
{
    CTestScript script;
    CQM1Doc doc;
    doc.AllocateWorkingArrays();
    // Index MaxVerseTokens - 1 is the last valid one. The test above expects 500 entries in this
    // array, so 499 is written and 500 is refused.
    doc.TranslationSourceWords.SetAt(CQM1Doc::MaxVerseTokens - 1, u"last");
    EXPECT_THROW(doc.TranslationSourceWords.SetAt(CQM1Doc::MaxVerseTokens, u"over"), std::out_of_range);
    EXPECT_THROW(doc.TranslationNounBuffer.SetAt(-1, u"under"), std::out_of_range);
    // The refused write must neither grow the array nor disturb its last entry.
    EXPECT_EQ(doc.TranslationSourceWords.GetSize(), CQM1Doc::MaxVerseTokens);
    EXPECT_EQ(doc.TranslationSourceWords[CQM1Doc::MaxVerseTokens - 1], CString(u"last"));
}

// The second character must be "-" for a prefix to count: "N-" alone gives 1, while "N" and "NN-"
// give 0. Changing the case of the letter changes the category, as in "N-" 1 against "n-" 101, or
// "P-" 5 against "p-" 7.
TEST(FeatureLabels, ThePrefixNamesTheCategoryWithCaseMattering)
{
    struct Case {
        const char16_t* label;
        int category;
    } cases[] = {
        {u"N-SNN", 1}, {u"V-A..", 2}, {u"A-x", 3}, {u"a-x", 4}, {u"P-x", 5}, {u"C-AB", 6}, {u"p-x", 7},
        {u"r-x", 8}, {u"n-SNN.N........", 101}, {u"v-x", 102}, {u"j-x", 103}, {u"d-x", 104},
        {u"c-IDp00NNNNNNNNNNNNN.............", 105},
        {u"x-ABC", 0},  // a letter no prefix uses
        {u"N-", 1}, {u"", 0}, {u"N", 0}, {u"NN-", 0}, {u"{", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.label).ToUtf8());
        EXPECT_EQ(CQM1Doc::GetFeatureLabelCategory(c.label), c.category);
    }
}

// Position p is the character at index p + 1. In "N-SP--x" position 1 is index 2, "S", and
// position 5 is index 6, "x"; position 6 is past the end and gives 0. Position 0 also gives 0, not
// the hyphen of the prefix. A "-" among the codes comes back as itself, so it stays distinct from
// 0.
TEST(FeatureLabels, PositionsCountFromOneAfterThePrefix)
{
    // Two source codes, then "-" for each of two target features of a word
    // without a target entry, then one copied code.
    const CString label = u"N-SP--x";
    EXPECT_EQ(CQM1Doc::GetFeatureLabelCode(label, 1), u'S');
    EXPECT_EQ(CQM1Doc::GetFeatureLabelCode(label, 2), u'P');
    EXPECT_EQ(CQM1Doc::GetFeatureLabelCode(label, 3), u'-');
    EXPECT_EQ(CQM1Doc::GetFeatureLabelCode(label, 5), u'x');
    EXPECT_EQ(CQM1Doc::GetFeatureLabelCode(label, 6), 0);
    EXPECT_EQ(CQM1Doc::GetFeatureLabelCode(label, 0), 0);
    EXPECT_EQ(CQM1Doc::GetFeatureLabelCode(u"", 1), 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
