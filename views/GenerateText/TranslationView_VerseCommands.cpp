// The Generate Text view: context menus and verse commands.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

// Skeleton: each member is written with the rest of this file.
void CTranslationView::OnContextMenu(CWnd*, CPoint) {}
void CTranslationView::OnAddAllToProblemTexts() {}
void CTranslationView::OnClearProblemTexts() {}
void CTranslationView::OnReplaceProblemTexts() {}
void CTranslationView::OnAddToProblemTexts() {}
void CTranslationView::OnEraseSavedText() {}
void CTranslationView::OnRegenerateVerse() {}
void CTranslationView::OnShowInDevelopmentView() {}
void CTranslationView::OnAppendVerseToTextFile() {}
void CTranslationView::OnEditSavedText() {}
void CTranslationView::OnAppendSavedTextToTextFile() {}
void CTranslationView::OnShowWordDocumentTranslation() {}
void CTranslationView::OnMarkAsResidue() {}
void CTranslationView::OnClearResidueMark() {}
void CTranslationView::OnAddComment() {}
void CTranslationView::OnClearComment() {}
void CTranslationView::OnEditNewText() {}
void CTranslationView::OnDblClickGrid1246(short, long, long, long, long*) {}
void CTranslationView::OnCellEditedGrid1246(short, long, long, long, long*) {}
void CTranslationView::OnKeyDownGrid1246(short*, short) {}
void CTranslationView::AppendProblemTextPassage(CString&) {}
CString CTranslationView::FormatVerseRecord(const CString&, const CString&) { return CString(); }
BOOL CTranslationView::AppendRecordToTextFile(const CString&) { return FALSE; }
void CTranslationView::AppendRowToTextFile(BOOL) {}
void CTranslationView::RefreshEditedRow(int, BOOL) {}
