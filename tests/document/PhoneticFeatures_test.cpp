/*
 * Runs a CQM1Doc against small databases built from text scripts and compares what it stores with
 * what it keeps in memory. A character's feature values are one string with a code letter per
 * feature, in the order of the feature rows, so adding or deleting a feature has to change these
 * strings in the table and in the loaded arrays alike. One fixture fills the arrays by hand; the
 * other has the document build them from an alphabet. Tests act through the document, then read
 * whole columns back through its own current recordset, which the helpers reopen on each call.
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

// Three features; the character rows were made in another order than the
// alphabet's, and one row is shorter than the rest. "Voice" has grid widths
// in two views.
const std::string Project = R"(database "English.mdb"
table PhoneticFeatures
  ID            Counter
  FeatureName   Text(255)
  FeatureValues Memo
  Comment       Memo
  CommentFonts  Memo
  rows FeatureName, FeatureValues, Comment
    "Manner", "Consonant/C|Vowel/V|Semi-Vowel/S|Not Applicable/N|", "how"
    "Voice", "Yes/Y|No/N|Not Applicable/n|", ""
    "Place", "Front/F|Back/B|", ""
table CharacterFeatureValues
  ID         Counter
  Characters Text(255)
  Values     Memo
  Valid      YesNo
  Comments   Memo
  Capitals   Text(255)
  rows Characters, Values
    "b", "CNB"
    "a", "VYF"
    "z", "C"
table Column_Widths
  ID                Counter
  SyntacticCategory Integer
  View              Integer
  ColumnName        Text(255)
  ColumnWidth       Long
  rows SyntacticCategory, View, ColumnName, ColumnWidth
    0, 1, "Voice", 50
    0, 0, "Voice", 60
database "Bare.mdb"
table PhoneticFeatures
  ID            Counter
  FeatureName   Text(255)
  FeatureValues Memo
  Comment       Memo
  CommentFonts  Memo
)";

// The table holds its character rows as b, a, z, while the arrays hold a, b, z. The same values
// are therefore expected in two orders, and a change applied by index instead of by character
// would show up as a mismatch.
class PhoneticFeatures : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(Project);
        // Loaded in alphabet order: a, b, z.
        doc.CharacterValueCharacters.SetSize(3);
        doc.CharacterValueValues.SetSize(3);
        doc.CharacterValueValues[0] = u"VYF";
        doc.CharacterValueValues[1] = u"CNB";
        doc.CharacterValueValues[2] = u"C";
        doc.CharacterValueCount = 3;
    }
    // Returns one field of each row in the order the recordset gives them. It reads English
    // whatever CurrentLanguage says, and it replaces the document's current recordset, so a test
    // must not rely on a row opened before the call. The field is taken as text without a type
    // test, so ask only for columns that hold text in every row.
    std::vector<CString> Column(LPCTSTR table, LPCTSTR field)
    {
        std::vector<CString> values;
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
            values.push_back(doc.CurrentRecordset->GetFieldValue(field).bstrVal);
        doc.CloseRecordset();
        return values;
    }
    // The size is fixed at the three characters that SetUp loads; the tests of this fixture change
    // values but add no characters.
    std::vector<CString> Loaded()
    {
        return {doc.CharacterValueValues[0], doc.CharacterValueValues[1], doc.CharacterValueValues[2]};
    }
    // Members are built in this order and destroyed in reverse, so the program folder and the
    // script exist before the document and outlive it.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(PhoneticFeatures, NamesAreCheckedExactly)
{
    // Only the case differs from the stored "Voice", so the name counts as new: 1, and no message.
    EXPECT_EQ(doc.IsNewPhoneticFeatureName(u"voice"), 1);
    EXPECT_TRUE(script.Messages().empty());
    // The answer has to be queued before the call that brings up the message box.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.IsNewPhoneticFeatureName(u"Voice"), 0);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"There is already a phonetic feature named Voice."});
    EXPECT_EQ(doc.GetPhoneticFeatureValues(u"Place"), CString(u"Front/F|Back/B|"));
    EXPECT_EQ(doc.GetPhoneticFeatureValues(u"place"), CString());
}

TEST_F(PhoneticFeatures, DefaultCodesTakeEachFeaturesFirstValue)
{
    // The first values are Consonant/C, Yes/Y and Front/F, one letter from each feature in row
    // order, which gives CYF.
    EXPECT_EQ(doc.GetDefaultPhoneticFeatureCodes(), CString(u"CYF"));
    // Bare has the feature table but no rows, so there are no default codes and no name can be
    // taken.
    doc.CurrentLanguage = u"Bare";
    EXPECT_EQ(doc.GetDefaultPhoneticFeatureCodes(), CString());
    EXPECT_EQ(doc.IsNewPhoneticFeatureName(u"Anything"), 1);
}

TEST_F(PhoneticFeatures, SavingAnExistingFeatureChangesOnlyItsRow)
{
    // The feature loses its third value here, yet the number of features stays the same, so no
    // character string needs to change. Index 1 below is the second row, "Voice".
    doc.SavePhoneticFeature(u"Voice", u"Yes/Y|No/N|", u"voicing", u"1,7");
    EXPECT_EQ(Column(u"PhoneticFeatures", u"FeatureValues")[1], CString(u"Yes/Y|No/N|"));
    EXPECT_EQ(Column(u"PhoneticFeatures", u"Comment")[1], CString(u"voicing"));
    EXPECT_EQ(Column(u"CharacterFeatureValues", u"Values"), (std::vector<CString>{u"CNB", u"VYF", u"C"}));
    EXPECT_EQ(Loaded(), (std::vector<CString>{u"VYF", u"CNB", u"C"}));
}

TEST_F(PhoneticFeatures, SavingANewFeatureAppendsItsDefaultCode)
{
    // Differs from "Voice" only in case: a feature of its own.
    doc.SavePhoneticFeature(u"voice", u"Yes/Y|No/N|Not Applicable/n|", u"", u"");
    EXPECT_EQ(Column(u"PhoneticFeatures", u"FeatureName"),
              (std::vector<CString>{u"Manner", u"Voice", u"Place", u"voice"}));
    // The first value of the new feature is Yes/Y, so Y goes to the end of each string. The short
    // "C" becomes "CY"; it is not padded to the length of the others first.
    EXPECT_EQ(Column(u"CharacterFeatureValues", u"Values"), (std::vector<CString>{u"CNBY", u"VYFY", u"CY"}));
    EXPECT_EQ(Loaded(), (std::vector<CString>{u"VYFY", u"CNBY", u"CY"}));
    // A blank name would be a feature nobody can pick: refused, nothing added.
    script.AnswerMessageBox(IDOK);
    doc.SavePhoneticFeature(u" ", u"A/a|", u"", u"");
    EXPECT_EQ(script.MessageTexts().back(),
              CString(u"A phonetic feature name may not be empty or blank.  Please specify a name."));
    EXPECT_EQ(Column(u"PhoneticFeatures", u"FeatureName").size(), 4u);
}

TEST_F(PhoneticFeatures, DeletingRemovesThatPositionFromEveryCharacter)
{
    doc.DeletePhoneticFeature(u"voice");  // no such feature
    EXPECT_EQ(Column(u"PhoneticFeatures", u"FeatureName").size(), 3u);
    doc.DeletePhoneticFeature(u"Voice");
    EXPECT_EQ(Column(u"PhoneticFeatures", u"FeatureName"), (std::vector<CString>{u"Manner", u"Place"}));
    // "Voice" is the second feature, so the second letter goes: CNB becomes CB and VYF becomes VF.
    // "C" has no second letter and stays whole.
    EXPECT_EQ(Column(u"CharacterFeatureValues", u"Values"), (std::vector<CString>{u"CB", u"VF", u"C"}));
    EXPECT_EQ(Loaded(), (std::vector<CString>{u"VF", u"CB", u"C"}));
}

TEST_F(PhoneticFeatures, RenamingMovesTheGridWidthOfTheFeaturesViewOnly)
{
    // The old name must match in case as well; 0 reports that nothing was renamed.
    EXPECT_EQ(doc.RenamePhoneticFeature(u"voice", u"Voicing"), 0);
    EXPECT_EQ(doc.RenamePhoneticFeature(u"Voice", u"Voicing"), 1);
    EXPECT_EQ(Column(u"PhoneticFeatures", u"FeatureName"), (std::vector<CString>{u"Manner", u"Voicing", u"Place"}));
    // The first width row belongs to view 1 and keeps the old name; the second belongs to view 0
    // and follows the feature.
    EXPECT_EQ(Column(u"Column_Widths", u"ColumnName"), (std::vector<CString>{u"Voice", u"Voicing"}));
    // A feature without a width row is still renamed.
    EXPECT_EQ(doc.RenamePhoneticFeature(u"Place", u"Place's"), 1);
    // The apostrophe would end a quoted SQL literal, so finding the feature again shows that such
    // a name survives both the update and the lookup.
    EXPECT_EQ(doc.GetPhoneticFeatureValues(u"Place's"), CString(u"Front/F|Back/B|"));
    EXPECT_EQ(Column(u"CharacterFeatureValues", u"Values"), (std::vector<CString>{u"CNB", u"VYF", u"C"}));

    // The feature and its width are renamed together, or neither; a blank
    // name is refused before either.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.RenamePhoneticFeature(u"Voicing", u" "), 0);
    // RefuseChanges needs an open database to work on, so the project is opened here first.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    RefuseChanges(*doc.CurrentDatabase, u"Column_Widths");
    script.AnswerMessageBox(IDOK);
    // The width table now refuses the update, so the call returns 0 and the feature must keep
    // "Voicing" as well, as the two columns read below confirm.
    EXPECT_EQ(doc.RenamePhoneticFeature(u"Voicing", u"Voiced"), 0);
    ASSERT_EQ(script.MessageTexts().size(), 2u);
    EXPECT_EQ(script.MessageTexts()[0], u"A feature name may not be empty or blank.  Please specify a name.");
    // Find returning 0 means the message starts with this text; what follows depends on the
    // exception and is left unchecked.
    EXPECT_EQ(script.MessageTexts()[1].Find(u"Couldn't update the record--Exception: "), 0);
    EXPECT_EQ(Column(u"PhoneticFeatures", u"FeatureName"), (std::vector<CString>{u"Manner", u"Voicing", u"Place's"}));
    EXPECT_EQ(Column(u"Column_Widths", u"ColumnName"), (std::vector<CString>{u"Voice", u"Voicing"}));
}

}  // namespace

namespace {

TEST_F(PhoneticFeatures, ReadersByPositionOfTheProjectOrAnother)
{
    // An empty database name reads the document's own project. Positions count from 1 in row
    // order, and an entry is the name, "^" and the value list.
    EXPECT_EQ(doc.GetPhoneticFeatureCount(u""), 3);
    EXPECT_EQ(doc.GetPhoneticFeatureCount(u"Bare"), 0);
    EXPECT_EQ(doc.GetPhoneticFeatureName(2, u""), CString(u"Voice"));
    EXPECT_EQ(doc.GetPhoneticFeatureEntry(1, u"English"),
              CString(u"Manner^Consonant/C|Vowel/V|Semi-Vowel/S|Not Applicable/N|"));
    // With three features, 0 and -1 lie before the first position and 4 lies after the last.
    for (int position : {0, -1, 4})
        EXPECT_EQ(doc.GetPhoneticFeatureEntry(position, u""), CString()) << position;
    EXPECT_EQ(doc.GetPhoneticFeatureEntry(1, u"Bare"), CString());
    // A name with a path in it yields 0 features and, as the end of the test shows, no message.
    EXPECT_EQ(doc.GetPhoneticFeatureCount(u"../English"), 0);
    // Both strings start filled so that the checks prove they are overwritten, with empty text
    // when the field holds nothing or the feature is not found.
    CString comment = u"x", fonts = u"y";
    doc.GetPhoneticFeatureComment(u"Manner", comment, fonts);
    EXPECT_EQ(comment, CString(u"how"));
    EXPECT_EQ(fonts, CString());
    doc.GetPhoneticFeatureComment(u"manner", comment, fonts);
    EXPECT_EQ(comment, CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(PhoneticFeatures, ValueNamesAndCodesTranslateExactly)
{
    struct Case {
        int position;
        const char16_t* name;
        TCHAR code;
    };
    // A value name must match whole and in case: "Semi" does not find "Semi-Vowel". The code
    // belongs to the feature at that position, so "Not Applicable" is N for the first and n for
    // the second. 0 means no such value or position.
    for (const Case& c : {Case{1, u"Vowel", u'V'}, Case{1, u"vowel", 0}, Case{1, u"Semi", 0},
                          Case{1, u"Not Applicable", u'N'}, Case{2, u"Not Applicable", u'n'}, Case{5, u"Vowel", 0}})
        EXPECT_EQ(doc.GetPhoneticFeatureValueCode(c.position, c.name), c.code) << c.position << " " << CString(c.name).ToUtf8();
    struct NameCase {
        int position;
        const char16_t* code;
        const char16_t* name;
    };
    // A code the feature does not have falls back to its first value, so X at position 1 gives
    // "Consonant". Case decides between n and N at position 2. A position without a feature gives
    // empty text, since there is no first value to fall back to.
    for (const NameCase& c : {NameCase{1, u"S", u"Semi-Vowel"}, NameCase{1, u"X", u"Consonant"},
                              NameCase{2, u"n", u"Not Applicable"}, NameCase{2, u"N", u"No"},
                              NameCase{9, u"N", u""}})
        EXPECT_EQ(doc.GetPhoneticFeatureValueName(c.position, c.code, u""), CString(c.name)) << CString(c.code).ToUtf8();
    // Tabs stand between the names, with none after the last.
    EXPECT_EQ(doc.GetPhoneticFeatureValueNames(1), CString(u"Consonant\tVowel\tSemi-Vowel\tNot Applicable"));
    EXPECT_EQ(doc.GetPhoneticFeatureValueNames(4), CString());
}

TEST_F(PhoneticFeatures, AValueWithoutItsClosingBarIsListedButNotFoundByCode)
{
    // "Long/L" has no "|" after it. Listing the names and looking up the code by name still accept
    // it, but looking up L does not match and falls back to the first value, "Short".
    doc.SavePhoneticFeature(u"Length", u"Short/S|Long/L", u"", u"");
    EXPECT_EQ(doc.GetPhoneticFeatureValueNames(4), CString(u"Short\tLong"));
    EXPECT_EQ(doc.GetPhoneticFeatureValueCode(4, u"Long"), u'L');
    EXPECT_EQ(doc.GetPhoneticFeatureValueName(4, u"L", u""), CString(u"Short"));
    // This becomes the fifth feature, after "Length". With no values its entry is just the name
    // and "^".
    doc.SavePhoneticFeature(u"Empty", u"", u"", u"");
    EXPECT_EQ(doc.GetPhoneticFeatureEntry(5, u""), CString(u"Empty^"));
    EXPECT_EQ(doc.GetPhoneticFeatureValueNames(5), CString());
}

TEST_F(PhoneticFeatures, CharacterValuesAndCommentsGoToTheFirstExactRowOnly)
{
    doc.SetCharacterValues(u"a", u"SNB");
    doc.SetCharacterValues(u"A", u"XXX");  // no row of its own: nothing added
    doc.SetCharacterComments(u"z", u"a 'quoted' note");
    // The rows are b, a, z, so only the second one changes.
    EXPECT_EQ(Column(u"CharacterFeatureValues", u"Values"), (std::vector<CString>{u"CNB", u"SNB", u"C"}));
    EXPECT_EQ(doc.GetCharacterComments(u"z"), CString(u"a 'quoted' note"));
    EXPECT_EQ(doc.GetCharacterComments(u"a"), CString());
}

// A project whose rows hold a character that left the alphabet (q), one
// with empty values (b) and a capital (a).
const std::string AlphabetProject = R"(database "English.mdb"
table Sorting_Sequence
  ID                      Counter
  Sequence                Memo
  IgnoredCharacters       Memo
  SentenceFinalCharacters Memo
  UnicodeFontType         Integer
  row Sequence="a/A|b/|q/|", IgnoredCharacters="-"
table PhoneticFeatures
  ID            Counter
  FeatureName   Text(255)
  FeatureValues Memo
  Comment       Memo
  CommentFonts  Memo
  rows FeatureName, FeatureValues
    "Manner", "Consonant/C|Vowel/V|"
    "Voice", "Yes/Y|No/N|"
table CharacterFeatureValues
  ID         Counter
  Characters Text(255)
  Values     Memo
  Valid      YesNo
  Comments   Memo
  Capitals   Text(255)
  rows Characters, Values, Comments, Capitals
    "q", "CN", "", ""
    "b", "", "", ""
    "a", "VY", "open", "A"
)";

// The loaded arrays start unfilled here, unlike in the fixture above; tests fill them by loading
// the table or writing a sequence.
class CharacterValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(AlphabetProject);
        // Set by hand, because the document treats the project as having no alphabet while this is
        // 0, and resynchronising then leaves the rows alone.
        doc.HasAlphabet = 1;
    }
    // Gives each row as "characters=values" in table order. A Values field that holds no text
    // reads as empty, so "b=" covers both a null and an empty field.
    std::vector<CString> Rows()
    {
        std::vector<CString> rows;
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"CharacterFeatureValues"));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext()) {
            COleVariant values = doc.CurrentRecordset->GetFieldValue(u"Values");
            rows.push_back(CString(doc.CurrentRecordset->GetFieldValue(u"Characters").bstrVal) + u"=" +
                           (values.IsText() ? CString(values.bstrVal) : CString()));
        }
        doc.CloseRecordset();
        return rows;
    }
    // Joins the three parallel arrays, which share one index and are valid up to
    // CharacterValueCount, into entries such as "a=VY^A".
    std::vector<CString> Loaded()
    {
        std::vector<CString> loaded;
        for (int i = 0; i < doc.CharacterValueCount; ++i)
            loaded.push_back(doc.CharacterValueCharacters[i] + u"=" + doc.CharacterValueValues[i] + u"^" +
                             doc.CharacterValueCapitals[i]);
        return loaded;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(CharacterValues, LoadingWritesNothingAndACapitalBelongsToItsLowerCaseRow)
{
    // The entries follow the sequence a, b, q and then the ignored "-", not the row order q, b, a.
    // The default CY comes from Consonant/C and Yes/Y. The row for b exists with empty values, so
    // it stays empty and does not get the defaults.
    doc.LoadCharacterValueTable();
    // "A" is the capital of "a": no entry of its own. "-" has no row yet
    // and shows the default codes.
    EXPECT_EQ(Loaded(), (std::vector<CString>{u"a=VY^A", u"b=^", u"q=CN^", u"-=CY^"}));
    EXPECT_EQ(Rows(), (std::vector<CString>{u"q=CN", u"b=", u"a=VY"}));
    EXPECT_EQ(doc.GetCharacterComments(u"a"), CString(u"open"));

    // Values given to a character of the alphabet make its row; a capital,
    // whose lower case has the row, gets none.
    doc.SetCharacterValues(u"-", u"CN");
    doc.SetCharacterValues(u"A", u"VN");
    // x is in neither the sequence nor the ignored characters, so it gets no row.
    doc.SetCharacterComments(u"x", u"not in the alphabet");
    EXPECT_EQ(Rows(), (std::vector<CString>{u"q=CN", u"b=", u"a=VY", u"-=CN"}));
}

TEST_F(CharacterValues, WritingTheSequenceResynchronisesTheRows)
{
    // The new sequence drops b and q, and the empty second argument drops "-", so their rows go,
    // while c gets a row with the default CY. The same call refreshes the loaded arrays.
    doc.WriteSortingSequence(u"a/A|c/|", u"", 0, TRUE);
    EXPECT_EQ(Rows(), (std::vector<CString>{u"a=VY", u"c=CY"}));
    EXPECT_EQ(Loaded(), (std::vector<CString>{u"a=VY^A", u"c=CY^"}));
    doc.WriteSortingSequence(u"a/A|b/|", u"", 0, TRUE);  // b comes back with the default codes
    EXPECT_EQ(Rows(), (std::vector<CString>{u"a=VY", u"b=CY"}));
}

// A row a project holds for a capital is the person's: writing the
// sequence keeps it, though it makes none for a capital; the letter's row
// names the capital the sequence gives it.
TEST_F(CharacterValues, WritingTheSequenceKeepsTheRowsOfCapitals)
{
    // The next statement uses CurrentDatabase directly, so the test has to stop here if opening
    // fails.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // The row is inserted past the document, which would not make one for a capital itself. Values
    // is a reserved word in SQL, hence the brackets.
    doc.CurrentDatabase->Connection().Execute(
        u"INSERT INTO CharacterFeatureValues (Characters, [Values], Valid) VALUES ('B', 'CN', 0)");
    doc.WriteSortingSequence(u"a/A|b/B|", u"", 0, TRUE);
    // The row for b keeps its place and its empty values are filled with CY, which loading alone
    // does not do. "B" keeps CN in the table but appears in memory only as the capital of b.
    EXPECT_EQ(Rows(), (std::vector<CString>{u"b=CY", u"a=VY", u"B=CN"}));
    EXPECT_EQ(Loaded(), (std::vector<CString>{u"a=VY^A", u"b=CY^B"}));
}

TEST_F(CharacterValues, ResyncWithoutAnAlphabetKeepsEveryRow)
{
    // With no alphabet, no character would count as belonging to it, and dropping the strangers
    // would empty the table.
    doc.HasAlphabet = 0;
    doc.UpdateCharacterFeatureValues();
    EXPECT_EQ(Rows(), (std::vector<CString>{u"q=CN", u"b=", u"a=VY"}));
    EXPECT_EQ(doc.CharacterValueCount, 0);
}

TEST_F(CharacterValues, CapitalsAndTwoUnitCharacters)
{
    // Only the first two capitals are kept: "ABC" is read back as "AB", after the values and "^".
    doc.SetCharacterCapitals(u"a", u"ABC");
    doc.SetCharacterCapitals(u"z", u"Z");  // no row: nothing
    EXPECT_EQ(doc.GetCharacterFeatureValues(u"a"), CString(u"VY^AB"));
    // The second argument set to 1 cuts into pairs, and an odd character at the end stands alone;
    // 0 cuts into single characters.
    EXPECT_EQ(CQM1Doc::CutAlphabetCharacters(u"xyz", 1), (std::vector<CString>{u"xy", u"z"}));
    EXPECT_EQ(CQM1Doc::CutAlphabetCharacters(u"xyz", 0), (std::vector<CString>{u"x", u"y", u"z"}));
    // A character beyond the basic plane is never cut between its two units.
    EXPECT_EQ(CQM1Doc::CutAlphabetCharacters(u"x\U0001F600y", 0), (std::vector<CString>{u"x", u"\U0001F600", u"y"}));
    // The emoji takes two UTF-16 units but counts as one character, so this pair is three units
    // long.
    EXPECT_EQ(CQM1Doc::CutAlphabetCharacters(u"A\U0001F600-", 1), (std::vector<CString>{u"A\U0001F600", u"-"}));
    doc.DeleteCharacterFeatureValues(u"q");
    EXPECT_EQ(Rows(), (std::vector<CString>{u"b=", u"a=VY"}));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
