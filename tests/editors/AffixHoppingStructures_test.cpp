// The affix-hopping rule's stored structures and table, and the structure
// grid's editing of one structure, without a window.
#include "editors/AffixHopping/AffixHoppingStructures.h"
#include "editors/AffixHopping/AffixHoppingTable.h"
#include "editors/Frame/StructurePositions.h"
#include "editors/Frame/PositionCommands.h"
#include "editors/AffixHopping/StructureGridDrawing.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The constituents as "word|features|targets" items.
std::vector<CString> Shape(const StructurePositions& p)
{
    // An empty part still leaves its bars, so a lone opening bracket reads "(||" and a word slot
    // with only a feature reads "|P-|".
    std::vector<CString> items;
    for (int i = 0; i < p.Count(); ++i)
        items.push_back(p.At(i).SourceWord + u"|" + p.At(i).Features + u"|" + p.At(i).TargetWords);
    return items;
}

StructurePositions Blank(int category)
{
    // The capacity given here is what IsFull later measures against; the set-up call then fills
    // the empty list with the category's starting constituents.
    StructurePositions p(AffixHoppingConstituents);
    SetUpBlankAffixHoppingStructure(p, category);
    return p;
}

}  // namespace

TEST(AffixHoppingStructures, TheBlankStructureOfEachCategory)
{
    // Category 2 starts with five constituents, indexes 0 to 4: {, (, the V- word, ) and }. The
    // index-based tests below rely on this layout. Each is stored as word~|features~|targets plus
    // a line break, and empty parts keep their separators.
    EXPECT_EQ(WriteCliticStructureText(Blank(2)), u"{~|c-~|\r\n(~|v-~|\r\n~|V-~|\r\n)~|~|\r\n}~|~|\r\n");
    EXPECT_EQ(Shape(Blank(5))[1], u"(|n-|");
    EXPECT_EQ(Shape(Blank(5))[2], u"|P-|");
    EXPECT_EQ(Shape(Blank(6))[1], u"(||");
    EXPECT_EQ(Shape(Blank(8))[2], u"|r-|");
    EXPECT_EQ(Shape(Blank(9))[2], u"||");
}

TEST(AffixHoppingStructures, OnlyChangedSlotsAreStoredAndReadBackFromTheFirstSlot)
{
    const CString blank = u"{~|c-~|\r\n}~|~|\r\n";
    AffixHoppingStructureList list;
    list.Slots[0] = blank;
    list.Slots[1] = u"A";
    list.Slots[3] = u"B";
    // Slot 0 equals the blank and slot 2 is empty, so both are skipped and nothing in the text
    // records the gaps. Reading therefore packs the entries: A moves from slot 1 to 0, B from slot
    // 3 to 1.
    EXPECT_EQ(list.Build(blank), u"A-*-B-*-");
    EXPECT_EQ(list.Count(blank), 2);
    EXPECT_EQ(AffixHoppingStructureList().Count(blank), 1) << "no structure counts as one";

    AffixHoppingStructureList read;
    EXPECT_TRUE(read.Parse(u"A-*-B"));  // a last entry without its end
    EXPECT_EQ(read.Slots[0], u"A");
    EXPECT_EQ(read.Slots[1], u"B");
    EXPECT_EQ(read.Slots[2], u"");

    // More than ten entries: the eleventh on are kept for the save.
    CString eleven;
    for (int k = 0; k < 11; ++k)
        eleven += CString(static_cast<char16_t>(u'a' + k)) + u"-*-";
    // False here doesn't mean nothing was read: the first ten entries fill the slots, with j in
    // slot 9, and Build still writes the eleventh. The A and B from the earlier Parse are
    // replaced.
    EXPECT_FALSE(read.Parse(eleven));
    EXPECT_EQ(read.Slots[9], u"j");
    EXPECT_EQ(read.Build(blank), eleven);
}

TEST(AffixHoppingStructures, ANotPresentWordKeepsItsStarOnlyOnAnInsertedBracket)
{
    // In this blank, index 2 is the N- word and index 3 its closing bracket. A star standing alone
    // is written as ^ and turned back into * on reading, while the star of "*)" is written
    // unchanged.
    StructurePositions p = Blank(1);
    p.At(2).SourceWord = u"*";
    p.At(3).SourceWord = u"*)";
    p.At(3).TargetWords = u"-1";
    const CString text = WriteCliticStructureText(p);
    EXPECT_NE(text.Find(u"^~|N-~|\r\n"), -1);
    EXPECT_NE(text.Find(u"*)~|~|-1\r\n"), -1);
    StructurePositions back(AffixHoppingConstituents);
    ASSERT_TRUE(ReadCliticStructureText(text, back));
    EXPECT_EQ(back.At(2).SourceWord, u"*");
}

TEST(AffixHoppingStructures, BracketModesPlacePairsInOrder)
{
    StructurePositions p = Blank(2);
    // PlaceBracket changes both variables, so they must be carried from one click to the next.
    // Opening a noun phrase moves mode to 4, which waits for the closing bracket; closing it
    // restores ModeNounPhrase.
    int mode = ModeNounPhrase, opened = -1;
    EXPECT_EQ(PlaceBracket(p, 3, mode, opened), u"");
    EXPECT_EQ(mode, 4);
    // The new bracket takes the index given, pushing the old ) from 3 to 4. The refused close at 2
    // lies before this opening and leaves mode waiting, so the close at 4 can still complete the
    // pair.
    EXPECT_EQ(Shape(p)[3], u"(|n-,,|-1");
    // A closing bracket before its opening one is refused.
    EXPECT_NE(PlaceBracket(p, 2, mode, opened), u"");
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(PlaceBracket(p, 4, mode, opened), u"");
    EXPECT_EQ(mode, ModeNounPhrase);
    EXPECT_EQ(Shape(p)[4], u")||-1");

    mode = ModeSubordinateClause;
    EXPECT_EQ(PlaceBracket(p, 1, mode, opened), u"");
    EXPECT_EQ(PlaceBracket(p, 2, mode, opened), u"");
    EXPECT_EQ(PlaceBracket(p, 3, mode, opened), u"");
    EXPECT_EQ(Shape(p)[1], u"[|c-,,,|-1");
    EXPECT_EQ(Shape(p)[2], u"]||-1");
    EXPECT_EQ(Shape(p)[3], u"[|c-,,,|-1") << "a third click opens again";

    // The hundred-and-first constituent is refused.
    StructurePositions full = Blank(2);
    // Inserting at 2 keeps the clause boundaries at the two ends while the list fills.
    while (!full.IsFull())
        full.Insert(2, {CString(), u"V-", CString()});
    mode = ModeVerbPhrase;
    EXPECT_NE(PlaceBracket(full, 2, mode, opened), u"");
    EXPECT_EQ(full.Count(), AffixHoppingConstituents);
}

TEST(AffixHoppingStructures, NotPresentAndOptionalCoverABracketToItsPartner)
{
    StructurePositions p(AffixHoppingConstituents);
    // Inserting at Count() appends, giving indexes 0 to 7, with the [ ] pair at 2 and 4 nested
    // inside the ( ) pair at 1 and 5.
    for (const char16_t* w : {u"{", u"(", u"[", u"", u"]", u")", u"", u"}"})
        p.Insert(p.Count(), {w, CString(), CString()});
    // Marking the ( at 1 stars everything through its partner at 5, including the inner pair and
    // the empty word; index 6 lies outside and stays bare.
    ToggleConstituentMark(p, 1, u'*');
    EXPECT_EQ(Shape(p), (std::vector<CString>{u"{||", u"*(||", u"*[||", u"*||", u"*]||", u"*)||", u"||", u"}||"}));
    ToggleConstituentMark(p, 2, u'&');
    EXPECT_EQ(p.At(2).SourceWord, u"&*[");
    EXPECT_EQ(p.At(4).SourceWord, u"&*]");
    // The second star toggle clears the same span, 1 to 5, but only the star: "&*[" becomes "&[".
    ToggleConstituentMark(p, 1, u'*');
    EXPECT_EQ(p.At(1).SourceWord, u"(");
    EXPECT_EQ(p.At(2).SourceWord, u"&[") << "the other mark stays";
    EXPECT_EQ(p.At(5).SourceWord, u")");
    // The brackets at 2 and 4 still carry their & here, so matching has to look past marks. A
    // constituent that is no bracket gives -1.
    EXPECT_EQ(MatchingBracket(p, 4), 2);
    EXPECT_EQ(MatchingBracket(p, 3), -1);
}

TEST(AffixHoppingStructures, DeletingKeepsTheBoundariesAndTakesABracketAlone)
{
    StructurePositions p = Blank(2);
    // An index of -1 stands for no selection. Each refusal returns its message, and an empty
    // string means the deletion was done.
    EXPECT_EQ(DeleteConstituent(p, -1), u"You must select a word by clicking on it before you can delete it.");
    EXPECT_EQ(DeleteConstituent(p, 0), u"You can't delete the opening or closing clause boundaries.");
    EXPECT_EQ(DeleteConstituent(p, 4), u"You can't delete the opening or closing clause boundaries.");
    EXPECT_EQ(DeleteConstituent(p, 3), u"");
    EXPECT_EQ(Shape(p), (std::vector<CString>{u"{|c-|", u"(|v-|", u"|V-|", u"}||"})) << "the ( stays without its )";
    // Places in the message count from 1, so the ( at index 1 is reported as place 2.
    EXPECT_EQ(UnpairedBracketRefusal(PositionMarkers(p)),
              u"The \"(\" at place 2 of the structure is never closed.  Please add its \")\" or delete it before you "
              u"save the rule.");
    EXPECT_EQ(DeleteConstituent(p, 1), u"");
    EXPECT_EQ(Shape(p), (std::vector<CString>{u"{|c-|", u"|V-|", u"}||"}));
    EXPECT_EQ(UnpairedBracketRefusal(PositionMarkers(p)), u"");
}

TEST(AffixHoppingStructures, AddWordTogglesAnEntryAndTheWordMarker)
{
    ConstituentPosition word{CString(), u"V-", CString()};
    // The marker goes into the source word and the entry into the target words; toggling the same
    // entry again must clear both.
    ToggleWordEntry(word, u"12");
    EXPECT_EQ(word.SourceWord, u"0----");
    EXPECT_EQ(word.TargetWords, u"12");
    ToggleWordEntry(word, u"12");
    EXPECT_EQ(word.SourceWord, u"");
    EXPECT_EQ(word.TargetWords, u"");
}

TEST(AffixHoppingTable, TheStoredTableRoundTripsAndRefusesOverLimits)
{
    AffixHoppingTable t;
    t.General = u"^P,^";
    t.RowLabels = {u"Singular@S,^^", u"Plural@P,^^"};
    t.HeadingWidth = 120;
    t.ColumnWidths = {100, 80};
    t.ColumnLabels = {u"General Form@", u"Past@^^"};
    t.Cells = {u"a", u"", u"b", u"c d"};
    const CString stored = t.Write();
    // After the general part and >|< come the row count, column count, row labels, heading width,
    // a width and label for each column, then the cells. An empty cell still writes its bar, which
    // keeps later cells in position.
    EXPECT_EQ(stored, u"^P,^>|<2|2|Singular@S,^^|Plural@P,^^|120|100|General Form@|80|Past@^^|a||b|c d|");
    AffixHoppingTable back;
    ASSERT_TRUE(back.Read(stored));
    EXPECT_EQ(back, t);

    // Short rows read as empty cells; counts past the limits are refused.
    ASSERT_TRUE(back.Read(u">|<1|2||0|100|A@|100|B@|x|"));
    EXPECT_EQ(back.Cell(0, 0), u"x");
    EXPECT_EQ(back.Cell(0, 1), u"");
    EXPECT_FALSE(back.Read(u">|<21|1|"));
    EXPECT_FALSE(back.Read(u">|<1|51|"));
    // A refused read leaves the table empty; the row from the successful read above is gone.
    EXPECT_EQ(back.RowCount(), 0);

    // Each comment ends in ^, so an empty one adds a bare ^, and bars inside a comment pass
    // through untouched. Splitting pads to the count asked for: three stored comments give four
    // entries, the last empty.
    EXPECT_EQ(AffixHoppingTable::JoinComments({u"x|1,1", u"", u"y|"}, 1, 2), u"x|1,1^^");
    EXPECT_EQ(AffixHoppingTable::SplitComments(u"x|1,1^^y|^", 4),
        (std::vector<CString>{u"x|1,1", u"", u"y|", u""}));
}

TEST(StructureGridTips, LinesWrapAtBlanksAndKeepTheirFirstCharacter)
{
    // One pixel per character, lines up to 10 wide.
    const auto width = [](const CString& s) { return s.GetLength(); };
    // The break falls before the blank, which then starts the next line: "Number:" and " Plural"
    // are 7 wide each, hence Width 7. The last line also gains a line break the input lacked.
    WrappedStructureTip tip = WrapStructureTip(u"Number: Plural\r\nshort", 10, width);
    EXPECT_EQ(tip.Text, u"Number:\r\n Plural\r\nshort\r\n");
    EXPECT_EQ(tip.Lines, 3);
    EXPECT_EQ(tip.Width, 7);
    tip = WrapStructureTip(u"Extraordinarily long", 10, width);
    EXPECT_EQ(tip.Text, u"Extraordinarily\r\n long\r\n") << "a word wider than a line stands alone, whole";
    EXPECT_EQ(WrapStructureTip(CString(), 10, width).Lines, 0);
}

TEST(StructureGridTips, TargetMarkersBecomeRunsCountedAsTheBoxCounts)
{
    const MarkedText marked = StripTargetMarkers(u"  3. <TRG>go<>  - move\r\n  5. <TRG>be<>\r\n");
    EXPECT_EQ(marked.Text, u"  3. go  - move\r\n  5. be\r\n");
    // Runs give start and end, the end exclusive, in the text without markers. The first line has
    // 15 characters and its break counts as one, so the second starts at 16 and "be", five further
    // on, at 21; counting \r\n as two would shift it to 22.
    EXPECT_EQ(marked.Runs, (std::vector<std::pair<long, long>>{{5, 7}, {21, 23}})) << "a line break is one";
}

}  // namespace ZARN_UNITY_ID
}  // namespace
