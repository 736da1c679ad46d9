/*
 * Runs the import of another project's lexicon into the current one and compares the databases
 * before and after. The fixture builds two projects with deliberately different values, so a cell
 * shows whether it was kept, replaced or cleared. Its helpers read and write cells through the
 * same document that does the import, so each call changes that document's current database and
 * recordset. The tests cover a full import, the three options, a source that cannot be read, a
 * failure halfway, and form fields that exist already.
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

// The current project "Tok" starts from the reference database with a word,
// feature, form and mapping of its own; the other project is the demo
// "English" project with two form fields on its nouns.
class ImportLexicon : public ::testing::Test {
protected:
    // Also called from inside a test to start afresh, so it must work on a folder that already
    // holds these files, once the document has let go of them.
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "Tok.mdb");
        folder.CopyBuilt("English.mdb", "Other.mdb");
        folder.CopyBuilt("Ontology.mdb");
        doc.CurrentLanguage = u"Tok";

        // "old", "X", "Old Feature", "Old Form" and the mapping 9 mark what belongs to Tok;
        // finding one after an import means that cell was not replaced.
        AddRow(u"Tok", u"Nouns", {{u"Roots", COleVariant(u"old")}, {u"Features", COleVariant(u"X")}});
        AddRow(u"Tok", u"Features_Target", {{u"SyntacticCategory", COleVariant(short(1))},
                                            {u"FeatureName", COleVariant(u"Old Feature")}});
        AddRow(u"Tok", u"LexicalFormNames", {{u"SyntacticCategory", COleVariant(short(1))},
                                             {u"FormName", COleVariant(u"Old Form")}});
        SetField(u"Tok", u"Noun_Mappings_English", 0, u"Mappings", COleVariant(u"9"));

        // CreateField takes no table name: it adds to the table definition that TableExists has
        // just made current, so this call has to come first.
        ASSERT_TRUE(doc.OpenDatabase(u"Other") && doc.TableExists(u"Nouns"));
        ASSERT_TRUE(doc.CreateField(u"Form 1", dbText, 255, dbVariableField));
        ASSERT_TRUE(doc.CreateField(u"Form 2", dbText, 255, dbVariableField));
        SetField(u"Other", u"Nouns", 0, u"Form 1", COleVariant(u"Bethlehems"));
        // The value holds "|", "~" and "^!^" together, so a copy that went through delimited text
        // would split or lose part of it.
        SetField(u"Other", u"Nouns", 0, u"Form 2", COleVariant(u"x|y~z^!^w"));
        SetField(u"Other", u"Nouns", 1, u"Glosses", COleVariant(u"son|of~Elimelech^!^Naomi"));
        SetField(u"Other", u"Noun_Mappings_English", 0, u"Mappings", COleVariant(u"1,2"));
        SetField(u"Other", u"SemanticDomainNames", 0, u"DomainNames", COleVariant(u"Places|People|"));
        // AddRow appends, so this mapping is the last row of its table, and the test looks for it
        // with back().
        AddRow(u"Other", u"Noun_Mappings_Greek", {{u"Mappings", COleVariant(u"2")}});
        AddRow(u"Other", u"Column_Widths", {{u"SyntacticCategory", COleVariant(short(1))},
                                            {u"View", COleVariant(short(2))},
                                            {u"ColumnName", COleVariant(u"Plural")},
                                            {u"ColumnWidth", COleVariant(long(120))}});
    }

    // Fields not listed stay as a new record has them. ASSERT_TRUE returns from the function it
    // stands in, which must therefore be void; the helpers below return values and use EXPECT_TRUE
    // instead.
    void AddRow(LPCTSTR database, LPCTSTR table, const Fields& fields)
    {
        ASSERT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(table));
        // DAO accepts field values only between AddNew and Update, and Update is what stores the
        // record.
        doc.CurrentRecordset->AddNew();
        for (const auto& [name, value] : fields)
            doc.CurrentRecordset->SetFieldValue(name, value);
        doc.CurrentRecordset->Update();
    }
    // Rows count from 0, and the row must exist already.
    void SetField(LPCTSTR database, LPCTSTR table, int row, LPCTSTR field, const COleVariant& value)
    {
        ASSERT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        // Edit opens the current record for change; without it DAO refuses the new value, and
        // without Update the change is lost.
        doc.CurrentRecordset->Edit();
        doc.CurrentRecordset->SetFieldValue(field, value);
        doc.CurrentRecordset->Update();
    }
    // A column of a table, row by row ("null" for a value that is no text).
    std::vector<CString> Column(LPCTSTR database, LPCTSTR table, LPCTSTR field)
    {
        std::vector<CString> values;
        EXPECT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(table));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext()) {
            // A null becomes the word "null" so that it differs from empty text; the tests rely on
            // both. A number also becomes "null", so comparing numeric columns this way would
            // check no more than the row count.
            const COleVariant v = doc.CurrentRecordset->GetFieldValue(field);
            values.push_back(v.IsText() ? CString(v.bstrVal) : CString(u"null"));
        }
        return values;
    }
    BOOL HasField(LPCTSTR database, LPCTSTR table, LPCTSTR field)
    {
        EXPECT_TRUE(doc.OpenDatabase(database) && doc.TableExists(table));
        // CurrentTableDef is the table that TableExists has just found, so the field count belongs
        // to the table asked for.
        const short count = doc.CurrentTableDef->GetFieldCount();
        for (short f = 0; f < count; ++f) {
            CDaoFieldInfo info;
            doc.CurrentTableDef->GetFieldInfo(f, info);
            if (info.m_strName == field)
                return TRUE;
        }
        return FALSE;
    }

    // Declared before doc and so destroyed after it, which lets the document go before the folder
    // with its databases.
    CTestProgramFolder folder;
    CQM1Doc doc;
};

TEST_F(ImportLexicon, TheWholeLexiconIsTakenOverValueForValue)
{
    // No answer is prepared, because a full import is expected to show no message box.
    CTestScript script;
    EXPECT_TRUE(doc.ImportLexiconFromDatabase(u"Other", TRUE, TRUE, TRUE));
    EXPECT_TRUE(script.MessageTexts().empty());

    // Whole columns are compared, so row count and order must agree as well. Had the import
    // appended to Tok's rows, "old" would still be there and the columns would differ.
    for (LPCTSTR field : {u"Roots", u"Glosses", u"Features", u"EntryID"})
        EXPECT_EQ(Column(u"Tok", u"Nouns", field), Column(u"Other", u"Nouns", field)) << CString(field).ToUtf8();
    EXPECT_EQ(Column(u"Tok", u"Verbs", u"Roots"), Column(u"Other", u"Verbs", u"Roots"));
    // Separators inside values come through unchanged.
    EXPECT_EQ(Column(u"Tok", u"Nouns", u"Glosses")[1], u"son|of~Elimelech^!^Naomi");
    ASSERT_TRUE(HasField(u"Tok", u"Nouns", u"Form 2"));
    EXPECT_EQ(Column(u"Tok", u"Nouns", u"Form 1")[0], u"Bethlehems");
    EXPECT_EQ(Column(u"Tok", u"Nouns", u"Form 2")[0], u"x|y~z^!^w");
    // Other's second noun has no Form 1, and the copy must keep that as a null, not as empty text.
    EXPECT_EQ(Column(u"Tok", u"Nouns", u"Form 1")[1], u"null");

    EXPECT_EQ(Column(u"Tok", u"Noun_Mappings_English", u"Mappings"),
              Column(u"Other", u"Noun_Mappings_English", u"Mappings"));
    EXPECT_EQ(Column(u"Tok", u"Noun_Mappings_English", u"Mappings")[0], u"1,2");
    // The Greek and Hebrew lists point at the same entries: they come along.
    EXPECT_EQ(Column(u"Tok", u"Noun_Mappings_Greek", u"Mappings"), Column(u"Other", u"Noun_Mappings_Greek", u"Mappings"));
    EXPECT_EQ(Column(u"Tok", u"Noun_Mappings_Greek", u"Mappings").back(), u"2");
    EXPECT_EQ(Column(u"Tok", u"Features_Target", u"FeatureName"),
              Column(u"Other", u"Features_Target", u"FeatureName"));
    // "Old Form" is gone: the list of form names is replaced, not merged.
    EXPECT_EQ(Column(u"Tok", u"LexicalFormNames", u"FormName"), (std::vector<CString>{u"Plural", u"Past", u"Third Singular"}));
    // FieldName ties a form name to its column, so it has to arrive together with the names and
    // the columns.
    EXPECT_EQ(Column(u"Tok", u"LexicalFormNames", u"FieldName")[2], u"Form 2");
    EXPECT_EQ(Column(u"Tok", u"Column_Widths", u"ColumnName"), Column(u"Other", u"Column_Widths", u"ColumnName"));
    EXPECT_EQ(doc.GetSemanticDomainNames(1, CString()), u"Places|People|");

    // The lexicon in memory is loaded after the import, so these checks see the rows just written.
    doc.LoadTargetLexicon();
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Count, 20);
    EXPECT_EQ(doc.GetTargetEntryField(1, 0, 0), u"Bethlehem");
}

TEST_F(ImportLexicon, WhatTheOptionsLeaveOutKeepsItsRows)
{
    // The first three cases switch off one option apiece; the last leaves out forms and features
    // together, to show that the options do not depend on one another.
    const struct {
        BOOL forms, features, mappings;
    } cases[] = {{FALSE, TRUE, TRUE}, {TRUE, FALSE, TRUE}, {TRUE, TRUE, FALSE}, {FALSE, FALSE, TRUE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.forms << c.features << c.mappings);
        // Both projects afresh.
        doc.CloseRecordset();
        // The objects are closed from the inside out, recordset, table definition, database, and
        // then the connections are released, so that SetUp can replace files that are no longer in
        // use.
        doc.CloseTableDef();
        doc.CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
        SetUp();
        // Taken before the import, as the old names could not be read back once they had been
        // replaced.
        const std::vector<CString> oldFeatures = Column(u"Tok", u"Features_Target", u"FeatureName");
        CTestScript script;
        // Without the mappings, Tok's mapping named a stem 9 it never had,
        // and which the imported nouns do have: it is cleared, and said.
        if (!c.mappings)
            script.AnswerMessageBox(u"These mappings named words of this project that the lexicon of Other does not "
                                    u"have, so they were cleared: row 1 (Nouns) to stem 9.",
                                    IDOK);
        EXPECT_TRUE(doc.ImportLexiconFromDatabase(u"Other", c.forms, c.features, c.mappings));

        EXPECT_EQ(Column(u"Tok", u"Nouns", u"Roots"), Column(u"Other", u"Nouns", u"Roots"));
        // Without the forms option, the columns are not created either.
        EXPECT_EQ(HasField(u"Tok", u"Nouns", u"Form 1"), c.forms);
        EXPECT_EQ(Column(u"Tok", u"LexicalFormNames", u"FormName")[0], c.forms ? u"Plural" : u"Old Form");
        // Tok's own "X" disappears in both cases because the nouns are replaced. With features the
        // first noun brings "NPR"; without them its field is left as empty text.
        EXPECT_EQ(Column(u"Tok", u"Nouns", u"Features")[0], c.features ? u"NPR" : u"");
        EXPECT_EQ(Column(u"Tok", u"Features_Target", u"FeatureName"),
                  c.features ? Column(u"Other", u"Features_Target", u"FeatureName") : oldFeatures);
        EXPECT_EQ(Column(u"Tok", u"Noun_Mappings_English", u"Mappings")[0], c.mappings ? u"1,2" : u"");
    }
}

TEST_F(ImportLexicon, AnUnreadableProjectChangesNothing)
{
    // A missing file is reported by the open too; a path is not opened.
    const struct {
        LPCTSTR name;
        int messages;
    } cases[] = {{u"Missing", 2}, {u"../Other", 1}, {u"sub/Other", 1}};
    for (const auto& [name, messages] : cases) {
        CTestScript script;
        // One answer per expected box: the missing file needs two, one for the failed open and one
        // for the import itself.
        for (int i = 0; i < messages; ++i)
            script.AnswerMessageBox(IDOK);
        EXPECT_FALSE(doc.ImportLexiconFromDatabase(name, TRUE, TRUE, TRUE));
        ASSERT_FALSE(script.MessageTexts().empty());
        // The import's own message is the last one, whether or not the open reported something
        // first.
        EXPECT_EQ(script.MessageTexts().back(), u"The lexicon of '" + CString(name) +
                                                    u"' could not be read.  Nothing in this project was changed.");
        // Nouns, mappings and form names are checked separately, because the import writes them to
        // different tables.
        EXPECT_EQ(Column(u"Tok", u"Nouns", u"Roots"), std::vector<CString>{u"old"});
        EXPECT_EQ(Column(u"Tok", u"Noun_Mappings_English", u"Mappings")[0], u"9");
        EXPECT_EQ(Column(u"Tok", u"LexicalFormNames", u"FormName"), std::vector<CString>{u"Old Form"});
    }
}

TEST_F(ImportLexicon, ARowThatCannotBeWrittenLeavesEveryTableAsItWas)
{
    // Another project whose nouns have an ID longer than this project's
    // field takes: its mappings come first (in table order), then the nouns
    // fail.
    folder.Write(R"(
database "Wide.mdb"
table Noun_Mappings_English
  ID       Counter
  Mappings Memo
  row Mappings="5"
table Nouns
  ID              Counter
  Roots           Text(255)
  Glosses         Memo
  Features        Text(255)
  Comments        Memo
  Constituents    Memo
  EntryID         Memo
  GlossFonts      Memo
  CommentFonts    Memo
  SemanticDomains Memo
  DeepForms       Memo
  SampleSentences Memo
  row Roots="fine", EntryID="1"
  row Roots="wide", EntryID="0123456789012345678901234567890123456789012345678901234567890123456789"
)");
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.ImportLexiconFromDatabase(u"Wide", TRUE, TRUE, TRUE));
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    // The first 38 characters are the fixed part of the message, up to and including the blank
    // after "Exception:"; the engine's own text follows and is not compared.
    EXPECT_EQ(script.MessageTexts()[0].Left(38), u"Couldn't add a new record--Exception: ");
    // The mappings were written before the nouns failed, so finding 9 again, not 5, shows that a
    // completed step was undone.
    EXPECT_EQ(Column(u"Tok", u"Noun_Mappings_English", u"Mappings")[0], u"9");
    // The row "fine" could be stored before "wide" failed, and it must be gone too.
    EXPECT_EQ(Column(u"Tok", u"Nouns", u"Roots"), std::vector<CString>{u"old"});
    // The project goes on working.
    doc.LoadTargetLexicon();
    // Loading after the failure shows that the document can still open and read the project's
    // tables.
    EXPECT_EQ(doc.GetTargetEntryField(1, 0, 0), u"old");
}

TEST_F(ImportLexicon, FormFieldsTheProjectHasAlreadyAreUsedAndTheOthersMade)
{
    // Tok gets Form 1 in advance while Form 2 exists only in Other, so one import has to reuse a
    // column and create another. Adding a field that exists is an error in DAO, so the first must
    // be recognised, not created again.
    ASSERT_TRUE(doc.OpenDatabase(u"Tok") && doc.TableExists(u"Nouns"));
    ASSERT_TRUE(doc.CreateField(u"Form 1", dbText, 255, dbVariableField));
    CTestScript script;
    EXPECT_TRUE(doc.ImportLexiconFromDatabase(u"Other", TRUE, TRUE, TRUE));
    EXPECT_TRUE(script.MessageTexts().empty());
    // Both columns hold the values of Other's first noun, whichever way the column came about.
    EXPECT_EQ(Column(u"Tok", u"Nouns", u"Form 1")[0], u"Bethlehems");
    EXPECT_EQ(Column(u"Tok", u"Nouns", u"Form 2")[0], u"x|y~z^!^w");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
