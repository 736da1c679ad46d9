// The Generate Text view: grid arrangement, row measuring and the passage text.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

// Skeleton: each member is written with the rest of this file.
void CTranslationView::OnMultipleTexts() {}
void CTranslationView::OnProblemTexts() {}
