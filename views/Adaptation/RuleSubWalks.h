#pragma once
// One move of the walk inside a table or phrase-builder rule: the cursor's
// table position goes one cell on or back (every cell, empty ones too), its
// phrase-builder position to the next or previous entry that is not empty
// (never the first cell of a row). 1 when the position stands on an item,
// 0 when the rule has none further that way.
#include "platform/afx.h"

struct AdaptationCursor;

int StepTableCell(const CString& ruleText, BOOL forward, AdaptationCursor& cursor);
int StepPhraseBuilderItem(const CString& ruleText, BOOL forward, AdaptationCursor& cursor);
