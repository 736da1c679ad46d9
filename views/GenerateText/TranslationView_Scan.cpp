// The Generate Text view: scanning a passage for unlinked concepts.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

// Skeleton: each member is written with the rest of this file.
void CTranslationView::OnScanForUnlinkedConcepts() {}
