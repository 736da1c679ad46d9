#pragma once
// The tables of a Word document as plain text: rows of cells in document
// order, each cell's text normalised (paragraphs joined by one blank, runs of
// white space made one blank, no blank at either end) with the stretches of
// it that were underlined. Rows are not padded; by the convention of every
// reader of these tables, a table's name is the text of its first cell.
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZarnFileProcessing {

struct DocxCell {
    std::u16string text;
    // (start, length) in UTF-16 units of `text`, in the order of the runs
    // that made them.
    std::vector<std::pair<std::int32_t, std::int32_t>> underlines;
    // Merges as Word writes them: the number of grid columns the cell spans,
    // and whether it only continues the cell above it (its text is then
    // empty, the text being the one above). Readers that lay cells out by
    // column need both.
    std::int32_t span = 1;
    bool continued = false;

    bool operator==(const DocxCell&) const = default;
};

using DocxRow = std::vector<DocxCell>;
using DocxTable = std::vector<DocxRow>;
using CharacterMap = std::map<char16_t, char16_t>;

// The reader's one error. Codes:
//   0 a table inside a table, 1 the XML could not be parsed (the document is
//   malformed, truncated or declares a DOCTYPE), 2 no complete table held,
//   3 no section title held, 4 checksum error of the archive member,
//   5-10 the decompression failed (zlib codes -1 to -6), 11 any other failure
//   of the archive (not a zip, no "word/document.xml", member too large),
//   12 the document is beyond what the reader takes: more tables, rows or
//   cells than DocxLimits allows, elements nested too deeply or with too
//   many attributes, or more memory than could be had.
class FileProcessingException : public virtual std::exception {
public:
    explicit FileProcessingException(int code) : m_code(code) {}
    int GetCode() const { return m_code; }

private:
    int m_code;
};

// What one document may hold. A damaged or hostile file must not make the
// reader take unbounded time or memory; real documents stay far below these
// (the largest tables the imports take have a few hundred rows).
struct DocxLimits {
    static constexpr std::uint64_t MaxMemberBytes = 256ull * 1024 * 1024;
    static constexpr std::size_t MaxTables = 10000;
    static constexpr std::size_t MaxRowsPerTable = 10000;
    static constexpr std::size_t MaxCellsPerRow = 1000;
    // Rows and cells of the whole document together: each costs memory
    // whether it holds text or not, and an empty one is a few bytes of XML.
    static constexpr std::size_t MaxRowsAndCells = 1000000;
    static constexpr std::size_t MaxCellText = 1 << 20;
    // Word nests a few dozen elements deep (a table in a text box in a
    // table still stays well inside this) and writes a few dozen attributes
    // on its root, fewer elsewhere.
    static constexpr std::size_t MaxDepth = 256;
    static constexpr std::size_t MaxAttributes = 256;
};

// Calls of the XML platform; they are counted, so pairs may nest.
void InitializeXmlPlatform();
void TerminateXmlPlatform();

// The reader's diagnostic lines (the archive's steps, the parser's fatal
// errors) go to standard output only while this is on: they are for someone
// looking into a file, not for every read. On from the start when the
// environment variable ZARN_DOCX_DIAGNOSTICS is set.
void SetReaderDiagnostics(bool on);
bool ReaderDiagnosticsOn();

// Every table of "word/document.xml" of the .docx file at `path` (UTF-8), in
// document order. Raises FileProcessingException; a well-formed document
// without tables gives an empty list. Brackets its own use of the XML
// platform, so a caller that forgets to still leaves it as it was.
std::vector<DocxTable> ReadAllDocxTables(const std::string& path);
std::vector<DocxTable> ReadAllDocxTables(const std::string& path, const CharacterMap& characterMap);

}  // namespace ZarnFileProcessing
