// The token rows of a grammar-issue structure: reading the stored text,
// writing it back, the name field's lead and the rows' capacity.
#include "grammar/GrammarIssues/GrammarIssueStructure.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Ends each row of a stored structure, which reads word, "~|", label, "~|".
const CString kCrLf = u"\r\n";

// Puts the line end after the last line too, as BuildStructureText does, so the result can be
// compared with its output directly.
CString Lines(std::initializer_list<const char16_t*> lines)
{
    CString text;
    for (const char16_t* line : lines)
        text += CString(line) + kCrLf;
    return text;
}

// Copies the first count entries into a vector, so that a whole column is compared, and printed on
// failure, in one expectation.
std::vector<CString> Row(const CStringArray& row, int count)
{
    std::vector<CString> items;
    for (int i = 0; i < count; ++i)
        items.push_back(row.GetAt(i));
    return items;
}

}  // namespace

TEST(GrammarIssueStructure, AnEmptyTextGivesTheDefaultStructure)
{
    CGrammarIssueStructure s;
    // No resolver is passed: it is optional, and the default rows contain no word that would need
    // the lexicon.
    EXPECT_TRUE(s.ReadStoredStructure(CString()));
    EXPECT_EQ(s.m_tokenCount, 5);
    EXPECT_EQ(Row(s.m_tokenWords, 5), std::vector<CString>({u"{", u"(", u")", u".", u"}"}));
    EXPECT_EQ(Row(s.m_tokenLabels, 5),
              std::vector<CString>({u"c-IDp00NNNNNNNNNNNNN.............", u"v-S.....", u"", u"period", u""}));
    // The period is the one default row with a target, since it is its own output.
    EXPECT_EQ(Row(s.m_tokenTargets, 5), std::vector<CString>({u"", u"", u"", u".", u""}));
}

TEST(GrammarIssueStructure, StoredLinesAreReadAndWordsResolvedAndWrittenBackCut)
{
    CGrammarIssueStructure s;
    std::vector<CString> asked;
    // The resolver stands for the lexicon: it gives the entry id and appends target features.
    auto resolve = [&](int category, const CString& word, CString& label, CString& target) {
        // Recording the words shows later which rows were looked up at all.
        asked.push_back(word);
        // Category 2 is derived from the "V-" at the start of the label.
        EXPECT_EQ(category, 2);
        target = u"17";
        label += u"xyz";
    };
    const CString stored = Lines({u"{~|c-IDp00NNNNNNNNNNNNN.............~|", u"(~|v-S.....~|", u"run~|V-1ArUINAN...........~|",
                                  u")~|~|", u".~|period~|", u"}~|~|"});
    EXPECT_TRUE(s.ReadStoredStructure(stored, resolve));
    EXPECT_EQ(s.m_tokenCount, 6);
    // Braces, brackets and the period never reach the resolver; the period's target "." is filled
    // in without it.
    EXPECT_EQ(asked, std::vector<CString>{u"run"});
    // The target features stand after the padded source part. That fixed length is what lets them
    // be cut off again on writing.
    EXPECT_EQ(s.m_tokenLabels.GetAt(2), CString(u"V-1ArUINAN...........xyz"));
    EXPECT_EQ(Row(s.m_tokenTargets, 6), std::vector<CString>({u"", u"", u"17", u"", u".", u""}));
    // The target features live in memory only.
    EXPECT_EQ(s.BuildStructureText(), stored);
}

TEST(GrammarIssueStructure, LabelsAreCutToTheirCategorysLength)
{
    // The length kept depends on the prefix: 21 characters for this noun label, 10 for "A-" and 9
    // for "P-", hyphen included. Padding dots count towards the length, and the clause label and
    // "period" are kept whole.
    const struct {
        const char16_t* label;
        const char16_t* stored;
    } cases[] = {
        {u"N-1A1SDAnK3NN........TARGET", u"N-1A1SDAnK3NN........"},
        {u"A-1AN.....xx", u"A-1AN....."},
        {u"P-1A.....xx", u"P-1A....."},
        {u"c-IDp00NNNNNNNNNNNNN.............", u"c-IDp00NNNNNNNNNNNNN............."},
        {u"period", u"period"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGrammarIssueStructure::CutLabel(c.label), CString(c.stored)) << ::testing::PrintToString(CString(c.label));
}

TEST(GrammarIssueStructure, ALineWithoutSeparatorsIsAWordWithoutLabel)
{
    CGrammarIssueStructure s;
    // The last line has no line end and is still read as a row.
    EXPECT_TRUE(s.ReadStoredStructure(u"{~|c-I~|\r\nloose\r\n}~|~|"));
    EXPECT_EQ(Row(s.m_tokenWords, 3), std::vector<CString>({u"{", u"loose", u"}"}));
    EXPECT_EQ(s.m_tokenLabels.GetAt(1), CString());
}

TEST(GrammarIssueStructure, ALongStoredStructureStopsAtTheRowsAndSaysSo)
{
    CTestScript script;
    CString stored;
    // 120 rows, 20 more than fit.
    for (int i = 0; i < 120; ++i)
        stored += u"(~|v-S.....~|\r\n";
    CGrammarIssueStructure s;
    script.AnswerMessageBox(IDOK);
    // A cut is reported twice, by the false result and by m_truncated, while the first 100 rows
    // remain usable.
    EXPECT_FALSE(s.ReadStoredStructure(stored));
    EXPECT_EQ(s.m_tokenCount, 100);
    EXPECT_TRUE(s.m_truncated);
    // One message for the whole text, not one for each row dropped.
    ASSERT_EQ(script.MessageTexts().size(), 1u);
}

TEST(GrammarIssueStructure, AFullStructureRefusesEveryInsertWithAMessage)
{
    CTestScript script;
    CGrammarIssueStructure s;
    s.ResetToDefaultStructure();
    // The default structure brings five rows, so 95 inserts fill it. Each goes in at row 1, which
    // pushes the closing "}" to row 99 by the end.
    for (int i = s.m_tokenCount; i < 100; ++i)
        ASSERT_TRUE(s.InsertToken(1, u"(", u"v-S.....", u"-1"));
    // Two answers are queued because both calls below show the message; HasRoomFor is not a silent
    // check.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(s.InsertToken(1, u"(", u"v-S.....", u"-1"));
    EXPECT_FALSE(s.HasRoomFor(5));  // a main clause is five tokens
    EXPECT_EQ(s.m_tokenCount, 100);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>(2, CGrammarIssueStructure::LimitMessage));

    CStringArray words;
    // One row over the capacity. The contents don't matter here, so the same array serves as
    // words, labels and targets.
    words.SetSize(101);
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(s.SetTokens(words, words, words));  // long generator output
    EXPECT_EQ(s.m_tokenCount, 100);
    // The refused tokens are all empty, so finding "}" here proves the old rows were left alone,
    // not overwritten and cut.
    EXPECT_EQ(s.m_tokenWords.GetAt(99), CString(u"}"));
}

TEST(GrammarIssueStructure, InsertAndRemoveKeepTheRowsParallel)
{
    CGrammarIssueStructure s;
    s.ResetToDefaultStructure();
    // Words, labels and targets must shift together: the period's target moves from row 3 to row 4
    // along with its word.
    EXPECT_TRUE(s.InsertToken(2, u"run", u"V-1A", u"3"));
    EXPECT_EQ(Row(s.m_tokenWords, 6), std::vector<CString>({u"{", u"(", u"run", u")", u".", u"}"}));
    EXPECT_EQ(s.m_tokenTargets.GetAt(4), CString(u"."));
    EXPECT_TRUE(s.RemoveToken(0));
    // Five rows are left after the removal, so the last valid index is 4.
    EXPECT_FALSE(s.RemoveToken(5));
    EXPECT_EQ(Row(s.m_tokenLabels, 5), std::vector<CString>({u"v-S.....", u"V-1A", u"", u"period", u""}));
}

TEST(GrammarIssueStructure, TheNameFieldKeepsItsLeadAndTheTypedText)
{
    // The name field starts with two blanks. Blanks already typed count towards them, so " a"
    // becomes "  a" and not "   a". The one case reported as unchanged is "  abc", which has its
    // lead and text behind it; the lead alone is still reported as changed.
    const struct {
        const char16_t* typed;
        bool changed;
        const char16_t* field;
    } cases[] = {
        {u"  abc", false, u""}, {u"", true, u"  "},        {u" ", true, u"  "},        {u"  ", true, u"  "},
        {u"a", true, u"  a"},   {u" a", true, u"  a"},     {u"ab", true, u"  ab"},     {u"abc", true, u"  abc"},
        {u" abc", true, u"  abc"},
    };
    for (const auto& c : cases) {
        CString field;
        EXPECT_EQ(bool(CGrammarIssueStructure::LeadText(c.typed, field)), c.changed) << ::testing::PrintToString(CString(c.typed));
        // When nothing changes there is no new field text to compare.
        if (c.changed) {
            EXPECT_EQ(field, CString(c.field)) << ::testing::PrintToString(CString(c.typed));
        }
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
