#pragma once
// The SAX2 handler that builds the tables of "word/document.xml" one at a
// time: tables, rows, cells, runs and their text, each cell normalised when it
// ends, and the section titles ("Grammar Section 3: ...") between tables.
#include <xercesc/sax2/DefaultHandler.hpp>

#include "docx/reader/CellText.h"

namespace ZarnFileProcessing {

class AbstractTableReader : public xercesc::DefaultHandler {
public:
    virtual bool IsTitleComplete() const = 0;
    virtual bool IsTableReady(const std::u16string& sectionFilter) const = 0;
    virtual DocxTable GetTable() const = 0;
    virtual std::u16string GetSectionTitle() const = 0;
    virtual void ResetTable() = 0;
    virtual void ResetTitle() = 0;
};

class DocxSaxHandler : public AbstractTableReader {
public:
    DocxSaxHandler() = default;
    explicit DocxSaxHandler(CharacterMap characterMap) : m_characterMap(std::move(characterMap)) {}

    bool IsTitleComplete() const override { return m_titleComplete; }
    bool IsTableReady(const std::u16string& sectionFilter) const override;
    DocxTable GetTable() const override;
    std::u16string GetSectionTitle() const override;
    void ResetTable() override;
    void ResetTitle() override;

    // Whether the parse met a fatal error (the document is not well-formed).
    bool HadFatalError() const { return m_fatalError; }

    void startElement(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname,
        const xercesc::Attributes& attrs) override;
    void endElement(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname) override;
    void characters(const XMLCh* chars, const XMLSize_t length) override;
    void fatalError(const xercesc::SAXParseException& exc) override;
    // A DOCTYPE is refused before the parser sees it (MarkupGuard); should
    // one reach the handler all the same, it and any entity it names are
    // refused here, so no entity is ever expanded or fetched.
    void startDTD(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;
    xercesc::InputSource* resolveEntity(const XMLCh* publicId, const XMLCh* systemId) override;

private:
    void EndCell();
    void Append(std::u16string& to, const XMLCh* chars, XMLSize_t length);

    DocxTable m_table;
    std::u16string m_cellText;
    Underlines m_cellUnderlines;
    CharacterMap m_characterMap;
    std::u16string m_sectionTitle;
    std::u16string m_titleText;
    bool m_inTable = false;
    bool m_inCell = false;
    bool m_inText = false;
    std::int32_t m_cellSpan = 1;
    bool m_cellContinued = false;
    std::int32_t m_runStart = -1;
    bool m_runUnderlined = false;
    bool m_paragraphEnded = false;
    bool m_tableComplete = false;
    bool m_titleComplete = false;
    bool m_collectingTitle = false;
    bool m_titleCandidate = false;
    // Inside the fallback copy of a drawing (a text box is written twice:
    // as a shape and as its fallback); everything in it is skipped.
    int m_fallbackDepth = 0;
    bool m_fatalError = false;
    // Open elements, and the rows and cells of the whole document so far.
    std::size_t m_depth = 0;
    std::size_t m_rowsAndCells = 0;
};

}  // namespace ZarnFileProcessing
