// The verb forms export and the VerbFormGeneration setting's entry edits.
#include "grammar/VerbForms/VerbFormsExport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "grammar/VerbForms/VerbFormSetting.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Binary mode keeps the stream from translating line ends, so the comparison sees the bytes as
// they lie on disk. A file that does not open reads as an empty string.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void NameTargetFeature(int position, char16_t letter, CString& feature, CString& value)
{
    feature = position == 1 ? u"Tense" : u"Mood";
    value = CString(letter) + (letter == u'P' ? u"a" : letter == u'F' ? u"u" : u"n");
}

}  // namespace

TEST(VerbFormsExport, TheFileNamesTheDayAndHoldsABlockPerVerb)
{
    // SYSTEMTIME puts the day of the week before the day, so the 4 here is the weekday and the 7
    // the day: "3-7-2024", without leading zeros.
    EXPECT_EQ(CVerbFormsExport::FormatDate(SYSTEMTIME{2024, 3, 4, 7, 10, 0, 0, 0}), CString(u"3-7-2024"));

    // Form 0 "Past" chosen, form 1 "Future" not; the third verb's
    // constituents have no "[", so only a blank follows its stem.
    const std::vector<CString> names{u"Past", u"Future"};
    // Against two form names the verbs bring two forms, none and one, so FormatVerb also meets
    // lists shorter than the names.
    const CVerbFormsExport::Verb verbs[] = {
        {u"walk", u"", u"go on foot", u"PI", {u"walked", u"will walk"}},
        {u"eat", u"food[obj]", u"", u"", {}},
        {u"go", u"moves", u"move", u"F", {u"went"}},
    };
    CString text;
    for (int v = 0; v < 3; ++v)
        text += CVerbFormsExport::FormatVerb(v, verbs[v], names, u"10", TRUE, NameTargetFeature);

    CTestProgramFolder folder;
    const CString path = folder.Path() + u"/forms.txt";
    ASSERT_TRUE(CVerbFormsExport::WriteExport(path, text));
    const std::string bytes = ReadBytes(path.ToUtf8());
    std::string expected;
    // The fixture is plain one-byte text with bare "\n" line ends. Each byte is widened with a
    // zero byte, so "1\n" becomes 31 00 0D 00 0A 00.
    for (char c : ReadBytes(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/verb-forms/export.txt")) {
        // The length 2 is needed: without it the string would stop at the zero byte and lose half
        // of the "\r".
        if (c == '\n')
            expected += std::string("\r\0", 2);
        expected += c;
        expected += '\0';
    }
    EXPECT_EQ(bytes, expected);  // UTF-16LE without a mark: "1" is 0x31 0x00
}

TEST(VerbFormsExport, AFileThatCantBeWrittenSaysSo)
{
    CTestScript script;
    CTestProgramFolder folder;
    // The folder "missing" is never created, so opening the file must fail.
    const CString path = folder.Path() + u"/missing/forms.txt";
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(CVerbFormsExport::WriteExport(path, u"1.  walk\r\n"));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The verb forms could not be written to " + path + u"."});
}

TEST(VerbFormSetting, EntriesAreEditedInPlaceAndTheRestStaysByteForByte)
{
    // The last entry lacks its closing "~!~", as a hand-edited setting may.
    const CString setting = u"Past@A,^^&150~!~Future@B,^^&210~!~Perfect@C,^^&99";
    // Two separators, three entries: the unclosed tail counts too.
    EXPECT_EQ(CVerbFormSetting::CountEntries(setting), 3);

    CString s = setting;
    EXPECT_TRUE(CVerbFormSetting::ReplaceWidth(s, 1, u"300"));
    EXPECT_EQ(s, CString(u"Past@A,^^&150~!~Future@B,^^&300~!~Perfect@C,^^&99"));
    // In the last entry the width runs to the end of the text, and no "~!~" is added.
    EXPECT_TRUE(CVerbFormSetting::ReplaceWidth(s, 2, u"120"));
    EXPECT_EQ(s, CString(u"Past@A,^^&150~!~Future@B,^^&300~!~Perfect@C,^^&120"));
    // Name and definition change on both sides of the "@", while the width 150 after "&" stays.
    EXPECT_TRUE(CVerbFormSetting::ReplaceDefinition(s, 0, u"Preterite", u"A,,^^"));
    EXPECT_EQ(s, CString(u"Preterite@A,,^^&150~!~Future@B,^^&300~!~Perfect@C,^^&120"));
    EXPECT_TRUE(CVerbFormSetting::RemoveEntry(s, 1));
    EXPECT_EQ(s, CString(u"Preterite@A,,^^&150~!~Perfect@C,^^&120"));

    // Two entries are left, so index 2 is one past the end. A refused edit must not touch the
    // text.
    const CString before = s;
    EXPECT_FALSE(CVerbFormSetting::RemoveEntry(s, 2));
    EXPECT_FALSE(CVerbFormSetting::ReplaceWidth(s, -1, u"1"));
    EXPECT_EQ(s, before);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
