#pragma once
// A small Word document written by the test itself: its tables, given as
// rows of cell texts, in "word/document.xml" of a zip made through minizip,
// as a word processor lays them out (a paragraph and a run per cell).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/WrittenDocx.h"

using WordTableRows = std::vector<std::vector<std::string>>;

inline std::string WordXmlText(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    return out;
}

// Cell texts are UTF-8.
inline void WriteWordDocument(const std::string& path, const std::vector<WordTableRows>& tables)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document "
                      "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    for (const WordTableRows& table : tables) {
        xml += "<w:p><w:r><w:t>A table follows.</w:t></w:r></w:p><w:tbl>";
        for (const auto& row : table) {
            xml += "<w:tr>";
            for (const std::string& cell : row)
                xml += "<w:tc><w:p><w:r><w:t xml:space=\"preserve\">" + WordXmlText(cell) + "</w:t></w:r></w:p></w:tc>";
            xml += "</w:tr>";
        }
        xml += "</w:tbl>";
    }
    xml += "</w:body></w:document>";
    WriteDocumentXml(path, xml);
}
