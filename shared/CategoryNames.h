#pragma once
// The English names of the syntactic categories as lists and messages
// show them, whatever the project calls its categories.
#include "platform/afx.h"

// "Nouns" .. "Particles" for 1-8, "Noun Phrases" .. "Clauses" for 101-105;
// empty for any other code.
CString CategoryPluralName(int category);
// "Noun" .. "Particle" for 1-8, "Noun Phrase" .. "Clause" for 101-105;
// empty for any other code.
CString CategoryName(int category);
