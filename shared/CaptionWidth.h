#pragma once
// A title bar shows its caption in a bold face of about 10 points beside its
// icon and buttons: a window narrower than that cuts the caption.
#include "platform/ui.h"

// Widens the window (keeping its left edge) so that its title bar shows the
// caption whole, never past the monitor's width; TRUE when it was widened.
BOOL WidenToCaption(CWnd& window, const CString& caption);
