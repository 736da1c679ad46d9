/*
 * Checks how CQM1Doc keeps the quiz marks of lexicon rows and of the project's own quiz
 * expressions. Each test starts from a copied database with two rows added to Verbs, which the
 * mark methods reach as table 1; expressions are reached as table 16. Marks are changed through
 * the document's setters and read back through its getters or its open recordset. Rows are
 * addressed by position from 0, and a position at the count is ignored.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class Quiz : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        // A failure here ends SetUp before the loop uses CurrentRecordset, and GoogleTest then
        // skips the test body.
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Verbs"));
        for (int i = 0; i < 2; ++i) {
            doc.CurrentRecordset->AddNew();
            doc.CurrentRecordset->SetFieldValue(u"Roots", COleVariant(u"go"));
            doc.CurrentRecordset->Update();
        }
    }
    std::vector<int> Marks(int table, int row)
    {
        // 99 is no mark used here, so a slot that still holds it shows that the getter left that
        // argument alone.
        std::vector<int> m(6, 99);
        doc.GetQuizLexiconEntry(table, row, m[0], m[1], m[2], m[3], m[4], m[5]);
        return m;
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
};

TEST_F(Quiz, MarksOfLexiconRowsAreAskedUntilSetOtherwise)
{
    // target, gloss, difficult target, difficult gloss, audio, difficult audio
    EXPECT_EQ(Marks(1, 1), (std::vector<int>{-1, -1, 0, 0, -1, 0}));
    // Kind 6 clears the gloss mark and kind 4 the audio mark; below, kind 7 sets the gloss
    // difficulty to 3 and kind 0 the target difficulty to 2.
    doc.SetVocabularyQuizzerEntry(1, 1, 6, 0);
    doc.SetVocabularyQuizzerEntry(1, 1, 4, 0);
    doc.SetVocabularyQuizzerDifficulty(1, 1, 7, 3);
    doc.SetVocabularyQuizzerDifficulty(1, 1, 0, 2);
    // Kinds that are not the operation's change nothing.
    doc.SetVocabularyQuizzerEntry(1, 1, 0, 0);
    doc.SetVocabularyQuizzerDifficulty(1, 1, 1, 5);
    EXPECT_EQ(Marks(1, 1), (std::vector<int>{-1, 0, 2, 3, 0, 0}));
    EXPECT_EQ(Marks(1, 0), (std::vector<int>{-1, -1, 0, 0, -1, 0}));
    // A row at the count, or a table that is none, is not touched.
    doc.SetVocabularyQuizzerEntry(1, 2, 1, 0);
    doc.SetVocabularyQuizzerEntry(9, 0, 1, 0);
    EXPECT_EQ(Marks(1, 2), (std::vector<int>(6, 99)));
    EXPECT_EQ(Marks(16, 0), (std::vector<int>(6, 99)));
}

TEST_F(Quiz, ExpressionsAreAddedChangedAndDeletedByPosition)
{
    EXPECT_EQ(doc.GetVocabularyQuizzerCount(), 0);
    // Position -1 appends, 1 rewrites the second row in place, and 2 equals the count by then, so
    // nothing is written.
    doc.WriteVocabularyQuizzerRecord(-1, u"nyumba", u"house");
    doc.WriteVocabularyQuizzerRecord(-1, u"mti", u"tree");
    doc.WriteVocabularyQuizzerRecord(1, u"miti", u"trees");
    doc.WriteVocabularyQuizzerRecord(2, u"none", u"none");
    EXPECT_EQ(doc.GetVocabularyQuizzerCount(), 2);
    doc.SetVocabularyQuizzerDifficulty(16, 0, 3, 4);
    CString target, gloss;
    std::vector<int> m(6, 99);
    doc.GetQuizExpression(0, target, gloss, m[0], m[1], m[2], m[3], m[4], m[5]);
    EXPECT_EQ(target, u"nyumba");
    EXPECT_EQ(m, (std::vector<int>{-1, -1, 0, 0, -1, 4}));
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"VocabularyQuizzer"));
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"SelectGloss").boolVal, -1);
    // Position 2 is again the count and deletes nothing. Deleting position 0 moves miti up from 1
    // to 0.
    doc.DeleteVocabularyQuizzerRow(2);
    doc.DeleteVocabularyQuizzerRow(0);
    EXPECT_EQ(doc.GetVocabularyQuizzerCount(), 1);
    doc.GetQuizExpression(0, target, gloss, m[0], m[1], m[2], m[3], m[4], m[5]);
    EXPECT_EQ(target + u"/" + gloss, u"miti/trees");
}

TEST_F(Quiz, ANewExpressionIsAskedBothWaysWhereTheMarksDefaultToNo)
{
    // a project whose mark columns were made without a default
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    doc.CloseRecordset();
    auto& db = doc.CurrentDatabase->Connection();
    db.Execute(u"DROP TABLE VocabularyQuizzer");
    db.Execute(u"CREATE TABLE VocabularyQuizzer (ID INTEGER PRIMARY KEY AUTOINCREMENT, Target LONGTEXT, Gloss LONGTEXT, "
               u"SelectTarget BOOLEAN DEFAULT 0, SelectGloss BOOLEAN DEFAULT 0, VocabularyQuizzerTarget BOOLEAN DEFAULT 0, "
               u"VocabularyQuizzerGloss BOOLEAN DEFAULT 0, VocabularyQuizzerAudio BOOLEAN DEFAULT 0, "
               u"VocabularyQuizzerDifficultTarget SMALLINT, VocabularyQuizzerDifficultGloss SMALLINT, "
               u"VocabularyQuizzerDifficultAudio SMALLINT)");
    // With column defaults of 0, the counts of 1 for kinds 1 and 6 show that the write itself sets
    // the target and gloss marks. The audio mark is left to its column, so kind 4 counts none.
    doc.WriteVocabularyQuizzerRecord(-1, u"nyumba", u"house");
    EXPECT_EQ(doc.GetVocabularyQuizzerWords(16, 0, 1), 1);
    EXPECT_EQ(doc.GetVocabularyQuizzerWords(16, 0, 6), 1);
    EXPECT_EQ(doc.GetVocabularyQuizzerWords(16, 0, 4), 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
