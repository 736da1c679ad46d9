/*
 * Checks the text CQM1Doc keeps beside the verses, by writing it through the doc and reading it
 * back through its getters or straight from the tables. The fixtures lay out database files in a
 * folder before each test, one by copying built files and the other from a script. The doc has one
 * current recordset, which raw reads move, so they open their table first. The database tests end
 * by checking that no message box appeared, so bad indexes and references must be refused
 * silently.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/RecordsetValues.h"
#include "platform/testing.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Texts = std::vector<CString>;

// A project from the template, with its 1000-row differences lists, beside
// the ontology's list.
class DifferenceLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        folder.CopyBuilt("Ontology.mdb");
    }
    // SourceText of a list's first rows.
    std::vector<int> SourceTexts(const CString& database, const CString& table, int rows)
    {
        // A failed open gives no values and a short table gives fewer, so a comparison with the
        // full list fails instead of touching a missing recordset.
        std::vector<int> values;
        if (!doc.OpenDatabase(database) || !doc.OpenTableRecordset(table))
            return values;
        for (int i = 0; i < rows && !doc.CurrentRecordset->IsEOF(); ++i, doc.CurrentRecordset->MoveNext())
            values.push_back(doc.CurrentRecordset->GetFieldValue(u"SourceText").ToLong());
        return values;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(DifferenceLists, DifferencesAreWrittenReadAndCleared)
{
    doc.SaveDifference2(0, u"Ruth 1:1", u"one", 4, 1);
    doc.SaveDifference2(1, u"Ruth 1:2", u"two", 7, 1);
    // Row 2 stays empty and the list of references stops there, so row 3 is not listed. Rows count
    // from 0, which puts 1000 and -1 just outside the list.
    doc.SaveDifference2(3, u"Ruth 1:4", u"after a gap", 4, 1);
    doc.SaveDifference2(1000, u"past the end", u"", 4, 1);
    doc.SaveDifference2(-1, u"before the start", u"", 4, 1);
    EXPECT_EQ(doc.GetDifferenceReferences(1, 4), u"Ruth 1:1,Ruth 1:2,");
    // Row 1 was saved with source text 7 but listed by the call with 4, so the number selects the
    // list and does not filter its rows.
    EXPECT_EQ(SourceTexts(u"English", u"DifferencesMultipleTexts", 2), (std::vector<int>{4, 7}));
    CString verse;
    EXPECT_EQ(doc.GetDifferenceVerse(verse, 1, 1, 4), u"two");
    // the last of the 1000 rows can be written too
    doc.SaveDifference2(999, u"last", u"", 4, 1);
    doc.ClearDifferences(1, 4);
    EXPECT_EQ(doc.GetDifferenceReferences(1, 4), u"");
    EXPECT_EQ(doc.GetDifferenceVerse(verse, 999, 1, 4), u"");
    EXPECT_EQ(SourceTexts(u"English", u"DifferencesMultipleTexts", 2), (std::vector<int>{-1, -1}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(DifferenceLists, TheKindAndTheSourceTextChooseTheList)
{
    doc.SaveDifference2(0, u"greek", u"", 1, 3);
    doc.SaveDifference2(0, u"hebrew", u"", 0, 5);
    doc.SaveDifference2(0, u"problem", u"", 4, 2);
    doc.SaveDifference2(0, u"ontology", u"", 4, 4);
    EXPECT_EQ(doc.GetDifferenceReferences(3, 1), u"greek,");
    EXPECT_EQ(doc.GetDifferenceReferences(0, 1), u"greek,");  // any kind but 1, 2 and 4
    // Source text 4 leads kind 3 to a list none of the four saves wrote; the ontology row has 4
    // too, but lies in another database.
    EXPECT_EQ(doc.GetDifferenceReferences(3, 4), u"");
    // Kinds 2 and 4 keep one list whatever the source text: both rows were saved with 4 and are
    // found with 0.
    EXPECT_EQ(doc.GetDifferenceReferences(2, 0), u"problem,");
    EXPECT_EQ(doc.GetDifferenceReferences(4, 0), u"ontology,");
    EXPECT_EQ(doc.GetDifferenceReferences(1, 0), u"");
    EXPECT_EQ(doc.GetDifferenceReferences(5, 0), u"hebrew,");
    // kinds 1-4 keep the verse's source text, the others none
    EXPECT_EQ(SourceTexts(u"English", u"DifferencesGreekNT", 1), (std::vector<int>{1}));
    EXPECT_EQ(SourceTexts(u"English", u"DifferencesHebrewOT", 1), (std::vector<int>{-1}));
    EXPECT_EQ(SourceTexts(u"Ontology", u"DifferencesMultipleTexts", 1), (std::vector<int>{4}));
    EXPECT_TRUE(script.Messages().empty());
}

// Verse rows of other databases: the video subtitles, the Duvu Zuzodiv
// Bible, the English Bible's analyses and the project's saved texts.
class VerseSideFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        const int chapterOne = CReferenceUtils::GetVerseCount(8, 1, 4);
        // The table runs two rows into chapter two. With 22 verses in chapter one there are 24
        // rows: 2:1 is row 23, and 2:3 would need row 25.
        std::string bible = "table Ruth\n  ID Counter\n  Verse Memo\n  AnalyzersBestAnalysis Memo\n"
                            "  \"Manual Analysis\" Memo\n  row times " +
            std::to_string(chapterOne + 2) + "\n  set 1 Verse=\"1:1\", AnalyzersBestAnalysis=\"best 1:1\"\n"
            "  set " + std::to_string(chapterOne + 1) + " Verse=\"2:1\", AnalyzersBestAnalysis=\"best 2:1\"\n";
        // In a raw string \r\n stays a backslash sequence, so turning it into line ends is left to
        // the script's reader.
        folder.Write("database \"Bible - DuvuZuzodiv.mdb\"\n" + bible + "database \"Bible.mdb\"\n" + bible +
            R"(database "VideoSubtitles.mdb"
table )" + CQM1Doc::NormaliseTableName(CReferenceUtils::GetBookName(1, 5)).ToUtf8() + R"(
  ID  Counter
  KJV Memo
  rows KJV
    "first subtitle"
    null
database "English.mdb"
table Target_EB_Ruth
  ID      Counter
  Verse   Memo
  Residue Memo
  rows Verse, Residue
    "first", "residue one\r\nresidue two\r\n"
    "one\r\ntwo", null
    "one\r\n\r\nthree\r\n", ""
table AlternativeAnalyses_EnglishBible
  ID                  Counter
  AlternativeAnalyses Memo
  rows AlternativeAnalyses
    "1,1&a^"
    "2,3&b^"
)");
        chapterOneVerses = chapterOne;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    int chapterOneVerses = 0;
};

TEST_F(VerseSideFields, VersesAreFoundByTheBiblesCountsWhateverTheCurrentText)
{
    // With 7 left as current, a lookup that counted verses by the current type instead of its own
    // text could land on another row.
    doc.CurrentSourceTextType = 7;
    EXPECT_EQ(doc.GetDuvuZuzodivVerse(8, 1, 1), u"1:1");
    EXPECT_EQ(doc.GetDuvuZuzodivVerse(8, 2, 1), u"2:1") << "the row after chapter one's last verse";
    EXPECT_EQ(doc.GetDuvuZuzodivVerse(8, 2, 3), u"") << "past the table's rows";
    EXPECT_EQ(doc.GetAnalyzersBestAnalysis(8, 2, 1, 4), u"best 2:1");
    EXPECT_EQ(doc.GetVideoSubtitleVerse(1, 1, 1), u"first subtitle");
    EXPECT_EQ(doc.GetVideoSubtitleVerse(1, 1, 2), u"");
    EXPECT_TRUE(script.Messages().empty());
    // references outside their source text open nothing
    const struct {
        int book, chapter, verse;
    } outside[] = {{11, 1, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {1, 500, 1}};
    for (const auto& r : outside)
        EXPECT_EQ(doc.GetVideoSubtitleVerse(r.book, r.chapter, r.verse), u"") << r.book << " " << r.chapter;
    EXPECT_EQ(doc.GetDuvuZuzodivVerse(67, 1, 1), u"");
    // One verse too many would land on the row of 2:1, so the verse has to be checked against its
    // chapter and not only against the table's end.
    EXPECT_EQ(doc.GetDuvuZuzodivVerse(8, 1, chapterOneVerses + 1), u"");
    EXPECT_EQ(doc.GetAnalyzersBestAnalysis(8, 1, 1, 5), u"") << "the subtitles keep no analyses";
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(VerseSideFields, AManualAnalysisIsWrittenWhereItIsRead)
{
    doc.SetManualAnalysis(8, 2, 1, 4, u"manual 2:1");
    // Ruth has four chapters, so this write has no row, and the next names a source text without
    // analyses. Reading 1:1 back empty shows that neither fell through to the first row.
    doc.SetManualAnalysis(8, 9, 1, 4, u"no such chapter");
    doc.SetManualAnalysis(8, 1, 1, 3, u"no analyses");
    EXPECT_EQ(doc.GetManualAnalysis(8, 2, 1, 4), u"manual 2:1");
    EXPECT_EQ(doc.GetManualAnalysis(8, 1, 1, 4), u"");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(VerseSideFields, AnAudiencesLineOfASavedVerse)
{
    const struct {
        int verse, audience;
        BOOL residue;
        LPCTSTR expected;
    } cases[] = {
        {1, 1, FALSE, u"first"}, {1, 2, FALSE, u""}, {1, 0, FALSE, u""},
        {1, 2, TRUE, u"residue two"}, {1, 3, TRUE, u""},
        {2, 1, FALSE, u"one"}, {2, 2, FALSE, u"two"}, {2, 1, TRUE, u""},
        {3, 2, FALSE, u""}, {3, 3, FALSE, u"three"}, {3, 4, FALSE, u""},
        {4, 1, FALSE, u""},  // no row for the verse
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.ReadSavedTargetVerse(4, 8, 1, c.verse, c.audience, c.residue), c.expected)
            << c.verse << " " << c.audience << " " << c.residue;
    EXPECT_EQ(doc.ReadSavedTargetVerse(8, 8, 1, 1, 1, FALSE), u"") << "no such source text";
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(VerseSideFields, AlternativeAnalysesAreEmptiedInEveryRow)
{
    doc.ClearAlternativeAnalyses();
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"AlternativeAnalyses_EnglishBible"));
    // The count shows that the rows were emptied and not deleted; with no rows the loop would
    // check nothing.
    int rows = 0;
    for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext(), ++rows)
        EXPECT_EQ(TextOf(*doc.CurrentRecordset, u"AlternativeAnalyses"), u"");
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(script.Messages().empty());
}

// The clause test over analysis texts: "~\tg " + a two-character category
// prefix + feature letters, the fourteenth letter at position 20.
CString Tag(const CString& letters) { return u"~\\wd x~\\tg c-" + letters; }

// In Tag's record letter n sits at position 6 + n, hence 20 for the fourteenth. With 13 letters
// that position already holds the clause's own tilde, and the clause still counts as marked. One
// marked clause is enough for the whole text, as the last case shows.
TEST(MarkedClauses, AClauseIsMarkedByItsFourteenthFeatureLetterOrATagTooShortForIt)
{
    const CString clause = u"~\\lu {";
    const struct {
        CString analysis;
        int expected;
    } cases[] = {
        {Tag(u"1234567890123G..") + clause, 1},
        {Tag(u"1234567890123o") + clause, 1},
        {Tag(u"1234567890123g..") + clause, 0},  // letters compare exactly
        {Tag(u"1234567890123.") + clause, 0},
        // a tag too short to hold the letter counts as marked
        {Tag(u"12") + clause, 1},
        {Tag(u"1234567890123") + clause, 1},
        {u"~\\wd word" + clause, 1},  // no tag record before the clause
        {clause + Tag(u"1234567890123S"), 0},  // a clause at the very start
        {Tag(u"1234567890123S"), 0},  // no clause at all
        {u"", 0},
        // the tag just before the clause counts, not an earlier one
        {Tag(u"1234567890123M") + Tag(u"1234567890123.") + clause, 0},
        {Tag(u"1234567890123.") + clause + Tag(u"1234567890123D") + clause, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQM1Doc::HasMarkedClauseIn(c.analysis), c.expected) << c.analysis.ToUtf8();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
