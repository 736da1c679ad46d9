#pragma once
// A rule's name as stored with its fonts ("name^first,last,first,last,..."),
// marked up for a panel: the listed runs in the target font, the rest in
// "<ARI>" Arial runs. A leading "1,1," pair is ignored; a name without "^"
// gets "<ARI>" after it.
#include "platform/afx.h"

CString MarkRuleNameRuns(const CString& text);
