#pragma once
// The maintainer access code that unlocks hidden options of the Generate
// Text view and its dialogs. It is a setting of the installation: the
// environment variable ZARN_ACCESS_CODE, or the installation's default.
#include "platform/afx.h"

class CQM1Doc;

// The code the typed word is compared with.
CString MaintainerAccessCode();
// Asks for the code with the one-line password prompt: 1 when the typed word
// is the code (exactly, case-sensitively), 0 when it is not, -1 when the
// prompt was cancelled. `typed` gets the word typed.
int AskForMaintainerAccessCode(CQM1Doc* document, CString* typed = nullptr);
