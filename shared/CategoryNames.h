#pragma once
// The plural English names of the syntactic categories as lists and messages
// show them, whatever the project calls its categories.
#include "platform/afx.h"

// "Nouns" .. "Particles" for 1-8, "Noun Phrases" .. "Clauses" for 101-105;
// empty for any other code.
CString CategoryPluralName(int category);
