#include "document/QM1Doc.h"

CQM1Doc::CQM1Doc()
{
    // The verse working arrays have fixed capacities, set once here.
    AllocateSourceLexiconArrays();
    AllocateWorkingArrays();
}

CQM1Doc::~CQM1Doc() { CloseDatabase(); }
