#pragma once
// How a project's noun rows stand after the concepts changed: each row
// against the ontology's nouns, the rows kept aside, the project's own nouns,
// and the sentences said of a project.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/afx.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/KilledChild.h"

namespace concept_rows {

inline std::string Removed(const std::string& root, const std::string& gloss)
{
    return "The following word has been removed from the Nouns in the new ontology: " + root + " - " + gloss +
           ".  If this word appears in any of your Theta Grid Adjustment rules or Structural Adjustment rules, you "
           "should remove it.";
}

inline std::string Back(const std::string& root, const std::string& gloss)
{
    return "The following word is in the Nouns again: " + root + " - " + gloss +
           ".  Its mappings, kept aside when it was removed, are beside it again.";
}

// What a project's file should hold: the mappings of the nouns ("root|gloss")
// that do not keep their own label (a noun new to the ontology keeps none),
// one for each equal noun; the rows kept aside, "root|gloss: mapping"; its
// own nouns, "root|gloss: mapping".
struct Expected {
    std::map<std::string, std::vector<std::string>> rows;
    std::vector<std::string> aside, own;
};

// Where a project's file differs: its noun rows against the nouns (each keeps
// its own label when it was among `before`), what it keeps aside and its own
// nouns ("" when nothing).
inline std::string WrongIn(const std::string& file, const std::string& dir, const std::vector<std::string>& before,
                           const Expected& e)
{
    std::string wrong;
    const std::vector<std::string> nouns = spanning_kill::Lines(spanning_kill::Nouns(dir));
    const std::vector<std::string> rows = spanning_kill::Lines(
        killed_child::Query(file, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID"));
    if (rows.size() != nouns.size())
        wrong += std::to_string(rows.size()) + " rows for " + std::to_string(nouns.size()) + " nouns\n";
    std::map<std::string, std::size_t> seen;
    for (std::size_t k = 0; k < nouns.size() && k < rows.size(); ++k) {
        const auto listed = e.rows.find(nouns[k]);
        const std::size_t n = seen[nouns[k]]++;
        std::string expected = std::find(before.begin(), before.end(), nouns[k]) != before.end()
                                   ? spanning_kill::Label(nouns[k])
                                   : "";
        if (listed != e.rows.end())
            expected = n < listed->second.size() ? listed->second[n] : "<none>";
        if (rows[k] != expected)
            wrong += nouns[k] + ": " + rows[k] + " (not " + expected + ")\n";
    }
    std::string aside;
    for (const std::string& row : e.aside)
        aside += row + "\n";
    const std::string keptAside = killed_child::Query(
        file, "SELECT Roots || '|' || Gloss || ': ' || substr(Record, 1, instr(Record, '~!~') - 1) FROM "
              "SetAsideMappings ORDER BY ID");
    if (keptAside != aside && !(aside.empty() && keptAside == "<cannot read>"))
        wrong += "kept aside:\n" + keptAside;
    std::string own;
    for (const std::string& row : e.own)
        own += row + "\n";
    const std::string owned = killed_child::Query(
        file, "SELECT Roots || '|' || [LN Gloss] || ': ' || coalesce(Mappings, '') FROM Source_UsersNouns ORDER BY ID");
    if (owned != own)
        wrong += "own nouns:\n" + owned;
    return wrong;
}

// What was said of a project (a word of its file name), a sentence each.
inline std::vector<std::string> SaidOf(const std::string& project, const std::vector<CString>& said)
{
    std::vector<std::string> sentences;
    for (const CString& text : said) {
        const std::string whole = text.ToUtf8();
        const std::size_t body = whole.find(":\n\n");
        if (whole.find(project) == std::string::npos || body == std::string::npos || body > whole.find('\n'))
            continue;
        for (const std::string& sentence : spanning_kill::Lines(whole.substr(body + 3) + "\n"))
            if (!sentence.empty())
                sentences.push_back(sentence);
    }
    return sentences;
}

}  // namespace concept_rows
