#pragma once
// What the kill tests of the lexicon importers compare: the project's noun
// and verb rows as stored.
#include <string>

#include "tests/support/KilledChild.h"

// The nouns' and verbs' rows of the English project in `folder`, one
// "stem id" a line.
inline std::string StoredNounAndVerbRows(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT quote(Roots) || ' ' || quote(EntryID) FROM Nouns ORDER BY rowid") +
           killed_child::Query(project, "SELECT quote(Roots) || ' ' || quote(EntryID) FROM Verbs ORDER BY rowid");
}
