// Direct speech: the speech values chosen once are written into every clause
// of a quotation, from the clause that holds its opening mark to its closing
// mark, verse after verse of the book.
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// Stores the picked speech values and switches to mode 28; given the token index of an opening
// mark, it writes to the clauses of that quotation. When the closing mark is in the same verse,
// the changes stay in memory until a save. Otherwise ApplySpeechValuesFrom walks the book twice:
// first to find and confirm the closing mark, then from the start verse again to write and save
// verse by verse. Both walks move CurrentBook, CurrentChapter and CurrentVerse, and
// ShowCurrentReference must follow a move before WordCount and the token lists are read.
const char16_t kDefaultSpeechValues[] = u"0,0,N,N,N,";

}  // namespace

// The range excludes before, so a closing mark's own index can be passed as the end. VerseEdited
// keeps its state when the range holds no token of category 105.
int CUtilitiesView::SetSpeechValuesOfClauses(int from, int before)
{
    int changed = 0;
    for (int i = std::max(from, 0); i < before && i < WordCount; ++i)
        if (GetTagCategory(Document->TranslationAnalysis.GetAt(i)) == 105) {
            ApplyDirectSpeechFeatures(i);
            VerseEdited = TRUE;
            ++changed;
        }
    return changed;
}

// Compares just the first nine characters, so a marker with more text after them still matches.
// Starting past the last token gives -1.
int CUtilitiesView::FindQuoteEnd(int from) const
{
    for (int i = std::max(from, 0); i < WordCount; ++i)
        if (Document->TranslationSourceWords.GetAt(i).Left(9) == u"-QuoteEnd")
            return i;
    return -1;
}

// saveFirst is TRUE while the verse may still hold unsaved changes; a failed save ends here,
// before the search starts.
void CUtilitiesView::OfferNextQuotation(int from, BOOL saveFirst)
{
    if (AfxMessageBox(u"Do you want to search for the beginning of the next quotation?", MB_YESNO) != IDYES)
        return;
    if (saveFirst && !ValidateAndSaveVerse())
        return;
    const int next = FindQuoteBegin(from);
    if (next < 0) {
        AfxMessageBox(u"There are no more quotations in this book.");
        return;
    }
    SetTraceWordColor(next, 1, TRUE);
    ResetVerseGridRows();
}

void CUtilitiesView::ApplySpeechValuesFrom(int clicked)
{
    CQM1Doc& d = *Document;
    if (GetTagCategory(d.TranslationAnalysis.GetAt(clicked)) != 8 ||
        d.TranslationSourceWords.GetAt(clicked).Left(11) != u"-QuoteBegin") {
        AfxMessageBox(u"You must select an opening quotation mark.");
        return;
    }
    const int start = FindClauseStart(clicked);
    if (start < 0) {
        AfxMessageBox(u"Couldn't find the opening clause boundary for this quotation.");
        return;
    }
    if (const int end = FindQuoteEnd(clicked + 1); end >= 0) {
        SetSpeechValuesOfClauses(start, end);
        RefreshEditedVerse();
        SelectionStart = SelectionEnd = -1;
        OfferNextQuotation(end, TRUE);
        return;
    }
    // Each later verse is read from its database: the edits of this one are
    // saved first or given up knowingly.
    if (!AskToSaveBeforeLeaving())
        return;
    // NextVerse advances the three fields in place, so the start is kept for the wrap test and the
    // way back.
    const int startBook = CurrentBook, startChapter = CurrentChapter, startVerse = CurrentVerse;
    const CString startReference = ReferenceText;
    int end = -1;
    for (;;) {
        const int shownChapter = CurrentChapter, shownVerse = CurrentVerse;
        CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
        // Past the book's end (a one-book text steps round to its start):
        // the last verse of the book stays shown.
        if (CurrentBook != startBook ||
            (CurrentChapter < startChapter || (CurrentChapter == startChapter && CurrentVerse <= startVerse))) {
            // With the start at 3:16, steps to 3:17 or 4:1 go on, while 3:16, 3:2, 2:5 or another
            // book end the walk. The fields return to the verse still on screen, because
            // ShowCurrentReference has not run for the new one.
            CurrentBook = startBook;
            CurrentChapter = shownChapter;
            CurrentVerse = shownVerse;
            AfxMessageBox(u"This book has been searched to the end, but a closing quotation mark was never found.  "
                          u"Therefore the closing quotation mark must have been deleted from the semantic "
                          u"representations.  Please correct this situation.");
            return;
        }
        ShowCurrentReference(FALSE);
        // A No moves on to the next closing mark of this verse. No speech values have been written
        // by this point.
        for (int e = FindQuoteEnd(0); e >= 0; e = FindQuoteEnd(e + 1)) {
            CString question;
            question.Format(u"This quotation spans from %s to %s.  Do you want all the propositions in this text set "
                            u"to the specified Speech values?",
                            static_cast<const char16_t*>(startReference),
                            static_cast<const char16_t*>(ReferenceText));
            if (AfxMessageBox(question, MB_YESNO) == IDYES) {
                end = e;
                break;
            }
        }
        if (end >= 0)
            break;
        if (FindQuoteEnd(0) >= 0)
            return;  // every closing mark of this verse was declined
    }
    const int endChapter = CurrentChapter, endVerse = CurrentVerse;
    CurrentChapter = startChapter;
    CurrentVerse = startVerse;
    ShowCurrentReference(FALSE);
    SetSpeechValuesOfClauses(start, WordCount);
    // A verse that cannot be saved stops the walk there, with its values shown.
    if (!ValidateAndSaveVerse())
        return;
    // For a quotation from 3:16 to 3:18, 3:16 was written from the clause start, 3:17 is written
    // whole here, and 3:18 leaves the loop loaded but unwritten, so that the last call can stop at
    // its closing mark.
    for (;;) {
        CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
        ShowCurrentReference(FALSE);
        if (CurrentChapter == endChapter && CurrentVerse == endVerse)
            break;
        SetSpeechValuesOfClauses(0, WordCount);
        if (!ValidateAndSaveVerse())
            return;
    }
    SetSpeechValuesOfClauses(0, end);
    if (!ValidateAndSaveVerse())
        return;
    OfferNextQuotation(end, FALSE);
}

void CUtilitiesView::OnDirectSpeech()
{
    // Later calls offer the last accepted values again; Cancel leaves EditMode unchanged.
    if (SpeechValues.IsEmpty())
        SpeechValues = kDefaultSpeechValues;
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = 105;
    picker.Mode = 31;
    picker.FeatureText = SpeechValues;
    if (picker.DoModal() != IDOK)
        return;
    SpeechValues = picker.FeatureText;
    EditMode = 28;
}
