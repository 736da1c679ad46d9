#pragma once
// What a project file's concepts name, read from the file alone: each
// category's stems in row order, then every mapping row of every source
// language (and of the project's own concepts) with the stems its list
// names, and the rows kept aside with the nouns theirs name. Two readings
// that are equal name the same words for every concept.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/KilledChild.h"

namespace concept_words {

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The stems a mapping list names, " [a b ]".
inline std::string Named(const std::string& list, const std::vector<std::string>& stem)
{
    std::string words = " [";
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
        const int at = std::atoi(item.c_str());
        words += (at >= 1 && at <= static_cast<int>(stem.size()) ? stem[at - 1] : "<" + item + ">") + " ";
    }
    return words + "]";
}

inline std::string WordsOfConcepts(const std::string& folder)
{
    static const char* const categoryTables[] = {"Nouns", "Verbs", "Adjectives", "Adverbs", "Adpositions",
                                                 "Conjunctions", "Pronouns", "Particles"};
    static const char* const mappingNames[] = {"Noun", "Verb", "Adjective", "Adverb", "Adposition", "Conjunction",
                                               "Pronoun", "Particle"};
    const std::string project = folder + "/English.mdb";
    std::string words;
    for (int c = 0; c < 8; ++c) {
        const std::string stems =
            killed_child::Query(project, ("SELECT coalesce(Roots, '') FROM " + std::string(categoryTables[c]) +
                                          " ORDER BY ID").c_str());
        const std::vector<std::string> stem = Lines(stems);
        words += std::string(categoryTables[c]) + ":\n" + stems;
        std::vector<std::string> tables;
        for (const char* language : {"English", "Greek", "Hebrew"})
            tables.push_back(std::string(mappingNames[c]) + "_Mappings_" + language);
        tables.push_back(std::string("Source_Users") + categoryTables[c]);
        for (const std::string& table : tables) {
            words += table + ":";
            for (const std::string& list :
                 Lines(killed_child::Query(project, ("SELECT coalesce(Mappings, '') FROM [" + table +
                                                     "] ORDER BY ID").c_str()))) {
                words += Named(list, stem);
            }
            words += "\n";
        }
    }
    words += "SetAsideMappings:";
    const std::vector<std::string> stem = Lines(killed_child::Query(project, "SELECT Roots FROM Nouns ORDER BY ID"));
    for (const std::string& list : Lines(killed_child::Query(
             project, "SELECT substr(Record, 1, instr(Record, '~!~') - 1) FROM SetAsideMappings ORDER BY ID"))) {
        words += Named(list, stem);
    }
    return words + "\n";
}

}  // namespace concept_words
