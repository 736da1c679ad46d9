#pragma once
// The start of the Word converters: programs of the program folder, outside
// this system, that turn an exported text file into a Word document. Both
// text views start them the same way, from their one-shot timer.
#include "platform/afx.h"

// Starts `program` with one argument per entry, not waiting for it; when it
// cannot start, says so with the system's error number.
void StartWordConverter(const CString& program, const CStringArray& arguments);

// TRUE when the converter `program` is there to be started. Otherwise says
// so in plain words: the text file `written` was written and is kept, but it
// cannot be turned into a Word document without that program.
BOOL WordConverterFound(const CString& program, const CString& written);
