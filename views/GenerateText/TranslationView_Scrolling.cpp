// The Generate Text view: scrolling, hover notes and row clicks.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

// Skeleton: each member is written with the rest of this file.
void CTranslationView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) { CFormView::OnVScroll(nSBCode, nPos, pScrollBar); }
BOOL CTranslationView::OnMouseWheel(UINT, short, CPoint) { return TRUE; }
void CTranslationView::OnMouseMove(UINT nFlags, CPoint point) { CFormView::OnMouseMove(nFlags, point); }
void CTranslationView::OnMouseMoveGrid1246(short, short, long, long) {}
void CTranslationView::OnMouseDownGrid1246(short, long, long, long, long*) {}
void CTranslationView::OnMouseDownGrid1251(short, long, long, long, long*) {}
void CTranslationView::OnMouseDownGrid1248(short, long, long, long, long*) {}
void CTranslationView::OnCellEditedGrid1251(short, long, long, long, long*) {}
void CTranslationView::HideHover() {}
CString CTranslationView::WrapHoverText(const CString& text, int* width, int* height)
{
    *width = 0;
    *height = 0;
    return text;
}
int CTranslationView::CountLineBreaksBefore(const CString&, int) { return 0; }
void CTranslationView::TakeEntryAudience(int) {}
