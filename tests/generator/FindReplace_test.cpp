#include <gtest/gtest.h>

#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/RecordingCallbacks.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Status, kind (0 Standard, 1 Punctuation), Input, Output, table.
CString FindReplaceRule(const char16_t* kind, const char16_t* input, const char16_t* output,
                        const char16_t* table = u"", const char16_t* status = u"1")
{
    return CString(status) + u"\r\n" + kind + u"\r\n" + input + u"\r\n" + output + u"\r\n" + table;
}

class FindReplace : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.Document = &doc;
        engine.CurrentPosition = 0;
    }
    CString Run(const CString& text, const CString& rule)
    {
        doc.GeneratedText = text;
        applied = engine.ApplyFindReplaceRule(rule);
        return doc.GeneratedText;
    }
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
    BOOL applied = FALSE;
};

TEST_F(FindReplace, RulesRewriteTheGeneratedText)
{
    struct Case {
        const char16_t* text;
        CString rule;
        const char16_t* result;
        BOOL applied;
    };
    const Case cases[] = {
        // Standard lists are tried from their last string.
        {u"a b", FindReplaceRule(u"0", u"a|b", u"x|y"), u"x y", TRUE},
        // "||" makes a string final once it has replaced something.
        {u"a b b", FindReplaceRule(u"0", u"a||b", u"x||y"), u"a y y", TRUE},
        {u"a c", FindReplaceRule(u"0", u"a||b", u"x||y"), u"x c", TRUE},
        // The search resumes one place on (Standard) or from the start (table).
        {u"aaa", FindReplaceRule(u"0", u"aa", u"a"), u"aa", TRUE},
        {u"aaa", FindReplaceRule(u"1", u"", u"", u"aa~!~a~!~note\r\n"), u"a", TRUE},
        // A blank at the string's start finds the first word; nothing of the
        // output is lost there.
        {u"a b", FindReplaceRule(u"0", u" a", u"z"), u"z b", TRUE},
        {u"a b", FindReplaceRule(u"0", u" a", u" z"), u"z b", TRUE},
        {u"a b", FindReplaceRule(u"0", u" a", u""), u"b", TRUE},
        // Gloss segments and "|" after a blank are invisible to the search,
        // kept outside the replaced span and replaced inside it.
        {u"a <ARI>(one)<> b c", FindReplaceRule(u"0", u"a b", u"x"), u"x c", TRUE},
        {u"a |b c <ARI>(g)<>", FindReplaceRule(u"0", u"c", u"d"), u"a |b d <ARI>(g)<>", TRUE},
        // "||" left by a replacement becomes "|".
        {u"a|b|c", FindReplaceRule(u"0", u"b", u"|"), u"a|c", TRUE},
        // Punctuation: blanks before Input, after Output, then the table.
        {u"word . ( x )", FindReplaceRule(u"1", u".)", u"("), u"word. (x)", TRUE},
        {u"word", FindReplaceRule(u"1", u".", u"("), u"word", FALSE},
        // Outputs that re-form their input, and empty inputs, end.
        {u"a b a", FindReplaceRule(u"0", u"a", u"aa"), u"aa b aa", TRUE},
        {u"ab", FindReplaceRule(u"1", u"", u"", u"b~!~bb~!~\r\nx~!~x~!~\r\n"), u"abb", TRUE},
        {u"ab", FindReplaceRule(u"0", u"", u"x"), u"ab", FALSE},
        // A rule that is off does nothing.
        {u"a", FindReplaceRule(u"0", u"a", u"b", u"", u"0"), u"a", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8() + " / " + c.rule.ToUtf8());
        EXPECT_EQ(Run(c.text, c.rule), CString(c.result));
        EXPECT_EQ(applied, c.applied);
    }
}

// Strings found anywhere in a longer text: within its first letters, across
// the places the search takes eight at a time, at its very end, and not when
// only their first letters stand there.
TEST_F(FindReplace, StringsAreFoundAnywhereInALongText)
{
    const CString text = u"0123456789abcdefghijklmnopqrstuvwxyz";
    struct Case {
        const char16_t* input;
        const char16_t* output;
        const char16_t* result;
    };
    const Case cases[] = {
        {u"0", u"_", u"_123456789abcdefghijklmnopqrstuvwxyz"},
        {u"6789", u"_", u"012345_abcdefghijklmnopqrstuvwxyz"},
        {u"defg", u"_", u"0123456789abc_hijklmnopqrstuvwxyz"},
        {u"efghijklm", u"_", u"0123456789abcd_nopqrstuvwxyz"},
        {u"xyz", u"_", u"0123456789abcdefghijklmnopqrstuvw_"},
        {u"z", u"_", u"0123456789abcdefghijklmnopqrstuvwxy_"},
        {u"yz!", u"_", u"0123456789abcdefghijklmnopqrstuvwxyz"},
        {u"efgx", u"_", u"0123456789abcdefghijklmnopqrstuvwxyz"},
        {u"0123456789abcdefghijklmnopqrstuvwxyz0", u"_", u"0123456789abcdefghijklmnopqrstuvwxyz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.input).ToUtf8());
        EXPECT_EQ(Run(text, FindReplaceRule(u"0", c.input, c.output)), CString(c.result));
    }
    // Every place of a repeated string, each replacement forming the next.
    EXPECT_EQ(Run(u"ab ab ab ab ab ab ab ab ab ab ab ab", FindReplaceRule(u"0", u"b a", u"-")),
              CString(u"a-----------b"));
}

// A table row whose output forms its input again with the text around it
// without holding it ("ab" to "bbaa" in "aab") would replace for ever: the run stops at its cap and says so once,
// naming the rule and the verse with its book.
TEST_F(FindReplace, ARuleThatWouldNeverEndStopsAtItsCapAndSaysSo)
{
    engine.Book = 8;
    engine.Chapter = 1;
    engine.Verse = 3;
    engine.VerseSourceTextType = 4;
    engine.CurrentRule = 2;
    engine.CurrentGroupName = u"Spelling";
    script.AnswerMessageBox(IDOK);
    const CString result = Run(u"aab", FindReplaceRule(u"1", u"", u"", u"ab~!~bbaa~!~\r\n"));
    EXPECT_TRUE(applied);
    // 1,030 replacements (1,000 and ten per character), two characters more each.
    EXPECT_EQ(result.GetLength(), 3 + 2 * 1030);
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Find(u"The Find/Replace rule 2 of the group 'Spelling' was stopped in the "
                                            u"verse Ruth 1:3 after 1030 replacements"),
        0)
        << script.MessageTexts()[0].ToUtf8();
}

TEST_F(FindReplace, OnlyPositionZeroRunsAndStepsExplainIt)
{
    engine.CurrentPosition = 3;
    EXPECT_EQ(Run(u"a b", FindReplaceRule(u"0", u"a", u"x")), CString(u"a b"));
    EXPECT_FALSE(applied);

    CRecordingCallbacks window;
    window.AlwaysStep = true;
    engine.Window = &window;
    engine.StepMode = TRUE;
    engine.CurrentPosition = 0;
    Run(u"word .", FindReplaceRule(u"1", u".", u"", u"q~!~r~!~\r\n"));
    EXPECT_EQ(window.Messages(),
              (std::vector<CString>{
                  u"This rule applied to this verse and the new translation is shown above. This rule deletes the "
                  u"space before the character '.'.  The input string was ' .', and the output string was '.'.",
                  u"Now checking row 1 in the table.  The input string is 'q' and the output string is 'r'."}));
    window.Steps.clear();
    Run(u"word", FindReplaceRule(u"1", u".", u""));
    EXPECT_EQ(window.Messages(), (std::vector<CString>{u"This rule doesn't apply to this verse."}));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
