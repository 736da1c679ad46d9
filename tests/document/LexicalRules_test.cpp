/*
 * Stores lexical rules in throwaway project databases, finds them again and imports them from one
 * project into another. A rule is found by its category, its form name and a number that counts
 * from 1 among the rules sharing both. Loading returns the rule's zero-based row in the whole
 * table, or -1 if there is none, so the expected results depend on the order of the saves before
 * them.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class LexicalRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        folder.CopyBuilt("Sample.mdb", "Other.mdb");
    }

    // No rule stored here has the kind 99 or the name "untouched", so a test can tell an output
    // the load left alone from one it filled.
    struct Rule {
        int kind = 99, modification = 99, status = 99;
        CString name = u"untouched", parsing, baseForm, morpheme, tag, comment, infix, triggers, commentFonts,
                tableComments, nameFonts, topics;
    };
    int Load(int category, LPCTSTR form, int n, Rule& r, LPCTSTR database = u"")
    {
        return doc.LoadLexicalRule(category, form, n, r.kind, r.name, r.modification, r.parsing, r.baseForm,
                                   r.morpheme, r.tag, r.comment, r.status, r.infix, r.triggers, r.commentFonts,
                                   r.tableComments, r.nameFonts, r.topics, database);
    }
    // Position -1 appends a row, and any other value names the zero-based row to rewrite. The
    // fixed values differ from field to field, so a value stored in the wrong column shows when
    // the rule is read back.
    void Save(int position, int category, LPCTSTR form, LPCTSTR name, BOOL status = TRUE)
    {
        doc.SaveLexicalRule(position, category, form, 5, name, 3, u"1>|<x|", u"Current entry", u"m", u"1,", u"c",
                            status, u"ip", u"tw", u"cf", u"tc~!!~", u"nf", u"gt");
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(LexicalRules, ARuleSavedIsReadBackByCategoryFormAndNumber)
{
    doc.LoadedRuleType = -1;
    Save(-1, 2, u"Past", u"first");
    EXPECT_EQ(doc.LoadedRuleType, 0);
    Save(-1, 1, u"Past", u"other category");
    Save(-1, 2, u"past", u"other case");
    Save(-1, 2, u"Past", u"second", FALSE);

    Rule r;
    // The four saves fill rows 0 to 3. Row 1 has another category and row 2 another spelling, so
    // the second "Past" rule of category 2 is in row 3.
    ASSERT_EQ(Load(2, u"Past", 2, r), 3);
    EXPECT_EQ(r.kind, 5);
    EXPECT_EQ(r.name, u"second");
    EXPECT_EQ(r.modification, 3);
    EXPECT_EQ(r.parsing, u"1>|<x|");
    EXPECT_EQ(r.baseForm, u"Current entry");
    EXPECT_EQ(r.morpheme, u"m");
    EXPECT_EQ(r.tag, u"1,");
    EXPECT_EQ(r.comment, u"c");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.infix, u"ip");
    EXPECT_EQ(r.triggers, u"tw");
    EXPECT_EQ(r.commentFonts, u"cf");
    EXPECT_EQ(r.tableComments, u"tc~!!~");
    EXPECT_EQ(r.nameFonts, u"nf");
    EXPECT_EQ(r.topics, u"gt");
    EXPECT_EQ(Load(2, u"Past", 1, r), 0);
    // A status saved as TRUE comes back as -1, the database's Yes, so callers should test for
    // non-zero and not for TRUE.
    EXPECT_EQ(r.status, -1);

    // Rewriting by position; a position with no row writes nothing.
    Save(1, 1, u"Future", u"rewritten");
    Save(4, 1, u"Future", u"nowhere");
    EXPECT_EQ(Load(1, u"Future", 1, r), 1);
    EXPECT_EQ(r.name, u"rewritten");
    EXPECT_EQ(Load(1, u"Future", 2, r), -1);

    // Forms are compared exactly; missing rules leave the outputs alone.
    for (const auto& [form, n] : std::vector<std::pair<LPCTSTR, int>>{{u"PAST", 1}, {u"Past", 0}, {u"Past", 3}}) {
        Rule untouched;
        EXPECT_EQ(Load(2, form, n, untouched), -1);
        EXPECT_EQ(untouched.name, u"untouched");
        EXPECT_EQ(untouched.status, 99);
    }
    // Another project's rules are read when it is named.
    Rule other;
    EXPECT_EQ(Load(2, u"Past", 1, other, u"Other"), -1);
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(LexicalRules, AStatusThatIsNoYesNoValueReadsAsOn)
{
    // A project whose Status column holds no Yes/No values.
    folder.Write(R"(database "Old.mdb"
table Rules_Lexical
  ID Counter
  SyntacticCategory Integer
  FormName Text(255)
  RulesName Text(255)
  NameFonts Memo
  Status Text(10)
  Comment Memo
  CommentFonts Memo
  GrammarTopics Memo
  RuleType Integer
  Modification Integer
  RulesParsing Memo
  TableComments Memo
  BaseForm Memo
  Morpheme Memo
  ExtraMorpheme Memo
  InfixParsing Memo
  TriggerWords Memo
  rows SyntacticCategory, FormName, Status
    1, "Plural", null
    1, "Plural", "yes"
)");
    for (int n : {1, 2}) {
        Rule r;
        // Number 1 is row 0, hence n - 1. A null status and the text "yes" both read as 1, and the
        // unset rule type and name become 0 and an empty text.
        EXPECT_EQ(Load(1, u"Plural", n, r, u"Old"), n - 1);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.kind, 0);
        EXPECT_EQ(r.name, u"");
    }
}

TEST_F(LexicalRules, ALexiconImportWithFormsTakesTheOtherProjectsRulesOfItsListedForms)
{
    // Saves go to the project of the current language. It is switched to "Other" to fill that
    // project, and back before the import, which writes into "English".
    doc.CurrentLanguage = u"Other";
    const std::pair<short, LPCTSTR> forms[] = {{2, u"Past"}, {1, u"Plural"}, {2, u"Future"}};
    for (const auto& [category, form] : forms) {
        ASSERT_TRUE(doc.OpenDatabase(u"Other") && doc.OpenTableRecordset(u"LexicalFormNames"));
        doc.CurrentRecordset->AddNew();
        doc.CurrentRecordset->SetFieldValue(u"SyntacticCategory", COleVariant(category));
        doc.CurrentRecordset->SetFieldValue(u"FormName", COleVariant(form));
        doc.CurrentRecordset->Update();
    }
    const std::tuple<int, LPCTSTR, LPCTSTR> rules[] = {{2, u"Future", u"f1"}, {1, u"Plural", u"p1"},
                                                       {2, u"Past", u"a1"},   {2, u"Gone", u"unlisted"},
                                                       {2, u"Past", u"a2"},   {2, u"past", u"other case"}};
    for (const auto& [category, form, name] : rules)
        Save(-1, category, form, name, CString(name) != u"a2");
    doc.CurrentLanguage = u"English";
    Save(-1, 1, u"Plural", u"replaced");

    // Without forms the project keeps its own rules.
    CTestScript script;
    ASSERT_TRUE(doc.ImportLexiconFromDatabase(u"Other", FALSE, TRUE, TRUE));
    std::vector<CString> names;
    auto readNames = [&] {
        names.clear();
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Rules_Lexical"));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
            names.push_back(doc.RuleText(u"RulesName"));
        return names;
    };
    EXPECT_EQ(readNames(), std::vector<CString>{u"replaced"});

    ASSERT_TRUE(doc.ImportLexiconFromDatabase(u"Other", TRUE, TRUE, TRUE));
    // Rules arrive by category, then in the order of the listed forms, then in their own order:
    // p1, then a1 and a2 of "Past", then f1 of "Future". "Gone" is not listed and "past" differs
    // in case, so neither is taken, and the project's former rule is gone.
    EXPECT_EQ(readNames(), (std::vector<CString>{u"p1", u"a1", u"a2", u"f1"}));
    Rule r;
    EXPECT_EQ(Load(2, u"Past", 2, r), 2);
    EXPECT_EQ(r.name, u"a2");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.parsing, u"1>|<x|");
    EXPECT_EQ(r.tableComments, u"tc~!!~");
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
