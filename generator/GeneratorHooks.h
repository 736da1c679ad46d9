#pragma once
// Connects the lower layers that run the generator (the structure search of
// Select Concepts, the document's lexical forms) to it. The application calls
// this once at start-up.
void SetGeneratorHooks();
