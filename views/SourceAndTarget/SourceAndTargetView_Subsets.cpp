// Subsets of the concepts list: the concepts of a range of verses (Lexical
// Text), of chosen feature letters (Concept Subsets) or mapped to one stem
// (a double-click on it); and the list written to a file.
#include "views/SourceAndTarget/SourceAndTargetView.h"

#include "document/ReferenceUtils.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/VerseRangeWalk.h"
#include "document/QM1Doc.h"
#include "platform/afx/TextFile.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"

#include <tuple>

namespace {

// Narrows the concepts list by marking concepts in the document and adding 10 to CurrentCategory,
// so that 11 to 18 show the marked part of categories 1 to 8. The marks come from a walk over
// verses, from feature letters or from the mappings to a stem, after which the grid is refilled.
// These sources share one set of marks, so the handlers clear it before marking anew. A text range
// has to be marked before feature letters thin it out, and TextRangeActive tells
// ApplyConceptSubset which of the two ways to work. The export reads the same marks and flags.
LPCTSTR SingularName(int category)
{
    static LPCTSTR const names[] = {u"noun", u"verb", u"adjective", u"adverb", u"adposition", u"conjunction",
        u"pronoun", u"particle"};
    // Categories count from 1 and the array from 0; a number outside 1 to 8 gives an empty string.
    return category >= 1 && category <= 8 ? names[category - 1] : u"";
}

CString WholeTextLabel(int sourceTextType)
{
    return sourceTextType >= 3 ? u"Entire Ontology"
           : sourceTextType >= 1 ? u"Entire New Testament"
                                 : u"Entire Old Testament";
}

}  // namespace

// Turns a row of the narrowed list into an index in the full list of the base category. With marks
// on concepts 2, 5 and 6, row 1 gives 5. Categories outside 11 to 18 give -1, since their rows are
// not counted by marks.
int CSourceAndTargetView::SubsetRowToConceptIndex(int category, int row) const
{
    if (category < 11 || category > 18 || row < 0 || !Document)
        return -1;
    const int base = category - 10;
    const int count = Document->GetSourceConceptCount(base);
    int seen = -1;
    for (int i = 0; i < count; ++i)
        if (Document->GetOccurrenceMark(base, i) == 1 && ++seen == row)
            return i;
    // Past the marked concepts there is no concept: never another one.
    return -1;
}

int CSourceAndTargetView::FindConceptRow(int category, const CString& word, const CString& senseLetter)
{
    if (category < 1 || category > 8)
        return -1;
    const CStringArray& names = Document->SourceConceptNames[category];
    const int count = std::min<int>(Document->GetSourceConceptCount(category), static_cast<int>(names.GetSize()));
    // The first row with the word counts as sense A and later senses are expected to follow it in
    // letter order: found at 40, sense C gives 42. An empty letter gives the first row.
    for (int i = 0; i < count; ++i)
        if (names.GetAt(i) == word)
            return i + (senseLetter.IsEmpty() ? 0 : senseLetter[0] - u'A');
    CString message;
    message.Format(u"Couldn't find %s in the %s array.", word.GetString(), SingularName(category));
    AfxMessageBox(message, MB_OK);
    return -1;
}

// Works in two ways. Without a text range it only adds marks, so the caller must have cleared the
// old ones. With a range it looks only at concepts already marked and keeps the mark of those that
// match. The letters are taken by value because they may be changed here.
void CSourceAndTargetView::ApplyConceptSubset(CString letters)
{
    // No letters means no feature filter. The full list comes back only if no text range is
    // active, since a range still needs the narrowed category.
    if (letters.IsEmpty()) {
        SubsetActive = FALSE;
        if (!TextRangeActive && CurrentCategory > 10)
            CurrentCategory -= 10;
        return;
    }
    SubsetActive = TRUE;
    Document->ShowWaitCursor();
    const int b = BaseCategory();
    if (b == 2) {
        // Events name these two values by other letters.
        const int upper = letters.Find(u'P');
        if (upper >= 0)
            letters.SetAt(upper, u'H');
        const int lower = letters.Find(u'p');
        if (lower >= 0)
            letters.SetAt(lower, u'I');
    }
    for (int i = 0; i < Document->GetSourceConceptCount(b); ++i) {
        if (TextRangeActive) {
            if (Document->GetOccurrenceMark(b, i) != 1)
                continue;
            // The mark is taken off first and set again below only on a match, which leaves the
            // concepts that pass both filters.
            Document->SetOccurrenceMark(b, i, 0);
        }
        // The "Categories" value as loaded with the concept.
        const CStringArray& categories = Document->SourceConceptFeatures[b];
        CString v = i < categories.GetSize() ? categories.GetAt(i) : CString();
        BOOL matches = FALSE;
        if (b == 1) {
            // The whole value is sought as one string with its case kept, and a concept without a
            // value never matches.
            matches = !v.IsEmpty() && letters.Find(v) >= 0;
        } else {
            // Category 2 is judged by the eighth and ninth characters and category 3 by the first;
            // the others use the full value. One matching character is enough.
            if (b == 2)
                v = v.Mid(7, 2);
            else if (b == 3)
                v = v.Left(1);
            v.MakeUpper();
            for (int k = 0; k < v.GetLength() && !matches; ++k)
                matches = letters.Find(v[k]) >= 0;
        }
        if (matches)
            Document->SetOccurrenceMark(b, i, 1);
    }
    if (CurrentCategory < 10)
        CurrentCategory += 10;
    Document->CountUserSourceConcepts();
    Document->ShowArrowCursor();
}

// Adds marks for the concepts found in the verses of the range and switches to the narrowed list.
// Old marks are not cleared here, so callers do that first.
void CSourceAndTargetView::MarkConceptsInTextRange()
{
    Document->ShowWaitCursor();
    CTesselUtils utils;
    // An end before the start is reached past the last book, from the first
    // verse again.
    const VerseRangeEnd reached = WalkVerseRange(*Document, SourceTextType, ScanBook, ScanChapter, ScanVerse,
        RangeEndBook, RangeEndChapter, RangeEndVerse, [&](int book, int chapter, int verse) {
            CString text;
            Document->GetSourceVerse(text, book, chapter, verse, SourceTextType, FALSE);
            utils.MarkVerseConcepts(
                text, CReferenceUtils::FormatReference(book, chapter, verse, SourceTextType), Document);
        });
    if (reached != VerseRangeEnd::Met)
        AfxMessageBox(u"The end of the text range is not a verse of this text, so the concepts of the verses up "
                      u"to it are shown.",
            MB_OK);
    Document->CountUserSourceConcepts();
    if (CurrentCategory < 10)
        CurrentCategory += 10;
    // The scan position goes back to the start of the range, so that a later choice of feature
    // letters can walk the same verses again.
    ScanBook = RangeStartBook;
    ScanChapter = RangeStartChapter;
    ScanVerse = RangeStartVerse;
    Document->ShowArrowCursor();
}

void CSourceAndTargetView::OnLexicalText()
{
    CStartEndBookDlg dlg(this);
    dlg.Document = Document;
    dlg.SaveRange = FALSE;
    dlg.ChooseSourceText = TRUE;
    dlg.Ontology = TRUE;
    if (dlg.DoModal() != IDOK)
        return;
    // The old selection is dropped before the list under it changes.
    if (!SelectedMappings.IsEmpty())
        ResetSelectedConcept();
    SourceTextType = static_cast<int>(dlg.SourceText);
    RangeStartBook = dlg.StartBook;
    RangeStartChapter = dlg.StartChapter;
    RangeStartVerse = dlg.StartVerse;
    RangeEndBook = dlg.EndBook;
    RangeEndChapter = dlg.EndChapter;
    RangeEndVerse = dlg.EndVerse;
    ScanBook = RangeStartBook;
    ScanChapter = RangeStartChapter;
    ScanVerse = RangeStartVerse;
    UpdateData(FALSE);
    Document->ShowWaitCursor();
    // Must come before either branch, or concepts of the previous range would stay marked.
    Document->ClearConceptMarks();
    if (dlg.Entire) {
        TextRangeActive = FALSE;
        TextRangeLabel = WholeTextLabel(SourceTextType);
        if (CurrentCategory > 10)
            CurrentCategory -= 10;
        ApplyConceptSubset(CString());
    } else {
        // Set before ApplyConceptSubset is called with no letters. That call ends any feature
        // filter, and with the flag still FALSE it would also take the category back to the full
        // list.
        TextRangeActive = TRUE;
        MarkConceptsInTextRange();
        ApplyConceptSubset(CString());
        // The label has room for 50 characters.
        TextRangeLabel =
            (CReferenceUtils::FormatReference(RangeStartBook, RangeStartChapter, RangeStartVerse, SourceTextType) +
                u" - " +
                CReferenceUtils::FormatReference(RangeEndBook, RangeEndChapter, RangeEndVerse, SourceTextType))
                .Left(50);
    }
    FillConceptsGrid(CurrentCategory);
    UpdateData(FALSE);
    Document->ShowArrowCursor();
    ConceptsGrid.SetFocus();
}

void CSourceAndTargetView::OnConceptSubsets()
{
    const int c = BaseCategory();
    CSemanticDomainNamesDlg dlg(this);
    dlg.Mode = 13;
    dlg.Category = c;
    dlg.Document = Document;
    if (dlg.DoModal() != IDOK)
        return;
    // The bar in front lets the first name be found like the rest, and keeps a name from matching
    // the tail of a longer one.
    const CString values = u"|" + Document->GetSourceFeatureValues(c);
    CString letters;
    CString chosen = dlg.Selection;
    while (!chosen.IsEmpty()) {
        const int bar = chosen.Find(u'|');
        const CString name = bar < 0 ? chosen : chosen.Left(bar);
        chosen = bar < 0 ? CString() : chosen.Mid(bar + 1);
        if (name.IsEmpty())
            continue;
        // The letter sits just after the name and its slash. In "|Big/B|Small/S", Small is found
        // at 6, and 6 + 5 + 2 = 13 is the S. Names that are not found add no letter.
        const int at = values.Find(u"|" + name + u"/");
        if (at >= 0 && at + name.GetLength() + 2 < values.GetLength())
            letters += values[at + name.GetLength() + 2];
    }
    // An earlier filter may have removed marks from the range, so the range is marked afresh
    // before the new letters are applied. Otherwise each choice would only narrow the one before.
    Document->ClearConceptMarks();
    if (TextRangeActive)
        MarkConceptsInTextRange();
    ApplyConceptSubset(letters);
    FillConceptsGrid(CurrentCategory);
    if (!SelectedMappings.IsEmpty() || SelectedConceptRow >= 0) {
        // The stems are passed to HighlightStemList before the mappings are emptied, since it
        // needs to know which ones they were.
        HighlightStemList(SelectedMappings, TRUE);
        SelectedMappings.Empty();
        SelectedConceptRow = -1;
    }
}

// Works as a switch: from the full list it shows the concepts mapped to the stem, and from a
// narrowed list it goes back to the full one.
void CSourceAndTargetView::OnCellDblClickGrid1001(short, long row, long column, long, long*)
{
    if (column != 0 || row < 0 || row >= StemRowCount)
        return;
    if (TextRangeActive) {
        AfxMessageBox(u"You may search for source words that are mapped to this target word only when you're viewing "
                      u"all of the source words in this testament.",
            MB_OK);
        return;
    }
    Document->ShowWaitCursor();
    ResetSelectedConcept();
    if (CurrentCategory > 9) {
        CurrentCategory -= 10;
    } else {
        CurrentCategory += 10;
        CString key;
        // Mappings hold stem numbers that count from 1, separated by commas. Row 2 looks for
        // ",3,", and the commas put around the mappings let it match at either end of "3,12" or
        // "1,3" but not inside "13".
        key.Format(u",%ld,", row + 1);
        Document->ClearConceptMarks();
        const int b = BaseCategory();
        const CStringArray& mappings = Document->SourceConceptMappings[b];
        for (int i = 0; i < Document->GetSourceConceptCount(b) && i < mappings.GetSize(); ++i)
            if ((u"," + mappings.GetAt(i) + u",").Find(key) >= 0)
                Document->SetOccurrenceMark(b, i, 1);
        Document->CountUserSourceConcepts();
    }
    FillConceptsGrid(CurrentCategory);
    Document->ShowArrowCursor();
}

void CSourceAndTargetView::OnExportConcepts()
{
    CFileDialog dlg(FALSE, u"txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (dlg.DoModal() != IDOK)
        return;
    Document->ShowWaitCursor();
    const int c = BaseCategory();
    CString text;
    // With a range or a feature filter in force, only marked concepts are written; otherwise the
    // whole category goes out.
    const BOOL marked = TextRangeActive || SubsetActive;
    for (int i = 0; i < Document->GetSourceConceptCount(c); ++i) {
        if (marked && Document->GetOccurrenceMark(c, i) != 1)
            continue;
        CString name = Document->SourceConceptNames[c].GetAt(i);
        // In categories 5 and 8 one leading hyphen is left out of the written name.
        if ((c == 5 || c == 8) && name.Left(1) == u"-")
            name = name.Mid(1);
        // The cut comes before the line end is added, so even an overlong entry still ends its own
        // line.
        text += (name + u"\t '" + Document->SourceConceptGlosses[c].GetAt(i) + u"'").Left(9997) + u"\r\n";
    }
    const BOOL written = AfxWriteTextFile(dlg.GetPathName(), text, CTextFile::encodingUtf16);
    Document->ShowArrowCursor();
    // A file that could not be written is not passed over in silence.
    if (!written)
        AfxMessageBox(u"The concepts could not be written to " + dlg.GetPathName() + u".", MB_OK);
}
