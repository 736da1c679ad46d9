// CSelectConceptsDlg: the text search that walks a range of verses, finds
// where the structure matches and marks the concepts standing at the picked
// structure word; and the marks of the selected concepts.
#include "docshared/SelectConceptsDlg.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "docshared/TesselUtils.h"

#include <map>
#include <tuple>

namespace {

auto SearchVerseKey(int book, int chapter, int verse)
{
    return std::make_tuple(book, chapter, verse);
}

// The sense letter of a token's label: the character two places after its
// first "-"; empty when the label has none there or it is not a letter.
CString SenseLetterOfLabel(const CString& label)
{
    const int dash = label.Find(u'-');
    if (dash < 0 || dash + 2 >= label.GetLength())
        return CString();
    const TCHAR letter = label[dash + 2];
    if (letter < u'A' || letter > u'Z')
        return CString();
    return CString(letter);
}

}  // namespace

void CSelectConceptsDlg::MarkSelectedConcepts()
{
    if (!Document || Category < 1 || Category > 8)
        return;
    CString list = SelectedConcepts;
    if (!list.IsEmpty() && (list[0] == u'*' || list[0] == u'&' || list[0] == u'^'))
        list = list.Mid(1);
    int start = 0;
    while (start <= list.GetLength()) {
        int end = list.Find(u',', start);
        if (end < 0)
            end = list.GetLength();
        const CString part = list.Mid(start, end - start);
        start = end + 1;
        if (part.IsEmpty())
            continue;
        const int index = FindConceptByKey(Category, part);
        if (index >= 0)
            SetMark(index, 2);
    }
}

void CSelectConceptsDlg::MarkFoundConcepts(int tokenCount)
{
    const CString found = StructureWordIndex >= 0 && StructureWordIndex < Document->TranslationTargetWords.GetSize()
                              ? Document->TranslationTargetWords.GetAt(StructureWordIndex)
                              : CString();
    int start = 0;
    while (start < found.GetLength()) {
        int end = found.Find(u',', start);
        if (end < 0)
            end = found.GetLength();
        const CString item = found.Mid(start, end - start);
        start = end + 1;
        // Only token positions of the loaded verse are read.
        bool digits = !item.IsEmpty() && item.GetLength() < 6;
        for (int i = 0; digits && i < item.GetLength(); ++i)
            digits = item[i] >= u'0' && item[i] <= u'9';
        if (!digits)
            continue;
        const int k = _wtoi(item);
        if (k >= tokenCount || k >= Document->TranslationFeatures.GetSize() ||
            k >= Document->TranslationSourceWords.GetSize())
            continue;
        const CString sense = SenseLetterOfLabel(Document->TranslationFeatures.GetAt(k));
        if (sense.IsEmpty())
            continue;
        const int index = FindConceptByKey(Category, sense + Document->TranslationSourceWords.GetAt(k));
        if (index < 0)
            continue;
        if (GetMark(index) != 2)
            SetMark(index, 1);
        MarkSelectedConcepts();
        FillConceptList();
        if (SelectedGrid.GetSafeHwnd())
            SelectedGrid.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
}

void CSelectConceptsDlg::EndConceptSearch()
{
    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
    EnableSearchButtons(TRUE);
    if (CWnd* start = GetDlgItem(1288))
        start->SetWindowText(u"Start Search");
}

BOOL CSelectConceptsDlg::RunConceptSearch()
{
    if (!Document)
        return FALSE;
    // A range that ends before its start is walked to the end of the text
    // and on from its first verse, round once.
    const bool endBeforeStart =
        SearchVerseKey(EndBook, EndChapter, EndVerse) < SearchVerseKey(StartBook, StartChapter, StartVerse);
    bool wrapped = false;
    if (!FindStructureInVerse) {
        AfxMessageBox(u"Searching the texts for a structure is not available in this version, so no concepts were "
                      u"found.");
        EndConceptSearch();
        return TRUE;
    }

    CTesselUtils verses;
    // A book the text does not hold has no verses to search; a walk round
    // the whole text passes over many, quietly.
    std::map<int, BOOL> booksStored;
    EnableSearchButtons(FALSE);
    CancelRequested = FALSE;
    const CString structure = StructureText;
    SearchPosition = 0;
    for (;;) {
        SearchReference = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType,
                                                           Document);
        if (CWnd* edit = GetDlgItem(1214)) {
            edit->SetWindowText(SearchReference);
            edit->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        }
        auto stored = booksStored.find(CurrentBook);
        if (stored == booksStored.end())
            stored = booksStored.emplace(CurrentBook, Document->SourceBookStored(CurrentBook, SourceTextType)).first;
        const int tokens = !stored->second ? 0
                                           : verses.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType,
                                                 Document, FALSE, FALSE, FALSE);
        // A verse with no tokens has nothing to match.
        while (tokens > 0) {
            const int p = FindStructureInVerse(*Document, tokens, SearchPosition, Category, CString(), structure,
                                               CString(), 0, nullptr);
            // A match before the start would find itself again and again.
            if (p < 0 || p < SearchPosition)
                break;
            SearchPosition = p;
            MarkFoundConcepts(tokens);
            SearchPosition = SearchPosition + 1;
        }
        SearchRun = TRUE;

        const auto current = SearchVerseKey(CurrentBook, CurrentChapter, CurrentVerse);
        const auto end = SearchVerseKey(EndBook, EndChapter, EndVerse);
        if (current == end) {
            EndConceptSearch();
            return TRUE;
        }
        AfxPumpMouseMessagesFor(GetDlgItem(1930), [this] { return CancelRequested != FALSE; });
        if (CancelRequested) {
            EndConceptSearch();
            return FALSE;
        }
        CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
        SearchPosition = 0;
        // An end verse the text does not have is passed over (or wrapped
        // round once too often) without being met: the range is done.
        const auto next = SearchVerseKey(CurrentBook, CurrentChapter, CurrentVerse);
        if (next <= current) {
            if (!endBeforeStart || wrapped) {
                EndConceptSearch();
                return TRUE;
            }
            wrapped = true;
        }
        if ((!endBeforeStart || wrapped) && next > end) {
            EndConceptSearch();
            return TRUE;
        }
    }
}
