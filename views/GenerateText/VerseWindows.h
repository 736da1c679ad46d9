#pragma once
// The saved-verse window of the Generate Text module as a window of the
// opener table, for the dialogs of other modules that show one verse (the
// Word List's row of an occurrence).

// Registers OpenerWindow::SavedVerse.
void RegisterVerseWindows();
