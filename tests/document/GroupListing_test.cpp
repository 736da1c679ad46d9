// The rules of a group listed for the rule trees.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The text begins with a line break because it is joined directly to a table name, and ends with
// one so that more columns can follow. It must be defined before Databases, whose initialiser
// reads it.
const std::string CommonFields = R"(
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Memo
  NameFonts         Memo
  Status            YesNo
)";

// Rows must give their values in the fixed order category, group, name, fonts, status, source
// language; for example 105, "G", "either", "", true, 2.
std::string StructureTable(const std::string& name, const std::string& rows)
{
    return "table " + name + CommonFields + "  SourceLanguage    Integer\n" +
           "  rows SyntacticCategory, GroupName, RulesName, NameFonts, Status, SourceLanguage\n" + rows;
}

// The Rules_Spellout rows differ in kind, leading blanks, null values, category and group, one
// listing rule apiece. Rules_Transfer stands in five databases, and its rule names say which one a
// line came from.
const std::string Databases = R"(database "English.mdb"
table Rules_Spellout)" + CommonFields + R"(  RuleType          Integer
  rows SyntacticCategory, GroupName, RulesName, NameFonts, Status, RuleType
    1, "Nouns", "plural", "Arial|10", true, 0
    1, "Nouns", "plural table", "Arial|12", false, 3
    2, "Nouns", "a verb rule", "", true, 0
    1, "Verbs", "another group", "", true, 0
    1, "Nouns", "  indented", null, true, 1
    1, "Nouns", " one blank", "", true, 2
    1, "Nouns", "   three blanks", "", true, 4
    1, "Nouns", "men", "", true, 5
    1, "Nouns", "unknown kind", "", true, 9
    1, "Nouns", null, "F", true, null
    1, "Nouns", "never stored", "", null, 0
    1, "Men's", "possessive", "", true, 0
table Rules_AffixHopping)" + CommonFields + R"(  RuleType          Integer
  rows SyntacticCategory, GroupName, RulesName, NameFonts, Status, RuleType
    2, "Hop", "by table", "", true, 1
    2, "Hop", "simple", "", true, 0
table Rules_Clitic)" + CommonFields + R"(  rows SyntacticCategory, GroupName, RulesName, NameFonts, Status
    101, "Case", "object marker", "", false
)" + StructureTable("Rules_Transfer", R"(    1, "G", "hebrew", "", true, 0
    2, "G", "greek", "", true, 1
    105, "G", "either", "", true, 2
    1, "G", "unset", "", false, null
    1, "H", "other group", "", true, 0
)") + StructureTable("Rules_Movement", R"(    3, "M", "front", "", true, 1
)") + R"(database "GreekLexicon.mdb"
)" + StructureTable("Rules_Transfer", R"(    1, "G", "from the Greek side", "", true, 1
)") + R"(database "HebrewLexicon.mdb"
)" + StructureTable("Rules_Transfer", R"(    1, "G", "from the Hebrew side", "", true, 0
)") + R"(database "Ontology.mdb"
)" + StructureTable("Rules_Transfer", R"(    1, "G", "from the ontology", "", true, 2
)") + R"(database "Other.mdb"
)" + StructureTable("Rules_Transfer", R"(    1, "G", "from another project", "", true, 2
)");

class GroupListing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The databases must be on disk before a test makes its first listing, since doc opens
        // them by name.
        folder.Write(Databases);
        doc.CurrentLanguage = u"English";
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(GroupListing, OneLinePerRuleWithItsKindNameAndFonts)
{
    // A line is built as kind, name, an OFF mark, "^" and fonts. Kinds 0 to 5 read Simple,
    // Morphophonemic, Form Selection, Table, Phrase Builder and Suppletive Forms; 9 gets no label
    // and null counts as 0. A pair of leading blanks is dropped from the name, so two become none,
    // three become one, and a single blank stays. A null status is shown as OFF, like false.
    EXPECT_EQ(doc.ListGroupRules(4, 1, u"Nouns", TRUE, CString()),
              CString(u"Simple:  plural^Arial|10\r\n"
                      u"Table:  plural table  OFF^Arial|12\r\n"
                      u"Morphophonemic:  indented^\r\n"
                      u"Form Selection:   one blank^\r\n"
                      u"Phrase Builder:   three blanks^\r\n"
                      u"Suppletive Forms:  men^\r\n"
                      u"unknown kind^\r\n"
                      u"Simple:  ^F\r\n"
                      u"Simple:  never stored  OFF^\r\n"));
    // Category and group filter together: the same group name under category 2 yields just its one
    // rule.
    EXPECT_EQ(doc.ListGroupRules(4, 2, u"Nouns", TRUE, CString()), CString(u"Simple:  a verb rule^\r\n"));
    // The kind numbers are read per table. Here 1 means Table and 0 has no label, unlike the
    // spellout rules above.
    EXPECT_EQ(doc.ListGroupRules(11, 2, u"Hop", TRUE, CString()), CString(u"Table:  by table^\r\nsimple^\r\n"));
    // Rules_Clitic has no RuleType column, so its lines start with the name.
    EXPECT_EQ(doc.ListGroupRules(6, 101, u"Case", TRUE, CString()), CString(u"object marker  OFF^\r\n"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GroupListing, StructureRulesOfEveryCategoryWithTheirSourceLanguage)
{
    // Transfer and movement rules are kept by group alone.
    EXPECT_EQ(doc.ListGroupRules(10, 7, u"G", TRUE, CString()),
              CString(u"Hebrew:  hebrew^\r\nGreek:  greek^\r\neither^\r\nunset  OFF^\r\n"));
    // The movement row has source language 1 too, but this listing shows no language label.
    EXPECT_EQ(doc.ListGroupRules(7, 0, u"M", TRUE, CString()), CString(u"front^\r\n"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GroupListing, TheDatabaseByNameSideAndSourceText)
{
    // With no database name and projectSide FALSE, the source text type decides: 0 reads the
    // Hebrew lexicon, 1 and 2 the Greek one, 5 the ontology. A given name wins over both the side
    // and the type, as the last two cases show.
    struct Case {
        BOOL projectSide;
        const char16_t* database;
        int sourceTextType;
        const char16_t* line;
    } cases[] = {
        {FALSE, u"", 0, u"Hebrew:  from the Hebrew side^\r\n"},
        {FALSE, u"", 1, u"Greek:  from the Greek side^\r\n"},
        {FALSE, u"", 2, u"Greek:  from the Greek side^\r\n"},
        {FALSE, u"", 5, u"from the ontology^\r\n"},
        {FALSE, u"Other", 0, u"from another project^\r\n"},
        {TRUE, u"Other", 0, u"from another project^\r\n"},
    };
    for (const Case& c : cases) {
        // The type is state of the document, not an argument, so it has to be set before the
        // listing call.
        doc.CurrentSourceTextType = c.sourceTextType;
        EXPECT_EQ(doc.ListGroupRules(10, 1, u"G", c.projectSide, c.database), CString(c.line))
            << c.projectSide << " " << CString(c.database).ToUtf8() << " " << c.sourceTextType;
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GroupListing, TheGroupNameIsAValueNeverPartOfTheQuery)
{
    // The apostrophe is part of a real group name and has to match as such.
    EXPECT_EQ(doc.ListGroupRules(4, 1, u"Men's", TRUE, CString()), CString(u"Simple:  possessive^\r\n"));
    // Spliced into a query, these texts would close a quoted string, single or double, and match
    // further rows. Compared as plain values they match no group.
    EXPECT_TRUE(doc.ListGroupRules(4, 1, u"x' OR '1'='1", TRUE, CString()).IsEmpty());
    EXPECT_TRUE(doc.ListGroupRules(4, 1, u"Nouns\" OR \"1\"=\"1", TRUE, CString()).IsEmpty());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GroupListing, NothingForOtherRuleTypesAndEmptyGroups)
{
    // Category 1 and "Nouns" do have spellout rules, so a type wrongly mapped to that table would
    // return lines here.
    for (int ruleType : {-1, 0, 2, 3, 16, 17, 21, 99})
        EXPECT_TRUE(doc.ListGroupRules(ruleType, 1, u"Nouns", TRUE, CString()).IsEmpty()) << ruleType;
    // Three ways to match no row: an unknown group, an empty group name, and a known group under a
    // category it has no rules in.
    EXPECT_TRUE(doc.ListGroupRules(4, 1, u"Empty", TRUE, CString()).IsEmpty());
    EXPECT_TRUE(doc.ListGroupRules(4, 1, CString(), TRUE, CString()).IsEmpty());
    EXPECT_TRUE(doc.ListGroupRules(4, 3, u"Nouns", TRUE, CString()).IsEmpty());
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
