// Constituent positions and the stored texts of structures: what each stored
// form reads into, what it writes back, capacities and damaged texts.
#include "editors/Frame/PositionCommands.h"
#include "editors/Frame/StructurePositions.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A stored line is source word, features and target words, split by "~|" and ended by CR LF. The
// closing "}" has no features and no target words, so its separators stand side by side.
const char16_t* const Empty = u"{~|c-~|\r\n}~|~|\r\n";

TEST(StructurePositions, FeatureCopyingTextsReadAndWriteBack)
{
    struct Case {
        const char16_t* stored;
        // -1 means unset: a text without the "**" prefix gives it, and so does a prefix part that
        // is no number.
        int source, destination;
        std::vector<ConstituentPosition> positions;
        // Null where the text must come back exactly as it was stored.
        const char16_t* written;  // with the prefix when the stored text has one
    };
    // In the third case "V-~!~walk" stays one field: "~!~" inside the features is not taken for
    // the "~|" that ends them.
    const Case cases[] = {
        // The demo rule: lines without their last separator, the last without CR LF.
        {u"1**2**{~|c-\r\n.~|N-\r\n.~|V-\r\n}~|", 1, 2,
            {{u"{", u"c-", u""}, {u".", u"N-", u""}, {u".", u"V-", u""}, {u"}", u"", u""}},
            u"1**2**{~|c-~|\r\n.~|N-~|\r\n.~|V-~|\r\n}~|~|\r\n"},
        {Empty, -1, -1, {{u"{", u"c-", u""}, {u"}", u"", u""}}, Empty},
        {u"3**5**{~|c-~|\r\n0----~|N-a,,b~|17,204,9\r\n0----~|V-~!~walk~|-4\r\n}~|~|\r\n", 3, 5,
            {{u"{", u"c-", u""}, {u"0----", u"N-a,,b", u"17,204,9"}, {u"0----", u"V-~!~walk", u"-4"},
                {u"}", u"", u""}},
            nullptr},
        {u"-1**-1**", -1, -1, {}, u"-1**-1**"},
        // Damaged: a line without separators, a number that is not one.
        {u"x**4**abc\r\n", -1, 4, {{u"abc", u"", u""}}, u"-1**4**abc~|~|\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.stored).ToUtf8());
        StructurePositions positions(50);
        // Both start at 0 so that an expected -1 shows the reader stored it, and not that it left
        // the variable alone.
        int source = 0, destination = 0;
        EXPECT_TRUE(ReadFeatureCopyingStructureText(c.stored, positions, source, destination));
        EXPECT_EQ(source, c.source);
        EXPECT_EQ(destination, c.destination);
        // An assertion, because the loop below indexes the expected vector by the count that was
        // read; a longer result would run past its end.
        ASSERT_EQ(positions.Count(), static_cast<int>(c.positions.size()));
        for (int k = 0; k < positions.Count(); ++k)
            EXPECT_EQ(positions.At(k), c.positions[static_cast<std::size_t>(k)]) << k;
        // The writer doesn't decide on the prefix itself. Empty holds no "**", so it is written
        // without one, although source and destination are both -1; "-1**-1**" has one and keeps
        // it.
        const bool prefix = CString(c.stored).Find(u"**") >= 0;
        // The values just read are written back, so the damaged "x**4**" returns as "-1**4**": the
        // reading has normalised it.
        EXPECT_EQ(WriteFeatureCopyingStructureText(positions, source, destination, prefix),
            c.written ? c.written : c.stored);
    }
}

TEST(StructurePositions, CliticTextsWriteANotPresentWordWithACaretButKeepABoundarysStar)
{
    StructurePositions positions(100);
    // The text has both kinds of star: "*(" and "*)" hold theirs in the stored form, while the
    // word is stored with "^" and gets its star on reading.
    ASSERT_TRUE(ReadCliticStructureText(u"{~|c-~|\r\n*(~|n-,,~|-1\r\n^0----~|N-~|17\r\n*)~|~|-1\r\n}~|~|\r\n",
        positions));
    EXPECT_EQ(positions.At(1).SourceWord, u"*(");
    EXPECT_EQ(positions.At(2).SourceWord, u"*0----");
    // Only the word's star turns back into "^". Changing every leading star would store "^(" for
    // "*(" and alter the boundary.
    EXPECT_EQ(WriteCliticStructureText(positions),
        u"{~|c-~|\r\n*(~|n-,,~|-1\r\n^0----~|N-~|17\r\n*)~|~|-1\r\n}~|~|\r\n");
    EXPECT_EQ(positions.At(2).SourceWord, u"*0----") << "writing leaves the positions as they are";
}

TEST(StructurePositions, CapacitiesAreCheckedOnReadingAndInserting)
{
    CString text;
    // 51 lines, one more than the structure below can hold.
    for (int k = 0; k < 51; ++k)
        text += u"0----~|N-~|1\r\n";
    StructurePositions positions(50);
    // False reports the line that found no place, yet the 50 lines before it are kept.
    EXPECT_FALSE(positions.ReadLines(text));
    EXPECT_EQ(positions.Count(), 50);
    // The refusal must come before anything is shifted: position 0 still holds the old word
    // afterwards.
    EXPECT_FALSE(positions.Insert(0, {u"{", u"c-", u""})) << "a full structure takes no more";
    EXPECT_EQ(positions.At(0).SourceWord, u"0----");

    // Two boundaries in four places leave room, so the refusals further down come from the index
    // and not from the capacity.
    StructurePositions small(4);
    ASSERT_TRUE(small.ReadLines(Empty));
    // The mark is set on "}", which the insertion at 1 pushes to 2.
    small.Mark(1) = 1;
    EXPECT_TRUE(small.Insert(1, {u"0----", u"N-", u"17"}));
    EXPECT_EQ(small.Count(), 3);
    EXPECT_EQ(small.At(1).TargetWords, u"17");
    EXPECT_EQ(small.At(2).SourceWord, u"}");
    EXPECT_EQ(small.Mark(2), 1) << "a mark moves with its position";
    // Three positions are in use now; 4 would leave a gap at 3.
    EXPECT_FALSE(small.Insert(4, {})) << "past the positions in use";
    EXPECT_FALSE(small.Insert(-1, {}));
    // With "{" gone the word 17 moves to 0 and "}" to 1. The place left over at 2 must read as a
    // blank position, and it can't be removed, as the count is 2.
    EXPECT_TRUE(small.Remove(0));
    EXPECT_EQ(small.At(0).TargetWords, u"17");
    EXPECT_EQ(small.At(2), ConstituentPosition{});
    EXPECT_FALSE(small.Remove(2));
}

TEST(StructurePositions, TagPrefixesNameTheirCategoryExactly)
{
    // Case decides: "C-" is 6 but "c-" is 105, and "N-" is 1 but "n-" is 101. The hyphen is needed
    // too, so a bare "N" gives 0, the answer for no category. What follows the hyphen doesn't
    // count.
    const std::pair<const char16_t*, int> cases[] = {{u"N-a,,b", 1}, {u"c-", 105}, {u"j-,", 103}, {u"C-", 6},
        {u"r-", 8}, {u"n-,,", 101}, {u"---", 0}, {u"", 0}, {u"N", 0}, {u"x-", 0}};
    for (const auto& [features, category] : cases)
        EXPECT_EQ(CategoryFromLabel(features), category) << CString(features).ToUtf8();
    // The way back from number to prefix; a number without a prefix gives an empty text.
    EXPECT_EQ(WordTagPrefix(7), u"p-");
    EXPECT_EQ(WordTagPrefix(0), u"");
    EXPECT_EQ(WordTagPrefix(9), u"");
}

TEST(StructurePositions, StoredListsSplitIntoTheirSlotsAndJoinWithoutEmptySlots)
{
    // Starts as true so that the false expected below shows that the call clears the flag.
    bool overflow = true;
    // The result has as many entries as slots were asked for, here 3 items and 97 empty texts, so
    // a caller can index any slot.
    const std::vector<CString> three = SplitStoredList(u"a>|<b>|<c>|<", u">|<", 100, &overflow);
    ASSERT_EQ(three.size(), 100u);
    EXPECT_EQ(three[0], u"a");
    EXPECT_EQ(three[2], u"c");
    EXPECT_EQ(three[3], u"");
    EXPECT_EQ(three[99], u"");
    EXPECT_FALSE(overflow);
    // The last item counts even when no separator follows it.
    EXPECT_EQ(SplitStoredList(u"one-*-last", u"-*-", 3), (std::vector<CString>{u"one", u"last", u""}));
    SplitStoredList(u"a^b^c^", u"^", 2, &overflow);
    EXPECT_TRUE(overflow) << "more items than slots are reported";
    // Every item kept is followed by a separator, the last one too. Skipping the empty slot moves
    // "c" up: splitting the joined text again puts it in slot 1, not 2.
    EXPECT_EQ(JoinStoredList({u"a", u"", u"c"}, u">|<"), u"a>|<c>|<");
    EXPECT_EQ(FindStructureSeparator(u"big ~| house"), u"~|");
    // Of a CR LF the CR is met first, and it alone is returned.
    EXPECT_EQ(FindStructureSeparator(u"two\r\nlines"), u"\r");
    EXPECT_EQ(FindStructureSeparator(u"plain"), u"");
}

TEST(StructurePositions, TheSourceAndDestinationStayOnTheirConstituents)
{
    struct Case {
        const char* what;
        bool insert;
        int at;
        int source, destination;  // 3 and 5 before
    };
    // An insertion at or before an index raises it by one: at 3 the source goes from 3 to 4. A
    // removal before it lowers it by one, and a removal of the constituent itself gives -1.
    const Case cases[] = {
        {"insert before both", true, 2, 4, 6},
        {"insert at the source", true, 3, 4, 6},
        {"insert after both", true, 6, 3, 5},
        {"remove before both", false, 1, 2, 4},
        {"remove the source", false, 3, -1, 4},
        {"remove between", false, 4, 3, 4},
        {"remove after both", false, 6, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int source = 3, destination = 5;
        // Both indexes go through the same call, each on its own, so neither depends on what
        // happened to the other.
        for (int* p : {&source, &destination})
            c.insert ? KeepPositionOnInsert(c.at, *p) : KeepPositionOnRemove(c.at, *p);
        EXPECT_EQ(source, c.source);
        EXPECT_EQ(destination, c.destination);
    }
    // An unset index belongs to no constituent, so a change at 0 must not turn it into 0 or -2.
    int none = -1;
    KeepPositionOnInsert(0, none);
    KeepPositionOnRemove(0, none);
    EXPECT_EQ(none, -1);
}

TEST(StructurePositions, AddWordTogglesOneEntryIdWithoutConfusingPrefixes)
{
    // Entries are compared whole: "7" is not found inside "17", so it is added and gives "17,7".
    // Taking 204 out of "17,204,9" leaves one comma, "17,9", and taking out the first entry leaves
    // none in front.
    const std::tuple<const char16_t*, const char16_t*, const char16_t*> cases[] = {
        {u"", u"17", u"17"}, {u"17", u"204", u"17,204"}, {u"17,204", u"17", u"204"}, {u"204", u"204", u""},
        {u"7,17", u"7", u"17"}, {u"17", u"7", u"17,7"}, {u"17,204,9", u"204", u"17,9"}};
    for (const auto& [list, id, result] : cases)
        EXPECT_EQ(ToggleTargetEntry(list, id), result) << CString(list).ToUtf8() << " " << CString(id).ToUtf8();
}

TEST(StructurePositions, InitialStructuresOfEachEditor)
{
    const auto lines = [](const StructurePositions& p) { return p.WriteLines(); };
    StructurePositions input(50);
    InitFeatureCopyingInput(input);
    EXPECT_EQ(lines(input), u"{~|c-~|\r\n}~|~|\r\n");

    StructurePositions optional(100);
    InitCliticOptionalStructure(optional, 101);
    EXPECT_EQ(lines(optional), u"{~|c-~|\r\n(~|n-~|\r\n~|N-~|\r\n)~|~|\r\n}~|~|\r\n");
    // The same object is filled again, so each call has to replace the former content. After 105,
    // which has no phrase, only the two clause boundaries may remain of the five positions.
    InitCliticOptionalStructure(optional, 104);
    EXPECT_EQ(optional.At(2).Features, u"a-");
    InitCliticOptionalStructure(optional, 105);
    EXPECT_EQ(lines(optional), u"{~|c-~|\r\n}~|~|\r\n");

    // Capacity 8 is just what the structure with a phrase needs: two clause and two phrase
    // boundaries, the marked position and three "---" places.
    StructurePositions clitic(8);
    InitCliticStructure(clitic, 102);
    EXPECT_EQ(lines(clitic),
        u"{~|c-~|\r\n(~|v-~|\r\n~|~|\r\n~|---~|---\r\n~|---~|---\r\n~|---~|---\r\n)~|~|\r\n}~|~|\r\n");
    EXPECT_EQ(clitic.Mark(2), 1);
    InitCliticStructure(clitic, 105);
    // Without the phrase boundaries "}" moves from 7 to 5, but the count stays 8 with blank
    // positions behind it. The mark follows its position from 2 to 1.
    EXPECT_EQ(clitic.Count(), 8);
    EXPECT_EQ(clitic.Mark(1), 1);
    EXPECT_EQ(clitic.Mark(2), 0);
    EXPECT_EQ(clitic.At(5).SourceWord, u"}");
    EXPECT_EQ(clitic.At(6), ConstituentPosition{});
}

TEST(PositionCommands, InsertAddAndDeleteKeepTheSourceAndDestinationOnTheirConstituents)
{
    StructurePositions positions(50);
    int source = -1, destination = -1;
    // Read as 0 "{", 1 N, 2 A, 3 the noun 17, 4 P, 5 V, 6 "}"; the indexes expected below are
    // traced from here.
    ASSERT_TRUE(ReadFeatureCopyingStructureText(
        u"3**5**{~|c-~|\r\n.~|N-~|\r\n.~|A-~|\r\n0----~|N-~|17\r\n.~|P-~|\r\n.~|V-~|\r\n}~|~|\r\n", positions,
        source, destination));
    ASSERT_EQ(source, 3);
    // An empty answer means done; any other text is the refusal to show. The insertion at 2 lies
    // before both, so 3 and 5 become 4 and 6.
    ASSERT_EQ(InsertWordConstituent(positions, 2, 7, u"40", &source, &destination), u"");
    EXPECT_EQ(positions.At(2), (ConstituentPosition{u"0----", u"p-", u"40"}));
    EXPECT_EQ(source, 4);
    EXPECT_EQ(destination, 6);
    // Place 7 is now that of "}", so the new word goes between V and the boundary. The typed word
    // has no entry id: it is kept in the features after "~!~", with -4 as its target.
    ASSERT_EQ(InsertNewWordConstituent(positions, 7, u"N-", u"walker", &source, &destination), u"");
    EXPECT_EQ(positions.At(7), (ConstituentPosition{u"0----", u"N-~!~walker", u"-4"}));
    EXPECT_EQ(destination, 6) << "an insertion after it leaves it";

    // Deleting before the destination moves it; deleting the source unsets it.
    EXPECT_EQ(DeletePosition(positions, 1, false, &source, &destination), u"");
    EXPECT_EQ(source, 3);
    EXPECT_EQ(destination, 5);
    EXPECT_EQ(positions.At(source).TargetWords, u"17") << "the source is still the noun 17";
    // Removing place 3 also lowers the destination from 5 to 4, where V now stands.
    EXPECT_EQ(DeletePosition(positions, source, false, &source, &destination), u"");
    EXPECT_EQ(source, -1);
    EXPECT_EQ(positions.At(destination).Features, u"V-");
    const int count = positions.Count();
    EXPECT_EQ(DeletePosition(positions, 0, false, &source, &destination),
        u"You can't delete the opening and closing clause boundaries.");
    // The flag picks the wording, "or" here against "and" above. The index pointers may be null
    // when no source or destination is kept.
    EXPECT_EQ(DeletePosition(positions, count - 1, true, nullptr, nullptr),
        u"You can't delete the opening or closing clause boundaries.");
    EXPECT_EQ(DeletePosition(positions, -1, false, &source, &destination),
        u"You must select a word by clicking on it before you can delete it.");
    EXPECT_EQ(positions.Count(), count);

    // A full structure takes no word.
    StructurePositions full(2);
    InitFeatureCopyingInput(full);
    EXPECT_EQ(InsertWordConstituent(full, 1, 1, u"3", nullptr, nullptr),
        u"This structure already holds 2 constituents, as many as it can.  Please delete one before you insert "
        u"another.");
    EXPECT_EQ(full.Count(), 2);
    // A typed word holding a separator of the stored text is refused, naming it.
    StructurePositions room(5);
    // Three places are free, so only the typed text can be the reason for the refusals.
    InitFeatureCopyingInput(room);
    EXPECT_EQ(InsertNewWordConstituent(room, 1, u"N-", u"big~|house", nullptr, nullptr),
        u"A word in a rule's structure can't hold \"~|\".  Please type the word without it.");
    EXPECT_EQ(InsertNewWordConstituent(room, 1, u"N-", u"two\r\nlines", nullptr, nullptr),
        u"A word in a rule's structure can't hold a line break.  Please type the word without it.");
    EXPECT_EQ(room.Count(), 2);

    // Add Word: the marker comes with the first entry and goes with the last.
    ConstituentPosition word{u"", u"N-", u""};
    // One position goes through all four steps, so their order matters: 17 is added, 204 is added,
    // 17 is taken out, 204 is taken out.
    for (const auto& [id, words, marker] : {std::tuple{u"17", u"17", u"0----"}, std::tuple{u"204", u"17,204", u"0----"},
             std::tuple{u"17", u"204", u"0----"}, std::tuple{u"204", u"", u""}}) {
        ToggleWordEntry(word, id);
        EXPECT_EQ(word.TargetWords, words);
        EXPECT_EQ(word.SourceWord, marker);
    }
}

}  // namespace

TEST(StructurePositions, BracketsPairByKindAndTheFirstUnpairedOneIsNamed)
{
    struct Case {
        std::vector<CString> markers;
        // One level for each marker. "{" adds none to what it holds, while "[" and "(" add one
        // each, so a word in a phrase inside "[" is at 2.
        std::vector<int> inner;
        // Index from 0 of the bracket to name, or -1 when all pair. A closing bracket that meets
        // another kind open names the innermost open one: with "(" at 1, 2 and 3 and one ")", that
        // is 2. At the end of the list the outermost open one is named.
        int unpaired;
    } cases[] = {
        // { [ ( N ) ( V ) ] }: the phrases one level in, their words two.
        {{u"{", u"[", u"(", u"0----", u")", u"(", u"*(", u"*)", u")", u"]", u"}"}, {0, 0, 1, 2, 1, 1, 2, 2, 1, 0, 0},
            -1},
        // Three phrases opened and one closed: each drawn inside the one before.
        {{u"{", u"(", u"(", u"(", u")", u"}"}, {0, 0, 1, 2, 2, 0}, 2},
        {{u"{", u"(", u"}"}, {0, 0, 0}, 1},          // "}" comes while a "(" is open
        {{u"{", u")", u"}"}, {0, 0, 0}, 1},          // ")" closes nothing
        {{u"{", u"[", u"(", u"]", u")", u"}"}, {0, 0, 1, 0, 0, 0}, 2},  // crossed
        {{u"{", u"[", u"]", u"("}, {0, 0, 0, 0}, 0},  // "{" never closed comes first
        {{u"|", u"{", u"}", u"|"}, {0, 0, 0, 0}, -1},  // a paragraph's clauses
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(k++);
        const BracketNesting n = NestBrackets(c.markers);
        EXPECT_EQ(n.Inner, c.inner);
        EXPECT_EQ(n.Unpaired, c.unpaired);
        // The refusal and the nesting must agree: a text exactly when some bracket is unpaired.
        EXPECT_EQ(UnpairedBracketRefusal(c.markers).IsEmpty(), c.unpaired < 0);
    }
    // The message counts places from 1, so index 2 is place 3.
    EXPECT_EQ(UnpairedBracketRefusal({u"{", u"(", u"(", u"(", u")", u"}"}),
        u"The \"(\" at place 3 of the structure is never closed.  Please add its \")\" or delete it before you save "
        u"the rule.");
    // The star of a clitic boundary is left out: "*)" pairs, and is named, as ")".
    EXPECT_EQ(UnpairedBracketRefusal({u"{", u"*)", u"}"}),
        u"The \")\" at place 2 of the structure closes no bracket of its kind.  Please delete it or add the bracket "
        u"it closes before you save the rule.");
    EXPECT_EQ(UnpairedBracketRefusal({u"{", u"[", u"(", u")"}),
        u"The \"{\" at place 1 of the structure is never closed.  Please add its \"}\" or delete it before you save "
        u"the rule.");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
