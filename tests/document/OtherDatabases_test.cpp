/*
 * Writes two small databases into a program folder before each test and checks the exact text the
 * document's readers build from them. Most readers take a database name, with or without ".mdb",
 * and a table name, and read Other.mdb without a project being opened; the constituent labels come
 * from English.mdb, which has to be opened first. The shared script answers the message boxes and
 * collects their texts, so a test also shows which failures are silent.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A lexicon category table of another project: ID, 25 fixed fields (the
// 20th is SampleSentences) and two form columns; one full row, one empty.
std::string LexiconTable()
{
    // The three lists grow in step, so the nth value lands under the nth column. Each ends in ", "
    // and relies on the form columns to close it.
    std::string fields = "table Nouns\n  ID Counter\n", names, full, empty;
    for (int i = 1; i <= 25; ++i) {
        const std::string name = i == 20 ? "SampleSentences" : "F" + std::to_string(i);
        fields += "  " + name + " Memo\n";
        names += name + ", ";
        full += i == 20 ? "\"s\", " : "\"v" + std::to_string(i) + "\", ";
        empty += "null, ";
    }
    fields += "  \"Form 1\" Text(255)\n  \"Form 2\" Text(255)\n";
    return fields + "  rows " + names + "\"Form 1\", \"Form 2\"\n    " + full + "\"f1\", \"f2\"\n    " + empty +
        "null, null\n";
}

// The lexicon table is spliced in before the line that starts English.mdb, so it belongs to
// Other.mdb.
const std::string Databases = R"(database "Other.mdb"
table PhoneticFeatures
  ID            Counter
  FeatureName   Text(255)
  FeatureValues Memo
  Comment       Memo
  CommentFonts  Memo
  rows FeatureName, FeatureValues, Comment, CommentFonts
    "Voice", "Yes/Y|No/N|", "a note", "1,2"
    "Place", "Front/F|", null, ""
table Mixed
  ID      Counter
  First   Text(50)
  Second  Text(50)
  Third   YesNo
  Fourth  Memo
  Fifth   Long
  Sixth   Text(50)
  rows First, Second, Third, Fourth, Fifth, Sixth
    "first", null, true, "second", 7, "not dumped"
    "", "x", false, null, null, null
table Narrow
  ID      Counter
  Only    Text(50)
  row Only="one"
table Noun_Mappings_English
  ID       Counter
  Mappings Memo
  rows Mappings
    "a"
    null
    "c"
table Empty
  ID       Counter
  Mappings Memo
)" + LexiconTable() + R"(database "English.mdb"
table Nouns
  ID           Counter
  Roots        Text(255)
  Constituents Memo
  rows Roots, Constituents
    "dog", "big dog [Animal]"
    "cat", "[Animal]"
    "sun", ""
    "moon", "no label"
    "star", "bright star [Light]"
    "ant", null
)";

class OtherDatabases : public ::testing::Test {
protected:
    // Runs after the members are constructed, so doc exists before the files do; nothing may read
    // them until the test body.
    void SetUp() override { folder.Write(Databases); }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(OtherDatabases, FourValueRowsOfPhoneticFeatures)
{
    EXPECT_EQ(doc.ReadTableFromDatabase(u"Other", u"PhoneticFeatures"),
              CString(u"Voice~Yes/Y|No/N|~a note~1,2~^!^Place~Front/F|~~~^!^"));
    EXPECT_EQ(doc.ReadTableFromDatabase(u"Other.mdb", u"Empty"), CString());
    // A table with fewer columns gives empty values for the missing ones.
    EXPECT_EQ(doc.ReadTableFromDatabase(u"Other.mdb", u"Narrow"), CString(u"one~~~~^!^"));
    // A name that leads out of the folder gives empty text and no message.
    EXPECT_EQ(doc.ReadTableFromDatabase(u"../Other", u"PhoneticFeatures"), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(OtherDatabases, TableDumpReadsTextsAndYesNoValuesOnly)
{
    // The old text shows that the argument is overwritten; it ends up equal to the returned value.
    CString text = u"stale";
    // Five columns after ID are read: null and the Long 7 both come out empty, true as 1 and false
    // as 0, and Sixth is left out.
    EXPECT_EQ(doc.ReadTableAsText(text, u"Other.mdb", u"Mixed"),
              CString(u"first||1|second||^!^|x|0|||^!^"));
    EXPECT_EQ(text, CString(u"first||1|second||^!^|x|0|||^!^"));
    EXPECT_EQ(doc.ReadTableAsText(text, u"Other", u"Empty"), CString());
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.ReadTableAsText(text, u"Other", u"Mixed; DROP TABLE Mixed"), CString());
    // Both rows are still there, so the text after the semicolon was not run.
    EXPECT_EQ(doc.CountTableRows(u"Other", u"Mixed"), 2);
}

TEST_F(OtherDatabases, LexiconRowsMappingsAndFormColumns)
{
    // 28 columns less ID and the 25 fixed fields leaves 2.
    EXPECT_EQ(doc.GetUserFieldCount(u"Other", u"Nouns"), 2);
    // Twelve values a row: F1 to F9, the 20th field, then the two forms. The all-null row still
    // gives its twelve separators.
    EXPECT_EQ(doc.GetSampleSentences(u"Other.mdb", u"Nouns"),
              CString(u"v1|v2|v3|v4|v5|v6|v7|v8|v9|s|f1|f2|^!^||||||||||||^!^"));
    // The null mapping stays as an empty entry, so "c" keeps third place.
    EXPECT_EQ(doc.LoadMappingsFromDatabase(u"Other", u"Noun_Mappings_English"), CString(u"a||c|"));
    EXPECT_EQ(doc.LoadMappingsFromDatabase(u"Other", u"Empty"), CString());
    EXPECT_TRUE(script.Messages().empty());
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.GetUserFieldCount(u"Other", u"Verbs"), 0);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Failed to open table 'Verbs'."});
    // The readers of rows name the missing table, then give the engine's reason.
    for (int i = 0; i < 4; ++i)
        script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.GetSampleSentences(u"Other", u"Verbs"), CString());
    EXPECT_EQ(doc.LoadMappingsFromDatabase(u"Other", u"Verb_Mappings_English"), CString());
    const std::vector<CString> texts = script.MessageTexts();
    // One message from the field count and two from each reader make five; the indexes below need
    // them all.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1], CString(u"Failed to open table 'Verbs'."));
    EXPECT_EQ(texts[2].Find(u"Couldn't open recordset--Exception: "), 0);
    EXPECT_EQ(texts[3], CString(u"Failed to open table 'Verb_Mappings_English'."));
    EXPECT_EQ(texts[4].Find(u"Couldn't open recordset--Exception: "), 0);
}

TEST_F(OtherDatabases, ConstituentLabelsAreAddedOnce)
{
    CString text;
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // Labels come in order of first appearance, Animal once for two rows; rows with empty, null or
    // unlabelled constituents add nothing.
    EXPECT_EQ(doc.GetEntriesWithConstituents(text, 1, u""), CString(u"Animal|Light|"));
    // Given labels keep their order, even Plant, which no row has; only Animal is new and goes
    // last.
    EXPECT_EQ(doc.GetEntriesWithConstituents(text, 1, u"Light|Plant|"), CString(u"Light|Plant|Animal|"));
    // "Anim" is not "Animal": whole labels are compared.
    EXPECT_EQ(doc.GetEntriesWithConstituents(text, 1, u"Anim|"), CString(u"Anim|Animal|Light|"));
    EXPECT_EQ(doc.GetEntriesWithConstituents(text, 9, u"Light|"), CString(u"Light|"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
