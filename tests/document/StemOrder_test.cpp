#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const char16_t* const StarterSequence =
    u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|"
    u"0/|1/|2/|3/|4/|5/|6/|7/|8/|9/|";

class StemOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        UseAlphabet(StarterSequence, u"", 0);
    }
    void UseAlphabet(const CString& sequence, const CString& ignored, short fontType)
    {
        doc.HasAlphabet = 1;
        doc.WriteSortingSequence(sequence, ignored, fontType, TRUE);
        doc.LoadAlphabet(TRUE);
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
};

TEST_F(StemOrder, WordsCompareByTheirLettersInTheAlphabet)
{
    const struct {
        LPCTSTR first, second;
        BOOL targetStem;
        int expected;
    } cases[] = {
        {u"house", u"HOUSE", TRUE, 0},
        {u"ab", u"abc", TRUE, -1},
        {u"abc", u"ab", TRUE, 1},
        {u"b", u"a", FALSE, 1},
        {u"a b", u"ab", FALSE, -1},   // the blank is the first letter
        {u"z", u"0", TRUE, -1},       // digits come after the letters
        {u"-ab-", u"ab", TRUE, 0},    // a target stem's affix dashes are not compared
        {u"-ab", u"ab", FALSE, -1},   // otherwise a dash is a character the alphabet lacks
        {u"'a", u"a", TRUE, -1},      // so is an apostrophe, and it asks nothing
        {u"a\u00e9", u"a\u00e8", FALSE, 0},  // two characters the alphabet lacks sort alike
        {u"", u"a", TRUE, -1},
        {u"", u"", TRUE, 0},
    };
    CTestScript script;
    for (const auto& c : cases)
        EXPECT_EQ(doc.CompareStems(c.first, c.second, c.targetStem), c.expected)
            << CString(c.first).ToUtf8() << " / " << CString(c.second).ToUtf8();
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_TRUE(script.DialogsShown().empty());
}

TEST_F(StemOrder, VariantsBecomeTheirLetterAndIgnoredCharactersGo)
{
    UseAlphabet(u"a/A\u00e0|b/B|", u".", 0);
    EXPECT_EQ(doc.NormalizeTargetString(u"\u00e0.Ba", FALSE), u"aba");
    EXPECT_EQ(doc.NormalizeTargetString(u"-a-", TRUE), u"a");
    EXPECT_EQ(doc.CompareStems(u"\u00e0b", u"ab", TRUE), 0);
    EXPECT_EQ(doc.CompareStems(u"a.a", u"ab", TRUE), -1);
}

TEST_F(StemOrder, TwoUnitCharactersWithoutBlanks)
{
    // Each letter is two code units; the blank between words is dropped.
    UseAlphabet(u"xa/|xb/|", u"", 1);
    EXPECT_EQ(doc.NormalizeTargetString(u"xb xa", FALSE), u"xbxa");
    EXPECT_EQ(doc.CompareStems(u"xbxa", u"xaxb", TRUE), 1);
    EXPECT_EQ(doc.CompareStems(u"xa xb", u"xaxb", TRUE), 0);
    EXPECT_EQ(doc.CompareStems(u"xa", u"xaxa", TRUE), -1);
}

TEST_F(StemOrder, OrderIsConsistentForEveryPair)
{
    // A sort must never see two words each before the other, nor a word
    // before itself, with or without an alphabet.
    const std::vector<CString> words{u"", u"a", u"A", u"ab", u"ba", u"-ab", u"'b", u"a b", u"zz", u"\u00e9"};
    for (int hasAlphabet : {1, 0}) {
        doc.HasAlphabet = hasAlphabet;
        for (BOOL target : {TRUE, FALSE})
            for (const CString& x : words)
                for (const CString& y : words)
                    EXPECT_EQ(doc.CompareStems(x, y, target), -doc.CompareStems(y, x, target))
                        << hasAlphabet << target << " " << x.ToUtf8() << " / " << y.ToUtf8();
    }
    doc.HasAlphabet = 0;
    EXPECT_EQ(doc.CompareStems(u"b", u"a", TRUE), 0);
}

TEST_F(StemOrder, ACharacterTheAlphabetLacksIsPutToThePersonOnce)
{
    struct Asked {
        int sourceTextType;
        BOOL targetStem;
        CString word, character;
    };
    std::vector<Asked> asked;
    // The person makes the character a letter after "a".
    doc.UnspecifiedCharacterDialog = [&](CQM1Doc& d, int type, BOOL target, BOOL, const CString& word,
                                         const CString& character) {
        asked.push_back({type, target, word, character});
        d.WriteSortingSequence(u"a/|" + character + u"/|b/|", u"", 0, TRUE);
        d.LoadAlphabet(TRUE);
        return TRUE;
    };
    UseAlphabet(u"a/|b/|", u"", 0);
    doc.CurrentSourceTextType = 4;
    EXPECT_EQ(doc.CompareStems(u"b", u"\u00e5", TRUE), 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].sourceTextType, 4);
    EXPECT_EQ(asked[0].targetStem, TRUE);
    EXPECT_EQ(asked[0].word, u"\u00e5");
    EXPECT_EQ(asked[0].character, u"\u00e5");
    EXPECT_EQ(doc.CompareStems(u"a", u"\u00e5", TRUE), -1);
    EXPECT_EQ(asked.size(), 1u);

    // A person who cancels is asked once per character, and the word is
    // compared with the character where it stands.
    asked.clear();
    doc.UnspecifiedCharacterDialog = [&](CQM1Doc&, int type, BOOL target, BOOL, const CString& word,
                                         const CString& c) {
        asked.push_back({type, target, word, c});
        return FALSE;
    };
    EXPECT_EQ(doc.NormalizeTargetString(u"q\u00e5qz", FALSE), u"q\u00e5qz");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].character, u"q");
    EXPECT_EQ(asked[1].character, u"z");
}

// A stored sequence may carry a primary of two letters; a variant replaced by
// it is not met again, so the comparison ends.
TEST_F(StemOrder, APrimaryLongerThanOneCharacterEndsTheScan)
{
    UseAlphabet(u"a/A|b/B|ch/Ch|d/D|", u"", 0);
    CTestScript script;
    EXPECT_EQ(doc.NormalizeTargetString(u"chair", TRUE), CString(u"cchair"));
    EXPECT_EQ(doc.CompareStems(u"chair", u"a", TRUE), -1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
