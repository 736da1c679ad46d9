// The rules that insert a word under an insertion label, their coded lines,
// and the references gathered from them.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/Adaptation/InsertedWords.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Every test gets its own copy of the sample project under the name Test. The folder is declared
// before the document, so the document is destroyed first.
class InsertedWords : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "Test.mdb");
        doc.CurrentLanguage = u"Test";
    }
    // Writes the row straight through the recordset, so a test controls the coded text exactly. An
    // insertion line is a digit, the label, a middle part and the word, parted by ~!~; a line end
    // separates several of them. A failed assertion here leaves only this helper, not the calling
    // test.
    void AddRule(LPCTSTR table, int category, const CString& group, const CString& insertions,
                 const CString& references, const CString& output = CString())
    {
        ASSERT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenTableRecordset(table));
        CDaoRecordset& rs = *doc.CurrentRecordset;
        rs.AddNew();
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(category)));
        rs.SetFieldValue(u"GroupName", group);
        rs.SetFieldValue(u"UserDefinedInsertions", insertions);
        rs.SetFieldValue(u"References", references);
        rs.SetFieldValue(u"OutputStructures", output);
        rs.Update();
    }
    // Reads through a second document, so the value comes from the project and not from anything
    // the first one holds in memory. Positions count from 0. A value that is not text comes back
    // as an empty string.
    CString Field(LPCTSTR table, int position, LPCTSTR field)
    {
        CQM1Doc fresh;
        EXPECT_TRUE(fresh.OpenDatabase(u"Test") && fresh.OpenRuleRowAt(table, position));
        const COleVariant v = fresh.CurrentRecordset->GetFieldValue(field);
        return v.IsText() ? CString(v.bstrVal) : CString();
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// A result line ends in the group name and the rule's number within that group, counted from 1.
// Theta gives 2 because its first rule counts although it inserts nothing, and Questions gives 2
// because its first rule inserts ki. The digit before the label plays no part in the match:
// 2Question is found as well as 1Question.
TEST_F(InsertedWords, EachInsertingRuleGivesItsLineAndItsReferences)
{
    AddRule(u"Rules_Transfer", 0, u"Questions", u"1Question~!~x~!~ki", u"");
    AddRule(u"Rules_Transfer", 0, u"Questions", u"1Other~!~x~!~ka\r\n1Question~!~x~!~ka (polar)", u"8,1,1,1^");
    AddRule(u"Rules_ThetaGridAdjustments", 2, u"Theta", u"", u"");
    AddRule(u"Rules_ThetaGridAdjustments", 2, u"Theta", u"2Question~!~y~!~ka", u"8,1,1,2^");
    AddRule(u"Rules_Movement", 0, u"Fronting", u"1Question~!~z~!~ka", u"8,1,1,3^");
    AddRule(u"Rules_PronounIdentification", 0, u"Pronouns", u"1Question~!~z~!~ko", u"8,1,1,4^");

    // The word's note is no part of it.
    const CString lines = FindRulesInsertingWord(doc, u"Transfer Rules - Question", u"ka (yes-no)");
    EXPECT_EQ(lines, CString(u"@@12@2@Theta@2\r\n@@10@@Questions@2\r\n@@7@@Fronting@1\r\n"));
    // The references come in the order of the result lines, not in the order in which the rows
    // were added.
    EXPECT_EQ(GetInsertedWordReferences(doc, u"Transfer Rules - Question", u"ka"),
              CString(u"8,1,1,2^8,1,1,1^8,1,1,3^"));
    EXPECT_EQ(FindRulesInsertingWord(doc, u"Transfer Rules - Question", u"ko"), CString(u"@@13@@Pronouns@1\r\n"));
    EXPECT_TRUE(script.Messages().empty());
    // Not a transfer-rule title: nothing, silently.
    EXPECT_EQ(FindRulesInsertingWord(doc, u"Noun - Question", u"ka"), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(InsertedWords, RelativizersAreCountedWithinTheirGroup)
{
    doc.SetRelativeClauseStrategies(2, u"1^who^");
    doc.SetRelativeClauseStrategies(8, u"2^who^");
    // Positions start at 0, so position 7 is the rule whose strategies were set as number 8. Edit
    // has to come before the field is set, and Update writes the row.
    ASSERT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenRuleRowAt(u"Rules_RelativeClauses", 7));
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"References", CString(u"8,1,2,5^"));
    doc.CurrentRecordset->Update();
    EXPECT_EQ(doc.CollectGrammaticalMorphemes(110, u"Relativizer", u"who"),
              CString(u"62/Restrictive Relative Clauses;62/Descriptive Relative Clauses;"));
    // The strategies are searched for the label Relativizer; under another label the same word
    // gives nothing.
    EXPECT_EQ(doc.CollectGrammaticalMorphemes(110, u"Other", u"who"), CString());
    EXPECT_EQ(GetInsertedWordReferences(doc, u"Transfer Rules - Relativizer", u"who"), CString(u"8,1,2,5^"));
}

TEST_F(InsertedWords, AWordNoRuleInsertsIsSaidOnce)
{
    // The answer has to be queued before the call that shows the message. Comparing the whole list
    // of messages proves that it appears once.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(GetInsertedWordReferences(doc, u"Transfer Rules - Question", u"nothing"), CString());
    EXPECT_EQ(AfxMessageTexts(script.Messages()), std::vector<CString>{u"No rules that insert this word were found."});
}

// The note is ignored when looking for the word and kept when writing it, so renaming ka (polar)
// to ga also turns ka into ga and ka (n) into ga (n). Only whole words match: kai stays.
TEST_F(InsertedWords, ARenameReachesEveryRuleThatInsertsTheWord)
{
    const CString both = u"1Question~!~x~!~ka\r\n2Question~!~y~!~ka (polar)\r\n1Other~!~z~!~kai";
    AddRule(u"Rules_Transfer", 0, u"Q", both, u"8,1,1,1^", u"^~|ka~|^~|ka (polar)~|^~|kai~|");
    AddRule(u"Rules_Transfer", 0, u"Q", u"1Question~!~x~!~ka", u"8,1,1,2^");  // insertions only
    AddRule(u"Rules_Movement", 0, u"M", u"1Question~!~x~!~ka\r\n", u"");
    AddRule(u"Rules_PronounIdentification", 0, u"P", u"1Question~!~x~!~ka (n)", u"");
    RenameInsertedWord(doc, u"Transfer Rules - Question", u"ka (polar)", u"ga");
    // The output structures hold the word between ^~| and ~|, and must change together with the
    // insertion lines, or the two would name different words.
    EXPECT_EQ(Field(u"Rules_Transfer", 0, u"OutputStructures"), CString(u"^~|ga~|^~|ga (polar)~|^~|kai~|"));
    EXPECT_EQ(Field(u"Rules_Transfer", 0, u"UserDefinedInsertions"),
              CString(u"1Question~!~x~!~ga\r\n2Question~!~y~!~ga (polar)\r\n1Other~!~z~!~kai"));
    // Only the word changes; the references and, in the Movement rule, the closing line end stay
    // as they were.
    EXPECT_EQ(Field(u"Rules_Transfer", 0, u"References"), CString(u"8,1,1,1^"));
    EXPECT_EQ(Field(u"Rules_Transfer", 1, u"UserDefinedInsertions"), CString(u"1Question~!~x~!~ga"));
    EXPECT_EQ(Field(u"Rules_Movement", 0, u"UserDefinedInsertions"), CString(u"1Question~!~x~!~ga\r\n"));
    EXPECT_EQ(Field(u"Rules_PronounIdentification", 0, u"UserDefinedInsertions"),
              CString(u"1Question~!~x~!~ga (n)"));
    EXPECT_TRUE(script.Messages().empty());
}

// In a strategy text such as 1^who^f the word is the middle field. It is replaced after the note
// (person) has been left out of the comparison, and the fields on both sides stay. Strategy 3 has
// another word and is not touched.
TEST_F(InsertedWords, ARenamedRelativizerChangesTheStrategiesOfItsGroupThatHaveIt)
{
    doc.SetRelativeClauseStrategies(2, u"1^who^f");
    doc.SetRelativeClauseStrategies(8, u"2^who^g");
    doc.SetRelativeClauseStrategies(3, u"1^which^");
    RenameInsertedWord(doc, u"Transfer Rules - Relativizer", u"who (person)", u"wer");
    EXPECT_EQ(doc.LoadRelativeClauseRules(2, CString()), CString(u"1^wer^f"));
    EXPECT_EQ(doc.LoadRelativeClauseRules(8, CString()), CString(u"2^wer^g"));
    EXPECT_EQ(doc.LoadRelativeClauseRules(3, CString()), CString(u"1^which^"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
