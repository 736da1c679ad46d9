// The Word-table reader on the Word fixtures (written as a word processor
// writes them): cell texts and underlined stretches as the fixtures' README
// gives them, damaged and hostile files refused, the look at the markup
// before the parser, and the cell normalisation on its own.
#include "docx/reader/CellText.h"
#include "docx/reader/DocxSaxHandler.h"
#include "docx/reader/ZarnFileProcessor.h"
#include "docx/reader/DocxTable.h"
#include "docx/reader/MarkupGuard.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unzip.h>
#include <zip.h>

#include "tests/support/WrittenDocx.h"
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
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

// Word writes no DOCTYPE: the spellout tables with one that declares
// nothing are refused all the same, as the reader refuses every DOCTYPE.
TEST(DocxTables, ADocumentWithADoctypeIsRefusedWhateverItDeclares)
{
    std::string xml;
    unzFile in = unzOpen64(Fixture("spellout-tables.docx").c_str());
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(unzLocateFile(in, "word/document.xml", 1), UNZ_OK);
    ASSERT_EQ(unzOpenCurrentFile(in), UNZ_OK);
    char buffer[8192];
    for (int n; (n = unzReadCurrentFile(in, buffer, sizeof buffer)) > 0;)
        xml.append(buffer, static_cast<std::size_t>(n));
    unzCloseCurrentFile(in);
    unzClose(in);
    const std::size_t root = xml.find("<w:document");
    ASSERT_NE(root, std::string::npos);
    xml.insert(root, "<!DOCTYPE w:document>\n");

    const std::string path = (std::filesystem::temp_directory_path() /
                                 ("zarn-doctype-" + std::to_string(::getpid()) + ".docx"))
                                 .string();
    WriteDocumentXml(path, xml);

    int code = -1;
    try {
        ReadAllDocxTables(path);
    } catch (const FileProcessingException& e) {
        code = e.GetCode();
    }
    std::filesystem::remove(path);
    EXPECT_EQ(code, 1);
}

// The markup of a document made in the test, wrapped as Word writes it.
std::string Body(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
        body + "</w:body></w:document>";
}

std::string Title(const std::string& text)
{
    return "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}

std::string Table(const std::string& name)
{
    return "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>" + name + "</w:t></w:r></w:p></w:tc></w:tr></w:tbl>";
}

// The names of the tables a reader with the section filter hands out.
std::vector<std::string> TablesInSection(const std::string& path, const std::u16string& filter)
{
    InitializeXmlPlatform();
    std::vector<std::string> names;
    {
        ZarnFileProcessor processor = filter.empty() ? ZarnFileProcessor(path) : ZarnFileProcessor(path, filter, {});
        for (auto it = processor.begin(); it != processor.end(); ++it)
            names.push_back(Utf8((*it)[0][0].text));
    }
    TerminateXmlPlatform();
    return names;
}

// A section title is a paragraph outside tables whose first piece of text is
// the whole title; one split into runs after "Grammar" is not one, and the
// tables under it stay in the section before. Reading every table passes
// over the titles.
TEST(DocxTables, SectionTitlesBetweenTablesMarkTheSectionsAndHideNoTable)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zarn-sections-" + std::to_string(::getpid()) + ".docx")).string();
    WriteDocumentXml(path, Body(Table("Before") + Title("Grammar Section 12: Verbs") + Table("Verbs 1") +
                                "<w:p><w:r><w:t>Grammar</w:t></w:r><w:r><w:t xml:space=\"preserve\"> Section 3: "
                                "Nouns</w:t></w:r></w:p>" +
                                Table("Verbs 2") + Title("  Grammar  Section 4: Adjectives") + Table("Adjectives") +
                                Title("Grammar Section: Unnumbered") + Table("Adjectives 2")));
    std::vector<std::string> all;
    for (const DocxTable& table : ReadAllDocxTables(path))
        all.push_back(Utf8(table[0][0].text));
    const struct {
        std::u16string filter;
        std::vector<std::string> expected;
    } cases[] = {
        {u"", {"Before", "Verbs 1", "Verbs 2", "Adjectives", "Adjectives 2"}},
        {u"Grammar Section 12: Verbs", {"Verbs 1", "Verbs 2"}},
        {u"  Grammar  Section 4: Adjectives", {"Adjectives", "Adjectives 2"}},
        {u"Grammar Section 3: Nouns", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.filter));
        EXPECT_EQ(TablesInSection(path, c.filter), c.expected);
    }
    std::filesystem::remove(path);
    EXPECT_EQ(all, cases[0].expected);
}

// Cells as the handler builds them from their paragraphs and runs: an
// underline in the paragraph's own properties marks nothing, paragraphs are
// parted by one blank however many ended, and blanks alone give no text.
TEST(DocxTables, CellTextsFromParagraphsAndRunsWrittenInTheTest)
{
    const struct {
        const char* cell;
        const char* expected;
    } cases[] = {
        {"<w:p><w:pPr><w:rPr><w:u w:val=\"single\"/></w:rPr></w:pPr><w:r><w:t>kuta</w:t></w:r></w:p>", "kuta"},
        {"<w:p><w:r><w:rPr><w:u w:val=\"none\"/></w:rPr><w:t>ku</w:t></w:r><w:r><w:t>ta</w:t></w:r></w:p>",
         "kuta u(0, 2)"},
        {"<w:p><w:r><w:t>a</w:t></w:r></w:p><w:p/><w:p><w:r><w:t>b</w:t></w:r></w:p>", "a b"},
        {"<w:p><w:r><w:t xml:space=\"preserve\">   </w:t></w:r></w:p><w:p><w:r><w:t xml:space=\"preserve\"> "
         "</w:t></w:r></w:p>",
         ""},
        {"<w:p><w:r><w:delText>old</w:delText><w:instrText>PAGE</w:instrText><w:t>new</w:t></w:r></w:p>", "new"},
    };
    std::string rows;
    for (const auto& c : cases)
        rows += "<w:tr><w:tc>" + std::string(c.cell) + "</w:tc></w:tr>";
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zarn-cells-" + std::to_string(::getpid()) + ".docx")).string();
    WriteDocumentXml(path, Body("<w:tbl>" + rows + "</w:tbl>"));
    const auto tables = ReadAllDocxTables(path);
    std::filesystem::remove(path);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].cell);
        ASSERT_EQ(tables[0][i].size(), 1u);
        EXPECT_EQ(Shown(tables[0][i][0]), cases[i].expected);
    }
}

// Asked for a table or a title it does not hold, the handler refuses.
TEST(DocxTables, AHandlerWithoutATableOrTitleRefusesToGiveOne)
{
    DocxSaxHandler handler;
    const auto code = [](auto ask) {
        try {
            ask();
        } catch (const FileProcessingException& e) {
            return e.GetCode();
        }
        return -1;
    };
    EXPECT_EQ(code([&] { handler.GetTable(); }), 2);
    EXPECT_EQ(code([&] { handler.GetSectionTitle(); }), 3);
    EXPECT_FALSE(handler.IsTitleComplete());
    EXPECT_FALSE(handler.IsTableReady(u""));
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
    // The parse error: its message, the line it was met on and a line end.
    const std::string fatal = written("bad-xml.docx");
    const std::size_t at = fatal.find("Fatal Error: ");
    ASSERT_NE(at, std::string::npos) << fatal;
    const std::size_t line = fatal.find(" at line: ", at);
    ASSERT_NE(line, std::string::npos) << fatal;
    EXPECT_GT(std::atoi(fatal.c_str() + line + 10), 0) << fatal;
    EXPECT_EQ(fatal.back(), '\n');
    EXPECT_EQ(written("no-such-file.docx"), "File not found or could not be opened");
    // The member's name is matched case for case; minizip's code for a name
    // it has not found follows.
    EXPECT_EQ(written("wrong-case-document-xml.docx"), " Unzip error.  Result Code: -100");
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

extern "C" void __asan_init() __attribute__((weak));

// Memory can run out before any limit is reached: the read then fails with
// the reader's error, which every caller catches. A child process with
// 32 MB to spare reads the large document until memory runs out. (Under
// AddressSanitizer the address space cannot be capped.)
TEST(DocxTables, RunningOutOfMemoryFailsTheRead)
{
    if (&__asan_init != nullptr)
        GTEST_SKIP() << "the address space of a sanitized process cannot be capped";
    const std::string large = Fixture("large.docx");
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::size_t held = 0;
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word;)
            if (word == "VmSize:") {
                status >> held;
                break;
            }
        const rlim_t cap = (held + 32 * 1024) * 1024;
        const rlimit limit{cap, cap};
        if (held == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(3);
        // The reads are kept until memory runs out inside one of them.
        std::vector<std::vector<DocxTable>> kept;
        kept.reserve(64);
        int result = 2;  // all read: the cap was too high to show anything
        try {
            for (int i = 0; i < 64; ++i)
                kept.push_back(ReadAllDocxTables(large));
        } catch (const FileProcessingException&) {
            result = 0;
        } catch (...) {
            result = 1;
        }
        _exit(result);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another exception left the reader; 2: the read did not run out";
}

TEST(DocxMarkupGuard, CountsDepthAndAttributesOfTheMarkupOnly)
{
    using V = MarkupGuard::Verdict;
    const auto nested = [](std::size_t depth, const std::string& inner = "") {
        std::string xml;
        for (std::size_t i = 0; i < depth; ++i)
            xml += "<w:p>";
        xml += inner;
        for (std::size_t i = 0; i < depth; ++i)
            xml += "</w:p>";
        return xml;
    };
    const auto attributes = [](std::size_t n) {
        std::string xml = "<w:p";
        for (std::size_t i = 0; i < n; ++i)
            xml += " a" + std::to_string(i) + (i % 2 ? "='1'" : "=\"1\"");
        return xml + "/>";
    };
    const std::size_t deepest = DocxLimits::MaxDepth, most = DocxLimits::MaxAttributes;
    struct Case {
        const char* what;
        std::string xml;
        V verdict;
    } cases[] = {
        {"as deep as allowed", nested(deepest), V::Fine},
        {"one deeper", nested(deepest + 1), V::TooDeep},
        {"siblings and empty elements do not add up", nested(deepest - 1, std::string(4000, ' ') + "<w:r/><w:r/>" +
                                                                             nested(1) + "<w:br />"),
            V::Fine},
        {"as many attributes as allowed", attributes(most), V::Fine},
        {"one more", attributes(most + 1), V::TooManyAttributes},
        {"markup inside a comment, a CDATA section, an instruction and values is none",
            "<?xml version=\"1.0\"?><!-- <a><b><c> \" ' -- --><w:t><![CDATA[<x><y>]]></w:t><?pi <z>?>"
            "<w:p w:val=\"a>b/\" w:x='<q'>" + nested(deepest - 1) + "</w:p>",
            V::Fine},
        {"a DOCTYPE", "<?xml version=\"1.0\"?><!DOCTYPE w:document><w:document/>", V::Doctype},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole, a byte at a time, and as UTF-16 in both byte orders.
        MarkupGuard whole, bytes, little, big;
        const auto* data = reinterpret_cast<const std::uint8_t*>(c.xml.data());
        EXPECT_EQ(whole.Feed(data, c.xml.size()), c.verdict);
        V last = V::Fine;
        for (std::size_t i = 0; i < c.xml.size(); ++i)
            last = bytes.Feed(data + i, 1);
        EXPECT_EQ(last, c.verdict);
        std::string le = "\xff\xfe", be = "\xfe\xff";
        for (char ch : c.xml) {
            le += std::string{ch, '\0'};
            be += std::string{'\0', ch};
        }
        EXPECT_EQ(little.Feed(reinterpret_cast<const std::uint8_t*>(le.data()), le.size()), c.verdict);
        // Split inside a code unit.
        big.Feed(reinterpret_cast<const std::uint8_t*>(be.data()), 3);
        EXPECT_EQ(big.Feed(reinterpret_cast<const std::uint8_t*>(be.data()) + 3, be.size() - 3), c.verdict);
    }
}

// The one-pass normalisation against the deletions one at a time, each
// moving the stretches, on random cells of letters, blanks, tabs and line
// ends with stretches anywhere, also past the text.
TEST(DocxCellText, OnePassMovesTheStretchesAsDeletionsOneByOneDo)
{
    std::mt19937 random(20261230);
    const std::u16string alphabet = u"ab  \t\r\n\u00a0";
    for (int round = 0; round < 2000; ++round) {
        std::u16string text;
        for (int n = static_cast<int>(random() % 24); n > 0; --n)
            text += alphabet[random() % alphabet.size()];
        Underlines underlines;
        for (int n = static_cast<int>(random() % 4); n > 0; --n)
            underlines.emplace_back(random() % (text.size() + 3), random() % 6);

        std::u16string expected = text;
        Underlines expectedUnderlines = underlines;
        bool after = false;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (IsCellWhitespace(expected[i])) {
                if (after || i == 0) {
                    DeleteCellCharacter(expected, i, expectedUnderlines);
                    --i;
                } else {
                    expected[i] = u' ';
                }
                after = true;
            } else {
                after = false;
            }
        }
        if (!expected.empty() && IsCellWhitespace(expected.back()))
            DeleteCellCharacter(expected, expected.size() - 1, expectedUnderlines);
        Underlines trimmed;
        const auto blank = [&](std::int32_t i) {
            return i >= 0 && i < static_cast<std::int32_t>(expected.size()) && IsCellWhitespace(expected[i]);
        };
        for (auto [start, length] : expectedUnderlines) {
            if (length == 0)
                continue;
            if (blank(start))
                ++start, --length;
            if (length > 0 && blank(start + length - 1))
                --length;
            trimmed.emplace_back(start, length);
        }

        SCOPED_TRACE(Utf8(text));
        const Underlines given = underlines;
        NormalizeCellText(text, {}, underlines);
        ASSERT_EQ(text, expected);
        ASSERT_EQ(underlines, trimmed) << "from " << ::testing::PrintToString(given);
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
