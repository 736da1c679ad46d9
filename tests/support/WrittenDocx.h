#pragma once
// A .docx made by a test: an archive whose one member "word/document.xml"
// holds the given markup.
#include <gtest/gtest.h>
#include <zip.h>

#include <string>

inline void WriteDocumentXml(const std::string& path, const std::string& documentXml)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip(zip, "word/document.xml", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION),
              ZIP_OK);
    zipWriteInFileInZip(zip, documentXml.data(), static_cast<unsigned>(documentXml.size()));
    zipCloseFileInZip(zip);
    zipClose(zip, nullptr);
}
