// The Word-table reader on documents written by a real word processor: cell
// texts and underlined stretches as the fixtures' README gives them, damaged
// and hostile files refused, and the cell normalisation on its own.
#include "docx/reader/CellText.h"
#include "docx/reader/DocxTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
namespace ZARN_UNITY_ID {

namespace {

using namespace ZarnFileProcessing;

std::string Fixture(const char* name)
{
    return std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/" + name;
}

std::string Utf8(const std::u16string& s)
{
    return CString(s.c_str(), static_cast<int>(s.size())).ToUtf8();
}

// A cell's text, with its stretches as " u(start, length)" after it.
std::string Shown(const DocxCell& cell)
{
    std::string out = Utf8(cell.text);
    for (const auto& [start, length] : cell.underlines)
        out += " u(" + std::to_string(start) + ", " + std::to_string(length) + ")";
    return out;
}

int FailureCode(const char* name)
{
    try {
        ReadAllDocxTables(Fixture(name));
    } catch (const FileProcessingException& e) {
        return e.GetCode();
    }
    return -1;
}

TEST(DocxTables, SpelloutTablesReadAsTheWordProcessorShowsThem)
{
    const auto tables = ReadAllDocxTables(Fixture("spellout-tables.docx"));
    ASSERT_EQ(tables.size(), 8u);
    EXPECT_EQ(Utf8(tables[0][0][0].text), "Spellout Nouns (suffixes): Possessor");
    EXPECT_EQ(tables[0].size(), 4u);
    EXPECT_EQ(tables[1].size(), 20u);
    EXPECT_EQ(Utf8(tables[2][0][0].text), "Spellout Nouns (prefixes): Noun Class");
    EXPECT_EQ(Utf8(tables[2][2][2].text), "");
    EXPECT_EQ(Utf8(tables[2][3][2].text), "");
    EXPECT_EQ(Utf8(tables[3][4][1].text), "ἀμείνων");
    EXPECT_EQ(Utf8(tables[3][4][2].text), "ἄριστος");
    EXPECT_EQ(Utf8(tables[4][1][1].text), "אֲנִי");
    EXPECT_EQ(Utf8(tables[4][6][1].text), "אֲנַחְנוּ (anachnu)");
    EXPECT_EQ(Utf8(tables[7][0][0].text), "");
    EXPECT_EQ(Utf8(tables[7][1][1].text), "Forms checked with two speakers.");

    // Runs, underlines, tabs, breaks, paragraphs, footnotes, tracked changes
    // and fields, by (row, cell) counted from 1 as the README counts them.
    struct Case {
        int row, cell;
        const char* expected;
    } cases[] = {
        {2, 2, "orang u(3, 2)"},
        {2, 3, "batang u(2, 2)"},
        {2, 4, "para x orang u(0, 4) u(7, 5)"},
        // A tab or a line break parts the words as the person sees them.
        {3, 2, "ekor besar"},
        {3, 3, "dua ekor"},
        {3, 4, "Noun Forms"},
        {4, 2, "a b u(2, 0)"},
        {4, 3, "buah bulat u(5, 5)"},
        {4, 4, "a b"},
        {5, 2, "lembar"},
        {5, 3, "-nya"},
        {5, 4, "hal. 2"},
        {6, 2, "a \u00a0 b"},
        {6, 3, "butir kecil u(0, 5) u(6, 5)"},
        {6, 4, "Nouns u(2, 2)"},
    };
    const DocxTable& runs = tables[5];
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + ", cell " + std::to_string(c.cell));
        ASSERT_LT(c.row - 1, static_cast<int>(runs.size()));
        ASSERT_LT(c.cell - 1, static_cast<int>(runs[c.row - 1].size()));
        EXPECT_EQ(Shown(runs[c.row - 1][c.cell - 1]), c.expected);
    }
}

TEST(DocxTables, RowsKeepTheirOwnCellCountsAndNamesTheirFirstCell)
{
    struct Case {
        const char* file;
        std::size_t tables;
        int table;                      // 0-based
        std::vector<std::size_t> cells;  // cells per row of that table
        const char* name;
    } cases[] = {
        {"merged-cells.docx", 2, 0, {4, 3, 4, 4, 4, 4, 2}, "Spellout Nouns (suffixes): Case"},
        {"merged-cells.docx", 2, 1, {3, 3, 3, 4}, "Spellout Verbs: Merged Block"},
        {"phrase-builder.docx", 4, 0, {4, 4, 4, 4, 4, 4, 4, 4}, "Phrase Builder Nouns: Participant Tracking"},
        {"phrase-builder-errors.docx", 10, 5, {4, 4}, "Phrase Builder Nouns:"},
        {"verse-lookup.docx", 5, 4, {3, 2}, "Reference"},
        {"limits.docx", 6, 0, std::vector<std::size_t>(20, 50), "Spellout Verbs (suffixes): Twenty By Fifty"},
        {"limits.docx", 6, 5, std::vector<std::size_t>(101, 4), "Phrase Builder Nouns: One Hundred And One Rows"},
        {"large.docx", 200, 199, std::vector<std::size_t>(20, 6), "Spellout Nouns: Layer 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " table " + std::to_string(c.table));
        const auto tables = ReadAllDocxTables(Fixture(c.file));
        ASSERT_EQ(tables.size(), c.tables);
        const DocxTable& table = tables[c.table];
        std::vector<std::size_t> cells;
        for (const auto& row : table)
            cells.push_back(row.size());
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(Utf8(table[0][0].text), c.name);
    }
}

TEST(DocxTables, MergedCellsTextBoxesAndEllipsesAsWritten)
{
    const auto merged = ReadAllDocxTables(Fixture("merged-cells.docx"));
    EXPECT_EQ(Utf8(merged[0][1][1].text), "-a");
    EXPECT_EQ(Utf8(merged[0][3][2].text), "");  // continuation of "-au"
    EXPECT_EQ(Utf8(merged[0][5][0].text), "");  // continuation of the label
    EXPECT_EQ(Utf8(merged[0][6][1].text), "-a (all numbers)");
    // The merges themselves: spans of columns, continuations of the cell above.
    const auto merges = [](const DocxRow& row) {
        std::vector<std::pair<int, bool>> m;
        for (const DocxCell& cell : row)
            m.emplace_back(cell.span, cell.continued);
        return m;
    };
    using M = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(merges(merged[0][1]), (M{{1, false}, {2, false}, {1, false}}));
    EXPECT_EQ(merges(merged[0][3]), (M{{1, false}, {1, false}, {1, true}, {1, false}}));
    EXPECT_EQ(merges(merged[0][5]), (M{{1, true}, {1, false}, {1, false}, {1, false}}));
    EXPECT_EQ(merges(merged[0][6]), (M{{1, false}, {3, false}}));
    EXPECT_EQ(merges(merged[1][0]), (M{{2, false}, {1, false}, {1, false}}));
    EXPECT_EQ(merges(merged[1][2]), (M{{1, false}, {2, true}, {1, false}}));

    // A text box is written twice (a drawing and its fallback): read once,
    // as a paragraph of its own.
    const auto boxed = ReadAllDocxTables(Fixture("textbox-in-cell.docx"));
    ASSERT_EQ(boxed.size(), 1u);
    EXPECT_EQ(Utf8(boxed[0][1][1].text), "a b boxed");

    const auto phrases = ReadAllDocxTables(Fixture("phrase-builder.docx"));
    EXPECT_EQ(Utf8(phrases[0][6][1].text), "[{demonstrative} itu] [(rumah)] [di sana] [yang besar]…[lain]");
    EXPECT_EQ(Utf8(phrases[0][3][0].text), "--Subsequent Mentions--");
}

TEST(DocxTables, ADocumentWithoutTablesGivesNoneAndANestedTableRefusesTheWhole)
{
    EXPECT_TRUE(ReadAllDocxTables(Fixture("no-tables.docx")).empty());
    EXPECT_EQ(FailureCode("nested-table.docx"), 0);
}

TEST(DocxTables, DamagedAndHostileDocumentsAreRefused)
{
    struct Case {
        const char* file;
        int code;
    } cases[] = {
        {"truncated.docx", 11},
        {"not-a-zip.docx", 11},
        {"missing-document-xml.docx", 11},
        {"wrong-case-document-xml.docx", 11},
        {"bad-prolog.docx", 1},
        {"empty-document-xml.docx", 1},
        {"crc-mismatch.docx", 4},
        {"corrupt-data.docx", 7},
        // Damage after complete tables is damage all the same: never a
        // shorter document that looks whole.
        {"bad-xml.docx", 1},
        {"truncated-xml.docx", 1},
        // A DOCTYPE is refused before any entity in it is expanded or fetched.
        {"entity-expansion.docx", 1},
        {"external-entity.docx", 1},
        {"no-such-file.docx", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(FailureCode(c.file), c.code);
    }
    // The reader leaves nothing behind: a sound document reads afterwards.
    EXPECT_EQ(ReadAllDocxTables(Fixture("spellout-tables.docx")).size(), 8u);
}

TEST(DocxTables, ACallerMayBracketTheReadsWithThePlatformCallsOrNot)
{
    InitializeXmlPlatform();
    EXPECT_EQ(ReadAllDocxTables(Fixture("phrase-builder.docx")).size(), 4u);
    EXPECT_EQ(FailureCode("nested-table.docx"), 0);
    TerminateXmlPlatform();
    EXPECT_EQ(ReadAllDocxTables(Fixture("phrase-builder.docx")).size(), 4u);
}

// The reader's step lines are for someone looking into a file: a read
// writes nothing unless they are asked for.
TEST(DocxTables, DiagnosticLinesAreWrittenOnlyWhenAsked)
{
    const auto written = [](const char* name) {
        testing::internal::CaptureStdout();
        FailureCode(name);
        std::fflush(stdout);
        return testing::internal::GetCapturedStdout();
    };
    const bool before = ReaderDiagnosticsOn();
    SetReaderDiagnostics(false);
    EXPECT_EQ(written("phrase-builder.docx"), "");
    EXPECT_EQ(written("bad-xml.docx"), "");
    EXPECT_EQ(written("no-such-file.docx"), "");
    SetReaderDiagnostics(true);
    EXPECT_EQ(written("phrase-builder.docx"), "primary xml file locatedprimary xml file opened");
    EXPECT_NE(written("bad-xml.docx").find("Fatal Error: "), std::string::npos);
    EXPECT_EQ(written("no-such-file.docx"), "File not found or could not be opened");
    SetReaderDiagnostics(before);
}

TEST(DocxCellText, WhitespaceCollapsesAndStretchesFollow)
{
    struct Case {
        std::u16string text;
        Underlines underlines;
        std::u16string expected;
        Underlines expectedUnderlines;
    } cases[] = {
        {u"  Nouns \t ", {}, u"Nouns", {}},
        {u"a  \u00a0  b", {}, u"a \u00a0 b", {}},
        {u"a  b", {{1, 2}}, u"a b", {{2, 0}}},
        {u"   ", {{0, 3}}, u"", {}},
        {u"\r\nx\ty ", {{2, 3}}, u"x y", {{0, 3}}},
        {u" ab  cd ", {{1, 2}, {5, 3}}, u"ab cd", {{0, 2}, {3, 2}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        NormalizeCellText(c.text, {}, c.underlines);
        EXPECT_EQ(c.text, c.expected);
        EXPECT_EQ(c.underlines, c.expectedUnderlines);
    }
    // A mapped character is never white space.
    std::u16string mapped = u"a\u0001 b";
    Underlines none;
    NormalizeCellText(mapped, {{u'\u0001', u'!'}}, none);
    EXPECT_EQ(mapped, u"a! b");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
