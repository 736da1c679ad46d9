// Outside text files as the readers take them: any bytes decode into lines
// without line ends; marks, zero bytes, line ends and bytes that are not
// UTF-8 are read as their files mean them; and the large or strange files
// that once ran out of time or memory stay within the watchdog's bounds.
#include "import/SourceData/BhsKjvText.h"
#include "import/SourceData/DuvuZuzodivText.h"
#include "import/SourceData/SemanticRepresentationFile.h"
#include "import/SourceData/TaggedGreekText.h"
#include "import/SourceData/TndSimplifier.h"
#include "import/Tables/LinguaLinksLexicon.h"
#include "import/Tables/SfmLexicon.h"
#include "import/Tables/TextLines.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <unistd.h>

#include "platform/testing.h"
#include "tests/fuzz/Fuzz.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr std::size_t MB = 1024 * 1024;

// The bytes of a text given as code units below 256, each one byte.
std::string Bytes(std::u16string_view units)
{
    // The mask keeps only the low byte, so a unit above 255 would lose its high byte: U+05D0 would
    // become the byte D0.
    std::string out;
    for (char16_t c : units)
        out.push_back(static_cast<char>(c & 0xFF));
    return out;
}

// Bytes as code units below 256, for the mutator.
CString Units(const std::string& bytes)
{
    std::u16string out;
    // The cast to unsigned char matters where char is signed: without it the byte E9 would be
    // extended to the unit FFE9 instead of 00E9, and Bytes would no longer be its plain inverse.
    for (char b : bytes)
        out.push_back(static_cast<unsigned char>(b));
    return CString(std::move(out));
}

// Low byte first, so U+05D0 becomes D0 05. No mark is written; a caller that wants one puts FF FE
// in front.
std::string Utf16LE(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text) {
        out.push_back(static_cast<char>(c & 0xFF));
        out.push_back(static_cast<char>(c >> 8));
    }
    return out;
}

// High byte first, so U+00E9 becomes 00 E9. Here too the caller adds the mark, FE FF.
std::string Utf16BE(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text) {
        out.push_back(static_cast<char>(c >> 8));
        out.push_back(static_cast<char>(c & 0xFF));
    }
    return out;
}

// Each code unit is widened on its own with two zero bytes. That is right only for text without
// surrogate pairs, since a pair would come out as two four-byte values instead of one.
std::string Utf32LE(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text) {
        out.push_back(static_cast<char>(c & 0xFF));
        out.push_back(static_cast<char>(c >> 8));
        out.append(2, '\0');
    }
    return out;
}

// One temporary file that lives as long as the object. The process id in the name keeps test
// processes running side by side apart, but two objects in one process would share the file, and
// the first to go would remove it for both.
class OutsideFile {
public:
    OutsideFile()
        : m_path(std::filesystem::temp_directory_path() / ("zarn-outside-" + std::to_string(::getpid()) + ".txt"))
    {
    }
    ~OutsideFile()
    {
        // The error code overload keeps remove from throwing out of the destructor, and a file
        // that was never written is no error either.
        std::error_code ec;
        std::filesystem::remove(m_path, ec);
    }
    CString Write(const std::string& bytes) const
    {
        // Opening the stream empties the file, so each call replaces what the last one wrote. The
        // unnamed stream closes at the end of this statement, so the bytes are in the file before
        // the path is returned. Binary mode keeps line ends and zero bytes as given.
        std::ofstream(m_path, std::ios::binary) << bytes;
        return CString::FromUtf8(m_path.string());
    }

private:
    std::filesystem::path m_path;
};

// Two records with CR LF ends. The é is the one letter outside ASCII: it is C3 A9 in UTF-8 but E9
// 00 in UTF-16LE, so a wrong choice of encoding shows in the second lexeme.
const std::u16string kSfm = u"\\lx kamu\r\n\\ps n\r\n\\gl water\r\n\\dt x\r\n\\lx caf\u00e9\r\n\\ps v\r\n\\dt x\r\n";

TEST(OutsideTextFuzz, AnyBytesDecodeIntoLinesWithoutLineEnds)
{
    // The samples are a marked UTF-16LE text, a marked UTF-8 text with mixed line ends, and the
    // four bytes 00 00 FE FF before two letters. The last needs its length of 6 spelled out,
    // because a literal read up to its first NUL would be empty.
    fuzz::Mutator mutator({Units("\xFF\xFE" + Utf16LE(u"\\lx a\r\n")),
                              CString(u"\xEF\xBB\xBF\\lx caf\xC3\xA9\r\r\n\\ps n\r\\dt\n"), CString(std::u16string(u"\0\0\xFE\xFFxy", 6))},
        {u"\xEF\xBB\xBF", u"\xFF\xFE", u"\xFE\xFF", CString(std::u16string(1, u'\0')), u"\r", u"\n", u"\r\r\n", u"\xC3", u"\xA9"});
    fuzz::Watchdog watchdog;
    for (int i = 0; i < 20000; ++i) {
        const CString input = mutator.Next();
        watchdog.Run("AfxDecodeOutsideText", input, [&] {
            for (CTextFile::Encoding expected :
                {CTextFile::encodingAuto, CTextFile::encodingAnsi, CTextFile::encodingUtf16}) {
                const CTextDecoding decoded = AfxDecodeOutsideText(Bytes(input.view()), expected);
                // Bytes judged to be no text must leave nothing behind that a reader could take
                // for content, and there are then no lines to check.
                if (!decoded.isText) {
                    ASSERT_TRUE(decoded.text.IsEmpty()) << fuzz::Hex(input);
                    continue;
                }
                for (std::u16string_view line : SplitTextLines(decoded.text))
                    ASSERT_EQ(line.find_first_of(u"\r\n"), std::u16string_view::npos) << fuzz::Hex(input);
            }
        });
        if (HasFatalFailure())
            return;
    }
}

// Every case holds the same two records in another encoding, so one set of expectations serves
// them all. Each must also be read without a note, since none of them needed a fallback.
TEST(OutsideText, MarksAndZeroBytesDecideTheEncoding)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string utf8 = CString(kSfm).ToUtf8();
    // Without a mark only the zero bytes tell the encodings apart. ASCII letters leave them at odd
    // offsets in UTF-16LE, at even offsets in UTF-16BE, and in three of each four bytes in
    // UTF-32LE. The UTF-32LE mark FF FE 00 00 begins with the UTF-16LE mark FF FE, so a check for
    // the shorter mark alone would take that file for UTF-16. A doubled mark must not end up in
    // the first lexeme.
    const Case cases[] = {
        {"UTF-8 with one NUL", utf8 + std::string(1, '\0')},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-8 with its mark twice", "\xEF\xBB\xBF\xEF\xBB\xBF" + utf8},
        {"UTF-16LE with a mark", "\xFF\xFE" + Utf16LE(kSfm)},
        {"UTF-16LE with its mark twice", "\xFF\xFE\xFF\xFE" + Utf16LE(kSfm)},
        {"UTF-16LE without a mark", Utf16LE(kSfm)},
        {"UTF-16BE with a mark", "\xFE\xFF" + Utf16BE(kSfm)},
        {"UTF-16BE without a mark", Utf16BE(kSfm)},
        {"UTF-32LE with a mark", std::string("\xFF\xFE\0\0", 4) + Utf32LE(kSfm)},
        {"UTF-32LE without a mark", Utf32LE(kSfm)},
    };
    OutsideFile file;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CString text, problem, note;
        ASSERT_TRUE(AfxReadOutsideTextFile(file.Write(c.bytes), text, CTextFile::encodingAuto, problem, note));
        EXPECT_TRUE(note.IsEmpty());
        const SfmLexicon lexicon = ReadSfmLexicon(text);
        ASSERT_EQ(lexicon.Records.size(), 2u);
        EXPECT_EQ(lexicon.Records[0].Lexeme, u"kamu");
        EXPECT_EQ(lexicon.Records[1].Lexeme, u"caf\u00e9");
        EXPECT_EQ(lexicon.Tags, (std::vector<CString>{u"n", u"v"}));
    }

    // A book file of the 8-bit readers keeps its bytes after the mark.
    CString text, problem, note;
    // The literal is split after the mark because C is a hexadecimal digit: joined, the escape for
    // BF would run on into the word Chapter.
    ASSERT_TRUE(AfxReadOutsideTextFile(
        file.Write("\xEF\xBB\xBF" "Chapter 1\r\nv1 It\xE2\x80\x99s.\r\n"), text, CTextFile::encodingAnsi, problem, note));
    const DuvuZuzodivCommentary book = CDuvuZuzodivText::ReadCommentary(text);
    ASSERT_EQ(book.verses.size(), 1u);
    EXPECT_EQ(book.verses[0].chapter, 1);
    // E2 80 99 is the UTF-8 form of the right single quotation mark. The cleaning step turns it
    // into a plain apostrophe, which works only if the reading before it kept those bytes
    // recognizable.
    EXPECT_EQ(CDuvuZuzodivText::CleanUsfmText(book.verses[0].text), u"It's.");

    // The UTF-16 book files: a mark loses no word or verse.
    ASSERT_TRUE(AfxReadOutsideTextFile(file.Write("\xFF\xFE" + Utf16LE(u"\\rf 01-001-001-001~\r\n\\wd logos\r\n\\tg N-NSM\r\n")),
        text, CTextFile::encodingUtf16, problem, note));
    const std::vector<TaggedGreekVerse> greek = CTaggedGreekText::ReadBook(text);
    ASSERT_EQ(greek.size(), 1u);
    // The reader joins the lines of the verse with tildes and writes the tag N-NSM as N-1ANSM. A
    // mark left before the first line would put the verse reference at risk, and with it the
    // verse.
    EXPECT_EQ(greek[0].text, u"~\\wd logos~\\tg N-1ANSM~!!!!!!!!!!");
    ASSERT_TRUE(AfxReadOutsideTextFile(
        file.Write("\xFF\xFE" + Utf16LE(u"1 first.\r\n2 second.\r\n")), text, CTextFile::encodingUtf16, problem, note));
    // The mark stands directly before the number 1, so a reader that failed to drop it could miss
    // the first verse and return one instead of two.
    EXPECT_EQ(CBhsKjvText::ReadBhsBook(text).size(), 2u);

    // Zero bytes in no pattern are no text: said, and nothing read.
    std::string binary;
    // The bytes are the same on each run, with about a third of them zero and in no regular
    // places. For i = 1, 7919 % 251 is 138, which 3 divides, so the byte is 0; for i = 2, the
    // remainder is 25, which 3 does not divide, so the byte is 62.
    for (int i = 0; i < 4096; ++i)
        binary.push_back(static_cast<char>(i * 7919 % 251 % 3 == 0 ? 0 : i * 31 % 256));
    EXPECT_FALSE(AfxReadOutsideTextFile(file.Write(binary), text, CTextFile::encodingAuto, problem, note));
    // The text still held the two verses of the reading before, so this also shows that a refusal
    // clears what the caller passed in.
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(problem.IsEmpty());
}

// A reader that expects UTF-16 (the book files) takes a file without a mark
// as UTF-8 when it is valid UTF-8, as UTF-16 when only that fits, and as no
// text when neither does; a NUL never reaches the text.
TEST(OutsideText, AFileWithoutAMarkIsReadAsTheEncodingItIsValidIn)
{
    struct Case {
        const char* what;
        std::string bytes;
        BOOL read;
        CString text;
    };
    // "1 ab" with its line end is six bytes and would also split into three UTF-16 units, so UTF-8
    // has to be tried first. D0 05 is not valid UTF-8, because 05 cannot continue D0, but it is
    // U+05D0 in UTF-16LE. The seven bytes ending in E9 0A fit neither encoding. E9 DC gives the
    // unit DCE9, a low surrogate with no high one before it. The last literal is given its length
    // of 12 so that it runs past its NUL.
    const Case cases[] = {
        {"UTF-8", "1 In the beginning caf\xC3\xA9\r\n", TRUE, u"1 In the beginning caf\u00e9\r\n"},
        {"UTF-8 of an even length", "1 ab\r\n", TRUE, u"1 ab\r\n"},
        {"UTF-16 of Hebrew letters only", "\xD0\x05\xD1\x05", TRUE, u"\u05D0\u05D1"},
        {"neither, an odd length", "1 caf\xE9\n", FALSE, u""},
        {"neither, a lone surrogate", "\xE9\xDC\x41\x05", FALSE, u""},
        {"UTF-8 with a NUL", std::string("\\gl water\0\r\n", 12), TRUE, u"\\gl water\r\n"},
    };
    OutsideFile file;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CString text, problem, note;
        const CString path = file.Write(c.bytes);
        EXPECT_EQ(AfxReadOutsideTextFile(path, text, CTextFile::encodingUtf16, problem, note), c.read);
        EXPECT_EQ(text, c.text);
        // The problem text is set only on refusal and names the path, so the user can tell which
        // file was left out.
        EXPECT_EQ(problem, c.read ? CString() : u"The file " + path + u" cannot be read as text, so nothing was read from it.");
    }
}

TEST(OutsideText, BytesThatAreNotUtf8AreNamedByLine)
{
    OutsideFile file;
    const CString path = file.Write("\\lx kamu\r\n\\ps n\n\\lx caf\xE9\r\n\\gl \xE0 la\r\n");
    CString text, problem, note;
    ASSERT_TRUE(AfxReadOutsideTextFile(path, text, CTextFile::encodingAuto, problem, note));
    EXPECT_EQ(note, u"Lines 3 and 4 of the file " + path + u" are not valid UTF-8, so the whole file was read as Windows-1252.");
    // In Windows-1252 the byte E9 is é, so the fallback for the whole file still gives the right
    // lexeme.
    EXPECT_EQ(ReadSfmLexicon(text).Records.at(1).Lexeme, u"caf\u00e9");
    // Valid UTF-8 says nothing.
    ASSERT_TRUE(AfxReadOutsideTextFile(file.Write("caf\xC3\xA9\n"), text, CTextFile::encodingAuto, problem, note));
    // The note was filled by the reading before, so its being empty shows that each reading resets
    // it.
    EXPECT_TRUE(note.IsEmpty());
    EXPECT_EQ(text, u"caf\u00e9\n");

    // The import's own reading says it once, through the message sink.
    file.Write("\\lx caf\xE9\r\n");
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    // The path from the first Write still names the file, since each Write goes to the same place.
    // The reading succeeds although a message is shown: the note is a warning, not a refusal.
    EXPECT_TRUE(ReadOutsideText(path, text, CTextFile::encodingAuto, u"unused"));
    EXPECT_EQ(script.MessageTexts().size(), 1u);
}

TEST(OutsideText, EveryReaderTakesEveryLineEnd)
{
    // CR CR LF has to count as one line end, not as a line end and an empty line. The readers are
    // called with the text itself, so each has to split lines correctly without help from the file
    // reading.
    for (const char16_t* end : {u"\r", u"\n", u"\r\n", u"\r\r\n"}) {
        const std::u16string e = end;
        // The names are spelled out because control characters would not be readable in a failure
        // message.
        SCOPED_TRACE(CString(e == u"\r" ? u"CR" : e == u"\n" ? u"LF" : e == u"\r\n" ? u"CR LF" : u"CR CR LF").ToUtf8());
        const SfmLexicon sfm = ReadSfmLexicon(u"\\lx kamu" + e + u"\\ps n" + e + u"\\gl water" + e + u"\\dt" + e +
                                              u"\\lx bota" + e + u"\\ps v" + e + u"\\dt" + e);
        ASSERT_EQ(sfm.Records.size(), 2u);
        EXPECT_EQ(sfm.Records[0].Lexeme, u"kamu");
        EXPECT_EQ(sfm.Records[0].Gloss, u"water");
        EXPECT_EQ(sfm.Tags, (std::vector<CString>{u"n", u"v"}));

        const LinguaLinksFile rsf =
            ReadLinguaLinksFile(u"\\major" + e + u"\\entryTyp stem" + e + u"\\base a" + e + u"\\-major" + e);
        ASSERT_EQ(rsf.Records.size(), 1u);
        EXPECT_EQ(rsf.EntryTypes, (std::vector<CString>{u"stem"}));

        CStringArray problems;
        // The doubled end puts an empty line after each record. With a lone CR that is CR CR,
        // which differs from the single end CR CR LF only by the missing LF.
        const std::vector<SemanticRepresentationRecord> sr = CSemanticRepresentationFile::ParseText(
            u"John 1:1~|~In the beginning~|~(a)" + e + e + u"John 1:2~|~He was~|~(b)" + e + e, problems);
        ASSERT_EQ(sr.size(), 2u);
        EXPECT_EQ(sr[0].analysis, u"(a)");
        EXPECT_EQ(problems.GetSize(), 0);

        const std::vector<TaggedGreekVerse> greek =
            CTaggedGreekText::ReadBook(u"\\rf 01-001-001-001~" + e + u"\\wd logos" + e + u"\\tg N-NSM" + e);
        ASSERT_EQ(greek.size(), 1u);
        EXPECT_EQ(greek[0].text, u"~\\wd logos~\\tg N-1ANSM~!!!!!!!!!!");

        EXPECT_EQ(CBhsKjvText::ReadBhsBook(u"1 first." + e + u"2 second." + e).size(), 2u);
        // The keys are chapter and verse. The text of a verse begins after the second copy of its
        // key on the line, so 1.2 reads as Two.
        EXPECT_EQ(CBhsKjvText::ReadKjvBook(u" 1.1\"> 1.1 One" + e + u" 1.2\"> 1.2 Two" + e).at({1, 2}), u"Two");

        // A line that opens with v and a number is a verse, while one that opens with the word
        // Verse is a comment on it. The four lines after the chapter heading therefore give two
        // verses and one comment.
        const DuvuZuzodivCommentary book =
            CDuvuZuzodivText::ReadCommentary(u"Chapter 1" + e + u"v1 One." + e + u"v2 Two." + e + u"Verse 2 Why." + e);
        ASSERT_EQ(book.verses.size(), 2u);
        EXPECT_EQ(book.verses[0].chapterLabel, u"1");
        EXPECT_EQ(book.verses[1].text, u"Two.");
        ASSERT_EQ(book.comments.size(), 1u);
        EXPECT_EQ(book.comments[0].text, u"Why.");
        EXPECT_EQ(CDuvuZuzodivText::ReadUsfm(u"\\c 1" + e + u"\\v 1 One" + e + u"\\v 2 Two" + e, 1, 1, 1, 2).size(), 2u);

        // The output has CR LF whichever end came in. The sl1 line is dropped, and the ml1 text is
        // joined to the verse line with a blank after it.
        EXPECT_EQ(CTndSimplifier::SimplifyText(u"\\c 1" + e + u"\\v 1" + e + u"\\sl1 x" + e + u"\\ml1 Text" + e),
            u"\r\n\\c 1\r\n\\v 1 Text ");
    }
}

TEST(OutsideText, AMarkLeftInTheTextIsSkipped)
{
    // These texts go straight to the readers, past the file reading that takes marks off, so each
    // reader has to step over one or two of them itself. Otherwise the first line would not begin
    // with its marker or number.
    for (const char16_t* mark : {u"\uFEFF", u"\uFEFF\uFEFF"}) {
        const std::u16string m = mark;
        // Using at makes a missing record an exception that fails the test, where an index would
        // read past the end.
        EXPECT_EQ(ReadSfmLexicon(m + u"\\lx kamu\r\n\\ps n\r\n\\dt\r\n").Records.at(0).Lexeme, u"kamu");
        EXPECT_EQ(ReadLinguaLinksFile(m + u"\\major\r\n\\base a\r\n\\-major\r\n").Records.size(), 1u);
        EXPECT_EQ(CDuvuZuzodivText::ReadCommentary(m + u"Chapter 1\r\nv1 One.\r\n").verses.at(0).chapter, 1);
        EXPECT_EQ(CBhsKjvText::ReadBhsBook(m + u"1 first.\r\n2 second.\r\n").size(), 2u);
        EXPECT_EQ(CTaggedGreekText::ReadBook(m + u"\\rf 01-001-001-001~\r\n\\wd a\r\n\\tg N-NSM\r\n").size(), 1u);
    }
}

// No record here has a dt line: the next lx, or the end of the text, closes the record. The ge
// text fills the gloss only when there is no gl, so the second record keeps house. A gloss broken
// over two lines is joined with one blank.
TEST(OutsideText, SfmRecordsNeedNoDateAndTakeTheEnglishGloss)
{
    const SfmLexicon lexicon =
        ReadSfmLexicon(u"\\lx kamu\r\n\\ps n\r\n\\ge water\r\n\\lx bota\r\n\\ps n\r\n\\gl house\r\n\\ge home\r\n"
                       u"\\lx lari\r\n\\ps v\r\n\\ge run,\r\nhurry\r\n");
    ASSERT_EQ(lexicon.Records.size(), 3u);
    EXPECT_EQ(lexicon.Records[0].Lexeme, u"kamu");
    EXPECT_EQ(lexicon.Records[0].Gloss, u"water");
    EXPECT_EQ(lexicon.Records[1].Gloss, u"house");
    EXPECT_EQ(lexicon.Records[2].Gloss, u"run, hurry");
}

TEST(OutsideText, AnAllocationFailureIsTheReadersRefusal)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    // The thrown exception takes the place of a real shortage. It has to be turned into a plain
    // FALSE and a single message; comparing the whole list would also show a second box.
    EXPECT_FALSE(ReadWithinMemory(u"/x/big.txt", [] { throw std::bad_alloc(); }));
    EXPECT_EQ(script.MessageTexts(),
        (std::vector<CString>{u"There is not enough memory to read the file /x/big.txt, so nothing was read from it."}));
}

// Large files of the shapes that once took the reader's time or memory out
// of all proportion to their length.
TEST(OutsideText, LargeFilesStayWithinTimeAndMemory)
{
    const auto repeat = [](std::u16string_view piece, std::size_t times) {
        std::u16string out;
        out.reserve(piece.size() * times);
        for (std::size_t i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    // Counts from 1, so "v" and " word " with a count of 2 give "v1 word v2 word ".
    const auto numbered = [](std::u16string_view before, std::u16string_view after, int count) {
        std::u16string out;
        for (int i = 1; i <= count; ++i)
            out += std::u16string(before) + CString::FromUtf8(std::to_string(i)).str() + std::u16string(after);
        return out;
    };
    // AddressSanitizer adds memory of its own around each allocation, so the same work is allowed
    // four times as much under it.
    const std::size_t limit = (fuzz::UnderAddressSanitizer() ? 256 : 64) * MB;
    fuzz::Watchdog watchdog;
    // The input is built before the watchdog starts, so only copying it into a CString and reading
    // it count against the bounds. The label also goes where other tests pass the input text. A
    // failed ASSERT leaves only its own check, and the cases after it still run.
    const auto run = [&](const char* what, const std::u16string& input, const auto& check) {
        SCOPED_TRACE(what);
        watchdog.RunWithin(what, CString::FromUtf8(what), limit, [&] { check(CString(input)); });
    };

    // One comment for each verse of the range would mean ten million of them. The reader has to
    // refuse the range as a single problem and make no comment at all.
    run("a comment on ten million verses", u"Chapter 1\r\nVerse 1-10000000 text.\r\n", [](const CString& text) {
        const DuvuZuzodivCommentary book = CDuvuZuzodivText::ReadCommentary(text);
        EXPECT_TRUE(book.comments.empty());
        EXPECT_EQ(book.problems.size(), 1u);
    });
    // The callback answers 3 for chapter 1, so the range 2-3 fits the chapter and is spread over
    // two comments, the second of which holds the last two sentences.
    run("a chapter's comment", u"Chapter 1\r\nVerses 2-3 One. Two. Three.\r\n", [](const CString& text) {
        const DuvuZuzodivCommentary book =
            CDuvuZuzodivText::ReadCommentary(text, [](int chapter) { return chapter == 1 ? 3 : 0; });
        ASSERT_EQ(book.comments.size(), 2u);
        EXPECT_EQ(book.comments[1].text, u"Two. Three.");
    });
    run("twenty thousand verse marks on one line",
        u"Chapter 1\r\n" + numbered(u"v", u" word word ", 20000) + u"\r\n", [](const CString& text) {
            const DuvuZuzodivCommentary book = CDuvuZuzodivText::ReadCommentary(text);
            ASSERT_EQ(book.verses.size(), 20000u);
            // A verse followed by another mark on the line loses the blank before that mark, while
            // the last verse has no mark after it and keeps its blank.
            EXPECT_EQ(book.verses[0].text, u"word word");
            EXPECT_EQ(book.verses[19999].text, u"word word ");
        });
    run("a verse over forty thousand lines",
        u"Chapter 1\r\nv1 " + repeat(u"and more words and more words\r\n", 40000) + u"v2 end\r\n",
        [](const CString& text) {
            const DuvuZuzodivCommentary book = CDuvuZuzodivText::ReadCommentary(text);
            ASSERT_EQ(book.verses.size(), 2u);
            // Each line has 29 units before its CR LF, and a single blank replaces the line end,
            // which makes 30 a line. The last line has no blank after it, hence 40000 * 30 - 1 =
            // 1,199,999.
            EXPECT_EQ(book.verses[0].text.GetLength(), 40000 * 30 - 1);
        });
    std::u16string kjv;
    for (int i = 1; i <= 10000; ++i) {
        const std::u16string key = u" 1." + CString::FromUtf8(std::to_string(i)).str();
        kjv += key + u"\">" + key + u" word";
    }
    run("a KJV line of ten thousand keys", kjv + u"\r\n", [](const CString& text) {
        const CBhsKjvText::BookVerses verses = CBhsKjvText::ReadKjvBook(text);
        ASSERT_EQ(verses.size(), 10000u);
        // Each verse's text stops where the next key begins.
        EXPECT_EQ(verses.at({1, 2}), u"> 1.2 word");
        // The longest text, "> 1.10000 word", has 14 units. A verse that ran on into the next key
        // would have at least 19, so a bound of 16 tells the two apart.
        for (const auto& [key, verse] : verses)
            ASSERT_LE(verse.GetLength(), 16) << key.second;
    });
    run("eight hundred KB of italic markers",
        u"\\sense \\pos n\\def <ENG>" + repeat(u"<IFK>a<>", 100000) + u"\\-sense ", [](const CString& text) {
            const LinguaLinksEntry entry = ParseLinguaLinksEntry(text);
            ASSERT_EQ(entry.Senses.size(), 1u);
            // The comment starts with two blanks, so the first two letters stand at positions 3
            // and 4, counted from 1. Each is an italic span of one letter, written as a start and
            // an end that are equal: 3,3 and 4,4.
            EXPECT_EQ(entry.Senses[0].Comment.Left(4), u"  aa");
            EXPECT_EQ(entry.Senses[0].ItalicPositions.Left(8), u"3,3,4,4,");
        });
    run("a hundred thousand senses and subentries",
        repeat(u"\\sense \\pos n\\gloss g\\-sense \\sub\\base b\\-sub ", 100000), [](const CString& text) {
            // The subentries between the senses must be passed over without being counted as
            // senses.
            EXPECT_EQ(ParseLinguaLinksEntry(text).Senses.size(), 100000u);
        });
    run("three hundred thousand word marks", u"\\c 1\r\n\\v 1 " + repeat(u"\\w word\\w* ", 300000) + u"\r\n", [](const CString& text) {
        const std::vector<DuvuZuzodivVerse> verses = CDuvuZuzodivText::ReadUsfm(text, 1, 1, 9, 9);
        ASSERT_EQ(verses.size(), 1u);
        // Taking out the word marks leaves the blanks around them, so one blank stands before the
        // first word and two after it.
        EXPECT_EQ(verses[0].text.Left(7), u" word  ");
    });
    run("two MB of TND markers and spans", u"\\ml1 " + repeat(u"\\imp a\\imp*\\rgm x\\rgm*", 100000),
        [&](const CString& text) {
            // Mid(5) cuts off the opening ml1 marker and its blank. An imp span loses its markers
            // but keeps its letter, while an rgm span goes together with its content, so one a is
            // left of each piece.
            EXPECT_EQ(CTndSimplifier::CleanText(text.Mid(5)), CString(repeat(u"a", 100000)));
        });
    run("150,000 distinct part-of-speech tags", numbered(u"\\lx w\r\n\\ps t", u"\r\n\\dt\r\n", 150000),
        [](const CString& text) {
            // No two tags are alike, so looking through the whole list for each new tag would take
            // about 11 billion comparisons (150,000 squared, halved).
            const SfmLexicon lexicon = ReadSfmLexicon(text);
            EXPECT_EQ(lexicon.Tags.size(), 150000u);
            EXPECT_EQ(lexicon.Records.size(), 150000u);
        });
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
