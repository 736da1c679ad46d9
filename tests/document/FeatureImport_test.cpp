#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const std::string FeatureTable = R"(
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
)";

// The reference: nouns with a kept placeholder (2), a new feature (3), a
// renamed one (4), changed delivered values (5, 6); verbs as the project
// has them.
const std::string Reference = "database \"Sample.mdb\"" + FeatureTable + R"(
  rows SyntacticCategory, FeatureName, OriginalName, FeatureValues, OriginalValues, FeatureExamples, OriginalExamples, ColumnWidth
    1, "Number", "Number", "Singular/S|Plural/P|", "Singular/S|Plural/P|", "dog|dogs|", "dog|dogs|", 120
    1, "Spare 2", "Spare 2", "", "", "", "", 100
    1, "Person", "Person", "First/1|Second/2|", "First/1|Second/2|", "I|you|", "I|you|", 150
    1, "Polarity", "Polarity", "Negative/N|Positive/P|", "Negative/N|Positive/P|", "", "", 120
    1, "Aspect", "Aspect", "Whole/W|Part/p|", "Whole/W|Part/p|", "ran|running|", "ran|running|", 110
    1, "Tense", "Tense", "Past/P|Present/R|Future/F|", "Past/P|Present/R|Future/F|", "went|goes|will go|", "went|goes|will go|", 130
    2, "Voice", "Voice", "Active/A|Passive/P|", "Active/A|Passive/P|", "", "", 120
)";

// The project: the same noun features in an older form, some of them changed
// by the person, and one feature more than the reference.
const std::string Project = "database \"English.mdb\"" + FeatureTable + R"(
  rows SyntacticCategory, FeatureName, OriginalName, FeatureValues, OriginalValues, FeatureExamples, OriginalExamples, ColumnWidth
    1, "Number", "Number", "Singular/S|Plural/P|", "Singular/S|Plural/P|", "dog|dogs|", "dog|dogs|", 90
    1, "Spare 2", "Spare 2", "Mine/M|", "", "", "", 100
    1, "Spare 3", "Spare 3", "", "", "", "", 100
    1, "Negation", "Negation", "Negative/N|", "Negative/N|", "", "", 120
    1, "My Aspect", "Aspect", "Whole/W|", "Whole/W|", "ran|", "ran|", 110
    1, "Tense", "Tense", "Past/P|Future/F|Remote/R|Near/N|", "Past/P|Future/F|", "went|will go|long ago|just now|", "went|will go|", 100
    1, "Extra", "Extra", "Yes/Y|", "Yes/Y|", "", "", 120
    2, "Voice", "Voice", "Mine/M|", "Active/A|Passive/P|", "", "", 120
table Rules_FeatureCopying
  ID                     Counter
  SourceSyntacticCategory Integer
  SourceFeature          Memo
  rows SourceSyntacticCategory, SourceFeature
    1, "Tense^Negation^"
    1, "Negation Strength^"
    2, "Negation^"
table Rules_Transfer
  ID               Counter
  OutputStructures Memo
  rows OutputStructures
    "N-x|Negation,|V-y|Negation,"
    "Negation,|xNegation,"
)";

struct FeatureRow {
    CString name, original, values, originalValues, examples;
    short width;
};

std::vector<FeatureRow> ReadFeatures(CQM1Doc& doc, int category)
{
    std::vector<FeatureRow> rows;
    EXPECT_TRUE(doc.OpenDatabase(u"English"));
    EXPECT_TRUE(doc.OpenQueryRecordset(u"Features_Source", u"SELECT * FROM Features_Source WHERE SyntacticCategory=?",
        {COleVariant(static_cast<long>(category))}));
    auto text = [&](LPCTSTR f) {
        const COleVariant v = doc.CurrentRecordset->GetFieldValue(f);
        return v.IsText() ? CString(v.bstrVal) : CString(u"<null>");
    };
    for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
        rows.push_back({text(u"FeatureName"), text(u"OriginalName"), text(u"FeatureValues"),
            text(u"OriginalValues"), text(u"FeatureExamples"),
            doc.CurrentRecordset->GetFieldValue(u"ColumnWidth").iVal});
    return rows;
}

std::vector<CString> Column(CQM1Doc& doc, LPCTSTR table, LPCTSTR field)
{
    std::vector<CString> values;
    EXPECT_TRUE(doc.OpenDatabase(u"English"));
    EXPECT_TRUE(doc.OpenTableRecordset(table));
    for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
        values.push_back(doc.CurrentRecordset->GetFieldValue(field).bstrVal);
    return values;
}

class FeatureImport : public ::testing::Test {
protected:
    void SetUp() override { folder.Write(Reference + Project); }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(FeatureImport, ReferenceFeaturesArriveAndThePersonsWorkStays)
{
    script.AnswerMessageBox(IDOK);
    doc.ImportNewFeaturesFromSample();

    const std::vector<FeatureRow> nouns = ReadFeatures(doc, 1);
    ASSERT_EQ(nouns.size(), 7u);
    // Position 1 changed only its width: the delivered texts are the same,
    // so the row is not touched.
    EXPECT_EQ(nouns[0].width, 90);
    // The reference keeps position 2 free: the person's use of it stays.
    EXPECT_EQ(nouns[1].name, CString(u"Spare 2"));
    EXPECT_EQ(nouns[1].values, CString(u"Mine/M|"));
    // A placeholder becomes the reference's new feature, width and all.
    EXPECT_EQ(nouns[2].name, CString(u"Person"));
    EXPECT_EQ(nouns[2].original, CString(u"Person"));
    EXPECT_EQ(nouns[2].values, CString(u"First/1|Second/2|"));
    EXPECT_EQ(nouns[2].examples, CString(u"I|you|"));
    EXPECT_EQ(nouns[2].width, 150);
    // A delivered name follows the reference's new name.
    EXPECT_EQ(nouns[3].name, CString(u"Polarity"));
    EXPECT_EQ(nouns[3].original, CString(u"Polarity"));
    EXPECT_EQ(nouns[3].values, CString(u"Negative/N|Positive/P|"));
    // A name the person chose stays; untouched values take the reference's.
    EXPECT_EQ(nouns[4].name, CString(u"My Aspect"));
    EXPECT_EQ(nouns[4].original, CString(u"Aspect"));
    EXPECT_EQ(nouns[4].values, CString(u"Whole/W|Part/p|"));
    EXPECT_EQ(nouns[4].examples, CString(u"ran|running|"));
    // Edited values: the reference's list, then the person's own values; the
    // one whose code the reference now uses moves to the first free code.
    EXPECT_EQ(nouns[5].name, CString(u"Tense"));
    EXPECT_EQ(nouns[5].values, CString(u"Past/P|Present/R|Future/F|Remote/a|Near/N|"));
    EXPECT_EQ(nouns[5].originalValues, CString(u"Past/P|Present/R|Future/F|"));
    EXPECT_EQ(nouns[5].examples, CString(u"went|goes|will go|long ago|just now|"));
    EXPECT_EQ(nouns[5].width, 130);
    // A position the reference does not have is left alone.
    EXPECT_EQ(nouns[6].name, CString(u"Extra"));
    EXPECT_EQ(nouns[6].values, CString(u"Yes/Y|"));

    // Delivered texts that match everywhere: the person's values stay.
    const std::vector<FeatureRow> verbs = ReadFeatures(doc, 2);
    ASSERT_EQ(verbs.size(), 1u);
    EXPECT_EQ(verbs[0].values, CString(u"Mine/M|"));

    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0],
        CString(u"Warning: For the 'Tense' feature for Nouns, you added a value called 'Remote' with a character of "
                u"'R'.  This character is now being used by Zarn to represent 'Present', so we're changing your "
                u"character to 'a'.  To account for this, you'll need to search your grammar for all rules that "
                u"have the 'Tense' feature value 'Present' and change that value to 'Remote'.  If any of your featue "
                u"copying rules copy this feature to another syntactic category, you'll need to search those "
                u"additional categories as well and make the corresponding changes.  Please make a note of this "
                u"because your grammar will no longer work properly until you make these changes."));

    // The rename reached the rules of the nouns, whole names only.
    EXPECT_EQ(Column(doc, u"Rules_FeatureCopying", u"SourceFeature"),
        (std::vector<CString>{u"Tense^Polarity^", u"Negation Strength^", u"Negation^"}));
    EXPECT_EQ(Column(doc, u"Rules_Transfer", u"OutputStructures"),
        (std::vector<CString>{u"N-x|Polarity,|V-y|Negation,", u"Negation,|xNegation,"}));
}

TEST_F(FeatureImport, ASecondImportChangesNothing)
{
    script.AnswerMessageBox(IDOK);
    doc.ImportNewFeaturesFromSample();
    const std::vector<FeatureRow> first = ReadFeatures(doc, 1);
    doc.ImportNewFeaturesFromSample();
    const std::vector<FeatureRow> second = ReadFeatures(doc, 1);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_EQ(first[i].values, second[i].values);
        EXPECT_EQ(first[i].examples, second[i].examples);
    }
    EXPECT_EQ(script.MessageTexts().size(), 1u) << "the moved code is reported once";
}

TEST(FeatureMerge, MovedCodesNeverMeetAndFullListsKeepTheirCodes)
{
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    struct Case {
        const char16_t* reference;
        const char16_t* project;
        const char16_t* original;
        const char16_t* examples;
        const char16_t* merged;
        const char16_t* mergedExamples;
        std::size_t warnings;
    } cases[] = {
        // a, A and b are the reference's; B and C are the first two free
        // codes (c is the person's own Z).
        {u"Alpha/a|Beta/A|Gamma/b|", u"X/a|Y/A|Z/c|", u"", u"x|y|z|", u"Alpha/a|Beta/A|Gamma/b|X/B|Y/C|Z/c|",
            u"x|y|z|", 2},
        // A value delivered earlier gives way to the current list; examples
        // run short without harm.
        {u"Old/O|New/N|", u"Old/O|Gone/G|Mine/M|", u"Old/O|Gone/G|", u"o|", u"Old/O|New/N|Mine/M|", u"", 0},
        {u"", u"Only/Q|", u"", u"q|", u"Only/Q|", u"q|", 0},
    };
    for (const Case& c : cases) {
        script.ClearMessages();
        for (std::size_t i = 0; i < c.warnings; ++i)
            script.AnswerMessageBox(IDOK);
        CString merged, examples;
        doc.MergeImportedFeatureValue(1, u"Test", c.reference, u"", c.project, c.original, c.examples, merged,
            examples);
        EXPECT_EQ(merged, CString(c.merged)) << CString(c.project).ToUtf8();
        EXPECT_EQ(examples, CString(c.mergedExamples)) << CString(c.project).ToUtf8();
        EXPECT_EQ(script.MessageTexts().size(), c.warnings) << CString(c.project).ToUtf8();
    }

    // Every code taken: the person's value keeps its code rather than being
    // pushed onto another used one, and no warning claims a change.
    const CString codes = u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890.";
    CString full;
    for (int i = 0; i < codes.GetLength(); ++i)
        full += u"V" + CString(codes[i]) + u"/" + CString(codes[i]) + u"|";
    script.ClearMessages();
    CString merged, examples;
    doc.MergeImportedFeatureValue(1, u"Test", full, u"", u"Mine/a|", u"", u"", merged, examples);
    EXPECT_EQ(merged, full + u"Mine/a|");
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

namespace {

TEST(FeatureRename, TheRowAndItsUsesFollowOnlyForTheExactName)
{
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    folder.Write(R"(database "English.mdb"
table Features_Target
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  rows SyntacticCategory, FeatureName
    1, "number"
    1, "Number"
    2, "Number"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  rows SyntacticCategory, FeatureName
    1, "Tense"
table Column_Widths
  ID                Counter
  SyntacticCategory Integer
  View              Integer
  ColumnName        Text(255)
  ColumnWidth       Long
  rows SyntacticCategory, View, ColumnName, ColumnWidth
    1, 2, "Number", 50
    1, 3, "number", 60
    1, 3, "Number", 70
    2, 3, "Number", 80
table Rules_FeatureCollapsing
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  rows SyntacticCategory, FeatureName
    2, "Tense"
    1, "Tense"
table Rules_FeatureCopying
  ID                      Counter
  SourceSyntacticCategory Integer
  SourceFeature           Memo
  rows SourceSyntacticCategory, SourceFeature
    1, "Number^Tense^Number^"
)");
    EXPECT_EQ(doc.RenameFeature(1, u"Number", u"Count", TRUE), 1);
    EXPECT_EQ(Column(doc, u"Features_Target", u"FeatureName"),
        (std::vector<CString>{u"number", u"Count", u"Number"}));
    EXPECT_EQ(Column(doc, u"Column_Widths", u"ColumnName"),
        (std::vector<CString>{u"Number", u"number", u"Count", u"Number"}));
    EXPECT_EQ(Column(doc, u"Rules_FeatureCopying", u"SourceFeature"),
        std::vector<CString>{u"Count^Tense^Count^"});

    EXPECT_EQ(doc.RenameFeature(1, u"Tense", u"Time", FALSE), 1);
    EXPECT_EQ(Column(doc, u"Features_Source", u"FeatureName"), std::vector<CString>{u"Time"});
    EXPECT_EQ(Column(doc, u"Rules_FeatureCollapsing", u"FeatureName"),
        (std::vector<CString>{u"Tense", u"Time"}));
    EXPECT_EQ(Column(doc, u"Rules_FeatureCopying", u"SourceFeature"),
        std::vector<CString>{u"Count^Time^Count^"});

    // A feature the category does not have: nothing changes anywhere.
    EXPECT_EQ(doc.RenameFeature(1, u"Time", u"Aspect", TRUE), 0);
    EXPECT_EQ(doc.RenameFeature(1, u"time", u"Aspect", FALSE), 0);
    EXPECT_EQ(Column(doc, u"Rules_FeatureCopying", u"SourceFeature"),
        std::vector<CString>{u"Count^Time^Count^"});
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

namespace {

// A reference that swaps two delivered names of the project's.
const std::string SwappedNames = "database \"Sample.mdb\"" + FeatureTable + R"(
  rows SyntacticCategory, FeatureName, OriginalName, FeatureValues, OriginalValues
    3, "Degree", "Degree", "More/M|", "More/M|"
    3, "Size", "Size", "Big/B|", "Big/B|"
database "English.mdb")" + FeatureTable + R"(
  rows SyntacticCategory, FeatureName, OriginalName, FeatureValues, OriginalValues
    3, "Size", "Size", "Big/B|", "Big/B|"
    3, "Degree", "Degree", "More/M|", "More/M|"
table Rules_FeatureCopying
  ID                      Counter
  SourceSyntacticCategory Integer
  SourceFeature           Memo
  rows SourceSyntacticCategory, SourceFeature
    3, "Size^Degree^"
)";

TEST(FeatureImportRenames, SwappedNamesTrade)
{
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    folder.Write(SwappedNames);
    doc.ImportNewFeaturesFromSample();
    const std::vector<FeatureRow> rows = ReadFeatures(doc, 3);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, CString(u"Degree"));
    EXPECT_EQ(rows[0].values, CString(u"More/M|"));
    EXPECT_EQ(rows[1].name, CString(u"Size"));
    EXPECT_EQ(rows[1].values, CString(u"Big/B|"));
    EXPECT_EQ(Column(doc, u"Rules_FeatureCopying", u"SourceFeature"), std::vector<CString>{u"Degree^Size^"});
    EXPECT_TRUE(script.MessageTexts().empty());
}


constexpr const char* ImportKillAt = "ZARN_TEST_FEATURE_IMPORT_KILL_AT";
constexpr const char* ImportReport = "ZARN_TEST_FEATURE_IMPORT_REPORT";
constexpr const char* ImportLaterFolder = "ZARN_TEST_FEATURE_IMPORT_LATER_FOLDER";

// The project's features with their delivered names and values, and the
// rules that name them.
std::string FeaturesAndRules(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT FeatureName || '/' || OriginalName || '/' || FeatureValues || '/' || "
                                        "OriginalValues FROM Features_Source ORDER BY ID") +
        killed_child::Query(project, "SELECT SourceFeature FROM Rules_FeatureCopying ORDER BY ID");
}

// The child's half (the parent's below): the swapped names taken over,
// counting (and at the chosen one dying at) the changes of every database.
TEST(FeatureImportKill, KilledChild)
{
    if (!std::getenv(ImportKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    folder.Write(SwappedNames);
    CTestScript script;
    CQM1Doc doc;
    killed_child::RunWatchedEverywhere(ImportKillAt, ImportReport, folder.Path().ToUtf8(), &FeaturesAndRules,
                                       [&] { doc.ImportNewFeaturesFromSample(); });
    EXPECT_TRUE(script.MessageTexts().empty());
}

// The next opening's upgrade, in the folder a killed child left.
TEST(FeatureImportKill, LaterRunChild)
{
    const char* left = std::getenv(ImportLaterFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    ::setenv("ZARN_HOME", left, 1);
    {
        CTestScript script;
        CQM1Doc doc;
        doc.ImportNewFeaturesFromSample();
        EXPECT_TRUE(script.MessageTexts().empty());
    }
    CDaoDatabase::ReleaseAllConnections();
}

// A kill anywhere leaves the old features and rules or the new ones, and the
// next import then ends where one whole import ends: no rename lost, no
// interim name kept.
TEST(FeatureImportKill, AKillLeavesOldOrNewAndTheNextImportCompletesIt)
{
    if (std::getenv(ImportKillAt) || std::getenv(ImportLaterFolder))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectCompletedLater("FeatureImportKill.KilledChild",
        ImportKillAt, ImportReport, "FeatureImportKill.LaterRunChild", ImportLaterFolder, 1000, &FeaturesAndRules,
        [](const killed_child::WholeChange& whole, const std::string& folder, const std::string& left) {
            EXPECT_TRUE(left == whole.before || left == whole.after) << left;
            EXPECT_EQ(FeaturesAndRules(folder), whole.after);
        });
    EXPECT_EQ(whole.after, "Degree/Degree/More/M|/More/M|\nSize/Size/Big/B|/Big/B|\nDegree^Size^\n");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
