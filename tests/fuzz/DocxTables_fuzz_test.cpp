// The Word-table reader on mutated documents: the XML of real documents with
// characters, tags and pieces inserted, deleted and spliced, and the bytes of
// whole .docx files damaged. Whatever it reads must be tables whose cells
// keep the normalised form, and it must refuse the rest with its error.
#include "docx/reader/DocxTable.h"

#include <unzip.h>
#include <zip.h>

#include "tests/support/WrittenDocx.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fuzz/Fuzz.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using namespace ZarnFileProcessing;

// Builds the path from the source directory fixed at compile time, so the tests find their
// fixtures from any working directory.
std::string Fixture(const char* name)
{
    return std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/" + name;
}

// Unpacks one member of a zip archive into memory. An archive that does not open, or a member that
// is not found, gives an empty string and no failure, so the caller has to check for that.
std::string Member(const std::string& archive, const char* name)
{
    std::string bytes;
    unzFile zip = unzOpen64(archive.c_str());
    if (!zip)
        return bytes;
    // The 1 asks minizip for a case-sensitive match of the member name.
    if (unzLocateFile(zip, name, 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[8192];
        int n;
        // A result of 0 is the end of the member and a negative one an error. Both end the loop,
        // and an error keeps the bytes read so far.
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<std::size_t>(n));
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return bytes;
}

void WriteDocx(const std::string& path, const std::string& documentXml) { WriteDocumentXml(path, documentXml); }

// The normalised form: no blank at either end, no two blanks in a row, no
// tab or line end, and every stretch within the text.
void ExpectNormalised(const std::vector<DocxTable>& tables)
{
    // A failed ASSERT returns from this function alone, so each test looks at HasFatalFailure()
    // after the watchdog step and stops there.
    for (const auto& table : tables)
        for (const auto& row : table)
            for (const auto& cell : row) {
                const std::u16string& t = cell.text;
                ASSERT_TRUE(t.empty() || (t.front() != u' ' && t.back() != u' '));
                ASSERT_EQ(t.find(u"  "), std::u16string::npos);
                ASSERT_EQ(t.find_first_of(u"\t\r\n"), std::u16string::npos);
                for (const auto& [start, length] : cell.underlines) {
                    // Both signs are checked before the casts below, since a negative value would
                    // turn into a huge unsigned one.
                    ASSERT_GE(start, 0);
                    ASSERT_GE(length, 0);
                    ASSERT_LE(static_cast<std::size_t>(start) + static_cast<std::size_t>(length), t.size() + 1);
                }
            }
}

// Gives each test a scratch directory. The process id in its name keeps test processes running at
// the same time out of each other's files.
class DocxFuzz : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("zarn-docx-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code overload reports a failed removal there instead of throwing, so leftovers
        // do not fail the test.
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    std::filesystem::path m_dir;
};

TEST_F(DocxFuzz, MutatedDocumentXmlReadsAsNormalisedTablesOrIsRefused)
{
    std::vector<CString> samples;
    for (const char* file : {"merged-cells.docx", "textbox-in-cell.docx", "nested-table.docx"})
        samples.push_back(CString::FromUtf8(Member(Fixture(file), "word/document.xml")));
    // Member() returns an empty string on failure, and mutating empty samples would hardly
    // exercise the reader.
    for (const CString& s : samples)
        ASSERT_FALSE(s.IsEmpty());
    fuzz::Mutator mutator(samples,
        {u"<w:tbl>", u"</w:tbl>", u"<w:tr>", u"</w:tr>", u"<w:tc>", u"</w:tc>", u"<w:p>", u"</w:p>", u"<w:r>",
            u"</w:r>", u"<w:t>", u"</w:t>", u"<w:u/>", u"<w:tab/>", u"<w:br/>", u"&amp;", u"&#x0;", u"<!DOCTYPE x>",
            u"<mc:Fallback>", u"</mc:Fallback>", u"\u00a0", u" ", u"<", u">", u"\""});
    fuzz::Watchdog watchdog;
    const std::string path = Path("mutated.docx");
    int read = 0;
    for (int i = 0; i < 1000; ++i) {
        const CString input = mutator.Next();
        WriteDocx(path, input.ToUtf8());
        if (HasFatalFailure())
            return;
        // The step is labelled with its iteration number, not its XML. The mutator's seed is
        // fixed, so the number is enough to make the same input again. The watchdog prints labels
        // in hex: iteration 12 shows as "0031 0032".
        watchdog.Run("ReadAllDocxTables (document.xml)", CString::FromUtf8(std::to_string(i)), [&] {
            try {
                ExpectNormalised(ReadAllDocxTables(path));
                ++read;
            } catch (const FileProcessingException& e) {
                // A refusal counts as correct only with a code from 0 to 12. An exception of
                // another type is not caught here and fails the test.
                ASSERT_GE(e.GetCode(), 0);
                ASSERT_LE(e.GetCode(), 12);
            }
        });
        if (HasFatalFailure())
            return;
    }
    // Without this the test would also pass if every mutated document were refused and no table
    // were ever checked.
    EXPECT_GT(read, 0);
}

TEST_F(DocxFuzz, DamagedArchiveBytesAreRefusedOrRead)
{
    std::ifstream in(Fixture("spellout-tables.docx"), std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(original.empty());
    std::mt19937 random(20261228);
    fuzz::Watchdog watchdog;
    const std::string path = Path("damaged.docx");
    for (int i = 0; i < 1000; ++i) {
        std::string bytes = original;
        // One to eight damages, which build on each other. Each is an overwritten byte, a deletion
        // of up to 64 bytes, an insertion of up to 16 copies of one byte, or a truncation that
        // keeps at least one byte.
        for (int n = 1 + static_cast<int>(random() % 8); n > 0; --n) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 4) {
            case 0: bytes[at] = static_cast<char>(random()); break;
            case 1: bytes.erase(at, 1 + random() % 64); break;
            case 2: bytes.insert(at, 1 + random() % 16, static_cast<char>(random())); break;
            default: bytes.resize(at + 1); break;
            }
            // A truncation to one byte followed by a deletion leaves nothing, and the next round's
            // random() % bytes.size() would then divide by zero.
            if (bytes.empty())
                bytes = "x";
        }
        {
            // The inner scope closes the stream, so the bytes are flushed to the file before the
            // reader opens it.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        watchdog.Run("ReadAllDocxTables (archive)", CString::FromUtf8(std::to_string(i)), [&] {
            try {
                ExpectNormalised(ReadAllDocxTables(path));
            } catch (const FileProcessingException&) {
            }
        });
        if (HasFatalFailure())
            return;
    }
}

// Documents built to make the reader take time or memory out of all
// proportion to their size. Each is read, or refused with the reader's error,
// within the watchdog's time and within a few times its unpacked size.
TEST_F(DocxFuzz, HostileDocumentsTakeBoundedTimeAndMemory)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
                             "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    const std::string tail = "</w:body></w:document>";
    const auto repeat = [](const std::string& piece, std::size_t n) {
        std::string out;
        out.reserve(piece.size() * n);
        for (std::size_t i = 0; i < n; ++i)
            out += piece;
        return out;
    };
    const auto oneCell = [&](const std::string& content) {
        return head + "<w:tbl><w:tr><w:tc><w:p>" + content + "</w:p></w:tc></w:tr></w:tbl>" + tail;
    };
    std::string attributes;
    // The names a0, a1 and so on all differ, because a repeated attribute name would make the XML
    // ill-formed and could get it refused for that reason instead. Together they come to about 1.1
    // MB.
    for (int i = 0; i < 100000; ++i)
        attributes += " a" + std::to_string(i) + "=\"1\"";

    constexpr int kRuns = 200000;
    struct Case {
        const char* what;
        std::string xml;
        int code;  // -1: read
    } cases[] = {
        // Each run's blanks and tab are deleted but one: the stretches of the
        // cell move once per deletion unless that is done in one pass.
        {"underlined runs with blanks and tabs",
            oneCell(repeat("<w:r><w:rPr><w:u w:val=\"single\"/></w:rPr><w:t xml:space=\"preserve\">a  </w:t>"
                           "<w:tab/></w:r>",
                kRuns)),
            -1},
        {"deeply nested paragraphs", head + repeat("<w:p>", 100000) + repeat("</w:p>", 100000) + tail, 12},
        {"an element with a hundred thousand attributes", head + "<w:p" + attributes + "/>" + tail, 12},
        {"millions of empty cells",
            head + "<w:tbl>" + repeat("<w:tr>" + repeat("<w:tc/>", 1000) + "</w:tr>", 5000) + "</w:tbl>" + tail,
            12},
        {"millions of empty rows", head + repeat("<w:tbl>" + repeat("<w:tr/>", 9000) + "</w:tbl>", 500) + tail, 12},
    };
    const std::size_t times = fuzz::UnderAddressSanitizer() ? 8 : 4;
    fuzz::Watchdog watchdog;
    const std::string path = Path("hostile.docx");
    // The reference is not const because the loop empties each case's XML once it is written.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t unpacked = c.xml.size();
        WriteDocx(path, c.xml);
        if (HasFatalFailure())
            return;
        // Swapping with a temporary frees the buffer, where clear() may keep its capacity. The
        // size had to be taken before this.
        std::string().swap(c.xml);
        // The 64 MB floor keeps small documents from getting a tiny limit. The nested paragraphs
        // are about 1.1 MB, so four times that falls under the floor, while the underlined runs
        // are about 18 MB and get about 72 MB.
        const std::size_t limit = std::max<std::size_t>(64u << 20, times * unpacked);
        // Stays -1 unless the reader throws, which matches the mark for "read" in the cases.
        int code = -1;
        std::vector<DocxTable> tables;
        watchdog.RunWithin(c.what, CString::FromUtf8(c.what), limit, [&] {
            try {
                tables = ReadAllDocxTables(path);
            } catch (const FileProcessingException& e) {
                code = e.GetCode();
            }
        });
        EXPECT_EQ(code, c.code);
        // The contents are checked only where reading was both expected and achieved. An
        // unexpected refusal has already been reported by the line above.
        if (c.code < 0 && code < 0) {
            ASSERT_EQ(tables.size(), 1u);
            const DocxCell& cell = tables[0].at(0).at(0);
            // Each run's "a", two blanks and tab shrink to "a ", two units, and the last blank is
            // trimmed from the end of the cell: 2 * 200000 - 1 = 399999.
            EXPECT_EQ(cell.text.size(), 2u * kRuns - 1);
            // The blank between two runs belongs to no stretch, so neighbouring stretches stay
            // apart and there is one for each run.
            ASSERT_EQ(cell.underlines.size(), static_cast<std::size_t>(kRuns));
            // Each run leaves "a " of which the stretch keeps the "a".
            for (int i = 0; i < kRuns; ++i)
                ASSERT_EQ(cell.underlines[i], std::make_pair(2 * i, 1)) << "run " << i;
        }
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
