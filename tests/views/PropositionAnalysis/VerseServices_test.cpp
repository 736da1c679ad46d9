// The view's small verse services: numbers, line counts, thing-list slots,
// token removal, the stored analysis text and the thing list.
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

class VerseServicesTest : public AnalysisVerseTest {};

TEST_F(VerseServicesTest, NumbersLineBreaksAndSlotLabels)
{
    // Leading blanks, a plus sign and text after the digits are accepted, so 12abc counts as 12.
    // The twenty nines exceed a 64-bit integer and must still count as positive.
    const std::pair<const char16_t*, BOOL> numbers[] = {
        {u"12abc", TRUE}, {u"0", FALSE}, {u"abc", FALSE}, {u"  7", TRUE}, {u"+3", TRUE},
        {u"-3", FALSE},   {u"", FALSE},  {u"007", TRUE},  {u"99999999999999999999", TRUE},
    };
    for (const auto& [text, positive] : numbers)
        EXPECT_EQ(CUtilitiesView::IsPositiveNumber(text), positive) << CString(text).ToUtf8();

    // Line breaks begin at 1 and 4: one before limits 2 to 4, two from 5.
    const CString lines(u"a\r\nb\r\nc");
    for (int limit = 2; limit <= 4; ++limit)
        EXPECT_EQ(CUtilitiesView::CountMatches(lines, limit), 1) << limit;
    EXPECT_EQ(CUtilitiesView::CountMatches(lines, 5), 2);
    // The limit is exclusive: the break at index 1 is not before 1.
    EXPECT_EQ(CUtilitiesView::CountMatches(lines, 1), 0);

    // Slots 1 to 9 have digits as labels and slots 10 to 35 the letters A to Z, so M is 10 + 12 =
    // 22.
    for (int slot = 1; slot <= 35; ++slot)
        EXPECT_EQ(CUtilitiesView::ThingSlotIndex(CUtilitiesView::ThingSlotLabel(slot)), slot);
    EXPECT_EQ(CUtilitiesView::ThingSlotIndex(u"M"), 22);
    EXPECT_EQ(CUtilitiesView::ThingSlotLabel(10), CString(u"A"));
    for (const char16_t* other : {u"0", u"a", u"", u"12"})
        EXPECT_EQ(CUtilitiesView::ThingSlotIndex(other), -1);
    for (int slot : {0, 36, -1})
        EXPECT_EQ(CUtilitiesView::ThingSlotLabel(slot), CString());
}

TEST_F(VerseServicesTest, RemovingATokenKeepsEveryTokenArrayAligned)
{
    SetTokens({{u"man", u"N-1A", u"~\\wd man~\\tg N-1A~\\lu man", u"homme"},
               {u"big", u"Adj-1A", u"~\\wd big~\\tg A-1A~\\lu big", u"grand"},
               {u"go", u"V-1A", u"~\\wd go~\\tg V-1A~\\lu go", u"aller"}});
    CQM1Doc& d = *m_doc;
    for (int i = 0; i < 3; ++i) {
        // The values differ by token, so an array that the removal fails to shift shows up as a
        // mismatch.
        d.TranslationTargetGlosses[i] = CString(d.TranslationTargetWords[i]) + u"_gloss";
        d.TranslationBriefGlosses[i] = CString(d.TranslationSourceWords[i]) + u"_brief";
        d.TranslationEntryIndexes[i] = 10 + i;
        d.TraceWordColors[i] = i + 1;
    }
    // Removing index 1 of 3 tokens moves index 2 down to 1 and resets index 2.
    m_view->RemoveWordAt(1, 3);
    // The second token's place now holds everything of the third.
    EXPECT_EQ(d.TranslationSourceWords[1], CString(u"go"));
    EXPECT_EQ(d.TranslationFeatures[1], CString(u"V-1A"));
    EXPECT_EQ(d.TranslationAnalysis[1], CString(u"~\\wd go~\\tg V-1A~\\lu go"));
    EXPECT_EQ(d.TranslationTargetWords[1], CString(u"aller"));
    EXPECT_EQ(d.TranslationTargetGlosses[1], CString(u"aller_gloss"));
    EXPECT_EQ(d.TranslationBriefGlosses[1], CString(u"go_brief"));
    EXPECT_EQ(d.TranslationEntryIndexes[1], 12);
    EXPECT_EQ(d.TraceWordColors[1], 3);
    // Nothing stale is left behind the shortened verse.
    EXPECT_EQ(d.TranslationSourceWords[2], CString());
    EXPECT_EQ(d.TranslationTargetWords[2], CString());
    EXPECT_EQ(d.TranslationEntryIndexes[2], -1);
    EXPECT_EQ(d.TraceWordColors[2], 0);
    EXPECT_EQ(d.TranslationSourceWords[0], CString(u"man"));

    // At the count, or out of range, nothing changes.
    m_view->RemoveWordAt(2, 2);
    m_view->RemoveWordAt(-1, 2);
    EXPECT_EQ(d.TranslationSourceWords[1], CString(u"go"));

    // The last place of a full verse is emptied, never read past.
    d.TranslationSourceWords[CQM1Doc::MaxVerseTokens - 1] = u"last";
    // The count given is five more than the arrays hold. The move has to stop at the last place,
    // whose word goes down by one before the place is cleared.
    m_view->RemoveWordAt(CQM1Doc::MaxVerseTokens - 2, CQM1Doc::MaxVerseTokens + 5);
    EXPECT_EQ(d.TranslationSourceWords[CQM1Doc::MaxVerseTokens - 2], CString(u"last"));
    EXPECT_EQ(d.TranslationSourceWords[CQM1Doc::MaxVerseTokens - 1], CString());
}

TEST_F(VerseServicesTest, TheAnalysisTextTakesItsTagLettersFromTheLabels)
{
    // Without tokens the text is empty altogether, without the bars of the thing list.
    EXPECT_EQ(m_view->BuildAnalyzedVerseText(), CString());

    // Labels and records differ on purpose. The record's c-IDp00X and the label's C-IDp00N give
    // c-IDp00N: the record's prefix with the label's letters. The label "period" holds no tag
    // letters and leaves .- as it is, and an empty label leaves an empty tag.
    SetTokens({{u"{", u"C-IDp00N", u"~\\wd ~\\tg c-IDp00X~\\lu {"},
               {u"man", u"N-1ASDA..x", u"~\\wd man~\\tg N-1A1~\\lu man~\\eg person"},
               {u".", u"period", u"~\\wd .~\\tg .-~\\lu ."},
               {u"}", u"", u"~\\wd ~\\tg ~\\lu }"}});
    m_doc->TranslationNounBuffer[1] = u"Aman";
    m_doc->TranslationNounBuffer[10] = u"Bhouse";
    // Counting one bar after each of slots 0 to 35: one for slot 0, nine from slot 1 up to slot
    // 10, and 26 for slots 10 to 35, which makes 36.
    const CString things = CString(u"~|Aman") + CString(u'|', 9) + u"Bhouse" + CString(u'|', 26);
    EXPECT_EQ(m_view->BuildAnalyzedVerseText(),
              CString(u"~\\wd ~\\tg c-IDp00N~\\lu {~\\wd man~\\tg N-1ASDA..~\\lu man~\\eg person"
                      u"~\\wd .~\\tg .-~\\lu .~\\wd ~\\tg ~\\lu }") + things);

    // An empty thing list is "~" and 36 bars.
    for (int slot = 0; slot < CQM1Doc::NounBufferSlots; ++slot)
        m_doc->TranslationNounBuffer[slot].Empty();
    const CString text = m_view->BuildAnalyzedVerseText();
    EXPECT_EQ(text.Right(37), CString(u"~") + CString(u'|', 36));
}

TEST_F(VerseServicesTest, TheThingListKeepsTheLastNounOfEachSlot)
{
    // The sense letter is at index 3 of a label and the slot at index 4. N-1BASD puts king in slot
    // 10 as Bking, and woman replaces man in slot 1. The verb, the label that ends before its slot
    // and the slot 0 fill nothing.
    SetTokens({{u"man", u"N-1A1SD"}, {u"go", u"V-1A1"}, {u"king", u"N-1BASD"},
               {u"woman", u"N-1C1SD"}, {u"odd", u"N-1A"}, {u"x", u"N-1A0"}});
    // An old entry with no noun behind it, which the rebuild has to remove.
    m_doc->TranslationNounBuffer[5] = u"Astale";
    m_view->RebuildThingList();
    EXPECT_EQ(m_doc->TranslationNounBuffer[1], CString(u"Cwoman"));
    EXPECT_EQ(m_doc->TranslationNounBuffer[10], CString(u"Bking"));
    EXPECT_EQ(m_doc->TranslationNounBuffer[5], CString());
    // A label without a slot label fills no slot of the list.
    for (int slot = 2; slot <= 35; ++slot) {
        if (slot != 10) {
            EXPECT_EQ(m_doc->TranslationNounBuffer[slot], CString()) << slot;
        }
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
