// Passages of the multiple-texts list, which the analyser's list run takes
// one after another.
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// The entry before the first "|" of a list and the rest after it.
CString TakeEntry(CString& list)
{
    const int bar = list.Find(u'|');
    const CString entry = bar < 0 ? list : list.Left(bar);
    list = bar < 0 ? CString() : list.Mid(bar + 1);
    return entry;
}

// Fields 1-7 of an entry (type, start book, chapter, verse, end book,
// chapter, verse), split at "^"; missing fields read 0.
std::array<int, 8> EntryFields(const CString& entry)
{
    std::array<int, 8> fields{};
    int start = 0;
    for (int f = 1; f <= 7 && start <= entry.GetLength(); ++f) {
        const int caret = entry.Find(u'^', start);
        const CString field = caret < 0 ? entry.Mid(start) : entry.Mid(start, caret - start);
        fields[f] = _ttoi(field);
        if (caret < 0)
            break;
        start = caret + 1;
    }
    return fields;
}

CString PassageDescription(const std::array<int, 8>& f, CQM1Doc* doc)
{
    CString text;
    text.Format(u"%s %i:%i - %s %i:%i", CReferenceUtils::GetBookName(f[2], f[1], doc).GetString(), f[3], f[4],
                CReferenceUtils::GetBookName(f[5], f[1], doc).GetString(), f[6], f[7]);
    return text;
}

bool IsSelected(const CString& entry) { return entry.Right(1) == u"1"; }

}  // namespace

BOOL CUtilitiesView::TakeNextListedPassage()
{
    // Each pass takes one entry off the list, so the walk ends.
    CString entry;
    do {
        if (VerseListToAnalyze.IsEmpty())
            return FALSE;
        entry = TakeEntry(VerseListToAnalyze);
    } while (!IsSelected(entry));
    const std::array<int, 8> f = EntryFields(entry);
    if (f[1] != SourceTextType) {
        Document->SelectSourceText(f[1]);
        SourceTextType = Document->CurrentSourceTextType;
    }
    PassageStartBook = f[2];
    PassageStartChapter = f[3];
    PassageStartVerse = f[4];
    PassageEndBook = f[5];
    PassageEndChapter = f[6];
    PassageEndVerse = f[7];
    ReferenceText = PassageDescription(f, Document);
    // The passage about to be walked shows while its verses are analysed.
    if (GetSafeHwnd()) {
        UpdateData(FALSE);
        if (CWnd* reference = GetDlgItem(IDC_PA_REFERENCE_TEXT))
            RepaintNow(*reference);
    }
    return TRUE;
}

CString CUtilitiesView::FormatVerseList(const CString& list)
{
    CString rest = list;
    while (!rest.IsEmpty()) {
        const CString entry = TakeEntry(rest);
        if (!IsSelected(entry))
            continue;
        const std::array<int, 8> f = EntryFields(entry);
        SourceTextType = f[1];
        return PassageDescription(f, Document);
    }
    return CString();
}
