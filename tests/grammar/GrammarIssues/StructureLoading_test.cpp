// A stored structure's words found again in the lexicons: the sense letter,
// the noun before its "/", the mapped target entry and its feature codes.
#include "grammar/GrammarIssues/StructureLoading.h"

#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "grammar/GrammarIssues/GrammarIssueStructure.h"
#include "platform/testing.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Sets up small source concept lists and target entries whose ids and features all differ, so that
// an expected id or feature code shows exactly which entry a word was resolved to.
class StructureLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.AllocateTargetLexicon();
        // Two senses of "run" and one of "walk"; source nouns "man".
        Concepts(2, {{u"run", u"2,"}, {u"run", u"3,1,"}, {u"walk", u""}});
        // The trailing comma belongs to the mapping format; "1," points to the noun entry with the
        // id "20".
        Concepts(1, {{u"man", u"1,"}});
        CTargetLexicon::Category& verbs = *doc.TargetLexicon.Get(2);
        const char16_t* ids[] = {u"10", u"11", u"12"};
        const char16_t* features[] = {u"ab", u"cd", u"ef"};
        for (int i = 0; i < 3; ++i) {
            verbs.Roots[i] = u"v|";
            verbs.EntryID[i] = ids[i];
            verbs.Features[i] = features[i];
        }
        verbs.Count = 3;
        CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        nouns.EntryID[0] = u"20";
        nouns.Features[0] = u"N";
        nouns.Count = 1;
    }
    // Names and mappings are parallel arrays, so both are sized before filling and share the index
    // i, which advances after the mapping is set. Repeating a name makes another sense of the same
    // word.
    void Concepts(int category, std::initializer_list<std::pair<const char16_t*, const char16_t*>> concepts)
    {
        doc.SourceConceptNames[category].SetSize(int(concepts.size()));
        doc.SourceConceptMappings[category].SetSize(int(concepts.size()));
        int i = 0;
        for (const auto& [name, mapping] : concepts) {
            doc.SourceConceptNames[category].SetAt(i, name);
            doc.SourceConceptMappings[category].SetAt(i++, mapping);
        }
        doc.SetSourceConceptCount(category, int(concepts.size()));
    }
    // Adapts the static ResolveWord to the callback that ReadStoredStructure takes. The callback
    // captures this fixture and must not outlive it.
    CGrammarIssueStructure::Resolver Resolver()
    {
        // The label is both input and output: its sense letter selects the concept, and the
        // entry's features are appended to it.
        return [this](int category, const CString& word, CString& label, CString& target) {
            CStructureLoading::ResolveWord(doc, category, word, label, target);
        };
    }
    CQM1Doc doc;
    CTestScript script;
};

}  // namespace

TEST_F(StructureLoading, WordsFindTheirSenseTheirTargetEntryAndItsFeatures)
{
    CGrammarIssueStructure rows;
    ASSERT_TRUE(rows.ReadStoredStructure(u"{~|c-I~|\r\nrun~|V-1ArU~|\r\nrun~|V-1BrU~|\r\nman/person~|N-1A1S~|\r\n}~|~|\r\n",
                                         Resolver()));
    // In "V-1ArU" the letter after the digit is the sense. A selects the first "run", whose
    // mapping "2," leads to index 1: id "11" and features "cd".
    EXPECT_EQ(rows.m_tokenTargets.GetAt(1), CString(u"11"));
    EXPECT_EQ(rows.m_tokenLabels.GetAt(1), CString(u"V-1ArUcd"));
    // Sense B selects the second "run". Of its mapping "3,1," the first number counts, which gives
    // index 2: id "12" and features "ef".
    EXPECT_EQ(rows.m_tokenTargets.GetAt(2), CString(u"12"));  // the second sense, mapped to "3,1,"
    EXPECT_EQ(rows.m_tokenLabels.GetAt(2), CString(u"V-1BrUef"));
    // The lookup uses the part before the slash, "man", since "man/person" is not a concept name.
    EXPECT_EQ(rows.m_tokenTargets.GetAt(3), CString(u"20"));
    EXPECT_EQ(rows.m_tokenLabels.GetAt(3), CString(u"N-1A1SN"));
    EXPECT_TRUE(script.Messages().empty());

    // Letters count the senses of one name, not positions in the list: the second "run" is B,
    // while "walk" after it starts again at A.
    EXPECT_EQ(CStructureLoading::GetSenseLetter(doc, 2, 1), CString(u"B"));
    EXPECT_EQ(CStructureLoading::GetSenseLetter(doc, 2, 2), CString(u"A"));
}

TEST_F(StructureLoading, AWordMissingFromTheConceptsStaysWithoutTargetAndSaysSo)
{
    CGrammarIssueStructure rows;
    script.AnswerMessageBox(IDOK);
    // An unknown word does not make the read fail. Its row is kept with the label untouched and no
    // target, and the message names the word.
    ASSERT_TRUE(rows.ReadStoredStructure(u"{~|c-I~|\r\nfly~|V-1ArU~|\r\n}~|~|\r\n", Resolver()));
    EXPECT_EQ(rows.m_tokenCount, 3);
    EXPECT_EQ(rows.m_tokenTargets.GetAt(1), CString());
    EXPECT_EQ(rows.m_tokenLabels.GetAt(1), CString(u"V-1ArU"));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Couldn't find fly in the source arrays."});
    // Mapped to nothing: found, but no target entry.
    script.ClearMessages();
    CString label = u"V-1ArU", target;
    CStructureLoading::ResolveWord(doc, 2, u"walk", label, target);
    EXPECT_EQ(target, CString());
    EXPECT_EQ(label, CString(u"V-1ArU"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
