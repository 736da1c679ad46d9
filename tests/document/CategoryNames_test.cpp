/*
 * Checks how CQM1Doc turns category codes into names, abbreviations and display labels and back,
 * and how it splits label lists and reads one digit of the development setup. The fixture puts a
 * built project into a temporary program folder and points the document at it, but loads nothing,
 * so each test decides when LoadSyntacticNames fills SyntacticNameTable. Lookups then work on that
 * table in memory, and SaveSyntacticCategoryNames writes it to the project. Tests of saving read
 * the result through a second document, so edits held by the first cannot pass for stored ones.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A project whose category table has only 14 rows, one abbreviation twice,
// and a Properties row without AlwaysUseSyntacticNames.
const std::string ShortProject = R"(database "Short.mdb"
table Properties
  ID Counter
  DevelopmentSetup Text(255)
  row DevelopmentSetup="0"
table SyntacticCategories
  ID                            Counter
  DeepStructureCode             Long
  SemanticName                  Text(50)
  SemanticAbbreviation          Text(10)
  SyntacticName                 Text(50)
  SyntacticAbbreviation         Text(10)
  OriginalSemanticName          Text(50)
  OriginalSemanticAbbreviation  Text(10)
  OriginalSyntacticName         Text(50)
  OriginalSyntacticAbbreviation Text(10)
  rows DeepStructureCode, SemanticName, SemanticAbbreviation, SyntacticName, SyntacticAbbreviation
    1, "Thing", "T", "Noun", "X"
    null, "Event", "E", "Verb", "X"
  row times 12
)";

class CategoryNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        doc.CurrentLanguage = u"English";
    }
    // Members are destroyed in reverse order, so doc goes first, while the script and the folder
    // holding its database still exist.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(CategoryNames, BeforeAnyLoadEveryEntryIsEmpty)
{
    EXPECT_EQ(doc.GetCategoryAbbreviation(1), CString(u"-"));
    EXPECT_EQ(doc.GetCategoryName(1), CString());
    // An empty abbreviation equals the empty field of the first entry, so the answer is that
    // entry's code and not 0, the result for no match.
    EXPECT_EQ(doc.GetCategoryCode(u""), 1);
    EXPECT_EQ(doc.FormatCategoryLabel(101), CString(u"-"));
}

TEST_F(CategoryNames, TheDemoProjectsNamesAndAbbreviations)
{
    // Set to the opposite of what the project stores, so that TRUE afterwards can only come from
    // the load.
    doc.AlwaysUseSyntacticNames = FALSE;
    doc.LoadSyntacticNames(FALSE);
    EXPECT_TRUE(doc.AlwaysUseSyntacticNames);  // the project's setting
    EXPECT_EQ(doc.SyntacticNameTable[0], CString(u"1;Object;O;Noun;N;"));

    // Codes without an entry of their own are covered too: 100 gives "period" with no hyphen and
    // no name, 106 and 200 borrow the name of entry 120 but have no abbreviation, and 0 and -3
    // give empty strings.
    struct Case {
        int code;
        const char16_t* abbreviation;
        const char16_t* name;
    } cases[] = {
        {1, u"N-", u"Noun"},          {4, u"a-", u"Adverb"},        {7, u"p-", u"Pronoun"},
        {8, u"r-", u"Particle"},      {101, u"n-", u"Noun Phrase"}, {105, u"c-", u"Clause"},
        {110, u"R-", u"Relation Title"}, {120, u"E-", u"Episode Title"},
        {100, u"period", u""},        {106, u"", u"Episode Title"}, {107, u"", u"word"},
        {200, u"", u"Episode Title"}, {0, u"", u""},                {-3, u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(doc.GetCategoryAbbreviation(c.code), CString(c.abbreviation)) << c.code;
        EXPECT_EQ(doc.GetCategoryName(c.code), CString(c.name)) << c.code;
    }
    // Every abbreviation leads back to its code; the comparison minds case.
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105, 110, 120}) {
        // The hyphen is added by GetCategoryAbbreviation and is not in the table, so it is cut off
        // before the way back: "N-" becomes "N" and gives 1, while "n-" becomes "n" and gives 101.
        const CString abbreviation = doc.GetCategoryAbbreviation(code);
        EXPECT_EQ(doc.GetCategoryCode(abbreviation.Left(abbreviation.GetLength() - 1)), code) << code;
    }
    // 0 means no match. "period" is made up for code 100 and stands in no entry, and "N-" fails
    // because of its hyphen.
    EXPECT_EQ(doc.GetCategoryCode(u"period"), 0);
    EXPECT_EQ(doc.GetCategoryCode(u"x"), 0);
    EXPECT_EQ(doc.GetCategoryCode(u"N-"), 0);

    // The display label follows the setting.
    EXPECT_EQ(doc.FormatCategoryLabel(3), CString(u"A-"));
    doc.AlwaysUseSyntacticNames = FALSE;
    // With the setting off the label takes the third field of an entry, the semantic abbreviation,
    // instead of the fifth: code 3 changes from "A-" to "OA-".
    EXPECT_EQ(doc.FormatCategoryLabel(3), CString(u"OA-"));
    EXPECT_EQ(doc.FormatCategoryLabel(105), CString(u"Prop-"));
    EXPECT_EQ(doc.FormatCategoryLabel(106), CString(u"E-"));
    EXPECT_EQ(doc.FormatCategoryLabel(100), CString(u"period"));
    EXPECT_EQ(doc.FormatCategoryLabel(50), CString());
    EXPECT_TRUE(script.Messages().empty());
}

// Lookups must reflect the table as it is now, whether it was changed by SetAt, through
// operator[], by SetSize or by a reload; a result remembered from an earlier lookup would show up
// here as a stale label.
TEST_F(CategoryNames, AbbreviationsAndNamesFollowEveryChangeOfTheirEntry)
{
    auto labels = [this](int code) { return doc.GetCategoryAbbreviation(code) + u"|" + doc.GetCategoryName(code); };
    EXPECT_EQ(labels(1), u"-|");
    doc.LoadSyntacticNames(FALSE);
    EXPECT_EQ(labels(1), u"N-|Noun");
    EXPECT_EQ(labels(106), u"|Episode Title");
    doc.SyntacticNameTable.SetAt(0, u"1;Entity;En;Substantive;S;");
    doc.SyntacticNameTable[14] = u"120;Story;St;Story Title;ST;";
    EXPECT_EQ(labels(1), u"S-|Substantive");
    EXPECT_EQ(labels(120), u"ST-|Story Title");
    EXPECT_EQ(labels(200), u"|Story Title");
    // The same length, one letter apart.
    doc.SyntacticNameTable.SetAt(0, u"1;Entity;En;Substantive;T;");
    // A check for changes that compared only lengths would miss this edit and still answer "S-".
    EXPECT_EQ(labels(1), u"T-|Substantive");
    doc.SyntacticNameTable.SetSize(0);
    // With no entries left the lookup must not index the array; it answers as it did before the
    // first load.
    EXPECT_EQ(labels(1), u"-|");
    doc.LoadSyntacticNames(FALSE);
    EXPECT_EQ(labels(1), u"N-|Noun");
}

TEST_F(CategoryNames, SavedNamesReloadAndTheOriginalsRestore)
{
    doc.LoadSyntacticNames(FALSE);
    doc.SyntacticNameTable.SetAt(0, u"1;Entity;En;Substantive;S;");
    doc.SyntacticNameTable.SetAt(14, u"120;Story;St;Story Title;ST;");
    // The first and last entries are edited, so the save has to reach both ends of the table;
    // entry 1 is checked below as an unedited neighbour.
    doc.SaveSyntacticCategoryNames();

    CQM1Doc other;
    other.CurrentLanguage = u"English";
    other.LoadSyntacticNames(FALSE);
    EXPECT_EQ(other.SyntacticNameTable[0], CString(u"1;Entity;En;Substantive;S;"));
    EXPECT_EQ(other.SyntacticNameTable[14], CString(u"120;Story;St;Story Title;ST;"));
    EXPECT_EQ(other.GetCategoryCode(u"S"), 1);
    EXPECT_EQ(other.SyntacticNameTable[1], CString(u"2;Event;E;Verb;V;"));

    // TRUE reads the original names, which the save above must have left alone for "Object" and
    // "Episode Title" to come back.
    other.LoadSyntacticNames(TRUE);
    EXPECT_EQ(other.SyntacticNameTable[0], CString(u"1;Object;O;Noun;N;"));
    EXPECT_EQ(other.SyntacticNameTable[14], CString(u"120;Episode Title;E;Episode Title;E;"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(CategoryNames, AFailedSaveChangesNoRow)
{
    doc.LoadSyntacticNames(FALSE);
    // A valid edit in the first row, which must not survive when a later row is refused: the save
    // is all or nothing.
    doc.SyntacticNameTable.SetAt(0, u"1;Entity;En;Substantive;S;");
    // Longer than the field holds: refused by the engine at the last row.
    doc.SyntacticNameTable.SetAt(14, CString(u"120;x;x;") + CString(u'y', 60) + u";Y;");
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.SaveSyntacticCategoryNames());
    ASSERT_EQ(script.Messages().size(), 1u);
    // The fixed start of the message is 39 characters long; the engine's own text after it is not
    // compared.
    EXPECT_EQ(script.MessageTexts()[0].Left(39), CString(u"Couldn't update the record--Exception: "));

    CQM1Doc other;
    other.CurrentLanguage = u"English";
    other.LoadSyntacticNames(FALSE);
    EXPECT_EQ(other.SyntacticNameTable[0], CString(u"1;Object;O;Noun;N;"));
}

TEST_F(CategoryNames, AShortTableLoadsWhatItHasAndGainsTheMissingRowsWhenSaved)
{
    folder.Write(ShortProject);
    doc.CurrentLanguage = u"Short";
    doc.AlwaysUseSyntacticNames = FALSE;
    // Entry 14 is filled before the load because the table in the project stops at entry 13; the
    // load must leave this one as it is.
    doc.SyntacticNameTable.SetAt(14, u"120;kept;k;Kept;K;");
    doc.LoadSyntacticNames(FALSE);
    EXPECT_TRUE(doc.AlwaysUseSyntacticNames);  // no such field: syntactic names
    EXPECT_EQ(doc.SyntacticNameTable[0], CString(u"1;Thing;T;Noun;X;"));
    // A null code reads as 0, and in the blank rows null text reads as "0" too, which gives
    // "0;0;0;0;0;" below.
    EXPECT_EQ(doc.SyntacticNameTable[1], CString(u"0;Event;E;Verb;X;"));
    EXPECT_EQ(doc.SyntacticNameTable[13], CString(u"0;0;0;0;0;"));
    EXPECT_EQ(doc.SyntacticNameTable[14], CString(u"120;kept;k;Kept;K;"));
    // Two categories with one abbreviation resolve to the lower entry.
    EXPECT_EQ(doc.GetCategoryCode(u"X"), 1);

    // The edits are stored, the fifteenth row added with its code.
    doc.SyntacticNameTable.SetAt(0, u"1;a;b;c;d;");
    EXPECT_TRUE(doc.SaveSyntacticCategoryNames());
    CQM1Doc other;
    other.CurrentLanguage = u"Short";
    other.LoadSyntacticNames(FALSE);
    EXPECT_EQ(other.SyntacticNameTable[0], CString(u"1;a;b;c;d;"));
    EXPECT_EQ(other.SyntacticNameTable[14], CString(u"120;kept;k;Kept;K;"));
    other.LoadSyntacticNames(TRUE);
    EXPECT_EQ(other.SyntacticNameTable[14], CString(u"120;kept;k;Kept;K;"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(CategoryNames, AnUpgradedProjectGainsTheNames)
{
    folder.CopyBuilt("Sample.mdb");
    folder.Write(R"(database "Old.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.5
table Properties
  ID Counter
  AlwaysUseSyntacticNames YesNo
  row AlwaysUseSyntacticNames=false
)");
    // Old.mdb is written without a SyntacticCategories table, so the names read after
    // UpgradeDatabase were not in the project before.
    doc.CurrentLanguage = u"Old";
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    doc.UpgradeDatabase();
    doc.LoadSyntacticNames(FALSE);
    // Here the field exists and holds false, so it is kept; only a project lacking the field falls
    // back to TRUE.
    EXPECT_FALSE(doc.AlwaysUseSyntacticNames);
    EXPECT_EQ(doc.FormatCategoryLabel(105), CString(u"Prop-"));
    EXPECT_EQ(doc.GetCategoryName(120), CString(u"Episode Title"));
    doc.LoadSyntacticNames(TRUE);
    EXPECT_EQ(doc.GetCategoryAbbreviation(2), CString(u"V-"));
}

TEST_F(CategoryNames, TargetGlossesFollowTheEighthSetupDigit)
{
    // The digit is taken by position, and "#" ends the digits: in "000000110#" the eighth
    // character is "1", "0000001" is one short, and in "0000000#1" the eighth is "#", so the "1"
    // after it does not count.
    struct Case {
        const char16_t* setup;
        BOOL shown;
    } cases[] = {
        {u"000000110#", TRUE},  {u"0000001", FALSE},      {u"", FALSE},
        {u"00000001#0000000", TRUE}, {u"0000000#1", FALSE}, {u"00000000", FALSE},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(doc.SetDevelopmentSetup(c.setup));
        // Starting from the opposite value makes the load write the flag in both directions, also
        // when the setup is too short to have the digit.
        doc.ShowTargetGlosses = !c.shown;
        doc.LoadShowTargetGlosses();
        EXPECT_EQ(doc.ShowTargetGlosses, c.shown) << CString(c.setup).ToUtf8();
    }
}

}  // namespace

TEST(LabelLists, EveryLabelInOrderAndAVeryLongListInFull)
{
    // A "|" ends a label: one at the very end adds no empty label, while a leading or doubled one
    // does.
    const struct {
        const char16_t* list;
        std::vector<CString> labels;
    } cases[] = {
        {u"", {}},
        {u"Aman", {u"Aman"}},
        {u"Aman|", {u"Aman"}},
        {u"Aman||Bwoman", {u"Aman", u"", u"Bwoman"}},
        {u"|Aman|Bwoman|", {u"", u"Aman", u"Bwoman"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQM1Doc::SplitLabelList(c.list), c.labels) << CString(c.list).ToUtf8();

    // A damaged verse's list of millions of characters.
    CString list;
    // 340,000 pairs of 5 and 7 characters make 4,080,000 in all. Even k appends "Aman" and odd k
    // "Bwoman", so the last, 679,999, is "Bwoman".
    for (int k = 0; k < 680000; ++k)
        list += k % 2 ? u"Bwoman|" : u"Aman|";
    const std::vector<CString> labels = CQM1Doc::SplitLabelList(list);
    // The size is asserted first because front() and back() on an empty vector are undefined.
    ASSERT_EQ(labels.size(), 680000u);
    EXPECT_EQ(labels.front(), u"Aman");
    EXPECT_EQ(labels.back(), u"Bwoman");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
