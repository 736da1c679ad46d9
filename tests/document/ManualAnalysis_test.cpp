/*
 * Looks up manual analyses by book, chapter, verse and text type. The verse's position in its
 * book, counted through the chapters before it, gives the table row to read. Whatever has no row
 * or no analysis yields an empty text without a message.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The second community development text (chapters of 16, 18, ... verses)
// and the project's own examples, each with a manual analysis in a few rows.
class ManualAnalysis : public ::testing::Test {
protected:
    void SetUp() override
    {
        const CString table = CQM1Doc::NormaliseTableName(CReferenceUtils::GetBookName(2, 7));
        folder.Write(R"(
database "CommunityDevelopmentTexts.mdb"
table ")" + table.ToUtf8() + R"("
  ID                Counter
  Verse             Memo
  "Manual Analysis" Memo
  row times 25
  set 1 "Manual Analysis"="first verse"
  set 17 "Manual Analysis"="chapter two, verse one"
  set 25 "Manual Analysis"="last row"

database "English.mdb"
table Target_EnglishGrammar_My_Examples
  ID                Counter
  "Manual Analysis" Memo
  row times 3
  set 2 "Manual Analysis"="my own example"
)");
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
};

TEST_F(ManualAnalysis, AVerseIsFoundByItsPositionInItsBook)
{
    // The cases rest on these counts. Chapter 2, verse 1 is row 16 + 1 = 17, and verse 9 is row
    // 25, the last. Verse 10 must exist in the chapter so that its empty result comes from the end
    // of the table.
    ASSERT_EQ(CReferenceUtils::GetVerseCount(2, 1, 7), 16);
    ASSERT_GE(CReferenceUtils::GetVerseCount(2, 2, 7), 10);
    CTestScript script;
    // Chapter 1, verse 17 shows that the chapter's own limit is checked: adding up positions alone
    // would reach row 17 and return the text of chapter 2, verse 1.
    const struct {
        int book, chapter, verse, type;
        LPCTSTR expected;
    } cases[] = {
        {2, 1, 1, 7, u"first verse"},
        {2, 2, 1, 7, u"chapter two, verse one"},
        {2, 2, 9, 7, u"last row"},
        {2, 1, 2, 7, u""},   // an empty field
        {2, 2, 10, 7, u""},  // past the table's last row
        {2, 1, 0, 7, u""},   // no verse 0
        {2, 0, 1, 7, u""},
        {2, 1, 17, 7, u""},  // past the chapter's last verse
        {-1, 1, 1, 7, u""},
        {2, 1, 1, 2, u""},   // texts without manual analyses open nothing
        {2, 1, 1, 3, u""},
        {2, 1, 1, 5, u""},
        {12, 1, 1, 6, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.GetManualAnalysis(c.book, c.chapter, c.verse, c.type), c.expected)
            << c.book << " " << c.chapter << ":" << c.verse << " type " << c.type;
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(ManualAnalysis, MyExamplesAreReadFromTheProject)
{
    CTestScript script;
    doc.CurrentSourceTextType = 6;
    EXPECT_EQ(doc.GetManualAnalysis(11, 1, 2, 6), u"my own example");
    EXPECT_EQ(doc.GetManualAnalysis(11, 1, 1, 6), u"");
}

TEST_F(ManualAnalysis, TheDeliveredEnglishBibleHoldsThemInItsVerseRows)
{
    folder.CopyBuilt("Bible.mdb");
    CTestScript script;
    const int ruth = CReferenceUtils::GetBookNumber(4, u"Ruth");
    EXPECT_EQ(doc.GetManualAnalysis(ruth, 1, 3, 4), CString());
    ASSERT_TRUE(doc.OpenDatabase(u"Bible") && doc.OpenTableRecordset(u"Ruth"));
    // Absolute positions start at 0, so 2 is the row of verse 3. The lookup before this edit found
    // the field empty, so the later one must read the table again.
    doc.CurrentRecordset->SetAbsolutePosition(2);
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"Manual Analysis", CString(u"Elimelech died"));
    doc.CurrentRecordset->Update();
    EXPECT_EQ(doc.GetManualAnalysis(ruth, 1, 3, 4), CString(u"Elimelech died"));
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
