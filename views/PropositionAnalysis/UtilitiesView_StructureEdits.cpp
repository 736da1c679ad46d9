// The structure edits of the upper grid: deleting, moving, copying and
// pasting tokens and bracketing them. Every edit moves all per-token arrays
// together, so that no token's target word, history or colour is left with
// another token.
#include "views/PropositionAnalysis/UtilitiesView.h"

#include <algorithm>

#include "document/QM1Doc.h"

namespace {

// InsertClipboardAt skips this mark with a fixed offset of 3, so a mark of another length needs
// that offset changed too.
const char16_t kPieceEnd[] = u"***";

// The tokens a bracketing click writes, by the mode of its opening click.
struct BracketTokens {
    // An even mode opens, and the odd mode after it closes the same kind: 4 writes "{" and 5 its
    // "}". BracketWords matches both against this one field.
    int openingMode;
    const char16_t* openWord;
    const char16_t* openLabel;
    const char16_t* openRecord;
    const char16_t* closeWord;
};
const BracketTokens kBracketTokens[] = {
    {4, u"{", u"C-IDp00NNNNNNNNNNNNN.............", u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {", u"}"},
    {6, u"(", u"NP-SNN.N........", u"~\\wd ~\\tg n-SNN.N........~\\lu (", u")"},
    {8, u"(", u"VP-S.....", u"~\\wd ~\\tg v-S.....~\\lu (", u")"},
    {10, u"(", u"AdjP-SA.....", u"~\\wd ~\\tg j-SA.....~\\lu (", u")"},
    {12, u"(", u"AdvP-S.....", u"~\\wd ~\\tg d-S.....~\\lu (", u")"},
    {14, u"[", u"C-EDp00NNNNNNNNNNNNN.............", u"~\\wd ~\\tg c-EDp00NNNNNNNNNNNNN.............~\\lu [", u"]"},
};

// A closing token: its word, no label and an empty tag.
CUtilitiesView::TokenEntries ClosingToken(const CString& word)
{
    return {word, CString(), CString(), CString(u"~\\wd ~\\tg ~\\lu ") + word, CString(), CString()};
}

}  // namespace

CString CUtilitiesView::FullVerseRefusal()
{
    CString text;
    text.Format(u"This verse cannot hold another word: a verse can hold no more than %i words.", kMaxTokens);
    return text;
}

// The order of the six entries is fixed: source word, feature label, target word, analysis record,
// surface form, brief gloss. The bracket tokens and the clipboard use the same positions, so a
// change here must reach them too.
CUtilitiesView::TokenEntries CUtilitiesView::TokenEntriesAt(int position) const
{
    const CQM1Doc& d = *Document;
    return {d.TranslationSourceWords.GetAt(position), d.TranslationFeatures.GetAt(position),
            d.TranslationTargetWords.GetAt(position), d.TranslationAnalysis.GetAt(position),
            d.TranslationSurfaceForms.GetAt(position), d.TranslationBriefGlosses.GetAt(position)};
}

// Opens a gap at the position, fills it and counts the new token. A position equal to WordCount
// appends. On FALSE nothing has been moved; the refusal text is shown only when there is no room,
// not for a missing document or a bad position.
BOOL CUtilitiesView::InsertTokenAt(int position, const TokenEntries& token, const CString& refusal)
{
    if (!Document || position < 0 || position > WordCount)
        return FALSE;
    CQM1Doc& d = *Document;
    if (WordCount >= kMaxTokens || d.TranslationSourceWords.GetSize() < kMaxTokens) {
        AfxMessageBox(refusal);
        return FALSE;
    }
    // The shift runs from the end down, so that each value is read before it is overwritten. With
    // WordCount 5 and position 2 it moves 4 to 5, 3 to 4 and 2 to 3. The gap is then emptied in
    // each array, so nothing of the token that stood there stays behind.
    for (int a = 0; CStringArray* array = TokenArrays(a); ++a) {
        for (int i = WordCount; i > position; --i)
            array->SetAt(i, array->GetAt(i - 1));
        array->SetAt(position, CString());
    }
    for (int i = WordCount; i > position; --i) {
        d.TranslationEntryIndexes[i] = d.TranslationEntryIndexes[i - 1];
        d.TraceWordColors[i] = d.TraceWordColors[i - 1];
    }
    d.TranslationEntryIndexes[position] = -1;
    d.TraceWordColors[position] = 0;
    SetTokenEntries(position, token);
    ++WordCount;
    return TRUE;
}

// The count is cut to what follows the position: with 10 words, position 8 and count 5, two are
// removed. The same position is used on each pass, because the next token has moved into it.
void CUtilitiesView::RemoveWords(int position, int count)
{
    if (position < 0 || position >= WordCount)
        return;
    count = std::min(count, WordCount - position);
    for (int n = 0; n < count; ++n) {
        RemoveWordAt(position, WordCount);
        --WordCount;
    }
}

// A single token is stored as it is, without an end mark; a longer range gets a mark after every
// entry, empty ones included, so that the six strings split into the same number of pieces. An
// empty range leaves the clipboard empty.
void CUtilitiesView::CopyWordsToClipboard(int start, int end)
{
    start = std::max(start, 0);
    end = std::min(end, WordCount - 1);
    for (CString& piece : WordClipboard)
        piece.Empty();
    if (start > end)
        return;
    if (start == end) {
        WordClipboard = TokenEntriesAt(start);
        return;
    }
    for (int i = start; i <= end; ++i) {
        const TokenEntries token = TokenEntriesAt(i);
        for (std::size_t e = 0; e < token.size(); ++e) {
            WordClipboard[e].Append(token[e]);
            WordClipboard[e].Append(kPieceEnd);
        }
    }
}

void CUtilitiesView::TakeWords(int start, int end)
{
    if (start < 0 || start >= WordCount)
        return;
    end = std::clamp(end, start, WordCount - 1);
    // The copy must come before the removal, and the old edited flag must be saved before it is
    // set, since PutBackTakenWords restores both.
    CopyWordsToClipboard(start, end);
    SelectionStart = start;
    SelectionEnd = end;
    RemoveWords(start, end - start + 1);
    EditedBeforeTake = VerseEdited;
    VerseEdited = TRUE;
}

// Takes one token at a time off the front of the clipboard: "a***b***" gives "a" and leaves
// "b***". A piece without a mark is taken whole and ends the loop. What was put in is gone from
// the clipboard afterwards.
int CUtilitiesView::InsertClipboardAt(int position)
{
    int inserted = 0;
    while (!WordClipboard[1].IsEmpty() || !WordClipboard[0].IsEmpty()) {
        TokenEntries token;
        TokenEntries rest;
        for (std::size_t e = 0; e < token.size(); ++e) {
            const int end = WordClipboard[e].Find(kPieceEnd);
            token[e] = end >= 0 ? WordClipboard[e].Left(end) : WordClipboard[e];
            rest[e] = end >= 0 ? WordClipboard[e].Mid(end + 3) : CString();
        }
        // A full verse keeps the tokens not put in on the clipboard.
        if (!InsertTokenAt(position, token, FullVerseRefusal()))
            break;
        WordClipboard = rest;
        ++position;
        ++inserted;
    }
    if (inserted)
        VerseEdited = TRUE;
    return inserted;
}

// InsertClipboardAt uses up the clipboard, so it is saved and set back; the same words can then be
// pasted again.
int CUtilitiesView::PasteClipboardAt(int position)
{
    const TokenEntries kept = WordClipboard;
    const int inserted = InsertClipboardAt(position);
    WordClipboard = kept;
    return inserted;
}

void CUtilitiesView::PutBackTakenWords()
{
    if (EditMode != 3)
        return;
    InsertClipboardAt(std::clamp(SelectionStart, 0, WordCount));
    // This must follow the insertion, which sets VerseEdited itself. Putting the words back
    // returns the flag to its value before TakeWords.
    VerseEdited = EditedBeforeTake;
    SelectionStart = SelectionEnd = -1;
    EditMode = 2;
}

void CUtilitiesView::RestoreTakenWords()
{
    if (EditMode != 3)
        return;
    PutBackTakenWords();
    RefreshEditedVerse();
}

// Returns the mode for the next click: 4 becomes 5 once "{" is in, and 5 becomes 4 once "}" is in.
// A refused insertion, an unknown mode or a bad position returns the mode unchanged.
int CUtilitiesView::BracketWords(int mode, int position)
{
    const BracketTokens* kind = nullptr;
    for (const BracketTokens& k : kBracketTokens)
        if (mode == k.openingMode || mode == k.openingMode + 1)
            kind = &k;
    if (!kind || position < 0 || position > WordCount)
        return mode;
    if (mode == kind->openingMode) {
        const TokenEntries opening{kind->openWord, kind->openLabel, CString(), kind->openRecord, CString(), CString()};
        if (!InsertTokenAt(position, opening, FullVerseRefusal()))
            return mode;
        VerseEdited = TRUE;
        return mode + 1;
    }
    // The closing tokens go after the clicked one.
    const int after = std::min(position + 1, WordCount);
    if (mode == 5) {
        // Both or neither: a period without its "}" would end no clause.
        if (WordCount + 2 > kMaxTokens) {
            AfxMessageBox(FullVerseRefusal());
            return mode;
        }
        InsertTokenAt(after, {u".", u"period", u".", u"~\\wd ~\\tg .-~\\lu .", CString(), CString()},
                      FullVerseRefusal());
        InsertTokenAt(after + 1, ClosingToken(kind->closeWord), FullVerseRefusal());
    } else if (!InsertTokenAt(after, ClosingToken(kind->closeWord), FullVerseRefusal())) {
        return mode;
    }
    VerseEdited = TRUE;
    return mode - 1;
}
