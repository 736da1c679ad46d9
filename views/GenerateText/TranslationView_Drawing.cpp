// The Generate Text view: owner drawing of the grids.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

// Skeleton: each member is written with the rest of this file.
void CTranslationView::OnDrawCellGrid1246(short, long, long, long*) {}
void CTranslationView::OnDrawCellGrid1251(short, long, long, long*) {}
void CTranslationView::OnDrawCellGrid1248(short, long, long, long*) {}
void CTranslationView::OnEvent4Grid1246() {}
void CTranslationView::OnEvent4Grid1251() {}
BOOL CTranslationView::RedrawTargetGrid() { return TRUE; }
BOOL CTranslationView::RedrawSavedTargetGrid() { return TRUE; }
BOOL CTranslationView::RedrawEnglishGrid() { return TRUE; }
