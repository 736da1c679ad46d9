/*
 * Runs the raw bytes through a small state machine that follows just enough XML syntax to count
 * open elements and the quoted values of each start tag. Feed settles the encoding on the first
 * bytes, joins bytes into code units and hands them to Step, which moves the state and sets the
 * verdict. All progress is kept in members, so a document may come in chunks, in order, with a new
 * guard for each document.
 */
#include "docx/reader/MarkupGuard.h"

#include "docx/reader/DocxTable.h"

namespace ZarnFileProcessing {

// The encoding by the first bytes, as the XML recommendation's appendix on
// autodetection has it; everything else is read a byte at a time, which is
// exact for UTF-8 and the other encodings that keep ASCII as it is.
void MarkupGuard::Detect(const std::uint8_t* b, std::size_t n)
{
    // Detection runs once, on the first chunk alone; the four-byte patterns need that chunk to
    // hold at least four bytes.
    m_detected = true;
    const auto starts = [&](std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::size_t len) {
        const std::uint8_t want[4] = {b0, b1, b2, b3};
        if (n < len)
            return false;
        for (std::size_t i = 0; i < len; ++i)
            if (b[i] != want[i])
                return false;
        return true;
    };
    // The four-byte forms come first: FF FE 00 00 also begins with the two-byte mark FF FE and
    // would otherwise be read with width 2.
    if (starts(0, 0, 0xFE, 0xFF, 4) || starts(0, 0, 0, 0x3C, 4)) {
        m_width = 4;
        m_bigEndian = true;
    } else if (starts(0xFF, 0xFE, 0, 0, 4) || starts(0x3C, 0, 0, 0, 4)) {
        m_width = 4;
    } else if (starts(0xFE, 0xFF, 0, 0, 2) || starts(0, 0x3C, 0, 0x3F, 4)) {
        m_width = 2;
        m_bigEndian = true;
    } else if (starts(0xFF, 0xFE, 0, 0, 2) || starts(0x3C, 0, 0x3F, 0, 4)) {
        m_width = 2;
    }
}

MarkupGuard::Verdict MarkupGuard::Feed(const std::uint8_t* bytes, std::size_t count)
{
    if (count == 0 || m_verdict != Verdict::Fine)
        return m_verdict;
    if (!m_detected)
        Detect(bytes, count);
    for (std::size_t i = 0; i < count; ++i) {
        m_partial[m_partialCount++] = bytes[i];
        if (m_partialCount < m_width)
            continue;
        char32_t c = 0;
        // At width 2, big-endian 00 3C is shifted by 8 and 0, little-endian 3C 00 by 0 and 8; both
        // give 0x3C, "<". A unit split between two chunks waits in m_partial.
        for (int k = 0; k < m_width; ++k)
            c |= static_cast<char32_t>(m_partial[k]) << (8 * (m_bigEndian ? m_width - 1 - k : k));
        m_partialCount = 0;
        if (Step(c) != Verdict::Fine)
            return m_verdict;
    }
    return m_verdict;
}

MarkupGuard::Verdict MarkupGuard::Step(char32_t c)
{
    const char32_t before = m_last[1], beforeThat = m_last[0];
    m_last[0] = m_last[1];
    m_last[1] = c;
    switch (m_state) {
    case State::Text:
        if (c == U'<')
            m_state = State::Open;
        break;
    case State::Open:
        if (c == U'/') {
            m_state = State::EndTag;
        } else if (c == U'!') {
            m_bang.clear();
            m_state = State::Bang;
        } else if (c == U'?') {
            // Forgetting the earlier characters keeps the "?" of "<?" from also closing it, as in
            // "<?>".
            m_last[0] = m_last[1] = 0;
            m_state = State::Instruction;
        } else {
            m_attributes = 0;
            m_slash = false;
            m_state = State::StartTag;
        }
        break;
    case State::StartTag:
        if (c == U'"' || c == U'\'') {
            // Within quotes a ">", a "/" or the other quote mark is plain text and cannot end the
            // tag.
            m_quote = c;
            m_state = State::Quoted;
        } else if (c == U'>') {
            // "<a/>" has no end tag to lower the depth again, so it is not counted. Depth 256
            // passes, 257 is refused.
            if (!m_slash && ++m_depth > DocxLimits::MaxDepth)
                m_verdict = Verdict::TooDeep;
            m_state = State::Text;
        } else {
            m_slash = c == U'/';
        }
        break;
    case State::Quoted:
        if (c == m_quote) {
            if (++m_attributes > DocxLimits::MaxAttributes)
                m_verdict = Verdict::TooManyAttributes;
            m_slash = false;
            m_state = State::StartTag;
        }
        break;
    case State::EndTag:
        if (c == U'>') {
            // A stray end tag would otherwise wrap the unsigned depth round to a huge value.
            if (m_depth > 0)
                --m_depth;
            m_state = State::Text;
        }
        break;
    case State::Bang: {
        // "<!--" a comment, "<![CDATA[" a section of text; outside a DTD the
        // only other is the DOCTYPE.
        m_bang += c < 0x80 ? static_cast<char>(c) : '?';
        static const std::string comment = "--", cdata = "[CDATA[";
        // "-" or "[CD" may still become one of the two openings, so it waits for more. "<!D" fits
        // neither and is refused at the D.
        if (m_bang == comment) {
            m_last[0] = m_last[1] = 0;
            m_state = State::Comment;
        } else if (m_bang == cdata) {
            m_last[0] = m_last[1] = 0;
            m_state = State::CData;
        } else if (comment.compare(0, m_bang.size(), m_bang) != 0 && cdata.compare(0, m_bang.size(), m_bang) != 0) {
            m_verdict = Verdict::Doctype;
        }
        break;
    }
    case State::Comment:
        // A "<" is ignored here, so tags inside a comment do not count. "<!-->" stays open, as its
        // dashes belong to the opening.
        if (c == U'>' && before == U'-' && beforeThat == U'-')
            m_state = State::Text;
        break;
    case State::CData:
        if (c == U'>' && before == U']' && beforeThat == U']')
            m_state = State::Text;
        break;
    case State::Instruction:
        if (c == U'>' && before == U'?')
            m_state = State::Text;
        break;
    }
    return m_verdict;
}

}  // namespace ZarnFileProcessing
