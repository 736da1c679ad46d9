#pragma once
// The start of the Word converters: programs of the program folder, outside
// this system, that turn an exported text file into a Word document. Both
// text views start them the same way, from their one-shot timer.
#include "platform/afx.h"

// Starts `program` with one argument per entry, not waiting for it; when it
// cannot start, says so with the system's error number.
void StartWordConverter(const CString& program, const CStringArray& arguments);
