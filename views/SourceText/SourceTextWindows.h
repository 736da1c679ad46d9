#pragma once
// The source text editor's windows that other parts of the program open
// through the opener table, and the editor's templates.
void RegisterSourceTextWindows();
