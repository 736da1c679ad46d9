#pragma once
// Connects the shared dialogs that run the generator (the structure search of
// Select Concepts) to it. The application calls this once at start-up.
void SetGeneratorHooks();
