#pragma once
// The layers a stored Table or Phrase Builder rule holds, read as the
// spellout editor reads them.
#include <gtest/gtest.h>

#include <vector>

#include "editors/Spellout/SpelloutLayer.h"
#include "editors/Spellout/SpelloutRuleRecord.h"

inline std::vector<SpelloutLayer> StoredRuleLayers(const SpelloutRuleRecord& rule, SpelloutLayerKind kind)
{
    std::vector<StoredSpelloutLayer> stored;
    EXPECT_TRUE(SplitSpelloutLayers(kind, rule.RulesParsing, rule.TableComments, stored));
    std::vector<SpelloutLayer> layers(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_TRUE(layers[i].Read(kind, stored[i].Layer));
    return layers;
}
