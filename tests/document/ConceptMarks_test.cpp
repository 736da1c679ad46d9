/*
 * Exercises the document class against real database files in a temporary program folder, covering
 * concept lookup, concept and relationship writes, hierarchy queries, quiz marks, feature resets
 * and residue topics. Two fixtures supply the data: one copies prebuilt databases and loads the
 * lexicons, the other writes a small database from a text description. Tests change state through
 * the document, then read the tables back through its single current recordset, so each helper
 * call that opens a table replaces the one open before. Message boxes go through a script whose
 * answers are queued ahead of the call that raises them.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/RecordsetValues.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Texts = std::vector<CString>;

// The demo project over the demo ontology, its concepts loaded.
class SourceSideWriters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The databases must be in the folder before the lexicons load from them at the end of
        // this method.
        for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb"})
            folder.CopyBuilt(db);
        doc.CurrentLanguage = u"English";
        doc.CurrentSourceTextType = 5;
        doc.LoadSourceLexicons();
    }
    // Searches the loaded names directly and returns -1 on a miss, which gives the tests a
    // position that does not depend on FindConceptIndex.
    int Row(int category, const CString& name)
    {
        for (int i = 0; i < doc.GetSourceConceptCount(category); ++i)
            if (doc.SourceConceptNames[category][i] == name)
                return i;
        return -1;
    }
    Texts Column(const CString& database, const CString& table, LPCTSTR field)
    {
        // An empty list can mean an empty table or one that did not open, so tests that need rows
        // also check a size or a known value.
        Texts values;
        if (!doc.OpenDatabase(database) || !doc.OpenTableRecordset(table))
            return values;
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
            values.push_back(doc.CurrentRecordset->GetFieldValue(field).ToString());
        return values;
    }
    // Members are destroyed in reverse order, so the document goes away before the folder and
    // script it works with.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(SourceSideWriters, ConceptsAreFoundByTheirExactName)
{
    ASSERT_EQ(Row(1, u"day"), 2);
    EXPECT_EQ(doc.FindConceptIndex(1, u"day", 0), 2);
    // The third argument is added to the position found: 2 + 100 = 102. A miss stays -1 and is not
    // shifted.
    EXPECT_EQ(doc.FindConceptIndex(1, u"day", 100), 102);
    EXPECT_EQ(doc.FindConceptIndex(1, u"---", 0), -1);
    EXPECT_EQ(doc.FindConceptIndex(7, u"nobody", 0), -1);
    EXPECT_EQ(doc.FindConceptIndex(9, u"day", 0), -1);
    // Checked before any answer is queued, to show that the three misses above were silent.
    EXPECT_TRUE(script.Messages().empty());
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    // Case counts: "Day" does not match the stored "day", and this miss is reported.
    EXPECT_EQ(doc.FindConceptIndex(1, u"Day", 0), -1);
    EXPECT_EQ(doc.FindConceptIndex(8, u"zebra", 0), -1);
    EXPECT_EQ(script.MessageTexts(),
        (Texts{u"Couldn't find Day in the noun array.", u"Couldn't find zebra in the particle array."}));
}

TEST_F(SourceSideWriters, NewConceptRowsTakeTheirLevelsAsDecimalText)
{
    doc.PendingConceptRoots.Add(u"ox");
    doc.PendingConceptRoots.Add(u"yak");
    // The three lists run in parallel by index. The call below passes a count of 2, so this third
    // entry must not reach the table.
    doc.PendingConceptRoots.Add(u"not asked for");
    doc.PendingConceptGlosses.Add(u"bovine");
    doc.PendingConceptGlosses.Add(u"hairy bovine");
    doc.PendingConceptGlosses.Add(u"");
    // Leading blanks are skipped and reading stops at the first non-digit, so " 12abc" is stored
    // as "12"; "abc" has no digits and becomes "0".
    doc.PendingConceptLevels.Add(u" 12abc");
    doc.PendingConceptLevels.Add(u"abc");
    doc.PendingConceptLevels.Add(u"1");
    const Texts before = Column(u"Ontology", u"Nouns", u"Roots");
    doc.AddSourceRoot(u"Ontology", 2, u"Nouns");
    Texts roots = Column(u"Ontology", u"Nouns", u"Roots");
    ASSERT_EQ(roots.size(), before.size() + 2);
    EXPECT_EQ(roots.back(), u"yak");
    Texts levels = Column(u"Ontology", u"Nouns", u"Level");
    EXPECT_EQ((Texts{levels[levels.size() - 2], levels.back()}), (Texts{u"12", u"0"}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SourceSideWriters, TheRootsInMemoryAreWrittenCategoryByCategory)
{
    // Both edits are in memory only. One lies in a category written before the emptied verb table,
    // the other in a category after it.
    doc.SourceConceptNames[1].SetAt(0, u"Bethlehem-Ephrathah");
    doc.SourceConceptNames[3].SetAt(0, u"changed adjective");
    // an empty verb table stops the walk: adjectives and later stay
    ASSERT_TRUE(doc.OpenDatabase(u"Ontology") && doc.OpenTableRecordset(u"Verbs"));
    // A deleted record stays current until the recordset moves, so each Delete needs its own
    // MoveNext.
    while (!doc.CurrentRecordset->IsEOF())
        doc.CurrentRecordset->Delete(), doc.CurrentRecordset->MoveNext();
    const Texts adjectives = Column(u"Ontology", u"Adjectives", u"Roots");
    doc.SaveSourceRoots();
    const Texts nouns = Column(u"Ontology", u"Nouns", u"Roots");
    ASSERT_EQ(static_cast<int>(nouns.size()), doc.GetSourceConceptCount(1) + 1) << "one spare row";
    EXPECT_EQ(nouns[0], u"Bethlehem-Ephrathah");
    EXPECT_EQ(nouns[2], u"day");
    EXPECT_EQ(nouns.back(), u"");
    EXPECT_EQ(Column(u"Ontology", u"Adjectives", u"Roots"), adjectives);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SourceSideWriters, ChildGroupsAreSelectedByABoundParent)
{
    // Each child is written as "id,name|". Only direct children appear: groups 3 and 4 belong to 2
    // and are missing here.
    EXPECT_EQ(doc.GetChildGroups(u"NounHierarchy", u"1"), u"2,People|5,Places|7,Happenings|8,Abstract things|");
    EXPECT_EQ(doc.GetChildGroups(u"NounHierarchy", u"2"), u"3,Kinship|4,Named people|");
    EXPECT_EQ(doc.GetChildGroups(u"NounHierarchy", u"4"), u"");
    // The quotes stay part of the value, so no parent matches. Spliced into the query text, they
    // would make the condition true for every row.
    EXPECT_EQ(doc.GetChildGroups(u"NounHierarchy", u"1' OR '1'='1"), u"");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SourceSideWriters, RelationshipsGoToTheProjectNeverToTheReferenceDatabase)
{
    const Texts reference = Column(u"Sample", u"Noun_Mappings_English", u"Thing-Thing Relationships");
    ASSERT_EQ(doc.AddSourceUserWord(1, u"aardvark", u"burrowing animal", u"1"), 1);
    // The reload brings the added word into memory; both positions are looked up afterwards so
    // that they refer to the new list.
    doc.LoadSourceLexicons();
    const int own = Row(1, u"aardvark");
    const int day = Row(1, u"day");
    ASSERT_GE(own, 0);
    ASSERT_EQ(doc.ToVisibleConceptIndex(1, day), 2);
    doc.UpdateThingThingRelationships2(day, u"PART^3|");
    doc.UpdateThingThingRelationships2(own, u"the project's own concept has no mapping row");
    // The count itself is the first index beyond the last concept.
    doc.UpdateThingThingRelationships2(doc.GetSourceConceptCount(1), u"past the end");
    Texts expected(22, CString());
    // The row written follows the visible index of "day", which is 2; the other 21 rows stay
    // empty.
    expected[2] = u"PART^3|";
    EXPECT_EQ(Column(u"English", u"Noun_Mappings_English", u"Thing-Thing Relationships"), expected);
    EXPECT_EQ(Column(u"Sample", u"Noun_Mappings_English", u"Thing-Thing Relationships"), reference);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SourceSideWriters, QuizDifficultyMarks)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Nouns"));
    doc.CurrentRecordset->SetAbsolutePosition(1);
    // Field values can be set only between Edit and Update, and Update is what stores them.
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"VocabularyQuizzerDifficultGloss", Int16(2));
    doc.CurrentRecordset->SetFieldValue(u"VocabularyQuizzerDifficultTarget", Int16(1));
    doc.CurrentRecordset->Update();
    // Nouns are category 0 here, though FindConceptIndex takes them as 1. The last argument picks
    // the field: 7 reads the gloss mark, 0 the target mark.
    EXPECT_EQ(doc.GetQuizDifficultyMark(0, 1, 7), 2);
    EXPECT_EQ(doc.GetQuizDifficultyMark(0, 1, 0), 1);
    EXPECT_EQ(doc.GetQuizDifficultyMark(0, 1, 3), 0);
    EXPECT_EQ(doc.GetQuizDifficultyMark(0, 1, 1), 0) << "not a difficulty";
    EXPECT_EQ(doc.GetQuizDifficultyMark(0, 20, 7), 0) << "past the rows";
    EXPECT_EQ(doc.GetQuizDifficultyMark(9, 1, 7), 0);
    EXPECT_EQ(doc.GetQuizDifficultyMark(16, 0, 7), 0);
    EXPECT_TRUE(script.Messages().empty());
}

// The project's features and residue topics.
class ProjectSourceTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ColumnWidth is not among the listed row columns, so each row starts at its default of
        // 120. "Person's" occurs in two categories on purpose.
        folder.Write(R"(database "English.mdb"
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
  rows SyntacticCategory, FeatureName, FeatureValues, OriginalName, OriginalValues, FeatureExamples, OriginalExamples
    1, "Number", "One/S|Many/P|", "Number", "Singular/S|Plural/P|", "ex", "orig ex"
    2, "Person's", "1/1|", "Spare 3", "", "x", null
    1, "Person's", "keep/k|", "Person", "P/p|", "", ""
table Residue_Topic_Names
  ID                Counter
  ResidueTopicNames Text(255)
  rows ResidueTopicNames
    "Idioms"
)");
    }
    // Leaves the recordset on the requested row, so a caller can read further fields from it.
    CString Feature(int row, LPCTSTR field)
    {
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Features_Source"));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return doc.CurrentRecordset->GetFieldValue(field).ToString();
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(ProjectSourceTables, AFeatureReturnsToItsFirstDefinition)
{
    // The original columns replace the current ones: "One/S|Many/P|" becomes
    // "Singular/S|Plural/P|".
    doc.ResetSourceFeature(1, u"Number");
    EXPECT_EQ(Feature(0, u"FeatureValues"), u"Singular/S|Plural/P|");
    EXPECT_EQ(Feature(0, u"FeatureExamples"), u"orig ex");
    EXPECT_EQ(Feature(0, u"ColumnWidth"), u"120");
    // a spare feature is hidden as well; the name's apostrophe is a value
    doc.ResetSourceFeature(2, u"Person's");
    EXPECT_EQ(Feature(1, u"FeatureName"), u"Spare 3");
    EXPECT_EQ(Feature(1, u"ColumnWidth"), u"0");
    // Reads the row left current by the Feature call just above. A true YesNo value is -1, hence
    // the comparison with 0.
    EXPECT_NE(doc.CurrentRecordset->GetFieldValue(u"HideFeature").boolVal, 0);
    EXPECT_EQ(Feature(1, u"FeatureExamples"), u"");
    EXPECT_EQ(Feature(2, u"FeatureName"), u"Person's") << "another category's feature stays";
    doc.ResetSourceFeature(1, u"number");
    doc.ResetSourceFeature(1, u"Missing");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ProjectSourceTables, ResidueTopicsAreAddedOnceByTheirExactName)
{
    // Differs from the stored "Idioms" only in case, so it counts as a new topic.
    doc.AddResidueTopicName(u"idioms");
    doc.AddResidueTopicName(u"Paul's topic");
    script.AnswerMessageBox(IDOK);
    doc.AddResidueTopicName(u"Idioms");
    script.AnswerMessageBox(IDOK);
    doc.AddResidueTopicName(u"  ");
    EXPECT_EQ(script.MessageTexts(), (Texts{u"There is already a Residue Topic named Idioms.",
                                         u"A residue topic name may not be empty or blank.  Please specify a name."}));
    // One initial topic plus two accepted names; the duplicate and the blank name add nothing.
    EXPECT_EQ(doc.CountResidueTopics(), 3);
    EXPECT_EQ(doc.GetResidueTopicAt(3), u"Paul's topic");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
