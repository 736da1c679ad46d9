// The text utilities: lines, lexical forms, Word document settings, display
// cleaning and difference ranges.
#include "docshared/Utilities.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// One row of a table for the functions that turn one text into another. The loops wrap expected in
// a CString, so the comparison is by content and not by pointer.
struct TextCase {
    const char16_t* input;
    const char16_t* expected;
};

TEST(Utilities, GetLineTakesCrLfEndedLinesAndCutsAtTheMarker)
{
    const struct {
        int n;
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        {2, u"a\r\nb\r\n", u"b"},
        {2, u"a\r\nb", u""},  // only a CR LF makes the last line count
        {1, u"a~!~x", u"a"},
        {2, u"x\r\ny~!~z\r\n", u"y"},
        {1, u"single", u"single"},  // a text without CR LF is one line
        {2, u"single", u""},
        {0, u"a\r\n", u""},
        {-1, u"a\r\n", u""},
        {3, u"a\r\nb\r\n", u""},
        {2, u"a\r\n\r\nc\r\n", u""},
        {3, u"a\r\n\r\nc\r\n", u"c"},
        {1, u"a\rb\nc", u"a\rb\nc"},
        {1, u"", u""},
        {INT_MAX, u"a\r\nb\r\n", u""},  // ends at once past the last line
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUtilities::GetLine(c.n, c.text), CString(c.expected)) << c.n << " of " << CString(c.text).ToUtf8();
}

TEST(Utilities, LexicalFormsAreTheBarEndedFieldsAfterTheStem)
{
    // Forms count from 0, starting behind the stem: in "walk|walks|walked|walking|" form 0 is
    // "walks" and form 3 is past the end, so empty. A negative n is taken as 0. An empty stem
    // still holds its place, which is why "|x|" gives "x" for form 0.
    const struct {
        const char16_t* stem;
        int n;
        const char16_t* expected;
    } cases[] = {
        {u"walk|walks|walked|walking|", 0, u"walks"},
        {u"walk|walks|walked|walking|", 1, u"walked"},
        {u"walk|walks|walked|walking|", 2, u"walking"},
        {u"walk|walks|walked|walking|", 3, u""},
        {u"walk|walks|walked|walking|", INT_MAX, u""},
        {u"walk|walks|walked", 1, u""},  // a form no "|" ends is never given
        {u"walk|walks|walked", 0, u"walks"},
        {u"walk|walks|walked|walking|", -1, u"walks"},
        {u"walk", 0, u""},
        {u"", 0, u""},
        {u"|x|", 0, u"x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUtilities::GetLexicalFormOfStem(c.stem, c.n), CString(c.expected)) << CString(c.stem).ToUtf8() << " " << c.n;
}

TEST(Utilities, LexiconFieldReadsTheEntrysStemStringAndNothingBeyondTheEntries)
{
    CQM1Doc doc;
    CUtilities util;
    // GetLexiconField is a member that works on the document set here, unlike the static functions
    // the other tests call, so this must come before the calls below.
    util.m_pDoc = &doc;
    CTargetLexicon::Category* nouns = doc.TargetLexicon.Get(1);
    ASSERT_NE(nouns, nullptr);
    nouns->Roots.SetAt(0, u"man|men-deep|men|");
    // Slot 1 holds a well-formed entry while Count stays 1. An empty result for entry 1 therefore
    // proves that the count sets the limit and not the content of the slot.
    nouns->Roots.SetAt(1, u"left over|x|");
    nouns->Count = 1;
    EXPECT_EQ(util.GetLexiconField(1, 0, 0), CString(u"men-deep"));
    EXPECT_EQ(util.GetLexiconField(1, 0, 1), CString(u"men"));
    EXPECT_EQ(util.GetLexiconField(1, 0, 2), CString());
    EXPECT_EQ(util.GetLexiconField(1, 1, 0), CString());  // past the count, though the slot is filled
    EXPECT_EQ(util.GetLexiconField(1, -1, 0), CString());
    EXPECT_EQ(util.GetLexiconField(9, 0, 0), CString());
}

TEST(Utilities, BooksWhoseTranslationLivesInWordDocuments)
{
    // For types 6 and 7 the book decides: type 6 turns from TRUE to FALSE between books 10 and 11,
    // type 7 between 3 and 4. The second and third arguments are 1 in each row, so the table says
    // nothing about their effect.
    const struct {
        int book, type;
        BOOL expected;
    } cases[] = {
        {10, 6, TRUE}, {11, 6, FALSE}, {1, 6, TRUE}, {3, 7, TRUE}, {4, 7, FALSE},
        {1, 0, FALSE}, {1, 1, FALSE}, {199, 3, TRUE}, {66, 4, TRUE}, {1, 5, FALSE}, {1, 8, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUtilities::IsBookInTextType(c.book, 1, 1, c.type), c.expected) << "type " << c.type << " book " << c.book;
}

TEST(Utilities, StripPhraseBracketsLeavesOneSpaceForEachMarker)
{
    // The results show a space added at both ends, which is why an empty input gives two spaces
    // and a marker at the very end is still found. With it "a ) ) b" is read as " a ) ) b ", and
    // the two markers that share a space shrink to one space: " a b ".
    const TextCase cases[] = {
        {u"(NP the dog )", u" the dog "},
        {u"(VP (NP he ) ran )", u" he ran "},
        {u"[ a ] (AdjP big ) (AdvP fast )", u" a big fast "},
        {u"a ) ) b", u" a b "},        // markers sharing a space
        {u"(NPx )", u" (NPx "},        // a marker must be followed by a space
        {u"(NP", u" "},
        {u"", u"  "},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(CUtilities::StripPhraseBrackets(c.input), CString(c.expected)) << CString(c.input).ToUtf8();
}

TEST(Utilities, RemoveMarkupEndsOnAnUnclosedBracketAndKeepsIt)
{
    // A part runs from a "[" to the next "]" without nesting: in "[[a]]b" the piece "[[a]" goes
    // and "]b" stays. "+" and "&" are dropped wherever they stand in these rows.
    const TextCase cases[] = {
        {u"a+b&c", u"abc"},
        {u"x[note]y", u"xy"},
        {u"[a]b[c]", u"b"},
        {u"a]b[c]d", u"a]bd"},  // a "]" before any "[" stays
        {u"[[a]]b", u"]b"},
        {u"+[&]", u""},
        // Without a "]" after it a "[" used to be searched for again and
        // again; the text from it on now stays as it is.
        {u"a[b", u"a[b"},
        {u"a[b]c[d", u"ac[d"},
        {u"[", u"["},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(CUtilities::RemoveMarkup(c.input), CString(c.expected)) << CString(c.input).ToUtf8();
}

TEST(Utilities, ReplaceUnderscoreSeparatorsAndStraightenQuotationMarks)
{
    // The separator is an underscore with a space on each side, so "a_b" keeps its own. As with
    // the phrase brackets, the result carries a space at both ends, and neighbouring separators
    // leave one space: "a _ _ b" gives " a b ".
    const TextCase underscores[] = {
        {u"a _ b", u" a b "}, {u"a _ _ b", u" a b "}, {u"_ a", u" a "}, {u"a_b", u" a_b "}, {u"", u"  "},
    };
    for (const TextCase& c : underscores)
        EXPECT_EQ(CUtilities::ReplaceUnderscoreSeparators(c.input), CString(c.expected)) << CString(c.input).ToUtf8();

    // Just the curly double marks become straight ones; curly single marks stay, since the second
    // row comes back unchanged.
    const TextCase quotes[] = {
        {u"\u201CHi,\u201D he said", u"\"Hi,\" he said"},
        {u"\u2018x\u2019 \"y\"", u"\u2018x\u2019 \"y\""},
    };
    for (const TextCase& c : quotes)
        EXPECT_EQ(CUtilities::StraightenQuotationMarks(c.input), CString(c.expected)) << CString(c.input).ToUtf8();
}

TEST(Utilities, RemoveBracketedPartsSkipsToTheFirstClosingBracketOfEitherKind)
{
    // Here an unclosed bracket drops the rest of the text ("a(b" gives "a"), whereas RemoveMarkup
    // keeps it. "$" turns into two spaces. In "a(b]c)d" the "]" already ends the skipped part, so
    // "c)d" is copied with its ")".
    const TextCase cases[] = {
        {u"a(b)c]d$e", u"ac]d  e"},
        {u"a+b", u"ab"},
        {u"a[b$c]d", u"a  d"},  // "$" counts inside a skipped part too
        {u"a(b", u"a"},
        {u"a(b]c)d", u"ac)d"},
        {u"(a(b)c)", u"c)"},  // no nesting
        {u"", u""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(CUtilities::RemoveBracketedParts(c.input), CString(c.expected)) << CString(c.input).ToUtf8();
}

// Shared by both range tests, but the numbers mean different things: in the first test last is the
// position behind the range, in the second it is the changed letter itself when one letter
// replaces another.
struct RangeCase {
    const char16_t* a;
    const char16_t* b;
    int first, last;
};

TEST(Utilities, DifferenceRangeIsInTheSecondTextAndShowsNeighbours)
{
    // For "cat" and "cart" the new "r" is at 2; with a neighbour on each side the range is 1 up
    // to, but without, 4. Equal texts give -1 in both numbers. A first of -1 alone does not mean
    // equal, as "aXa" and "aa" show, and last can exceed the length of b: "abc" has 3 characters
    // and gets 4.
    const RangeCase cases[] = {
        {u"cat", u"cut", 0, 3},
        {u"cat", u"cart", 1, 4},
        {u"abcd", u"abc", 1, 4},
        {u"abc", u"abc", -1, -1},
        {u"", u"xyz", 0, 3},
        {u"xyz", u"", -1, 1},
        {u"abc", u"abbc", 1, 3},
        {u"a b", u"a\u00A0b", -1, -1},  // a no-break space in b is a space
        {u"aXa", u"aa", -1, 1},
        // The widening after the swap reads b at the start, which is -1 here.
        {u"xabc", u"abc", -1, 0},
    };
    for (const RangeCase& c : cases) {
        // No row expects 7, so a result the function fails to write shows up as a mismatch.
        int first = 7, last = 7;
        EXPECT_NO_THROW(CUtilities::FindDifferenceRange(c.a, c.b, &first, &last)) << CString(c.a).ToUtf8() << " / " << CString(c.b).ToUtf8();
        EXPECT_EQ(first, c.first) << CString(c.a).ToUtf8() << " / " << CString(c.b).ToUtf8();
        EXPECT_EQ(last, c.last) << CString(c.a).ToUtf8() << " / " << CString(c.b).ToUtf8();
    }
}

TEST(Utilities, LetterDifferenceRangeIsInTheFirstTextWithItsLastLetterIncluded)
{
    const struct {
        RangeCase range;
        // With 1 a letter takes two units and the range covers whole letters; with 0 each unit is
        // a letter. Equal texts give the length of the first text twice, so "cat" gives 3, 3 and
        // not the -1 of the other function.
        int unicodeFontType;
    } cases[] = {
        {{u"cat", u"cut", 1, 1}, 0},
        {{u"cat", u"cat", 3, 3}, 0},
        {{u"", u"cat", 0, 3}, 0},
        {{u"cat", u"", 0, 2}, 0},
        {{u"cat", u"cats", 3, 4}, 0},
        {{u"cats", u"cat", 3, 4}, 0},
        {{u"cat", u"bat", 0, 0}, 0},
        {{u"xabc", u"abc", 0, 1}, 0},
        // Letters of two units: the changed letter "bb" is units 2 and 3.
        {{u"aabbcc", u"aaxxcc", 2, 3}, 1},
        {{u"aabb", u"aabb", 4, 4}, 1},
        {{u"aabb", u"aa", 2, 4}, 1},
    };
    for (const auto& c : cases) {
        int first = 7, last = 7;
        EXPECT_NO_THROW(CUtilities::FindLetterDifferenceRange(c.range.a, c.range.b, &first, &last, c.unicodeFontType));
        EXPECT_EQ(first, c.range.first) << CString(c.range.a).ToUtf8() << " / " << CString(c.range.b).ToUtf8();
        EXPECT_EQ(last, c.range.last) << CString(c.range.a).ToUtf8() << " / " << CString(c.range.b).ToUtf8();
    }
}

// A project whose settings name Word documents; development books per
// source-text type: type 4 at book 7, type 7 at book 2.
const std::string WordDocumentProject = R"(database "English.mdb"
table Properties
  ID                              Counter
  GrammarIntroductionWordDocument Text(255)
  InfectedEyeWordDocument         Text(255)
  OmbrisStoryWordDocument         Text(255)
  AvianInfluenzaWordDocument      Text(255)
  BibleBookWordDocuments          Memo
  DevelopmentBook                 Text(255)
  DevelopmentChapter              Text(255)
  DevelopmentVerse                Text(255)
  row GrammarIntroductionWordDocument="grammar.docx", InfectedEyeWordDocument="eye.docx", OmbrisStoryWordDocument="ombris.docx", AvianInfluenzaWordDocument="avian.docx", BibleBookWordDocuments="gen.docx|exo.docx||lev.docx", DevelopmentBook="1|1|1|1|7|1|1|2|", DevelopmentChapter="1|1|1|1|1|1|1|1|", DevelopmentVerse="1|1|1|1|1|1|1|1|"
)";

TEST(Utilities, WordDocumentSettingOfTheCurrentSourceText)
{
    CTestProgramFolder folder;
    folder.Write(WordDocumentProject);
    CTestScript script;
    CQM1Doc doc;
    CUtilities util;
    util.m_pDoc = &doc;
    // Types 4 and 7 choose differently. Type 4 takes the item of the given book from
    // "gen.docx|exo.docx||lev.docx", so book 3 meets the empty item, and book 0 is treated as book
    // 1. The development book of type 4 is 7 and plays no part. The last row asks for a type other
    // than the current one and gets nothing.
    const struct {
        int currentType, book, type;
        const char16_t* expected;
    } cases[] = {
        {6, 1, 6, u"grammar.docx"},
        {6, 12, 6, u"grammar.docx"},
        {7, 2, 7, u"ombris.docx"},  // the development book chooses the story
        {4, 1, 4, u"gen.docx"},
        {4, 2, 4, u"exo.docx"},
        {4, 3, 4, u""},
        {4, 4, 4, u""},  // an item that no "|" ends
        {4, 0, 4, u"gen.docx"},
        {4, 500, 4, u""},
        {0, 1, 0, u""},
        {5, 1, 4, u""},
    };
    for (const auto& c : cases) {
        doc.CurrentSourceTextType = c.currentType;
        EXPECT_EQ(util.GetTextTypeSetting(c.book, c.type), CString(c.expected))
            << "current " << c.currentType << " book " << c.book << " type " << c.type;
    }
    doc.CurrentSourceTextType = 7;
    // The same document is asked again after its development reference moves, so the answer must
    // follow the present reference: book 4 has no story document, book 3 has one.
    ASSERT_TRUE(doc.SetDevelopmentReference(4, 1, 1, 7));
    EXPECT_EQ(util.GetTextTypeSetting(4, 7), CString());
    ASSERT_TRUE(doc.SetDevelopmentReference(3, 1, 1, 7));
    EXPECT_EQ(util.GetTextTypeSetting(3, 7), CString(u"avian.docx"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
