#pragma once
// Commands of the views that change several things at once, each run by a
// child test beside its window's other tests and killed at every change by
// one parent test (Development/KilledCommands_test.cpp): what a kill leaves
// is read from the program folder's databases opened afresh.
#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/support/KilledChild.h"

namespace killed_commands {

constexpr const char* KillAt = "ZARN_TEST_VIEW_COMMAND_KILL_AT";
constexpr const char* Report = "ZARN_TEST_VIEW_COMMAND_REPORT";

// Whether this run is a child told to die (the parent's runs skip children).
inline bool InChild() { return std::getenv(KillAt) != nullptr; }

// Every value of a column, per table of the project that has the column.
inline std::string ColumnOfEveryTable(const std::string& project, const std::string& column)
{
    std::istringstream tables(killed_child::Query(project,
        ("SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND EXISTS (SELECT 1 FROM "
         "pragma_table_info(m.name) p WHERE p.name = '" + column + "') ORDER BY m.name").c_str()));
    std::string all;
    for (std::string table; std::getline(tables, table);) {
        const std::string sql =
            "SELECT group_concat(quote(\"" + column + "\"), ',') FROM (SELECT \"" + column + "\" FROM \"" + table +
            "\" ORDER BY rowid)";
        all += table + ": " + killed_child::Query(project, sql.c_str());
    }
    return all;
}

// The rules' and the target words' references, and the adaptation's status
// and related language.
inline std::string References(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return ColumnOfEveryTable(project, "References") + ColumnOfEveryTable(project, "FormReferences") +
           killed_child::Query(project, "SELECT LanguageAdaptationStatus || '#' || RelatedLanguageStems FROM Properties");
}

// The saved text and the residue line of Ruth 1:2 of the English Bible.
inline std::string SavedVerse(const std::string& folder)
{
    return killed_child::Query(folder + "/English.mdb",
        "SELECT quote(Verse) || '#' || quote(Residue) FROM Target_EB_Ruth WHERE ID = 2");
}

// The notes' columns with their texts, the list of grammar topics, and the
// topic keys of the transfer rules.
inline std::string Topics(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    std::istringstream columns(
        killed_child::Query(project, "SELECT name FROM pragma_table_info('General_Notes') ORDER BY cid"));
    std::string all;
    for (std::string column; std::getline(columns, column);)
        all += column + "=" +
               killed_child::Query(project, ("SELECT quote(\"" + column + "\") FROM General_Notes").c_str());
    return all + killed_child::Query(project, "SELECT Topics FROM Rules_Topics") +
           killed_child::Query(project, "SELECT quote(GrammarTopics) FROM Rules_Transfer ORDER BY ID");
}

// The theta grid group's rules in order, each with its status, and the
// complex concept rules' statuses.
inline std::string ThetaGridCopy(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project,
               "SELECT RulesName || '|' || (Status<>0) FROM Rules_ThetaGridAdjustments WHERE GroupName = 'Theta' "
               "ORDER BY ID") +
           killed_child::Query(project, "SELECT RulesName || '|' || (Status<>0) FROM Rules_ComplexConcepts ORDER BY ID");
}

}  // namespace killed_commands
