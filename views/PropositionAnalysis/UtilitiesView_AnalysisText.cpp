// The verse in the working arrays as its stored analysis text, and its thing
// list.
#include <algorithm>

#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

// The result is the stored form of a verse: the records of all its tokens joined without a
// separator, then "~", then the thing list between bars. Only the tag letters are refreshed on the
// way; the arrays themselves are not changed. A verse without tokens gives an empty string, not a
// bare "~" with empty slots.
CString CUtilitiesView::BuildAnalyzedVerseText()
{
    CQM1Doc& d = *Document;
    // WordCount and the array size can differ, so the smaller one bounds the loop and GetAt stays
    // inside the array.
    const int count = std::min<int>(WordCount, static_cast<int>(d.TranslationAnalysis.GetSize()));
    if (count <= 0)
        return CString();
    CString text;
    for (int i = 0; i < count; ++i) {
        const CString& record = d.TranslationAnalysis.GetAt(i);
        const int category = GetTagCategory(record);
        // Records with category 100 or a category below 1 are copied as they stand, because the
        // tag splicing below applies to the other categories alone.
        if (category < 1 || category == 100) {
            text.Append(record);
            continue;
        }
        // The tag's letters come from the token's label, which the editing
        // commands change; the prefix and the other fields stay the record's.
        const int tagAt = record.Find(u"~\\tg ") + 5;
        // The letters are what follows the label's first "-", up to and including its last "."; a
        // label "N-1AX.foo" gives "1AX.". Without a "." everything after the dash is used, and
        // without a dash the search gives -1, so Mid starts at 0 and takes the whole label.
        CString letters;
        if (i < d.TranslationFeatures.GetSize()) {
            const CString& label = d.TranslationFeatures.GetAt(i);
            letters = label.Mid(label.Find(u'-') + 1);
            const int lastDot = letters.ReverseFind(u'.');
            if (lastDot >= 0)
                letters = letters.Left(lastDot + 1);
        }
        // The two characters after the tag marker are the prefix and come from the record. The old
        // letters run from there to the next "~\", which opens the following field. If there is
        // none, the tag was the last field and the record ends with the new letters.
        const int rest = record.Find(u"~\\", tagAt + 2);
        text.Append(record.Left(tagAt + 2));
        text.Append(letters);
        if (rest >= 0)
            text.Append(record.Mid(rest));
    }
    text.Append(u"~");
    // Each slot writes its bar even when it is empty or lies beyond the buffer, so an entry's
    // position between the bars tells its slot number. With entries only in slots 1 and 3 the text
    // goes "~|first||third|" and on. Slot 0 is left out.
    for (int slot = 1; slot <= kThingSlots; ++slot) {
        text.Append(u"|");
        if (slot < d.TranslationNounBuffer.GetSize())
            text.Append(d.TranslationNounBuffer.GetAt(slot));
    }
    text.Append(u"|");
    return text;
}

// The list is derived anew from the labels and source words, so it must run after either has
// changed. When several tokens carry the same thing letter, the last one in the verse fills the
// slot.
void CUtilitiesView::RebuildThingList()
{
    CQM1Doc& d = *Document;
    for (int slot = 0; slot < d.TranslationNounBuffer.GetSize(); ++slot)
        d.TranslationNounBuffer.SetAt(slot, CString());
    const int count = std::min<int>(WordCount, static_cast<int>(d.TranslationFeatures.GetSize()));
    for (int i = 0; i < count; ++i) {
        const CString& label = d.TranslationFeatures.GetAt(i);
        const CString thing = d.GetLabelLetter(label, 1, 2);
        if (thing.IsEmpty())
            continue;
        // A letter for which ThingSlotIndex gives a negative number lands in slot 0, which neither
        // the grid nor the stored text reads, as both start at slot 1.
        const int slot = std::max(ThingSlotIndex(thing), 0);
        if (slot < d.TranslationNounBuffer.GetSize())
            d.TranslationNounBuffer.SetAt(slot, d.GetLabelLetter(label, 1, 1) + d.TranslationSourceWords.GetAt(i));
    }
    FillThingListGrid();
}

// An entry is one letter followed by the word, as RebuildThingList joins them. Here it is split
// again: Left(1) goes to the second column and Mid(1) to the first.
void CUtilitiesView::FillThingListGrid()
{
    if (!Document || !ThingListGrid.GetSafeHwnd())
        return;
    const CQM1Doc& d = *Document;
    CDatatblRows rows = ThingListGrid.GetRows();
    // Rows are only added. Slots count from 1 and rows from 0, so slot 1 is drawn in row 0.
    if (rows.GetCount() < kThingSlots)
        rows.SetCount(kThingSlots);
    CDatatblCells cells = ThingListGrid.GetCells();
    for (int slot = 1; slot <= kThingSlots; ++slot) {
        rows.GetItem(slot - 1).SetHeading(u" " + ThingSlotLabel(slot) + u".");
        const CString entry = slot < d.TranslationNounBuffer.GetSize() ? d.TranslationNounBuffer.GetAt(slot) : CString();
        CString noun = entry.Mid(1);
        // Held left to right once turned round, as the upper grid draws it;
        // turned round alone, the text drawing would turn it back again.
        if (SourceTextType == 0)
            noun = CQM1Doc::ReversedForDrawing(noun);
        cells.GetItem(slot - 1, 0).SetValue(entry.IsEmpty() ? CString() : noun);
        cells.GetItem(slot - 1, 1).SetValue(entry.Left(1));
    }
    RepaintNow(ThingListGrid);
}

void CUtilitiesView::FillTokenBriefGlosses()
{
    CQM1Doc& d = *Document;
    // The loop reads labels and words and writes glosses at the same index, so the shortest of the
    // three arrays limits it along with WordCount.
    const int count = std::min<int>({WordCount, static_cast<int>(d.TranslationFeatures.GetSize()),
                                     static_cast<int>(d.TranslationBriefGlosses.GetSize()),
                                     static_cast<int>(d.TranslationSourceWords.GetSize())});
    for (int i = 0; i < count; ++i) {
        const int category = GetLabelCategory(d.TranslationFeatures.GetAt(i));
        CString gloss;
        // Tokens outside categories 1 to 8 still have their entry written, with an empty string,
        // so that no gloss from an earlier analysis is left beside them. The lookup gets one more
        // than GetTokenSense returns: 0 is passed on as 1.
        if (category >= 1 && category <= 8) {
            CTesselUtils tessel;
            gloss = tessel.GetSourceWordBriefGloss(d.TranslationSourceWords.GetAt(i), category,
                                                   GetTokenSense(i, FALSE) + 1, &d);
        }
        d.TranslationBriefGlosses.SetAt(i, gloss);
    }
}

// The two lists are matched by position: the saved array at an index is the copy of the verse
// array at that index, so LowerTargetWords holds the saved analysis records. A new array has to go
// into both lists at the same place. The pointers refer to members of the document and the view
// and own nothing.
std::pair<std::array<CStringArray*, 4>, std::array<const CStringArray*, 4>> CUtilitiesView::AppendTextArrays()
{
    CQM1Doc& d = *Document;
    return {{&d.TranslationSourceWords, &d.TranslationFeatures, &d.TranslationAnalysis, &d.TranslationBriefGlosses},
            {&LowerSourceWords, &LowerFeatures, &LowerTargetWords, &SavedBriefGlosses}};
}

void CUtilitiesView::RestoreVerseBeforeAppend()
{
    const int kept = std::max(TokenCountBeforeAppend, 0);
    const auto [verse, saved] = AppendTextArrays();
    for (std::size_t a = 0; a < std::size(verse); ++a) {
        // Copying stops at the shortest of the saved count and the two arrays. Entries beyond it
        // keep the added text's tokens, but WordCount is set back below, so they no longer count
        // as part of the verse.
        const int n =
            std::min<int>({kept, static_cast<int>(verse[a]->GetSize()), static_cast<int>(saved[a]->GetSize())});
        for (int i = 0; i < n; ++i)
            verse[a]->SetAt(i, saved[a]->GetAt(i));
    }
    AppendTextMode = FALSE;
    EditMode = -1;
    VerseText = TextBeforeAppend;
    UpdateData(FALSE);
    WordCount = std::min(kept, kMaxTokens);
    LayOutVerse(WordCount);
    ResetVerseGridRows();
}

// On entry the working arrays and WordCount describe the added text alone, while the earlier
// tokens wait in the saved arrays. On success the verse holds the saved tokens followed by the
// added ones.
void CUtilitiesView::CompleteAppendText()
{
    CQM1Doc& d = *Document;
    const int kept = std::max(TokenCountBeforeAppend, 0);
    const auto [verse, saved] = AppendTextArrays();
    // Everything is checked before anything moves, so a refusal can still restore the old verse.
    // SetAt does not enlarge an array, hence the demand that the working arrays already have
    // kMaxTokens entries.
    const bool fits = kept + WordCount <= kMaxTokens &&
                      std::ranges::all_of(verse, [](const CStringArray* a) { return a->GetSize() >= kMaxTokens; }) &&
                      std::ranges::all_of(saved, [&](const CStringArray* a) { return a->GetSize() >= kept; });
    AppendTextMode = FALSE;
    EditMode = -1;
    if (!fits) {
        CString text;
        text.Format(u"The text cannot be appended: a verse can hold no more than %i words.", kMaxTokens);
        AfxMessageBox(text);
        RestoreVerseBeforeAppend();
        return;
    }
    const BOOL example =
        SourceTextType == kMyExamplesType && CurrentBook == kMyExamplesBook && !d.MyExamplesProject.IsEmpty();
    CTesselUtils tessel;
    // The stored text must be read before the save at the end replaces it. VerseText still holds
    // only the added words here, so they are put behind the stored ones.
    const CString stored =
        example ? tessel.GetVerseText(d.MyExamplesProject, CurrentVerse, &d)
                : tessel.GetVerseWords(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &d);
    VerseText = stored + u" " + VerseText;
    UpdateData(FALSE);
    // With 3 kept tokens and 2 added ones, entry 1 moves to 4 and 0 to 3, then the saved tokens
    // fill 0 to 2.
    for (std::size_t a = 0; a < std::size(verse); ++a) {
        // From the last token down, so that none is overwritten before it moved.
        for (int i = WordCount - 1; i >= 0; --i)
            verse[a]->SetAt(i + kept, verse[a]->GetAt(i));
        for (int i = 0; i < kept; ++i)
            verse[a]->SetAt(i, saved[a]->GetAt(i));
    }
    // This has to wait until the arrays are joined, since the loops above use WordCount as the
    // number of added tokens.
    WordCount += kept;
    // The joined text is stored at once, its analysis only by a save: until
    // then the verse is edited, so that leaving it asks.
    VerseEdited = TRUE;
    LayOutVerse(WordCount);
    // The added text's run coloured its own braces at their old positions:
    // the joined verse's pairs are coloured afresh, as when it is read.
    ClearTraceWordColors();
    ColorMatchingBoundaries();
    ResetVerseGridRows();
    if (example)
        d.SaveMyExample(d.MyExamplesProject, CurrentVerse, VerseText, TRUE);
    else
        d.SaveAnalyzedVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, VerseText, TRUE);
    d.ShowArrowCursor();
}
