#include "document/QM1Doc.h"

CQM1Doc::CQM1Doc() = default;

CQM1Doc::~CQM1Doc() { CloseDatabase(); }
