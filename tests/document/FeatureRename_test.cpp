/*
 * Checks that renaming a feature or a lexical form in a project database carries through to the
 * rules and settings that mention it, and that a refused rename leaves the name tables as they
 * were. Each test writes a small English.mdb from a text description, calls the document's rename
 * method and compares whole columns read back from the tables. State builds up within a test:
 * later renames start from the names that earlier ones left, so the steps can't be reordered.
 * Scripted message box answers stand in for the user, and the recorded texts show whether a
 * refusal was reported.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Reopens the database and the table on each call, so the result shows what is stored. This moves
// the document's current recordset, which is left at the end of the table.
std::vector<CString> Column(CQM1Doc& doc, LPCTSTR table, LPCTSTR field)
{
    std::vector<CString> values;
    EXPECT_TRUE(doc.OpenDatabase(u"English"));
    EXPECT_TRUE(doc.OpenTableRecordset(table));
    for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext()) {
        // bstrVal may only be read from a text variant. The marker keeps one entry per row, so
        // positions in the expected lists still match the rows.
        const COleVariant v = doc.CurrentRecordset->GetFieldValue(field);
        values.push_back(v.IsText() ? CString(v.bstrVal) : CString(u"<null>"));
    }
    return values;
}

TEST(FeatureRename, EveryPlaceThatNamesTheFeatureFollows)
{
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    // The duplicate "Number", "Tense" and width rows catch a rename that stops at the first match.
    // The copying rule of category 2 must keep its "Number" when category 1 is renamed.
    folder.Write(R"(database "English.mdb"
table Features_Target
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  rows SyntacticCategory, FeatureName
    1, "Number"
    1, "Gender"
    1, "Number"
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
    1, 3, "Number", 60
    1, 3, "Number", 70
table Rules_FeatureCollapsing
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  rows SyntacticCategory, FeatureName
    1, "Tense"
    1, "Tense"
table Rules_FeatureCopying
  ID                      Counter
  SourceSyntacticCategory Integer
  SourceFeature           Memo
  rows SourceSyntacticCategory, SourceFeature
    1, "Gender^Number"
    1, "Number"
    1, "Numbers^Number^Number^"
    1, "Tense^Aspect"
    2, "Number"
table Rules_Transfer
  ID               Counter
  OutputStructures Memo
  rows OutputStructures
    "Tense,|N-x|Tense,|V-y|Tense,"
)");
    // With TRUE the feature is looked up in Features_Target, with FALSE in Features_Source; the
    // copying rules follow in both cases. The result is 1 although two rows change, so it is not a
    // row count.
    EXPECT_EQ(doc.RenameFeature(1, u"Number", u"Count", TRUE), 1);
    // Every row of the feature and of its column width, not just the first.
    EXPECT_EQ(Column(doc, u"Features_Target", u"FeatureName"),
        (std::vector<CString>{u"Count", u"Gender", u"Count"}));
    EXPECT_EQ(Column(doc, u"Column_Widths", u"ColumnName"), (std::vector<CString>{u"Count", u"Count"}));
    // The last name of a list may lack its closing "^"; a name that only
    // starts like it is another name.
    EXPECT_EQ(Column(doc, u"Rules_FeatureCopying", u"SourceFeature"),
        (std::vector<CString>{u"Gender^Count", u"Count", u"Numbers^Count^Count^", u"Tense^Aspect", u"Number"}));

    EXPECT_EQ(doc.RenameFeature(1, u"Tense", u"Time", FALSE), 1);
    EXPECT_EQ(Column(doc, u"Rules_FeatureCollapsing", u"FeatureName"), (std::vector<CString>{u"Time", u"Time"}));
    // Index 3 is the "Tense^Aspect" rule, which the first rename had to leave alone.
    EXPECT_EQ(Column(doc, u"Rules_FeatureCopying", u"SourceFeature")[3], CString(u"Time^Aspect"));
    // A name at the very start has no label before it and stays; the search
    // goes on behind it and renames the noun's, not the verb's.
    EXPECT_EQ(Column(doc, u"Rules_Transfer", u"OutputStructures"),
        std::vector<CString>{u"Tense,|N-x|Time,|V-y|Tense,"});

    // The same name again changes nothing and ends.
    EXPECT_EQ(doc.RenameFeature(1, u"Time", u"Time", FALSE), 1);
    EXPECT_EQ(Column(doc, u"Features_Source", u"FeatureName"), std::vector<CString>{u"Time"});
    EXPECT_TRUE(script.MessageTexts().empty());

    // A name the feature's field cannot hold or a row that refuses the new
    // name renames nothing anywhere, and says so.
    const struct {
        // 256 characters is one more than the Text(255) field holds. The first three names are
        // refused for their own form; "Amount" is acceptable and fails only when the rules are
        // written.
        CString name;
        LPCTSTR message;  // nullptr: the engine's refusal
    } refused[] = {
        {CString(u'x', 256), u"A feature name may hold at most 255 characters.  Please specify a shorter name."},
        {u"  ", u"A feature name may not be empty or blank.  Please specify a name."},
        {u"A^B", u"A feature name may not contain \"^\".  Please specify a different name."},
        {u"Amount", nullptr},
    };
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // Set up only now, because the renames above had to change this table. The feature and width
    // tables still accept writes, so their unchanged rows below show that one refusing table holds
    // back the whole rename.
    RefuseChanges(*doc.CurrentDatabase, u"Rules_FeatureCopying");
    for (const auto& r : refused) {
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(doc.RenameFeature(1, u"Count", r.name, TRUE), 0) << r.name.Left(10).ToUtf8();
        // Stops the test on a wrong count, since the first text is read next.
        ASSERT_EQ(script.MessageTexts().size(), 1u);
        // For the engine's refusal only the start of the text is compared: Find gives 0 when the
        // message begins with that prefix.
        if (r.message)
            EXPECT_EQ(script.MessageTexts()[0], r.message);
        else
            EXPECT_EQ(script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
        EXPECT_EQ(Column(doc, u"Features_Target", u"FeatureName"),
            (std::vector<CString>{u"Count", u"Gender", u"Count"}));
        EXPECT_EQ(Column(doc, u"Column_Widths", u"ColumnName"), (std::vector<CString>{u"Count", u"Count"}));
    }
}

TEST(LexicalFormRename, FormRowsAndRulesFollowTheForm)
{
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    // The category 1 rows, and the "Table" rule whose type is 3 rather than 4, contain "Past" too
    // and must keep it.
    folder.Write(R"(database "English.mdb"
table LexicalFormNames
  ID                Counter
  SyntacticCategory Integer
  FormName          Text(255)
  FieldName         Text(255)
  rows SyntacticCategory, FormName, FieldName
    2, "Past", "Form 1"
    2, "Past Participle", "Form 2"
    1, "Past", "Form 1"
table Rules_Lexical
  ID                Counter
  SyntacticCategory Integer
  FormName          Text(255)
  BaseForm          Text(255)
  rows SyntacticCategory, FormName, BaseForm
    2, "Past", "Stem"
    2, "past", "Citation Form"
    2, "Participle", "Past"
    1, "Past", "Past"
table Rules_Spellout
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RuleType          Integer
  BaseForm          Text(255)
  RulesParsing      Memo
  References        Memo
  rows SyntacticCategory, GroupName, RuleType, BaseForm, RulesParsing, References
    2, "Tense", 0, "Past", "1,2,", "0,1,1,1^"
    2, "Builder", 4, "Stem", "a|Past|b|Past|c|past|d|Past Participle|", "0,1,1,2^"
    2, "Table", 3, "Stem", "a|Past|b", ""
    1, "Builder", 4, "Stem", "|Past|", ""
)");
    EXPECT_EQ(doc.RenameLexicalForm(2, u"Past", u"Simple Past"), 1);
    // The engine finds the form's rows without regard to case.
    EXPECT_EQ(Column(doc, u"LexicalFormNames", u"FormName"),
        (std::vector<CString>{u"Simple Past", u"Past Participle", u"Past"}));
    EXPECT_EQ(Column(doc, u"Rules_Lexical", u"FormName"),
        (std::vector<CString>{u"Simple Past", u"Simple Past", u"Participle", u"Past"}));
    // The base form is matched separately from the form name: the "Participle" row keeps its name
    // while its base changes from "Past" to "Simple Past".
    EXPECT_EQ(Column(doc, u"Rules_Lexical", u"BaseForm"),
        (std::vector<CString>{u"Stem", u"Citation Form", u"Simple Past", u"Past"}));
    EXPECT_EQ(Column(doc, u"Rules_Spellout", u"BaseForm"),
        (std::vector<CString>{u"Simple Past", u"Stem", u"Stem", u"Stem"}));
    // Phrase Builder layers only, whole names between "|", exactly.
    EXPECT_EQ(Column(doc, u"Rules_Spellout", u"RulesParsing"),
        (std::vector<CString>{u"1,2,", u"a|Simple Past|b|Simple Past|c|past|d|Past Participle|", u"a|Past|b",
            u"|Past|"}));
    // These lists hold numbers, not form names, so a rename leaves them as they are.
    EXPECT_EQ(Column(doc, u"Rules_Spellout", u"References"),
        (std::vector<CString>{u"0,1,1,1^", u"0,1,1,2^", u"", u""}));
    EXPECT_TRUE(script.MessageTexts().empty());

    // A project without the rule tables still renames the form.
    EXPECT_TRUE(doc.OpenDatabase(u"English"));
    doc.CurrentDatabase->DeleteTableDef(u"Rules_Spellout");
    EXPECT_EQ(doc.RenameLexicalForm(1, u"Past", u"Before"), 1);
    // Index 2 is the category 1 row, which the first rename passed over.
    EXPECT_EQ(Column(doc, u"LexicalFormNames", u"FormName")[2], CString(u"Before"));
    EXPECT_TRUE(script.MessageTexts().empty());

    // Refused names, and rules that refuse the new name, leave the form's
    // row as it was.
    RefuseChanges(*doc.CurrentDatabase, u"Rules_Lexical");
    // The empty name and the one containing "|", the separator in the Phrase Builder layers, are
    // refused as names. "Perfect" is well formed and fails at the refusing Rules_Lexical.
    for (LPCTSTR name : {u"", u"Past|Perfect", u"Perfect"}) {
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(doc.RenameLexicalForm(2, u"Simple Past", name), 0);
        EXPECT_EQ(script.MessageTexts().size(), 1u);
        // "Before" comes from the rename made without the spellout table; the refused calls must
        // not disturb it either.
        EXPECT_EQ(Column(doc, u"LexicalFormNames", u"FormName"),
            (std::vector<CString>{u"Simple Past", u"Past Participle", u"Before"}));
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
