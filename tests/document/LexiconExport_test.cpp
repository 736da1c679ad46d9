/*
 * Exports a category's lexicon entries to a text file and compares the complete text. Rows are
 * first written to the project database, then the category is loaded and its entry count set, and
 * after that it is exported. A string of 0 and 1 characters chooses by position which items are
 * printed.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Fields = std::vector<std::pair<LPCTSTR, COleVariant>>;

class LexiconExport : public ::testing::Test {
protected:
    void SetUp() override { folder.CopyBuilt("Sample.mdb", "English.mdb"); }
    void AddRow(LPCTSTR table, const Fields& fields)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->AddNew();
        for (const auto& [name, value] : fields)
            doc.CurrentRecordset->SetFieldValue(name, value);
        doc.CurrentRecordset->Update();
    }
    CString Export(int category, LPCTSTR options, BOOL blankLine)
    {
        // The exports of a test share one file, so each must replace the text before it. The last
        // call depends on this: category 2 has no entries and leaves an empty file.
        const CString path = folder.Path() + u"/nouns.txt";
        doc.ExportCategoryText(path, nullptr, category, options, blankLine);
        CTextFile file;
        CString text;
        EXPECT_TRUE(file.Open(path, CTextFile::modeRead, CTextFile::encodingUtf16));
        file.ReadAll(text);
        return text;
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
};

TEST_F(LexiconExport, EachEntryWithTheItemsItsOptionsChoose)
{
    AddRow(u"Features_Target", {{u"SyntacticCategory", COleVariant(short(1))}, {u"FeatureName", COleVariant(u"Number")},
                                {u"FeatureValues", COleVariant(u"Singular/S|Plural/P|")}});
    for (LPCTSTR form : {u"Plural", u"Possessed"})
        AddRow(u"LexicalFormNames", {{u"SyntacticCategory", COleVariant(short(1))}, {u"FormName", COleVariant(form)}});
    AddRow(u"Nouns", {{u"Roots", COleVariant(u"ba")}, {u"Glosses", COleVariant(u"")}, {u"Comments", COleVariant(u"ok")},
                      {u"Features", COleVariant(u"P")}, {u"SampleSentences", COleVariant(u"Ba ba.~!~1,2")},
                      {u"AudioFileEnglishText", COleVariant(u"en")}, {u"AudioFileTargetText", COleVariant(u"ta")},
                      {u"SemanticDomains", COleVariant(u"Kin, Food")}, {u"Constituents", COleVariant(u"ka [x]")}});
    AddRow(u"Nouns", {{u"Roots", COleVariant(u"di")}, {u"Comments", COleVariant(u"long comment")},
                      {u"SampleSentences", COleVariant(u"no marker")}, {u"Constituents", COleVariant(u"ko")}});
    doc.TargetLexicon.Get(1)->Count = doc.LoadTargetCategory(1);
    // The forms are set in memory after loading. Split at "|", the third piece is the Plural and
    // the fourth the Possessed; a leading "&" marks a suppletive form, so "&bai" prints as "bai"
    // with a note.
    doc.TargetLexicon.Get(1)->Roots.SetAt(0, u"ba||bas|&bai|");
    doc.TargetLexicon.Get(1)->Roots.SetAt(1, u"di||dis||");
    // A sample sentence prints up to its "~!~" marker, and a text without the marker gives no
    // line. Empty glosses and features keep their labels. The feature code "P" prints as "Plural",
    // its name in the feature's value list.
    EXPECT_EQ(Export(1, u"111111111", FALSE),
              u"1.  ba ka \r\n\tGloss: \r\n\tSample Sentences: Ba ba.\r\n\tAudio File Text: en   ta\r\n"
              u"\tFeatures: Number: Plural\r\n\tSemantic Domains: Kin, Food\r\n\tPlural: bas\r\n"
              u"\tPossessed: bai   (suppletive)\r\n"
              u"2.  di \r\n\tGloss: \r\n\tComment: long comment\r\n\tFeatures: \r\n\tSemantic Domains: \r\n"
              u"\tPlural: dis\r\n\tPossessed: \r\n");
    EXPECT_EQ(Export(1, u"0", FALSE), u"1.  \r\n2.  \r\n");
    // The first option is the root with its constituents, the ninth the second form.
    EXPECT_EQ(Export(1, u"100000001", TRUE), u"1.  ba ka \r\n\tPossessed: bai   (suppletive)\r\n\r\n"
                                             u"2.  di \r\n\tPossessed: \r\n\r\n");
    EXPECT_EQ(Export(2, u"1111111", TRUE), u"");
}

TEST_F(LexiconExport, AFileThatCannotBeWrittenIsSaid)
{
    CTestScript script;
    // The answer must be queued first, because the box opens during the export.
    script.AnswerMessageBox(IDOK);
    const CString path = folder.Path() + u"/missing/nouns.txt";
    doc.ExportCategoryText(path, nullptr, 1, u"1", FALSE);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The lexicon could not be written to \"" + path + u"\"."});
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
