/*
 * Checks how the document keeps the name of the current language in a settings file and turns that
 * name into its title. The fixture writes small project databases into a program folder and makes
 * a subfolder the current directory. Tests then plant raw bytes or call WriteCurrentLanguage, read
 * back through ReadCurrentLanguage, and compare CurrentLanguage, the file's bytes and the title.
 * Message boxes the document is expected to raise get their answers from the script beforehand.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Low byte first and no byte order mark, which is the form the document writes. A character
// outside the basic plane stays two code units: 😀 is D83D DE00 and becomes 3D D8 00 DE.
std::string Utf16(const std::u16string& text)
{
    std::string bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

// The settings file lies in the working folder, which is not the program folder.
class LanguageFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* project : {"English", "Hausa"})
            folder.Write(std::string("database \"") + project + R"(.mdb"
table Properties
  ID Counter
  Audiences Memo
  NameInTitleBar Text(255)
  row Audiences="111^;", NameInTitleBar=""
)");
        // The current directory belongs to the whole process, so it is saved before the change and
        // TearDown puts it back for later tests.
        oldDirectory = AfxGetCurrentDirectory();
        work = std::filesystem::path(folder.Path().ToUtf8()) / "work";
        std::filesystem::create_directories(work);
        SetCurrentDirectory(CString::FromUtf8(work.string()));
    }
    void TearDown() override { SetCurrentDirectory(oldDirectory); }

    std::string Bytes(const char* name) const
    {
        // Binary mode keeps CR LF and zero bytes as they are. A file that cannot be opened gives
        // an empty string, not a failure.
        std::ifstream in(work / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void SetBytes(const char* name, const std::string& bytes) const
    {
        std::ofstream(work / name, std::ios::binary) << bytes;
    }
    bool Exists(const char* name) const { return std::filesystem::exists(work / name); }

    // Members are destroyed in reverse order, so the document goes before the script and the
    // folder it works with.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    std::filesystem::path work;
    CString oldDirectory;
};

TEST_F(LanguageFile, AMissingFileMeansEnglishAndIsWritten)
{
    doc.CurrentLanguage = u"Other";
    doc.ReadCurrentLanguage();
    EXPECT_EQ(doc.CurrentLanguage, CString(u"English"));
    EXPECT_EQ(Bytes("KV.INI"), Utf16(u"English"));
    EXPECT_EQ(doc.GetTitle(), CString(u"English"));
    EXPECT_FALSE(Exists("ZARN.INI"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(LanguageFile, NamesInAnyScriptSurviveAWriteAndARead)
{
    for (const char16_t* name : {u"English", u"Tok Pisin", u"Русский", u"Ελληνικά", u"עברית", u"हिन्दी", u"ગુજરાતી",
             u"中文", u"日本語", u"Ɓasa 😀"}) {
        // these projects have no database: the title's readers say so
        script.AnswerMessageBox(
            u"Couldn't open database--Exception: unable to open database file (" + CString(name) + u".mdb)", IDOK);
        doc.WriteCurrentLanguage(name);
        EXPECT_EQ(Bytes("KV.INI"), Utf16(name));
        // Cleared so that the next comparison can succeed only through the file.
        doc.CurrentLanguage = u"";
        doc.ReadCurrentLanguage();
        EXPECT_EQ(doc.CurrentLanguage, CString(name)) << CString(name).ToUtf8();
    }
}

TEST_F(LanguageFile, TheEditionChoosesTheFile)
{
    // A Bible.mdb in the program folder switches the document to ZARN.INI. The name planted here
    // must then be neither read nor overwritten.
    SetBytes("KV.INI", Utf16(u"Kavel"));
    folder.Write("database \"Bible.mdb\"\ntable Version\n  ID Counter\n");
    doc.ReadCurrentLanguage();
    EXPECT_EQ(doc.CurrentLanguage, CString(u"English")) << "ZARN.INI is missing";
    doc.WriteCurrentLanguage(u"Hausa");
    EXPECT_EQ(Bytes("ZARN.INI"), Utf16(u"Hausa"));
    EXPECT_EQ(Bytes("KV.INI"), Utf16(u"Kavel"));
    doc.ReadCurrentLanguage();
    EXPECT_EQ(doc.CurrentLanguage, CString(u"Hausa"));
}

TEST_F(LanguageFile, FilesFromOtherToolsGiveTheNameAlone)
{
    struct Case {
        const char* what;
        // Strings with zeros inside need an explicit length, or they would end at the first zero.
        // Literals are split after \xA7 and \xE7 because the following "a" would count as another
        // hex digit.
        std::string bytes;
        const char16_t* name;
    } cases[] = {
        {"UTF-16LE with a mark and CR LF", "\xFF\xFE" + Utf16(u"Hausa\r\nmore"), u"Hausa"},
        {"UTF-16LE with a line feed", Utf16(u"Hausa\n"), u"Hausa"},
        {"UTF-16LE with a terminating zero", Utf16(std::u16string(u"Yoruba\0\0", 8)), u"Yoruba"},
        {"UTF-16BE with a mark", "\xFE\xFF" + std::string("\0H\0a\0u\0s\0a", 10), u"Hausa"},
        {"UTF-8", "Fran\xC3\xA7" "ais\n", u"Français"},
        {"UTF-8 of even length", "Yoruba", u"Yoruba"},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" "Fran\xC3\xA7" "ais\r\n", u"Français"},
        {"ANSI", "Fran\xE7" "ais\r\n", u"Français"},
        {"ANSI of odd length", "Fran\xE7" "aise", u"Française"},
        {"an empty file", "", u"English"},
        {"an empty first line", "\r\nHausa", u"English"},
    };
    for (const Case& c : cases) {
        SetBytes("KV.INI", c.bytes);
        doc.ReadCurrentLanguage();
        EXPECT_EQ(doc.CurrentLanguage, CString(c.name)) << c.what;
    }
    // an empty file was taken as missing, and written
    SetBytes("KV.INI", "");
    doc.ReadCurrentLanguage();
    EXPECT_EQ(Bytes("KV.INI"), Utf16(u"English"));
}

TEST_F(LanguageFile, LongNamesAreCutWithoutSplittingACharacter)
{
    // the message cuts the file's name
    for (char16_t c : {u'x', u'y'})
        script.AnswerMessageBox(u"Couldn't open database--Exception: unable to open database file (" +
                                    CString(c, 64) + u"...)",
                                IDOK);
    SetBytes("KV.INI", Utf16(std::u16string(1500, u'x')));
    doc.ReadCurrentLanguage();
    // Reading keeps at most 998 code units. In the next case the emoji fills units 998 and 999, so
    // keeping 998 would leave half a pair and the name ends at 997.
    EXPECT_EQ(doc.CurrentLanguage, CString(std::u16string(998, u'x')));

    // a character of two code units across the limit is left out whole
    SetBytes("KV.INI", Utf16(std::u16string(997, u'x') + u"😀x"));
    doc.ReadCurrentLanguage();
    EXPECT_EQ(doc.CurrentLanguage, CString(std::u16string(997, u'x')));

    const CString longName(std::u16string(1200, u'y'));
    doc.WriteCurrentLanguage(longName);
    EXPECT_EQ(doc.CurrentLanguage, longName);
    // Writing stores 999 units, while the name in memory keeps all 1200.
    EXPECT_EQ(Bytes("KV.INI"), Utf16(std::u16string(999, u'y')));
}

TEST_F(LanguageFile, AFileThatCannotBeWrittenIsReported)
{
    // A folder of the same name makes the write fail. The read falls back to English, tries to
    // save it, and reports once.
    std::filesystem::create_directory(work / "KV.INI");
    script.AnswerMessageBox(IDOK);
    doc.ReadCurrentLanguage();
    EXPECT_EQ(doc.CurrentLanguage, CString(u"English"));
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0],
        u"The name of the current language could not be saved in the file KV.INI in the folder " +
            CString::FromUtf8(work.string()) + u".  The next time ZARN starts, it will not open English by itself.");
}

TEST_F(LanguageFile, TheTitleNamesLanguageAudienceAndTitleBarName)
{
    doc.WriteCurrentLanguage(u"English");
    EXPECT_EQ(doc.GetTitle(), CString(u"English"));

    folder.Write(R"(database "Yoruba.mdb"
table Properties
  ID Counter
  Audiences Memo
  NameInTitleBar Text(255)
  row Audiences="111^Village;000^Town;", NameInTitleBar="Pilot"
)");
    // Audiences count from 1, so 2 picks "Town". It is set before the write, during which the
    // title is made.
    doc.CurrentAudience = 2;
    doc.WriteCurrentLanguage(u"Yoruba");
    EXPECT_EQ(doc.GetTitle(), CString(u"Yoruba - Town - Pilot"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
