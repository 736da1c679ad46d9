// Generating verb forms on an emptied demo grammar: the test clause, the
// results kept per form and verb, and the verse that was in the arrays.
#include "grammar/VerbForms/VerbFormGenerator.h"

#include "grammar/VerbForms/FormHistoryText.h"
#include "grammar/VerbForms/VerbFormArrays.h"
#include "tests/generator/SmallGrammarFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class VerbFormGeneration : public SmallGrammar {
protected:
    void SetUp() override
    {
        SmallGrammar::SetUp();
        doc.AllocateWorkingArrays();
        doc.AllocateTargetLexicon();
        SetCategoryNames(doc);  // sized anew with the working arrays
        CTargetLexicon::Category& verbs = *doc.TargetLexicon.Get(2);
        verbs.Roots[0] = u"walk|walks|";
        verbs.Features[0] = u"xy";
        verbs.EntryID[0] = u"4";
        verbs.Count = 1;
    }
};

}  // namespace

TEST_F(VerbFormGeneration, TheTestClauseCarriesTheFormsValuesAndTheVerbsEntry)
{
    CVerbFormGenerator::BuildVerbTestStructure(doc, u"A,,^B,^C,", u"xy", u"walk", 7);
    const char16_t* words[] = {u"{", u"(", u"", u")", u"}"};
    const char16_t* labels[] = {u"C-C", u"VP-B", u"V-00A.xy", u"", u""};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(doc.TranslationSourceWords[i], CString(words[i])) << i;
        EXPECT_EQ(doc.TranslationFeatures[i], CString(labels[i])) << i;
        EXPECT_EQ(doc.TranslationEntryIndexes[i], i == 2 ? 7 : -1) << i;
    }
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"walk"));
}

TEST_F(VerbFormGeneration, AFormIsGeneratedAndTheVerseBeforeComesBack)
{
    // A verse another view had loaded.
    for (int i = 0; i < 5; ++i) {
        doc.TranslationSourceWords[i].Format(u"w%d", i);
        doc.TranslationFeatures[i] = u"N-1A";
        doc.TranslationEntryIndexes[i] = 30 + i;
    }
    {
        CVerbFormGenerator generator(doc);
        CString word, history;
        ASSERT_TRUE(generator.Generate(u"Past@A,^^", 0, word, history));
        EXPECT_EQ(word, CString(u"walk"));
        // A row the lexicon doesn't have generates nothing.
        EXPECT_FALSE(generator.Generate(u"Past@A,^^", 1, word, history));
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(doc.TranslationSourceWords[i], CString(u"w") + CString(char16_t(u'0' + i))) << i;
        EXPECT_EQ(doc.TranslationFeatures[i], CString(u"N-1A")) << i;
        EXPECT_EQ(doc.TranslationEntryIndexes[i], 30 + i) << i;
    }
}

TEST_F(VerbFormGeneration, AColumnIsGeneratedForEveryVerbAndCanBeCancelled)
{
    CTargetLexicon::Category& verbs = *doc.TargetLexicon.Get(2);
    verbs.Roots[1] = u"run|";
    verbs.Roots[2] = u"sing+s|";
    verbs.Count = 3;
    CVerbFormArrays arrays;
    arrays.Resize(3);
    CVerbFormGenerator generator(doc);
    EXPECT_EQ(generator.GenerateColumn(u"Past@A,^^", 1, arrays), 3);
    EXPECT_EQ(arrays.Form(2, 1), CString(u"sings"));

    // The progress hears each verb before it is generated (0 of 3 first,
    // never 3 of 3); cancelled after the first verb, the others keep what
    // they had.
    std::vector<int> heard;
    auto listen = [&](int done, int total) {
        heard.push_back(done * 10 + total);
        return TRUE;
    };
    EXPECT_EQ(generator.GenerateColumn(u"Past@A,^^", 1, arrays, listen), 3);
    EXPECT_EQ(heard, (std::vector<int>{3, 13, 23}));
    CVerbFormArrays other;
    other.Resize(3);
    other.StoreGeneratedForm(1, 0, u"old", u"");
    heard.clear();
    auto cancelAfterFirst = [&](int done, int total) {
        heard.push_back(done * 10 + total);
        return done == 0;
    };
    EXPECT_EQ(generator.GenerateColumn(u"Past@A,^^", 0, other, cancelAfterFirst), 1);
    EXPECT_EQ(heard, (std::vector<int>{3, 13}));
    EXPECT_EQ(other.Form(0, 0), CString(u"walk"));
    EXPECT_EQ(other.Form(1, 0), CString(u"old"));
}

TEST_F(VerbFormGeneration, AChangedFeatureIsNamedAmongTheSourceThenTheTargetFeatures)
{
    const int sourceCount = doc.GetFeatureCount(2, FALSE, CString());
    ASSERT_GT(sourceCount, 0);
    ASSERT_GT(doc.GetFeatureCount(2, TRUE, CString()), 0);
    const auto name = CFormHistoryText::DocumentNamer(doc);
    CString feature, from, to;
    name(0, u'A', u'B', feature, from, to);
    EXPECT_EQ(feature, doc.GetFeatureName(2, 1, FALSE, CString()));
    EXPECT_EQ(to, doc.GetFeatureValueNameByName(2, feature, u'B', FALSE, CString()));
    name(sourceCount, u'A', u'B', feature, from, to);
    EXPECT_EQ(feature, doc.GetFeatureName(2, 1, TRUE, CString()));
}

TEST(VerbFormArrays, StoresStayInsideAndADeletedFormTakesItsWords)
{
    CVerbFormArrays arrays;
    arrays.Resize(3);
    EXPECT_TRUE(arrays.StoreGeneratedForm(2, 0, u"walked", u"h0"));
    EXPECT_TRUE(arrays.StoreGeneratedForm(2, 1, u"walks", u"h1"));
    EXPECT_TRUE(arrays.StoreGeneratedForm(2, 19, u"walking", u"h19"));
    for (auto [verb, form] : {std::pair{3, 0}, {-1, 0}, {0, 20}, {0, -1}})
        EXPECT_FALSE(arrays.StoreGeneratedForm(verb, form, u"x", u"y")) << verb << "," << form;
    EXPECT_EQ(arrays.Form(5, 0), CString());

    // The second form goes: the third moves into its place, the last is empty.
    arrays.RemoveForm(0);
    EXPECT_EQ(arrays.Form(2, 0), CString(u"walks"));
    EXPECT_EQ(arrays.History(2, 0), CString(u"h1"));
    EXPECT_EQ(arrays.Form(2, 18), CString(u"walking"));
    EXPECT_EQ(arrays.Form(2, 19), CString());

    // A refill with more verbs keeps what was generated and makes room.
    arrays.Resize(5);
    EXPECT_EQ(arrays.Form(2, 0), CString(u"walks"));
    EXPECT_TRUE(arrays.StoreGeneratedForm(4, 0, u"ran", u""));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
