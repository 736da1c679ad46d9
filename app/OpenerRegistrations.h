#pragma once
// The one place where the windows of the opener table are registered at
// start-up (openers/WindowOpeners.h): each module that builds windows has a
// registration function, and a new one gets its line here.
void RegisterOpenerWindows();
