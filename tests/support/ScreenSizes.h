#pragma once
// The monitors a window is tried on, a small screen and the usual one, and
// the usual one set back however a test ends.
#include <utility>

#include "platform/ui.h"

inline constexpr std::pair<int, int> SmallAndUsualScreens[] = {{800, 600}, {1024, 768}};

struct UsualScreenAfterwards {
    ~UsualScreenAfterwards() { AfxSetMonitorSize(1024, 768); }
};
