// One column of many source concepts written at once: all or nothing.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class ConceptColumnsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb"})
            folder.CopyBuilt(db);
        doc.CurrentLanguage = u"English";
        doc.CurrentSourceTextType = 5;
        doc.LoadSourceLexicons();
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(ConceptColumnsTest, EveryValueIsStoredOrNoneWithOneMessage)
{
    ASSERT_GE(doc.GetSourceConceptCount(1), 3);
    ASSERT_TRUE(doc.SetSourceConceptFields(5, {{1, 0, u"4"}, {1, 1, u"7"}, {2, 0, u"1"}}));
    EXPECT_EQ(doc.GetSourceConceptField(1, 0, 5), CString(u"4"));
    EXPECT_EQ(doc.GetSourceConceptField(1, 1, 5), CString(u"7"));
    EXPECT_EQ(doc.GetSourceConceptField(2, 0, 5), CString(u"1"));
    EXPECT_TRUE(script.Messages().empty());

    // "LN Tag" holds 255 characters: two values too long, one message, and
    // the sound value written before them is undone too.
    const CString tag0 = doc.GetSourceConceptField(1, 0, 4);
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.SetSourceConceptFields(
        4, {{1, 0, u"short"}, {1, 1, CString(u'x', 300)}, {1, 2, CString(u'y', 300)}}));
    EXPECT_EQ(doc.GetSourceConceptField(1, 0, 4), tag0);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.MessageTexts().front().Find(u"Couldn't update the record--Exception: "), 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
