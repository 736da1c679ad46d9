/*
 * Checks a growable, signed-index array of CString through its public calls. Arrays are built from
 * literals, changed, then copied out into a vector so that the whole contents are compared at
 * once. The first tests cover sizes, bounds, insertion, growth and copying, including calls that
 * pass an array to itself. The last two cover the change count, which has to move on possible
 * writes and stay put on reads, so that a cached result can tell whether it is still current.
 */
#include "platform/afx/StringArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Taking the array as const selects the const begin and end, which leave the change count alone;
// the test of reads depends on that.
std::vector<CString> Items(const CStringArray& a)
{
    return std::vector<CString>(a.begin(), a.end());
}

CStringArray Of(std::initializer_list<const char16_t*> items)
{
    CStringArray a;
    for (const char16_t* s : items)
        a.Add(s);
    return a;
}

using V = std::vector<CString>;

TEST(CStringArray, SetSizeKeepsTheFirstElementsAndFillsWithEmpty)
{
    CStringArray a = Of({u"a", u"b", u"c"});
    // The second argument differs from call to call (-1, 10, left out) and has no effect on size
    // or contents.
    a.SetSize(5, -1);
    EXPECT_EQ(Items(a), (V{u"a", u"b", u"c", u"", u""}));
    EXPECT_EQ(a.GetUpperBound(), 4);
    a.SetSize(2, 10);
    EXPECT_EQ(Items(a), (V{u"a", u"b"}));
    a.SetSize(0);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_THROW(a.SetSize(-1), std::invalid_argument);
    // 2^62 is positive, so it passes the sign check that stops -1. The size in bytes is what
    // cannot be met, hence a different exception type.
    EXPECT_THROW(a.SetSize(INT_PTR(1) << 62), CMemoryException);
    EXPECT_TRUE(a.IsEmpty());  // a failed sizing leaves the array as it was
}

TEST(CStringArray, OutOfRangeIndexesThrow)
{
    CStringArray a = Of({u"x", u"y"});
    // Indexing through a const reference picks the const operator, so both overloads have their
    // bounds checked.
    const CStringArray& ca = a;
    EXPECT_THROW(a.GetAt(2), std::out_of_range);
    EXPECT_THROW(a.GetAt(-1), std::out_of_range);
    EXPECT_THROW(a.SetAt(2, u"z"), std::out_of_range);
    EXPECT_THROW(a.ElementAt(5), std::out_of_range);
    EXPECT_THROW(a[2], std::out_of_range);
    EXPECT_THROW(ca[-1], std::out_of_range);
    EXPECT_THROW(ca[std::numeric_limits<INT_PTR>::min()], std::out_of_range);
    EXPECT_THROW(a[std::numeric_limits<INT_PTR>::max()], std::out_of_range);
    EXPECT_THROW(a.RemoveAt(2), std::out_of_range);
    // Index 1 is valid, but 1 + 2 reaches past the size of 2. The whole range is refused rather
    // than cut to what exists.
    EXPECT_THROW(a.RemoveAt(1, 2), std::out_of_range);
    EXPECT_THROW(a.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(a.InsertAt(-1, u"z"), std::out_of_range);
    EXPECT_THROW(a.SetAtGrow(-1, u"z"), std::out_of_range);
    EXPECT_EQ(Items(a), (V{u"x", u"y"}));  // nothing changed by the failed calls

    a[0] = u"X";
    a.ElementAt(1) += u"!";
    a.SetAt(0, a.GetAt(0) + u"?");
    EXPECT_EQ(Items(a), (V{u"X?", u"y!"}));
}

TEST(CStringArray, InsertRemoveAndGrow)
{
    CStringArray a = Of({u"a", u"d"});
    a.InsertAt(1, u"b");
    a.InsertAt(2, u"c", 2);
    EXPECT_EQ(Items(a), (V{u"a", u"b", u"c", u"c", u"d"}));
    a.RemoveAt(2, 2);
    EXPECT_EQ(Items(a), (V{u"a", u"b", u"d"}));
    a.RemoveAt(0);
    a.RemoveAt(1, 1);
    // One element is left here, so index 1 equals the size. Removing zero elements there is
    // accepted, while RemoveAt(2) on a two-element array throws.
    a.RemoveAt(1, 0);
    EXPECT_EQ(Items(a), (V{u"b"}));

    a.InsertAt(3, u"e");  // past the end: grows with empty elements first
    EXPECT_EQ(Items(a), (V{u"b", u"", u"", u"e"}));
    // The argument refers into storage that the insertion shifts or reallocates, so its value must
    // be secured before the elements move.
    a.InsertAt(0, a[3]);  // an element of the array itself
    EXPECT_EQ(a.GetAt(0), u"e");

    CStringArray g;
    g.SetAtGrow(2, u"z");
    g.SetAtGrow(0, u"a");
    EXPECT_EQ(Items(g), (V{u"a", u"", u"z"}));

    CStringArray other = Of({u"1", u"2"});
    g.InsertAt(1, &other);
    EXPECT_EQ(Items(g), (V{u"a", u"1", u"2", u"", u"z"}));
    // The five elements become ten. The source grows while it is being inserted, so its count has
    // to be fixed beforehand.
    g.InsertAt(0, &g);
    EXPECT_EQ(g.GetSize(), 10);
}

TEST(CStringArray, AddAppendCopy)
{
    CStringArray a;
    EXPECT_EQ(a.Add(u"a"), 0);
    EXPECT_EQ(a.Add(CString(u"b")), 1);
    CStringArray b = Of({u"c"});
    // Append returns the index of the first element it added, which is the old size: 2 here, then
    // 3 when the array doubles itself.
    EXPECT_EQ(a.Append(b), 2);
    EXPECT_EQ(a.Append(a), 3);
    EXPECT_EQ(Items(a), (V{u"a", u"b", u"c", u"a", u"b", u"c"}));
    b.Copy(a);
    EXPECT_EQ(b.GetCount(), 6);
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(b.GetAt(5), u"c");
}

// A memo of what an array holds stands on its change count: every call that
// can change the elements moves it, even one that leaves them as they were.
TEST(CStringArray, EveryCallThatMayWriteMovesTheChangeCount)
{
    const CStringArray same = Of({u"a", u"b"});
    // Non-const indexing, GetData, begin and end hand out writable access. The array cannot see
    // whether the caller writes through it, so handing it out has to count as a change.
    const struct {
        const char* What;
        std::function<void(CStringArray&)> Call;
    } calls[] = {
        {"SetAt", [&](CStringArray& a) { a.SetAt(0, same[0]); }},
        {"SetAt of a moved text", [](CStringArray& a) { a.SetAt(1, CString(u"z")); }},
        {"element access", [](CStringArray& a) { (void)a[0]; }},
        {"ElementAt", [](CStringArray& a) { a.ElementAt(1) += u"!"; }},
        {"GetData", [](CStringArray& a) { a.GetData()[0] = u"z"; }},
        {"begin", [](CStringArray& a) { *a.begin() = u"z"; }},
        {"end", [](CStringArray& a) { a.end()[-1] = u"z"; }},
        {"SetSize", [](CStringArray& a) { a.SetSize(2); }},
        {"FreeExtra", [](CStringArray& a) { a.FreeExtra(); }},
        {"RemoveAll", [](CStringArray& a) { a.RemoveAll(); }},
        {"SetAtGrow", [](CStringArray& a) { a.SetAtGrow(4, u"e"); }},
        {"Add", [](CStringArray& a) { a.Add(CString(u"c")); }},
        {"Add of a moved text", [](CStringArray& a) { a.Add(CString(u"c").Mid(0)); }},
        {"Append", [&](CStringArray& a) { a.Append(same); }},
        {"Copy", [&](CStringArray& a) { a.Copy(same); }},
        {"InsertAt", [](CStringArray& a) { a.InsertAt(1, u"x"); }},
        {"InsertAt of an array", [&](CStringArray& a) { a.InsertAt(0, &same); }},
        {"RemoveAt", [](CStringArray& a) { a.RemoveAt(0); }},
        {"assignment", [&](CStringArray& a) { a = same; }},
        {"moving assignment", [](CStringArray& a) { a = Of({u"a", u"b"}); }},
        {"moved from", [](CStringArray& a) { CStringArray taken(std::move(a)); }},
    };
    for (const auto& call : calls) {
        // A fresh array for each call keeps one call's effect from hiding that the next one left
        // the count still.
        CStringArray a = Of({u"a", u"b"});
        const std::uint64_t before = a.ChangeCount();
        call.Call(a);
        EXPECT_NE(a.ChangeCount(), before) << call.What;
    }
}

TEST(CStringArray, ReadsLeaveTheChangeCountAndNoTwoArraysShareOne)
{
    CStringArray a = Of({u"a", u"b"});
    const CStringArray& reader = a;
    const std::uint64_t before = a.ChangeCount();
    EXPECT_EQ(reader[0] + reader.GetAt(1) + reader.ElementAt(0) + reader.GetData()[1], CString(u"abab"));
    EXPECT_EQ(Items(reader), (V{u"a", u"b"}));
    EXPECT_EQ(a.GetSize() + a.GetUpperBound() + (a.IsEmpty() ? 1 : 0), 3);
    EXPECT_EQ(a.ChangeCount(), before);

    // A copy, and an array made in the place of one gone, count apart.
    const CStringArray copy(a);
    EXPECT_NE(copy.ChangeCount(), a.ChangeCount());
    // The optional builds both arrays in the same storage. A memo that knows its array by address
    // and count would take the second for the first if the counts matched.
    std::optional<CStringArray> slot(std::in_place);
    const std::uint64_t first = slot->ChangeCount();
    slot.reset();
    slot.emplace();
    EXPECT_NE(slot->ChangeCount(), first);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
