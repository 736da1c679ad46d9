#pragma once
// The mouse wheel over a grid of rows: a notch (delta up to 120) moves the
// top row by one, a faster turn (up to 240) by ten, a fast one by forty (or
// twenty near the end), and the top row is always one of the rows.

// The new top row from the top row, the signed wheel delta and the rows.
long GridWheelTopRow(long top, int delta, long rows);
