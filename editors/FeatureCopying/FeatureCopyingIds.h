#pragma once
// Template and control ids of the feature copying rule editor beside the
// frame's (editors/Frame/RuleEditorIds.h).
#include "editors/Frame/RuleEditorIds.h"

inline constexpr UINT IDD_AGREEMENT_RULE = 187;
