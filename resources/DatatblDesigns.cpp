/*
 * Finds the stored design of a grid from its template number and grid number together, since the
 * grid number alone repeats across templates. The first lookup builds a constant table, and later
 * lookups share it. DatatblDesignFor hands out a pointer into that table, or to one shared plain
 * design when the pair has no entry, so callers must not free it. The keys are written as plain
 * numbers: a template or grid renumbered in resources/ResourceIds.h has to be renumbered here too.
 */
#include "resources/DatatblDesigns.h"

#include <map>
#include <utility>

namespace {

// Takes the column count from the headings, so the two cannot disagree. An empty heading still
// counts as a column: {302, 1675} gets four, the first one blank.
DatatblDesign Headings(std::vector<CString> headings)
{
    DatatblDesign d;
    // Read before the move below, which may leave the vector empty and the count 0.
    d.cols = static_cast<int>(headings.size());
    d.headings = std::move(headings);
    return d;
}

const std::map<std::pair<unsigned, int>, DatatblDesign>& Designs()
{
    // Pairs must be unique: the map keeps the first entry of a repeated pair and drops the later
    // one without an error. Entries that spell out a DatatblDesign set what Headings cannot:
    // column widths, or a row count without headings.
    static const std::map<std::pair<unsigned, int>, DatatblDesign> designs = {
        {{102, 1000}, Headings({u"Concept Stems", u"Senses", u"Mappings", u"English Glosses"})},
        {{102, 1001}, Headings({u"Target Stems", u"Features", u"Glosses", u"Comments"})},
        {{104, 1021}, Headings({u"Stems", u"Glosses", u"Comments"})},
        {{108, 1234}, Headings({u"Thing List", u"Sense"})},
        {{136, 1032}, Headings({u"Value Name", u"Character"})},
        {{138, 1032}, Headings({u"Value Name", u"Character"})},
        {{146, 1091}, Headings({u"Stem", u"Stem", u"Features"})},
        {{149, 1098}, Headings({u"Character", u"Equivalent Characters"})},
        {{151, 1105}, Headings({u"Primary Characters"})},
        {{186, 2095}, Headings({u"Character", u"Equivalent Characters"})},
        {{190, 1718}, Headings({u"Reference", u"Cooccurring Constituents"})},
        {{193, 1000}, Headings({u"Source Stem", u"Sense", u"Mappings", u"English Gloss"})},
        {{193, 1001}, Headings({u"Target Stem", u"Features", u"Glosses", u"Comments"})},
        {{200, 1032}, Headings({u"Value Name", u"Character", u"Example"})},
        {{225, 1337}, Headings({u"Characters"})},
        {{243, 1021}, Headings({u"Stems", u"Glosses", u"Comments"})},
        {{243, 1024}, Headings({u"Stems", u"Glosses", u"Comments"})},
        {{245, 1032}, Headings({u"Deep\r\nAbbreviation", u"Semantic Name", u"Semantic\r\nAbbreviation",
                           u"Syntactic Name", u"Syntactic\r\nAbbreviation"})},
        {{248, 1444}, DatatblDesign{.cols = 8,
                          .headings = {u"Source Text", u"Start Book", u"Start Chapter", u"Start Verse",
                              u"End Book", u"End Chapter", u"End Verse", u"Include"},
                          .widths = {170, 165, 80, 80, 165, 80, 80, 45}}},
        {{262, 1505}, Headings({u"Chapter", u"Transfer Rules", u"Descriptive Rules"})},
        {{264, 1032}, Headings({u"Feature Names"})},
        {{266, 1514}, Headings({u"Source Stem", u"Sense", u"Number", u"Target Stem"})},
        {{279, 1587}, Headings({u"Stems", u"Senses", u"Mappings", u"Glosses"})},
        {{279, 1022}, Headings({u"Stems", u"Senses", u"Mappings", u"Glosses"})},
        // The structure of the Select Concepts search: one row, a column per structure word.
        {{279, 1325}, DatatblDesign{.rows = 1}},
        {{282, 1600}, Headings({u"Difficult/New", u"Quiz", u"Target Expressions", u"Difficult/New", u"Quiz",
                           u"Glosses", u"Quiz", u"Difficult/New"})},
        {{299, 1661}, DatatblDesign{.cols = 2, .headings = {u"", u"Domain Names"}, .widths = {24, 248}}},
        {{302, 1675}, Headings({u"", u"Syntactic Category", u"Feature Name", u"   Feature Values"})},
        {{304, 1681}, Headings({u"Feature Name", u"Feature Values"})},
        {{309, 1716}, Headings({u"Stem", u"Sense", u"Gloss"})},
        {{335, 1767}, Headings({u"Alternate", u"Analyses"})},
        {{360, 1675}, Headings({u"Syntactic Category", u"Feature Name", u"   Feature Values"})},
        {{361, 1675}, Headings({u"Time", u"Aspect", u"Mood", u"Target Tense", u"Target Aspect", u"Target Mood"})},
        {{367, 1918}, Headings({u"Value Name", u"Character", u"Example"})},
        {{367, 1919}, Headings({u"Value Name", u"Character", u"Example"})},
        {{370, 1675}, Headings({u"Time", u"Aspect", u"Mood", u"Target Tense", u"Target Aspect", u"Target Mood"})},
        {{375, 1965}, Headings({u"Character", u"Equivalent Characters"})},
        {{379, 1021}, Headings({u"Stems", u"Glosses", u"Comments"})},
        {{382, 1000}, Headings({u"Concept Stems", u"Senses", u"Mappings", u"English Glosses"})},
        {{395, 2063}, Headings({u"Domain Names"})},
    };
    return designs;
}

}  // namespace

// Matches the exact pair: (279, 1325) gives the one-row design, while (143, 1032) gives the plain
// one although 1032 has designs in other templates. A miss is not reported.
const DatatblDesign* DatatblDesignFor(unsigned templateId, int gridId)
{
    static const DatatblDesign plain;
    const auto& designs = Designs();
    auto it = designs.find({templateId, gridId});
    // Both results are static objects, so the address outlives this call.
    return it == designs.end() ? &plain : &it->second;
}
