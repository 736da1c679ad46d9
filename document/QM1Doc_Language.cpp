// The settings file that names the language last worked in.
#include "document/QM1Doc.h"

#include <fstream>
#include <string>

#include "platform/ui.h"
#include "document/ReferenceUtils.h"

namespace {

// The reader takes at most this many code units of the first line; the
// writer writes at most one more.
constexpr int MaxReadUnits = 998;
constexpr int MaxWrittenUnits = 999;

CString SettingsFileName() { return CReferenceUtils::HasBibleDatabase() ? u"ZARN.INI" : u"KV.INI"; }

// Whether UTF-16LE bytes read as text without control characters or broken
// surrogate pairs.
bool IsCleanUtf16(const std::string& bytes)
{
    if (bytes.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto unit = [&](std::size_t at) {
            return static_cast<char16_t>(
                static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
        };
        const char16_t c = unit(i);
        if (c < 0x20 || (c >= 0xDC00 && c < 0xE000))
            return false;
        if (c >= 0xD800 && c < 0xDC00) {
            if (i + 3 >= bytes.size())
                break;  // the sample may end between the two halves
            if (unit(i + 2) < 0xDC00 || unit(i + 2) >= 0xE000)
                return false;
            i += 2;
        }
    }
    return true;
}

// The program writes the file as UTF-16LE without a mark. A file written by
// another tool is read in its own encoding, as far as its bytes tell:
// - a byte-order mark decides (UTF-16LE, UTF-16BE, UTF-8);
// - a zero byte means UTF-16LE (every Latin name has one);
// - valid UTF-8 whose text holds no control character, a line end at its
//   end apart, is UTF-8 (a name in Greek, Cyrillic, Hebrew, Arabic or an
//   Indic script written as UTF-16LE reads as control characters);
// - else bytes that read as clean UTF-16LE and hold no CR LF are UTF-16LE (a
//   name in Chinese, say, has no zero byte and is no valid UTF-8);
// - else the ANSI code page. (An ANSI file of even length with no line end
//   and a letter above 127 cannot be told from UTF-16LE, and reads as such.)
CTextFile::Encoding DetectEncoding(const CString& path, bool& bigEndian)
{
    bigEndian = false;
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::string bytes(4096, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    auto startsWith = [&](std::string_view mark) { return bytes.compare(0, mark.size(), mark) == 0; };
    if (startsWith("\xFF\xFE"))
        return CTextFile::encodingUtf16Bom;
    if (startsWith("\xEF\xBB\xBF"))
        return CTextFile::encodingUtf8Bom;
    if (startsWith("\xFE\xFF")) {
        bigEndian = true;
        return CTextFile::encodingUtf16;
    }
    if (bytes.find('\0') != std::string::npos)
        return CTextFile::encodingUtf16;
    CTextFile file;
    CString text;
    if (!file.Open(path, CTextFile::modeRead, CTextFile::encodingAuto))
        return CTextFile::encodingUtf16;
    const CTextFile::Encoding found = file.GetEncoding();
    file.ReadAll(text);
    file.Close();
    if (found == CTextFile::encodingUtf8) {
        if (text.Right(2) == u"\r\n")
            text = text.Left(text.GetLength() - 2);
        else if (text.Right(1) == u"\n")
            text = text.Left(text.GetLength() - 1);
        bool control = false;
        for (int i = 0; i < text.GetLength() && !control; ++i)
            control = text[i] < 0x20;
        if (!control)
            return CTextFile::encodingUtf8;
    }
    // A CR LF pair is a Windows line end: in UTF-16LE it could only be an
    // unassigned character or a Malayalam one next to a Chinese one.
    if (bytes.find("\r\n") == std::string::npos && IsCleanUtf16(bytes))
        return CTextFile::encodingUtf16;
    return found == CTextFile::encodingUtf8 ? CTextFile::encodingUtf8 : CTextFile::encodingAnsi;
}

// The name on the first line of the file; FALSE when it cannot be opened.
BOOL ReadLanguageName(const CString& fileName, CString& name)
{
    const CString path = AfxResolveNoCase(fileName);
    bool bigEndian = false;
    const CTextFile::Encoding encoding = DetectEncoding(path, bigEndian);
    CTextFile file;
    if (!file.Open(path, CTextFile::modeRead, encoding))
        return FALSE;
    file.ReadLine(name, MaxReadUnits);
    file.Close();
    if (bigEndian) {
        std::u16string& s = name.str();
        s.erase(0, 1);  // the mark, read the wrong way round
        for (char16_t& c : s)
            c = static_cast<char16_t>((c >> 8) | (c << 8));
        // the line end was not seen the wrong way round: cut after it here
        const auto end = s.find(u'\n');
        if (end != std::u16string::npos)
            s.erase(end + 1);
    }
    // Only the name itself: not a line end, nor what follows a terminating zero
    // that another tool may have written, nor half a character cut at the limit.
    const int zero = name.Find(u'\0');
    if (zero >= 0)
        name = name.Left(zero);
    name.TrimRight(u"\r\n");
    const int length = name.GetLength();
    if (length > 0 && name[length - 1] >= 0xD800 && name[length - 1] < 0xDC00)
        name = name.Left(length - 1);
    return TRUE;
}

}  // namespace

void CQM1Doc::ReadCurrentLanguage()
{
    CString name;
    // An empty file names no language: it counts as missing.
    if (!ReadLanguageName(SettingsFileName(), name) || name.IsEmpty()) {
        name = u"English";
        WriteCurrentLanguage(name);
    }
    CurrentLanguage = name;
    ClearGeneratorCaches();
}

void CQM1Doc::WriteCurrentLanguage(CString language)
{
    CString stored = language.Left(MaxWrittenUnits);
    const int length = stored.GetLength();
    if (length < language.GetLength() && stored[length - 1] >= 0xD800 && stored[length - 1] < 0xDC00)
        stored = stored.Left(length - 1);
    // Written beside the old file and moved over it, so a failed write leaves
    // the name that was there; the person learns that the next start will
    // not open this language.
    const CString fileName = SettingsFileName();
    if (!AfxWriteTextFile(fileName, stored, CTextFile::encodingUtf16)) {
        AfxMessageBox(u"The name of the current language could not be saved in the file " + fileName +
            u" in the folder " + AfxGetCurrentDirectory() + u".  The next time ZARN starts, it will not open " +
            language + u" by itself.");
    }
    CurrentLanguage = language;
    ClearGeneratorCaches();
    SetTitle(MakeTitle());
}
