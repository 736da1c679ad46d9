// The words that name the rule of a WordHistory marker, on the demo project's
// grammar.
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

struct MarkerCase {
    const char16_t* marker;
    const char16_t* description;
};

}  // namespace

TEST_F(DevelopmentViewTest, RuleMarkersNameTheirRules)
{
    ASSERT_NE(Open(), nullptr);
    const MarkerCase cases[] = {
        // Work that no rule of the grammar did.
        {u"-", u"<ARI>due to hyphen attachment<>"},
        {u"*", u"<ARI>clitic positioner<>"},
        {u"!", u"<ARI>Delete all constituents that modify PRO<>"},
        {u"~", u"<ARI>Relative Clause Structures - Adjoined<>"},
        // A rule of the demo grammar, its name from the rule store.
        {u"4@1@Number@2", u"<ARI>Spellout Rule, Nouns, Number, <><ARI>Rule 2.  Regular plurals: -s<>"},
        // Structural adjustment names no category; a missing rule has no name.
        {u"10@1@Main@3", u"<ARI>Structural Adjustment Rule, Main, <><ARI>Rule 3.<>"},
        // Collocation correction: the trigger word in bold.
        {u"2@1@went@-10", u"<ARI>Collocation Correction Rule, Nouns, <> <ARB>went<><ARI> <>"},
        // A name text with its target-font runs ("1,1," leads the list).
        {u"0@0@@abc^1,1,2,3", u"<ARI>Text Preprocessor, <><ARI>a<>bc<ARI><>"},
        // -11 closes the heading without its ", ".
        {u"7@0@Moves@-11", u"<ARI>Movement Rule, Moves<><ARI><>"},
        {u"12@2@Agents@-2", u"<ARI>Theta Grid Adjustment Rule, Agents, <><ARI> Subject<>"},
        {u"3@1@Speech Style Rules@2",
            u"<ARI>Transfer Grammar, \r\n        Speech Style Rules, <><ARI>Row 2<>"},
        {u"3@1@Text Preprocessors@-1",
            u"<ARI>Transfer Grammar, Feature Adjustment Rules, <><ARI>Feature Collapsing Rules<>"},
        // Details: constituent name, structure, table row and column, layers.
        {u"8@101@Noun Phrase Order@1@NP",
            u"<ARI>Phrase Structure Rule, Noun Phrases, Noun Phrase Order, <><ARI>Rule 1.  Adposition, article, "
            u"adjective, noun, Constituent Name = NP<>"},
        {u"10@1@Main@-10@N V", u"<ARI>Structural Adjustment Rule, Main, <><ARI> \r\n        Structure N V<>"},
        {u"4@1@Number@1@2@Plural@3@Irregular",
            u"<ARI>Spellout Rule, Nouns, Number, <><ARI>Rule 1.  Irregular plurals\r\n        row 2 'Plural', "
            u"column 3 'Irregular'<>"},
        {u"4@1@Number@1@2@@3@",
            u"<ARI>Spellout Rule, Nouns, Number, <><ARI>Rule 1.  Irregular plurals\r\n        row 2 'not named', "
            u"column 3 'not named'<>"},
        {u"4@1@Number@1@1@@2@Row@",
            u"<ARI>Spellout Rule, Nouns, Number, <><ARI>Rule 1.  Irregular plurals\r\n        layer 1 'not named', "
            u"row 2 'Row', column 1 'Lexical Form'<>"},
        {u"4@1@Number@1@0@11@0@-@2@Plural",
            u"<ARI>Spellout Rule, Nouns, Number, <><ARI>Rule 1.  Irregular plurals\r\n        layer '<>man<ARI>', "
            u"column 2 'Plural'<>"},
        // Too few fields: empty fields, no rule.
        {u"5", u"<ARI>Word Morphophonemic Rule, <><ARI><>"},
        {u"99@1@G@1", u"<ARI>, Nouns, G, <><ARI>Rule 1.<>"},
    };
    for (const MarkerCase& c : cases) {
        CString text = u"old";
        m_doc->FormatRuleDescription(text, c.marker);
        EXPECT_EQ(text, CString(c.description)) << CString(c.marker).ToUtf8();
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
