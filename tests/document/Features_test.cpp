/*
 * Checks how CQM1Doc reads, writes and formats the feature rows kept in the Features_Source and
 * Features_Target tables of a project database. The fixture writes a small English.mdb as text
 * into a temporary program folder, and its tests then call the document, mostly by category,
 * position or name, a side flag (TRUE for target) and a database name. The text-only helpers are
 * static and are tested without a folder. Message boxes go through a script object: a test that
 * expects one queues its answer before the call, and many others end by checking that none
 * appeared.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A project with two noun and one verb feature on each side; names and
// values are chosen to trip partial and case-blind matches.
const std::string Project = R"(database "English.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  Comment           Memo
  OriginalName      Text(255)
  OriginalValues    Memo
  FeatureExamples   Memo
  OriginalExamples  Memo
  ColumnWidth       Integer default 120
  HideFeature       YesNo
  rows SyntacticCategory, FeatureName, FeatureValues, Comment, OriginalValues, FeatureExamples, ColumnWidth, HideFeature
    1, "Number", "Singular/S|Big Plural/B|Plural/P|Dual/D|Also Singular/S|", "how many", "Singular/S|Plural/P|", "dog|dogs|", 80, false
    2, "Voice", "Active/A|Passive/P|Unspecified/.|", "", "Active/A|Passive/P|Unspecified/.|", "", 120, true
    1, "Participant's Status", "|Past/Y|Future/Z|", null, null, null, null, true
table Features_Target
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  Comment           Memo
  CommentFonts      Memo
  rows SyntacticCategory, FeatureName, FeatureValues, Comment, CommentFonts
    1, "Number", "Singular/S|Plural/P|", "target comment", "1,3"
    1, "number", "Lower/L|", "", ""
    1, "Tense", "Past/Y|Future/Z|Unfinished/U", "", ""
)";

// GoogleTest builds a new fixture for each TEST_F, so a test may change rows without affecting the
// next. Members are destroyed in reverse order, so the document goes before the script and the
// folder it works in.
class Features : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the document already exists when English.mdb is
    // written. Many tests open nothing themselves: the first call with an empty database name has
    // to find the project.
    void SetUp() override { folder.Write(Project); }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(Features, CountsAndNamesByPositionPerCategoryAndSide)
{
    // The expected counts come from the rows above: source category 1 has Number and Participant's
    // Status, source category 2 has Voice, and target category 1 has Number, number and Tense. A
    // category without rows counts 0.
    EXPECT_EQ(doc.GetFeatureCount(1, FALSE, u""), 2);
    EXPECT_EQ(doc.GetFeatureCount(2, FALSE, u""), 1);
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u""), 3);
    EXPECT_EQ(doc.GetFeatureCount(3, TRUE, u""), 0);
    // Positions start at 1 and run within one category. Participant's Status is the third source
    // row but the second of category 1, because Voice belongs to category 2.
    EXPECT_EQ(doc.GetFeatureName(1, 2, FALSE, u""), CString(u"Participant's Status"));
    EXPECT_EQ(doc.GetFeatureName(1, 2, TRUE, u"English.mdb"), CString(u"number"));
    // Position 0 and the position after the last row both give an empty name, and the check at the
    // end of the test requires that they do so without a message.
    EXPECT_EQ(doc.GetFeatureName(1, 0, TRUE, u""), CString());
    EXPECT_EQ(doc.GetFeatureName(1, 4, TRUE, u""), CString());
    // A database is named, never reached by a path.
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u"../English"), 0);
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, folder.Path() + u"/English.mdb"), 0);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Features, ACountReadOnceFollowsEveryWriteOfTheFeatureRows)
{
    // These first reads matter: they give the document a chance to remember 3 and 2, so a
    // remembered count that outlived a later write would fail the checks below.
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u""), 3);
    EXPECT_EQ(doc.GetFeatureCount(1, FALSE, u""), 2);
    doc.SaveFeature(1, u"Person", u"First/1|", u"", u"", TRUE);
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u""), 4);
    EXPECT_EQ(doc.GetFeatureCount(1, FALSE, u""), 2);
    // A row removed and a row moved to another category by a plain
    // recordset, as any other writer of the table would.
    ASSERT_TRUE(doc.OpenDatabase(u"English") &&
                doc.OpenQueryRecordset(u"Features_Target", u"SELECT * FROM Features_Target WHERE FeatureName='Tense'"));
    // Takes Tense away, so the target count goes from 4, reached by adding Person, back to 3.
    doc.CurrentRecordset->Delete();
    ASSERT_TRUE(doc.OpenQueryRecordset(u"Features_Source", u"SELECT * FROM Features_Source WHERE SyntacticCategory=2"));
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"SyntacticCategory", COleVariant(short(1)));
    // Voice now belongs to category 1, so one write must correct two counts: source category 1
    // goes from 2 to 3 and category 2 from 1 to 0.
    doc.CurrentRecordset->Update();
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u""), 3);
    EXPECT_EQ(doc.GetFeatureCount(1, FALSE, u""), 3);
    EXPECT_EQ(doc.GetFeatureCount(2, FALSE, u""), 0);
    // Another project's count is its own, and leaves that project current.
    folder.CopyBuilt("Sample.mdb", "Other.mdb");
    // The sample's own count is not fixed here, so it is taken as a baseline and compared with a
    // second read. Between the two, an empty name must lead back to English.mdb although Other.mdb
    // has become the current database.
    const int other = doc.GetFeatureCount(1, TRUE, u"Other");
    EXPECT_TRUE(doc.CurrentDatabase->GetName().Find(u"Other.mdb") >= 0);
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u""), 3);
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u"Other.mdb"), other);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Features, NamesAskedAgainFollowTheDatabaseAndEveryWrite)
{
    // Second.mdb differs from English.mdb at the same category and position, so a name remembered
    // without its database would show up as a wrong answer.
    folder.Write(R"(database "Second.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  rows SyntacticCategory, FeatureName
    1, "Gender"
    2, "Voice"
)");
    for (int round = 0; round < 2; ++round) {  // the second round answers from what the first kept
        EXPECT_EQ(doc.GetFeatureName(1, 1, FALSE, u""), CString(u"Number"));
        EXPECT_EQ(doc.GetFeatureName(1, 1, TRUE, u""), CString(u"Number"));
        EXPECT_EQ(doc.GetFeatureName(1, 1, FALSE, u"Second"), CString(u"Gender"));
        EXPECT_EQ(doc.GetFeatureName(1, 2, FALSE, u"English.mdb"), CString(u"Participant's Status"));
        // Second.mdb has one row in category 1, so position 2 is empty there. The line before has
        // just asked for the same position in English.mdb, and that answer must not be reused.
        EXPECT_EQ(doc.GetFeatureName(1, 2, FALSE, u"Second.mdb"), CString());
    }
    ASSERT_TRUE(doc.OpenDatabase(u"English") &&
                doc.OpenQueryRecordset(u"Features_Source", u"SELECT * FROM Features_Source WHERE SyntacticCategory=1"));
    // The recordset stands on its first row after opening, which is Number, so this edit renames
    // position 1 of the category.
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"FeatureName", COleVariant(CString(u"Count")));
    doc.CurrentRecordset->Update();
    EXPECT_EQ(doc.GetFeatureName(1, 1, FALSE, u""), CString(u"Count"));
    // The write to English.mdb must leave the names of the other database as they were.
    EXPECT_EQ(doc.GetFeatureName(1, 1, FALSE, u"Second"), CString(u"Gender"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Features, ACountThatCannotBeReadSaysSoEachTime)
{
    folder.Write(R"(database "Bare.mdb"
table Properties
  ID Counter
)");
    // One answer is queued for each message box expected, and both must be in place before the
    // calls. Bare.mdb has no Features_Target table, so both counts fail.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u"Bare"), 0);
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u"Bare"), 0);
    // Two messages for two calls show that the 0 returned on failure is not kept as a real count;
    // otherwise the second call would be silent.
    EXPECT_EQ(script.Messages().size(), 2u);
}

TEST_F(Features, ValueListsAreFoundByTheExactNameEvenWithAnApostrophe)
{
    EXPECT_EQ(doc.LookupFeatureValues(1, u"Number", TRUE, u""), CString(u"Singular/S|Plural/P|"));
    EXPECT_EQ(doc.LookupFeatureValues(1, u"number", TRUE, u""), CString(u"Lower/L|"));
    // Number and number are separate rows with different lists. A comparison blind to letter case
    // would return one of them here instead of nothing.
    EXPECT_EQ(doc.LookupFeatureValues(1, u"NUMBER", TRUE, u""), CString());
    EXPECT_EQ(doc.LookupFeatureValues(1, u"Participant's Status", FALSE, u""), CString(u"|Past/Y|Future/Z|"));
    // The apostrophes must count as part of the name. Spliced unescaped into a query condition,
    // this text would end in '1'='1', which is true for any row, and some list would come back.
    EXPECT_EQ(doc.LookupFeatureValues(1, u"x' OR '1'='1", FALSE, u""), CString());
    // The name exists, but in category 1, so the category has to match as well.
    EXPECT_EQ(doc.LookupFeatureValues(2, u"Number", FALSE, u""), CString());
}

TEST_F(Features, NamesGiveCodes)
{
    // A code of '-' stands for no match, whether the value is missing, differs in letter case or
    // the position has no feature.
    struct Case {
        int category, position;
        const char16_t* value;
        BOOL target;
        TCHAR code;
    } cases[] = {
        {1, 1, u"Plural", FALSE, u'P'},       // not the end of "Big Plural"
        {1, 1, u"Big Plural", FALSE, u'B'},
        {1, 1, u"Trial", FALSE, u'-'},
        {1, 2, u"Past", FALSE, u'Y'},         // a list with a leading "|"
        {1, 3, u"Past", TRUE, u'Y'},
        {1, 3, u"Unfinished", TRUE, u'U'},    // found by name without its closing "|"
        {2, 1, u"Unspecified", FALSE, u'.'},
        {1, 1, u"plural", FALSE, u'-'},
        {1, 9, u"Plural", FALSE, u'-'},
        {1, 1, u"Source Not Available", FALSE, u'-'},
    };
    // A bare search for "Plural/" in "Singular/S|Big Plural/B|Plural/P|" would stop inside "Big
    // Plural/B" and give B. The whole name between bars has to match, which gives P.
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.value).ToUtf8());
        EXPECT_EQ(doc.GetFeatureValueCode(c.category, c.position, c.value, c.target), c.code);
    }
}

TEST_F(Features, CodesGiveNames)
{
    EXPECT_EQ(doc.GetFeatureValueName(1, 1, u'S', FALSE, u""), CString(u"Singular"));  // the first of two
    EXPECT_EQ(doc.GetFeatureValueName(1, 1, u'B', FALSE, u""), CString(u"Big Plural"));
    EXPECT_EQ(doc.GetFeatureValueName(1, 2, u'Y', FALSE, u""), CString(u"Past"));
    EXPECT_EQ(doc.GetFeatureValueName(2, 1, u'.', FALSE, u""), CString(u"Unspecified"));
    EXPECT_EQ(doc.GetFeatureValueName(1, 3, u'U', TRUE, u""), CString());  // no closing "|"
    // By position, '-' has no name. The lookup by feature name treats the same code differently,
    // as the check for "Source Not Available" below shows.
    EXPECT_EQ(doc.GetFeatureValueName(1, 1, u'-', FALSE, u""), CString());
    EXPECT_EQ(doc.GetFeatureValueName(1, 9, u'S', FALSE, u""), CString());
    EXPECT_EQ(doc.GetFeatureValueNameByName(1, u"Number", u'-', TRUE, u""), CString(u"Source Not Available"));
    EXPECT_EQ(doc.GetFeatureValueNameByName(1, u"Number", u'P', TRUE, u""), CString(u"Plural"));
    // A code that is absent from the list gives an empty name; the special text belongs to '-' and
    // is not a general fallback.
    EXPECT_EQ(doc.GetFeatureValueNameByName(1, u"Tense", u'Q', TRUE, u""), CString());
}

TEST_F(Features, RowsCommentsExamplesWidthsAndHiddenFlags)
{
    // A source row comes back as name^values^codes, where the codes are taken from OriginalValues:
    // "Singular/S|Plural/P|" gives SP. Codes from the current values would be SBPDS. A target row
    // has just the name and the values.
    EXPECT_EQ(doc.GetFeatureRow(1, 1, FALSE),
              CString(u"Number^Singular/S|Big Plural/B|Plural/P|Dual/D|Also Singular/S|^SP"));
    EXPECT_EQ(doc.GetFeatureRow(2, 1, FALSE), CString(u"Voice^Active/A|Passive/P|Unspecified/.|^AP."));
    EXPECT_EQ(doc.GetFeatureRow(1, 1, TRUE), CString(u"Number^Singular/S|Plural/P|"));
    EXPECT_EQ(doc.GetFeatureRow(1, 4, TRUE), CString());

    // Both strings start with old text, so an output that the call failed to overwrite would be
    // noticed.
    CString comment = u"old", fonts = u"old";
    doc.GetFeatureComment(1, u"Number", comment, fonts, TRUE);
    EXPECT_EQ(comment, CString(u"target comment"));
    EXPECT_EQ(fonts, CString(u"1,3"));
    // Features_Source has no CommentFonts column, so the fonts from the previous call must be
    // cleared rather than left at "1,3".
    doc.GetFeatureComment(1, u"Number", comment, fonts, FALSE);
    EXPECT_EQ(comment, CString(u"how many"));
    EXPECT_EQ(fonts, CString());
    doc.GetFeatureComment(1, u"Gender", comment, fonts, TRUE);
    EXPECT_EQ(comment, CString());

    EXPECT_EQ(doc.GetFeatureExamples(1, u"Number"), CString(u"dog|dogs|"));
    // A stored width is returned as it is. A null width and a feature without a row both read as
    // 120.
    EXPECT_EQ(doc.GetFeatureColumnWidth(1, u"Number", u""), 80);
    EXPECT_EQ(doc.GetFeatureColumnWidth(1, u"Participant's Status", u""), 120);  // Null
    EXPECT_EQ(doc.GetFeatureColumnWidth(1, u"Gender", u""), 120);
    // One digit for each row of the category, in row order, with 1 for hidden: Number is shown and
    // Participant's Status is hidden, hence "01". A category without rows gives an empty string.
    EXPECT_EQ(doc.GetHiddenSourceFeatures(1), CString(u"01"));
    EXPECT_EQ(doc.GetHiddenSourceFeatures(4), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Features, ValueNamesAsTabbedText)
{
    // Each code is dropped together with its slash, and tabs stand between the names. The closing
    // bar of the list must not leave a tab at the end.
    EXPECT_EQ(doc.FormatTabbedFromSlashList(2, u"Voice", FALSE), CString(u"Active\tPassive\tUnspecified"));
    EXPECT_EQ(doc.FormatTabbedFromSlashList(1, u"Number", TRUE), CString(u"Singular\tPlural"));
    EXPECT_EQ(doc.FormatTabbedFromSlashList(1, u"Gender", TRUE), CString());
}

TEST_F(Features, AValueListIsReplacedOnlyForTheExactlyNamedFeature)
{
    doc.SetFeatureValues(1, u"number", u"Low/L|High/H|", TRUE);
    EXPECT_EQ(doc.LookupFeatureValues(1, u"number", TRUE, u""), CString(u"Low/L|High/H|"));
    EXPECT_EQ(doc.LookupFeatureValues(1, u"Number", TRUE, u""), CString(u"Singular/S|Plural/P|"));
    doc.SetFeatureValues(1, u"Participant's Status", u"Now/N|", FALSE);
    EXPECT_EQ(doc.LookupFeatureValues(1, u"Participant's Status", FALSE, u""), CString(u"Now/N|"));
    doc.SetFeatureValues(1, u"Gender", u"Male/M|", TRUE);  // no such row: nothing is added
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u""), 3);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Features, AFreeCodeIsTakenFromTheValuesName)
{
    // The lookups use the target side, where Number holds just S and P. D is therefore free for
    // Dual, although the source list of the same name already uses it.
    struct Case {
        const char16_t* feature;
        const char16_t* value;
        const char16_t* code;
    } cases[] = {
        {u"Number", u"Dual", u"D"},       // the name's first letter is free
        {u"Number", u"Singular", u"s"},   // S is taken, s is not
        {u"Number", u"1st", u"1"},
        {u"Number", u"Plural two", u"p"},  // P is taken, p is not
        {u"Number", u"- .", u"a"},        // nothing usable: the first free code
        {u"Number", u"", u"a"},
        {u"Gender", u"Male", u"M"},       // a feature without values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.value).ToUtf8());
        // The first usable character of the name is tried as written, then in the other letter
        // case: "Plural two" finds P taken and gets p. Names that offer no letter or digit fall
        // back to a, the first free code.
        EXPECT_EQ(doc.GetUnusedFeatureValueCode(1, c.feature, c.value, TRUE), CString(c.code));
    }
}

TEST_F(Features, NoCodeIsLeftWhenAllAreUsed)
{
    // The 52 letters in both cases and the 10 digits, 62 codes in all. The loop turns them into a
    // list that begins "va/a|vA/A|vb/b|" and so uses up each one.
    const CString sequence = u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890";
    CString all;
    for (int i = 0; i < sequence.GetLength(); ++i)
        all += u"v" + sequence.Mid(i, 1) + u"/" + sequence.Mid(i, 1) + u"|";
    // Tense must already have a row, because setting values does not add one. With Z, z and the
    // remaining codes taken, the result is empty instead of a duplicate.
    doc.SetFeatureValues(1, u"Tense", all, TRUE);
    EXPECT_EQ(doc.GetUnusedFeatureValueCode(1, u"Tense", u"Zero", TRUE), CString());
}

TEST(FeatureText, CommaFieldsAreInsertedAndRemoved)
{
    // Each field ends with its own comma and n counts from 0. Inserting puts an empty field before
    // field n, so "A,B," at 1 becomes "A,,B,". Past the end, inserting appends a single empty
    // field however large n is, and removing changes nothing.
    struct Case {
        const char16_t* fields;
        int n;
        BOOL insert;
        const char16_t* result;
    } cases[] = {
        {u"A,B,", 1, TRUE, u"A,,B,"},
        {u"A,B,C,", 1, FALSE, u"A,C,"},
        {u"A,", 3, TRUE, u"A,,"},
        {u"A,B,", 0, TRUE, u",A,B,"},
        {u"A,B,", 0, FALSE, u"B,"},
        {u"A,B,", 5, FALSE, u"A,B,"},
        {u"", 0, TRUE, u","},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.fields).ToUtf8());
        EXPECT_EQ(CQM1Doc::KeepCommaFields(c.fields, c.n, c.insert), CString(c.result));
    }
}

TEST(FeatureText, GroupedFeatureTextsChangeOnlyTheCategorysGroup)
{
    // The category selects which "^" group is edited: here 2 changes the first group, 101 the
    // second and 105 the third. In the second case, two empty fields go in at position 2 of
    // "A,B,", which gives "A,B,,," and leaves x and y alone. Text without "^" is edited as a whole
    // and gains no separators.
    struct Case {
        int category;
        const char16_t* text;
        int position, count;
        BOOL insert;
        const char16_t* result;
    } cases[] = {
        {1, u"A,B,", 1, 1, TRUE, u"A,,B,"},                 // no "^": no groups come back
        {2, u"A,B,^x,^y,", 2, 2, TRUE, u"A,B,,,^x,^y,"},
        {101, u"A,^x,y,^z,", 0, 1, FALSE, u"A,^y,^z,"},
        {104, u"x,y,", 1, 1, TRUE, u"x,,y,"},              // ungrouped phrase text
        {105, u"A,^x,^y,z,", 1, 1, FALSE, u"A,^x,^y,"},
        {105, u"y,z,", 0, 1, TRUE, u",y,z,"},
        {3, u"A,^x,^y,", 4, 1, FALSE, u"A,^x,^y,"},         // beyond the last field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(CQM1Doc::AdjustFeatureString(c.category, c.text, c.position, c.count, c.insert),
                  CString(c.result));
    }
}

TEST(FeatureText, TabFields)
{
    // Fields are numbered from 1. Zero, negative and too large numbers give an empty string, just
    // as a field that is really empty does, so a caller cannot tell these cases apart by the
    // result.
    struct Case {
        const char16_t* text;
        int n;
        const char16_t* field;
    } cases[] = {
        {u"a", 1, u"a"}, {u"a", 2, u""}, {u"a\tb\tc", 2, u"b"}, {u"a\tb\tc", 3, u"c"},
        {u"a\tb\tc", 4, u""}, {u"a\tb", 0, u""}, {u"a\tb", -1, u""}, {u"", 1, u""}, {u"\tb", 1, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(CQM1Doc::GetTabField(c.text, c.n), CString(c.field));
    }
}

TEST(FeatureTables, AnotherDatabasesTableIsPackedAndAMissingOneIsReported)
{
    CTestProgramFolder folder;
    folder.Write(Project);
    CTestScript script;
    CQM1Doc doc;
    // The ID column is left out. Each remaining field is followed by "~" and each row by "^!^", so
    // the empty comment and fonts of number still leave their marks: "Lower/L|~~~^!^".
    EXPECT_EQ(doc.GetFeatureTableFromDatabase(u"English", u"Features_Target"),
              CString(u"1~Number~Singular/S|Plural/P|~target comment~1,3~^!^1~number~Lower/L|~~~^!^"
                      u"1~Tense~Past/Y|Future/Z|Unfinished/U~~~^!^"));
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.GetFeatureTableFromDatabase(u"English.mdb", u"Features_Other"), CString());
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Failed to open table 'Features_Other'."});
}

TEST(FeatureTables, SourceValuesComeFromTheSourceTextsConceptDatabase)
{
    CTestProgramFolder folder;
    folder.Write(R"(database "Ontology.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName, FeatureValues
    1, "Subsets", "People/P|Places/L|"
    1, "Number", "Singular/S|"
)");
    CTestScript script;
    CQM1Doc doc;
    // Has to be set before the reads, since it decides which database they use. Ontology.mdb is
    // the one database in this folder, so the values can come from nowhere else.
    doc.CurrentSourceTextType = 5;
    EXPECT_EQ(doc.GetSourceFeatureValues(1), CString(u"People/P|Places/L|"));
    // The argument is a category, and category 2 has no rows. Taken as a position in category 1,
    // it would give "Singular/S|".
    EXPECT_EQ(doc.GetSourceFeatureValues(2), CString());
}

TEST_F(Features, SourceFieldsOfTheExactlyNamedRow)
{
    EXPECT_EQ(doc.IsSourceFeatureHidden(2, u"Voice"), 1);
    EXPECT_EQ(doc.IsSourceFeatureHidden(1, u"Participant's Status"), 1);
    EXPECT_EQ(doc.IsSourceFeatureHidden(1, u"Number"), 0);
    EXPECT_EQ(doc.IsSourceFeatureHidden(1, u"number"), 0);
    // Voice is hidden, but in category 2. In category 1 there is no such row, and a missing row
    // reads as not hidden.
    EXPECT_EQ(doc.IsSourceFeatureHidden(1, u"Voice"), 0);
    EXPECT_EQ(doc.GetSourceFeatureOriginalValues(1, u"Number"), CString(u"Singular/S|Plural/P|"));
    EXPECT_EQ(doc.GetSourceFeatureOriginalValues(1, u"Gender"), CString());

    // The result tells whether a row was found: 1 for a width that was stored, 0 for a name
    // without a row. The widths read afterwards show that the neighbouring row keeps its 80.
    EXPECT_EQ(doc.SetFeatureColumnWidth(1, u"Participant's Status", 90), 1);
    EXPECT_EQ(doc.SetFeatureColumnWidth(1, u"Gender", 90), 0);
    EXPECT_EQ(doc.GetFeatureColumnWidth(1, u"Participant's Status", u""), 90);
    EXPECT_EQ(doc.GetFeatureColumnWidth(1, u"Number", u""), 80);
    // read once before the change, so that a kept answer would show
    EXPECT_EQ(doc.GetHiddenSourceFeatures(1), CString(u"01"));
    doc.SetSourceFeatureHidden(1, u"Number", TRUE);
    doc.SetSourceFeatureHidden(1, u"Participant's Status", FALSE);
    EXPECT_EQ(doc.GetHiddenSourceFeatures(1), CString(u"10"));
    // Examples are kept whole, however long.
    CString examples;
    // 500 copies of 11 characters make 5500, far more than the 255 a Text column holds, so a cut
    // anywhere on the way in or out would show.
    for (int i = 0; i < 500; ++i)
        examples += u"a dog|dogs|";
    doc.SetFeatureExamples(1, u"Number", examples);
    EXPECT_EQ(doc.GetFeatureExamples(1, u"Number"), examples);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Features, SavingReplacesTheExactRowOrAddsOne)
{
    doc.SaveFeature(1, u"Number", u"One/O|Many/M|", u"new comment", u"", TRUE);
    doc.SaveFeature(1, u"NUMBER", u"Caps/C|", u"", u"", TRUE);  // another letter case: a row of its own
    // Three rows plus one: saving Number replaced its row, while NUMBER matched neither Number nor
    // number and was added at the end, as position 4.
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u""), 4);
    EXPECT_EQ(doc.LookupFeatureValues(1, u"Number", TRUE, u""), CString(u"One/O|Many/M|"));
    EXPECT_EQ(doc.GetFeatureName(1, 4, TRUE, u""), CString(u"NUMBER"));
    CString comment, fonts;
    doc.GetFeatureComment(1, u"Number", comment, fonts, TRUE);
    EXPECT_EQ(comment, CString(u"new comment"));
    // Saving replaces the fonts too, so an empty argument clears the old "1,3".
    EXPECT_EQ(fonts, CString());
    // The source side takes the values only.
    doc.SaveFeature(1, u"Number", u"S/S|", u"ignored", u"x", FALSE);
    doc.GetFeatureComment(1, u"Number", comment, fonts, FALSE);
    EXPECT_EQ(comment, CString(u"how many"));
    EXPECT_EQ(doc.LookupFeatureValues(1, u"Number", FALSE, u""), CString(u"S/S|"));
    // Category 3 had no source rows, so this save adds the first one and it becomes position 1.
    doc.SaveFeature(3, u"Aspect", u"Done/D|", u"", u"", FALSE);
    EXPECT_EQ(doc.GetFeatureName(3, 1, FALSE, u""), CString(u"Aspect"));
    EXPECT_TRUE(script.Messages().empty());
    // No name: refused, no row.
    script.AnswerMessageBox(IDOK);
    doc.SaveFeature(1, u"", u"Empty/E|", u"", u"", TRUE);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"A feature name may not be empty or blank.  Please specify a name."});
    // The count is the same 4 as before the refused save.
    EXPECT_EQ(doc.GetFeatureCount(1, TRUE, u""), 4);
}

TEST_F(Features, RestoringASourceFeatureBringsBackWhatWasDelivered)
{
    folder.Write(R"(database "Spare.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  OriginalName      Text(255)
  OriginalValues    Memo
  FeatureExamples   Memo
  OriginalExamples  Memo
  ColumnWidth       Integer default 120
  HideFeature       YesNo
  rows SyntacticCategory, FeatureName, FeatureValues, OriginalName, OriginalValues, FeatureExamples, OriginalExamples, ColumnWidth, HideFeature
    1, "Other", "", "Other", "", "", "", 50, false
    2, "Count", "Few/F|", "Number", "Singular/S|Plural/P|", "mine", "dog|dogs|", 80, false
    2, "Motion", "Going/G|", "Spare 8", "Unused/.|", "went", null, 100, false
)");
    // From here on, an empty database name means Spare.mdb instead of English.mdb.
    doc.CurrentLanguage = u"Spare";
    // Positions count from 0 here but from 1 in GetFeatureRow, so this resets Motion, the second
    // row of category 2, which is then read back as position 2.
    doc.ResetSourceFeatureAt(2, 1);
    EXPECT_EQ(doc.GetFeatureRow(2, 2, FALSE), CString(u"Spare 8^Unused/.|^."));
    // Resetting the row whose original name is "Spare 8" also sets its width from 100 to 0 and
    // hides it. The reset of Count below keeps its width of 80 and leaves it visible.
    EXPECT_EQ(doc.GetFeatureColumnWidth(2, u"Spare 8", u""), 0);
    EXPECT_EQ(doc.IsSourceFeatureHidden(2, u"Spare 8"), 1);
    // The original examples are null, so the edited text "went" must be replaced by nothing rather
    // than kept.
    EXPECT_EQ(doc.GetFeatureExamples(2, u"Spare 8"), CString());
    doc.ResetSourceFeatureAt(2, 0);
    EXPECT_EQ(doc.GetFeatureRow(2, 1, FALSE), CString(u"Number^Singular/S|Plural/P|^SP"));
    EXPECT_EQ(doc.GetFeatureColumnWidth(2, u"Number", u""), 80);
    EXPECT_EQ(doc.IsSourceFeatureHidden(2, u"Number"), 0);
    EXPECT_EQ(doc.GetFeatureExamples(2, u"Number"), CString(u"dog|dogs|"));
    // Positions past the category's rows change nothing.
    doc.ResetSourceFeatureAt(2, 2);
    doc.ResetSourceFeatureAt(2, -1);
    doc.ResetSourceFeatureAt(3, 0);
    EXPECT_EQ(doc.GetFeatureName(1, 1, FALSE, u""), CString(u"Other"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST(FeatureTables, TheBuiltSampleHasBothFeatureTables)
{
    // Built without the fixture, so the folder holds the sample alone and no English.mdb.
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb");
    CTestScript script;
    CQM1Doc doc;
    // The table checks below ask the database that is open, so the test stops here if the sample
    // cannot be opened.
    ASSERT_TRUE(doc.OpenDatabase(u"Sample"));
    EXPECT_TRUE(doc.TableExists(u"Features_Source"));
    EXPECT_TRUE(doc.TableExists(u"Features_Target"));
    EXPECT_EQ(doc.GetFeatureColumnWidth(1, u"Number", u"Sample"), 120);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
