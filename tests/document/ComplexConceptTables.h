/*
 * Builds the tests' databases from text and gives each test a document to run on. A table function
 * joins a fixed list of columns with the caller's rows; the tests string such tables together
 * after a database line and hand the text to folder. The fixture then uses doc both for the call
 * under test and for reading back what that call left in the tables.
 */
#pragma once
// Tables of the complex concept rule tests, as schema text, and a fixture
// that reads the rules back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace complex_concept_tests {

// A structure rule table; nameSize narrows RulesName so that a long name is
// refused by the engine.
inline std::string StructureTable(const std::string& table, const std::string& rows, const std::string& nameType = "Memo")
{
    // A row that leaves Status out is a rule that is on. With "Text(5)" as nameType, "judge" is
    // taken and "famine" refused.
    return "table " + table + R"(
  ID                     Counter
  SyntacticCategory      Integer
  GroupName              Text(255)
  RulesName              )" + nameType + R"(
  NameFonts              Memo
  Status                 YesNo default true
  Comment                Memo
  CommentFonts           Memo
  GrammarTopics          Memo
  References             Memo
  TriggerWord            Memo
  InputStructures        Memo
  OutputStructures       Memo
  SourceLanguage         Integer
  SSDS                   Memo
  UserDefinedInsertions  Memo
  IgnorePhrasalEmbedding Memo
  IgnoreClausalEmbedding Memo
  IncludePreviousVerse   YesNo default false
  ContinueExecution      Memo
  ExecutePSRs            Memo
)" + rows + "\n";
}

inline std::string GroupsTable(const std::string& rows)
{
    return R"(table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
  ParentGroupID     Integer default -1
  Comment           Memo
  CommentFonts      Memo
)" + rows + "\n";
}

inline std::string PropertiesTable(const std::string& version)
{
    // The version goes into the row without quotes, so it must be the text of a number, such as
    // "2.5".
    return R"(table Properties
  ID                                  Counter
  ComplexConceptInsertionRulesVersion Single default 0
  row ComplexConceptInsertionRulesVersion=)" + version + "\n";
}

inline std::string ConceptTable(const std::string& table, const std::string& rows)
{
    // The tests leave "LN Sense" out: of two rows with the Roots "land", the first is sense A and
    // the second sense B.
    return "table " + table + R"(
  ID                      Counter
  Roots                   Text(255)
  "LN Gloss"              Text(255)
  "LN Definition"         Memo
  "LN Note"               Memo
  "LN Tag"                Text(255)
  Occurrences             Memo
  "LN Sense"              Integer
  "LN Base"               Text(255)
  Comments                Memo
  Glosses                 Memo
  Categories              Text(255)
  Examples                Memo
  "Exhaustive Examples"   Memo
  Level                   Integer
  "Expansion Rule"        Memo
  "Expansion Rule Status" Integer
  ParentID                Text(255)
  "Brief Gloss"           Text(255)
  Kavel                   YesNo
)" + rows + "\n";
}

inline std::string MappingTable(const std::string& table, const std::string& rows)
{
    // A row belongs to the concept at the same place in the concept table, so the rows must follow
    // that table's order.
    return "table " + table + R"(
  ID                          Counter
  Mappings                    Memo
  "Expansion Rule"            Memo
  "Expansion Rule Status"     Text(255)
  "Expansion Rule BreakPoint" Integer
)" + rows + "\n";
}

class ComplexConceptFixture : public ::testing::Test {
protected:
    // 4 is also the first number of the references in these tests, as in 4,8,1,1^. A test about
    // another source text sets its own value after this.
    void SetUp() override { doc.CurrentSourceTextType = 4; }

    // Rows fills this by position, so the order of the fields must match the list there.
    struct Row {
        CString group, name, key, references;
        BOOL status;
    };
    // The rows of a table of a database in ID order.
    std::vector<Row> Rows(const CString& database, const CString& table)
    {
        // Reading goes through doc itself and leaves its current recordset at the end of this
        // table.
        std::vector<Row> rows;
        EXPECT_TRUE(doc.OpenDatabase(database));
        EXPECT_TRUE(doc.OpenTableRecordset(table));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
            rows.push_back({doc.RuleText(u"GroupName"), doc.RuleText(u"RulesName"), doc.RuleText(u"GrammarTopics"),
                            doc.RuleText(u"References"), doc.RuleStatus()});
        return rows;
    }
    std::vector<CString> Groups(int ruleType)
    {
        std::vector<CString> names;
        const int count = doc.GetRuleGroupCount(ruleType, 1, TRUE);
        for (int g = 1; g <= count; ++g)
            names.push_back(doc.GetRuleGroupName(ruleType, 1, g, TRUE));
        return names;
    }

    // Members are destroyed in reverse order, so doc goes first, while the script and the folder
    // still exist.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

}  // namespace complex_concept_tests
