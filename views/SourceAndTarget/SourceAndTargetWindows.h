#pragma once
// The windows of the source-and-target folder that others open through the
// opener table: OpenerWindow::Mappings, the Mappings dialog (In.category,
// In.text the sense letter and concept name; In.mode 1 offers "Skip this
// Word", which ends the modal dialog with SkipWordAnswer; modeless it posts
// WM_USER+45 and leaves Out.category).
#include "openers/WindowOpeners.h"

inline constexpr int SkipWordAnswer = 3;

// Registers the dialog templates and the windows; once, at start-up.
void RegisterSourceAndTargetWindows();
