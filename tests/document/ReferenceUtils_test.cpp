/*
 * Checks the numbering of books, chapters and verses in the eight source texts and the names and
 * reference texts made from it. The counts come first because the walking tests rest on them:
 * NextVerse and PreviousVerse carry over at the last verse of a chapter and the last chapter of a
 * book. Type numbers run from 0 to 7, books, chapters and verses from 1. A book name that cannot
 * be found may raise a message box, so the tests that provoke one script the answer beforehand.
 * The last tests look up names and files outside the built-in tables.
 */
#include "document/ReferenceUtils.h"

#include <gtest/gtest.h>

#include <array>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using R = CReferenceUtils;

// Both numbers are sums over a whole book. How the verses are divided among chapters is checked at
// single chapters in the cases further down.
struct BookTotals {
    int chapters;
    int verses;
};

// Chapters and verses of the 66 books (type 4 numbering), as published.
constexpr BookTotals Bible[] = {{50, 1533}, {40, 1213}, {27, 859}, {36, 1288}, {34, 959}, {24, 658}, {21, 618},
    {4, 85}, {31, 810}, {24, 695}, {22, 816}, {25, 719}, {29, 942}, {36, 822}, {10, 280}, {13, 406}, {10, 167},
    {42, 1070}, {150, 2461}, {31, 915}, {12, 222}, {8, 117}, {66, 1292}, {52, 1364}, {5, 154}, {48, 1273},
    {12, 357}, {14, 197}, {3, 73}, {9, 146}, {1, 21}, {4, 48}, {7, 105}, {3, 47}, {3, 56}, {3, 53}, {2, 38},
    {14, 211}, {4, 55}, {28, 1071}, {16, 678}, {24, 1151}, {21, 879}, {28, 1007}, {16, 433}, {16, 437},
    {13, 256}, {6, 149}, {6, 155}, {4, 104}, {4, 95}, {5, 89}, {3, 47}, {6, 113}, {4, 83}, {3, 46}, {1, 25},
    {13, 303}, {5, 108}, {5, 105}, {3, 61}, {5, 105}, {1, 13}, {1, 15}, {1, 25}, {22, 404}};

// Adds up the chapters from 1 to the book's chapter count, so a book without chapters gives 0 and
// an error in either count changes the sum.
int VersesOfBook(int book, int type)
{
    int verses = 0;
    for (int chapter = 1; chapter <= R::GetChapterCount(book, type); ++chapter)
        verses += R::GetVerseCount(book, chapter, type);
    return verses;
}

TEST(ReferenceUtils, BibleBooksHaveTheirChaptersAndVerses)
{
    int chapters[2] = {}, verses[2] = {};
    for (int book = 1; book <= 66; ++book) {
        SCOPED_TRACE(book);
        const BookTotals& expected = Bible[book - 1];
        EXPECT_EQ(R::GetChapterCount(book, EnglishBible), expected.chapters);
        EXPECT_EQ(VersesOfBook(book, EnglishBible), expected.verses);
        // the same book as a book of its testament, and as questions and commentary
        const bool old = book <= 39;
        // New Testament books start again at 1 in their own text: Matthew is 40 in the whole Bible
        // and 40 - 39 = 1 there.
        const int testamentBook = old ? book : book - 39;
        const int type = old ? HebrewOldTestament : GreekNewTestament;
        EXPECT_EQ(R::GetChapterCount(testamentBook, type), expected.chapters);
        EXPECT_EQ(VersesOfBook(testamentBook, type), expected.verses);
        // MissionsDocuments holds three runs of 66 books: introductions from 1, questions from 67
        // and commentaries from 133. Genesis is therefore 1, 67 and 133. The introductions have a
        // verse count of their own and are left out here.
        EXPECT_EQ(VersesOfBook(book + 66, MissionsDocuments), expected.verses);
        EXPECT_EQ(VersesOfBook(book + 132, MissionsDocuments), expected.verses);
        chapters[old ? 0 : 1] += expected.chapters;
        verses[old ? 0 : 1] += VersesOfBook(book, EnglishBible);
    }
    // The sums by testament guard the table above as well as the code, since a wrong number typed
    // into both would still miss these totals.
    EXPECT_EQ(chapters[0], 929);
    EXPECT_EQ(chapters[1], 260);
    EXPECT_EQ(verses[0], 23145);
    EXPECT_EQ(verses[1], 7957);
}

TEST(ReferenceUtils, CountsOfEverySourceText)
{
    // The index is the type number: HebrewOldTestament 0, GreekNewTestament 1,
    // GreekGrammarIntroduction 2, MissionsDocuments 3, EnglishBible 4, VideoSubtitles 5,
    // GrammarIntroduction 6, CommunityDevelopmentTexts 7. The 199 are 3 * 66 books and the Bible
    // Stories.
    const int books[] = {39, 27, 5, 199, 66, 1, 11, 3};
    for (int type = 0; type < 8; ++type)
        EXPECT_EQ(R::GetBookCount(type), books[type]) << type;
    EXPECT_EQ(R::GetBookCount(-1), 0);
    EXPECT_EQ(R::GetBookCount(8), 0);

    // The field chapters is the count for the book, whatever chapter is asked; verses belongs to
    // that one chapter. Genesis 51 thus expects 50 chapters and 0 verses. Numbers out of range do
    // not give 0 in all texts: type 9 has one chapter, and book 200 of MissionsDocuments has no
    // chapters but 20 verses.
    struct Case {
        int type, book, chapter, chapters, verses;
    } cases[] = {
        {HebrewOldTestament, 19, 119, 150, 176},
        {HebrewOldTestament, 31, 1, 1, 21},
        {HebrewOldTestament, 1, 51, 50, 0},  // beyond the last chapter
        {HebrewOldTestament, 1, 0, 50, 0},
        {HebrewOldTestament, 40, 1, 0, 0},
        {GreekNewTestament, 25, 1, 1, 15},
        {GreekNewTestament, 8, 13, 13, 13},
        {GreekNewTestament, 3, 1, 24, 80},
        {GreekNewTestament, 0, 1, 0, 0},
        {EnglishBible, 66, 22, 22, 21},
        {EnglishBible, 0, 1, 0, 0},
        {EnglishBible, 67, 1, 0, 0},
        {GreekGrammarIntroduction, 5, 3, 1, 55},  // a section's count whatever the chapter
        {GreekGrammarIntroduction, 9, 1, 1, 0},
        {GrammarIntroduction, 10, 1, 1, 300},
        {GrammarIntroduction, 11, 1, 1, 500},
        {VideoSubtitles, 1, 10, 10, 999},
        {VideoSubtitles, 2, 1, 0, 0},
        {CommunityDevelopmentTexts, 1, 1, 1, 21},
        {CommunityDevelopmentTexts, 2, 5, 5, 11},
        {CommunityDevelopmentTexts, 3, 4, 5, 7},
        {CommunityDevelopmentTexts, 3, 6, 5, 0},
        {CommunityDevelopmentTexts, 4, 1, 0, 0},
        {MissionsDocuments, 1, 1, 1, 50},  // introductions
        {MissionsDocuments, 0, 1, 1, 50},
        {MissionsDocuments, 67, 1, 50, 31},  // Genesis Questions
        {MissionsDocuments, 198, 22, 22, 21},  // Revelations Commentary
        {MissionsDocuments, 199, 100, 100, 20},  // Bible Stories
        {MissionsDocuments, 200, 1, 0, 20},
        {9, 1, 1, 1, 0},
        {-1, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.book << ":" << c.chapter);
        EXPECT_EQ(R::GetChapterCount(c.book, c.type), c.chapters);
        EXPECT_EQ(R::GetVerseCount(c.book, c.chapter, c.type), c.verses);
    }
}

TEST(ReferenceUtils, BookNamesAndNumbers)
{
    CTestScript script;
    // Builds the expected message with the type first and the book second, the reverse of the
    // argument order of GetBookName.
    const auto invalid = [](int type, int book) {
        CString text;
        text.Format(u"Tried to retrieve the book name, but SourceText=%i, Book=%i.  One of these values is invalid.",
                    type, book);
        return text;
    };
    // An unknown book is said; type 4 and unknown types give an empty name
    // silently.
    const std::vector<CString> said = {invalid(0, 40), invalid(3, 200), invalid(2, 6), invalid(5, 2)};
    // The answers are queued before the calls, since GetBookName raises its message while it runs.
    for (const CString& text : said)
        script.AnswerMessageBox(text, IDOK);
    struct Case {
        int type, book;
        const char16_t* name;
    } cases[] = {
        {HebrewOldTestament, 22, u"Song of Solomon"},
        {HebrewOldTestament, 40, u"Out of Range"},
        {GreekNewTestament, 27, u"Revelations"},
        {EnglishBible, 43, u"John"},
        {EnglishBible, 67, u""},
        {EnglishBible, 0, u""},
        {MissionsDocuments, 1, u"Genesis Introduction"},
        {MissionsDocuments, 66, u"Revelations Introduction"},
        {MissionsDocuments, 67, u"Genesis Questions"},
        {MissionsDocuments, 133, u"Genesis Commentary"},
        {MissionsDocuments, 198, u"Revelations Commentary"},
        {MissionsDocuments, 199, u"Bible Stories"},
        {MissionsDocuments, 200, u"Out of Range"},
        {GreekGrammarIntroduction, 4, u"Noun Phrases"},
        {GreekGrammarIntroduction, 6, u"Out of Range"},
        {GrammarIntroduction, 11, u"My Examples"},
        {VideoSubtitles, 1, u"The Bible Mini-series"},
        {VideoSubtitles, 2, u"Out of Range"},
        {CommunityDevelopmentTexts, 2, u"Ombri's Story"},
        {8, 1, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::GetBookName(c.book, c.type), CString(c.name)) << c.type << " " << c.book;
    EXPECT_EQ(script.MessageTexts(), said);
    // Emptied here so that the check after the batch can show that no message box came up during
    // it.
    script.ClearMessages();

    // A batch keeps the message once per text and book, however many verses
    // ask.
    std::vector<CString> collected;
    {
        // While this object lives, messages are gathered instead of shown. The texts are copied
        // out before the inner block ends and the batch goes away.
        CCollectedMessages batch;
        // Nine calls with an unknown book leave three texts, in the order of their first
        // appearance. FormatReference adds its own entry because it gets the book name, and with
        // it the message, the same way.
        for (int verse = 0; verse < 3; ++verse) {
            EXPECT_EQ(R::GetBookName(40, HebrewOldTestament), CString(u"Out of Range"));
            CString reference;
            reference.Format(u"Out of Range 1:%i", verse + 1);
            EXPECT_EQ(R::FormatReference(2, 1, verse + 1, VideoSubtitles), reference);
            EXPECT_EQ(R::GetBookName(41, HebrewOldTestament), CString(u"Out of Range"));
        }
        collected = batch.Texts();
    }
    EXPECT_EQ(collected, (std::vector<CString>{invalid(0, 40), invalid(5, 2), invalid(0, 41)}));
    EXPECT_TRUE(script.Messages().empty());

    // Every book's name leads back to its number, except the type 3 sections
    // named after Bible books, which give the Bible book.
    for (int type = 0; type < 8; ++type) {
        for (int book = 1; book <= R::GetBookCount(type); ++book) {
            // For example, book 67 gives 66 % 66 + 1 = 1 and book 132 gives 131 % 66 + 1 = 66.
            // Book 199, the Bible Stories, keeps its number.
            const int expected = type == MissionsDocuments && book < 199 ? (book - 1) % 66 + 1 : book;
            EXPECT_EQ(R::GetBookNumber(type, R::GetBookName(book, type)), expected) << type << " " << book;
        }
    }
    // A Bible name is found under either testament and its number is only shifted by 39: Genesis
    // asked as New Testament gives 1 - 39 = -38, and Matthew asked as Old Testament gives 40. A
    // name that is not found gives -1, so a negative result has two meanings. The comparison is
    // case-sensitive.
    struct NumberCase {
        int type;
        const char16_t* name;
        int number;
    } numbers[] = {
        {GreekNewTestament, u"Matthew", 1},
        {GreekNewTestament, u"Genesis", -38},
        {HebrewOldTestament, u"Matthew", 40},
        {GrammarIntroduction, u"Theta Grids", 10},
        {EnglishBible, u"genesis", -1},
        {MissionsDocuments, u"Genesis", 1},
        {MissionsDocuments, u"Introduction", -1},
        {GreekGrammarIntroduction, u"Adverbs", -1},
        {9, u"Genesis", -1},
    };
    for (const NumberCase& c : numbers)
        EXPECT_EQ(R::GetBookNumber(c.type, c.name), c.number) << c.type << " " << CString(c.name).ToUtf8();

    // Codes follow the numbering of the whole Bible, so a New Testament book needs its 39 added
    // first: Matthew is looked up as 40, not 1.
    EXPECT_EQ(R::GetBookCode(1), CString(u"GEN"));
    EXPECT_EQ(R::GetBookCode(40), CString(u"MAT"));
    EXPECT_EQ(R::GetBookCode(66), CString(u"REV"));
    EXPECT_EQ(R::GetBookCode(0), CString(u"???"));
    EXPECT_EQ(R::GetBookCode(67), CString(u"???"));

    // Going from type to name and back also shows that no two source texts share a name.
    for (int type = 0; type < 8; ++type)
        EXPECT_EQ(R::GetSourceTextType(R::GetSourceTextName(type)), type);
    EXPECT_EQ(R::GetSourceTextName(4), CString(u"Bible"));
    EXPECT_EQ(R::GetSourceTextName(8), CString());
    EXPECT_EQ(R::GetSourceTextType(u"bible"), -1);
}

TEST(ReferenceUtils, ReferenceTexts)
{
    CTestScript script;
    EXPECT_EQ(R::FormatReference(43, 3, 16, EnglishBible), CString(u"John 3:16"));
    // A chapter above 200 is written as 0, and so is a verse above 500 or a negative chapter; 200
    // and 500 themselves still pass. The reference is made all the same, without a message.
    EXPECT_EQ(R::FormatReference(43, 201, 16, EnglishBible), CString(u"John 0:16"));
    EXPECT_EQ(R::FormatReference(1, 1, 501, VideoSubtitles), CString(u"The Bible Mini-series 1:0"));
    EXPECT_EQ(R::FormatReference(1, 200, 500, VideoSubtitles), CString(u"The Bible Mini-series 200:500"));
    EXPECT_EQ(R::FormatReference(1, -1, 0, HebrewOldTestament), CString(u"Genesis 0:0"));
    script.AnswerMessageBox(
        u"Tried to retrieve the book name, but SourceText=3, Book=200.  One of these values is invalid.", IDOK);
    // An unknown book does not stop the formatting: its name becomes Out of Range and the chapter
    // and verse follow as usual.
    EXPECT_EQ(R::FormatReference(200, 1, 1, MissionsDocuments), CString(u"Out of Range 1:1"));
    EXPECT_EQ(R::FormatReferenceWithPart(43, 3, 16, 2, EnglishBible, TRUE), CString(u"John 3:16:2"));
    // The part is not held to the limit of the verse: 600 becomes 0 as a verse while 900 stays as
    // a part.
    EXPECT_EQ(R::FormatReferenceWithPart(43, 3, 600, 900, EnglishBible, TRUE), CString(u"John 3:0:900"));
    EXPECT_EQ(R::FormatReferenceWithPart(43, 3, 16, 2, EnglishBible, FALSE), CString(u"John 3:16"));
    // The one message comes from book 200; the numbers written as 0 raised none.
    EXPECT_EQ(script.Messages().size(), 1u);
}

TEST(ReferenceUtils, StepsAcrossChaptersAndBooks)
{
    struct Case {
        int type;
        // Positions are book, chapter, verse. The cases stand at the last verse of a chapter, of a
        // book or of the whole text, where the step has to carry or wrap to 1 1:1.
        int from[3];
        int next[3];
    } cases[] = {
        {HebrewOldTestament, {39, 4, 6}, {1, 1, 1}},
        {HebrewOldTestament, {19, 118, 29}, {19, 119, 1}},
        {GreekNewTestament, {1, 28, 20}, {2, 1, 1}},
        {GreekNewTestament, {27, 22, 21}, {1, 1, 1}},
        {EnglishBible, {39, 4, 6}, {40, 1, 1}},
        {EnglishBible, {66, 22, 21}, {1, 1, 1}},
        {MissionsDocuments, {66, 1, 50}, {67, 1, 1}},
        {MissionsDocuments, {199, 100, 20}, {1, 1, 1}},
        {GreekGrammarIntroduction, {5, 1, 55}, {1, 1, 1}},
        {GrammarIntroduction, {11, 1, 500}, {1, 1, 1}},
        {VideoSubtitles, {1, 10, 999}, {1, 1, 1}},
        {CommunityDevelopmentTexts, {2, 1, 16}, {2, 2, 1}},
        {CommunityDevelopmentTexts, {3, 5, 11}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " " << c.from[0] << ":" << c.from[1] << ":"
                                        << c.from[2]);
        // Both step methods change their arguments in place, so they work on copies and the case
        // keeps its expected values.
        int b = c.from[0], ch = c.from[1], v = c.from[2];
        R::NextVerse(b, ch, v, c.type);
        EXPECT_EQ((std::array{b, ch, v}), (std::array{c.next[0], c.next[1], c.next[2]}));
        if (c.type == MissionsDocuments || c.type == VideoSubtitles)
            continue;  // these do not wrap backwards
        // Goes on from the position NextVerse has just reached, so it must undo exactly that step.
        R::PreviousVerse(b, ch, v, c.type);
        EXPECT_EQ((std::array{b, ch, v}), (std::array{c.from[0], c.from[1], c.from[2]}));
    }

    // Back from the start: to the last verse, except where the text does not wrap.
    struct Start {
        int type;
        int to[3];
    } starts[] = {
        {HebrewOldTestament, {39, 4, 6}},
        {GreekNewTestament, {27, 22, 21}},
        {GreekGrammarIntroduction, {5, 1, 55}},
        {MissionsDocuments, {1, 1, 1}},
        {EnglishBible, {66, 22, 21}},
        {VideoSubtitles, {1, 1, 1}},
        {GrammarIntroduction, {11, 1, 500}},
        {CommunityDevelopmentTexts, {3, 5, 11}},  // the last verse really is 11
    };
    for (const Start& s : starts) {
        int b = 1, ch = 1, v = 1;
        R::PreviousVerse(b, ch, v, s.type);
        EXPECT_EQ((std::array{b, ch, v}), (std::array{s.to[0], s.to[1], s.to[2]})) << "type " << s.type;
    }
    // Crossing back from Matthew needs the chapter count of Malachi and then the verse count of
    // its last chapter, which gives 39 4:6.
    int b = 40, ch = 1, v = 1;
    R::PreviousVerse(b, ch, v, EnglishBible);
    EXPECT_EQ((std::array{b, ch, v}), (std::array{39, 4, 6}));
}

TEST(ReferenceUtils, AWalkVisitsEveryVerseOnceAndComesBack)
{
    // The number of verses in each text, indexed by type; the -1 holds the place of
    // MissionsDocuments, which the loop skips. The Bible has 23145 + 7957 = 31102 and the
    // subtitles have 10 * 999 = 9990.
    const int totals[] = {23145, 7957, 7 + 42 + 9 + 31 + 55, -1, 31102, 9990,
        15 + 27 + 19 + 7 + 21 + 37 + 26 + 105 + 11 + 300 + 500, 21 + 73 + 53};
    for (int type = 0; type < 8; ++type) {
        if (type == MissionsDocuments)
            continue;  // does not wrap backwards
        int b = 1, ch = 1, v = 1, steps = 0, notUndone = 0;
        // The test comes after the step because the walk starts on the very position that ends it.
        // The limit of 40000 lies above the largest total, 31102, so a walk that never gets back
        // to the start still ends and fails on its count.
        do {
            const std::array before{b, ch, v};
            R::NextVerse(b, ch, v, type);
            ++steps;
            // The step back runs on copies, so that the walk itself goes on from the new position.
            int pb = b, pc = ch, pv = v;
            R::PreviousVerse(pb, pc, pv, type);
            // the subtitles do not wrap backwards
            if (std::array{pb, pc, pv} != before && !(type == VideoSubtitles && b == 1 && ch == 1 && v == 1))
                ++notUndone;
        } while ((b != 1 || ch != 1 || v != 1) && steps <= 40000);
        // Collected over the whole walk and compared once, so a broken step back gives one failure
        // per text and not thousands.
        EXPECT_EQ(notUndone, 0) << "type " << type;
        // A step depends on the position alone, so a walk that met a verse twice before the start
        // would circle and not come back. Returning after exactly the total therefore means that
        // no verse was left out or repeated.
        EXPECT_EQ(steps, totals[type]) << "type " << type;
    }
}

TEST(ReferenceUtils, TargetBookNamesComeFromTheLexicon)
{
    // Concepts and mappings are parallel: entry i of one belongs to entry i of the other. A
    // mapping holds positions in nouns counted from 1, so 2 means Yohane.
    CStringArray concepts, mappings, nouns;
    for (const char16_t* c : {u"Abraham", u"1-John", u"John", u"John", u"Genesis", u"Ruth"})
        concepts.Add(c);
    for (const char16_t* m : {u"1", u"3,4", u"1", u"2", u"", u"9"})
        mappings.Add(m);
    // The name is the part before the bar; what follows it is not returned.
    for (const char16_t* n : {u"Abraham|Abrahamu", u"Yohane", u"Yohane Wokuyamba|one"})
        nouns.Add(n);
    struct Case {
        const char16_t* book;
        const char16_t* name;
    } cases[] = {
        {u"1 John", u"Yohane Wokuyamba"},  // looked up as 1-John, mapping cut at its comma
        {u"John", u"Yohane"},  // the person comes first, the book second
        {u"Genesis", u"???"},  // empty mapping
        {u"Ruth", u"???"},  // no entry after the person
        {u"Exodus", u"???"},
    };
    // 1 John is looked up as 1-John, whose mapping 3,4 is cut to 3, and the third noun gives
    // Yohane Wokuyamba. John appears twice, and its second entry, with mapping 2, gives Yohane.
    for (const Case& c : cases)
        EXPECT_EQ(R::LookUpTargetBookName(c.book, concepts, mappings, nouns), CString(c.name))
            << CString(c.book).ToUtf8();
    mappings.SetAt(1, u"7");
    EXPECT_EQ(R::LookUpTargetBookName(u"1 John", concepts, mappings, nouns), CString(u"???"));
}

TEST(ReferenceUtils, EditionFilesAreLookedUpInTheProgramFolder)
{
    CTestProgramFolder folder;
    // Asked before and after the files are written, which shows that the first answer is not kept
    // for later calls.
    EXPECT_FALSE(R::HasBibleDatabase());
    EXPECT_FALSE(R::HasHebrewLexicon());
    folder.Write("database \"bible.mdb\"\ntable Version\n  ID Counter\n");
    folder.Write("database \"HebrewLexicon.mdb\"\ntable Nouns\n  ID Counter\n");
    EXPECT_TRUE(R::HasBibleDatabase());
    EXPECT_TRUE(R::HasHebrewLexicon());
}

TEST(ReferenceUtils, AudienceNameFollowsTheReference)
{
    CTestProgramFolder folder;
    // The audiences are packed into one field as code, caret, name and semicolon.
    folder.Write(R"(database "English.mdb"
table Properties
  ID Counter
  Audiences Memo
  row Audiences="10^First;01^Second;"
)");
    CTestScript script;
    CQM1Doc doc;
    EXPECT_EQ(R::FormatReferenceWithAudience(43, 3, 16, EnglishBible, 2, &doc), CString(u"John 3:16 (Second)"));
    // An audience without an entry drops the parentheses as well, so the text equals the plain
    // reference.
    EXPECT_EQ(R::FormatReferenceWithAudience(43, 3, 16, EnglishBible, 3, &doc), CString(u"John 3:16"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
