#pragma once
// The table of complex concept rules and the groups that hold them.
#include "platform/afx.h"

inline constexpr LPCTSTR ComplexConceptsTable = u"Rules_ComplexConcepts";

// A group of complex concepts is named "Complex...".
inline bool IsComplexGroup(const CString& name) { return name.Left(7) == u"Complex"; }
