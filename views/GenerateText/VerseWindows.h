#pragma once
// The verse windows of the Generate Text module as windows of the opener
// table, for the dialogs of other modules that show or regenerate one verse
// (the Word List's row of an occurrence).

// Registers OpenerWindow::SavedVerse and RegenerateVerse.
void RegisterVerseWindows();
