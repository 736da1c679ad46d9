#pragma once
// A look at the bytes of "word/document.xml" before the XML parser gets
// them: how deeply its elements nest and how many attributes a start tag
// holds. The parser's own work grows faster than the document on both (a few
// kilobytes of nested paragraphs, or of attributes on one element, keep it
// busy for many seconds), so a document beyond what Word writes is refused
// before the parser meets the excess. So is a DOCTYPE, which Word never
// writes and the parser would read past.
#include <cstddef>
#include <cstdint>
#include <string>

namespace ZarnFileProcessing {

class MarkupGuard {
public:
    enum class Verdict { Fine, TooDeep, TooManyAttributes, Doctype };

    // Looks at the next bytes of the document. Once a verdict other than Fine
    // is given, it stays.
    Verdict Feed(const std::uint8_t* bytes, std::size_t count);

private:
    void Detect(const std::uint8_t* bytes, std::size_t count);
    Verdict Step(char32_t c);

    enum class State { Text, Open, StartTag, Quoted, EndTag, Bang, Comment, CData, Instruction };

    bool m_detected = false;
    int m_width = 1;  // bytes per code unit: 1 (UTF-8 and the like), 2 or 4
    bool m_bigEndian = false;
    std::uint8_t m_partial[4] = {};
    int m_partialCount = 0;

    State m_state = State::Text;
    char32_t m_quote = 0;
    bool m_slash = false;       // the last character of a start tag was "/"
    std::size_t m_depth = 0;
    std::size_t m_attributes = 0;
    std::string m_bang;         // what follows "<!" until it is told apart
    char32_t m_last[2] = {};    // the two characters before, for "-->", "]]>" and "?>"
    Verdict m_verdict = Verdict::Fine;
};

}  // namespace ZarnFileProcessing
