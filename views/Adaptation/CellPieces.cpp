/*
 * Decides what the two grids show in a cell, without drawing anything: each entry point returns a
 * CellPainting whose pieces are in reading order. The item grid's cells come from the target
 * lexicon and are coloured by the walk's step; the reference grid's come from the texts passed in,
 * with the searched word in red. Both split tagged text with TaggedTextPieces, so tags and joins
 * look alike apart from the lowered variant. Searching is done on text that still has its markup,
 * and markup is removed only afterwards.
 */
#include "views/Adaptation/CellPieces.h"

#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "views/Adaptation/AdaptationCursor.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Empty text adds no piece unless a gap is asked for, so callers need not test each part.
void Add(std::vector<CellPiece>& pieces, const CString& text, BOOL target, COLORREF colour, int gap = 0,
         BOOL lowered = FALSE)
{
    if (!text.IsEmpty() || gap > 0)
        pieces.push_back({text, target, colour, gap, lowered});
}

// The stem with its constituents (cut before `tagStart`) and its note.
void StemPieces(CQM1Doc& doc, int category, int row, TCHAR tagStart, BOOL forms, BOOL showTags, COLORREF colour,
                std::vector<CellPiece>& pieces)
{
    CString text = doc.GetTargetEntryField(category, row, 0);
    CString note;
    const int paren = text.Find(u'(');
    // "casa (old)" gives the text "casa" and the note "(old)": the character before the
    // parenthesis, normally a blank, is dropped too. With the parenthesis at the very start there
    // is no such character, and the text becomes empty.
    if (paren >= 0) {
        note = text.Mid(paren);
        text = text.Left(paren > 0 ? paren - 1 : 0);
    }
    CString constituents = doc.GetTargetEntryField(category, row, 4);
    // With "[" the constituents lose everything from their first tag on; with "(" the tags stay,
    // to be split into pieces or removed below.
    const int cut = constituents.Find(tagStart);
    if (cut >= 0)
        constituents = constituents.Left(cut);
    if (!constituents.IsEmpty())
        text += u" " + constituents;
    if (forms) {
        if (!showTags)
            text = CUtilities::RemoveBracketedParts(text);
        for (const CellPiece& p : TaggedTextPieces(text, colour, FALSE))
            pieces.push_back(p);
    } else {
        Add(pieces, text, TRUE, colour);
    }
    if (!note.IsEmpty())
        Add(pieces, note, FALSE, colour, 5);
}

// The word's sentence: the part before it back to the last ". ", the part
// after it up to its next full stop.
void HighlightedSentence(const CString& text, const CString& word, CellPainting& p, BOOL cleanParts)
{
    p.left = 0;
    p.top = 1;
    const int at = word.IsEmpty() ? -1 : text.Find(word);
    // An empty word is found at the start: only the first sentence shows.
    if (at < 0 && !word.IsEmpty()) {
        Add(p.pieces, text, TRUE, kBlack);
        return;
    }
    const int start = at < 0 ? 0 : at;
    CString before = text.Left(start);
    CString after = text.Mid(start + word.GetLength());
    // Drops one sentence at a time, so "One. Two. He " ends as "He ". A ". " at index 0 ends the
    // loop and stays in the text.
    for (int stop = before.Find(u". "); stop > 0; stop = before.Find(u". "))
        before = before.Mid(stop + 2);
    if (const int stop = after.Find(u". "); stop > 0)
        after = after.Left(stop + 1);
    // Cleaning has to wait until the word has been found and the sentence cut, because the
    // searched word may itself contain tags.
    if (cleanParts) {
        before = CUtilities::ReplaceUnderscoreSeparators(CUtilities::RemoveMarkup(before));
        after = CUtilities::ReplaceUnderscoreSeparators(CUtilities::RemoveMarkup(after));
    }
    Add(p.pieces, before, TRUE, kBlack);
    Add(p.pieces, cleanParts ? CUtilities::RemoveMarkup(word) : word, TRUE, kRed);
    Add(p.pieces, after, TRUE, kBlack);
}

}  // namespace

// Walks the text once, gathering characters in `pending` and closing a piece wherever the font
// changes. "ta[PL]+ma" becomes "ta", " [PL]+" and "ma". A tag that is never closed still comes out
// at the end, in Arial and not lowered.
std::vector<CellPiece> TaggedTextPieces(const CString& text, COLORREF colour, BOOL lowerTags)
{
    std::vector<CellPiece> pieces;
    CString pending;
    BOOL target = TRUE;
    // Uses the current value of `target`, so each branch must flush before it switches the font.
    auto flush = [&](BOOL lowered) {
        Add(pieces, pending, target, colour, 0, lowered && lowerTags);
        // A non-empty `pending` means that Add has just pushed a piece, which makes back() valid
        // here.
        if (lowerTags && !pending.IsEmpty() && !pieces.back().lowered)
            pieces.back().top = 2;
        pending.Empty();
    };
    for (int i = 0; i < text.GetLength(); ++i) {
        const TCHAR ch = text[i];
        if (ch == u'[') {
            flush(FALSE);
            pending = u" [";
            target = FALSE;
        } else if (ch == u']') {
            pending += u"]";
            // A join straight after a tag is drawn with it as one piece; the extra step of `i`
            // keeps it from being added again.
            if (i + 1 < text.GetLength() && text[i + 1] == u'+') {
                pending += u"+";
                ++i;
            }
            flush(TRUE);
            target = TRUE;
        } else if (ch == u'+') {
            flush(FALSE);
            Add(pieces, u"+", FALSE, colour, lowerTags ? 2 : 0, lowerTags);
        } else if (ch == u'$') {
            pending += u"  ";
        } else {
            pending += CString(ch);
        }
    }
    flush(FALSE);
    return pieces;
}

// Cuts the gloss at the runs, whose start and end both belong to the run. For "see casa now" with
// "5,8", the first 4 characters are plain, the next 4 are in the target font, and " now" is left
// over as plain text.
std::vector<CellPiece> GlossPieces(const CString& gloss, const CString& runs)
{
    std::vector<CellPiece> pieces;
    CString rest = gloss, list = runs;
    int consumed = 0;
    auto number = [&list]() {
        const int comma = list.Find(u',');
        const CString n = comma < 0 ? list : list.Left(comma);
        list = comma < 0 ? CString() : list.Mid(comma + 1);
        return n.IsEmpty() ? 0 : _wtoi(n);
    };
    while (!list.IsEmpty()) {
        const int start = number();
        const int end = number();
        // A run that starts inside text already used would give a negative length; it is taken as
        // no plain text. In the same way an end before its start, or a missing end, which reads as
        // 0, gives an empty run.
        const int plain = std::max(start - consumed - 1, 0);
        const int run = std::max(end - start + 1, 0);
        Add(pieces, rest.Left(plain), FALSE, kBlack);
        Add(pieces, rest.Mid(plain, run), TRUE, kBlack);
        // Limited to what is left, so that `consumed` counts real characters even when a run
        // reaches past the end of the gloss.
        const int taken = std::min(plain + run, rest.GetLength());
        rest = rest.Mid(taken);
        consumed += taken;
    }
    Add(pieces, rest, FALSE, kBlack);
    return pieces;
}

CellPainting ItemGridCellPainting(CQM1Doc& doc, const AdaptationCursor& c, int mode, BOOL showTags, BOOL rebuilding,
                                  long row, long column)
{
    CellPainting p;
    const CTargetLexicon::Category* lists = doc.TargetLexicon.Get(c.category);
    // These cells return with `drawn` still FALSE. The test against Count also keeps the field
    // reads below within the category's entries.
    if (rebuilding || c.step == 3 || (mode == 1 && column == 4) || (mode == 3 && column > 1) || row < 0 ||
        column < 0 || !lists || row >= lists->Count)
        return p;
    p.drawn = TRUE;
    const int r = static_cast<int>(row);
    const int col = static_cast<int>(column);
    // In mode 2 the stem column is left to the branch below, since there it may be the edited
    // column and need other colours.
    if (col == 0 && mode != 2) {
        StemPieces(doc, c.category, r, u'[', FALSE, showTags, kBlack, p.pieces);
        return p;
    }
    if (mode == 2 && col != 1) {
        // Finds the column the walk is editing, to be shown white on red: column 0 for stems of
        // group 0, column 2 for group 1, and in the lexical forms step the column groupNumber + 2,
        // so form 3 is in column 5.
        const bool editedHere = (c.step == 0 && col == 0 && c.groupNumber == 0) ||
                                (c.step == 0 && col == 2 && c.groupNumber == 1) ||
                                (c.step == 2 && col == c.groupNumber + 2);
        COLORREF colour = kBlack;
        CString text = col == 0 ? CString() : doc.GetTargetEntryField(c.category, r, col + 8);
        // A leading "&" is a mark and is not shown. It gives the cell a white background in place
        // of the grid's, or red if it is the form column being edited.
        if (col != 0 && text.Left(1) == CString(u"&")) {
            text = text.Mid(1);
            if (const int note = text.Find(u'('); note >= 0)
                text = text.Left(note);
            p.useBack = FALSE;
            p.back = kWhite;
            if (c.step == 2 && col == c.groupNumber + 2) {
                p.back = kRed;
                colour = kWhite;
            }
        } else if (editedHere) {
            p.useBack = FALSE;
            p.back = kRed;
            colour = kWhite;
        }
        if (col == 0) {
            StemPieces(doc, c.category, r, u'(', TRUE, showTags, colour, p.pieces);
            return p;
        }
        if (!showTags)
            text = CUtilities::RemoveBracketedParts(text);
        p.pieces = TaggedTextPieces(text, colour, FALSE);
        return p;
    }
    // Field 6 holds the font runs of the gloss in field 1. Columns that reach this point without
    // being column 1 are returned as drawn but with no pieces.
    if (col == 1)
        p.pieces = GlossPieces(doc.GetTargetEntryField(c.category, r, 1), doc.GetTargetEntryField(c.category, r, 6));
    return p;
}

CellPainting OccurrenceCellPainting(int step, const CString& rowText, int formNumber, const CString& occurrenceForms,
                                    const CString& itemText, const CString& label, BOOL showTags)
{
    CellPainting p;
    p.drawn = TRUE;
    switch (step) {
    case 0: {
        CString word;
        // Takes the formNumber-th part between bars: 2 picks "b" from "a|b|c". A number past the
        // last part, or 0, leaves the word empty, and then the first sentence is shown with
        // nothing in red.
        if (formNumber > 0) {
            CString rest = occurrenceForms;
            for (int n = 1; n <= formNumber; ++n) {
                const int bar = rest.Find(u'|');
                word = bar < 0 ? rest : rest.Left(bar);
                rest = bar < 0 ? CString() : rest.Mid(bar + 1);
            }
        }
        // "&" is removed before "-", so "&-ta" is searched as "ta".
        if (word.Left(1) == CString(u"&"))
            word = word.Mid(1);
        if (word.Left(1) == CString(u"-"))
            word = word.Mid(1);
        // The added blank lets a full stop at the very end of the text match ". " like any other.
        HighlightedSentence(rowText + u" ", word, p, FALSE);
        break;
    }
    case 2:
    case 4:
    case 5:
    case 6: HighlightedSentence(rowText + u" ", occurrenceForms, p, FALSE); break;
    case 1: {
        CString text = rowText;
        // The blank replaces the "$" one for one, so the text keeps its length; only the first "$"
        // is changed.
        if (const int dollar = text.Find(u'$'); dollar >= 0)
            text.SetAt(dollar, u' ');
        if (text.Left(1) == CString(u"&")) {
            text = text.Mid(1);
            p.useBack = FALSE;
            p.back = kWhite;
        }
        p.top = 1;
        const CString shown = showTags ? text : CUtilities::RemoveMarkup(text);
        // Searched in the text with its tags, even when they are hidden, because itemText has them
        // as well. An item of a single blank counts as not found, since it would match the first
        // gap between words.
        const int at = itemText.IsEmpty() ? -1 : text.Find(itemText);
        if (at >= 0 && itemText != CString(u" ")) {
            Add(p.pieces, CUtilities::RemoveMarkup(text.Left(at)), TRUE, kBlack);
            const CString word = showTags ? itemText : CUtilities::RemoveMarkup(itemText);
            for (const CellPiece& piece : TaggedTextPieces(word, kRed, TRUE))
                p.pieces.push_back(piece);
            Add(p.pieces, CUtilities::RemoveMarkup(text.Mid(at + itemText.GetLength())), TRUE, kBlack);
        } else {
            p.pieces = TaggedTextPieces(shown, kBlack, TRUE);
        }
        break;
    }
    case 3: {
        CString text = rowText + u" ";
        text.Replace(u"_", u" ");
        CString search = itemText + u"[" + label + u"]";
        // Builds the word as the text writes it, with the join on the stem's side: "-ta" with
        // label PL is searched as "+ta[PL]", and "ma-" as "ma[PL]+".
        if (search.Left(1) == CString(u"-"))
            search.SetAt(0, u'+');
        if (const int dash = search.Find(u"-["); dash >= 0) {
            search.Delete(dash, 1);
            search += u"+";
        }
        if (text.Find(search) < 0) {
            p.left = 0;
            p.top = 1;
            Add(p.pieces, CUtilities::RemoveMarkup(text), TRUE, kBlack);
        } else {
            HighlightedSentence(text, search, p, TRUE);
        }
        break;
    }
    default: break;
    }
    return p;
}
