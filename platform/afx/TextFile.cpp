#include "platform/afx/TextFile.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "platform/afx/FileSystem.h"

namespace {

// Windows-1252 bytes 0x80-0x9F; the five unassigned ones keep their value, as
// the original platform's conversion does.
const char16_t kAnsiHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::u16string DecodeAnsi(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        out.push_back(b >= 0x80 && b < 0xA0 ? kAnsiHigh[b - 0x80] : static_cast<char16_t>(b));
    }
    return out;
}

std::string EncodeAnsi(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        char byte = '?'; // no 8-bit form
        for (int k = 0; k < 32; ++k) {
            if (kAnsiHigh[k] == c) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        }
        out.push_back(byte);
        // A surrogate pair is one character: one "?".
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            ++i;
    }
    return out;
}

std::u16string DecodeUtf16(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size() / 2 + 1);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<char16_t>(
            static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8));
    if (i < bytes.size())
        out.push_back(u'\xFFFD'); // half a code unit at the end
    return out;
}

std::string EncodeUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char16_t c : text) {
        out.push_back(static_cast<char>(c & 0xFF));
        out.push_back(static_cast<char>(c >> 8));
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes)
{
    return Utf16ToUtf8(Utf8ToUtf16(bytes)) == bytes;
}

// Whole UTF-16LE code units, every surrogate in a pair.
bool IsValidUtf16(std::string_view bytes)
{
    if (bytes.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned unit = static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (unit >= 0xDC00 && unit < 0xE000)
            return false;
        if (unit >= 0xD800 && unit < 0xDC00) {
            if (i + 3 >= bytes.size())
                return false;
            const unsigned next =
                static_cast<unsigned char>(bytes[i + 2]) | static_cast<unsigned char>(bytes[i + 3]) << 8;
            if (next < 0xDC00 || next >= 0xE000)
                return false;
            i += 2;
        }
    }
    return true;
}

constexpr std::string_view kUtf16Mark("\xFF\xFE", 2);
constexpr std::string_view kUtf8Mark("\xEF\xBB\xBF", 3);

bool StartsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

enum class Form { utf8, utf16le, utf16be, utf32le, utf32be, eightBit, noText };

struct Mark {
    std::string_view bytes;
    Form form;
};

// UTF-32LE before UTF-16LE: its mark begins with the other's.
const Mark kMarks[] = {
    {std::string_view("\xFF\xFE\0\0", 4), Form::utf32le},
    {std::string_view("\0\0\xFE\xFF", 4), Form::utf32be},
    {kUtf8Mark, Form::utf8},
    {kUtf16Mark, Form::utf16le},
    {std::string_view("\xFE\xFF", 2), Form::utf16be},
};

// The form a byte-order mark names, the mark skipped (a second one too);
// eightBit when there is none.
Form SkipMarks(std::string_view& bytes)
{
    for (const Mark& mark : kMarks) {
        if (!StartsWith(bytes, mark.bytes))
            continue;
        bytes.remove_prefix(mark.bytes.size());
        if (StartsWith(bytes, mark.bytes))
            bytes.remove_prefix(mark.bytes.size());
        return mark.form;
    }
    return Form::eightBit;
}

// The form zero bytes tell: in UTF-32 three bytes of four are zero in the
// same places nearly always, in UTF-16 of Latin text one byte of two. A few
// zero bytes (a stray NUL in an 8-bit file) tell nothing; many in no pattern
// are no text. eightBit when they tell nothing.
Form FormOfZeros(std::string_view bytes)
{
    std::size_t zeros[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0')
            ++zeros[i % 4];
    const std::size_t all = zeros[0] + zeros[1] + zeros[2] + zeros[3];
    // One zero byte is a stray NUL, even in a short file.
    if (all <= 1)
        return Form::eightBit;
    const std::size_t quads = bytes.size() / 4;
    if (quads > 0 && bytes.size() % 4 == 0) {
        if (zeros[2] * 10 >= quads * 9 && zeros[3] * 10 >= quads * 9)
            return Form::utf32le;
        if (zeros[0] * 10 >= quads * 9 && zeros[1] * 10 >= quads * 9)
            return Form::utf32be;
    }
    const std::size_t pairs = bytes.size() / 2;
    const std::size_t odd = zeros[1] + zeros[3];
    const std::size_t even = zeros[0] + zeros[2];
    if (odd * 8 >= pairs && odd >= 4 * even)
        return Form::utf16le;
    if (even * 8 >= pairs && even >= 4 * odd)
        return Form::utf16be;
    return all > 16 && all * 64 > bytes.size() ? Form::noText : Form::eightBit;
}

std::u16string DecodeUtf16BE(std::string_view bytes)
{
    std::u16string out = DecodeUtf16(bytes);
    const std::size_t whole = bytes.size() / 2;
    for (std::size_t i = 0; i < whole; ++i)
        out[i] = static_cast<char16_t>((out[i] >> 8) | (out[i] << 8));
    return out;
}

std::u16string DecodeUtf32(std::string_view bytes, bool bigEndian)
{
    std::u16string out;
    out.reserve(bytes.size() / 4 + 1);
    std::size_t i = 0;
    for (; i + 3 < bytes.size(); i += 4) {
        char32_t c = 0;
        for (int k = 0; k < 4; ++k) {
            const char32_t b = static_cast<unsigned char>(bytes[i + (bigEndian ? k : 3 - k)]);
            c = c << 8 | b;
        }
        if (c < 0x10000 && (c < 0xD800 || c >= 0xE000)) {
            out.push_back(static_cast<char16_t>(c));
        } else if (c >= 0x10000 && c < 0x110000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(u'\xFFFD');
        }
    }
    if (i < bytes.size())
        out.push_back(u'\xFFFD'); // part of a character at the end
    return out;
}

// The 1-based numbers of the lines that are not valid UTF-8 (a line ends at
// LF, at CR LF or at a lone CR, as the readers split them).
std::vector<int> InvalidUtf8Lines(std::string_view bytes)
{
    std::vector<int> lines;
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        const bool end = i == bytes.size() || bytes[i] == '\n'
            || (bytes[i] == '\r' && (i + 1 == bytes.size() || (bytes[i + 1] != '\n' && bytes[i + 1] != '\r')));
        if (!end)
            continue;
        if (!IsValidUtf8(bytes.substr(start, i - start)))
            lines.push_back(number);
        ++number;
        start = i + 1;
    }
    return lines;
}

} // namespace

CTextDecoding AfxDecodeOutsideText(std::string_view bytes, CTextFile::Encoding expected)
{
    CTextDecoding out;
    Form form = SkipMarks(bytes);
    const bool marked = form != Form::eightBit;
    if (!marked)
        form = FormOfZeros(bytes);
    // A reader that expects UTF-16 still takes a file without a mark and
    // without the zero bytes of Latin UTF-16 as UTF-8 when it is valid UTF-8
    // (an editor's usual way of saving); as UTF-16 only when it is not, and
    // as no text when it is neither.
    if (form == Form::eightBit && (expected == CTextFile::encodingUtf16 || expected == CTextFile::encodingUtf16Bom)) {
        if (IsValidUtf8(bytes))
            form = Form::utf8;
        else if (IsValidUtf16(bytes))
            form = Form::utf16le;
        else
            form = Form::noText;
    }
    std::u16string text;
    switch (form) {
    case Form::utf8:
        // An 8-bit reader takes the bytes after the mark as they stand.
        text = expected == CTextFile::encodingAnsi ? DecodeAnsi(bytes) : Utf8ToUtf16(bytes);
        break;
    case Form::utf16le:
        text = DecodeUtf16(bytes);
        break;
    case Form::utf16be:
        text = DecodeUtf16BE(bytes);
        break;
    case Form::utf32le:
    case Form::utf32be:
        text = DecodeUtf32(bytes, form == Form::utf32be);
        break;
    case Form::noText:
        out.isText = FALSE;
        return out;
    case Form::eightBit:
        if (expected == CTextFile::encodingAnsi) {
            text = DecodeAnsi(bytes);
        } else if (expected == CTextFile::encodingUtf8 || expected == CTextFile::encodingUtf8Bom
            || IsValidUtf8(bytes)) {
            text = Utf8ToUtf16(bytes);
        } else {
            out.invalidLines = InvalidUtf8Lines(bytes);
            text = DecodeAnsi(bytes);
        }
        break;
    }
    // A mark of another form written after the first one.
    if (marked && !text.empty() && text.front() == u'\xFEFF')
        text.erase(0, 1);
    out.text = CString(std::move(text));
    return out;
}

namespace {

std::u16string Decode(std::string_view bytes, CTextFile::Encoding& encoding)
{
    switch (encoding) {
    case CTextFile::encodingAuto: {
        std::string_view rest = bytes;
        const Form marked = SkipMarks(rest);
        const Form form = marked != Form::eightBit ? marked : FormOfZeros(bytes);
        CTextDecoding decoded = AfxDecodeOutsideText(bytes, encoding);
        if (marked != Form::eightBit)
            encoding = marked == Form::utf8 ? CTextFile::encodingUtf8Bom : CTextFile::encodingUtf16Bom;
        else if (form == Form::eightBit)
            encoding = decoded.invalidLines.empty() ? CTextFile::encodingUtf8 : CTextFile::encodingAnsi;
        else if (form == Form::noText)
            // Read byte for byte all the same: nothing in a file makes reading fail.
            return DecodeAnsi(bytes);
        else
            encoding = CTextFile::encodingUtf16;
        return std::move(decoded.text.str());
    }
    case CTextFile::encodingUtf16Bom:
        if (StartsWith(bytes, kUtf16Mark))
            bytes.remove_prefix(kUtf16Mark.size());
        return DecodeUtf16(bytes);
    case CTextFile::encodingUtf16:
        return DecodeUtf16(bytes);
    case CTextFile::encodingUtf8Bom:
        if (StartsWith(bytes, kUtf8Mark))
            bytes.remove_prefix(kUtf8Mark.size());
        return Utf8ToUtf16(bytes);
    case CTextFile::encodingUtf8:
        return Utf8ToUtf16(bytes);
    case CTextFile::encodingAnsi:
        return DecodeAnsi(bytes);
    }
    return {};
}

std::string Encode(std::u16string_view text, CTextFile::Encoding encoding)
{
    switch (encoding) {
    case CTextFile::encodingUtf8:
    case CTextFile::encodingUtf8Bom:
        return Utf16ToUtf8(text);
    case CTextFile::encodingAnsi:
        return EncodeAnsi(text);
    default:
        return EncodeUtf16(text);
    }
}

bool ReadBytes(std::FILE* f, std::string& bytes)
{
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, n);
    return !std::ferror(f);
}

} // namespace

CTextFile::~CTextFile()
{
    Close();
}

BOOL CTextFile::Open(const CString& path, Mode mode, Encoding encoding)
{
    Close();
    const std::string name = AfxResolveNoCase(path).ToUtf8();
    std::error_code ec;
    if (name.empty() || std::filesystem::is_directory(name, ec))
        return FALSE;
    const char* how = mode == modeRead ? "rb" : mode == modeWrite ? "wb" : "ab";
    std::FILE* f = std::fopen(name.c_str(), how);
    if (!f)
        return FALSE;

    m_failed = false;
    if (mode == modeRead) {
        std::string bytes;
        const bool ok = ReadBytes(f, bytes);
        std::fclose(f);
        if (!ok)
            return FALSE;
        m_text = Decode(bytes, encoding);
        m_encoding = encoding;
        m_pos = 0;
        m_reading = true;
        return TRUE;
    }

    m_file = f;
    m_encoding = encoding == encodingAuto ? encodingUtf16 : encoding;
    // In append mode the position is the end of the file: a mark only when it is empty.
    std::fseek(f, 0, SEEK_END);
    if (std::ftell(f) == 0) {
        if (m_encoding == encodingUtf16Bom)
            m_failed = std::fwrite(kUtf16Mark.data(), 1, kUtf16Mark.size(), f) != kUtf16Mark.size();
        else if (m_encoding == encodingUtf8Bom)
            m_failed = std::fwrite(kUtf8Mark.data(), 1, kUtf8Mark.size(), f) != kUtf8Mark.size();
    }
    return TRUE;
}

BOOL CTextFile::ReadLine(CString& line, int maxLength)
{
    line.Empty();
    if (!m_reading || m_pos >= m_text.size())
        return FALSE;
    std::size_t end = m_text.find(u'\n', m_pos);
    end = end == std::u16string::npos ? m_text.size() : end + 1;
    if (maxLength > 0 && end - m_pos > static_cast<std::size_t>(maxLength))
        end = m_pos + static_cast<std::size_t>(maxLength);
    line = CString(std::u16string_view(m_text).substr(m_pos, end - m_pos));
    m_pos = end;
    return TRUE;
}

BOOL CTextFile::ReadAll(CString& text)
{
    text.Empty();
    if (!m_reading)
        return FALSE;
    text = CString(std::u16string_view(m_text).substr(m_pos));
    m_pos = m_text.size();
    return TRUE;
}

BOOL CTextFile::WriteString(const CString& text)
{
    if (!m_file)
        return FALSE;
    const std::string bytes = Encode(text.str(), m_encoding);
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        m_failed = true;
        return FALSE;
    }
    return TRUE;
}

BOOL CTextFile::Close()
{
    bool ok = !m_failed;
    if (m_file) {
        if (std::fclose(m_file) != 0)
            ok = false;
        m_file = nullptr;
    }
    m_reading = false;
    m_text.clear();
    m_text.shrink_to_fit();
    m_pos = 0;
    m_failed = false;
    return ok ? TRUE : FALSE;
}

BOOL AfxReadTextFile(const CString& path, CString& text, CTextFile::Encoding encoding)
{
    text.Empty();
    CTextFile file;
    return file.Open(path, CTextFile::modeRead, encoding) && file.ReadAll(text);
}

BOOL AfxWriteTextFile(const CString& path, const CString& text, CTextFile::Encoding encoding)
{
    namespace fs = std::filesystem;
    static std::atomic<unsigned> counter{0};
    fs::path target(AfxResolveNoCase(path).ToUtf8());
    std::error_code ec;
    if (target.empty() || fs::is_directory(target, ec))
        return FALSE;
    const bool exists = fs::exists(target, ec);
    if (exists) {
        // Write through a link to the file it names, and refuse a file that may
        // not be written, as writing it in place would.
        if (fs::is_symlink(target, ec))
            target = fs::canonical(target, ec);
        if (ec || ::access(target.c_str(), W_OK) != 0)
            return FALSE;
    }
    fs::path temp = target;
    temp += ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    CTextFile file;
    bool ok =
        file.Open(CString::FromUtf8(temp.string()), CTextFile::modeWrite, encoding) && file.WriteString(text);
    ok = file.Close() && ok;
    if (ok && exists)
        fs::permissions(temp, fs::status(target, ec).permissions(), ec);
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok)
        fs::remove(temp, ec);
    return ok ? TRUE : FALSE;
}

BOOL AfxReadOutsideTextFile(const CString& path, CString& text, CTextFile::Encoding expected, CString& problem,
    CString& note)
{
    text.Empty();
    problem.Empty();
    note.Empty();
    const std::string name = AfxResolveNoCase(path).ToUtf8();
    std::error_code ec;
    if (name.empty() || std::filesystem::is_directory(name, ec))
        return FALSE;
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (!f)
        return FALSE;
    std::string bytes;
    const bool ok = ReadBytes(f, bytes);
    std::fclose(f);
    if (!ok)
        return FALSE;
    CTextDecoding decoded = AfxDecodeOutsideText(bytes, expected);
    bytes.clear();
    bytes.shrink_to_fit();
    if (!decoded.isText) {
        problem = u"The file " + path + u" cannot be read as text, so nothing was read from it.";
        return FALSE;
    }
    if (!decoded.invalidLines.empty()) {
        // Say which lines, up to a few.
        const std::size_t shown = std::min<std::size_t>(decoded.invalidLines.size(), 10);
        CString lines;
        for (std::size_t i = 0; i < shown; ++i) {
            if (i > 0)
                lines += i + 1 == decoded.invalidLines.size() ? u" and " : u", ";
            lines += CString::FromUtf8(std::to_string(decoded.invalidLines[i]));
        }
        if (shown < decoded.invalidLines.size())
            lines += u" and " + CString::FromUtf8(std::to_string(decoded.invalidLines.size() - shown)) + u" more";
        note = CString(decoded.invalidLines.size() == 1 ? u"Line " : u"Lines ") + lines + u" of the file " + path
            + (decoded.invalidLines.size() == 1 ? u" is" : u" are")
            + u" not valid UTF-8, so the whole file was read as Windows-1252.";
    }
    // A NUL is no character of any text format: stored, it would end the
    // text early for some readers and hide in it for others.
    if (decoded.text.view().find(u'\0') == std::u16string_view::npos) {
        text = std::move(decoded.text);
    } else {
        std::u16string units(decoded.text.view());
        units.erase(std::remove(units.begin(), units.end(), u'\0'), units.end());
        text = CString(std::move(units));
    }
    return TRUE;
}
