/*
 * Reads the tables of a Word document by pulling bytes through a chain: the iterator asks the
 * parser for one more step, the parser asks the stream for bytes, and the stream unpacks them and
 * passes them through the markup guard first. The SAX handler collects the current table, and the
 * iterator hands it out as soon as the handler reports it ready. Failures end in a numbered
 * FileProcessingException. The Xerces platform must be initialized before a processor is built and
 * terminated only after it is gone; ReadAllDocxTables arranges both.
 */
#include "docx/reader/ZarnFileProcessor.h"

#include <unzip.h>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace ZarnFileProcessing {

using namespace xercesc;

namespace {

// Turns a negative result of unzReadCurrentFile into the number a FileProcessingException carries.
// A code not listed falls to 11, which readBytes also uses for a member that never opened or grew
// too large.
int CodeOfReadFailure(int result)
{
    switch (result) {
    case Z_ERRNO: return 5;
    case Z_STREAM_ERROR: return 6;
    case Z_DATA_ERROR: return 7;
    case Z_MEM_ERROR: return 8;
    case Z_BUF_ERROR: return 9;
    case Z_VERSION_ERROR: return 10;
    default: return 11;
    }
}

std::atomic<bool>& ReaderDiagnosticsSwitch()
{
    // The environment is looked at once, on the first call; only the variable's presence counts,
    // not its value. After that SetReaderDiagnostics alone changes the switch.
    static std::atomic<bool> on(std::getenv("ZARN_DOCX_DIAGNOSTICS") != nullptr);
    return on;
}

__attribute__((format(printf, 1, 2))) void WriteDiagnostic(const char* format, ...)
{
    if (!ReaderDiagnosticsOn())
        return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

}  // namespace

void SetReaderDiagnostics(bool on) { ReaderDiagnosticsSwitch() = on; }
bool ReaderDiagnosticsOn() { return ReaderDiagnosticsSwitch(); }

// A failure here does not throw. It leaves m_memberOpen false, and the first readBytes then throws
// code 11, so the caller learns of it through the parse.
GZipBinInputStream::GZipBinInputStream(const std::string& archivePath, const std::string& memberName)
{
    m_archive = unzOpen64(archivePath.c_str());
    if (!m_archive) {
        WriteDiagnostic("File not found or could not be opened");
        return;
    }
    // The 1 asks for a case-sensitive match of the member name.
    const int located = unzLocateFile(m_archive, memberName.c_str(), 1);
    if (located != UNZ_OK) {
        WriteDiagnostic(" Unzip error.  Result Code: %d", located);
        return;
    }
    WriteDiagnostic("primary xml file located");
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(m_archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > DocxLimits::MaxMemberBytes) {
        // The stored size can lie; the reads count the bytes as well.
        WriteDiagnostic("error occurred opening embedded xml file");
        return;
    }
    if (unzOpenCurrentFile(m_archive) != UNZ_OK) {
        WriteDiagnostic("error occurred opening embedded xml file");
        return;
    }
    m_memberOpen = true;
    WriteDiagnostic("primary xml file opened");
}

GZipBinInputStream::~GZipBinInputStream()
{
    // readBytes clears m_memberOpen when it closes the member at its end, so the member is closed
    // here only when reading stopped early. It has to be closed before the archive.
    if (m_memberOpen)
        unzCloseCurrentFile(m_archive);
    if (m_archive)
        unzClose(m_archive);
}

XMLSize_t GZipBinInputStream::readBytes(XMLByte* const toFill, const XMLSize_t maxToRead)
{
    if (m_ended)
        return 0;  // the parser may ask again after the end
    if (!m_memberOpen)
        throw FileProcessingException(11);
    // unzReadCurrentFile takes an unsigned length but returns an int, so a request is cut to 1 GiB
    // to keep the count clear of the negative error codes. A 3 GiB request gets at most 1 GiB, and
    // the parser asks again.
    const unsigned chunk = maxToRead > (1u << 30) ? (1u << 30) : static_cast<unsigned>(maxToRead);
    const int result = unzReadCurrentFile(m_archive, toFill, chunk);
    if (result < 0)
        throw FileProcessingException(CodeOfReadFailure(result));
    // Counts what was really unpacked, whatever size the archive states. The throw comes before
    // the parser can use the chunk that crossed the limit.
    m_read += static_cast<std::uint64_t>(result);
    if (m_read > DocxLimits::MaxMemberBytes)
        throw FileProcessingException(11);
    switch (m_guard.Feed(toFill, static_cast<std::size_t>(result))) {
    case MarkupGuard::Verdict::Fine:
        break;
    case MarkupGuard::Verdict::TooDeep:
        WriteDiagnostic("The document's elements nest deeper than %zu levels", DocxLimits::MaxDepth);
        throw FileProcessingException(12);
    case MarkupGuard::Verdict::Doctype:
        // The parser that checks well-formedness only would skip the DOCTYPE
        // and read on; Word writes none, so a document with one is refused
        // before the parser sees it.
        WriteDiagnostic("The document declares a DOCTYPE");
        throw FileProcessingException(1);
    case MarkupGuard::Verdict::TooManyAttributes:
        WriteDiagnostic("An element of the document has more than %zu attributes", DocxLimits::MaxAttributes);
        throw FileProcessingException(12);
    }
    if (result == 0) {
        // Both flags change before the close, because the checksum result may throw: the
        // destructor must not close the member a second time.
        m_ended = true;
        m_memberOpen = false;
        // The checksum can be judged only now, with the whole member unpacked. A mismatch
        // therefore surfaces after earlier tables may already have been handed out by the
        // iterator.
        if (unzCloseCurrentFile(m_archive) == UNZ_CRCERROR)
            throw FileProcessingException(4);
    }
    return static_cast<XMLSize_t>(result);
}

ZarnFileProcessor::ZarnFileProcessor(const std::string& path) : ZarnFileProcessor(path, std::u16string(), CharacterMap())
{
}

ZarnFileProcessor::ZarnFileProcessor(const std::string& path, const CharacterMap& characterMap)
    : ZarnFileProcessor(path, std::u16string(), characterMap)
{
}

// Construction already opens the archive and starts the parse, so a missing or damaged file can
// throw from here.
ZarnFileProcessor::ZarnFileProcessor(
    const std::string& path, std::u16string sectionFilter, const CharacterMap& characterMap)
    : m_path(path), m_sectionFilter(std::move(sectionFilter))
{
    m_source = std::make_unique<GZipInputSource>(m_path, "word/document.xml");
    m_handler = std::make_unique<DocxSaxHandler>(characterMap);
    // The factory gives up ownership of the reader, so the unique_ptr takes it.
    m_reader.reset(XMLReaderFactory::createXMLReader());
    // Ties each later parseNext to the parse that parseFirst starts; it must live as long as the
    // iteration.
    m_token = std::make_unique<XMLPScanToken>();
    // The scanner that checks well-formedness only: nothing here is
    // validated, and it reads a document in a good deal less time.
    m_reader->setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgWFXMLScanner));
    // Namespaces give the handler local names ("tbl" whatever the prefix).
    // No validation, no DTD, no external entity: a document is outside input
    // and must not make the reader fetch or expand anything.
    m_reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    m_reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    m_reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    m_reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    m_reader->setFeature(XMLUni::fgXercesSchema, false);
    // The reader keeps only a plain pointer to this object, as it does to the handler, so both
    // stay members that outlive it.
    m_security = std::make_unique<SecurityManager>();
    m_security->setEntityExpansionLimit(100);
    m_reader->setProperty(XMLUni::fgXercesSecurityManager, m_security.get());
    m_reader->setContentHandler(m_handler.get());
    m_reader->setErrorHandler(m_handler.get());
    m_reader->setLexicalHandler(m_handler.get());
    m_reader->setEntityResolver(m_handler.get());
    if (!m_reader->parseFirst(*m_source, *m_token))
        throw FileProcessingException(1);
    if (m_handler->HadFatalError())
        throw FileProcessingException(1);
}

// Starts before the first table and steps once: index -1 becomes 0, or the result equals end()
// when there is no table. There is one parse per processor, so a second call goes on from where
// the parse stands and does not start over.
ZarnFileProcessor::TableIterator ZarnFileProcessor::begin()
{
    TableIterator first(this, -1);
    ++first;
    return first;
}

// The iterator holds no table itself; it asks the handler for the current one. Take the table
// before stepping on, and never dereference end(), whose processor is null.
DocxTable ZarnFileProcessor::TableIterator::operator*() const
{
    return m_processor->m_handler->GetTable();
}

ZarnFileProcessor::TableIterator& ZarnFileProcessor::TableIterator::operator++()
{
    ZarnFileProcessor& p = *m_processor;
    // The table handed out last is cleared before the loop tests for a ready one, so that the step
    // moves on to the next table.
    p.m_handler->ResetTable();
    while (!p.m_handler->IsTableReady(p.m_sectionFilter)) {
        if (!p.m_reader->parseNext(*p.m_token))
            break;
    }
    // A document that is not well-formed is damaged: the tables read before
    // the damage are not handed out as if they were the whole document.
    if (p.m_handler->HadFatalError())
        throw FileProcessingException(1);
    // The loop ends either with a table or with the input used up, and this second test tells them
    // apart. With two tables the index runs -1, 0, 1, and the third step gives (nullptr, -1),
    // exactly the value end() returns, since comparison covers both members.
    if (p.m_handler->IsTableReady(p.m_sectionFilter))
        ++m_index;
    else
        *this = TableIterator(nullptr, -1);
    return *this;
}

void InitializeXmlPlatform()
{
    XMLPlatformUtils::Initialize();
}

void TerminateXmlPlatform()
{
    XMLPlatformUtils::Terminate();
}

namespace {

// Pairs Initialize with Terminate on every way out, exceptions included.
struct XmlPlatformScope {
    XmlPlatformScope() { InitializeXmlPlatform(); }
    ~XmlPlatformScope() { TerminateXmlPlatform(); }
};

}  // namespace

std::vector<DocxTable> ReadAllDocxTables(const std::string& path)
{
    return ReadAllDocxTables(path, CharacterMap());
}

std::vector<DocxTable> ReadAllDocxTables(const std::string& path, const CharacterMap& characterMap)
{
    // Declared outside the try block so that it is destroyed last: the processor and any caught
    // Xerces exception are gone before the platform is terminated.
    XmlPlatformScope platform;
    std::vector<DocxTable> tables;
    try {
        ZarnFileProcessor processor(path, characterMap);
        for (auto it = processor.begin(); it != processor.end(); ++it) {
            // Tested before the push, so exactly MaxTables tables are accepted; one more fails the
            // whole read instead of returning a shortened list.
            if (tables.size() >= DocxLimits::MaxTables)
                throw FileProcessingException(12);
            tables.push_back(*it);
        }
    } catch (const XMLException&) {
        throw FileProcessingException(1);
    } catch (const SAXException&) {
        throw FileProcessingException(1);
    } catch (const OutOfMemoryException&) {
        // OutOfMemoryException does not derive from XMLException or SAXException, so it needs its
        // own handler.
        throw FileProcessingException(12);
    } catch (const std::bad_alloc&) {
        // Whatever the limits, memory can run out first: the read fails like
        // any other, and the caller says so.
        throw FileProcessingException(12);
    }
    return tables;
}

}  // namespace ZarnFileProcessing
