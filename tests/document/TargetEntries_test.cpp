/*
 * Checks how CQM1Doc adds, reads and clears entries of the target lexicon, comparing what its
 * calls return and hold in memory with what the project's tables store. The fixture copies the
 * template databases, writes and loads an alphabet, and gives the tests helpers that go straight
 * to the Nouns table, so that a stored value can be told from one held in memory. Two further
 * tests read the settings tables of a second project and find book names by way of concepts,
 * mappings and target nouns. Rows put into a table directly count for the lexicons in memory only
 * after the matching load call.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Texts = std::vector<CString>;

// Each letter is a small/capital pair closed by "|", and the order of the pairs is the sorting
// order. Every letter of the stems added below (tree, bark, moss, run) has its pair here, so a new
// stem for these tests needs its letters added too.
const char16_t* const Letters = u"a/A|b/B|d/D|e/E|k/K|m/M|n/N|o/O|r/R|s/S|t/T|u/U|z/Z|";

// An empty project from the template, with an alphabet.
class TargetEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project must exist before the alphabet is written, because the sorting sequence is
        // stored first and then loaded back.
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        folder.CopyBuilt("Ontology.mdb");
        doc.HasAlphabet = 1;
        doc.WriteSortingSequence(Letters, u"", 0, TRUE);
        doc.LoadAlphabet(TRUE);
    }
    CString Stored(int row, LPCTSTR field)
    {
        // The table is opened anew for each read, so the value comes from the row and not from the
        // lists in memory. EXPECT is used because the ASSERT macros cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Nouns"));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return doc.CurrentRecordset->GetFieldValue(field).ToString();
    }
    void Store(int row, LPCTSTR field, const CString& value)
    {
        // This changes the row behind the document's back: the lists in memory keep their old
        // contents. Rows count from 0, as positions in the lexicon do.
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Nouns"));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        doc.CurrentRecordset->Edit();
        doc.CurrentRecordset->SetFieldValue(field, value);
        doc.CurrentRecordset->Update();
    }
    // Members are destroyed in reverse order, so the document goes before the script and the
    // folder that holds its databases.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(TargetEntries, AnEntryComesWithAllItsFields)
{
    // Sentences are split at "|", trimmed, and each given two blanks in front. The stored text is
    // therefore 2 + 9 + 2 = 13 characters up to the second sentence, and 13 + 18 = 31 up to its
    // end, which gives the run 13,31.
    EXPECT_EQ(doc.AddTargetEntryWithFields(1, u"tree", u"plant", u"  The tree. | A tall tree grows. ", u"S3",
                  u"a comment"),
        0);
    EXPECT_EQ(doc.GetTargetEntryField(1, 0, 1), u"plant");
    EXPECT_EQ(Stored(0, u"Comments"), u"a comment");
    EXPECT_EQ(Stored(0, u"Features"), u"S3");
    // sentences of 9 and 18 characters: the second one's run is 13,31
    EXPECT_EQ(Stored(0, u"SampleSentences"), u"  The tree.  A tall tree grows.~!~13,31");
    EXPECT_EQ(Stored(0, u"FormReferences"), u"");
    // The return value is the sorted position, so "bark" takes 0 and "tree" moves down; row 0 of
    // the table is now "bark" as well. Two empty sentences leave just their four blanks and the
    // run 4,4.
    EXPECT_EQ(doc.AddTargetEntryWithFields(1, u"bark", u"", u"", u"", u""), 0);
    EXPECT_EQ(Stored(0, u"SampleSentences"), u"    ~!~4,4");
    // A bar at the very start does not split the text: it stays in the first sentence. That gives
    // 2 + 13 + 2 = 17 characters and an empty second run, 17,17.
    EXPECT_EQ(doc.AddTargetEntryWithFields(1, u"moss", u"", u"|only second?", u"", u""), 1);
    EXPECT_EQ(Stored(1, u"SampleSentences"), u"  |only second?  ~!~17,17");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TargetEntries, AKeptHomographIsNeverTakenForANewEntry)
{
    ASSERT_EQ(doc.AddTargetEntryWithFields(1, u"bark", u"of a tree", u"", u"", u""), 0);
    ASSERT_EQ(doc.AddTargetEntryWithFields(1, u"moss", u"plant", u"", u"", u""), 1);
    // the person keeps the existing "bark" at position 0, then "moss" at 1
    script.AnswerMessageBox(IDNO);
    // With the answer No the call returns the position of the existing entry, and the gloss and
    // sentences passed with it must not be written over that entry. The checks below look at both
    // memory and table for this.
    EXPECT_EQ(doc.AddTargetEntryWithFields(1, u"bark", u"of a dog", u"s1|s2", u"", u""), 0);
    script.AnswerMessageBox(IDNO);
    // The same at position 1, so that a returned 0 cannot pass merely by being the first position.
    EXPECT_EQ(doc.AddTargetEntryWithFields(1, u"moss", u"other", u"", u"", u""), 1);
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Count, 2);
    EXPECT_EQ(doc.GetTargetEntryField(1, 0, 1), u"of a tree");
    EXPECT_EQ(Stored(0, u"Glosses"), u"of a tree");
    EXPECT_EQ(Stored(0, u"SampleSentences"), u"    ~!~4,4");
    EXPECT_EQ(doc.GetTargetEntryField(1, 1, 1), u"plant");
    // Cancel, and a category that does not exist, add nothing
    script.AnswerMessageBox(IDCANCEL);
    EXPECT_EQ(doc.AddTargetEntryWithFields(1, u"bark", u"", u"", u"", u""), -1);
    // No answer is queued for this call, as a category outside the lexicon gives -1 without a
    // question.
    EXPECT_EQ(doc.AddTargetEntryWithFields(9, u"bark", u"", u"", u"", u""), -1);
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Count, 2);
}

TEST_F(TargetEntries, TableOnlyFieldsAreReadAndCleared)
{
    ASSERT_EQ(doc.AddTargetEntryWithFields(1, u"bark", u"", u"", u"", u""), 0);
    ASSERT_EQ(doc.AddTargetEntryWithFields(1, u"moss", u"", u"", u"", u""), 1);
    ASSERT_EQ(doc.AddTargetEntryWithFields(2, u"run", u"", u"", u"", u""), 0);
    // These columns have no list in memory, so values stored directly in the row can be read back
    // without loading the lexicon again.
    Store(1, u"AudioFile", u"moss.wav");
    Store(1, u"RelatedLanguageStems", u"mos");
    Store(1, u"FormReferences", u"4,8,1,1^|");
    // The last argument picks the column: 1 is AudioFile, 5 RelatedLanguageStems and 6
    // FormReferences. It is a numbering of its own, different from that of GetTargetEntryField,
    // where 1 is the gloss.
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 1, 1), u"moss.wav");
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 1, 5), u"mos");
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 1, 6), u"4,8,1,1^|");
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 2, 1), u"") << "the position equal to the row count";
    // A field number without a column and a category of 0 both read as empty text, with no
    // message.
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 1, 9), u"");
    EXPECT_EQ(doc.GetTargetEntryTableField(0, 1, 1), u"");
    // Each clearing call empties its own column and leaves the others, which is why the form
    // references are read again before they are cleared in turn.
    doc.ClearRelatedLanguageStems();
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 1, 5), u"");
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 1, 6), u"4,8,1,1^|");
    doc.ClearTargetFormReferences();
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 1, 6), u"");
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 1, 1), u"moss.wav");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TargetEntries, AReferenceLeavesOnlyTheStemsSlot)
{
    ASSERT_EQ(doc.AddTargetEntryWithFields(1, u"bark", u"", u"", u"", u""), 0);
    // The source text type is the first number of a stored reference, so book 8, chapter 1, verse
    // 17 is looked for as "4,8,1,17^".
    doc.CurrentSourceTextType = 4;
    // The stem's slot is the text before the first "|". In the first case verse 17 goes from that
    // slot while the same reference in the next slot stays.
    const struct {
        CString before;
        int verse;
        CString after;
    } cases[] = {
        {u"4,8,1,16^4,8,1,17^4,8,1,18^|4,8,1,17^|", 17, u"4,8,1,16^4,8,1,18^|4,8,1,17^|"},
        {u"4,8,1,17^4,8,1,17^|", 17, u"4,8,1,17^|"},  // one reference at a time
        {u"14,8,1,17^|", 17, u"14,8,1,17^|"},         // the key is a whole reference
        {u"4,8,1,17^", 17, u"4,8,1,17^"},             // no "|": left as it is
        {u"|4,8,1,17^|", 17, u"|4,8,1,17^|"},
        {u"4,8,1,16^|", 17, u"4,8,1,16^|"},
    };
    for (const auto& c : cases) {
        // The row is overwritten for every case, so no case depends on the one before it.
        Store(0, u"FormReferences", c.before);
        doc.RemoveFormReference(1, 0, 8, 1, c.verse);
        EXPECT_EQ(Stored(0, u"FormReferences"), c.after) << c.before.ToUtf8();
    }
    // A position of -1 is passed over in silence.
    doc.RemoveFormReference(1, -1, 8, 1, 17);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TargetEntries, AnotherProjectsSettingsTablesArePacked)
{
    folder.Write(R"(database "Other.mdb"
table Column_Widths
  ID                Counter
  SyntacticCategory Integer
  View              Integer
  ColumnName        Text(255)
  ColumnWidth       Long
  rows SyntacticCategory, View, ColumnName, ColumnWidth
    1, 3, "Stem", 120
    2, null, "it's", 80
table LexicalFormNames
  ID                Counter
  SyntacticCategory Integer
  FormName          Text(255)
  FieldName         Text(255)
  Comment           Memo
  CommentFonts      Memo
  rows SyntacticCategory, FormName, FieldName, Comment, CommentFonts
    1, "Plural", "Plural", "more than one", null
table Odd_Table
  ID                Counter
  SyntacticCategory Integer
  View              Integer
  ColumnName        Text(255)
  ColumnWidth       Long
)");
    // Every field is followed by "|" and every row by "^!^". The null View of the second row
    // leaves nothing between its bars, hence "2||it's|80|".
    EXPECT_EQ(doc.LoadColumnWidths(u"Other", u"Column_Widths"), u"1|3|Stem|120|^!^2||it's|80|^!^");
    // The project name is taken with its extension here and without it below, with the same
    // result.
    EXPECT_EQ(doc.LoadFieldNames(u"Other.mdb", u"LexicalFormNames"), u"1|Plural|Plural|more than one||^!^");
    // A table without rows, asked for with a blank where its name has an underscore, gives empty
    // text and no message.
    EXPECT_EQ(doc.LoadColumnWidths(u"Other", u"Odd Table"), u"");
    EXPECT_TRUE(script.Messages().empty());
    script.AnswerMessageBox(IDOK);
    // The name is not run as SQL: the call gives empty text, and the next line finds
    // LexicalFormNames still there with its row.
    EXPECT_EQ(doc.LoadColumnWidths(u"Other", u"Column_Widths; DROP TABLE LexicalFormNames"), u"");
    EXPECT_EQ(doc.LoadFieldNames(u"Other", u"LexicalFormNames"), u"1|Plural|Plural|more than one||^!^");
}

// The books of the Bible by their target-language names, from the demo
// project's lexicons in memory, as the load leaves them.
TEST(TargetBookNames, TheLexiconsInMemoryNameTheBooks)
{
    CTestProgramFolder folder;
    for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb"})
        folder.CopyBuilt(db);
    CTestScript script;
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    doc.CurrentSourceTextType = 4;
    // Before anything is loaded no book has a name of its own.
    EXPECT_EQ(CReferenceUtils::GetBookName(1, 4, &doc, TRUE), u"???");
    // The demo ontology gets a concept for Genesis, translated by a new noun.
    ASSERT_TRUE(doc.OpenDatabase(u"Ontology") && doc.OpenTableRecordset(u"Nouns"));
    doc.CurrentRecordset->AddNew();
    doc.CurrentRecordset->SetFieldValue(u"Roots", CString(u"Genesis"));
    doc.CurrentRecordset->Update();
    doc.LoadSourceLexicons();
    doc.LoadTargetLexicon();
    // The new row stands last in Nouns, so after loading its concept has the highest index of the
    // list.
    const int genesis = doc.GetSourceConceptCount(1) - 1;
    ASSERT_EQ(doc.SourceConceptNames[1][genesis], u"Genesis");
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Noun_Mappings_English"));
    doc.CurrentRecordset->AddNew();
    // The first number of a mapping is the noun's position counted from 1, so 3 means index 2,
    // which is "day". The mapping row is appended just as the concept was, so the two stand at the
    // same place in their tables.
    doc.CurrentRecordset->SetFieldValue(u"Mappings", CString(u"3,1"));
    doc.CurrentRecordset->Update();
    // Mappings are held in memory too, so the new row has no effect on book names until this load.
    doc.LoadTargetMappings(1);
    EXPECT_EQ(CReferenceUtils::GetBookName(1, 4, &doc, TRUE), doc.GetTargetEntryField(1, 2, 0));
    EXPECT_EQ(CReferenceUtils::GetBookName(1, 4, &doc, TRUE), u"day");
    // With FALSE the name comes from the concept itself and not from its translation.
    EXPECT_EQ(CReferenceUtils::GetBookName(1, 4, &doc, FALSE), u"Genesis");
    // Ruth is a person first: the book is the concept after her.
    int ruth = -1;
    // The loop stops at the first "Ruth"; a later one would make ruth + 1 point at some other
    // concept.
    for (int i = 0; i < doc.GetSourceConceptCount(1) && ruth < 0; ++i)
        if (doc.SourceConceptNames[1][i] == u"Ruth")
            ruth = i;
    ASSERT_GE(ruth, 0);
    const CString after = doc.SourceConceptMappings[1][ruth + 1];
    // The expected noun is worked out from the mapping: the number before the first comma, less 1,
    // is its index.
    EXPECT_EQ(CReferenceUtils::GetBookName(8, 4, &doc, TRUE),
        doc.GetTargetEntryField(1, std::stoi(after.SpanExcluding(u",").ToUtf8()) - 1, 0));
    EXPECT_EQ(CReferenceUtils::FormatReference(8, 1, 1, 4, &doc, TRUE), u"Ruth 1:1");
    EXPECT_EQ(CReferenceUtils::GetBookName(2, 4, &doc, TRUE), u"???") << "Exodus has no concept";
    EXPECT_EQ(CReferenceUtils::FormatReference(1, 1, 1, 4, &doc, TRUE), u"day 1:1");
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
