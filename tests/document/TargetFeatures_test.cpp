/*
 * Checks that deleting a target feature removes its row, its column width and its code in each
 * entry, both in the tables and in memory. The project is written out by hand with only the tables
 * needed, and the lists in memory are filled to match it instead of being loaded.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Gives one column of an English project table, in row order, read from the database. A value that
// is not text becomes "<null>", so a missing value is told apart from an empty one.
std::vector<CString> Column(CQM1Doc& doc, LPCTSTR table, LPCTSTR field)
{
    std::vector<CString> values;
    EXPECT_TRUE(doc.OpenDatabase(u"English"));
    EXPECT_TRUE(doc.OpenTableRecordset(table));
    for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext()) {
        const COleVariant v = doc.CurrentRecordset->GetFieldValue(field);
        values.push_back(v.IsText() ? CString(v.bstrVal) : CString(u"<null>"));
    }
    return values;
}

// A project without rule tables: deleting a feature still takes its column
// width and its code of every entry with it.
TEST(TargetFeatures, ADeletedFeatureTakesItsColumnAndItsCodes)
{
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    // Category 2 has a feature and a column width of the same name, "Gender". They are there to
    // show that a deletion goes by category as well as by name.
    folder.Write(R"(database "English.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
table Features_Target
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  rows SyntacticCategory, FeatureName
    1, "Number"
    2, "Gender"
    1, "Gender"
    1, "Case"
table Column_Widths
  ID                Counter
  SyntacticCategory Integer
  View              Integer
  ColumnName        Text(255)
  ColumnWidth       Long
  rows SyntacticCategory, View, ColumnName, ColumnWidth
    1, 3, "Gender", 60
    1, 3, "Case", 70
    2, 3, "Gender", 80
table Nouns
  ID                Counter
  Roots             Memo
  Features          Memo
  rows Roots, Features
    "dog", "ABC"
    "cat", "DE"
)");
    doc.AllocateTargetLexicon();
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    // The entries repeat the rows of Nouns, and Count must be set with them because no load does
    // it here.
    nouns.Features.SetAt(0, u"ABC");
    nouns.Features.SetAt(1, u"DE");
    nouns.Count = 2;

    // Gender is the second feature of category 1, after Number, so the second character of each
    // code text goes: "ABC" becomes "AC" and "DE" becomes "D".
    doc.DeleteTargetFeature(1, u"Gender");
    // The "Gender" that remains here, and in the widths below, belongs to category 2.
    EXPECT_EQ(Column(doc, u"Features_Target", u"FeatureName"),
        (std::vector<CString>{u"Number", u"Gender", u"Case"}));
    EXPECT_EQ(Column(doc, u"Column_Widths", u"ColumnName"), (std::vector<CString>{u"Case", u"Gender"}));
    EXPECT_EQ(Column(doc, u"Nouns", u"Features"), (std::vector<CString>{u"AC", u"D"}));
    EXPECT_EQ(nouns.Features.GetAt(0), CString(u"AC"));
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
