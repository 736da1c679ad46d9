#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

TEST(TextOperations, ReversalKeepsEachMarkAfterItsLetter)
{
    const struct {
        CString text, expected;
    } cases[] = {
        {u"abc", u"cba"},
        {u"ab'c", u"cb'a"},
        {u"a.b", u"ba."},
        {u"-ab", u"ba-"},
        {u"a.,", u"a,."},
        {u"ab cd", u"dcb a"},
        {u"", u""},
        {u"\u00e9a", u"a\u00e9"},  // an accented Latin-1 letter is a mark
        // Hebrew: consonants turn around, each point stays after its consonant
        {u"\u05e9\u05c1\u05dc\u05d5\u05b9\u05dd", u"\u05dd\u05d5\u05b9\u05dc\u05e9\u05c1"},
        // a character beyond the basic plane stays whole
        {u"a\U0001D400b", u"b\U0001D400a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQM1Doc::ReverseTextKeepingMarks(c.text), c.expected) << c.text.ToUtf8();
}

TEST(TextOperations, TrimmingAndSearching)
{
    EXPECT_EQ(CQM1Doc::TrimBlanks(u"  a b  "), u"a b");
    EXPECT_EQ(CQM1Doc::TrimBlanks(u"   "), u" ");
    EXPECT_EQ(CQM1Doc::TrimBlanks(u""), u"");
    EXPECT_EQ(CQM1Doc::TrimBlanks(u"\ta\n "), u"\ta\n");
    EXPECT_EQ(CQM1Doc::FindFrom(u"abcabc", u"c", 3), 5);
    EXPECT_EQ(CQM1Doc::FindFrom(u"abc", u"c", -4), 2);
    EXPECT_EQ(CQM1Doc::FindFrom(u"abc", u"a", 4), -1);
    EXPECT_EQ(CQM1Doc::FindFrom(u"abc", u"", 3), 3);
    EXPECT_EQ(CQM1Doc::FindFrom(u"abc", u"C", 0), -1);
}

// The project's alphabet: a, b, c; the dialog for an unknown character adds
// it to the alphabet, as the person would.
class WordCharacters : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        doc.HasAlphabet = 1;
        doc.WriteSortingSequence(u"a/A|b/B|c/C|", u"", 0, TRUE);
        doc.LoadAlphabet(TRUE);
        doc.UnspecifiedCharacterDialog = [this](CQM1Doc& d, int, BOOL, BOOL, const CString& word, const CString& character) {
            asked.push_back(word + u":" + character);
            if (!accept)
                return FALSE;
            CString sequence, ignored;
            int fontType = 0;
            d.GetSortingSequence(sequence, ignored, fontType, TRUE);
            d.WriteSortingSequence(sequence + character + u"/|", ignored, 0, TRUE);
            return TRUE;
        };
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    std::vector<CString> asked;
    bool accept = true;
};

TEST_F(WordCharacters, UnknownCharactersAreDefinedOneByOne)
{
    EXPECT_EQ(doc.CheckWordCharacters(u"cab"), 1);
    EXPECT_TRUE(asked.empty());
    // the character after the "#" is the one asked for, then the next one
    EXPECT_EQ(doc.CheckWordCharacters(u"ab#x-y"), 1);
    EXPECT_EQ(asked, (std::vector<CString>{u"ab#x-y:x", u"ab#x-y:y"}));
    EXPECT_EQ(doc.CheckWordCharacters(u"xy"), 1);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(WordCharacters, CancelOrARefusedWordGivesZero)
{
    accept = false;
    EXPECT_EQ(doc.CheckWordCharacters(u"abz"), 0);
    EXPECT_EQ(asked, std::vector<CString>{u"abz:z"});
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.CheckWordCharacters(u"a|b"), 0);
    EXPECT_EQ(script.MessageTexts().size(), 1u);
    // without the dialog nothing unknown is accepted
    doc.UnspecifiedCharacterDialog = nullptr;
    EXPECT_EQ(doc.CheckWordCharacters(u"abz"), 0);
    // a project without an alphabet takes every word
    doc.HasAlphabet = 0;
    EXPECT_EQ(doc.CheckWordCharacters(u"xyz"), 1);
}

TEST_F(WordCharacters, ADialogThatDefinesNothingDoesNotAskForever)
{
    doc.UnspecifiedCharacterDialog = [this](CQM1Doc&, int, BOOL, BOOL, const CString&, const CString&) {
        asked.push_back(u"asked");
        return TRUE;
    };
    EXPECT_EQ(doc.CheckWordCharacters(u"az"), 0);
    EXPECT_EQ(asked.size(), 3u);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
