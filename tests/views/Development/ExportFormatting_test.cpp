// The text shaping of the grammar export: line breaking, continuation
// lines, English name lists and the alignment of table columns.
#include <gtest/gtest.h>

#include "views/Development/SystemDevelopmentView.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {
const CString kBreak = u"\r\n\t\t\t\t";

// `count` distinct words of nine letters, each followed by a blank.
CString NineLetterWords(int first, int count)
{
    CString text;
    for (int i = first; i < first + count; ++i) {
        CString word;
        word.Format(u"word%05d ", i);
        text += word;
    }
    return text;
}
}  // namespace

TEST(ExportGrammarLine, ShortLinesPassUnchangedAndLeadingBreaksFollowTheFormat)
{
    CSystemDevelopmentView view;
    EXPECT_EQ(view.ExportGrammarLine(u"Rule 1: Regular plurals", 1), u"Rule 1: Regular plurals");
    EXPECT_EQ(view.ExportGrammarLine(u"Rule 1: Regular plurals", 0), u"Rule 1: Regular plurals");
    EXPECT_EQ(view.ExportGrammarLine(u"\r\n\t\t\tRule 2: x", 1), u"\r\n\t\t\tRule 2: x");
    EXPECT_EQ(view.ExportGrammarLine(u"\r\nRule 2: x", 0), u"<br>Rule 2: x");
}

TEST(ExportGrammarLine, LongLinesContinueAfterABreakCountingFromColumnTwenty)
{
    CSystemDevelopmentView view;
    // Nine words of nine letters reach column 81; the tenth would reach 90.
    // A continuation line starts at 20: seven more words fit (20 + 7 x 9 = 83).
    const CString text = NineLetterWords(0, 17) + u"last";
    EXPECT_EQ(view.ExportGrammarLine(text, 1),
              NineLetterWords(0, 9) + kBreak + NineLetterWords(9, 7) + kBreak + NineLetterWords(16, 1) + u"last");
    EXPECT_EQ(view.ExportGrammarLine(text, 0),
              NineLetterWords(0, 9) + u"<br>" + NineLetterWords(9, 7) + u"<br>" + NineLetterWords(16, 1) + u"last");
}

TEST(ExportGrammarLine, OverlongWordsStandWholeOnTheirOwnLine)
{
    CSystemDevelopmentView view;
    const CString huge(u'x', 120);
    // Above 100 characters: a plain line break in both formats, never cut.
    EXPECT_EQ(view.ExportGrammarLine(u"short " + huge + u" end", 0), u"short \r\n" + huge + u" end");
    EXPECT_EQ(view.ExportGrammarLine(u"short " + huge + u" end", 1), u"short \r\n" + huge + u" end");

    // 70 to 100 characters fit no continuation line either: the word is
    // taken after one break (it used to break the line for ever).
    const CString long80(u'b', 80);
    const CString a30(u'a', 30);
    EXPECT_EQ(view.ExportGrammarLine(a30 + u" " + long80 + u" c", 1), a30 + u" " + kBreak + long80 + u" c");
    EXPECT_EQ(view.ExportGrammarLine(a30 + u" " + long80 + u" c", 0), a30 + u" <br>" + long80 + u" c");
    const CString long95(u'b', 95);
    CString many;
    for (int i = 0; i < 5; ++i)
        many += long95 + u" ";
    CString result = view.ExportGrammarLine(many, 1);
    EXPECT_EQ(result.Find(long95 + u" " + long95), -1) << "each long word stands on a line of its own";
    CString rest = result;
    EXPECT_EQ(rest.Remove(u'b'), 5 * 95);
}

TEST(ExportFormatting, ContinuationLinesAreIndentedWithFourTabs)
{
    CSystemDevelopmentView view;
    EXPECT_EQ(view.IndentContinuationLines(u"Number = Plural\r\nPerson = First"),
              u"Number = Plural; \r\n\t\t\t\tPerson = First");
    EXPECT_EQ(view.IndentContinuationLines(u"a\r\n\r\nb"), u"a; \r\n\t\t\t\t; \r\n\t\t\t\tb");
    EXPECT_EQ(view.IndentContinuationLines(u"no breaks\r"), u"no breaks\r");
}

TEST(ExportFormatting, NameListsReadAsEnglish)
{
    CSystemDevelopmentView view;
    struct Case {
        const char16_t* list;
        const char16_t* separator;
        int quoted;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"Number^Person^Gender", u"^", 0, u"Number, Person and Gender"},
        {u"Number^Person^Gender^", u"^", 0, u"Number, Person and Gender"},
        {u"Number^Person", u"^", 0, u"Number and Person"},
        {u"Number", u"^", 0, u"Number"},
        {u"", u"^", 0, u""},
        {u"PL|DU|SG|", u"|", 1, u"'PL', 'DU' and 'SG'"},
        {u"PL", u"|", 1, u"'PL'"},
        {u"", u"|", 1, u"''"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.FormatNameList(c.list, c.separator, c.quoted), CString(c.expected)) << CString(c.list).ToUtf8();
}

TEST(ExportFormatting, ColumnsAreAlignedFourBeyondTheirLongestCell)
{
    CSystemDevelopmentView view;
    view.m_exportLines.SetSize(50);
    view.m_exportLines.SetAt(0, u"abcdef||x|");
    view.m_exportLines.SetAt(1, u"ab|||");
    view.m_exportLines.SetAt(2, u"||y|");
    view.m_exportLines.SetAt(3, u"not part of the table|");
    EXPECT_EQ(view.GetExportColumnWidth(2, 0), 10);
    EXPECT_EQ(view.GetExportColumnWidth(2, 1), 4);
    EXPECT_EQ(view.GetExportColumnWidth(2, 2), 5);
    EXPECT_EQ(view.GetExportColumnWidth(2, 7), 4) << "rows without the cell count as empty";
    view.WrapRuleText(3);
    // The empty column takes no room at all.
    EXPECT_EQ(view.m_exportLines.GetAt(0), u"abcdef    x    ");
    EXPECT_EQ(view.m_exportLines.GetAt(1), u"ab             ");
    EXPECT_EQ(view.m_exportLines.GetAt(2), u"          y    ");
    EXPECT_EQ(view.m_exportLines.GetAt(3), u"not part of the table|");
}

TEST(ExportFormatting, EscapesProjectTextForHtml)
{
    EXPECT_EQ(CSystemDevelopmentView::EscapeHtml(u"<b>Tom & Jerry's \"x\"</b>"),
              u"&lt;b&gt;Tom &amp; Jerry&#39;s &quot;x&quot;&lt;/b&gt;");
    EXPECT_EQ(CSystemDevelopmentView::EscapeHtml(u"ἀρχή שָׁלוֹם"), u"ἀρχή שָׁלוֹם");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
