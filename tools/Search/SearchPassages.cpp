/*
 * Lets search dialogs ask for the source text to work on, word a verse range and list source
 * concepts. Concept marks kept in the document link two of the functions:
 * MarkConceptsOfChosenVerses sets them for the verses chosen, and AddSourceConcepts can then list
 * the marked concepts alone.
 */
#include "tools/Search/SearchPassages.h"

#include "docshared/MultipleTextsDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "docshared/StartEndVerseDlg.h"
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

namespace search_passages {

CString RangeText(int sourceTextType, int startBook, int startChapter, int startVerse, int endBook, int endChapter,
    int endVerse, CQM1Doc* doc)
{
    CString text;
    text.Format(u"%s %d:%d - %s %d:%d", CReferenceUtils::GetBookName(startBook, sourceTextType, doc), startChapter,
        startVerse, CReferenceUtils::GetBookName(endBook, sourceTextType, doc), endChapter, endVerse);
    return text;
}

INT_PTR ChooseSearchTexts(CWnd* parent, CQM1Doc* doc, BOOL multipleTexts, int passagesMode, BOOL chooseSourceText)
{
    if (multipleTexts) {
        // passagesMode counts only in this branch and chooseSourceText only in the other; both
        // hand back the result of DoModal.
        CMultipleTextsDlg passages(parent);
        passages.Mode = passagesMode;
        passages.Document = doc;
        return passages.DoModal();
    }
    CStartEndBookDlg range(parent);
    range.Document = doc;
    range.SaveRange = TRUE;
    range.ChooseSourceText = chooseSourceText;
    range.Ontology = FALSE;
    return range.DoModal();
}

BOOL MarkConceptsOfChosenVerses(CWnd* parent, CQM1Doc& doc, int sourceTextType, BOOL& subset)
{
    CStartEndVerseDlg range(parent);
    range.Document = &doc;
    range.SourceText = static_cast<::SourceTextType>(sourceTextType);
    // Cancelling leaves before the marks are cleared, so an earlier subset stays as it was.
    if (range.DoModal() != IDOK)
        return FALSE;
    doc.ShowWaitCursor();
    doc.ClearConceptMarks();
    // Choosing the entire text clears the marks as well, but walks no verses.
    subset = !range.Entire;
    if (subset) {
        // The verses of the one chapter chosen: the walk is bounded by them.
        CTesselUtils utils;
        for (int verse = range.StartVerse; verse <= range.EndVerse; ++verse) {
            CString text;
            doc.GetSourceVerse(text, range.Book, range.Chapter, verse, sourceTextType, FALSE);
            utils.MarkVerseConcepts(
                text, CReferenceUtils::FormatReference(range.Book, range.Chapter, verse, sourceTextType), &doc);
        }
        doc.CountUserSourceConcepts();
    }
    doc.ShowArrowCursor();
    return TRUE;
}

void AddSourceConcepts(CComboBox& list, CQM1Doc& doc, int category, int sourceTextType, BOOL subsetOnly)
{
    const int count = doc.GetSourceConceptCount(category);
    for (int i = 0; i < count && i < doc.SourceConceptNames[category].GetSize(); ++i) {
        if (subsetOnly && doc.GetOccurrenceMark(category, i) != 1)
            continue;
        CString name = doc.SourceConceptNames[category][i];
        // Only the text shown is reversed; the stored name stays as it is for building the search
        // key.
        if (sourceTextType == 0 && name.Left(1) != u"-")
            name = CQM1Doc::ReverseTextKeepingMarks(name);
        const int at = list.AddString(
            name + u" - " + doc.GetConceptSenseLetter(category, i) + u" - " + doc.SourceConceptGlosses[category][i]);
        // The number is the concept's place in the whole category, not in the list: marked
        // concepts at indexes 2 and 7 get 3 and 8.
        list.SetItemData(at, static_cast<DWORD_PTR>(i + 1));
    }
}

}  // namespace search_passages
