#include "tools/Search/SearchPassages.h"

#include "docshared/MultipleTextsDlg.h"
#include "docshared/StartEndBookDlg.h"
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

}  // namespace search_passages
