/*
 * Checks the lists of differences between texts, the alternative analyses kept per book, and the
 * writing of best analyses and DuvuZuzodiv verses. The fixture writes small databases from a text
 * description, with cell values that tell which table and row was reached. Tests call the document
 * and then read the stored cells back through Field, which moves the document's current recordset.
 * The last test runs on the built sample project instead, to check that its tables have the rows
 * these calls count on.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "shared/SourceTextType.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const char* const ListFields = "  ID Counter\n  Reference Text(255)\n  Verse Memo\n  SourceText YesNo\n";

// A list table whose first entry's verse names the list.
std::string List(const std::string& table, const std::string& mark)
{
    // The mark is the only verse in the table, so the text that GetDifferenceVerse returns tells
    // which list it chose.
    return "table " + table + "\n" + ListFields + "  rows Reference, Verse\n    \"ref\", \"" + mark + "\"\n";
}

// A book table of n verse rows.
std::string Book(const std::string& table, int rows, const char* fields)
{
    // Verses are numbered from zero, so "v30" is the 31st row and a test can see which row was
    // written. The fields passed in must include Verse, since the rows fill that column.
    std::string s = "table " + table + "\n  ID Counter\n" + fields + "  rows Verse\n";
    for (int i = 0; i < rows; ++i)
        s += "    \"v" + std::to_string(i) + "\"\n";
    return s;
}

class Differences : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The full list of 1000 entries, entries 0-2 used; the first marked as a source text.
        std::string full = "table DifferencesEnglishBible\n" + std::string(ListFields) +
            "  rows Reference, Verse, SourceText\n"
            "    \"Ruth 1:1\", \"one\", true\n    \"Ruth 1:2\", \"two\", false\n    \"Ruth 1:3\", \"three\", false\n";
        // Rows 3 to 999 are blank, which brings the list to exactly 1000 rows with 999 as its last
        // index.
        for (int i = 3; i < 1000; ++i)
            full += "    \"\", \"\", false\n";
        const char* verseFields = "  Verse Memo\n  AnalyzersBestAnalysis Memo\n";
        // The sizes matter to the tests: one row in the plain lists, three in DifferencesGreekNT,
        // two books in the alternative analyses, three verses in Bible's Genesis and forty in the
        // other Genesis.
        folder.Write("database \"English.mdb\"\n" + full + List("DifferencesMultipleTexts", "multi") +
            List("DifferencesProblemTexts", "problem") + List("DifferencesHebrewOT", "ot") +
            List("Differences", "plain") +
            "table DifferencesGreekNT\n" + ListFields +
            "  rows Reference, Verse\n    \"a\", \"A\"\n    \"b\", \"B\"\n    \"c\", \"C\"\n" +
            "table AlternativeAnalyses_EnglishBible\n  ID Counter\n  AlternativeAnalyses Memo\n"
            "  rows AlternativeAnalyses\n    \"\"\n    \"\"\n" +
            Book("Target_EnglishGrammar_My_Examples", 3, verseFields) +
            "database \"Ontology.mdb\"\n" + List("DifferencesMultipleTexts", "ontology") +
            "database \"Bible.mdb\"\n" + Book("Genesis", 3, verseFields) +
            "database \"Bible - DuvuZuzodiv.mdb\"\n" + Book("Genesis", 40, "  Verse Memo\n"));
    }
    // A database or table that does not open gives "<missing>", so it cannot pass for an empty
    // cell. The table stays open as the current recordset, and some tests go on to use it without
    // opening it again.
    CString Field(const CString& database, const CString& table, int row, LPCTSTR field)
    {
        if (!doc.OpenDatabase(database) || !doc.OpenTableRecordset(table))
            return u"<missing>";
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return doc.CurrentRecordset->GetFieldValue(field).ToString();
    }
    // Books count from 1 and rows from 0, so book 2 is row 1.
    CString Alternatives(int book) { return Field(u"English", u"AlternativeAnalyses_EnglishBible", book - 1, u"AlternativeAnalyses"); }
    // Members are destroyed in reverse order, so the document goes before the script and the
    // folder it works with.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// For kind 3 the source type picks the list, and type 9 falls back to the plain Differences table.
// Kinds 1 and 2 have lists of their own in English, while kind 4 reads the table of the same name
// as kind 1's, but in Ontology. Indexes outside 0 to 999 give an empty text.
TEST_F(Differences, TheListKindAndSourceTypeChooseTheList)
{
    const struct {
        int index, kind, type;
        const char16_t* expected;
    } cases[] = {
        {0, 1, 4, u"multi"}, {0, 2, 4, u"problem"}, {0, 3, 4, u"one"}, {2, 3, 4, u"three"},
        {0, 4, 0, u"ontology"}, {0, 7, 0, u"ot"}, {0, 3, 9, u"plain"},
        {999, 3, 4, u""}, {1000, 3, 4, u""}, {-1, 3, 4, u""},
        {5, 1, 4, u""},  // past the rows of a short list
    };
    for (const auto& c : cases) {
        // Starting from "old" shows that the caller's text is overwritten even when there is no
        // entry to return.
        CString text = u"old";
        EXPECT_EQ(doc.GetDifferenceVerse(text, c.index, c.kind, c.type), CString(c.expected))
            << c.index << " " << c.kind << " " << c.type;
        EXPECT_EQ(text, CString(c.expected));
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Differences, RemovingAnEntryMovesTheLaterOnesUp)
{
    // Entry 0 goes, "two" and "three" move to rows 0 and 1, and row 2 takes the blank of row 3.
    // The rows themselves stay, so the count is still 1000.
    doc.RemoveDifference(0, 3, EnglishBible);
    const struct {
        int row;
        const char16_t* reference;
        const char16_t* verse;
    } expected[] = {{0, u"Ruth 1:2", u"two"}, {1, u"Ruth 1:3", u"three"}, {2, u"", u""}, {999, u"", u""}};
    for (const auto& e : expected) {
        EXPECT_EQ(Field(u"English", u"DifferencesEnglishBible", e.row, u"Reference"), CString(e.reference)) << e.row;
        EXPECT_EQ(Field(u"English", u"DifferencesEnglishBible", e.row, u"Verse"), CString(e.verse)) << e.row;
    }
    // The source-text marks stay with their places.
    EXPECT_EQ(doc.CurrentRecordset->GetRecordCount(), 1000);
    // The loop's last Field call left this list open. Row 0 now holds "two", whose own mark was
    // false, yet the mark read here is still true.
    doc.CurrentRecordset->SetAbsolutePosition(0);
    EXPECT_TRUE(doc.CurrentRecordset->GetFieldValue(u"SourceText").boolVal);

    // The last entry is only blanked.
    doc.OpenDatabase(u"English");
    doc.OpenTableRecordset(u"DifferencesEnglishBible");
    // The last row is given a text first, since blanking a row that is already blank would show
    // nothing.
    doc.CurrentRecordset->MoveLast();
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"Verse", CString(u"last"));
    doc.CurrentRecordset->Update();
    doc.RemoveDifference(999, 3, EnglishBible);
    EXPECT_EQ(Field(u"English", u"DifferencesEnglishBible", 999, u"Verse"), CString());
    EXPECT_EQ(Field(u"English", u"DifferencesEnglishBible", 0, u"Verse"), CString(u"two"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Differences, AShortListShiftsWithinItsRows)
{
    // Of A, B and C, entry 1 is removed: C moves from row 2 to row 1, row 2 becomes blank and the
    // table keeps its three rows.
    doc.RemoveDifference(1, 3, GreekNewTestament);
    EXPECT_EQ(Field(u"English", u"DifferencesGreekNT", 0, u"Verse"), CString(u"A"));
    EXPECT_EQ(Field(u"English", u"DifferencesGreekNT", 1, u"Verse"), CString(u"C"));
    EXPECT_EQ(Field(u"English", u"DifferencesGreekNT", 2, u"Verse"), CString());
    EXPECT_EQ(doc.CurrentRecordset->GetRecordCount(), 3);
    // Index 7 is within the range of a full list but past these three rows, so nothing may move.
    doc.RemoveDifference(7, 3, GreekNewTestament);
    EXPECT_EQ(Field(u"English", u"DifferencesGreekNT", 1, u"Verse"), CString(u"C"));
}

TEST_F(Differences, AlternativeAnalysesKeepOneRecordPerVerse)
{
    doc.CurrentSourceTextType = EnglishBible;
    // A record is stored as chapter, comma, verse, "&", the analyses and a closing "^". Only the
    // last semicolon is dropped; the one between "first" and "second" stays.
    doc.SetAlternativeAnalyses(2, 3, 16, 0, u"first;second;");
    EXPECT_EQ(Alternatives(2), CString(u"3,16&first;second^"));
    doc.SetAlternativeAnalyses(2, 3, 16, 0, u"X;");
    EXPECT_EQ(Alternatives(2), CString(u"3,16&X^"));
    doc.SetAlternativeAnalyses(2, 3, 1, 0, u"one;");
    EXPECT_EQ(Alternatives(2), CString(u"3,16&X^3,1&one^"));
    // Replacing takes the old record out and appends the new one, so 3:16 moves behind 3:1.
    doc.SetAlternativeAnalyses(2, 3, 16, 0, u"again;");
    EXPECT_EQ(Alternatives(2), CString(u"3,1&one^3,16&again^"));
    EXPECT_EQ(Alternatives(1), CString());

    const struct {
        int book, chapter, verse;
        const char16_t* expected;
    } reads[] = {{2, 3, 16, u"again"}, {2, 3, 1, u"one"}, {2, 3, 2, u""}, {1, 3, 16, u""}, {3, 3, 16, u""}};
    for (const auto& r : reads) {
        CString text = u"old";
        EXPECT_EQ(doc.GetAlternativeAnalyses(text, r.book, r.chapter, r.verse, 0), CString(r.expected))
            << r.book << " " << r.chapter << ":" << r.verse;
    }
    // Another source text's numbers name other verses: nothing is read or written.
    doc.CurrentSourceTextType = HebrewOldTestament;
    CString text;
    EXPECT_EQ(doc.GetAlternativeAnalyses(text, 2, 3, 16, 0), CString());
    doc.SetAlternativeAnalyses(2, 3, 16, 0, u"other;");
    EXPECT_EQ(Alternatives(2), CString(u"3,1&one^3,16&again^"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Differences, AnAlternativeAnalysisIsFoundByItsWholeVerseKey)
{
    // "1,1&" stands inside "11,1&": the key is matched from the record's start.
    doc.CurrentSourceTextType = EnglishBible;
    // Matching "1,1&" anywhere in the text would find it at the second character of "11,1&eleven^"
    // and return the analysis of 11:1 for 1:1.
    doc.SetAlternativeAnalyses(1, 11, 1, 0, u"eleven;");
    CString text;
    EXPECT_EQ(doc.GetAlternativeAnalyses(text, 1, 1, 1, 0), CString());
    doc.SetAlternativeAnalyses(1, 1, 1, 0, u"one;");
    // The record for 1:1 now stands second, so a key must also be found right after a "^", and
    // replacing it must leave 11:1 alone.
    doc.SetAlternativeAnalyses(1, 1, 1, 0, u"two;");
    EXPECT_EQ(Alternatives(1), CString(u"11,1&eleven^1,1&two^"));
    EXPECT_EQ(doc.GetAlternativeAnalyses(text, 1, 1, 1, 0), CString(u"two"));
    EXPECT_EQ(doc.GetAlternativeAnalyses(text, 1, 11, 1, 0), CString(u"eleven"));
}

TEST_F(Differences, AnAlternativeAnalysisThatCannotBeStoredWholeIsRefused)
{
    doc.CurrentSourceTextType = EnglishBible;
    // The filler is 4 + 49,990 + 1 = 49,995 characters long. Adding "2,2&too long^" with its 13
    // would make 50,008, over the limit of 49,999.
    const CString filler = u"1,1&" + CString(u'a', 49990) + u"^";
    doc.OpenDatabase(u"English");
    doc.OpenTableRecordset(u"AlternativeAnalyses_EnglishBible");
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"AlternativeAnalyses", filler);
    doc.CurrentRecordset->Update();

    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    doc.SetAlternativeAnalyses(1, 2, 2, 0, u"too long;");
    // This record would be too long as well (49,995 + 8), yet the message is about "^", so that
    // check takes precedence. A "^" inside an analysis would end its record early.
    doc.SetAlternativeAnalyses(1, 2, 3, 0, u"a^b;");
    EXPECT_EQ(script.MessageTexts(),
        (std::vector<CString>{u"The alternative analyses of this book are too long to be saved: together they can "
                              u"hold at most 49,999 characters.",
            u"An alternative analysis may not contain the character \"^\"."}));
    EXPECT_EQ(Alternatives(1), filler);
}

TEST_F(Differences, TheBestAnalysisGoesToTheVersesOwnDatabase)
{
    doc.CurrentSourceTextType = GrammarIntroduction;
    // The type passed in decides where the text goes, not the current source text type, which is
    // GrammarIntroduction here. Verse 1:2 is row 1 of Genesis.
    doc.SetAnalyzersBestAnalysis(1, 1, 2, EnglishBible, u"best");
    EXPECT_EQ(Field(u"Bible", u"Genesis", 1, u"AnalyzersBestAnalysis"), CString(u"best"));
    doc.SetAnalyzersBestAnalysis(11, 1, 1, GrammarIntroduction, u"mine");
    EXPECT_EQ(Field(u"English", u"Target_EnglishGrammar_My_Examples", 0, u"AnalyzersBestAnalysis"),
        CString(u"mine"));
    // The casts give the braced list a single element type, which the loop needs because 8 is a
    // plain int. None of these types may write to Genesis.
    for (int type : {int(GreekGrammarIntroduction), int(MissionsDocuments), int(VideoSubtitles), 8})
        doc.SetAnalyzersBestAnalysis(1, 1, 1, type, u"none");
    doc.SetAnalyzersBestAnalysis(1, 1, 32, EnglishBible, u"none");  // beyond the chapter
    EXPECT_EQ(Field(u"Bible", u"Genesis", 0, u"AnalyzersBestAnalysis"), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Differences, DuvuZuzodivVersesAreFoundByEnglishBiblePosition)
{
    doc.CurrentSourceTextType = HebrewOldTestament;
    // Genesis 1 has 31 verses in the English Bible, so 2:1 is row 31, counted from zero. Row 30,
    // which is 1:31, must keep its text.
    doc.SaveDuvuZuzodivVerses(1, 2, 1, u"new");
    EXPECT_EQ(Field(u"Bible - DuvuZuzodiv", u"Genesis", 31, u"Verse"), CString(u"new"));
    EXPECT_EQ(Field(u"Bible - DuvuZuzodiv", u"Genesis", 30, u"Verse"), CString(u"v30"));
    // Genesis 2 adds 25 verses, which puts 3:1 at row 56, past the forty rows. The last row must
    // not be written in its place.
    doc.SaveDuvuZuzodivVerses(1, 3, 1, u"beyond the rows");
    doc.SaveDuvuZuzodivVerses(0, 1, 1, u"no book");
    EXPECT_EQ(Field(u"Bible - DuvuZuzodiv", u"Genesis", 39, u"Verse"), CString(u"v39"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

TEST(DifferencesTemplate, EveryProjectListHoldsItsThousandEntriesAndEveryBookItsRow)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    CTestScript script;
    CQM1Doc doc;
    for (const char16_t* table : {u"DifferencesMultipleTexts", u"DifferencesProblemTexts", u"DifferencesHebrewOT",
             u"DifferencesGreekNT", u"DifferencesGrammar", u"DifferencesEnglishMissionsDocuments",
             u"DifferencesEnglishBible", u"DifferencesVideoSubtitles", u"DifferencesEnglishGrammar",
             u"DifferencesEnglishDocuments"}) {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        EXPECT_EQ(doc.CurrentRecordset->GetRecordCount(), 1000) << CString(table).ToUtf8();
    }
    doc.CurrentSourceTextType = EnglishBible;
    // Book 66 is the last one, so reading this text back shows that the table has a row for it.
    doc.SetAlternativeAnalyses(66, 22, 21, 0, u"amen;");
    CString text;
    EXPECT_EQ(doc.GetAlternativeAnalyses(text, 66, 22, 21, 0), CString(u"amen"));
    EXPECT_EQ(doc.GetDifferenceVerse(text, 999, 3, EnglishBible), CString());
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
