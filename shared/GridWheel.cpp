/*
 * Picks the wheel step from the size of the delta, negative moving down the rows, and bounds the
 * result.
 */
#include "shared/GridWheel.h"

#include <algorithm>

long GridWheelTopRow(long t, int d, long n)
{
    if (d < 0) {
        if (d >= -120 && t < n)
            t += 1;
        else if (d >= -240)
            t = t + 10 < n ? t + 10 : n - 1;
        else
            t = t + 40 < n ? t + 40 : (t + 20 < n ? t + 20 : n - 1);
    } else {
        if (d <= 120 && t > 0)
            t -= 1;
        else if (d <= 240)
            t = t > 10 ? t - 10 : 0;
        else
            t = t > 40 ? t - 40 : (t > 20 ? t - 20 : 0);
    }
    // The outer max comes last so that an empty grid gives 0, not -1.
    return std::max(0L, std::min(t, n - 1));
}
