#pragma once
// One progressive parse of one document: the archive member is unpacked as
// the parser asks for bytes, and the parse stops after each closing table, so
// the reader holds one table at a time.
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include <memory>

#include "docx/reader/DocxSaxHandler.h"
#include "docx/reader/MarkupGuard.h"

namespace ZarnFileProcessing {

// The bytes of one member of a zip archive, unpacked as they are read. The
// member's size is capped, its markup looked at before the parser gets it
// (MarkupGuard); the checksum is checked when its end is reached.
class GZipBinInputStream : public xercesc::BinInputStream {
public:
    GZipBinInputStream(const std::string& archivePath, const std::string& memberName);
    ~GZipBinInputStream() override;
    GZipBinInputStream(const GZipBinInputStream&) = delete;
    GZipBinInputStream& operator=(const GZipBinInputStream&) = delete;

    XMLFilePos curPos() const override { return 0; }
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override;
    const XMLCh* getContentType() const override { return nullptr; }

private:
    void* m_archive = nullptr;  // unzFile
    bool m_memberOpen = false;
    bool m_ended = false;
    std::uint64_t m_read = 0;
    MarkupGuard m_guard;
};

class GZipInputSource : public xercesc::InputSource {
public:
    GZipInputSource(std::string archivePath, std::string memberName)
        : m_archivePath(std::move(archivePath)), m_memberName(std::move(memberName))
    {
    }
    xercesc::BinInputStream* makeStream() const override
    {
        return new GZipBinInputStream(m_archivePath, m_memberName);
    }

private:
    std::string m_archivePath;
    std::string m_memberName;
};

class ZarnFileProcessor {
public:
    class TableIterator {
    public:
        TableIterator(ZarnFileProcessor* processor, int index) : m_processor(processor), m_index(index) {}
        DocxTable operator*() const;
        TableIterator& operator++();
        bool operator==(const TableIterator&) const = default;

    private:
        ZarnFileProcessor* m_processor;
        int m_index;
    };

    // Every table, no character map.
    explicit ZarnFileProcessor(const std::string& path);
    ZarnFileProcessor(const std::string& path, const CharacterMap& characterMap);
    ZarnFileProcessor(const std::string& path, std::u16string sectionFilter, const CharacterMap& characterMap);
    virtual ~ZarnFileProcessor() = default;
    ZarnFileProcessor(const ZarnFileProcessor&) = delete;
    ZarnFileProcessor& operator=(const ZarnFileProcessor&) = delete;

    TableIterator begin();
    TableIterator end() { return TableIterator(nullptr, -1); }

private:
    std::string m_path;
    std::u16string m_sectionFilter;
    std::unique_ptr<GZipInputSource> m_source;
    std::unique_ptr<DocxSaxHandler> m_handler;
    std::unique_ptr<xercesc::XMLPScanToken> m_token;
    std::unique_ptr<xercesc::SecurityManager> m_security;
    // Last, so that it goes first: it refers to everything above.
    std::unique_ptr<xercesc::SAX2XMLReader> m_reader;
};

}  // namespace ZarnFileProcessing
