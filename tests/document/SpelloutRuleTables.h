#pragma once
// The spellout rule tables of the tests that read the words rules insert
// under a label, as schema text, and a fixture with a project "English" whose
// databases are such a text.
#include <gtest/gtest.h>

#include <string>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace spellout_rule_tables {

// A table of spellout rules (Rules_Spellout, Rules_PronounSpellout) with the
// fields read there; `rows` are its rows in the field order.
inline std::string SpelloutRuleTable(const std::string& table, const std::string& rows = std::string())
{
    return "table " + table + R"(
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RuleType          Integer
  Modification      Integer
  Parsing           Memo
  Morpheme          Memo
  RulesParsing      Memo
  rows SyntacticCategory, GroupName, RuleType, Modification, Parsing, Morpheme, RulesParsing
)" + rows;
}

class EnglishProjectTest : public ::testing::Test {
protected:
    void WriteDatabases(const std::string& databases)
    {
        folder.Write(databases);
        doc.CurrentLanguage = u"English";
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

}  // namespace spellout_rule_tables
