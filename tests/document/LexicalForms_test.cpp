/*
 * Checks lexical forms, their groups and comments, and semantic domains, both as stored in the
 * project databases and as held in the loaded lexicon. Tests insert rows directly through the
 * recordset, call the document's methods, then read the tables back with Rows or ask the document
 * again. The document has one current database and recordset, which helpers and methods both move,
 * so several tests open the project "Other" first to show that later calls still reach "English".
 * Refused or failed changes must leave tables and loaded entries as they were.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Fields = std::vector<std::pair<LPCTSTR, COleVariant>>;

// Both projects are copies of one sample, so they have the same tables. A write sent to the wrong
// project would therefore succeed quietly and show up only in the rows.
class LexicalForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        folder.CopyBuilt("Sample.mdb", "Other.mdb");
    }
    // Writes the row directly, without the document's own checks on names, so tests can set up
    // states that AddLexicalFormName would not produce. The database named here stays current
    // afterwards. A failed ASSERT_TRUE ends this helper but not the test that called it.
    void AddRow(LPCTSTR database, LPCTSTR table, const Fields& fields)
    {
        ASSERT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->AddNew();
        for (const auto& [name, value] : fields)
            doc.CurrentRecordset->SetFieldValue(name, value);
        doc.CurrentRecordset->Update();
    }
    // The category is narrowed to short so that the variant is a 16-bit integer. A test that needs
    // the form in another project passes that project's name last.
    void AddForm(int category, LPCTSTR name, LPCTSTR fieldName, LPCTSTR database = u"English")
    {
        AddRow(database, u"LexicalFormNames", {{u"SyntacticCategory", COleVariant(short(category))},
                                               {u"FormName", COleVariant(name)},
                                               {u"FieldName", COleVariant(fieldName)}});
    }
    // The given fields of every row of a project table, each row joined by ",".
    std::vector<CString> Rows(LPCTSTR table, std::vector<LPCTSTR> fields)
    {
        std::vector<CString> rows;
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext()) {
            CString row;
            for (LPCTSTR f : fields) {
                COleVariant v = doc.CurrentRecordset->GetFieldValue(f);
                // Each value is followed by a comma, the last one too, so category 2 with form
                // Present reads "2,Present,". A null field gives "null," while a stored empty text
                // gives just ",", which lets tests tell the two apart.
                row += (v.IsText() ? CString(v.bstrVal)
                        : v.vt == VT_I2 ? CString::FromUtf8(std::to_string(v.iVal))
                        : v.vt == VT_I4 ? CString::FromUtf8(std::to_string(v.lVal))
                                        : CString(u"null")) + u",";
            }
            rows.push_back(row);
        }
        return rows;
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
};

TEST_F(LexicalForms, ANewFormTakesTheFirstFreeFieldNameFromCountPlusOne)
{
    // The search starts at the number of existing forms plus one and goes up past names in use.
    // With Form 1, 2 and 4 the count is 3, Form 4 is taken, and the result is Form 5; the gap at
    // Form 3 is not filled. In the last case the form with an empty field name still counts, so
    // the search starts at Form 3 and ends at Form 4.
    const struct {
        std::vector<LPCTSTR> existing;
        LPCTSTR expected;
    } cases[] = {
        {{}, u"Form 1"},
        {{u"Form 1", u"Form 2", u"Form 4"}, u"Form 5"},
        {{u"Form 2", u"Form 3"}, u"Form 4"},
        {{u"Form 3", u""}, u"Form 4"},
    };
    // Each case gets a category of its own, so the forms of earlier cases neither count nor block
    // a field name.
    int category = 1;
    for (const auto& c : cases) {
        int n = 0;
        for (LPCTSTR field : c.existing) {
            CString name;
            name.Format(u"old %d", ++n);
            AddForm(category, name, field);
        }
        EXPECT_EQ(doc.AddLexicalFormName(category, u"new"), 1);
        EXPECT_EQ(doc.GetFormFieldName(category, u"new"), c.expected) << category;
        EXPECT_EQ(doc.GetLexicalFormCount(category, u""), static_cast<int>(c.existing.size()) + 1);
        ++category;
    }
}

TEST_F(LexicalForms, NamesAreUniqueByExactTextWithinACategory)
{
    CTestScript script;
    // One answer for each of the two duplicates below, the form "Past" and the group "Tense" in
    // category 2. The same names in category 1, and "past" in lower case, are accepted without a
    // message.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.AddLexicalFormName(2, u"Past"), 1);
    EXPECT_EQ(doc.AddLexicalFormName(2, u"Past"), 0);
    EXPECT_EQ(doc.AddLexicalFormName(2, u"past"), 1);
    EXPECT_EQ(doc.AddLexicalFormName(1, u"Past"), 1);
    EXPECT_EQ(doc.AddLexicalFormGroup(2, u"Tense"), 1);
    EXPECT_EQ(doc.AddLexicalFormGroup(2, u"Tense"), 0);
    EXPECT_EQ(doc.AddLexicalFormGroup(1, u"Tense"), 1);
    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{
                  u"There is already a form named 'Past' in this syntactic category.  Please specify a different name.",
                  u"There is already a group named 'Tense' in this syntactic category.  Please specify a different name."}));
    EXPECT_EQ(doc.GetLexicalFormCount(2, u""), 2);
    EXPECT_EQ(doc.GetLexicalFormGroupCount(2, u""), 1);
    EXPECT_EQ(doc.GetLexicalFormName(2, 2, u""), u"past");
}

TEST_F(LexicalForms, FormsByNumberAndNumbersByName)
{
    AddForm(2, u"Past", u"Form 1");
    AddForm(2, u"Stems", u"Form 2");
    AddForm(2, u"It's", u"Form 3");
    AddForm(1, u"Plural", u"Form 1", u"Other");
    // Numbers count from 1 in the order the forms were added. Zero and negative numbers give
    // "Stems", and a number past the last form gives an empty name.
    const struct {
        int n;
        LPCTSTR name;
    } byNumber[] = {{0, u"Stems"}, {-3, u"Stems"}, {1, u"Past"}, {3, u"It's"}, {4, u""}};
    for (const auto& c : byNumber)
        EXPECT_EQ(doc.GetLexicalFormName(2, c.n, u""), c.name) << c.n;
    // Zero means not found. The match needs the whole name in the same case, so "Stem" and "past"
    // fail, and an apostrophe must not upset the lookup. A stored form that is itself called
    // "Stems" is found at its own number, 2.
    const struct {
        LPCTSTR name;
        int n;
    } byName[] = {{u"Stem", 0}, {u"Stems", 2}, {u"It's", 3}, {u"past", 0}, {u"Future", 0}};
    for (const auto& c : byName)
        EXPECT_EQ(doc.GetLexicalFormIndex(2, c.name), c.n) << CString(c.name).ToUtf8();
    // Another project's forms, which leaves that project current.
    EXPECT_EQ(doc.GetLexicalFormCount(1, u"Other"), 1);
    EXPECT_TRUE(doc.CurrentDatabase->GetName().Find(u"Other.mdb") >= 0);
    EXPECT_EQ(doc.GetLexicalFormName(1, 1, u"Other"), u"Plural");
    // An empty project name goes back to English although Other was current a moment ago. English
    // has no form in category 1, so the 1 counted in Other must not appear here.
    EXPECT_EQ(doc.GetLexicalFormCount(1, u""), 0);
}

TEST_F(LexicalForms, CommentsAndGroupsOfForms)
{
    AddForm(2, u"Past", u"Form 1");
    AddForm(2, u"It's", u"Form 2");
    AddForm(2, u"Present", u"Form 3");
    AddForm(2, u"Ungrouped", u"Form 4");
    ASSERT_EQ(doc.AddLexicalFormGroup(2, u"Ten'se"), 1);
    ASSERT_EQ(doc.AddLexicalFormGroup(2, u"Other"), 1);
    // An earlier reading of another project must not send the writes there.
    AddForm(2, u"Past", u"Form 1", u"Other");
    doc.GetLexicalFormCount(2, u"Other");
    doc.SetLexicalFormParentGroup(2, u"Past", u"Ten'se");
    doc.SetLexicalFormParentGroup(2, u"Present", u"Ten'se");
    doc.SetLexicalFormParentGroup(2, u"It's", u"Other");
    // Neither an unknown form nor an unknown group may change anything: "Missing" gains no row,
    // and "Ungrouped" stays without a group.
    doc.SetLexicalFormParentGroup(2, u"Missing", u"Other");
    doc.SetLexicalFormParentGroup(2, u"Ungrouped", u"No such group");
    // Every name in the result is followed by "|", the last included.
    EXPECT_EQ(doc.GetFormsOfGroup(2, u"Ten'se"), u"Past|Present|");
    EXPECT_EQ(doc.GetFormsOfGroup(2, u"No such group"), u"");
    EXPECT_EQ(doc.GetLexicalFormGroupName(2, u"It's"), u"Other");
    EXPECT_EQ(doc.GetLexicalFormGroupName(2, u"Ungrouped"), u"");

    doc.GetLexicalFormCount(2, u"Other");
    doc.SetLexicalFormComment(2, u"Past", CString(u'c', 10000), CString(u'f', 10000));
    doc.SetLexicalFormComment(2, u"Missing", u"x", u"y");
    CString comment, fonts;
    doc.GetLexicalFormComment(2, 1, comment, fonts);
    // Comment and fonts are each cut to 9998 characters when stored, without a message.
    EXPECT_EQ(comment, CString(u'c', 9998));
    EXPECT_EQ(fonts, CString(u'f', 9998));
    // Both strings still hold the text of the call before, so this shows that a number without a
    // form empties them.
    doc.GetLexicalFormComment(2, 0, comment, fonts);
    EXPECT_TRUE(comment.IsEmpty() && fonts.IsEmpty());
    EXPECT_EQ(Rows(u"LexicalFormNames", {u"FormName", u"ParentGroupID"}).size(), 4u);
    ASSERT_TRUE(doc.OpenDatabase(u"Other") && doc.OpenTableRecordset(u"LexicalFormNames"));
    // The form "Past" exists in Other too, and Other was the last project read before the comment
    // was set. A null comment here proves that the write went to English.
    EXPECT_TRUE(doc.CurrentRecordset->GetFieldValue(u"Comment").IsNull());

    // Renaming and deleting groups: the first of a name, a position below the count.
    ASSERT_EQ(doc.AddLexicalFormGroup(2, u"Extra"), 1);
    doc.SetLexicalFormGroupNames(2, u"Other", u"Aspect");
    doc.SetLexicalFormGroupNames(2, u"None", u"Nothing");
    EXPECT_EQ(doc.GetLexicalFormGroupNames(2, 2, u""), u"Aspect");
    // Row positions count from 0, while GetLexicalFormGroupNames counts from 1. With three groups,
    // 3 and -1 are outside the range and delete nothing. Position 0 is "Ten'se", after which
    // "Aspect" moves from number 2 to number 1.
    doc.DeleteLexicalFormGroupRow(2, 3);
    doc.DeleteLexicalFormGroupRow(2, -1);
    EXPECT_EQ(doc.GetLexicalFormGroupCount(2, u""), 3);
    doc.DeleteLexicalFormGroupRow(2, 0);
    EXPECT_EQ(doc.GetLexicalFormGroupNames(2, 1, u""), u"Aspect");
    // "Past" belonged to the deleted group and now reports no group.
    EXPECT_EQ(doc.GetLexicalFormGroupName(2, u"Past"), u"");
}

TEST_F(LexicalForms, DeletingAFormTakesItsRulesAndWidthAndReloadsTheCategory)
{
    // Two rules name the same form in category 2, so the deletion must take every match and not
    // stop at the first. The rule for "Past" in category 1 must survive.
    const std::pair<short, LPCTSTR> rules[] = {{2, u"Past"}, {2, u"Present"}, {2, u"Past"}, {1, u"Past"}};
    for (const auto& [category, form] : rules)
        AddRow(u"English", u"Rules_Lexical",
               {{u"SyntacticCategory", COleVariant(category)}, {u"FormName", COleVariant(form)}});
    AddForm(2, u"Past", u"Form 1");
    AddForm(2, u"Present", u"Form 2");
    AddForm(1, u"Past", u"Form 1");
    AddRow(u"English", u"Verbs", {{u"Roots", COleVariant(u"go")}});
    ASSERT_TRUE(doc.SetColumnWidth(2, 2, u"Past", 90));
    ASSERT_TRUE(doc.SetColumnWidth(2, 3, u"Past", 80));
    ASSERT_TRUE(doc.SetColumnWidth(2, 2, u"Present", 70));
    // Loading fills the entries in memory and returns how many there are; the caller has to store
    // that in Count itself.
    doc.TargetLexicon.Get(2)->Count = doc.LoadTargetCategory(2);
    EXPECT_EQ(doc.TargetLexicon.Get(2)->Roots.GetAt(0), u"go||||");
    doc.DeleteLexicalForm(2, u"Past");
    EXPECT_EQ(Rows(u"LexicalFormNames", {u"SyntacticCategory", u"FormName"}),
              (std::vector<CString>{u"2,Present,", u"1,Past,"}));
    EXPECT_EQ(Rows(u"Rules_Lexical", {u"SyntacticCategory", u"FormName"}),
              (std::vector<CString>{u"2,Present,", u"1,Past,"}));
    // Only the width of "Past" in view 2 goes. The one set for view 3 stays, as does that of the
    // other form.
    EXPECT_EQ(Rows(u"Column_Widths", {u"View", u"ColumnName"}), (std::vector<CString>{u"3,Past,", u"2,Present,"}));
    // The loaded text has one "|" fewer now that the category has one form instead of two, which
    // shows that it was loaded again from the database.
    EXPECT_EQ(doc.TargetLexicon.Get(2)->Roots.GetAt(0), u"go|||");
    EXPECT_EQ(doc.TargetLexicon.Get(2)->Count, 1);
    // A form the category does not have deletes nothing.
    doc.DeleteLexicalForm(2, u"Past");
    EXPECT_EQ(Rows(u"Rules_Lexical", {u"FormName"}).size(), 2u);
}

TEST_F(LexicalForms, FormsAndGroupsWhoseNamesDifferOnlyInCaseStayApart)
{
    // The capitalised name is stored first on purpose. A lookup that ignored case would stop at
    // it, and the calls for "past" and "tense" below would change the wrong row.
    AddForm(2, u"Past", u"Form 1");
    AddForm(2, u"past", u"Form 2");
    for (LPCTSTR form : {u"Past", u"past"})
        AddRow(u"English", u"Rules_Lexical",
               {{u"SyntacticCategory", COleVariant(short(2))}, {u"FormName", COleVariant(form)}});
    ASSERT_TRUE(doc.SetColumnWidth(2, 2, u"Past", 90));
    ASSERT_TRUE(doc.SetColumnWidth(2, 2, u"past", 80));
    ASSERT_EQ(doc.AddLexicalFormGroup(2, u"Tense"), 1);
    ASSERT_EQ(doc.AddLexicalFormGroup(2, u"tense"), 1);

    doc.SetLexicalFormParentGroup(2, u"past", u"tense");
    EXPECT_EQ(doc.GetLexicalFormGroupName(2, u"past"), u"tense");
    EXPECT_EQ(doc.GetLexicalFormGroupName(2, u"Past"), u"");
    EXPECT_EQ(doc.GetFormsOfGroup(2, u"Tense"), u"");
    EXPECT_EQ(doc.GetFormFieldName(2, u"Past"), u"Form 1");

    doc.DeleteLexicalForm(2, u"past");
    EXPECT_EQ(Rows(u"LexicalFormNames", {u"FormName"}), std::vector<CString>{u"Past,"});
    EXPECT_EQ(Rows(u"Rules_Lexical", {u"FormName"}), std::vector<CString>{u"Past,"});
    EXPECT_EQ(Rows(u"Column_Widths", {u"ColumnName"}), std::vector<CString>{u"Past,"});
}

TEST_F(LexicalForms, AFormThatCannotGoKeepsItsRulesAndWidth)
{
    AddRow(u"English", u"Rules_Lexical", {{u"SyntacticCategory", COleVariant(short(2))}, {u"FormName", COleVariant(u"Past")}});
    AddForm(2, u"Past", u"Form 1");
    AddRow(u"English", u"Verbs", {{u"Roots", COleVariant(u"go")}});
    ASSERT_TRUE(doc.SetColumnWidth(2, 2, u"Past", 90));
    doc.TargetLexicon.Get(2)->Count = doc.LoadTargetCategory(2);
    const CString roots = doc.TargetLexicon.Get(2)->Roots.GetAt(0);
    // AddRow and the loading above move the current database, so English is opened explicitly
    // before its table is made to refuse changes.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    RefuseChanges(*doc.CurrentDatabase, u"LexicalFormNames");
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    doc.DeleteLexicalForm(2, u"Past");
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    // Only the start of the message is compared, because the rest is the text of the database
    // error.
    EXPECT_EQ(script.MessageTexts()[0].Find(u"Couldn't delete the record--Exception: "), 0);
    EXPECT_EQ(Rows(u"LexicalFormNames", {u"FormName"}), std::vector<CString>{u"Past,"});
    // The form, its rules and its column width go together or not at all. When the form's own row
    // cannot be deleted, the rule and the width must still be there and the loaded entries
    // unchanged.
    EXPECT_EQ(Rows(u"Rules_Lexical", {u"FormName"}), std::vector<CString>{u"Past,"});
    EXPECT_EQ(Rows(u"Column_Widths", {u"View", u"ColumnName"}), std::vector<CString>{u"2,Past,"});
    EXPECT_EQ(doc.TargetLexicon.Get(2)->Roots.GetAt(0), roots);
}

TEST_F(LexicalForms, SemanticDomainListsAndEntriesChangeByWholeName)
{
    const struct {
        bool rename;
        LPCTSTR name;
        // The project's list separates domains by "|", an entry by ", ". Names match whole and in
        // the same case, so "Food" leaves "Seafood", "Food items" and "food" alone. Of two equal
        // names a deletion takes one. In the last case the list lacks the name, yet the entry is
        // still renamed.
        LPCTSTR list, expectedList;
        LPCTSTR entry, expectedEntry;
    } cases[] = {
        {true, u"Food", u"Animals|Food|Tools", u"Animals|Meals|Tools", u"Tools, Food", u"Tools, Meals"},
        {true, u"Food", u"Food", u"Meals", u"Food", u"Meals"},
        {false, u"Animals", u"Animals|Food|Tools", u"Food|Tools", u"Animals, Food, Tools", u"Food, Tools"},
        {false, u"Food", u"Animals|Food|Tools", u"Animals|Tools", u"Animals, Food, Tools", u"Animals, Tools"},
        {false, u"Tools", u"Animals|Food|Tools", u"Animals|Food", u"Animals, Food, Tools", u"Animals, Food"},
        {false, u"Food", u"Food", u"", u"Food", u""},
        {false, u"Food", u"Food|Food", u"Food", u"Food, Food", u"Food"},
        {false, u"Food", u"Seafood|Food items|food", u"Seafood|Food items|food", u"Seafood, Food items", u"Seafood, Food items"},
        {true, u"Food", u"Tools", u"Tools", u"Food", u"Meals"},
    };
    AddRow(u"English", u"Nouns", {{u"Roots", COleVariant(u"a")}});
    AddRow(u"English", u"Nouns", {{u"Roots", COleVariant(u"b")}});
    doc.TargetLexicon.Get(1)->Count = doc.LoadTargetCategory(1);
    for (const auto& c : cases) {
        doc.SetSemanticDomainNames(1, c.list);
        // The domains are field 7 for the setter but field 8 for the getter used below, so the two
        // numbers cannot be exchanged.
        doc.SetTargetEntryField(1, 0, 7, c.entry);
        doc.SetTargetEntryField(1, 1, 7, u"");
        if (c.rename)
            doc.RenameSemanticDomain(1, c.name, u"Meals");
        else
            doc.DeleteSemanticDomain(1, c.name);
        EXPECT_EQ(doc.GetSemanticDomainNames(1, u""), c.expectedList) << CString(c.list).ToUtf8();
        // The second entry has no domains and must stay an empty text, neither null nor given a
        // stray separator.
        EXPECT_EQ(Rows(u"Nouns", {u"SemanticDomains"}), (std::vector<CString>{CString(c.expectedEntry) + u",", u","}))
            << CString(c.entry).ToUtf8();
        EXPECT_EQ(doc.GetTargetEntryField(1, 0, 8), c.expectedEntry);
    }
}

TEST_F(LexicalForms, DomainListsOfOtherProjectsAndCategoriesWithoutARow)
{
    ASSERT_TRUE(doc.OpenDatabase(u"Other") && doc.OpenTableRecordset(u"SemanticDomainNames"));
    // No row is searched for: the edit falls on the first row of the table, which the next check
    // reads as category 1.
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"DomainNames", COleVariant(u"Kin|Body"));
    doc.CurrentRecordset->Update();
    EXPECT_EQ(doc.GetSemanticDomainNames(1, u"Other"), u"Kin|Body");
    EXPECT_TRUE(doc.CurrentDatabase->GetName().Find(u"Other.mdb") >= 0);
    EXPECT_EQ(doc.GetSemanticDomainNames(1, u""), u"");
    // Category 9 has no row: nothing is stored and no entry changes.
    AddRow(u"English", u"Nouns", {{u"Roots", COleVariant(u"a")}, {u"SemanticDomains", COleVariant(u"Kin")}});
    doc.SetSemanticDomainNames(9, u"Kin");
    doc.DeleteSemanticDomain(9, u"Kin");
    EXPECT_EQ(doc.GetSemanticDomainNames(9, u""), u"");
    EXPECT_EQ(Rows(u"Nouns", {u"SemanticDomains"}), std::vector<CString>{u"Kin,"});
}

TEST_F(LexicalForms, NamesThatWouldBreakAStoredListAreRefused)
{
    AddRow(u"English", u"Nouns", {{u"Roots", COleVariant(u"a")}, {u"SemanticDomains", COleVariant(u"Food")}});
    doc.TargetLexicon.Get(1)->Count = doc.LoadTargetCategory(1);
    doc.SetSemanticDomainNames(1, u"Food");
    CTestScript script;
    // Seven calls below are refused and each raises one message. The texts are checked by
    // position, so a new refusal has to be added in the same place in both lists.
    for (int i = 0; i < 7; ++i)
        script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.AddLexicalFormName(1, u"Past|Present"), 0);
    // A comma would split the name inside an entry, where domains are joined by ", ", and a "|"
    // would split it inside the project's list. Both are refused before anything is stored.
    doc.RenameSemanticDomain(1, u"Food", u"Food, drink");
    doc.RenameSemanticDomain(1, u"Food", u"Food|drink");
    // A name too long for its field: refused, not cut, and nothing half made
    // is left behind.
    EXPECT_EQ(doc.AddLexicalFormName(1, CString(u'x', 300)), 0);
    doc.RenameSemanticDomain(1, u"Food", u" ");
    EXPECT_EQ(doc.AddLexicalFormName(1, u""), 0);
    // The list of domains is a long text under the one limit of stored text.
    doc.SetSemanticDomainNames(1, CString(u'x', 500000));
    const std::vector<CString> texts = script.MessageTexts();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], u"A form name may not contain \"|\".  Please specify a different name.");
    EXPECT_EQ(texts[1], u"A semantic domain name may not contain \",\".  Please specify a different name.");
    EXPECT_EQ(texts[2], u"A semantic domain name may not contain \"|\".  Please specify a different name.");
    EXPECT_EQ(texts[3], u"A form name may hold at most 255 characters.  Please specify a shorter name.");
    EXPECT_EQ(texts[4], u"A semantic domain name may not be empty or blank.  Please specify a name.");
    EXPECT_EQ(texts[5], u"A form name may not be empty or blank.  Please specify a name.");
    EXPECT_EQ(texts[6], u"The text is too long to be saved: a text can hold at most 499,999 characters.");
    EXPECT_EQ(doc.GetLexicalFormCount(1, u""), 0);
    EXPECT_EQ(doc.GetSemanticDomainNames(1, u""), u"Food");
    EXPECT_EQ(doc.GetTargetEntryField(1, 0, 8), u"Food");

    // The list and the entries are renamed together: entries that refuse
    // the new name keep the list, and the entries in memory, as they were.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // Now the entries' table refuses the change while the list's own table would accept it. The
    // list must still read "Food" afterwards.
    RefuseChanges(*doc.CurrentDatabase, u"Nouns");
    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    doc.RenameSemanticDomain(1, u"Food", u"Meals");
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    EXPECT_EQ(doc.GetSemanticDomainNames(1, u""), u"Food");
    EXPECT_EQ(doc.GetTargetEntryField(1, 0, 8), u"Food");
}

TEST_F(LexicalForms, APartOfFormNamesIsRenamedWhereverTheNamesStand)
{
    // The names cover the part before " - ", the part after it, and a name without a separator.
    // Plain "Past" has no parts and is not renamed.
    for (LPCTSTR name : {u"Past - Plural", u"Future - Plural", u"Past", u"Plural - Past", u"Past - Singular"})
        AddForm(2, name, u"");
    AddForm(1, u"Past - Plural", u"");
    AddRow(u"English", u"Rules_Lexical", {{u"SyntacticCategory", COleVariant(short(2))},
                                          {u"FormName", COleVariant(u"Past - Singular")}});
    AddRow(u"English", u"Rules_Spellout", {{u"SyntacticCategory", COleVariant(short(2))},
                                           {u"RuleType", COleVariant(short(1))},
                                           {u"BaseForm", COleVariant(u"Past - Plural")},
                                           {u"RulesParsing", COleVariant(u"|Past - a|")}});
    AddRow(u"English", u"Rules_Spellout", {{u"SyntacticCategory", COleVariant(short(2))},
                                           {u"RuleType", COleVariant(short(4))},
                                           {u"RulesParsing", COleVariant(u"|Past - a|x|Past - b|Past|")}});
    // The new part holds the old one: each place is renamed once.
    doc.RenameFormNamePart(2, u"Past", u"Remote Past", TRUE, TRUE);
    EXPECT_EQ(Rows(u"LexicalFormNames", {u"FormName"}),
              (std::vector<CString>{u"Remote Past - Plural,", u"Future - Plural,", u"Past,", u"Plural - Past,",
                                    u"Remote Past - Singular,", u"Past - Plural,"}));
    EXPECT_EQ(Rows(u"Rules_Lexical", {u"FormName"}), std::vector<CString>{u"Remote Past - Singular,"});
    // The base form is renamed in the rule of type 1, but its RulesParsing text stays as it was.
    // In the rule of type 4 both "Past - " names in that text change, while "x" and the bare
    // "Past" do not.
    EXPECT_EQ(Rows(u"Rules_Spellout", {u"BaseForm", u"RulesParsing"}),
              (std::vector<CString>{u"Remote Past - Plural,|Past - a|,", u"null,|Remote Past - a|x|Remote Past - b|Past|,"}));
    // With the first flag FALSE the part after the separator is renamed, so "Plural - Past"
    // becomes "Plural - Far".
    doc.RenameFormNamePart(2, u"Past", u"Far", FALSE, TRUE);
    EXPECT_EQ(Rows(u"LexicalFormNames", {u"FormName"})[3], u"Plural - Far,");
    // Form names are joined by "|": a part holding one is refused before any
    // name or layer changes.
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    doc.RenameFormNamePart(2, u"Remote Past", u"Remote Past - x|Remote Past", TRUE, FALSE);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"A form name may not contain \"|\".  Please specify a different name."});
    EXPECT_EQ(Rows(u"Rules_Spellout", {u"RulesParsing"})[1], u"|Remote Past - a|x|Remote Past - b|Past|,");
    EXPECT_EQ(Rows(u"LexicalFormNames", {u"FormName"})[0], u"Remote Past - Plural,");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
