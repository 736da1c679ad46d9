#pragma once
// The program's resources (dialog templates, menus, strings) are C++ data,
// registered with the windows layer once at start-up.

// Registers every resource of the program. The program calls it once before
// its first window; test executables call it in their main().
void RegisterResources();
