/*
 * Turns the parser's element and text events into one table at a time and remembers the last
 * section title met outside tables. A start tag opens a piece of state, characters fills the cell
 * or title buffer, and the end tag closes it: a cell is normalised and joined to the last row, a
 * table is marked complete, a title is stored. The start of the next table and the end of a title
 * paragraph both clear a finished table, so the caller must test IsTableReady and take the table
 * before either happens.
 */
#include "docx/reader/DocxSaxHandler.h"
#include "docx/reader/DocxTable.h"

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstdio>
#include <string_view>

namespace ZarnFileProcessing {

namespace {

using xercesc::XMLString;

// For elements the callers pass the local name, so the prefix plays no part. The whole name must
// agree: "t" does not match "tbl" or "tc".
bool Is(const XMLCh* name, const char16_t* expected)
{
    return XMLString::equals(name, reinterpret_cast<const XMLCh*>(expected));
}

constexpr char16_t kMarkupCompatibility[] = u"http://schemas.openxmlformats.org/markup-compatibility/2006";

// Name and namespace must both agree, so an element called Fallback in another vocabulary is still
// read.
bool IsFallback(const XMLCh* uri, const XMLCh* localname)
{
    return Is(localname, u"Fallback") && Is(uri, kMarkupCompatibility);
}

// White space as a regular expression's \s takes it.
bool IsPatternSpace(char16_t c)
{
    // The first range takes tab, line feed, vertical tab, form feed and carriage return. A
    // no-break space counts here, though IsCellWhitespace does not take it.
    return (c >= u'\t' && c <= u'\r') || c == u' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
        c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool IsLineTerminator(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

// The whole text matches ^\s*Grammar\s+Section\s+\d+:.*$ ("." not taking a
// line end). Written out rather than left to a regular expression engine,
// whose backtracking on a long piece of text could exhaust the stack.
bool IsSectionTitle(const std::u16string& text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto spaces = [&] {
        const std::size_t from = i;
        while (i < n && IsPatternSpace(text[i]))
            ++i;
        return i - from;
    };
    // Moves i only on a match. i never passes n, which compare needs, as it throws for a start
    // beyond the end.
    auto word = [&](std::u16string_view w) {
        if (text.compare(i, w.size(), w) != 0)
            return false;
        i += w.size();
        return true;
    };
    spaces();
    // Each call moves i, so their order is the pattern. In "Grammar Section 12: Nouns" i goes to
    // 7, 8, 15 and 16, the digits end at 18, and the colon stands there. No step has to go back,
    // because what one takes cannot begin the next.
    if (!word(u"Grammar") || spaces() == 0 || !word(u"Section") || spaces() == 0)
        return false;
    const std::size_t digitsFrom = i;
    while (i < n && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    if (i == digitsFrom || i >= n || text[i] != u':')
        return false;
    for (++i; i < n; ++i)
        if (IsLineTerminator(text[i]))
            return false;
    return true;
}

}  // namespace

bool DocxSaxHandler::IsTableReady(const std::u16string& sectionFilter) const
{
    // An empty filter takes any complete table. Otherwise the title must equal the filter exactly,
    // blanks included, since titles are stored as read.
    return (sectionFilter.empty() || sectionFilter == m_sectionTitle) && m_tableComplete;
}

DocxTable DocxSaxHandler::GetTable() const
{
    if (!m_tableComplete)
        throw FileProcessingException(2);
    return m_table;
}

std::u16string DocxSaxHandler::GetSectionTitle() const
{
    // ResetTitle leaves m_sectionTitle alone, so a title can still be asked for while the tables
    // below it are read.
    if (!m_titleComplete && m_sectionTitle.empty())
        throw FileProcessingException(3);
    return m_sectionTitle;
}

void DocxSaxHandler::ResetTable()
{
    // m_rowsAndCells is not reset, because its limit holds for the whole document.
    m_table.clear();
    m_cellText.clear();
    m_inTable = m_inCell = m_inText = m_paragraphEnded = m_tableComplete = false;
}

void DocxSaxHandler::ResetTitle()
{
    m_titleText.clear();
    m_titleComplete = m_collectingTitle = m_titleCandidate = false;
}

void DocxSaxHandler::Append(std::u16string& to, const XMLCh* chars, XMLSize_t length)
{
    // Tested before the append, so an oversized piece is never copied; exactly MaxCellText units
    // still pass.
    if (to.size() + length > DocxLimits::MaxCellText)
        throw FileProcessingException(12);
    to.append(reinterpret_cast<const char16_t*>(chars), length);
}

namespace {

// The w:val attribute of an element; empty when it has none.
std::u16string ValueOf(const xercesc::Attributes& attrs)
{
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i)
        if (Is(attrs.getLocalName(i), u"val"))
            return reinterpret_cast<const char16_t*>(attrs.getValue(i));
    return {};
}

}  // namespace

void DocxSaxHandler::startElement(
    const XMLCh* uri, const XMLCh* localname, const XMLCh* /*qname*/, const xercesc::Attributes& attrs)
{
    // The archive stream refuses such documents before the parser reads them;
    // this holds for any encoding it cannot look into.
    if (++m_depth > DocxLimits::MaxDepth || attrs.getLength() > DocxLimits::MaxAttributes)
        throw FileProcessingException(12);
    // Counting every element inside, not just the Fallback, shows endElement which end tag is the
    // Fallback's own: one holding a single paragraph goes 1, 2, 1, 0.
    if (m_fallbackDepth > 0 || IsFallback(uri, localname)) {
        ++m_fallbackDepth;
        return;
    }
    if (Is(localname, u"tbl")) {
        if (m_inTable)
            throw FileProcessingException(0);
        m_inTable = true;
        m_tableComplete = false;
        m_table.clear();
    }
    if (m_inTable) {
        if (Is(localname, u"r") && m_inCell) {
            // The run can start before the blank that parts two paragraphs is added. After "ab",
            // an underlined run "cd" in the next paragraph starts at 2, the text becomes "ab cd"
            // and the stretch (2, 3), which NormalizeCellText trims to (3, 2).
            m_runStart = static_cast<std::int32_t>(m_cellText.size());
        } else if (Is(localname, u"u") && m_runStart >= 0) {
            // m_runStart is -1 outside runs, so an underline set only on a paragraph's mark is not
            // taken for the text's.
            m_runUnderlined = true;
        } else if (Is(localname, u"t") && m_inCell) {
            // The blank waits for more text, so several empty paragraphs between two texts add one
            // blank.
            if (m_paragraphEnded) {
                m_cellText += u' ';
                m_paragraphEnded = false;
            }
            m_inText = true;
        } else if (Is(localname, u"gridSpan") && m_inCell) {
            const std::u16string value = ValueOf(attrs);
            std::int32_t span = 0;
            // "12" gives 1, then 12. The bound is tested before multiplying, so span stays at or
            // below 1000009 and cannot overflow. A character that is no digit, or a further digit
            // once the value is above 100000, drops it to 0, which then counts as a span of 1, as
            // a missing value does.
            for (char16_t ch : value) {
                if (ch < u'0' || ch > u'9' || span > 100000) {
                    span = 0;
                    break;
                }
                span = span * 10 + (ch - u'0');
            }
            m_cellSpan = span > 0 ? span : 1;
        } else if (Is(localname, u"vMerge") && m_inCell) {
            // Without a value the merge continues; "restart" begins one.
            m_cellContinued = ValueOf(attrs) != u"restart";
        } else if (Is(localname, u"tc")) {
            m_inCell = true;
            m_cellSpan = 1;
            m_cellContinued = false;
            if (m_table.empty())
                m_table.emplace_back();  // a cell before any row joins a row of its own
            // EndCell adds the cell, so the size here counts finished ones: the thousandth cell
            // finds 999 and passes, the next finds 1000 and is refused.
            if (m_table.back().size() >= DocxLimits::MaxCellsPerRow ||
                ++m_rowsAndCells > DocxLimits::MaxRowsAndCells)
                throw FileProcessingException(12);
        } else if (Is(localname, u"tr")) {
            if (m_table.size() >= DocxLimits::MaxRowsPerTable || ++m_rowsAndCells > DocxLimits::MaxRowsAndCells)
                throw FileProcessingException(12);
            m_table.emplace_back();
        } else if ((Is(localname, u"tab") || Is(localname, u"br") || Is(localname, u"cr")) && m_inCell &&
                   m_runStart >= 0) {
            // A tab or line break in a run parts the words around it, as the
            // person sees them; it is white space like any other.
            m_cellText += u' ';
        } else if (Is(localname, u"txbxContent") && m_inCell) {
            // A text box's paragraphs are paragraphs of their own within the cell.
            m_paragraphEnded = true;
        }
        // Paragraphs inside a table stop here, so cell text that looks like a section title never
        // starts one.
        return;
    }
    if (Is(localname, u"p"))
        m_titleCandidate = true;
}

void DocxSaxHandler::endElement(const XMLCh* /*uri*/, const XMLCh* localname, const XMLCh* /*qname*/)
{
    if (m_depth > 0)
        --m_depth;
    if (m_fallbackDepth > 0) {
        --m_fallbackDepth;
        return;
    }
    if (m_inTable) {
        if (Is(localname, u"t") && m_inCell) {
            m_inText = false;
        } else if (Is(localname, u"p") && m_inCell) {
            m_paragraphEnded = true;
        } else if (Is(localname, u"r") && m_inCell) {
            // Positions are those of the raw text, before normalisation. A run without text gives
            // length 0, which NormalizeCellText drops.
            if (m_runUnderlined && m_runStart >= 0)
                m_cellUnderlines.emplace_back(m_runStart, static_cast<std::int32_t>(m_cellText.size()) - m_runStart);
            m_runUnderlined = false;
            m_runStart = -1;
        } else if (Is(localname, u"txbxContent") && m_inCell) {
            m_paragraphEnded = true;
        } else if (Is(localname, u"tc")) {
            EndCell();
        } else if (Is(localname, u"tbl")) {
            m_inTable = false;
            m_tableComplete = true;
        }
        return;
    }
    if (Is(localname, u"p")) {
        m_titleCandidate = false;
        // An ordinary paragraph sets this back to false, so IsTitleComplete holds at most until
        // the next paragraph outside a table ends.
        m_titleComplete = m_collectingTitle;
        if (m_titleComplete) {
            m_sectionTitle = m_titleText;
            m_titleText.clear();
            // A table left from the section before would otherwise be reported as ready under the
            // new title.
            ResetTable();
        }
        m_collectingTitle = false;
    }
}

void DocxSaxHandler::EndCell()
{
    m_inCell = false;
    m_paragraphEnded = false;
    NormalizeCellText(m_cellText, m_characterMap, m_cellUnderlines);
    if (m_table.empty())
        m_table.emplace_back();
    m_table.back().push_back(DocxCell{m_cellText, m_cellUnderlines, m_cellSpan, m_cellContinued});
    m_cellText.clear();
    m_cellUnderlines.clear();
}

void DocxSaxHandler::characters(const XMLCh* chars, const XMLSize_t length)
{
    if (m_fallbackDepth > 0)
        return;
    if (m_titleCandidate) {
        std::u16string piece(reinterpret_cast<const char16_t*>(chars), length);
        // Only a paragraph's first piece of text is tested, and it must reach the colon. Later
        // pieces are added untested: "Grammar Section 3: " and "Verbs" give "Grammar Section 3:
        // Verbs".
        if (IsSectionTitle(piece)) {
            Append(m_titleText, chars, length);
            m_collectingTitle = true;
        }
        m_titleCandidate = false;
    } else if (m_collectingTitle) {
        Append(m_titleText, chars, length);
    } else if (m_inText) {
        // m_inText is set only within a t element, so field codes and line breaks between tags
        // stay out of the cell.
        Append(m_cellText, chars, length);
    }
}

void DocxSaxHandler::fatalError(const xercesc::SAXParseException& exc)
{
    // Set before the diagnostics test, so HadFatalError tells of the failure even when nothing is
    // printed. Nothing is thrown here; the caller has to ask.
    m_fatalError = true;
    if (!ReaderDiagnosticsOn())
        return;
    char* message = XMLString::transcode(exc.getMessage());
    std::printf("Fatal Error: %s at line: %llu\n", message, static_cast<unsigned long long>(exc.getLineNumber()));
    XMLString::release(&message);
}

void DocxSaxHandler::startDTD(const XMLCh*, const XMLCh*, const XMLCh*)
{
    throw FileProcessingException(1);
}

xercesc::InputSource* DocxSaxHandler::resolveEntity(const XMLCh*, const XMLCh*)
{
    throw FileProcessingException(1);
}

}  // namespace ZarnFileProcessing
