/*
 * Checks how the document loads, writes and copies the three alphabet tables of a project: sorting
 * sequence, phonetic features and character values. The databases come from one schema text, and
 * their fields deliberately hold the separators that text forms of these tables use. A test calls
 * the document, then compares its loaded copies with the rows read back from the database, because
 * the two can differ when a write is refused or the table has no row.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A database with the three alphabet tables and the rows given for each.
std::string Db(const std::string& name, const std::string& sortingRows, const std::string& featureRows = "",
               const std::string& characterRows = "")
{
    // Row text has to follow the columns of its own table, which is why the schema is cut into
    // pieces around the three arguments. An empty argument leaves a table with columns and no
    // rows, as in Empty.mdb.
    return "database \"" + name + R"("
table Sorting_Sequence
  ID                      Counter
  Sequence                Memo
  IgnoredCharacters       Memo
  SentenceFinalCharacters Memo
  UnicodeFontType         Integer
)" + sortingRows + R"(
table PhoneticFeatures
  ID            Counter
  FeatureName   Text(255)
  FeatureValues Memo
  Comment       Memo
  CommentFonts  Memo
)" + featureRows + R"(
table CharacterFeatureValues
  ID         Counter
  Characters Text(255)
  Values     Memo
  Valid      YesNo
  Comments   Memo
  Capitals   Text(255)
)" + characterRows + "\n";
}

// The project has an alphabet, one feature and one character; "Other" has
// texts holding every separator a text copy would cut at; the ontology has
// its own alphabet.
const std::string Project =
    Db("English.mdb", R"(  row Sequence="x/X|", IgnoredCharacters="-", SentenceFinalCharacters=".?", UnicodeFontType=0)",
       R"(  row FeatureName="Old", FeatureValues="Yes/Y|")", R"(  row Characters="x", Values="Y", Valid=true)") +
    Db("Other.mdb", R"(  rows Sequence, IgnoredCharacters, SentenceFinalCharacters, UnicodeFontType
    "a/A|b/B|", "~^!^", "!|", 1
    "z/Z|", "", "", 0)",
       R"(  rows FeatureName, FeatureValues, Comment, CommentFonts
    "Voice~d", "Yes/Y|No/N|", "a^!^b", "1,2"
    "Place", "Front/F|", null, "")",
       R"(  rows Characters, Values, Valid, Comments, Capitals
    "a", "YF", true, "a|b", "A"
    "b", "NF", false, "", "")") +
    Db("Ontology.mdb", R"(  row Sequence="p/P|q/|", IgnoredCharacters="'")") + Db("Empty.mdb", "");

// SetUp picks no project, so the tests count on a new document starting with English. The document
// is the last member and is destroyed first, while the folder and the script still exist.
class Alphabet : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(Project);
        doc.HasAlphabet = 1;
    }
    // Every row of a table of the project, its fields joined by ",".
    std::vector<CString> Rows(LPCTSTR table, std::vector<LPCTSTR> fields)
    {
        std::vector<CString> rows;
        // This is EXPECT and not ASSERT because Google Test allows ASSERT only in functions that
        // return void.
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext()) {
            CString row;
            for (LPCTSTR f : fields) {
                // A text is taken as it is, a YesNo becomes "yes" or "no" and an Integer its
                // digits. Whatever else comes reads as "null", a Long such as an ID included, so
                // this suits just those three kinds of field. Empty text and Null stay apart: one
                // gives nothing before the comma, the other "null".
                COleVariant v = doc.CurrentRecordset->GetFieldValue(f);
                row += v.IsText() ? CString(v.bstrVal)
                     : v.vt == VT_I2 ? CString::FromUtf8(std::to_string(v.iVal))
                     : v.vt == VT_BOOL ? CString(v.boolVal ? u"yes" : u"no")
                                       : CString(u"null");
                row += u",";
            }
            rows.push_back(row);
        }
        // The rows were read through the document's own recordset, so whatever a test had open
        // there before the call is gone.
        doc.CloseRecordset();
        return rows;
    }
    std::vector<CString> Units()
    {
        std::vector<CString> units;
        for (int i = 0; i < doc.SortingUnitCount; ++i)
            units.push_back(doc.SortingPrimaryCharacters[i] + u"/" + doc.SortingEquivalentCharacters[i]);
        return units;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// Writing also refreshes the loaded units, since no LoadAlphabet comes between the write and the
// comparison. The part after the slash is kept whole: "ng/NgNG" gives one unit with the equivalent
// "NgNG".
TEST_F(Alphabet, WrittenSequencesLoadAsUnits)
{
    struct Case {
        const char16_t* sequence;
        std::vector<CString> units;
    } cases[] = {
        {u"a/A|b/B|c/C|", {u"a/A", u"b/B", u"c/C"}},
        {u" /|ng/NgNG|", {u" /", u"ng/NgNG"}},
        {u"", {}},
        {u"a/A|b", {u"a/A", u"b/"}},  // an unended unit still counts
    };
    for (const Case& c : cases) {
        doc.WriteSortingSequence(c.sequence, u"-'", 0, TRUE);
        EXPECT_EQ(Units(), c.units) << CString(c.sequence).ToUtf8();
        EXPECT_EQ(doc.SortingIgnoredCharacters, CString(u"-'"));
    }
    doc.WriteSortingSequence(u"a/|", u"", 1, TRUE);
    EXPECT_EQ(doc.SortingUnicodeFontType, 1);
    // Reading the source side's sequence (the ontology's) gives it to the
    // caller and leaves the loaded alphabet's letter width alone.
    CString sequence, ignored;
    // Starts at a value the call should not give back, so the 0 expected below must have been set
    // by it. The ontology's row names no font type, and the missing value reads as 0.
    int fontType = -1;
    doc.GetSortingSequence(sequence, ignored, fontType, FALSE);
    EXPECT_EQ(sequence, CString(u"p/P|q/|"));
    EXPECT_EQ(ignored, CString(u"'"));
    EXPECT_EQ(fontType, 0);
    EXPECT_EQ(doc.SortingUnicodeFontType, 1);
    // Writing leaves the sentence-final characters alone.
    EXPECT_EQ(Rows(u"Sorting_Sequence", {u"Sequence", u"SentenceFinalCharacters", u"UnicodeFontType"}),
              std::vector<CString>{u"a/|,.?,1,"});
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Alphabet, NoAlphabetLoadsNothingButTheSourceSideStillLoads)
{
    doc.LoadAlphabet(TRUE);
    EXPECT_EQ(Units(), std::vector<CString>{u"x/X"});
    // The alphabet loaded above has to be emptied by the next load and not merely left alone. The
    // setting governs the project's side; the source side loads in spite of it.
    doc.HasAlphabet = 0;
    doc.LoadAlphabet(TRUE);
    EXPECT_EQ(doc.SortingUnitCount, 0);
    EXPECT_EQ(doc.SortingIgnoredCharacters, CString());
    doc.LoadAlphabet(FALSE);  // the ontology, the current source side
    EXPECT_EQ(Units(), (std::vector<CString>{u"p/P", u"q/"}));
    EXPECT_EQ(doc.SortingIgnoredCharacters, CString(u"'"));
}

// Empty.mdb has the table but no row to edit, so writing has to add one, with both texts in it.
TEST_F(Alphabet, WritingAnEmptyTableAddsItsRow)
{
    doc.CurrentLanguage = u"Empty";
    doc.WriteSortingSequence(u"o/|", u"_", 0, TRUE);
    doc.CurrentLanguage = u"English";
    ASSERT_TRUE(doc.OpenDatabase(u"Empty") && doc.OpenTableRecordset(u"Sorting_Sequence"));
    EXPECT_EQ(doc.CurrentRecordset->GetRecordCount(), 1);
    EXPECT_EQ(CString(doc.CurrentRecordset->GetFieldValue(u"Sequence").bstrVal), CString(u"o/|"));
    EXPECT_EQ(CString(doc.CurrentRecordset->GetFieldValue(u"IgnoredCharacters").bstrVal), CString(u"_"));
}

// The copy replaces what the project had: the feature "Old" and the character "x" are gone
// afterwards. Of the two sequence rows in Other.mdb just the first arrives. "~^!^" and "a^!^b"
// would come out cut if the copy went through a joined text.
TEST_F(Alphabet, CopyKeepsEveryFieldWhole)
{
    doc.CopyAlphabetTables(u"Other.mdb");
    EXPECT_EQ(Rows(u"Sorting_Sequence",
                   {u"Sequence", u"IgnoredCharacters", u"SentenceFinalCharacters", u"UnicodeFontType"}),
              std::vector<CString>{u"a/A|b/B|,~^!^,!|,1,"});
    // The last field here is the single value "1,2", followed by the comma that Rows adds. The
    // Null comment of "Place" has to stay Null and not become empty text.
    EXPECT_EQ(Rows(u"PhoneticFeatures", {u"FeatureName", u"FeatureValues", u"Comment", u"CommentFonts"}),
              (std::vector<CString>{u"Voice~d,Yes/Y|No/N|,a^!^b,1,2,", u"Place,Front/F|,null,,"}));
    EXPECT_EQ(Rows(u"CharacterFeatureValues", {u"Characters", u"Values", u"Valid", u"Comments", u"Capitals"}),
              (std::vector<CString>{u"a,YF,yes,a|b,A,", u"b,NF,no,,,"}));
    EXPECT_TRUE(script.Messages().empty());
}

// The row "x/X|" is not kept: the project ends up with one row of three empty texts, not Nulls,
// and with no features or characters.
TEST_F(Alphabet, CopyFromAProjectWithoutAnAlphabetRow)
{
    doc.CopyAlphabetTables(u"Empty");
    EXPECT_EQ(Rows(u"Sorting_Sequence", {u"Sequence", u"IgnoredCharacters", u"SentenceFinalCharacters"}),
              std::vector<CString>{u",,,"});
    EXPECT_TRUE(Rows(u"PhoneticFeatures", {u"FeatureName"}).empty());
    EXPECT_TRUE(Rows(u"CharacterFeatureValues", {u"Characters"}).empty());
}

// One message is answered and the three tables keep their rows, so nothing may be cleared before
// the other project has been opened.
TEST_F(Alphabet, CopyFromAnUnreadableProjectKeepsOurs)
{
    script.AnswerMessageBox(IDOK);
    doc.CopyAlphabetTables(u"Missing");
    EXPECT_EQ(Rows(u"Sorting_Sequence", {u"Sequence"}), std::vector<CString>{u"x/X|,"});
    EXPECT_EQ(Rows(u"PhoneticFeatures", {u"FeatureName"}), std::vector<CString>{u"Old,"});
    EXPECT_EQ(Rows(u"CharacterFeatureValues", {u"Characters"}), std::vector<CString>{u"x,"});
}

// The text is three fields, each followed by "^!^", and the font type is not among them. For
// Other.mdb that is "a/A|b/B|", then "~^!^", then "!|". As the second field holds the separator
// itself, cutting the text at "^!^" would not give the fields back.
TEST_F(Alphabet, CharacterTablesOfAnyDatabaseAsOneText)
{
    // The first row only; separators inside a field come back as they are.
    EXPECT_EQ(doc.GetCharacterTablesFromDatabase(u"Other", u"Sorting_Sequence"), CString(u"a/A|b/B|^!^~^!^^!^!|^!^"));
    // The third field has no value and adds just its separator, hence the two in a row at the end.
    EXPECT_EQ(doc.GetCharacterTablesFromDatabase(u"Ontology.mdb", u"Sorting_Sequence"), CString(u"p/P|q/|^!^'^!^^!^"));
    EXPECT_EQ(doc.GetCharacterTablesFromDatabase(u"Empty", u"Sorting_Sequence"), CString());
    // A name with a path in it gives an empty text and no message, unlike a database that can't be
    // opened.
    EXPECT_EQ(doc.GetCharacterTablesFromDatabase(u"../Other", u"Sorting_Sequence"), CString());
    EXPECT_TRUE(script.Messages().empty());
    // ".MDB" is not ".mdb": the name gets its ending and names no database.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.GetCharacterTablesFromDatabase(u"Other.MDB", u"Sorting_Sequence"), CString());
    EXPECT_EQ(script.Messages().size(), 1u);
}

// Each setter writes its own field and leaves the rest of the row: the sequence and the
// sentence-final characters survive the change of the ignored ones.
TEST_F(Alphabet, SentenceFinalCharactersLoadAndStoreInTheFirstRow)
{
    doc.LoadSentenceFinalCharacters();
    EXPECT_EQ(doc.SortingSentenceFinalCharacters, CString(u".?"));
    doc.SetSentenceFinalCharacters(u".?!");
    EXPECT_EQ(Rows(u"Sorting_Sequence", {u"Sequence", u"SentenceFinalCharacters"}),
              std::vector<CString>{u"x/X|,.?!,"});
    doc.SetIgnoredCharacters(u"-'");
    EXPECT_EQ(doc.SortingIgnoredCharacters, CString(u"-'"));
    EXPECT_EQ(Rows(u"Sorting_Sequence", {u"IgnoredCharacters", u"SentenceFinalCharacters"}),
              std::vector<CString>{u"-',.?!,"});
    // Of two rows only the first is read and written.
    doc.CurrentLanguage = u"Other";
    doc.SetSentenceFinalCharacters(u";");
    doc.LoadSentenceFinalCharacters();
    EXPECT_EQ(doc.SortingSentenceFinalCharacters, CString(u";"));
    EXPECT_EQ(doc.GetCharacterTablesFromDatabase(u"Other", u"Sorting_Sequence"), CString(u"a/A|b/B|^!^~^!^^!^;^!^"));
    ASSERT_TRUE(doc.OpenDatabase(u"Other") && doc.OpenTableRecordset(u"Sorting_Sequence"));
    // The second row still has its empty text, so the new value went into the first row alone.
    doc.CurrentRecordset->MoveLast();
    EXPECT_EQ(CString(doc.CurrentRecordset->GetFieldValue(u"SentenceFinalCharacters").bstrVal), CString());
    EXPECT_TRUE(script.Messages().empty());
}

// Characters the project refuses leave the copies sorting and the
// generator use as stored.
TEST_F(Alphabet, RefusedIgnoredOrSentenceFinalCharactersLeaveTheCopies)
{
    // Loads both copies first, so that they hold the stored "-" and ".?" when the writes are
    // refused.
    doc.LoadAlphabet(TRUE);
    doc.LoadSentenceFinalCharacters();
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    RefuseChanges(*doc.CurrentDatabase, u"Sorting_Sequence");
    script.AnswerMessageBox(IDOK);
    // A refused write gives one message and returns FALSE. The copy in memory may change only
    // after the row has been stored; otherwise sorting would work with characters the project
    // doesn't have.
    EXPECT_FALSE(doc.SetIgnoredCharacters(u"-'"));
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.SetSentenceFinalCharacters(u".?!"));
    EXPECT_EQ(doc.SortingIgnoredCharacters, CString(u"-"));
    EXPECT_EQ(doc.SortingSentenceFinalCharacters, CString(u".?"));
    ASSERT_EQ(script.Messages().size(), 2u);
    AllowChanges(*doc.CurrentDatabase, u"Sorting_Sequence");
    EXPECT_EQ(Rows(u"Sorting_Sequence", {u"IgnoredCharacters", u"SentenceFinalCharacters"}),
              std::vector<CString>{u"-,.?,"});
}

TEST_F(Alphabet, WithoutARowOnlyTheIgnoredCharactersAddOne)
{
    doc.CurrentLanguage = u"Empty";
    // A leftover value, to show that loading from a table without a row empties the copy and
    // doesn't keep the old text.
    doc.SortingSentenceFinalCharacters = u"old";
    doc.LoadSentenceFinalCharacters();
    EXPECT_EQ(doc.SortingSentenceFinalCharacters, CString());
    // Without a row the new characters reach the copy in memory but not the table, which still
    // gives an empty text below.
    doc.SetSentenceFinalCharacters(u".");
    EXPECT_EQ(doc.SortingSentenceFinalCharacters, CString(u"."));
    EXPECT_EQ(doc.GetCharacterTablesFromDatabase(u"Empty", u"Sorting_Sequence"), CString());
    // This setter adds the missing row with its own field filled. The "." set before is not
    // carried into it: the result is an empty sequence, "_" and empty sentence-final characters.
    doc.SetIgnoredCharacters(u"_");
    EXPECT_EQ(doc.GetCharacterTablesFromDatabase(u"Empty", u"Sorting_Sequence"), CString(u"^!^_^!^^!^"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
