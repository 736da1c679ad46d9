// The spellout rule's structure list as "Specify a Structure" keeps it: the
// two stored lists, the slots and the move buffer.
#include "editors/AffixHopping/SpelloutStructureList.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString Blank = u"{~|c-~|\r\n}~|~|\r\n";

}  // namespace

TEST(SpelloutStructureList, ListsRoundTripWithCommentsAndCommentOnlyEntries)
{
    SpelloutStructureList list;
    ASSERT_TRUE(list.Parse(u"S1-*-S2@!@  note@!@3,4-*-@!@  only@!@-*-", u"O1-*-O2-*-O3-*-"));
    EXPECT_EQ(list.Slots[0].Input, u"S1");
    EXPECT_EQ(list.Slots[0].Comment, u"  ") << "a slot without a comment keeps two blanks";
    EXPECT_EQ(list.Slots[1].Comment, u"  note");
    EXPECT_EQ(list.Slots[1].CommentFonts, u"3,4");
    EXPECT_EQ(list.Slots[2].Input, u"");
    EXPECT_EQ(list.Slots[2].Output, u"O3");
    EXPECT_EQ(list.Count(Blank), 2) << "a comment alone is not a structure";
    CString in, out;
    list.Build(Blank, in, out);
    EXPECT_EQ(in, u"S1-*-S2@!@  note@!@3,4-*-@!@  only@!@-*-");
    EXPECT_EQ(out, u"O1-*-O2-*-O3-*-");

    // A last entry without its end; the blank structure and bare blanks are
    // not written; SHOULD NOT makes the blank structure a structure.
    ASSERT_TRUE(list.Parse(u"S1-*-S2", CString()));
    EXPECT_EQ(list.Slots[1].Input, u"S2");
    list.Slots[2].Input = Blank;
    list.Slots[3].Input = u"!" + Blank;
    list.Build(Blank, in, out);
    EXPECT_EQ(in, u"S1-*-S2-*-!" + Blank + u"-*-");
    EXPECT_EQ(out, u"-*--*--*-");
    EXPECT_EQ(SpelloutStructureList().Count(Blank), 1);
}

TEST(SpelloutStructureList, SlotsOpenOnlyWhileTheLastIsFreeAndACutStructureIsNeverLost)
{
    SpelloutStructureList list;
    for (int k = 0; k < 4; ++k)
        list.Slots[static_cast<std::size_t>(k)].Input = CString(static_cast<char16_t>(u'A' + k));
    // Move: cut 2 of 4, insert before 1.
    list.CutSlot(1);
    EXPECT_EQ(list.Slots[1].Input, u"C");
    EXPECT_EQ(list.Count(Blank), 3);
    ASSERT_TRUE(list.InsertCut(0));
    EXPECT_EQ(list.Slots[0].Input, u"B");
    EXPECT_EQ(list.Slots[1].Input, u"A");
    EXPECT_FALSE(list.HasCut());

    // Cut and never inserted: it goes back where it was.
    list.CutSlot(2);
    ASSERT_TRUE(list.RestoreCut());
    EXPECT_EQ(list.Slots[2].Input, u"C");

    // The spare last slot is never pushed out.
    list.Slots[SpelloutStructureSlots - 1].Input = u"Z";
    EXPECT_FALSE(list.OpenSlot(0));
    EXPECT_EQ(list.Slots[0].Input, u"B");
    list.RemoveSlot(0);
    EXPECT_EQ(list.Slots[SpelloutStructureSlots - 2].Input, u"Z");
    EXPECT_EQ(list.Slots[SpelloutStructureSlots - 1].Input, u"");
    EXPECT_TRUE(list.OpenSlot(0));
    EXPECT_EQ(list.Slots[0], list.Slots[1]);

    // More entries than slots: the first hundred.
    CString many;
    for (int k = 0; k < 101; ++k)
        many += u"S-*-";
    EXPECT_FALSE(list.Parse(many, CString()));
}

TEST(SpelloutStructureList, OneStructureReadsAndWritesItsFiveStrings)
{
    StructurePositions in(100), out(100);
    SetUpBlankSpelloutStructure(in, 1);
    in.At(2).SourceWord = u"*";
    out.SetCount(in.Count());
    out.At(2).SourceWord = u"Delete";
    EXPECT_EQ(SpelloutInputText(in, 0), u"{~|c-~|\r\n(~|n-~|\r\n^~|N-~|\r\n)~|~|\r\n}~|~|\r\n");
    EXPECT_EQ(SpelloutOutputText(in, out), u"|\r\n|\r\nDelete|\r\n|\r\n|\r\n");
    int should = 0;
    ASSERT_TRUE(ReadSpelloutStructure(u"!{~|c-~|\r\n}~|~|", u"|\r\nDelete|N-,A", in, out, should));
    EXPECT_EQ(should, 1);
    EXPECT_EQ(in.Count(), 2);
    EXPECT_EQ(out.At(1).SourceWord, u"Delete");
    EXPECT_EQ(out.At(1).Features, u"N-,A");

    SetUpBlankSpelloutStructure(in, 105);
    EXPECT_EQ(in.Count(), 2);
    SetUpBlankSpelloutStructure(in, 6);
    EXPECT_EQ(SpelloutInputText(in, 0), u"{~|c-~|\r\n~|C-~|\r\n}~|~|\r\n");
    EXPECT_EQ(FindStructureListSeparator(u"  a -*- b"), u"-*-");
    EXPECT_EQ(FindStructureListSeparator(u"  fine"), u"");
}

// The structure a new structure starts with, per rule category: the phrase
// and word of the category inside the clause; only the clause for a clause
// rule, a user-defined category and anything unknown.
TEST(SpelloutStructureList, TheBlankStructureOfEachRuleCategory)
{
    const CString clause = u"{~|c-~|\r\n", end = u"}~|~|\r\n";
    auto phrase = [&](const char16_t* p, const char16_t* w) {
        return clause + u"(~|" + p + u"~|\r\n~|" + w + u"~|\r\n)~|~|\r\n" + end;
    };
    const struct {
        int category;
        CString text;
    } cases[] = {
        {1, phrase(u"n-", u"N-")}, {101, phrase(u"n-", u"N-")}, {2, phrase(u"v-", u"V-")},
        {102, phrase(u"v-", u"V-")}, {3, phrase(u"j-", u"A-")}, {103, phrase(u"j-", u"A-")},
        {4, phrase(u"d-", u"a-")}, {104, phrase(u"d-", u"a-")}, {5, phrase(u"n-", u"P-")},
        {6, clause + u"~|C-~|\r\n" + end}, {7, phrase(u"n-", u"p-")}, {8, clause + u"~|r-~|\r\n" + end},
        {105, clause + end}, {106, clause + end}, {107, clause + end}, {0, clause + end},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlankSpelloutStructureText(c.category), c.text) << c.category;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
