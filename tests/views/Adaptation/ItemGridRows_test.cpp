// The item grid's rows on the demo project: an entry's cells in each mode,
// hand-entered forms on white, and the sorted word list of an insertion label.
#include <gtest/gtest.h>

#include "app/SelectTargetLanguage.h"
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/Adaptation/ItemGridRows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int kNoun = 1;
constexpr int kFamine = 4;

// The current directory is switched to the copied project for the whole test and restored in
// TearDown, which runs even after a failed assertion in the test body.
class ItemGridRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb",
                                 "Ontology.mdb", "Sample.mdb"})
            folder.CopyBuilt(name);
        oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
    }
    void TearDown() override { SetCurrentDirectory(oldFolder); }
    // Kept out of SetUp so that a test can first add rules to the project on disk; the loader then
    // reads them with the rest.
    void Load()
    {
        doc.WriteCurrentLanguage(u"English");
        CSelectTargetLanguage loader;
        loader.Document = &doc;
        loader.ActivateProject();
    }
    CTestProgramFolder folder;
    CString oldFolder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(ItemGridRows, AnEntrysCellsInEachMode)
{
    Load();
    ASSERT_TRUE(doc.SetTargetEntryTypedForm(kNoun, kFamine, 1, u"&hunger [PL]"));
    // Three columns come before the lexical forms, so cell 3 is the first form.
    const int columns = 3 + doc.GetLexicalFormCount(kNoun, CString());
    ASSERT_GE(columns, 4);

    // Mode 2 fills the form cells. The typed form loses its & but keeps its tag, and only its cell
    // is white; the stem cell beside it is not.
    const ItemGridRow forms = BuildItemGridRow(doc, kNoun, kFamine, 2, FALSE, columns);
    EXPECT_EQ(forms.cells[0], CString(u"famine"));
    EXPECT_EQ(forms.cells[1], CString(u"severe shortage of food"));
    EXPECT_EQ(forms.cells[3], CString(u"hunger [PL]"));  // typed by hand: shown whole, on white
    EXPECT_TRUE(forms.white[3]);
    EXPECT_FALSE(forms.white[2]);
    EXPECT_TRUE(BuildItemGridRow(doc, kNoun, kFamine, 2, TRUE, columns).formsDrawn);

    // Mode 1 leaves the third cell empty, but the row still has as many cells as the columns asked
    // for.
    const ItemGridRow stems = BuildItemGridRow(doc, kNoun, kFamine, 1, FALSE, 6);
    EXPECT_EQ(stems.cells[0], CString(u"famine"));
    EXPECT_EQ(stems.cells[2], CString());
    EXPECT_EQ(stems.cells.size(), 6u);
}

TEST_F(ItemGridRows, TheWordsOfAnInsertionLabelSorted)
{
    // The second rule has two lines under different labels, so the list must be picked line by
    // line: that belongs to Relativizer, so to Other.
    for (const char16_t* insertions : {u"1Relativizer~!~x~!~who", u"1Relativizer~!~y~!~that\r\n1Other~!~z~!~so"}) {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Rules_Transfer"));
        doc.CurrentRecordset->AddNew();
        doc.CurrentRecordset->SetFieldValue(u"GroupName", CString(u"G"));
        doc.CurrentRecordset->SetFieldValue(u"UserDefinedInsertions", CString(insertions));
        doc.CurrentRecordset->Update();
    }
    Load();
    // The function fills the list in the document and returns how many words it holds.
    const int count = FillInsertedWordList(doc, u"Transfer Rules - Relativizer");
    // At least two, not exactly two, since the project may bring words of its own under this
    // label.
    ASSERT_GE(count, 2);
    std::vector<CString> shown;
    for (int i = 0; i < count; ++i)
        shown.push_back(doc.TargetLexicon.UserDefinedCategoryList.GetAt(i));
    // The order is that of the plain string comparison, which does not follow any language's
    // alphabet.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [](const CString& a, const CString& b) {
        return a.str() < b.str();
    }));
    EXPECT_NE(std::find(shown.begin(), shown.end(), CString(u"who")), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), CString(u"that")), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), CString(u"so")), shown.end());
    // A title that does not name an insertion label gives no words.
    EXPECT_EQ(FillInsertedWordList(doc, u"Nouns"), 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
