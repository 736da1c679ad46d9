#include "document/QM1Doc.h"

CQM1Doc::CQM1Doc()
{
    // The lexicon and the verse working arrays have fixed capacities, set once here.
    AllocateSourceLexiconArrays();
    AllocateTargetLexicon();
    AllocateWorkingArrays();
}

CQM1Doc::~CQM1Doc() { CloseDatabase(); }
