#include "generator/StructureParses.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

std::shared_ptr<const void> Parse(int n) { return std::make_shared<const int>(n); }

TEST(RuleParsesByPlace, TheTextDecidesWhenTheDocumentChangesTheRuleAtItsPlace)
{
    CStructureParses parses;
    const CString first = u"1\r\nold rule text";
    const CString second = u"1\r\nnew rule text";
    const auto oldParse = Parse(1);
    const auto newParse = Parse(2);
    const CStructureParses::RulePlace place{2, 101, 7, u"Possession"};

    EXPECT_EQ(parses.RuleParseAt(0, place, first), nullptr);
    parses.KeepRuleParse(0, first, oldParse);
    EXPECT_EQ(parses.RuleParseAt(0, place, first), oldParse);
    EXPECT_EQ(parses.RuleParseAt(0, place, first), oldParse);

    // The rule was rewritten: its place now holds a text nobody took apart.
    EXPECT_EQ(parses.RuleParseAt(0, place, second), nullptr);
    parses.KeepRuleParse(0, second, newParse);
    EXPECT_EQ(parses.RuleParseAt(0, place, second), newParse);
    // And back: the old text is still known by itself.
    EXPECT_EQ(parses.RuleParseAt(0, place, first), oldParse);
    EXPECT_EQ(parses.RuleParseAt(0, place, second), newParse);
}

TEST(RuleParsesByPlace, PlacesAndWaysKeepTheirOwnParses)
{
    CStructureParses parses;
    const CString a = u"rule a";
    const CString b = u"rule b";
    parses.KeepRuleParse(0, a, Parse(1));
    parses.KeepRuleParse(1, a, Parse(2));
    parses.KeepRuleParse(0, b, Parse(3));
    const auto at = [&](int way, CStructureParses::RulePlace place, const CString& text) {
        const auto p = parses.RuleParseAt(way, place, text);
        return p ? *static_cast<const int*>(p.get()) : 0;
    };
    const CStructureParses::RulePlace here{3, 1, 4, u"Group one"};
    const CStructureParses::RulePlace otherGroup{3, 1, 4, u"Group two"};
    const CStructureParses::RulePlace otherRule{3, 1, 5, u"Group one"};
    EXPECT_EQ(at(0, here, a), 1);
    EXPECT_EQ(at(1, here, a), 2);
    EXPECT_EQ(at(0, otherGroup, b), 3);
    EXPECT_EQ(at(0, here, a), 1);
    EXPECT_EQ(at(0, otherRule, b), 3);
    EXPECT_EQ(at(0, here, b), 3);
    EXPECT_EQ(at(0, otherGroup, a), 1);
    EXPECT_EQ(at(1, otherGroup, b), 0);
}

// A loaded family never changes, so its text is known again by its address;
// the rules reloaded are another family, even where a text lies at the
// address the old one held.
TEST(RuleParsesByPlace, AReloadedFamilyIsReadByItsOwnTextsWhereverTheyLie)
{
    CStructureParses parses;
    const CStructureParses::RulePlace place{2, 101, 7, u"Possession"};
    const auto at = [&](const CString& text, const std::shared_ptr<const void>& family) {
        const auto p = parses.RuleParseAt(0, place, text, &family);
        return p ? *static_cast<const int*>(p.get()) : 0;
    };
    CString slot = u"1\r\nold rule text";
    std::shared_ptr<const void> family = std::make_shared<const int>(0);
    parses.KeepRuleParse(0, slot, Parse(1));
    EXPECT_EQ(at(slot, family), 1);
    EXPECT_EQ(at(slot, family), 1);

    family.reset();
    slot = u"1\r\nnew rule text";
    family = std::make_shared<const int>(0);
    EXPECT_EQ(at(slot, family), 0);
    parses.KeepRuleParse(0, slot, Parse(2));
    EXPECT_EQ(at(slot, family), 2);
    EXPECT_EQ(at(slot, family), 2);
    // The same text in another family is still the same parse.
    const CString copy = slot;
    const std::shared_ptr<const void> other = std::make_shared<const int>(0);
    EXPECT_EQ(at(copy, other), 2);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
