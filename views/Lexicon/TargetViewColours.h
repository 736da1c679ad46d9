#pragma once
// The colours several source files of the target lexicon view share, defined once.
#include "platform/afx.h"

namespace TargetViewColours {

inline constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace TargetViewColours
