// What the edit boxes are loaded with in each step, on the demo project.
#include <gtest/gtest.h>

#include "app/SelectTargetLanguage.h"
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/ItemEditTexts.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The category and the index of the entry famine in the demo project; the expected texts below
// depend on both.
constexpr int kNoun = 1;
constexpr int kFamine = 4;

TEST(ItemEditTexts, EachStepLoadsWhatItsCommitComparesWith)
{
    CTestProgramFolder folder;
    for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                             "Sample.mdb"})
        folder.CopyBuilt(name);
    const CString oldFolder = AfxGetCurrentDirectory();
    // The project is loaded with the copied folder as the current directory. The old directory is
    // put back at the end, since it belongs to the whole process.
    SetCurrentDirectory(folder.Path());
    CTestScript script;
    CQM1Doc doc;
    doc.WriteCurrentLanguage(u"English");
    CSelectTargetLanguage loader;
    loader.Document = &doc;
    loader.ActivateProject();
    // As the first run copies it: the stem record, deep form and all.
    doc.SetTargetEntryField(kNoun, kFamine, 13, u"njaa|njaafamin|njaas|");
    doc.SetTargetEntryField(kNoun, kFamine, 8, u"famin");

    AdaptationCursor c;
    c.category = kNoun;
    c.itemIndex = kFamine;
    // In the stems step, group 0 edits the citation form. The item text is the first part of the
    // stem record, njaa.
    AdaptationEditTexts t = LoadItemEditTexts(doc, c, CString(), CString());
    EXPECT_EQ(t.itemText, CString(u"njaa"));
    EXPECT_EQ(t.first, CString(u"famine"));
    EXPECT_FALSE(t.secondShown);
    EXPECT_EQ(t.second, CString());
    c.groupNumber = 1;
    // Group 1 of the same step loads the stem from field 8, famin, instead of the citation form
    // famine.
    EXPECT_EQ(LoadItemEditTexts(doc, c, CString(), CString()).first, CString(u"famin"));

    // The group number is still 1 but now means the first lexical form, whose text njaas is the
    // third part of the record.
    c.step = AdaptationLexicalFormsStep;
    t = LoadItemEditTexts(doc, c, CString(), CString());
    EXPECT_EQ(t.itemText, CString(u"njaas"));
    EXPECT_EQ(t.first.Find(u'['), -1) << "a generated form is shown without its tags";
    // The & marks a form typed by hand. The box drops the mark but keeps [PL], because here the
    // tag is part of what was typed.
    ASSERT_TRUE(doc.SetTargetEntryTypedForm(kNoun, kFamine, 1, u"&hunger [PL]"));
    EXPECT_EQ(LoadItemEditTexts(doc, c, CString(), CString()).first, CString(u"hunger [PL]"));

    // An entry with constituents shows them, without their tags, below.
    const int big = doc.AddTargetEntry(kNoun, u"big^man[AN]", FALSE);
    // The caret parts the head from its constituent: big goes to the first box, and man, without
    // [AN], to the second. The returned index is needed for the cursor.
    ASSERT_GE(big, 0);
    c.step = AdaptationStemsStep;
    c.groupNumber = 0;
    c.itemIndex = big;
    t = LoadItemEditTexts(doc, c, CString(), CString());
    EXPECT_EQ(t.first, CString(u"big"));
    EXPECT_TRUE(t.secondShown);
    EXPECT_EQ(t.second, CString(u"man"));

    c.step = AdaptationInsertedWordsStep;
    // The item index now points into the list of inserted words, so it must be reset from the
    // entry's index.
    c.itemIndex = 0;
    doc.TargetLexicon.UserDefinedCategoryList.SetAt(0, u"who (person)");
    t = LoadItemEditTexts(doc, c, CString(), CString());
    EXPECT_EQ(t.itemText, CString(u"who (person)"));
    EXPECT_EQ(t.first, CString(u"who"));

    c.step = AdaptationDoneStep;
    // When the walk is done nothing is loaded, and the last text passed in comes back unchanged.
    EXPECT_EQ(LoadItemEditTexts(doc, c, u"x", u"kept").first, CString(u"kept"));
    SetCurrentDirectory(oldFolder);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
