// The tables of spellout and clitic rules taken apart from mutated samples:
// a table the searches may read has a label for every row and column its
// counts give (they are read by those counts), and no text makes a parse
// crash or hang.
#include "generator/ExecuteRules.h"

#include "platform/testing.h"
#include "tests/fuzz/Fuzz.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

void ExpectLabelsForCounts(const TableBodyParse& body, const CString& input)
{
    if (body.TooLarge)
        return;
    ASSERT_EQ(body.Rows.size(), static_cast<std::size_t>(body.RowCount)) << fuzz::Hex(input);
    ASSERT_EQ(body.Columns.size(), static_cast<std::size_t>(body.ColumnCount)) << fuzz::Hex(input);
}

TEST(RuleTablesFuzz, EveryCountedRowAndColumnHasItsLabel)
{
    CTestScript script;
    fuzz::Mutator tables(
        {u"Any|^^>|<1|1|All@^^|60|40|Form@^^|en|~!!~Plural|P,^^>|<2|2|A@S,^^|B@P,^^|60|40|X@^^|40|Y@,D,^|a|b|c|d|~!!~",
         u"17>|<1|2|Number@^^|60|40|Singular@S,^^|40|Plural@P,^^|man|men|~!!~18>|<1|1|N@|60|40|P@|x|~!!~",
         u"S,^P,>|<2|3|Sg@S,|Pl@P,|60|40|Any@|40|Def@,D,^,N,|40|O@,X,|ka|ki|ko|ku|ke|kx|",
         u"Builder|~|N-P,>|<2|2|One@~|N-S,-*-!~|N-P,-*-^~^out-*->|<Two@~|N-X,>|<60|40|Base@|40|After@|"
         u"Current entry|-ie|Stem|ka-|~!!~",
         u"1|1|", u"|"},
        {u"|", u">|<", u"~!!~", u"@", u"^", u"-*-", u"^~^", u"!", u"99", u"101", u"-1"});
    fuzz::Watchdog watchdog;
    for (int i = 0; i < 2000; ++i) {
        const CString input = tables.Next();
        watchdog.Run("rule tables", input, [&] {
            ExpectLabelsForCounts(CExecuteRules::ParseFeatureTable(input).Body, input);
            for (const TableLayerParse& layer : CExecuteRules::ParseLayeredTable(input).Layers)
                ExpectLabelsForCounts(layer.Body, input);
            const SuppletiveTableParse suppletive = CExecuteRules::ParseSuppletiveTable(input);
            ASSERT_EQ(suppletive.Triggers.size(), suppletive.Layers.size()) << fuzz::Hex(input);
            for (const PhraseBuilderParse::Layer& layer : CExecuteRules::ParsePhraseBuilder(input).Layers) {
                if (!layer.TooLarge) {
                    ASSERT_EQ(layer.Rows.size(), static_cast<std::size_t>(layer.RowCount)) << fuzz::Hex(input);
                }
            }
            CExecuteRules::ParseStructureList(input, TRUE);
            CExecuteRules::ParseStructureList(input, FALSE);
        });
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
