#pragma once
// The demo project with its grammar replaced by rules in fixed proportions
// across the families the generator and the grammar search read: 2,000 rules
// at scale 2 (spellout 600, transfer 300, phrase structure 300, clitic 200,
// feature copying 200, find/replace 100, word morphophonemic 100, movement
// 100, lexical 100), 5,000 at scale 5.
#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/Sql.h"

namespace bench {

struct RuleFamily {
    int ruleType;       // for Rules_Groups
    int category;       // of the groups and rules
    const char* table;
    int groups;         // at scale 2
    int rulesPerGroup;
    const char* fields;  // the family's own fields, beside the shared ones
    const char* values;
};

inline const RuleFamily RuleFamilies[] = {
    {4, 1, "Rules_Spellout", 20, 30, "RuleType, Modification, RulesParsing, Morpheme, Parsing", "0, 1, ',,P,,,', 's', 'Plural'"},
    {10, 1, "Rules_Transfer", 10, 30, "InputStructures, OutputStructures", "'101|,,,^-*-', 'Move^-*-'"},
    {8, 101, "Rules_PhraseStructure", 10, 30, "Rule", "'8|^3|^5|^1|^'"},
    {6, 101, "Rules_Clitic", 10, 20, "CliticType, Clitic, Tag", "2, '''s', 'Possessive'"},
    {1, 2, "Rules_FeatureCopying", 10, 20, "SourceSyntacticCategory, SourceFeature, DefaultCharacters",
     "1, 'Number^', 'S'"},
    {9, 1, "Rules_FindReplace", 5, 20, "RuleType, Input, Output", "'0', ' .', '.'"},
    {5, 1, "Rules_WordMorphophonemic", 5, 20, "TriggerWord, Input, Output", "'a', 'a', 'an'"},
    {7, 1, "Rules_Movement", 5, 20, "InputStructures, OutputStructures", "'103|,,T,^-*-', 'Move^-*-'"},
};

// The project database `name` (beside the ontology) with 1,000 rules per
// unit of scale; made once per name.
inline void MakeProportionedGrammar(const char* name, int scale)
{
    CopyBuilt("Ontology.mdb");
    const std::string path = CopyBuilt("English.mdb", (std::string(name) + ".mdb").c_str()).string();
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        std::abort();
    Exec(db, "BEGIN");
    Exec(db, "DELETE FROM Rules_Groups");
    Exec(db, "DELETE FROM Rules_Lexical");
    for (const RuleFamily& f : RuleFamilies) {
        Exec(db, std::string("DELETE FROM ") + f.table);
        for (int g = 1; g <= f.groups * scale / 2; ++g) {
            const std::string group = "Group " + std::to_string(g);
            Exec(db, "INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES (" +
                         std::to_string(f.ruleType) + ", " + std::to_string(f.category) + ", '" + group + "')");
            for (int n = 1; n <= f.rulesPerGroup; ++n)
                Exec(db, std::string("INSERT INTO ") + f.table +
                             " (SyntacticCategory, GroupName, RulesName, Status, " + f.fields + ") VALUES (" +
                             std::to_string(f.category) + ", '" + group + "', 'rule " + std::to_string(n) +
                             "', -1, " + f.values + ")");
        }
    }
    // Lexical rules, half on each of the two verb forms of the demo.
    for (const char* form : {"Past", "Third Singular"})
        for (int n = 1; n <= 25 * scale; ++n)
            Exec(db, std::string("INSERT INTO Rules_Lexical (SyntacticCategory, FormName, RulesName, Status, "
                                 "RuleType, Modification, BaseForm, Morpheme) VALUES (2, '") +
                         form + "', 'rule', -1, 0, 1, 'Stem', 'ed')");
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

}  // namespace bench
