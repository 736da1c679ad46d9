/*
 * Reads and saves verse texts, residues and notes through CQM1Doc and checks both the returned
 * text and what the database files hold afterwards. A verse field has one line per audience, and a
 * verse is found by its row, Genesis 1:1 being the first. Saves close the database, so the helper
 * that inspects a field opens it anew. A second SQLite connection plays another program and shows
 * whether a save is committed and its lock released.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const char* const TextFields = R"(  ID Counter
  Verse Memo
  Residue Memo
  Notes Memo
  NoteFonts Memo
)";

class SavedText : public ::testing::Test {
protected:
    // A test body also calls this to restore the tables between cases. Genesis gets a verse with
    // two ended lines and a bar, one with a single unended line and a null one; verse 4 has no
    // row.
    void SetUp() override
    {
        folder.Write(std::string("database \"English.mdb\"\ntable Target_EB_Genesis\n") + TextFields +
            "  rows Verse, Residue\n"
            "    \"first|line\\r\\nsecond line\\r\\n\", \"r1\\r\\nr2\\r\\n\"\n"
            "    \"one line only\", null\n"
            "    null, null\n"
            "table Source_My_Examples\n" + TextFields +
            "  rows Verse, Notes\n    \"ex1\", \"source-side note\"\n    \"ex2\", null\n"
            "table Target_EnglishGrammar_My_Examples\n" + TextFields +
            "  rows Verse\n    \"t1\"\n    \"t2\"\n"
            "database \"Bible.mdb\"\ntable Genesis\n" + TextFields +
            "  rows Verse, Notes, NoteFonts\n    \"In the beginning\", \"a note\", \"1,2\"\n    \"v2\", null, null\n");
    }
    // Rows count from 0, so verse n of Genesis 1 is row n - 1. A table that can't be opened gives
    // a marker that matches no expected value. The database stays open in the document afterwards.
    CString Field(const CString& database, const CString& table, int row, LPCTSTR field)
    {
        if (!doc.OpenDatabase(database) || !doc.OpenTableRecordset(table))
            return u"<missing>";
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return doc.CurrentRecordset->GetFieldValue(field).ToString();
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(SavedText, TheVerseTextIsTheReferenceAndTheAudiencesLine)
{
    // tilde joins reference and text with ~ instead of a blank, and whole takes the full field
    // instead of the audience's line. Audience 3 has no line in verse 1 and gets the bare
    // reference with its blank. The bar in "first|line" is dropped, and a single unended line
    // counts as audience 1's.
    struct Case {
        int audience;
        int verse;
        BOOL tilde;
        BOOL whole;
        const char16_t* expected;
    } cases[] = {
        {2, 1, FALSE, FALSE, u"Genesis 1:1 second line"},
        {2, 1, TRUE, FALSE, u"Genesis 1:1~second line"},
        {2, 1, FALSE, TRUE, u"Genesis 1:1 firstline\r\nsecond line\r\n"},
        {1, 1, FALSE, FALSE, u"Genesis 1:1 firstline"},
        {3, 1, FALSE, FALSE, u"Genesis 1:1 "},
        {1, 2, FALSE, FALSE, u"Genesis 1:2 one line only"},
        {2, 2, FALSE, FALSE, u"Genesis 1:2 "},
        {1, 3, FALSE, FALSE, u"Genesis 1:3 "},
        {1, 4, FALSE, FALSE, u""},   // beyond the last row
        {1, 32, FALSE, FALSE, u""},  // beyond the chapter
    };
    for (const Case& c : cases) {
        doc.CurrentAudience = c.audience;
        CString text;
        EXPECT_EQ(doc.GetVerseText(text, 1, 1, c.verse, EnglishBible, u"English", c.tilde, c.whole),
            CString(c.expected)) << c.audience << " " << c.verse;
        EXPECT_EQ(text, CString(c.expected));
        EXPECT_FALSE(doc.CurrentDatabase && c.verse < 4) << "the read closes the database";
    }
    EXPECT_TRUE(script.Messages().empty());
}

// A passage run reads the English lines a chapter at a time: each verse's
// text is the one-verse read's, rows past the table's end read empty, and
// the database is closed after.
TEST_F(SavedText, AChapterReadGivesEachVerseAsTheOneVerseRead)
{
    for (const int audience : {1, 2})
        for (const BOOL tilde : {FALSE, TRUE})
            for (const BOOL whole : {FALSE, TRUE})
                for (const int from : {1, 2, 31}) {
                    doc.CurrentAudience = audience;
                    // Genesis 1 has 31 verses, so starting at 1, 2 and 31 gives 31, 30 and 1
                    // texts, with each verse at index verse - from.
                    const std::vector<CString> texts =
                        doc.GetChapterVerseTexts(1, 1, from, EnglishBible, u"English", tilde, whole);
                    ASSERT_EQ(texts.size(), static_cast<std::size_t>(31 - from + 1));
                    EXPECT_FALSE(doc.CurrentDatabase);
                    for (int verse = from; verse <= 31; ++verse) {
                        CString one;
                        doc.GetVerseText(one, 1, 1, verse, EnglishBible, u"English", tilde, whole);
                        EXPECT_EQ(texts[static_cast<std::size_t>(verse - from)], one)
                            << audience << tilde << whole << " verse " << verse;
                    }
                }
    // A start past the chapter gives no entries at all, while a verse that only lacks a row gives
    // an empty one.
    EXPECT_TRUE(doc.GetChapterVerseTexts(1, 1, 32, EnglishBible, u"English", TRUE, TRUE).empty());
    // Index 1 is verse 2. The fixture writes no Elsewhere.mdb, yet no message appears: the
    // examples are read from the project.
    EXPECT_EQ(doc.GetChapterVerseTexts(11, 1, 1, GrammarIntroduction, u"Elsewhere", TRUE, FALSE).at(1),
        CReferenceUtils::FormatReference(11, 1, 2, GrammarIntroduction) + u"~ex2\r\n");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SavedText, AChapterReadOfAMissingDatabaseSaysSoOnce)
{
    script.AnswerMessageBox(IDOK);
    const std::vector<CString> texts = doc.GetChapterVerseTexts(1, 1, 1, EnglishBible, u"Absent", TRUE, TRUE);
    // The failure still yields one empty text for each of the 31 verses.
    EXPECT_EQ(texts, std::vector<CString>(31));
    EXPECT_EQ(script.Messages().size(), 1u);
}

TEST_F(SavedText, MyExamplesComeFromTheProjectWithALineEnd)
{
    CString text;
    doc.GetVerseText(text, 11, 1, 2, GrammarIntroduction, u"Elsewhere", TRUE, FALSE);
    EXPECT_EQ(text, CReferenceUtils::FormatReference(11, 1, 2, GrammarIntroduction) + u"~ex2\r\n");
}

TEST_F(SavedText, SavedTargetTextKeepsItsBarsAndTakesOneLine)
{
    CString text;
    // Unlike GetVerseText, this read adds no reference and keeps the bar. The first flag picks
    // Residue over Verse, the second the whole field over the audience's line.
    doc.CurrentAudience = 1;
    doc.GetSavedTargetVerse(text, 1, 1, 1, EnglishBible, FALSE, FALSE);
    EXPECT_EQ(text, CString(u"first|line"));
    doc.CurrentAudience = 2;
    doc.GetSavedTargetVerse(text, 1, 1, 1, EnglishBible, TRUE, FALSE);
    EXPECT_EQ(text, CString(u"r2"));
    doc.GetSavedTargetVerse(text, 1, 1, 1, EnglishBible, TRUE, TRUE);
    EXPECT_EQ(text, CString(u"r1\r\nr2\r\n"));
}

TEST_F(SavedText, SavingALineReplacesOnlyThatLine)
{
    struct Case {
        int verse;
        int line;
        BOOL residue;
        const char16_t* expected;
    } cases[] = {
        {3, 3, FALSE, u"\r\n\r\nnew\r\n"},                   // empty field
        {1, 1, FALSE, u"new\r\nsecond line\r\n"},            // first of two lines
        {1, 2, TRUE, u"r1\r\nnew\r\n"},                      // residue
        {1, 4, FALSE, u"first|line\r\nsecond line\r\n\r\nnew\r\n"},
        {2, 1, FALSE, u"new\r\n"},                           // an unended single line
        {2, 2, FALSE, u"one line only\r\nnew\r\n"},
    };
    for (const Case& c : cases) {
        // Verse 1 is saved three times, and each expectation assumes the original rows.
        SetUp();
        doc.SaveTargetVerse(EnglishBible, 1, 1, c.verse, c.line, u"new", c.residue);
        EXPECT_FALSE(doc.CurrentDatabase) << "the write closes the database";
        EXPECT_EQ(Field(u"English", u"Target_EB_Genesis", c.verse - 1, c.residue ? u"Residue" : u"Verse"),
            CString(c.expected)) << c.verse << " " << c.line;
        // Field left the database open, so its connection is released before SetUp writes the same
        // file again.
        CDaoDatabase::ReleaseAllConnections();
    }
    // A verse beyond the last row adds nothing.
    doc.SaveTargetVerse(EnglishBible, 1, 1, 4, 1, u"new", FALSE);
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Target_EB_Genesis"));
    EXPECT_EQ(doc.CurrentRecordset->GetRecordCount(), 3);
    EXPECT_TRUE(script.Messages().empty());
}

// The project's file as another program holds it: it waits for no lock, so
// a transaction left open by a save makes its writes fail.
class OtherProgram {
public:
    explicit OtherProgram(const CString& folder)
    {
        EXPECT_EQ(sqlite3_open((folder + u"/English.mdb").ToUtf8().c_str(), &m_db), SQLITE_OK);
    }
    ~OtherProgram() { sqlite3_close(m_db); }
    // A lock held elsewhere also makes this false, so a successful write shows that the file is
    // free.
    bool Run(const std::string& sql) { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    CString Verse(int id)
    {
        sqlite3_stmt* s = nullptr;
        CString text = u"<none>";
        const std::string sql = "SELECT Verse FROM Target_EB_Genesis WHERE ID=" + std::to_string(id);
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            text = CString::FromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        // SQLite's text buffer ends here, so the text is turned into a CString first. Finalizing a
        // null statement does nothing.
        sqlite3_finalize(s);
        return text;
    }

private:
    sqlite3* m_db = nullptr;
};

// Verse after verse read and saved, as a run in save mode does: each saved
// line is in the file when the save returns, and a verse another program
// changed meanwhile is read anew, its other lines kept around the new one.
TEST_F(SavedText, EachSavedVerseIsInTheFileAtOnce)
{
    OtherProgram other(folder.Path());
    // Verse 1 keeps its second line, verse 2 gains a line end, and verse 3, null in the fixture,
    // keeps the "other" line written from outside.
    const char16_t* const expected[] = {u"new 1\r\nsecond line\r\n", u"new 2\r\n", u"new 3\r\nother\r\n"};
    for (int verse = 1; verse <= 3; ++verse) {
        CString english;
        doc.GetVerseText(english, 1, 1, verse, EnglishBible, u"English", TRUE, TRUE);
        CString text;
        text.Format(u"new %d", verse);
        doc.SaveTargetVerse(EnglishBible, 1, 1, verse, 1, text, FALSE);
        EXPECT_EQ(other.Verse(verse), CString(expected[verse - 1])) << verse;
        if (verse == 1) {
            // C++ puts real line-end characters into the statement; SQL literals have no such
            // escapes.
            ASSERT_TRUE(other.Run("UPDATE Target_EB_Genesis SET Verse='mine\r\nother\r\n' WHERE ID=3"));
        }
    }
    EXPECT_TRUE(script.Messages().empty());
}

// A write the engine refuses is shown as before and changes nothing; the
// next save goes through, and the file is left free for other programs.
TEST_F(SavedText, ARefusedSaveIsReportedAndLeavesTheFileFree)
{
    OtherProgram other(folder.Path());
    CString english;
    doc.GetVerseText(english, 1, 1, 2, EnglishBible, u"English", TRUE, TRUE);
    // The trigger aborts only updates whose new text begins with "bad", so the same verse can be
    // refused and then saved. Its word "refused" reappears in the message.
    ASSERT_TRUE(other.Run("CREATE TRIGGER Refuse BEFORE UPDATE ON Target_EB_Genesis WHEN substr(NEW.Verse, 1, 3) = 'bad' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    script.AnswerMessageBox(IDOK);
    doc.SaveTargetVerse(EnglishBible, 1, 1, 2, 1, u"bad", FALSE);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Couldn't update the record--Exception: refused (English.mdb)"});
    EXPECT_EQ(other.Verse(2), CString(u"one line only"));
    // This write succeeds only if the refused save left no write lock behind.
    EXPECT_TRUE(other.Run("UPDATE Target_EB_Genesis SET Verse='theirs' WHERE ID=1"));
    doc.SaveTargetVerse(EnglishBible, 1, 1, 2, 1, u"good", FALSE);
    EXPECT_EQ(other.Verse(2), CString(u"good\r\n"));
    EXPECT_EQ(script.Messages().size(), 1u);
}

TEST_F(SavedText, NotesOfBothSides)
{
    // With this type the source side is the Genesis table of Bible.mdb, while TRUE below leads to
    // Target_EB_Genesis in English.mdb.
    doc.CurrentSourceTextType = EnglishBible;
    CString notes, fonts;
    doc.GetVerseNotes(1, 1, 1, FALSE, notes, fonts);
    EXPECT_EQ(notes, CString(u"a note"));
    EXPECT_EQ(fonts, CString(u"1,2"));
    doc.GetVerseNotes(1, 1, 2, FALSE, notes, fonts);
    EXPECT_EQ(notes, CString(u"  ")) << "a Null note reads as two blanks";
    EXPECT_EQ(fonts, CString());
    doc.GetVerseNotes(-1, 1, 1, FALSE, notes, fonts);
    EXPECT_EQ(notes, CString(u"  "));

    doc.SaveVerseNote(1, 1, 2, FALSE, u"source note", u"3,4");
    doc.SaveVerseNote(1, 1, 2, TRUE, u"target note", u"");
    // Both notes belong to the same verse, so each must reach its own database without replacing
    // the other.
    EXPECT_EQ(Field(u"Bible", u"Genesis", 1, u"Notes"), CString(u"source note"));
    EXPECT_EQ(Field(u"English", u"Target_EB_Genesis", 1, u"Notes"), CString(u"target note"));
    doc.GetVerseNotes(1, 1, 2, TRUE, notes, fonts);
    EXPECT_EQ(notes, CString(u"target note"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SavedText, MyExamplesNotesGoWhereTheirSideKeepsThem)
{
    doc.CurrentSourceTextType = GrammarIntroduction;
    // Target side: read from the examples, saved beside their English grammar.
    CString notes, fonts;
    // The target side reads one table and saves to another, so the note saved next is not what
    // this read would return; the source side returns it.
    doc.GetVerseNotes(11, 1, 1, TRUE, notes, fonts);
    EXPECT_EQ(notes, CString(u"source-side note"));
    doc.SaveVerseNote(11, 1, 1, TRUE, u"grammar note", u"");
    EXPECT_EQ(Field(u"English", u"Target_EnglishGrammar_My_Examples", 0, u"Notes"), CString(u"grammar note"));
    EXPECT_EQ(Field(u"English", u"Source_My_Examples", 0, u"Notes"), CString(u"source-side note"));
    // The source side of My Examples is the English grammar table as well.
    doc.GetVerseNotes(11, 1, 1, FALSE, notes, fonts);
    EXPECT_EQ(notes, CString(u"grammar note"));

    // Working through another project's examples from the Analyzer.
    folder.Write(std::string("database \"Other.mdb\"\ntable Source_My_Examples\n") + TextFields +
        "  rows Verse\n    \"o1\"\n");
    doc.CurrentLanguage = u"Analyzer";
    doc.MyExamplesProject = u"Other";
    // With these two settings the source side leads to Source_My_Examples of the named project, no
    // longer to the English grammar table.
    doc.SaveVerseNote(11, 1, 1, FALSE, u"other's note", u"");
    EXPECT_EQ(Field(u"Other", u"Source_My_Examples", 0, u"Notes"), CString(u"other's note"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST(SavedDemoText, ANewProjectSavesTheDemoPassage)
{
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    // The project starts as a copy of the built sample, so Ruth's verse rows already exist; a save
    // to a missing row would add nothing.
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    const int ruth = CReferenceUtils::GetBookNumber(EnglishBible, u"Ruth");
    doc.CurrentAudience = 2;
    doc.SaveTargetVerse(EnglishBible, ruth, 1, 5, 2, u"Naomi remained alone.", FALSE);
    CString text;
    EXPECT_EQ(doc.GetVerseText(text, ruth, 1, 5, EnglishBible, u"English", FALSE, FALSE),
        CString(u"Ruth 1:5 Naomi remained alone."));
    EXPECT_TRUE(script.Messages().empty());
}

TEST(AudienceLines, ALastPieceWithoutLineEndIsNoLine)
{
    EXPECT_EQ(CQM1Doc::GetAudienceLine(u"a\r\nb", 1), CString(u"a"));
    EXPECT_EQ(CQM1Doc::GetAudienceLine(u"a\r\nb", 2), CString());
    EXPECT_EQ(CQM1Doc::GetAudienceLine(u"a\r\n\r\nc\r\n", 3), CString(u"c"));
    EXPECT_EQ(CQM1Doc::GetAudienceLine(u"a", 0), CString());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
