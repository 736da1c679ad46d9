#include "document/QM1Doc.h"

#include "platform/ui.h"

CQM1Doc::CQM1Doc()
{
    // The lexicon and the verse working arrays have fixed capacities, set once here.
    AllocateSourceLexiconArrays();
    AllocateTargetLexicon();
    AllocateWorkingArrays();
}

CQM1Doc::~CQM1Doc()
{
    CloseDatabase();
    if (AudienceSheet && AudienceSheet->m_hWnd)
        AudienceSheet->DestroyWindow();
}
